#pragma once
#include <QtGlobal>

// The article view's stored size and colour indexes, and what they stand for.
// Colours are 0x00BBGGRR; an index outside a table gives 0.
qint32 YaziBoyutuDegeri(qint16 sira);
quint32 ZeminRengiDegeri(qint16 sira);

namespace GorunumAyarlari {
// Reads the three display settings into the shared variables.
void Oku();
}
