// The hyperlink label, the about, report-errors and splash windows.
#include "sina_bilgi_pencereleri.h"

#include "SinaYardimcilari.h"

#include "base/Urun.h"
#include "controls/Renkler.h"
#include "controls/Resimler.h"
#include "info/AdresAcici.h"
#include "info/HakkindaFormu.h"
#include "info/HataBildirmeFormu.h"
#include "info/KarsilamaFormu.h"
#include "info/WebEtiketi.h"
#include "config/AyarDeposu.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <memory>

namespace {

// Made anew by init and dropped by cleanup, so that no test sees the settings another one wrote.
std::unique_ptr<SinaOrtami> o;
// The addresses handed to the opener in the running test, in the order of the clicks.
std::vector<QUrl> acilanlar;

// Reads the colour from the palette of the inner label, not from a property, so a test can tell
// the colour shown from the colours stored.
QColor Renk(const WebEtiketi *b)
{
    return b->Etiket->palette().color(QPalette::WindowText);
}

} // namespace

// Qt Test calls this before each test function and again before each data row. The opener is
// replaced by one that only records, so a click in a test starts no browser or mail program.
void SinaBilgiPencereleri::init()
{
    o = std::make_unique<SinaOrtami>();
    acilanlar.clear();
    AdresAcici::AciciKur([](const QUrl &u) { acilanlar.push_back(u); });
}

void SinaBilgiPencereleri::cleanup()
{
    // The recording function is taken out again, so it does not stay installed after the test.
    AdresAcici::AciciKur({});
    o.reset();
}

void SinaBilgiPencereleri::surumMetni_data()
{
    QTest::addColumn<int>("buyuk");
    QTest::addColumn<int>("kucuk");
    QTest::addColumn<int>("duzeltme");
    QTest::addColumn<QString>("metin");
    // Only the first number is followed by a dot; the other two are simply joined. So 1, 2, 1
    // gives 1.21, and 2, 10, 3 gives 2.103.
    QTest::newRow("1.2.1") << 1 << 2 << 1 << QStringLiteral("1.21");
    QTest::newRow("2.10.3") << 2 << 10 << 3 << QStringLiteral("2.103");
    QTest::newRow("3.0.0") << 3 << 0 << 0 << QStringLiteral("3.00");
}

void SinaBilgiPencereleri::surumMetni()
{
    QFETCH(int, buyuk);
    QFETCH(int, kucuk);
    QFETCH(int, duzeltme);
    QFETCH(QString, metin);
    QCOMPARE(SurumMetni(buyuk, kucuk, duzeltme), metin);
}

// Stored names are matched without regard to case; absent ones give defaults.
void SinaBilgiPencereleri::kaliciOzellikler_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QVariant>("deger");
    QTest::newRow("caption") << QStringLiteral("caption") << QVariant(QStringLiteral("Bağlantı"));
    QTest::newRow("FONTUNDERLINE") << QStringLiteral("FONTUNDERLINE") << QVariant(true);
    // Colours are stored with red in the lowest byte and blue in the highest: 0x0000FF is red, and
    // 0xFF0000 is the blue that varsayilanlarYazilmaz expects.
    QTest::newRow("forecolor") << QStringLiteral("forecolor") << QVariant(0x0000FFu);
    QTest::newRow("pasifrenk") << QStringLiteral("pasifrenk") << QVariant(0x00FF00u);
    QTest::newRow("AktifRenk") << QStringLiteral("AktifRenk") << QVariant(0x123456u);
    QTest::newRow("url") << QStringLiteral("url") << QVariant(QStringLiteral("mailto:biri@ornek.example"));
    QTest::newRow("renkdeğiştir") << QStringLiteral("renkdeğiştir") << QVariant(true);
}

// Each row puts one property in the bag and then checks all seven. The one named by the row must
// have its value and the other six their defaults, so a value read into the wrong property fails
// as well.
void SinaBilgiPencereleri::kaliciOzellikler()
{
    QFETCH(QString, ad);
    QFETCH(QVariant, deger);
    OzellikCantasi cin;
    cin.Yaz(ad, deger, QVariant());
    WebEtiketi b;
    b.OzellikleriOku(cin);
    // QString::toLower does not follow the locale, so FONTUNDERLINE becomes fontunderline with a
    // dotted i even on a Turkish system. The comparisons below depend on that.
    const QString k = ad.toLower();
    QCOMPARE(b.Caption(), k == QLatin1String("caption") ? deger.toString() : QStringLiteral("..."));
    // The row for this property stores true and the default is false, so the comparison of names
    // is itself the expected value. RenkDegistir is checked in the same way.
    QCOMPARE(b.FontUnderline(), k == QLatin1String("fontunderline"));
    QCOMPARE(b.ForeColor(), k == QLatin1String("forecolor") ? 0x0000FFu : Renkler::DugmeMetni);
    QCOMPARE(b.PasifRenk(), k == QLatin1String("pasifrenk") ? 0x00FF00u : 0x404080u);
    QCOMPARE(b.AktifRenk(), k == QLatin1String("aktifrenk") ? 0x123456u : 0xFF0000u);
    QCOMPARE(b.Url(), k == QLatin1String("url") ? deger.toString() : AdresAcici::WebSitesi().toString());
    QCOMPARE(b.RenkDegistir(), k == QStringLiteral("renkdeğiştir"));
    // Loading shows the stored ForeColor, not AktifRenk.
    QCOMPARE(Renk(&b), Renkler::Renk(b.ForeColor()));
    // Written back, only the changed one is stored.
    OzellikCantasi geri;
    b.OzellikleriYaz(geri);
    // The bag lists its names in lower case, whatever case the row used; reading with the
    // upper-case name must still find the value.
    QCOMPARE(geri.Adlar(), QStringList{k});
    QCOMPARE(geri.Oku(ad.toUpper(), {}), deger);
}

// Both the untouched label and one whose properties were set to their own defaults must write
// nothing. What counts is the value, not whether a setter was called.
void SinaBilgiPencereleri::varsayilanlarYazilmaz()
{
    WebEtiketi b;
    OzellikCantasi c;
    b.OzellikleriYaz(c);
    QVERIFY(c.Adlar().isEmpty());
    b.UrlAyarla(AdresAcici::WebSitesi().toString());
    b.AktifRenkAyarla(0xFF0000);
    b.OzellikleriYaz(c);
    QVERIFY(c.Adlar().isEmpty());
    QCOMPARE(Renk(&b), QColor(0, 0, 255));   // AktifRenk paints at once
}

void SinaBilgiPencereleri::boyutKurali()
{
    WebEtiketi b;
    // The margin is 30 twips, at 1440 twips to the inch. At 96 dpi that is 30 * 96 / 1440 = 2
    // pixels on each side, so the control is 4 pixels wider and higher than its label.
    const int kenar = qRound(30 * b.logicalDpiX() / 1440.0);
    // A short text, a long one and then a single letter, so that the control has to shrink as well
    // as grow.
    for (const QString &metin : {QStringLiteral("kısa"), QStringLiteral("çok daha uzun bir bağlantı metni"), QStringLiteral("x")}) {
        b.CaptionAyarla(metin);
        QCOMPARE(b.Etiket->pos(), QPoint(kenar, kenar));
        QCOMPARE(b.size(), b.Etiket->size() + QSize(2 * kenar, 2 * kenar));
    }
    b.show();
    // A size given from outside does not last: the control goes back to the size of its label plus
    // the margins. The check waits, as this may take a pass of the event loop.
    b.resize(500, 200);
    QTRY_COMPARE(b.size(), b.Etiket->size() + QSize(2 * kenar, 2 * kenar));
}

// The margin belongs to the control and the text to the inner label; only movement over the label
// is passed on as MouseMove.
void SinaBilgiPencereleri::fareKenardaSessiz()
{
    QWidget pencere;
    auto *b = new WebEtiketi(&pencere);
    b->CaptionAyarla(QStringLiteral("Bağlantı"));
    int hareket = 0;
    QObject::connect(b, &WebEtiketi::MouseMove, [&] { ++hareket; });
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QTest::mouseMove(b, QPoint(1, 1));   // the margin
    QCOMPARE(hareket, 0);
    QTest::mouseMove(b->Etiket, b->Etiket->rect().center());
    QTRY_VERIFY(hareket > 0);
    QCOMPARE(b->Etiket->cursor().shape(), Qt::PointingHandCursor);
}

void SinaBilgiPencereleri::tiklamaAdresiAcar()
{
    WebEtiketi b;
    b.UrlAyarla(QStringLiteral("mailto:destek@ornek.example"));
    b.show();
    QTest::mouseClick(b.Etiket, Qt::LeftButton);
    // QCOMPARE leaves the test when it fails, so the element below is not read from an empty
    // vector.
    QCOMPARE(acilanlar.size(), size_t(1));
    QCOMPARE(acilanlar[0], QUrl(QStringLiteral("mailto:destek@ornek.example")));
}

// The first window is built while the addresses still have their defaults, and the second after
// WebAdresi is written. The second must show the new scheme, host and port with the same path and
// query.
void SinaBilgiPencereleri::hataBildirme()
{
    HataBildirmeFormu f(nullptr);
    QCOMPARE(f.windowTitle(), QStringLiteral("Hataları Bildirin!"));
    QCOMPARE(f.Denetimleri().Etiket[0]->text(), QStringLiteral("Hataları Bildirin!"));
    QVERIFY(f.Denetimleri().Etiket[0]->font().underline());
    QCOMPARE(f.Denetimleri().Etiket[0]->palette().color(QPalette::WindowText), QColor(0xC0, 0x40, 0x00));
    QVERIFY(f.Denetimleri().Etiket[1]->text().startsWith(QStringLiteral("Lütfen, programda gördüğünüz hataları")));
    QCOMPARE(f.Denetimleri().KapatButonu->text(), QStringLiteral("Tamam"));
    QCOMPARE(f.PencereDenetimleri().Baglantilar.size(), size_t(2));
    QCOMPARE(f.PencereDenetimleri().Baglantilar[0]->Caption(), QStringLiteral("Mesaj Gönder"));
    QCOMPARE(f.PencereDenetimleri().Baglantilar[1]->Caption(), QStringLiteral("E-Posta Gönder"));
    QCOMPARE(f.PencereDenetimleri().Baglantilar[0]->Font().pointSizeF(), 8.25);
    // The message page: the maker's host, its path, ProgramAdi=Dervana.
    const QUrl mesaj(f.PencereDenetimleri().Baglantilar[0]->Url());
    QCOMPARE(mesaj.host(), AdresAcici::WebSitesi().host());
    QCOMPARE(mesaj.path(), QStringLiteral("/asp/mesaj/mesaj.asp"));
    QCOMPARE(QUrlQuery(mesaj).queryItemValue(QStringLiteral("ProgramAdi")), QStringLiteral("Dervana"));
    QCOMPARE(f.PencereDenetimleri().Baglantilar[1]->Url(), QStringLiteral("mailto:") + AyarDeposu::VarsayilanEPostaAdresi);
    // Addresses are settings.
    AyarDeposu::Yaz(AyarAnahtari::WebAdresi, QStringLiteral("https://baska.example:8443"));
    HataBildirmeFormu g(nullptr);
    QCOMPARE(g.PencereDenetimleri().Baglantilar[0]->Url(), QStringLiteral("https://baska.example:8443/asp/mesaj/mesaj.asp?ProgramAdi=Dervana"));
    f.show();
    QTest::mouseClick(f.PencereDenetimleri().Baglantilar[0]->Etiket, Qt::LeftButton);
    // The clicks are recorded in order, so the mail link has to be the second entry. The recorded
    // message address is not compared.
    QTest::mouseClick(f.PencereDenetimleri().Baglantilar[1]->Etiket, Qt::LeftButton);
    QCOMPARE(acilanlar.size(), size_t(2));
    QCOMPARE(acilanlar[1].scheme(), QStringLiteral("mailto"));
}

// Red until the panel is crossed, then blue; underlined while hovered,
// and until the mouse is back over the panel.
void SinaBilgiPencereleri::uzerindeKurali()
{
    HataBildirmeFormu f(nullptr);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    WebEtiketi *b = f.PencereDenetimleri().Baglantilar[0];
    const QColor kirmizi(255, 0, 0), mavi(0, 0, 255);
    QCOMPARE(Renk(b), kirmizi);
    QTest::mouseMove(b->Etiket, b->Etiket->rect().center());
    QTRY_VERIFY(b->FontUnderline());
    // Hovering alone underlines the link but leaves it red; the change to blue comes with the move
    // over the panel.
    QCOMPARE(Renk(b), kirmizi);
    QVERIFY(!f.PencereDenetimleri().Baglantilar[1]->FontUnderline());
    QTest::mouseMove(f.PencereDenetimleri().Altlik, QPoint(5, 5));
    QTRY_VERIFY(!b->FontUnderline());
    QCOMPARE(Renk(b), mavi);
    // This link was never hovered: crossing the panel recolours both of them.
    QCOMPARE(Renk(f.PencereDenetimleri().Baglantilar[1]), mavi);
    // With RenkDegistir on, hovering changes the colour to PasifRenk in place of underlining the
    // text.
    b->RenkDegistirAyarla(true);
    QTest::mouseMove(b->Etiket, b->Etiket->rect().center() + QPoint(1, 0));
    QTRY_COMPARE(Renk(b), Renkler::Renk(b->PasifRenk()));
    QVERIFY(!b->FontUnderline());
}

void SinaBilgiPencereleri::hakkinda()
{
    HakkindaFormu f(nullptr);
    QCOMPARE(f.windowTitle(), QStringLiteral("Hakkında"));
    QCOMPARE(f.Denetimleri().Etiket[0]->text(), QStringLiteral("Dervana Programı"));
    QCOMPARE(f.Denetimleri().Etiket[0]->palette().color(QPalette::WindowText), QColor(0x80, 0x40, 0x00));
    QCOMPARE(f.Denetimleri().Etiket[1]->text(), QStringLiteral("Sürüm ") + SurumMetni());
    QVERIFY(f.Denetimleri().Etiket[2]->text().contains(QStringLiteral("Zey Yazılım")));
    // The link shows the very address it opens, so caption and target are checked against the same
    // source.
    QCOMPARE(f.PencereDenetimleri().Baglantilar[0]->Caption(), AdresAcici::WebSitesi().toString());
    QCOMPARE(f.PencereDenetimleri().Baglantilar[0]->Url(), AdresAcici::WebSitesi().toString());
    QCOMPARE(f.Denetimleri().TamamButonu->text(), QStringLiteral("Tamam"));
    KarsilamaFormu k;
    QCOMPARE(k.Etiket[0]->text(), QStringLiteral("ZEY YAZILIM"));
    QCOMPARE(k.Etiket[1]->text(), QStringLiteral("Dervana Programı"));
    QCOMPARE(k.Etiket[2]->text(), QStringLiteral("Sürüm ") + SurumMetni());
    QVERIFY(k.windowFlags() & Qt::FramelessWindowHint);
}

void SinaBilgiPencereleri::escKapatir()
{
    HakkindaFormu a(nullptr);
    HataBildirmeFormu b(nullptr);
    // The element type is spelled out because &a and &b point to different classes, and a plain
    // braced list would have no common type to deduce.
    for (QDialog *d : std::initializer_list<QDialog *>{&a, &b}) {
        d->show();
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    }
}

void SinaBilgiPencereleri::resimlerKeskin()
{
    for (const qreal oran : {1.0, 2.0}) {
        const QPixmap z = Resimler::Zarf(oran);
        const QPixmap d = Resimler::NotDefteri(oran);
        // At a ratio of 2 the picture must have 64 by 64 real pixels and still measure 32 by 32 in
        // layout units, so it is drawn finer and not larger.
        QCOMPARE(z.size(), QSize(32, 32) * oran);
        QCOMPARE(z.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(d.deviceIndependentSize(), QSizeF(32, 32));
        // The middle pixel, at 32, 32 for a ratio of 2, must not be fully transparent; an empty
        // pixmap of the right size would otherwise pass.
        QVERIFY(!z.toImage().isNull() && z.toImage().pixelColor(16 * oran, 16 * oran).alpha() > 0);
    }
    QVERIFY(!Resimler::ProgramSimgesi().isNull());
}

// Supplies main, which creates the application object that widgets need and runs the slots of the
// class.
QTEST_MAIN(SinaBilgiPencereleri)
