#pragma once
#include <QByteArray>
#include <QString>
#include <QChar>
#include <QStringView>

#include <string_view>

// Turkish text rules from ICU: collation that ignores case, and case mapping.
namespace TurkceMetin {
// <0, 0, >0 as in strcmp, under Turkish order, case ignored.
int Karsilastir(QStringView a, QStringView b);
int KarsilastirUtf8(const char *a, int aUzunluk, const char *b, int bUzunluk);
// Bytes that compare (as memcmp) as the texts do above: for a store that
// sorts without these rules of its own.
QByteArray SiralamaAnahtari(QStringView metin);
QString Buyut(const QString &metin);
// One character to one, for comparing without case: I and ı, İ and i are
// pairs, so positions in a folded text are those of the original.
inline QChar Katla(QChar c)
{
    if (c.unicode() < 0x80)
        return (c.unicode() >= 'A' && c.unicode() <= 'Z') ? QChar(c.unicode() == 'I' ? u'\u0131' : c.unicode() + 32) : c;
    if (c.unicode() == 0x130)
        return QLatin1Char('i');
    return c.toLower();
}
QString Katla(QStringView metin);
// The same for searching: also ', ´, ‘ and ’ become one apostrophe, since
// the search box turns a typed ' into ´ and bodies keep either.
inline QChar AramaIcinKatla(QChar c)
{
    if (c.unicode() == 0xB4 || c.unicode() == 0x2018 || c.unicode() == 0x2019)
        return QLatin1Char('\'');
    return Katla(c);
}
// The first index from `başlangıç` where `aranan` stands, case ignored; -1 when none.
qsizetype KatlayarakBul(QStringView metin, QStringView aranan, qsizetype baslangic = 0);
bool KatlayarakBaslar(QStringView metin, QStringView bas);
QString Kucult(const QString &metin);
// Whether a text (UTF-8) reads as Turkish: a letter only Turkish writes
// (ğ, ı, İ, ş), or one of its commonest short words among ASCII letters.
// For a record's language where the record names none.
bool TurkceMi(std::string_view utf8);
}
