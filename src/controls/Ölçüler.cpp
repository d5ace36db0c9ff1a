/*
 * Converts between twips and pixels by the resolution of the widget's screen, and places widgets
 * with it.
 */
#include "controls/Ölçüler.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

double Ölçüler::NoktaYoğunluğu(const QWidget *w)
{
    const QScreen *ekran = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // Without any screen, 96 dots per inch are assumed.
    return ekran ? ekran->logicalDotsPerInchX() : 96.0;
}

int Ölçüler::TwiptenPiksele(const QWidget *w, double twip)
{
    // At 96 dots per inch, 120 twips are 120 * 96 / 1440 = 8 pixels.
    return qRound(twip * NoktaYoğunluğu(w) / 1440.0);
}

double Ölçüler::PikseldenTwipe(const QWidget *w, double piksel)
{
    return piksel * 1440.0 / NoktaYoğunluğu(w);
}

void Ölçüler::Yerleştir(QWidget *w, double sol, double üst, double genişlik, double yükseklik)
{
    w->setGeometry(TwiptenPiksele(w, sol), TwiptenPiksele(w, üst), TwiptenPiksele(w, genişlik),
                   TwiptenPiksele(w, yükseklik));
}

void Ölçüler::EtiketYerleştir(QWidget *etiket, double sol, double üst)
{
    // Sized first, to fit its content.
    etiket->adjustSize();
    etiket->move(TwiptenPiksele(etiket, sol), TwiptenPiksele(etiket, üst));
}
