// One running copy per collection: a later start on it never opens it,
// whatever its environment, and reaches the first to bring it forward.
#include "sina_tek_kopya.h"

#include "SinaYardimcilari.h"

#include "startup/TekKopya.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The asking side runs in its own thread, since the answering side needs
// this thread's event loop.
bool Sor(const QString &klasor, int sureMs = 0)
{
    std::atomic<int> sonuc{-1};
    std::thread t([&] {
        TekKopya ikinci(klasor);
        sonuc = ikinci.CalisaniOneGetir(sureMs) ? 1 : 0;
    });
    const bool bitti = QTest::qWaitFor([&] { return sonuc != -1; }, sureMs + 10000);
    t.join();
    return bitti && sonuc == 1;
}

} // namespace

void SinaTekKopya::ikinciKopyaIlkiniOneGetirir()
{
    SinaOrtami o;
    QTemporaryDir baska;
    TekKopya ilk(o.Klasor());
    QVERIFY(ilk.Kilitle());
    int cagri = 0;
    QVERIFY(ilk.Dinle([&] { ++cagri; }));
    // The collection is held: another start cannot take it.
    TekKopya ikinci(o.Klasor());
    QVERIFY(!ikinci.Kilitle());
    QVERIFY(Sor(o.Klasor()));
    QCOMPARE(cagri, 1);
    QVERIFY(Sor(o.Klasor() + QStringLiteral("/./")));   // the same folder, written otherwise
    QCOMPARE(cagri, 2);
    // Another collection is free, and has no copy to ask.
    TekKopya ucuncu(baska.path());
    QVERIFY(ucuncu.Kilitle());
    QVERIFY(!Sor(baska.path()));
    QCOMPARE(cagri, 2);
}

// The key is the collection, not the start's environment.
void SinaTekKopya::baskaOrtamdanDaBulunur()
{
    SinaOrtami o;
    TekKopya ilk(o.Klasor());
    QVERIFY(ilk.Kilitle());
    int cagri = 0;
    QVERIFY(ilk.Dinle([&] { ++cagri; }));
    QTemporaryDir baskaCalisma;
    const QByteArray eski = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(baskaCalisma.path()));
    TekKopya ikinci(o.Klasor());
    QVERIFY(!ikinci.Kilitle());
    QVERIFY(Sor(o.Klasor()));
    qputenv("XDG_RUNTIME_DIR", eski);
    QCOMPARE(cagri, 1);
}

void SinaTekKopya::calisanYoksa()
{
    SinaOrtami o;
    TekKopya tek(o.Klasor());
    QVERIFY(!tek.CalisaniOneGetir());
    // A lock dies with its holder: the next one takes it.
    {
        TekKopya gecen(o.Klasor());
        QVERIFY(gecen.Kilitle());
    }
    QVERIFY(tek.Kilitle());
}

// Thousands of idle connections: the server holds only a few, closes the
// idle ones, and still answers a real start.
void SinaTekKopya::bostaBaglantilar()
{
    SinaOrtami o;
    TekKopya ilk(o.Klasor());
    QVERIFY(ilk.Kilitle());
    int cagri = 0;
    QVERIFY(ilk.Dinle([&] { ++cagri; }));
    std::atomic<bool> bitti{false};
    int enCok = 0;
    std::thread saldiri([&] {
        std::vector<std::unique_ptr<QLocalSocket>> bostakiler;
        for (int i = 0; i < 2000; ++i) {
            auto s = std::make_unique<QLocalSocket>();
            s->setSocketOptions(QLocalSocket::AbstractNamespaceOption);
            s->connectToServer(ilk.SoketAdi());
            s->waitForConnected(100);
            bostakiler.push_back(std::move(s));
        }
        bitti = true;
        QThread::msleep(500);
    });
    while (!bitti) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        enCok = qMax(enCok, ilk.AcikBaglanti());
    }
    QVERIFY2(enCok <= TekKopya::EnCokBaglanti, qPrintable(QString::number(enCok)));
    QVERIFY(Sor(o.Klasor(), 2 * TekKopya::BaglantiSuresiMs));
    saldiri.join();
    QCOMPARE(cagri, 1);
    QTRY_VERIFY_WITH_TIMEOUT(ilk.AcikBaglanti() == 0, 2 * TekKopya::BaglantiSuresiMs + 1000);
}

QTEST_GUILESS_MAIN(SinaTekKopya)
