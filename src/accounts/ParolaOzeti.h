#pragma once
#include <QString>

// Passwords and identifiers are kept only as Argon2id hashes.
namespace ParolaOzeti {
QString Olustur(const QString &parola);
// False too for a hash whose settings are outside MakulMü's range.
bool Dogrula(const QString &ozet, const QString &parola);
// A check and a new digest that a start will ask for, begun now on a
// thread of their own, one after another in each of two lanes (each takes
// 7 MiB while it runs), so that they run beside the start's own work:
// Doğrula and Oluştur take their results, waiting for them if need be.
// A result never asked for is dropped.
void OndenDogrula(const QString &ozet, const QString &parola, int kol);
void OndenOlustur(const QString &parola, int kol);
// Argon2id with one lane, at most 16 passes and 256 MiB: libsodium's own
// "sensitive" level is 4 passes of 1 GiB, our hashes 5 of 7 MiB.
inline constexpr qint64 EnCokIslem = 16;
inline constexpr qint64 EnCokBellekKiB = 256 * 1024;
bool MakulMu(const QString &ozet);
// A random password of letters and digits, for new collections.
QString Rastgele(int uzunluk = 20);
}
