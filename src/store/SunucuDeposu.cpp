/*
 * Keeps the article collection in a PostgreSQL database through libpq. A connection is opened,
 * checked for version and tables, then set to listen for changes others make. Ordinary statements
 * pass through Calistir, which throws on refusal and starts the reconnecting timer on a lost
 * connection; long reads take rows one at a time instead. Each row carries sort keys, folded
 * copies of its body and word lists, so that the server narrows or answers a search before the
 * matcher reads bodies. The state shared by these paths is the connection, whether it is up, and a
 * pending change notice.
 */
#include "store/SunucuDeposu.h"

#include "base/DizgeTablosu.h"
#include "base/GecikmeliKitaplik.h"
#include "base/Hata.h"
#include "base/Iplikler.h"
#include "search/JetBenzeri.h"
#include "text/TurkceMetin.h"

#include <libpq-fe.h>

namespace {

// libpq, loaded when a server is first used.
struct PqKitapligi {
    // Declared before the functions below, since members are initialised in the order they are
    // declared.
    GecikmeliKitaplik kitaplik = GecikmeliKitaplik::Sistem(DERVANA_PQ_KITAPLIGI);
    // A libpq function called through pq() needs its entry in this list.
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

// The one shared table of libpq functions. It is built at the first call, and C++ makes that first
// call happen once even if several threads arrive together.
const PqKitapligi &pq()
{
    static const PqKitapligi k;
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

// Stored under 'sema' by KoleksiyonuKur and compared as text by Denetle. Changing it shuts out the
// databases made with the old value.
constexpr const char *SemaSurumu = "1";

// The schema, made in one transaction with the articles. The trigger
// tells every listening copy of each change, whoever made it.
const char *const Sema[] = {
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
// Denetle asks for exactly this set, so a table added to Sema must be added here too or the new
// collection is refused at once. Indexes and sequences are not among the kinds it looks at.
const std::set<QString> Tablolar = {QStringLiteral("dervana_bilgi"), QStringLiteral("dervana_makaleler"), QStringLiteral("dervana_sozcukler")};

// This order is shared by three places: the columns here, the numbers below and the calls in
// SatirParametreleri. kimlik and surum are left out, so a new row takes its number from the
// sequence and starts at version 1.
#define DERVANA_SUTUNLAR "yazar, baslik, metin, yer, tarih, yazar_sira, baslik_sira, katli, harfsiz, kelimeler, harfsiz_kelimeler, bmp_disi"
// Statements that add conditions of their own to these values number them from $13 on.
#define DERVANA_DEGERLER "$1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12"
// A row's words go into the list of words in the same statement.
#define DERVANA_SOZLUGE "WITH s AS (INSERT INTO dervana_sozcukler SELECT unnest($10::text[] || $11::text[]) ON CONFLICT DO NOTHING) "
// For the first load alone, where the word list is filled afterwards by one statement in Dizinler.
// That statement has no ON CONFLICT, so words put in earlier by SatirEkle would make it fail on
// the primary key.
constexpr const char *YalnizSatirEkle = "INSERT INTO dervana_makaleler (" DERVANA_SUTUNLAR ") VALUES (" DERVANA_DEGERLER ")";
// $10 and $11 are used twice, for the row and for the word list. ON CONFLICT DO NOTHING covers
// words already listed as well as a word that stands in both arrays.
constexpr const char *SatirEkle = DERVANA_SOZLUGE "INSERT INTO dervana_makaleler (" DERVANA_SUTUNLAR ") VALUES (" DERVANA_DEGERLER ")";
// Ends in an open WHERE that the caller completes. The words are inserted even when no row meets
// the condition; that leaves spare words, which the list allows. Raising surum here is what lets
// SurumuyleGuncelle notice an earlier save.
constexpr const char *SatiriGuncelle = DERVANA_SOZLUGE "UPDATE dervana_makaleler SET (" DERVANA_SUTUNLAR ") = (" DERVANA_DEGERLER
                                       "), surum = surum + 1 WHERE ";

// The runs of letters and digits of a folded text, each once: a plain
// word of such characters stands in the text exactly where it stands in
// one of them.
bool SozcukHarfi(QChar c)
{
    // Judges one UTF-16 unit, so a character beyond the BMP ends a word. The stored words and the
    // searched word are both judged by this function; if the two differed, the word lookup would
    // miss rows.
    return !c.isSurrogate() && c.isLetterOrNumber();
}

// Writes the words as a PostgreSQL array literal in order of first appearance: "ev, at ev" gives
// {"ev","at"}, and a text without letters or digits gives {}.
QByteArray SozcukDizisi(const QString &katli)
{
    // The views point into katli, so no word is copied to be remembered; katli must stay unchanged
    // while the set is in use.
    QSet<QStringView> gorulen;
    QString dizi = QStringLiteral("{");
    const qsizetype n = katli.size();
    for (qsizetype i = 0; i < n;) {
        if (!SozcukHarfi(katli[i])) {
            ++i;
            continue;
        }
        // i stands on the first character of a run and j stops just past its last, so j is greater
        // than i and the loop moves on.
        qsizetype j = i;
        while (j < n && SozcukHarfi(katli[j]))
            ++j;
        const QStringView sozcuk = QStringView(katli).mid(i, j - i);
        if (!gorulen.contains(sozcuk)) {
            gorulen.insert(sozcuk);
            // Quoted, so that a word such as NULL stays a word; a word holds
            // no quote or backslash.
            if (dizi.size() > 1)
                dizi += QLatin1Char(',');
            dizi += QLatin1Char('"') + sozcuk + QLatin1Char('"');
        }
        i = j;
    }
    return (dizi + QLatin1Char('}')).toUtf8();
}

// A Jet pattern's plain runs, in order, as a LIKE on the folded copy: every
// body the pattern matches is among those it finds.
// Half of a pair of UTF-16 units has no UTF-8: it stands for any text there,
// and `tam` says the LIKE is then wider than the pattern.
QByteArray Benzeri(const QStringList &parcalar, bool *tam = nullptr)
{
    // Parts {"ev", "at"} give %ev%at%, and no parts give %, which fits any text. The leading and
    // closing % let the match stand anywhere in the body.
    QString s = QStringLiteral("%");
    if (tam)
        *tam = true;
    for (const QString &p : parcalar) {
        for (qsizetype i = 0; i < p.size(); ++i) {
            const QChar c = p[i];
            // A whole pair is copied together, so that it becomes one UTF-8 character and the
            // second half is not taken for a lone one.
            if (c.isHighSurrogate() && i + 1 < p.size() && p[i + 1].isLowSurrogate()) {
                s += c;
                s += p[++i];
                continue;
            }
            if (c.isSurrogate()) {
                if (tam)
                    *tam = false;
                // One % is enough for several lone halves in a row. A \% at the end is an escaped
                // percent sign and no wildcard, so it does not count as one.
                if (!s.endsWith(QLatin1Char('%')) || s.endsWith(QLatin1String("\\%")))
                    s += QLatin1Char('%');
                continue;
            }
            // Backslash is LIKE's default escape character. Without this a percent sign or
            // underscore in the searched text would match other characters.
            if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
                s += QLatin1Char('\\');
            s += c;
        }
        // The part "50%" leaves %50\% here and needs its own wildcard, giving %50\%%. A part
        // ending in a backslash can look the same once its % is on; a second % then matches
        // nothing more than the first.
        if (!s.endsWith(QLatin1Char('%')) || s.endsWith(QLatin1String("\\%")))
            s += QLatin1Char('%');
    }
    return s.toUtf8();
}

// Relies on the UTF8 client encoding set after connecting. A NULL column comes out as an empty
// string, since libpq gives it length 0.
QString Metin(const PGresult *r, int satir, int sutun)
{
    return QString::fromUtf8(pq().PQgetvalue(r, satir, sutun), pq().PQgetlength(r, satir, sutun));
}

// The view points into the result and ends with it; nothing is copied. For columns asked for in
// binary these are the raw bytes.
std::string_view Baytlar(const PGresult *r, int satir, int sutun)
{
    return {pq().PQgetvalue(r, satir, sutun), size_t(pq().PQgetlength(r, satir, sutun))};
}

} // namespace

// Owns one libpq result and frees it when it goes. Views taken from it with Baytlar must not
// outlive it, and row and column numbers must lie within the result.
struct SunucuDeposu::Sonuc {
    std::unique_ptr<PGresult, void (*)(PGresult *)> r{nullptr, pq().PQclear};
    int Satirlar() const { return pq().PQntuples(r.get()); }
    QString Metin(int satir, int sutun) const { return ::Metin(r.get(), satir, sutun); }
    // Reads the decimal text of the column, so it does not suit a result asked for in binary;
    // DuzSozcugunSatirlari decodes its numbers itself.
    qint64 Tamsayi(int satir, int sutun) const { return QByteArray(pq().PQgetvalue(r.get(), satir, sutun)).toLongLong(); }
    bool Bos(int satir, int sutun) const { return pq().PQgetisnull(r.get(), satir, sutun); }
    // libpq gives an empty string for a statement that counts no rows, and that reads as 0.
    qint64 Etkilenen() const { return QByteArray(pq().PQcmdTuples(r.get())).toLongLong(); }
};

// Values bound to a statement, never spliced into it.
struct SunucuDeposu::Parametreler {
    // The value at index 0 is $1, and so on. The three vectors grow together in each adding method
    // and must keep one length, as libpq reads them side by side.
    std::vector<QByteArray> degerler;
    // Tells NULL from an empty value, which the byte arrays alone would not.
    std::vector<bool> bos;
    // 0 sends the value as text, 1 as raw bytes.
    std::vector<int> bicimler;
    Parametreler &Metin(const QString &m) { return Utf8(m.toUtf8()); }
    Parametreler &Utf8(const QByteArray &m)
    {
        degerler.push_back(m);
        bos.push_back(false);
        bicimler.push_back(0);
        return *this;
    }
    // Fits bytea, and text as well: the binary form of a text value is its bytes, which is how the
    // LIKE patterns are sent.
    Parametreler &Bayt(const QByteArray &b)
    {
        degerler.push_back(b);
        bos.push_back(false);
        bicimler.push_back(1);
        return *this;
    }
    Parametreler &Hic()
    {
        degerler.emplace_back();
        bos.push_back(true);
        bicimler.push_back(0);
        return *this;
    }
    Parametreler &Sayi(qint64 n) { return Metin(QString::number(n)); }
    // A title's sort key, and its author's (null for any author).
    Parametreler &BaslikVeYazar(const QString &baslik, const QString &yazar)
    {
        // Two values are added in either case, so the numbers after them do not shift when no
        // author is given.
        Bayt(TurkceMetin::SiralamaAnahtari(baslik));
        return yazar.isEmpty() ? Hic() : Bayt(TurkceMetin::SiralamaAnahtari(yazar));
    }
    int Sayisi() const { return int(degerler.size()); }
    // The pointers lead into degerler: they hold until this object is changed or goes. A null
    // pointer is how libpq is told of NULL.
    std::vector<const char *> Isaretciler() const
    {
        std::vector<const char *> p;
        for (size_t i = 0; i < degerler.size(); ++i)
            p.push_back(bos[i] ? nullptr : degerler[i].constData());
        return p;
    }
    // libpq needs the lengths for the binary values, whose bytes may include zeros; it ignores
    // them for text and NULL.
    std::vector<int> Boylar() const
    {
        std::vector<int> b;
        for (const QByteArray &d : degerler)
            b.push_back(int(d.size()));
        return b;
    }
};

// Opens, then checks. With Acilis::Bos the database must be empty, and listening waits until
// KoleksiyonuKur has made the tables; with Acilis::Koleksiyon it begins here.
SunucuDeposu::SunucuDeposu(const QString &baglanti, Acilis acilis, ParolaSorucu sor)
    : baglanti_(baglanti), sor_(std::move(sor))
{
    Baglan();
    try {
        Denetle(acilis);
        if (acilis == Acilis::Koleksiyon)
            Dinle();
    } catch (...) {
        // A constructor that throws is not followed by its destructor, so the connection is closed
        // here.
        pq().PQfinish(c_);
        c_ = nullptr;
        throw;
    }
}

SunucuDeposu::~SunucuDeposu()
{
    // The notifier watches libpq's socket and both callbacks use this object, so they go before
    // the connection is closed.
    dinleyici_.reset();
    yenidenBaglan_.reset();
    pq().PQfinish(c_);
}

// Tries at most twice. The second try is made when the server wanted a password, none was set and
// the user then gave one. On return the connection is up and its session settings are made; a
// failed try leaves c_ null and throws with the server's own words.
void SunucuDeposu::Baglan()
{
    const QByteArray dizge = baglanti_.toUtf8();
    for (int deneme = 0; deneme < 2; ++deneme) {
        const QByteArray parola = parola_.toUtf8();
        // The user's own values come after ours and win; keepalives notice
        // a cut network while the program is idle.
        std::vector<const char *> anahtarlar = {"connect_timeout", "keepalives_idle", "keepalives_interval", "keepalives_count",
                                                "fallback_application_name", "dbname"};
        std::vector<const char *> degerler = {"5", "10", "5", "3", "dervana", dizge.constData()};
        // Put after dbname, so that the password the user typed wins over what the connection
        // string says. parola_ is kept as a member, so a later Baglan would use it in its first
        // try.
        if (!parola_.isEmpty()) {
            anahtarlar.push_back("password");
            degerler.push_back(parola.constData());
        }
        anahtarlar.push_back(nullptr);
        degerler.push_back(nullptr);
        // Frees the failed first try on the second pass; on a null pointer it does nothing.
        pq().PQfinish(c_);
        // The final 1 has libpq read the dbname value as a whole connection string when it looks
        // like one, opening its settings at that place in the list.
        c_ = pq().PQconnectdbParams(anahtarlar.data(), degerler.data(), 1);
        if (pq().PQstatus(c_) == CONNECTION_OK)
            break;
        if (deneme == 0 && pq().PQconnectionNeedsPassword(c_) && sor_ && parola_.isEmpty()) {
            parola_ = sor_(QString::fromUtf8(pq().PQhost(c_)));
            if (!parola_.isEmpty())
                continue;
        }
        // The place and the message are copied out first, because libpq's strings belong to the
        // connection that is about to be closed.
        const QString yer = QStringLiteral("%1:%2/%3").arg(QString::fromUtf8(pq().PQhost(c_)), QString::fromUtf8(pq().PQport(c_)), QString::fromUtf8(pq().PQdb(c_)));
        const QString ozgun = QString::fromUtf8(pq().PQerrorMessage(c_)).trimmed();
        pq().PQfinish(c_);
        c_ = nullptr;
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Hatalar::OzgunuyleBirlikte(Dizge(590).arg(yer), ozgun));
    }
    // Set before the SET statements below, since Calistir refuses to run while it is false.
    bagli_ = true;
    // The server's notices (an existing role, say) are not the user's business.
    pq().PQsetNoticeProcessor(c_, [](void *, const char *) {}, nullptr);
    SurumuDenetle();
    // Our own statements see the same text on every server.
    Calistir("SET client_encoding = 'UTF8'");
    Calistir("SET standard_conforming_strings = on");
}

// The number of steps that KoleksiyonuKur reports as negative progress, so that a caller can tell
// how far along they are. The filling of the word list counts as one of them.
int SunucuDeposu::DizinSayisi()
{
    return int(std::size(Dizinler));
}

// Takes the string apart with libpq and puts it together again as keyword='value' pairs without
// the password keyword. An address in URI form is accepted too and comes out in the pair form. A
// string that libpq cannot read throws with its reason.
QString SunucuDeposu::ParolasizBaglanti(const QString &baglanti)
{
    char *hata = nullptr;
    PQconninfoOption *secenekler = pq().PQconninfoParse(baglanti.toUtf8().constData(), &hata);
    if (!secenekler) {
        const QString neden = hata ? QString::fromUtf8(hata).trimmed() : QString();
        pq().PQfreemem(hata);
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(590).arg(neden));
    }
    QStringList ciftler;
    for (PQconninfoOption *s = secenekler; s->keyword; ++s) {
        // An option that the string did not set has a null value here; leaving it out keeps
        // libpq's default for it.
        if (!s->val || qstrcmp(s->keyword, "password") == 0)
            continue;
        QString deger = QString::fromUtf8(s->val);
        // Backslashes are doubled first. In the other order, the backslash put before a quote
        // would itself be doubled and the quote would end the value early.
        deger.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        ciftler << QStringLiteral("%1='%2'").arg(QString::fromUtf8(s->keyword), deger);
    }
    pq().PQconninfoFree(secenekler);
    return ciftler.join(QLatin1Char(' '));
}

int SunucuDeposu::SunucuSurumu() const
{
    return c_ ? pq().PQserverVersion(c_) : 0;
}

// Closes the connection itself before throwing, so the caller is left with c_ null and bagli_
// false.
void SunucuDeposu::SurumuDenetle()
{
    const int surum = pq().PQserverVersion(c_);
    if (surum < EnEskiSurum) {
        // Two numbering schemes: from 10 on the major version is one number, before that two.
        // 150004 reads as 15, and 90624 as 9.6.
        auto ad = [](int s) { return s >= 100000 ? QString::number(s / 10000) : QStringLiteral("%1.%2").arg(s / 10000).arg(s / 100 % 100); };
        pq().PQfinish(c_);
        c_ = nullptr;
        bagli_ = false;
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(591).arg(ad(surum), ad(EnEskiSurum)));
    }
}

// Decides whether this database may be used as asked. It runs on opening, after a collection is
// made and after each reconnection, as the tables or the rights may have changed by then. It also
// sets yazilabilir_.
void SunucuDeposu::Denetle(Acilis acilis)
{
    // Read nothing of a database whose tables are not ours alone.
    const Sonuc r = Calistir("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                             " WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'v', 'm', 'f') ORDER BY 1");
    // The kinds asked for are tables, partitioned tables, views, materialized views and foreign
    // tables of the current schema.
    std::set<QString> bulunan;
    for (int i = 0; i < r.Satirlar(); ++i)
        bulunan.insert(r.Metin(i, 0));
    QStringList adlar(bulunan.begin(), bulunan.end());
    // A new collection needs a schema with none of these in it. There is nothing more to read, so
    // the version and the rights are not asked for.
    if (acilis == Acilis::Bos) {
        if (!bulunan.empty())
            throw Hata(HataNumarasi::BozukVeritabani, Dizge(594).arg(adlar.join(QStringLiteral(", "))));
        return;
    }
    // An empty schema gets an error of its own, apart from a schema that holds something else.
    if (bulunan.empty())
        throw Hata(HataNumarasi::TabloYok, Dizge(592));
    if (bulunan != Tablolar) {
        // The message names the tables that do not belong. If there are none, some of ours are
        // missing, and it names those that were found.
        QStringList yabanci;
        for (const QString &a : adlar)
            if (!Tablolar.count(a))
                yabanci << a;
        throw Hata(HataNumarasi::BozukVeritabani, Dizge(593).arg((yabanci.isEmpty() ? adlar : yabanci).join(QStringLiteral(", "))));
    }
    const Sonuc sema = Calistir("SELECT deger FROM dervana_bilgi WHERE anahtar = 'sema'");
    if (sema.Satirlar() != 1 || sema.Metin(0, 0) != QLatin1String(SemaSurumu))
        throw Hata(HataNumarasi::BozukVeritabani, Dizge(606).arg(sema.Satirlar() ? sema.Metin(0, 0) : QStringLiteral("?")));
    // Writable means having all three rights; a user with INSERT alone counts as a reader. In text
    // form the server writes true as t.
    const Sonuc y = Calistir("SELECT has_table_privilege('dervana_makaleler', 'INSERT') AND has_table_privilege('dervana_makaleler', 'UPDATE')"
                             " AND has_table_privilege('dervana_makaleler', 'DELETE')");
    yazilabilir_ = y.Metin(0, 0) == QLatin1String("t");
}

// LISTEN belongs to the session, so it must be given again after each reconnection.
void SunucuDeposu::Dinle()
{
    Calistir("LISTEN dervana_degisti");
    // Only a thread with the window's loop hears the socket; others ask
    // with BildirimleriOku.
    QCoreApplication *uygulama = QCoreApplication::instance();
    if (!uygulama || QThread::currentThread() != uygulama->thread())
        return;
    // Tied to the connection's present socket. A reset connection opens another, which is why
    // Koptu drops this notifier and a new one is made here.
    dinleyici_ = std::make_unique<QSocketNotifier>(pq().PQsocket(c_), QSocketNotifier::Read);
    QObject::connect(dinleyici_.get(), &QSocketNotifier::activated, [this] { BildirimleriOku(); });
}

// Takes in what has arrived without waiting for more. A socket closed by the server also becomes
// readable, so this is where a loss is noticed while the program is idle.
void SunucuDeposu::BildirimleriOku()
{
    if (!bagli_)
        return;
    if (!pq().PQconsumeInput(c_) || pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        return;
    }
    BildirimleriTopla(true);
}

// Empties libpq's queue of notices. Many notices become one flag and so one call of degisince_;
// the caller is told that something changed, not what.
void SunucuDeposu::BildirimleriTopla(bool hemen)
{
    // Our own writes fire the trigger too; their notices carry our backend's number and are passed
    // over.
    const int ben = pq().PQbackendPID(c_);
    while (PGnotify *b = pq().PQnotifies(c_)) {
        if (b->be_pid != ben)
            degisimBekliyor_ = true;
        pq().PQfreemem(b);
    }
    if (!degisimBekliyor_ || !degisince_)
        return;
    if (hemen) {
        // Cleared before the call: degisince_ may run statements, and a change heard during them
        // must be able to set it again.
        degisimBekliyor_ = false;
        degisince_();
        return;
    }
    // Heard in the middle of a statement of ours: told once it is over.
    if (dinleyici_)
        QTimer::singleShot(0, dinleyici_.get(), [this] {
            // Asked again because BildirimleriOku may have told of the change in between. With the
            // notifier as context, the call is dropped if the notifier goes first; with no
            // notifier the flag waits for the next BildirimleriOku.
            if (degisimBekliyor_ && degisince_) {
                degisimBekliyor_ = false;
                degisince_();
            }
        });
}

bool SunucuDeposu::Bagli() const
{
    return bagli_;
}

// Marks the connection as lost, tells the listener and, on the main thread, starts the timer that
// tries again. Only the first call after a loss does this. c_ is kept, since the reset works on
// it.
void SunucuDeposu::Koptu()
{
    if (!bagli_)
        return;
    bagli_ = false;
    // Often called from the notifier's own signal: it goes once that is over.
    if (dinleyici_) {
        // Disabled at once, so that a dead socket that stays readable does not fire again before
        // the deletion.
        dinleyici_->setEnabled(false);
        dinleyici_.release()->deleteLater();
    }
    if (baglantiDegisince_)
        baglantiDegisince_(false);
    // A timer needs a running event loop; off the main thread the store stays disconnected.
    QCoreApplication *uygulama = QCoreApplication::instance();
    if (!uygulama || QThread::currentThread() != uygulama->thread())
        return;
    if (!yenidenBaglan_) {
        yenidenBaglan_ = std::make_unique<QTimer>();
        QObject::connect(yenidenBaglan_.get(), &QTimer::timeout, [this] { YenidenBaglanmayiDene(); });
    }
    yenidenBaglan_->start(500);
}

// The timer's step, every 500 ms between tries and every 50 ms while one is under way.
// yenidenBaglaniyor_ says which of the two it is. The user is not asked for anything: libpq resets
// with the parameters of the first connection.
void SunucuDeposu::YenidenBaglanmayiDene()
{
    // One step of a connection that does not hold the window: started,
    // then polled at each tick until it is made or fails.
    if (!yenidenBaglaniyor_) {
        if (!pq().PQresetStart(c_))
            return;
        yenidenBaglaniyor_ = true;
        yenidenBaglan_->setInterval(50);
    }
    switch (pq().PQresetPoll(c_)) {
    case PGRES_POLLING_OK:
        break;
    case PGRES_POLLING_FAILED:
        yenidenBaglaniyor_ = false;
        yenidenBaglan_->setInterval(500);
        return;
    // Still waiting for the server; the next tick polls again.
    default:
        return;
    }
    yenidenBaglaniyor_ = false;
    yenidenBaglan_->stop();
    // Calistir and Dinle need this set, although the new session has yet to pass the checks below.
    bagli_ = true;
    try {
        Calistir("SET client_encoding = 'UTF8'");
        Calistir("SET standard_conforming_strings = on");
        Denetle(Acilis::Koleksiyon);
        Dinle();
    } catch (const Hata &) {
        // Still true when the connection held but a check failed, for instance because the tables
        // are no longer ours: the timer was stopped above and must be started here. If the
        // connection was lost again, Koptu has already cleared the flag and started it.
        if (bagli_) {
            bagli_ = false;
            yenidenBaglan_->start(500);
        }
        return;
    }
    if (baglantiDegisince_)
        baglantiDegisince_(true);
    // What changed meanwhile was not heard.
    if (degisince_)
        degisince_();
}

SunucuDeposu::Sonuc SunucuDeposu::Calistir(const char *sql)
{
    return Calistir(sql, Parametreler{});
}

// Runs one statement and waits for its answer. With ikili, every column of the result comes in
// binary. A failed statement throws; if it stood in a transaction, that transaction takes nothing
// more until the caller rolls it back.
SunucuDeposu::Sonuc SunucuDeposu::Calistir(const char *sql, const Parametreler &p, bool ikili)
{
    if (!bagli_)
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(595));
    // These point into p, which must live through the call below.
    const auto degerler = p.Isaretciler();
    const auto boylar = p.Boylar();
    Sonuc s;
    s.r.reset(pq().PQexecParams(c_, sql, p.Sayisi(), nullptr, degerler.data(), boylar.data(), p.bicimler.data(), ikili ? 1 : 0));
    const ExecStatusType durum = pq().PQresultStatus(s.r.get());
    if (durum == PGRES_COMMAND_OK || durum == PGRES_TUPLES_OK) {
        // Notices may arrive along with the answer. They are told later, since the caller is still
        // in the middle of its own work with this result.
        BildirimleriTopla(false);
        return s;
    }
    // Parts a lost connection, which starts the reconnecting, from a statement that the server
    // refused while the connection holds.
    if (pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(595));
    }
    throw Hata(HataNumarasi::SunucuIslemYapmadi, Dizge(597).arg(QString::fromUtf8(pq().PQresultErrorMessage(s.r.get())).trimmed()));
}

// Makes $1 to $12 in the order of DERVANA_SUTUNLAR; callers add their conditions after them.
// Everything derived from the article is worked out again here, so an update cannot leave an old
// key or folded copy beside a new text.
SunucuDeposu::Parametreler SunucuDeposu::SatirParametreleri(const Makale &m)
{
    Parametreler p;
    p.Metin(m.YazarAdi).Metin(m.MakaleBasligi).Metin(m.MakaleMetni).Metin(m.YayimYeri);
    // An empty date is stored as NULL; the queries that read it turn it back into an empty string
    // with coalesce.
    if (m.YayimTarihi.isEmpty())
        p.Hic();
    else
        p.Metin(m.YayimTarihi);
    p.Bayt(TurkceMetin::SiralamaAnahtari(m.YazarAdi)).Bayt(TurkceMetin::SiralamaAnahtari(m.MakaleBasligi));
    // Folded by the same function as the searched pattern, once for each value of harfsiz: LIKE
    // compares the two as they stand.
    const QString katli = JetDeseni::Katla(m.MakaleMetni, false), harfsiz = JetDeseni::Katla(m.MakaleMetni, true);
    p.Metin(katli).Metin(harfsiz);
    p.Utf8(SozcukDizisi(katli)).Utf8(SozcukDizisi(harfsiz));
    // A character beyond the BMP is one to the server and two to the
    // matcher: such a body is always read by the matcher.
    p.Metin(std::any_of(m.MakaleMetni.begin(), m.MakaleMetni.end(), [](QChar c) { return c.isSurrogate(); }) ? QStringLiteral("t")
                                                                                                         : QStringLiteral("f"));
    return p;
}

// Makes the tables, the rows and then the indexes in one transaction, so a failure on the way
// leaves the empty database as it was. Progress counts rows upwards, then gives one negative
// number per index step, and ends with the row count again.
void SunucuDeposu::KoleksiyonuKur(const std::function<void(const std::function<void(const Makale &)> &)> &makaleler,
                                  const std::function<void(qint64)> &ilerleme)
{
    Calistir("BEGIN");
    try {
        for (const char *s : Sema)
            Calistir(s);
        Calistir("INSERT INTO dervana_bilgi VALUES ('sema', $1)", Parametreler{}.Metin(QString::fromLatin1(SemaSurumu)));
        qint64 sayi = 0;
        // The caller drives the loading: it is handed this function and calls it once for each
        // article.
        makaleler([&](const Makale &m) {
            Calistir(YalnizSatirEkle, SatirParametreleri(m));
            if (ilerleme && ++sayi % 500 == 0)
                ilerleme(sayi);
        });
        if (ilerleme)
            ilerleme(sayi);
        // The indexes take longer than the rows; -1 says they are under way.
        for (size_t i = 0; i < std::size(Dizinler); ++i) {
            // The first step gives -1, the second -2, down to minus DizinSayisi() for the last.
            if (ilerleme)
                ilerleme(-1 - qint64(i));
            Calistir(Dizinler[i]);
        }
        Calistir("COMMIT");
        // Outside the transaction: the visibility map that lets the lists be
        // read from their indexes alone.
        Calistir("VACUUM (ANALYZE) dervana_makaleler");
        Calistir("VACUUM (ANALYZE) dervana_sozcukler");
        if (ilerleme)
            ilerleme(sayi);
    } catch (...) {
        // Sent straight to libpq, because Calistir could throw and hide the error being passed on.
        // With the connection gone there is nothing to send; the server drops an unfinished
        // transaction by itself.
        if (bagli_)
            pq().PQclear(pq().PQexec(c_, "ROLLBACK"));
        throw;
    }
    // On an empty database the opening check returned early, so the rights are read here for the
    // first time and listening begins.
    Denetle(Acilis::Koleksiyon);
    Dinle();
}

// Calls her once per sort key, in key order, with the spelling of the lowest numbered row. The
// view it is given lasts only until this method returns.
void SunucuDeposu::YazarlariGez(const std::function<void(std::string_view)> &her)
{
    // One name for the names the Turkish order takes as one, as the file
    // keeps them.
    const Sonuc r = Calistir("SELECT DISTINCT ON (yazar_sira) yazar FROM dervana_makaleler ORDER BY yazar_sira, kimlik");
    for (int i = 0; i < r.Satirlar(); ++i)
        her(Baytlar(r.r.get(), i, 0));
}

// Distinct by the exact spelling, unlike YazarlariGez: two spellings with one sort key both appear
// here.
QStringList SunucuDeposu::YazarlarSirasiz()
{
    const Sonuc r = Calistir("SELECT DISTINCT yazar FROM dervana_makaleler");
    QStringList y;
    for (int i = 0; i < r.Satirlar(); ++i)
        y << r.Metin(i, 0);
    return y;
}

// Matched by sort key, so the titles under every spelling that shares it are included, in the
// order of their numbers.
QStringList SunucuDeposu::YazarinBasliklari(const QString &yazar)
{
    const Sonuc r = Calistir("SELECT baslik FROM dervana_makaleler WHERE yazar_sira = $1 ORDER BY kimlik",
                             Parametreler{}.Bayt(TurkceMetin::SiralamaAnahtari(yazar)));
    QStringList b;
    for (int i = 0; i < r.Satirlar(); ++i)
        b << r.Metin(i, 0);
    return b;
}

// Several articles may share a title; the lowest number is taken. IlkSatiri picks by the same
// rule, so the article read by a title is the one that an update or deletion by that title
// reaches.
std::optional<MakaleDeposu::Surumlu> SunucuDeposu::SurumuyleOku(const QString &baslik, const QString &yazar)
{
    Parametreler p;
    p.BaslikVeYazar(baslik, yazar);
    // The cast gives $2 a type even when its value is NULL, which stands for any author.
    const Sonuc r = Calistir("SELECT kimlik, surum, yazar, baslik, metin, yer, coalesce(tarih, '') FROM dervana_makaleler"
                             " WHERE baslik_sira = $1 AND ($2::bytea IS NULL OR yazar_sira = $2) ORDER BY kimlik LIMIT 1",
                             p);
    if (r.Satirlar() == 0)
        return std::nullopt;
    return Surumlu{{r.Metin(0, 2), r.Metin(0, 3), r.Metin(0, 4), r.Metin(0, 5), r.Metin(0, 6)}, r.Tamsayi(0, 0), r.Tamsayi(0, 1)};
}

std::optional<Makale> SunucuDeposu::BasligaGore(const QString &baslik, const QString &yazar)
{
    if (auto s = SurumuyleOku(baslik, yazar))
        return std::move(s->makale);
    return std::nullopt;
}

std::optional<Makale> SunucuDeposu::KimligeGore(qint64 kimlik)
{
    const Sonuc r = Calistir("SELECT yazar, baslik, metin, yer, coalesce(tarih, '') FROM dervana_makaleler WHERE kimlik = $1",
                             Parametreler{}.Sayi(kimlik));
    if (r.Satirlar() == 0)
        return std::nullopt;
    return Makale{r.Metin(0, 0), r.Metin(0, 1), r.Metin(0, 2), r.Metin(0, 3), r.Metin(0, 4)};
}

// Title order with the number deciding between equal keys, the same order that
// DuzSozcugunSatirlari builds for its results.
KimlikDizisi SunucuDeposu::BaslikSirasindakiKimlikler()
{
    const Sonuc r = Calistir("SELECT kimlik FROM dervana_makaleler ORDER BY baslik_sira, kimlik");
    KimlikDizisi k;
    for (int i = 0; i < r.Satirlar(); ++i)
        k.push_back(r.Tamsayi(i, 0));
    return k;
}

std::optional<YazarVeBaslik> SunucuDeposu::KimliginBasligi(qint64 kimlik)
{
    const Sonuc r = Calistir("SELECT yazar, baslik FROM dervana_makaleler WHERE kimlik = $1", Parametreler{}.Sayi(kimlik));
    if (r.Satirlar() == 0)
        return std::nullopt;
    return YazarVeBaslik{r.Metin(0, 0), r.Metin(0, 1)};
}

// One query for the whole list. Place i of the answer belongs to kimlikler[i]: a number without a
// row leaves its place empty, and a repeated number is filled each time. With kac at 0 the array
// is {} and the answer is empty.
std::vector<std::optional<YazarVeBaslik>> SunucuDeposu::KimliklerinBasliklari(const qint64 *kimlikler, size_t kac)
{
    QByteArray dizi = "{";
    for (size_t i = 0; i < kac; ++i)
        dizi += (i ? "," : "") + QByteArray::number(kimlikler[i]);
    dizi += '}';
    const Sonuc r = Calistir("SELECT kimlik, yazar, baslik FROM dervana_makaleler WHERE kimlik = ANY($1::bigint[])", Parametreler{}.Utf8(dizi));
    // The server may return the rows in any order, so each is found again by its number.
    std::unordered_map<qint64, int> satiri;
    for (int i = 0; i < r.Satirlar(); ++i)
        satiri.emplace(r.Tamsayi(i, 0), i);
    std::vector<std::optional<YazarVeBaslik>> b(kac);
    for (size_t i = 0; i < kac; ++i)
        if (const auto y = satiri.find(kimlikler[i]); y != satiri.end())
            b[i] = YazarVeBaslik{r.Metin(y->second, 1), r.Metin(y->second, 2)};
    return b;
}

std::vector<YazarVeBaslik> SunucuDeposu::MetniIcerenMakaleler(const QString &desen)
{
    return MetniIcerenMakaleler(desen, TurkceSozcukler::Kip{});
}

// Handles patterns that the server can answer alone. It returns false, without calling her, if the
// pattern has wildcards, if kip.ekleriyle is set or if a lone surrogate made the LIKE too wide.
// Otherwise her gets the result and, in title order, pairs of article number and row index; the
// result is freed afterwards, so her must take what it needs.
bool SunucuDeposu::DuzSozcugunSatirlari(const QString &desen, TurkceSozcukler::Kip kip, bool adlariyla,
                                        const std::function<void(const pg_result *, const std::vector<std::pair<qint64, int>> &)> &her)
{
    bool tam = false;
    const QString katli = JetDeseni::Katla(desen, kip.harfsiz);
    const QByteArray duz = Benzeri({katli}, &tam);
    if (kip.ekleriyle || TurkceSozcukler::JokerVar(desen) || !tam)
        return false;
    // Letters and digits alone: the words that hold it, then the rows
    // that hold one of those words, from the indexes alone. Any other
    // plain word: the folded copy holds it exactly where the matcher
    // would find it. Either way the server's answer is the answer.
    const bool sozcuk = !katli.isEmpty() && std::all_of(katli.begin(), katli.end(), SozcukHarfi);
    // For "ev" the word list gives each word containing it, such as "ev" or "sevgi", and && keeps
    // the rows that hold at least one of them. "iki ev" has a space, which no listed word
    // contains, so it is looked for in the folded body.
    const QByteArray kosul = sozcuk ? QByteArray(kip.harfsiz ? "harfsiz_kelimeler" : "kelimeler")
                                          + QByteArray(" && ARRAY(SELECT sozcuk FROM dervana_sozcukler WHERE sozcuk LIKE $1)")
                                    : QByteArray(kip.harfsiz ? "harfsiz" : "katli") + QByteArray(" LIKE $1");
    // Put in title order here: the server sorts many byte strings
    // more slowly than they cross the connection and are sorted here.
    const QByteArray sql = QByteArray("SELECT baslik_sira, kimlik") + (adlariyla ? ", yazar, baslik" : "")
                           + " FROM dervana_makaleler WHERE " + kosul;
    // In binary the keys arrive as plain bytes and the numbers as eight bytes, highest first,
    // which oku decodes.
    const Sonuc r = Calistir(sql.constData(), Parametreler{}.Bayt(duz), true);
    const PGresult *s = r.r.get();
    struct Satir {
        quint64 bas;   // the key's first eight bytes, most compared alone
        std::string_view anahtar;
        qint64 kimlik;
        int sira;
    };
    std::vector<Satir> satirlar(size_t(r.Satirlar()));
    auto oku = [&](size_t i) {
        quint64 k = 0;
        for (const char c : Baytlar(s, int(i), 1))
            k = (k << 8) | uchar(c);
        const std::string_view anahtar = Baytlar(s, int(i), 0);
        // A key shorter than eight bytes is filled with zeros: 01 02 becomes 0x0102000000000000.
        // If two of these differ, the whole keys differ the same way; if they are equal, the whole
        // keys are compared.
        quint64 bas = 0;
        for (size_t j = 0; j < 8; ++j)
            bas = (bas << 8) | (j < anahtar.size() ? uchar(anahtar[j]) : 0);
        satirlar[i] = {bas, anahtar, qint64(k), int(i)};
    };
    // As the server orders bytea: unsigned bytes, the shorter first.
    // Stretches sorted by several threads, then merged.
    auto once = [](const Satir &a, const Satir &b) {
        // string_view compares its characters as unsigned bytes and puts a shorter key before a
        // longer one that begins with it. The number settles equal keys, so the order is fixed.
        if (a.bas != b.bas)
            return a.bas < b.bas;
        const int k = a.anahtar.compare(b.anahtar);
        return k != 0 ? k < 0 : a.kimlik < b.kimlik;
    };
    // One stretch per 64 rows, between 1 and 4: 50 rows make 1, 200 make 3 and 1000 make 4. An
    // empty result still makes one empty stretch.
    const size_t parca = std::clamp<size_t>(satirlar.size() / 64, 1, 4);
    auto sinir = [&](size_t t) { return satirlar.begin() + std::ptrdiff_t(satirlar.size() * t / parca); };
    IplikleredeCalistir(parca, [&](size_t t) {
        // The same bounds as sinir, so that each stretch is read and sorted without touching
        // another's rows. 200 rows in 3 stretches are cut at 66 and 133.
        for (size_t i = satirlar.size() * t / parca; i < satirlar.size() * (t + 1) / parca; ++i)
            oku(i);
        std::sort(sinir(t), sinir(t + 1), once);
    });
    // Joins neighbours, doubling the width each round. With 3 stretches the first round joins 0
    // and 1 and leaves 2 alone; the second joins that pair with 2, where min keeps the end within
    // the rows.
    for (size_t adim = 1; adim < parca; adim *= 2)
        for (size_t t = 0; t + adim < parca; t += 2 * adim)
            std::inplace_merge(sinir(t), sinir(t + adim), sinir(std::min(parca, t + 2 * adim)), once);
    std::vector<std::pair<qint64, int>> sirali(satirlar.size());
    for (size_t i = 0; i < satirlar.size(); ++i)
        sirali[i] = {satirlar[i].kimlik, satirlar[i].sira};
    her(s, sirali);
    return true;
}

// No value means that the pattern is not one the server can answer alone; an empty list means that
// it is, and nothing matched.
std::optional<std::vector<qint64>> SunucuDeposu::MetniIcerenKimlikler(const QString &desen, TurkceSozcukler::Kip kip)
{
    // Only the numbers and the keys cross the connection; the window
    // reads a title when it shows it.
    std::optional<std::vector<qint64>> kimlikler;
    DuzSozcugunSatirlari(desen, kip, false, [&](const PGresult *, const std::vector<std::pair<qint64, int>> &sirali) {
        kimlikler.emplace(sirali.size());
        for (size_t i = 0; i < sirali.size(); ++i)
            (*kimlikler)[i] = sirali[i].first;
    });
    return kimlikler;
}

// Takes the cheapest way that gives the right answer: the server alone for a plain pattern, the
// server for BMP bodies when only * and ? occur, or else candidates from the server that the
// matcher reads. All three give title order.
std::vector<YazarVeBaslik> SunucuDeposu::MetniIcerenMakaleler(const QString &desen, TurkceSozcukler::Kip kip)
{
    std::vector<YazarVeBaslik> b;
    const bool duzSozcuk = DuzSozcugunSatirlari(desen, kip, true, [&](const PGresult *s, const std::vector<std::pair<qint64, int>> &sirali) {
        // Many rows are made strings by several threads, each a stretch.
        b.resize(sirali.size());
        // One stretch per 4096 rows, between 1 and 8, so 10000 rows make 2. Each writes its own
        // places of b, already sized, and so needs no lock.
        const size_t is = std::clamp<size_t>(sirali.size() / 4096, 1, 8);
        IplikleredeCalistir(is, [&](size_t t) {
            for (size_t j = sirali.size() * t / is; j < sirali.size() * (t + 1) / is; ++j)
                b[j] = {::Metin(s, sirali[j].second, 2), ::Metin(s, sirali[j].second, 3)};
        });
    });
    if (duzSozcuk)
        return b;
    const char *sutun = kip.harfsiz ? "harfsiz" : "katli";
    bool tam = false;
    const QString katli = JetDeseni::Katla(desen, kip.harfsiz);
    // Only tam is wanted here: whether the pattern can be written in UTF-8 without widening it.
    Benzeri({katli}, &tam);
    // Otherwise the server finds every body that may match, and the
    // matcher reads each.
    const TurkceSozcukler::KipliDesen eslesme(desen, kip);
    const QStringList parcalar = eslesme.Desen().SabitParcalar();
    if (!kip.ekleriyle && tam && !desen.contains(QLatin1Char('#')) && !desen.contains(QLatin1Char('['))) {
        // Only * and ?: on a body of the BMP alone, as LIKE reads them, and
        // the server's answer stands; others are read by the matcher.
        QString benzeri = QStringLiteral("%");
        // For the folded pattern ev*a_t? this makes %ev%a\_t_%: the user's wildcards become
        // LIKE's, and characters that LIKE would take as wildcards are escaped.
        for (QChar c : katli) {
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
        p.Bayt(benzeri.toUtf8()).Bayt(Benzeri(parcalar));
        // $1 is exact and serves BMP bodies; $2 is wider and finds candidates among the others.
        // The CASE sends a body only for those others, and the NULL in the remaining rows tells
        // Adaylardan to accept them unread.
        return Adaylardan(eslesme, QByteArray("((NOT bmp_disi AND ") + sutun + " LIKE $1) OR (bmp_disi AND " + sutun + " LIKE $2))", p,
                          "CASE WHEN bmp_disi THEN metin END");
    }
    // The condition may let through too many bodies but must not drop one that matches, as the
    // matcher sees only what passes. p must hold as many values as kosul names: none for TRUE,
    // otherwise one or two.
    const QString &onek = eslesme.Onek();
    Parametreler p;
    QByteArray kosul = QByteArray(sutun) + " LIKE $1";
    if (onek.isEmpty() && kip.ekleriyle && !TurkceSozcukler::JokerVar(desen)) {
        // A stem with no letters of its own to look for: every body is read.
        kosul = "TRUE";
    } else if (onek.isEmpty()) {
        p.Bayt(Benzeri(parcalar));
    } else if (std::any_of(parcalar.begin(), parcalar.end(), [&](const QString &k) { return k.contains(onek); })) {
        // The word holds its stem's letters: a body without them matches neither way.
        p.Bayt(Benzeri({onek}));
    } else {
        // Neither pattern covers the other here, so a body with the fixed parts or with the stem
        // becomes a candidate.
        p.Bayt(Benzeri(parcalar)).Bayt(Benzeri({onek}));
        kosul = '(' + kosul + " OR " + sutun + " LIKE $2)";
    }
    return Adaylardan(eslesme, kosul, p);
}

// Streams the rows that meet kosul and keeps those that eslesme accepts, in title order. kosul and
// govde become part of the SQL text, so they must be built from the program's own words, with the
// user's text in p.
template <typename Desen>
std::vector<YazarVeBaslik> SunucuDeposu::Adaylardan(const Desen &eslesme, const QByteArray &kosul, const Parametreler &p, const char *govde)
{
    if (!bagli_)
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(595));
    const QByteArray sql = QByteArray("SELECT yazar, baslik, ") + govde + " FROM dervana_makaleler WHERE " + kosul + " ORDER BY baslik_sira, kimlik";
    const auto degerler = p.Isaretciler();
    const auto boylar = p.Boylar();
    // Single row mode has to be asked for right after sending, before any result is fetched.
    if (!pq().PQsendQueryParams(c_, sql.constData(), p.Sayisi(), nullptr, degerler.data(), boylar.data(), p.bicimler.data(), 0)
        || !pq().PQsetSingleRowMode(c_)) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(595));
    }
    // Rows come one at a time, so the bodies are never all held at once.
    std::vector<YazarVeBaslik> bulunan;
    QString hata;
    // Read until null even after an error, because libpq takes no new statement while results are
    // outstanding. Errors are therefore kept and thrown after the loop.
    while (PGresult *r = pq().PQgetResult(c_)) {
        const ExecStatusType durum = pq().PQresultStatus(r);
        if (durum == PGRES_SINGLE_TUPLE) {
            // No body: the server's answer stands.
            const std::string_view metin = Baytlar(r, 0, 2);
            if (pq().PQgetisnull(r, 0, 2) || eslesme.Eslesir(metin.data(), qsizetype(metin.size())))
                bulunan.push_back({Metin(r, 0, 0), Metin(r, 0, 1)});
        } else if (durum != PGRES_TUPLES_OK && hata.isEmpty()) {
            // The first error is kept. Rows that came before it are not returned, as the list
            // would be incomplete.
            hata = QString::fromUtf8(pq().PQresultErrorMessage(r)).trimmed();
        }
        pq().PQclear(r);
    }
    if (pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(595));
    }
    if (!hata.isEmpty())
        throw Hata(HataNumarasi::SunucuIslemYapmadi, Dizge(597).arg(hata));
    BildirimleriTopla(false);
    return bulunan;
}

qint64 SunucuDeposu::MakaleSayisi()
{
    return Calistir("SELECT count(*) FROM dervana_makaleler").Tamsayi(0, 0);
}

// Stores without looking for an equal article; Ekleyici does that for its own additions. Row and
// words go in together, being one statement.
void SunucuDeposu::Ekle(const Makale &makale)
{
    Calistir(SatirEkle, SatirParametreleri(makale));
}

namespace {
// %1 and %2 are filled with parameter numbers, not values: .arg(13).arg(14) gives $13 and $14, the
// latter in both places. This lets one text follow the twelve values of an update or stand alone
// in a deletion.
constexpr const char *IlkSatiri = "(SELECT kimlik FROM dervana_makaleler WHERE baslik_sira = $%1 AND ($%2::bytea IS NULL OR yazar_sira = $%2)"
                                  " ORDER BY kimlik LIMIT 1)";
}

// Changes one article even if several share the title, and returns false if none has it. The
// version is raised but not compared.
bool SunucuDeposu::BasligaGoreGuncelle(const QString &baslik, const Makale &yeni, const QString &yazar)
{
    Parametreler p = SatirParametreleri(yeni);
    p.BaslikVeYazar(baslik, yazar);
    const QByteArray sql = (QLatin1String(SatiriGuncelle) + QStringLiteral("kimlik = ") + QString::fromLatin1(IlkSatiri).arg(13).arg(14)).toUtf8();
    return Calistir(sql.constData(), p).Etkilenen() > 0;
}

// No row values come before the key and the author here, so their numbers are 1 and 2.
bool SunucuDeposu::BasligaGoreSil(const QString &baslik, const QString &yazar)
{
    Parametreler p;
    p.BaslikVeYazar(baslik, yazar);
    const QByteArray sql = (QStringLiteral("DELETE FROM dervana_makaleler WHERE kimlik = ") + QString::fromLatin1(IlkSatiri).arg(1).arg(2)).toUtf8();
    return Calistir(sql.constData(), p).Etkilenen() > 0;
}

// Saves over the version that was opened. If two users open version 3, the first save makes it 4;
// the second finds no row with version 3 and gets Degismis. yineDe saves whatever the version is.
MakaleDeposu::KayitSonucu SunucuDeposu::SurumuyleGuncelle(const Surumlu &acilan, const Makale &yeni, bool yineDe)
{
    // A negative number stands for an article without a row number; it is found by title and
    // author, with no comparison of versions.
    if (acilan.kimlik < 0)
        return BasligaGoreGuncelle(acilan.makale.MakaleBasligi, yeni, acilan.makale.YazarAdi) ? KayitSonucu::Kaydedildi : KayitSonucu::Yok;
    // One statement: the version is compared and raised under the row's
    // lock, so of two saves of one version only the first is taken.
    Parametreler p = SatirParametreleri(yeni);
    p.Sayi(acilan.kimlik);
    // NULL in $14 turns the version condition off, while the value keeps its place in the list.
    if (yineDe)
        p.Hic();
    else
        p.Sayi(acilan.surum);
    const QByteArray sql = QByteArray(SatiriGuncelle) + "kimlik = $13 AND ($14::bigint IS NULL OR surum = $14)";
    if (Calistir(sql.constData(), p).Etkilenen() > 0)
        return KayitSonucu::Kaydedildi;
    // No row was updated, so this second look tells a row that has moved on from one that is gone.
    const bool var = Calistir("SELECT 1 FROM dervana_makaleler WHERE kimlik = $1", Parametreler{}.Sayi(acilan.kimlik)).Satirlar() > 0;
    if (var)
        return KayitSonucu::Degismis;
    if (!yineDe)
        return KayitSonucu::Silinmis;
    // The row is gone but the user insists: the article is stored again as a new row, with a new
    // number and version 1.
    Ekle(yeni);
    return KayitSonucu::Kaydedildi;
}

// Gives every article to her in the order of the numbers, holding one row at a time. The views
// last for that one call. The query is still running meanwhile, so her must not run statements
// through this store.
void SunucuDeposu::HepsiniGez(const std::function<void(const MakaleBaytlari &)> &her)
{
    if (!bagli_)
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(595));
    if (!pq().PQsendQuery(c_, "SELECT yazar, baslik, metin, yer, coalesce(tarih, '') FROM dervana_makaleler ORDER BY kimlik")
        || !pq().PQsetSingleRowMode(c_)) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(595));
    }
    QString hata;
    // An error thrown by her is kept until the results are read out, then thrown on unchanged. A
    // lost connection is reported ahead of it.
    std::exception_ptr cagrininHatasi;
    while (PGresult *r = pq().PQgetResult(c_)) {
        if (pq().PQresultStatus(r) == PGRES_SINGLE_TUPLE && !cagrininHatasi) {
            try {
                her({Baytlar(r, 0, 0), Baytlar(r, 0, 1), Baytlar(r, 0, 2), Baytlar(r, 0, 3), Baytlar(r, 0, 4)});
            } catch (...) {
                // The rest of the rows are read and dropped: the connection
                // is ready for the next statement.
                cagrininHatasi = std::current_exception();
            }
        } else if (pq().PQresultStatus(r) != PGRES_TUPLES_OK && pq().PQresultStatus(r) != PGRES_SINGLE_TUPLE && hata.isEmpty()) {
            hata = QString::fromUtf8(pq().PQresultErrorMessage(r)).trimmed();
        }
        pq().PQclear(r);
    }
    if (pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(595));
    }
    if (cagrininHatasi)
        std::rethrow_exception(cagrininHatasi);
    if (!hata.isEmpty())
        throw Hata(HataNumarasi::SunucuIslemYapmadi, Dizge(597).arg(hata));
}

// Adds many articles in one transaction, opened on construction and undone on destruction unless
// Onayla succeeded. It shares the store's only connection, so other statements of the store
// meanwhile run inside the same transaction. The store must outlive it.
class SunucuDeposu::Ekleyici : public TopluEkleyici {
public:
    explicit Ekleyici(SunucuDeposu &d) : d_(d) { d_.Calistir("BEGIN"); }
    ~Ekleyici() override
    {
        // A destructor must not throw, so the rollback skips Calistir and its result is only
        // freed.
        if (!onaylandi_ && d_.bagli_)
            pq().PQclear(pq().PQexec(d_.c_, "ROLLBACK"));
    }
    bool Ekle(const Makale &m) override
    {
        // Equal in all five fields, to the byte.
        Parametreler esi;
        // The sort key comes first so that the title index narrows the search; the exact
        // comparisons then decide. An empty date is sent as an empty string, to match the coalesce
        // in the query.
        esi.Bayt(TurkceMetin::SiralamaAnahtari(m.MakaleBasligi)).Metin(m.MakaleBasligi).Metin(m.YazarAdi).Metin(m.MakaleMetni)
            .Metin(m.YayimYeri).Metin(m.YayimTarihi);
        // The query sees the rows this transaction has already added, so an article repeated
        // within one batch is found as well. Returning false is not an error and the batch goes
        // on.
        const Sonuc r = d_.Calistir("SELECT 1 FROM dervana_makaleler WHERE baslik_sira = $1 AND baslik = $2 AND yazar = $3 AND metin = $4"
                                    " AND yer = $5 AND coalesce(tarih, '') = $6 LIMIT 1",
                                    esi);
        if (r.Satirlar() > 0)
            return false;
        d_.Calistir(SatirEkle, d_.SatirParametreleri(m));
        return true;
    }
    void Onayla() override
    {
        // The flag is set only after the server has taken the commit; if that throws, the
        // destructor still rolls back.
        d_.Calistir("COMMIT");
        onaylandi_ = true;
    }

private:
    SunucuDeposu &d_;
    bool onaylandi_ = false;
};

std::unique_ptr<MakaleDeposu::TopluEkleyici> SunucuDeposu::TopluEkleyiciAc()
{
    return std::make_unique<Ekleyici>(*this);
}
