// The search panel: Bul in the shown article, the search in all articles,
// the search-results mode and Temizle.
#include "sina_metin_arama.h"

#include "SinaYardimcilari.h"

#include "articles/DegistirFormu.h"
#include "base/DizgeTablosu.h"
#include "controls/SayiliSatirTemsilcisi.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "search/AramaModulu.h"
#include "config/AyarDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "controls/ListeKutusu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// The red and bold stretches of the view, as the text they cover.
QStringList Boyananlar(ZenginMetinKutusu *v)
{
    // Each character is probed by selecting it, which moves the selection, so the old start and
    // length are kept here and put back at the end. A test can then still rely on the cursor that
    // a search left behind.
    const int bas = v->SelStart(), uz = v->SelLength();
    QStringList sonuc;
    QString parca;
    const QString metin = v->Text();
    // Steps through the text one character at a time, since colour and weight are read from the
    // current selection. A painted character extends the open stretch and an unpainted one closes
    // it, so two hits with nothing between them would come back as one entry.
    for (int i = 0; i < metin.size(); ++i) {
        v->SelStartAyarla(i);
        v->SelLengthAyarla(1);
        // A line break has no format of its own: it reads the one before it.
        const bool boyali = metin[i] != QLatin1Char('\n') && v->SelColor() == 255 && v->SelBold();
        // Both signs are needed, colour 255 and bold. Text that has only one of them does not
        // count as a hit.
        if (boyali)
            parca += metin[i];
        // A stretch closes at the first unpainted character or at the last character of the text.
        // For "sonu", painted from 52 to 56 in a text of 57 characters, no unpainted character
        // follows, so only the test i + 1 == 57 gets it into the result.
        if ((!boyali || i + 1 == metin.size()) && !parca.isEmpty()) {
            sonuc << parca;
            parca.clear();
        }
    }
    v->SelStartAyarla(bas);
    v->SelLengthAyarla(uz);
    return sonuc;
}

// Shows one article by choosing its author first and then its title. The order matters because
// choosing the author fills the article list in which the title is looked up. QCOMPARE returns
// from this helper only: a mismatch marks the test as failed, but the calling test runs on.
void Sec(AnaForm *f, const QString &yazar, const QString &baslik)
{
    f->Denetimleri().YazarListesi->setCurrentRow(f->Denetimleri().YazarListesi->Bul(yazar));
    f->Denetimleri().MakaleListesi->setCurrentRow(f->Denetimleri().MakaleListesi->Bul(baslik));
    QCOMPARE(Secili(f->Denetimleri().MakaleListesi), baslik);
}

} // namespace

// Qt Test calls this before each test function and again before each data row, so no row sees the
// word, the mode or the articles left by another.
void SinaMetinArama::init()
{
    o = new SinaOrtami;
    o->KucukKoleksiyonuAc();
    // Written before the form is built, so that the new form already finds the setting.
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    form = new AnaForm(VeritabaniModulu::AcikDepo());
    form->Goster();
    // Several cases check keyboard focus, which a window gets only when it is active and on
    // screen. The form is therefore activated and waited for before a test starts.
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// Takes down in the reverse order of init: the form was given the open store, so it goes before
// the database is closed, and the environment goes last. The form deleted here may be a second
// one, as turkceKipler replaces it.
void SinaMetinArama::cleanup()
{
    delete form;
    form = nullptr;
    VeritabaniModulu::VeritabaniniKapat();
    delete o;
    o = nullptr;
}

void SinaMetinArama::bulKutusuDurumlari()
{
    // The starting state with an empty box, in which both settings menus can be used. It is
    // checked first so that the later change can only come from the typing.
    QVERIFY(form->Denetimleri().AyarlarMenusu->isEnabled() && form->Denetimleri().AyarlarMenusu1->isEnabled());
    form->Denetimleri().BulKutusu->setFocus();
    // Real key presses, so the text passes through the box's own key handling. The typed
    // apostrophe must arrive as ´, which is why sinirlarVeKesme searches with that sign.
    QTest::keyClicks(form->Denetimleri().BulKutusu, QStringLiteral("a'b"));
    QCOMPARE(form->Denetimleri().BulKutusu->text(), QStringLiteral("a´b"));
    QVERIFY(form->Denetimleri().BulButonu->isEnabled() && form->Denetimleri().TemizleButonu->isEnabled() && form->Denetimleri().TumundeBulButonu->isEnabled());
    // Any text in the box turns the three buttons on and the settings menus off. The two groups
    // switch in opposite directions.
    QVERIFY(!form->Denetimleri().AyarlarMenusu->isEnabled() && !form->Denetimleri().AyarlarMenusu1->isEnabled());
    // "a´b" has three characters, so three Backspaces empty the box and must bring back the state
    // from before the typing.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form->Denetimleri().BulKutusu, Qt::Key_Backspace);
    QVERIFY(!form->Denetimleri().BulButonu->isEnabled() && !form->Denetimleri().TemizleButonu->isEnabled() && !form->Denetimleri().TumundeBulButonu->isEnabled());
    QVERIFY(form->Denetimleri().AyarlarMenusu->isEnabled() && form->Denetimleri().AyarlarMenusu1->isEnabled());
    QCOMPARE(form->Denetimleri().BulKutusu->maxLength(), 25);
}

// boyanan lists the painted stretches in text order, including the blank that Bul paints in front
// of a word. imlec is the index of the last hit's first letter, without that blank. In the first
// row "kitap" stands at 3, 16 and 47, so the cursor belongs at 47 while the painting begins at 2,
// 15 and 46.
void SinaMetinArama::bul_data()
{
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<QStringList>("boyanan");
    QTest::addColumn<int>("imlec");
    // "Bu kitap güzel. Kitap ve kitaplar\nikinci satır kitap sonu"
    QTest::newRow("iki kez, buyuk harf de") << QStringLiteral("Işık Üzerine") << QStringLiteral("kitap")
        << QStringList{QStringLiteral(" kitap"), QStringLiteral(" Kitap"), QStringLiteral(" kitap")} << 47;
    // The word starts at 41, after "ikinci" and a blank, counting the line break at 33 as one
    // character. The capitals also show that letter case does not matter.
    QTest::newRow("satir sonundan sonra") << QStringLiteral("Işık Üzerine") << QStringLiteral("SATIR")
        << QStringList{QStringLiteral(" satır")} << 41;
    // "Karda ışık ve gölge.\nIŞIK yine."
    QTest::newRow("Turkce buyuk harf, satir basinda da") << QStringLiteral("Kış Notları") << QStringLiteral("IŞIK")
        << QStringList{QStringLiteral(" ışık"), QStringLiteral("IŞIK")} << 21;
    // A word at the text's edges, or next to punctuation or a line break,
    // is a whole word too.
    QTest::newRow("basta") << QStringLiteral("Işık Üzerine") << QStringLiteral("bu")
        << QStringList{QStringLiteral("Bu")} << 0;
    // "güzel" covers 9 to 13 and the full stop at 14 ends the word without being painted.
    QTest::newRow("noktadan once") << QStringLiteral("Işık Üzerine") << QStringLiteral("güzel")
        << QStringList{QStringLiteral(" güzel")} << 9;
    // "kitaplar" covers 25 to 32 and the line break at 33 ends it. The shorter "kitap" in the
    // first row must not paint the beginning of this word.
    QTest::newRow("satir sonunda ve basinda") << QStringLiteral("Işık Üzerine") << QStringLiteral("kitaplar")
        << QStringList{QStringLiteral(" kitaplar")} << 25;
    // The word starts at 53 and runs to the last character of the text, so nothing follows that
    // could mark its end.
    QTest::newRow("sonda") << QStringLiteral("Işık Üzerine") << QStringLiteral("sonu")
        << QStringList{QStringLiteral(" sonu")} << 53;
}

void SinaMetinArama::bul()
{
    QFETCH(QString, baslik);
    QFETCH(QString, sozcuk);
    QFETCH(QStringList, boyanan);
    QFETCH(int, imlec);
    Sec(form, QStringLiteral("Ahmet Işık"), baslik);
    form->Denetimleri().BulKutusu->setText(sozcuk);
    form->Denetimleri().BulButonu->click();
    QVERIFY(o->Mesajlar().empty());
    // Bul leaves a bare cursor before the last hit and selects nothing, unlike F3, which selects
    // the hit it moves to. These checks stand before Boyananlar, which moves the selection while
    // it reads.
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->SelLength(), 0);
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->SelStart(), imlec);
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu), boyanan);
    // Again: the same places, painted again.
    form->Denetimleri().BulButonu->click();
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu), boyanan);
    // Another article comes without the highlight.
    form->Denetimleri().MakaleListesi->setCurrentRow(form->Denetimleri().MakaleListesi->currentRow() == 0 ? 1 : 0);
    // The row change goes to 1 from row 0 and to 0 from elsewhere, so it shows another article
    // wherever the first one was listed. The word is still in the box, yet nothing may be painted.
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu), QStringList{});
}

// mesaj is the number of the expected text in the string table, and odak is the objectName of the
// control that must have the focus afterwards. With no article shown that is the article list;
// when the word is at fault it is the search box, ready for a correction.
void SinaMetinArama::bulUyarilari_data()
{
    QTest::addColumn<bool>("makaleVar");
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<int>("mesaj");
    QTest::addColumn<QString>("odak");
    QTest::newRow("makale yok") << false << QStringLiteral("kitap") << 205 << QStringLiteral("MakaleListesi");
    QTest::newRow("tek harf") << true << QStringLiteral("k") << 206 << QStringLiteral("BulKutusu");
    // Only inside longer words: no whole word.
    QTest::newRow("sozcuk icinde") << true << QStringLiteral("kita") << 210 << QStringLiteral("BulKutusu");
    QTest::newRow("sozcuk sonunda") << true << QStringLiteral("ncı") << 210 << QStringLiteral("BulKutusu");
}

void SinaMetinArama::bulUyarilari()
{
    QFETCH(bool, makaleVar);
    QFETCH(QString, sozcuk);
    QFETCH(int, mesaj);
    QFETCH(QString, odak);
    if (makaleVar)
        Sec(form, QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    else
        form->Denetimleri().MakaleListesi->setCurrentRow(-1);
    // Checks the starting point of the row: the view is empty exactly when no article is chosen.
    // Otherwise the message could come for another reason than the one the row names.
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->Text().isEmpty(), !makaleVar);
    form->Denetimleri().BulKutusu->setText(sozcuk);
    form->Denetimleri().BulButonu->click();
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, Dizge(Dz(mesaj)));
    QCOMPARE(o->Mesajlar()[0].bicim, 64);
    QVERIFY(o->Mesajlar()[0].ortalandi);
    // Waits for the focus instead of reading it once, as it may arrive only after events have run.
    // With no focused widget the name is empty, so the comparison fails without touching a null
    // pointer.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), odak);
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu), QStringList{});
}

void SinaMetinArama::enterBulur()
{
    Sec(form, QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    form->Denetimleri().BulKutusu->setFocus();
    QTest::keyClick(form->Denetimleri().BulKutusu, Qt::Key_Return);   // empty: nothing
    QVERIFY(o->Mesajlar().empty());
    // Two letters are enough for a search, whereas the single "k" in bulUyarilari is refused. "ve"
    // stands once in this article as a word of its own.
    QTest::keyClicks(form->Denetimleri().BulKutusu, QStringLiteral("ve"));
    QTest::keyClick(form->Denetimleri().BulKutusu, Qt::Key_Return);
    QVERIFY(o->Mesajlar().empty());
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu), QStringList{QStringLiteral(" ve")});
}

void SinaMetinArama::tumundeBul()
{
    form->Denetimleri().BulKutusu->setText(QStringLiteral("kitap"));
    form->Denetimleri().TumundeBulButonu->click();
    QVERIFY(form->AramaSonucuKipi());
    // Four articles of the small collection contain "kitap". The list, the label and the total
    // must agree on that number, so adding such an article to the collection changes this test and
    // aramadaDuzeltme.
    QCOMPARE(form->Denetimleri().MakaleListesi->count(), 4);
    QCOMPARE(form->Denetimleri().Etiket[5]->text(), QStringLiteral("4 makale bulundu!"));
    QCOMPARE(form->Denetimleri().ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 4"));
    // The first result is chosen without a click, and the author list moves to its author, though
    // no author was picked beforehand.
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), QStringLiteral("Dağ Yolu"));
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), QStringLiteral("Ali Veli"));
    // The search in all articles paints just the matched letters, while Bul also paints the blank
    // in front.
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu), QStringList{QStringLiteral("kitap")});
    // Finding by author makes no sense among results of several authors, so those controls are
    // off. Both search buttons are off too, until the word changes.
    for (QWidget *w : std::initializer_list<QWidget *>{form->Denetimleri().Altlik, form->Denetimleri().YazarBulKutusu, form->Denetimleri().Etiket[0],
                                                       form->Denetimleri().Etiket[1], form->Denetimleri().BulButonu, form->Denetimleri().TumundeBulButonu})
        QVERIFY(!w->isEnabled());
    QVERIFY(form->Denetimleri().CikisButonu->isEnabled() && form->Denetimleri().TemizleButonu->isEnabled());
    // A null pointer means that each override cursor set during the search was also restored. One
    // left over would stay on the whole application.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Another found article: its author follows, every occurrence painted,
    // inside longer words too.
    form->Denetimleri().MakaleListesi->setCurrentRow(1);
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), QStringLiteral("Işık Üzerine"));
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), QStringLiteral("Ahmet Işık"));
    // The third stretch comes from "kitaplar", of which only the five matching letters are
    // painted. Bul would skip that word altogether.
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu),
             (QStringList{QStringLiteral("kitap"), QStringLiteral("Kitap"), QStringLiteral("kitap"), QStringLiteral("kitap")}));
    // Choosing an author does nothing in this mode.
    form->Denetimleri().YazarListesi->setCurrentRow(4);
    QCOMPARE(form->Denetimleri().MakaleListesi->count(), 4);
    // A changed word enables the buttons again.
    form->Denetimleri().BulKutusu->setText(QStringLiteral("KİTAPLAR"));
    QVERIFY(form->Denetimleri().TumundeBulButonu->isEnabled());
    form->Denetimleri().TumundeBulButonu->click();
    // The longer word narrows the four results to two. Its capital İ must match the small i of
    // "kitaplar", which is the Turkish pairing and not the plain Latin one.
    QCOMPARE(form->Denetimleri().MakaleListesi->count(), 2);
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), QStringLiteral("Işık Üzerine"));
}

// The opening bracket means something in many pattern languages, but here it must behave as a
// character that is simply not found. An empty result still enters the results mode and is told by
// the label, without the message box that Bul shows.
void SinaMetinArama::tumundeBulunamadi()
{
    form->Denetimleri().BulKutusu->setText(QStringLiteral("[bulunmaz"));
    form->Denetimleri().TumundeBulButonu->click();
    QVERIFY(o->Mesajlar().empty());
    QVERIFY(form->AramaSonucuKipi());
    QCOMPARE(form->Denetimleri().MakaleListesi->count(), 0);
    QVERIFY(form->Denetimleri().MakaleMetniKutusu->Text().isEmpty());
    QCOMPARE(form->Denetimleri().Etiket[5]->text(), QStringLiteral("makale bulunamadı!"));
    QCOMPARE(form->Denetimleri().ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 0"));
    QTRY_VERIFY(form->Denetimleri().BulKutusu->hasFocus());
}

// Many results: the list holds their numbers and reads each title as it
// shows it, in the store's order; equal titles of two authors stay apart,
// and a beginning typed in the find box is found.
void SinaMetinArama::cokSonucTembelOkunur()
{
    // The articles go straight into the store, past the form, which makes adding 602 of them quick
    // but leaves the form's lists out of date until they are loaded again.
    Veritabani *vt = VeritabaniModulu::AcikVeritabani();
    std::vector<Makale> m;
    // Titles run downwards from "Zümrüt 599" to "Zümrüt 000" while the authors alternate: i = 0
    // gives 599 to "Öbür Yazar", i = 1 gives 598 to "Bir Yazar". The order of adding thus differs
    // from the order of the titles.
    for (int i = 0; i < 600; ++i)
        m.push_back(Makale{i % 2 ? QStringLiteral("Bir Yazar") : QStringLiteral("Öbür Yazar"), QStringLiteral("Zümrüt %1").arg(599 - i, 3, 10, QLatin1Char('0')),
                           QStringLiteral("zümrüt taşı %1").arg(i), QStringLiteral("Yer"), {}});
    m.push_back(Makale{QStringLiteral("Bir Yazar"), QStringLiteral("Aynı Başlık"), QStringLiteral("birinin zümrüdü"), QStringLiteral("Yer"), {}});
    m.push_back(Makale{QStringLiteral("Öbür Yazar"), QStringLiteral("Aynı Başlık"), QStringLiteral("öbürünün zümrüdü"), QStringLiteral("Yer"), {}});
    vt->TopluEkle(m);
    form->YazarListesiYukle();
    form->Denetimleri().BulKutusu->setText(QStringLiteral("zümr"));
    form->Denetimleri().TumundeBulButonu->click();
    // The expected rows come from the store's own search, so the test compares the list with the
    // store's order without fixing that order itself. The size is checked as well: 600 numbered
    // titles and the two equal ones make 602.
    const auto beklenen = vt->MetniIcerenMakaleler(QStringLiteral("zümr"));
    QCOMPARE(form->Denetimleri().MakaleListesi->count(), int(beklenen.size()));
    QCOMPARE(beklenen.size(), size_t(602));
    // A sample is enough: the first three rows, one in the middle and the last, whose index is 601
    // for 602 rows.
    for (int i : {0, 1, 2, 300, 601})
        QCOMPARE(form->Denetimleri().MakaleListesi->Metin(i), beklenen[size_t(i)].baslik);
    // The first two rows are the pair with the same title. Only the author tells them apart, so
    // the chosen author, the text and the author list must each follow the row and not the title.
    for (int i : {0, 1}) {
        form->Denetimleri().MakaleListesi->setCurrentRow(i);
        QCOMPARE(form->SeciliYazar(), beklenen[size_t(i)].yazar);
        QCOMPARE(form->Denetimleri().MakaleMetniKutusu->Text(), vt->BasligaGore(QStringLiteral("Aynı Başlık"), beklenen[size_t(i)].yazar)->MakaleMetni);
        QCOMPARE(Secili(form->Denetimleri().YazarListesi), beklenen[size_t(i)].yazar);
    }
    // Ten titles, 420 to 429, begin with the typed text and the first in the list's order must be
    // chosen. Row 420 has not been shown before, so the search must also reach titles that were
    // not yet read for display.
    form->Denetimleri().MakaleBulKutusu->setText(QStringLiteral("zümrüt 42"));
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), QStringLiteral("Zümrüt 420"));
    QVERIFY(form->AramaSonucuKipi());
}

void SinaMetinArama::tumundeKisaSozcuk()
{
    // The view's text before the search, compared at the end: a refused word must leave the mode,
    // and what is shown, untouched.
    const QString once = form->Denetimleri().MakaleMetniKutusu->Text();
    form->Denetimleri().BulKutusu->setText(QStringLiteral("k"));
    form->Denetimleri().TumundeBulButonu->click();
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, Dizge(Dz::AranacakSozcukEnAz));
    QVERIFY(!form->AramaSonucuKipi());
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->Text(), once);
}

// The button and emptying the box end the mode alike.
void SinaMetinArama::temizle_data()
{
    QTest::addColumn<bool>("dugme");
    QTest::newRow("dugme") << true;
    QTest::newRow("kutu bosaltilir") << false;
}

void SinaMetinArama::temizle()
{
    QFETCH(bool, dugme);
    form->Denetimleri().BulKutusu->setText(QStringLiteral("kitap"));
    form->Denetimleri().TumundeBulButonu->click();
    QVERIFY(form->AramaSonucuKipi());
    if (dugme)
        form->Denetimleri().TemizleButonu->click();
    else
        form->Denetimleri().BulKutusu->clear();
    QVERIFY(!form->AramaSonucuKipi());
    QVERIFY(form->Denetimleri().YazarBulKutusu->isEnabled() && form->Denetimleri().Etiket[0]->isEnabled() && form->Denetimleri().Etiket[1]->isEnabled());
    // Ending the mode does not return to an earlier author. Nothing is chosen and the article list
    // is empty until the user picks an author.
    QCOMPARE(Secili(form->Denetimleri().YazarListesi), QString());
    QCOMPARE(form->Denetimleri().MakaleListesi->count(), 0);
    QVERIFY(form->Denetimleri().MakaleMetniKutusu->Text().isEmpty());
    QCOMPARE(form->Denetimleri().ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 0"));
    // The label that held the number of results gets its caption back. The ampersand is Qt's mark
    // for the shortcut letter, and text() returns it along with the rest.
    QCOMPARE(form->Denetimleri().Etiket[5]->text(), QStringLiteral("Bulunacak Söz&cük"));
    QVERIFY(form->Denetimleri().BulKutusu->text().isEmpty());
    QVERIFY(!form->Denetimleri().BulButonu->isEnabled() && !form->Denetimleri().TemizleButonu->isEnabled() && !form->Denetimleri().TumundeBulButonu->isEnabled());
    QVERIFY(form->Denetimleri().AyarlarMenusu->isEnabled() && form->Denetimleri().AyarlarMenusu1->isEnabled());
    QTRY_VERIFY(form->Denetimleri().BulKutusu->hasFocus());
    // Browsing works again.
    form->Denetimleri().YazarListesi->setCurrentRow(1);
    // In the results mode choosing an author left the list alone. That it fills again, with the
    // first title chosen, shows that the mode has really ended.
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), QStringLiteral("Dağ Yolu"));
}

// Boundaries and apostrophes as a reader sees them: Bul paints the word
// and the search in all articles finds the same article, its highlight
// painting what the matcher matched.
void SinaMetinArama::sinirlarVeKesme_data()
{
    // The two expected lists differ for a reason: Bul wants whole words and paints a plain blank
    // in front, while the search in all articles matches a pattern and paints only what matched.
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<QStringList>("bulBoyar");
    QTest::addColumn<QStringList>("tumundeBoyar");
    QTest::newRow("kesme isareti, kutunun ´ ile") << QStringLiteral("Türkiye´nin")
        << QStringList{QStringLiteral("Türkiye'nin"), QStringLiteral(" Türkiye’nin")}
        << QStringList{QStringLiteral("Türkiye'nin"), QStringLiteral("Türkiye’nin")};
    // The apostrophe ends the word, so "Türkiye" counts as whole although "nin" follows, and the
    // ending stays unpainted. The straight and the curly apostrophe act alike.
    QTest::newRow("kesmeden once") << QStringLiteral("türkiye")
        << QStringList{QStringLiteral("Türkiye"), QStringLiteral(" Türkiye")}
        << QStringList{QStringLiteral("Türkiye"), QStringLiteral("Türkiye")};
    // Only the first of the three has a plain blank before it. The tab and the no-break space also
    // separate words, but they are not painted.
    QTest::newRow("virgul, sekme, bolunmez bosluk") << QStringLiteral("sınır")
        << QStringList{QStringLiteral(" sınır"), QStringLiteral("sınır"), QStringLiteral("sınır")}
        << QStringList{QStringLiteral("sınır"), QStringLiteral("sınır"), QStringLiteral("sınır")};
    // Bul takes ? and * as they stand and finds nothing. In the other search ? is one letter and *
    // a run of them: s, ı, n, ı, r. The three words remain three hits, so the star does not run on
    // from one into the next.
    QTest::newRow("joker") << QStringLiteral("s?n*r")
        << QStringList{}
        << QStringList{QStringLiteral("sınır"), QStringLiteral("sınır"), QStringLiteral("sınır")};
    // Here the star stands for more than one letter: "ül", then "ke", then "ler".
    QTest::newRow("joker, yildizla uzayan") << QStringLiteral("ül*ler")
        << QStringList{}
        << QStringList{QStringLiteral("ülkeler")};
}

void SinaMetinArama::sinirlarVeKesme()
{
    QFETCH(QString, sozcuk);
    QFETCH(QStringList, bulBoyar);
    QFETCH(QStringList, tumundeBoyar);
    const QString metin = QStringLiteral("Türkiye'nin sınır,\tsınır\u00A0sınır. Komşu ülkeler ve Türkiye’nin");
    // Added directly to the store, so the author list must be loaded again before Sec can find the
    // new author.
    VeritabaniModulu::AcikDepo()->Ekle(Makale{QStringLiteral("Nur Sınır"), QStringLiteral("Sınırlar"), metin,
                                                     QStringLiteral("Ankara"), QString()});
    form->YazarListesiYukle();
    Sec(form, QStringLiteral("Nur Sınır"), QStringLiteral("Sınırlar"));
    form->Denetimleri().BulKutusu->setText(sozcuk);
    form->Denetimleri().BulButonu->click();
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu), bulBoyar);
    // Rows in which Bul finds no whole word expect exactly one message, the others none. The word
    // stays in the box afterwards, so the next search can use it.
    QCOMPARE(o->Mesajlar().size(), size_t(bulBoyar.isEmpty() ? 1 : 0));
    form->Denetimleri().TumundeBulButonu->click();
    QVERIFY(form->AramaSonucuKipi());
    // The new article must be the only result, so the small collection may not contain any of the
    // words used in these rows.
    QCOMPARE(Girdiler(form->Denetimleri().MakaleListesi), QStringList{QStringLiteral("Sınırlar")});
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu), tumundeBoyar);
}

// Editing a found article: the list and the view show what was stored,
// found again by the same search.
void SinaMetinArama::aramadaDuzeltme()
{
    form->Denetimleri().BulKutusu->setText(QStringLiteral("kitap"));
    form->Denetimleri().TumundeBulButonu->click();
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), QStringLiteral("Dağ Yolu"));
    // The steps are handed over before the menu action is triggered, because a modal form holds up
    // the caller until it closes. The new text keeps the word "kitap"; without it the article
    // would drop out of the repeated search.
    ModaldaYap<DegistirFormu>([](DegistirFormu *f) {
        f->AlanDenetimleri().MakaleBasligiKutusu->setText(QStringLiteral("Yeni Yol"));
        f->AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QStringLiteral("Değişti: kitap yine burada."));
        f->Denetimleri().KaydetDugmesi->click();
    });
    form->Denetimleri().MakeleDegistirMenusu->trigger();
    QVERIFY(form->AramaSonucuKipi());
    QVERIFY(!Girdiler(form->Denetimleri().MakaleListesi).contains(QStringLiteral("Dağ Yolu")));
    QVERIFY(Girdiler(form->Denetimleri().MakaleListesi).contains(QStringLiteral("Yeni Yol")));
    QCOMPARE(Secili(form->Denetimleri().MakaleListesi), QStringLiteral("Yeni Yol"));
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->Text(), QStringLiteral("Değişti: kitap yine burada."));
    QCOMPARE(Boyananlar(form->Denetimleri().MakaleMetniKutusu), QStringList{QStringLiteral("kitap")});
    // Still four: the article was changed in place and not stored a second time under its new
    // title.
    QCOMPARE(form->Denetimleri().ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 4"));
}

// Where the hits stand under each mode, as the view paints them: whole
// words for Bul, the pattern for the search in all articles; positions are
// the text's own, also where the marks were folded away.
void SinaMetinArama::kipliYerler_data()
{
    QTest::addColumn<bool>("desen");   // the search in all articles' reading
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<bool>("harfsiz");
    QTest::addColumn<bool>("ekleriyle");
    QTest::addColumn<QStringList>("bulunanlar");   // the text of each hit, in order
    QTest::newRow("bul, duz") << false << QStringLiteral("kitap") << false << false << QStringList{QStringLiteral("kitap")};
    // With endings allowed, "Kitabı" counts as a form of "kitap" although its p has become b, and
    // each hit covers the whole inflected word.
    QTest::newRow("bul, ekleriyle") << false << QStringLiteral("kitap") << false << true
                                    << QStringList{QStringLiteral("Kitabı"), QStringLiteral("kitaplar"), QStringLiteral("kitap")};
    QTest::newRow("bul, harfsiz") << false << QStringLiteral("cagri") << true << false << QStringList{QStringLiteral("Çağrı")};
    // Both modes together: the plain letters match Ç, ğ and ı, and the word looked for may carry
    // an ending itself. "cagrilar" finds "Çağrı'nın", a different form of the same word, and the
    // hit includes the part after the apostrophe.
    QTest::newRow("bul, ikisi") << false << QStringLiteral("cagrilar") << true << true << QStringList{QStringLiteral("Çağrı'nın")};
    // The first hit is the beginning of "kitaplar", the second the word itself. "Kitabı" is
    // missing because without endings its b does not match p.
    QTest::newRow("tumunde, duz") << true << QStringLiteral("kitap") << false << false
                                  << QStringList{QStringLiteral("kitap"), QStringLiteral("kitap")};
    QTest::newRow("tumunde, ekleriyle") << true << QStringLiteral("kitap") << false << true
                                        << QStringList{QStringLiteral("Kitabı"), QStringLiteral("kitaplar"), QStringLiteral("kitap")};
    // The question mark stands for the a, while c and g match Ç and ğ. The hit stops where the
    // pattern stops, after four letters.
    QTest::newRow("tumunde, harfsiz desen") << true << QStringLiteral("c?gr") << true << false << QStringList{QStringLiteral("Çağr")};
}

void SinaMetinArama::kipliYerler()
{
    QFETCH(bool, desen);
    QFETCH(QString, sozcuk);
    QFETCH(bool, harfsiz);
    QFETCH(bool, ekleriyle);
    QFETCH(QStringList, bulunanlar);
    const QString metin = QStringLiteral("Kitabı ve kitaplar; Çağrı'nın kitap.");
    // Two plain booleans set by position: letters first, endings second. Swapped, they would still
    // compile and test the wrong mode.
    const TurkceSozcukler::Kip kip{harfsiz, ekleriyle};
    const auto yerler = desen ? AramaModulu::DesenYerleri(metin, sozcuk, kip) : AramaModulu::SozcukYerleri(metin, sozcuk, kip);
    QStringList gelen;
    // The second value of each pair is a length, not an end position. Cutting from the original
    // text shows a wrong offset at once as a wrong word.
    for (const auto &[yerBasi, boy] : yerler)
        gelen << metin.mid(yerBasi, boy);
    QCOMPARE(gelen, bulunanlar);
}

// The two boxes under the search word, ticked by a click: both searches
// follow them, and a restart finds them as they were left.
void SinaMetinArama::turkceKipler()
{
    QVERIFY(!form->Denetimleri().HarfsizKutusu->isChecked() && !form->Denetimleri().EkleriyleKutusu->isChecked());   // off at the first start
    form->Denetimleri().BulKutusu->setText(QStringLiteral("kitabı"));
    QTest::mouseClick(form->Denetimleri().TumundeBulButonu, Qt::LeftButton);
    // The number of results with both boxes off, against which the search with endings is
    // measured.
    const int duz = form->Denetimleri().MakaleListesi->count();
    // Emptying the box is needed before the second search. The button stays off after a search
    // until the word changes, and setting the same word again would not be a change.
    form->TemizleButonu_Click();
    // The click goes to the left edge at half height, where the tick box is drawn. The middle of a
    // widened control, which is the default target, may lie outside the part that reacts.
    QTest::mouseClick(form->Denetimleri().EkleriyleKutusu, Qt::LeftButton, {}, QPoint(4, form->Denetimleri().EkleriyleKutusu->height() / 2));
    QVERIFY(form->Denetimleri().EkleriyleKutusu->isChecked());
    form->Denetimleri().BulKutusu->setText(QStringLiteral("kitabı"));
    QTest::mouseClick(form->Denetimleri().TumundeBulButonu, Qt::LeftButton);
    QVERIFY2(form->Denetimleri().MakaleListesi->count() > duz, qPrintable(QString::number(duz)));
    // The article shown paints the inflected forms too.
    QVERIFY(form->Denetimleri().MakaleMetniKutusu->Text().contains(QStringLiteral("itap"), Qt::CaseInsensitive));
    form->TemizleButonu_Click();
    QTest::mouseClick(form->Denetimleri().HarfsizKutusu, Qt::LeftButton, {}, QPoint(4, form->Denetimleri().HarfsizKutusu->height() / 2));
    // A new form on the same store stands in for a restart. It is put into the same member, so
    // cleanup deletes this one.
    delete form;
    form = new AnaForm(VeritabaniModulu::AcikDepo());
    form->Goster();
    QVERIFY(form->Denetimleri().HarfsizKutusu->isChecked() && form->Denetimleri().EkleriyleKutusu->isChecked());
    // The ticks outlive the form, as just shown, so they are taken off again before the test ends.
    form->Denetimleri().HarfsizKutusu->setChecked(false);
    form->Denetimleri().EkleriyleKutusu->setChecked(false);
}

// F3 and Shift+F3, and a second Enter with the word unchanged, move from
// hit to hit in the article shown, wrapping at the ends; the label says
// which hit is shown.
void SinaMetinArama::isabettenIsabete()
{
    Sec(form, QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    form->Denetimleri().BulKutusu->setText(QStringLiteral("kitap"));
    form->Denetimleri().BulKutusu->setFocus();
    QTest::keyClick(form->Denetimleri().BulKutusu, Qt::Key_Return);   // the first Enter runs Bul
    const QString metin = form->Denetimleri().MakaleMetniKutusu->Text();
    // The expected places come from the same function that kipliYerler checks, not from fixed
    // numbers. In this article they are 3, 16 and 47, so n is "3".
    const auto yerler = AramaModulu::SozcukYerleri(metin, QStringLiteral("kitap"));
    // With a single hit, first, next and last would be the same place and the steps below would
    // prove nothing.
    QVERIFY(yerler.size() >= 2);
    const QString n = QString::number(yerler.size());
    // Bul leaves the cursor at the last hit, so the label starts at "3 / 3" and not at "1 / 3".
    QCOMPARE(form->Denetimleri().IsabetEtiketi->text(), n + QStringLiteral(" / ") + n);
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->SelStart(), int(yerler.back().first));
    QTest::keyClick(form, Qt::Key_F3);   // past the last: the first, selected
    QCOMPARE(form->Denetimleri().IsabetEtiketi->text(), QStringLiteral("1 / ") + n);
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->SelStart(), int(yerler.front().first));
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->SelText().toLower(), QStringLiteral("kitap"));
    // The same key that started the search now moves on, because the word has not changed since.
    // It goes from the first hit at 3 to the second at 16.
    QTest::keyClick(form->Denetimleri().BulKutusu, Qt::Key_Return);   // the word unchanged: the next
    QCOMPARE(form->Denetimleri().IsabetEtiketi->text(), QStringLiteral("2 / ") + n);
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->SelStart(), int(yerler[1].first));
    QTest::keyClick(form, Qt::Key_F3, Qt::ShiftModifier);
    // From the second hit, one step back reaches the first and another wraps round to the last.
    QTest::keyClick(form, Qt::Key_F3, Qt::ShiftModifier);   // before the first: the last
    QCOMPARE(form->Denetimleri().IsabetEtiketi->text(), n + QStringLiteral(" / ") + n);
    form->TemizleButonu_Click();
    QVERIFY(form->Denetimleri().IsabetEtiketi->text().isEmpty());
}

// Search results show each title with the number of hits the article view
// counts for it, where the whole fits; the titles themselves stay as they were.
void SinaMetinArama::isabetSayilari()
{
    // With endings allowed the count includes inflected forms, so the numbers in the list have to
    // follow the same mode as the article view.
    form->Denetimleri().EkleriyleKutusu->setChecked(true);
    form->Denetimleri().BulKutusu->setText(QStringLiteral("kitap"));
    form->Denetimleri().TumundeBulButonu->click();
    QVERIFY(form->Denetimleri().MakaleListesi->count() >= 2);
    auto *temsilci = dynamic_cast<SayiliSatirTemsilcisi *>(form->Denetimleri().MakaleListesi->itemDelegate());
    QVERIFY(temsilci);
    // Asks the delegate for the text it would draw in a row. The row's rectangle is read anew on
    // each call, because its width decides whether the number fits and the list is made narrower
    // further down.
    auto gorunen = [&](int satir) {
        QStyleOptionViewItem s;
        s.initFrom(form->Denetimleri().MakaleListesi);
        s.widget = form->Denetimleri().MakaleListesi;
        s.rect = form->Denetimleri().MakaleListesi->visualRect(form->Denetimleri().MakaleListesi->model()->index(satir, 0));
        return temsilci->Gorunen(s, form->Denetimleri().MakaleListesi->model()->index(satir, 0));
    };
    QStringList basliklar;
    for (int i = 0; i < form->Denetimleri().MakaleListesi->count(); ++i) {
        // Choosing the row shows the article, which sets the label. The total after the slash is
        // thus counted by the view, independently of the number in the list.
        form->Denetimleri().MakaleListesi->setCurrentRow(i);
        const QString etiket = form->Denetimleri().IsabetEtiketi->text();
        // Takes what follows the separator: "3 / 3" gives "3". A label without a separator gives
        // an empty string, which the next check reports.
        const QString toplam = etiket.section(QStringLiteral(" / "), 1);
        QVERIFY2(!toplam.isEmpty(), qPrintable(etiket));
        const QString listedekiBaslik = form->Denetimleri().MakaleListesi->Metin(i);
        QCOMPARE(gorunen(i), listedekiBaslik + QStringLiteral(" (") + toplam + QLatin1Char(')'));
        basliklar << listedekiBaslik;
    }
    // No room: the title alone.
    form->Denetimleri().MakaleListesi->resize(form->Denetimleri().MakaleListesi->fontMetrics().horizontalAdvance(basliklar[0]) + 12
                                    + 2 * form->Denetimleri().MakaleListesi->frameWidth(),
                                form->Denetimleri().MakaleListesi->height());
    // The list is now as wide as the first title plus 12 pixels inside its frame, too little for
    // the blank, the brackets and the number. Pending events run first, so that the row's
    // rectangle has the new width.
    QApplication::processEvents();
    QCOMPARE(gorunen(0), basliklar[0]);
    // Back to an author's titles: no numbers.
    form->TemizleButonu_Click();
    QVERIFY(!form->AramaSonucuKipi());
    Sec(form, QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    const int satir = form->Denetimleri().MakaleListesi->currentRow();
    // The list has its narrow width here, so the plain title is expected on two grounds: no
    // results mode and no room.
    QCOMPARE(gorunen(satir), form->Denetimleri().MakaleListesi->Metin(satir));
    form->Denetimleri().EkleriyleKutusu->setChecked(false);
}

// Supplies main with an application object and runs the private slots as tests. A slot ending in
// _data provides the rows for the test of the same name.
QTEST_MAIN(SinaMetinArama)
