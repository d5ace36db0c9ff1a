#pragma once
// What the crash test and its child agree on: the child's titles, the
// articles it writes, and the digest that proves an article unchanged.
#include "store/Makale.h"
#include "store/Veritabani.h"

#include <QCryptographicHash>
#include <QStringList>

namespace CarpismaOrnekleri {

inline const QString Onek = QStringLiteral("ÇARPIŞMA");

inline QByteArray Ozet(const Makale &m)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString *alan : {&m.YazarAdi, &m.MakaleBasligi, &m.MakaleMetni, &m.YayimYeri, &m.YayimTarihi}) {
        h.addData(alan->toUtf8());
        h.addData(QByteArrayView("\x1f", 1));
    }
    return h.result().toHex();
}

// Bodies from a few bytes to some hundreds of kilobytes, so that saves
// and deletes leave free pages behind and overflow chains are written.
inline Makale Uret(const QString &baslik, quint64 tohum)
{
    static const char *sozcukler[] = {"kitap", "ışık", "çağ", "Öykü", "dergi", "İZMİR", "yazı", "günlük"};
    const int boy = int(tohum % 7 == 0 ? 20000 + tohum % 60000 : 3 + tohum % 400);
    QString metin;
    quint64 d = tohum;
    for (int i = 0; i < boy; ++i) {
        d = d * 6364136223846793005ULL + 1442695040888963407ULL;
        metin += QString::fromUtf8(sozcukler[(d >> 33) % 8]) + (i % 12 == 11 ? QLatin1Char('\n') : QLatin1Char(' '));
    }
    return Makale{QStringLiteral("Çarpışma Yazarı %1").arg(tohum % 5), baslik, metin, QStringLiteral("Ankara"),
                  QStringLiteral("%1.01.2001").arg(1 + tohum % 28)};
}

inline QStringList CocukBasliklari(Veritabani &vt)
{
    QStringList sonuc;
    for (const QString &b : vt.Basliklar())
        if (b.startsWith(Onek))
            sonuc << b;
    return sonuc;
}

} // namespace CarpismaOrnekleri
