#include "store/KoleksiyonKopyasi.h"
#include "base/DizgeTablosu.h"

#include "base/Hata.h"
#include "base/DosyaIslemleri.h"
#include "store/SqliteBaglantisi.h"
#include "store/Veritabani.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>
#include <zstd.h>

namespace {

QByteArray Yerel(const QString &yol)
{
    return QFile::encodeName(yol);
}

constexpr unsigned char ZstdBasi[4] = {0x28, 0xB5, 0x2F, 0xFD};
// A leading frame that unpackers skip, holding the article count, so that
// a list of copies need not unpack them: the skippable magic, its length,
// our mark and the count, all little-endian.
constexpr unsigned char AtlanirBasi[4] = {0x50, 0x2A, 0x4D, 0x18};
constexpr unsigned char Bilgi[4] = {'D', 'R', 'V', 'N'};
constexpr int BilgiBoyu = 20;
constexpr int Duzey = 3;          // several hundred MB/s, about half the text's size

// What tells a changed collection: its size and time, and the change
// counter that SQLite raises with every transaction that writes.
struct Durum {
    off_t boy = -1;
    struct timespec zaman {};
    quint32 sayac = 0;
    bool operator==(const Durum &o) const
    {
        return boy == o.boy && zaman.tv_sec == o.zaman.tv_sec && zaman.tv_nsec == o.zaman.tv_nsec && sayac == o.sayac;
    }
};

Durum DurumOku(const QString &dosya)
{
    Durum d;
    const int fd = ::open(Yerel(dosya).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw DosyaIslemleri::SistemHatasi(errno, dosya);
    struct stat s {};
    unsigned char bas[4] = {};
    const bool oldu = ::fstat(fd, &s) == 0 && ::pread(fd, bas, 4, 24) == 4;
    ::close(fd);
    if (!oldu)
        throw Hatalar::BozukVeritabani(dosya);
    d.boy = s.st_size;
    d.zaman = s.st_mtim;
    d.sayac = quint32(bas[0]) << 24 | quint32(bas[1]) << 16 | quint32(bas[2]) << 8 | bas[3];
    return d;
}

struct ZstdBaglami {
    ZSTD_CCtx *c = ZSTD_createCCtx();
    ~ZstdBaglami() { ZSTD_freeCCtx(c); }
};

struct ZstdCozucu {
    ZSTD_DCtx *d = ZSTD_createDCtx();
    ~ZstdCozucu() { ZSTD_freeDCtx(d); }
};

// The rows, copied under the collection's lock a share at a time, so that
// a save in the window waits for one share at most.
bool SatirlariKopyala(const QString &kaynak, const QString &hedef, const Durum &once, const std::atomic<bool> &iptal,
                      quint64 &sayi)
{
    SqliteBaglantisi b(hedef);
    b.Calistir(Veritabani::SayfaBoyutuKomutu);
    b.Calistir("PRAGMA journal_mode=OFF");
    b.Calistir("PRAGMA synchronous=OFF");
    Veritabani::TablolariKur(b);
    {
        auto k = b.Hazirla("ATTACH ?1 AS kaynak");
        k.Bagla(1, kaynak);
        k.Adim();
    }
    b.Calistir("INSERT INTO Dogrulayici (ParolaOzeti) SELECT ParolaOzeti FROM kaynak.Dogrulayici");
    // The rest of each record too, where the source keeps it (a file of an
    // earlier version has no such column).
    bool ayrintili = false;
    {
        auto k = b.Hazirla("SELECT 1 FROM pragma_table_info('Makaleler', 'kaynak') WHERE name = 'Ayrintilar'");
        ayrintili = k.Adim();
    }
    auto parca = b.Hazirla(ayrintili ? "INSERT INTO Makaleler (Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar)"
                                       " SELECT Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar"
                                       " FROM kaynak.Makaleler WHERE Kimlik > ?1 ORDER BY Kimlik LIMIT 2048"
                                     : "INSERT INTO Makaleler (Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"
                                       " SELECT Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi"
                                       " FROM kaynak.Makaleler WHERE Kimlik > ?1 ORDER BY Kimlik LIMIT 2048");
    // The authors' persons with their articles; a source without them
    // leaves the copy without them too, and its opening makes them.
    const bool kisili = [&] {
        auto k = b.Hazirla("SELECT 1 FROM kaynak.sqlite_master WHERE type = 'table' AND name = 'Kisiler'");
        return k.Adim();
    }();
    if (!kisili)
        b.Calistir("DROP TABLE Kisiler");
    std::optional<SqliteKomutu> kisiler;
    if (kisili)
        kisiler.emplace(b.Hazirla("INSERT INTO Kisiler SELECT Makale, Sira, Adlari, Soyadi, Tuzel, Gorunen FROM kaynak.Kisiler"
                                  " WHERE Makale > ?1 AND Makale <= ?2"));
    auto son = b.Hazirla("SELECT max(Kimlik) FROM Makaleler");
    qint64 enSon = LLONG_MIN;
    for (;;) {
        if (iptal.load() || !(DurumOku(kaynak) == once))
            return false;
        parca.Bagla(1, enSon);
        parca.Adim();
        parca.Sifirla();
        if (b.DegisenSatirSayisi() == 0)
            break;
        sayi += quint64(b.DegisenSatirSayisi());
        son.Adim();
        const qint64 onceki = std::exchange(enSon, son.Tamsayi(0));
        son.Sifirla();
        if (kisiler) {
            kisiler->Bagla(1, onceki).Bagla(2, enSon);
            kisiler->Adim();
            kisiler->Sifirla();
        }
    }
    // The trash with them, where the source keeps one.
    if (auto cop = b.Hazirla("SELECT 1 FROM kaynak.sqlite_master WHERE type = 'table' AND name = 'Cop'"); cop.Adim())
        b.Calistir("INSERT INTO Cop SELECT * FROM kaynak.Cop");
    b.Calistir("DETACH kaynak");
    return true;
}

} // namespace

bool KoleksiyonKopyasi::Yaz(const QString &kaynak, const QString &hedef, const std::atomic<bool> &iptal)
{
    const Durum once = DurumOku(kaynak);
    DosyaIslemleri::GeciciDosya ham(hedef);
    quint64 sayi = 0;
    if (!SatirlariKopyala(kaynak, ham.Yol(), once, iptal, sayi))
        return false;

    DosyaIslemleri::GeciciDosya paket(hedef);
    {
        unsigned char bas[BilgiBoyu] = {};
        std::memcpy(bas, AtlanirBasi, 4);
        bas[4] = BilgiBoyu - 8;
        std::memcpy(bas + 8, Bilgi, 4);
        for (int i = 0; i < 8; ++i)
            bas[12 + i] = (unsigned char)(sayi >> (8 * i));
        paket.Yaz(reinterpret_cast<const char *>(bas), BilgiBoyu);
    }
    ZstdBaglami z;
    ZSTD_CCtx_setParameter(z.c, ZSTD_c_compressionLevel, Duzey);
    // Other threads where the library has them; a library without them
    // refuses the setting and packs on this thread alone.
    ZSTD_CCtx_setParameter(z.c, ZSTD_c_nbWorkers, int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u)));
    std::vector<char> giris(ZSTD_CStreamInSize() * 8), cikis(ZSTD_CStreamOutSize() * 8);
    for (bool bitti = false; !bitti;) {
        if (iptal.load())
            return false;
        const ssize_t n = ::read(ham.fd(), giris.data(), giris.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw DosyaIslemleri::SistemHatasi(errno, ham.Yol());
        }
        bitti = n == 0;
        ZSTD_inBuffer g{giris.data(), size_t(n), 0};
        for (;;) {
            ZSTD_outBuffer cikan{cikis.data(), cikis.size(), 0};
            const size_t kalan = ZSTD_compressStream2(z.c, &cikan, &g, bitti ? ZSTD_e_end : ZSTD_e_continue);
            if (ZSTD_isError(kalan))
                throw Hata(HataNumarasi::IcHata, QString::fromUtf8(ZSTD_getErrorName(kalan)));
            paket.Yaz(cikis.data(), qint64(cikan.pos));
            if (bitti ? kalan == 0 : g.pos == g.size)
                break;
        }
    }
    // A save that came in meanwhile makes this copy an old one.
    if (!(DurumOku(kaynak) == once))
        return false;
    paket.Yerlestir(&once.zaman, DosyaIslemleri::GeciciDosya::YalnizSahibin);
    return true;
}

bool KoleksiyonKopyasi::Guncel(const QString &kaynak, const QString &kopya)
{
    struct stat a {}, b {};
    if (::stat(Yerel(kaynak).constData(), &a) != 0 || ::lstat(Yerel(kopya).constData(), &b) != 0 || !S_ISREG(b.st_mode))
        return false;
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec || a.st_mtim.tv_nsec != b.st_mtim.tv_nsec)
        return false;
    const int fd = ::open(Yerel(kopya).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char bas[4] = {};
    const bool paketli = ::read(fd, bas, 4) == 4 && (std::memcmp(bas, ZstdBasi, 4) == 0 || std::memcmp(bas, AtlanirBasi, 4) == 0);
    ::close(fd);
    return paketli;
}

std::optional<quint64> KoleksiyonKopyasi::MakaleSayisi(const QString &kopya)
{
    const int fd = ::open(Yerel(kopya).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    unsigned char bas[BilgiBoyu] = {};
    const bool var = ::read(fd, bas, BilgiBoyu) == BilgiBoyu && std::memcmp(bas, AtlanirBasi, 4) == 0
                     && bas[4] == BilgiBoyu - 8 && std::memcmp(bas + 8, Bilgi, 4) == 0;
    ::close(fd);
    if (!var)
        return std::nullopt;
    quint64 sayi = 0;
    for (int i = 7; i >= 0; --i)
        sayi = sayi << 8 | bas[12 + i];
    return sayi;
}

void KoleksiyonKopyasi::Ac(const QString &kopya, const QString &hedef)
{
    const int cikis = ::open(Yerel(hedef).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (cikis < 0)
        throw DosyaIslemleri::SistemHatasi(errno, hedef);
    try {
        Ac(kopya, cikis, hedef);
    } catch (...) {
        ::close(cikis);
        ::unlink(Yerel(hedef).constData());
        throw;
    }
    ::close(cikis);
}

void KoleksiyonKopyasi::Ac(const QString &kopya, int cikis, const QString &hedef)
{
    const int giris = ::open(Yerel(kopya).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (giris < 0)
        throw DosyaIslemleri::SistemHatasi(errno, kopya);
    try {
        // A copy of ours unpacks to a few times its size (a nearly empty
        // collection to some hundreds); one that would grow past a thousand
        // times, or past the room left on the disk, is not unpacked further.
        struct stat bilgi {};
        if (::fstat(giris, &bilgi) != 0)
            throw DosyaIslemleri::SistemHatasi(errno, kopya);
        const quint64 enCok = std::max<quint64>(quint64(16) << 20, quint64(bilgi.st_size) * 1000);
        const auto bizimDegil = [&] {
            return Hata(HataNumarasi::BozukVeritabani,
                        Dizge(Dz::BuPrograminBirYedegi).arg(kopya));
        };
        quint64 yazilan = 0;
        struct statvfs disk {};
        const bool diskBilinir = ::fstatvfs(cikis, &disk) == 0;
        const quint64 bosYer = diskBilinir ? quint64(disk.f_bavail) * disk.f_frsize : 0;
        ZstdCozucu z;
        std::vector<char> g(ZSTD_DStreamInSize() * 8), cikan(ZSTD_DStreamOutSize() * 8);
        size_t son = 1;   // non-zero: a frame is open
        bool herhangi = false;
        for (;;) {
            const ssize_t n = ::read(giris, g.data(), g.size());
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw DosyaIslemleri::SistemHatasi(errno, kopya);
            }
            if (n == 0)
                break;
            if (!herhangi) {
                // A size that the frame gives is weighed before any of it is written.
                size_t yer = 0;   // past the skippable frames (ours holds the count of rows)
                const auto sayi32 = [&](size_t i) {
                    quint32 x = 0;
                    for (int j = 3; j >= 0; --j)
                        x = x << 8 | static_cast<unsigned char>(g[i + size_t(j)]);
                    return x;
                };
                while (yer + 8 <= size_t(n) && (sayi32(yer) & 0xFFFFFFF0u) == ZSTD_MAGIC_SKIPPABLE_START)
                    yer += 8 + size_t(sayi32(yer + 4));
                const unsigned long long verilen = yer < size_t(n) ? ZSTD_getFrameContentSize(g.data() + yer, size_t(n) - yer)
                                                                   : ZSTD_CONTENTSIZE_UNKNOWN;
                if (verilen != ZSTD_CONTENTSIZE_UNKNOWN && verilen != ZSTD_CONTENTSIZE_ERROR && verilen > enCok)
                    throw bizimDegil();
            }
            herhangi = true;
            ZSTD_inBuffer gb{g.data(), size_t(n), 0};
            while (gb.pos < gb.size) {
                ZSTD_outBuffer cb{cikan.data(), cikan.size(), 0};
                son = ZSTD_decompressStream(z.d, &cb, &gb);
                if (ZSTD_isError(son))
                    throw Hatalar::BozukVeritabani(kopya);
                yazilan += cb.pos;
                if (yazilan > enCok)
                    throw bizimDegil();
                if (diskBilinir && yazilan + (quint64(16) << 20) > bosYer)
                    throw Hata(HataNumarasi::DiskteYerYok,
                               Dizge(Dz::AcilincaDiskteYerKalmayacak).arg(kopya));
                DosyaIslemleri::TumunuYaz(cikis, cikan.data(), qint64(cb.pos), hedef);
            }
        }
        // A copy cut short ends inside its frame.
        if (!herhangi || son != 0)
            throw Hatalar::BozukVeritabani(kopya);
        if (::fsync(cikis) != 0)
            throw DosyaIslemleri::SistemHatasi(errno, hedef);
    } catch (...) {
        ::close(giris);
        throw;
    }
    ::close(giris);
}
