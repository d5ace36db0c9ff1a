#pragma once
#include <QByteArray>
#include <QString>

// Byte texts in Windows code pages, through ICU's converters.
namespace KodSayfasi {
inline constexpr int Turkce = 1254;
// Decodes the bytes in code page `sayfa` (e.g. 1254); an unknown page falls
// back to 1254.
QString Coz(const QByteArray &veri, int sayfa);
// Decodes in the converter ICU knows by that name ("ibm-857",
// "x-mac-turkish", "ISO-8859-3"); unassigned bytes become U+FFFD.
QString AdlaCoz(const QByteArray &veri, const char *ad);
// Encodes; characters the page lacks give nullopt-like empty + false.
bool Kodla(const QString &metin, int sayfa, QByteArray &cikti);
// The code page of an RTF \fcharset value; 0 when it names none.
int KarakterKumesindenSayfa(int karakterKumesi);
}
