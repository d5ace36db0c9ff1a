// The built program on a real X server: single copy, raising, and closing
// with Esc and "Evet". Runs under xvfb-run with a window manager.
#include "sina_uctan_uca.h"

#include "store/TürkçeMetin.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"
#include "store/ÇalışmaAlanı.h"
#include "store/Kimlikler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

QString SinaUctanUca::Calistir(const QString &program, const QStringList &arg, int *kod)
{
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(program, arg);
    p.waitForFinished(30000);
    if (kod)
        *kod = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString SinaUctanUca::PencereBul(const QString &ad, int sureMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < sureMs) {
        const QString bulunan = Calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), ad});
        if (!bulunan.isEmpty())
            return bulunan.split(QLatin1Char('\n')).first();
        QTest::qWait(100);
    }
    return {};
}

QStringList SinaUctanUca::Durum(const QString &pencere)
{
    return Calistir(QStringLiteral("xprop"), {QStringLiteral("-id"), pencere, QStringLiteral("_NET_WM_STATE")})
        .split(QRegularExpression(QStringLiteral("[ ,=]+")), Qt::SkipEmptyParts);
}

void SinaUctanUca::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (run under xvfb-run)");
    ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), kok.filePath(QStringLiteral("ayarlar")));
    const QString calisma = kok.filePath(QStringLiteral("calisma"));
    QDir().mkpath(calisma);
    QFile::setPermissions(calisma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), calisma);

    // A loaded machine may be slow to bring the window manager up; it is
    // started again if it has not announced itself in time.
    pencereYoneticisi.setProcessEnvironment(ortam);
    pencereYoneticisi.setProcessChannelMode(QProcess::MergedChannels);
    auto hazir = [this] {
        return Calistir(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QStringLiteral("window id"));
    };
    QByteArray gunluk;
    for (int deneme = 0; deneme < 3 && !hazir(); ++deneme) {
        if (pencereYoneticisi.state() != QProcess::NotRunning) {
            pencereYoneticisi.kill();
            pencereYoneticisi.waitForFinished();
        }
        pencereYoneticisi.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY2(pencereYoneticisi.waitForStarted(), "openbox is needed");
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 15000 && !hazir() && pencereYoneticisi.state() == QProcess::Running)
            QTest::qWait(200);
        gunluk += pencereYoneticisi.readAll();
    }
    QVERIFY2(hazir(), gunluk.constData());
}

void SinaUctanUca::cleanupTestCase()
{
    pencereYoneticisi.kill();
    pencereYoneticisi.waitForFinished();
}

void SinaUctanUca::tekKopyaVeKapanis()
{
    const QString klasor = kok.filePath(QStringLiteral("koleksiyon"));
    QDir().mkpath(klasor);
    const QString program = klasor + QStringLiteral("/dervana");
    QVERIFY(QFile::copy(qEnvironmentVariable("DERVANA_PROGRAMI"), program));
    int kod = -1;
    Calistir(qEnvironmentVariable("DERVANA_KUR"), {QStringLiteral("--ornek"), klasor}, &kod);
    QCOMPARE(kod, 0);

    QProcess ilk;
    ilk.setProcessEnvironment(ortam);
    ilk.start(program, {});
    QVERIFY(ilk.waitForStarted());
    const QString baslik = QStringLiteral("^Zey Yazılım - Dervana 1\\.21$");
    const QString pencere = PencereBul(baslik);
    QVERIFY2(!pencere.isEmpty(), "main window did not appear");
    QTRY_VERIFY(Durum(pencere).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")));   // first start

    Calistir(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), pencere});
    QTRY_VERIFY(Durum(pencere).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));

    QProcess ikinci;
    ikinci.setProcessEnvironment(ortam);
    ikinci.start(program, {});
    QVERIFY(ikinci.waitForFinished(20000));
    QCOMPARE(ikinci.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ikinci.exitCode(), 0);
    QVERIFY(ikinci.readAllStandardError().isEmpty());
    QCOMPARE(ilk.state(), QProcess::Running);

    // The first copy is back, in its normal state and in front.
    QTRY_VERIFY(!Durum(pencere).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));
    QTRY_VERIFY(!Durum(pencere).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")));
    QTRY_COMPARE(Calistir(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}), pencere);
    const QString hepsi = Calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("Dervana")});
    QCOMPARE(hepsi.split(QLatin1Char('\n')).size(), 1);   // no second window, no splash

    // A busy machine may drop the first key before the window has its focus.
    QString kutu;
    for (int deneme = 0; deneme < 3 && kutu.isEmpty(); ++deneme) {
        Calistir(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        kutu = PencereBul(QStringLiteral("^Dervana$"), 5000);
    }
    QVERIFY2(!kutu.isEmpty(), "the closing question did not appear");
    QTRY_COMPARE(Calistir(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}), kutu);
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});   // "Evet" is the default
    QVERIFY(ilk.waitForFinished(20000));
    QVERIFY2(ilk.exitCode() == 0, ilk.readAllStandardError().right(3000).constData());

    QSettings ayarlar(kok.filePath(QStringLiteral("ayarlar/Zey Yazilim/Dervana.ini")), QSettings::IniFormat);
    QCOMPARE(ayarlar.value(QStringLiteral("Ayarlar/Tam Ekran")).toString(), QStringLiteral("0"));
    QCOMPARE(ayarlar.value(QStringLiteral("Ayarlar/Son Yazar")).toString(), QStringLiteral("0"));
    QVERIFY(ayarlar.contains(QStringLiteral("Ayarlar/Sol")));
    QVERIFY(ayarlar.contains(QStringLiteral("Ayarlar/Ust")));
    ÇalışmaAlanı sahip(klasor + QStringLiteral("/Makale.zey"), QStringLiteral("Sahip"), Kimlikler{}.SahipParolası);
    QVERIFY(!sahip.KullanıcıVarMı(QStringLiteral("Kullanici")));
}

// Choosing an author by its find box shows its first article; a window
// closed in the normal state at a place opens there again.
void SinaUctanUca::gezinmeVeKonum()
{
    const QString klasor = kok.filePath(QStringLiteral("koleksiyon"));
    const QString program = klasor + QStringLiteral("/dervana");
    QVERIFY(QFile::exists(program));
    QString yazar, onek, metin;
    {
        Veritabanı vt(klasor + QStringLiteral("/Makale.mde"), Kimlikler{}.VeritabanıParolası);
        const QStringList yazarlar = vt.Yazarlar();
        // An author whose first letters no earlier author shares.
        for (int i = 1; i < yazarlar.size() && yazar.isEmpty(); ++i) {
            const QString on = yazarlar[i].left(4);
            bool paylasilan = false;
            for (int j = 0; j < i; ++j)
                paylasilan |= TürkçeMetin::KatlayarakBaşlar(yazarlar[j], on);
            if (!paylasilan) {
                yazar = yazarlar[i];
                onek = on;
            }
        }
        QVERIFY(!yazar.isEmpty());
        metin = vt.BaşlığaGöre(vt.YazarınBaşlıkları(yazar).first())->MakaleMetni;
    }

    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(program, {});
    QVERIFY(p.waitForStarted());
    const QString baslik = QStringLiteral("^Zey Yazılım - Dervana 1\\.21$");
    QString pencere = PencereBul(baslik);
    QVERIFY(!pencere.isEmpty());
    QTRY_COMPARE(Calistir(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}), pencere);
    // Alt+U: the author find box; Alt+N: the article view.
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+u")});
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), onek});
    QTest::qWait(300);
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+n"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QTRY_COMPARE(Calistir(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}),
                 metin.trimmed());

    Calistir(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QStringLiteral("--sync"), pencere, QStringLiteral("120"), QStringLiteral("90")});
    QTest::qWait(300);
    const QString yer = Calistir(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), pencere});
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    const QString kutu = PencereBul(QStringLiteral("^Dervana$"), 5000);
    QVERIFY(!kutu.isEmpty());
    QTRY_COMPARE(Calistir(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}), kutu);
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);

    p.start(program, {});
    QVERIFY(p.waitForStarted());
    pencere = PencereBul(baslik);
    QVERIFY(!pencere.isEmpty());
    QTRY_VERIFY(!Durum(pencere).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")));
    QTRY_COMPARE(Calistir(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), pencere}).section(QLatin1Char('\n'), 1, 1),
                 yer.section(QLatin1Char('\n'), 1, 1));
    p.kill();
    p.waitForFinished();
}

// Ctrl+E opens the add window; an article typed there and saved shows up
// under its author in the main window.
void SinaUctanUca::makaleEkle()
{
    const QString klasor = kok.filePath(QStringLiteral("koleksiyon"));
    const QString program = klasor + QStringLiteral("/dervana");
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(program, {});
    QVERIFY(p.waitForStarted());
    const QString ana = PencereBul(QStringLiteral("^Zey Yazılım - Dervana 1\\.21$"));
    QVERIFY(!ana.isEmpty());
    QTRY_COMPARE(Calistir(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}), ana);
    auto tus = [&](const QStringList &tuslar) {
        Calistir(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + tuslar);
    };
    auto yaz = [&](const QString &metin) {
        Calistir(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), metin});
    };
    tus({QStringLiteral("ctrl+e")});
    const QString ekle = PencereBul(QStringLiteral("^Listeye Makale Ekle\\.\\.\\.$"), 10000);
    QVERIFY2(!ekle.isEmpty(), "the add window did not open");
    QTRY_COMPARE(Calistir(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}), ekle);
    tus({QStringLiteral("alt+e")});   // Makale Ekle: the entry state, focus in the author
    QTest::qWait(300);
    yaz(QStringLiteral("zuhal deneme"));
    tus({QStringLiteral("Return")});
    yaz(QStringLiteral("uctan uca"));
    tus({QStringLiteral("Return")});
    yaz(QStringLiteral("ankara"));
    tus({QStringLiteral("Return"), QStringLiteral("Return")});
    yaz(QStringLiteral("Elle yazilmis govde."));
    tus({QStringLiteral("alt+e")});   // Kaydet
    QTest::qWait(500);
    tus({QStringLiteral("Escape")});  // idle again: closes
    QTRY_COMPARE(Calistir(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}), ana);
    tus({QStringLiteral("alt+u")});
    yaz(QStringLiteral("zuhal"));
    QTest::qWait(300);
    tus({QStringLiteral("alt+n"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QTRY_COMPARE(Calistir(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}),
                 QStringLiteral("Elle yazilmis govde."));
    p.kill();
    p.waitForFinished();
    Veritabanı vt(klasor + QStringLiteral("/Makale.mde"), Kimlikler{}.VeritabanıParolası);
    const auto m = vt.BaşlığaGöre(QStringLiteral("UCTAN UCA"));
    QVERIFY(m);
    QCOMPARE(m->YazarAdi, QStringLiteral("ZUHAL DENEME"));
    QCOMPARE(m->YayimYeri, QStringLiteral("Ankara"));
}

QTEST_GUILESS_MAIN(SinaUctanUca)
