#pragma once
#include "accounts/Kimlikler.h"
#include "store/Veritabanı.h"

#include <QString>
#include <functional>

// Opening, compacting and closing the collection in the program folder.
namespace VeritabanıModülü {
inline const QString VeritabanıDosyası = QStringLiteral("Makale.mde");
inline const QString HesapDosyası = QStringLiteral("Makale.zey");
inline const QString SıkıştırılmışDosya = QStringLiteral("Makale.md_");
// A server collection's connection (a libpq string or "service=NAME"),
// kept in its folder in place of the file.
inline const QString SunucuDosyası = QStringLiteral("Makale.sunucu");
inline const QString SahipHesabı = QStringLiteral("Sahip");
inline const QString OkurHesabı = QStringLiteral("Kullanici");

// Called after each named step of the compaction; tests make it throw
// to leave the files as a crash at that moment would.
using SıkıştırmaKancası = std::function<void(const char *adım)>;
void SıkıştırmaKancasıKur(SıkıştırmaKancası kanca);

// Sets the shared workspace and database, or throws.
// Begins, beside the start's other work, the digests that the opening of
// that collection will ask for (it then takes their results).
void ÖzetleriÖndenBaşlat(const QString &klasör, const Kimlikler &kimlikler);
void VeritabanınıAç(const QString &klasör, const Kimlikler &kimlikler,
                    Veritabanı::DizinKuruluşu kuruluş = Veritabanı::DizinKuruluşu::Hemen);
// The connection in the folder's Makale.sunucu (its first line that is not
// empty or a comment); empty when there is none.
QString SunucuBağlantısı(const QString &klasör);
// Opens the collection on a server as the shared database, asking for a
// password through the message service when the server wants one.
void SunucuyuAç(const QString &bağlantı);
// Where a collection lives: beside the program when one is there (either of
// its two files), else in the user's data folder, $XDG_DATA_HOME/Dervana.
QString KullanıcınınKlasörü();
QString KoleksiyonKlasörü(const QString &programınKlasörü);
// The user's data folder, made (owner-only) when missing.
QString KullanıcınınKlasörünüHazırla();
// Rewrites the collection file when that gives back enough (a tenth of it
// free, or small pages), in one pass; otherwise leaves it as it is. The
// closing runs it.
void VeritabanınıSıkıştır(const QString &klasör, const QString &veritabanıParolası);
// The same as the closing runs it: the password was checked at this run's
// opening, so only the file's shape is.
void KapanıştaSıkıştır(const QString &klasör);
// Makale.md_: a packed copy of the open collection, made on a thread of
// its own when it is missing or older than the collection (called once the
// main window shows), and the day's backup of it when the collection
// changed since the newest one. Stopping it leaves the older copies.
// The last opening found the disk too full to write the reader account:
// the collection is open, and changes cannot be saved until there is room.
bool DiskDoluAçıldı();
// A number that changes with every closing: what was queued for an open
// collection is not told once it is closed.
quint64 Oturum();
// `olmadı` is called, on the copy's own thread, with why a backup could
// not be made.
void KopyayıBaşlat(std::function<void(const QString &)> olmadı = {});
void KopyayıBekle();
void KopyayıDurdur();
// Each step's failure is ignored, as the closing sequence wants. A copy
// under way is stopped; then the file is compacted when that pays.
void VeritabanınıKapat();
// The open collection as its SQLite file, for what only that file has;
// null while none is open.
Veritabanı *AçıkVeritabanı();
// Credentials in force since the last opening.
const Kimlikler &GeçerliKimlikler();
}
