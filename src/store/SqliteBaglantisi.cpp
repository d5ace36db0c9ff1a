/*
 * Wraps an SQLite connection, its prepared statements and its write transactions, and turns engine
 * errors into the program's Hata with Turkish text. A statement is bound, stepped and read row by
 * row, then reset before it is bound again. A transaction rolls back unless Onayla completes. On a
 * connection with stamping on, Onayla stores in user_version the value that the file's change
 * counter will have after the commit; DamgasiTutuyor compares the two to learn whether the last
 * write was a stamped one.
 */
#include "store/SqliteBaglantisi.h"
#include "base/DizgeTablosu.h"
#include "base/Hata.h"

#include "text/TurkceMetin.h"

#include <QFileInfo>
#include <cerrno>
#include <sqlite3.h>

namespace {
// Long enough to ride out a short read by another program, short enough
// that a file held for good is reported soon.
constexpr int BeklemeSuresiMs = 1000;

// The collation that the schema's columns declare by this name.
int TurkceKarsilastir(void *, int aUzunluk, const void *a, int bUzunluk, const void *b)
{
    // The lengths are in bytes. Indexes on TURKCE columns are stored in this order, so a change in
    // the comparison leaves existing ones wrong until they are rebuilt.
    return TurkceMetin::KarsilastirUtf8(static_cast<const char *>(a), aUzunluk, static_cast<const char *>(b), bUzunluk);
}
}

Hata SqliteHatasi(sqlite3 *baglanti, int kod, const QString &dosya)
{
    // With a connection its own last error counts and kod is not used, so this must run before
    // another call on the connection replaces that error.
    const int genisletilmis = baglanti ? sqlite3_extended_errcode(baglanti) : kod;
    // The low byte is the primary code: SQLITE_IOERR_READ is 266, or 256 + 10, and 10 is
    // SQLITE_IOERR.
    const int birincil = genisletilmis & 0xFF;
    const int sistemHatasi = baglanti ? sqlite3_system_errno(baglanti) : 0;
    switch (birincil) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Hatalar::BozukVeritabani(dosya);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Hatalar::DosyaKullanimda(dosya);
    case SQLITE_FULL:
        return Hatalar::DiskteYerYok();
    case SQLITE_CANTOPEN:
        if (!QFileInfo::exists(dosya))
            return Hatalar::DosyaBulunamadi(dosya);
        break;
    case SQLITE_IOERR:
        if (sistemHatasi == ENOSPC)
            return Hatalar::DiskteYerYok();
        break;
    default:
        break;
    }
    const QString ileti = baglanti ? QString::fromUtf8(sqlite3_errmsg(baglanti))
                                   : QString::fromUtf8(sqlite3_errstr(kod));
    // What the user reads is Turkish; the engine's own words follow it.
    QString turkce;
    switch (birincil) {
    case SQLITE_READONLY:
        turkce = Dizge(Dz::VeritabaninaYazilamiyorDosyaYa);
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        turkce = Dizge(Dz::VeritabaninaErisimIzniYok);
        break;
    case SQLITE_CANTOPEN:
        turkce = Dizge(Dz::VeritabaniDosyasiAcilamadiDosyanin);
        break;
    case SQLITE_IOERR:
        turkce = Dizge(Dz::VeritabaniOkunurkenYaDa);
        break;
    case SQLITE_NOMEM:
        turkce = Dizge(Dz::VeritabaniIcinBellekYetersiz);
        break;
    default:
        turkce = Dizge(Dz::VeritabanindaBeklenmeyenBirHata);
        break;
    }
    if (sistemHatasi != 0)
        turkce += QLatin1Char(' ') + Hatalar::SistemHatasiAciklamasi(sistemHatasi) + QLatin1Char('.');
    return Hata(genisletilmis, Hatalar::OzgunuyleBirlikte(turkce.arg(dosya), ileti));
}

SqliteBaglantisi::SqliteBaglantisi(const QString &dosya, Kip kip) : dosya_(dosya)
{
    // SQLITE_OPEN_NOMUTEX leaves out the connection's own lock, so two threads must not use one
    // connection at the same time.
    int bayraklar = (kip == Kip::SaltOkunur ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    if (kip == Kip::Olustur)
        bayraklar |= SQLITE_OPEN_CREATE;
    else if (!QFileInfo::exists(dosya))
        throw Hatalar::DosyaBulunamadi(dosya);
    const int kod = sqlite3_open_v2(dosya.toUtf8().constData(), &db_, bayraklar, nullptr);
    if (kod != SQLITE_OK) {
        Hata h = SqliteHatasi(db_, kod, dosya);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw h;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, BeklemeSuresiMs);
    sqlite3_create_collation_v2(db_, "TURKCE", SQLITE_UTF8, nullptr, TurkceKarsilastir, nullptr);
    try {
        // Nothing in a file's schema may call a function with side effects.
        Calistir("PRAGMA trusted_schema=OFF");
        Calistir("PRAGMA synchronous=FULL");
    } catch (...) {
        sqlite3_close_v2(db_);   // no destructor runs for a throwing constructor
        db_ = nullptr;
        throw;
    }
}

SqliteBaglantisi::~SqliteBaglantisi()
{
    // Rows changed outside a SqliteIslemKapsami carry no stamp; an otherwise empty transaction
    // writes one before the connection closes.
    if (damga_ && db_ && DamgasizDegisimVar()) {
        try {
            SqliteIslemKapsami(*this).Onayla();
        } catch (...) {
            // Unstamped, the next opening only checks the index again.
        }
    }
    sqlite3_close_v2(db_);
}

Hata SqliteBaglantisi::HataOlustur(int kod) const
{
    return SqliteHatasi(db_, kod, dosya_);
}

void SqliteBaglantisi::Calistir(const char *sql)
{
    const int kod = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (kod != SQLITE_OK)
        throw HataOlustur(kod);
}

SqliteKomutu SqliteBaglantisi::Hazirla(const QByteArray &sql)
{
    return Hazirla(sql.constData());
}

SqliteKomutu SqliteBaglantisi::Hazirla(const char *sql)
{
    sqlite3_stmt *komut = nullptr;
    const int kod = sqlite3_prepare_v2(db_, sql, -1, &komut, nullptr);
    if (kod != SQLITE_OK)
        throw HataOlustur(kod);
    return SqliteKomutu(*this, komut);
}

// Throws on the first object that is not expected, which a trigger or view is whatever its name. A
// table or index passes when both name and definition match, spacing aside. Something listed in
// tanimlar but absent from the file goes unnoticed here.
void SqliteBaglantisi::YalnizBunlarVar(const std::vector<std::pair<QString, QString>> &tanimlar)
{
    // The engine's own tables, as it makes them; its automatic indexes have
    // no definition.
    static const std::vector<std::pair<QString, QString>> motorun = {
        {QStringLiteral("sqlite_sequence"), QStringLiteral("CREATE TABLE sqlite_sequence(name,seq)")},
        {QStringLiteral("sqlite_stat1"), QStringLiteral("CREATE TABLE sqlite_stat1(tbl,idx,stat)")},
        {QStringLiteral("sqlite_stat4"), QStringLiteral("CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)")},
    };
    auto k = Hazirla("SELECT type, name, ifnull(sql, '') FROM sqlite_master");
    while (k.Adim()) {
        const QString tur = k.Metin(0), ad = k.Metin(1), sql = k.Metin(2).simplified();
        const bool tabloYaDaDizin = tur == QLatin1String("table") || tur == QLatin1String("index");
        bool bizim = tabloYaDaDizin && tur == QLatin1String("index") && ad.startsWith(QLatin1String("sqlite_autoindex_")) && sql.isEmpty();
        for (const auto *liste : {&tanimlar, &motorun})
            for (const auto &[izinliAd, tanim] : *liste)
                bizim = bizim || (tabloYaDaDizin && ad == izinliAd && sql == tanim.simplified());
        if (!bizim) {
            const QString turAdi = tur == QLatin1String("trigger") ? Dizge(Dz::Tetikleyici)
                                 : tur == QLatin1String("view")    ? Dizge(Dz::Gorunum)
                                 : tur == QLatin1String("index")   ? Dizge(Dz::DizinOgesi)
                                                                   : Dizge(Dz::TabloOgesi);
            throw Hata(HataNumarasi::BozukVeritabani,
                       Dizge(Dz::VeritabanindaPrograminKendisininOlusturmadigi).arg(dosya_, turAdi, ad));
        }
    }
}

bool SqliteBaglantisi::TabloVarMi(const char *ad)
{
    auto k = Hazirla("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1");
    k.Bagla(1, QString::fromUtf8(ad));
    return k.Adim();
}

SqliteKomutu::SqliteKomutu(SqliteKomutu &&oteki) noexcept : baglanti_(oteki.baglanti_), komut_(oteki.komut_)
{
    oteki.komut_ = nullptr;
}

SqliteKomutu::~SqliteKomutu()
{
    sqlite3_finalize(komut_);
}

SqliteKomutu &SqliteKomutu::Bagla(int sira, const QString &deger)
{
    const QByteArray utf8 = deger.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this returns. A null
    // QString is bound as empty text and not as NULL; BosBagla is for that.
    const int kod = sqlite3_bind_text(komut_, sira, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (kod != SQLITE_OK)
        throw baglanti_->HataOlustur(kod);
    return *this;
}

SqliteKomutu &SqliteKomutu::Bagla(int sira, std::string_view utf8)
{
    // A view without data, such as Baytlar gives for a NULL column, is bound as NULL, while an
    // empty view of real data is bound as empty text.
    const int kod = sqlite3_bind_text64(komut_, sira, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (kod != SQLITE_OK)
        throw baglanti_->HataOlustur(kod);
    return *this;
}

SqliteKomutu &SqliteKomutu::BosBagla(int sira)
{
    const int kod = sqlite3_bind_null(komut_, sira);
    if (kod != SQLITE_OK)
        throw baglanti_->HataOlustur(kod);
    return *this;
}

int SqliteKomutu::ParametreSayisi() const
{
    return sqlite3_bind_parameter_count(komut_);
}

SqliteKomutu &SqliteKomutu::Bagla(int sira, qint64 deger)
{
    const int kod = sqlite3_bind_int64(komut_, sira, deger);
    if (kod != SQLITE_OK)
        throw baglanti_->HataOlustur(kod);
    return *this;
}

bool SqliteKomutu::Adim()
{
    const int kod = sqlite3_step(komut_);
    if (kod == SQLITE_ROW)
        return true;
    if (kod == SQLITE_DONE)
        return false;
    Hata h = baglanti_->HataOlustur(kod);
    // The error is built first, while the failed step is still the connection's last call; the
    // reset then lets the statement be used again.
    sqlite3_reset(komut_);
    throw h;
}

void SqliteKomutu::Sifirla()
{
    sqlite3_reset(komut_);
    // A reset alone keeps the bound values, and a parameter not bound next time would carry over
    // the previous one.
    sqlite3_clear_bindings(komut_);
}

QString SqliteKomutu::Metin(int sutun) const
{
    // The text is asked for before its length, since a conversion to UTF-8 may change the byte
    // count. Columns count from 0, parameters from 1.
    const auto *veri = reinterpret_cast<const char *>(sqlite3_column_text(komut_, sutun));
    return veri ? QString::fromUtf8(veri, sqlite3_column_bytes(komut_, sutun)) : QString();
}

// The view points into SQLite's memory and ends with the next Adim or Sifirla or with the
// statement, so whatever is needed longer must be copied.
std::string_view SqliteKomutu::Baytlar(int sutun) const
{
    const auto *veri = reinterpret_cast<const char *>(sqlite3_column_text(komut_, sutun));
    return veri ? std::string_view(veri, size_t(sqlite3_column_bytes(komut_, sutun))) : std::string_view();
}

qint64 SqliteKomutu::Tamsayi(int sutun) const
{
    return sqlite3_column_int64(komut_, sutun);
}

bool SqliteKomutu::BosMu(int sutun) const
{
    return sqlite3_column_type(komut_, sutun) == SQLITE_NULL;
}

SqliteIslemKapsami::SqliteIslemKapsami(SqliteBaglantisi &baglanti) : baglanti_(baglanti)
{
    // IMMEDIATE takes the write lock at once, so a busy file fails here and not halfway through
    // the changes. Transactions do not nest: a second BEGIN fails.
    baglanti_.Calistir("BEGIN IMMEDIATE");
    // No other writer can commit now, so the counter stays as read until
    // this commit moves it on by one.
    if (baglanti_.Damgali()) {
        try {
            sayac_ = baglanti_.DegisimSayaci();
        } catch (...) {
            sqlite3_exec(baglanti_.Tanitici(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

SqliteIslemKapsami::~SqliteIslemKapsami()
{
    // A COMMIT that threw leaves bitti_ false, so it is rolled back too. The call goes past
    // Calistir because a destructor must not throw.
    if (!bitti_)
        sqlite3_exec(baglanti_.Tanitici(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteIslemKapsami::Onayla()
{
    // If the counter was 41 at the BEGIN, 42 is stored and the commit moves the counter to 42 as
    // well. A later write without a stamp makes it 43, and DamgasiTutuyor then sees a difference.
    if (baglanti_.Damgali()) {
        // Writing the user version makes the commit move the counter even
        // where an exclusive lock would otherwise move it only once.
        const QByteArray komut = "PRAGMA user_version=" + QByteArray::number(qint32(sayac_ + 1));
        baglanti_.Calistir(komut.constData());
    }
    baglanti_.Calistir("COMMIT");
    bitti_ = true;
    baglanti_.damgadakiDegisim_ = sqlite3_total_changes64(baglanti_.Tanitici());
}

quint32 SqliteBaglantisi::DegisimSayaci()
{
    sqlite3_file *dosya = nullptr;
    int kod = sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &dosya);
    if (kod != SQLITE_OK || !dosya || !dosya->pMethods)
        throw HataOlustur(kod == SQLITE_OK ? SQLITE_CANTOPEN : kod);
    unsigned char b[4] = {};
    // The four bytes at offset 24 of the file header are SQLite's change counter, highest byte
    // first: 0, 0, 1, 2 is 258. They are read past the page cache, so the caller must hold a lock.
    // In WAL mode a commit need not move the counter.
    kod = dosya->pMethods->xRead(dosya, b, 4, 24);
    if (kod == SQLITE_IOERR_SHORT_READ)
        return 0;   // an empty file, not yet written
    if (kod != SQLITE_OK)
        throw HataOlustur(kod);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

bool SqliteBaglantisi::DamgasizDegisimVar() const
{
    return sqlite3_total_changes64(db_) != damgadakiDegisim_;
}

bool SqliteBaglantisi::DamgasiTutuyor()
{
    // Read under one lock, so no writer comes between the two.
    Calistir("BEGIN");
    try {
        // BEGIN alone takes no lock; this read takes it, so the stamp must be read before the
        // counter.
        auto k = Hazirla("PRAGMA user_version");
        const qint64 damga = k.Adim() ? k.Tamsayi(0) : 0;
        // user_version is a signed 32-bit number, so a counter past 2147483647 is stored as a
        // negative one; both sides are therefore compared as qint32.
        const bool tutuyor = qint32(DegisimSayaci()) == qint32(damga);
        Calistir("COMMIT");
        return tutuyor;
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int SqliteBaglantisi::DegisenSatirSayisi() const
{
    // Counts the last INSERT, UPDATE or DELETE only, and other statements leave it as it was, so
    // it is best asked right after the step.
    return sqlite3_changes(db_);
}
