// Process services: version text, platform check, paths, message boxes and
// the fatal report.
#include "sina_giris_modulu.h"

#include "SinaYardimcilari.h"

#include "base/DizgeTablosu.h"
#include "ui/TurkceArayuz.h"
#include "base/DosyaIslemleri.h"
#include "ui/MesajKutusu.h"
#include "ui/Surec.h"
#include "base/Urun.h"
#include "startup/DervanaUygulamasi.h"
#include "startup/GirisModulu.h"
#include "store/VeritabaniModulu.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <pwd.h>
#include <unistd.h>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Checks the process services one by one with Qt Test, mostly by comparing exact Turkish texts,
// paths and positions. A slot ending in _data fills a table, and the slot of the same name then
// runs once per row, fetching columns by name. Cases that raise message boxes read them back from
// a SinaOrtami made first. An error escaping the event loop ends the process, so that case starts
// this same program again with an environment variable set, and main takes the child's path
// instead of running the cases.
void SinaGirisModulu::surumMetni_data()
{
    QTest::addColumn<int>("buyuk");
    QTest::addColumn<int>("kucuk");
    QTest::addColumn<int>("duzeltme");
    QTest::addColumn<QString>("beklenen");
    // Only the first number gets a dot after it; the other two are joined with nothing between, so
    // 1, 2, 1 gives 1.21 and 3, 10, 12 gives 3.1012.
    QTest::newRow("bu surum") << 1 << 2 << 1 << QStringLiteral("1.21");
    QTest::newRow("sifirlar") << 2 << 0 << 0 << QStringLiteral("2.00");
    QTest::newRow("cok haneli") << 3 << 10 << 12 << QStringLiteral("3.1012");
}

void SinaGirisModulu::surumMetni()
{
    QFETCH(int, buyuk);
    QFETCH(int, kucuk);
    QFETCH(int, duzeltme);
    QFETCH(QString, beklenen);
    QCOMPARE(SurumMetni(buyuk, kucuk, duzeltme), beklenen);
}

void SinaGirisModulu::baslik()
{
    // Without arguments the program's own version is used. A new version number means changing
    // both literals here, since the title ends in the same text.
    QCOMPARE(SurumMetni(), QStringLiteral("1.21"));
    QCOMPARE(AnaPencereBasliginiOlustur(), QStringLiteral("Zey Yazılım - Dervana 1.21"));
}

void SinaGirisModulu::klasorYolu_data()
{
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("eksik") << QStringLiteral("/opt/dervana") << QStringLiteral("/opt/dervana/");
    QTest::newRow("tamam") << QStringLiteral("/opt/dervana/") << QStringLiteral("/opt/dervana/");
    QTest::newRow("bos") << QString() << QStringLiteral("/");
    QTest::newRow("turkce") << QStringLiteral("/ev/şükrü/Makaleler") << QStringLiteral("/ev/şükrü/Makaleler/");
}

void SinaGirisModulu::klasorYolu()
{
    QFETCH(QString, yol);
    QFETCH(QString, beklenen);
    QCOMPARE(KlasorYoluTamamla(yol), beklenen);
    // Completing a path twice must equal completing it once: a slash that is already there is kept
    // and no second one is added.
    QCOMPARE(KlasorYoluTamamla(KlasorYoluTamamla(yol)), beklenen);
}

void SinaGirisModulu::dosyaVarMi()
{
    QTemporaryDir d;
    // The name holds a space and Turkish letters, so the check also covers how the path is encoded
    // for the file system.
    QFile f(d.filePath(QStringLiteral("Makale ğüş.mde")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(DosyaVarMi(f.fileName()));
    // A folder counts as existing too, not just a regular file.
    QVERIFY(DosyaVarMi(d.path()));
    QVERIFY(!DosyaVarMi(d.filePath(QStringLiteral("yok.mde"))));
    QVERIFY(!DosyaVarMi(QString()));
}

void SinaGirisModulu::ortalamaKonumu_data()
{
    QTest::addColumn<QRect>("sahip");
    QTest::addColumn<QSize>("kutu");
    QTest::addColumn<QPoint>("beklenen");
    // Owner's corner plus half its size minus half the box: x is 100 + 200 - 100 = 200, y is 50 +
    // 150 - 50 = 150.
    QTest::newRow("ortada") << QRect(100, 50, 400, 300) << QSize(200, 100) << QPoint(200, 150);
    // A box larger than its owner starts left of it and above it: x is 100 + 50 - 150 = 0, y is
    // 100 + 40 - 100 = 40.
    QTest::newRow("sahipten buyuk") << QRect(100, 100, 100, 80) << QSize(300, 200) << QPoint(0, 40);
    // 10 + 5 - 2.5 = 12.5 rounds to 12; 0 + 7.5 - 1 = 6.5 rounds to 6.
    QTest::newRow("yarim ciftlere") << QRect(10, 0, 10, 15) << QSize(5, 2) << QPoint(12, 6);
    // Halves go to the even neighbour, which may lie above: 11 + 5 - 2.5 = 13.5 becomes 14, while
    // 0 + 8 - 1.5 = 6.5 becomes 6.
    QTest::newRow("yarim ciftlere yukari") << QRect(11, 0, 10, 16) << QSize(5, 3) << QPoint(14, 6);
}

void SinaGirisModulu::ortalamaKonumu()
{
    QFETCH(QRect, sahip);
    QFETCH(QSize, kutu);
    QFETCH(QPoint, beklenen);
    QCOMPARE(MesajKutusu::OrtalamaKonumu(sahip, kutu), beklenen);
}

void SinaGirisModulu::yalnizSonrakiKutuOrtalanir()
{
    SinaOrtami o;
    // No active window: the box is centred over the whole screen.
    MesajKutusunuOrtala();
    // The centring request is used up by the first box shown after it, so the second one must come
    // out uncentred.
    MesajKutusu::Goster(QStringLiteral("bir"), 64);
    MesajKutusu::Goster(QStringLiteral("iki"), 64);
    QCOMPARE(o.Mesajlar().size(), size_t(2));
    QVERIFY(o.Mesajlar()[0].ortalandi);
    QCOMPARE(o.Mesajlar()[0].sahipAlani, QGuiApplication::primaryScreen()->geometry());
    QVERIFY(!o.Mesajlar()[1].ortalandi);
}

void SinaGirisModulu::olumculRapor()
{
    SinaOrtami o;
    // Stays 0 if the report returns without throwing SurecBitti, and the check below then fails.
    int kod = 0;
    try {
        BeklenmeyenHataBildir(Hata(3031, QStringLiteral("Geçerli bir parola değil.")));
    } catch (const SurecBitti &b) {
        kod = b.kod;
    }
    QVERIFY(kod != 0);
    QCOMPARE(o.Mesajlar().size(), size_t(1));
    QCOMPARE(o.Mesajlar()[0].metin, QStringLiteral("Aşağıdaki hata nedeniyle program devam edemiyor!\n\n"
                                                   "Hata Kodu: 3031\n\nHata Mesajı: Geçerli bir parola değil."));
    QCOMPARE(o.Mesajlar()[0].bicim, 16);
    QVERIFY(o.Mesajlar()[0].ortalandi);
}

void SinaGirisModulu::olumculRaporBosAciklama()
{
    SinaOrtami o;
    try {
        BeklenmeyenHataBildir(Hata(7, QString()));
    } catch (const SurecBitti &) {
    }
    // An empty description still leaves its label, with the trailing space, at the end of the
    // text.
    QVERIFY(o.Mesajlar().at(0).metin.endsWith(QStringLiteral("\n\nHata Mesajı: ")));
}

void SinaGirisModulu::olayDongusundenKacanHata()
{
    // A handler that lets an error escape ends in the fatal report, and the
    // error never crosses the event loop. Run in a child, since it ends.
    QProcess cocuk;
    // Starts from the full environment so that the child runs under the same settings as the
    // parent; only the added variable differs.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("SINA_KACAN_HATA"), QStringLiteral("1"));
    cocuk.setProcessEnvironment(ortam);
    cocuk.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(cocuk.waitForFinished(30000));
    // An exception that left the event loop uncaught would abort the child, which counts as a
    // crash exit, not a normal one.
    QCOMPARE(cocuk.exitStatus(), QProcess::NormalExit);
    QVERIFY(cocuk.exitCode() != 0);
    const QString cikti = QString::fromUtf8(cocuk.readAllStandardOutput());
    QVERIFY2(cikti.contains(QStringLiteral("Hata Kodu: 3049")), qPrintable(cikti));
}

// The child side of the test above.
static int KacanHataCocugu()
{
    // Answers the box in code, as nobody can click it in the child, and sends its text to the
    // parent through standard output. The flush gets it out before the process ends.
    MesajKutusu::YanitlayiciKur([](const MesajKutusu::Kayit &k) {
        fputs(k.metin.toUtf8().constData(), stdout);
        fflush(stdout);
        return MesajYaniti::Tamam;
    });
    // A zero timer fires only once exec is running, so the error is thrown from inside the event
    // loop.
    QTimer::singleShot(0, [] { throw Hata(3049, QStringLiteral("bozuk")); });
    QCoreApplication::exec();
    return 0;   // not reached: the report ends the process
}

int main(int argc, char **argv)
{
    DervanaUygulamasi uygulama(argc, argv);
    // Only the variable's presence counts, not its value. It is read after the application object
    // is made, because the child needs that for its event loop.
    if (qEnvironmentVariableIsSet("SINA_KACAN_HATA"))
        return KacanHataCocugu();
    SinaGirisModulu sina;
    return QTest::qExec(&sina, argc, argv);
}
// Turkish whatever the session's locale: counts, dates, the toolkit's own
// buttons and a progress bar's percentage.
void SinaGirisModulu::turkceArayuz()
{
    // Starting from the C locale proves that the Turkish formats come from TurkceArayuzKur and not
    // from the session.
    QLocale::setDefault(QLocale::c());
    QVERIFY(TurkceArayuzKur());
    QCOMPARE(QLocale().toString(9981), QStringLiteral("9.981"));
    QVERIFY(QLocale().toString(QDate(2026, 12, 19), QLocale::LongFormat).contains(QStringLiteral("Aralık")));
    QDialogButtonBox dugmeler(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    // The ampersand marking the shortcut letter is removed, so only the word is compared.
    QCOMPARE(dugmeler.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("İptal"));
    QProgressBar cubuk;
    cubuk.setRange(0, 100);
    cubuk.setValue(54);
    cubuk.ensurePolished();
    QCOMPARE(cubuk.text(), QStringLiteral("%54"));
    QCOMPARE(SayiMetni(1000000), QStringLiteral("1.000.000"));
}

// Without HOME the user's folder comes from the password database, never
// "/"; a folder that cannot be made is named, with one slash.
void SinaGirisModulu::evKlasoru()
{
    const QByteArray eski = qgetenv("HOME");
    // Puts HOME back on every way out, including the early return of a failed check.
    const auto geriKoy = qScopeGuard([&] { qputenv("HOME", eski); });
    const passwd *k = ::getpwuid(::geteuid());
    QVERIFY(k);
    // An empty HOME and an unset one must both lead to the password database's folder.
    for (const char *deger : std::initializer_list<const char *>{"", nullptr}) {
        if (deger)
            qputenv("HOME", deger);
        else
            qunsetenv("HOME");
        DosyaIslemleri::EvKlasorunuKur();
        QCOMPARE(QDir::homePath(), QString::fromLocal8Bit(k->pw_dir));
        QVERIFY(!VeritabaniModulu::KullanicininKlasoru().startsWith(QStringLiteral("//")));
    }
    try {
        DosyaIslemleri::SahibineOzelKlasor(QStringLiteral("/proc/dervana-yok/koleksiyon"));
        QFAIL("a folder was made under /proc");
    } catch (const Hata &h) {
        // The message names the parent, the first level that could not be made, and not the full
        // path asked for.
        QVERIFY2(h.Aciklama().contains(QStringLiteral("'/proc/dervana-yok' klasörü oluşturulamadı")), qPrintable(h.Aciklama()));
    }
}


