#pragma once
#include "accounts/Kimlikler.h"
#include "store/Veritabani.h"

#include <QString>
#include <functional>
#include <memory>

class CalismaAlani;

// Opening, compacting and closing the collection in the program folder.
namespace VeritabaniModulu {
inline const QString VeritabaniDosyasi = QStringLiteral("Makale.mde");
inline const QString HesapDosyasi = QStringLiteral("Makale.zey");
inline const QString SikistirilmisDosya = QStringLiteral("Makale.md_");
// A server collection's connection (a libpq string or "service=NAME"),
// kept in its folder in place of the file.
inline const QString SunucuDosyasi = QStringLiteral("Makale.sunucu");
inline const QString SahipHesabi = QStringLiteral("Sahip");
inline const QString OkurHesabi = QStringLiteral("Kullanici");

// Called after each named step of the compaction; tests make it throw
// to leave the files as a crash at that moment would.
using SikistirmaKancasi = std::function<void(const char *adim)>;
void SikistirmaKancasiKur(SikistirmaKancasi kanca);

// Opens the folder's collection as the open one (AcikDepo), or throws.
// Begins, beside the start's other work, the digests that the opening of
// that collection will ask for (it then takes their results).
void OzetleriOndenBaslat(const QString &klasor, const Kimlikler &kimlikler);
void VeritabaniniAc(const QString &klasor, const Kimlikler &kimlikler,
                    Veritabani::DizinKurulusu kurulus = Veritabani::DizinKurulusu::Hemen);
// The connection in the folder's Makale.sunucu (its first line that is not
// empty or a comment); empty when there is none.
QString SunucuBaglantisi(const QString &klasor);
// A collection on a server, opened by the server store, as the open one
// until the closing.
void SunucudakiniKur(std::unique_ptr<MakaleDeposu> depo);
// Where a collection lives: beside the program when one is there (either of
// its two files), else in the user's data folder, $XDG_DATA_HOME/Dervana.
QString KullanicininKlasoru();
QString KoleksiyonKlasoru(const QString &programinKlasoru);
// The user's data folder, made (owner-only) when missing.
QString KullanicininKlasorunuHazirla();
// Rewrites the collection file when that gives back enough (a tenth of it
// free, or small pages), in one pass; otherwise leaves it as it is. The
// closing runs it.
void VeritabaniniSikistir(const QString &klasor, const QString &veritabaniParolasi);
// The same as the closing runs it: the password was checked at this run's
// opening, so only the file's shape is.
void KapanistaSikistir(const QString &klasor);
// Makale.md_: a packed copy of the open collection, made on a thread of
// its own when it is missing or older than the collection (called once the
// main window shows), and the day's backup of it when the collection
// changed since the newest one. Stopping it leaves the older copies.
// The last opening found the disk too full to write the reader account:
// the collection is open, and changes cannot be saved until there is room.
bool DiskDoluAcildi();
// A number that changes with every closing: what was queued for an open
// collection is not told once it is closed.
quint64 Oturum();
// `olmadı` is called, on the copy's own thread, with why a backup could
// not be made.
void KopyayiBaslat(std::function<void(const QString &)> olmadi = {});
void KopyayiBekle();
void KopyayiDurdur();
// Each step's failure is ignored, as the closing sequence wants. A copy
// under way is stopped; then the file is compacted when that pays.
// Articles in the trash longer than `copGunu` days leave it first (none
// when it is negative).
void VeritabaniniKapat(int copGunu = -1);
// The collection opened last, handed by the start to the main window;
// null while none is open.
MakaleDeposu *AcikDepo();
// Its folder; empty for a server's or none.
QString AcikKlasor();
CalismaAlani *AcikCalismaAlani();
// As an abrupt end leaves it: the session dropped, the reader account kept.
void AnsizinBirak();
// The open collection as its SQLite file, for what only that file has;
// null while none is open.
Veritabani *AcikVeritabani();
// Credentials in force since the last opening.
const Kimlikler &GecerliKimlikler();
}
