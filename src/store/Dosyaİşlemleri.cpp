/*
 * Creates, copies, replaces and deletes files through raw descriptors, and reports failures as a
 * thrown Hata that SistemHatası builds from errno. Content goes out through HepsiniYaz or
 * İçeriğiAktar, and a file that was made but could not be finished is unlinked before the error
 * travels on. YerineKopyala and YeniDosyaYaz also sync the content and then the folder, so that
 * the result outlasts a crash; YeniKopya syncs nothing. Descriptors are held by Tanıtıcı, which
 * closes them on each way out.
 */
#include "store/Dosyaİşlemleri.h"
#include "store/DepoHataları.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Yerel(const QString &yol)
{
    return QFile::encodeName(yol);
}

class Tanıtıcı {
public:
    explicit Tanıtıcı(int fd) : fd_(fd) {}
    ~Tanıtıcı()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }
    // Closes at once and hands back the result of close(), which the destructor could not report;
    // some file systems deliver a late write error only here. fd_ is cleared first, or the
    // destructor would close the same number again.
    int Bırak()
    {
        int f = fd_;
        fd_ = -1;
        return ::close(f);
    }

private:
    int fd_;
};

void HepsiniYaz(int fd, const char *veri, qint64 uzunluk, const QString &yol)
{
    // write() may take less than it is given, so both values move on by what was taken: of 10
    // bytes with 4 accepted, 6 are left for the next round. After EINTR the same piece is tried
    // again.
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
            // Null offsets make the call use and advance the positions of the descriptors
            // themselves, so each round of up to 1 GiB goes on where the last one ended.
            const ssize_t n = ::copy_file_range(giriş, nullptr, çıkış, nullptr, size_t(1) << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return;
            if (errno == EINTR)
                continue;
            // These four codes mean that the kernel cannot copy between this pair of files, not
            // that the copy is lost. The positions have moved only past what was copied, so the
            // read loop below takes over without a gap.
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

Hata Dosyaİşlemleri::SistemHatası(int hataNo, const QString &dosya)
{
    // A used-up quota is reported like a full disk.
    if (hataNo == ENOSPC || hataNo == EDQUOT)
        return DepoHataları::DiskteYerYok();
    if (hataNo == ENOENT)
        return DepoHataları::DosyaBulunamadı(dosya);
    if (hataNo == EEXIST)
        return DepoHataları::DosyaZatenVar(dosya);
    return Hata(75, DepoHataları::ÖzgünüyleBirlikte(
                        QStringLiteral("'%1' dosyasına erişilemedi: %2.").arg(dosya, DepoHataları::SistemHatasıAçıklaması(hataNo)),
                        QString::fromLocal8Bit(std::strerror(hataNo))));
}

// Syncing a file does not make its name durable, as the name is an entry in the folder; the folder
// is therefore synced after a create, link or rename.
void Dosyaİşlemleri::KlasörüDiskeYaz(const QString &klasör)
{
    Tanıtıcı fd(::open(Yerel(klasör).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd() < 0)
        throw SistemHatası(errno, klasör);
    Eşitle(fd.fd(), klasör);
}

void Dosyaİşlemleri::BoşDosyaOluştur(const QString &yol)
{
    // O_EXCL makes a name that exists fail with EEXIST, which becomes DosyaZatenVar, so nothing is
    // overwritten.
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
        // The open stays outside this block: when it fails because the name is taken, that file is
        // not ours and must not be unlinked.
        try {
            HepsiniYaz(fd.fd(), veri.constData(), veri.size(), yol);
            Eşitle(fd.fd(), yol);
        } catch (...) {
            ::unlink(Yerel(yol).constData());
            throw;
        }
    }
    // A failure here is thrown, but the written file stays.
    KlasörüDiskeYaz(QFileInfo(yol).absolutePath());
}

// The temporary name lies in the target's own folder because rename() cannot cross file systems.
// For /v/a.db the pattern is /v/.a.db.XXXXXX, whose last six characters mkostemp fills in.
QString Dosyaİşlemleri::GeçiciAdKalıbı(const QString &hedef)
{
    const QFileInfo bilgi(hedef);
    return QDir(bilgi.absolutePath()).filePath(QStringLiteral(".") + bilgi.fileName() + QStringLiteral(".XXXXXX"));
}

// Deletes what interrupted replacements left behind; the six question marks stand for the
// characters mkostemp chose. The temporary file of a copy still under way matches too, so none may
// be running for the same target.
void Dosyaİşlemleri::ArtıklarıTemizle(const QString &hedef)
{
    const QFileInfo bilgi(hedef);
    QDir klasör(bilgi.absolutePath());
    const QStringList artıklar = klasör.entryList(
        {QStringLiteral(".") + bilgi.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QString &ad : artıklar)
        ::unlink(Yerel(klasör.filePath(ad)).constData());
}

void Dosyaİşlemleri::YerineKopyala(const QString &kaynak, const QString &hedef)
{
    Tanıtıcı giriş(::open(Yerel(kaynak).constData(), O_RDONLY | O_CLOEXEC));
    if (giriş.fd() < 0)
        throw SistemHatası(errno, kaynak);
    // What replaces a file keeps its mode, and its owner and group where
    // the process may give them.
    struct stat eski {};
    // lstat does not follow a link at the target, so a link does not count as an old file: the
    // rename replaces the link itself and the new file keeps mode 0600.
    const bool eskiVar = ::lstat(Yerel(hedef).constData(), &eski) == 0 && S_ISREG(eski.st_mode);

    QByteArray kalıp = Yerel(GeçiciAdKalıbı(hedef));
    Tanıtıcı çıkış(::mkostemp(kalıp.data(), O_CLOEXEC));   // mode 0600
    if (çıkış.fd() < 0)
        throw SistemHatası(errno, hedef);
    const QString geçici = QFile::decodeName(kalıp);
    try {
        if (eskiVar) {
            // The owner is set before the mode, because a change of owner may clear the set-user
            // and set-group bits.
            if (::fchown(çıkış.fd(), eski.st_uid, eski.st_gid) != 0 && errno != EPERM)
                throw SistemHatası(errno, geçici);
            if (::fchmod(çıkış.fd(), eski.st_mode & 07777) != 0)
                throw SistemHatası(errno, geçici);
        }
        İçeriğiAktar(giriş.fd(), çıkış.fd(), kaynak, geçici);
        Eşitle(çıkış.fd(), geçici);
        // Closed before the rename, so that a write error reported only now still leaves the old
        // target untouched.
        if (çıkış.Bırak() != 0)
            throw SistemHatası(errno, geçici);
        if (::rename(kalıp.constData(), Yerel(hedef).constData()) != 0)
            throw SistemHatası(errno, hedef);
    } catch (...) {
        ::unlink(kalıp.constData());
        throw;
    }
    KlasörüDiskeYaz(QFileInfo(hedef).absolutePath());
}

// Unlike YerineKopyala this refuses an existing target. It also carries over the source's times,
// which AynıKopyaMı later compares.
void Dosyaİşlemleri::YeniKopya(const QString &kaynak, const QString &hedef)
{
    Tanıtıcı giriş(::open(Yerel(kaynak).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (giriş.fd() < 0)
        throw SistemHatası(errno, kaynak);
    struct stat bilgi {};
    if (::fstat(giriş.fd(), &bilgi) != 0)
        throw SistemHatası(errno, kaynak);
    // Written through the descriptor that made the file: a name swapped
    // for a link meanwhile is never followed.
    Tanıtıcı çıkış(::open(Yerel(hedef).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (çıkış.fd() < 0)
        throw SistemHatası(errno, hedef);
    try {
        İçeriğiAktar(giriş.fd(), çıkış.fd(), kaynak, hedef);
        // The time is set last, so a copy cut short never passes for whole.
        const struct timespec zamanlar[2] = {bilgi.st_atim, bilgi.st_mtim};
        if (::futimens(çıkış.fd(), zamanlar) != 0)
            throw SistemHatası(errno, hedef);
        if (çıkış.Bırak() != 0)
            throw SistemHatası(errno, hedef);
    } catch (...) {
        ::unlink(Yerel(hedef).constData());
        throw;
    }
}

// Judges by size and by modification time to the nanosecond, without reading the contents. If
// either file cannot be examined the answer is false.
bool Dosyaİşlemleri::AynıKopyaMı(const QString &kaynak, const QString &kopya)
{
    struct stat a {}, b {};
    if (::stat(Yerel(kaynak).constData(), &a) != 0 || ::stat(Yerel(kopya).constData(), &b) != 0)
        return false;
    return S_ISREG(b.st_mode) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
        && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Both names must be on one file system, as a hard link requires. Between link and unlink the file
// has both names, so an interruption leaves at least one.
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
    constexpr QFile::Permissions başkaları = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                            | QFile::WriteOther | QFile::ExeOther;
    QDir().mkpath(yol);
    // An existing folder is checked as well as a new one: 0755 becomes 0700, while a mode that
    // gives group and others nothing is left as it is.
    if (QFileInfo::exists(yol) && (QFile::permissions(yol) & başkaları))
        QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return yol;
}

QString Dosyaİşlemleri::ÇalışmaKlasörü(const QString &ad)
{
    QString kök = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (kök.isEmpty())
        kök = QDir::tempPath();
    return SahibineÖzelKlasör(kök + QLatin1Char('/') + ad);
}

void Dosyaİşlemleri::DosyaSil(const QString &yol)
{
    // A file that is already gone counts as deleted.
    if (::unlink(Yerel(yol).constData()) != 0 && errno != ENOENT)
        throw SistemHatası(errno, yol);
}
