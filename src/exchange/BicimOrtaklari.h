#pragma once
#include "base/Hata.h"
#include "base/DizgeTablosu.h"
#include "text/KodSayfasi.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <algorithm>
#include <string_view>

// What the readers and writers of the formats share.
namespace AktarimBicimleri::Ortak {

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
