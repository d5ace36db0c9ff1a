#pragma once
#include <QString>

// One row of the article table.
struct Makale {
    QString YazarAdi;
    QString MakaleBasligi;
    QString MakaleMetni;
    QString YayimYeri;
    QString YayimTarihi;   // may be empty

    bool operator==(const Makale &) const = default;
};
