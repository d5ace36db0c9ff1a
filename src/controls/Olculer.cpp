/*
 * Converts between twips and pixels by the horizontal density of a widget's screen, and places
 * widgets with the result.
 */
#include "controls/Olculer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

double Olculer::NoktaYogunlugu(const QWidget *w)
{
    // Without a widget or its screen the primary screen is used, and without that 96 dots per
    // inch.
    const QScreen *ekran = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return ekran ? ekran->logicalDotsPerInchX() : 96.0;
}

int Olculer::TwiptenPiksele(const QWidget *w, double twip)
{
    // At 96 dots per inch a pixel is 15 twips, so 1000 twips are 66.67 pixels, rounded to 67.
    return qRound(twip * NoktaYogunlugu(w) / 1440.0);
}

double Olculer::PikseldenTwipe(const QWidget *w, double piksel)
{
    return piksel * 1440.0 / NoktaYogunlugu(w);
}

void Olculer::Yerlestir(QWidget *w, double sol, double ust, double genislik, double yukseklik)
{
    w->setGeometry(TwiptenPiksele(w, sol), TwiptenPiksele(w, ust), TwiptenPiksele(w, genislik),
                   TwiptenPiksele(w, yukseklik));
}

void Olculer::EtiketYerlestir(QWidget *etiket, double sol, double ust)
{
    etiket->adjustSize();
    etiket->move(TwiptenPiksele(etiket, sol), TwiptenPiksele(etiket, ust));
}
