#pragma once
#include <QString>

// Passwords and identifiers are kept only as Argon2id hashes.
namespace ParolaÖzeti {
QString Oluştur(const QString &parola);
// False too for a hash whose settings are outside MakulMü's range.
bool Doğrula(const QString &özet, const QString &parola);
// A check and a new digest that a start will ask for, begun now on a
// thread of their own, one after another in each of two lanes (each takes
// 7 MiB while it runs), so that they run beside the start's own work:
// Doğrula and Oluştur take their results, waiting for them if need be.
// A result never asked for is dropped.
void ÖndenDoğrula(const QString &özet, const QString &parola, int kol);
void ÖndenOluştur(const QString &parola, int kol);
// Argon2id with one lane, at most 16 passes and 256 MiB: libsodium's own
// "sensitive" level is 4 passes of 1 GiB, our hashes 5 of 7 MiB.
inline constexpr qint64 EnÇokİşlem = 16;
inline constexpr qint64 EnÇokBellekKiB = 256 * 1024;
bool MakulMü(const QString &özet);
// A random password of letters and digits, for new collections.
QString Rastgele(int uzunluk = 20);
}
