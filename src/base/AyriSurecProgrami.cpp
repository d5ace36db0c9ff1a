#include "base/AyriSurec.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The supervisor's word to us on its own pipe: the program could not be
// started (with errno), or ended (with its wait status).
constexpr char Baslamadi = 'B', Bitti = 'S';

void Yaz(int fd, char tur, int deger)
{
    char b[1 + sizeof(int)];
    b[0] = tur;
    std::memcpy(b + 1, &deger, sizeof(int));
    while (::write(fd, b, sizeof b) < 0 && errno == EINTR) {
    }
}

// Our death, or a stop, reaches the supervisor as SIGTERM; it takes the
// whole group with it, whatever the program started below itself.
void GrubuBitir(int)
{
    ::kill(0, SIGKILL);
}

struct Boru {
    int fd[2] = {-1, -1};
    bool Ac() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void Kapat(int i)
    {
        if (fd[i] >= 0)
            ::close(fd[i]);
        fd[i] = -1;
    }
    ~Boru()
    {
        Kapat(0);
        Kapat(1);
    }
};

} // namespace

AyriSurec::ProgramSonucu AyriSurec::ProgramCalistir(const Program &program, int sureMs, const std::function<bool()> &iptal)
{
    ProgramSonucu sonuc;
    const QString yol = program.yol.contains(QLatin1Char('/')) ? program.yol : QStandardPaths::findExecutable(program.yol);
    if (yol.isEmpty()) {
        sonuc.durum = ProgramSonucu::Baslamadi;
        sonuc.neden = QString::fromLocal8Bit(std::strerror(ENOENT));
        return sonuc;
    }
    // Everything the children need is made before the fork: after it, in a
    // copy of a process with threads, only what is safe in a signal
    // handler is called.
    std::vector<QByteArray> argB{QFile::encodeName(yol)};
    for (const QString &a : program.arg)
        argB.push_back(a.toLocal8Bit());
    std::vector<QByteArray> ortamB;
    for (const QString &d : program.ortam.toStringList())
        ortamB.push_back(d.toLocal8Bit());
    std::vector<char *> argv, envp;
    for (QByteArray &b : argB)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    for (QByteArray &b : ortamB)
        envp.push_back(b.data());
    envp.push_back(nullptr);
    const rlim_t bellek = program.bellek > 0 ? rlim_t(program.bellek) : RLIM_INFINITY;
    const rlim_t dosyaBoyu = program.dosyaBoyu > 0 ? rlim_t(program.dosyaBoyu) : RLIM_INFINITY;
    const bool birlikte = program.ciktilarBirlikte;
    const pid_t biz = ::getpid();

    Boru giris, cikis, hata, haber;
    if (!giris.Ac() || !cikis.Ac() || !hata.Ac() || !haber.Ac()) {
        sonuc.durum = ProgramSonucu::Baslamadi;
        sonuc.neden = QString::fromLocal8Bit(std::strerror(errno));
        return sonuc;
    }
    const pid_t gozcu = ::fork();
    if (gozcu < 0) {
        sonuc.durum = ProgramSonucu::Baslamadi;
        sonuc.neden = QString::fromLocal8Bit(std::strerror(errno));
        return sonuc;
    }
    if (gozcu == 0) {
        // The supervisor: the leader of a group of its own, ended with us.
        ::setpgid(0, 0);
        struct sigaction sa {};
        sa.sa_handler = GrubuBitir;
        ::sigaction(SIGTERM, &sa, nullptr);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != biz)
            GrubuBitir(0);   // we were gone before the signal was asked for
        const pid_t cocuk = ::fork();
        if (cocuk == 0) {
            struct sigaction olagan {};
            olagan.sa_handler = SIG_DFL;
            for (int s : {SIGTERM, SIGINT, SIGPIPE, SIGCHLD, SIGXFSZ})
                ::sigaction(s, &olagan, nullptr);
            sigset_t bos;
            sigemptyset(&bos);
            ::sigprocmask(SIG_SETMASK, &bos, nullptr);
            ::dup2(giris.fd[0], 0);
            ::dup2(cikis.fd[1], 1);
            ::dup2(birlikte ? cikis.fd[1] : hata.fd[1], 2);
            // Every process the program starts inherits the bound.
            const rlimit as{bellek, bellek}, fs{dosyaBoyu, dosyaBoyu};
            ::setrlimit(RLIMIT_AS, &as);
            ::setrlimit(RLIMIT_FSIZE, &fs);
            ::execve(argv[0], argv.data(), envp.data());
            Yaz(haber.fd[1], Baslamadi, errno);
            ::_exit(127);
        }
        // Only the program holds its pipes now: our end of its input is
        // shut by us alone, and its output ends when it does.
        for (int fd : {giris.fd[0], giris.fd[1], cikis.fd[0], cikis.fd[1], hata.fd[0], hata.fd[1], haber.fd[0]})
            ::close(fd);
        int durum = 0;
        if (cocuk < 0) {
            Yaz(haber.fd[1], Baslamadi, errno);
        } else {
            while (::waitpid(cocuk, &durum, 0) < 0 && errno == EINTR) {
            }
            Yaz(haber.fd[1], Bitti, durum);
        }
        GrubuBitir(0);   // whatever of it is left
        ::_exit(0);
    }
    ::setpgid(gozcu, gozcu);   // so that the group exists before we may end it
    giris.Kapat(0);
    cikis.Kapat(1);
    hata.Kapat(1);
    haber.Kapat(1);
    ::fcntl(giris.fd[1], F_SETFL, O_NONBLOCK);
    qsizetype yazilan = 0;
    if (program.girdi.isEmpty())
        giris.Kapat(1);

    QElapsedTimer gecen;
    gecen.start();
    bool bitti = false, baslamadi = false;
    int durum = 0, hataNo = 0;
    QByteArray haberBaytlari;
    for (;;) {
        if (iptal && iptal()) {
            sonuc.durum = ProgramSonucu::Durduruldu;
            break;
        }
        const qint64 kalan = sureMs > 0 ? sureMs - gecen.elapsed() : 100;
        if (kalan <= 0) {
            sonuc.durum = ProgramSonucu::SureDoldu;
            break;
        }
        pollfd p[4];
        int n = 0;
        const auto ekle = [&](int fd, short olay) {
            if (fd >= 0)
                p[n++] = {fd, olay, 0};
        };
        ekle(cikis.fd[0], POLLIN);
        ekle(hata.fd[0], POLLIN);
        ekle(haber.fd[0], POLLIN);
        ekle(giris.fd[1], POLLOUT);
        if (n == 0)
            break;
        if (::poll(p, nfds_t(n), int(std::min<qint64>(kalan, 100))) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < n; ++i) {
            if (!p[i].revents)
                continue;
            if (p[i].fd == giris.fd[1]) {
                const ssize_t w = ::write(giris.fd[1], program.girdi.constData() + yazilan, size_t(program.girdi.size() - yazilan));
                if (w > 0)
                    yazilan += w;
                if (yazilan >= program.girdi.size() || (w < 0 && errno != EAGAIN && errno != EINTR))
                    giris.Kapat(1);
                continue;
            }
            char tampon[65536];
            const ssize_t r = ::read(p[i].fd, tampon, sizeof tampon);
            if (r > 0) {
                (p[i].fd == cikis.fd[0] ? sonuc.cikti : p[i].fd == hata.fd[0] ? sonuc.hata : haberBaytlari).append(tampon, r);
            } else if (r == 0 || (errno != EINTR && errno != EAGAIN)) {
                if (p[i].fd == cikis.fd[0])
                    cikis.Kapat(0);
                else if (p[i].fd == hata.fd[0])
                    hata.Kapat(0);
                else
                    haber.Kapat(0);
            }
        }
        // Its word read and every output closed: done.
        if (haber.fd[0] < 0 && cikis.fd[0] < 0 && hata.fd[0] < 0)
            break;
    }
    ::kill(-gozcu, SIGKILL);   // whatever of it is left, done or not
    while (::waitpid(gozcu, nullptr, 0) < 0 && errno == EINTR) {
    }
    // What the supervisor said, read to its end.
    for (char tampon[64];;) {
        if (haber.fd[0] < 0)
            break;
        const ssize_t r = ::read(haber.fd[0], tampon, sizeof tampon);
        if (r <= 0)
            break;
        haberBaytlari.append(tampon, r);
    }
    for (qsizetype i = 0; i + qsizetype(1 + sizeof(int)) <= haberBaytlari.size(); i += 1 + sizeof(int)) {
        int deger = 0;
        std::memcpy(&deger, haberBaytlari.constData() + i + 1, sizeof(int));
        if (haberBaytlari[i] == Baslamadi) {
            baslamadi = true;
            hataNo = deger;
        } else if (haberBaytlari[i] == Bitti) {
            bitti = true;
            durum = deger;
        }
    }
    if (baslamadi) {
        sonuc.durum = ProgramSonucu::Baslamadi;
        sonuc.neden = QString::fromLocal8Bit(std::strerror(hataNo));
        return sonuc;
    }
    if (sonuc.durum == ProgramSonucu::Bitti && !bitti)
        sonuc.durum = ProgramSonucu::SureDoldu;   // the supervisor went without a word: killed from outside
    sonuc.kod = bitti && WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    sonuc.olagan = sonuc.durum == ProgramSonucu::Bitti && bitti && WIFEXITED(durum) && WEXITSTATUS(durum) == 0;
    sonuc.dosyaSiniriAsildi = program.dosyaBoyu > 0 && sonuc.durum == ProgramSonucu::Bitti && bitti && WIFSIGNALED(durum)
                              && WTERMSIG(durum) == SIGXFSZ;
    // A failed allocation ends a program by an abort or a fault, or by its
    // runtime's own word (pandoc's "out of memory").
    sonuc.bellekAsildi = program.bellek > 0 && sonuc.durum == ProgramSonucu::Bitti && !sonuc.olagan
                         && ((bitti && WIFSIGNALED(durum) && (WTERMSIG(durum) == SIGABRT || WTERMSIG(durum) == SIGSEGV))
                             || sonuc.hata.contains("out of memory") || sonuc.cikti.contains("out of memory")
                             || sonuc.hata.contains("bad_alloc") || sonuc.cikti.contains("bad_alloc"));
    return sonuc;
}

qint64 AyriSurec::DisProgramBellegi()
{
    bool tamam = false;
    const qint64 mb = qEnvironmentVariable("DERVANA_DIS_BELLEK_MB").toLongLong(&tamam);
    return (tamam && mb > 0 ? mb : 2048) << 20;
}

QStringList AyriSurec::AgsizOnek()
{
    static const QStringList onek = [] {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        const QString dogru = QStandardPaths::findExecutable(QStringLiteral("true"));
        if (unshare.isEmpty() || dogru.isEmpty())
            return QStringList();
        const QStringList secenekler{QStringLiteral("--map-current-user"), QStringLiteral("--net"), QStringLiteral("--")};
        if (!ProgramCalistir({unshare, secenekler + QStringList{dogru}}, 5000, {}).olagan)
            return QStringList();
        return QStringList{unshare} + secenekler;
    }();
    return qEnvironmentVariableIsSet("DERVANA_AGSIZ_YOK") ? QStringList() : onek;
}
