// One running copy: a later start reaches the first and brings it forward.
#include "sina_tek_kopya.h"

#include "SinaYardimcilari.h"

#include "startup/TekKopya.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

// The asking side runs in its own thread, since the answering side needs
// this thread's event loop.
bool Sor(const QString &baslik)
{
    std::atomic<int> sonuc{-1};
    std::thread t([&] {
        TekKopya ikinci(baslik);
        sonuc = ikinci.ÇalışanıÖneGetir() ? 1 : 0;
    });
    const bool bitti = QTest::qWaitFor([&] { return sonuc != -1; }, 10000);
    t.join();
    return bitti && sonuc == 1;
}

} // namespace

void SinaTekKopya::ikinciKopyaIlkiniOneGetirir()
{
    SinaOrtami o;
    const QString baslik = QStringLiteral("Zey Yazılım - Dervana 1.21");
    TekKopya ilk(baslik);
    int cagri = 0;
    QVERIFY(ilk.Dinle([&] { ++cagri; }));
    // Only the user may reach the socket.
    QCOMPARE(QFileInfo(ilk.SoketAdı()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());
    QVERIFY(Sor(baslik));
    QCOMPARE(cagri, 1);
    QVERIFY(Sor(baslik));
    QCOMPARE(cagri, 2);
    // Another caption is another program.
    QVERIFY(!Sor(QStringLiteral("Zey Yazılım - Dervana 1.22")));
    QCOMPARE(cagri, 2);
}

void SinaTekKopya::calisanYoksa()
{
    SinaOrtami o;
    TekKopya tek(QStringLiteral("Zey Yazılım - Dervana 1.21"));
    QVERIFY(!tek.ÇalışanıÖneGetir());
}

void SinaTekKopya::artikSoketDinlemeyiEngellemez()
{
    SinaOrtami o;
    const QString baslik = QStringLiteral("Zey Yazılım - Dervana 1.21");
    QString ad;
    {
        // A crash leaves the socket file behind.
        TekKopya eski(baslik);
        ad = eski.SoketAdı();
        QFile f(ad);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::exists(ad));
    TekKopya yeni(baslik);
    int cagri = 0;
    QVERIFY(yeni.Dinle([&] { ++cagri; }));
    QVERIFY(Sor(baslik));
    QCOMPARE(cagri, 1);
}

QTEST_GUILESS_MAIN(SinaTekKopya)
