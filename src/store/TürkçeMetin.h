#pragma once
#include <QString>
#include <QStringView>

struct sqlite3;

// Turkish text rules from ICU: collation that ignores case, and case mapping.
namespace TürkçeMetin {
// <0, 0, >0 as in strcmp, under Turkish order, case ignored.
int Karşılaştır(QStringView a, QStringView b);
int KarşılaştırUtf8(const char *a, int aUzunluk, const char *b, int bUzunluk);
QString Büyüt(const QString &metin);
QString Küçült(const QString &metin);
// Registers the collation under the name the schema declares.
void KarşılaştırmayıKaydet(sqlite3 *bağlantı);
inline constexpr const char *KarşılaştırmaAdı = "TURKCE";
}
