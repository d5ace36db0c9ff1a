#pragma once
#include "base/Hata.h"
#include "text/KodSayfası.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <algorithm>
#include <string_view>

// What the readers and writers of the formats share.
namespace AktarımBiçimleri::Ortak {

inline Hata BiçimHatası(const QString &dosya, const QString &ne)
{
    return Hata(HataNumarası::BiçimYanlış, QStringLiteral("'%1' okunamadı: %2").arg(dosya, ne));
}

inline std::string_view BOMsuz(std::string_view v)
{
    if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF")
        v.remove_prefix(3);
    return v;
}

// One file's text decoding, decided once for the whole file.
struct Çözücü {
    bool utf8 = true;
    QString operator()(std::string_view b) const
    {
        if (utf8)
            return QString::fromUtf8(b.data(), qsizetype(b.size()));
        return KodSayfası::Çöz(QByteArray(b.data(), qsizetype(b.size())), KodSayfası::Türkçe);
    }
};

inline void Ekle(QByteArray &o, std::string_view v)
{
    o.append(v.data(), qsizetype(v.size()));
}

}
