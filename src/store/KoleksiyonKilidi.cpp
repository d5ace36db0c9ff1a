/*
 * Holds a non-blocking exclusive flock on the collection's folder itself, through a descriptor
 * that stays open until the destructor closes it, so no separate lock file is needed.
 */
#include "store/KoleksiyonKilidi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString KoleksiyonKilidi::KanonikKlasör(const QString &klasör)
{
    const QString kanonik = QFileInfo(klasör).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; the absolute path then stands in.
    return kanonik.isEmpty() ? QDir(klasör).absolutePath() : kanonik;
}

KoleksiyonKilidi::KoleksiyonKilidi(const QString &klasör) : klasör_(KanonikKlasör(klasör))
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
    const int fd = ::open(QFile::encodeName(klasör_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;   // nothing to lock: the missing folder is told later
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}
