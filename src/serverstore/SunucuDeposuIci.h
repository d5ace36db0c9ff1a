#pragma once
#include "serverstore/SunucuDeposu.h"

#include "base/DizgeTablosu.h"
#include "base/GecikmeliKitaplik.h"
#include "base/Hata.h"
#include "base/Iplikler.h"
#include "search/JetBenzeri.h"
#include "text/TurkceMetin.h"
#include "text/YazarAdlari.h"

#include <libpq-fe.h>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <QSet>
#include <numeric>
#include <set>
#include <unordered_map>

// What the server store's files share: libpq loaded when first used, the schema, the
// statements, and the reading of results.
namespace SunucuIci {

// libpq, loaded when a server is first used.
struct PqKitapligi {
    GecikmeliKitaplik kitaplik = GecikmeliKitaplik::Sistem(DERVANA_PQ_KITAPLIGI);
    DERVANA_GECIKMELI_ISLEV(PQbackendPID)
    DERVANA_GECIKMELI_ISLEV(PQclear)
    DERVANA_GECIKMELI_ISLEV(PQcmdTuples)
    DERVANA_GECIKMELI_ISLEV(PQconnectdbParams)
    DERVANA_GECIKMELI_ISLEV(PQconnectionNeedsPassword)
    DERVANA_GECIKMELI_ISLEV(PQconnectionUsedPassword)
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
    DERVANA_GECIKMELI_ISLEV(PQisBusy)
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

inline const PqKitapligi &pq()
{
    static const PqKitapligi k;
    return k;
}


inline constexpr const char *SemaSurumu = "4";
// Earlier shapes, upgraded at the owner's opening: before the rest of each
// record was kept (1), before each author was kept as a person (2), and
// before deleted articles went to a trash (3).
inline constexpr const char *EskiSemaSurumleri[] = {"1", "2", "3"};

// Deleted articles, with when and by whom, until restored or emptied.
inline const char *const CopTablosu[] = {
    "CREATE TABLE IF NOT EXISTS dervana_cop (sira bigserial PRIMARY KEY, kimlik bigint NOT NULL,"
    " yazar text NOT NULL, baslik text NOT NULL, metin text NOT NULL, yer text NOT NULL, tarih text, ayrintilar text,"
    " silinme timestamptz NOT NULL DEFAULT now(), silen text NOT NULL DEFAULT current_user)",
    "GRANT SELECT ON dervana_cop TO dervana_okur",
    "GRANT INSERT, DELETE ON dervana_cop TO dervana_yazar",
    "GRANT USAGE ON SEQUENCE dervana_cop_sira_seq TO dervana_yazar",
};

// Each article's authors, one person a row in their order, made from the
// author field by the program on every write: the author list is read here.
inline constexpr const char *KisilerTablosu =
    "CREATE TABLE dervana_kisiler (makale bigint NOT NULL REFERENCES dervana_makaleler ON DELETE CASCADE,"
    " sira integer NOT NULL, adlari text NOT NULL, soyadi text NOT NULL, tuzel boolean NOT NULL, ad text NOT NULL, ad_sira bytea NOT NULL)";
inline const char *const KisilerHaklari[] = {
    "GRANT SELECT ON dervana_kisiler TO dervana_okur",
    "GRANT INSERT, DELETE ON dervana_kisiler TO dervana_yazar",
};
inline const char *const KisilerDizinleri[] = {
    "CREATE INDEX dervana_kisiler_ad ON dervana_kisiler (ad_sira, makale) INCLUDE (ad)",
    "CREATE INDEX dervana_kisiler_makale ON dervana_kisiler (makale)",
};

// The schema, made in one transaction with the articles. The trigger
// tells every listening copy of each change, whoever made it.
inline const char *const Sema[] = {
    "CREATE EXTENSION IF NOT EXISTS pg_trgm",
    "CREATE TABLE dervana_bilgi (anahtar text PRIMARY KEY, deger text NOT NULL)",
    "CREATE TABLE dervana_makaleler ("
    " kimlik bigserial PRIMARY KEY,"
    " yazar text NOT NULL, baslik text NOT NULL, metin text NOT NULL, yer text NOT NULL, tarih text, ayrintilar text,"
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
    KisilerTablosu,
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
    KisilerHaklari[0],
    KisilerHaklari[1],
};
// Made after the rows: one pass over them instead of one step per row.
inline const char *const Dizinler[] = {
    "CREATE INDEX dervana_makaleler_yazar ON dervana_makaleler (yazar_sira, kimlik) INCLUDE (yazar, baslik)",
    "CREATE INDEX dervana_makaleler_baslik ON dervana_makaleler (baslik_sira, kimlik)",
    "CREATE INDEX dervana_makaleler_katli ON dervana_makaleler USING gin (katli gin_trgm_ops)",
    "CREATE INDEX dervana_makaleler_harfsiz ON dervana_makaleler USING gin (harfsiz gin_trgm_ops)",
    "CREATE INDEX dervana_makaleler_kelimeler ON dervana_makaleler USING gin (kelimeler)",
    "CREATE INDEX dervana_makaleler_harfsiz_kelimeler ON dervana_makaleler USING gin (harfsiz_kelimeler)",
    "INSERT INTO dervana_sozcukler SELECT unnest(kelimeler) FROM dervana_makaleler"
    " UNION SELECT unnest(harfsiz_kelimeler) FROM dervana_makaleler",
    "CREATE INDEX dervana_sozcukler_uclu ON dervana_sozcukler USING gin (sozcuk gin_trgm_ops)",
    KisilerDizinleri[0],
    KisilerDizinleri[1],
};
inline const std::set<QString> Tablolar = {QStringLiteral("dervana_bilgi"), QStringLiteral("dervana_cop"), QStringLiteral("dervana_kisiler"),
                                           QStringLiteral("dervana_makaleler"), QStringLiteral("dervana_sozcukler")};

// Of an article one of whose persons has the name whose key is $n.
#define KISIDEN(n) " OR kimlik IN (SELECT makale FROM dervana_kisiler WHERE ad_sira = $" #n ")"
// A row's persons ($14, a JSON list) go in with it, in the same statement,
// after the row `m` made or changed.
#define DERVANA_KISILERI                                                                                                     \
    "INSERT INTO dervana_kisiler (makale, sira, adlari, soyadi, tuzel, ad, ad_sira)"                                         \
    " SELECT m.kimlik, u.n - 1, u.k->>'adlari', u.k->>'soyadi', (u.k->>'tuzel')::boolean, u.k->>'ad', decode(u.k->>'sira', 'hex')" \
    " FROM m, jsonb_array_elements($14::jsonb) WITH ORDINALITY AS u(k, n)"
#define DERVANA_SUTUNLAR "yazar, baslik, metin, yer, tarih, yazar_sira, baslik_sira, katli, harfsiz, kelimeler, harfsiz_kelimeler, bmp_disi, ayrintilar"
#define DERVANA_DEGERLER "$1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13"
// A row's words go into the list of words in the same statement, in one
// order for every writer, so that two saves never wait on each other's words.
#define DERVANA_SOZLUGE "WITH s AS (INSERT INTO dervana_sozcukler SELECT DISTINCT w FROM unnest($10::text[] || $11::text[]) AS u(w)" \
                        " ORDER BY 1 ON CONFLICT DO NOTHING) "
inline constexpr const char *YalnizSatirEkle = "WITH m AS (INSERT INTO dervana_makaleler (" DERVANA_SUTUNLAR ") VALUES (" DERVANA_DEGERLER
                                               ") RETURNING kimlik) " DERVANA_KISILERI;
inline constexpr const char *SatirEkle = DERVANA_SOZLUGE ", m AS (INSERT INTO dervana_makaleler (" DERVANA_SUTUNLAR ") VALUES (" DERVANA_DEGERLER
                                         ") RETURNING kimlik) " DERVANA_KISILERI;
// The row that `koşul` names, with its persons anew; the one row's count.
// The old persons go and the new come in one snapshot, so neither sees
// the other.
inline QByteArray SatiriGuncelle(const QString &kosul)
{
    return QByteArray(DERVANA_SOZLUGE ", m AS (UPDATE dervana_makaleler SET (" DERVANA_SUTUNLAR ") = (" DERVANA_DEGERLER
                      "), surum = surum + 1 WHERE ")
        + kosul.toUtf8()
        + " RETURNING kimlik), d AS (DELETE FROM dervana_kisiler o USING m WHERE o.makale = m.kimlik), y AS (" DERVANA_KISILERI
          ") SELECT count(*) FROM m";
}

// The runs of letters and digits of a folded text, each once: a plain
// word of such characters stands in the text exactly where it stands in
// one of them.
inline bool SozcukHarfi(QChar c)
{
    return !c.isSurrogate() && c.isLetterOrNumber();
}

inline QByteArray SozcukDizisi(const QString &katli)
{
    QSet<QStringView> gorulen;
    QString dizi = QStringLiteral("{");
    const qsizetype n = katli.size();
    for (qsizetype i = 0; i < n;) {
        if (!SozcukHarfi(katli[i])) {
            ++i;
            continue;
        }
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
inline QByteArray Benzeri(const QStringList &parcalar, bool *tam = nullptr)
{
    QString s = QStringLiteral("%");
    if (tam)
        *tam = true;
    for (const QString &p : parcalar) {
        for (qsizetype i = 0; i < p.size(); ++i) {
            const QChar c = p[i];
            if (c.isHighSurrogate() && i + 1 < p.size() && p[i + 1].isLowSurrogate()) {
                s += c;
                s += p[++i];
                continue;
            }
            if (c.isSurrogate()) {
                if (tam)
                    *tam = false;
                if (!s.endsWith(QLatin1Char('%')) || s.endsWith(QLatin1String("\\%")))
                    s += QLatin1Char('%');
                continue;
            }
            if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
                s += QLatin1Char('\\');
            s += c;
        }
        if (!s.endsWith(QLatin1Char('%')) || s.endsWith(QLatin1String("\\%")))
            s += QLatin1Char('%');
    }
    return s.toUtf8();
}

inline QString Metin(const PGresult *r, int satir, int sutun)
{
    return QString::fromUtf8(pq().PQgetvalue(r, satir, sutun), pq().PQgetlength(r, satir, sutun));
}

inline std::string_view Baytlar(const PGresult *r, int satir, int sutun)
{
    return {pq().PQgetvalue(r, satir, sutun), size_t(pq().PQgetlength(r, satir, sutun))};
}

} // namespace SunucuIci

struct SunucuDeposu::Sonuc {
    std::unique_ptr<PGresult, void (*)(PGresult *)> r{nullptr, SunucuIci::pq().PQclear};
    int Satirlar() const { return SunucuIci::pq().PQntuples(r.get()); }
    QString Metin(int satir, int sutun) const { return SunucuIci::Metin(r.get(), satir, sutun); }
    qint64 Tamsayi(int satir, int sutun) const { return QByteArray(SunucuIci::pq().PQgetvalue(r.get(), satir, sutun)).toLongLong(); }
    bool Bos(int satir, int sutun) const { return SunucuIci::pq().PQgetisnull(r.get(), satir, sutun); }
    qint64 Etkilenen() const { return QByteArray(SunucuIci::pq().PQcmdTuples(r.get())).toLongLong(); }
};

// Values bound to a statement, never spliced into it.
struct SunucuDeposu::Parametreler {
    std::vector<QByteArray> degerler;
    std::vector<bool> bos;
    std::vector<int> bicimler;
    Parametreler &Metin(const QString &m) { return Utf8(m.toUtf8()); }
    Parametreler &Utf8(const QByteArray &m)
    {
        degerler.push_back(m);
        bos.push_back(false);
        bicimler.push_back(0);
        return *this;
    }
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
        Bayt(TurkceMetin::SiralamaAnahtari(baslik));
        return yazar.isEmpty() ? Hic() : Bayt(TurkceMetin::SiralamaAnahtari(yazar));
    }
    int Sayisi() const { return int(degerler.size()); }
    std::vector<const char *> Isaretciler() const
    {
        std::vector<const char *> p;
        for (size_t i = 0; i < degerler.size(); ++i)
            p.push_back(bos[i] ? nullptr : degerler[i].constData());
        return p;
    }
    std::vector<int> Boylar() const
    {
        std::vector<int> b;
        for (const QByteArray &d : degerler)
            b.push_back(int(d.size()));
        return b;
    }
};
