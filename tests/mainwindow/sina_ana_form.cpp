// The main window's closing sequence and what it saves.
#include "sina_ana_form.h"

#include "SinaYardimcilari.h"

#include "base/DizgeTablosu.h"
#include "mainwindow/AnaForm.h"
#include "config/AyarDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/CalismaAlani.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStatusBar>
#include <QPushButton>
#include <QTest>

// Every test starts from the sample collection, with the database open and the window shown. The
// settings are written before the form is made, so that it finds them when it restores its state.
// The place 1500, 750 and the author 3 are known marks: later checks tell from them whether
// closing has saved anything.
void SinaAnaForm::init()
{
    o = new SinaOrtami;
    o->OrnekKoleksiyonKur();
    VeritabaniModulu::VeritabaniniAc(o->Klasor(), {});
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    AyarDeposu::Yaz(AyarAnahtari::Sol, QStringLiteral("1500"));
    AyarDeposu::Yaz(AyarAnahtari::Ust, QStringLiteral("750"));
    AyarDeposu::Yaz(AyarAnahtari::SonYazar, QStringLiteral("3"));
    form = new AnaForm(VeritabaniModulu::AcikDepo());
    form->Goster();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// The form works on the open store, so it goes first, then the database is closed, and the
// environment with its folder goes last.
void SinaAnaForm::cleanup()
{
    delete form;
    form = nullptr;
    VeritabaniModulu::VeritabaniniKapat();
    delete o;
    o = nullptr;
}

// After No the closing is cancelled and nothing may have been touched: the database is open, and
// the settings have their old values although the chosen row and the window's place have changed.
void SinaAnaForm::hayirHicbirSeyiDegistirmez()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Zey Yazılım - Dervana 1.21"));
    QCOMPARE(form->Denetimleri().YazarListesi->currentRow(), 3);   // restored from "Son Yazar"
    form->Denetimleri().YazarListesi->setCurrentRow(5);
    form->move(form->pos() + QPoint(40, 40));
    // The answer is queued beforehand, because the box is asked and answered inside
    // Form_QueryUnload.
    o->Yanitla({MesajYaniti::Hayir});
    bool iptal = false;
    form->Form_QueryUnload(iptal, AnaForm::KapatmaKutusu);
    QVERIFY(iptal);
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, Dizge(Dz::ProgramdanCikmakIstediginizdenEmin));
    QCOMPARE(o->Mesajlar()[0].bicim, 36);
    QVERIFY(o->Mesajlar()[0].ortalandi);
    QVERIFY(VeritabaniModulu::AcikDepo());
    QVERIFY(VeritabaniModulu::AcikDepo()->MakaleSayisi() > 0);
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::SonYazar, {}), QStringLiteral("3"));
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::Sol, {}), QStringLiteral("1500"));
}

void SinaAnaForm::evetKapatirVeKaydeder_data()
{
    QTest::addColumn<int>("durum");
    QTest::addColumn<int>("yazar");
    // The states are 0 for normal, 1 for minimized and 2 for maximized. In the last row the author
    // is -1, which means that no row is chosen.
    QTest::newRow("normal") << 0 << 0;
    QTest::newRow("simge") << 1 << 4;
    QTest::newRow("tam ekran") << 2 << -1;
}

void SinaAnaForm::evetKapatirVeKaydeder()
{
    QFETCH(int, durum);
    QFETCH(int, yazar);
    form->move(120, 80);
    // Gives the window system time to carry out the move. The place is read before the state
    // changes, since it is the normal window's place that is compared later.
    QTest::qWait(20);
    const QPoint konum = form->frameGeometry().topLeft();
    if (durum == 1)
        form->showMinimized();
    else if (durum == 2)
        form->showMaximized();
    // A change of state may reach the window late, and closing before it arrives would save the
    // wrong state.
    QTRY_COMPARE(form->PencereDurumu(), durum);
    form->Denetimleri().YazarListesi->setCurrentRow(yazar);

    bool iptal = false;
    form->Form_QueryUnload(iptal, AnaForm::Program);
    QVERIFY(!iptal);
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].ortalandi, durum != 1);   // a minimized window's box is not centred
    AyarDeposu::DiskeYaz();
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::TamEkran, {}), QString::number(durum));
    // With no author chosen there is nothing to save, so the 3 written by init has to remain.
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::SonYazar, {}), yazar >= 0 ? QString::number(yazar) : QStringLiteral("3"));
    // Only a normal window saves its place, converted from pixels to twips. At 96 dpi a pixel is
    // 15 twips, so a left edge at 120 is kept as 1800. A minimized or maximized window leaves the
    // old 1500 and 750.
    if (durum == 0) {
        QCOMPARE(AyarDeposu::Oku(AyarAnahtari::Sol, {}), QString::number(form->PikseldenTwipe(konum.x())));
        QCOMPARE(AyarDeposu::Oku(AyarAnahtari::Ust, {}), QString::number(form->PikseldenTwipe(konum.y())));
    } else {
        QCOMPARE(AyarDeposu::Oku(AyarAnahtari::Sol, {}), QStringLiteral("1500"));
        QCOMPARE(AyarDeposu::Oku(AyarAnahtari::Ust, {}), QStringLiteral("750"));
    }
    // The database is closed and the reader account is gone.
    QVERIFY(!VeritabaniModulu::AcikDepo());
    // The file is opened anew with the owner's account, which is done only after the program has
    // closed it.
    CalismaAlani sahip(o->Yol(QStringLiteral("Makale.zey")), QStringLiteral("Sahip"), Kimlikler{}.SahipParolasi);
    QVERIFY(!sahip.KullaniciVarMi(QStringLiteral("Kullanici")));
}

// For this reason of closing no box is shown, yet the database is closed just as it is after Yes.
void SinaAnaForm::gorevYoneticisiSormaz()
{
    bool iptal = false;
    form->Form_QueryUnload(iptal, AnaForm::GorevYoneticisi);
    QVERIFY(!iptal);
    QVERIFY(o->Mesajlar().empty());
    QVERIFY(!VeritabaniModulu::AcikDepo());
}

void SinaAnaForm::escCikisButonunaBasar()
{
    QCOMPARE(form->Denetimleri().CikisButonu->text(), QStringLiteral("Çıkış (Esc)"));
    o->Yanitla({MesajYaniti::Hayir});
    form->activateWindow();
    // The key goes to the author list and not to the button, so Esc has to work while another
    // control has the focus.
    QTest::keyClick(form->Denetimleri().YazarListesi, Qt::Key_Escape);
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, Dizge(Dz::ProgramdanCikmakIstediginizdenEmin));
    QVERIFY(form->isVisible());   // No keeps the window open
}

// The end of the session: the question only where the session manager
// lets the program ask; after Yes, or unasked, the closing sequence runs.
void SinaAnaForm::oturumSonu_data()
{
    QTest::addColumn<bool>("sorulabilir");
    QTest::addColumn<int>("yanit");
    QTest::addColumn<bool>("kapanir");
    QTest::newRow("sorulur, hayir") << true << MesajYaniti::Hayir << false;
    QTest::newRow("sorulur, evet") << true << MesajYaniti::Evet << true;
    // No question is expected here, so the answer is 0 and the test queues none.
    QTest::newRow("sorulamaz") << false << 0 << true;
}

void SinaAnaForm::oturumSonu()
{
    QFETCH(bool, sorulabilir);
    QFETCH(int, yanit);
    QFETCH(bool, kapanir);
    form->show();
    if (yanit)
        o->Yanitla({yanit});
    QCOMPARE(form->OturumBitiyor(sorulabilir), kapanir);
    // Counts the boxes as well, so a question put when asking is not allowed fails even if the
    // window closes as expected.
    QCOMPARE(o->Mesajlar().size(), size_t(sorulabilir ? 1 : 0));
    QCOMPARE(form->isVisible(), !kapanir);
    QCOMPARE(VeritabaniModulu::AcikDepo() == nullptr, kapanir);
    if (kapanir)
        QCOMPARE(AyarDeposu::Oku(AyarAnahtari::TamEkran, QString()), QString::number(form->PencereDurumu()));
}

// The slots defined below are still run: the list of tests comes from the class declaration, not
// from the order in this file.
QTEST_MAIN(SinaAnaForm)

// A collection without its search index: the window comes at once, a bar
// at its foot shows the build and goes once the index is whole; a search
// meanwhile finds what it always finds.
void SinaAnaForm::dizinArkadaKurulur()
{
    // The form and the database opened by init are put away first, as the test changes the
    // collection's file directly and then opens it again.
    delete form;
    form = nullptr;
    VeritabaniModulu::VeritabaniniKapat();
    const QString mde = o->Yol(VeritabaniModulu::VeritabaniDosyasi);
    {
        // The inner block ends this connection before VeritabaniniAc opens the same file.
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        std::vector<Makale> m;
        // The number stands in both title and text and runs from 0 to 3999, so the search for 3999
        // further down has exactly one of these articles to find.
        for (int i = 0; i < 4000; ++i)
            m.push_back(Makale{QStringLiteral("Çok Yazan"), QStringLiteral("Çok %1").arg(i), QStringLiteral("deniz fenerleri %1 ").arg(i).repeated(40),
                               QStringLiteral("Yer"), {}});
        vt.TopluEkle(m);
        vt.Baglanti().Calistir("DROP TABLE MakaleDizini");
    }
    // With Arkada the missing index is not built while opening; the build is left to DiziniKur,
    // called once the window is shown.
    VeritabaniModulu::VeritabaniniAc(o->Klasor(), {}, Veritabani::DizinKurulusu::Arkada);
    form = new AnaForm(VeritabaniModulu::AcikDepo());
    form->Goster();
    form->DiziniKur();
    QVERIFY(form->Denetimleri().DizinCubugu);
    QVERIFY(form->statusBar()->isVisible());
    // The bar runs to a fixed 1000 and not to the number of articles, which is over 4000 here.
    QCOMPARE(form->Denetimleri().DizinCubugu->maximum(), 1000);
    form->Denetimleri().BulKutusu->setText(QStringLiteral("fenerleri 3999"));
    form->Denetimleri().TumundeBulButonu->click();
    // The build may still be running at this point, and the search must already give the full
    // result. The same search is repeated after the bar has gone, and the count must not change.
    QCOMPARE(form->Denetimleri().MakaleListesi->count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!form->statusBar()->isVisible(), 60000);
    QCOMPARE(VeritabaniModulu::AcikDepo()->DizinDurumu().suruyor, false);
    form->Denetimleri().TumundeBulButonu->click();
    QCOMPARE(form->Denetimleri().MakaleListesi->count(), 1);
}

// A start leaves the authors until the window is first drawn: then the
// list is whole, the last author chosen, and a name typed meanwhile found.
void SinaAnaForm::yazarlarCizilinceOkunur()
{
    // Taken from the form that init has fully loaded, so it must be read before that form is
    // deleted. The database stays open for the new one.
    const QString beklenen = form->Denetimleri().YazarListesi->Metin(3);
    const int toplam = form->Denetimleri().YazarListesi->count();
    delete form;
    form = new AnaForm(VeritabaniModulu::AcikDepo());
    form->Goster(true);
    // The reader may already be done when the start's own events are
    // handled; the list is never shown in part.
    QVERIFY(form->Denetimleri().YazarListesi->count() == 0 || form->Denetimleri().YazarListesi->count() == toplam);
    // Typed while the list may still be empty. Once the authors are in, the chosen row must begin
    // with these four letters, and that author's articles must be listed.
    form->Denetimleri().YazarBulKutusu->setText(beklenen.left(4));
    QTRY_COMPARE(form->Denetimleri().YazarListesi->count(), toplam);
    QCOMPARE(form->Denetimleri().ToplamYazarSayisiEtiketi->text(), QStringLiteral("Toplam: %1").arg(toplam));
    QVERIFY(form->Denetimleri().YazarListesi->Metin(form->Denetimleri().YazarListesi->currentRow()).startsWith(beklenen.left(4)));
    QVERIFY(form->Denetimleri().MakaleListesi->count() > 0);
}
