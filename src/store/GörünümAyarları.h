#pragma once
#include <QtGlobal>

// The article view's stored size and colour indexes, and what they stand for.
// Colours are 0x00BBGGRR; an index outside a table gives 0.
qint32 YazıBoyutuDeğeri(qint16 sıra);
quint32 ZeminRengiDeğeri(qint16 sıra);

namespace GörünümAyarları {
// Reads the three display settings into the shared variables.
void Oku();
}
