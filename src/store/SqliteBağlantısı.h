#pragma once
#include <initializer_list>
#include "base/Hata.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Turns an SQLite failure into the program's error, with the engine's
// classic number where one fits.
Hata SqliteHatası(sqlite3 *bağlantı, int kod, const QString &dosya);

class SqliteKomutu;

// One connection to one database file. The Turkish collation is
// registered on it before anything else runs.
class SqliteBağlantısı {
public:
    enum class Kip { Var, Oluştur, SaltOkunur };
    SqliteBağlantısı(const QString &dosya, Kip kip = Kip::Var);
    ~SqliteBağlantısı();
    SqliteBağlantısı(const SqliteBağlantısı &) = delete;
    SqliteBağlantısı &operator=(const SqliteBağlantısı &) = delete;

    void Çalıştır(const char *sql);   // constant statements only
    // For a connection that reads each page once (an index from end to
    // end, a row or two): a small cache does, where the engine would set
    // aside 1.3 MB of our large pages at the first one.
    void ÖnbelleğiKüçült() { Çalıştır("PRAGMA cache_size=-256"); }
    SqliteKomutu Hazırla(const char *sql);
    bool TabloVarMı(const char *ad);
    // The file holds only these tables and indexes, each with one of the
    // definitions given for its name (spaces aside), and the engine's own:
    // a trigger, a view, a table redefined or anything else that the
    // program did not make is refused (3049) before any statement could
    // run it.
    void YalnızBunlarVar(const std::vector<std::pair<QString, QString>> &tanımlar);
    int DeğişenSatırSayısı() const;
    Hata HataOluştur(int kod) const;
    const QString &Dosya() const { return dosya_; }
    // The file's change counter, which every writer of the file moves on;
    // read through the engine's own handle (a second descriptor on the file
    // would drop its locks when closed).
    quint32 DeğişimSayacı();
    // Each transaction of this connection leaves in the file's user version
    // the counter that its commit gives the file: the two differ once
    // anything else has written to it.
    void DamgaKoy(bool koy) { damga_ = koy; }
    bool Damgalı() const { return damga_; }
    // The file was last written by a stamping connection.
    bool DamgasıTutuyor();
    // Rows this connection changed since its last stamp (writes outside a
    // transaction of ours): the closing stamps them.
    bool DamgasızDeğişimVar() const;
    sqlite3 *Tanıtıcı() const { return db_; }

private:
    sqlite3 *db_ = nullptr;
    QString dosya_;
    bool damga_ = false;
    qint64 damgadakiDeğişim_ = 0;
    friend class SqliteİşlemKapsamı;
};

// A prepared statement; values are always bound, never pasted in.
class SqliteKomutu {
public:
    SqliteKomutu(SqliteBağlantısı &bağlantı, sqlite3_stmt *komut) : bağlantı_(&bağlantı), komut_(komut) {}
    SqliteKomutu(SqliteKomutu &&öteki) noexcept;
    ~SqliteKomutu();
    SqliteKomutu(const SqliteKomutu &) = delete;
    SqliteKomutu &operator=(const SqliteKomutu &) = delete;
    SqliteKomutu &operator=(SqliteKomutu &&) = delete;

    SqliteKomutu &Bağla(int sıra, const QString &değer);
    SqliteKomutu &Bağla(int sıra, qint64 değer);
    SqliteKomutu &Bağla(int sıra, std::string_view utf8);
    bool Adım();          // true while a row is there
    void Sıfırla();
    QString Metin(int sütun) const;
    // The column's UTF-8 bytes in place, valid until the next step.
    std::string_view Baytlar(int sütun) const;
    qint64 Tamsayı(int sütun) const;
    bool BoşMu(int sütun) const;

private:
    SqliteBağlantısı *bağlantı_;
    sqlite3_stmt *komut_;
};

// Runs a set of writes as one transaction; rolls back unless committed.
class SqliteİşlemKapsamı {
public:
    explicit SqliteİşlemKapsamı(SqliteBağlantısı &bağlantı);
    ~SqliteİşlemKapsamı();
    void Onayla();

private:
    SqliteBağlantısı &bağlantı_;
    bool bitti_ = false;
    quint32 sayaç_ = 0;
};
