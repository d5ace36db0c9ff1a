// The entry sequence against collections that are missing, locked or broken.
#include "sina_baslangic.h"

#include "SinaYardimcilari.h"

#include "base/DizgeTablosu.h"
#include "startup/DervanaUygulamasi.h"
#include "startup/GirisModulu.h"
#include "store/KoleksiyonKopyasi.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/Yedekler.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QDir>
#include "ui/MesajKutusu.h"
#include <QDate>
#include <QFileInfo>
#include <QTest>

namespace {

// Runs the entry sequence; returns the exit code it ended with, or -1
// when it went on to the main window.
// A box shown at start must not lie under the splash, which stays on top:
// when the sequence ends on one, the splash is no longer shown.
bool karsilamaGorunurdu = false;

int Baslat(const SinaOrtami &o)
{
    try {
        const auto son = Baslangic(o.Klasor());
        return son ? *son : -1;
    } catch (const SurecBitti &b) {
        // The process would be gone, and its splash with it.
        karsilamaGorunurdu = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("KarşılamaFormu")) {
                karsilamaGorunurdu |= w->isVisible();
                w->close();
            }
        return b.kod;
    }
}

} // namespace

void SinaBaslangic::eksikDosyalar_data()
{
    QTest::addColumn<bool>("mdeVar");
    QTest::addColumn<bool>("zeyVar");
    QTest::addColumn<int>("ileti");
    QTest::newRow("veritabani yok") << false << true << 40;
    QTest::newRow("hesap dosyasi yok") << true << false << 45;
}

void SinaBaslangic::eksikDosyalar()
{
    QFETCH(bool, mdeVar);
    QFETCH(bool, zeyVar);
    QFETCH(int, ileti);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    if (!mdeVar)
        QFile::remove(o.Yol(QStringLiteral("Makale.mde")));
    if (!zeyVar)
        QFile::remove(o.Yol(QStringLiteral("Makale.zey")));
    QVERIFY(Baslat(o) > 0);
    QVERIFY(!karsilamaGorunurdu);
    QCOMPARE(o.Mesajlar().size(), size_t(1));
    QCOMPARE(o.Mesajlar()[0].metin, ileti == 40 ? Dizge(Dz::VeritabaniDosyasiBulunamadiProgram).arg(QDir::cleanPath(o.Yol(QStringLiteral("Makale.mde")))) : Dizge(Dz(ileti)));
    QCOMPARE(o.Mesajlar()[0].bicim, 16);
    QVERIFY(o.Mesajlar()[0].ortalandi);
    QCOMPARE(QCoreApplication::organizationName() + QLatin1Char('\\') + QCoreApplication::applicationName(), QStringLiteral("Zey Yazilim\\Dervana"));
    // Nothing was made in place of the missing files.
    QCOMPARE(QFile::exists(o.Yol(QStringLiteral("Makale.mde"))), mdeVar);
    QCOMPARE(QFile::exists(o.Yol(QStringLiteral("Makale.zey"))), zeyVar);
}

// A missing Makale.mde with backups beside it: the newest is named with
// its date and count and offered; Yes restores it and the start goes on,
// No ends with the path.
void SinaBaslangic::eksikVeritabaniYedektenDoner()
{
    for (const int yanit : {MesajYaniti::Hayir, MesajYaniti::Evet}) {
        SinaOrtami o;
        o.OrnekKoleksiyonKur();
        const std::atomic<bool> sursun{false};
        const QString yedek = Yedekler::YedekAl(o.Klasor(), QDate(2026, 12, 18), sursun);
        QVERIFY(!yedek.isEmpty());
        qint64 sayi = 0;
        {
            Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
            sayi = vt.MakaleSayisi();
        }
        QVERIFY(QFile::remove(o.Yol(QStringLiteral("Makale.mde"))));
        o.Yanitla({yanit});
        const int kod = Baslat(o);
        QVERIFY(!o.Mesajlar().empty());
        const QString soru = o.Mesajlar()[0].metin;
        QVERIFY2(soru.contains(QStringLiteral("18 Aralık 2026")) && soru.contains(yedek) && soru.contains(QString::number(sayi)),
                 qPrintable(soru));
        if (yanit == MesajYaniti::Hayir) {
            QVERIFY(kod > 0);
            QCOMPARE(o.Mesajlar().back().metin, Dizge(Dz::VeritabaniDosyasiBulunamadiProgram).arg(QDir::cleanPath(o.Yol(QStringLiteral("Makale.mde")))));
            QVERIFY(!QFile::exists(o.Yol(QStringLiteral("Makale.mde"))));
        } else {
            QCOMPARE(kod, -1);
            QVERIFY(VeritabaniModulu::AcikDepo());
            QCOMPARE(VeritabaniModulu::AcikDepo()->MakaleSayisi(), sayi);
        }
        BaslangicNesneleriniBirak();
        VeritabaniModulu::VeritabaniniKapat();
    }
}

void SinaBaslangic::olumculAcmaHatalari_data()
{
    QTest::addColumn<QByteArray>("durum");
    QTest::addColumn<int>("numara");
    QTest::newRow("sahip parolasi") << QByteArray("SahipParolasi=yanlis") << 3029;
    QTest::newRow("veritabani parolasi") << QByteArray("VeritabaniParolasi=yanlis") << 3031;
    QTest::newRow("bozuk veritabani") << QByteArray("bozuk mde") << 3049;
    QTest::newRow("kesik hesap dosyasi") << QByteArray("kesik zey") << 3049;
}

void SinaBaslangic::olumculAcmaHatalari()
{
    QFETCH(QByteArray, durum);
    QFETCH(int, numara);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    if (durum.contains('=')) {
        QFile k(o.Yol(Kimlikler::DosyaAdi()));
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.write("[Kimlik]\n" + durum + "\n");
    } else {
        QFile f(o.Yol(durum.endsWith("mde") ? QStringLiteral("Makale.mde") : QStringLiteral("Makale.zey")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (durum.startsWith("kesik"))
            f.resize(f.size() / 3);
        else
            f.write(QByteArray(4096, 'x'));
    }
    QVERIFY(Baslat(o) > 0);
    QVERIFY(!karsilamaGorunurdu);
    QCOMPARE(o.Mesajlar().size(), size_t(1));
    QCOMPARE(OlumculRaporNumarasi(o.Mesajlar()[0]), numara);
    QVERIFY(!o.Mesajlar()[0].metin.contains(QStringLiteral("yanlis")));   // no password is shown
}

void SinaBaslangic::basariliBaslangic()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    QCOMPARE(Baslat(o), -1);
    QVERIFY(o.Mesajlar().empty());
    QWidget *ana = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Zey Yazılım - Dervana 1.21"))
            ana = w;
    QVERIFY(ana);
    // The splash is gone by the end of the main window's load.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!(w->isVisible() && w->objectName() == QStringLiteral("KarşılamaFormu")));
    QVERIFY(VeritabaniModulu::AcikDepo());
    // The copy beside it is made after the window shows.
    VeritabaniModulu::KopyayiBekle();
    QVERIFY(KoleksiyonKopyasi::Guncel(o.Yol(QStringLiteral("Makale.mde")), o.Yol(QStringLiteral("Makale.md_"))));
    // And the day's backup, the same copy under a second name.
    const QString yedek = Yedekler::YedekYolu(o.Klasor(), QDate::currentDate());
    QVERIFY(KoleksiyonKopyasi::Guncel(o.Yol(QStringLiteral("Makale.mde")), yedek));
    QCOMPARE(QFileInfo(yedek).size(), QFileInfo(o.Yol(QStringLiteral("Makale.md_"))).size());
}

// Settings that cannot be written (no HOME, or a place that is not a
// folder) are told once; the program goes on to its window.
void SinaBaslangic::ayarlarYazilamaz()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString dosya = o.Yol(QStringLiteral("klasor-degil"));
    {
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dosya + QStringLiteral("/config"));
    QCOMPARE(Baslat(o), -1);
    QCOMPARE(o.Mesajlar().size(), size_t(1));
    QVERIFY2(o.Mesajlar()[0].metin.startsWith(Dizge(Dz::AyarlarinizKaydedilemeyecekKlasoruneYazilamiyor).section(QStringLiteral("%1"), 0, 0)), qPrintable(o.Mesajlar()[0].metin));
    QVERIFY(o.Mesajlar()[0].metin.contains(dosya));
    BaslangicNesneleriniBirak();
    VeritabaniModulu::VeritabaniniKapat();
}

// No collection beside the program: the user's data folder, where a first
// start begins an empty collection; half a collection there is told.
void SinaBaslangic::kullanicininKlasoru_data()
{
    QTest::addColumn<QString>("orada");
    QTest::addColumn<int>("ileti");
    QTest::newRow("ilk baslangic") << QString() << 0;
    QTest::newRow("yalniz veritabani") << QStringLiteral("Makale.mde") << 45;
    QTest::newRow("yalniz hesap dosyasi") << QStringLiteral("Makale.zey") << 40;
}

void SinaBaslangic::kullanicininKlasoru()
{
    QFETCH(QString, orada);
    QFETCH(int, ileti);
    SinaOrtami o;   // its folder is the program's, and stays empty
    QTemporaryDir veri;
    const QByteArray eski = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(veri.path()));
    const QString klasor = veri.filePath(QStringLiteral("Dervana"));
    if (!orada.isEmpty()) {
        QVERIFY(QDir().mkpath(klasor));
        QFile f(klasor + QLatin1Char('/') + orada);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const int kod = Baslat(o);
    qputenv("XDG_DATA_HOME", eski);
    if (ileti) {
        QVERIFY(kod > 0);
        QCOMPARE(o.Mesajlar().size(), size_t(1));
        QCOMPARE(o.Mesajlar()[0].metin, ileti == 40 ? Dizge(Dz::VeritabaniDosyasiBulunamadiProgram).arg(klasor + QStringLiteral("/Makale.mde")) : Dizge(Dz(ileti)));
        return;
    }
    QCOMPARE(kod, -1);
    QVERIFY(o.Mesajlar().empty());
    QCOMPARE(VeritabaniModulu::AcikKlasor(), klasor + QLatin1Char('/'));
    QVERIFY(VeritabaniModulu::AcikDepo());
    QCOMPARE(VeritabaniModulu::AcikDepo()->MakaleSayisi(), qint64(0));
    QVERIFY(!QFile::exists(o.Yol(QStringLiteral("Makale.mde"))));
    QCOMPARE(QFile::permissions(klasor) & 0x0077, QFile::Permissions());
    BaslangicNesneleriniBirak();
    VeritabaniModulu::VeritabaniniKapat();
}

int main(int argc, char **argv)
{
    DervanaUygulamasi uygulama(argc, argv);
    SinaBaslangic sina;
    return QTest::qExec(&sina, argc, argv);
}
