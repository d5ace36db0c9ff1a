#pragma once
#include "base/Hata.h"
#include "text/KodSayfası.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <string>
#include <algorithm>
#include <optional>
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

// UTF-16 text (as "Unicode text" is saved), with its mark or without,
// turned into UTF-8 in `tampon`; any other text as it is, without a UTF-8
// mark.
inline std::string_view Utf8Metin(std::string_view v, std::string &tampon)
{
    std::optional<QStringConverter::Encoding> utf16;
    if (v.size() >= 2 && v.substr(0, 2) == "\xFF\xFE")
        utf16 = QStringConverter::Utf16LE;
    else if (v.size() >= 2 && v.substr(0, 2) == "\xFE\xFF")
        utf16 = QStringConverter::Utf16BE;
    else if (v.size() >= 4) {
        // Without a mark: most ASCII characters leave a NUL on one side.
        size_t tek = 0, çift = 0;
        const size_t bak = std::min<size_t>(v.size() & ~size_t(1), 2048);
        for (size_t i = 0; i < bak; i += 2) {
            çift += v[i] == 0;
            tek += v[i + 1] == 0;
        }
        if (tek * 3 > bak / 2 && çift == 0)
            utf16 = QStringConverter::Utf16LE;
        else if (çift * 3 > bak / 2 && tek == 0)
            utf16 = QStringConverter::Utf16BE;
    }
    if (!utf16)
        return BOMsuz(v);
    QStringDecoder çöz(*utf16);
    const QString metin = çöz(QByteArrayView(v.data(), qsizetype(v.size())));
    tampon = metin.toStdString();
    if (tampon.size() >= 3 && tampon.compare(0, 3, "\xEF\xBB\xBF") == 0)
        tampon.erase(0, 3);
    return tampon;
}

inline QByteArray Utf8(const QString &s)
{
    return s.toUtf8();
}

}
