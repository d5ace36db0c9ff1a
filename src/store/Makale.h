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

// The most characters that the title, place and date fields take.
namespace MakaleSınırları {
inline constexpr int Başlık = 255;
inline constexpr int Yer = 50;
inline constexpr int Tarih = 20;
}
