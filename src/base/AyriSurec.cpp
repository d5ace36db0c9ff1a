/*
 * Forks a child, runs the given work there under an address space limit, and brings its results
 * back through a pipe. The child frames each result or error with Gonder; Calistir in the parent
 * cuts the stream back into pieces, hands results to `al` as they arrive and holds an error until
 * the child has ended. Between short waits it checks for cancelling and for the deadline. A throw
 * on the way still closes the pipe and kills and reaps the child, through the destructors of Kapat
 * and CocukSurec.
 */
#include "base/AyriSurec.h"
#include "base/DizgeTablosu.h"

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

// One per thread: IptalKur affects only work started from the thread that called it.
thread_local std::function<bool()> genelIptal_;

// A piece on the pipe: its kind, a number (an error's), its length, its bytes.
enum Tur : char { Parca = 'P', HataTuru = 'H' };

// A pipe may take only part of the data at once, so it writes on from where the last call stopped
// and repeats a call broken by a signal.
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

// The header is nine bytes: kind, number, length, the last two big-endian. A 300-byte result
// starts with 'P', four zero bytes, then 00 00 01 2C. Calistir reads the same offsets.
void Gonder(int fd, char tur, qint32 numara, const QByteArray &veri)
{
    char bas[9];
    bas[0] = tur;
    qToBigEndian(numara, bas + 1);
    qToBigEndian(quint32(veri.size()), bas + 5);
    if (!HepsiniYaz(fd, bas, sizeof bas) || !HepsiniYaz(fd, veri.constData(), size_t(veri.size())))
        ::_exit(3);   // the parent is gone or stopped reading
}

// The first field of statm is the mapped size in pages: 50000 pages of 4096 bytes give 204800000.
// If it can't be read the answer is 0.
qint64 EslenenBellek()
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

[[noreturn]] void Cocuk(int fd, const AyriSurec::Sinirlar &sinirlar, const std::function<void(const AyriSurec::Gonderici &)> &is)
{
    // The limits come on top of what the parent had mapped.
    const rlim_t bellek = rlim_t(EslenenBellek() + sinirlar.bellek);
    const rlimit as{bellek, bellek};
    ::setrlimit(RLIMIT_AS, &as);
    // Should this process die, the child goes with it; a crash of the child
    // is a plain death, whatever handlers the parent had.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int s : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGTERM, SIGINT, SIGPIPE})
        ::signal(s, SIG_DFL);
    const rlimit cekirdek{0, 0};
    ::setrlimit(RLIMIT_CORE, &cekirdek);
    int kod = 0;
    // An exception can't cross into the parent, so it travels as an 'H' piece. An empty text tells
    // Calistir to supply the wording itself, with the file's name.
    try {
        is([fd](const QByteArray &p) { Gonder(fd, Parca, 0, p); });
    } catch (const Hata &h) {
        Gonder(fd, HataTuru, h.Numara(), h.Aciklama().toUtf8());
        kod = 1;
    } catch (const std::bad_alloc &) {
        Gonder(fd, HataTuru, HataNumarasi::BellekYetersiz, QByteArray());
        kod = 1;
    } catch (...) {
        Gonder(fd, HataTuru, HataNumarasi::IcHata, QByteArray());
        kod = 1;
    }
    // Nothing of the parent's (its exit handlers, its buffers) runs here.
    ::_exit(kod);
}

// Kills and reaps the child on every path that leaves Calistir early, so no zombie stays.
struct CocukSurec {
    pid_t pid = -1;
    ~CocukSurec()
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
        // Once reaped, the number may be given to another process; the destructor must not signal
        // it.
        pid = -1;
        return durum;
    }
};

} // namespace

void AyriSurec::IptalKur(std::function<bool()> iptal)
{
    genelIptal_ = std::move(iptal);
}

bool AyriSurec::IptalIstendi()
{
    return genelIptal_ && genelIptal_();
}

void AyriSurec::Calistir(const QString &ne, const std::function<void(const Gonderici &)> &is,
                         const std::function<void(const QByteArray &)> &al, const Sinirlar &sinirlar,
                         const std::function<bool()> &iptal)
{
    int boru[2];
    if (::pipe2(boru, O_CLOEXEC) != 0)
        throw Hata(HataNumarasi::BellekYetersiz, Dizge(Dz::OkunamadiOkuyucuSurecBaslatilamadi).arg(ne));
    // The fork copies unwritten stdio buffers, and a flush in the child would print them a second
    // time.
    std::fflush(stdout);
    std::fflush(stderr);
    CocukSurec cocuk;
    cocuk.pid = ::fork();
    if (cocuk.pid == 0) {
        ::close(boru[0]);
        Cocuk(boru[1], sinirlar, is);
    }
    ::close(boru[1]);
    // Declared after cocuk, so it is destroyed first: the pipe closes, then the child is killed.
    // The parent's own writing end is shut above, otherwise the read would never report the end.
    struct Kapat {
        int fd;
        ~Kapat() { ::close(fd); }
    } okuma{boru[0]};
    if (cocuk.pid < 0)
        throw Hata(HataNumarasi::BellekYetersiz, Dizge(Dz::OkunamadiOkuyucuSurecBaslatilamadi).arg(ne));

    auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(sinirlar.sureMs);
    const std::function<bool()> &sor = iptal ? iptal : genelIptal_;
    QByteArray gelen;
    qsizetype bas = 0;
    std::optional<Hata> cocugunHatasi;
    bool kapandi = false;
    while (!kapandi) {
        if (sor && sor())
            throw Hata(HataNumarasi::KullaniciKesti, Dizge(Dz::OkunmasiDurduruldu).arg(ne));
        const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(son - std::chrono::steady_clock::now()).count();
        if (kalan <= 0)
            throw Hata(HataNumarasi::BicimYanlis,
                       Dizge(Dz::OkunamadiOkuyucuSaniyeIcinde)
                           .arg(ne)
                           .arg(sinirlar.sureMs / 1000));
        pollfd p{okuma.fd, POLLIN, 0};
        // Waits 100 ms at most, so cancelling is noticed even while the child is silent; with 30
        // ms left it waits 30.
        const int hazir = ::poll(&p, 1, int(std::min<qint64>(kalan, 100)));
        if (hazir <= 0)
            continue;
        char tampon[65536];
        const ssize_t n = ::read(okuma.fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            kapandi = true;
        } else {
            gelen.append(tampon, n);
        }
        // Whole pieces go on as they come; the rest waits for its bytes.
        while (gelen.size() - bas >= 9) {
            const char tur = gelen[bas];
            const qint32 numara = qFromBigEndian<qint32>(gelen.constData() + bas + 1);
            const quint32 uzunluk = qFromBigEndian<quint32>(gelen.constData() + bas + 5);
            // With 300 bytes announced and 200 here, it stops and leaves bas on the header, to
            // start this piece again after the next read.
            if (quint64(gelen.size() - bas - 9) < uzunluk)
                break;
            const QByteArray parca = gelen.mid(bas + 9, qsizetype(uzunluk));
            bas += 9 + qsizetype(uzunluk);
            if (tur == HataTuru)
                cocugunHatasi.emplace(numara, QString::fromUtf8(parca));
            else
                al(parca);
            // Set after `al` returns, so time the parent spends on a piece is not charged to the
            // child.
            son = std::chrono::steady_clock::now() + std::chrono::milliseconds(sinirlar.sureMs);
        }
        // Used bytes are dropped when nothing is left over or they pass 1 MiB, which saves moving
        // the tail after every piece.
        if (bas > (1 << 20) || bas == gelen.size()) {
            gelen.remove(0, bas);
            bas = 0;
        }
    }
    const int durum = cocuk.Bekle();
    // Looked at before the exit status, since a child that reported an error also exits with 1 and
    // would pass for a crash.
    if (cocugunHatasi) {
        if (cocugunHatasi->Numara() == HataNumarasi::BellekYetersiz && cocugunHatasi->Aciklama().isEmpty())
            throw Hata(HataNumarasi::BellekYetersiz,
                       Dizge(Dz::OkunamadiOkumaMBBellek).arg(ne).arg(sinirlar.bellek >> 20));
        if (cocugunHatasi->Aciklama().isEmpty())
            throw Hata(cocugunHatasi->Numara(), Dizge(Dz::OkunamadiOkuyucudaBeklenmeyenBir).arg(ne));
        throw *cocugunHatasi;
    }
    // Bytes left beyond bas mean the last piece was cut off. `al` may already have received
    // earlier pieces, so a caller must be ready to discard them when this throws.
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0 || gelen.size() != bas) {
        throw Hata(HataNumarasi::BicimYanlis,
                   Dizge(Dz::OkunamadiOkuyucuCoktuDosya)
                       .arg(ne)
                       .arg(sinirlar.bellek >> 20));
    }
}

// The lambdas run in different processes: the first in the child, the second here, where sonuc is
// filled. An empty result is still sent, as a piece of length 0.
QByteArray AyriSurec::Sonucu(const QString &ne, const std::function<QByteArray()> &is, const Sinirlar &sinirlar,
                             const std::function<bool()> &iptal)
{
    QByteArray sonuc;
    Calistir(ne, [&](const Gonderici &gonder) { gonder(is()); }, [&](const QByteArray &p) { sonuc += p; }, sinirlar, iptal);
    return sonuc;
}
