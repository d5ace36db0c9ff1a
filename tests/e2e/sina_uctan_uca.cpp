// The built program on a real X server: single copy, raising, and closing
// with Esc and "Evet". Runs under xvfb-run with a window manager.
#include "sina_uctan_uca.h"

#include "SinaYardimcilari.h"

#include "accounts/Kimlikler.h"
#include "citations/CslAtif.h"
#include "serverstore/SunucuDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/Yedekler.h"
#include "store/CalismaAlani.h"
#include "text/TarihTanima.h"
#include "text/TurkceMetin.h"

#include <QDir>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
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
    ortam.insert(QStringLiteral("XDG_DATA_HOME"), kok.filePath(QStringLiteral("veri")));
    const QString calisma = kok.filePath(QStringLiteral("calisma"));
    QDir().mkpath(calisma);
    QFile::setPermissions(calisma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), calisma);
    // Printing goes to a private scheduler whose queue writes a PDF.
    QString neden;
    cupsVar = cups.Baslat({QStringLiteral("Uctan")}, &neden);
    if (cupsVar)
        ortam.insert(QStringLiteral("CUPS_SERVER"), cups.Soket());
    else
        qWarning("yazdırma sınanmıyor: %s", qPrintable(neden));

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

    QVERIFY2(KapanisiOnayla(), "the closing question did not appear");
    QVERIFY(ilk.waitForFinished(20000));
    QVERIFY2(ilk.exitCode() == 0, ilk.readAllStandardError().right(3000).constData());

    QSettings ayarlar(kok.filePath(QStringLiteral("ayarlar/Zey Yazilim/Dervana.ini")), QSettings::IniFormat);
    QCOMPARE(ayarlar.value(QStringLiteral("Ayarlar/Tam Ekran")).toString(), QStringLiteral("0"));
    QCOMPARE(ayarlar.value(QStringLiteral("Ayarlar/Son Yazar")).toString(), QStringLiteral("0"));
    QVERIFY(ayarlar.contains(QStringLiteral("Ayarlar/Sol")));
    QVERIFY(ayarlar.contains(QStringLiteral("Ayarlar/Ust")));
    CalismaAlani sahip(klasor + QStringLiteral("/Makale.zey"), QStringLiteral("Sahip"), Kimlikler{}.SahipParolasi);
    QVERIFY(!sahip.KullaniciVarMi(QStringLiteral("Kullanici")));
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
        Veritabani vt(klasor + QStringLiteral("/Makale.mde"), Kimlikler{}.VeritabaniParolasi);
        const QStringList yazarlar = vt.Yazarlar();
        // An author whose first letters no earlier author shares.
        for (int i = 1; i < yazarlar.size() && yazar.isEmpty(); ++i) {
            const QString on = yazarlar[i].left(4);
            bool paylasilan = false;
            for (int j = 0; j < i; ++j)
                paylasilan |= TurkceMetin::KatlayarakBaslar(yazarlar[j], on);
            if (!paylasilan) {
                yazar = yazarlar[i];
                onek = on;
            }
        }
        QVERIFY(!yazar.isEmpty());
        metin = vt.BasligaGore(vt.YazarinBasliklari(yazar).first())->MakaleMetni;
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
    // The prefix may hold Turkish letters, which xdotool types unreliably:
    // it goes in through the clipboard.
    PanoyaKoy(onek);
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("alt+u"),
                                         QStringLiteral("ctrl+a"), QStringLiteral("ctrl+v")});
    QTest::qWait(300);
    QCOMPARE(GorunenMetin(metin.trimmed()), metin.trimmed());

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
    // The title pasted: it takes the typed rule (capitals, the apostrophe).
    PanoyaKoy(QStringLiteral("uçtan uca'ya"));
    tus({QStringLiteral("ctrl+v"), QStringLiteral("Return")});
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
    QCOMPARE(GorunenMetin(QStringLiteral("Elle yazilmis govde.")), QStringLiteral("Elle yazilmis govde."));
    p.kill();
    p.waitForFinished();
    Veritabani vt(klasor + QStringLiteral("/Makale.mde"), Kimlikler{}.VeritabaniParolasi);
    const auto m = vt.BasligaGore(QStringLiteral("UÇTAN UCA´YA"));
    QVERIFY(m);
    QCOMPARE(m->YazarAdi, QStringLiteral("ZUHAL DENEME"));
    QCOMPARE(m->YayimYeri, QStringLiteral("Ankara"));
}

// Kaydet by its access key, the focus still in the field typed last: the
// field's leave rule and the date question run as for a click.
void SinaUctanUca::erisimTusuylaKaydet()
{
    const QString klasor = kok.filePath(QStringLiteral("koleksiyon"));
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    Tus({QStringLiteral("ctrl+e")});
    const QString ekle = PencereBul(QStringLiteral("^Listeye Makale Ekle\\.\\.\\.$"), 10000);
    QVERIFY(!ekle.isEmpty());
    EtkinOlsun(ekle);
    auto soru = [&] { return PencereBul(QStringLiteral("^Dervana$"), 5000); };
    // The date typed last, left by Alt+E: the question; No keeps it unsaved.
    Tus({QStringLiteral("alt+e")});
    QTest::qWait(300);
    Yaz(QStringLiteral("kisayol yazari"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("tarihli"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("ankara"));
    Tus({QStringLiteral("Return"), QStringLiteral("Return")});
    Yaz(QStringLiteral("Birinci govde."));
    Tus({QStringLiteral("alt+t")});
    Yaz(QStringLiteral("bahar sayisi"));
    Tus({QStringLiteral("alt+e")});
    QString kutu = soru();
    QVERIFY2(!kutu.isEmpty(), "Alt+E did not ask about the date");
    EtkinOlsun(kutu);
    Tus({QStringLiteral("Escape")});   // No
    QTRY_VERIFY(PencereBul(QStringLiteral("^Dervana$"), 200).isEmpty());
    Tus({QStringLiteral("alt+e")});
    kutu = soru();
    QVERIFY2(!kutu.isEmpty(), "the second Alt+E did not ask again");
    EtkinOlsun(kutu);
    Tus({QStringLiteral("Return")});   // Yes: kept as typed
    QTest::qWait(500);
    // The place typed last, left by Alt+E: stored in title case.
    Tus({QStringLiteral("alt+e")});
    QTest::qWait(300);
    Yaz(QStringLiteral("kisayol yazari"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("yerli"));
    Tus({QStringLiteral("alt+n")});
    Yaz(QStringLiteral("Ikinci govde."));
    Tus({QStringLiteral("alt+y")});
    Yaz(QStringLiteral("yeni dergi"));
    Tus({QStringLiteral("alt+e")});
    QTest::qWait(500);
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ana);

    // The edit window: the place retyped and saved by Alt+E.
    Tus({QStringLiteral("alt+u")});
    Yaz(QStringLiteral("kisayol"));
    QTest::qWait(300);
    Tus({QStringLiteral("ctrl+d")});
    const QString degistir = PencereBul(QStringLiteral("^Makaleyi Değiştir\\.\\.\\.$"), 10000);
    QVERIFY(!degistir.isEmpty());
    EtkinOlsun(degistir);
    Tus({QStringLiteral("alt+y")});
    Yaz(QStringLiteral("eski yer"));
    Tus({QStringLiteral("alt+e")});
    QTRY_COMPARE(Etkin(), ana);
    QVERIFY(KapanisiOnayla());
    QVERIFY(p.waitForFinished(20000));

    Veritabani vt(klasor + QStringLiteral("/Makale.mde"), Kimlikler{}.VeritabaniParolasi);
    const auto tarihli = vt.BasligaGore(QStringLiteral("TARİHLİ"));
    const auto yerli = vt.BasligaGore(QStringLiteral("YERLİ"));
    QVERIFY(tarihli && yerli);
    QCOMPARE(tarihli->YayimTarihi, QStringLiteral("Bahar Sayisi"));
    QCOMPARE(yerli->YayimYeri, QStringLiteral("Yeni Dergi"));
    // The edit window opened on the author's first title.
    const QString ilk = vt.YazarinBasliklari(QStringLiteral("KİSAYOL YAZARİ")).first();
    QCOMPARE(vt.BasligaGore(ilk)->YayimYeri, QStringLiteral("Eski Yer"));
}

void SinaUctanUca::Tus(const QStringList &tuslar)
{
    Calistir(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} + tuslar);
}

void SinaUctanUca::Yaz(const QString &metin)
{
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), metin});
}

QString SinaUctanUca::Pano()
{
    return Calistir(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}

void SinaUctanUca::PanoyaKoy(const QString &metin)
{
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral("xclip"), {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    p.write(metin.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(5000);
}

// The view's text as a person copies it (Alt+N, Ctrl+A, Ctrl+C), tried
// again while a loaded machine has not shown the expected article yet.
QString SinaUctanUca::GorunenMetin(const QString &beklenen)
{
    QString pano;
    QElapsedTimer t;
    t.start();
    do {
        Calistir(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("alt+n"),
                                             QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
        QTest::qWait(300);
        pano = Pano();
    } while (pano != beklenen && t.elapsed() < 15000);
    return pano;
}

QString SinaUctanUca::Etkin()
{
    return Calistir(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
}

// A pop-up menu of ours: a window of the program that the window manager
// does not manage (override-redirect).
QString SinaUctanUca::AcilirMenu(int sureMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < sureMs) {
        const QStringList bulunanlar = Calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                            QStringLiteral("--classname"), QStringLiteral("dervana")})
                                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &w : bulunanlar)
            if (Calistir(QStringLiteral("xwininfo"), {QStringLiteral("-id"), w}).contains(QStringLiteral("Override Redirect State: yes")))
                return w;
        QTest::qWait(100);
    }
    return {};
}

void SinaUctanUca::Tikla(const QString &pencere, double x, double y, int dugme)
{
    const QStringList g = Calistir(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), pencere})
                              .split(QLatin1Char('\n'));
    QMap<QString, int> d;
    for (const QString &satir : g)
        d[satir.section(QLatin1Char('='), 0, 0)] = satir.section(QLatin1Char('='), 1).toInt();
    // Relative to the window itself: the position xdotool reports for a
    // managed window may be its frame's.
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), pencere,
                                         QString::number(int(x * d[QStringLiteral("WIDTH")])),
                                         QString::number(int(y * d[QStringLiteral("HEIGHT")]))});
    QTest::qWait(150);
    Calistir(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(dugme)});
}

// A window with this title opens, takes the focus, and Esc closes it.
void SinaUctanUca::AcilipKapanir(const QString &baslik, const QString &ana)
{
    const QString w = PencereBul(baslik, 10000);
    QVERIFY2(!w.isEmpty(), qPrintable(baslik));
    QTRY_COMPARE(Etkin(), w);
    Tus({QStringLiteral("Escape")});
    QTRY_VERIFY(PencereBul(baslik, 200).isEmpty());
    QTRY_COMPARE(Etkin(), ana);
}

QString SinaUctanUca::Baslat(QProcess &p)
{
    p.setProcessEnvironment(ortam);
    p.start(kok.filePath(QStringLiteral("koleksiyon/dervana")), {});
    if (!p.waitForStarted())
        return {};
    const QString ana = PencereBul(QStringLiteral("^Zey Yazılım - Dervana 1\\.21$"));
    if (!ana.isEmpty())
        EtkinOlsun(ana);
    return ana;
}

// The first author of the sample and its first article, chosen with the
// find box as a person does.
QString SinaUctanUca::IlkYazariSec()
{
    Veritabani vt(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    const QString yazar = vt.Yazarlar().first();
    Tus({QStringLiteral("alt+u")});
    // The first author's name in ASCII letters is enough to find it.
    QString onek;
    for (const QChar c : yazar)
        if (c.unicode() < 0x80 && c.isLetter() && onek.size() < 2)
            onek += c;
        else
            break;
    Yaz(onek.isEmpty() ? QStringLiteral("a") : onek);
    QTest::qWait(300);
    return vt.BasligaGore(vt.YazarinBasliklari(yazar).first())->MakaleMetni;
}

// The view's pop-up and each of its entries, by the mouse and the keys; the
// view takes no typing.
void SinaUctanUca::metinMenusu()
{
    QTemporaryDir kayit;
    const QString islemci = kayit.filePath(QStringLiteral("yazar.sh"));
    {
        QFile f(islemci);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a; do son=\"$a\"; done\ncp \"$son\" \"%1/belge.yeni\"\nmv \"%1/belge.yeni\" \"%1/belge\"\n").arg(kayit.path()).toUtf8());
        f.setPermissions(QFileDevice::Permissions(0x7700));
    }
    {
        QSettings ayarlar(kok.filePath(QStringLiteral("ayarlar/Zey Yazilim/Dervana.ini")), QSettings::IniFormat);
        ayarlar.setValue(QStringLiteral("Ayarlar/Kelime Islemci"), islemci);
    }
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    const QString metin = IlkYazariSec().trimmed();

    // Typing in the view changes nothing.
    Tikla(ana, 0.66, 0.3, 1);
    Yaz(QStringLiteral("xyz"));
    Tus({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QTRY_COMPARE(Pano(), metin);

    // Nothing selected: the pop-up opens, Esc closes it.
    Tikla(ana, 0.66, 0.3, 1);
    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY2(!AcilirMenu().isEmpty(), "the view's pop-up did not open");
    Tus({QStringLiteral("Escape")});
    QTRY_VERIFY(AcilirMenu(200).isEmpty());

    // "Tümünü Seç", then "Kopyala", now enabled.
    PanoyaKoy(QStringLiteral("önceki"));
    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY(!AcilirMenu().isEmpty());
    Tus({QStringLiteral("Down"), QStringLiteral("Return")});
    QTRY_VERIFY(AcilirMenu(200).isEmpty());
    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY(!AcilirMenu().isEmpty());
    Tus({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    QTRY_COMPARE(Pano(), metin);

    // "Word'e Yapıştır" hands the selection to the word processor.
    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY(!AcilirMenu().isEmpty());
    Tus({QStringLiteral("w")});
    QTRY_VERIFY(QFile::exists(kayit.filePath(QStringLiteral("belge"))));
    {
        QFile belge(kayit.filePath(QStringLiteral("belge")));
        QVERIFY(belge.open(QIODevice::ReadOnly));
        QVERIFY(belge.readAll().contains(metin.left(20).toUtf8()));
    }

    // The citation window and the font settings.
    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY(!AcilirMenu().isEmpty());
    Tus({QStringLiteral("r")});
    AcilipKapanir(QStringLiteral("^Referans Bilgisi Oluşturma\\.\\.\\.$"), ana);
    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY(!AcilirMenu().isEmpty());
    Tus({QStringLiteral("y")});
    AcilipKapanir(QStringLiteral("^Yazı Tipi Ayarları\\.\\.\\.$"), ana);

    // "Yazdır": the printer chooser, then the selection (here all of it)
    // on paper, read back from the queue's PDF.
    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY(!AcilirMenu().isEmpty());
    Tus({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const QString secici = PencereBul(cupsVar ? QStringLiteral("^Yazıcı Seç$") : QStringLiteral("^Dervana$"), 10000);
    QVERIFY2(!secici.isEmpty(), "printing opened nothing");
    QTRY_COMPARE(Etkin(), secici);
    Tus({QStringLiteral("Return")});   // Tamam
    if (cupsVar) {
        const QStringList basilan = OzelCups::BasilanMetin(cups.Cikti(QStringLiteral("Uctan"))).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QCOMPARE(basilan, metin.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
    }
    QTRY_COMPARE(Etkin(), ana);
    p.kill();
    p.waitForFinished();
}

// Every entry of the menu bar and the article list's pop-up, and every
// shortcut, opens its window.
void SinaUctanUca::menulerVeKisayollar()
{
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    IlkYazariSec();
    const QString ekle = QStringLiteral("^Listeye Makale Ekle\\.\\.\\.$");
    const QString degistir = QStringLiteral("^Makaleyi Değiştir\\.\\.\\.$");
    const QString sil = QStringLiteral("^Listeden Makale Sil\\.\\.\\.$");
    const QString yazi = QStringLiteral("^Yazı Tipi Ayarları\\.\\.\\.$");
    // A shortcut, or a menu opened by its access key and an entry's key.
    const std::pair<QStringList, QString> yollar[] = {
        {{QStringLiteral("ctrl+e")}, ekle},
        {{QStringLiteral("ctrl+d")}, degistir},
        {{QStringLiteral("ctrl+s")}, sil},
        {{QStringLiteral("ctrl+y")}, yazi},
        {{QStringLiteral("alt+m"), QStringLiteral("e")}, ekle},
        {{QStringLiteral("alt+m"), QStringLiteral("d")}, degistir},
        {{QStringLiteral("alt+m"), QStringLiteral("s")}, sil},
        {{QStringLiteral("alt+m"), QStringLiteral("y")}, yazi},
        {{QStringLiteral("alt+m"), QStringLiteral("Right"), QStringLiteral("b")}, QStringLiteral("^Hataları Bildirin!$")},
        {{QStringLiteral("alt+m"), QStringLiteral("Right"), QStringLiteral("h")}, QStringLiteral("^Hakkında$")},
    };
    for (const auto &[tuslar, baslik] : yollar) {
        for (const QString &tus : tuslar) {
            Tus({tus});
            if (tus.startsWith(QLatin1String("alt+")) || tus == QLatin1String("Right")) {
                QVERIFY2(!AcilirMenu().isEmpty(), qPrintable(tus));
                QTest::qWait(300);
            }
        }
        AcilipKapanir(baslik, ana);
    }
    // The article list's pop-up is the article menu.
    Tikla(ana, 0.15, 0.6, 3);
    QVERIFY2(!AcilirMenu().isEmpty(), "the article list's pop-up did not open");
    Tus({QStringLiteral("d")});
    AcilipKapanir(degistir, ana);
    p.kill();
    p.waitForFinished();
}

// An article typed in, changed and deleted, each step seen in the main window.
void SinaUctanUca::ekleDuzeltSil()
{
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    // Turkish text goes in through the clipboard, as xdotool cannot type it;
    // the paste button follows the clipboard as the window's state is set.
    PanoyaKoy(QStringLiteral("İlk gövde: ışık, ğüşiöç."));
    Tus({QStringLiteral("ctrl+e")});
    const QString ekle = PencereBul(QStringLiteral("^Listeye Makale Ekle\\.\\.\\.$"), 10000);
    QVERIFY(!ekle.isEmpty());
    QTRY_COMPARE(Etkin(), ekle);
    Tus({QStringLiteral("alt+e")});   // the entry state, focus in the author
    QTest::qWait(300);
    Yaz(QStringLiteral("yasemin deneme"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("silinecek yazi"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("izmir"));
    Tus({QStringLiteral("Return"), QStringLiteral("Return")});
    Tus({QStringLiteral("alt+p")});   // Panodan Yapıştır
    QTest::qWait(300);
    Tus({QStringLiteral("alt+e")});   // Kaydet
    QTest::qWait(500);
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ana);
    Tus({QStringLiteral("alt+u")});
    Yaz(QStringLiteral("yasemin"));
    QTest::qWait(300);
    QCOMPARE(GorunenMetin(QStringLiteral("İlk gövde: ışık, ğüşiöç.")), QStringLiteral("İlk gövde: ışık, ğüşiöç."));

    // Changed through Ctrl+D: the view shows the stored text at once.
    PanoyaKoy(QStringLiteral("Değişmiş gövde."));
    Tus({QStringLiteral("ctrl+d")});
    const QString degistir = PencereBul(QStringLiteral("^Makaleyi Değiştir\\.\\.\\.$"), 10000);
    QVERIFY(!degistir.isEmpty());
    QTRY_COMPARE(Etkin(), degistir);
    Tus({QStringLiteral("alt+p"), QStringLiteral("alt+e")});   // Panodan Yapıştır, Kaydet
    QTRY_COMPARE(Etkin(), ana);
    QCOMPARE(GorunenMetin(QStringLiteral("Değişmiş gövde.")), QStringLiteral("Değişmiş gövde."));

    // From the title list (Alt+K), Ctrl+Z takes the edit back and
    // Ctrl+Shift+Z does it again; the view follows each.
    Tus({QStringLiteral("alt+k"), QStringLiteral("ctrl+z")});
    QCOMPARE(GorunenMetin(QStringLiteral("İlk gövde: ışık, ğüşiöç.")), QStringLiteral("İlk gövde: ışık, ğüşiöç."));
    Tus({QStringLiteral("alt+k"), QStringLiteral("ctrl+shift+z")});
    QCOMPARE(GorunenMetin(QStringLiteral("Değişmiş gövde.")), QStringLiteral("Değişmiş gövde."));

    // Deleted through Ctrl+S: preselected, confirmed, gone from the list.
    Tus({QStringLiteral("ctrl+s")});
    const QString sil = PencereBul(QStringLiteral("^Listeden Makale Sil\\.\\.\\.$"), 10000);
    QVERIFY(!sil.isEmpty());
    QTRY_COMPARE(Etkin(), sil);
    Tus({QStringLiteral("alt+s")});   // Seçili Makaleyi Sil
    const QString soru = PencereBul(QStringLiteral("^Dervana$"), 10000);
    QVERIFY(!soru.isEmpty());
    QTRY_COMPARE(Etkin(), soru);
    Tus({QStringLiteral("alt+e")});   // "Evet" by its access key, the default being "Hayır"
    QTRY_COMPARE(Etkin(), sil);
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ana);
    const QString mde = kok.filePath(QStringLiteral("koleksiyon/Makale.mde"));
    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        QVERIFY(!vt.BasligaGore(QStringLiteral("SİLİNECEK YAZI")));
        QVERIFY(!vt.Yazarlar().contains(QStringLiteral("YASEMİN DENEME")));
        QCOMPARE(vt.Coptekiler().front().baslik, QStringLiteral("SİLİNECEK YAZİ"));
    }

    // Found in the trash (Alt+M, U), the latest first, and back by Enter.
    Tus({QStringLiteral("alt+m"), QStringLiteral("u")});
    const QString copPenceresi = PencereBul(QStringLiteral("^Çöp Kutusu$"), 10000);
    QVERIFY(!copPenceresi.isEmpty());
    QTRY_COMPARE(Etkin(), copPenceresi);
    Yaz(QStringLiteral("silinecek"));
    QTest::qWait(300);
    Tus({QStringLiteral("Return")});
    QTest::qWait(300);
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ana);
    Tus({QStringLiteral("alt+u")});
    Yaz(QStringLiteral("yasemin"));
    QTest::qWait(300);
    QCOMPARE(GorunenMetin(QStringLiteral("Değişmiş gövde.")), QStringLiteral("Değişmiş gövde."));
    p.kill();
    p.waitForFinished();
    Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
    QCOMPARE(vt.BasligaGore(QStringLiteral("SİLİNECEK YAZİ"))->YazarAdi, QStringLiteral("YASEMİN DENEME"));
    const auto cop = vt.Coptekiler();
    QVERIFY(std::none_of(cop.begin(), cop.end(), [](const auto &c) { return c.baslik == QStringLiteral("SİLİNECEK YAZİ"); }));
}

// The delete window's list reads its titles only when shown: a beginning
// pasted into its find box, and a letter typed in the list itself, select
// the first title that begins so, and the view shows that article.
void SinaUctanUca::silPenceresindeBulma()
{
    QString onek, onekMetni, harf, harfMetni;
    {
        Veritabani vt(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        const QStringList basliklar = vt.Basliklar();
        auto ilki = [&](const QString &bas) {
            for (const QString &b : basliklar)
                if (TurkceMetin::KatlayarakBaslar(b, bas))
                    return b;
            return QString();
        };
        auto ascii = [](const QString &m) {
            return std::all_of(m.begin(), m.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter() && c != QLatin1Char('I') && c != QLatin1Char('i'); });
        };
        for (const QString &b : basliklar) {
            if (onek.isEmpty() && ascii(b.left(3)) && b.size() > 3)
                onek = b.left(3);
            else if (!onek.isEmpty() && harf.isEmpty() && ascii(b.left(1)) && !TurkceMetin::KatlayarakBaslar(b, onek.left(1)))
                harf = b.left(1).toLower();
        }
        QVERIFY(!onek.isEmpty() && !harf.isEmpty());
        onekMetni = vt.BasligaGore(ilki(onek))->MakaleMetni.trimmed();
        harfMetni = vt.BasligaGore(ilki(harf))->MakaleMetni.trimmed();
    }
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    Tus({QStringLiteral("ctrl+s")});
    const QString sil = PencereBul(QStringLiteral("^Listeden Makale Sil\\.\\.\\.$"), 10000);
    QVERIFY(!sil.isEmpty());
    QTRY_COMPARE(Etkin(), sil);
    PanoyaKoy(onek);
    Tus({QStringLiteral("alt+l"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+v")});   // Makale Bul
    QCOMPARE(GorunenMetin(onekMetni), onekMetni);
    Tus({QStringLiteral("alt+k")});   // Makaleler
    Yaz(harf);
    QCOMPARE(GorunenMetin(harfMetni), harfMetni);
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ana);
    p.kill();
    p.waitForFinished();
}

// Red pixels in the window: what the search paints.
QImage SinaUctanUca::Goruntu(const QString &pencere)
{
    const QString resim = kok.filePath(QStringLiteral("arama.png"));
    Calistir(QStringLiteral("import"), {QStringLiteral("-window"), pencere, resim});
    return QImage(resim).convertToFormat(QImage::Format_RGB32);
}

QPointF SinaUctanUca::KutununYeri(const QString &pencere, const QString &tus)
{
    const QImage onceki = Goruntu(pencere);
    Tus({tus});
    QTest::qWait(400);
    const QImage sonra = Goruntu(pencere);
    Tus({tus});
    QTest::qWait(400);
    // The box's mark changes, and so may the focus frame around its label
    // and a blinking caret elsewhere: the mark is the patch of change about
    // as tall as it is wide.
    const int g = std::min(onceki.width(), sonra.width()), y0 = std::min(onceki.height(), sonra.height());
    std::vector<char> fark(size_t(g) * size_t(y0), 0);
    for (int y = 0; y < y0; ++y)
        for (int x = 0; x < g; ++x)
            fark[size_t(y) * size_t(g) + size_t(x)] = onceki.pixel(x, y) != sonra.pixel(x, y);
    for (int y = 0; y < y0; ++y)
        for (int x = 0; x < g; ++x) {
            if (!fark[size_t(y) * size_t(g) + size_t(x)])
                continue;
            QRect yer;
            std::vector<QPoint> yigin{{x, y}};
            fark[size_t(y) * size_t(g) + size_t(x)] = 0;
            while (!yigin.empty()) {
                const QPoint n = yigin.back();
                yigin.pop_back();
                yer |= QRect(n, QSize(1, 1));
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int a = n.x() + dx, b = n.y() + dy;
                        if (a >= 0 && b >= 0 && a < g && b < y0 && fark[size_t(b) * size_t(g) + size_t(a)]) {
                            fark[size_t(b) * size_t(g) + size_t(a)] = 0;
                            yigin.push_back({a, b});
                        }
                    }
            }
            if (yer.width() >= 5 && yer.height() >= 5 && yer.width() <= 30 && yer.height() <= 30
                && std::abs(yer.width() - yer.height()) <= 4)
                return {(yer.center().x() + 0.5) / onceki.width(), (yer.center().y() + 0.5) / onceki.height()};
        }
    return {};
}

int SinaUctanUca::KirmiziNoktalar(const QString &pencere)
{
    const QImage goruntu = Goruntu(pencere);
    int kirmizi = 0;
    for (int y = 0; y < goruntu.height(); ++y)
        for (int x = 0; x < goruntu.width(); ++x)
            kirmizi += goruntu.pixel(x, y) == qRgb(255, 0, 0);
    return kirmizi;
}

// The search panel by its keys: Bul paints the word in the shown article,
// Tüm Makalelerde Bul shows the first article found, painted, and Temizle
// takes the paint away.
void SinaUctanUca::aramaPaneli()
{
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    const QString metin = IlkYazariSec();
    QString sozcuk;
    // A whole word of ASCII letters, which xdotool types reliably.
    for (const QString &s : metin.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
        if (s.size() >= 5 && QRegularExpression(QStringLiteral("^[A-Za-z]+$")).match(s).hasMatch()) {
            sozcuk = s;
            break;
        }
    QVERIFY(!sozcuk.isEmpty());
    QVERIFY(GorunenMetin(metin.trimmed()) == metin.trimmed());
    QCOMPARE(KirmiziNoktalar(ana), 0);
    Tus({QStringLiteral("alt+c")});   // Bulunacak Söz&cük
    Yaz(sozcuk);
    Tus({QStringLiteral("Return")});   // Bul
    QTRY_VERIFY(KirmiziNoktalar(ana) > 0);
    QVERIFY(PencereBul(QStringLiteral("^Dervana$"), 500).isEmpty());   // found: no message

    Tus({QStringLiteral("alt+t")});   // &Tüm Makalelerde Bul
    // Painted first: copying selects the text, which hides the paint.
    QTRY_VERIFY(KirmiziNoktalar(ana) > 0);
    QString ilk;
    {
        Veritabani vt(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        const auto bulunanlar = vt.MetniIcerenMakaleler(sozcuk);
        QVERIFY(!bulunanlar.empty());
        ilk = vt.BasligaGore(bulunanlar.front().baslik, bulunanlar.front().yazar)->MakaleMetni.trimmed();
    }
    QCOMPARE(GorunenMetin(ilk), ilk);
    Tus({QStringLiteral("alt+z")});   // Temi&zle
    QTRY_COMPARE(KirmiziNoktalar(ana), 0);
    p.kill();
    p.waitForFinished();
}

// A body loaded through the real file dialog from a web page, pasted over
// and taken back with Ctrl+Z, then saved.
void SinaUctanUca::dosyadanYukleVeGeriAl()
{
    const QString sayfa = kok.filePath(QStringLiteral("sayfa.html"));
    {
        QFile f(sayfa);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<html><head><meta charset=\"utf-8\"><script>var x = 1;</script></head>"
                               "<body><p>Sayfadan gelen ışık.</p></body></html>").toUtf8());
    }
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    PanoyaKoy(QStringLiteral("Üzerine yapıştırılan."));
    const QString ekle = EklePenceresindeDosyaYukle({QStringLiteral("dosya yukleyen"), QStringLiteral("sayfadan"), QStringLiteral("bursa")}, sayfa);
    QVERIFY(!ekle.isEmpty());
    QTRY_COMPARE(Etkin(), ekle);
    Tus({QStringLiteral("alt+p")});   // Panodan Yapıştır, over the loaded body
    QTest::qWait(300);
    Tus({QStringLiteral("alt+n"), QStringLiteral("ctrl+z")});   // taken back
    QTest::qWait(300);
    QCOMPARE(KaydedipGovdesi(p, ana, QStringLiteral("SAYFADAN")), QStringLiteral("Sayfadan gelen ışık."));
}

// Esc and "Evet" (the default, by Enter) on the closing question; a busy
// machine may drop the first key before the window has its focus.
bool SinaUctanUca::KapanisiOnayla()
{
    QString kutu;
    for (int deneme = 0; deneme < 3 && kutu.isEmpty(); ++deneme) {
        Tus({QStringLiteral("Escape")});
        kutu = PencereBul(QStringLiteral("^Dervana$"), 5000);
    }
    if (kutu.isEmpty())
        return false;
    EtkinOlsun(kutu);
    Tus({QStringLiteral("Return")});
    return true;
}

// Saves the add window's article (Alt+E), closes the window, ends the
// program and gives the body stored under the title.
QString SinaUctanUca::KaydedipGovdesi(QProcess &p, const QString &ana, const QString &arananBaslik)
{
    Tus({QStringLiteral("alt+e")});   // Kaydet
    QTest::qWait(500);
    Tus({QStringLiteral("Escape")});
    EtkinOlsun(ana);
    const bool dondu = Etkin() == ana;   // the add window closed, the main one has the focus
    p.kill();
    p.waitForFinished();
    if (!dondu)
        return QStringLiteral("(ekleme penceresi kapanmadı)");
    Veritabani vt(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    const auto m = vt.BasligaGore(arananBaslik);
    return m ? m->MakaleMetni : QStringLiteral("(kaydedilmedi)");
}

// Waits a while for the window to have the focus.
void SinaUctanUca::EtkinOlsun(const QString &pencere)
{
    QElapsedTimer t;
    t.start();
    while (Etkin() != pencere && t.elapsed() < 10000)
        QTest::qWait(100);
}

// The add window by its shortcut, put in its entry state by Alt+E (the
// focus in the author); its id, or empty when it did not open.
QString SinaUctanUca::GiristeEklePenceresi()
{
    Tus({QStringLiteral("ctrl+e")});
    const QString ekle = PencereBul(QStringLiteral("^Listeye Makale Ekle\\.\\.\\.$"), 10000);
    if (ekle.isEmpty())
        return {};
    EtkinOlsun(ekle);
    Tus({QStringLiteral("alt+e")});
    QTest::qWait(300);
    return ekle;
}

// The add window by its shortcut, its author, title and place typed, and a
// body file chosen in the real file dialog; the add window's id, or empty.
QString SinaUctanUca::EklePenceresindeDosyaYukle(const QStringList &alanlar, const QString &dosya)
{
    const QString ekle = GiristeEklePenceresi();
    if (ekle.isEmpty())
        return {};
    for (const QString &alan : alanlar) {
        Yaz(alan);
        Tus({QStringLiteral("Return")});
    }
    Tus({QStringLiteral("Return"), QStringLiteral("alt+o")});   // Dosyadan Yükle
    const QString iletisim = PencereBul(QStringLiteral("^Dosya Aç\\.\\.\\.$"), 10000);
    if (iletisim.isEmpty())
        return {};
    EtkinOlsun(iletisim);
    QTest::qWait(300);
    Yaz(dosya);
    Tus({QStringLiteral("Return")});
    return ekle;
}

QString SinaUctanUca::IceAktarmaSecenekleri(const QString &dosya)
{
    Tus({QStringLiteral("alt+m")});
    if (AcilirMenu().isEmpty())
        return {};
    QTest::qWait(300);
    Tus({QStringLiteral("a")});   // İçe Aktar...
    const QString ac = PencereBul(QStringLiteral("^İçe Aktar$"), 10000);
    if (ac.isEmpty())
        return {};
    if (!QTest::qWaitFor([&] { return Etkin() == ac; }, 5000))
        return {};
    QTest::qWait(300);
    Yaz(dosya);
    Tus({QStringLiteral("Return")});
    const QString secenekler = PencereBul(QStringLiteral("^İçe Aktarma Seçenekleri$"), 10000);
    if (secenekler.isEmpty() || !QTest::qWaitFor([&] { return Etkin() == secenekler; }, 5000))
        return {};
    QTest::qWait(300);
    return secenekler;
}

void SinaUctanUca::IceAktarVeKapat(const QStringList &tuslar, const QString &ana)
{
    for (const QString &t : tuslar) {
        Tus({t});
        QTest::qWait(200);
    }
    const QString bitti = PencereBul(QStringLiteral("^Dervana$"), 20000);
    QVERIFY2(!bitti.isEmpty(), "no closing message after the import");
    QTRY_COMPARE(Etkin(), bitti);
    Tus({QStringLiteral("Return")});
    QTRY_COMPARE(Etkin(), ana);
}

// A CSV file taken in through the article menu, its author found at once
// in the window, and the collection written out through the same menu.
void SinaUctanUca::iceVeDisaAktar()
{
    const QString gelen = kok.filePath(QStringLiteral("gelen.csv"));
    {
        QFile f(gelen);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi\r\n"
                               "ZEKİ DIŞARIDAN,GELEN MAKALE,\"Dışarıdan gelen, \"\"tırnaklı\"\" gövde.\nİkinci satır.\",Van,Mart 2004\r\n")
                    .toUtf8());
    }
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    QVERIFY2(!IceAktarmaSecenekleri(gelen).isEmpty(), "the import's options did not open");
    // Enter takes the file as it is.
    IceAktarVeKapat({QStringLiteral("Return")}, ana);
    if (QTest::currentTestFailed())
        return;
    Tus({QStringLiteral("alt+u")});
    Yaz(QStringLiteral("zek"));
    QTest::qWait(300);
    const QString govde = QStringLiteral("Dışarıdan gelen, \"tırnaklı\" gövde.\nİkinci satır.");
    QCOMPARE(GorunenMetin(govde), govde);

    // Out, to a name typed without its extension: the chosen format's is added.
    Tus({QStringLiteral("alt+m")});
    QVERIFY(!AcilirMenu().isEmpty());
    QTest::qWait(300);
    Tus({QStringLiteral("t")});   // Dışa Aktar...
    const QString kaydet = PencereBul(QStringLiteral("^Dışa Aktar$"), 10000);
    QVERIFY2(!kaydet.isEmpty(), "the export's file dialog did not open");
    QTRY_COMPARE(Etkin(), kaydet);
    QTest::qWait(300);
    Tus({QStringLiteral("ctrl+a")});
    Yaz(kok.filePath(QStringLiteral("giden")));
    Tus({QStringLiteral("Return")});
    const QString yazildi = PencereBul(QStringLiteral("^Dervana$"), 20000);
    QVERIFY2(!yazildi.isEmpty(), "no closing message after the export");
    QTRY_COMPARE(Etkin(), yazildi);
    Tus({QStringLiteral("Return")});
    QTRY_COMPARE(Etkin(), ana);
    p.kill();
    p.waitForFinished();
    Veritabani vt(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    const auto m = vt.BasligaGore(QStringLiteral("GELEN MAKALE"));
    QVERIFY(m);
    QCOMPARE(m->MakaleMetni, govde);
    QFile giden(kok.filePath(QStringLiteral("giden.csv")));
    QVERIFY2(giden.open(QIODevice::ReadOnly), "the export did not write giden.csv");
    const QByteArray csv = giden.readAll();
    QVERIFY(csv.startsWith("\xEF\xBB\xBFYazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi,Tur,Cilt,"));
    QVERIFY(csv.contains("\"Dışarıdan gelen, \"\"tırnaklı\"\" gövde.\nİkinci satır.\""));
    QCOMPARE(qint64(csv.count("\r\n")), vt.MakaleSayisi() + 1);
}

// A Zotero CSL-JSON file whose second item carries the first one's DOI:
// Enter takes the first alone; the check box, by its key, the second too.
void SinaUctanUca::yinelenenlerIstenince()
{
    const QString gelen = kok.filePath(QStringLiteral("zotero.json"));
    {
        QFile f(gelen);
        QVERIFY(f.open(QIODevice::WriteOnly));
        static const char json[] = R"J([{"id":"http://zotero.org/users/1/items/A1","type":"article-journal","title":"Yinelenen Köprüler",
"author":[{"family":"Kara","given":"Ayşe"}],"container-title":"Belleten","DOI":"10.1000/yinelenen","issued":{"date-parts":[["2001"]]}},
{"id":"http://zotero.org/users/1/items/B2","type":"article-journal","title":"Yinelenen Köprüler (düzeltilmiş)",
"author":[{"family":"Kara","given":"Ayşe"}],"container-title":"Belleten","DOI":"https://doi.org/10.1000/YINELENEN","issued":{"date-parts":[["2001"]]}}])J";
        f.write(json);
    }
    const QStringList basliklar{QStringLiteral("Yinelenen Köprüler"), QStringLiteral("Yinelenen Köprüler (düzeltilmiş)")};
    for (const QStringList &tuslar : {QStringList{QStringLiteral("Return")}, QStringList{QStringLiteral("alt+g"), QStringLiteral("alt+a")}}) {
        QProcess p;
        const QString ana = Baslat(p);
        QVERIFY(!ana.isEmpty());
        QVERIFY2(!IceAktarmaSecenekleri(gelen).isEmpty(), "the import's options did not open");
        IceAktarVeKapat(tuslar, ana);
        if (QTest::currentTestFailed())
            return;
        p.kill();
        p.waitForFinished();
        Veritabani vt(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        QCOMPARE(vt.YazarinBasliklari(QStringLiteral("Ayşe Kara")), basliklar.mid(0, tuslar.size()));
    }

    // The two merged by keys (Alt+M, L, then Alt+H for every certain
    // group), and taken back by Ctrl+Z from the title list.
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    Tus({QStringLiteral("alt+m"), QStringLiteral("l")});
    const QString pencere = PencereBul(QStringLiteral("^Yinelenen Makaleler$"), 10000);
    QVERIFY(!pencere.isEmpty());
    QTRY_COMPARE(Etkin(), pencere);
    Tus({QStringLiteral("alt+h")});
    QTest::qWait(500);
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ana);
    const auto karaninki = [&] {
        Veritabani vt(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        return vt.YazarinBasliklari(QStringLiteral("Ayşe Kara"));
    };
    QTRY_COMPARE(karaninki(), basliklar.mid(0, 1));
    Tus({QStringLiteral("alt+k"), QStringLiteral("ctrl+z")});
    QTRY_COMPARE(karaninki(), basliklar);
    p.kill();
    p.waitForFinished();
}

// A Jet file of another layout through the menu: its table and the five
// columns chosen by keys in the options window, then imported.
void SinaUctanUca::jetSutunEslemesi()
{
    const QString nwind = QStringLiteral(DERVANA_JET_ORNEKLERI "/nwind.mdb");
    if (!QFileInfo::exists(nwind))
        QSKIP("Jet örnekleri yok (DERVANA_JET_ORNEKLERI)");
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    QVERIFY2(!IceAktarmaSecenekleri(nwind).isEmpty(), "the import's options did not open");
    // Each list by its label's key, an entry by its first letter; the surname
    // alone is a one-word author, taken only when forced; then İçe Aktar.
    IceAktarVeKapat({QStringLiteral("alt+l"), QStringLiteral("E"), QStringLiteral("alt+y"), QStringLiteral("L"),
                     QStringLiteral("alt+b"), QStringLiteral("T"), QStringLiteral("alt+m"), QStringLiteral("N"),
                     QStringLiteral("alt+e"), QStringLiteral("C"), QStringLiteral("alt+t"), QStringLiteral("B"),
                     QStringLiteral("alt+k"), QStringLiteral("alt+a")},
                    ana);
    if (QTest::currentTestFailed())
        return;
    p.kill();
    p.waitForFinished();
    Veritabani vt(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    const auto m = vt.BasligaGore(QStringLiteral("Sales Representative"), QStringLiteral("Davolio"));
    QVERIFY2(m, "Employees did not come in with its columns");
    QCOMPARE(m->YayimYeri, QStringLiteral("Seattle"));
    QCOMPARE(m->YayimTarihi, QStringLiteral("8.12.1948"));
    QVERIFY(m->MakaleMetni.startsWith(QStringLiteral("Education includes")));
}

// SIGTERM runs the closing sequence without its question.
void SinaUctanUca::sonlandirmaSinyali()
{
    QFile::remove(kok.filePath(QStringLiteral("ayarlar/Zey Yazilim/Dervana.ini")));
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    p.terminate();
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QSettings ayarlar(kok.filePath(QStringLiteral("ayarlar/Zey Yazilim/Dervana.ini")), QSettings::IniFormat);
    QCOMPARE(ayarlar.value(QStringLiteral("Ayarlar/Tam Ekran")).toString(), QStringLiteral("2"));
    CalismaAlani sahip(kok.filePath(QStringLiteral("koleksiyon/Makale.zey")), QStringLiteral("Sahip"), Kimlikler{}.SahipParolasi);
    QVERIFY(!sahip.KullaniciVarMi(QStringLiteral("Kullanici")));
}

// A start that waits on a held collection: the splash is painted while it
// waits, and the fatal report that follows is not under it.
void SinaUctanUca::karsilamaBoyanir()
{
    SqliteTutucu tutucu(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), "BEGIN EXCLUSIVE;");
    QVERIFY(tutucu.Tutuyor());
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(kok.filePath(QStringLiteral("koleksiyon/dervana")), {});
    QVERIFY(p.waitForStarted());
    QString karsilama;
    QElapsedTimer t;
    t.start();
    while (karsilama.isEmpty() && t.elapsed() < 20000) {
        for (const QString &w : Calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                     QStringLiteral("--classname"), QStringLiteral("dervana")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (Calistir(QStringLiteral("xprop"), {QStringLiteral("-id"), w, QStringLiteral("_NET_WM_WINDOW_TYPE")}).contains(QStringLiteral("SPLASH")))
                karsilama = w;
    }
    QVERIFY2(!karsilama.isEmpty(), "the splash did not appear");
    QTest::qWait(150);
    const QString resim = kok.filePath(QStringLiteral("karsilama.png"));
    Calistir(QStringLiteral("import"), {QStringLiteral("-window"), karsilama, resim});
    const QImage goruntu(resim);
    QVERIFY(!goruntu.isNull());
    qint64 beyaz = 0;
    for (int y = 0; y < goruntu.height(); ++y)
        for (int x = 0; x < goruntu.width(); ++x)
            beyaz += goruntu.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY2(beyaz * 2 > qint64(goruntu.width()) * goruntu.height(), "the splash is not painted");

    // The collection stays held: the fatal report, with no splash over it.
    const QString kutu = PencereBul(QStringLiteral("^Dervana$"), 20000);
    QVERIFY(!kutu.isEmpty());
    QVERIFY(!Calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                                                  QStringLiteral("dervana")}).split(QLatin1Char('\n')).contains(karsilama));
    QTRY_COMPARE(Etkin(), kutu);
    Tus({QStringLiteral("Return")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 1);
}

// One copy per collection: two starts at once, a start in another
// environment, and a start while the first copy is stopped. Each time
// exactly one copy works on the collection, and the file is never
// replaced under it.
void SinaUctanUca::ikiKopya()
{
    const QString program = kok.filePath(QStringLiteral("koleksiyon/dervana"));
    const QString mde = kok.filePath(QStringLiteral("koleksiyon/Makale.mde"));
    auto pencereler = [&] {
        return Calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                    QStringLiteral("^Zey Yazılım - Dervana 1\\.21$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    QProcess a, b;
    a.setProcessEnvironment(ortam);
    b.setProcessEnvironment(ortam);
    a.start(program, {});
    b.start(program, {});
    QVERIFY(a.waitForStarted() && b.waitForStarted());
    // One of them ends, having brought the other forward.
    QTRY_VERIFY_WITH_TIMEOUT(a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning, 30000);
    QProcess &ilk = a.state() == QProcess::Running ? a : b;
    QProcess &giden = a.state() == QProcess::Running ? b : a;
    QCOMPARE(giden.exitCode(), 0);
    QTRY_COMPARE(pencereler().size(), 1);
    auto dugumu = [](const QString &yol) {
        struct stat b {};
        return ::stat(QFile::encodeName(yol).constData(), &b) == 0 ? b.st_ino : ino_t(0);
    };
    const ino_t dugum = dugumu(mde);

    // Another runtime folder is no other collection.
    QProcessEnvironment baska = ortam;
    QTemporaryDir calisma;
    baska.insert(QStringLiteral("XDG_RUNTIME_DIR"), calisma.path());
    QProcess c;
    c.setProcessEnvironment(baska);
    c.start(program, {});
    QVERIFY(c.waitForFinished(30000));
    QCOMPARE(c.exitCode(), 0);
    QCOMPARE(pencereler().size(), 1);

    // The first copy stopped: the new start says so and touches nothing.
    ::kill(pid_t(ilk.processId()), SIGSTOP);
    QProcess d;
    d.setProcessEnvironment(ortam);
    d.start(program, {});
    const QString kutu = PencereBul(QStringLiteral("^Dervana$"), 30000);
    QVERIFY2(!kutu.isEmpty(), "no word from the second start");
    QTRY_COMPARE(Etkin(), kutu);
    Tus({QStringLiteral("Return")});
    QVERIFY(d.waitForFinished(20000));
    QCOMPARE(d.exitCode(), 1);
    ::kill(pid_t(ilk.processId()), SIGCONT);
    QCOMPARE(dugumu(mde), dugum);
    ilk.terminate();
    QVERIFY(ilk.waitForFinished(20000));
    QCOMPARE(ilk.exitCode(), 0);
}

// Makale.mde gone, a backup beside it: the start names the newest and
// offers it; "Evet" by its key restores it and the window opens on it.
void SinaUctanUca::eksikVeritabaniYedektenGelir()
{
    const QString klasor = kok.filePath(QStringLiteral("koleksiyon"));
    const QString mde = klasor + QStringLiteral("/Makale.mde");
    const std::atomic<bool> surSun{false};
    Yedekler::YedekAl(klasor, QDate::currentDate(), surSun);
    const auto yedekler = Yedekler::Liste(klasor);
    QVERIFY(!yedekler.empty() && yedekler.front().makaleSayisi);
    const qint64 sayi = qint64(*yedekler.front().makaleSayisi);   // the newest backup's
    QVERIFY(QFile::rename(mde, kok.filePath(QStringLiteral("kenarda.mde"))));
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(kok.filePath(QStringLiteral("koleksiyon/dervana")), {});
    QVERIFY(p.waitForStarted());
    const QString soru = PencereBul(QStringLiteral("^Dervana$"), 20000);
    QVERIFY2(!soru.isEmpty(), "no question about the missing collection");
    QTRY_COMPARE(Etkin(), soru);
    Tus({QStringLiteral("alt+e")});
    const QString ana = PencereBul(QStringLiteral("^Zey Yazılım - Dervana 1\\.21$"), 30000);
    QVERIFY2(!ana.isEmpty(), "the window did not open on the restored collection");
    p.kill();
    p.waitForFinished();
    Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
    QCOMPARE(vt.MakaleSayisi(), sayi);
}

// A text file whose letters do not tell its code page: the question comes
// up at the real window, the page is chosen by keys, and the body is read in it.
void SinaUctanUca::kodSayfasiSorulur()
{
    const QString dosya = kok.filePath(QStringLiteral("belirsiz.txt"));
    {
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("G\x9fzel g\x9fn");   // Mac Turkish, or DOS Turkish: the letters alone do not say
    }
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    const QString ekle = EklePenceresindeDosyaYukle({QStringLiteral("kod sayfasi"), QStringLiteral("belirsiz"), QStringLiteral("izmir")}, dosya);
    QVERIFY(!ekle.isEmpty());
    QString soru = PencereBul(QStringLiteral("^Kod Sayfası$"), 10000);
    QVERIFY2(!soru.isEmpty(), "no question about the code page");
    QTRY_COMPARE(Etkin(), soru);
    // İptal (Esc): nothing is loaded, the body stays empty.
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ekle);
    PanoyaKoy(QStringLiteral("işaret"));
    Tus({QStringLiteral("alt+n"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QTest::qWait(300);
    QCOMPARE(Pano(), QStringLiteral("işaret"));
    // Asked again on the next load, since nothing was chosen.
    Tus({QStringLiteral("alt+o")});
    const QString iletisim = PencereBul(QStringLiteral("^Dosya Aç\\.\\.\\.$"), 10000);
    QVERIFY(!iletisim.isEmpty());
    EtkinOlsun(iletisim);
    QTest::qWait(300);
    Tus({QStringLiteral("ctrl+a")});
    Yaz(dosya);
    Tus({QStringLiteral("Return")});
    soru = PencereBul(QStringLiteral("^Kod Sayfası$"), 10000);
    QVERIFY2(!soru.isEmpty(), "no second question about the code page");
    QTRY_COMPARE(Etkin(), soru);
    Tus({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});   // Türkçe (Mac)
    QTRY_COMPARE(Etkin(), ekle);
    QCOMPARE(KaydedipGovdesi(p, ana, QStringLiteral("BELİRSİZ")), QStringLiteral("Güzel gün"));
}

// "Ekleriyle" ticked by its key at the real window: the search in all
// articles finds the inflected form too, the view paints it, and the box is
// found ticked in the settings after the closing.
void SinaUctanUca::turkceKipler()
{
    const QString mde = kok.filePath(QStringLiteral("koleksiyon/Makale.mde"));
    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        vt.Ekle(Makale{QStringLiteral("Kipli Yazar"), QStringLiteral("KİPLİ ARAMA"), QStringLiteral("Bunu kitabıma yazdım."),
                       QStringLiteral("Yer"), {}});
    }
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    Tus({QStringLiteral("alt+r")});   // Ekle&riyle
    Tus({QStringLiteral("alt+c")});   // Bulunacak Söz&cük
    Yaz(QStringLiteral("kitap"));
    Tus({QStringLiteral("alt+t")});   // &Tüm Makalelerde Bul
    QTRY_VERIFY(KirmiziNoktalar(ana) > 0);
    QString ilk;
    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        const auto duz = vt.MetniIcerenMakaleler(QStringLiteral("kitap"));
        const auto ekli = vt.MetniIcerenMakaleler(QStringLiteral("kitap"), {false, true});
        const auto icinde = [](const std::vector<YazarVeBaslik> &l) {
            return std::any_of(l.begin(), l.end(), [](const YazarVeBaslik &b) { return b.baslik == u"KİPLİ ARAMA"; });
        };
        QVERIFY(!icinde(duz) && icinde(ekli));
        ilk = vt.BasligaGore(ekli.front().baslik, ekli.front().yazar)->MakaleMetni.trimmed();
    }
    QCOMPARE(GorunenMetin(ilk), ilk);
    Tus({QStringLiteral("alt+z")});   // Temi&zle
    QVERIFY2(KapanisiOnayla(), "the closing question did not appear");
    QVERIFY(p.waitForFinished(20000));
    QSettings ayarlar(kok.filePath(QStringLiteral("ayarlar/Zey Yazilim/Dervana.ini")), QSettings::IniFormat);
    QCOMPARE(ayarlar.value(QStringLiteral("Ayarlar/Ekleriyle")).toString(), QStringLiteral("1"));
    QCOMPARE(ayarlar.value(QStringLiteral("Ayarlar/Turkce Harfsiz"), QStringLiteral("0")).toString(), QStringLiteral("0"));
}

// A collection restored without its search index: the window opens, a
// search at it finds the article while the index is built, a closing cuts
// the build short, and the next run finishes it.
void SinaUctanUca::dizinsizAcilis()
{
    const QString mde = kok.filePath(QStringLiteral("koleksiyon/Makale.mde"));
    const QString govde = QStringLiteral("Zebercet taşı burada.");
    // The other cases find the collection as it was.
    const QString once = kok.filePath(QStringLiteral("dizinsiz-once.mde"));
    QVERIFY(QFile::copy(mde, once));
    const auto geriKoy = qScopeGuard([&] {
        QFile::remove(mde);
        QFile::rename(once, mde);
    });
    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        std::vector<Makale> m;
        for (int i = 0; i < 6000; ++i)
            m.push_back(Makale{QStringLiteral("Dizin Yazarı"), QStringLiteral("Dizin %1").arg(i),
                               QStringLiteral("fener kulesi %1 ").arg(i).repeated(60), QStringLiteral("Yer"), {}});
        m.push_back(Makale{QStringLiteral("Dizin Yazarı"), QStringLiteral("ZEBERCET"), govde, QStringLiteral("Yer"), {}});
        vt.TopluEkle(m);
    }
    QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"), {mde, QStringLiteral("DROP TABLE MakaleDizini;")}), 0);
    const auto dizindekiler = [&] {
        SqliteBaglantisi b(mde, SqliteBaglantisi::Kip::SaltOkunur);
        auto k = b.Hazirla("SELECT (SELECT count(*) FROM MakaleDizini_docsize), (SELECT count(*) FROM Makaleler)");
        k.Adim();
        return std::make_pair(k.Tamsayi(0), k.Tamsayi(1));
    };
    {
        QProcess p;
        const QString ana = Baslat(p);
        QVERIFY2(!ana.isEmpty(), "the window did not open on a collection without its index");
        Tus({QStringLiteral("alt+c")});   // Bulunacak Söz&cük
        Yaz(QStringLiteral("zebercet"));
        Tus({QStringLiteral("alt+t")});   // &Tüm Makalelerde Bul
        QCOMPARE(GorunenMetin(govde), govde);
        QVERIFY2(KapanisiOnayla(), "the closing question did not appear");
        QVERIFY(p.waitForFinished(30000));
    }
    {
        QProcess p;
        const QString ana = Baslat(p);
        QVERIFY(!ana.isEmpty());
        // The build goes on behind the window until every row is in.
        QTRY_VERIFY_WITH_TIMEOUT(dizindekiler().first == dizindekiler().second, 60000);
        QVERIFY2(KapanisiOnayla(), "the closing question did not appear");
        QVERIFY(p.waitForFinished(30000));
    }
    {
        SqliteBaglantisi b(mde, SqliteBaglantisi::Kip::SaltOkunur);
        QVERIFY(b.DamgasiTutuyor());
    }
    Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
    QCOMPARE(vt.MetniIcerenBasliklar(QStringLiteral("zebercet")), QStringList{QStringLiteral("ZEBERCET")});
}

// Each box ticked by a click at the window; the hits read back one by one
// with F3, each copied from the view as it is selected.
void SinaUctanUca::turkceKiplerTiklayarak()
{
    const QString mde = kok.filePath(QStringLiteral("koleksiyon/Makale.mde"));
    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        vt.Ekle(Makale{QStringLiteral("Kipli Yazar"), QStringLiteral("Defterler"),
                       QStringLiteral("Defterlerimiz geldi.\nBunu defterime yazdım, defterin kabı yırtık, şişesi kırık."),
                       QStringLiteral("Yer"), {}});
    }
    QSettings ayarlar(kok.filePath(QStringLiteral("ayarlar/Zey Yazilim/Dervana.ini")), QSettings::IniFormat);
    auto ayar = [&](const char *ad) {
        ayarlar.sync();
        return ayarlar.value(QStringLiteral("Ayarlar/") + QLatin1String(ad), QStringLiteral("0")).toString();
    };
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    // Both off, from an earlier test or the first start.
    for (const char *ad : {"Turkce Harfsiz", "Ekleriyle"})
        if (ayar(ad) == u"1")
            Tus({QLatin1String(ad)[0] == u'T' ? QStringLiteral("alt+h") : QStringLiteral("alt+r")});
    QTRY_COMPARE(ayar("Turkce Harfsiz") + ayar("Ekleriyle"), QStringLiteral("00"));
    const QPointF harfsiz = KutununYeri(ana, QStringLiteral("alt+h"));
    const QPointF ekleriyle = KutununYeri(ana, QStringLiteral("alt+r"));
    QVERIFY(!harfsiz.isNull() && !ekleriyle.isNull());
    QTRY_COMPARE(ayar("Turkce Harfsiz") + ayar("Ekleriyle"), QStringLiteral("00"));

    // The hits as the view gives them: F3 selects the next, Ctrl+C copies it.
    auto isabetler = [&](int kac) {
        QStringList okunan;
        Tus({QStringLiteral("alt+n")});
        for (int i = 0; i < kac; ++i) {
            PanoyaKoy(QString());
            Tus({QStringLiteral("F3"), QStringLiteral("ctrl+c")});
            QTest::qWait(300);
            okunan << Pano();
        }
        return okunan;
    };
    auto ara = [&](const QString &aranan) {
        Tus({QStringLiteral("alt+c"), QStringLiteral("ctrl+a")});
        Yaz(aranan);
        Tus({QStringLiteral("alt+t")});   // &Tüm Makalelerde Bul
    };

    Tikla(ana, harfsiz.x(), harfsiz.y(), 1);
    QTRY_COMPARE(ayar("Turkce Harfsiz"), QStringLiteral("1"));
    ara(QStringLiteral("sisesi"));
    QTRY_VERIFY(KirmiziNoktalar(ana) > 0);
    QCOMPARE(isabetler(2), (QStringList{QStringLiteral("şişesi"), QStringLiteral("şişesi")}));
    Tus({QStringLiteral("alt+z")});   // Temi&zle

    Tikla(ana, ekleriyle.x(), ekleriyle.y(), 1);
    QTRY_COMPARE(ayar("Ekleriyle"), QStringLiteral("1"));
    ara(QStringLiteral("defterlerin"));
    QTRY_VERIFY(KirmiziNoktalar(ana) > 0);
    // The caret stood at the last hit: F3 wraps to the first.
    QCOMPARE(isabetler(4), (QStringList{QStringLiteral("Defterlerimiz"), QStringLiteral("defterime"), QStringLiteral("defterin"),
                                        QStringLiteral("Defterlerimiz")}));
    Tus({QStringLiteral("alt+z")});
    Tikla(ana, harfsiz.x(), harfsiz.y(), 1);
    Tikla(ana, ekleriyle.x(), ekleriyle.y(), 1);
    QTRY_COMPARE(ayar("Turkce Harfsiz") + ayar("Ekleriyle"), QStringLiteral("00"));
    p.kill();
    p.waitForFinished();
}

// An article without a body (one brought from a bibliography), chosen with
// the find box: its view shows its record, a right click there opens the
// pop-up, and its "r" the citation window.
void SinaUctanUca::metinsizMakaleAtifi()
{
    const QString dosya = kok.filePath(QStringLiteral("koleksiyon/Makale.mde"));
    const Makale metinsiz{QStringLiteral("Aaaa Metinsiz"), QStringLiteral("Özetsiz Kayıt"), QString(), QStringLiteral("Belleten"),
                          QStringLiteral("2020"), QStringLiteral(R"({"cilt":"7"})")};
    Veritabani(dosya, Kimlikler{}.VeritabaniParolasi).Ekle(metinsiz);
    const auto sil = qScopeGuard([&] { Veritabani(dosya, Kimlikler{}.VeritabaniParolasi).BasligaGoreSil(metinsiz.MakaleBasligi); });
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    Tus({QStringLiteral("alt+u")});
    Yaz(QStringLiteral("aaaa"));
    QTest::qWait(300);
    const QString kunye = QStringLiteral("Özetsiz Kayıt\nAaaa Metinsiz\nBelleten, 2020\nCilt: 7");
    QCOMPARE(GorunenMetin(kunye), kunye);
    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY(!AcilirMenu().isEmpty());
    Tus({QStringLiteral("r")});   // &Referans Bilgisi Oluştur...
    AcilipKapanir(QStringLiteral("^Referans Bilgisi Oluşturma\\.\\.\\.$"), ana);
    p.kill();
    p.waitForFinished();
}

// An article of two authors typed in the add window is found under each
// in the author list, by the find box as a person types.
void SinaUctanUca::ikiYazarliMakale()
{
    const QString dosya = kok.filePath(QStringLiteral("koleksiyon/Makale.mde"));
    const auto sil = qScopeGuard([&] { Veritabani(dosya, Kimlikler{}.VeritabaniParolasi).BasligaGoreSil(QStringLiteral("ORTAK YAZI")); });
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    const QString ekle = GiristeEklePenceresi();
    QVERIFY2(!ekle.isEmpty(), "the add window did not open");
    Yaz(QStringLiteral("aaaa birinci, aaab ikinci"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("ortak yazi"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("dergi"));
    Tus({QStringLiteral("Return"), QStringLiteral("Return")});
    Yaz(QStringLiteral("Iki yazarin govdesi."));
    Tus({QStringLiteral("alt+e")});
    QTest::qWait(500);
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ana);
    for (const QString &kisi : {QStringLiteral("aaab"), QStringLiteral("aaaa")}) {
        Tus({QStringLiteral("alt+u"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        Yaz(kisi);
        QTest::qWait(300);
        QCOMPARE(GorunenMetin(QStringLiteral("Iki yazarin govdesi.")), QStringLiteral("Iki yazarin govdesi."));
    }
    p.kill();
    p.waitForFinished();
    const QStringList yazarlar = Veritabani(dosya, Kimlikler{}.VeritabaniParolasi).Yazarlar();
    QCOMPARE(yazarlar.mid(0, 2), QStringList({QStringLiteral("AAAA BİRİNCİ"), QStringLiteral("AAAB İKİNCİ")}));
}

// An article typed with a body's name for its author and its volume,
// pages and DOI in the record window, by keys alone, then cited in ISNAD 2
// and APA 7 with each of them in place.
void SinaUctanUca::kurumVeKunyeIleAtif()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty()
        || !QFileInfo::exists(QStringLiteral("/usr/share/citation-style-language/styles/apa.csl")))
        QSKIP("pandoc and the CSL styles are not installed");
    const QString dosya = kok.filePath(QStringLiteral("koleksiyon/Makale.mde"));
    const auto sil = qScopeGuard([&] { Veritabani(dosya, Kimlikler{}.VeritabaniParolasi).BasligaGoreSil(QStringLiteral("KÖPRÜ YÜKLERİ")); });
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    const QString ekle = GiristeEklePenceresi();
    QVERIFY2(!ekle.isEmpty(), "the add window did not open");
    Yaz(QStringLiteral("asce"));
    Tus({QStringLiteral("Return")});
    PanoyaKoy(QStringLiteral("köprü yükleri"));
    Tus({QStringLiteral("ctrl+v"), QStringLiteral("Return")});
    Yaz(QStringLiteral("journal of structural engineering"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("mart 2020"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("Yukler."));
    Tus({QStringLiteral("alt+k")});   // &Künye...
    const QString kunye = PencereBul(QStringLiteral("^Künye$"), 10000);
    QVERIFY2(!kunye.isEmpty(), "the record window did not open");
    QTRY_COMPARE(Etkin(), kunye);
    Tus({QStringLiteral("alt+k")});   // Yazar bir &kurum
    Tus({QStringLiteral("alt+c")});
    Yaz(QStringLiteral("12"));
    Tus({QStringLiteral("alt+a")});
    Yaz(QStringLiteral("45-67"));
    Tus({QStringLiteral("alt+d")});
    Yaz(QStringLiteral("10.1061/x"));
    Tus({QStringLiteral("Return")});   // Tamam
    QTRY_COMPARE(Etkin(), ekle);
    Tus({QStringLiteral("alt+e")});   // Kaydet
    QTest::qWait(500);
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ana);
    {
        const auto m = Veritabani(dosya, Kimlikler{}.VeritabaniParolasi).BasligaGore(QStringLiteral("KÖPRÜ YÜKLERİ"));
        QVERIFY(m);
        QCOMPARE(m->YazarAdi, QStringLiteral("{ASCE}"));
        QCOMPARE(m->Ayrintilar, QStringLiteral(R"({"cilt":"12","doi":"10.1061/x","sayfalar":"45-67"})"));
    }
    Tus({QStringLiteral("alt+u")});
    Yaz(QStringLiteral("asce"));
    QCOMPARE(GorunenMetin(QStringLiteral("Yukler.")), QStringLiteral("Yukler."));
    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY(!AcilirMenu().isEmpty());
    Tus({QStringLiteral("r")});
    const QString atif = PencereBul(QStringLiteral("^Referans Bilgisi Oluşturma\\.\\.\\.$"), 10000);
    QVERIFY(!atif.isEmpty());
    QTRY_COMPARE(Etkin(), atif);
    // The list: Dervana's own, ISNAD 2 (dipnotlu), ISNAD 2 (metin içi), APA 7.
    const std::pair<int, QString> bicimler[] = {
        {1, QStringLiteral("ASCE. “Köprü Yükleri”. Journal Of Structural Engineering 12 (Mart 2020), 45-67. https://doi.org/10.1061/x")},
        {3, QStringLiteral("ASCE. (2020). Köprü yükleri. Journal Of Structural Engineering, 12, 45-67. https://doi.org/10.1061/x")},
    };
    for (const auto &[asagi, beklenen] : bicimler) {
        Tus({QStringLiteral("alt+b"), QStringLiteral("Home")});
        for (int i = 0; i < asagi; ++i)
            Tus({QStringLiteral("Down")});
        QTest::qWait(1500);
        PanoyaKoy(QString());
        Tikla(atif, 0.27, 0.88, 1);   // Kopyala
        QTRY_COMPARE(Pano(), beklenen);
    }
    Tus({QStringLiteral("Escape")});
    p.kill();
    p.waitForFinished();
}

// The citation window from the view's pop-up, ISNAD 2 picked from its list
// and copied; then a bibliography of one author through the menu, read
// back from the .odt by LibreOffice.
void SinaUctanUca::atifBicimiVeKaynakca()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty()
        || !QFileInfo::exists(QStringLiteral("/usr/share/citation-style-language/styles/isnad-dipnotlu.csl")))
        QSKIP("pandoc and the CSL styles are not installed");
    QProcess p;
    const QString ana = Baslat(p);
    QVERIFY(!ana.isEmpty());
    const QString metin = IlkYazariSec();
    QVERIFY(GorunenMetin(metin.trimmed()) == metin.trimmed());
    Veritabani vt(kok.filePath(QStringLiteral("koleksiyon/Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    const QString yazar = vt.Yazarlar().first();
    const QStringList yazarinBasliklari = vt.YazarinBasliklari(yazar);
    const auto makale = vt.BasligaGore(yazarinBasliklari.first(), yazar);
    QVERIFY(makale);
    const QString soyadi = yazar.section(QLatin1Char(' '), -1), adi = yazar.section(QLatin1Char(' '), 0, -2);

    Tikla(ana, 0.66, 0.3, 3);
    QVERIFY(!AcilirMenu().isEmpty());
    Tus({QStringLiteral("r")});   // &Referans Bilgisi Oluştur...
    const QString atif = PencereBul(QStringLiteral("^Referans Bilgisi Oluşturma\\.\\.\\.$"), 10000);
    QVERIFY(!atif.isEmpty());
    QTRY_COMPARE(Etkin(), atif);
    Tus({QStringLiteral("alt+b"), QStringLiteral("Down")});   // &Biçim: ISNAD 2 (dipnotlu)
    QTest::qWait(1500);
    PanoyaKoy(QString());
    Tikla(atif, 0.27, 0.88, 1);   // Kopyala, under the entry
    // ISNAD 2's bibliography: "Soyadı, Ad. “Başlık”. Yer (Tarih)."
    const auto tarih = TarihTanima::Cozumle(makale->YayimTarihi);
    const QString beklenen = soyadi + QStringLiteral(", ") + adi + QStringLiteral(". “") + makale->MakaleBasligi + QStringLiteral("”. ")
                             + makale->YayimYeri + QStringLiteral(" (") + (tarih ? tarih->Turkce() : QStringLiteral("ts.")) + QStringLiteral(").");
    QTRY_COMPARE(Pano(), beklenen);
    const QString html = Calistir(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                           QStringLiteral("-t"), QStringLiteral("text/html")});
    QVERIFY2(html.contains(QStringLiteral("<em>") + makale->YayimYeri.toHtmlEscaped() + QStringLiteral("</em>")), qPrintable(html));
    Tus({QStringLiteral("alt+y")});   // Kop&yala, beside the note
    QTRY_VERIFY(Pano().startsWith(adi + QLatin1Char(' ') + soyadi + QStringLiteral(", “")));
    Tus({QStringLiteral("Escape")});
    QTRY_COMPARE(Etkin(), ana);

    // The bibliography of the selected author, in the style just chosen.
    Tus({QStringLiteral("alt+m")});
    QVERIFY(!AcilirMenu().isEmpty());
    QTest::qWait(300);
    Tus({QStringLiteral("k")});   // &Kaynakça Oluştur...
    const QString form = PencereBul(QStringLiteral("^Kaynakça Oluştur$"), 10000);
    QVERIFY(!form.isEmpty());
    QTRY_COMPARE(Etkin(), form);
    Tus({QStringLiteral("Return")});
    QTRY_VERIFY(PencereBul(QStringLiteral("^Kaynakça Oluştur$"), 200) != form);
    const QString kaydet = PencereBul(QStringLiteral("^Kaynakça Oluştur$"), 10000);
    QVERIFY2(!kaydet.isEmpty(), "the file dialog did not open");
    QTRY_COMPARE(Etkin(), kaydet);
    QTest::qWait(300);
    Tus({QStringLiteral("ctrl+a")});
    Yaz(kok.filePath(QStringLiteral("kaynakca")));   // the first filter's .odt is added
    Tus({QStringLiteral("Return")});
    const QString soru = PencereBul(QStringLiteral("^Dervana$"), 30000);
    QVERIFY2(!soru.isEmpty(), "no question after the bibliography");
    QTRY_COMPARE(Etkin(), soru);
    Tus({QStringLiteral("alt+h")});   // &Hayır: not opened
    QTRY_COMPARE(Etkin(), ana);

    // The whole collection, by the access keys alone.
    Tus({QStringLiteral("alt+m")});
    QVERIFY(!AcilirMenu().isEmpty());
    QTest::qWait(300);
    Tus({QStringLiteral("k")});
    const QString ikinci = PencereBul(QStringLiteral("^Kaynakça Oluştur$"), 10000);
    QVERIFY(!ikinci.isEmpty());
    QTRY_COMPARE(Etkin(), ikinci);
    Tus({QStringLiteral("alt+k"), QStringLiteral("Return")});   // Bütün &koleksiyon
    QTRY_VERIFY(PencereBul(QStringLiteral("^Kaynakça Oluştur$"), 200) != ikinci);
    const QString kaydet2 = PencereBul(QStringLiteral("^Kaynakça Oluştur$"), 10000);
    QVERIFY(!kaydet2.isEmpty());
    QTRY_COMPARE(Etkin(), kaydet2);
    QTest::qWait(300);
    Tus({QStringLiteral("ctrl+a")});
    Yaz(kok.filePath(QStringLiteral("kaynakca-hepsi")));
    Tus({QStringLiteral("Return")});
    const QString soru2 = PencereBul(QStringLiteral("^Dervana$"), 30000);
    QVERIFY2(!soru2.isEmpty(), "no question after the second bibliography");
    QTRY_COMPARE(Etkin(), soru2);
    Tus({QStringLiteral("alt+h")});
    QTRY_COMPARE(Etkin(), ana);
    p.kill();
    p.waitForFinished();
    QTemporaryDir okuma;
    const QString hepsi = LibreOfficeMetni(kok.filePath(QStringLiteral("kaynakca-hepsi.odt")), okuma.path());
    int bulunan = 0, toplam = 0;
    vt.HepsiniGez([&](const MakaleBaytlari &b) {
        ++toplam;
        // The style writes a typed apostrophe as a typographic one, and a
        // title stored in capitals in its own case.
        bulunan += hepsi.contains(QStringLiteral("“") + CslAtif::AtifBasligi(b.Kunye().MakaleBasligi, false).replace(QLatin1Char('\''), QChar(u'’')));
    });
    QVERIFY(toplam > yazarinBasliklari.size());
    QCOMPARE(bulunan, toplam);
    const QString okunan = LibreOfficeMetni(kok.filePath(QStringLiteral("kaynakca.odt")), okuma.path());
    QVERIFY2(!okunan.isEmpty(), "LibreOffice read nothing from kaynakca.odt");
    for (const QString &b : yazarinBasliklari)
        QVERIFY2(okunan.contains(QStringLiteral("“") + b + QStringLiteral("”")), qPrintable(b + QStringLiteral(" in ") + okunan));
    QVERIFY(okunan.contains(soyadi + QStringLiteral(", ") + adi + QStringLiteral(". “")));
}

// Two copies on one server collection: an article added by keys in one
// shows in the other's list; an edit saved in both asks in the second;
// the server stopped and started again, the window says so and recovers.
void SinaUctanUca::sunucuKoleksiyonu()
{
    OzelPostgres pg;
    QString neden;
    QVERIFY2(pg.Baslat(&neden), qPrintable(neden));
    const QString baglanti = pg.VeritabaniKur(QStringLiteral("ortak"));
    SunucuDeposu(baglanti, SunucuDeposu::Acilis::Bos).KoleksiyonuKur([](const auto &ekle) {
        for (const Makale &m : KucukKoleksiyon())
            ekle(m);
    });
    const QString program = kok.filePath(QStringLiteral("koleksiyon/dervana"));
    QProcess a, b;
    auto pencere = [&](QProcess &p) {
        QString w;
        QElapsedTimer t;
        t.start();
        while (w.isEmpty() && t.elapsed() < 30000) {
            w = Calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                                     QString::number(p.processId()), QStringLiteral("--name"), QStringLiteral("^Zey Yazılım - Dervana")})
                    .section(QLatin1Char('\n'), 0, 0);
            QTest::qWait(100);
        }
        return w;
    };
    for (QProcess *p : {&a, &b}) {
        p->setProcessEnvironment(ortam);
        p->start(program, {QStringLiteral("--sunucu"), baglanti});
        QVERIFY(p->waitForStarted());
    }
    const QString anaA = pencere(a), anaB = pencere(b);
    // Two windows of one title: the one wanted is raised as a click on it would.
    auto one = [&](const QString &w) {
        Calistir(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), w});
        EtkinOlsun(w);
    };
    QVERIFY2(!anaA.isEmpty() && !anaB.isEmpty(), "both copies open on the server collection");

    // Added in A by keys; B's list has it, found as a person finds it.
    one(anaA);
    PanoyaKoy(QStringLiteral("Sunucuda paylaşılan gövde."));
    const QString ekle = GiristeEklePenceresi();
    QVERIFY2(!ekle.isEmpty(), "the add window did not open");
    Yaz(QStringLiteral("ortak yazar"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("paylasilan yazi"));
    Tus({QStringLiteral("Return")});
    Yaz(QStringLiteral("izmir"));
    Tus({QStringLiteral("Return"), QStringLiteral("Return"), QStringLiteral("alt+p")});
    QTest::qWait(300);
    Tus({QStringLiteral("alt+e")});
    QTest::qWait(500);
    Tus({QStringLiteral("Escape")});
    one(anaA);
    QCOMPARE(Etkin(), anaA);
    one(anaB);
    Tus({QStringLiteral("alt+u")});
    Yaz(QStringLiteral("ortak"));
    QTest::qWait(300);
    QCOMPARE(GorunenMetin(QStringLiteral("Sunucuda paylaşılan gövde.")), QStringLiteral("Sunucuda paylaşılan gövde."));

    // B opens the edit window; A changes the article meanwhile.
    Tus({QStringLiteral("ctrl+d")});
    const QString degistirB = PencereBul(QStringLiteral("^Makaleyi Değiştir\\.\\.\\.$"), 10000);
    QVERIFY(!degistirB.isEmpty());
    one(anaA);
    Tus({QStringLiteral("alt+u")});
    Yaz(QStringLiteral("ortak"));
    QTest::qWait(300);
    PanoyaKoy(QStringLiteral("A'nın gövdesi."));
    Tus({QStringLiteral("ctrl+d")});
    QString degistirA;
    QTRY_VERIFY_WITH_TIMEOUT(!(degistirA = Calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                                                                QString::number(a.processId()), QStringLiteral("--name"),
                                                                                QStringLiteral("^Makaleyi Değiştir")})).isEmpty(), 10000);
    one(degistirA);
    Tus({QStringLiteral("alt+p"), QStringLiteral("alt+e")});
    QTRY_COMPARE(pg.Psql(QStringLiteral("SELECT metin FROM dervana_makaleler WHERE yazar = 'ORTAK YAZAR'"), QStringLiteral("ortak")),
                 QStringLiteral("A'nın gövdesi."));
    // B saves its own: asked, back to editing, saved anyway.
    one(degistirB);
    PanoyaKoy(QStringLiteral("B'nin gövdesi."));
    Tus({QStringLiteral("alt+p"), QStringLiteral("alt+e")});
    QString soru = PencereBul(QStringLiteral("^Dervana$"), 10000);
    QVERIFY2(!soru.isEmpty(), "no question on saving over a newer version");
    EtkinOlsun(soru);
    Tus({QStringLiteral("alt+d")});   // Düzenlemeye Dön
    QTRY_COMPARE(Etkin(), degistirB);
    QCOMPARE(pg.Psql(QStringLiteral("SELECT metin FROM dervana_makaleler WHERE yazar = 'ORTAK YAZAR'"), QStringLiteral("ortak")),
             QStringLiteral("A'nın gövdesi."));
    Tus({QStringLiteral("alt+e")});
    soru = PencereBul(QStringLiteral("^Dervana$"), 10000);
    QVERIFY(!soru.isEmpty());
    EtkinOlsun(soru);
    Tus({QStringLiteral("alt+k")});   // Yine de Kaydet
    QTRY_VERIFY(Calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                     QStringLiteral("^Makaleyi Değiştir")}).isEmpty());
    QCOMPARE(pg.Psql(QStringLiteral("SELECT metin FROM dervana_makaleler WHERE yazar = 'ORTAK YAZAR'"), QStringLiteral("ortak")),
             QStringLiteral("B'nin gövdesi."));

    // The server goes and comes back: the title says so, then the window
    // hears the others again.
    pg.Durdur();
    QVERIFY2(!PencereBul(QStringLiteral("bağlantı koptu"), 15000).isEmpty(), "the window did not say the connection was lost");
    QVERIFY(a.state() == QProcess::Running && b.state() == QProcess::Running);
    QVERIFY(pg.YenidenBaslat());
    QTRY_VERIFY_WITH_TIMEOUT(PencereBul(QStringLiteral("bağlantı koptu"), 100).isEmpty(), 15000);
    // A third copy, through the library, adds one more.
    SunucuDeposu(baglanti).Ekle({QStringLiteral("ORTAK YAZAR"), QStringLiteral("SONRADAN"), QStringLiteral("Sonradan gelen."), QStringLiteral("Yer"), {}});
    one(anaA);
    Tus({QStringLiteral("alt+u")});
    Yaz(QStringLiteral("ortak"));
    QTest::qWait(300);
    Tus({QStringLiteral("alt+k"), QStringLiteral("End")});
    QCOMPARE(GorunenMetin(QStringLiteral("Sonradan gelen.")), QStringLiteral("Sonradan gelen."));
    // Found in all articles from the server: the list holds numbers and
    // reads its titles as it shows them; the one found is shown.
    Tus({QStringLiteral("alt+c")});   // Bulunacak Söz&cük
    PanoyaKoy(QStringLiteral("gövdesi"));
    Tus({QStringLiteral("ctrl+v"), QStringLiteral("alt+t")});   // &Tüm Makalelerde Bul
    QTest::qWait(500);
    QCOMPARE(GorunenMetin(QStringLiteral("B'nin gövdesi.")), QStringLiteral("B'nin gövdesi."));
    // Deleted from the server through Ctrl+S: the delete window reads its
    // titles from the server a screenful at a time, and the article shown
    // is the one preselected and deleted.
    Tus({QStringLiteral("ctrl+s")});
    const QString sil = PencereBul(QStringLiteral("^Listeden Makale Sil\\.\\.\\.$"), 10000);
    QVERIFY(!sil.isEmpty());
    EtkinOlsun(sil);
    Tus({QStringLiteral("alt+s")});   // Seçili Makaleyi Sil
    soru = PencereBul(QStringLiteral("^Dervana$"), 10000);
    QVERIFY(!soru.isEmpty());
    EtkinOlsun(soru);
    Tus({QStringLiteral("alt+e")});   // Evet
    QTRY_COMPARE(Etkin(), sil);
    Tus({QStringLiteral("Escape")});
    QCOMPARE(pg.Psql(QStringLiteral("SELECT string_agg(baslik, ',' ORDER BY baslik) FROM dervana_makaleler WHERE yazar = 'ORTAK YAZAR'"),
                     QStringLiteral("ortak")),
             QStringLiteral("SONRADAN"));
    a.kill();
    b.kill();
    a.waitForFinished();
    b.waitForFinished();
}

QTEST_GUILESS_MAIN(SinaUctanUca)
