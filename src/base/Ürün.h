#pragma once
#include <QString>

// Version text: major, ".", then minor and revision run together (1.2.1 -> "1.21").
QString SürümMetni(int büyük, int küçük, int düzeltme);
QString SürümMetni();
// "Sürüm 1.21", as the about and splash windows show it.
QString SürümYazısı();
// The program's title and " Programı": "Dervana Programı".
QString ÜrünSatırı();
QString AnaPencereBaşlığınıOluştur();
