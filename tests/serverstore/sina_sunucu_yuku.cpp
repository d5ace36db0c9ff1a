// Twenty clients on one server collection for a minute, through the
// library: nothing lost, nothing twice, no error but the versions' conflicts.
#include "sina_sunucu_yuku.h"

#include "OzelPostgres.h"
#include "SinaYardimcilari.h"
#include "serverstore/SunucuDeposu.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

// One save the server accepted, kept per title as the test's own record to hold against the
// collection at the end.
struct Kayit {
    qint64 surum;   // the version the save made
    QString metin;
};

} // namespace

// The clients note every accepted add, edit and delete in shared maps under one lock; after they
// stop, a fresh store is compared with those notes.
void SinaSunucuYuku::yirmiIstemci()
{
    OzelPostgres pg;
    QString neden;
    QVERIFY2(pg.Baslat(&neden), qPrintable(neden));
    const QString baglanti = pg.VeritabaniKur(QStringLiteral("yuk"));
    const QStringList sozcukler = QStringLiteral("kitap ağaç şiir kağıt çağrı ılık İstanbul göz ev ürün").split(QLatin1Char(' '));
    std::vector<QString> havuz;   // titles that are there now
    std::map<QString, std::vector<Kayit>> kayitlar;
    std::map<QString, int> eklenen, silinen;
    {
        std::vector<Makale> ilk;
        for (int i = 0; i < 200; ++i) {
            // For i = 27 this gives "Yazar 1", title "İlk 27" and body "göz ilk". The titles
            // differ, so each can serve as a key in the maps.
            ilk.push_back({QStringLiteral("Yazar %1").arg(i % 13), QStringLiteral("İlk %1").arg(i), sozcukler[i % 10] + QStringLiteral(" ilk"),
                           QStringLiteral("Yer"), {}});
            havuz.push_back(ilk.back().MakaleBasligi);
            kayitlar[ilk.back().MakaleBasligi].push_back({1, ilk.back().MakaleMetni});
            eklenen[ilk.back().MakaleBasligi] = 1;
        }
        // The store is a temporary, gone at the end of this statement, so the collection is filled
        // before the first client opens it.
        SunucuDeposu(baglanti, SunucuDeposu::Acilis::Bos).KoleksiyonuKur([&](const auto &ekle) {
            for (const Makale &m : ilk)
                ekle(m);
        });
    }
    // A value that is not a number reads as 0: the clients then do no rounds and the check for
    // more than 1000 operations fails.
    const int sure = qEnvironmentVariableIsSet("DERVANA_YUK_SN") ? qEnvironmentVariableIntValue("DERVANA_YUK_SN") : 60;
    std::mutex kilit;
    std::atomic<int> catisma{0}, islem{0}, bitti{0};
    std::vector<QString> hatalar;
    // Sized beforehand so that each client writes its own slot without the lock.
    std::vector<QStringList> sonGorunum(20);
    std::vector<std::thread> istemciler;
    QElapsedTimer saat;
    saat.start();
    for (int k = 0; k < 20; ++k)
        istemciler.emplace_back([&, k] {
            Rastgele rastgele{quint64(1000 + k)};
            try {
                SunucuDeposu d(baglanti);
                for (int n = 0; saat.elapsed() < sure * 1000; ++n) {
                    QString baslik;
                    {
                        // The lock covers only the pick. Held over the server calls, it would make
                        // the clients take turns and few saves would ever meet.
                        const std::lock_guard<std::mutex> k_(kilit);
                        if (!havuz.empty())
                            baslik = havuz[size_t(rastgele(int(havuz.size())))];
                    }
                    // Of the ten values, 0 to 2 add, 3 to 6 edit, 7 deletes, and 8 and 9 search;
                    // an empty pool forces an add.
                    const int ne = rastgele(10);
                    ++islem;
                    // Paced as people and scripts are, not as fast as the machine
                    // goes: the suite runs beside it.
                    std::this_thread::sleep_for(std::chrono::milliseconds(rastgele(10)));
                    if (ne < 3 || baslik.isEmpty()) {
                        // Client 3 in round 12 makes "İstemci 3 - 12". n grows even on a continue,
                        // so no title is made twice and a deleted one never comes back.
                        const QString yeni = QStringLiteral("İstemci %1 - %2").arg(k).arg(n);
                        const QString metin = sozcukler[rastgele(10)] + QStringLiteral(" %1").arg(n);
                        const Makale m{QStringLiteral("Yazar %1").arg(rastgele(13)), yeni, metin, QStringLiteral("Yer"), {}};
                        // Saved before it enters the pool, or another client could pick a title
                        // that is not there yet.
                        d.Ekle(m);
                        const std::lock_guard<std::mutex> k_(kilit);
                        havuz.push_back(yeni);
                        kayitlar[yeni].push_back({1, metin});
                        ++eklenen[yeni];
                    } else if (ne < 7) {
                        const auto okunan = d.SurumuyleOku(baslik, QString());
                        if (!okunan) {
                            ++catisma;   // deleted since it was picked
                            continue;
                        }
                        // A person edits for a while; others save meanwhile.
                        std::this_thread::sleep_for(std::chrono::milliseconds(rastgele(20)));
                        Makale yeni = okunan->makale;
                        yeni.MakaleMetni = QStringLiteral("%1 düzeltme %2-%3").arg(sozcukler[rastgele(10)]).arg(k).arg(n);
                        const auto sonuc = d.SurumuyleGuncelle(*okunan, yeni, false);
                        if (sonuc == MakaleDeposu::KayitSonucu::Kaydedildi) {
                            const std::lock_guard<std::mutex> k_(kilit);
                            // Two clients may both read version 3, but only one may save 4. If
                            // both were accepted, 4 would stand here twice and the last loop would
                            // find it.
                            kayitlar[baslik].push_back({okunan->surum + 1, yeni.MakaleMetni});
                        } else {
                            ++catisma;
                        }
                    } else if (ne < 8) {
                        if (d.BasligaGoreSil(baslik)) {
                            const std::lock_guard<std::mutex> k_(kilit);
                            // Between the delete and this erase others can still pick the title;
                            // their read or delete then finds nothing and counts as a conflict.
                            std::erase(havuz, baslik);
                            ++silinen[baslik];
                        } else {
                            ++catisma;
                        }
                    } else {
                        d.MetniIcerenMakaleler(sozcukler[rastgele(10)], TurkceSozcukler::Kip{rastgele(2) == 0, rastgele(2) == 0});
                    }
                }
                // Each reads its last view once every client has stopped.
                ++bitti;
                // Without this wait a client could list titles while others still change them, and
                // the views would rightly differ.
                while (bitti.load() < 20)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                QStringList gorunum;
                for (qint64 kimlik : d.BaslikSirasindakiKimlikler())
                    gorunum << d.KimliginBasligi(kimlik)->baslik;
                sonGorunum[size_t(k)] = gorunum;
            } catch (const Hata &h) {
                // A failed client must count as stopped too, or the others would wait for twenty
                // forever.
                ++bitti;
                const std::lock_guard<std::mutex> k_(kilit);
                hatalar.push_back(QStringLiteral("%1: %2").arg(k).arg(h.Aciklama()));
            }
        });
    // Joined before the first check: a failed QVERIFY2 returns from the function, and destroying a
    // running thread object ends the process.
    for (std::thread &i : istemciler)
        i.join();
    QVERIFY2(hatalar.empty(), qPrintable(hatalar.empty() ? QString() : hatalar.front()));
    qInfo("%d işlem, %d çatışma", islem.load(), catisma.load());
    // With few operations or no conflict, the checks below would pass without having tested saves
    // that meet.
    QVERIFY(islem > 1000 && catisma > 0);

    SunucuDeposu son(baglanti);
    QStringList gorunum;
    std::map<QString, int> sayilar;
    for (qint64 kimlik : son.BaslikSirasindakiKimlikler()) {
        gorunum << son.KimliginBasligi(kimlik)->baslik;
        ++sayilar[gorunum.back()];
    }
    for (const QStringList &g : sonGorunum)
        QCOMPARE(g, gorunum);
    // Goes by what was added, not by what is listed, so a title that vanished is noticed: its
    // count reads 0 where 1 is due.
    for (const auto &[baslik, kez] : eklenen) {
        QCOMPARE(kez, 1);
        const bool kaldi = !silinen.count(baslik);
        QVERIFY2(sayilar[baslik] == (kaldi ? 1 : 0), qPrintable(baslik));
        if (!kaldi)
            continue;
        // The body is the save of the highest version: none was lost.
        const auto &k = kayitlar[baslik];
        // The notes are in the order the lock was taken, not the order of saving: version 5 may be
        // noted before 4, so the last entry won't do.
        const auto en = std::max_element(k.begin(), k.end(), [](const Kayit &a, const Kayit &b) { return a.surum < b.surum; });
        QCOMPARE(son.BasligaGore(baslik)->MakaleMetni, en->metin);
        std::set<qint64> surumler;
        for (const Kayit &r : k)
            QVERIFY2(surumler.insert(r.surum).second, "two saves of one version");
    }
    QCOMPARE(qint64(gorunum.size()), son.MakaleSayisi());
}

QTEST_GUILESS_MAIN(SinaSunucuYuku)
