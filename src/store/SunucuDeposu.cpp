/*
 * Keeps the article collection in a PostgreSQL database reached through libpq. One connection, c_,
 * serves every call: its owner opens it, checks the schema, then listens for changes made by other
 * connections. Ordinary statements go through Çalıştır, which binds Parametreler, owns the answer
 * as a Sonuç and turns failures into Hata; large scans read row by row instead and must drain the
 * connection before the next statement. A drop marks bağlı_ false, and a timer on the
 * application's thread brings the same connection back. Searches let the server narrow or settle
 * the matches, using folded copies stored beside each body.
 */
#include "store/SunucuDeposu.h"

#include "base/DizgeTablosu.h"
#include "base/GecikmeliKitaplık.h"
#include "base/Hata.h"
#include "base/İplikler.h"
#include "search/JetBenzeri.h"
#include "text/TürkçeMetin.h"

#include <libpq-fe.h>

namespace {

// libpq, loaded when a server is first used.
struct PqKitaplığı {
    GecikmeliKitaplık kitaplık = GecikmeliKitaplık::Sistem(DERVANA_PQ_KITAPLIGI);
    // A libpq function can be called as pq().Name only if it has an entry in this list.
    DERVANA_GECIKMELI_ISLEV(PQbackendPID)
    DERVANA_GECIKMELI_ISLEV(PQclear)
    DERVANA_GECIKMELI_ISLEV(PQcmdTuples)
    DERVANA_GECIKMELI_ISLEV(PQconnectdbParams)
    DERVANA_GECIKMELI_ISLEV(PQconnectionNeedsPassword)
    DERVANA_GECIKMELI_ISLEV(PQconninfoFree)
    DERVANA_GECIKMELI_ISLEV(PQconninfoParse)
    DERVANA_GECIKMELI_ISLEV(PQconsumeInput)
    DERVANA_GECIKMELI_ISLEV(PQdb)
    DERVANA_GECIKMELI_ISLEV(PQerrorMessage)
    DERVANA_GECIKMELI_ISLEV(PQexec)
    DERVANA_GECIKMELI_ISLEV(PQexecParams)
    DERVANA_GECIKMELI_ISLEV(PQfinish)
    DERVANA_GECIKMELI_ISLEV(PQfreemem)
    DERVANA_GECIKMELI_ISLEV(PQgetResult)
    DERVANA_GECIKMELI_ISLEV(PQgetisnull)
    DERVANA_GECIKMELI_ISLEV(PQgetlength)
    DERVANA_GECIKMELI_ISLEV(PQgetvalue)
    DERVANA_GECIKMELI_ISLEV(PQhost)
    DERVANA_GECIKMELI_ISLEV(PQnotifies)
    DERVANA_GECIKMELI_ISLEV(PQntuples)
    DERVANA_GECIKMELI_ISLEV(PQport)
    DERVANA_GECIKMELI_ISLEV(PQresetPoll)
    DERVANA_GECIKMELI_ISLEV(PQresetStart)
    DERVANA_GECIKMELI_ISLEV(PQresultErrorMessage)
    DERVANA_GECIKMELI_ISLEV(PQresultStatus)
    DERVANA_GECIKMELI_ISLEV(PQsendQuery)
    DERVANA_GECIKMELI_ISLEV(PQsendQueryParams)
    DERVANA_GECIKMELI_ISLEV(PQserverVersion)
    DERVANA_GECIKMELI_ISLEV(PQsetNoticeProcessor)
    DERVANA_GECIKMELI_ISLEV(PQsetSingleRowMode)
    DERVANA_GECIKMELI_ISLEV(PQsocket)
    DERVANA_GECIKMELI_ISLEV(PQstatus)
};

// One table of functions for the whole process, made at the first call; C++ makes a function's
// static once even if several threads arrive together.
const PqKitaplığı &pq()
{
    static const PqKitaplığı k;
    return k;
}

} // namespace

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <QSet>
#include <numeric>
#include <set>
#include <unordered_map>

namespace {

// Written under the key 'sema' by KoleksiyonuKur and compared by Denetle, which refuses a database
// holding another value.
constexpr const char *ŞemaSürümü = "1";

// The schema, made in one transaction with the articles. The trigger
// tells every listening copy of each change, whoever made it.
const char *const Şema[] = {
    "CREATE EXTENSION IF NOT EXISTS pg_trgm",
    "CREATE TABLE dervana_bilgi (anahtar text PRIMARY KEY, deger text NOT NULL)",
    "CREATE TABLE dervana_makaleler ("
    " kimlik bigserial PRIMARY KEY,"
    " yazar text NOT NULL, baslik text NOT NULL, metin text NOT NULL, yer text NOT NULL, tarih text,"
    " surum bigint NOT NULL DEFAULT 1,"
    " yazar_sira bytea NOT NULL, baslik_sira bytea NOT NULL,"
    " katli text NOT NULL, harfsiz text NOT NULL,"
    " kelimeler text[] COLLATE \"C\" NOT NULL, harfsiz_kelimeler text[] COLLATE \"C\" NOT NULL,"
    " bmp_disi boolean NOT NULL)",
    // Every word that any body holds or held, folded both ways: a plain
    // word is looked up here, then in the rows' word lists, and no body
    // is read. A word no longer held only costs a row here. Words compare
    // as bytes, at the same speed under any server locale.
    "CREATE TABLE dervana_sozcukler (sozcuk text COLLATE \"C\" PRIMARY KEY)",
    "CREATE FUNCTION dervana_bildir() RETURNS trigger LANGUAGE plpgsql AS"
    " $$BEGIN PERFORM pg_notify('dervana_degisti', ''); RETURN NULL; END$$",
    "CREATE TRIGGER dervana_degisti AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON dervana_makaleler"
    " FOR EACH STATEMENT EXECUTE FUNCTION dervana_bildir()",
    "DO $$BEGIN"
    " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'dervana_okur') THEN CREATE ROLE dervana_okur NOLOGIN; END IF;"
    " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'dervana_yazar') THEN CREATE ROLE dervana_yazar NOLOGIN; END IF;"
    " EXECUTE format('GRANT USAGE ON SCHEMA %I TO dervana_okur', current_schema());"
    " END$$",
    "GRANT dervana_okur TO dervana_yazar",
    "GRANT SELECT ON dervana_makaleler, dervana_bilgi, dervana_sozcukler TO dervana_okur",
    "GRANT INSERT, UPDATE, DELETE ON dervana_makaleler TO dervana_yazar",
    "GRANT INSERT ON dervana_sozcukler TO dervana_yazar",
    "GRANT USAGE ON SEQUENCE dervana_makaleler_kimlik_seq TO dervana_yazar",
};
// Made after the rows: one pass over them instead of one step per row.
const char *const Dizinler[] = {
    "CREATE INDEX dervana_makaleler_yazar ON dervana_makaleler (yazar_sira, kimlik) INCLUDE (yazar, baslik)",
    "CREATE INDEX dervana_makaleler_baslik ON dervana_makaleler (baslik_sira, kimlik)",
    "CREATE INDEX dervana_makaleler_katli ON dervana_makaleler USING gin (katli gin_trgm_ops)",
    "CREATE INDEX dervana_makaleler_harfsiz ON dervana_makaleler USING gin (harfsiz gin_trgm_ops)",
    "CREATE INDEX dervana_makaleler_kelimeler ON dervana_makaleler USING gin (kelimeler)",
    "CREATE INDEX dervana_makaleler_harfsiz_kelimeler ON dervana_makaleler USING gin (harfsiz_kelimeler)",
    "INSERT INTO dervana_sozcukler SELECT unnest(kelimeler) FROM dervana_makaleler"
    " UNION SELECT unnest(harfsiz_kelimeler) FROM dervana_makaleler",
    "CREATE INDEX dervana_sozcukler_uclu ON dervana_sozcukler USING gin (sozcuk gin_trgm_ops)",
};
// Denetle wants the schema to hold exactly these tables and views, so a table added to Şema must
// be added here too, or a new collection is refused right after it is made.
const std::set<QString> Tablolar = {QStringLiteral("dervana_bilgi"), QStringLiteral("dervana_makaleler"), QStringLiteral("dervana_sozcukler")};

// The order is shared by three places: these columns, the numbers in DERVANA_DEGERLER and the
// binding in SatırParametreleri. $10 and $11 must stay the two word lists, since DERVANA_SOZLUGE
// names them by number.
#define DERVANA_SUTUNLAR "yazar, baslik, metin, yer, tarih, yazar_sira, baslik_sira, katli, harfsiz, kelimeler, harfsiz_kelimeler, bmp_disi"
#define DERVANA_DEGERLER "$1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12"
// A row's words go into the list of words in the same statement.
#define DERVANA_SOZLUGE "WITH s AS (INSERT INTO dervana_sozcukler SELECT unnest($10::text[] || $11::text[]) ON CONFLICT DO NOTHING) "
// For the first filling of a collection. It leaves the list of words alone, because Dizinler fills
// that list from all rows at once.
constexpr const char *YalnızSatırEkle = "INSERT INTO dervana_makaleler (" DERVANA_SUTUNLAR ") VALUES (" DERVANA_DEGERLER ")";
// For single additions to a living collection: a word already in the list is passed over by ON
// CONFLICT, so common words cost no error.
constexpr const char *SatırEkle = DERVANA_SOZLUGE "INSERT INTO dervana_makaleler (" DERVANA_SUTUNLAR ") VALUES (" DERVANA_DEGERLER ")";
// Ends in an open WHERE that the caller completes. The row takes $1 to $12, so the condition's own
// values start at $13. Raising surum here is what lets SürümüyleGüncelle notice a save made in
// between.
constexpr const char *SatırıGüncelle = DERVANA_SOZLUGE "UPDATE dervana_makaleler SET (" DERVANA_SUTUNLAR ") = (" DERVANA_DEGERLER
                                       "), surum = surum + 1 WHERE ";

// The runs of letters and digits of a folded text, each once: a plain
// word of such characters stands in the text exactly where it stands in
// one of them.
bool SözcükHarfi(QChar c)
{
    // Half of a surrogate pair counts as a break, so a character beyond the BMP ends a run just as
    // a space does.
    return !c.isSurrogate() && c.isLetterOrNumber();
}

// Builds the text form of a PostgreSQL array: "ev 12 ev" gives {"ev","12"}, and a text without
// letters or digits gives {}, an empty array and not a null.
QByteArray SözcükDizisi(const QString &katlı)
{
    // The set holds views into katlı, which outlives it, so no word is copied just to find
    // repeats.
    QSet<QStringView> görülen;
    QString dizi = QStringLiteral("{");
    const qsizetype n = katlı.size();
    for (qsizetype i = 0; i < n;) {
        if (!SözcükHarfi(katlı[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && SözcükHarfi(katlı[j]))
            ++j;
        const QStringView sözcük = QStringView(katlı).mid(i, j - i);
        if (!görülen.contains(sözcük)) {
            görülen.insert(sözcük);
            // Quoted, so that a word such as NULL stays a word; a word holds
            // no quote or backslash.
            if (dizi.size() > 1)
                dizi += QLatin1Char(',');
            dizi += QLatin1Char('"') + sözcük + QLatin1Char('"');
        }
        i = j;
    }
    return (dizi + QLatin1Char('}')).toUtf8();
}

// A Jet pattern's plain runs, in order, as a LIKE on the folded copy: every
// body the pattern matches is among those it finds.
// Half of a pair of UTF-16 units has no UTF-8: it stands for any text there,
// and `tam` says the LIKE is then wider than the pattern.
QByteArray Benzeri(const QStringList &parçalar, bool *tam = nullptr)
{
    // The parts "ab" and "c%d" become %ab%c\%d%. With no parts the result is a lone %, which every
    // body matches.
    QString s = QStringLiteral("%");
    if (tam)
        *tam = true;
    for (const QString &p : parçalar) {
        for (qsizetype i = 0; i < p.size(); ++i) {
            const QChar c = p[i];
            // A whole pair is copied as it stands, and the extra step of i keeps its second half
            // from being taken for a lone one.
            if (c.isHighSurrogate() && i + 1 < p.size() && p[i + 1].isLowSurrogate()) {
                s += c;
                s += p[++i];
                continue;
            }
            if (c.isSurrogate()) {
                if (tam)
                    *tam = false;
                // Adds a wildcard unless one already ends the string. An ending of \% is a literal
                // percent sign, so it still needs one after it.
                if (!s.endsWith(QLatin1Char('%')) || s.endsWith(QLatin1String("\\%")))
                    s += QLatin1Char('%');
                continue;
            }
            // These three have a meaning in LIKE; the backslash, its default escape, makes them
            // plain characters.
            if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
                s += QLatin1Char('\\');
            s += c;
        }
        if (!s.endsWith(QLatin1Char('%')) || s.endsWith(QLatin1String("\\%")))
            s += QLatin1Char('%');
    }
    return s.toUtf8();
}

// Copies the value, so the string may outlive the result. A null column reads as an empty string
// here; where the difference matters, PQgetisnull is asked.
QString Metin(const PGresult *r, int satır, int sütun)
{
    return QString::fromUtf8(pq().PQgetvalue(r, satır, sütun), pq().PQgetlength(r, satır, sütun));
}

// A view into the result's own memory: it ends with PQclear, so whoever keeps the bytes longer
// must copy them.
std::string_view Baytlar(const PGresult *r, int satır, int sütun)
{
    return {pq().PQgetvalue(r, satır, sütun), size_t(pq().PQgetlength(r, satır, sütun))};
}

} // namespace

// Sole owner of a PGresult, cleared when this goes. Rows and columns count from zero.
struct SunucuDeposu::Sonuç {
    std::unique_ptr<PGresult, void (*)(PGresult *)> r{nullptr, pq().PQclear};
    int Satırlar() const { return pq().PQntuples(r.get()); }
    QString Metin(int satır, int sütun) const { return ::Metin(r.get(), satır, sütun); }
    // Parses the text form of a number, so it does not suit an answer asked for in binary;
    // DüzSözcüğünSatırları puts such numbers together itself.
    qint64 Tamsayı(int satır, int sütun) const { return QByteArray(pq().PQgetvalue(r.get(), satır, sütun)).toLongLong(); }
    bool Boş(int satır, int sütun) const { return pq().PQgetisnull(r.get(), satır, sütun); }
    // Rows touched by the statement. libpq gives an empty string for commands that touch none,
    // which reads as 0.
    qint64 Etkilenen() const { return QByteArray(pq().PQcmdTuples(r.get())).toLongLong(); }
};

// Values bound to a statement, never spliced into it.
struct SunucuDeposu::Parametreler {
    // Three lists of equal length: entry i of each describes $i+1. Each adding method must push to
    // all three, or later values lose their null mark or format.
    std::vector<QByteArray> değerler;
    std::vector<bool> boş;
    std::vector<int> biçimler;
    Parametreler &Metin(const QString &m) { return Utf8(m.toUtf8()); }
    Parametreler &Utf8(const QByteArray &m)
    {
        değerler.push_back(m);
        boş.push_back(false);
        biçimler.push_back(0);
        return *this;
    }
    // Format 1 sends the bytes as they are with their length, so a zero byte inside a sort key
    // does not cut it short. It also serves LIKE patterns, where the server takes the bytes as
    // text.
    Parametreler &Bayt(const QByteArray &b)
    {
        değerler.push_back(b);
        boş.push_back(false);
        biçimler.push_back(1);
        return *this;
    }
    // An empty value keeps its place in the lists, and İşaretçiler hands it over as a null
    // pointer, which libpq sends as SQL NULL.
    Parametreler &Hiç()
    {
        değerler.emplace_back();
        boş.push_back(true);
        biçimler.push_back(0);
        return *this;
    }
    Parametreler &Sayı(qint64 n) { return Metin(QString::number(n)); }
    // A title's sort key, and its author's (null for any author).
    Parametreler &BaşlıkVeYazar(const QString &başlık, const QString &yazar)
    {
        // Adds exactly two values in either case, so the numbers used in the SQL do not depend on
        // whether an author was given.
        Bayt(TürkçeMetin::SıralamaAnahtarı(başlık));
        return yazar.isEmpty() ? Hiç() : Bayt(TürkçeMetin::SıralamaAnahtarı(yazar));
    }
    int Sayısı() const { return int(değerler.size()); }
    // The pointers borrow from değerler: this object must live, and nothing be added to it, until
    // libpq has taken the values.
    std::vector<const char *> İşaretçiler() const
    {
        std::vector<const char *> p;
        for (size_t i = 0; i < değerler.size(); ++i)
            p.push_back(boş[i] ? nullptr : değerler[i].constData());
        return p;
    }
    // libpq heeds these lengths for binary values only; a text value ends at its zero byte.
    std::vector<int> Boylar() const
    {
        std::vector<int> b;
        for (const QByteArray &d : değerler)
            b.push_back(int(d.size()));
        return b;
    }
};

// Connects, then checks what the database holds. Opened with Açılış::Boş it accepts an empty
// schema and does not listen; KoleksiyonuKur does the full check and starts listening once the
// tables exist.
SunucuDeposu::SunucuDeposu(const QString &bağlantı, Açılış açılış, ParolaSorucu sor)
    : bağlantı_(bağlantı), sor_(std::move(sor))
{
    Bağlan();
    try {
        Denetle(açılış);
        if (açılış == Açılış::Koleksiyon)
            Dinle();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection is closed here.
        pq().PQfinish(c_);
        c_ = nullptr;
        throw;
    }
}

// The notifier watches the connection's socket and the timer polls the connection, so both go
// before it is closed.
SunucuDeposu::~SunucuDeposu()
{
    dinleyici_.reset();
    yenidenBağlan_.reset();
    pq().PQfinish(c_);
}

// Throws unless it leaves a live connection of an accepted version with its session settings made.
// On failure c_ is null, so the caller has nothing to close.
void SunucuDeposu::Bağlan()
{
    const QByteArray dizge = bağlantı_.toUtf8();
    // The second round is reached only when the first failed for want of a password and the user
    // gave one.
    for (int deneme = 0; deneme < 2; ++deneme) {
        const QByteArray parola = parola_.toUtf8();
        // The user's own values come after ours and win; keepalives notice
        // a cut network while the program is idle.
        std::vector<const char *> anahtarlar = {"connect_timeout", "keepalives_idle", "keepalives_interval", "keepalives_count",
                                                "fallback_application_name", "dbname"};
        // The order matches the names above. An idle connection is probed after 10 seconds, then
        // every 5, and given up after 3 lost probes: about 25 seconds for a dead network.
        std::vector<const char *> değerler = {"5", "10", "5", "3", "dervana", dizge.constData()};
        if (!parola_.isEmpty()) {
            // Placed after dbname, whose string libpq expands in place, so the password typed by
            // the user is the one that counts.
            anahtarlar.push_back("password");
            değerler.push_back(parola.constData());
        }
        // libpq reads both lists up to a null name.
        anahtarlar.push_back(nullptr);
        değerler.push_back(nullptr);
        // Frees the failed connection of the first round; PQfinish takes a null pointer without
        // harm.
        pq().PQfinish(c_);
        // The final 1 asks libpq to expand dbname as a whole connection string, which is how
        // bağlantı_ reaches it.
        c_ = pq().PQconnectdbParams(anahtarlar.data(), değerler.data(), 1);
        if (pq().PQstatus(c_) == CONNECTION_OK)
            break;
        // Asks only if the server wanted a password and none was sent. An empty answer falls
        // through to the ordinary connection error.
        if (deneme == 0 && pq().PQconnectionNeedsPassword(c_) && sor_ && parola_.isEmpty()) {
            parola_ = sor_(QString::fromUtf8(pq().PQhost(c_)));
            if (!parola_.isEmpty())
                continue;
        }
        // Host, port, database and message all belong to the connection, so they are copied before
        // it is closed.
        const QString yer = QStringLiteral("%1:%2/%3").arg(QString::fromUtf8(pq().PQhost(c_)), QString::fromUtf8(pq().PQport(c_)), QString::fromUtf8(pq().PQdb(c_)));
        const QString özgün = QString::fromUtf8(pq().PQerrorMessage(c_)).trimmed();
        pq().PQfinish(c_);
        c_ = nullptr;
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Hatalar::ÖzgünüyleBirlikte(Dizge(590).arg(yer), özgün));
    }
    // Set before the settings below, since Çalıştır refuses to run while it is false.
    bağlı_ = true;
    // The server's notices (an existing role, say) are not the user's business.
    pq().PQsetNoticeProcessor(c_, [](void *, const char *) {}, nullptr);
    SürümüDenetle();
    // Our own statements see the same text on every server.
    Çalıştır("SET client_encoding = 'UTF8'");
    Çalıştır("SET standard_conforming_strings = on");
}

// The number of steps KoleksiyonuKur reports as -1, -2 and so on. It counts the statement that
// fills the list of words as well as the indexes.
int SunucuDeposu::DizinSayısı()
{
    return int(std::size(Dizinler));
}

// Takes a connection string in any form libpq reads, lets libpq split it, and writes it again as
// name='value' pairs without the password and the options not given. Throws if libpq cannot parse
// it.
QString SunucuDeposu::ParolasızBağlantı(const QString &bağlantı)
{
    char *hata = nullptr;
    PQconninfoOption *seçenekler = pq().PQconninfoParse(bağlantı.toUtf8().constData(), &hata);
    if (!seçenekler) {
        const QString neden = hata ? QString::fromUtf8(hata).trimmed() : QString();
        // libpq allocated the message, so libpq frees it, once it has been copied.
        pq().PQfreemem(hata);
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(590).arg(neden));
    }
    QStringList çiftler;
    for (PQconninfoOption *s = seçenekler; s->keyword; ++s) {
        if (!s->val || qstrcmp(s->keyword, "password") == 0)
            continue;
        QString değer = QString::fromUtf8(s->val);
        // Backslashes are doubled first; in the other order, those put before quotes would be
        // doubled too. The value a'b is written as 'a\'b'.
        değer.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        çiftler << QStringLiteral("%1='%2'").arg(QString::fromUtf8(s->keyword), değer);
    }
    pq().PQconninfoFree(seçenekler);
    return çiftler.join(QLatin1Char(' '));
}

int SunucuDeposu::SunucuSürümü() const
{
    return c_ ? pq().PQserverVersion(c_) : 0;
}

// Closes the connection itself before throwing, because Bağlan does not catch what is thrown here.
void SunucuDeposu::SürümüDenetle()
{
    const int sürüm = pq().PQserverVersion(c_);
    if (sürüm < EnEskiSürüm) {
        // Two version schemes: 90624 is shown as 9.6 and 140005 as 14, since from 10 on the first
        // part alone names the release.
        auto ad = [](int s) { return s >= 100000 ? QString::number(s / 10000) : QStringLiteral("%1.%2").arg(s / 10000).arg(s / 100 % 100); };
        pq().PQfinish(c_);
        c_ = nullptr;
        bağlı_ = false;
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(591).arg(ad(sürüm), ad(EnEskiSürüm)));
    }
}

// The steps lean on each other: the set of tables is settled first, then the schema version is
// read from one of them, then the rights are asked. The answer on rights is kept in yazılabilir_.
void SunucuDeposu::Denetle(Açılış açılış)
{
    // Read nothing of a database whose tables are not ours alone.
    const Sonuç r = Çalıştır("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                             " WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'v', 'm', 'f') ORDER BY 1");
    // Tables, partitioned and foreign tables and both kinds of view are counted. Indexes and
    // sequences are not, so those the schema makes itself do not upset the comparison.
    std::set<QString> bulunan;
    for (int i = 0; i < r.Satırlar(); ++i)
        bulunan.insert(r.Metin(i, 0));
    QStringList adlar(bulunan.begin(), bulunan.end());
    if (açılış == Açılış::Boş) {
        if (!bulunan.empty())
            throw Hata(HataNumarası::BozukVeritabanı, Dizge(594).arg(adlar.join(QStringLiteral(", "))));
        return;
    }
    if (bulunan.empty())
        throw Hata(HataNumarası::TabloYok, Dizge(592));
    if (bulunan != Tablolar) {
        // Names the tables that do not belong, if there are some. When tables are only missing, it
        // names those that were found.
        QStringList yabancı;
        for (const QString &a : adlar)
            if (!Tablolar.count(a))
                yabancı << a;
        throw Hata(HataNumarası::BozukVeritabanı, Dizge(593).arg((yabancı.isEmpty() ? adlar : yabancı).join(QStringLiteral(", "))));
    }
    const Sonuç ş = Çalıştır("SELECT deger FROM dervana_bilgi WHERE anahtar = 'sema'");
    // No row, or an unknown version, both refuse the database; the missing row is shown as "?".
    if (ş.Satırlar() != 1 || ş.Metin(0, 0) != QLatin1String(ŞemaSürümü))
        throw Hata(HataNumarası::BozukVeritabanı, Dizge(606).arg(ş.Satırlar() ? ş.Metin(0, 0) : QStringLiteral("?")));
    const Sonuç y = Çalıştır("SELECT has_table_privilege('dervana_makaleler', 'INSERT') AND has_table_privilege('dervana_makaleler', 'UPDATE')"
                             " AND has_table_privilege('dervana_makaleler', 'DELETE')");
    // All three rights are needed, so a member of dervana_okur alone gets a collection it can only
    // read. The server writes true as t.
    yazılabilir_ = y.Metin(0, 0) == QLatin1String("t");
}

// LISTEN belongs to a session and the socket to a connection, so this runs again after each
// reconnection.
void SunucuDeposu::Dinle()
{
    Çalıştır("LISTEN dervana_degisti");
    // Only a thread with the window's loop hears the socket; others ask
    // with BildirimleriOku.
    QCoreApplication *uygulama = QCoreApplication::instance();
    if (!uygulama || QThread::currentThread() != uygulama->thread())
        return;
    dinleyici_ = std::make_unique<QSocketNotifier>(pq().PQsocket(c_), QSocketNotifier::Read);
    QObject::connect(dinleyici_.get(), &QSocketNotifier::activated, [this] { BildirimleriOku(); });
}

// Takes in what the socket holds without waiting for more. No statement of ours is running here,
// so news may be told at once.
void SunucuDeposu::BildirimleriOku()
{
    if (!bağlı_)
        return;
    if (!pq().PQconsumeInput(c_) || pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        return;
    }
    BildirimleriTopla(true);
}

// Empties libpq's queue of notifications into one flag, so ten changes heard together are told
// once. The flag stays up until someone can be told. `hemen` says whether the callback may run
// now.
void SunucuDeposu::BildirimleriTopla(bool hemen)
{
    const int ben = pq().PQbackendPID(c_);
    while (PGnotify *b = pq().PQnotifies(c_)) {
        // A notification sent by this same connection comes from our own statement and is not
        // news.
        if (b->be_pid != ben)
            değişimBekliyor_ = true;
        pq().PQfreemem(b);
    }
    if (!değişimBekliyor_ || !değişince_)
        return;
    if (hemen) {
        // Lowered before the call: the callback may run statements that lead back here, and a
        // raised flag would have it told again.
        değişimBekliyor_ = false;
        değişince_();
        return;
    }
    // Heard in the middle of a statement of ours: told once it is over.
    if (dinleyici_)
        QTimer::singleShot(0, dinleyici_.get(), [this] {
            // Several statements may each have set such a timer; the first to fire lowers the flag
            // and the rest do nothing. With the notifier as its context, a timer is dropped if the
            // notifier is deleted first.
            if (değişimBekliyor_ && değişince_) {
                değişimBekliyor_ = false;
                değişince_();
            }
        });
}

bool SunucuDeposu::Bağlı() const
{
    return bağlı_;
}

// Marks the connection lost and starts the retries. A second call for the same loss returns at
// once, so the callback hears of it once.
void SunucuDeposu::Koptu()
{
    if (!bağlı_)
        return;
    bağlı_ = false;
    // Often called from the notifier's own signal: it goes once that is over.
    if (dinleyici_) {
        // Silenced at once, since a dead socket can go on reporting itself readable until the
        // deferred deletion happens.
        dinleyici_->setEnabled(false);
        dinleyici_.release()->deleteLater();
    }
    if (bağlantıDeğişince_)
        bağlantıDeğişince_(false);
    // A timer needs an event loop, so a copy on another thread stays disconnected and its
    // statements throw.
    QCoreApplication *uygulama = QCoreApplication::instance();
    if (!uygulama || QThread::currentThread() != uygulama->thread())
        return;
    if (!yenidenBağlan_) {
        yenidenBağlan_ = std::make_unique<QTimer>();
        QObject::connect(yenidenBağlan_.get(), &QTimer::timeout, [this] { YenidenBağlanmayıDene(); });
    }
    // Makes the first attempt half a second from now, and sets the pace of later ones.
    yenidenBağlan_->start(500);
}

// Ticks every 500 ms while waiting to start and every 50 ms while an attempt is under way;
// yenidenBağlanıyor_ says which. The reset reuses c_ with its first parameters, the password
// included.
void SunucuDeposu::YenidenBağlanmayıDene()
{
    // One step of a connection that does not hold the window: started,
    // then polled at each tick until it is made or fails.
    if (!yenidenBağlanıyor_) {
        // The attempt could not even be started; the timer is left running and tries again at its
        // next tick.
        if (!pq().PQresetStart(c_))
            return;
        yenidenBağlanıyor_ = true;
        yenidenBağlan_->setInterval(50);
    }
    switch (pq().PQresetPoll(c_)) {
    case PGRES_POLLING_OK:
        break;
    case PGRES_POLLING_FAILED:
        yenidenBağlanıyor_ = false;
        yenidenBağlan_->setInterval(500);
        return;
    // Still waiting for the network: the next tick asks again.
    default:
        return;
    }
    yenidenBağlanıyor_ = false;
    yenidenBağlan_->stop();
    // Needed by the statements below. The new session has none of the old one's settings, and the
    // database may have changed, so it is set up and checked as at the first opening.
    bağlı_ = true;
    try {
        Çalıştır("SET client_encoding = 'UTF8'");
        Çalıştır("SET standard_conforming_strings = on");
        Denetle(Açılış::Koleksiyon);
        Dinle();
    } catch (const Hata &) {
        // Still true means that the server answered but the database was refused, so the retries
        // are started again here. False means the connection dropped once more, and Koptu has
        // already done it.
        if (bağlı_) {
            bağlı_ = false;
            yenidenBağlan_->start(500);
        }
        return;
    }
    if (bağlantıDeğişince_)
        bağlantıDeğişince_(true);
    // What changed meanwhile was not heard.
    if (değişince_)
        değişince_();
}

// PQexecParams takes a single statement per call, which is why Şema and Dizinler are run one entry
// at a time.
SunucuDeposu::Sonuç SunucuDeposu::Çalıştır(const char *sql)
{
    return Çalıştır(sql, Parametreler{});
}

// Runs a statement and waits for it. Throws SunucuyaBağlanılamadı if the connection is or becomes
// lost, and SunucuİşlemYapmadı with the server's message if the statement alone failed. `ikili`
// asks for the answer in binary.
SunucuDeposu::Sonuç SunucuDeposu::Çalıştır(const char *sql, const Parametreler &p, bool ikili)
{
    if (!bağlı_)
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(595));
    const auto değerler = p.İşaretçiler();
    const auto boylar = p.Boylar();
    Sonuç s;
    // No types are given, so the server infers them from the SQL; a value that is only tested for
    // null needs a cast there, such as $2::bytea.
    s.r.reset(pq().PQexecParams(c_, sql, p.Sayısı(), nullptr, değerler.data(), boylar.data(), p.biçimler.data(), ikili ? 1 : 0));
    const ExecStatusType durum = pq().PQresultStatus(s.r.get());
    if (durum == PGRES_COMMAND_OK || durum == PGRES_TUPLES_OK) {
        // Notifications arrive along with answers, and the socket may not wake the notifier for
        // those already read, so they are picked up here.
        BildirimleriTopla(false);
        return s;
    }
    // Asked before the error is reported, since a lost connection also shows up as a failed
    // statement.
    if (pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(595));
    }
    throw Hata(HataNumarası::SunucuİşlemYapmadı, Dizge(597).arg(QString::fromUtf8(pq().PQresultErrorMessage(s.r.get())).trimmed()));
}

// Gives the twelve values of a row in the order of DERVANA_SUTUNLAR. The sort keys, folded copies
// and word lists are all derived here from the article, so they stay in step with its text on each
// write.
SunucuDeposu::Parametreler SunucuDeposu::SatırParametreleri(const Makale &m)
{
    Parametreler p;
    p.Metin(m.YazarAdi).Metin(m.MakaleBasligi).Metin(m.MakaleMetni).Metin(m.YayimYeri);
    // An empty date is kept as null; the readers turn it back into an empty string with coalesce.
    if (m.YayimTarihi.isEmpty())
        p.Hiç();
    else
        p.Metin(m.YayimTarihi);
    p.Bayt(TürkçeMetin::SıralamaAnahtarı(m.YazarAdi)).Bayt(TürkçeMetin::SıralamaAnahtarı(m.MakaleBasligi));
    const QString katlı = JetDeseni::Katla(m.MakaleMetni, false), harfsiz = JetDeseni::Katla(m.MakaleMetni, true);
    p.Metin(katlı).Metin(harfsiz);
    p.Utf8(SözcükDizisi(katlı)).Utf8(SözcükDizisi(harfsiz));
    // A character beyond the BMP is one to the server and two to the
    // matcher: such a body is always read by the matcher.
    p.Metin(std::any_of(m.MakaleMetni.begin(), m.MakaleMetni.end(), [](QChar c) { return c.isSurrogate(); }) ? QStringLiteral("t")
                                                                                                         : QStringLiteral("f"));
    return p;
}

// `makaleler` is given a function and calls it once for each article. Tables, rows and indexes
// appear together at COMMIT or not at all.
void SunucuDeposu::KoleksiyonuKur(const std::function<void(const std::function<void(const Makale &)> &)> &makaleler,
                                  const std::function<void(qint64)> &ilerleme)
{
    Çalıştır("BEGIN");
    try {
        for (const char *s : Şema)
            Çalıştır(s);
        Çalıştır("INSERT INTO dervana_bilgi VALUES ('sema', $1)", Parametreler{}.Metin(QString::fromLatin1(ŞemaSürümü)));
        qint64 sayı = 0;
        makaleler([&](const Makale &m) {
            Çalıştır(YalnızSatırEkle, SatırParametreleri(m));
            // Reports at 500, 1000 and so on. The count advances only when there is someone to
            // report to.
            if (ilerleme && ++sayı % 500 == 0)
                ilerleme(sayı);
        });
        if (ilerleme)
            ilerleme(sayı);
        // The indexes take longer than the rows; -1 says they are under way.
        for (size_t i = 0; i < std::size(Dizinler); ++i) {
            // Negative values cannot be mistaken for row counts: -1 is the first step, -2 the
            // second, up to minus DizinSayısı().
            if (ilerleme)
                ilerleme(-1 - qint64(i));
            Çalıştır(Dizinler[i]);
        }
        Çalıştır("COMMIT");
        // Outside the transaction: the visibility map that lets the lists be
        // read from their indexes alone.
        Çalıştır("VACUUM (ANALYZE) dervana_makaleler");
        Çalıştır("VACUUM (ANALYZE) dervana_sozcukler");
        if (ilerleme)
            ilerleme(sayı);
    } catch (...) {
        // Sent without Çalıştır, which could throw and hide the error that brought us here.
        if (bağlı_)
            pq().PQclear(pq().PQexec(c_, "ROLLBACK"));
        throw;
    }
    Denetle(Açılış::Koleksiyon);
    Dinle();
}

// The name passed on for each sort key is that of the row with the lowest kimlik. The views end
// with this call, so `her` must copy what it keeps.
void SunucuDeposu::YazarlarıGez(const std::function<void(std::string_view)> &her)
{
    // One name for the names the Turkish order takes as one, as the file
    // keeps them.
    const Sonuç r = Çalıştır("SELECT DISTINCT ON (yazar_sira) yazar FROM dervana_makaleler ORDER BY yazar_sira, kimlik");
    for (int i = 0; i < r.Satırlar(); ++i)
        her(Baytlar(r.r.get(), i, 0));
}

// Spellings are told apart as they are written, so names that share a sort key are all listed.
QStringList SunucuDeposu::YazarlarSırasız()
{
    const Sonuç r = Çalıştır("SELECT DISTINCT yazar FROM dervana_makaleler");
    QStringList y;
    for (int i = 0; i < r.Satırlar(); ++i)
        y << r.Metin(i, 0);
    return y;
}

// Compares sort keys, so another spelling with the same key finds the same titles. An empty name
// is looked up as such here, and does not mean any author.
QStringList SunucuDeposu::YazarınBaşlıkları(const QString &yazar)
{
    const Sonuç r = Çalıştır("SELECT baslik FROM dervana_makaleler WHERE yazar_sira = $1 ORDER BY kimlik",
                             Parametreler{}.Bayt(TürkçeMetin::SıralamaAnahtarı(yazar)));
    QStringList b;
    for (int i = 0; i < r.Satırlar(); ++i)
        b << r.Metin(i, 0);
    return b;
}

// Several rows may share a title; the lowest kimlik wins, as in İlkSatırı, so that an edit by
// title reaches the row that was read. An empty author matches any.
std::optional<MakaleDeposu::Sürümlü> SunucuDeposu::SürümüyleOku(const QString &başlık, const QString &yazar)
{
    Parametreler p;
    p.BaşlıkVeYazar(başlık, yazar);
    const Sonuç r = Çalıştır("SELECT kimlik, surum, yazar, baslik, metin, yer, coalesce(tarih, '') FROM dervana_makaleler"
                             " WHERE baslik_sira = $1 AND ($2::bytea IS NULL OR yazar_sira = $2) ORDER BY kimlik LIMIT 1",
                             p);
    if (r.Satırlar() == 0)
        return std::nullopt;
    // The five fields come from columns 2 to 6, in the order Makale holds them; kimlik and surum
    // follow.
    return Sürümlü{{r.Metin(0, 2), r.Metin(0, 3), r.Metin(0, 4), r.Metin(0, 5), r.Metin(0, 6)}, r.Tamsayı(0, 0), r.Tamsayı(0, 1)};
}

std::optional<Makale> SunucuDeposu::BaşlığaGöre(const QString &başlık, const QString &yazar)
{
    if (auto s = SürümüyleOku(başlık, yazar))
        return std::move(s->makale);
    return std::nullopt;
}

std::optional<Makale> SunucuDeposu::KimliğeGöre(qint64 kimlik)
{
    const Sonuç r = Çalıştır("SELECT yazar, baslik, metin, yer, coalesce(tarih, '') FROM dervana_makaleler WHERE kimlik = $1",
                             Parametreler{}.Sayı(kimlik));
    if (r.Satırlar() == 0)
        return std::nullopt;
    return Makale{r.Metin(0, 0), r.Metin(0, 1), r.Metin(0, 2), r.Metin(0, 3), r.Metin(0, 4)};
}

// kimlik settles equal titles, so the order is the same at each call.
KimlikDizisi SunucuDeposu::BaşlıkSırasındakiKimlikler()
{
    const Sonuç r = Çalıştır("SELECT kimlik FROM dervana_makaleler ORDER BY baslik_sira, kimlik");
    KimlikDizisi k;
    for (int i = 0; i < r.Satırlar(); ++i)
        k.push_back(r.Tamsayı(i, 0));
    return k;
}

std::optional<YazarVeBaşlık> SunucuDeposu::KimliğinBaşlığı(qint64 kimlik)
{
    const Sonuç r = Çalıştır("SELECT yazar, baslik FROM dervana_makaleler WHERE kimlik = $1", Parametreler{}.Sayı(kimlik));
    if (r.Satırlar() == 0)
        return std::nullopt;
    return YazarVeBaşlık{r.Metin(0, 0), r.Metin(0, 1)};
}

// Answer i belongs to kimlikler[i]: a row that no longer exists leaves an empty place, and a
// number asked twice is answered twice.
std::vector<std::optional<YazarVeBaşlık>> SunucuDeposu::KimliklerinBaşlıkları(const qint64 *kimlikler, size_t kaç)
{
    // The numbers travel as one array value, such as {3,7,3}, so the statement stays the same for
    // any count; none at all gives {}.
    QByteArray dizi = "{";
    for (size_t i = 0; i < kaç; ++i)
        dizi += (i ? "," : "") + QByteArray::number(kimlikler[i]);
    dizi += '}';
    const Sonuç r = Çalıştır("SELECT kimlik, yazar, baslik FROM dervana_makaleler WHERE kimlik = ANY($1::bigint[])", Parametreler{}.Utf8(dizi));
    // The server returns each row once and in no set order, so rows are found again by number.
    std::unordered_map<qint64, int> satırı;
    for (int i = 0; i < r.Satırlar(); ++i)
        satırı.emplace(r.Tamsayı(i, 0), i);
    std::vector<std::optional<YazarVeBaşlık>> b(kaç);
    for (size_t i = 0; i < kaç; ++i)
        if (const auto y = satırı.find(kimlikler[i]); y != satırı.end())
            b[i] = YazarVeBaşlık{r.Metin(y->second, 1), r.Metin(y->second, 2)};
    return b;
}

std::vector<YazarVeBaşlık> SunucuDeposu::MetniİçerenMakaleler(const QString &desen)
{
    return MetniİçerenMakaleler(desen, TürkçeSözcükler::Kip{});
}

// Answers a plain word wholly on the server. Returns false without asking it if the pattern has
// wildcards, suffixes are wanted or half a pair stands in it; the caller must then search another
// way. Otherwise calls `her` once, even for no rows, with the result and the (kimlik, row) pairs
// in title order.
bool SunucuDeposu::DüzSözcüğünSatırları(const QString &desen, TürkçeSözcükler::Kip kip, bool adlarıyla,
                                        const std::function<void(const pg_result *, const std::vector<std::pair<qint64, int>> &)> &her)
{
    bool tam = false;
    const QString katlı = JetDeseni::Katla(desen, kip.harfsiz);
    const QByteArray düz = Benzeri({katlı}, &tam);
    if (kip.ekleriyle || TürkçeSözcükler::JokerVar(desen) || !tam)
        return false;
    // Letters and digits alone: the words that hold it, then the rows
    // that hold one of those words, from the indexes alone. Any other
    // plain word: the folded copy holds it exactly where the matcher
    // would find it. Either way the server's answer is the answer.
    const bool sözcük = !katlı.isEmpty() && std::all_of(katlı.begin(), katlı.end(), SözcükHarfi);
    const QByteArray koşul = sözcük ? QByteArray(kip.harfsiz ? "harfsiz_kelimeler" : "kelimeler")
                                          + QByteArray(" && ARRAY(SELECT sozcuk FROM dervana_sozcukler WHERE sozcuk LIKE $1)")
                                    : QByteArray(kip.harfsiz ? "harfsiz" : "katli") + QByteArray(" LIKE $1");
    // Put in title order here: the server sorts many byte strings
    // more slowly than they cross the connection and are sorted here.
    const QByteArray sql = QByteArray("SELECT baslik_sira, kimlik") + (adlarıyla ? ", yazar, baslik" : "")
                           + " FROM dervana_makaleler WHERE " + koşul;
    // In binary, the sort key comes as its own bytes and kimlik as eight bytes, which are quicker
    // to read than their text forms.
    const Sonuç r = Çalıştır(sql.constData(), Parametreler{}.Bayt(düz), true);
    const PGresult *s = r.r.get();
    struct Satır {
        quint64 baş;   // the key's first eight bytes, most compared alone
        std::string_view anahtar;
        qint64 kimlik;
        int sıra;
    };
    std::vector<Satır> satırlar(size_t(r.Satırlar()));
    auto oku = [&](size_t i) {
        quint64 k = 0;
        // The highest byte comes first: bytes ending in 1, 2 make 1 * 256 + 2 = 258.
        for (const char c : Baytlar(s, int(i), 1))
            k = (k << 8) | uchar(c);
        const std::string_view anahtar = Baytlar(s, int(i), 0);
        quint64 baş = 0;
        // A key shorter than eight bytes is filled with zeros. Two keys may then look alike in
        // baş, and önce goes on to compare them whole.
        for (size_t j = 0; j < 8; ++j)
            baş = (baş << 8) | (j < anahtar.size() ? uchar(anahtar[j]) : 0);
        satırlar[i] = {baş, anahtar, qint64(k), int(i)};
    };
    // As the server orders bytea: unsigned bytes, the shorter first.
    // Stretches sorted by several threads, then merged.
    auto önce = [](const Satır &a, const Satır &b) {
        if (a.baş != b.baş)
            return a.baş < b.baş;
        const int k = a.anahtar.compare(b.anahtar);
        return k != 0 ? k < 0 : a.kimlik < b.kimlik;
    };
    // One stretch below 128 rows, two from 128, three from 192 and four from 256 up.
    const size_t parça = std::clamp<size_t>(satırlar.size() / 64, 1, 4);
    // Where stretch t begins: 300 rows in 4 stretches begin at 0, 75, 150 and 225, and sınır(4) is
    // the end.
    auto sınır = [&](size_t t) { return satırlar.begin() + std::ptrdiff_t(satırlar.size() * t / parça); };
    // Each thread writes only its own stretch of a vector that already has its full size, and the
    // result is only read, so no lock is needed.
    İplikleredeÇalıştır(parça, [&](size_t t) {
        for (size_t i = satırlar.size() * t / parça; i < satırlar.size() * (t + 1) / parça; ++i)
            oku(i);
        std::sort(sınır(t), sınır(t + 1), önce);
    });
    // Merges neighbours, then pairs of them. Four stretches go 0+1 and 2+3, then both halves; with
    // three, the last one waits for the second round, where std::min keeps its end in range.
    for (size_t adım = 1; adım < parça; adım *= 2)
        for (size_t t = 0; t + adım < parça; t += 2 * adım)
            std::inplace_merge(sınır(t), sınır(t + adım), sınır(std::min(parça, t + 2 * adım)), önce);
    std::vector<std::pair<qint64, int>> sıralı(satırlar.size());
    for (size_t i = 0; i < satırlar.size(); ++i)
        sıralı[i] = {satırlar[i].kimlik, satırlar[i].sıra};
    // The views and row numbers given out lead into r, so `her` must finish with them before it
    // returns.
    her(s, sıralı);
    return true;
}

// No value means the pattern is not a plain word and was not searched; an empty list means it was
// searched and nothing holds it.
std::optional<std::vector<qint64>> SunucuDeposu::MetniİçerenKimlikler(const QString &desen, TürkçeSözcükler::Kip kip)
{
    // Only the numbers and the keys cross the connection; the window
    // reads a title when it shows it.
    std::optional<std::vector<qint64>> kimlikler;
    DüzSözcüğünSatırları(desen, kip, false, [&](const PGresult *, const std::vector<std::pair<qint64, int>> &sıralı) {
        kimlikler.emplace(sıralı.size());
        for (size_t i = 0; i < sıralı.size(); ++i)
            (*kimlikler)[i] = sıralı[i].first;
    });
    return kimlikler;
}

// Tries three ways, cheapest first: a plain word answered by the server, then * and ? turned into
// LIKE, then candidates read by the matcher. All three give title order.
std::vector<YazarVeBaşlık> SunucuDeposu::MetniİçerenMakaleler(const QString &desen, TürkçeSözcükler::Kip kip)
{
    std::vector<YazarVeBaşlık> b;
    const bool düzSözcük = DüzSözcüğünSatırları(desen, kip, true, [&](const PGresult *s, const std::vector<std::pair<qint64, int>> &sıralı) {
        // Many rows are made strings by several threads, each a stretch.
        b.resize(sıralı.size());
        // Below 8192 rows one thread does it all; at most eight share the work.
        const size_t iş = std::clamp<size_t>(sıralı.size() / 4096, 1, 8);
        İplikleredeÇalıştır(iş, [&](size_t t) {
            for (size_t j = sıralı.size() * t / iş; j < sıralı.size() * (t + 1) / iş; ++j)
                b[j] = {::Metin(s, sıralı[j].second, 2), ::Metin(s, sıralı[j].second, 3)};
        });
    });
    if (düzSözcük)
        return b;
    const char *sütun = kip.harfsiz ? "harfsiz" : "katli";
    bool tam = false;
    const QString katlı = JetDeseni::Katla(desen, kip.harfsiz);
    // Called only for `tam`: half a pair in the pattern makes the LIKE wider than the pattern, and
    // then the server's word cannot be final.
    Benzeri({katlı}, &tam);
    // Otherwise the server finds every body that may match, and the
    // matcher reads each.
    const TürkçeSözcükler::KipliDesen eşleşme(desen, kip);
    const QStringList parçalar = eşleşme.Desen().SabitParçalar();
    // The # and [ of a pattern have no counterpart in LIKE, so such patterns go on to the matcher.
    if (!kip.ekleriyle && tam && !desen.contains(QLatin1Char('#')) && !desen.contains(QLatin1Char('['))) {
        // Only * and ?: on a body of the BMP alone, as LIKE reads them, and
        // the server's answer stands; others are read by the matcher.
        QString benzeri = QStringLiteral("%");
        // The pattern a*b?c% becomes %a%b_c\%%: wildcards are translated, and LIKE's own signs are
        // escaped.
        for (QChar c : katlı) {
            if (c == QLatin1Char('*'))
                benzeri += QLatin1Char('%');
            else if (c == QLatin1Char('?'))
                benzeri += QLatin1Char('_');
            else if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
                benzeri += QLatin1Char('\\') + c;
            else
                benzeri += c;
        }
        benzeri += QLatin1Char('%');
        Parametreler p;
        // $1 is the full translation, for bodies within the BMP; $2 holds the plain runs only, for
        // those beyond it, where one _ would not cover both units of a pair.
        p.Bayt(benzeri.toUtf8()).Bayt(Benzeri(parçalar));
        // The body is sent only for rows the matcher must still judge. The others come with a
        // null, which Adaylardan takes as a match.
        return Adaylardan(eşleşme, QByteArray("((NOT bmp_disi AND ") + sütun + " LIKE $1) OR (bmp_disi AND " + sütun + " LIKE $2))", p,
                          "CASE WHEN bmp_disi THEN metin END");
    }
    // With suffixes, a body may match through the pattern's plain runs or through this stem, so
    // the condition has to let both through.
    const QString &önek = eşleşme.Önek();
    Parametreler p;
    QByteArray koşul = QByteArray(sütun) + " LIKE $1";
    if (önek.isEmpty() && kip.ekleriyle && !TürkçeSözcükler::JokerVar(desen)) {
        // A stem with no letters of its own to look for: every body is read.
        koşul = "TRUE";
    } else if (önek.isEmpty()) {
        p.Bayt(Benzeri(parçalar));
    } else if (std::any_of(parçalar.begin(), parçalar.end(), [&](const QString &k) { return k.contains(önek); })) {
        // The word holds its stem's letters: a body without them matches neither way.
        p.Bayt(Benzeri({önek}));
    } else {
        // Neither string covers the other, so a body with either is a candidate.
        p.Bayt(Benzeri(parçalar)).Bayt(Benzeri({önek}));
        koşul = '(' + koşul + " OR " + sütun + " LIKE $2)";
    }
    return Adaylardan(eşleşme, koşul, p);
}

// Fetches the rows that meet `koşul` and keeps those `eşleşme` accepts. `koşul` and `gövde` become
// part of the SQL, so they are built from fixed text, and what the user typed goes in p.
template <typename Desen>
std::vector<YazarVeBaşlık> SunucuDeposu::Adaylardan(const Desen &eşleşme, const QByteArray &koşul, const Parametreler &p, const char *gövde)
{
    if (!bağlı_)
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(595));
    const QByteArray sql = QByteArray("SELECT yazar, baslik, ") + gövde + " FROM dervana_makaleler WHERE " + koşul + " ORDER BY baslik_sira, kimlik";
    const auto değerler = p.İşaretçiler();
    const auto boylar = p.Boylar();
    // Single row mode has to be asked for right after sending, before the first result is taken.
    if (!pq().PQsendQueryParams(c_, sql.constData(), p.Sayısı(), nullptr, değerler.data(), boylar.data(), p.biçimler.data(), 0)
        || !pq().PQsetSingleRowMode(c_)) {
        Koptu();
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(595));
    }
    // Rows come one at a time, so the bodies are never all held at once.
    std::vector<YazarVeBaşlık> bulunan;
    QString hata;
    // Read until null even after an error; libpq accepts no new statement before that.
    while (PGresult *r = pq().PQgetResult(c_)) {
        const ExecStatusType durum = pq().PQresultStatus(r);
        if (durum == PGRES_SINGLE_TUPLE) {
            // No body: the server's answer stands.
            const std::string_view metin = Baytlar(r, 0, 2);
            if (pq().PQgetisnull(r, 0, 2) || eşleşme.Eşleşir(metin.data(), qsizetype(metin.size())))
                bulunan.push_back({Metin(r, 0, 0), Metin(r, 0, 1)});
        } else if (durum != PGRES_TUPLES_OK && hata.isEmpty()) {
            // Only the first error is kept. A final result without rows, PGRES_TUPLES_OK, is the
            // normal end and not an error.
            hata = QString::fromUtf8(pq().PQresultErrorMessage(r)).trimmed();
        }
        pq().PQclear(r);
    }
    // A lost connection also leaves an error in `hata`, so it is looked for first and told as what
    // it is.
    if (pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(595));
    }
    if (!hata.isEmpty())
        throw Hata(HataNumarası::SunucuİşlemYapmadı, Dizge(597).arg(hata));
    BildirimleriTopla(false);
    return bulunan;
}

qint64 SunucuDeposu::MakaleSayısı()
{
    return Çalıştır("SELECT count(*) FROM dervana_makaleler").Tamsayı(0, 0);
}

void SunucuDeposu::Ekle(const Makale &makale)
{
    Çalıştır(SatırEkle, SatırParametreleri(makale));
}

namespace {
// Picks one row by title, and by author if given. The first arg() fills %1 and the second fills
// both places of %2, so each caller sets the numbers that suit its own list of values.
constexpr const char *İlkSatırı = "(SELECT kimlik FROM dervana_makaleler WHERE baslik_sira = $%1 AND ($%2::bytea IS NULL OR yazar_sira = $%2)"
                                  " ORDER BY kimlik LIMIT 1)";
}

// Changes one row even if several share the title, and returns false if there is none. The new row
// takes $1 to $12, so the title and author looked for are $13 and $14.
bool SunucuDeposu::BaşlığaGöreGüncelle(const QString &başlık, const Makale &yeni, const QString &yazar)
{
    Parametreler p = SatırParametreleri(yeni);
    p.BaşlıkVeYazar(başlık, yazar);
    const QByteArray sql = (QLatin1String(SatırıGüncelle) + QStringLiteral("kimlik = ") + QString::fromLatin1(İlkSatırı).arg(13).arg(14)).toUtf8();
    return Çalıştır(sql.constData(), p).Etkilenen() > 0;
}

// Deletes one row, the same one that SürümüyleOku would read; false means there was none. Here the
// two values are the only ones, so they are $1 and $2.
bool SunucuDeposu::BaşlığaGöreSil(const QString &başlık, const QString &yazar)
{
    Parametreler p;
    p.BaşlıkVeYazar(başlık, yazar);
    const QByteArray sql = (QStringLiteral("DELETE FROM dervana_makaleler WHERE kimlik = ") + QString::fromLatin1(İlkSatırı).arg(1).arg(2)).toUtf8();
    return Çalıştır(sql.constData(), p).Etkilenen() > 0;
}

// Saves over the row that was opened. If two copies open version 4, the first save makes it 5 and
// the second finds no row with 4, so it gets Değişmiş. `yineDe` saves whatever the version, and
// adds the article anew if its row is gone.
MakaleDeposu::KayıtSonucu SunucuDeposu::SürümüyleGüncelle(const Sürümlü &açılan, const Makale &yeni, bool yineDe)
{
    // A negative kimlik names no row, so the article is found by its old title and author, without
    // comparing versions.
    if (açılan.kimlik < 0)
        return BaşlığaGöreGüncelle(açılan.makale.MakaleBasligi, yeni, açılan.makale.YazarAdi) ? KayıtSonucu::Kaydedildi : KayıtSonucu::Yok;
    // One statement: the version is compared and raised under the row's
    // lock, so of two saves of one version only the first is taken.
    Parametreler p = SatırParametreleri(yeni);
    p.Sayı(açılan.kimlik);
    if (yineDe)
        p.Hiç();
    else
        p.Sayı(açılan.sürüm);
    const QByteArray sql = QByteArray(SatırıGüncelle) + "kimlik = $13 AND ($14::bigint IS NULL OR surum = $14)";
    if (Çalıştır(sql.constData(), p).Etkilenen() > 0)
        return KayıtSonucu::Kaydedildi;
    // The update touched nothing; whether the row still exists tells a newer version from a
    // deleted article.
    const bool var = Çalıştır("SELECT 1 FROM dervana_makaleler WHERE kimlik = $1", Parametreler{}.Sayı(açılan.kimlik)).Satırlar() > 0;
    if (var)
        return KayıtSonucu::Değişmiş;
    if (!yineDe)
        return KayıtSonucu::Silinmiş;
    Ekle(yeni);
    return KayıtSonucu::Kaydedildi;
}

// Hands over each article in the order of kimlik, one row in memory at a time. The views end when
// `her` returns, and `her` must not run a statement on this object, as the connection is still
// giving rows.
void SunucuDeposu::HepsiniGez(const std::function<void(const MakaleBaytları &)> &her)
{
    if (!bağlı_)
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(595));
    if (!pq().PQsendQuery(c_, "SELECT yazar, baslik, metin, yer, coalesce(tarih, '') FROM dervana_makaleler ORDER BY kimlik")
        || !pq().PQsetSingleRowMode(c_)) {
        Koptu();
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(595));
    }
    QString hata;
    std::exception_ptr çağrınınHatası;
    while (PGresult *r = pq().PQgetResult(c_)) {
        if (pq().PQresultStatus(r) == PGRES_SINGLE_TUPLE && !çağrınınHatası) {
            try {
                her({Baytlar(r, 0, 0), Baytlar(r, 0, 1), Baytlar(r, 0, 2), Baytlar(r, 0, 3), Baytlar(r, 0, 4)});
            } catch (...) {
                // The rest of the rows are read and dropped: the connection
                // is ready for the next statement.
                çağrınınHatası = std::current_exception();
            }
        } else if (pq().PQresultStatus(r) != PGRES_TUPLES_OK && pq().PQresultStatus(r) != PGRES_SINGLE_TUPLE && hata.isEmpty()) {
            hata = QString::fromUtf8(pq().PQresultErrorMessage(r)).trimmed();
        }
        pq().PQclear(r);
    }
    if (pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        throw Hata(HataNumarası::SunucuyaBağlanılamadı, Dizge(595));
    }
    // The caller's own exception goes before a server error, and a lost connection before both.
    if (çağrınınHatası)
        std::rethrow_exception(çağrınınHatası);
    if (!hata.isEmpty())
        throw Hata(HataNumarası::SunucuİşlemYapmadı, Dizge(597).arg(hata));
}

// A run of additions in one transaction, from construction to Onayla; destroyed without it, all of
// them are undone. It holds a reference, so the store must outlive it, and other statements run on
// the store meanwhile fall in the same transaction.
class SunucuDeposu::Ekleyici : public TopluEkleyici {
public:
    explicit Ekleyici(SunucuDeposu &d) : d_(d) { d_.Çalıştır("BEGIN"); }
    ~Ekleyici() override
    {
        // Sent straight to libpq, because Çalıştır may throw and a destructor must not. A lost
        // connection needs no ROLLBACK, as the server drops the open transaction.
        if (!onaylandı_ && d_.bağlı_)
            pq().PQclear(pq().PQexec(d_.c_, "ROLLBACK"));
    }
    bool Ekle(const Makale &m) override
    {
        // Equal in all five fields, to the byte.
        Parametreler eşi;
        // The sort key comes first so that the index on titles narrows the search; the plain
        // comparisons then decide. Articles added earlier in this transaction are seen too, so a
        // repeat within one run is passed over.
        eşi.Bayt(TürkçeMetin::SıralamaAnahtarı(m.MakaleBasligi)).Metin(m.MakaleBasligi).Metin(m.YazarAdi).Metin(m.MakaleMetni)
            .Metin(m.YayimYeri).Metin(m.YayimTarihi);
        const Sonuç r = d_.Çalıştır("SELECT 1 FROM dervana_makaleler WHERE baslik_sira = $1 AND baslik = $2 AND yazar = $3 AND metin = $4"
                                    " AND yer = $5 AND coalesce(tarih, '') = $6 LIMIT 1",
                                    eşi);
        if (r.Satırlar() > 0)
            return false;
        d_.Çalıştır(SatırEkle, d_.SatırParametreleri(m));
        return true;
    }
    void Onayla() override
    {
        // The mark is set only after COMMIT returns; if it throws, the destructor still tries to
        // roll back.
        d_.Çalıştır("COMMIT");
        onaylandı_ = true;
    }

private:
    SunucuDeposu &d_;
    bool onaylandı_ = false;
};

std::unique_ptr<MakaleDeposu::TopluEkleyici> SunucuDeposu::TopluEkleyiciAç()
{
    return std::make_unique<Ekleyici>(*this);
}
