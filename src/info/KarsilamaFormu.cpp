/*
 * Shows a frameless white splash window with a maker's line, the product line and the version,
 * centred on its screen. The constructor creates each label, sizes it to its text and only then
 * places it, since two of the positions depend on the measured size. The border is drawn in
 * paintEvent.
 */
#include "info/KarsilamaFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Urun.h"
#include "controls/Renkler.h"
#include "controls/Olculer.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {
QLabel *Etiket(QWidget *ust, const QString &metin, quint32 renk, double nokta, bool kalin)
{
    auto *e = new QLabel(metin, ust);
    Renkler::YaziRengiVer(e, renk);
    QFont f(QStringLiteral("Arial"));   // fontconfig gives its metric twin where Arial is missing
    f.setPointSizeF(nokta);
    f.setBold(kalin);
    e->setFont(f);
    e->setAttribute(Qt::WA_TranslucentBackground);
    return e;
}
} // namespace

KarsilamaFormu::KarsilamaFormu(QWidget *ust)
    : QWidget(ust, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("KarşılamaFormu"));
    // The window deletes itself when closed, so it must be created with new and not used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedSize(Olculer::TwiptenPiksele(this, 6495), Olculer::TwiptenPiksele(this, 4500));
    // The "::" is needed: inside the class the member array Etiket hides the function of the same
    // name.
    Etiket[0] = ::Etiket(this, QStringLiteral("ZEY YAZILIM"), 0xC00000, 12, false);
    Etiket[0]->adjustSize();
    Etiket[0]->move(Olculer::TwiptenPiksele(this, 810), Olculer::TwiptenPiksele(this, 1440));
    Etiket[1] = ::Etiket(this, UrunSatiri(), 0xFF8080, 21.75, true);
    Etiket[1]->setAlignment(Qt::AlignCenter);
    Etiket[1]->adjustSize();
    // The design's width and height are the minimum; a longer product line widens the label to the
    // right instead of being cut.
    const int genislik = qMax(Etiket[1]->width(), Olculer::TwiptenPiksele(this, 4875));
    Etiket[1]->setGeometry(Olculer::TwiptenPiksele(this, 810), Olculer::TwiptenPiksele(this, 1860), genislik,
                           qMax(Etiket[1]->height(), Olculer::TwiptenPiksele(this, 510)));
    Etiket[2] = ::Etiket(this, SurumYazisi(), 0x0080FF, 11.25, true);
    Etiket[2]->setAlignment(Qt::AlignRight);
    // The width must be final here, as it is subtracted below: at 96 dpi the right edge is 6105
    // twips or 407 pixels, so a label 100 wide starts at 307.
    Etiket[2]->adjustSize();
    // Right-aligned, its right edge inside the border line: the desktop's
    // font is wider than the design's, which ended it on the line.
    Etiket[2]->move(Olculer::TwiptenPiksele(this, 240 + 6015 - 150) - Etiket[2]->width(), Olculer::TwiptenPiksele(this, 2460));
    // The screen's geometry carries its offset on the desktop, so this also centres on a second
    // screen.
    if (QScreen *ekran = screen())
        move(ekran->geometry().center() - rect().center());
}

void KarsilamaFormu::paintEvent(QPaintEvent *olay)
{
    QWidget::paintEvent(olay);
    QPainter boya(this);
    boya.setPen(Renkler::Renk(0xFFC0C0));
    // In a window 6495 twips wide, 240 + 6015 leaves the same 240 at the right; a change of the
    // fixed size needs these numbers changed too.
    boya.drawRect(Olculer::TwiptenPiksele(this, 240), Olculer::TwiptenPiksele(this, 240),
                  Olculer::TwiptenPiksele(this, 6015), Olculer::TwiptenPiksele(this, 4005));
}
