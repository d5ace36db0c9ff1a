/*
 * Joins version numbers and table texts into the lines that windows show.
 */
#include "base/Urun.h"

#include "base/DizgeTablosu.h"
#include "base/Surum.h"

QString SurumMetni(int buyuk, int kucuk, int duzeltme)
{
    // No separator before the revision makes this for display, not comparison: 1.2.10 and 1.21.0
    // both give "1.210".
    return QString::number(buyuk) + QLatin1Char('.') + QString::number(kucuk) + QString::number(duzeltme);
}

QString SurumMetni()
{
    return SurumMetni(Surum::Buyuk, Surum::Kucuk, Surum::Duzeltme);
}

QString SurumYazisi()
{
    return Dizge(Dz::Surum) + SurumMetni();
}

QString UrunSatiri()
{
    return Dizge(Dz::ProgramAdi) + Dizge(Dz::Programi);
}

QString AnaPencereBasliginiOlustur()
{
    return Dizge(Dz::ZeyYazilim) + Dizge(Dz::ProgramAdi) + QLatin1Char(' ') + SurumMetni();
}
