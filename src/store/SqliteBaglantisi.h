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
Hata SqliteHatasi(sqlite3 *baglanti, int kod, const QString &dosya);

class SqliteKomutu;

// One connection to one database file. The Turkish collation is
// registered on it before anything else runs.
class SqliteBaglantisi {
public:
    enum class Kip { Var, Olustur, SaltOkunur };
    SqliteBaglantisi(const QString &dosya, Kip kip = Kip::Var);
    ~SqliteBaglantisi();
    SqliteBaglantisi(const SqliteBaglantisi &) = delete;
    SqliteBaglantisi &operator=(const SqliteBaglantisi &) = delete;

    void Calistir(const char *sql);   // constant statements only
    // For a connection that reads each page once (an index from end to
    // end, a row or two): a small cache does, where the engine would set
    // aside 1.3 MB of our large pages at the first one.
    void OnbellegiKucult() { Calistir("PRAGMA cache_size=-256"); }
    SqliteKomutu Hazirla(const char *sql);
    SqliteKomutu Hazirla(const QByteArray &sql);
    bool TabloVarMi(const char *ad);
    // The file holds only these tables and indexes, each with one of the
    // definitions given for its name (spaces aside), and the engine's own:
    // a trigger, a view, a table redefined or anything else that the
    // program did not make is refused (3049) before any statement could
    // run it.
    void YalnizBunlarVar(const std::vector<std::pair<QString, QString>> &tanimlar);
    int DegisenSatirSayisi() const;
    Hata HataOlustur(int kod) const;
    const QString &Dosya() const { return dosya_; }
    // The file's change counter, which every writer of the file moves on;
    // read through the engine's own handle (a second descriptor on the file
    // would drop its locks when closed).
    quint32 DegisimSayaci();
    // Each transaction of this connection leaves in the file's user version
    // the counter that its commit gives the file: the two differ once
    // anything else has written to it.
    void DamgaKoy(bool koy) { damga_ = koy; }
    bool Damgali() const { return damga_; }
    // The file was last written by a stamping connection.
    bool DamgasiTutuyor();
    // Rows this connection changed since its last stamp (writes outside a
    // transaction of ours): the closing stamps them.
    bool DamgasizDegisimVar() const;
    sqlite3 *Tanitici() const { return db_; }

private:
    sqlite3 *db_ = nullptr;
    QString dosya_;
    bool damga_ = false;
    qint64 damgadakiDegisim_ = 0;
    friend class SqliteIslemKapsami;
};

// A prepared statement; values are always bound, never pasted in.
class SqliteKomutu {
public:
    SqliteKomutu(SqliteBaglantisi &baglanti, sqlite3_stmt *komut) : baglanti_(&baglanti), komut_(komut) {}
    SqliteKomutu(SqliteKomutu &&oteki) noexcept;
    ~SqliteKomutu();
    SqliteKomutu(const SqliteKomutu &) = delete;
    SqliteKomutu &operator=(const SqliteKomutu &) = delete;
    SqliteKomutu &operator=(SqliteKomutu &&) = delete;

    SqliteKomutu &Bagla(int sira, const QString &deger);
    SqliteKomutu &Bagla(int sira, qint64 deger);
    SqliteKomutu &Bagla(int sira, std::string_view utf8);
    SqliteKomutu &BosBagla(int sira);   // NULL
    int ParametreSayisi() const;
    bool Adim();          // true while a row is there
    void Sifirla();
    QString Metin(int sutun) const;
    // The column's UTF-8 bytes in place, valid until the next step.
    std::string_view Baytlar(int sutun) const;
    qint64 Tamsayi(int sutun) const;
    bool BosMu(int sutun) const;

private:
    SqliteBaglantisi *baglanti_;
    sqlite3_stmt *komut_;
};

// Runs a set of writes as one transaction; rolls back unless committed.
class SqliteIslemKapsami {
public:
    explicit SqliteIslemKapsami(SqliteBaglantisi &baglanti);
    ~SqliteIslemKapsami();
    void Onayla();

private:
    SqliteBaglantisi &baglanti_;
    bool bitti_ = false;
    quint32 sayac_ = 0;
};
