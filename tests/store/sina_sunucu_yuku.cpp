// Twenty clients on one server collection for a minute, through the
// library: nothing lost, nothing twice, no error but the versions' conflicts.
#include "sina_sunucu_yuku.h"

#include "OzelPostgres.h"
#include "SinaYardimcilari.h"
#include "store/SunucuDeposu.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

// One successful save of a title. An added article starts at version 1, and a save made over
// version v is noted as v + 1.
struct Kayıt {
    qint64 sürüm;   // the version the save made
    QString metin;
};

} // namespace

// Seeds 200 articles, lets twenty threads add, edit, delete and search through their own store
// objects, and keeps a ledger of what each call reported. After the join the ledger is compared
// with a fresh reading of the server, so a lost or doubled write shows as a difference between the
// two.
void SinaSunucuYuku::yirmiIstemci()
{
    OzelPostgres pg;
    QString neden;
    QVERIFY2(pg.Baslat(&neden), qPrintable(neden));
    const QString bağlantı = pg.VeritabaniKur(QStringLiteral("yuk"));
    const QStringList sözcükler = QStringLiteral("kitap ağaç şiir kağıt çağrı ılık İstanbul göz ev ürün").split(QLatin1Char(' '));
    // This pool and the maps below are shared by the clients and touched only under kilit while
    // the threads run. Before the start and after the join one thread is left, so no lock is taken
    // there.
    std::vector<QString> havuz;   // titles that are there now
    std::map<QString, std::vector<Kayıt>> kayıtlar;
    std::map<QString, int> eklenen, silinen;
    {
        std::vector<Makale> ilk;
        for (int i = 0; i < 200; ++i) {
            // Authors repeat every 13 articles and words every 10: i = 27 gives "Yazar 1", "İlk
            // 27" and the text "göz ilk". The titles stay distinct, which the count of one per
            // title relies on.
            ilk.push_back({QStringLiteral("Yazar %1").arg(i % 13), QStringLiteral("İlk %1").arg(i), sözcükler[i % 10] + QStringLiteral(" ilk"),
                           QStringLiteral("Yer"), {}});
            havuz.push_back(ilk.back().MakaleBasligi);
            kayıtlar[ilk.back().MakaleBasligi].push_back({1, ilk.back().MakaleMetni});
            eklenen[ilk.back().MakaleBasligi] = 1;
        }
        // The temporary store is gone at the end of this statement, so the seeding is over before
        // a client opens its own.
        SunucuDeposu(bağlantı, SunucuDeposu::Açılış::Boş).KoleksiyonuKur([&](const auto &ekle) {
            for (const Makale &m : ilk)
                ekle(m);
        });
    }
    // The variable gives the length in seconds. A value that is not an integer reads as 0, which
    // ends the loops at once and fails the check on the number of operations.
    const int süre = qEnvironmentVariableIsSet("DERVANA_YUK_SN") ? qEnvironmentVariableIntValue("DERVANA_YUK_SN") : 60;
    std::mutex kilit;
    std::atomic<int> çatışma{0}, işlem{0}, bitti{0};
    std::vector<QString> hatalar;
    // Sized before the threads start and not resized later: client k writes slot k alone, so the
    // slots need no lock.
    std::vector<QStringList> sonGörünüm(20);
    std::vector<std::thread> istemciler;
    QElapsedTimer saat;
    saat.start();
    for (int k = 0; k < 20; ++k)
        istemciler.emplace_back([&, k] {
            // Fixed seeds, 1000 to 1019, give each client its own repeatable row of draws. How the
            // threads interleave still differs from run to run.
            Rastgele rastgele{quint64(1000 + k)};
            try {
                SunucuDeposu d(bağlantı);
                for (int n = 0; saat.elapsed() < süre * 1000; ++n) {
                    QString başlık;
                    {
                        // The lock covers only the pick, and the title is copied out. Another
                        // client may delete or change the article before it is used, which is
                        // where the conflicts come from.
                        const std::lock_guard<std::mutex> k_(kilit);
                        if (!havuz.empty())
                            başlık = havuz[size_t(rastgele(int(havuz.size())))];
                    }
                    // Of ten draws, 0 to 2 add, 3 to 6 edit, 7 deletes, and 8 and 9 search. An
                    // empty pool turns the round into an addition, since the other kinds have no
                    // title to work on.
                    const int ne = rastgele(10);
                    ++işlem;
                    // Paced as people and scripts are, not as fast as the machine
                    // goes: the suite runs beside it.
                    std::this_thread::sleep_for(std::chrono::milliseconds(rastgele(10)));
                    if (ne < 3 || başlık.isEmpty()) {
                        // Client and round number make the title unique, as in "İstemci 3 - 17".
                        // The round number rises even after a continue, so no title is used again.
                        const QString yeni = QStringLiteral("İstemci %1 - %2").arg(k).arg(n);
                        const QString metin = sözcükler[rastgele(10)] + QStringLiteral(" %1").arg(n);
                        const Makale m{QStringLiteral("Yazar %1").arg(rastgele(13)), yeni, metin, QStringLiteral("Yer"), {}};
                        d.Ekle(m);
                        const std::lock_guard<std::mutex> k_(kilit);
                        // The title enters the pool only after the store has taken it, so no
                        // client picks an article that is not there yet.
                        havuz.push_back(yeni);
                        kayıtlar[yeni].push_back({1, metin});
                        ++eklenen[yeni];
                    } else if (ne < 7) {
                        const auto okunan = d.SürümüyleOku(başlık, QString());
                        if (!okunan) {
                            ++çatışma;   // deleted since it was picked
                            continue;
                        }
                        // A person edits for a while; others save meanwhile.
                        std::this_thread::sleep_for(std::chrono::milliseconds(rastgele(20)));
                        Makale yeni = okunan->makale;
                        yeni.MakaleMetni = QStringLiteral("%1 düzeltme %2-%3").arg(sözcükler[rastgele(10)]).arg(k).arg(n);
                        // The version read above goes along with the edit. If another save or a
                        // delete came between, the result is something other than Kaydedildi and
                        // nothing enters the ledger.
                        const auto sonuç = d.SürümüyleGüncelle(*okunan, yeni, false);
                        if (sonuç == MakaleDeposu::KayıtSonucu::Kaydedildi) {
                            const std::lock_guard<std::mutex> k_(kilit);
                            // Saving and noting are two steps, so a later version can be noted
                            // first. The order of the vector therefore means nothing, and the end
                            // looks for the highest version.
                            kayıtlar[başlık].push_back({okunan->sürüm + 1, yeni.MakaleMetni});
                        } else {
                            ++çatışma;
                        }
                    } else if (ne < 8) {
                        // Two clients may pick the same title for deletion. Only the one that is
                        // told true takes it out of the pool and counts it.
                        if (d.BaşlığaGöreSil(başlık)) {
                            const std::lock_guard<std::mutex> k_(kilit);
                            std::erase(havuz, başlık);
                            ++silinen[başlık];
                        } else {
                            ++çatışma;
                        }
                    } else {
                        // The result is not looked at. The search is here to run beside the
                        // writes, and an exception from it would end up in hatalar.
                        d.MetniİçerenMakaleler(sözcükler[rastgele(10)], TürkçeSözcükler::Kip{rastgele(2) == 0, rastgele(2) == 0});
                    }
                }
                // Each reads its last view once every client has stopped.
                ++bitti;
                // A barrier: the views are comparable only when nobody writes any more. The catch
                // below raises bitti too, so a client that fails does not keep the others waiting.
                while (bitti.load() < 20)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                QStringList görünüm;
                for (qint64 kimlik : d.BaşlıkSırasındakiKimlikler())
                    görünüm << d.KimliğinBaşlığı(kimlik)->başlık;
                sonGörünüm[size_t(k)] = görünüm;
            } catch (const Hata &h) {
                ++bitti;
                const std::lock_guard<std::mutex> k_(kilit);
                hatalar.push_back(QStringLiteral("%1: %2").arg(k).arg(h.Açıklama()));
            }
        });
    for (std::thread &i : istemciler)
        i.join();
    // The message argument can be evaluated even when the check holds, so front() must not be
    // reached on an empty list.
    QVERIFY2(hatalar.empty(), qPrintable(hatalar.empty() ? QString() : hatalar.front()));
    qInfo("%d işlem, %d çatışma", işlem.load(), çatışma.load());
    // Guards against a run that proves nothing: too few operations, or no two clients ever in each
    // other's way.
    QVERIFY(işlem > 1000 && çatışma > 0);

    SunucuDeposu son(bağlantı);
    QStringList görünüm;
    std::map<QString, int> sayılar;
    for (qint64 kimlik : son.BaşlıkSırasındakiKimlikler()) {
        görünüm << son.KimliğinBaşlığı(kimlik)->başlık;
        ++sayılar[görünüm.back()];
    }
    // Each client's last list must equal the fresh one in both content and order.
    for (const QStringList &g : sonGörünüm)
        QCOMPARE(g, görünüm);
    for (const auto &[başlık, kez] : eklenen) {
        QCOMPARE(kez, 1);
        const bool kaldı = !silinen.count(başlık);
        // A title missing from the list gets 0 from operator[], which is the count expected of a
        // deleted one.
        QVERIFY2(sayılar[başlık] == (kaldı ? 1 : 0), qPrintable(başlık));
        if (!kaldı)
            continue;
        // The body is the save of the highest version: none was lost.
        const auto &k = kayıtlar[başlık];
        const auto en = std::max_element(k.begin(), k.end(), [](const Kayıt &a, const Kayıt &b) { return a.sürüm < b.sürüm; });
        QCOMPARE(son.BaşlığaGöre(başlık)->MakaleMetni, en->metin);
        std::set<qint64> sürümler;
        // If two clients had both read version 3 and both been told their save went in, version 4
        // would stand here twice and the second insert would fail.
        for (const Kayıt &r : k)
            QVERIFY2(sürümler.insert(r.sürüm).second, "two saves of one version");
    }
    QCOMPARE(qint64(görünüm.size()), son.MakaleSayısı());
}

QTEST_GUILESS_MAIN(SinaSunucuYuku)
