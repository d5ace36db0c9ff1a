/*
 * Composes version and title texts from the Sürüm constants and string table entry 5. Nothing
 * separates minor from revision, so 1, 12 and 3 give "1.123".
 */
#include "base/Ürün.h"

#include "base/DizgeTablosu.h"
#include "base/Sürüm.h"

QString SürümMetni(int büyük, int küçük, int düzeltme)
{
    return QString::number(büyük) + QLatin1Char('.') + QString::number(küçük) + QString::number(düzeltme);
}

QString SürümMetni()
{
    return SürümMetni(Sürüm::Büyük, Sürüm::Küçük, Sürüm::Düzeltme);
}

QString SürümYazısı()
{
    return QStringLiteral("Sürüm ") + SürümMetni();
}

QString ÜrünSatırı()
{
    return Dizge(5) + QStringLiteral(" Programı");
}

QString AnaPencereBaşlığınıOluştur()
{
    return QStringLiteral("Zey Yazılım - ") + Dizge(5) + QLatin1Char(' ') + SürümMetni();
}
