// Browsing the collection in the real main window: load, lists, find
// boxes, key and focus rules, display settings.
#include "sina_gezinme.h"

#include "SinaYardimcilari.h"

#include "base/DizgeTablosu.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "config/AyarDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Types text as keys, one character at a time, Turkish letters included.
void Yaz(QWidget *hedef, const QString &metin)
{
    // The key code is left unknown because the field takes the event's text, which works for
    // letters that have no key code of their own here. Sending one character at a time makes the
    // find-as-you-type code run after each of them.
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, hedef, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

void SinaGezinme::Ac(const QString &sonYazar)
{
    // A test that needs other data or settings creates the environment itself before calling this.
    // It is then kept, and the small collection is not opened over it.
    if (!o) {
        o = new SinaOrtami;
        o->KucukKoleksiyonuAc();
    }
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    // The setting holds the row of the last author as text, counted from 0. Both settings are
    // stored before the form is built, so that its start can use them.
    AyarDeposu::Yaz(AyarAnahtari::SonYazar, sonYazar);
    form = new AnaForm(VeritabaniModulu::AcikDepo());
    form->Goster();
    QApplication::setActiveWindow(form);
    // A failure here returns from this helper alone; the calling test goes on with its next line.
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void SinaGezinme::cleanup()
{
    // Runs after each test and data row. The form was built on the open store, so it goes before
    // the store is closed, and the environment goes last. Setting both pointers to null lets the
    // next Ac start afresh.
    delete form;
    form = nullptr;
    VeritabaniModulu::VeritabaniniKapat();
    delete o;
    o = nullptr;
}

// An empty collection's window says how to begin; the first article
// takes the hint away.
void SinaGezinme::bosKoleksiyonIpucu()
{
    // Because the environment already exists when Ac is called, Ac leaves this empty collection in
    // place.
    o = new SinaOrtami;
    o->KoleksiyonKur();
    VeritabaniModulu::VeritabaniniAc(o->Klasor(), {});
    Ac();
    QCOMPARE(form->Denetimleri().YazarListesi->count(), 0);
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->placeholderText(), Dizge(Dz::KoleksiyondaHenuzMakaleYok));
    // The article goes straight into the store behind the form's back, so the hint can change only
    // after YazarListesiYukle has read the authors again.
    VeritabaniModulu::AcikDepo()->Ekle(Makale{QStringLiteral("İlk Yazar"), QStringLiteral("İLK"), QStringLiteral("gövde"), QStringLiteral("Yer"), {}});
    form->YazarListesiYukle();
    QCOMPARE(form->Denetimleri().YazarListesi->count(), 1);
    QVERIFY(form->Denetimleri().MakaleMetniKutusu->placeholderText().isEmpty());
}

void SinaGezinme::yukleme()
{
    Ac(QStringLiteral("1"));
    // The order follows the Turkish alphabet and ignores case. Sorting by character code would put
    // "ali Yılmaz" after "Zeynep Ünal", with "Çetin Öz" and "İsmail Şen" behind it.
    QCOMPARE(Girdiler(form->Denetimleri().YazarListesi),
             (QStringList{QStringLiteral("Ahmet Işık"), QStringLiteral("Ali Veli"), QStringLiteral("ali Yılmaz"),
                          QStringLiteral("Çetin Öz"), QStringLiteral("İsmail Şen"), QStringLiteral("Zeynep Ünal")}));
    // The stored "1" means the second row, counted from 0. The chosen author brings the article
    // list, the selected title, the text and the count with it.
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), QStringLiteral("Ali Veli"));
    QCOMPARE(Girdiler(form->Denetimleri().MakaleListesi), QStringList{QStringLiteral("Dağ Yolu")});
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), QStringLiteral("Dağ Yolu"));
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->Text(), QStringLiteral("Yol uzun, kitap ağır."));
    QCOMPARE(form->Denetimleri().ToplamYazarSayisiEtiketi->text(), QStringLiteral("Toplam: 6"));
    QCOMPARE(form->Denetimleri().ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Zey Yazılım - Dervana 1.21"));
    const QStringList etiketler = {QStringLiteral("&Yazarlar"), QStringLiteral("Yazar B&ul"),
                                   QStringLiteral("Ma&kaleler"), QStringLiteral("Makale Bu&l"),
                                   QStringLiteral("Makale Met&ni"), QStringLiteral("Bulunacak Söz&cük")};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(form->Denetimleri().Etiket[i]->text(), etiketler[i]);
    QCOMPARE(form->Denetimleri().BulButonu->text(), QStringLiteral("&Bul"));
    // The button's text may be broken over two lines, so a line break is read as a space. text()
    // gives a copy, and the button itself stays unchanged.
    QCOMPARE(form->Denetimleri().TumundeBulButonu->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), QStringLiteral("&Tüm Makalelerde Bul"));
    QCOMPARE(form->Denetimleri().CikisButonu->text(), QStringLiteral("Çıkış (Esc)"));
    QCOMPARE(form->Denetimleri().MakaleMenusu->title(), QStringLiteral("&Makale"));
    QCOMPARE(form->Denetimleri().AyarlarMenusu1->text(), QStringLiteral("&Yazı Tipi Ayarları..."));
    // The form has just opened and nothing has been searched for, so none of the three search
    // buttons can be used.
    QVERIFY(!form->Denetimleri().BulButonu->isEnabled() && !form->Denetimleri().TemizleButonu->isEnabled() && !form->Denetimleri().TumundeBulButonu->isEnabled());
    QVERIFY(!form->Denetimleri().IcindekilerMenusu->isVisible() && form->Denetimleri().HakkindaMenusu->isVisible());
    QVERIFY(!form->Denetimleri().YazdirKutusu->isVisible());
}

void SinaGezinme::sonYazar_data()
{
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("yazar");
    QTest::newRow("ilk") << QStringLiteral("0") << QStringLiteral("Ahmet Işık");
    QTest::newRow("son") << QStringLiteral("5") << QStringLiteral("Zeynep Ünal");
    // The list has six rows, 0 to 5, so 6 and -1 both point outside it. They select nothing and
    // are not moved to the nearest row.
    QTest::newRow("liste disi") << QStringLiteral("6") << QString();
    QTest::newRow("eksi") << QStringLiteral("-1") << QString();
    // Text that is no number counts as 0 and gives the first row. "2.5" gives row 2, not 3, and "
    // 3x" gives row 3: leading spaces are skipped and reading stops at the first character that is
    // no digit.
    QTest::newRow("sayi degil") << QStringLiteral("abc") << QStringLiteral("Ahmet Işık");
    QTest::newRow("yarim cifte") << QStringLiteral("2.5") << QStringLiteral("ali Yılmaz");
    QTest::newRow("bosluklu") << QStringLiteral("  3x") << QStringLiteral("Çetin Öz");
}

void SinaGezinme::sonYazar()
{
    QFETCH(QString, deger);
    QFETCH(QString, yazar);
    Ac(deger);
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), yazar);
    // Selection, article list and text have to agree: with an author there are articles and a
    // text, without one both are empty and the total reads 0.
    QCOMPARE(form->Denetimleri().MakaleListesi->count() > 0, !yazar.isEmpty());
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->Text().isEmpty(), yazar.isEmpty());
    QCOMPARE(form->Denetimleri().ToplamMakaleSayisiEtiketi->text(),
             QStringLiteral("Toplam: ") + QString::number(form->Denetimleri().MakaleListesi->count()));
}

void SinaGezinme::yazarBul_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("gorunen");
    QTest::addColumn<QString>("yazar");
    // Typed letters appear as Turkish capitals, so i becomes İ and ı becomes I. Two authors begin
    // with "ali", and the first in list order wins; one more letter in the next row moves on to
    // "ali Yılmaz".
    QTest::newRow("ali") << QStringLiteral("ali") << QStringLiteral("ALİ") << QStringLiteral("Ali Veli");
    QTest::newRow("ali y") << QStringLiteral("ali y") << QStringLiteral("ALİ Y") << QStringLiteral("ali Yılmaz");
    QTest::newRow("ı buyuk I olur") << QStringLiteral("ahmet ı") << QStringLiteral("AHMET I") << QStringLiteral("Ahmet Işık");
    QTest::newRow("i buyuk İ olur") << QStringLiteral("is") << QStringLiteral("İS") << QStringLiteral("İsmail Şen");
    QTest::newRow("cetin") << QStringLiteral("çe") << QStringLiteral("ÇE") << QStringLiteral("Çetin Öz");
    // A typed apostrophe is shown as an acute accent. No author begins with this text, so nothing
    // is found.
    QTest::newRow("kesme isareti") << QStringLiteral("z'") << QStringLiteral("Z´") << QString();
    QTest::newRow("yok") << QStringLiteral("qq") << QStringLiteral("QQ") << QString();
}

void SinaGezinme::yazarBul()
{
    QFETCH(QString, yazilan);
    QFETCH(QString, gorunen);
    QFETCH(QString, yazar);
    // Row 3 is "Çetin Öz". Finding another author must therefore move the selection, and finding
    // none must clear it; a search that did nothing would fail those rows.
    Ac(QStringLiteral("3"));
    form->Denetimleri().YazarBulKutusu->setFocus();
    Yaz(form->Denetimleri().YazarBulKutusu, yazilan);
    QCOMPARE(form->Denetimleri().YazarBulKutusu->text(), gorunen);
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), yazar);
    // No match empties the whole chain, not just the author: article list, text and count go as
    // well.
    if (yazar.isEmpty()) {
        QCOMPARE(form->Denetimleri().MakaleListesi->count(), 0);
        QVERIFY(form->Denetimleri().MakaleMetniKutusu->Text().isEmpty());
        QCOMPARE(form->Denetimleri().ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 0"));
    } else {
        QVERIFY(form->Denetimleri().MakaleListesi->count() > 0);
        QCOMPARE(Secili(form->Denetimleri().MakaleListesi), form->Denetimleri().MakaleListesi->Metin(0));
        QVERIFY(!form->Denetimleri().MakaleMetniKutusu->Text().isEmpty());
    }
}

void SinaGezinme::silinceSecimKalir()
{
    Ac();
    form->Denetimleri().YazarBulKutusu->setFocus();
    Yaz(form->Denetimleri().YazarBulKutusu, QStringLiteral("ze"));
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), QStringLiteral("Zeynep Ünal"));
    // The first Backspace leaves "Z", which still finds the same author, and the second empties
    // the box. An empty box is not a failed search: it keeps the selection, while text that
    // matches nobody clears it.
    QTest::keyClick(form->Denetimleri().YazarBulKutusu, Qt::Key_Backspace);
    QTest::keyClick(form->Denetimleri().YazarBulKutusu, Qt::Key_Backspace);
    QVERIFY(form->Denetimleri().YazarBulKutusu->text().isEmpty());
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), QStringLiteral("Zeynep Ünal"));
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), QStringLiteral("Ünal'ın Günlüğü"));
}

void SinaGezinme::makaleBul_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("baslik");
    QTest::newRow("IŞIK") << QStringLiteral("ışı") << QStringLiteral("Işık Üzerine");
    QTest::newRow("kış") << QStringLiteral("kı") << QStringLiteral("Kış Notları");
    QTest::newRow("yok") << QStringLiteral("zz") << QString();
}

void SinaGezinme::makaleBul()
{
    QFETCH(QString, yazilan);
    QFETCH(QString, baslik);
    Ac(QStringLiteral("0"));
    // The titles stand in stored order, not alphabetically; otherwise "Işık Üzerine" would come
    // first.
    QCOMPARE(Girdiler(form->Denetimleri().MakaleListesi), (QStringList{QStringLiteral("Kış Notları"), QStringLiteral("Işık Üzerine")}));
    form->Denetimleri().MakaleBulKutusu->setFocus();
    Yaz(form->Denetimleri().MakaleBulKutusu, yazilan);
    // A title that is not found clears the selected article and its text, but the two titles and
    // the author stay. The author search is different, as there a miss empties the article list.
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), baslik);
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->Text().isEmpty(), baslik.isEmpty());
    QCOMPARE(form->Denetimleri().MakaleListesi->count(), 2);
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), QStringLiteral("Ahmet Işık"));
}

// Enter moves on as Tab would, and nothing is typed.
void SinaGezinme::enterSekmeOlur_data()
{
    // The numbers are places in the field list of enterSekmeOlur. Place 5, the find box, is used
    // only as a destination.
    QTest::addColumn<int>("alan");
    QTest::addColumn<int>("sonraki");
    QTest::newRow("yazar listesi") << 0 << 1;
    QTest::newRow("yazar bul") << 1 << 2;
    QTest::newRow("makale listesi") << 2 << 3;
    QTest::newRow("makale bul") << 3 << 4;
    QTest::newRow("makale metni") << 4 << 5;
}

void SinaGezinme::enterSekmeOlur()
{
    QFETCH(int, alan);
    QFETCH(int, sonraki);
    Ac();
    // The fields stand in the order in which Enter should walk through them, so each row expects
    // the neighbour of the field it starts from.
    const QList<QWidget *> alanlar = {form->Denetimleri().YazarListesi, form->Denetimleri().YazarBulKutusu, form->Denetimleri().MakaleListesi,
                                      form->Denetimleri().MakaleBulKutusu, form->Denetimleri().MakaleMetniKutusu, form->Denetimleri().BulKutusu};
    const QString metin = form->Denetimleri().MakaleMetniKutusu->Text();
    alanlar[alan]->setFocus();
    QTRY_VERIFY(alanlar[alan]->hasFocus());
    QTest::keyClick(alanlar[alan], Qt::Key_Return);
    QTRY_VERIFY(alanlar[sonraki]->hasFocus());
    // Enter pressed in the article text must move the focus without putting a line break into the
    // article, and the two find boxes must stay empty as well.
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->Text(), metin);
    QVERIFY(form->Denetimleri().YazarBulKutusu->text().isEmpty() && form->Denetimleri().MakaleBulKutusu->text().isEmpty());
}

void SinaGezinme::odakRengi()
{
    Ac();
    const QColor mavi(0, 0, 255);
    // The form's own text colour is what a label has to return to once its field loses the focus.
    const QColor olagan = form->palette().color(QPalette::WindowText);
    // The box needs some text beforehand, because the check further down expects all of it to be
    // selected when the focus arrives.
    form->Denetimleri().YazarBulKutusu->setText(QStringLiteral("ZE"));
    form->Denetimleri().MakaleListesi->setFocus();
    // The label numbers are those compared in yukleme: 1 belongs to the author find box, 2 to the
    // article list and 4 to the article text. The colour follows a focus event, so it is polled.
    QTRY_COMPARE(form->Denetimleri().Etiket[2]->palette().color(QPalette::WindowText), mavi);
    form->Denetimleri().YazarBulKutusu->setFocus();
    QTRY_COMPARE(form->Denetimleri().Etiket[1]->palette().color(QPalette::WindowText), mavi);
    QCOMPARE(form->Denetimleri().Etiket[2]->palette().color(QPalette::WindowText), olagan);
    QCOMPARE(form->Denetimleri().YazarBulKutusu->selectedText(), QStringLiteral("ZE"));
    form->Denetimleri().MakaleMetniKutusu->setFocus();
    QTRY_COMPARE(form->Denetimleri().Etiket[4]->palette().color(QPalette::WindowText), mavi);
    QCOMPARE(form->Denetimleri().Etiket[1]->palette().color(QPalette::WindowText), olagan);
    // Alt and the access key of a label move the focus to its field.
    QTest::keyClick(form, Qt::Key_C, Qt::AltModifier);
    // C is the marked letter in "Bulunacak Söz&cük", and that label leads to the find box.
    QTRY_VERIFY(form->Denetimleri().BulKutusu->hasFocus());
}

void SinaGezinme::gorunumAyarlari_data()
{
    QTest::addColumn<QString>("boyut");
    QTest::addColumn<QString>("renk");
    QTest::addColumn<double>("nokta");
    QTest::addColumn<QColor>("zemin");
    // Empty strings mean that neither setting is written, so this row shows the defaults: 11
    // points on white.
    QTest::newRow("olagan") << QString() << QString() << 11.0 << QColor(Qt::white);
    QTest::newRow("en buyuk, sari") << QStringLiteral("4") << QStringLiteral("4") << 14.0 << QColor(255, 255, 0);
    // The expected grey is taken from the running application's palette, since the button colour
    // depends on the style and the platform.
    QTest::newRow("gri") << QStringLiteral("0") << QStringLiteral("5") << 8.0 << QApplication::palette().color(QPalette::Button);
    // Size 0 is refused, so the view keeps the size it had; colour 0 is black.
    QTest::newRow("tablo disi") << QStringLiteral("7") << QStringLiteral("9") << -1.0 << QColor(Qt::black);
}

void SinaGezinme::gorunumAyarlari()
{
    QFETCH(QString, boyut);
    QFETCH(QString, renk);
    QFETCH(double, nokta);
    QFETCH(QColor, zemin);
    // The environment is made here and not in Ac, because the settings have to be stored after the
    // collection is set up and before the form is built.
    o = new SinaOrtami;
    o->KucukKoleksiyonuAc();
    if (!boyut.isEmpty()) {
        AyarDeposu::Yaz(AyarAnahtari::YaziBoyutu, boyut);
        AyarDeposu::Yaz(AyarAnahtari::ZeminRengi, renk);
    }
    Ac();
    ZenginMetinKutusu *v = form->Denetimleri().MakaleMetniKutusu;
    QVERIFY(!v->Text().isEmpty());
    QCOMPARE(v->font().family(), QApplication::font().family());
    // A negative size in the row stands for "unchanged". A newly made view then supplies the
    // expected size, so the test does not depend on the platform's default.
    QCOMPARE(v->font().pointSizeF(), nokta > 0 ? nokta : ZenginMetinKutusu().font().pointSizeF());
    QCOMPARE(v->palette().color(QPalette::Base), zemin);
}

void SinaGezinme::yeniYazarSonrasi()
{
    Ac(QStringLiteral("2"));
    VeritabaniModulu::AcikDepo()->Ekle(Makale{QStringLiteral("Ayşe Kara"), QStringLiteral("Yeni"),
                                                     QStringLiteral("metin"), QString(), QString()});
    form->YazarListesiYukle();
    QVERIFY(Girdiler(form->Denetimleri().YazarListesi).contains(QStringLiteral("Ayşe Kara")));
    // Row 2 was selected before the reload. The reload does not restore it, and it does not select
    // the new author either.
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), QString());
    // The count follows the reloaded list.
    QCOMPARE(form->Denetimleri().ToplamYazarSayisiEtiketi->text(), QStringLiteral("Toplam: 7"));
    // Although no author is selected now, the article list is not emptied by the reload.
    QCOMPARE(Girdiler(form->Denetimleri().MakaleListesi), QStringList{QStringLiteral("Ev")});
}

// An author of thousands of articles: the list holds them all at once, in
// the order stored, and the next author's replace them.
void SinaGezinme::uzunListeBirden()
{
    std::vector<Makale> cok;
    QStringList basliklar;
    // The titles count down from "Başlık 2999" to "Başlık 0000", padded to four digits. Stored
    // order is thus the reverse of alphabetical order, and a list that sorted its titles would
    // fail.
    for (int i = 0; i < 3000; ++i) {
        cok.push_back(Makale{QStringLiteral("Aaa Çok"), QStringLiteral("Başlık %1").arg(2999 - i, 4, 10, QLatin1Char('0')),
                             QStringLiteral("gövde"), QString(), QString()});
        basliklar << cok.back().MakaleBasligi;
    }
    o = new SinaOrtami;
    o->KucukKoleksiyonuAc(cok);
    // "Aaa Çok" sorts before the six known authors and moves them down by one. Starting on row 3
    // makes the step to row 0 a real change of author, which has to load the long list.
    Ac(QStringLiteral("3"));
    form->Denetimleri().YazarListesi->setCurrentRow(0);
    QCOMPARE(Girdiler(form->Denetimleri().MakaleListesi), basliklar);
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), basliklar.first());
    // The count is written with a dot between the thousands, as is usual in Turkish.
    QCOMPARE(form->Denetimleri().ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 3.000"));
    form->Denetimleri().YazarListesi->setCurrentRow(2);   // Ali Veli
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), QStringLiteral("Ali Veli"));
    QCOMPARE(Girdiler(form->Denetimleri().MakaleListesi), QStringList{QStringLiteral("Dağ Yolu")});
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->Text(), QStringLiteral("Yol uzun, kitap ağır."));
    QCOMPARE(form->Denetimleri().ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 1"));
}

QTEST_MAIN(SinaGezinme)
