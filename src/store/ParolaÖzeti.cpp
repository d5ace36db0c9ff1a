/*
 * Hashes, checks and makes up passwords with libsodium; each public function passes through
 * SodyumuHazırla first, and the string that Oluştur returns is what Doğrula later takes as özet.
 */
#include "store/ParolaÖzeti.h"

#include "startup/Hata.h"

#include <sodium.h>

namespace {

void SodyumuHazırla()
{
    // Tried once for the whole run: a failure is remembered, so later calls throw as well.
    static const bool hazır = sodium_init() >= 0;
    if (!hazır)
        throw Hata(HataNumarası::İçHata, QStringLiteral("Şifreleme kitaplığı başlatılamadı."));
}

// t=2, m=19 MiB: the common interactive choice, cheap enough to check a
// few passwords at every start.
constexpr unsigned long long İşlemSınırı = 2;
// In bytes. Both limits are written into each hash, so changing them leaves older hashes
// checkable.
constexpr size_t BellekSınırı = 19u * 1024u * 1024u;

} // namespace

QString ParolaÖzeti::Oluştur(const QString &parola)
{
    SodyumuHazırla();
    const QByteArray p = parola.toUtf8();
    char özet[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(özet, p.constData(), size_t(p.size()), İşlemSınırı, BellekSınırı,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Hata(HataNumarası::BellekYetersiz, QStringLiteral("Parola özeti için bellek yetersiz."));
    return QString::fromLatin1(özet);
}

bool ParolaÖzeti::Doğrula(const QString &özet, const QString &parola)
{
    SodyumuHazırla();
    const QByteArray ö = özet.toLatin1();
    // What Oluştur returns fits this size together with its terminator, so a string this long is
    // not one of its hashes.
    if (ö.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray p = parola.toUtf8();
    return crypto_pwhash_str_verify(ö.constData(), p.constData(), size_t(p.size())) == 0;
}

QString ParolaÖzeti::Rastgele(int uzunluk)
{
    SodyumuHazırla();
    static const char abece[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString sonuç;
    // sizeof counts the terminating zero; less one it is 57, which gives indexes 0 to 56.
    for (int i = 0; i < uzunluk; ++i)
        sonuç += QLatin1Char(abece[randombytes_uniform(sizeof(abece) - 1)]);
    return sonuç;
}
