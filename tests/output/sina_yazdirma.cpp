// Printing through a private CUPS scheduler whose queues write PDF files;
// the printed text is read back with pdftotext.
#include "sina_yazdirma.h"

#include "OzelCups.h"
#include "SinaYardimcilari.h"

#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "output/YaziciKoleksiyonu.h"
#include "output/YaziciSecmeFormu.h"
#include "config/AyarDeposu.h"
#include "store/VeritabaniModulu.h"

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

QString Calistir(const QString &program, const QStringList &arg)
{
    return OzelCups::Calistir(program, arg);
}

QString BasilanMetin(const QString &dosya)
{
    return OzelCups::BasilanMetin(dosya);
}

} // namespace

QString SinaYazdirma::Kok(const QString &ad) const
{
    return cups.Kok(ad);
}

QString SinaYazdirma::Lpadmin(const QStringList &arg)
{
    return cups.Lpadmin(arg);
}

void SinaYazdirma::initTestCase()
{
    QString neden;
    if (!cups.Baslat({QStringLiteral("Birinci"), QStringLiteral("Ikinci")}, &neden))
        QSKIP(qPrintable(neden));
    // A queue whose address carries a login, never printed to.
    Lpadmin({QStringLiteral("-p"), QStringLiteral("Uzak"), QStringLiteral("-E"), QStringLiteral("-v"),
             QStringLiteral("ipp://kullanici:gizli@yazici.example/ipp/print"), QStringLiteral("-m"), QStringLiteral("raw")});
    Lpadmin({QStringLiteral("-d"), QStringLiteral("Birinci")});
    QTRY_COMPARE_WITH_TIMEOUT(YaziciKoleksiyonu::Yazicilar().size(), size_t(3), 10000);
}

void SinaYazdirma::cleanupTestCase()
{
}

void SinaYazdirma::init()
{
    for (const QString &f : QDir(Kok(QStringLiteral("cikti"))).entryList(QDir::Files))
        QFile::remove(Kok(QStringLiteral("cikti/") + f));
    o = std::make_unique<SinaOrtami>();
    o->KucukKoleksiyonuAc();
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    AyarDeposu::Yaz(AyarAnahtari::YaziTipi, QStringLiteral("DejaVu Serif"));
    ana = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
    ana->Goster();
    ana->Denetimleri().YazarListesi->setCurrentRow(ana->Denetimleri().YazarListesi->Bul(QStringLiteral("Ahmet Işık")));
    ana->Denetimleri().MakaleListesi->setCurrentRow(1);   // "Işık Üzerine"
}

void SinaYazdirma::cleanup()
{
    ana.reset();
    VeritabaniModulu::VeritabaniniKapat();
    o.reset();
}

void SinaYazdirma::koleksiyon()
{
    const auto y = YaziciKoleksiyonu::Yazicilar();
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
    QCOMPARE(YaziciKoleksiyonu::GecerliYazici(), QStringLiteral("Birinci"));
}

void SinaYazdirma::seciciOnSecimVeBaglanti()
{
    YaziciSecmeFormu f(ana.get());
    QCOMPARE(f.windowTitle(), QStringLiteral("Yazıcı Seç"));
    QCOMPARE(f.Denetimleri().YaziciAdlariKutusu->currentText(), YaziciKoleksiyonu::GecerliYazici());
    QCOMPARE(f.Denetimleri().BaglantiNoktasiKutusu->text(), QStringLiteral("file://") + Kok(QStringLiteral("cikti/%1.pdf").arg(f.Denetimleri().YaziciAdlariKutusu->currentText())));
    f.Denetimleri().YaziciAdlariKutusu->setCurrentIndex(f.Denetimleri().YaziciAdlariKutusu->findText(QStringLiteral("Uzak")));
    QCOMPARE(f.Denetimleri().BaglantiNoktasiKutusu->text(), QStringLiteral("ipp://yazici.example/ipp/print"));
    QCOMPARE(f.Denetimleri().IptalDugmesi->text(), QStringLiteral("İptal (Esc)"));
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
    ana->Denetimleri().BulKutusu->setText(QStringLiteral("kitap"));
    ana->Denetimleri().BulButonu->click();
    ZenginMetinKutusu *v = ana->Denetimleri().MakaleMetniKutusu;
    QString beklenen = QStringLiteral("Bu kitap güzel. Kitap ve kitaplar\nikinci satır kitap sonu");
    if (secim) {
        beklenen = QStringLiteral("Kitap ve kitaplar");
        v->SelStartAyarla(int(v->Text().indexOf(beklenen)));
        v->SelLengthAyarla(int(beklenen.size()));
    }
    ModaldaYap<YaziciSecmeFormu>([](YaziciSecmeFormu *f) { f->Denetimleri().TamamDugmesi->click(); });
    ana->Denetimleri().YazdirMenusu->trigger();
    const QString pdf = Kok(QStringLiteral("cikti/") + YaziciKoleksiyonu::GecerliYazici() + QStringLiteral(".pdf"));
    QCOMPARE(BasilanMetin(pdf).remove(QLatin1Char('\f')).trimmed(), beklenen);
    const QString yazitipleri = Calistir(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(!yazitipleri.contains(QStringLiteral("Bold")), qPrintable(yazitipleri));
    QVERIFY2(yazitipleri.contains(QStringLiteral("DejaVuSerif ")), qPrintable(yazitipleri));
}

void SinaYazdirma::iptalYazdirmaz()
{
    ModaldaYap<YaziciSecmeFormu>([](YaziciSecmeFormu *f) { QTest::keyClick(f, Qt::Key_Escape); });
    ana->Denetimleri().YazdirMenusu->trigger();
    QTest::qWait(1500);
    QVERIFY(QDir(Kok(QStringLiteral("cikti"))).entryList(QDir::Files).isEmpty());
    // The cancel does not stick: the next print works.
    ModaldaYap<YaziciSecmeFormu>([](YaziciSecmeFormu *f) { f->Denetimleri().TamamDugmesi->click(); });
    ana->Denetimleri().YazdirMenusu->trigger();
    QVERIFY(!BasilanMetin(Kok(QStringLiteral("cikti/Birinci.pdf"))).isEmpty());
}

void SinaYazdirma::baskaYaziciSecilince()
{
    ModaldaYap<YaziciSecmeFormu>([](YaziciSecmeFormu *f) {
        f->Denetimleri().YaziciAdlariKutusu->setCurrentIndex(f->Denetimleri().YaziciAdlariKutusu->findText(QStringLiteral("Ikinci")));
        f->Denetimleri().TamamDugmesi->click();
    });
    ana->Denetimleri().YazdirMenusu->trigger();
    QVERIFY(BasilanMetin(Kok(QStringLiteral("cikti/Ikinci.pdf"))).contains(QStringLiteral("kitaplar")));
    QVERIFY(!QFile::exists(Kok(QStringLiteral("cikti/Birinci.pdf"))));
    QString onSecili;
    ModaldaYap<YaziciSecmeFormu>([&onSecili](YaziciSecmeFormu *f) {
        onSecili = f->Denetimleri().YaziciAdlariKutusu->currentText();
        f->Denetimleri().IptalDugmesi->click();
    });
    ana->Denetimleri().YazdirMenusu->trigger();
    QCOMPARE(onSecili, QStringLiteral("Ikinci"));
    // The system default is unchanged.
    QVERIFY(Calistir(QStringLiteral("lpstat"), {QStringLiteral("-d")}).contains(QStringLiteral("Birinci")));
    YaziciKoleksiyonu::GecerliYaziciyiDegistir(QStringLiteral("Birinci"));
}

// A queue that refuses the job: told with what CUPS says, not passed over.
void SinaYazdirma::reddedilenIs()
{
    Calistir(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("bakımda"), QStringLiteral("Birinci")});
    ModaldaYap<YaziciSecmeFormu>([](YaziciSecmeFormu *f) { f->Denetimleri().TamamDugmesi->click(); });
    ana->Denetimleri().YazdirMenusu->trigger();
    Calistir(QStringLiteral("cupsaccept"), {QStringLiteral("Birinci")});
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QVERIFY2(o->Mesajlar()[0].metin.startsWith(QStringLiteral("'Birinci' yazıcısı yazdırma işini kabul etmedi")), qPrintable(o->Mesajlar()[0].metin));
    QVERIFY2(o->Mesajlar()[0].metin.contains(QStringLiteral("accepting")), qPrintable(o->Mesajlar()[0].metin));
}

void SinaYazdirma::yaziciYok()
{
    for (const char *ad : {"Birinci", "Ikinci", "Uzak"})
        Lpadmin({QStringLiteral("-x"), QString::fromLatin1(ad)});
    QTRY_VERIFY(YaziciKoleksiyonu::Yazicilar().empty());
    ana->Denetimleri().YazdirMenusu->trigger();   // a chooser would block here
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, QStringLiteral("Bilgisayarınızda yüklü bir YAZICI yok!\n\nLütfen, bir yazıcı yükleyip tekrar deneyiniz."));
    QCOMPARE(o->Mesajlar()[0].bicim, 48);
    QVERIFY(!o->Mesajlar()[0].ortalandi);
}

QTEST_MAIN(SinaYazdirma)
