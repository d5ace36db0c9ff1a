/*
 * Builds a frameless splash window from three labels and a painted border line. The free function
 * Etiket makes a label with its colour and font; the constructor then measures it and places it,
 * turning twips into pixels. The window's size is fixed before it is centred, because the centring
 * uses it.
 */
#include "info/KarşılamaFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Ürün.h"
#include "controls/Renkler.h"
#include "controls/Ölçüler.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {
QLabel *Etiket(QWidget *üst, const QString &metin, quint32 renk, double nokta, bool kalın)
{
    auto *e = new QLabel(metin, üst);
    Renkler::YazıRengiVer(e, renk);
    QFont f(QStringLiteral("Arial"));   // fontconfig gives its metric twin where Arial is missing
    f.setPointSizeF(nokta);
    f.setBold(kalın);
    e->setFont(f);
    e->setAttribute(Qt::WA_TranslucentBackground);
    return e;
}
} // namespace

KarşılamaFormu::KarşılamaFormu(QWidget *üst)
    : QWidget(üst, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("KarşılamaFormu"));
    // The window deletes itself when closed, so it must be created with new, and a pointer kept to
    // it is invalid after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedSize(Ölçüler::TwiptenPiksele(this, 6495), Ölçüler::TwiptenPiksele(this, 4500));
    // The leading :: picks the function above; inside the class the plain name Etiket means the
    // array of labels.
    Etiket[0] = ::Etiket(this, QStringLiteral("ZEY YAZILIM"), 0xC00000, 12, false);
    Etiket[0]->adjustSize();
    Etiket[0]->move(Ölçüler::TwiptenPiksele(this, 810), Ölçüler::TwiptenPiksele(this, 1440));
    Etiket[1] = ::Etiket(this, ÜrünSatırı(), 0xFF8080, 21.75, true);
    Etiket[1]->setAlignment(Qt::AlignCenter);
    Etiket[1]->adjustSize();
    // The wider of text and design: at 96 dots per inch 4875 twips are 325 pixels, so a 360-pixel
    // text gets 360, while a 300-pixel one gets 325 and is centred in it.
    const int genişlik = qMax(Etiket[1]->width(), Ölçüler::TwiptenPiksele(this, 4875));
    Etiket[1]->setGeometry(Ölçüler::TwiptenPiksele(this, 810), Ölçüler::TwiptenPiksele(this, 1860), genişlik,
                           qMax(Etiket[1]->height(), Ölçüler::TwiptenPiksele(this, 510)));
    Etiket[2] = ::Etiket(this, SürümYazısı(), 0x0080FF, 11.25, true);
    Etiket[2]->setAlignment(Qt::AlignRight);
    // The width must be final here, as the move below subtracts it from the right edge at 240 +
    // 6015 - 150 = 6105 twips.
    Etiket[2]->adjustSize();
    // Right-aligned, its right edge inside the border line: the desktop's
    // font is wider than the design's, which ended it on the line.
    Etiket[2]->move(Ölçüler::TwiptenPiksele(this, 240 + 6015 - 150) - Etiket[2]->width(), Ölçüler::TwiptenPiksele(this, 2460));
    // Subtracting half the window turns the screen's centre into the window's top left corner:
    // (959, 539) less (216, 149) gives (743, 390) for a 433 by 300 window on a 1920 by 1080
    // screen.
    if (QScreen *ekran = screen())
        move(ekran->geometry().center() - rect().center());
}

void KarşılamaFormu::paintEvent(QPaintEvent *olay)
{
    QWidget::paintEvent(olay);
    QPainter boya(this);
    boya.setPen(Renkler::Renk(0xFFC0C0));
    // The constructor repeats 240 and 6015 to keep the version inside this line; change them
    // together.
    boya.drawRect(Ölçüler::TwiptenPiksele(this, 240), Ölçüler::TwiptenPiksele(this, 240),
                  Ölçüler::TwiptenPiksele(this, 6015), Ölçüler::TwiptenPiksele(this, 4005));
}
