// Printing through a private CUPS scheduler whose queues write PDF files;
// the printed text is read back with pdftotext.
#include "sina_yazdirma.h"

#include "SinaYardimcilari.h"

#include "mainwindow/AnaForm.h"
#include "output/YazıcıKoleksiyonu.h"
#include "output/YazıcıSeçmeFormu.h"
#include "startup/OrtakDeğişkenlerModülü.h"
#include "startup/ZenginMetinKutusu.h"
#include "store/AyarDeposu.h"
#include "store/VeritabanıModülü.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

std::unique_ptr<SinaOrtami> o;
std::unique_ptr<AnaForm> ana;

const char *const Ppd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "DERVANA.PPD"
*Manufacturer: "Dervana"
*Product: "(Dervana Sina)"
*ModelName: "Dervana Sina PDF"
*ShortNickName: "Dervana Sina PDF"
*NickName: "Dervana Sina PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 %1"
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)PPD";

void Yaz(const QString &yol, const QByteArray &icerik)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

QString Calistir(const QString &program, const QStringList &arg)
{
    QProcess p;
    p.start(program, arg);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// Waits for the queue's file to hold a whole PDF, then gives its text.
QString BasilanMetin(const QString &dosya)
{
    for (int i = 0; i < 300; ++i) {
        QFile f(dosya);
        if (f.open(QIODevice::ReadOnly) && f.size() > 0 && f.readAll().trimmed().endsWith("%%EOF"))
            break;
        QTest::qWait(100);
    }
    return Calistir(QStringLiteral("pdftotext"), {dosya, QStringLiteral("-")});
}

} // namespace

QString SinaYazdirma::Kok(const QString &ad) const
{
    return kok + QLatin1Char('/') + ad;
}

QString SinaYazdirma::Lpadmin(const QStringList &arg)
{
    return Calistir(QStringLiteral("lpadmin"), arg);
}

void SinaYazdirma::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")}).isEmpty())
        QSKIP("cupsd yok");
    // The filters run as CUPS's own user, who must reach the output folder.
    kok = QDir::tempPath() + QStringLiteral("/dervana-cups-") + QString::number(QCoreApplication::applicationPid());
    for (const char *k : {"", "/cache", "/state", "/spool", "/log", "/cikti", "/ppd", "/spool/tmp"})
        QVERIFY(QDir().mkpath(kok + QString::fromLatin1(k)));
    QFile::setPermissions(kok, QFileDevice::Permissions(0x7755));
    QFile::setPermissions(Kok(QStringLiteral("cikti")), QFileDevice::Permissions(0x7777));
    const QString soket = Kok(QStringLiteral("cups.sock"));
    Yaz(Kok(QStringLiteral("cupsd.conf")), QStringLiteral(
        "Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
        "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
        "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n</Limit>\n</Policy>\n").arg(soket).toUtf8());
    Yaz(Kok(QStringLiteral("cups-files.conf")), QStringLiteral(
        "FileDevice Yes\nServerRoot %1\nCacheDir %1/cache\nStateDir %1/state\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
        "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
        "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSandboxing Relaxed\n").arg(kok).toUtf8());
    // The PDF goes to the queue's file as it is: a filter of "-" would run
    // nothing at all and leave the file unwritten.
    QVERIFY(QDir().mkpath(Kok(QStringLiteral("filtre"))));
    Yaz(Kok(QStringLiteral("filtre/gecir")), "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n");
    QFile::setPermissions(Kok(QStringLiteral("filtre/gecir")), QFileDevice::Permissions(0x7555));
    Yaz(Kok(QStringLiteral("ppd/pdf.ppd")), QString::fromLatin1(Ppd).arg(Kok(QStringLiteral("filtre/gecir"))).toUtf8());
    cupsd.start(QStringLiteral("/usr/sbin/cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), Kok(QStringLiteral("cupsd.conf")),
                                                    QStringLiteral("-s"), Kok(QStringLiteral("cups-files.conf"))});
    QVERIFY(cupsd.waitForStarted());
    qputenv("CUPS_SERVER", soket.toUtf8());
    QTRY_VERIFY_WITH_TIMEOUT(Calistir(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QStringLiteral("is running")), 20000);
    for (const char *ad : {"Birinci", "Ikinci"})
        Lpadmin({QStringLiteral("-p"), QString::fromLatin1(ad), QStringLiteral("-E"),
                 QStringLiteral("-v"), QStringLiteral("file://") + Kok(QStringLiteral("cikti/%1.pdf").arg(QString::fromLatin1(ad))),
                 QStringLiteral("-P"), Kok(QStringLiteral("ppd/pdf.ppd"))});
    // A queue whose address carries a login, never printed to.
    Lpadmin({QStringLiteral("-p"), QStringLiteral("Uzak"), QStringLiteral("-E"), QStringLiteral("-v"),
             QStringLiteral("ipp://kullanici:gizli@yazici.example/ipp/print"), QStringLiteral("-m"), QStringLiteral("raw")});
    Lpadmin({QStringLiteral("-d"), QStringLiteral("Birinci")});
    QTRY_COMPARE_WITH_TIMEOUT(YazıcıKoleksiyonu::Yazıcılar().size(), size_t(3), 10000);
}

void SinaYazdirma::cleanupTestCase()
{
    if (cupsd.state() == QProcess::Running) {
        cupsd.terminate();
        cupsd.waitForFinished(10000);
    }
    if (!kok.isEmpty() && qEnvironmentVariableIsEmpty("DERVANA_CUPS_KALSIN"))
        QDir(kok).removeRecursively();
}

void SinaYazdirma::init()
{
    for (const QString &f : QDir(Kok(QStringLiteral("cikti"))).entryList(QDir::Files))
        QFile::remove(Kok(QStringLiteral("cikti/") + f));
    o = std::make_unique<SinaOrtami>();
    o->KucukKoleksiyonuAc();
    AyarDeposu::Yaz(AyarAnahtarı::TamEkran, QStringLiteral("0"));
    AyarDeposu::Yaz(AyarAnahtarı::YaziTipi, QStringLiteral("DejaVu Serif"));
    ana = std::make_unique<AnaForm>();
    ana->Göster();
    ana->YazarListesi->setCurrentRow(ana->YazarListesi->Bul(QStringLiteral("Ahmet Işık")));
    ana->MakaleListesi->setCurrentRow(1);   // "Işık Üzerine"
}

void SinaYazdirma::cleanup()
{
    ana.reset();
    VeritabanıModülü::VeritabanınıKapat();
    o.reset();
}

void SinaYazdirma::koleksiyon()
{
    const auto y = YazıcıKoleksiyonu::Yazıcılar();
    QStringList adlar;
    for (const auto &p : y)
        adlar << p.DeviceName;
    QVERIFY(adlar.contains(QStringLiteral("Birinci")) && adlar.contains(QStringLiteral("Uzak")));
    for (const auto &p : y) {
        if (p.DeviceName == QLatin1String("Uzak"))
            QCOMPARE(p.Port, QStringLiteral("ipp://yazici.example/ipp/print"));   // no login on screen
        if (p.DeviceName == QLatin1String("Ikinci"))
            QCOMPARE(p.Port, QStringLiteral("file://") + Kok(QStringLiteral("cikti/Ikinci.pdf")));
    }
    QCOMPARE(YazıcıKoleksiyonu::GeçerliYazıcı(), QStringLiteral("Birinci"));
}

void SinaYazdirma::seciciOnSecimVeBaglanti()
{
    YazıcıSeçmeFormu f(ana.get());
    QCOMPARE(f.windowTitle(), QStringLiteral("Yazıcı Seç"));
    QCOMPARE(f.YazıcıAdlarıKutusu->currentText(), YazıcıKoleksiyonu::GeçerliYazıcı());
    QCOMPARE(f.BağlantıNoktasıKutusu->text(), QStringLiteral("file://") + Kok(QStringLiteral("cikti/%1.pdf").arg(f.YazıcıAdlarıKutusu->currentText())));
    f.YazıcıAdlarıKutusu->setCurrentIndex(f.YazıcıAdlarıKutusu->findText(QStringLiteral("Uzak")));
    QCOMPARE(f.BağlantıNoktasıKutusu->text(), QStringLiteral("ipp://yazici.example/ipp/print"));
    QCOMPARE(f.İptalDüğmesi->text(), QStringLiteral("İptal (Esc)"));
}

void SinaYazdirma::yazdir_data()
{
    QTest::addColumn<bool>("secim");
    QTest::newRow("butun makale") << false;
    QTest::newRow("secim") << true;
}

// Only the text, in the view's font, regular: the red and bold highlights
// of a search are not printed, nor any page number.
void SinaYazdirma::yazdir()
{
    QFETCH(bool, secim);
    ana->BulKutusu->setText(QStringLiteral("kitap"));
    ana->BulButonu->click();
    ZenginMetinKutusu *v = ana->MakaleMetniKutusu;
    QString beklenen = QStringLiteral("Bu kitap güzel. Kitap ve kitaplar\nikinci satır kitap sonu");
    if (secim) {
        beklenen = QStringLiteral("Kitap ve kitaplar");
        v->SelStartAyarla(int(v->Text().indexOf(beklenen)));
        v->SelLengthAyarla(int(beklenen.size()));
    }
    ModaldaYap<YazıcıSeçmeFormu>([](YazıcıSeçmeFormu *f) { f->TamamDüğmesi->click(); });
    ana->YazdırMenüsü->trigger();
    const QString pdf = Kok(QStringLiteral("cikti/") + YazıcıKoleksiyonu::GeçerliYazıcı() + QStringLiteral(".pdf"));
    QCOMPARE(BasilanMetin(pdf).remove(QLatin1Char('\f')).trimmed(), beklenen);
    const QString yazitipleri = Calistir(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(!yazitipleri.contains(QStringLiteral("Bold")), qPrintable(yazitipleri));
    QVERIFY2(yazitipleri.contains(QStringLiteral("DejaVuSerif ")), qPrintable(yazitipleri));
    QVERIFY(!OrtakDeğişkenlerModülü::YazdırmaİptalEdildi);
}

void SinaYazdirma::iptalYazdirmaz()
{
    ModaldaYap<YazıcıSeçmeFormu>([](YazıcıSeçmeFormu *f) { QTest::keyClick(f, Qt::Key_Escape); });
    ana->YazdırMenüsü->trigger();
    QVERIFY(!OrtakDeğişkenlerModülü::YazdırmaİptalEdildi);
    QTest::qWait(1500);
    QVERIFY(QDir(Kok(QStringLiteral("cikti"))).entryList(QDir::Files).isEmpty());
    // The flag does not stick: the next print works.
    ModaldaYap<YazıcıSeçmeFormu>([](YazıcıSeçmeFormu *f) { f->TamamDüğmesi->click(); });
    ana->YazdırMenüsü->trigger();
    QVERIFY(!BasilanMetin(Kok(QStringLiteral("cikti/Birinci.pdf"))).isEmpty());
}

void SinaYazdirma::baskaYaziciSecilince()
{
    ModaldaYap<YazıcıSeçmeFormu>([](YazıcıSeçmeFormu *f) {
        f->YazıcıAdlarıKutusu->setCurrentIndex(f->YazıcıAdlarıKutusu->findText(QStringLiteral("Ikinci")));
        f->TamamDüğmesi->click();
    });
    ana->YazdırMenüsü->trigger();
    QVERIFY(BasilanMetin(Kok(QStringLiteral("cikti/Ikinci.pdf"))).contains(QStringLiteral("kitaplar")));
    QVERIFY(!QFile::exists(Kok(QStringLiteral("cikti/Birinci.pdf"))));
    QString onSecili;
    ModaldaYap<YazıcıSeçmeFormu>([&onSecili](YazıcıSeçmeFormu *f) {
        onSecili = f->YazıcıAdlarıKutusu->currentText();
        f->İptalDüğmesi->click();
    });
    ana->YazdırMenüsü->trigger();
    QCOMPARE(onSecili, QStringLiteral("Ikinci"));
    // The system default is unchanged.
    QVERIFY(Calistir(QStringLiteral("lpstat"), {QStringLiteral("-d")}).contains(QStringLiteral("Birinci")));
    YazıcıKoleksiyonu::GeçerliYazıcıyıDeğiştir(QStringLiteral("Birinci"));
}

void SinaYazdirma::yaziciYok()
{
    for (const char *ad : {"Birinci", "Ikinci", "Uzak"})
        Lpadmin({QStringLiteral("-x"), QString::fromLatin1(ad)});
    QTRY_VERIFY(YazıcıKoleksiyonu::Yazıcılar().empty());
    ana->YazdırMenüsü->trigger();   // a chooser would block here
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, QStringLiteral("Bilgisayarınızda yüklü bir YAZICI yok!\n\nLütfen, bir yazıcı yükleyip tekrar deneyiniz."));
    QCOMPARE(o->Mesajlar()[0].biçim, 48);
    QVERIFY(!o->Mesajlar()[0].ortalandı);
}

QTEST_MAIN(SinaYazdirma)
