#pragma once
#include <QString>

// Version text: major, ".", then minor and revision run together (1.2.1 -> "1.21").
QString SurumMetni(int buyuk, int kucuk, int duzeltme);
QString SurumMetni();
// "Sürüm 1.21", as the about and splash windows show it.
QString SurumYazisi();
// The program's title and " Programı": "Dervana Programı".
QString UrunSatiri();
QString AnaPencereBasliginiOlustur();
