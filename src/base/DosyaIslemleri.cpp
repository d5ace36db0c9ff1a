/*
 * Replaces, creates, links and removes files on a POSIX system, and turns system error numbers
 * into Hata errors. To replace a file, the content goes into a hidden temporary beside the target,
 * is flushed, is renamed over the target, and then the folder is flushed so that the new name
 * lasts as well. The object behind the temporary deletes it on destruction unless that rename
 * happened, so a failure before it leaves the old target as it was. Other parts prepare folders
 * for the user alone, check targets before use, and pass the freeing of a deleted file's space to
 * a helper process.
 */
#include "base/DosyaIslemleri.h"
#include "base/DizgeTablosu.h"
#include "base/Hata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Yerel(const QString &yol)
{
    return QFile::encodeName(yol);
}

// Owns one descriptor and closes it on every way out, exceptions included. It may hold a negative
// one from a failed open, so callers test fd() right after construction.
class Tanitici {
public:
    explicit Tanitici(int fd) : fd_(fd) {}
    ~Tanitici()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }
    int Birak()
    {
        int f = fd_;
        fd_ = -1;
        return ::close(f);
    }

private:
    int fd_;
};

// write() may take fewer bytes than asked, so the loop moves on by what was taken: with 10 bytes
// and a first write of 4, the next call starts at byte 4 with 6 left. An interrupted call is
// simply repeated.
void HepsiniYaz(int fd, const char *veri, qint64 uzunluk, const QString &yol)
{
    while (uzunluk > 0) {
        const ssize_t n = ::write(fd, veri, size_t(uzunluk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw DosyaIslemleri::SistemHatasi(errno, yol);
        }
        veri += n;
        uzunluk -= n;
    }
}

void Esitle(int fd, const QString &yol)
{
    if (::fsync(fd) != 0)
        throw DosyaIslemleri::SistemHatasi(errno, yol);
}

// The kernel copies without a trip through our memory where it can.
void IcerigiAktar(int giris, int cikis, const QString &kaynak, const QString &hedef)
{
    // Goes false for good once the kernel refuses this pair of files. Both ways of copying use and
    // advance the descriptors' own offsets, so the fallback carries on from where the kernel
    // stopped.
    bool cekirdekte = true;
    for (;;) {
        if (cekirdekte) {
            const ssize_t n = ::copy_file_range(giris, nullptr, cikis, nullptr, size_t(1) << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return;
            if (errno == EINTR)
                continue;
            // These four errors mean that the kernel can't copy between these files, not that the
            // copy failed. Anything else, such as a full disk, is final.
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                throw DosyaIslemleri::SistemHatasi(errno, hedef);
            cekirdekte = false;
        }
        QByteArray tampon(1 << 20, Qt::Uninitialized);
        for (;;) {
            const ssize_t n = ::read(giris, tampon.data(), size_t(tampon.size()));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw DosyaIslemleri::SistemHatasi(errno, kaynak);
            }
            if (n == 0)
                return;
            HepsiniYaz(cikis, tampon.constData(), n, hedef);
        }
    }
}

} // namespace

// Returns the error rather than throwing it. Callers must pass errno before another call can
// change it. A full disk and a used-up quota give the same error.
Hata DosyaIslemleri::SistemHatasi(int hataNo, const QString &dosya)
{
    if (hataNo == ENOSPC || hataNo == EDQUOT)
        return Hatalar::DiskteYerYok();
    if (hataNo == ENOENT)
        return Hatalar::DosyaBulunamadi(dosya);
    if (hataNo == EEXIST)
        return Hatalar::DosyaZatenVar(dosya);
    return Hata(75, Hatalar::OzgunuyleBirlikte(
                        Dizge(Dz::DosyasinaErisilemedi).arg(dosya, Hatalar::SistemHatasiAciklamasi(hataNo)),
                        QString::fromLocal8Bit(std::strerror(hataNo))));
}

void DosyaIslemleri::TumunuYaz(int fd, const char *veri, qint64 uzunluk, const QString &yol)
{
    HepsiniYaz(fd, veri, uzunluk, yol);
}

// Flushing a file doesn't ensure that its entry in the folder reaches the disk, so a new or
// renamed file needs this as well to keep its name after a crash.
void DosyaIslemleri::KlasoruDiskeYaz(const QString &klasor)
{
    Tanitici fd(::open(Yerel(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd() < 0)
        throw SistemHatasi(errno, klasor);
    Esitle(fd.fd(), klasor);
}

// O_EXCL makes the check and the creation one step: an existing name, even a dangling link, fails
// with EEXIST and is left alone.
void DosyaIslemleri::BosDosyaOlustur(const QString &yol)
{
    Tanitici fd(::open(Yerel(yol).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.fd() < 0)
        throw SistemHatasi(errno, yol);
}

// An existing file fails at open(), before the try block, so the unlink there can only remove the
// file made here. If flushing the folder fails afterwards, the complete file stays.
void DosyaIslemleri::YeniDosyaYaz(const QString &yol, const QByteArray &veri)
{
    {
        Tanitici fd(::open(Yerel(yol).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.fd() < 0)
            throw SistemHatasi(errno, yol);
        try {
            HepsiniYaz(fd.fd(), veri.constData(), veri.size(), yol);
            Esitle(fd.fd(), yol);
        } catch (...) {
            ::unlink(Yerel(yol).constData());
            throw;
        }
    }
    KlasoruDiskeYaz(QFileInfo(yol).absolutePath());
}

// The temporary shares the target's folder because rename() can't cross file systems. For
// /a/rapor.txt the pattern is /a/.rapor.txt.XXXXXX; mkostemp() needs the six X at the very end.
QString DosyaIslemleri::GeciciAdKalibi(const QString &hedef)
{
    const QFileInfo bilgi(hedef);
    return QDir(bilgi.absolutePath()).filePath(QStringLiteral(".") + bilgi.fileName() + QStringLiteral(".XXXXXX"));
}

// lstat() looks at the name itself, so a link is refused even when it leads to a regular file of
// the user's. A name that lstat() can't find passes, since there is nothing to overwrite. Links
// are tested first in the message because they are also "not regular".
void DosyaIslemleri::HedefiDenetle(const QString &dosya)
{
    struct stat hedef {};
    if (::lstat(QFile::encodeName(dosya).constData(), &hedef) == 0 && (!S_ISREG(hedef.st_mode) || hedef.st_uid != ::geteuid()))
        throw Hata(HataNumarasi::DosyaKullanimda,
                   Dizge(Dz::YazilamazUzerineYazilmadi)
                       .arg(dosya, S_ISLNK(hedef.st_mode)  ? Dizge(Dz::BirSembolikBaglanti)
                                   : !S_ISREG(hedef.st_mode) ? Dizge(Dz::SiradanBirDosyaDegil)
                                                             : Dizge(Dz::BaskaBirKullaniciyaAit)));
}

// The six question marks stand where GeciciAdKalibi has its six X, so the two must change
// together. A temporary still in use for the same target matches too, so call this only when none
// is open. Failed removals are ignored.
void DosyaIslemleri::ArtiklariTemizle(const QString &hedef)
{
    const QFileInfo bilgi(hedef);
    QDir klasor(bilgi.absolutePath());
    // A temporary database leaves its journal beside it too.
    const QString kalip = QStringLiteral(".") + bilgi.fileName() + QStringLiteral(".??????");
    const QStringList artiklar = klasor.entryList({kalip, kalip + QStringLiteral("-journal")}, QDir::Files | QDir::Hidden);
    for (const QString &ad : artiklar)
        ::unlink(Yerel(klasor.filePath(ad)).constData());
}

DosyaIslemleri::GeciciDosya::GeciciDosya(const QString &hedef) : hedef_(hedef)
{
    QByteArray kalip = Yerel(GeciciAdKalibi(hedef));
    fd_ = ::mkostemp(kalip.data(), O_CLOEXEC);   // mode 0600
    if (fd_ < 0)
        throw SistemHatasi(errno, hedef);
    // mkostemp() has written the real name over the X's in the buffer, so the path can only be
    // taken now.
    yol_ = QFile::decodeName(kalip);
}

DosyaIslemleri::ArkadaBirakilan::ArkadaBirakilan(const QString &yol)
    : fd_(::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW))
{
}

namespace {
// Every descriptor but the three (ranges between them), as is safe after
// fork in a process with threads.
void UcuDisindaKapat(int a, int b, int c, int en)
{
    // Sorting turns the kept descriptors into gaps to close. With 5, 7 and 8 kept, the passes
    // close 0 to 4, then 6, then nothing, then 9 upwards. Where close_range() fails, descriptors
    // are closed one by one, but only below en.
    int k[3] = {a, b, c};
    std::sort(std::begin(k), std::end(k));
    unsigned bas = 0;
    for (int i = 0; i <= 3; ++i) {
        const unsigned son = i < 3 ? unsigned(k[i]) : ~0U;
        if (bas < son && ::close_range(bas, son - 1, 0) != 0)
            for (unsigned d = bas; d < son && d < unsigned(en); ++d)
                ::close(int(d));
        bas = son + 1;
    }
}
} // namespace

// The last close of a file without names frees its space, which can take long for a big one. The
// helper is made to hold that last descriptor, so the wait falls on it. Files that still have a
// name, and failures on the way, get a plain close here.
DosyaIslemleri::ArkadaBirakilan::~ArkadaBirakilan()
{
    if (fd_ < 0)
        return;
    struct stat st {};
    // Two pipes order the steps. The helper closes its end of hazir once it has dropped its
    // inherited descriptors, which ends this process's read. This process then closes the file and
    // only after that birak, whose end tells the helper to close the file last.
    int hazir[2], birak[2];
    if (::fstat(fd_, &st) != 0 || st.st_nlink > 0 || ::pipe2(hazir, O_CLOEXEC) != 0) {
        ::close(fd_);
        return;
    }
    if (::pipe2(birak, O_CLOEXEC) != 0) {
        ::close(hazir[0]);
        ::close(hazir[1]);
        ::close(fd_);
        return;
    }
    // sysconf() may return -1 for no limit; the clamp makes that 1024 and caps huge limits at
    // 65536.
    const int en = int(std::clamp<long>(::sysconf(_SC_OPEN_MAX), 1024, 1 << 16));
    // Forked twice, so that the helper is nobody's child to wait for.
    const pid_t cocuk = ::fork();
    if (cocuk == 0) {
        if (::fork() == 0) {
            UcuDisindaKapat(fd_, hazir[1], birak[0], en);
            ::close(hazir[1]);   // holds nothing else now
            char c;
            while (::read(birak[0], &c, 1) != 0 && errno == EINTR) {
            }
            ::close(fd_);
            ::_exit(0);
        }
        ::_exit(0);
    }
    ::close(hazir[1]);
    ::close(birak[0]);
    if (cocuk > 0) {
        while (::waitpid(cocuk, nullptr, 0) < 0 && errno == EINTR) {
        }
        // The end of the pipe: the helper has let go of all but the file
        // (or there is none, and this process frees the file itself).
        char c;
        while (::read(hazir[0], &c, 1) < 0 && errno == EINTR) {
        }
    }
    ::close(hazir[0]);
    ::close(fd_);
    ::close(birak[1]);
}

DosyaIslemleri::GeciciDosya::~GeciciDosya()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!yerlesti_)
        ::unlink(Yerel(yol_).constData());
}

void DosyaIslemleri::GeciciDosya::Yaz(const char *veri, qint64 uzunluk)
{
    HepsiniYaz(fd_, veri, uzunluk, yol_);
}

// Works once per object, as it gives up the descriptor. Until the rename succeeds, any throw
// leaves the target alone and lets the destructor remove the temporary.
void DosyaIslemleri::GeciciDosya::Yerlestir(const struct timespec *mtime, Kip kip)
{
    // Owner and group are given where the process may.
    struct stat eski {};
    const bool varOlan = ::lstat(Yerel(hedef_).constData(), &eski) == 0 && S_ISREG(eski.st_mode);
    if (kip != YalnizSahibin && varOlan) {
        // The owner is set before the mode because chown may clear the set-user-ID and
        // set-group-ID bits. EPERM is accepted: an ordinary user can't give files away.
        if (::fchown(fd_, eski.st_uid, eski.st_gid) != 0 && errno != EPERM)
            throw SistemHatasi(errno, yol_);
        // The mask drops the file type and keeps the permissions: 0100644 becomes 0644.
        if (::fchmod(fd_, eski.st_mode & 07777) != 0)
            throw SistemHatasi(errno, yol_);
    }
    // The content must be on disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    Esitle(fd_, yol_);
    if (mtime) {
        // The time is set after the last write, which would change it again. UTIME_OMIT leaves the
        // access time alone.
        const struct timespec zamanlar[2] = {{0, UTIME_OMIT}, *mtime};
        if (::futimens(fd_, zamanlar) != 0)
            throw SistemHatasi(errno, yol_);
    }
    // The member is cleared first so that the destructor won't close the same number again if
    // close() reports an error.
    const int f = fd_;
    fd_ = -1;
    if (::close(f) != 0)
        throw SistemHatasi(errno, yol_);
    if (::rename(Yerel(yol_).constData(), Yerel(hedef_).constData()) != 0)
        throw SistemHatasi(errno, hedef_);
    // Set before the folder is flushed: from here the temporary name is gone, and an error in the
    // flush no longer undoes the replacement.
    yerlesti_ = true;
    KlasoruDiskeYaz(QFileInfo(hedef_).absolutePath());
}

// The source is opened first, so a missing one fails before a temporary is made.
void DosyaIslemleri::YerineKopyala(const QString &kaynak, const QString &hedef)
{
    Tanitici giris(::open(Yerel(kaynak).constData(), O_RDONLY | O_CLOEXEC));
    if (giris.fd() < 0)
        throw SistemHatasi(errno, kaynak);
    GeciciDosya gecici(hedef);
    IcerigiAktar(giris.fd(), gecici.fd(), kaynak, gecici.Yol());
    gecici.Yerlestir();
}

void DosyaIslemleri::IkinciAdVer(const QString &kaynak, const QString &hedef)
{
    struct stat k {};
    if (::stat(Yerel(kaynak).constData(), &k) != 0)
        throw SistemHatasi(errno, kaynak);
    // mkostemp() serves only to find a free name. Its file is removed again because link() refuses
    // an existing name; the link is made under that name and then renamed, which can replace an
    // existing target.
    QByteArray gecici = Yerel(GeciciAdKalibi(hedef));
    const int fd = ::mkostemp(gecici.data(), O_CLOEXEC);
    if (fd < 0)
        throw SistemHatasi(errno, hedef);
    ::close(fd);
    ::unlink(gecici.constData());
    if (::link(Yerel(kaynak).constData(), gecici.constData()) == 0) {
        if (::rename(gecici.constData(), Yerel(hedef).constData()) != 0) {
            // Saved because unlink() may change errno.
            const int hata = errno;
            ::unlink(gecici.constData());
            throw SistemHatasi(hata, hedef);
        }
        KlasoruDiskeYaz(QFileInfo(hedef).absolutePath());
        return;
    }
    // Another file system, or one without links: a flushed copy, with the
    // time of the original.
    Tanitici giris(::open(Yerel(kaynak).constData(), O_RDONLY | O_CLOEXEC));
    if (giris.fd() < 0)
        throw SistemHatasi(errno, kaynak);
    GeciciDosya kopya(hedef);
    IcerigiAktar(giris.fd(), kopya.fd(), kaynak, kopya.Yol());
    // With YalnizSahibin the copy keeps the 0600 it was created with and takes no owner or mode
    // from an existing target.
    kopya.Yerlestir(&k.st_mtim, GeciciDosya::YalnizSahibin);
}

// Both names must be on one file system. If the link fails, the temporary stays where it is for
// the caller to deal with.
void DosyaIslemleri::YeniAdVer(const QString &gecici, const QString &hedef)
{
    // link() refuses an existing name, which rename() would replace.
    if (::link(Yerel(gecici).constData(), Yerel(hedef).constData()) != 0)
        throw SistemHatasi(errno, hedef);
    ::unlink(Yerel(gecici).constData());
    KlasoruDiskeYaz(QFileInfo(hedef).absolutePath());
}

QString DosyaIslemleri::SahibineOzelKlasor(const QString &yol)
{
    // Each missing folder on the way is the user's alone from the start:
    // mkpath would give it what the umask leaves (0777 under umask 000).
    const QString tam = QDir::cleanPath(QDir(yol).absolutePath());
    QString simdiki;
    for (const QString &parca : tam.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Builds the path a level at a time: /a/b tries /a, then /a/b. Existing levels give EEXIST
        // and keep their mode; whether the last one is really a folder is settled by the open
        // below.
        simdiki += QLatin1Char('/') + parca;
        if (::mkdir(Yerel(simdiki).constData(), 0700) != 0 && errno != EEXIST)
            throw Hata(75, Hatalar::OzgunuyleBirlikte(Dizge(Dz::KlasoruOlusturulamadi)
                                                          .arg(simdiki, Hatalar::SistemHatasiAciklamasi(errno)),
                                                      QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Checked once opened, so that what is checked is what is used: the
    // user's own folder, not a link to another.
    Tanitici fd(::open(Yerel(tam).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // A link or a non-folder at the end of the path is let through here so that the next check
    // reports it as an unsuitable folder instead of a system error.
    if (fd.fd() < 0 && errno != ELOOP && errno != ENOTDIR)
        throw SistemHatasi(errno, yol);
    struct stat bilgi {};
    if (fd.fd() < 0 || ::fstat(fd.fd(), &bilgi) != 0 || bilgi.st_uid != ::geteuid())
        throw Hata(HataNumarasi::GecersizCagri, Dizge(Dz::PrograminKullanacagiBirKlasor).arg(tam));
    // Takes away the rights of group and others on an existing folder: 0755 & 077 is 055, not
    // zero, so it becomes 0700.
    if ((bilgi.st_mode & 077) && ::fchmod(fd.fd(), 0700) != 0)
        throw SistemHatasi(errno, yol);
    return yol;
}

// An empty HOME counts as missing. setenv() isn't thread-safe, so this belongs before other
// threads start.
void DosyaIslemleri::EvKlasorunuKur()
{
    if (!qgetenv("HOME").isEmpty())
        return;
    if (const passwd *kullanici = ::getpwuid(::geteuid()); kullanici && kullanici->pw_dir && *kullanici->pw_dir)
        ::setenv("HOME", kullanici->pw_dir, 1);
}

QString DosyaIslemleri::CalismaKlasoru(const QString &ad)
{
    // The runtime folder only when it is the user's own (0700, not a link);
    // without one, a folder of this run's own with a name no one can guess,
    // never a fixed name in a shared folder (as Qt's fallback is).
    const QByteArray calisma = qgetenv("XDG_RUNTIME_DIR");
    struct stat bilgi {};
    if (!calisma.isEmpty() && calisma.startsWith('/') && ::lstat(calisma.constData(), &bilgi) == 0 && S_ISDIR(bilgi.st_mode)
        && bilgi.st_uid == ::geteuid() && (bilgi.st_mode & 077) == 0) {
        // A failure in the runtime folder isn't reported; control falls through to the temporary
        // folder below.
        try {
            return SahibineOzelKlasor(QFile::decodeName(calisma) + QLatin1Char('/') + ad);
        } catch (const Hata &) {
        }
    }
    // Kept for the whole run, so the same ad gives the same folder each time. QTemporaryDir
    // deletes its folder when destroyed, so a local object would take the folder away on return.
    static std::map<QString, std::unique_ptr<QTemporaryDir>> geciciler;
    auto &k = geciciler[ad];
    if (!k || !k->isValid()) {
        k = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + ad + QStringLiteral("-XXXXXX"));
        if (!k->isValid())
            throw SistemHatasi(errno ? errno : EACCES, QDir::tempPath());
    }
    return k->path();
}

// A file that is already gone counts as success.
void DosyaIslemleri::DosyaSil(const QString &yol)
{
    if (::unlink(Yerel(yol).constData()) != 0 && errno != ENOENT)
        throw SistemHatasi(errno, yol);
}

// Folders count as existing too; a link whose target is missing doesn't.
bool DosyaVarMi(const QString &yol)
{
    return !yol.isEmpty() && QFileInfo::exists(yol);
}

// An empty path becomes "/", the root, so callers must rule it out first.
QString KlasorYoluTamamla(const QString &yol)
{
    return yol.endsWith(QLatin1Char('/')) ? yol : yol + QLatin1Char('/');
}

// stat() follows links, so a link to a regular file passes. A path that can't be examined passes
// as well, leaving the error to whoever opens it. Checking before opening matters for a FIFO,
// where a plain open for reading waits for a writer.
void DosyaIslemleri::SiradanOlmali(const QString &dosya)
{
    struct stat b {};
    if (::stat(QFile::encodeName(dosya).constData(), &b) != 0 || S_ISREG(b.st_mode))
        return;
    const Dz tur = S_ISDIR(b.st_mode) ? Dz::BirKlasor : S_ISFIFO(b.st_mode) ? Dz::BirFifo : S_ISSOCK(b.st_mode) ? Dz::BirSoket : Dz::BirAygit;
    throw Hata(HataNumarasi::BicimYanlis, Dizge(Dz::OkunamadiSiradanDegil).arg(dosya, Dizge(tur)));
}
