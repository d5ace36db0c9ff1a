// The opening's checks of a server collection: the server's version, the
// tables and their columns, the shape's version, and the upgrade of an
// earlier shape (the table of persons).
#include "serverstore/SunucuDeposu.h"

#include "base/DizgeTablosu.h"
#include "base/Hata.h"
#include "text/TurkceMetin.h"

#include <libpq-fe.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <set>

#include "serverstore/SunucuDeposuIci.h"

using namespace SunucuIci;

// Decides whether an opened database can serve as a collection, and what this copy may do with it.
// The server's version is checked on its own; Denetle then compares the tables found with the
// known shapes, upgrades an earlier shape in one transaction, and checks the article table's
// columns. Its results are the flags ayrintili_, kisili_, copVar_ and yazilabilir_, which describe
// the shape after any upgrade. When the upgrade needs the table of persons, KisileriKur fills it
// from the author fields through KisilerJsonu.
int SunucuDeposu::SunucuSurumu() const
{
    return c_ ? pq().PQserverVersion(c_) : 0;
}

// Needs an open connection. On refusal the connection is closed and c_ cleared before the throw,
// so no pointer to a finished connection stays behind.
void SunucuDeposu::SurumuDenetle()
{
    const int surum = pq().PQserverVersion(c_);
    if (surum < EnEskiSurum) {
        // From 10 on the major version is one number, before that two: 130000 gives 13, while
        // 90624 gives 9.6.
        auto ad = [](int s) { return s >= 100000 ? QString::number(s / 10000) : QStringLiteral("%1.%2").arg(s / 10000).arg(s / 100 % 100); };
        pq().PQfinish(c_);
        c_ = nullptr;
        bagli_ = false;
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuPostgreSQLSurumundeDervana).arg(ad(surum), ad(EnEskiSurum)));
    }
}

// Opening as Bos returns before any flag is set, so they keep their defaults. Views and foreign
// tables count as tables here, so a single one is enough to refuse the database.
void SunucuDeposu::Denetle(Acilis acilis)
{
    // Read nothing of a database whose tables are not ours alone.
    const Sonuc r = Calistir("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                             " WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'v', 'm', 'f') ORDER BY 1");
    std::set<QString> bulunan;
    for (int i = 0; i < r.Satirlar(); ++i)
        bulunan.insert(r.Metin(i, 0));
    QStringList adlar(bulunan.begin(), bulunan.end());
    if (acilis == Acilis::Bos) {
        if (!bulunan.empty())
            throw Hata(HataNumarasi::BozukVeritabani, Dizge(Dz::KoleksiyonYalnizBosBir).arg(adlar.join(QStringLiteral(", "))));
        return;
    }
    if (bulunan.empty())
        throw Hata(HataNumarasi::TabloYok, Dizge(Dz::BuVeritabanindaDervanaKoleksiyonu));
    // A collection of an earlier shape has no table of persons yet.
    std::set<QString> copsuz = Tablolar;
    copsuz.erase(QStringLiteral("dervana_cop"));
    std::set<QString> kisisiz = copsuz;
    kisisiz.erase(QStringLiteral("dervana_kisiler"));
    // Three sets pass: all the tables, all but the trash, and all but the trash and the persons. A
    // missing table is refused as much as a foreign one; with no foreign name to report, the
    // message lists everything found.
    if (bulunan != Tablolar && bulunan != copsuz && bulunan != kisisiz) {
        QStringList yabanci;
        for (const QString &a : adlar)
            if (!Tablolar.count(a))
                yabanci << a;
        throw Hata(HataNumarasi::BozukVeritabani, Dizge(Dz::BuVeritabanindaBaskaBir).arg((yabanci.isEmpty() ? adlar : yabanci).join(QStringLiteral(", "))));
    }
    // An absent record gives an empty string, which is no known shape and ends in the
    // unreadable-record error below.
    const auto semasi = [this] {
        const Sonuc r = Calistir("SELECT deger FROM dervana_bilgi WHERE anahtar = 'sema'");
        return r.Satirlar() == 1 ? r.Metin(0, 0) : QString();
    };
    QString sema = semasi();
    const auto eski = [](const QString &s) {
        return std::any_of(std::begin(EskiSemaSurumleri), std::end(EskiSemaSurumleri), [&](const char *e) { return s == QLatin1String(e); });
    };
    if (eski(sema)) {
        // Only the owner may change the shape; until the owner's copy opens
        // it, the others read it and write nothing, so no record's rest and
        // no person is lost to a row written the old way.
        try {
            Calistir("BEGIN");
            Calistir("ALTER TABLE dervana_makaleler ADD COLUMN IF NOT EXISTS ayrintilar text");
            // The persons' table is created without IF NOT EXISTS, so an existing one would fail
            // the whole upgrade; the column and the trash may already be there.
            if (bulunan == kisisiz)
                KisileriKur();
            for (const char *c : CopTablosu)
                Calistir(c);
            Calistir("UPDATE dervana_bilgi SET deger = $1 WHERE anahtar = 'sema'", Parametreler{}.Metin(QString::fromLatin1(SemaSurumu)));
            Calistir("COMMIT");
            sema = semasi();
            bulunan = Tablolar;
        } catch (const Hata &) {
            // With the connection still up, a failed upgrade is not an error: sema and bulunan
            // change only after COMMIT, so the checks below go on with the old shape, read only.
            if (bagli_)
                pq().PQclear(pq().PQexec(c_, "ROLLBACK"));
            else
                throw;
        }
    }
    const bool guncel = sema == QLatin1String(SemaSurumu);
    if (!guncel && !eski(sema)) {
        // Only a number above ours is a newer version; anything else is a
        // record changed by hand.
        bool sayi = false;
        // A record of 5 is newer than 4; 0 parses too but is not above it, so it counts as
        // unreadable, like a word.
        const int n = sema.toInt(&sayi);
        if (sayi && n > QByteArray(SemaSurumu).toInt())
            throw Hata(HataNumarasi::BozukVeritabani, Dizge(Dz::BuKoleksiyonunBicimiBu).arg(sema));
        throw Hata(HataNumarasi::BozukVeritabani, Dizge(Dz::BicimKaydiOkunamiyor).arg(sema));
    }
    // Only shape 1 may lack the ayrintilar column, and the check below excuses it there alone.
    ayrintili_ = sema != QLatin1String(EskiSemaSurumleri[0]);
    // A column dropped by hand would read as empty bodies, and writes would fail.
    {
        const Sonuc s = Calistir("SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema()"
                                 " AND table_name = 'dervana_makaleler'");
        QSet<QString> sutunlar;
        for (int i = 0; i < s.Satirlar(); ++i)
            sutunlar.insert(s.Metin(i, 0));
        QStringList eksik;
        for (const char *ad : {"kimlik", "yazar", "baslik", "metin", "yer", "tarih", "surum", "yazar_sira", "baslik_sira", "katli", "harfsiz",
                               "kelimeler", "harfsiz_kelimeler", "bmp_disi", "ayrintilar"})
            if (!sutunlar.contains(QLatin1String(ad)) && (ayrintili_ || std::strcmp(ad, "ayrintilar") != 0))
                eksik << QLatin1String(ad);
        if (!eksik.isEmpty())
            throw Hata(HataNumarasi::BozukVeritabani, Dizge(Dz::SutunlarEksik).arg(eksik.join(QStringLiteral(", "))));
    }
    kisili_ = bulunan == Tablolar || bulunan == copsuz;
    copVar_ = guncel;
    const Sonuc y = Calistir("SELECT has_table_privilege('dervana_makaleler', 'INSERT') AND has_table_privilege('dervana_makaleler', 'UPDATE')"
                             " AND has_table_privilege('dervana_makaleler', 'DELETE')");
    // All three rights on the article table are needed, so a role that can only read opens the
    // collection without writing. The server sends a true boolean as the text t.
    yazilabilir_ = guncel && kisili_ && y.Metin(0, 0) == QLatin1String("t");
}

// Runs inside the upgrade's transaction, so a failure leaves no half-filled table. The indexes
// come last, built once over the finished rows.
void SunucuDeposu::KisileriKur()
{
    Calistir(KisilerTablosu);
    for (const char *h : KisilerHaklari)
        Calistir(h);
    const Sonuc r = Calistir("SELECT kimlik, yazar FROM dervana_makaleler");
    // A few thousand articles' persons a statement.
    for (int bas = 0; bas < r.Satirlar(); bas += 2000) {
        QJsonArray hepsi;
        for (int i = bas; i < std::min(r.Satirlar(), bas + 2000); ++i) {
            const QJsonArray kisiler = KisilerJsonu(r.Metin(i, 1));
            for (qsizetype n = 0; n < kisiler.size(); ++n) {
                QJsonObject k = kisiler[n].toObject();
                // Sent as a string because a JSON number made from a double loses digits above
                // 2^53; the statement casts it to bigint.
                k[QStringLiteral("makale")] = QString::number(r.Tamsayi(i, 0));
                k[QStringLiteral("n")] = int(n);
                hepsi.append(k);
            }
        }
        // The JSON's sira is the hex sort key and goes into ad_sira; the column sira takes n, the
        // person's place from 0.
        Calistir("INSERT INTO dervana_kisiler (makale, sira, adlari, soyadi, tuzel, ad, ad_sira)"
                 " SELECT (u->>'makale')::bigint, (u->>'n')::integer, u->>'adlari', u->>'soyadi', (u->>'tuzel')::boolean, u->>'ad',"
                 " decode(u->>'sira', 'hex') FROM jsonb_array_elements($1::jsonb) AS u",
                 Parametreler{}.Utf8(QJsonDocument(hepsi).toJson(QJsonDocument::Compact)));
    }
    for (const char *d : KisilerDizinleri)
        Calistir(d);
}

// The array keeps the order of the authors, which callers turn into each person's place. The sort
// key is made from the displayed name and written in hex, since JSON cannot carry raw bytes.
QJsonArray SunucuDeposu::KisilerJsonu(const QString &yazarAdi)
{
    QJsonArray a;
    for (const YazarAdlari::Kisi &k : YazarAdlari::Cozumle(yazarAdi)) {
        const QString ad = YazarAdlari::Gorunen(k);
        a.append(QJsonObject{{QStringLiteral("adlari"), k.adlar},
                             {QStringLiteral("soyadi"), k.soyadi},
                             {QStringLiteral("tuzel"), k.tuzel},
                             {QStringLiteral("ad"), ad},
                             {QStringLiteral("sira"), QString::fromLatin1(TurkceMetin::SiralamaAnahtari(ad).toHex())}});
    }
    return a;
}
