/*
 * Stores a collection of articles in one SQLite file and keeps three things in step with each
 * article row: its persons, its search index entry and, where the file has one, the trash. Opening
 * checks the file's shape and the password first, then brings an older file up to the present
 * tables where it can be written, and sets flags that later statements adapt to. Public changes
 * open a transaction, find the row, call the private row helpers, and add to the change list only
 * after the commit. The helpers open no transaction themselves and read the old row before they
 * alter it. Long reads for other threads go through a read-only connection of their own.
 */
#include "store/Veritabani.h"
#include "base/Hata.h"

#include "accounts/ParolaOzeti.h"
#include "base/Iplikler.h"
#include "search/JetBenzeri.h"
#include "search/MetinDizini.h"
#include "store/MakaleKisileri.h"
#include "text/TurkceMetin.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <exception>
#include <iterator>
#include <thread>
#include <functional>
#include <cstring>
#include <chrono>
#include <limits>
#include <type_traits>
#include <QtGlobal>

// A row's bytes as stored, its author and title twice (each has an index).
#define SATIR_BOYU                                                                                                       \
    "2 * (length(CAST(YazarAdi AS BLOB)) + length(CAST(MakaleBasligi AS BLOB))) + length(CAST(MakaleMetni AS BLOB))"   \
    " + length(CAST(YayimYeri AS BLOB)) + ifnull(length(CAST(YayimTarihi AS BLOB)), 0) + ifnull(length(CAST(Ayrintilar AS BLOB)), 0)"

// An article by that author: the whole field, or one of its persons.
// A file without persons reads the field alone (see Sql).
#define KISIDEN(n) " OR Kimlik IN (SELECT Makale FROM Kisiler WHERE Gorunen = ?" #n ")"
// This form has no parentheses of its own because its users place it inside "(?2 = '' OR ...)",
// where one more OR changes nothing. YAZARIN brings its own pair, so it can stand alone after
// WHERE.
#define YAZARI_2 "YazarAdi = ?2" KISIDEN(2)
#define YAZARIN "(YazarAdi = ?1" KISIDEN(1) ")"

namespace {

constexpr const char *EskiBakimSemasi = "CREATE TABLE Bakim (SilinenBayt INTEGER NOT NULL)";
// The articles' table before the rest of the record was kept: a file of an
// earlier version gets the column at its opening.
constexpr const char *EskiMakalelerSemasi = "CREATE TABLE Makaleler ( Kimlik INTEGER PRIMARY KEY, YazarAdi TEXT NOT NULL COLLATE TURKCE,"
                                            " MakaleBasligi TEXT NOT NULL COLLATE TURKCE, MakaleMetni TEXT NOT NULL COLLATE TURKCE,"
                                            " YayimYeri TEXT NOT NULL COLLATE TURKCE, YayimTarihi TEXT COLLATE TURKCE)";

// Each table and index of a collection, as the program makes it; a file is
// used only when it holds these definitions and no others.
const std::vector<std::pair<QString, QString>> &Tanimlar()
{
    // The order counts: TablolariKur runs the list from top to bottom, and an index can be made
    // only after its table.
    static const std::vector<std::pair<QString, QString>> t = {
        {QStringLiteral("Makaleler"), QStringLiteral("CREATE TABLE Makaleler ( Kimlik INTEGER PRIMARY KEY,"
                                                     " YazarAdi TEXT NOT NULL COLLATE TURKCE,"
                                                     " MakaleBasligi TEXT NOT NULL COLLATE TURKCE,"
                                                     " MakaleMetni TEXT NOT NULL COLLATE TURKCE,"
                                                     " YayimYeri TEXT NOT NULL COLLATE TURKCE,"
                                                     " YayimTarihi TEXT COLLATE TURKCE, Ayrintilar TEXT)")},
        {QStringLiteral("MakalelerYazar"), QStringLiteral("CREATE INDEX MakalelerYazar ON Makaleler(YazarAdi)")},
        {QStringLiteral("MakalelerBaslik"), QStringLiteral("CREATE INDEX MakalelerBaslik ON Makaleler(MakaleBasligi)")},
        {QStringLiteral("Dogrulayici"), QStringLiteral("CREATE TABLE Dogrulayici (ParolaOzeti TEXT NOT NULL)")},
        {QStringLiteral("Bakim"), QString::fromUtf8(Veritabani::BakimSemasi)},
        {QStringLiteral("Kisiler"), QString::fromUtf8(MakaleKisileri::Sema)},
        {QStringLiteral("KisilerGorunen"), QString::fromUtf8(MakaleKisileri::DizinSemasi)},
        {QStringLiteral("Cop"), QString::fromUtf8(Veritabani::CopSemasi)},
    };
    return t;
}

// Reads by position, so a SELECT that ends here must give author, title, body, place, date and
// details in columns 0 to 5.
Makale Oku(const SqliteKomutu &k)
{
    return Makale{k.Metin(0), k.Metin(1), k.Metin(2), k.Metin(3), k.Metin(4), k.Metin(5)};
}

// Fills parameters 1 to 6 in the field order of Makale, so each statement given to it must number
// its parameters that way. Empty details are stored as NULL, which is why comparisons elsewhere
// wrap the column in ifnull.
void Bagla(SqliteKomutu &k, const Makale &m)
{
    k.Bagla(1, m.YazarAdi).Bagla(2, m.MakaleBasligi).Bagla(3, m.MakaleMetni).Bagla(4, m.YayimYeri).Bagla(5, m.YayimTarihi);
    if (k.ParametreSayisi() < 6)
        return;   // a file without the column, which cannot be written
    if (m.Ayrintilar.isEmpty())
        k.BosBagla(6);
    else
        k.Bagla(6, m.Ayrintilar);
}

// One new row, its persons and its index entry, through the prepared inserts.
void SatiriVeDizinini(SqliteBaglantisi &b, SqliteKomutu &ekle, SqliteKomutu &dizin, MakaleKisileri::Yazici *kisiler, const Makale &m)
{
    // The article goes in first, because its persons and its index entry take their row number
    // from the connection's last insert. The caller holds the transaction, so the three are kept
    // or lost together.
    Bagla(ekle, m);
    ekle.Adim();
    ekle.Sifirla();
    if (kisiler)
        kisiler->Ekle(sqlite3_last_insert_rowid(b.Tanitici()), m.YazarAdi);
    // Held in a local until the step is done, as the view bound below does not own its bytes.
    const QByteArray sozcukler = MetinDizini::Sozcukler(m.MakaleMetni);
    dizin.Bagla(1, std::string_view(sozcukler.constData(), size_t(sozcukler.size())));
    dizin.Adim();
    dizin.Sifirla();
}

QStringList IlkSutunlar(SqliteKomutu k)
{
    QStringList sonuc;
    while (k.Adim())
        sonuc.append(k.Metin(0));
    return sonuc;
}

} // namespace

// The stored hash is read through ParolaOzetiniOku, which checks the shape first: a file of the
// wrong shape is reported as damaged before the password is looked at.
void Veritabani::ParolayiDenetle(SqliteBaglantisi &baglanti, const QString &parola)
{
    if (!ParolaOzeti::Dogrula(ParolaOzetiniOku(baglanti), parola))
        throw Hatalar::GecersizParola();
}

QString Veritabani::ParolaOzetiniOku(SqliteBaglantisi &baglanti)
{
    SekliniDenetle(baglanti);
    auto k = baglanti.Hazirla("SELECT ParolaOzeti FROM Dogrulayici LIMIT 1");
    // A verifier table without a row counts as damage, not as a collection without a password.
    if (!k.Adim())
        throw Hatalar::BozukVeritabani(baglanti.Dosya());
    return k.Metin(0);
}

void Veritabani::SekliniDenetle(SqliteBaglantisi &baglanti)
{
    // Only these two tables are required. The others may be absent here, since the constructor
    // tries to add them to an older file.
    if (!baglanti.TabloVarMi("Makaleler") || !baglanti.TabloVarMi("Dogrulayici"))
        throw Hatalar::BozukVeritabani(baglanti.Dosya());
    // Built once, on the first call. A name may appear several times with different definitions,
    // each an accepted form of the same table; Bakim, for example, is listed with its present and
    // its first form.
    static const auto izinli = [] {
        auto t = Tanimlar();
        // The search index, and the tables that the engine makes for it.
        t.insert(t.end(), {{QStringLiteral("MakaleDizini"), QString::fromUtf8(MetinDizini::Sema)},
                           {QStringLiteral("MakaleDizini"), QString::fromUtf8(MetinDizini::EskiSema)},
                           {QStringLiteral("MakaleDizini_data"), QStringLiteral("CREATE TABLE 'MakaleDizini_data'(id INTEGER PRIMARY KEY, block BLOB)")},
                           {QStringLiteral("MakaleDizini_idx"),
                            QStringLiteral("CREATE TABLE 'MakaleDizini_idx'(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID")},
                           {QStringLiteral("MakaleDizini_docsize"), QStringLiteral("CREATE TABLE 'MakaleDizini_docsize'(id INTEGER PRIMARY KEY, sz BLOB)")},
                           {QStringLiteral("MakaleDizini_config"), QStringLiteral("CREATE TABLE 'MakaleDizini_config'(k PRIMARY KEY, v) WITHOUT ROWID")}});
        // The upkeep table's first form, which counted the bytes alone:
        // made again at the opening.
        t.emplace_back(QStringLiteral("Bakim"), QString::fromUtf8(EskiBakimSemasi));
        t.emplace_back(QStringLiteral("Makaleler"), QString::fromUtf8(EskiMakalelerSemasi));
        // A stale index set aside while its successor is built, as the
        // engine's rename leaves it.
        for (const char *sema : {MetinDizini::Sema, MetinDizini::EskiSema})
            t.emplace_back(QStringLiteral("MakaleDizini_eski"),
                           QString::fromUtf8(sema).replace(QStringLiteral("TABLE MakaleDizini "), QStringLiteral("TABLE \"MakaleDizini_eski\" ")));
        t.insert(t.end(), {{QStringLiteral("MakaleDizini_eski_data"), QStringLiteral("CREATE TABLE \"MakaleDizini_eski_data\"(id INTEGER PRIMARY KEY, block BLOB)")},
                           {QStringLiteral("MakaleDizini_eski_idx"),
                            QStringLiteral("CREATE TABLE \"MakaleDizini_eski_idx\"(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID")},
                           {QStringLiteral("MakaleDizini_eski_docsize"), QStringLiteral("CREATE TABLE \"MakaleDizini_eski_docsize\"(id INTEGER PRIMARY KEY, sz BLOB)")},
                           {QStringLiteral("MakaleDizini_eski_config"), QStringLiteral("CREATE TABLE \"MakaleDizini_eski_config\"(k PRIMARY KEY, v) WITHOUT ROWID")}});
        return t;
    }();
    // The comparison is by definition text, so a change to a schema string, even in its spacing,
    // shuts out files made with the earlier text unless that text is added to the list above.
    baglanti.YalnizBunlarVar(izinli);
}

// The password is checked before any of the upgrades below, so a failed opening leaves the tables
// as they were. Each upgrade has its own transaction and its own flag: one that fails is skipped,
// and the rest are still tried.
Veritabani::Veritabani(const QString &dosya, const QString &parola, DizinKurulusu kurulus) : baglanti_(dosya)
{
    baglanti_.DamgaKoy(true);
    ParolayiDenetle(baglanti_, parola);
    QString bakim;
    {
        // The scope ends this read before the upgrade starts, since SQLite refuses to drop a table
        // while a statement is still reading.
        auto k = baglanti_.Hazirla("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Bakim'");
        if (k.Adim())
            bakim = k.Metin(0);
    }
    // True only for the exact present form; a missing table leaves the text empty and so counts as
    // old.
    bakim_ = bakim == QLatin1String(BakimSemasi);
    if (!bakim_) {
        // A file of an earlier version (without the table, or with its first
        // form): counted from now on where it can be written (the closing
        // measures it until its first rewrite).
        try {
            SqliteIslemKapsami islem(baglanti_);
            if (!bakim.isEmpty())
                baglanti_.Calistir("DROP TABLE Bakim");
            // The new table gets no row here, so the counting updates match nothing and the amount
            // stays unknown, rather than starting from a false zero.
            baglanti_.Calistir(BakimSemasi);
            islem.Onayla();
            // Set after the commit, so that a failed upgrade leaves the flag false and later
            // changes do not touch a table that is not there.
            bakim_ = true;
        } catch (const Hata &) {
        }
    }
    {
        auto k = baglanti_.Hazirla("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Makaleler'");
        // The shape check has already limited the definition to the known forms, so anything other
        // than the old text has the column.
        ayrintili_ = k.Adim() && k.Metin(0) != QLatin1String(EskiMakalelerSemasi);
    }
    if (!ayrintili_) {
        // Only the table's definition changes: no row is rewritten. A file
        // that cannot be written stays as it is and reads without them.
        try {
            SqliteIslemKapsami islem(baglanti_);
            // SQLite adds the column's text to the end of the stored definition. The result equals
            // the entry in Tanimlar, so the file passes the shape check at its next opening; the
            // column must therefore stay last there, spelled the same way.
            baglanti_.Calistir("ALTER TABLE Makaleler ADD COLUMN Ayrintilar TEXT");
            islem.Onayla();
            ayrintili_ = true;
        } catch (const Hata &) {
        }
    }
    bool kisili = baglanti_.TabloVarMi("Kisiler");
    if (!kisili) {
        // A file of an earlier version: its authors' persons are made once.
        try {
            SqliteIslemKapsami islem(baglanti_);
            MakaleKisileri::Kur(baglanti_);
            islem.Onayla();
            kisili = true;
        } catch (const Hata &) {
        }
    }
    // Made only once the table is known to exist. From here on, the pointer is also the sign that
    // the file has persons: Sql and the row helpers test it.
    if (kisili)
        kisiYazici_ = std::make_unique<MakaleKisileri::Yazici>(baglanti_);
    copVar_ = baglanti_.TabloVarMi("Cop");
    if (!copVar_) {
        // A file of an earlier version gets its trash where it can be written.
        try {
            SqliteIslemKapsami islem(baglanti_);
            baglanti_.Calistir(CopSemasi);
            islem.Onayla();
            copVar_ = true;
        } catch (const Hata &) {
        }
    }
    // Comes last, when the tables have their final form for this session and the flags are set.
    DiziniDenetle(kurulus);
}

// Defined here, not in the header, because the header only declares MakaleKisileri::Yazici and a
// unique_ptr needs the full type to delete it.
Veritabani::~Veritabani() = default;

// Both forms keep the same numbering for the first five parameters, so Bagla serves either and
// leaves out the sixth when it is absent.
QByteArray Veritabani::EkleSql() const
{
    return ayrintili_ ? "INSERT INTO Makaleler (YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                      : "INSERT INTO Makaleler (YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi) VALUES (?1, ?2, ?3, ?4, ?5)";
}

// Works by plain text replacement. Without the column, "ifnull(Ayrintilar, '')" becomes
// "ifnull(NULL, '')", which gives an empty text, and the number of result columns stays the same
// for Oku.
QByteArray Veritabani::Sql(const char *sql) const
{
    QByteArray s(sql);
    if (!ayrintili_)
        s.replace("Ayrintilar", "NULL");
    // The text removed is the same macro that put it in, so the two match byte for byte.
    // "(YazarAdi = ?1 OR Kimlik IN (...))" becomes "(YazarAdi = ?1)"; a person condition written
    // by hand would not be found and would name a missing table.
    if (!kisiYazici_)
        s.replace(KISIDEN(1), "").replace(KISIDEN(2), "");
    return s;
}

// Opens no transaction; a caller that wants all the tables or none, as Olustur does, wraps the
// call in one.
void Veritabani::TablolariKur(SqliteBaglantisi &baglanti)
{
    for (const auto &[ad, tanim] : Tanimlar())
        baglanti.Calistir(tanim.toUtf8().constData());
}

void Veritabani::Olustur(const QString &dosya, const QString &parola)
{
    if (QFileInfo::exists(dosya))
        throw Hatalar::DosyaZatenVar(dosya);
    SqliteBaglantisi b(dosya, SqliteBaglantisi::Kip::Olustur);
    b.DamgaKoy(true);
    b.Calistir(SayfaBoyutuKomutu);
    // Tables, index, password hash and upkeep row go in as one transaction, so a failure part way
    // leaves no half-made schema in the file.
    SqliteIslemKapsami islem(b);
    TablolariKur(b);
    b.Calistir(MetinDizini::Sema);
    auto k = b.Hazirla("INSERT INTO Dogrulayici (ParolaOzeti) VALUES (?1)");
    k.Bagla(1, ParolaOzeti::Olustur(parola));
    k.Adim();
    // Both values are known for an empty collection: no bytes deleted, and an index that lacks no
    // rows. With this row present, the counting updates have something to add to.
    b.Calistir("INSERT INTO Bakim (SilinenBayt, DizinEksik) VALUES (0, 0)");
    islem.Onayla();
}

QStringList Veritabani::Yazarlar()
{
    QStringList yazarlar;
    YazarlariGez([&](std::string_view y) { yazarlar << QString::fromUtf8(y.data(), qsizetype(y.size())); });
    return yazarlar;
}

namespace {
// With persons, an article by two authors gives two names; without them, the whole author field is
// one name. The table is looked up on the given connection, so this works for the separate reader
// too.
void YazarlariOku(SqliteBaglantisi &b, const std::function<void(std::string_view)> &her)
{
    auto k = b.Hazirla(b.TabloVarMi("Kisiler") ? "SELECT DISTINCT Gorunen FROM Kisiler ORDER BY Gorunen ASC"
                                               : "SELECT DISTINCT YazarAdi FROM Makaleler ORDER BY YazarAdi ASC");
    while (k.Adim())
        her(k.Baytlar(0));
}
}

void Veritabani::YazarlariGez(const std::function<void(std::string_view)> &her)
{
    YazarlariOku(baglanti_, her);
}


// The function captures the file's path and not this object, so it can run on another thread and
// does not share the main connection.
MakaleDeposu::YazarOkuyucu Veritabani::AyriYazarOkuyucu()
{
    return [dosya = baglanti_.Dosya()](const std::function<void(std::string_view)> &her) {
        {
            SqliteBaglantisi b(dosya, SqliteBaglantisi::Kip::SaltOkunur);
            b.OnbellegiKucult();
            YazarlariOku(b, her);
        }
        // Called after the inner block has closed the connection, so that the memory of its cache
        // is already free when it is given back.
        IpliklerinBelleginiBirak();
    };
}

// The same names as YazarlariOku gives, but without ORDER BY, which saves the sorting under the
// Turkish collation.
QStringList Veritabani::YazarlarSirasiz()
{
    return IlkSutunlar(baglanti_.Hazirla(kisiYazici_ ? "SELECT DISTINCT Gorunen FROM Kisiler" : "SELECT DISTINCT YazarAdi FROM Makaleler"));
}

// The columns carry the TURKCE collation, so the author matches whatever the letter case. The
// order by Kimlik gives the titles in row number order.
QStringList Veritabani::YazarinBasliklari(const QString &yazar)
{
    auto k = baglanti_.Hazirla(Sql("SELECT MakaleBasligi FROM Makaleler WHERE " YAZARIN " ORDER BY Kimlik"));
    k.Bagla(1, yazar);
    return IlkSutunlar(std::move(k));
}

std::vector<Makale> Veritabani::YazarinMakaleleri(const QString &yazar)
{
    auto k = baglanti_.Hazirla(Sql(
        "SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar FROM Makaleler"
        " WHERE " YAZARIN " ORDER BY Kimlik"));
    k.Bagla(1, yazar);
    std::vector<Makale> sonuc;
    while (k.Adim())
        sonuc.push_back(Oku(k));
    return sonuc;
}

// When several articles share the title, the one with the lowest number is returned. IlkSatir uses
// the same condition and order, so an update or deletion by title reaches the article shown here;
// change the two together.
std::optional<Makale> Veritabani::BasligaGore(const QString &baslik, const QString &yazar)
{
    // An empty author stands for any author.
    auto k = baglanti_.Hazirla(Sql(
        "SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar FROM Makaleler"
        " WHERE MakaleBasligi = ?1 AND (?2 = '' OR " YAZARI_2 ") ORDER BY Kimlik LIMIT 1"));
    k.Bagla(1, baslik).Bagla(2, yazar);
    if (!k.Adim())
        return std::nullopt;
    return Oku(k);
}

QStringList Veritabani::Basliklar()
{
    return IlkSutunlar(baglanti_.Hazirla("SELECT MakaleBasligi FROM Makaleler ORDER BY MakaleBasligi ASC"));
}

std::vector<YazarVeBaslik> Veritabani::BasliklarVeYazarlar()
{
    auto k = baglanti_.Hazirla("SELECT YazarAdi, MakaleBasligi FROM Makaleler ORDER BY MakaleBasligi ASC");
    std::vector<YazarVeBaslik> sonuc;
    while (k.Adim())
        sonuc.push_back({k.Metin(0), k.Metin(1)});
    return sonuc;
}

namespace {

// INDEXED BY makes SQLite walk the title index, which already holds the order and the row numbers,
// so no body is read and nothing is sorted. The statement fails if that index is missing. A limit
// of -1 means no limit.
KimlikDizisi BaslikKimlikleriniOku(SqliteBaglantisi &b, qint64 enCok)
{
    auto k = b.Hazirla("SELECT Kimlik FROM Makaleler INDEXED BY MakalelerBaslik ORDER BY MakaleBasligi LIMIT ?1");
    k.Bagla(1, enCok);
    KimlikDizisi sonuc;
    while (k.Adim())
        sonuc.push_back(k.Tamsayi(0));
    return sonuc;
}

} // namespace

KimlikDizisi Veritabani::BaslikSirasindakiKimlikler()
{
    return BaslikKimlikleriniOku(baglanti_, -1);
}

// Gives the count and the first numbers at once, and leaves the full list to a function that can
// run elsewhere. That function reads the file as it stands when called, so a change in between can
// make its list differ from toplam and ilkler.
std::optional<MakaleDeposu::ParcaliKimlikler> Veritabani::BaslikSirasindakiKimliklerParcali(qint64 ilk)
{
    ParcaliKimlikler p;
    p.toplam = MakaleSayisi();
    p.ilkler = BaslikKimlikleriniOku(baglanti_, ilk);
    // Captures the path alone, for the same reason as AyriYazarOkuyucu.
    p.tumu = [dosya = baglanti_.Dosya()] {
        KimlikDizisi k;
        {
            SqliteBaglantisi b(dosya, SqliteBaglantisi::Kip::SaltOkunur);
            b.OnbellegiKucult();
            k = BaslikKimlikleriniOku(b, -1);
        }
        IpliklerinBelleginiBirak();
        return k;
    };
    return p;
}

std::optional<YazarVeBaslik> Veritabani::KimliginBasligi(qint64 kimlik)
{
    auto k = baglanti_.Hazirla("SELECT YazarAdi, MakaleBasligi FROM Makaleler WHERE Kimlik = ?1");
    k.Bagla(1, kimlik);
    if (!k.Adim())
        return std::nullopt;
    return YazarVeBaslik{k.Metin(0), k.Metin(1)};
}

// Reading the flag also clears it, so one repair is reported once.
bool Veritabani::DizinOnarildi()
{
    return std::exchange(dizinOnarildi_, false);
}

qint64 Veritabani::MakaleSayisi()
{
    auto k = baglanti_.Hazirla("SELECT count(*) FROM Makaleler");
    // count(*) gives one row even for an empty table, so the result of the step needs no test.
    k.Adim();
    return k.Tamsayi(0);
}

void Veritabani::Ekle(const Makale &makale)
{
    TopluEkle({makale});
}

// The changes are gathered in a local list and handed over after the commit; if a row fails,
// neither the articles nor their entries remain. A single article is listed with its title, while
// several are listed with an empty one.
void Veritabani::TopluEkle(const std::vector<Makale> &makaleler)
{
    SqliteIslemKapsami islem(baglanti_);
    auto k = baglanti_.Hazirla(EkleSql());
    auto d = baglanti_.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (last_insert_rowid(), ?1)");
    std::vector<Degisiklik> eklenen;
    for (const Makale &m : makaleler) {
        SatiriVeDizinini(baglanti_, k, d, kisiYazici_.get(), m);
        if (copVar_)
            eklenen.push_back({Degisiklik::Tur::Eklendi, sqlite3_last_insert_rowid(baglanti_.Tanitici()), -1,
                               makaleler.size() == 1 ? m.MakaleBasligi : QString(), {}, {}});
    }
    islem.Onayla();
    degisiklikler_.insert(degisiklikler_.end(), std::make_move_iterator(eklenen.begin()), std::make_move_iterator(eklenen.end()));
}

// The transaction opens with the object and stays open until Onayla, so the statements prepared
// here serve the whole import. The title is compared twice: under the column's collation, which
// lets the title index narrow the search, and then byte for byte. A stored "Ev" is found for "EV"
// by the first test and refused by the second.
Veritabani::Ekleyici::Ekleyici(Veritabani &vt)
    : vt_(vt), islem_(vt.baglanti_),
      esi_(vt.baglanti_.Hazirla(vt.Sql(
          "SELECT 1 FROM Makaleler WHERE MakaleBasligi = ?2 AND MakaleBasligi = ?2 COLLATE BINARY"
          " AND YazarAdi = ?1 COLLATE BINARY AND MakaleMetni = ?3 COLLATE BINARY AND YayimYeri = ?4 COLLATE BINARY"
          " AND ifnull(YayimTarihi, '') = ?5 COLLATE BINARY AND ifnull(Ayrintilar, '') = ifnull(?6, '') COLLATE BINARY LIMIT 1"))),
      ekle_(vt.baglanti_.Hazirla(vt.EkleSql())),
      dizin_(vt.baglanti_.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (last_insert_rowid(), ?1)"))
{
}

// Runs inside the import's own transaction, so it also sees the rows added before it: an article
// that appears twice in one import goes in once.
bool Veritabani::Ekleyici::EsiVar(const Makale &m)
{
    Bagla(esi_, m);
    const bool var = esi_.Adim();
    // Reset at once, so that no read stays open on the table while the next row is inserted.
    esi_.Sifirla();
    return var;
}

bool Veritabani::Ekleyici::Ekle(const Makale &m)
{
    if (EsiVar(m))
        return false;
    SatiriVeDizinini(vt_.baglanti_, ekle_, dizin_, vt_.kisiYazici_.get(), m);
    // Only the numbers are kept, which keeps the list small in a large import; the entries made
    // from them in Onayla have no title.
    if (vt_.copVar_)
        eklenen_.push_back(sqlite3_last_insert_rowid(vt_.baglanti_.Tanitici()));
    return true;
}

void Veritabani::Ekleyici::Onayla()
{
    islem_.Onayla();
    // Told only once they are in: an import rolled back changed nothing.
    for (const qint64 k : eklenen_)
        vt_.degisiklikler_.push_back({Degisiklik::Tur::Eklendi, k, -1, {}, {}, {}});
    eklenen_.clear();
}

// Absent dates and details arrive as empty texts, so the receiver cannot tell NULL from empty
// here.
void Veritabani::HepsiniGez(const std::function<void(const MakaleBaytlari &)> &her)
{
    auto k = baglanti_.Hazirla(Sql("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, ifnull(YayimTarihi, ''), ifnull(Ayrintilar, '')"
                                   " FROM Makaleler ORDER BY Kimlik"));
    while (k.Adim())
        her({k.Baytlar(0), k.Baytlar(1), k.Baytlar(2), k.Baytlar(3), k.Baytlar(4), k.Baytlar(5)});
}

// The body's place is left empty and its column is not read at all, so an empty body here says
// nothing about the article. KimlikleGez is the one that shows whether there is a body.
void Veritabani::KunyeleriGez(const std::function<void(const MakaleBaytlari &)> &her)
{
    auto k = baglanti_.Hazirla(Sql("SELECT YazarAdi, MakaleBasligi, YayimYeri, ifnull(YayimTarihi, ''), ifnull(Ayrintilar, '')"
                                   " FROM Makaleler ORDER BY Kimlik"));
    while (k.Adim())
        her({k.Baytlar(0), k.Baytlar(1), {}, k.Baytlar(2), k.Baytlar(3), k.Baytlar(4)});
}

// Returns the body along with the number, because DizindenSil needs the old text to take the row's
// words out of the index.
std::optional<std::pair<qint64, QString>> Veritabani::IlkSatir(const QString &baslik, const QString &yazar)
{
    auto k = baglanti_.Hazirla(Sql("SELECT Kimlik, MakaleMetni FROM Makaleler"
                                   " WHERE MakaleBasligi = ?1 AND (?2 = '' OR " YAZARI_2 ") ORDER BY Kimlik LIMIT 1"));
    k.Bagla(1, baslik).Bagla(2, yazar);
    if (!k.Adim())
        return std::nullopt;
    return std::make_pair(k.Tamsayi(0), k.Metin(1));
}

std::optional<Makale> Veritabani::Satiri(qint64 kimlik)
{
    auto k = baglanti_.Hazirla(Sql("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar FROM Makaleler WHERE Kimlik = ?1"));
    k.Bagla(1, kimlik);
    if (!k.Adim())
        return std::nullopt;
    return Oku(k);
}

// The caller holds the transaction, and eskiMetin must be the body as stored now: the index entry
// is removed by that text before the new one is added.
void Veritabani::SatiriGuncelle(qint64 kimlik, const QString &eskiMetin, const Makale &yeni)
{
    // Runs before the UPDATE, as it measures the old row. An old size of 1000 and a new one of 800
    // add 200; a new size of 1200 adds 0, since growth frees nothing. A count of -1, not known, is
    // left alone by the WHERE.
    if (bakim_) {
        // What the row gives up by getting shorter stays free in its page.
        auto sayac = baglanti_.Hazirla(Sql("UPDATE Bakim SET SilinenBayt = SilinenBayt + max(0, (SELECT " SATIR_BOYU
                                           " FROM Makaleler WHERE Kimlik = ?1) - ?2) WHERE SilinenBayt >= 0"));
        // The same sum as SATIR_BOYU, in UTF-8 bytes, and the two must change together. With 10
        // bytes of author, 20 of title, 500 of body, 5 of place, 4 of date and no details it is 2
        // * 30 + 509 = 569.
        const qint64 yeniBoy = 2 * (yeni.YazarAdi.toUtf8().size() + yeni.MakaleBasligi.toUtf8().size()) + yeni.MakaleMetni.toUtf8().size()
            + yeni.YayimYeri.toUtf8().size() + yeni.YayimTarihi.toUtf8().size() + yeni.Ayrintilar.toUtf8().size();
        sayac.Bagla(1, kimlik).Bagla(2, yeniBoy);
        sayac.Adim();
    }
    // Kimlik is ?7 in both forms, so the same bindings serve either.
    auto k = baglanti_.Hazirla(ayrintili_ ? "UPDATE Makaleler SET YazarAdi = ?1, MakaleBasligi = ?2, MakaleMetni = ?3, YayimYeri = ?4,"
                                            " YayimTarihi = ?5, Ayrintilar = ?6 WHERE Kimlik = ?7"
                                          : "UPDATE Makaleler SET YazarAdi = ?1, MakaleBasligi = ?2, MakaleMetni = ?3, YayimYeri = ?4,"
                                            " YayimTarihi = ?5 WHERE Kimlik = ?7");
    Bagla(k, yeni);
    k.Bagla(7, kimlik);
    k.Adim();
    if (kisiYazici_)
        kisiYazici_->Yaz(kimlik, yeni.YazarAdi);
    DizindenSil(kimlik, eskiMetin);
    DizineEkle(kimlik, yeni.MakaleMetni);
}

bool Veritabani::BasligaGoreGuncelle(const QString &baslik, const Makale &yeni, const QString &yazar)
{
    SqliteIslemKapsami islem(baglanti_);
    // Found inside the transaction, so no other connection can change the row between the lookup
    // and the write. An early return leaves without Onayla, and nothing is changed.
    const auto satir = IlkSatir(baslik, yazar);
    if (!satir)
        return false;
    // Read before the row is overwritten, as the change entry holds both the old and the new
    // article. Without a trash, Degisiklikler offers no list, so the extra read is left out.
    std::optional<Makale> once = copVar_ ? Satiri(satir->first) : std::nullopt;
    SatiriGuncelle(satir->first, satir->second, yeni);
    islem.Onayla();
    if (once)
        degisiklikler_.push_back({Degisiklik::Tur::Duzeltildi, satir->first, -1, yeni.MakaleBasligi, std::move(once), yeni});
    return true;
}

// Makes the same change as the update by title, but adds nothing to the change list.
bool Veritabani::KimlikleGuncelle(qint64 kimlik, const Makale &yeni)
{
    SqliteIslemKapsami islem(baglanti_);
    const auto once = Satiri(kimlik);
    if (!once)
        return false;
    SatiriGuncelle(kimlik, once->MakaleMetni, yeni);
    islem.Onayla();
    return true;
}

// Copying to the trash and counting the bytes both read the row, so either must come before the
// DELETE. With a trash nothing is counted yet; CoptenSil does that when the row leaves the trash
// for good.
qint64 Veritabani::SatiriSil(qint64 kimlik, const QString &metin)
{
    qint64 copSira = 0;
    if (copVar_) {
        copSira = CopeTasi(kimlik);   // its bytes stay in the file, in the trash
    } else if (bakim_) {
        auto sayac = baglanti_.Hazirla(Sql("UPDATE Bakim SET SilinenBayt = SilinenBayt + (SELECT " SATIR_BOYU " FROM Makaleler WHERE Kimlik = ?1)"
                                           " WHERE SilinenBayt >= 0"));
        sayac.Bagla(1, kimlik);
        sayac.Adim();
    }
    auto k = baglanti_.Hazirla("DELETE FROM Makaleler WHERE Kimlik = ?1");
    k.Bagla(1, kimlik);
    k.Adim();
    if (kisiYazici_)
        kisiYazici_->Sil(kimlik);
    DizindenSil(kimlik, metin);
    return copSira;
}

bool Veritabani::BasligaGoreSil(const QString &baslik, const QString &yazar)
{
    SqliteIslemKapsami islem(baglanti_);
    const auto satir = IlkSatir(baslik, yazar);
    if (!satir)
        return false;
    // Keeps the row's place in the trash for the change entry, since the article's own number no
    // longer finds it.
    const qint64 copSira = SatiriSil(satir->first, satir->second);
    islem.Onayla();
    if (copVar_)
        degisiklikler_.push_back({Degisiklik::Tur::Silindi, satir->first, copSira, baslik, {}, {}});
    return true;
}

// The result has one place for each number asked for, with -1 where nothing was moved. If 5 exists
// and 9 does not, {5, 9, 5} might give {12, -1, -1}: the second 5 is already gone. Without a trash
// nothing is deleted. No entry is added to the change list.
std::vector<qint64> Veritabani::KimlikleriCopeTasi(const std::vector<qint64> &kimlikler)
{
    std::vector<qint64> siralar(kimlikler.size(), -1);
    if (!copVar_)
        return siralar;
    SqliteIslemKapsami islem(baglanti_);
    auto metin = baglanti_.Hazirla("SELECT MakaleMetni FROM Makaleler WHERE Kimlik = ?1");
    for (size_t i = 0; i < kimlikler.size(); ++i) {
        metin.Bagla(1, kimlikler[i]);
        if (metin.Adim()) {
            const QString m = metin.Metin(0);
            // The body is copied and the read ended before SatiriSil deletes the row that the
            // statement stood on.
            metin.Sifirla();
            siralar[i] = SatiriSil(kimlikler[i], m);
        } else {
            metin.Sifirla();
        }
    }
    islem.Onayla();
    return siralar;
}

void Veritabani::KimlikleGez(const std::function<void(qint64, const MakaleBaytlari &)> &her)
{
    // A body's first character alone: whether it has one.
    auto k = baglanti_.Hazirla(Sql("SELECT Kimlik, YazarAdi, MakaleBasligi, substr(MakaleMetni, 1, 1), YayimYeri, ifnull(YayimTarihi, ''),"
                                   " ifnull(Ayrintilar, '') FROM Makaleler ORDER BY Kimlik"));
    while (k.Adim())
        her(k.Tamsayi(0), {k.Baytlar(1), k.Baytlar(2), k.Baytlar(3), k.Baytlar(4), k.Baytlar(5), k.Baytlar(6)});
}

// The result follows the order of the numbers asked for, with an empty place for a missing row.
// The body holds at most its first character, so these articles must not be written back as they
// are.
std::vector<std::optional<Makale>> Veritabani::KimliklerinKunyeleri(const std::vector<qint64> &kimlikler)
{
    std::vector<std::optional<Makale>> m;
    auto k = baglanti_.Hazirla(Sql("SELECT YazarAdi, MakaleBasligi, substr(MakaleMetni, 1, 1), YayimYeri, YayimTarihi, Ayrintilar"
                                   " FROM Makaleler WHERE Kimlik = ?1"));
    for (const qint64 kimlik : kimlikler) {
        k.Bagla(1, kimlik);
        m.push_back(k.Adim() ? std::optional<Makale>(Oku(k)) : std::nullopt);
        k.Sifirla();
    }
    return m;
}

// All or nothing: if one of the others is missing, the return without Onayla also undoes the
// update of the kept article and the deletions before it. A number listed twice in digerleri fails
// this way, as its row is gone the second time.
bool Veritabani::Birlestir(qint64 tutulan, const Makale &yeni, const std::vector<qint64> &digerleri)
{
    if (!copVar_)
        return false;
    SqliteIslemKapsami islem(baglanti_);
    std::optional<Makale> once = Satiri(tutulan);
    if (!once)
        return false;
    std::vector<Degisiklik> d{{Degisiklik::Tur::Duzeltildi, tutulan, -1, yeni.MakaleBasligi, once, yeni}};
    SatiriGuncelle(tutulan, once->MakaleMetni, yeni);
    for (const qint64 k : digerleri) {
        const std::optional<Makale> m = Satiri(k);
        if (!m)
            return false;
        // The title is taken from the row read above, while SatiriSil gives the place in the
        // trash, from which this article could be restored.
        d.push_back({Degisiklik::Tur::Silindi, k, SatiriSil(k, m->MakaleMetni), m->MakaleBasligi, {}, {}});
    }
    islem.Onayla();
    // Added only after the commit, the edit first and then the deletions, in the order they were
    // made.
    degisiklikler_.insert(degisiklikler_.end(), d.begin(), d.end());
    return true;
}

// Copies inside the database, without bringing the body into the program. The article's own number
// is kept in Kimlik so that a restore can use it again; the returned one is Sira, which as an
// INTEGER PRIMARY KEY is the rowid.
qint64 Veritabani::CopeTasi(qint64 kimlik)
{
    auto k = baglanti_.Hazirla(Sql("INSERT INTO Cop (Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar, Silinme, Silen)"
                                   " SELECT Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar, ?2, ''"
                                   " FROM Makaleler WHERE Kimlik = ?1"));
    k.Bagla(1, kimlik).Bagla(2, QDateTime::currentSecsSinceEpoch());
    k.Adim();
    return sqlite3_last_insert_rowid(baglanti_.Tanitici());
}

std::vector<MakaleDeposu::CoptekiMakale> Veritabani::Coptekiler()
{
    std::vector<CoptekiMakale> c;
    if (!copVar_)
        return c;
    // Latest deletion first. Times are whole seconds, so articles deleted together often tie, and
    // Sira then puts the later one first.
    auto k = baglanti_.Hazirla("SELECT Sira, YazarAdi, MakaleBasligi, Silinme, Silen FROM Cop ORDER BY Silinme DESC, Sira DESC");
    while (k.Adim())
        c.push_back({k.Tamsayi(0), k.Metin(1), k.Metin(2), k.Tamsayi(3), k.Metin(4)});
    return c;
}

// Answers in the order asked, with the article's number after the restore, or -1 where the trash
// has no such row. A row asked for twice is restored once, as its trash row is deleted in the same
// pass.
std::vector<qint64> Veritabani::CoptenGeriAl(const std::vector<qint64> &siralar)
{
    std::vector<qint64> kimlikler(siralar.size(), -1);
    if (!copVar_)
        return kimlikler;
    SqliteIslemKapsami islem(baglanti_);
    auto oku = baglanti_.Hazirla("SELECT Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar FROM Cop WHERE Sira = ?1");
    auto dolu = baglanti_.Hazirla("SELECT 1 FROM Makaleler WHERE Kimlik = ?1");
    auto ekle = baglanti_.Hazirla(Sql("INSERT INTO Makaleler (Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi, Ayrintilar)"
                                      " VALUES (?7, ?1, ?2, ?3, ?4, ?5, ?6)"));
    auto sil = baglanti_.Hazirla("DELETE FROM Cop WHERE Sira = ?1");
    QString baslik;
    for (size_t i = 0; i < siralar.size(); ++i) {
        oku.Bagla(1, siralar[i]);
        if (!oku.Adim()) {
            oku.Sifirla();
            continue;
        }
        Makale m{oku.Metin(1), oku.Metin(2), oku.Metin(3), oku.Metin(4), oku.Metin(5), oku.Metin(6)};
        // It comes back under its own number unless another article took it.
        qint64 kimlik = oku.Tamsayi(0);
        oku.Sifirla();
        // Tested inside the transaction and again for each article, so a number taken by one
        // restored earlier in this call is seen too.
        dolu.Bagla(1, kimlik);
        if (dolu.Adim())
            kimlik = -1;
        dolu.Sifirla();
        Bagla(ekle, m);
        if (kimlik >= 0)
            ekle.Bagla(7, kimlik);
        else
            ekle.BosBagla(7);
        ekle.Adim();
        ekle.Sifirla();
        // Read back in both cases, before other inserts can change it: the persons, the index and
        // the caller need the number really given.
        kimlik = sqlite3_last_insert_rowid(baglanti_.Tanitici());
        if (kisiYazici_)
            kisiYazici_->Ekle(kimlik, m.YazarAdi);
        DizineEkle(kimlik, m.MakaleMetni);
        sil.Bagla(1, siralar[i]);
        sil.Adim();
        sil.Sifirla();
        kimlikler[i] = kimlik;
        if (siralar.size() == 1)
            baslik = m.MakaleBasligi;
    }
    islem.Onayla();
    // Only a single restore is listed, with its title; for several, the caller has the returned
    // numbers alone.
    if (siralar.size() == 1 && kimlikler[0] >= 0)
        degisiklikler_.push_back({Degisiklik::Tur::GeriYuklendi, kimlikler[0], -1, baslik, {}, {}});
    return kimlikler;
}

// kosul becomes part of the statement's text and is used twice, so it must be a fixed condition on
// Cop with ?1 as its only parameter; the value itself is bound. Both callers pass a literal.
qint64 Veritabani::CoptenSil(const char *kosul, qint64 deger)
{
    SqliteIslemKapsami islem(baglanti_);
    // Their bytes are free now: the closing's rewrite counts them.
    if (bakim_) {
        // Counted before the DELETE, while the rows can still be measured. A sum over no rows is
        // NULL, which the NOT NULL column would refuse, so ifnull turns it into 0.
        auto sayac = baglanti_.Hazirla(QByteArray("UPDATE Bakim SET SilinenBayt = SilinenBayt + (SELECT ifnull(sum(" SATIR_BOYU "), 0) FROM Cop WHERE ")
                                       + kosul + ") WHERE SilinenBayt >= 0");
        sayac.Bagla(1, deger);
        sayac.Adim();
    }
    auto k = baglanti_.Hazirla(QByteArray("DELETE FROM Cop WHERE ") + kosul);
    k.Bagla(1, deger);
    k.Adim();
    // Taken right after the DELETE, before another statement can replace the count.
    const qint64 silinen = baglanti_.DegisenSatirSayisi();
    islem.Onayla();
    return silinen;
}

// False both when the file has no trash and when the row is not in it.
bool Veritabani::KaliciSil(qint64 sira)
{
    return copVar_ && CoptenSil("Sira = ?1", sira) > 0;
}

// Deletes what has been in the trash for at least gun days: for 30 the limit is 2,592,000 seconds
// ago. Zero takes everything deleted up to the present second, and a negative number does nothing.
// The product is formed in 64 bits, as from 24,856 days on it would no longer fit an int.
qint64 Veritabani::CopuBosalt(int gun)
{
    if (!copVar_ || gun < 0)
        return 0;
    return CoptenSil("Silinme <= ?1", QDateTime::currentSecsSinceEpoch() - qint64(gun) * 86400);
}
