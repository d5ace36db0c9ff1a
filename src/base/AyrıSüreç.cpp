/*
 * Runs a piece of work in a forked child and carries its results back over a pipe. The child sends
 * framed pieces, and an error travels as a piece of its own kind. The parent waits in short steps,
 * asks for cancellation, watches the deadline, hands on each complete piece and finally turns the
 * child's end into success or a Hata. Leaving Çalıştır by an exception also ends the child.
 */
#include "base/AyrıSüreç.h"

#include "base/Hata.h"

#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One per thread: a cancel question set in one thread is not asked for work started in another.
thread_local std::function<bool()> genelİptal_;

// A piece on the pipe: its kind, a number (an error's), its length, its bytes.
enum Tür : char { Parça = 'P', HataTürü = 'H' };

// A write to a pipe may take only part of the data or be interrupted by a signal, so it goes on
// until nothing is left. An empty piece writes nothing and succeeds.
bool HepsiniYaz(int fd, const char *veri, size_t n)
{
    while (n > 0) {
        const ssize_t y = ::write(fd, veri, n);
        if (y < 0 && errno == EINTR)
            continue;
        if (y <= 0)
            return false;
        veri += y;
        n -= size_t(y);
    }
    return true;
}

void Gönder(int fd, char tür, qint32 numara, const QByteArray &veri)
{
    // One byte of kind, four of number and four of length, both big-endian. A result piece of 300
    // bytes starts with 'P', 0 0 0 0, 0 0 1 44.
    char baş[9];
    baş[0] = tür;
    qToBigEndian(numara, baş + 1);
    qToBigEndian(quint32(veri.size()), baş + 5);
    if (!HepsiniYaz(fd, baş, sizeof baş) || !HepsiniYaz(fd, veri.constData(), size_t(veri.size())))
        ::_exit(3);   // the parent is gone or stopped reading
}

// The first field of statm is the mapped size in pages: 50000 pages of 4096 bytes give 204800000.
// If it cannot be read the result is 0, and the child's limit is then the allowance alone.
qint64 EşlenenBellek()
{
    long sayfa = 0, toplam = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &toplam) != 1)
            toplam = 0;
        std::fclose(f);
    }
    sayfa = ::sysconf(_SC_PAGESIZE);
    return qint64(toplam) * sayfa;
}

// RLIMIT_AS counts the whole address space, including what the fork inherited. Without the
// parent's share in the sum, a large parent would leave the child no room at all.
[[noreturn]] void Çocuk(int fd, const AyrıSüreç::Sınırlar &sınırlar, const std::function<void(const AyrıSüreç::Gönderici &)> &iş)
{
    // The limits come on top of what the parent had mapped.
    const rlim_t bellek = rlim_t(EşlenenBellek() + sınırlar.bellek);
    const rlimit as{bellek, bellek};
    ::setrlimit(RLIMIT_AS, &as);
    // Should this process die, the child goes with it; a crash of the child
    // is a plain death, whatever handlers the parent had.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int s : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGTERM, SIGINT, SIGPIPE})
        ::signal(s, SIG_DFL);
    const rlimit çekirdek{0, 0};
    ::setrlimit(RLIMIT_CORE, &çekirdek);
    int kod = 0;
    // No exception may leave this function: the child has a copy of the parent's stack, and
    // unwinding it would continue the parent's work in a second process.
    try {
        iş([fd](const QByteArray &p) { Gönder(fd, Parça, 0, p); });
    } catch (const Hata &h) {
        Gönder(fd, HataTürü, h.Numara(), h.Açıklama().toUtf8());
        kod = 1;
    } catch (const std::bad_alloc &) {
        // Sent without text; the parent, which knows the file's name and the limit, words the
        // message.
        Gönder(fd, HataTürü, HataNumarası::BellekYetersiz, QByteArray());
        kod = 1;
    } catch (...) {
        Gönder(fd, HataTürü, HataNumarası::İçHata, QByteArray());
        kod = 1;
    }
    // Nothing of the parent's (its exit handlers, its buffers) runs here.
    ::_exit(kod);
}

// Owns the child. When Çalıştır throws on cancellation, on a timeout or out of `al`, the
// destructor kills and reaps it, so neither a running process nor a zombie remains.
struct ÇocukSüreç {
    pid_t pid = -1;
    ~ÇocukSüreç()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    int Bekle()
    {
        int durum = 0;
        while (::waitpid(pid, &durum, 0) < 0 && errno == EINTR) {
        }
        // Once reaped, the pid may be given to another process; clearing it keeps the destructor
        // from killing that one.
        pid = -1;
        return durum;
    }
};

} // namespace

void AyrıSüreç::İptalKur(std::function<bool()> iptal)
{
    genelİptal_ = std::move(iptal);
}

bool AyrıSüreç::İptalİstendi()
{
    return genelİptal_ && genelİptal_();
}

void AyrıSüreç::Çalıştır(const QString &ne, const std::function<void(const Gönderici &)> &iş,
                         const std::function<void(const QByteArray &)> &al, const Sınırlar &sınırlar,
                         const std::function<bool()> &iptal)
{
    int boru[2];
    if (::pipe2(boru, O_CLOEXEC) != 0)
        throw Hata(HataNumarası::BellekYetersiz, QStringLiteral("'%1' okunamadı: okuyucu süreç başlatılamadı.").arg(ne));
    // Flushed before the fork, so that the child does not inherit buffered output and print it a
    // second time.
    std::fflush(stdout);
    std::fflush(stderr);
    ÇocukSüreç çocuk;
    çocuk.pid = ::fork();
    if (çocuk.pid == 0) {
        ::close(boru[0]);
        Çocuk(boru[1], sınırlar, iş);
    }
    ::close(boru[1]);
    // The parent has closed its own copy of the write end by now; otherwise read would never
    // report the end of the pipe after the child exits.
    struct Kapat {
        int fd;
        ~Kapat() { ::close(fd); }
    } okuma{boru[0]};
    if (çocuk.pid < 0)
        throw Hata(HataNumarası::BellekYetersiz, QStringLiteral("'%1' okunamadı: okuyucu süreç başlatılamadı.").arg(ne));

    auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(sınırlar.süreMs);
    // A caller's own question replaces the thread's; the two are not combined.
    const std::function<bool()> &sor = iptal ? iptal : genelİptal_;
    QByteArray gelen;
    qsizetype baş = 0;
    std::optional<Hata> çocuğunHatası;
    bool kapandı = false;
    while (!kapandı) {
        if (sor && sor())
            throw Hata(HataNumarası::KullanıcıKesti, QStringLiteral("'%1' okunması durduruldu.").arg(ne));
        const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(son - std::chrono::steady_clock::now()).count();
        if (kalan <= 0)
            throw Hata(HataNumarası::BiçimYanlış,
                       QStringLiteral("'%1' okunamadı: okuyucu %2 saniye içinde ilerlemedi ve durduruldu. Dosya bozuk ya da okunamayacak kadar karmaşık olabilir.")
                           .arg(ne)
                           .arg(sınırlar.süreMs / 1000));
        pollfd p{okuma.fd, POLLIN, 0};
        // Waiting 100 ms at most keeps the cancel question frequent even when the child is silent.
        const int hazır = ::poll(&p, 1, int(std::min<qint64>(kalan, 100)));
        if (hazır <= 0)
            continue;
        char tampon[65536];
        const ssize_t n = ::read(okuma.fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            kapandı = true;
        } else {
            gelen.append(tampon, n);
        }
        // Whole pieces go on as they come; the rest waits for its bytes.
        while (gelen.size() - baş >= 9) {
            // A piece is taken only when complete: with 200 of its 309 bytes here, 191 is less
            // than the length of 300 and the loop waits for more.
            const char tür = gelen[baş];
            const qint32 numara = qFromBigEndian<qint32>(gelen.constData() + baş + 1);
            const quint32 uzunluk = qFromBigEndian<quint32>(gelen.constData() + baş + 5);
            if (quint64(gelen.size() - baş - 9) < uzunluk)
                break;
            const QByteArray parça = gelen.mid(baş + 9, qsizetype(uzunluk));
            baş += 9 + qsizetype(uzunluk);
            if (tür == HataTürü)
                çocuğunHatası.emplace(numara, QString::fromUtf8(parça));
            else
                al(parça);
            // Only a complete piece renews the time allowed; bytes of an unfinished one do not.
            son = std::chrono::steady_clock::now() + std::chrono::milliseconds(sınırlar.süreMs);
        }
        // Used bytes are dropped when all are used or more than 1 MiB has gathered, not after each
        // piece, which would move the remainder every time.
        if (baş > (1 << 20) || baş == gelen.size()) {
            gelen.remove(0, baş);
            baş = 0;
        }
    }
    const int durum = çocuk.Bekle();
    // The child's own error comes first: it exits with 1 after sending one, which the test below
    // would report as a crash. By then `al` may already have received pieces.
    if (çocuğunHatası) {
        if (çocuğunHatası->Numara() == HataNumarası::BellekYetersiz && çocuğunHatası->Açıklama().isEmpty())
            throw Hata(HataNumarası::BellekYetersiz,
                       QStringLiteral("'%1' okunamadı: okuma %2 MB bellek sınırını aştı ve durduruldu.").arg(ne).arg(sınırlar.bellek >> 20));
        if (çocuğunHatası->Açıklama().isEmpty())
            throw Hata(çocuğunHatası->Numara(), QStringLiteral("'%1' okunamadı: okuyucuda beklenmeyen bir hata oluştu.").arg(ne));
        throw *çocuğunHatası;
    }
    // Bytes left over mean that the child ended in the middle of a piece.
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0 || gelen.size() != baş) {
        throw Hata(HataNumarası::BiçimYanlış,
                   QStringLiteral("'%1' okunamadı: okuyucu çöktü (dosya bozuk olabilir ya da okuma %2 MB bellek sınırını aştı).")
                       .arg(ne)
                       .arg(sınırlar.bellek >> 20));
    }
}

QByteArray AyrıSüreç::Sonucu(const QString &ne, const std::function<QByteArray()> &iş, const Sınırlar &sınırlar,
                             const std::function<bool()> &iptal)
{
    QByteArray sonuç;
    // The result crosses the pipe as one piece, and sonuç is filled in the parent.
    Çalıştır(ne, [&](const Gönderici &gönder) { gönder(iş()); }, [&](const QByteArray &p) { sonuç += p; }, sınırlar, iptal);
    return sonuç;
}
