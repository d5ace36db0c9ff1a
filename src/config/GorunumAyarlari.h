#pragma once
#include <QString>
#include <QtGlobal>

// The article view's stored size and colour indexes, and what they stand for.
// Colours are 0x00BBGGRR; an index outside a table gives 0.
qint32 YaziBoyutuDegeri(qint16 sira);
quint32 ZeminRengiDegeri(qint16 sira);

// The article view's three display settings: the main window holds them,
// the settings window changes them.
struct GorunumAyarlari {
    QString YaziTipiAdi;
    qint16 YaziBoyutuSirasi = 2;
    qint16 ZeminRengiSirasi = 0;

    static GorunumAyarlari Oku();
    void Yaz() const;
};
