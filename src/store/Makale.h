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

// An author's name split at its last space into given names and surname;
// a name without a space (entered by other means) is all surname.
struct AdlarVeSoyadı {
    QString adlar;
    QString soyadı;
};
inline AdlarVeSoyadı YazarAdınıBöl(const QString &yazar)
{
    const qsizetype boşluk = yazar.lastIndexOf(QLatin1Char(' '));
    if (boşluk < 0)
        return {QString(), yazar};
    return {yazar.left(boşluk), yazar.mid(boşluk + 1)};
}
