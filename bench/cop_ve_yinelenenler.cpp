// The trash, the undo and the duplicates at a collection's size: what a
// person waits for on one article, and the search for duplicates against
// SQLite grouping the same folded keys over the same rows.
#include "mainwindow/GeriAlmaGecmisi.h"
#include "accounts/Kimlikler.h"
#include "store/Veritabani.h"
#include "store/Yinelenenler.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Ortanca(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QString Metin(sqlite3_value *v)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// The key of the import's rule, for SQLite to group by: the same work per
// row as ours, so that the grouping alone is compared.
void AnahtarIslevi(sqlite3_context *c, int n, sqlite3_value **d)
{
    const Makale m{Metin(d[0]), Metin(d[1]), QString(), QString(), n > 2 ? Metin(d[2]) : QString(), n > 3 ? Metin(d[3]) : QString()};
    const QByteArray k = Yinelenenler::Anahtarlar(m).baslik.toUtf8();
    sqlite3_result_text(c, k.constData(), int(k.size()), SQLITE_TRANSIENT);
}

} // namespace

int CopVeYinelenenler(const QString &klasor, int tekrar)
{
    Veritabani vt(klasor + QStringLiteral("Makale.mde"), Kimlikler{}.VeritabaniParolasi);
    const qint64 adet = vt.MakaleSayisi();
    std::vector<double> biz, onlar;
    size_t grup = 0;
    for (int r = 0; r < tekrar; ++r) {
        QElapsedTimer t;
        t.start();
        grup = Yinelenenler::Bul(vt).size();
        biz.push_back(double(t.nsecsElapsed()) / 1e6);
        sqlite3 *b = vt.Baglanti().Tanitici();
        sqlite3_create_function(b, "anahtar", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, AnahtarIslevi, nullptr, nullptr);
        t.restart();
        sqlite3_stmt *k = nullptr;
        sqlite3_prepare_v2(b, "SELECT a, count(*) FROM (SELECT anahtar(YazarAdi, MakaleBasligi, ifnull(YayimTarihi, ''), ifnull(Ayrintilar, '')) a"
                              " FROM Makaleler) GROUP BY a HAVING count(*) > 1", -1, &k, nullptr);
        while (sqlite3_step(k) == SQLITE_ROW) {
        }
        sqlite3_finalize(k);
        onlar.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // One article deleted (to the trash), restored, and the delete undone.
    const QStringList basliklar = vt.YazarinBasliklari(vt.YazarlarSirasiz().value(0));
    GeriAlmaGecmisi gecmis;
    gecmis.DepoyuAyarla(&vt);
    std::vector<double> sil, geriAl, geriYukle;
    for (int r = 0; r < tekrar && !basliklar.isEmpty(); ++r) {
        QElapsedTimer t;
        t.start();
        vt.BasligaGoreSil(basliklar.front());
        sil.push_back(double(t.nsecsElapsed()) / 1e6);
        gecmis.Topla();
        t.restart();
        gecmis.GeriAl();
        geriAl.push_back(double(t.nsecsElapsed()) / 1e6);
        vt.BasligaGoreSil(basliklar.front());
        const qint64 sira = vt.Coptekiler().front().sira;
        t.restart();
        vt.CoptenGeriAl(sira);
        geriYukle.push_back(double(t.nsecsElapsed()) / 1e6);
        gecmis.Topla();
    }
    QTextStream c(stdout);
    c << QStringLiteral("| %1 makalede | Dervana (ms) | SQLite (ms) | oran |\n|---|---:|---:|---:|\n").arg(adet);
    c << QStringLiteral("| yinelenenleri bulma (%1 grup) | %2 | %3 (GROUP BY aynı anahtar) | %4 |\n")
             .arg(grup)
             .arg(Ortanca(biz), 0, 'f', 1)
             .arg(Ortanca(onlar), 0, 'f', 1)
             .arg(Ortanca(biz) / std::max(Ortanca(onlar), 1e-9), 0, 'f', 2);
    c << QStringLiteral("| bir makaleyi silme (çöpe) | %1 | | |\n").arg(Ortanca(sil), 0, 'f', 1);
    c << QStringLiteral("| silmeyi geri alma (Ctrl+Z) | %1 | | |\n").arg(Ortanca(geriAl), 0, 'f', 1);
    c << QStringLiteral("| çöpten geri yükleme | %1 | | |\n").arg(Ortanca(geriYukle), 0, 'f', 1);
    return 0;
}
