/*
 * Takes an exclusive flock on the folder itself; the lock lasts while fd_ stays open, until the
 * destructor closes it.
 */
#include "store/KoleksiyonKilidi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString KoleksiyonKilidi::KanonikKlasor(const QString &klasor)
{
    const QString kanonik = QFileInfo(klasor).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist.
    return kanonik.isEmpty() ? QDir(klasor).absolutePath() : kanonik;
}

KoleksiyonKilidi::KoleksiyonKilidi(const QString &klasor) : klasor_(KanonikKlasor(klasor))
{
}

KoleksiyonKilidi::~KoleksiyonKilidi()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool KoleksiyonKilidi::Kilitle()
{
    if (fd_ >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(klasor_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;   // nothing to lock: the missing folder is told later
    // LOCK_NB makes this fail at once, not wait, when another holder has the folder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}
