#pragma once
#include <QString>

// The program's numbered user texts. Every window and message takes its
// wording from here, by number.
QString Dizge(int numara);

// True when the table has an entry with that number (it may be empty).
bool DizgeVarMi(int numara);

// A count as Turkish writes it: 9.981, 1.000.000.
QString SayiMetni(qint64 sayi);
