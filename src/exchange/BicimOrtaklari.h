#pragma once
#include "base/Hata.h"
#include "base/DizgeTablosu.h"
#include "store/Ayrintilar.h"
#include "text/KodSayfasi.h"
#include "text/TarihTanima.h"
#include "text/YazarAdlari.h"
#include "exchange/AktarimBicimleri.h"

#include <QByteArray>
#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <optional>
#include <string>
#include <vector>
#include <algorithm>
#include <string_view>

// What the readers and writers of the formats share.
namespace AktarimBicimleri::Ortak {

// The fields of the rest of a record under their biblatex names, read in
// every spelling and written in the first.
inline constexpr std::pair<const char *, const char *> BibAnlamlari[] = {
    {"volume", Ayrintilar::Cilt},     {"number", Ayrintilar::Sayi},       {"pages", Ayrintilar::Sayfalar},
    {"doi", Ayrintilar::Doi},         {"url", Ayrintilar::Url},           {"urldate", Ayrintilar::Erisim},
    {"isbn", Ayrintilar::Isbn},       {"issn", Ayrintilar::Issn},         {"publisher", Ayrintilar::Yayinevi},
    {"location", Ayrintilar::Sehir},  {"address", Ayrintilar::Sehir},     {"langid", Ayrintilar::Dil},
    {"language", Ayrintilar::Dil},    {"keywords", Ayrintilar::AnahtarSozcukler}, {"note", Ayrintilar::Not},
    {"type", Ayrintilar::Nitelik},
};
// The same under their RIS tags (SN, ISBN or ISSN by the type, apart).
inline constexpr std::pair<const char *, const char *> RisAnlamlari[] = {
    {"VL", Ayrintilar::Cilt}, {"IS", Ayrintilar::Sayi},       {"DO", Ayrintilar::Doi},   {"UR", Ayrintilar::Url},
    {"Y2", Ayrintilar::Erisim}, {"PB", Ayrintilar::Yayinevi}, {"CY", Ayrintilar::Sehir}, {"LA", Ayrintilar::Dil},
    {"N1", Ayrintilar::Not},    {"M3", Ayrintilar::Nitelik},
};
// The persons beside the authors under their RIS tags, read in every
// spelling and written in the first.
inline constexpr std::pair<const char *, const char *> RisKisileri[] = {
    {"A2", Ayrintilar::Editorler}, {"ED", Ayrintilar::Editorler}, {"A4", Ayrintilar::Cevirmenler}};
// The tag a RIS record of this type gives its place in, unless it says otherwise.
inline const char *RisYerEtiketi(QStringView ty)
{
    return ty == u"JOUR" || ty == u"MGZN" || ty == u"NEWS" || ty == u"EJOUR" ? "JO" : ty == u"BOOK" ? "PB" : "T2";
}

// An ISO date (2003, 2003-02, 2003-02-01) as the Turkish text that
// the date check reads; anything else as it is.
// The parts of an ISO date (2003, 2003-02, 2003-02-01); none for other text.
inline std::optional<TarihTanima::Tarih> IsoTarih(const QString &s)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})(?:-(\\d{2})(?:-(\\d{2}))?)?$"));
    const auto e = iso.match(s.trimmed());
    if (!e.hasMatch())
        return std::nullopt;
    return TarihTanima::Tarih{e.captured(1).toInt(), e.captured(2).toInt(), e.captured(3).toInt()};
}

// The same date as the Turkish text the date check reads; any other text as it is.
inline QString TarihMetni(const QString &ham)
{
    const auto t = IsoTarih(ham);
    if (!t || t->ay > 12 || !QDate(t->yil, t->ay ? t->ay : 1, t->gun ? t->gun : 1).isValid())
        return ham;
    return t->Turkce();
}

// "Nov 15", "November", "1997-11-15": the month, when it says one.
inline int AyNumarasi(const QString &tarih)
{
    static const QStringList aylar = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
                                      QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
                                      QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    const QString t = tarih.trimmed().toLower();
    if (const qsizetype i = aylar.indexOf(t.left(3)); i >= 0)
        return int(i) + 1;
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-(\\d{2})"));
    if (const auto e = iso.match(t); e.hasMatch())
        return e.captured(1).toInt();
    return 0;
}

// What a record of this CSL type is when not an article, in the report's
// words; empty for an article.
inline QString CslTurAdi(QStringView tur)
{
    static const std::pair<const char16_t *, Dz> adlar[] = {
        {u"book", Dz::Kitap},        {u"chapter", Dz::KitapBolumu}, {u"paper-conference", Dz::Bildiri}, {u"thesis", Dz::Tez},
        {u"report", Dz::Rapor},      {u"webpage", Dz::WebSayfasi},  {u"post-weblog", Dz::WebSayfasi},   {u"patent", Dz::Patent},
        {u"pamphlet", Dz::Kitapcik},
    };
    if (tur.isEmpty() || tur.startsWith(u"article") || tur == u"review")
        return QString();
    for (const auto &[ad, dz] : adlar)
        if (tur == ad)
            return Dizge(dz);
    return Dizge(Dz::BaskaTur);
}

// A key not given before in the file, from the first author's surname and
// the year ("kaya2020", "kaya2020a"): a BibTeX entry's and a CSL item's.
QString AnahtarVer(const std::vector<YazarAdlari::Kisi> &kisiler, const std::optional<TarihTanima::Tarih> &tarih,
                   BibAnahtarlari &anahtarlar);

inline Hata BicimHatasi(const QString &dosya, const QString &ne)
{
    return Hata(HataNumarasi::BicimYanlis, Dizge(Dz::Okunamadi).arg(dosya, ne));
}

inline std::string_view BOMsuz(std::string_view v)
{
    if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF")
        v.remove_prefix(3);
    return v;
}

// One file's text decoding, decided once for the whole file.
struct Cozucu {
    bool utf8 = true;
    QString operator()(std::string_view b) const
    {
        if (utf8)
            return QString::fromUtf8(b.data(), qsizetype(b.size()));
        return KodSayfasi::Coz(QByteArray(b.data(), qsizetype(b.size())), KodSayfasi::Turkce);
    }
};

inline void Ekle(QByteArray &o, std::string_view v)
{
    o.append(v.data(), qsizetype(v.size()));
}

}
