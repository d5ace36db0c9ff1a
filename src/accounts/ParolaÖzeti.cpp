#include "accounts/ParolaÖzeti.h"

#include "base/Hata.h"

#include <QStringList>
#include <sodium.h>

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>

namespace {

void SodyumuHazırla()
{
    static const bool hazır = sodium_init() >= 0;
    if (!hazır)
        throw Hata(HataNumarası::İçHata, QStringLiteral("Şifreleme kitaplığı başlatılamadı."));
}

// t=5, m=7 MiB: of the Argon2id settings held to be equally strong
// (19 MiB with t=2, 12 MiB with t=3, ...), the one that adds least to the
// program's peak memory at start-up, for about the same time.
constexpr unsigned long long İşlemSınırı = 5;
constexpr size_t BellekSınırı = 7u * 1024u * 1024u;

// Checks that passed in this run, so one start does not pay for the same
// check twice. The password is kept only as a keyed digest under a key
// made for this process.
struct Onaylananlar {
    std::mutex kilit;
    std::set<std::pair<QByteArray, QByteArray>> çiftler;
    // Work begun ahead: checks by their pair, new digests by the
    // password's keyed digest; each waits for the one begun before it.
    std::map<std::pair<QByteArray, QByteArray>, std::shared_future<bool>> doğrulanan;
    std::multimap<QByteArray, std::shared_future<QByteArray>> oluşturulan;
    std::function<void()> sonunuBekle[2];
    unsigned char anahtar[crypto_generichash_KEYBYTES];
    Onaylananlar() { randombytes_buf(anahtar, sizeof anahtar); }

    std::pair<QByteArray, QByteArray> Çift(const QByteArray &özet, const QByteArray &parola)
    {
        QByteArray d(crypto_generichash_BYTES, Qt::Uninitialized);
        crypto_generichash(reinterpret_cast<unsigned char *>(d.data()), size_t(d.size()),
                           reinterpret_cast<const unsigned char *>(parola.constData()), size_t(parola.size()), anahtar,
                           sizeof anahtar);
        return {özet, d};
    }
};

Onaylananlar &Onaylı()
{
    static Onaylananlar o;
    return o;
}

} // namespace

namespace {

QByteArray YeniÖzet(const QByteArray &p)
{
    char özet[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(özet, p.constData(), size_t(p.size()), İşlemSınırı, BellekSınırı,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Hata(HataNumarası::BellekYetersiz, QStringLiteral("Parola özeti için bellek yetersiz."));
    return QByteArray(özet);
}

// Runs `iş` on a thread of its own once the work begun before it is done.
template <typename T, typename F> std::shared_future<T> Sıraya(Onaylananlar &o, int kol, F iş)
{
    std::function<void()> &son = o.sonunuBekle[kol == 0 ? 0 : 1];
    std::shared_future<T> sonuç = std::async(std::launch::async, [önceki = son, iş = std::move(iş)] {
        if (önceki)
            önceki();
        return iş();
    }).share();
    son = [sonuç] { sonuç.wait(); };
    return sonuç;
}

} // namespace

QString ParolaÖzeti::Oluştur(const QString &parola)
{
    SodyumuHazırla();
    const QByteArray p = parola.toUtf8();
    Onaylananlar &o = Onaylı();
    std::shared_future<QByteArray> önden;
    {
        const std::lock_guard kilit(o.kilit);
        const auto yer = o.oluşturulan.find(o.Çift({}, p).second);
        if (yer != o.oluşturulan.end()) {
            önden = yer->second;
            o.oluşturulan.erase(yer);
        }
    }
    const QByteArray özet = önden.valid() ? önden.get() : YeniÖzet(p);
    auto çift = o.Çift(özet, p);
    const std::lock_guard kilit(o.kilit);
    o.çiftler.insert(std::move(çift));
    return QString::fromLatin1(özet);
}

void ParolaÖzeti::ÖndenOluştur(const QString &parola, int kol)
{
    SodyumuHazırla();
    const QByteArray p = parola.toUtf8();
    Onaylananlar &o = Onaylı();
    const std::lock_guard kilit(o.kilit);
    o.oluşturulan.emplace(o.Çift({}, p).second, Sıraya<QByteArray>(o, kol, [p] { return YeniÖzet(p); }));
}

void ParolaÖzeti::ÖndenDoğrula(const QString &özet, const QString &parola, int kol)
{
    SodyumuHazırla();
    const QByteArray ö = özet.toLatin1();
    if (ö.size() >= crypto_pwhash_STRBYTES || !MakulMü(özet))
        return;
    const QByteArray p = parola.toUtf8();
    Onaylananlar &o = Onaylı();
    auto çift = o.Çift(ö, p);
    const std::lock_guard kilit(o.kilit);
    if (o.çiftler.count(çift) || o.doğrulanan.count(çift))
        return;
    o.doğrulanan.emplace(çift, Sıraya<bool>(o, kol, [&o, ö, p, çift] {
        if (crypto_pwhash_str_verify(ö.constData(), p.constData(), size_t(p.size())) != 0)
            return false;
        const std::lock_guard kilit(o.kilit);
        o.çiftler.insert(çift);
        return true;
    }));
}

bool ParolaÖzeti::MakulMü(const QString &özet)
{
    // "$argon2id$v=19$m=KiB,t=N,p=N$...": a stored hash decides how long a
    // check runs and how much it takes, so a planted one could hang a start.
    const QStringList parçalar = özet.split(QLatin1Char('$'));
    if (parçalar.size() < 6 || parçalar[1] != QLatin1String("argon2id"))
        return false;
    qint64 m = -1, t = -1, p = -1;
    for (const QString &ayar : parçalar[3].split(QLatin1Char(','))) {
        bool sayı = false;
        const qint64 değer = ayar.mid(2).toLongLong(&sayı);
        if (!sayı)
            return false;
        if (ayar.startsWith(QLatin1String("m=")))
            m = değer;
        else if (ayar.startsWith(QLatin1String("t=")))
            t = değer;
        else if (ayar.startsWith(QLatin1String("p=")))
            p = değer;
    }
    return m >= 8 && m <= EnÇokBellekKiB && t >= 1 && t <= EnÇokİşlem && p == 1;
}

bool ParolaÖzeti::Doğrula(const QString &özet, const QString &parola)
{
    SodyumuHazırla();
    const QByteArray ö = özet.toLatin1();
    if (ö.size() >= crypto_pwhash_STRBYTES || !MakulMü(özet))
        return false;
    const QByteArray p = parola.toUtf8();
    Onaylananlar &o = Onaylı();
    auto çift = o.Çift(ö, p);
    std::shared_future<bool> önden;
    {
        const std::lock_guard kilit(o.kilit);
        if (o.çiftler.count(çift))
            return true;
        if (const auto yer = o.doğrulanan.find(çift); yer != o.doğrulanan.end())
            önden = yer->second;
    }
    // The same check, begun ahead; it writes down a pass itself.
    if (önden.valid())
        return önden.get();
    if (crypto_pwhash_str_verify(ö.constData(), p.constData(), size_t(p.size())) != 0)
        return false;
    const std::lock_guard kilit(o.kilit);
    o.çiftler.insert(std::move(çift));
    return true;
}

QString ParolaÖzeti::Rastgele(int uzunluk)
{
    SodyumuHazırla();
    static const char abece[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString sonuç;
    for (int i = 0; i < uzunluk; ++i)
        sonuç += QLatin1Char(abece[randombytes_uniform(sizeof(abece) - 1)]);
    return sonuç;
}
