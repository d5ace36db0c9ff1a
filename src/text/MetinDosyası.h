#pragma once
#include <QByteArray>
#include <QString>

// Plain text files as they come from either platform: UTF-8 (with or
// without a BOM, and with a few stray bytes of the Turkish code page
// read as that code page), UTF-16 with or without a BOM, and otherwise the
// Turkish Windows code page. Every CR LF and lone CR becomes one line break.
namespace MetinDosyası {
inline constexpr int GeçersizDosyaBiçimi = 321;
// Throws when the bytes are clearly not text (NUL bytes outside UTF-16).
QString Çöz(const QByteArray &veri);
// Both throw when the file cannot be read.
QByteArray Baytlar(const QString &yol);
QString Oku(const QString &yol);
QString SatırSonlarınıBirleştir(QString metin);
}
