#pragma once
#include <QString>
#include <string_view>

// One row of the article table.
struct Makale {
    QString YazarAdi;
    QString MakaleBasligi;
    QString MakaleMetni;
    QString YayimYeri;
    QString YayimTarihi;   // may be empty

    bool operator==(const Makale &) const = default;
};

// One row as stored, in UTF-8, valid only while it is handed over: what an
// export writes without turning every body into UTF-16 and back.
struct MakaleBaytlari {
    std::string_view YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi;

    Makale Metinler() const
    {
        auto m = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
        return {m(YazarAdi), m(MakaleBasligi), m(MakaleMetni), m(YayimYeri), m(YayimTarihi)};
    }
    // The four fields a citation names, the body left empty.
    Makale Kunye() const
    {
        auto m = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
        return {m(YazarAdi), m(MakaleBasligi), QString(), m(YayimYeri), m(YayimTarihi)};
    }
};

// The most characters that the title, place and date fields take.
namespace MakaleSinirlari {
inline constexpr int Baslik = 255;
inline constexpr int Yer = 50;
inline constexpr int Tarih = 20;
inline constexpr qint64 Metin = qint64(256) << 20;   // characters of a body
}

// What a stored article must be: the add and edit windows and every import
// hold it to these rules.
namespace AlanKurallari {
struct Alan {
    QString Makale::*alan;
    qsizetype enCok;   // characters; 0: no limit of its own
    bool bosOlabilir;
    const char *ad;    // as a message names it
};
inline const Alan Alanlar[] = {
    {&Makale::YazarAdi, 0, false, "yazar adı"},
    {&Makale::MakaleBasligi, MakaleSinirlari::Baslik, false, "makale başlığı"},
    {&Makale::MakaleMetni, 0, true, "makale metni"},
    {&Makale::YayimYeri, MakaleSinirlari::Yer, false, "yayım yeri"},
    {&Makale::YayimTarihi, MakaleSinirlari::Tarih, true, "yayım tarihi"},
};
inline const Alan &Kurali(QString Makale::*alan)
{
    for (const Alan &a : Alanlar)
        if (a.alan == alan)
            return a;
    return Alanlar[0];
}
// An author's name has at least two words.
inline bool YazarAdiUygun(const QString &ad)
{
    return ad.trimmed().contains(QLatin1Char(' '));
}
}
