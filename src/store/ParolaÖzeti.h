#pragma once
#include <QString>

// Passwords and identifiers are kept only as Argon2id hashes.
namespace ParolaÖzeti {
QString Oluştur(const QString &parola);
bool Doğrula(const QString &özet, const QString &parola);
// A random password of letters and digits, for new collections.
QString Rastgele(int uzunluk = 20);
}
