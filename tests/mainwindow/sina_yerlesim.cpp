// The main window's layout rule, its minimum size, the keep-on-screen
// timer and the restored window state. Offscreen there is no frame, so the
// outer size is the window's size; one pixel is 15 twips at 96 DPI.
#include "sina_yerlesim.h"

#include "SinaYardimcilari.h"

#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "config/AyarDeposu.h"
#include "store/VeritabaniModulu.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Asks the form for the conversion, so the expected values follow the form's own scale instead of
// a fixed divisor; 9720 twips give 648 pixels at 96 DPI.
int Px(double twip, const AnaForm *f)
{
    return f->TwiptenPiksele(twip);
}

// Within a pixel: the window system snaps each value on its own.
#define YAKIN(gercek, beklenen) QVERIFY2(qAbs((gercek) - (beklenen)) <= 1, \
    qPrintable(QStringLiteral(#gercek " = %1, beklenen %2").arg(gercek).arg(beklenen)))

// Gives the window this outer size, frame included.
void DisBoyut(AnaForm *f, QSize dis)
{
    // resize() sets the area inside the frame, so the frame's share is measured and taken off
    // first. The form must already be shown, or the frame may not be known yet.
    const QSize cerceve = f->frameGeometry().size() - f->size();
    f->resize(dis - cerceve);
}

} // namespace

// A null string leaves its key unwritten, which is how a test stands for a setting that was never
// saved; an empty string would be written. The settings go in before the form is built and shown,
// so they are in place whenever it reads them.
void SinaYerlesim::Ac(const QString &tamEkran, const QString &sol, const QString &ust)
{
    o = new SinaOrtami;
    o->KucukKoleksiyonuAc();
    if (!tamEkran.isNull())
        AyarDeposu::Yaz(AyarAnahtari::TamEkran, tamEkran);
    if (!sol.isNull())
        AyarDeposu::Yaz(AyarAnahtari::Sol, sol);
    if (!ust.isNull())
        AyarDeposu::Yaz(AyarAnahtari::Ust, ust);
    form = new AnaForm(VeritabaniModulu::AcikDepo());
    form->Goster();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// Qt Test runs this after each data row, so every row starts with a new form and environment. The
// form was given the open store, so it goes before the database is closed, and the environment
// goes last.
void SinaYerlesim::cleanup()
{
    delete form;
    form = nullptr;
    VeritabaniModulu::VeritabaniniKapat();
    delete o;
    o = nullptr;
}

void SinaYerlesim::boyutKurali_data()
{
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("H");
    QTest::newRow("en kucuk") << 9720.0 << 7200.0;
    QTest::newRow("daha buyuk") << 11700.0 << 8700.0;
}

void SinaYerlesim::boyutKurali()
{
    QFETCH(double, W);
    QFETCH(double, H);
    Ac(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    DisBoyut(form, QSize(Px(W, form), Px(H, form)));
    // The window system may apply a resize late. The outer size must be exact before the controls
    // are measured, since every figure below is derived from W and H.
    QTRY_COMPARE(form->frameGeometry().size(), QSize(Px(W, form), Px(H, form)));
    const AnaForm *f = form;
    // The left column takes a third of the outer width.
    for (QWidget *w : std::initializer_list<QWidget *>{f->Denetimleri().YazarListesi, f->Denetimleri().Altlik, f->Denetimleri().YazarBulKutusu,
                                                       f->Denetimleri().MakaleListesi, f->Denetimleri().MakaleBulKutusu})
        YAKIN(w->width(), Px(W / 3, f));
    YAKIN(f->Denetimleri().YazarListesi->height(), Px(1035, f));
    // The list above keeps its 1035 twips, so this one takes up the change in height: 2595 at H =
    // 7200, 4095 at H = 8700.
    YAKIN(f->Denetimleri().MakaleListesi->height(), Px(H - 4605, f));
    // The view from W/3 + 495 to W - 445, H - 2355 high.
    YAKIN(f->Denetimleri().MakaleMetniKutusu->x(), Px(W / 3 + 495, f));
    // QRect::right() is x + width - 1, so one is added to get the edge itself.
    YAKIN(f->Denetimleri().MakaleMetniKutusu->geometry().right() + 1, Px(W - 445, f));
    YAKIN(f->Denetimleri().MakaleMetniKutusu->height(), Px(H - 2355, f));
    YAKIN(f->Denetimleri().MakaleMetniKutusu->y(), Px(480, f));
    // The lower rows follow the bottom edge.
    YAKIN(f->Denetimleri().Etiket[3]->y(), Px(H - 1790, f));
    YAKIN(f->Denetimleri().Etiket[5]->y(), Px(H - 1790, f));
    YAKIN(f->Denetimleri().MakaleBulKutusu->y(), Px(H - 1490, f));
    YAKIN(f->Denetimleri().BulKutusu->y(), Px(H - 1490, f));
    for (QWidget *w : std::initializer_list<QWidget *>{f->Denetimleri().BulButonu, f->Denetimleri().TumundeBulButonu, f->Denetimleri().CikisButonu})
        YAKIN(w->y(), Px(H - 1750, f));
    YAKIN(f->Denetimleri().TemizleButonu->y(), Px(H - 1350, f));
    // These two buttons keep their distance from the view's left edge and so move by a third of
    // any widening; the exit button below is tied to the right edge and moves by all of it.
    YAKIN(f->Denetimleri().BulButonu->x(), Px(W / 3 + 495 + 1780, f));
    YAKIN(f->Denetimleri().TumundeBulButonu->x(), Px(W / 3 + 495 + 3000, f));
    YAKIN(f->Denetimleri().CikisButonu->x(), Px(W - 1560, f));
    YAKIN(f->Denetimleri().ToplamYazarSayisiEtiketi->x(), Px(W / 3 - 1155, f));
    YAKIN(f->Denetimleri().ToplamMakaleSayisiEtiketi->x(), Px(W / 3 - 1155, f));
    YAKIN(f->Denetimleri().ToplamMakaleSayisiEtiketi->y(), Px(2460, f));
    // Plain numbers check the formulas above: 9720 / 3 + 495 = 3735, 9720 - 445 - 3735 = 5540,
    // 7200 - 4605 = 2595 and 7200 - 2355 = 4845.
    if (W == 9720) {
        // The design figures at the minimum size.
        YAKIN(f->Denetimleri().YazarListesi->width(), Px(3240, f));
        YAKIN(f->Denetimleri().MakaleMetniKutusu->x(), Px(3735, f));
        YAKIN(f->Denetimleri().MakaleMetniKutusu->width(), Px(5540, f));
        YAKIN(f->Denetimleri().MakaleListesi->height(), Px(2595, f));
        YAKIN(f->Denetimleri().MakaleMetniKutusu->height(), Px(4845, f));
    }
}

// Asks for 600 x 400 pixels and expects 648 x 480. The list's width must be a third of the size
// the window really got, 3240 twips, not of the 9000 asked for.
void SinaYerlesim::enKucukBoyut()
{
    Ac(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    DisBoyut(form, QSize(Px(9000, form), Px(6000, form)));
    // A polled compare could pass at once on a window already at its minimum; the fixed wait gives
    // a late shrink time to show.
    QTest::qWait(50);
    QCOMPARE(form->frameGeometry().width(), Px(9720, form));
    QCOMPARE(form->frameGeometry().height(), Px(7200, form));
    YAKIN(form->Denetimleri().YazarListesi->width(), Px(3240, form));
}

void SinaYerlesim::ekrandaTutar_data()
{
    // Offsets in pixels from the screen's edges; the window is the design size.
    QTest::addColumn<QPoint>("konum");       // where the window is put
    QTest::addColumn<QSize>("boyut");        // 0: as it is
    QTest::addColumn<QPoint>("beklenen");
    const QRect e = QGuiApplication::primaryScreen()->geometry();
    // Worked out by hand, because the rows are built before a form exists to convert twips.
    const int w = 648, h = 480;   // 9720 x 7200 twips
    QTest::newRow("solda 1 piksel") << QPoint(-1, 20) << QSize() << QPoint(0, 20);
    QTest::newRow("ustte") << QPoint(30, -5) << QSize() << QPoint(30, 0);
    // 6 pixels over the edge are 90 twips, within the 100 allowed; the 10 pixels of the next row
    // are 150, so that window comes back flush with the edge.
    QTest::newRow("sagda 100 twipe kadar kalir") << QPoint(e.width() - w + 6, 20) << QSize() << QPoint(e.width() - w + 6, 20);
    QTest::newRow("sagda fazlasi geri gelir") << QPoint(e.width() - w + 10, 20) << QSize() << QPoint(e.width() - w, 20);
    QTest::newRow("altta fazlasi geri gelir") << QPoint(30, e.height() - h + 10) << QSize() << QPoint(30, e.height() - h);
    // Lining up the bottom edge would put the top at -100; the top edge wins, so y is 0.
    QTest::newRow("ekrandan uzun") << QPoint(30, 40) << QSize(w, e.height() + 100) << QPoint(30, 0);
    // Across, the right edge wins instead: width - (width + 100) = -100.
    QTest::newRow("ekrandan genis") << QPoint(30, 40) << QSize(e.width() + 100, h) << QPoint(-100, 40);
}

void SinaYerlesim::ekrandaTutar()
{
    QFETCH(QPoint, konum);
    QFETCH(QSize, boyut);
    QFETCH(QPoint, beklenen);
    Ac(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    // A default QSize is -1 x -1 and therefore invalid, which selects the design size.
    DisBoyut(form, boyut.isValid() ? boyut : QSize(Px(9720, form), Px(7200, form)));
    form->move(konum);
    // The move must have arrived before the handler runs, or it would judge the old position.
    QTRY_COMPARE(form->frameGeometry().topLeft(), konum);
    form->Sinirla_Timer();
    QTRY_COMPARE(form->frameGeometry().topLeft(), beklenen);
    // A second run must change nothing; the window at x = -100, for one, must not be pushed back
    // to 0.
    form->Sinirla_Timer();
    QCOMPARE(form->frameGeometry().topLeft(), beklenen);
}

void SinaYerlesim::durumGeriYuklenir_data()
{
    QTest::addColumn<QString>("tamEkran");
    QTest::addColumn<QString>("sol");
    QTest::addColumn<bool>("buyuk");
    QTest::addColumn<QPoint>("konum");    // (-1, -1): centred
    QTest::newRow("ilk calisma") << QString() << QString() << true << QPoint();
    QTest::newRow("tam ekran") << QStringLiteral("2") << QStringLiteral("1500") << true << QPoint();
    // 1500 twips are 100 pixels, and the 750 written for the top are 50.
    QTest::newRow("normal") << QStringLiteral("0") << QStringLiteral("1500") << false << QPoint(100, 50);
    QTest::newRow("simge durumu normal acar") << QStringLiteral("1") << QStringLiteral("1500") << false << QPoint(100, 50);
    QTest::newRow("sayi degil") << QStringLiteral("abc") << QStringLiteral("1500") << false << QPoint(100, 50);
    QTest::newRow("konum yok, ortada") << QStringLiteral("0") << QString() << false << QPoint(-1, -1);
}

void SinaYerlesim::durumGeriYuklenir()
{
    QFETCH(QString, tamEkran);
    QFETCH(QString, sol);
    QFETCH(bool, buyuk);
    QFETCH(QPoint, konum);
    // The top is written only together with the left, so the centred row has neither.
    Ac(tamEkran, sol, sol.isNull() ? QString() : QStringLiteral("750"));
    QTRY_COMPARE(form->isMaximized(), buyuk);
    if (buyuk)
        return;
    if (konum == QPoint(-1, -1)) {
        const QRect e = QGuiApplication::primaryScreen()->geometry();
        konum = QPoint((e.width() - form->frameGeometry().width()) / 2, (e.height() - form->frameGeometry().height()) / 2);
        // Centred on the size as loaded, before the frame was known.
        QVERIFY(qAbs(form->frameGeometry().left() - konum.x()) <= 3);
        QVERIFY(qAbs(form->frameGeometry().top() - konum.y()) <= 3);
        return;
    }
    YAKIN(form->frameGeometry().left(), konum.x());
    YAKIN(form->frameGeometry().top(), konum.y());
}

void SinaYerlesim::simgeleyipGeriAlinca()
{
    Ac(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    DisBoyut(form, QSize(Px(11700, form), Px(8700, form)));
    // The view's geometry is recorded next, so the new size must have settled first.
    QTRY_COMPARE(form->frameGeometry().width(), Px(11700, form));
    const QRect gorunum = form->Denetimleri().MakaleMetniKutusu->geometry();
    form->showMinimized();
    // No change is expected here, so there is nothing to poll for; the wait lets a wrong relayout
    // of the minimized window show itself.
    QTest::qWait(50);
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->geometry(), gorunum);
    form->showNormal();
    QTRY_VERIFY(!form->isMinimized());
    QCOMPARE(form->Denetimleri().MakaleMetniKutusu->geometry(), gorunum);
}

QTEST_MAIN(SinaYerlesim)
