#pragma once
#include "base/Hata.h"

#include <QByteArray>
#include <QString>
#include <ctime>

// File steps that must survive a crash or a power loss: new files are
// owner-only, and data is on disk before a name points at it.
namespace DosyaIslemleri {
Hata SistemHatasi(int hataNo, const QString &dosya);
// A file to read must be a regular one, its links followed: a FIFO would
// block the opening for ever, a device never end. Throws a Hata naming
// the file and its kind; a missing file passes, for its opening to tell.
void SiradanOlmali(const QString &dosya);

// Writes all of it to the descriptor, through interruptions.
void TumunuYaz(int fd, const char *veri, qint64 uzunluk, const QString &yol);
// Creates the file (never replacing one), writes and flushes it.
void YeniDosyaYaz(const QString &yol, const QByteArray &veri);
// Creates an empty owner-only file; fails if the name exists.
void BosDosyaOlustur(const QString &yol);
// Copies into a temporary file beside the target, flushes it, renames it
// over the target and flushes the folder. The target is whole at every
// moment, and keeps its mode, owner and group.
void YerineKopyala(const QString &kaynak, const QString &hedef);
// Makes `hedef` a second name of the finished file `kaynak`, replacing what
// was there, whole at every moment; a flushed copy with the same time
// where the folder cannot hold a second name.
void IkinciAdVer(const QString &kaynak, const QString &hedef);
// Gives a finished temporary file its name, never replacing an existing one.
void YeniAdVer(const QString &gecici, const QString &hedef);
void DosyaSil(const QString &yol);   // a missing file is not an error
void KlasoruDiskeYaz(const QString &klasor);
// Temporary files that a crash left behind for this target.
void ArtiklariTemizle(const QString &hedef);
QString GeciciAdKalibi(const QString &hedef);

// A file the program is to replace by a new one of the user's: never
// through a link, nor over another user's file (whose owner it would
// otherwise keep). Throws when it is such; a missing file is fine.
void HedefiDenetle(const QString &hedef);

// A new owner-only file under a temporary name beside `hedef` (one that
// ArtıklarıTemizle knows), removed again unless it takes that name.
class GeciciDosya {
public:
    explicit GeciciDosya(const QString &hedef);
    ~GeciciDosya();
    GeciciDosya(const GeciciDosya &) = delete;
    GeciciDosya &operator=(const GeciciDosya &) = delete;
    int fd() const { return fd_; }
    const QString &Yol() const { return yol_; }
    void Yaz(const char *veri, qint64 uzunluk);
    // Flushes it, gives it `mtime` when set, and renames it over the target;
    // then flushes the folder. What replaces a file keeps its mode, owner
    // and group, unless the file is to stay the user's alone. A new file
    // is the user's alone.
    enum Kip { EskisiGibi, YalnizSahibin };
    void Yerlestir(const struct timespec *mtime = nullptr, Kip kip = EskisiGibi);

private:
    QString hedef_, yol_;
    int fd_ = -1;
    bool yerlesti_ = false;
};
// Holds the file at `yol` open. Once it has been replaced and every other
// descriptor of it closed, giving back its blocks (seconds for a file of
// gigabytes) falls to a helper process that no one waits for, not to this
// one. The helper holds that one descriptor and nothing else. A file that
// still has a name is simply closed.
class ArkadaBirakilan {
public:
    explicit ArkadaBirakilan(const QString &yol);
    ~ArkadaBirakilan();
    ArkadaBirakilan(const ArkadaBirakilan &) = delete;
    ArkadaBirakilan &operator=(const ArkadaBirakilan &) = delete;

private:
    int fd_ = -1;
};
// One of the program's own folders: made when missing (with every missing
// folder above it, 0700), and kept the user's alone (0700). Returns the
// path; throws when it is another user's or a link.
QString SahibineOzelKlasor(const QString &yol);
// An unset or empty HOME is taken from the password database, so that no
// file of the user lands in "/".
void EvKlasorunuKur();
// Such a folder in the user's runtime folder when that is the user's own;
// else one made for this run (mkdtemp in the temporary folder), removed
// at the program's end.
QString CalismaKlasoru(const QString &ad);
}

bool DosyaVarMi(const QString &yol);
QString KlasorYoluTamamla(const QString &yol);
