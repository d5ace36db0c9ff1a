// The rules of the add and edit windows' fields: title case, dates, typed
// keys, leaving a field, and the save checks.
#include "sina_alan_kurallari.h"

#include "SinaYardimcilari.h"

#include "articles/EkleFormu.h"
#include "base/DizgeTablosu.h"
#include "controls/ZenginMetinKutusu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "text/IlkHarfleriBuyut.h"
#include "text/TarihTanima.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// The environment of the running test, made by GiristeEkleFormu and released in cleanup. Tests
// reach the recorded messages and the answer queue through it.
std::unique_ptr<SinaOrtami> ortam;

// An add window in its entry state, over the small collection.
std::unique_ptr<EkleFormu> GiristeEkleFormu()
{
    // ortam must be empty here. make_unique builds the new environment before the assignment
    // destroys an old one, whose destructor would then clear the hooks just installed.
    ortam = std::make_unique<SinaOrtami>();
    ortam->KucukKoleksiyonuAc();
    auto f = std::make_unique<EkleFormu>(VeritabaniModulu::AcikDepo());
    f->show();
    // Keyboard focus goes only to widgets of the active window, and nearly every test below checks
    // hasFocus().
    QApplication::setActiveWindow(f.get());
    // Calls the button's handler directly to enter the entry state. The same button saves once the
    // window is in that state, which tarihDenetimi relies on.
    f->EkleKaydetButonu_Click();
    return f;
}

QWidget *Alan(EkleFormu *f, int i)
{
    // This order is the field number used throughout the data tables: 0 author, 1 title, 2 place,
    // 3 date, 4 body. Metin() and the window's Etiket array are indexed the same way, so a change
    // here must be made in Metin() and the tables too.
    const QList<QWidget *> alanlar = {f->AlanDenetimleri().YazarAdiListesi, f->AlanDenetimleri().MakaleBasligiKutusu, f->AlanDenetimleri().YayimYeriKutusu,
                                      f->AlanDenetimleri().YayimTarihiKutusu, f->AlanDenetimleri().MakaleMetniKutusu};
    return alanlar[i];
}

QString Metin(EkleFormu *f, int i)
{
    switch (i) {
    case 0: return f->AlanDenetimleri().YazarAdiListesi->currentText();
    case 1: return f->AlanDenetimleri().MakaleBasligiKutusu->text();
    case 2: return f->AlanDenetimleri().YayimYeriKutusu->text();
    case 3: return f->AlanDenetimleri().YayimTarihiKutusu->text();
    default: return f->AlanDenetimleri().MakaleMetniKutusu->Text();
    }
}

void Yaz(QWidget *hedef, const QString &metin)
{
    // Each letter travels as the event's text with an unknown key code, so Turkish letters arrive
    // unchanged whatever the keyboard layout. The text goes unit by unit, which suits these
    // samples but would split a surrogate pair.
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, hedef, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

void SinaAlanKurallari::cleanup()
{
    // Runs after each data row as well as each plain test. The collection is closed first because
    // resetting ortam removes the temporary folder that holds its file.
    VeritabaniModulu::VeritabaniniKapat();
    ortam.reset();
}

void SinaAlanKurallari::ilkHarfleriBuyut_data()
{
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("sonuc");
    // Pairs of input and expected result. The first letter after a space or tab is raised and the
    // rest lowered by Turkish rules (i and İ, ı and I); a hyphen or ´ starts no new word, so
    // "istanbul-ankara" gives "İstanbul-ankara". Outer spaces go, inner runs stay.
    const char *ornekler[][2] = {
        {"", ""}, {"   ", ""}, {"istanbul", "İstanbul"}, {"İZMİR", "İzmir"}, {"ISPARTA", "Isparta"},
        {"IĞDIR", "Iğdır"}, {"ıslak ırmak", "Islak Irmak"}, {"new york", "New York"}, {"ŞUBAT 2003", "Şubat 2003"},
        {"şubat 2003", "Şubat 2003"}, {"01 şubat 2003", "01 Şubat 2003"}, {"  iki   boşluk  ", "İki   Boşluk"},
        {"istanbul-ankara", "İstanbul-ankara"}, {"istanbul´da", "İstanbul´da"}, {"çANAKKALE", "Çanakkale"},
        {"a\tb", "A\tB"},
    };
    for (const auto &o : ornekler)
        QTest::newRow(o[0][0] ? o[0] : "(bos)") << QString::fromUtf8(o[0]) << QString::fromUtf8(o[1]);
}

void SinaAlanKurallari::ilkHarfleriBuyut()
{
    QFETCH(QString, girdi);
    QFETCH(QString, sonuc);
    // Kept to show that the call leaves its argument as it was.
    const QString once = girdi;
    QCOMPARE(IlkHarfleriBuyut(girdi), sonuc);
    QCOMPARE(girdi, once);
}

void SinaAlanKurallari::tarih_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("tarih");
    // A date needs at least a month and a year, and a given day must exist: 29 Şubat passes for
    // 2004, a leap year, and fails for 2003. Month names may be full or cut to three letters in
    // either case; a season, a lone year, a day and month without a year, or a misspelt month is
    // refused.
    const std::pair<const char *, bool> ornekler[] = {
        {"01.02.2003", true}, {"1.2.2003", true}, {"01/02/2003", true}, {"2003-02-01", true},
        {"Şubat 2003", true}, {"şubat 2003", true}, {"ŞUBAT 2003", true}, {"Şub 2003", true}, {"Ağu 1999", true},
        {"AĞUSTOS 1999", true}, {"01 Şubat 2003", true}, {"1 Oca 2010", true}, {"29 Şubat 2004", true},
        {"31 Aralık 1999", true}, {"ocak, 2001", true},
        {"31 Şubat 2003", false}, {"29 Şubat 2003", false}, {"31.04.2003", false}, {"Bahar 2003", false},
        {"Şubat", false}, {"2003", false}, {"Kış 2003", false}, {"13.13.2003", false}, {"Şubatt 2003", false},
        {"", false}, {"01 Şubat", false},
    };
    for (const auto &[m, t] : ornekler)
        QTest::newRow(m[0] ? m : "(bos)") << QString::fromUtf8(m) << t;
}

void SinaAlanKurallari::tarih()
{
    QFETCH(QString, metin);
    QFETCH(bool, tarih);
    QCOMPARE(TarihTanima::TarihMi(metin), tarih);
}

void SinaAlanKurallari::tusKurallari_data()
{
    QTest::addColumn<int>("alan");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("gorunen");
    // Typing turns ' into ´ in the four single-line fields and also raises the author and title,
    // with i becoming İ and ı becoming I. The body row shows that neither rule reaches the
    // article's text.
    QTest::newRow("yazar") << 0 << QStringLiteral("ali ışık'") << QStringLiteral("ALİ IŞIK´");
    QTest::newRow("baslik") << 1 << QStringLiteral("istanbul'da") << QStringLiteral("İSTANBUL´DA");
    QTest::newRow("yer") << 2 << QStringLiteral("istanbul'da") << QStringLiteral("istanbul´da");
    QTest::newRow("tarih") << 3 << QStringLiteral("bahar'03") << QStringLiteral("bahar´03");
    QTest::newRow("metin") << 4 << QStringLiteral("istanbul'da") << QStringLiteral("istanbul'da");
}

void SinaAlanKurallari::tusKurallari()
{
    QFETCH(int, alan);
    QFETCH(QString, yazilan);
    QFETCH(QString, gorunen);
    auto f = GiristeEkleFormu();
    Alan(f.get(), alan)->setFocus();
    Yaz(Alan(f.get(), alan), yazilan);
    QCOMPARE(Metin(f.get(), alan), gorunen);
    // Pasted text takes the same rule as typed text, in the author and the
    // title; a stored title keeps its own letters where nothing was pasted.
    if (alan < 4) {
        // The author field is a combo box, so pasting has to go to the line edit inside it; the
        // other three are line edits themselves.
        auto *satirKutusu = alan == 0 ? f->AlanDenetimleri().YazarAdiListesi->lineEdit() : qobject_cast<QLineEdit *>(Alan(f.get(), alan));
        QVERIFY(satirKutusu);
        QApplication::clipboard()->setText(QStringLiteral(" ali'nin"));
        satirKutusu->paste();
        // The cursor stands at the end after typing, so the paste is appended. Place and date keep
        // the pasted ' as it is, although a typed one would have become ´.
        QCOMPARE(Metin(f.get(), alan), gorunen + (alan < 2 ? QStringLiteral(" ALİ´NİN") : QStringLiteral(" ali'nin")));
        if (alan == 1) {
            // setText stands for a title loaded from the collection and leaves the cursor at the
            // end. Only the pasted part may be raised; "Eski başlık" must keep its small letters.
            satirKutusu->setText(QStringLiteral("Eski başlık"));
            satirKutusu->paste();
            QCOMPARE(satirKutusu->text(), QStringLiteral("Eski başlık ALİ´NİN"));
        }
    }
}

void SinaAlanKurallari::enterSonrakiAlana()
{
    auto f = GiristeEkleFormu();
    // The first pass also proves that entry starts in the author field, since nothing here sets
    // the focus. The last pass ends in the body, field 4.
    for (int i = 0; i < 4; ++i) {
        QTRY_VERIFY(Alan(f.get(), i)->hasFocus());
        QTest::keyClick(Alan(f.get(), i), Qt::Key_Return);
        QTRY_VERIFY(Alan(f.get(), i + 1)->hasFocus());
    }
    // The body takes Enter as a new line.
    Yaz(f->AlanDenetimleri().MakaleMetniKutusu, QStringLiteral("a"));
    QTest::keyClick(f->AlanDenetimleri().MakaleMetniKutusu, Qt::Key_Return);
    Yaz(f->AlanDenetimleri().MakaleMetniKutusu, QStringLiteral("b"));
    QCOMPARE(f->AlanDenetimleri().MakaleMetniKutusu->Text(), QStringLiteral("a\nb"));
    // Enter must have moved the focus without leaving any text behind in the four fields.
    for (int i = 0; i < 4; ++i)
        QVERIFY(Metin(f.get(), i).isEmpty());
}

void SinaAlanKurallari::ayrilmaKurallari_data()
{
    QTest::addColumn<int>("alan");
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("sonuc");
    // Author and title are only trimmed on leaving, and their inner double spaces stay; place and
    // date are put in title case as well.
    QTest::newRow("yazar") << 0 << QStringLiteral("  ali veli  ") << QStringLiteral("ali veli");
    QTest::newRow("baslik") << 1 << QStringLiteral("  bir  başlık ") << QStringLiteral("bir  başlık");
    QTest::newRow("yer") << 2 << QStringLiteral(" istanbul´da ") << QStringLiteral("İstanbul´da");
    QTest::newRow("tarih") << 3 << QStringLiteral(" şubat 2003 ") << QStringLiteral("Şubat 2003");
    // The body loses spaces at its ends but keeps line breaks: "  metin\n " becomes "metin\n". A
    // body of line breaks alone stays whole, while one of spaces alone becomes empty.
    QTest::newRow("metin bosluklari") << 4 << QStringLiteral("  metin\n ") << QStringLiteral("metin\n");
    QTest::newRow("metin yalniz satir sonu") << 4 << QStringLiteral("\n\n") << QStringLiteral("\n\n");
    QTest::newRow("metin yalniz bosluk") << 4 << QStringLiteral("   ") << QString();
}

void SinaAlanKurallari::ayrilmaKurallari()
{
    QFETCH(int, alan);
    QFETCH(QString, girdi);
    QFETCH(QString, sonuc);
    auto f = GiristeEkleFormu();
    QWidget *w = Alan(f.get(), alan);
    // The text is set by code and not typed, so the rules for keys do not run and the result shows
    // the leaving rule alone. That is why the author stays in small letters here.
    if (auto *k = qobject_cast<QLineEdit *>(w))
        k->setText(girdi);
    else if (auto *l = qobject_cast<QComboBox *>(w))
        l->setEditText(girdi);
    else
        f->AlanDenetimleri().MakaleMetniKutusu->TextAyarla(girdi);
    if (alan == 4)
        f->AlanDenetimleri().MakaleMetniKutusu->SelBoldAyarla(true);   // formats go when the body is left
    w->setFocus();
    QTRY_VERIFY(w->hasFocus());
    // Moving the focus to the button is what sets off the leaving rule; waiting for hasFocus()
    // makes sure it has happened before the text is read.
    f->Denetimleri().EkleKaydetButonu->setFocus();
    QTRY_VERIFY(f->Denetimleri().EkleKaydetButonu->hasFocus());
    QCOMPARE(Metin(f.get(), alan), sonuc);
    QCOMPARE(ortam->Mesajlar().size(), size_t(0));
    // Once the field is left, its label must have the window's ordinary text colour again.
    QCOMPARE(f->AlanDenetimleri().Etiket[alan]->palette().color(QPalette::WindowText), f->palette().color(QPalette::WindowText));
    // An empty result has no character whose format could be read, so the bold check is skipped
    // for it.
    if (alan == 4 && !sonuc.isEmpty()) {
        f->AlanDenetimleri().MakaleMetniKutusu->SelStartAyarla(0);
        f->AlanDenetimleri().MakaleMetniKutusu->SelLengthAyarla(1);
        QVERIFY(!f->AlanDenetimleri().MakaleMetniKutusu->SelBold());
    }
}

void SinaAlanKurallari::kayitDenetimleri_data()
{
    QTest::addColumn<QStringList>("alanlar");   // author, title, place, body
    // mesaj is the number of the expected text in the string table, 0 for none; odak is the field
    // that must get the focus, numbered as in Alan().
    QTest::addColumn<int>("mesaj");
    QTest::addColumn<int>("odak");
    QTest::newRow("yazar bos") << QStringList{{}, QStringLiteral("B"), QStringLiteral("Y"), QStringLiteral("m")} << 390 << 0;
    // An author of a single word is refused with a message of its own.
    QTest::newRow("yazar tek sozcuk") << QStringList{QStringLiteral("ALİ"), QStringLiteral("B"), QStringLiteral("Y"), QStringLiteral("m")} << 393 << 0;
    QTest::newRow("baslik bos") << QStringList{QStringLiteral("ALİ VELİ"), {}, QStringLiteral("Y"), QStringLiteral("m")} << 395 << 1;
    QTest::newRow("yer bos") << QStringList{QStringLiteral("ALİ VELİ"), QStringLiteral("B"), {}, QStringLiteral("m")} << 400 << 2;
    QTest::newRow("metin bos") << QStringList{QStringLiteral("ALİ VELİ"), QStringLiteral("B"), QStringLiteral("Y"), {}} << 405 << 4;
    // With several fields empty, only the first failure is reported, and the author comes before
    // the title.
    QTest::newRow("yazar ve baslik bos") << QStringList{{}, {}, {}, {}} << 390 << 0;
    // A lone line break counts as a filled body. The date is never set in this test, so this row
    // also shows that an empty one does not stop the save; odak is not read when no message is
    // due.
    QTest::newRow("hepsi dolu") << QStringList{QStringLiteral("ALİ VELİ"), QStringLiteral("B"), QStringLiteral("Y"), QStringLiteral("\n")} << 0 << -1;
}

void SinaAlanKurallari::kayitDenetimleri()
{
    QFETCH(QStringList, alanlar);
    QFETCH(int, mesaj);
    QFETCH(int, odak);
    auto f = GiristeEkleFormu();
    f->AlanDenetimleri().YazarAdiListesi->setEditText(alanlar[0]);
    f->AlanDenetimleri().MakaleBasligiKutusu->setText(alanlar[1]);
    f->AlanDenetimleri().YayimYeriKutusu->setText(alanlar[2]);
    f->AlanDenetimleri().MakaleMetniKutusu->TextAyarla(alanlar[3]);
    // The checks are called directly, without a click, and must return true exactly when the row
    // expects no message.
    QCOMPARE(f->KayitDenetimleri(), mesaj == 0);
    if (mesaj == 0) {
        QVERIFY(ortam->Mesajlar().empty());
        return;
    }
    QCOMPARE(ortam->Mesajlar().size(), size_t(1));
    QCOMPARE(ortam->Mesajlar()[0].metin, Dizge(Dz(mesaj)));
    QCOMPARE(ortam->Mesajlar()[0].bicim, 64);
    // The focus has to land on the field at fault, so that the user can correct it at once.
    QTRY_VERIFY(Alan(f.get(), odak)->hasFocus());
}

// Leaving the date field: recognised or empty passes; otherwise the
// question, where No keeps the focus and stops the click that moved it.
void SinaAlanKurallari::tarihDenetimi_data()
{
    QTest::addColumn<QString>("tarih");
    QTest::addColumn<int>("yanit");
    QTest::addColumn<bool>("soru");
    QTest::addColumn<bool>("kaldi");
    QTest::addColumn<QString>("sonuc");
    // A yanit of 0 queues no answer, as no question is expected. Spaces alone count as an empty
    // date and are stored as an empty string.
    QTest::newRow("bos") << QStringLiteral("   ") << 0 << false << false << QString();
    QTest::newRow("taninan") << QStringLiteral("01 şubat 2003") << 0 << false << false << QStringLiteral("01 Şubat 2003");
    // Yes accepts an unrecognised date, which still gets its title case; after No the text stays
    // just as it was typed, "bahar 2003".
    QTest::newRow("evet") << QStringLiteral("bahar 2003") << int(MesajYaniti::Evet) << true << false << QStringLiteral("Bahar 2003");
    QTest::newRow("hayir") << QStringLiteral("bahar 2003") << int(MesajYaniti::Hayir) << true << true << QStringLiteral("bahar 2003");
}

void SinaAlanKurallari::tarihDenetimi()
{
    QFETCH(QString, tarih);
    QFETCH(int, yanit);
    QFETCH(bool, soru);
    QFETCH(bool, kaldi);
    QFETCH(QString, sonuc);
    auto f = GiristeEkleFormu();
    // The other four fields are filled properly, so that only the date can hold back the save.
    f->AlanDenetimleri().YazarAdiListesi->setEditText(QStringLiteral("ALİ VELİ"));
    f->AlanDenetimleri().MakaleBasligiKutusu->setText(QStringLiteral("BAŞLIK"));
    f->AlanDenetimleri().YayimYeriKutusu->setText(QStringLiteral("Ankara"));
    f->AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QStringLiteral("metin"));
    f->AlanDenetimleri().YayimTarihiKutusu->setText(tarih);
    f->AlanDenetimleri().YayimTarihiKutusu->setFocus();
    QTRY_VERIFY(f->AlanDenetimleri().YayimTarihiKutusu->hasFocus());
    // The answer must be queued before the click, because the question is answered while the click
    // is still being handled.
    if (yanit)
        ortam->Yanitla({yanit});
    // A click on the save button moves the focus and saves, unless refused.
    QTest::mouseClick(f->Denetimleri().EkleKaydetButonu, Qt::LeftButton);
    QCOMPARE(ortam->Mesajlar().size(), size_t(soru ? 1 : 0));
    if (soru) {
        // The examples in quotes do not break across lines.
        QCOMPARE(QString(ortam->Mesajlar()[0].metin).replace(QChar::Nbsp, QLatin1Char(' ')), Dizge(Dz::LutfenTarihiDogruBicimde));
        QVERIFY(ortam->Mesajlar()[0].metin.contains(QStringLiteral("\"01\u00A0Şubat\u00A02003\"")));
    }
    // A completed save leaves the entry state, so still being in it means that the click was
    // stopped.
    QCOMPARE(f->GirisDurumunda(), kaldi);
    if (kaldi) {
        QTRY_VERIFY(f->AlanDenetimleri().YayimTarihiKutusu->hasFocus());
        QCOMPARE(f->AlanDenetimleri().YayimTarihiKutusu->text(), sonuc);
        // The cancel button leaves without the check.
        ortam->MesajlariTemizle();
        QTest::mouseClick(f->Denetimleri().IptalKapatButonu, Qt::LeftButton);
        QVERIFY(ortam->Mesajlar().empty());
        QVERIFY(!f->GirisDurumunda());
    } else {
        // Read back from the collection by the title typed above, which proves both that the save
        // took place and which form of the date was stored.
        const auto satir = VeritabaniModulu::AcikDepo()->BasligaGore(QStringLiteral("BAŞLIK"));
        QVERIFY(satir);
        QCOMPARE(satir->YayimTarihi, sonuc);
    }
}

void SinaAlanKurallari::sinirlar()
{
    auto f = GiristeEkleFormu();
    // Longer than the largest limit, 1000, so that the paste has to be cut in each of the boxes.
    const QString uzun(1200, QLatin1Char('a'));
    const std::pair<QLineEdit *, int> kutular[] = {{f->AlanDenetimleri().MakaleBasligiKutusu, 1000}, {f->AlanDenetimleri().YayimYeriKutusu, 300},
                                                   {f->AlanDenetimleri().YayimTarihiKutusu, 20}};
    for (const auto &[kutu, sinir] : kutular) {
        QApplication::clipboard()->setText(uzun);
        kutu->setFocus();
        kutu->paste();
        QCOMPARE(kutu->text().size(), sinir);
        // The box is now full, and one more typed letter must change nothing; the limit holds for
        // typing as well as for pasting.
        Yaz(kutu, QStringLiteral("b"));
        QCOMPARE(kutu->text().size(), sinir);
    }
}


// Pasting over the body and leaving it are steps that Ctrl+Z takes back,
// and leaving keeps what was typed before in the history.
void SinaAlanKurallari::geriAlma()
{
    QApplication::clipboard()->setText(QStringLiteral("panodan gelen"));
    auto f = GiristeEkleFormu();
    ZenginMetinKutusu *govde = f->AlanDenetimleri().MakaleMetniKutusu;
    govde->setFocus();
    QTRY_VERIFY(govde->hasFocus());
    // The space at the end gives the leaving rule something to trim, and so a step of its own to
    // undo.
    Yaz(govde, QStringLiteral("elle yazılan "));
    f->AlanDenetimleri().MakaleBasligiKutusu->setFocus();   // leaving trims the body
    QTRY_VERIFY(f->AlanDenetimleri().MakaleBasligiKutusu->hasFocus());
    QCOMPARE(govde->Text(), QStringLiteral("elle yazılan"));
    QVERIFY(f->Denetimleri().YapistirButonu->isEnabled());
    // The button replaces the whole body, not just the selection: the typed words are gone
    // afterwards.
    f->Denetimleri().YapistirButonu->click();
    QCOMPARE(govde->Text(), QStringLiteral("panodan gelen"));
    govde->setFocus();
    QTRY_VERIFY(govde->hasFocus());
    // The steps come back in reverse: first the paste, then the trimming, which returns the space
    // at the end, and then the typing.
    QTest::keyClick(govde, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(govde->Text(), QStringLiteral("elle yazılan"));
    QTest::keyClick(govde, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(govde->Text(), QStringLiteral("elle yazılan "));
    QTest::keyClick(govde, Qt::Key_Z, Qt::ControlModifier);
    // How many typed letters one undo step covers is left open; the text only has to be shorter
    // than the 13 characters typed.
    QVERIFY(govde->Text().size() < QStringLiteral("elle yazılan ").size());
}

QTEST_MAIN(SinaAlanKurallari)
