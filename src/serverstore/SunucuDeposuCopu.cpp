// The server collection's trash: what a delete keeps, with when and by whom.
#include "serverstore/SunucuDeposuIci.h"

using namespace SunucuIci;

// Moves deleted articles through a trash table: a delete puts the rows there in the statement that
// removes them, and a restore takes them out and inserts them as articles again. The count of rows
// inserted into the trash equals the count deleted, so a caller reads one number either way. All
// of it turns on copVar_: without a trash, rows are simply deleted and the other methods return
// empty results.
QByteArray SunucuDeposu::SilSql(const QString &kosul) const
{
    if (!copVar_)
        return "DELETE FROM dervana_makaleler WHERE " + kosul.toUtf8();
    return "WITH d AS (DELETE FROM dervana_makaleler WHERE " + kosul.toUtf8()
        + " RETURNING kimlik, yazar, baslik, metin, yer, tarih, ayrintilar)"
          " INSERT INTO dervana_cop (kimlik, yazar, baslik, metin, yer, tarih, ayrintilar) SELECT * FROM d";
}

std::vector<MakaleDeposu::CoptekiMakale> SunucuDeposu::Coptekiler()
{
    std::vector<CoptekiMakale> c;
    if (!copVar_)
        return c;
    // Rows deleted in one transaction share the same now(), so sira settles their order.
    const Sonuc r = Calistir("SELECT sira, yazar, baslik, extract(epoch FROM silinme)::bigint, silen FROM dervana_cop"
                             " ORDER BY silinme DESC, sira DESC");
    for (int i = 0; i < r.Satirlar(); ++i)
        c.push_back({r.Tamsayi(i, 0), r.Metin(i, 1), r.Metin(i, 2), r.Tamsayi(i, 3), r.Metin(i, 4)});
    return c;
}

// The answer runs parallel to siralar: for {7, 9} with row 7 already gone it is {-1, the new
// number of 9}.
std::vector<qint64> SunucuDeposu::CoptenGeriAl(const std::vector<qint64> &siralar)
{
    std::vector<qint64> kimlikler(siralar.size(), -1);
    if (!copVar_ || siralar.empty())
        return kimlikler;
    // Each row back with its persons and words, and out of the trash, in
    // one transaction: a row restored twice at once comes back once.
    Calistir("BEGIN");
    try {
        for (size_t i = 0; i < siralar.size(); ++i) {
            const Sonuc r = Calistir("DELETE FROM dervana_cop WHERE sira = $1"
                                     " RETURNING yazar, baslik, metin, yer, coalesce(tarih, ''), coalesce(ayrintilar, '')",
                                     Parametreler{}.Sayi(siralar[i]));
            if (r.Satirlar() == 0)
                continue;
            const Makale m{r.Metin(0, 0), r.Metin(0, 1), r.Metin(0, 2), r.Metin(0, 3), r.Metin(0, 4), r.Metin(0, 5)};
            Calistir(SatirEkle, SatirParametreleri(m));
            // The article gets a fresh number, not its old one; currval belongs to this session,
            // so other copies' inserts cannot disturb it.
            kimlikler[i] = Calistir("SELECT currval('dervana_makaleler_kimlik_seq')").Tamsayi(0, 0);
        }
        Calistir("COMMIT");
    } catch (const Hata &) {
        if (bagli_)
            pq().PQclear(pq().PQexec(c_, "ROLLBACK"));
        throw;
    }
    return kimlikler;
}

bool SunucuDeposu::KaliciSil(qint64 sira)
{
    return copVar_ && Calistir("DELETE FROM dervana_cop WHERE sira = $1", Parametreler{}.Sayi(sira)).Etkilenen() > 0;
}

// With 30, rows at least thirty days old go; with 0, whatever was deleted up to now.
qint64 SunucuDeposu::CopuBosalt(int gun)
{
    if (!copVar_ || gun < 0 || !yazilabilir_)
        return 0;
    return Calistir("DELETE FROM dervana_cop WHERE silinme <= now() - make_interval(days => $1::int)",
                    Parametreler{}.Sayi(gun))
        .Etkilenen();
}
