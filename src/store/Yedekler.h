#pragma once
#include "accounts/Kimlikler.h"

#include <QDate>
#include <QString>
#include <atomic>
#include <optional>
#include <vector>

// Dated copies of a collection's articles in Yedekler/ beside it, one a
// day at most, as packed copies (the search index left out).
namespace Yedekler {
inline const QString KlasorAdi = QStringLiteral("Yedekler");

struct Yedek {
    QDate tarih;
    int sira = 1;   // a restore's backup beside the day's: 2, 3, ...
    QString yol;
    qint64 boy = 0;
    std::optional<quint64> makaleSayisi;
};
// The backups of the collection in the folder, newest first.
std::vector<Yedek> Liste(const QString &klasor);
QString YedekYolu(const QString &klasor, QDate tarih, int sira = 1);
// What the keeping rule keeps of these days: the newest 7, and the newest
// of each of the 4 latest weeks that have one. A kept day keeps all its backups.
std::vector<QDate> Tutulacaklar(std::vector<QDate> tarihler);
// Makes the packed copy Makale.md_ when it is older than the collection;
// then backs the collection up under the day's name when it changed since
// the newest backup and the day has none yet, and removes what the rule
// no longer keeps. The backup is the packed copy under a second name. Returns the backup's path, or
// empty when none was needed or `iptal` stopped it.
QString YedekAl(const QString &klasor, QDate bugun, const std::atomic<bool> &iptal);
// Replaces the collection by the backup, after a backup of the collection
// as it is (beside the day's own, "Makale-YYYY-AA-GG-2.mde.zst", when the
// day has one). Refuses while a copy of the program works on the collection.
// A missing collection is simply restored; one too damaged to be read is
// kept as it is in Yedekler/ (its path in `bozukSaklanan`). Returns the
// number of articles restored.
// `kilitBizde`: the caller holds the collection's lock already (the start).
qint64 GeriYukle(const QString &klasor, const QString &yedek, const Kimlikler &kimlikler, QDate bugun,
                 QString *bozukSaklanan = nullptr, bool kilitBizde = false);
// A backup named by path, file name or day ("2026-12-18", "2026-12-18-2").
QString YedegiBul(const QString &klasor, const QString &ad);
}
