#pragma once
#include "store/SqliteBaglantisi.h"

#include <QString>
#include <QStringList>

// Each article's authors one person a row, in their order: the author list
// lists persons, and an article is found under each of its authors. The
// author field stays as typed; these rows are made from it by the store on
// every write, never by a reader.
namespace MakaleKisileri {
inline constexpr const char *Sema = "CREATE TABLE Kisiler ( Makale INTEGER NOT NULL, Sira INTEGER NOT NULL,"
                                    " Adlari TEXT NOT NULL, Soyadi TEXT NOT NULL, Tuzel INTEGER NOT NULL,"
                                    " Gorunen TEXT NOT NULL COLLATE TURKCE, PRIMARY KEY (Makale, Sira)) WITHOUT ROWID";
inline constexpr const char *DizinSemasi = "CREATE INDEX KisilerGorunen ON Kisiler(Gorunen)";

// Prepared writes of one connection, inside the caller's transaction.
class Yazici {
public:
    explicit Yazici(SqliteBaglantisi &baglanti);
    // The persons of a new article from its author field; and of a changed
    // one, replacing those it had.
    void Ekle(qint64 makale, const QString &yazarAdi);
    void Yaz(qint64 makale, const QString &yazarAdi);
    void Sil(qint64 makale);

private:
    SqliteKomutu ekle_, sil_;
};

// Makes the table and fills it from every row: a file of an earlier
// version, at its opening. The caller's transaction.
void Kur(SqliteBaglantisi &baglanti);
}
