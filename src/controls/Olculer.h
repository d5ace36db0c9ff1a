#pragma once
class QWidget;

// Windows are laid out in twips (1/1440 inch) on device-independent
// pixels of the widget's screen, so HiDPI screens scale.
namespace Olculer {
double NoktaYogunlugu(const QWidget *w);
int TwiptenPiksele(const QWidget *w, double twip);
double PikseldenTwipe(const QWidget *w, double piksel);
// Places a widget by its design rectangle in twips.
void Yerlestir(QWidget *w, double sol, double ust, double genislik, double yukseklik);
// A label at its design place, as wide as its caption.
void EtiketYerlestir(QWidget *etiket, double sol, double ust);
}
