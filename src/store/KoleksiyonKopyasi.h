#pragma once
#include <QString>
#include <atomic>
#include <optional>

// A copy of a collection's articles: an SQLite file of the collection's
// tables without the search index (the opening makes it again), packed as
// one zstd frame. `zstd -d` gives back a file the program opens.
namespace KoleksiyonKopyasi {
// Writes the copy of the collection file `kaynak` as `hedef`: under a
// temporary name beside it, flushed, then renamed, so `hedef` is the older
// copy or the new one at every moment. The copy takes the collection's
// modification time. Returns false, leaving `hedef` as it was, when the
// collection changed meanwhile or `iptal` was set; throws on a failure.
bool Yaz(const QString &kaynak, const QString &hedef, const std::atomic<bool> &iptal);
// The copy is of the collection as it is now: a packed copy with its time.
bool Guncel(const QString &kaynak, const QString &kopya);
// Unpacks a copy into a new owner-only file at `hedef`, which must not exist.
void Ac(const QString &kopya, const QString &hedef);
// The same into an open, empty file; `hedef` only names it in errors.
void Ac(const QString &kopya, int fd, const QString &hedef);
// The number of articles that the copy holds, when it says so (copies of
// earlier versions do not).
std::optional<quint64> MakaleSayisi(const QString &kopya);
}
