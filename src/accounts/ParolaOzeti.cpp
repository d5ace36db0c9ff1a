#include "accounts/ParolaOzeti.h"
#include "base/DizgeTablosu.h"

#include "base/Hata.h"

#include <QStringList>
#include <sodium.h>

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>

namespace {

void SodyumuHazirla()
{
    static const bool hazir = sodium_init() >= 0;
    if (!hazir)
        throw Hata(HataNumarasi::IcHata, Dizge(Dz::SifrelemeKitapligiBaslatilamadi));
}

// t=5, m=7 MiB: of the Argon2id settings held to be equally strong
// (19 MiB with t=2, 12 MiB with t=3, ...), the one that adds least to the
// program's peak memory at start-up, for about the same time.
constexpr unsigned long long IslemSiniri = 5;
constexpr size_t BellekSiniri = 7u * 1024u * 1024u;

// Checks that passed in this run, so one start does not pay for the same
// check twice. The password is kept only as a keyed digest under a key
// made for this process.
struct Onaylananlar {
    std::mutex kilit;
    std::set<std::pair<QByteArray, QByteArray>> ciftler;
    // Work begun ahead: checks by their pair, new digests by the
    // password's keyed digest; each waits for the one begun before it.
    std::map<std::pair<QByteArray, QByteArray>, std::shared_future<bool>> dogrulanan;
    std::multimap<QByteArray, std::shared_future<QByteArray>> olusturulan;
    std::function<void()> sonunuBekle[2];
    unsigned char anahtar[crypto_generichash_KEYBYTES];
    Onaylananlar() { randombytes_buf(anahtar, sizeof anahtar); }

    std::pair<QByteArray, QByteArray> Cift(const QByteArray &ozet, const QByteArray &parola)
    {
        QByteArray d(crypto_generichash_BYTES, Qt::Uninitialized);
        crypto_generichash(reinterpret_cast<unsigned char *>(d.data()), size_t(d.size()),
                           reinterpret_cast<const unsigned char *>(parola.constData()), size_t(parola.size()), anahtar,
                           sizeof anahtar);
        return {ozet, d};
    }
};

Onaylananlar &Onayli()
{
    static Onaylananlar o;
    return o;
}

} // namespace

namespace {

QByteArray YeniOzet(const QByteArray &p)
{
    char ozet[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(ozet, p.constData(), size_t(p.size()), IslemSiniri, BellekSiniri,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Hata(HataNumarasi::BellekYetersiz, Dizge(Dz::ParolaOzetiIcinBellek));
    return QByteArray(ozet);
}

// Runs `iş` on a thread of its own once the work begun before it is done.
template <typename T, typename F> std::shared_future<T> Siraya(Onaylananlar &o, int kol, F is)
{
    std::function<void()> &son = o.sonunuBekle[kol == 0 ? 0 : 1];
    std::shared_future<T> sonuc = std::async(std::launch::async, [onceki = son, is = std::move(is)] {
        if (onceki)
            onceki();
        return is();
    }).share();
    son = [sonuc] { sonuc.wait(); };
    return sonuc;
}

} // namespace

QString ParolaOzeti::Olustur(const QString &parola)
{
    SodyumuHazirla();
    const QByteArray p = parola.toUtf8();
    Onaylananlar &o = Onayli();
    std::shared_future<QByteArray> onden;
    {
        const std::lock_guard kilit(o.kilit);
        const auto yer = o.olusturulan.find(o.Cift({}, p).second);
        if (yer != o.olusturulan.end()) {
            onden = yer->second;
            o.olusturulan.erase(yer);
        }
    }
    const QByteArray ozet = onden.valid() ? onden.get() : YeniOzet(p);
    auto cift = o.Cift(ozet, p);
    const std::lock_guard kilit(o.kilit);
    o.ciftler.insert(std::move(cift));
    return QString::fromLatin1(ozet);
}

void ParolaOzeti::OndenOlustur(const QString &parola, int kol)
{
    SodyumuHazirla();
    const QByteArray p = parola.toUtf8();
    Onaylananlar &o = Onayli();
    const std::lock_guard kilit(o.kilit);
    o.olusturulan.emplace(o.Cift({}, p).second, Siraya<QByteArray>(o, kol, [p] { return YeniOzet(p); }));
}

void ParolaOzeti::OndenDogrula(const QString &ozet, const QString &parola, int kol)
{
    SodyumuHazirla();
    const QByteArray ozetBaytlari = ozet.toLatin1();
    if (ozetBaytlari.size() >= crypto_pwhash_STRBYTES || !MakulMu(ozet))
        return;
    const QByteArray p = parola.toUtf8();
    Onaylananlar &o = Onayli();
    auto cift = o.Cift(ozetBaytlari, p);
    const std::lock_guard kilit(o.kilit);
    if (o.ciftler.count(cift) || o.dogrulanan.count(cift))
        return;
    o.dogrulanan.emplace(cift, Siraya<bool>(o, kol, [&o, ozetBaytlari, p, cift] {
        if (crypto_pwhash_str_verify(ozetBaytlari.constData(), p.constData(), size_t(p.size())) != 0)
            return false;
        const std::lock_guard kilit(o.kilit);
        o.ciftler.insert(cift);
        return true;
    }));
}

bool ParolaOzeti::MakulMu(const QString &ozet)
{
    // "$argon2id$v=19$m=KiB,t=N,p=N$...": a stored hash decides how long a
    // check runs and how much it takes, so a planted one could hang a start.
    const QStringList parcalar = ozet.split(QLatin1Char('$'));
    if (parcalar.size() < 6 || parcalar[1] != QLatin1String("argon2id"))
        return false;
    qint64 m = -1, t = -1, p = -1;
    for (const QString &ayar : parcalar[3].split(QLatin1Char(','))) {
        bool sayi = false;
        const qint64 deger = ayar.mid(2).toLongLong(&sayi);
        if (!sayi)
            return false;
        if (ayar.startsWith(QLatin1String("m=")))
            m = deger;
        else if (ayar.startsWith(QLatin1String("t=")))
            t = deger;
        else if (ayar.startsWith(QLatin1String("p=")))
            p = deger;
    }
    return m >= 8 && m <= EnCokBellekKiB && t >= 1 && t <= EnCokIslem && p == 1;
}

bool ParolaOzeti::Dogrula(const QString &ozet, const QString &parola)
{
    SodyumuHazirla();
    const QByteArray ozetBaytlari = ozet.toLatin1();
    if (ozetBaytlari.size() >= crypto_pwhash_STRBYTES || !MakulMu(ozet))
        return false;
    const QByteArray p = parola.toUtf8();
    Onaylananlar &o = Onayli();
    auto cift = o.Cift(ozetBaytlari, p);
    std::shared_future<bool> onden;
    {
        const std::lock_guard kilit(o.kilit);
        if (o.ciftler.count(cift))
            return true;
        if (const auto yer = o.dogrulanan.find(cift); yer != o.dogrulanan.end())
            onden = yer->second;
    }
    // The same check, begun ahead; it writes down a pass itself.
    if (onden.valid())
        return onden.get();
    if (crypto_pwhash_str_verify(ozetBaytlari.constData(), p.constData(), size_t(p.size())) != 0)
        return false;
    const std::lock_guard kilit(o.kilit);
    o.ciftler.insert(std::move(cift));
    return true;
}

QString ParolaOzeti::Rastgele(int uzunluk)
{
    SodyumuHazirla();
    static const char abece[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString sonuc;
    for (int i = 0; i < uzunluk; ++i)
        sonuc += QLatin1Char(abece[randombytes_uniform(sizeof(abece) - 1)]);
    return sonuc;
}
