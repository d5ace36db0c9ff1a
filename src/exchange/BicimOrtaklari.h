#pragma once
#include "base/Hata.h"
#include "base/DizgeTablosu.h"
#include "store/Ayrintilar.h"
#include "text/KodSayfasi.h"

#include <QByteArray>
#include <QString>
#include <string>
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
};
// The same under their RIS tags (SN, ISBN or ISSN by the type, apart).
inline constexpr std::pair<const char *, const char *> RisAnlamlari[] = {
    {"VL", Ayrintilar::Cilt}, {"IS", Ayrintilar::Sayi},       {"DO", Ayrintilar::Doi},   {"UR", Ayrintilar::Url},
    {"Y2", Ayrintilar::Erisim}, {"PB", Ayrintilar::Yayinevi}, {"CY", Ayrintilar::Sehir}, {"LA", Ayrintilar::Dil},
    {"N1", Ayrintilar::Not},
};
// The tag a RIS record of this type gives its place in, unless it says otherwise.
inline const char *RisYerEtiketi(QStringView ty)
{
    return ty == u"JOUR" || ty == u"MGZN" || ty == u"NEWS" || ty == u"EJOUR" ? "JO" : ty == u"BOOK" ? "PB" : "T2";
}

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
