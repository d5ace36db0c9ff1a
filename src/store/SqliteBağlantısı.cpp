/*
 * Wraps SQLite in a connection, a prepared statement and a transaction scope, and turns its
 * failure codes into Hata. A connection opens and configures the file, Hazırla gives a statement,
 * and that is bound, stepped and read column by column; a statement points back to its connection
 * for errors, so the connection has to outlive it. With stamping on, each transaction scope writes
 * into the user version the change counter that its own commit will produce. DamgasıTutuyor
 * compares the two later to tell whether something else wrote to the file, and the connection's
 * destructor stamps rows changed outside a scope.
 */
#include "store/SqliteBağlantısı.h"
#include "base/Hata.h"

#include "text/TürkçeMetin.h"

#include <QFileInfo>
#include <cerrno>
#include <sqlite3.h>

namespace {
// Long enough to ride out a short read by another program, short enough
// that a file held for good is reported soon.
constexpr int BeklemeSüresiMs = 1000;

// The collation that the schema's columns declare by this name.
int TürkçeKarşılaştır(void *, int aUzunluk, const void *a, int bUzunluk, const void *b)
{
    // Lengths are in bytes and the texts have no terminator. Indexes on columns with this
    // collation are stored in this order, so a change in the comparison leaves existing ones out
    // of order until they are rebuilt.
    return TürkçeMetin::KarşılaştırUtf8(static_cast<const char *>(a), aUzunluk, static_cast<const char *>(b), bUzunluk);
}
}

Hata SqliteHatası(sqlite3 *bağlantı, int kod, const QString &dosya)
{
    // With a connection, the code comes from its last failure and not from kod, so no other call
    // may run on it between the failure and this one.
    const int genişletilmiş = bağlantı ? sqlite3_extended_errcode(bağlantı) : kod;
    // The low byte is the primary code: 266, a failed read, gives 10, which is SQLITE_IOERR.
    const int birincil = genişletilmiş & 0xFF;
    const int sistemHatası = bağlantı ? sqlite3_system_errno(bağlantı) : 0;
    switch (birincil) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Hatalar::BozukVeritabanı(dosya);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Hatalar::DosyaKullanımda(dosya);
    case SQLITE_FULL:
        return Hatalar::DiskteYerYok();
    case SQLITE_CANTOPEN:
        if (!QFileInfo::exists(dosya))
            return Hatalar::DosyaBulunamadı(dosya);
        // The file exists but did not open; the second switch words this as a matter of
        // permissions.
        break;
    case SQLITE_IOERR:
        if (sistemHatası == ENOSPC)
            return Hatalar::DiskteYerYok();
        break;
    default:
        break;
    }
    const QString ileti = bağlantı ? QString::fromUtf8(sqlite3_errmsg(bağlantı))
                                   : QString::fromUtf8(sqlite3_errstr(kod));
    // What the user reads is Turkish; the engine's own words follow it.
    QString türkçe;
    switch (birincil) {
    case SQLITE_READONLY:
        türkçe = QStringLiteral("'%1' veritabanına yazılamıyor: dosya ya da bulunduğu klasör salt okunur.");
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        türkçe = QStringLiteral("'%1' veritabanına erişim izni yok.");
        break;
    case SQLITE_CANTOPEN:
        türkçe = QStringLiteral("'%1' veritabanı dosyası açılamadı; dosyanın ya da klasörün izinleri buna engel olabilir.");
        break;
    case SQLITE_IOERR:
        türkçe = QStringLiteral("'%1' veritabanı okunurken ya da yazılırken bir disk hatası oluştu.");
        break;
    case SQLITE_NOMEM:
        türkçe = QStringLiteral("'%1' veritabanı için bellek yetersiz.");
        break;
    default:
        türkçe = QStringLiteral("'%1' veritabanında beklenmeyen bir hata oluştu.");
        break;
    }
    if (sistemHatası != 0)
        türkçe += QLatin1Char(' ') + Hatalar::SistemHatasıAçıklaması(sistemHatası) + QLatin1Char('.');
    return Hata(genişletilmiş, Hatalar::ÖzgünüyleBirlikte(türkçe.arg(dosya), ileti));
}

SqliteBağlantısı::SqliteBağlantısı(const QString &dosya, Kip kip) : dosya_(dosya)
{
    // NOMUTEX leaves out SQLite's own locking, so two threads must not use one connection at the
    // same time.
    int bayraklar = (kip == Kip::SaltOkunur ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    if (kip == Kip::Oluştur)
        bayraklar |= SQLITE_OPEN_CREATE;
    else if (!QFileInfo::exists(dosya))
        throw Hatalar::DosyaBulunamadı(dosya);
    const int kod = sqlite3_open_v2(dosya.toUtf8().constData(), &db_, bayraklar, nullptr);
    if (kod != SQLITE_OK) {
        // A failed open usually still gives a handle, and the details of the error live in it, so
        // they are read before it is closed.
        Hata h = SqliteHatası(db_, kod, dosya);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw h;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, BeklemeSüresiMs);
    sqlite3_create_collation_v2(db_, "TURKCE", SQLITE_UTF8, nullptr, TürkçeKarşılaştır, nullptr);
    try {
        // Nothing in a file's schema may call a function with side effects.
        Çalıştır("PRAGMA trusted_schema=OFF");
        Çalıştır("PRAGMA synchronous=FULL");
    } catch (...) {
        sqlite3_close_v2(db_);   // no destructor runs for a throwing constructor
        db_ = nullptr;
        throw;
    }
}

SqliteBağlantısı::~SqliteBağlantısı()
{
    if (damga_ && db_ && DamgasızDeğişimVar()) {
        try {
            // An empty transaction is enough: its Onayla writes the stamp for rows already in the
            // file.
            SqliteİşlemKapsamı(*this).Onayla();
        } catch (...) {
            // Unstamped, the next opening only checks the index again.
        }
    }
    sqlite3_close_v2(db_);
}

Hata SqliteBağlantısı::HataOluştur(int kod) const
{
    return SqliteHatası(db_, kod, dosya_);
}

void SqliteBağlantısı::Çalıştır(const char *sql)
{
    const int kod = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (kod != SQLITE_OK)
        throw HataOluştur(kod);
}

// Only the first statement in sql is compiled; anything after it is ignored.
SqliteKomutu SqliteBağlantısı::Hazırla(const char *sql)
{
    sqlite3_stmt *komut = nullptr;
    const int kod = sqlite3_prepare_v2(db_, sql, -1, &komut, nullptr);
    if (kod != SQLITE_OK)
        throw HataOluştur(kod);
    return SqliteKomutu(*this, komut);
}

void SqliteBağlantısı::YalnızBunlarVar(const std::vector<std::pair<QString, QString>> &tanımlar)
{
    // The engine's own tables, as it makes them; its automatic indexes have
    // no definition.
    static const std::vector<std::pair<QString, QString>> motorun = {
        {QStringLiteral("sqlite_sequence"), QStringLiteral("CREATE TABLE sqlite_sequence(name,seq)")},
        {QStringLiteral("sqlite_stat1"), QStringLiteral("CREATE TABLE sqlite_stat1(tbl,idx,stat)")},
        {QStringLiteral("sqlite_stat4"), QStringLiteral("CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)")},
    };
    auto k = Hazırla("SELECT type, name, ifnull(sql, '') FROM sqlite_master");
    while (k.Adım()) {
        // Runs of whitespace count as one space, so "a,  b" matches "a, b" but not "a,b"; upper
        // and lower case must agree.
        const QString tür = k.Metin(0), ad = k.Metin(1), sql = k.Metin(2).simplified();
        const bool tabloYaDaDizin = tür == QLatin1String("table") || tür == QLatin1String("index");
        bool bizim = tabloYaDaDizin && tür == QLatin1String("index") && ad.startsWith(QLatin1String("sqlite_autoindex_")) && sql.isEmpty();
        // A name may be listed with several definitions, and one match is enough. Triggers and
        // views fail even if listed, because tabloYaDaDizin is false for them.
        for (const auto *liste : {&tanımlar, &motorun})
            for (const auto &[izinliAd, tanım] : *liste)
                bizim = bizim || (tabloYaDaDizin && ad == izinliAd && sql == tanım.simplified());
        if (!bizim) {
            const QString türAdı = tür == QLatin1String("trigger") ? QStringLiteral("tetikleyici")
                                 : tür == QLatin1String("view")    ? QStringLiteral("görünüm")
                                 : tür == QLatin1String("index")   ? QStringLiteral("dizin")
                                                                   : QStringLiteral("tablo");
            throw Hata(HataNumarası::BozukVeritabanı,
                       QStringLiteral("'%1' veritabanında programın kendisinin oluşturmadığı bir öğe var (%2 '%3'). "
                                      "Güvenlik için dosya kullanılmadı.").arg(dosya_, türAdı, ad));
        }
    }
}

bool SqliteBağlantısı::TabloVarMı(const char *ad)
{
    auto k = Hazırla("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1");
    k.Bağla(1, QString::fromUtf8(ad));
    return k.Adım();
}

SqliteKomutu::SqliteKomutu(SqliteKomutu &&öteki) noexcept : bağlantı_(öteki.bağlantı_), komut_(öteki.komut_)
{
    // The emptied source then finalizes a null pointer, which SQLite ignores; otherwise both
    // objects would finalize the same statement.
    öteki.komut_ = nullptr;
}

SqliteKomutu::~SqliteKomutu()
{
    sqlite3_finalize(komut_);
}

SqliteKomutu &SqliteKomutu::Bağla(int sıra, const QString &değer)
{
    const QByteArray utf8 = değer.toUtf8();
    // Positions start at 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because
    // utf8 is gone when this returns. A statement already stepped takes new values only after
    // Sıfırla.
    const int kod = sqlite3_bind_text(komut_, sıra, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (kod != SQLITE_OK)
        throw bağlantı_->HataOluştur(kod);
    return *this;
}

SqliteKomutu &SqliteKomutu::Bağla(int sıra, std::string_view utf8)
{
    // A view whose data pointer is null binds NULL, not an empty text.
    const int kod = sqlite3_bind_text64(komut_, sıra, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (kod != SQLITE_OK)
        throw bağlantı_->HataOluştur(kod);
    return *this;
}

SqliteKomutu &SqliteKomutu::Bağla(int sıra, qint64 değer)
{
    const int kod = sqlite3_bind_int64(komut_, sıra, değer);
    if (kod != SQLITE_OK)
        throw bağlantı_->HataOluştur(kod);
    return *this;
}

bool SqliteKomutu::Adım()
{
    const int kod = sqlite3_step(komut_);
    if (kod == SQLITE_ROW)
        return true;
    if (kod == SQLITE_DONE)
        return false;
    Hata h = bağlantı_->HataOluştur(kod);
    sqlite3_reset(komut_);
    throw h;
}

void SqliteKomutu::Sıfırla()
{
    sqlite3_reset(komut_);
    // A reset alone keeps the old values; after this, a parameter that is not bound again is NULL.
    sqlite3_clear_bindings(komut_);
}

QString SqliteKomutu::Metin(int sütun) const
{
    // The text is asked for before its length, since this call may convert the value and the
    // length must be that of the result. NULL gives a null QString.
    const auto *veri = reinterpret_cast<const char *>(sqlite3_column_text(komut_, sütun));
    return veri ? QString::fromUtf8(veri, sqlite3_column_bytes(komut_, sütun)) : QString();
}

std::string_view SqliteKomutu::Baytlar(int sütun) const
{
    const auto *veri = reinterpret_cast<const char *>(sqlite3_column_text(komut_, sütun));
    return veri ? std::string_view(veri, size_t(sqlite3_column_bytes(komut_, sütun))) : std::string_view();
}

qint64 SqliteKomutu::Tamsayı(int sütun) const
{
    // NULL reads as 0; BoşMu tells the two apart.
    return sqlite3_column_int64(komut_, sütun);
}

bool SqliteKomutu::BoşMu(int sütun) const
{
    // To be asked before the column is read as another type, as a conversion leaves the reported
    // type undefined.
    return sqlite3_column_type(komut_, sütun) == SQLITE_NULL;
}

SqliteİşlemKapsamı::SqliteİşlemKapsamı(SqliteBağlantısı &bağlantı) : bağlantı_(bağlantı)
{
    // Takes the write lock at once, so a busy file is reported here and not halfway through the
    // writes. Scopes do not nest: a BEGIN inside an open transaction fails.
    bağlantı_.Çalıştır("BEGIN IMMEDIATE");
    // No other writer can commit now, so the counter stays as read until
    // this commit moves it on by one.
    if (bağlantı_.Damgalı()) {
        try {
            sayaç_ = bağlantı_.DeğişimSayacı();
        } catch (...) {
            // The destructor does not run when the constructor throws, so the transaction has to
            // be ended here.
            sqlite3_exec(bağlantı_.Tanıtıcı(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

SqliteİşlemKapsamı::~SqliteİşlemKapsamı()
{
    if (!bitti_)
        sqlite3_exec(bağlantı_.Tanıtıcı(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteİşlemKapsamı::Onayla()
{
    // If the counter was read as 41, the stamp is 42, the value this commit gives the file. The
    // user version is a signed 32-bit number, hence the cast; DamgasıTutuyor casts both sides
    // alike.
    if (bağlantı_.Damgalı()) {
        // Writing the user version makes the commit move the counter even
        // where an exclusive lock would otherwise move it only once.
        const QByteArray komut = "PRAGMA user_version=" + QByteArray::number(qint32(sayaç_ + 1));
        bağlantı_.Çalıştır(komut.constData());
    }
    bağlantı_.Çalıştır("COMMIT");
    // Set only after COMMIT has succeeded; if it throws, the destructor still rolls back.
    bitti_ = true;
    // Rows written in this scope now count as stamped, so the closing does not stamp them again.
    bağlantı_.damgadakiDeğişim_ = sqlite3_total_changes64(bağlantı_.Tanıtıcı());
}

quint32 SqliteBağlantısı::DeğişimSayacı()
{
    sqlite3_file *dosya = nullptr;
    int kod = sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &dosya);
    if (kod != SQLITE_OK || !dosya || !dosya->pMethods)
        throw HataOluştur(kod == SQLITE_OK ? SQLITE_CANTOPEN : kod);
    unsigned char b[4] = {};
    // Reads the four bytes at offset 24 of the file header, stored high byte first: 00 00 01 02
    // gives 258.
    kod = dosya->pMethods->xRead(dosya, b, 4, 24);
    if (kod == SQLITE_IOERR_SHORT_READ)
        return 0;   // an empty file, not yet written
    if (kod != SQLITE_OK)
        throw HataOluştur(kod);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

bool SqliteBağlantısı::DamgasızDeğişimVar() const
{
    return sqlite3_total_changes64(db_) != damgadakiDeğişim_;
}

bool SqliteBağlantısı::DamgasıTutuyor()
{
    // Read under one lock, so no writer comes between the two.
    Çalıştır("BEGIN");
    try {
        // A plain BEGIN takes no lock yet; this read does, so it has to come before DeğişimSayacı.
        auto k = Hazırla("PRAGMA user_version");
        const qint64 damga = k.Adım() ? k.Tamsayı(0) : 0;
        const bool tutuyor = qint32(DeğişimSayacı()) == qint32(damga);
        Çalıştır("COMMIT");
        return tutuyor;
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int SqliteBağlantısı::DeğişenSatırSayısı() const
{
    // Counts the latest INSERT, UPDATE or DELETE only, so it is read before another one runs; an
    // UPDATE that matches nothing gives 0.
    return sqlite3_changes(db_);
}
