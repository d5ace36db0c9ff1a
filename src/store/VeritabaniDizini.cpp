// The search index of a collection file: checked at the opening, built behind the window in
// short transactions, and kept in step with every change.
#include "store/Veritabani.h"
#include "base/Iplikler.h"
#include "base/Hata.h"

#include "search/MetinDizini.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>
#include <functional>
#include <chrono>
#include <limits>

namespace {
// The stale index goes aside under another name at once (the engine
// renames its tables); dropping it reads and writes every page it holds.
void EskiyiKenaraKoy(SqliteBaglantisi &b)
{
    if (b.TabloVarMi("MakaleDizini_eski"))
        b.Calistir("DROP TABLE MakaleDizini");
    else
        b.Calistir("ALTER TABLE MakaleDizini RENAME TO MakaleDizini_eski");
}
}

void Veritabani::DiziniDenetle(DizinKurulusu kurulus)
{
    const bool arkada = kurulus == DizinKurulusu::Arkada;
    eskiDizinVar_ = baglanti_.TabloVarMi("MakaleDizini_eski");
    if (eskiDizinVar_ && !arkada) {
        SqliteIslemKapsami islem(baglanti_);
        baglanti_.Calistir("DROP TABLE MakaleDizini_eski");
        islem.Onayla();
        eskiDizinVar_ = false;
    }
    bool var = false, eski = false;
    {
        auto k = baglanti_.Hazirla("SELECT sql FROM sqlite_master WHERE type='table' AND name='MakaleDizini'");
        var = k.Adim();
        eski = var && k.Metin(0) == QLatin1String(MetinDizini::EskiSema);
    }
    if (eski || !var) {
        // Missing, or of an earlier version: made from the bodies, once.
        SqliteIslemKapsami islem(baglanti_);
        if (eski && arkada)
            EskiyiKenaraKoy(baglanti_);
        else if (eski)
            baglanti_.Calistir("DROP TABLE MakaleDizini");
        baglanti_.Calistir(MetinDizini::Sema);
        if (!arkada)
            DiziniYenidenKur();
        else if (bakim_)
            DizinEksikYaz(baglanti_, true);
        islem.Onayla();
        eskiDizinVar_ = eskiDizinVar_ || (eski && arkada);
        dizinEksik_ = arkada;
        return;
    }
    // A file that something else wrote since our last write may hold
    // bodies that the index does not know: it cannot be compared row by
    // row (it keeps no text), so it is made again.
    const bool tutuyor = baglanti_.DamgasiTutuyor();
    std::optional<bool> eksik;
    if (bakim_) {
        auto k = baglanti_.Hazirla("SELECT DizinEksik FROM Bakim LIMIT 1");
        if (k.Adim())
            eksik = k.Tamsayi(0) != 0;
    }
    // Our own file says its index is whole: nothing to count.
    if (tutuyor && eksik == false)
        return;
    try {
        if (tutuyor && !eksik) {
            auto k = baglanti_.Hazirla("SELECT (SELECT count(*) FROM Makaleler) = (SELECT count(*) FROM MakaleDizini)");
            k.Adim();
            if (k.Tamsayi(0) == 1) {
                // Said in the file from now on, so that no later opening counts.
                if (bakim_) {
                    try {
                        SqliteIslemKapsami islem(baglanti_);
                        DizinEksikYaz(baglanti_, false);
                        islem.Onayla();
                    } catch (const Hata &) {
                    }
                }
                return;
            }
        }
    } catch (const Hata &h) {
        if (!DizinBozuk(h))
            throw;
        DiziniBastanKur();
        return;
    }
    if (arkada) {
        // Only our own writes since: a build cut short, which goes on
        // where it stopped. Otherwise it starts again.
        SqliteIslemKapsami islem(baglanti_);
        if (!tutuyor) {
            EskiyiKenaraKoy(baglanti_);
            baglanti_.Calistir(MetinDizini::Sema);
            eskiDizinVar_ = true;
        }
        if (bakim_)
            DizinEksikYaz(baglanti_, true);
        islem.Onayla();
        dizinEksik_ = true;
        return;
    }
    SqliteIslemKapsami islem(baglanti_);
    DiziniYenidenKur();
    islem.Onayla();
}

void Veritabani::DizinEksikYaz(SqliteBaglantisi &baglanti, bool eksik)
{
    auto k = baglanti.Hazirla("UPDATE Bakim SET DizinEksik = ?1");
    k.Bagla(1, qint64(eksik));
    k.Adim();
    if (baglanti.DegisenSatirSayisi() == 0) {
        auto y = baglanti.Hazirla("INSERT INTO Bakim (SilinenBayt, DizinEksik) VALUES (-1, ?1)");
        y.Bagla(1, qint64(eksik));
        y.Adim();
    }
}

void Veritabani::DiziniKurmayaBasla()
{
    if ((!dizinEksik_ && !eskiDizinVar_) || kurucu_.joinable())
        return;
    dizinYapilan_ = 0;
    dizinToplam_ = 0;
    kuruluyor_ = true;
    kurucu_ = std::jthread([this](std::stop_token dur) {
        try {
            DiziniDoldur(dur);
        } catch (const Hata &h) {
            // Searches go on reading every body; the next start tries again.
            qWarning("%s", qPrintable(h.Aciklama()));
        }
        kuruluyor_ = false;
    });
}

MakaleDeposu::DizinKurulumu Veritabani::DizinDurumu()
{
    return {kuruluyor_.load(), dizinYapilan_.load(), dizinToplam_.load()};
}

void Veritabani::DiziniBekle()
{
    if (kurucu_.joinable())
        kurucu_.join();
}

void Veritabani::DiziniDoldur(const std::stop_token &dur)
{
    using namespace std::chrono_literals;
    SqliteBaglantisi b(baglanti_.Dosya());
    b.DamgaKoy(true);
    // Short waits and short transactions: the window's own go first.
    sqlite3_busy_timeout(b.Tanitici(), 100);
    const auto yaz = [&](const std::function<void()> &is) {
        for (;;) {
            try {
                SqliteIslemKapsami islem(b);
                is();
                islem.Onayla();
                return true;
            } catch (const Hata &h) {
                if (h.Numara() != HataNumarasi::DosyaKullanimda)
                    throw;
            }
            if (dur.stop_requested())
                return false;
            std::this_thread::sleep_for(20ms);
        }
    };
    if (eskiDizinVar_) {
        // The stale index's pages are only freed: the closing's rewrite
        // leaves none of them in the file. Its first rows (the engine's
        // own record of it) stay for the drop to read.
        b.Calistir("PRAGMA secure_delete=OFF");
        for (const char *parca : {"DELETE FROM MakaleDizini_eski_data WHERE id IN (SELECT id FROM MakaleDizini_eski_data WHERE id > 10 LIMIT 64)",
                                  "DELETE FROM MakaleDizini_eski_docsize WHERE id IN (SELECT id FROM MakaleDizini_eski_docsize LIMIT 20000)"})
            for (int silinen = 1; silinen > 0;) {
                if (dur.stop_requested() || !yaz([&] { b.Calistir(parca); silinen = b.DegisenSatirSayisi(); }))
                    return;
            }
        if (!yaz([&] { b.Calistir("DROP TABLE MakaleDizini_eski"); }))
            return;
        eskiDizinVar_ = false;
        b.Calistir("PRAGMA secure_delete=ON");
    }
    {
        auto k = b.Hazirla("SELECT (SELECT count(*) FROM Makaleler) - (SELECT count(*) FROM MakaleDizini_docsize)");
        k.Adim();
        dizinToplam_ = std::max<qint64>(k.Tamsayi(0), 0);
    }
    constexpr int Pay = 512;
    auto oku = b.Hazirla("SELECT Kimlik, MakaleMetni FROM Makaleler WHERE Kimlik > ?1"
                         " AND Kimlik NOT IN (SELECT id FROM MakaleDizini_docsize) ORDER BY Kimlik LIMIT ?2");
    // A row deleted, or indexed by a save, since it was read is left alone.
    // (Asked apart: an insert that selects would flush the index's pending
    // rows at each statement.)
    auto eksik = b.Hazirla("SELECT EXISTS (SELECT 1 FROM Makaleler WHERE Kimlik = ?1)"
                           " AND NOT EXISTS (SELECT 1 FROM MakaleDizini_docsize WHERE id = ?1)");
    auto ekle = b.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    std::vector<qint64> kimlikler;
    std::vector<QString> govdeler;
    std::vector<QByteArray> sozcukler;
    const size_t is = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (qint64 son = std::numeric_limits<qint64>::min(); !dur.stop_requested();) {
        kimlikler.clear();
        govdeler.clear();
        oku.Bagla(1, son).Bagla(2, qint64(Pay));
        while (oku.Adim()) {
            kimlikler.push_back(oku.Tamsayi(0));
            govdeler.push_back(oku.Metin(1));
        }
        oku.Sifirla();
        if (kimlikler.empty())
            break;
        son = kimlikler.back();
        sozcukler.assign(kimlikler.size(), QByteArray());
        IplikleredeCalistir(is, [&](size_t i) {
            for (size_t r = i; r < govdeler.size(); r += is)
                sozcukler[r] = MetinDizini::Sozcukler(govdeler[r]);
        });
        if (!yaz([&] {
                for (size_t r = 0; r < kimlikler.size(); ++r) {
                    eksik.Bagla(1, kimlikler[r]);
                    const bool yaz = eksik.Adim() && eksik.Tamsayi(0) == 1;
                    eksik.Sifirla();
                    if (!yaz)
                        continue;
                    ekle.Bagla(1, kimlikler[r]).Bagla(2, std::string_view(sozcukler[r].constData(), size_t(sozcukler[r].size())));
                    ekle.Adim();
                    ekle.Sifirla();
                }
            }))
            return;
        dizinYapilan_ += qint64(kimlikler.size());
    }
    if (dur.stop_requested() || !yaz([&] {
            if (bakim_)
                DizinEksikYaz(b, false);
        }))
        return;
    dizinEksik_ = false;
}

// The index only mirrors the bodies: a damaged one is made again from them.
void Veritabani::DiziniBastanKur()
{
    SqliteIslemKapsami islem(baglanti_);
    try {
        baglanti_.Calistir("DROP TABLE IF EXISTS MakaleDizini");
    } catch (const Hata &) {
        // So damaged that the table cannot even be opened to be dropped:
        // its entry goes from the schema, and its tables with it.
        baglanti_.Calistir("PRAGMA writable_schema=ON");
        baglanti_.Calistir("DELETE FROM sqlite_schema WHERE type='table' AND name='MakaleDizini'");
        baglanti_.Calistir("PRAGMA writable_schema=RESET");
        for (const char *golge : {"DROP TABLE IF EXISTS MakaleDizini_data", "DROP TABLE IF EXISTS MakaleDizini_idx",
                                  "DROP TABLE IF EXISTS MakaleDizini_docsize", "DROP TABLE IF EXISTS MakaleDizini_config",
                                  "DROP TABLE IF EXISTS MakaleDizini_content"})
            baglanti_.Calistir(golge);
    }
    baglanti_.Calistir(MetinDizini::Sema);
    DiziniYenidenKur();
    islem.Onayla();
    dizinOnarildi_ = true;
}

void Veritabani::DiziniYenidenKur()
{
    if (bakim_)
        DizinEksikYaz(baglanti_, false);
    baglanti_.Calistir("INSERT INTO MakaleDizini(MakaleDizini) VALUES('delete-all')");
    auto oku = baglanti_.Hazirla("SELECT Kimlik, MakaleMetni FROM Makaleler");
    auto yaz = baglanti_.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    while (oku.Adim()) {
        const QByteArray sozcukler = MetinDizini::Sozcukler(oku.Metin(1));
        yaz.Bagla(1, oku.Tamsayi(0)).Bagla(2, std::string_view(sozcukler.constData(), size_t(sozcukler.size())));
        yaz.Adim();
        yaz.Sifirla();
    }
}

void Veritabani::DizineEkle(qint64 kimlik, const QString &metin)
{
    auto k = baglanti_.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    const QByteArray sozcukler = MetinDizini::Sozcukler(metin);
    k.Bagla(1, kimlik).Bagla(2, std::string_view(sozcukler.constData(), size_t(sozcukler.size())));
    k.Adim();
}

void Veritabani::DizindenSil(qint64 kimlik, const QString &metin)
{
    // A row that an index still being built has not reached is not in it;
    // told to forget it, the index would take away another row's words.
    {
        auto var = baglanti_.Hazirla("SELECT 1 FROM MakaleDizini_docsize WHERE id = ?1");
        var.Bagla(1, kimlik);
        if (!var.Adim())
            return;
    }
    // A contentless index forgets a row only when given what it held.
    auto k = baglanti_.Hazirla("INSERT INTO MakaleDizini(MakaleDizini, rowid, Metin) VALUES ('delete', ?1, ?2)");
    const QByteArray sozcukler = MetinDizini::Sozcukler(metin);
    k.Bagla(1, kimlik).Bagla(2, std::string_view(sozcukler.constData(), size_t(sozcukler.size())));
    k.Adim();
}
