#pragma once
#include <QString>
#include <string_view>
#include <utility>

// One row of the article table.
struct Makale {
    Makale() = default;
    Makale(QString yazar, QString baslik, QString metin, QString yer, QString tarih, QString ayrintilar = {})
        : YazarAdi(std::move(yazar)), MakaleBasligi(std::move(baslik)), MakaleMetni(std::move(metin)), YayimYeri(std::move(yer)),
          YayimTarihi(std::move(tarih)), Ayrintilar(std::move(ayrintilar))
    {
    }

    QString YazarAdi;
    QString MakaleBasligi;
    QString MakaleMetni;
    QString YayimYeri;
    QString YayimTarihi;   // may be empty
    // The rest of the record (its type, volume, issue, pages, DOI... and
    // every other field its source file carried), as a JSON object; empty
    // when there is none. See Ayrintilar.h.
    QString Ayrintilar;

    bool operator==(const Makale &) const = default;
};

// One row as stored, in UTF-8, valid only while it is handed over: what an
// export writes without turning every body into UTF-16 and back.
struct MakaleBaytlari {
    MakaleBaytlari(std::string_view yazar, std::string_view baslik, std::string_view metin, std::string_view yer, std::string_view tarih,
                   std::string_view ayrintilar = {})
        : YazarAdi(yazar), MakaleBasligi(baslik), MakaleMetni(metin), YayimYeri(yer), YayimTarihi(tarih), Ayrintilar(ayrintilar)
    {
    }

    std::string_view YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar;

    Makale Metinler() const
    {
        auto m = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
        return {m(YazarAdi), m(MakaleBasligi), m(MakaleMetni), m(YayimYeri), m(YayimTarihi), m(Ayrintilar)};
    }
    // What a citation names, the body left empty.
    Makale Kunye() const
    {
        auto m = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
        return {m(YazarAdi), m(MakaleBasligi), QString(), m(YayimYeri), m(YayimTarihi), m(Ayrintilar)};
    }
};

// The most characters that the title, place and date fields take: room
// for what real records carry (a proceedings title runs to 300).
namespace MakaleSinirlari {
inline constexpr int Baslik = 1000;
inline constexpr int Yer = 300;
inline constexpr int Tarih = 20;
inline constexpr qint64 Metin = qint64(256) << 20;   // characters of a body
}

// What a stored article must be: the add and edit windows and every import
// hold it to these rules. A record may lack all but its title (a report, a
// column without a place, an anonymous editorial); the windows ask more of
// what a person types.
namespace AlanKurallari {
struct Alan {
    QString Makale::*alan;
    qsizetype enCok;     // characters; 0: no limit of its own
    bool bosOlabilir;    // in a stored record
    bool pencereIster;   // the add and edit windows want it filled
    const char *ad;      // as a message names it
};
inline const Alan Alanlar[] = {
    {&Makale::YazarAdi, 0, true, true, "yazar adı"},
    {&Makale::MakaleBasligi, MakaleSinirlari::Baslik, false, true, "makale başlığı"},
    {&Makale::MakaleMetni, 0, true, true, "makale metni"},
    {&Makale::YayimYeri, MakaleSinirlari::Yer, true, true, "yayım yeri"},
    {&Makale::YayimTarihi, MakaleSinirlari::Tarih, true, false, "yayım tarihi"},
};
inline const Alan &Kurali(QString Makale::*alan)
{
    for (const Alan &a : Alanlar)
        if (a.alan == alan)
            return a;
    return Alanlar[0];
}
// An author's name typed in a window has at least two words; a record
// brought from elsewhere keeps its one-word or corporate author.
inline bool YazarAdiUygun(const QString &ad)
{
    return ad.trimmed().contains(QLatin1Char(' '));
}
}
