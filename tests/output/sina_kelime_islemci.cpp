// Sending text to the word processor, through a stand-in on the PATH and
// the real LibreOffice, and the citation window.
#include "sina_kelime_islemci.h"

#include "SinaYardimcilari.h"

#include "base/DizgeTablosu.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "citations/CslAtif.h"
#include "output/KelimeIslemciModulu.h"
#include "output/ReferansFormu.h"
#include "config/AyarDeposu.h"
#include "store/VeritabaniModulu.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <memory>

namespace {

std::unique_ptr<SinaOrtami> o;
std::unique_ptr<AnaForm> ana;
QByteArray asilPath;

QByteArray Oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A stand-in for soffice that records its arguments and the document it
// was given, then ends with the given code after the given seconds.
void SahteKur(const QString &klasor, int cikis, bool bozuk = false, int bekle = 0)
{
    QFile f(klasor + QStringLiteral("/soffice"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bozuk ? "#!/yok/boyle/bir/kabuk\n"
                  : QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1/argumanlar\"\nenv > \"%1/ortam\"\nfor a; do son=\"$a\"; done\n"
                                   "cp \"$son\" \"%1/belge.yeni\"\nmv \"%1/belge.yeni\" \"%1/belge\"\nsleep %3\nexit %2\n").arg(klasor).arg(cikis).arg(bekle).toUtf8());
    f.close();
    f.setPermissions(QFileDevice::Permissions(0x7700));
    qputenv("PATH", klasor.toUtf8() + ":" + asilPath);
}

} // namespace

void SinaKelimeIslemci::init()
{
    asilPath = qgetenv("PATH");
    o = std::make_unique<SinaOrtami>();
    o->KucukKoleksiyonuAc();
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    ana = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
    ana->Goster();
    ana->Denetimleri().YazarListesi->setCurrentRow(ana->Denetimleri().YazarListesi->Bul(QStringLiteral("Ahmet Işık")));
    ana->Denetimleri().MakaleListesi->setCurrentRow(1);   // "Işık Üzerine"
}

void SinaKelimeIslemci::cleanup()
{
    qputenv("PATH", asilPath);
    ana.reset();
    VeritabaniModulu::VeritabaniniKapat();
    o.reset();
}

void SinaKelimeIslemci::referansMetni_data()
{
    QTest::addColumn<QString>("yazar");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("tarih");
    QTest::addColumn<QString>("satir");
    QTest::newRow("ornek") << QStringLiteral("YEŞİL VADİ") << QStringLiteral("BİR GÜN") << QStringLiteral("01 Şubat 2003")
                           << QStringLiteral("Yeşil Vadi, \"Bir Gün\", Yerel Dergi, 01 Şubat 2003");
    QTest::newRow("tarihsiz") << QStringLiteral("YEŞİL VADİ") << QStringLiteral("BİR GÜN") << QString()
                              << QStringLiteral("Yeşil Vadi, \"Bir Gün\", Yerel Dergi");
    QTest::newRow("uc sozcuk") << QStringLiteral("ÜÇ KIRMIZI KALEM") << QStringLiteral("ILIK İKLİM") << QString()
                               << QStringLiteral("Üç Kırmızı Kalem, \"Ilık İklim\", Yerel Dergi");
    QTest::newRow("bosluksuz ad") << QStringLiteral("TEKAD") << QStringLiteral("ıslak ırmak") << QStringLiteral("Mart 1999")
                                  << QStringLiteral("Tekad, \"Islak Irmak\", Yerel Dergi, Mart 1999");
}

void SinaKelimeIslemci::referansMetni()
{
    QFETCH(QString, yazar);
    QFETCH(QString, baslik);
    QFETCH(QString, tarih);
    QFETCH(QString, satir);
    const Makale m{yazar, baslik, QStringLiteral("gövde"), QStringLiteral("Yerel Dergi"), tarih};
    QCOMPARE(ReferansFormu::ReferansMetni(m, baslik), satir);
}

void SinaKelimeIslemci::referansFormu()
{
    ReferansFormu f(*ana->Depo()->BasligaGore(QStringLiteral("Işık Üzerine")), ana.get());
    f.show();
    QApplication::setActiveWindow(&f);
    QCOMPARE(f.windowTitle(), QStringLiteral("Referans Bilgisi Oluşturma..."));
    QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(f.Denetimleri().KopyalaButonu->text(), QStringLiteral("Kopyala"));
    QCOMPARE(f.Denetimleri().WordeYapistirButonu->text(), QStringLiteral("&Word'e Yapıştır"));
    QCOMPARE(f.Denetimleri().ReferansBilgisiKutusu->Text(), QStringLiteral("Ahmet Işık, \"Işık Üzerine\", Ankara, 2003"));
    f.Denetimleri().KopyalaButonu->click();
    const QMimeData *veri = QApplication::clipboard()->mimeData();
    QCOMPARE(veri->text(), f.Denetimleri().ReferansBilgisiKutusu->Text());
    QCOMPARE(veri->formats(), QStringList{QStringLiteral("text/plain")});
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
}

// The styles in the window: chosen from the list, both lines copied as
// plain text and HTML, remembered; a style that fails is told and the
// window goes back to its own form.
void SinaKelimeIslemci::referansBicimleri()
{
    if (CslAtif::Pandoc().isEmpty() || CslAtif::OnerilenBicimler().size() < 7)
        QSKIP("pandoc and the CSL styles are not installed");
    {
        ReferansFormu f(*ana->Depo()->BasligaGore(QStringLiteral("Işık Üzerine")), ana.get());
        f.show();
        QApplication::setActiveWindow(&f);
        QCOMPARE(f.Denetimleri().BicimKutusu->count(), 9);   // the own form, seven styles, the others
        QCOMPARE(f.Denetimleri().BicimKutusu->currentText(), QStringLiteral("Dervana biçimi"));
        QVERIFY(!f.Denetimleri().MetinIciKutusu->isVisible());
        f.Denetimleri().BicimKutusu->setFocus();
        QTest::keyClick(f.Denetimleri().BicimKutusu, Qt::Key_Down);   // ISNAD 2 (dipnotlu)
        QCOMPARE(f.Denetimleri().BicimKutusu->currentText(), QStringLiteral("ISNAD 2 (dipnotlu)"));
        QCOMPARE(f.Denetimleri().ReferansBilgisiKutusu->Text(), QStringLiteral("Işık, Ahmet. “Işık Üzerine”. Ankara (2003)."));
        QVERIFY(f.Denetimleri().MetinIciKutusu->isVisible());
        QCOMPARE(f.Denetimleri().MetinIciEtiketi->text(), QStringLiteral("Dipnot:"));
        QCOMPARE(f.Denetimleri().MetinIciKutusu->Text(), QStringLiteral("Ahmet Işık, “Işık Üzerine”, Ankara (2003)."));
        f.Denetimleri().KopyalaButonu->click();
        const QMimeData *veri = QApplication::clipboard()->mimeData();
        QCOMPARE(veri->text(), f.Denetimleri().ReferansBilgisiKutusu->Text());
        QVERIFY(QString::fromUtf8(veri->data(QStringLiteral("text/html"))).contains(QStringLiteral("<em>Ankara</em>")));
        f.Denetimleri().MetinIciKopyalaButonu->click();
        QCOMPARE(QApplication::clipboard()->text(), f.Denetimleri().MetinIciKutusu->Text());
        QTest::keyClick(f.Denetimleri().BicimKutusu, Qt::Key_Down);   // ISNAD 2 (metin içi)
        QCOMPARE(f.Denetimleri().MetinIciEtiketi->text(), QStringLiteral("Metin içi:"));
        QCOMPARE(f.Denetimleri().MetinIciKutusu->Text(), QStringLiteral("(Işık, 2003)"));
    }
    {
        // Remembered: the next window shows it after opening in the own form.
        ReferansFormu f(*ana->Depo()->BasligaGore(QStringLiteral("Işık Üzerine")), ana.get());
        QCOMPARE(f.Denetimleri().BicimKutusu->currentIndex(), 0);
        QTRY_COMPARE(f.Denetimleri().BicimKutusu->currentText(), QStringLiteral("ISNAD 2 (metin içi)"));
    }
    // A damaged style: told with pandoc's words, nothing on the clipboard.
    QTemporaryDir k;
    QFile bozuk(k.filePath(QStringLiteral("bozuk.csl")));
    QVERIFY(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("<?xml version=\"1.0\"?><style xmlns=\"http://purl.org/net/xbiblio/csl\" version=\"1.0\"><info><title>Bozuk</title></info><citation>");
    bozuk.close();
    AyarDeposu::Yaz(AyarAnahtari::AtifBicimi, bozuk.fileName());
    QApplication::clipboard()->setText(QStringLiteral("önceki"));
    o->MesajlariTemizle();
    ReferansFormu f(*ana->Depo()->BasligaGore(QStringLiteral("Işık Üzerine")), ana.get());
    QTRY_COMPARE(o->Mesajlar().size(), size_t(1));
    QVERIFY(o->Mesajlar()[0].metin.startsWith(QStringLiteral("'Bozuk' biçiminde atıf oluşturulamadı:\n")));
    QCOMPARE(f.Denetimleri().BicimKutusu->currentIndex(), 0);
    QCOMPARE(f.Denetimleri().ReferansBilgisiKutusu->Text(), QStringLiteral("Ahmet Işık, \"Işık Üzerine\", Ankara, 2003"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("önceki"));
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::AtifBicimi, QStringLiteral("?")), QString());
}

void SinaKelimeIslemci::gonderim_data()
{
    QTest::addColumn<QString>("tur");
    QTest::addColumn<int>("mesaj");
    QTest::addColumn<QString>("numara");
    QTest::newRow("calisan") << QStringLiteral("calisan") << 0 << QString();
    QTest::newRow("yok") << QStringLiteral("yok") << 230 << QString();
    QTest::newRow("ayardaki yok") << QStringLiteral("ayardaki yok") << 231 << QString();
    QTest::newRow("hata koduyla biter") << QStringLiteral("basarisiz") << 235 << QStringLiteral("3");
    QTest::newRow("baslatilamaz") << QStringLiteral("bozuk") << 235 << QStringLiteral("2");
    // Closed or crashed long after a good start: not a failure to start.
    QTest::newRow("sonra hatayla kapanir") << QStringLiteral("gec") << 0 << QString();
}

// The main window's command: the selection as plain text, line breaks
// kept, no font or highlight; failures told and the program goes on.
void SinaKelimeIslemci::gonderim()
{
    QFETCH(QString, tur);
    QFETCH(int, mesaj);
    QFETCH(QString, numara);
    QTemporaryDir kayit;
    if (tur == QLatin1String("yok"))
        qputenv("PATH", kayit.path().toUtf8());
    else if (tur == QLatin1String("ayardaki yok"))
        AyarDeposu::Yaz(AyarAnahtari::KelimeIslemci, QStringLiteral("/yok/benim-yazicim"));
    else
        SahteKur(kayit.path(), tur == QLatin1String("basarisiz") || tur == QLatin1String("gec") ? 3 : 0,
                 tur == QLatin1String("bozuk"), tur == QLatin1String("gec") ? int(KelimeIslemciModulu::BaslamaSuresiMs / 1000 + 1) : 0);
    ana->Denetimleri().BulKutusu->setText(QStringLiteral("kitap"));
    ana->Denetimleri().BulButonu->click();
    ZenginMetinKutusu *v = ana->Denetimleri().MakaleMetniKutusu;
    const QString secim = QStringLiteral("Kitap ve kitaplar\nikinci satır");
    v->SelStartAyarla(int(v->Text().indexOf(secim)));
    v->SelLengthAyarla(int(secim.size()));
    QApplication::clipboard()->setText(QStringLiteral("önceki pano"));
    ana->Denetimleri().WordeYapistirMenusu->setEnabled(true);
    ana->Denetimleri().WordeYapistirMenusu->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("önceki pano"));   // not used
    if (mesaj == 0) {
        QTRY_VERIFY(QFile::exists(kayit.filePath(QStringLiteral("belge"))));
        const QStringList arg = QString::fromUtf8(Oku(kayit.filePath(QStringLiteral("argumanlar")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(arg.size(), 3);
        QCOMPARE(arg[0], QStringLiteral("--writer"));
        QCOMPARE(arg[1], QStringLiteral("-n"));
        QVERIFY(arg[2].startsWith(KelimeIslemciModulu::BelgeKlasoru()));
        QCOMPARE(QFileInfo(KelimeIslemciModulu::BelgeKlasoru()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
        QCOMPARE(Oku(kayit.filePath(QStringLiteral("belge"))), KelimeIslemciModulu::DuzMetinBelgesi(secim));
        QTest::qWait(tur == QLatin1String("gec") ? int(KelimeIslemciModulu::BaslamaSuresiMs + 2000) : 300);
        QVERIFY(o->Mesajlar().empty());
        return;
    }
    QTRY_COMPARE(o->Mesajlar().size(), size_t(1));
    const MesajKutusu::Kayit &k = o->Mesajlar()[0];
    QVERIFY(k.ortalandi);
    if (mesaj == 230) {
        QCOMPARE(k.metin, QStringLiteral("Bilgisayarınızda \"LibreOffice Writer\" kurulu olmadığı için işlem yapılamıyor!"));
        QCOMPARE(k.bicim, 64);
        return;
    }
    if (mesaj == 231) {
        AyarDeposu::Yaz(AyarAnahtari::KelimeIslemci, QString());
        QVERIFY2(k.metin.contains(QStringLiteral("\"/yok/benim-yazicim\" komutu bulunamadı")), qPrintable(k.metin));
        return;
    }
    QCOMPARE(k.bicim, 16);
    QVERIFY2(k.metin.startsWith(QStringLiteral("Aşağıdaki hata nedeniyle LibreOffice Writer başlatılamadı!\n\nHata Kodu: ") + numara + QStringLiteral("\n\nHata Mesajı: ")),
             qPrintable(k.metin));
    QVERIFY(ana->isEnabled());
}

// The citation goes over as rich text, and stays on the clipboard as such
// and as plain text.
void SinaKelimeIslemci::referansGonderimi()
{
    QTemporaryDir kayit;
    SahteKur(kayit.path(), 0);
    ReferansFormu f(*ana->Depo()->BasligaGore(QStringLiteral("Işık Üzerine")), ana.get());
    f.Denetimleri().WordeYapistirButonu->click();
    QTRY_VERIFY(QFile::exists(kayit.filePath(QStringLiteral("belge"))));
    const QByteArray rtf = f.Denetimleri().ReferansBilgisiKutusu->TextRTF();
    QCOMPARE(Oku(kayit.filePath(QStringLiteral("belge"))), rtf);
    // A font the word processor has, as the system resolves it, and a
    // document's size, not the view's alias and its small size.
    QVERIFY2(!rtf.contains("Sans Serif"), rtf.constData());
    QVERIFY2(rtf.contains(QFontInfo(f.Denetimleri().ReferansBilgisiKutusu->document()->defaultFont()).family().toUtf8()), rtf.constData());
    const QRegularExpression boyut(QStringLiteral("\\\\fs(\\d+)"));
    for (auto e = boyut.globalMatch(QString::fromLatin1(rtf)); e.hasNext();)
        QVERIFY2(e.next().captured(1).toInt() >= 20, rtf.constData());
    const QMimeData *veri = QApplication::clipboard()->mimeData();
    QCOMPARE(veri->text(), f.Denetimleri().ReferansBilgisiKutusu->Text());   // for a plain-text field
    QCOMPARE(veri->data(QStringLiteral("text/rtf")), rtf);
    // Missing: 230, and the clipboard is not touched.
    qputenv("PATH", kayit.path().toUtf8() + "/yok");
    QApplication::clipboard()->setText(QStringLiteral("dokunulmaz"));
    f.Denetimleri().WordeYapistirButonu->click();
    QCOMPARE(o->Mesajlar().back().metin, QStringLiteral("Bilgisayarınızda \"LibreOffice Writer\" kurulu olmadığı için işlem yapılamıyor!"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("dokunulmaz"));
}

// The documents handed over read back in LibreOffice as what was sent.
void SinaKelimeIslemci::gercekLibreOffice()
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice yok");
    QTemporaryDir k;
    const QString metin = QStringLiteral("Birinci satır <b>&amp; \"tırnak\"\n  iki boşlukla\tsekme  \n\nson ´satır´");
    QFile duz(k.filePath(QStringLiteral("duz.fodt")));
    QVERIFY(duz.open(QIODevice::WriteOnly));
    duz.write(KelimeIslemciModulu::DuzMetinBelgesi(metin));
    duz.close();
    QCOMPARE(LibreOfficeMetni(duz.fileName(), k.path()), metin + QLatin1Char('\n'));
    ReferansFormu f(*ana->Depo()->BasligaGore(QStringLiteral("Işık Üzerine")), ana.get());
    QFile zengin(k.filePath(QStringLiteral("referans.rtf")));
    QVERIFY(zengin.open(QIODevice::WriteOnly));
    zengin.write(f.Denetimleri().ReferansBilgisiKutusu->TextRTF());
    zengin.close();
    QCOMPARE(LibreOfficeMetni(zengin.fileName(), k.path()), f.Denetimleri().ReferansBilgisiKutusu->Text() + QLatin1Char('\n'));
}

// A LibreOffice without a window backend (the headless build) counts as
// none; with one, or any other program, it is started.
void SinaKelimeIslemci::pencereliLibreOffice_data()
{
    QTest::addColumn<QString>("yan");
    QTest::addColumn<bool>("kurulu");
    QTest::newRow("pencereli") << QStringLiteral("libvclplug_genlo.so") << true;
    QTest::newRow("penceresiz") << QString() << false;
    // With its Turkish pack it is started in Turkish, whatever the desktop's language.
    QTest::newRow("türkçe paketli") << QStringLiteral("libvclplug_genlo.so resource/tr/") << true;
}

void SinaKelimeIslemci::pencereliLibreOffice()
{
    QFETCH(QString, yan);
    QFETCH(bool, kurulu);
    QTemporaryDir kok;
    const QString program = kok.filePath(QStringLiteral("libreoffice/program"));
    QVERIFY(QDir().mkpath(program));
    SahteKur(program, 0);
    for (const QString &ad : QStringList{QStringLiteral("libmergedlo.so"), QStringLiteral("soffice.bin")} + yan.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (ad.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(program + QLatin1Char('/') + ad));
        } else {
            QFile f(program + QLatin1Char('/') + ad);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    const QByteArray dil = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "de");
    const auto geriKoy = qScopeGuard([&] { dil.isNull() ? qunsetenv("LANGUAGE") : qputenv("LANGUAGE", dil); });
    // On the PATH through a link, as Debian puts it there.
    const QString bin = kok.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QFile::link(program + QStringLiteral("/soffice"), bin + QStringLiteral("/soffice")));
    qputenv("PATH", bin.toUtf8() + ":" + asilPath);
    QCOMPARE(KelimeIslemciModulu::Komut().isEmpty(), !kurulu);
    KelimeIslemciModulu::MetniGonder(QStringLiteral("metin"));
    if (kurulu) {
        QTRY_VERIFY(QFile::exists(program + QStringLiteral("/belge")));
        QVERIFY(o->Mesajlar().empty());
        const QStringList ortam = QString::fromUtf8(Oku(program + QStringLiteral("/ortam"))).split(QLatin1Char('\n'));
        QCOMPARE(ortam.filter(QRegularExpression(QStringLiteral("^LANGUAGE="))),
                 QStringList{yan.contains(QStringLiteral("resource/tr")) ? QStringLiteral("LANGUAGE=tr") : QStringLiteral("LANGUAGE=de")});
    } else {
        QCOMPARE(o->Mesajlar().size(), size_t(1));
        QCOMPARE(o->Mesajlar()[0].metin, QStringLiteral("Bilgisayarınızda \"LibreOffice Writer\" kurulu olmadığı için işlem yapılamıyor!"));
    }
}

QTEST_MAIN(SinaKelimeIslemci)
