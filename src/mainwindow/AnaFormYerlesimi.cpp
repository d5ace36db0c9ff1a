// The main window's layout: its controls placed from its size, kept on the screen, its state restored.
#include "mainwindow/AnaForm.h"

#include "controls/ListeKutusu.h"
#include "controls/Listeler.h"
#include "controls/Olculer.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaFormIci.h"
#include "config/AyarDeposu.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <memory>
#include <utility>

using namespace AnaFormIci;
using namespace Listeler;

double AnaForm::PikseldenTwipe(double piksel) const
{
    return Olculer::PikseldenTwipe(this, piksel);
}

int AnaForm::TwiptenPiksele(double twip) const
{
    return Olculer::TwiptenPiksele(this, twip);
}

// The saved state is read first: when none is stored the default "2" applies, so a first start is
// maximized and the saved position is not read at all.
void AnaForm::PencereDurumunuGeriYukle()
{
    const double tamEkran = AyarDeposu::SayiOku(AyarAnahtari::TamEkran, QStringLiteral("2"));
    if (tamEkran == 2) {
        showMaximized();
        return;
    }
    // A window with no screen yet falls back to the primary one, and without that to a nominal
    // 1024 by 768.
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->geometry() : QRect(0, 0, 1024, 768);
    const double W = PikseldenTwipe(frameGeometry().width());
    const double H = PikseldenTwipe(frameGeometry().height());
    // Positions are stored in twips. With none stored the default centres the window: at 15 twips
    // to the pixel, a 1000 pixel window on a 1920 pixel screen gets (28800 - 15000) / 2 = 6900
    // twips, or 460 pixels.
    const double sol = AyarDeposu::SayiOku(AyarAnahtari::Sol, QString::number((PikseldenTwipe(alan.width()) - W) / 2));
    const double ust = AyarDeposu::SayiOku(AyarAnahtari::Ust, QString::number((PikseldenTwipe(alan.height()) - H) / 2));
    move(TwiptenPiksele(sol), TwiptenPiksele(ust));
    showNormal();
}

// The room is measured from the label to BulButonu, so both must be placed first; Form_Resize
// calls this after doing so. Each call starts again from the form's own font, which lets the text
// grow back when the window widens.
void AnaForm::SonucEtiketiniSigdir()
{
    QLabel *e = Etiket[5];
    const int yer = BulButonu->x() - e->x() - TwiptenPiksele(45);
    QFont yazi = font();
    QString metin = e->text();
    // The ampersand marks a shortcut key and is not drawn, so it must not count in the width.
    metin.remove(QLatin1Char('&'));
    while (yazi.pointSizeF() > 6 && QFontMetrics(yazi).horizontalAdvance(metin) > yer)
        yazi.setPointSizeF(yazi.pointSizeF() - 0.5);
    e->setFont(yazi);
    e->adjustSize();
    // Only the width from adjustSize is kept; the height is the fixed row height of the labels.
    e->resize(e->width(), TwiptenPiksele(195));
}

void AnaForm::resizeEvent(QResizeEvent *olay)
{
    QMainWindow::resizeEvent(olay);
    Form_Resize();
}

void AnaForm::Form_Resize()
{
    // A minimized window has no useful size, so the controls keep their last places.
    if (isMinimized())
        return;
    const QRect cerceve = frameGeometry();
    const double W = PikseldenTwipe(cerceve.width());
    const double H = PikseldenTwipe(cerceve.height());
    // Frame and title bar are the window system's; what is left is ours.
    // The frame is known only once shown, so the minimum follows it here.
    const int cerceveG = cerceve.width() - width(), cerceveY = cerceve.height() - height();
    // The limits are for the whole window, but Qt's minimum leaves the frame out: with 16 pixels
    // of frame, an 800 pixel limit becomes 784.
    const QSize enKucuk(TwiptenPiksele(EnKucukGenislik) - cerceveG, TwiptenPiksele(EnKucukYukseklik) - cerceveY);
    // Set only on a change, since raising the minimum can itself resize the window and bring
    // control back here.
    if (minimumSize() != enKucuk)
        setMinimumSize(enKucuk);
    // Too narrow a window is not laid out. A normal one is widened, and the resize event that
    // follows runs the layout; a maximized or full-screen one is left to the window system.
    if (W < EnKucukGenislik) {
        if (!isMaximized() && !isFullScreen())
            resize(TwiptenPiksele(EnKucukGenislik) - cerceveG, height());
        return;
    }
    if (H < EnKucukYukseklik) {
        if (!isMaximized() && !isFullScreen())
            resize(width(), TwiptenPiksele(EnKucukYukseklik) - cerceveY);
        return;
    }
    auto px = [this](double twip) { return TwiptenPiksele(twip); };
    auto yerlestir = [&](QWidget *w, double sol, double ust, double gen, double yuk) {
        w->setGeometry(px(sol), px(ust), px(gen), px(yuk));
    };
    auto etiket = [&](QLabel *e, double sol, double ust) {
        e->adjustSize();
        e->setGeometry(px(sol), px(ust), e->width(), px(195));
    };
    // The two boxes under the find box were not in the design, whose frame
    // left room for its own rows only: where the real frame and menu bar
    // leave too little under them, the rows above move up and the lists
    // and the view give the room.
    const int kutuY = std::max({px(240), HarfsizKutusu->sizeHint().height(), EkleriyleKutusu->sizeHint().height()});
    const int istemciY = height() - (menuWidget() && !menuWidget()->isHidden() ? menuWidget()->height() : 0);
    // H - 1490 is where the find box stands with nothing missing, and 510 below it the first check
    // box begins. If that is at 600 pixels, with two rows of 20, a margin of 3 and a client height
    // of 630, then 643 - 630 = 13 pixels are missing, or 195 twips at 15 to the pixel. Enough room
    // gives zero.
    const double eksik = std::max(0.0, PikseldenTwipe(px(H - 1490 + 510) + 2 * kutuY + px(45) - istemciY));
    const float yazarG = float(W / 3);
    const float etiket3Ust = float(H - 1790 - eksik);
    const float makaleBulUst = etiket3Ust + 300;
    // Added to metinSol this ends at W - 445, so the view keeps the same right margin at any
    // width.
    const float metinG = float(W - (yazarG + 940));
    const float metinSol = yazarG + 495;
    const float makaleG = float(W / 3);
    const float makaleY = float(H - 4605 - eksik);
    // The view starts 2250 twips above the article list (480 against 2730), so the extra height
    // makes both end at H - 1875 - eksik, 85 above the label row.
    const float metinY = makaleY + 2250;
    const float bulSol = metinSol + 1780;
    const float bulUst = etiket3Ust + 40;
    // Adding the 1395 width of the totals gives yazarG + 240, so they end flush with the left
    // column.
    const float toplamSol = yazarG - 1155;

    yerlestir(YazarListesi, 0, 0, yazarG, 1035);
    yerlestir(Altlik, 240, 480, yazarG, 1035);
    yerlestir(YazarBulKutusu, 240, 1920, yazarG, 315);
    etiket(Etiket[0], 240, 210);
    etiket(Etiket[1], 240, 1650);
    etiket(Etiket[2], 240, 2460);
    etiket(Etiket[3], 240, etiket3Ust);
    yerlestir(MakaleBulKutusu, 240, makaleBulUst, yazarG, 315);
    yerlestir(MakaleMetniKutusu, metinSol, 480, metinG, metinY);
    yerlestir(MakaleListesi, 240, 2730, makaleG, makaleY);
    etiket(Etiket[4], metinSol, 210);
    etiket(Etiket[5], metinSol, etiket3Ust);
    yerlestir(BulKutusu, metinSol, makaleBulUst, 1725, 315);
    // Under the box and the buttons beside it, one above the other, each as
    // wide as its text.
    HarfsizKutusu->setGeometry(px(metinSol), px(makaleBulUst + 510), HarfsizKutusu->sizeHint().width(), kutuY);
    EkleriyleKutusu->setGeometry(px(metinSol), HarfsizKutusu->y() + kutuY, EkleriyleKutusu->sizeHint().width(), kutuY);
    {
        const int sol = EkleriyleKutusu->geometry().right() + px(60);
        // Under the buttons too: they end above this row.
        IsabetEtiketi->setGeometry(sol, EkleriyleKutusu->y(), std::max(0, px(bulSol + 1220 + 1395) - sol), kutuY);
    }
    yerlestir(BulButonu, bulSol, bulUst, 1155, 345);
    SonucEtiketiniSigdir();   // its room ends at the button
    yerlestir(TemizleButonu, bulSol, bulUst + 400, 1155, 345);
    yerlestir(TumundeBulButonu, bulSol + 1220, bulUst, 1395, 735);
    // Its two lines were designed for a smaller font; shrink to fit.
    QFont kucuk = font();
    // text() returns a copy, so stripping the ampersand leaves the button's own text alone.
    const QStringList satirlar = TumundeBulButonu->text().remove(QLatin1Char('&')).split(QLatin1Char('\n'));
    // Half-point steps down from the form's font: from 9 points the last size tried is 7, which
    // stays even if the text is still too wide.
    for (double nokta = font().pointSizeF(); nokta > 6.5; nokta -= 0.5) {
        kucuk.setPointSizeF(nokta);
        int enGenis = 0;
        for (const QString &satir : satirlar)
            enGenis = qMax(enGenis, QFontMetrics(kucuk).horizontalAdvance(satir));
        if (enGenis <= TumundeBulButonu->width() - px(90))
            break;
    }
    TumundeBulButonu->setFont(kucuk);
    yerlestir(CikisButonu, W - 1560, bulUst, 1125, 735);
    yerlestir(ToplamYazarSayisiEtiketi, toplamSol, 210, 1395, 195);
    yerlestir(ToplamMakaleSayisiEtiketi, toplamSol, 2460, 1395, 195);
    yerlestir(YazdirKutusu, 3810, 4920, 1065, 285);
    // The cast is unchecked, so the central widget must be an IstemciAlani. Its line width is in
    // pixels and is worked out again at each layout, hence the repaint.
    static_cast<IstemciAlani *>(centralWidget())->beyazCizgi = px(15);
    centralWidget()->update();
}

// Pulls a normal window back onto the primary screen; minimized, maximized and full-screen windows
// are left where they are.
void AnaForm::Sinirla_Timer()
{
    if (PencereDurumu() != 0)
        return;
    const QScreen *ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const double ekranG = PikseldenTwipe(ekran->geometry().width());
    const double ekranY = PikseldenTwipe(ekran->geometry().height());
    const QRect pencereCercevesi = frameGeometry();
    const double W = PikseldenTwipe(pencereCercevesi.width()), H = PikseldenTwipe(pencereCercevesi.height());
    double sol = PikseldenTwipe(pencereCercevesi.left()), ust = PikseldenTwipe(pencereCercevesi.top());
    const double eskiSol = sol, eskiUst = ust;
    if (sol < 0)
        sol = 0;
    // An overhang of up to 100 twips is tolerated. With a 28800 screen and a 15000 window, 13850
    // stays, while 13950 is past 13900 and becomes 13800.
    if (sol > ekranG - W + 100)
        sol = ekranG - W;
    if (ust > ekranY - H + 100)
        ust = ekranY - H;
    // Tested after the bottom edge, so a window taller than the screen ends with its title bar at
    // the top and not above it.
    if (ust < 0)
        ust = 0;
    if (sol != eskiSol || ust != eskiUst)
        move(TwiptenPiksele(sol), TwiptenPiksele(ust));
}

// Minimized is tested first because Qt can hold that state together with maximized. Full screen
// counts as 2, the value PencereDurumunuGeriYukle takes for maximized.
int AnaForm::PencereDurumu() const
{
    if (isMinimized())
        return 1;
    if (isMaximized() || isFullScreen())
        return 2;
    return 0;
}
