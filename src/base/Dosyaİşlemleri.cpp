/*
 * Writes, replaces, links and deletes files with direct system calls, so that a replaced target
 * holds either its old content or the complete new one. Replacement goes through GeçiciDosya: a
 * hidden temporary beside the target is filled, flushed and renamed over it, and the folder is
 * flushed last. Failed calls mostly surface as a thrown Hata that SistemHatası builds from errno.
 * Folders private to the user are made here too, and ArkadaBırakılan moves the freeing of a
 * deleted file into a helper process.
 */
#include "base/Dosyaİşlemleri.h"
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

// Owns a descriptor and closes it at the end of the scope, also when an exception passes. A
// negative one, from a failed open, is left alone, so callers can wrap first and test afterwards.
class Tanıtıcı {
public:
    explicit Tanıtıcı(int fd) : fd_(fd) {}
    ~Tanıtıcı()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }
    int Bırak()
    {
        int f = fd_;
        fd_ = -1;
        return ::close(f);
    }

private:
    int fd_;
};

// write() may take less than it was given: of 10 bytes it may accept 4, and the next turn offers
// the other 6 from offset 4. A length of 0 writes nothing.
void HepsiniYaz(int fd, const char *veri, qint64 uzunluk, const QString &yol)
{
    while (uzunluk > 0) {
        const ssize_t n = ::write(fd, veri, size_t(uzunluk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Dosyaİşlemleri::SistemHatası(errno, yol);
        }
        veri += n;
        uzunluk -= n;
    }
}

void Eşitle(int fd, const QString &yol)
{
    if (::fsync(fd) != 0)
        throw Dosyaİşlemleri::SistemHatası(errno, yol);
}

// The kernel copies without a trip through our memory where it can.
void İçeriğiAktar(int giriş, int çıkış, const QString &kaynak, const QString &hedef)
{
    bool çekirdekte = true;
    for (;;) {
        if (çekirdekte) {
            // The null offsets make the kernel advance both descriptors' own positions. That is
            // why the loop needs no counter, and why the read/write fallback can take over midway
            // without repeating or skipping bytes.
            const ssize_t n = ::copy_file_range(giriş, nullptr, çıkış, nullptr, size_t(1) << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return;
            if (errno == EINTR)
                continue;
            // These four mean that this pair of files can't be copied in the kernel, not that the
            // copy is lost. Other errors, such as a full disk, end it here.
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                throw Dosyaİşlemleri::SistemHatası(errno, hedef);
            çekirdekte = false;
        }
        QByteArray tampon(1 << 20, Qt::Uninitialized);
        for (;;) {
            const ssize_t n = ::read(giriş, tampon.data(), size_t(tampon.size()));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw Dosyaİşlemleri::SistemHatası(errno, kaynak);
            }
            if (n == 0)
                return;
            HepsiniYaz(çıkış, tampon.constData(), n, hedef);
        }
    }
}

} // namespace

// Returns the error instead of throwing it; the caller throws. Callers pass errno as an argument
// straight after the failed call, before another call can change it.
Hata Dosyaİşlemleri::SistemHatası(int hataNo, const QString &dosya)
{
    if (hataNo == ENOSPC || hataNo == EDQUOT)
        return Hatalar::DiskteYerYok();
    if (hataNo == ENOENT)
        return Hatalar::DosyaBulunamadı(dosya);
    if (hataNo == EEXIST)
        return Hatalar::DosyaZatenVar(dosya);
    return Hata(75, Hatalar::ÖzgünüyleBirlikte(
                        QStringLiteral("'%1' dosyasına erişilemedi: %2.").arg(dosya, Hatalar::SistemHatasıAçıklaması(hataNo)),
                        QString::fromLocal8Bit(std::strerror(hataNo))));
}

void Dosyaİşlemleri::TümünüYaz(int fd, const char *veri, qint64 uzunluk, const QString &yol)
{
    HepsiniYaz(fd, veri, uzunluk, yol);
}

// Flushing a file does not guarantee that its name in the folder is on disk. After a create, link
// or rename the folder itself must be flushed, or a crash could lose the new name.
void Dosyaİşlemleri::KlasörüDiskeYaz(const QString &klasör)
{
    Tanıtıcı fd(::open(Yerel(klasör).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd() < 0)
        throw SistemHatası(errno, klasör);
    Eşitle(fd.fd(), klasör);
}

void Dosyaİşlemleri::BoşDosyaOluştur(const QString &yol)
{
    // O_EXCL makes an existing name fail with EEXIST, which SistemHatası reports as a file already
    // there.
    Tanıtıcı fd(::open(Yerel(yol).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.fd() < 0)
        throw SistemHatası(errno, yol);
}

void Dosyaİşlemleri::YeniDosyaYaz(const QString &yol, const QByteArray &veri)
{
    {
        Tanıtıcı fd(::open(Yerel(yol).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.fd() < 0)
            throw SistemHatası(errno, yol);
        // The try begins only after the exclusive open has succeeded, so the unlink can remove
        // only a file this call created, never one that was there before.
        try {
            HepsiniYaz(fd.fd(), veri.constData(), veri.size(), yol);
            Eşitle(fd.fd(), yol);
        } catch (...) {
            ::unlink(Yerel(yol).constData());
            throw;
        }
    }
    KlasörüDiskeYaz(QFileInfo(yol).absolutePath());
}

// "/a/b.csv" gives "/a/.b.csv.XXXXXX". It stays in the target's folder because rename() can't
// cross file systems, and mkostemp needs the six X at the end. ArtıklarıTemizle looks for the same
// shape, so change both together.
QString Dosyaİşlemleri::GeçiciAdKalıbı(const QString &hedef)
{
    const QFileInfo bilgi(hedef);
    return QDir(bilgi.absolutePath()).filePath(QStringLiteral(".") + bilgi.fileName() + QStringLiteral(".XXXXXX"));
}

void Dosyaİşlemleri::HedefiDenetle(const QString &dosya)
{
    struct stat hedef {};
    // lstat looks at a link itself, not at what it points to, so a link is refused even when it
    // leads to a regular file. A target that does not exist passes.
    if (::lstat(QFile::encodeName(dosya).constData(), &hedef) == 0 && (!S_ISREG(hedef.st_mode) || hedef.st_uid != ::geteuid()))
        throw Hata(HataNumarası::DosyaKullanımda,
                   QStringLiteral("'%1' yazılamaz: %2; üzerine yazılmadı.")
                       .arg(dosya, S_ISLNK(hedef.st_mode)  ? QStringLiteral("bir sembolik bağlantı")
                                   : !S_ISREG(hedef.st_mode) ? QStringLiteral("sıradan bir dosya değil")
                                                             : QStringLiteral("başka bir kullanıcıya ait")));
}

void Dosyaİşlemleri::ArtıklarıTemizle(const QString &hedef)
{
    const QFileInfo bilgi(hedef);
    QDir klasör(bilgi.absolutePath());
    // A temporary database leaves its journal beside it too.
    const QString kalıp = QStringLiteral(".") + bilgi.fileName() + QStringLiteral(".??????");
    // Hidden is needed because the names begin with a dot. The pattern fits a temporary still
    // being written as well, so this belongs before a write to the same target, not during one.
    const QStringList artıklar = klasör.entryList({kalıp, kalıp + QStringLiteral("-journal")}, QDir::Files | QDir::Hidden);
    for (const QString &ad : artıklar)
        ::unlink(Yerel(klasör.filePath(ad)).constData());
}

Dosyaİşlemleri::GeçiciDosya::GeçiciDosya(const QString &hedef) : hedef_(hedef)
{
    QByteArray kalıp = Yerel(GeçiciAdKalıbı(hedef));
    // mkostemp replaces the X's in the buffer itself, so the real name is known only after the
    // call. If it fails, the constructor throws, the destructor does not run, and there is no file
    // to remove.
    fd_ = ::mkostemp(kalıp.data(), O_CLOEXEC);   // mode 0600
    if (fd_ < 0)
        throw SistemHatası(errno, hedef);
    yol_ = QFile::decodeName(kalıp);
}

// Must be opened while the file still has its name. If the open fails, fd_ is negative and the
// destructor does nothing.
Dosyaİşlemleri::ArkadaBırakılan::ArkadaBırakılan(const QString &yol)
    : fd_(::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW))
{
}

namespace {
// Every descriptor but the three (ranges between them), as is safe after
// fork in a process with threads.
void ÜçüDışındaKapat(int a, int b, int c, int en)
{
    // Sorting leaves gaps that can be closed as ranges. For 5, 8 and 6 the passes close 0 to 4,
    // nothing between 5 and 6, then 7, then everything from 9 up. Where close_range fails,
    // descriptors are closed singly, up to en.
    int k[3] = {a, b, c};
    std::sort(std::begin(k), std::end(k));
    unsigned baş = 0;
    for (int i = 0; i <= 3; ++i) {
        const unsigned son = i < 3 ? unsigned(k[i]) : ~0U;
        if (baş < son && ::close_range(baş, son - 1, 0) != 0)
            for (unsigned d = baş; d < son && d < unsigned(en); ++d)
                ::close(int(d));
        baş = son + 1;
    }
}
} // namespace

// The kernel frees a nameless file's blocks when its last descriptor closes, which can take long
// for a large file. A helper therefore inherits fd_ and keeps it until this process has closed its
// own copy. Closing bırak[1] afterwards is the signal: the helper's read sees the end of the pipe,
// and the last close happens there. If a name remains or a pipe can't be made, the file is simply
// closed here.
Dosyaİşlemleri::ArkadaBırakılan::~ArkadaBırakılan()
{
    if (fd_ < 0)
        return;
    struct stat st {};
    int hazır[2], bırak[2];
    if (::fstat(fd_, &st) != 0 || st.st_nlink > 0 || ::pipe2(hazır, O_CLOEXEC) != 0) {
        ::close(fd_);
        return;
    }
    if (::pipe2(bırak, O_CLOEXEC) != 0) {
        ::close(hazır[0]);
        ::close(hazır[1]);
        ::close(fd_);
        return;
    }
    // sysconf may return -1 for no fixed limit; the clamp turns that into 1024 and caps a huge
    // limit at 65536.
    const int en = int(std::clamp<long>(::sysconf(_SC_OPEN_MAX), 1024, 1 << 16));
    // Forked twice, so that the helper is nobody's child to wait for.
    const pid_t çocuk = ::fork();
    if (çocuk == 0) {
        if (::fork() == 0) {
            // This also closes the helper's inherited copy of bırak[1]. With that open, its own
            // read would never reach the end of the pipe.
            ÜçüDışındaKapat(fd_, hazır[1], bırak[0], en);
            ::close(hazır[1]);   // holds nothing else now
            char c;
            while (::read(bırak[0], &c, 1) != 0 && errno == EINTR) {
            }
            ::close(fd_);
            ::_exit(0);
        }
        ::_exit(0);
    }
    ::close(hazır[1]);
    ::close(bırak[0]);
    if (çocuk > 0) {
        // The first child exits at once, so this wait is short; it collects the child so that no
        // zombie stays.
        while (::waitpid(çocuk, nullptr, 0) < 0 && errno == EINTR) {
        }
        // The end of the pipe: the helper has let go of all but the file
        // (or there is none, and this process frees the file itself).
        char c;
        while (::read(hazır[0], &c, 1) < 0 && errno == EINTR) {
        }
    }
    ::close(hazır[0]);
    ::close(fd_);
    ::close(bırak[1]);
}

// Without a completed Yerleştir the temporary is deleted, so an exception during writing leaves
// the target untouched.
Dosyaİşlemleri::GeçiciDosya::~GeçiciDosya()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!yerleşti_)
        ::unlink(Yerel(yol_).constData());
}

void Dosyaİşlemleri::GeçiciDosya::Yaz(const char *veri, qint64 uzunluk)
{
    HepsiniYaz(fd_, veri, uzunluk, yol_);
}

// Permissions come from one of three cases. An existing regular target passes on its owner and
// mode unless kip is YalnızSahibin; with Olağan and no such target the umask decides, so 022 gives
// 0644; otherwise the 0600 from mkostemp stays. The object can't be written to afterwards, as its
// descriptor is closed.
void Dosyaİşlemleri::GeçiciDosya::Yerleştir(const struct timespec *mtime, Kip kip)
{
    // Owner and group are given where the process may.
    struct stat eski {};
    const bool varOlan = ::lstat(Yerel(hedef_).constData(), &eski) == 0 && S_ISREG(eski.st_mode);
    if (kip != YalnızSahibin && varOlan) {
        // Owner before mode, because changing the owner can clear the set-user and set-group bits
        // that fchmod then restores. EPERM is accepted: an ordinary user may not give files away.
        if (::fchown(fd_, eski.st_uid, eski.st_gid) != 0 && errno != EPERM)
            throw SistemHatası(errno, yol_);
        if (::fchmod(fd_, eski.st_mode & 07777) != 0)
            throw SistemHatası(errno, yol_);
    } else if (kip == Olağan) {
        // The umask can only be read by setting it. It applies to the whole process, so 077 keeps
        // files that other threads create in between private.
        const mode_t maske = ::umask(077);
        ::umask(maske);
        if (::fchmod(fd_, 0666 & ~maske) != 0)
            throw SistemHatası(errno, yol_);
    }
    // Content must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    Eşitle(fd_, yol_);
    if (mtime) {
        // UTIME_OMIT leaves the access time alone. The time is set after the last write, which
        // would have changed it.
        const struct timespec zamanlar[2] = {{0, UTIME_OMIT}, *mtime};
        if (::futimens(fd_, zamanlar) != 0)
            throw SistemHatası(errno, yol_);
    }
    const int f = fd_;
    // Cleared before the result is checked, so that the destructor does not close the same number
    // again after a failure.
    fd_ = -1;
    if (::close(f) != 0)
        throw SistemHatası(errno, yol_);
    if (::rename(Yerel(yol_).constData(), Yerel(hedef_).constData()) != 0)
        throw SistemHatası(errno, hedef_);
    // From here on the target is replaced; an exception from the folder flush does not undo that.
    yerleşti_ = true;
    KlasörüDiskeYaz(QFileInfo(hedef_).absolutePath());
}

// The source is opened first, so a missing one fails before a temporary exists.
void Dosyaİşlemleri::YerineKopyala(const QString &kaynak, const QString &hedef)
{
    Tanıtıcı giriş(::open(Yerel(kaynak).constData(), O_RDONLY | O_CLOEXEC));
    if (giriş.fd() < 0)
        throw SistemHatası(errno, kaynak);
    GeçiciDosya geçici(hedef);
    İçeriğiAktar(giriş.fd(), geçici.fd(), kaynak, geçici.Yol());
    geçici.Yerleştir();
}

void Dosyaİşlemleri::İkinciAdVer(const QString &kaynak, const QString &hedef)
{
    struct stat k {};
    if (::stat(Yerel(kaynak).constData(), &k) != 0)
        throw SistemHatası(errno, kaynak);
    // link() needs a name that is free, so mkostemp picks one and its empty file is removed again
    // at once.
    QByteArray geçici = Yerel(GeçiciAdKalıbı(hedef));
    const int fd = ::mkostemp(geçici.data(), O_CLOEXEC);
    if (fd < 0)
        throw SistemHatası(errno, hedef);
    ::close(fd);
    ::unlink(geçici.constData());
    // Any failure of link() leads to the copy below, not just a particular errno.
    if (::link(Yerel(kaynak).constData(), geçici.constData()) == 0) {
        if (::rename(geçici.constData(), Yerel(hedef).constData()) != 0) {
            // Saved because unlink may overwrite errno.
            const int hata = errno;
            ::unlink(geçici.constData());
            throw SistemHatası(hata, hedef);
        }
        KlasörüDiskeYaz(QFileInfo(hedef).absolutePath());
        return;
    }
    // Another file system, or one without links: a flushed copy, with the
    // time of the original.
    Tanıtıcı giriş(::open(Yerel(kaynak).constData(), O_RDONLY | O_CLOEXEC));
    if (giriş.fd() < 0)
        throw SistemHatası(errno, kaynak);
    GeçiciDosya kopya(hedef);
    İçeriğiAktar(giriş.fd(), kopya.fd(), kaynak, kopya.Yol());
    kopya.Yerleştir(&k.st_mtim, GeçiciDosya::YalnızSahibin);
}

// The file has both names for a moment, so its content is reachable throughout. There is no copy
// as a fallback: two file systems give an error.
void Dosyaİşlemleri::YeniAdVer(const QString &geçici, const QString &hedef)
{
    // link() refuses an existing name, which rename() would replace.
    if (::link(Yerel(geçici).constData(), Yerel(hedef).constData()) != 0)
        throw SistemHatası(errno, hedef);
    ::unlink(Yerel(geçici).constData());
    KlasörüDiskeYaz(QFileInfo(hedef).absolutePath());
}

QString Dosyaİşlemleri::SahibineÖzelKlasör(const QString &yol)
{
    // Each missing folder on the way is the user's alone from the start:
    // mkpath would give it what the umask leaves (0777 under umask 000).
    const QString tam = QDir::cleanPath(QDir(yol).absolutePath());
    QString şimdiki;
    for (const QString &parça : tam.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        şimdiki += QLatin1Char('/') + parça;
        // Existing folders on the way are expected and keep their mode. EEXIST also comes back for
        // a plain file, which the O_DIRECTORY open below rejects.
        if (::mkdir(Yerel(şimdiki).constData(), 0700) != 0 && errno != EEXIST)
            throw Hata(75, Hatalar::ÖzgünüyleBirlikte(QStringLiteral("'%1' klasörü oluşturulamadı: %2.")
                                                          .arg(şimdiki, Hatalar::SistemHatasıAçıklaması(errno)),
                                                      QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Checked once opened, so that what is checked is what is used: the
    // user's own folder, not a link to another.
    Tanıtıcı fd(::open(Yerel(tam).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // A link or a non-folder is let through to the next test, which reports it with the same
    // message as a folder owned by someone else.
    if (fd.fd() < 0 && errno != ELOOP && errno != ENOTDIR)
        throw SistemHatası(errno, yol);
    struct stat bilgi {};
    if (fd.fd() < 0 || ::fstat(fd.fd(), &bilgi) != 0 || bilgi.st_uid != ::geteuid())
        throw Hata(HataNumarası::GeçersizÇağrı, Dizge(51).arg(tam));
    // Any group or other bit triggers this: 0755 & 077 is 055, so the folder becomes 0700.
    if ((bilgi.st_mode & 077) && ::fchmod(fd.fd(), 0700) != 0)
        throw SistemHatası(errno, yol);
    return yol;
}

// Fills in HOME from the user database when it is unset or empty; a value already there is kept.
// Without a usable entry HOME stays as it was.
void Dosyaİşlemleri::EvKlasörünüKur()
{
    if (!qgetenv("HOME").isEmpty())
        return;
    if (const passwd *kullanıcı = ::getpwuid(::geteuid()); kullanıcı && kullanıcı->pw_dir && *kullanıcı->pw_dir)
        ::setenv("HOME", kullanıcı->pw_dir, 1);
}

QString Dosyaİşlemleri::ÇalışmaKlasörü(const QString &ad)
{
    // The runtime folder only when it is the user's own (0700, not a link);
    // without one, a folder of this run's own with a name no one can guess,
    // never a fixed name in a shared folder (as Qt's fallback is).
    const QByteArray çalışma = qgetenv("XDG_RUNTIME_DIR");
    struct stat bilgi {};
    if (!çalışma.isEmpty() && çalışma.startsWith('/') && ::lstat(çalışma.constData(), &bilgi) == 0 && S_ISDIR(bilgi.st_mode)
        && bilgi.st_uid == ::geteuid() && (bilgi.st_mode & 077) == 0) {
        // A failure here is not final: the temporary folder below takes over.
        try {
            return SahibineÖzelKlasör(QFile::decodeName(çalışma) + QLatin1Char('/') + ad);
        } catch (const Hata &) {
        }
    }
    // Kept for the whole run, so the same ad gets the same folder on each call. QTemporaryDir
    // removes its folder when destroyed, so a local object would delete it on return.
    static std::map<QString, std::unique_ptr<QTemporaryDir>> geçiciler;
    auto &k = geçiciler[ad];
    if (!k || !k->isValid()) {
        k = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + ad + QStringLiteral("-XXXXXX"));
        if (!k->isValid())
            throw SistemHatası(errno ? errno : EACCES, QDir::tempPath());
    }
    return k->path();
}

// A file that is already gone counts as deleted.
void Dosyaİşlemleri::DosyaSil(const QString &yol)
{
    if (::unlink(Yerel(yol).constData()) != 0 && errno != ENOENT)
        throw SistemHatası(errno, yol);
}

// True for folders too, and false for a link whose target is missing, since exists() follows
// links.
bool DosyaVarMı(const QString &yol)
{
    return !yol.isEmpty() && QFileInfo::exists(yol);
}

// Adds the slash only where it is missing: "/a" and "/a/" both give "/a/", and an empty path gives
// "/".
QString KlasörYoluTamamla(const QString &yol)
{
    return yol.endsWith(QLatin1Char('/')) ? yol : yol + QLatin1Char('/');
}
