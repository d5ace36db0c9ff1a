// Reading numbers from settings texts, and the store's round trip.
#include "sina_ayar_deposu.h"

#include "SinaYardimcilari.h"

#include "config/AyarDeposu.h"

#include <QSettings>
#include <QTest>
#include <sys/stat.h>
#include <QFileInfo>
#include <QFile>

// The rows fix how a leading number is read: blanks before it are skipped, reading ends at the
// first character that cannot continue it, and a text with no number gives 0.
void SinaAyarDeposu::bastakiSayi_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<double>("sayi");
    QTest::newRow("tam") << QStringLiteral("2") << 2.0;
    QTest::newRow("bosluklu") << QStringLiteral("   17") << 17.0;
    QTest::newRow("ondalik nokta") << QStringLiteral("1200.5") << 1200.5;
    // The decimal mark is the point whatever the locale, so the comma ends the number and 1200 is
    // left of "1200,5".
    QTest::newRow("virgulde durur") << QStringLiteral("1200,5") << 1200.0;
    QTest::newRow("arkasi harf") << QStringLiteral("3abc") << 3.0;
    QTest::newRow("eksi") << QStringLiteral("-45") << -45.0;
    QTest::newRow("sayi degil") << QStringLiteral("iki") << 0.0;
    QTest::newRow("bos") << QString() << 0.0;
    QTest::newRow("yalniz nokta") << QStringLiteral(".") << 0.0;
    // Unicode counts this character as a digit, yet only the ASCII digits may be read as a number.
    QTest::newRow("arap rakami degil") << QStringLiteral("٣") << 0.0;
}

void SinaAyarDeposu::bastakiSayi()
{
    QFETCH(QString, metin);
    QFETCH(double, sayi);
    QCOMPARE(AyarDeposu::BastakiSayi(metin), sayi);
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values outside a type's range
// stop at its limit: 1e6 becomes 32767 in the short form but stays whole in the long one.
void SinaAyarDeposu::yuvarlama_data()
{
    QTest::addColumn<double>("sayi");
    QTest::addColumn<int>("kisa");
    QTest::addColumn<int>("uzun");
    QTest::newRow("2.5 ciftlere") << 2.5 << 2 << 2;
    QTest::newRow("3.5 ciftlere") << 3.5 << 4 << 4;
    QTest::newRow("-0.5") << -0.5 << 0 << 0;
    QTest::newRow("2.6") << 2.6 << 3 << 3;
    QTest::newRow("kisa tasar") << 1e6 << 32767 << 1000000;
    QTest::newRow("dev") << 1e300 << 32767 << 2147483647;
    QTest::newRow("eksi dev") << -1e300 << -32768 << int(-2147483648LL);
}

void SinaAyarDeposu::yuvarlama()
{
    QFETCH(double, sayi);
    QFETCH(int, kisa);
    QFETCH(int, uzun);
    QCOMPARE(int(AyarDeposu::KisaTamsayiya(sayi)), kisa);
    QCOMPARE(int(AyarDeposu::Tamsayiya(sayi)), uzun);
}

void SinaAyarDeposu::gidipGelir()
{
    SinaOrtami o;
    // Nothing is stored under this key yet, so the fallback passed as second argument comes back.
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::TamEkran, QStringLiteral("2")), QStringLiteral("2"));
    const QString yol = QStringLiteral("/ev/kullanıcı/Belgeler/Şiir ve öykü.rtf");
    AyarDeposu::Yaz(AyarAnahtari::SonAcilan, yol);
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    AyarDeposu::DiskeYaz();
    // Read back from the file itself, under the program's names.
    QSettings dosya(AyarDeposu::DosyaYolu(), QSettings::IniFormat);
    QVERIFY(dosya.fileName().endsWith(QStringLiteral("Zey Yazilim/Dervana.ini")));
    QCOMPARE(dosya.value(QStringLiteral("Ayarlar/Son Acilan")).toString(), yol);
    QCOMPARE(dosya.value(QStringLiteral("Ayarlar/Tam Ekran")).toString(), QStringLiteral("0"));
}


// The settings hold a command the program runs: the file is the user's
// alone, in a folder that is the user's alone, whatever the umask.
void SinaAyarDeposu::yalnizSahibi()
{
    SinaOrtami o;
    // With no umask the file and folder modes come from the store alone. The old mask is put back
    // before the checks, since a failing check returns at once.
    const mode_t eski = ::umask(0);
    AyarDeposu::Yaz(QStringLiteral("Kelime Islemci"), QStringLiteral("/bin/true"));
    AyarDeposu::Yaz(QStringLiteral("Son Yazar"), QStringLiteral("3"));
    ::umask(eski);
    const QString dosya = AyarDeposu::DosyaYolu();
    QVERIFY(QFile::exists(dosya));
    // In Qt's permission flags 0x0070 is the group and 0x0007 everyone else; the owner's bits are
    // left out of the mask.
    QCOMPARE(QFile::permissions(dosya) & 0x0077, QFile::Permissions());
    QCOMPARE(QFile::permissions(QFileInfo(dosya).absolutePath()) & 0x0077, QFile::Permissions());
    QCOMPARE(AyarDeposu::Oku(QStringLiteral("Son Yazar"), QString()), QStringLiteral("3"));
}

QTEST_GUILESS_MAIN(SinaAyarDeposu)
