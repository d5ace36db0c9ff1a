/*
 * Packs a collection's tables into a zstd file and unpacks such files again. Yaz copies the rows
 * into a temporary SQLite file, compresses that into a second temporary file behind a small header
 * with the article count, and then puts the result in the target's place. A Durum taken at the
 * start is compared again during the copy and before the placing, so a collection that changed
 * meanwhile yields no copy. Güncel later compares the modification time handed on to the copy;
 * MakaleSayısı reads just the header, and Aç streams the content out under a size limit.
 */
#include "store/KoleksiyonKopyası.h"

#include "base/Hata.h"
#include "base/Dosyaİşlemleri.h"
#include "store/SqliteBağlantısı.h"
#include "store/Veritabanı.h"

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
#include <unistd.h>
#include <vector>
#include <zstd.h>

namespace {

QByteArray Yerel(const QString &yol)
{
    return QFile::encodeName(yol);
}

constexpr unsigned char ZstdBaşı[4] = {0x28, 0xB5, 0x2F, 0xFD};
// A leading frame that unpackers skip, holding the article count, so that
// a list of copies need not unpack them: the skippable magic, its length,
// our mark and the count, all little-endian.
constexpr unsigned char AtlanırBaşı[4] = {0x50, 0x2A, 0x4D, 0x18};
constexpr unsigned char Bilgi[4] = {'D', 'R', 'V', 'N'};
// Layout: bytes 0-3 the skippable magic, 4-7 the length of the rest, 8-11 the mark, 12-19 the
// count.
constexpr int BilgiBoyu = 20;
constexpr int Düzey = 3;          // several hundred MB/s, about half the text's size

// What tells a changed collection: its size and time, and the change
// counter that SQLite raises with every transaction that writes.
struct Durum {
    off_t boy = -1;
    struct timespec zaman {};
    quint32 sayaç = 0;
    bool operator==(const Durum &ö) const
    {
        return boy == ö.boy && zaman.tv_sec == ö.zaman.tv_sec && zaman.tv_nsec == ö.zaman.tv_nsec && sayaç == ö.sayaç;
    }
};

Durum DurumOku(const QString &dosya)
{
    Durum d;
    const int fd = ::open(Yerel(dosya).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Dosyaİşlemleri::SistemHatası(errno, dosya);
    struct stat s {};
    unsigned char baş[4] = {};
    // SQLite keeps the change counter as four big-endian bytes at offset 24 of its header. A file
    // shorter than 28 bytes fails here and is told as a damaged database.
    const bool oldu = ::fstat(fd, &s) == 0 && ::pread(fd, baş, 4, 24) == 4;
    ::close(fd);
    if (!oldu)
        throw Hatalar::BozukVeritabanı(dosya);
    d.boy = s.st_size;
    d.zaman = s.st_mtim;
    d.sayaç = quint32(baş[0]) << 24 | quint32(baş[1]) << 16 | quint32(baş[2]) << 8 | baş[3];
    return d;
}

struct ZstdBağlamı {
    ZSTD_CCtx *c = ZSTD_createCCtx();
    ~ZstdBağlamı() { ZSTD_freeCCtx(c); }
};

struct ZstdÇözücü {
    ZSTD_DCtx *d = ZSTD_createDCtx();
    ~ZstdÇözücü() { ZSTD_freeDCtx(d); }
};

// The rows, copied under the collection's lock a share at a time, so that
// a save in the window waits for one share at most.
bool SatırlarıKopyala(const QString &kaynak, const QString &hedef, const Durum &önce, const std::atomic<bool> &iptal,
                      quint64 &sayı)
{
    SqliteBağlantısı b(hedef);
    b.Çalıştır(Veritabanı::SayfaBoyutuKomutu);
    // The target is a scratch file that Yaz reads back at once, so neither a rollback journal nor
    // syncing would gain anything.
    b.Çalıştır("PRAGMA journal_mode=OFF");
    b.Çalıştır("PRAGMA synchronous=OFF");
    Veritabanı::TablolarıKur(b);
    {
        // The path is bound as a parameter, so a quote in it needs no escaping.
        auto k = b.Hazırla("ATTACH ?1 AS kaynak");
        k.Bağla(1, kaynak);
        k.Adım();
    }
    b.Çalıştır("INSERT INTO Dogrulayici (ParolaOzeti) SELECT ParolaOzeti FROM kaynak.Dogrulayici");
    // Paging goes by key, not by offset: if the first 2048 rows end at Kimlik 2100 because of
    // gaps, the next share asks for Kimlik > 2100.
    auto parça = b.Hazırla(
        "INSERT INTO Makaleler (Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"
        " SELECT Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM kaynak.Makaleler"
        " WHERE Kimlik > ?1 ORDER BY Kimlik LIMIT 2048");
    auto son = b.Hazırla("SELECT max(Kimlik) FROM Makaleler");
    // Starting this low takes in zero and negative ids as well.
    qint64 enSon = LLONG_MIN;
    for (;;) {
        // Each share is a read of its own, so a save between two of them would mix two states of
        // the collection in one copy. Comparing before each share ends the copy in that case.
        if (iptal.load() || !(DurumOku(kaynak) == önce))
            return false;
        parça.Bağla(1, enSon);
        parça.Adım();
        parça.Sıfırla();
        if (b.DeğişenSatırSayısı() == 0)
            break;
        sayı += quint64(b.DeğişenSatırSayısı());
        son.Adım();
        enSon = son.Tamsayı(0);
        son.Sıfırla();
    }
    b.Çalıştır("DETACH kaynak");
    return true;
}

} // namespace

bool KoleksiyonKopyası::Yaz(const QString &kaynak, const QString &hedef, const std::atomic<bool> &iptal)
{
    // Taken before the first row is read; the later comparisons would miss an earlier change if
    // this came after.
    const Durum önce = DurumOku(kaynak);
    Dosyaİşlemleri::GeçiciDosya ham(hedef);
    quint64 sayı = 0;
    if (!SatırlarıKopyala(kaynak, ham.Yol(), önce, iptal, sayı))
        return false;

    Dosyaİşlemleri::GeçiciDosya paket(hedef);
    {
        unsigned char baş[BilgiBoyu] = {};
        std::memcpy(baş, AtlanırBaşı, 4);
        // The length counts what follows the magic and the length field itself: 20 - 8 = 12. Its
        // upper three bytes stay zero.
        baş[4] = BilgiBoyu - 8;
        std::memcpy(baş + 8, Bilgi, 4);
        for (int i = 0; i < 8; ++i)
            baş[12 + i] = (unsigned char)(sayı >> (8 * i));
        paket.Yaz(reinterpret_cast<const char *>(baş), BilgiBoyu);
    }
    ZstdBağlamı z;
    ZSTD_CCtx_setParameter(z.c, ZSTD_c_compressionLevel, Düzey);
    // Other threads where the library has them; a library without them
    // refuses the setting and packs on this thread alone.
    ZSTD_CCtx_setParameter(z.c, ZSTD_c_nbWorkers, int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u)));
    std::vector<char> giriş(ZSTD_CStreamInSize() * 8), çıkış(ZSTD_CStreamOutSize() * 8);
    for (bool bitti = false; !bitti;) {
        if (iptal.load())
            return false;
        const ssize_t n = ::read(ham.fd(), giriş.data(), giriş.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Dosyaİşlemleri::SistemHatası(errno, ham.Yol());
        }
        // A read of 0 bytes is the end of the input. The round still runs, with an empty buffer
        // and ZSTD_e_end, because that is what closes the frame.
        bitti = n == 0;
        ZSTD_inBuffer g{giriş.data(), size_t(n), 0};
        for (;;) {
            ZSTD_outBuffer ç{çıkış.data(), çıkış.size(), 0};
            const size_t kalan = ZSTD_compressStream2(z.c, &ç, &g, bitti ? ZSTD_e_end : ZSTD_e_continue);
            if (ZSTD_isError(kalan))
                throw Hata(HataNumarası::İçHata, QString::fromUtf8(ZSTD_getErrorName(kalan)));
            paket.Yaz(çıkış.data(), qint64(ç.pos));
            // While input goes on, a round is done once g is consumed, whatever the library still
            // buffers. At the end a return of 0 alone says that the frame is complete and flushed.
            if (bitti ? kalan == 0 : g.pos == g.size)
                break;
        }
    }
    // A save that came in meanwhile makes this copy an old one.
    if (!(DurumOku(kaynak) == önce))
        return false;
    // The copy gets the time held in önce, not the time of packing, because Güncel knows a current
    // copy by that equality.
    paket.Yerleştir(&önce.zaman, Dosyaİşlemleri::GeçiciDosya::YalnızSahibin);
    return true;
}

bool KoleksiyonKopyası::Güncel(const QString &kaynak, const QString &kopya)
{
    struct stat a {}, b {};
    // The collection is followed through a link, the copy is not: a link in its place counts as no
    // copy.
    if (::stat(Yerel(kaynak).constData(), &a) != 0 || ::lstat(Yerel(kopya).constData(), &b) != 0 || !S_ISREG(b.st_mode))
        return false;
    // Equality to the nanosecond, not newer or older, so a collection replaced by an older file
    // counts as changed too.
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec || a.st_mtim.tv_nsec != b.st_mtim.tv_nsec)
        return false;
    const int fd = ::open(Yerel(kopya).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char baş[4] = {};
    // Either start will do: a bare zstd frame, or one with the count in front.
    const bool paketli = ::read(fd, baş, 4) == 4 && (std::memcmp(baş, ZstdBaşı, 4) == 0 || std::memcmp(baş, AtlanırBaşı, 4) == 0);
    ::close(fd);
    return paketli;
}

std::optional<quint64> KoleksiyonKopyası::MakaleSayısı(const QString &kopya)
{
    const int fd = ::open(Yerel(kopya).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    unsigned char baş[BilgiBoyu] = {};
    // Other writers may use skippable frames too, so the length and the mark must match before the
    // bytes are taken for a count.
    const bool var = ::read(fd, baş, BilgiBoyu) == BilgiBoyu && std::memcmp(baş, AtlanırBaşı, 4) == 0
                     && baş[4] == BilgiBoyu - 8 && std::memcmp(baş + 8, Bilgi, 4) == 0;
    ::close(fd);
    if (!var)
        return std::nullopt;
    // Starts at the highest byte to undo the little-endian order of Yaz: a count of 300 lies there
    // as 2C 01 and six zeros, and comes back as 1 << 8 | 0x2C.
    quint64 sayı = 0;
    for (int i = 7; i >= 0; --i)
        sayı = sayı << 8 | baş[12 + i];
    return sayı;
}

void KoleksiyonKopyası::Aç(const QString &kopya, const QString &hedef)
{
    // O_EXCL refuses a name already in use, so the unlink below can remove only the file made
    // here.
    const int çıkış = ::open(Yerel(hedef).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (çıkış < 0)
        throw Dosyaİşlemleri::SistemHatası(errno, hedef);
    try {
        Aç(kopya, çıkış, hedef);
    } catch (...) {
        ::close(çıkış);
        ::unlink(Yerel(hedef).constData());
        throw;
    }
    ::close(çıkış);
}

void KoleksiyonKopyası::Aç(const QString &kopya, int çıkış, const QString &hedef)
{
    const int giriş = ::open(Yerel(kopya).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (giriş < 0)
        throw Dosyaİşlemleri::SistemHatası(errno, kopya);
    try {
        // A copy of ours unpacks to a few times its size (a nearly empty
        // collection to some hundreds); one that would grow past a thousand
        // times, or past the room left on the disk, is not unpacked further.
        struct stat bilgi {};
        if (::fstat(giriş, &bilgi) != 0)
            throw Dosyaİşlemleri::SistemHatası(errno, kopya);
        // The floor of 16 MiB leaves room for tiny copies: one of 2000 bytes may grow to 16 MiB,
        // not just to 2 MB. From about 16.8 KB on, the thousandfold decides.
        const quint64 enÇok = std::max<quint64>(quint64(16) << 20, quint64(bilgi.st_size) * 1000);
        const auto bizimDeğil = [&] {
            return Hata(HataNumarası::BozukVeritabanı,
                        QStringLiteral("'%1' bu programın bir yedeği ya da kopyası değil: açıldığında boyunun bin katından "
                                       "büyük oluyor. Açılmadı; koleksiyon değişmedi.").arg(kopya));
        };
        quint64 yazılan = 0;
        struct statvfs disk {};
        // The room is measured once, before the first write, so yazılan, which starts at zero, can
        // be held against it. If the measuring fails, that check is left out.
        const bool diskBilinir = ::fstatvfs(çıkış, &disk) == 0;
        const quint64 boşYer = diskBilinir ? quint64(disk.f_bavail) * disk.f_frsize : 0;
        ZstdÇözücü z;
        std::vector<char> g(ZSTD_DStreamInSize() * 8), ç(ZSTD_DStreamOutSize() * 8);
        size_t son = 1;   // non-zero: a frame is open
        bool herhangi = false;
        for (;;) {
            const ssize_t n = ::read(giriş, g.data(), g.size());
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw Dosyaİşlemleri::SistemHatası(errno, kopya);
            }
            if (n == 0)
                break;
            if (!herhangi) {
                // A size that the frame gives is weighed before any of it is written.
                size_t yer = 0;   // past the skippable frames (ours holds the count of rows)
                const auto sayı32 = [&](size_t i) {
                    quint32 x = 0;
                    for (int j = 3; j >= 0; --j)
                        x = x << 8 | static_cast<unsigned char>(g[i + size_t(j)]);
                    return x;
                };
                // The low four bits of a skippable magic are free, hence the mask. With our header
                // the length is 12, so yer moves to 8 + 12 = 20, where the packed data starts.
                while (yer + 8 <= size_t(n) && (sayı32(yer) & 0xFFFFFFF0u) == ZSTD_MAGIC_SKIPPABLE_START)
                    yer += 8 + size_t(sayı32(yer + 4));
                // Frames from Yaz state no size, since it is never pledged to the library. For
                // them, and when yer runs past the buffer, the running count below is the limit.
                const unsigned long long verilen = yer < size_t(n) ? ZSTD_getFrameContentSize(g.data() + yer, size_t(n) - yer)
                                                                   : ZSTD_CONTENTSIZE_UNKNOWN;
                if (verilen != ZSTD_CONTENTSIZE_UNKNOWN && verilen != ZSTD_CONTENTSIZE_ERROR && verilen > enÇok)
                    throw bizimDeğil();
            }
            herhangi = true;
            ZSTD_inBuffer gb{g.data(), size_t(n), 0};
            while (gb.pos < gb.size) {
                ZSTD_outBuffer çb{ç.data(), ç.size(), 0};
                // 0 means that a frame has just ended and been flushed; anything else that is no
                // error means more is to come. The check after the loop rests on the last answer.
                son = ZSTD_decompressStream(z.d, &çb, &gb);
                if (ZSTD_isError(son))
                    throw Hatalar::BozukVeritabanı(kopya);
                // Counted before the write, so the block that crosses a limit does not reach the
                // file.
                yazılan += çb.pos;
                if (yazılan > enÇok)
                    throw bizimDeğil();
                if (diskBilinir && yazılan + (quint64(16) << 20) > boşYer)
                    throw Hata(HataNumarası::DiskteYerYok,
                               QStringLiteral("'%1' açılınca diskte yer kalmayacak; açılmadı, koleksiyon değişmedi.").arg(kopya));
                Dosyaİşlemleri::TümünüYaz(çıkış, ç.data(), qint64(çb.pos), hedef);
            }
        }
        // A copy cut short ends inside its frame.
        if (!herhangi || son != 0)
            throw Hatalar::BozukVeritabanı(kopya);
        // A delayed write error may show only here, and must not pass as a finished unpacking.
        if (::fsync(çıkış) != 0)
            throw Dosyaİşlemleri::SistemHatası(errno, hedef);
    } catch (...) {
        ::close(giriş);
        // Only giriş is closed in this method; çıkış stays open for the caller, who owns it.
        throw;
    }
    ::close(giriş);
}
