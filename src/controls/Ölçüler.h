#pragma once
class QWidget;

// Windows are laid out in twips (1/1440 inch) on device-independent
// pixels of the widget's screen, so HiDPI screens scale.
namespace Ölçüler {
double NoktaYoğunluğu(const QWidget *w);
int TwiptenPiksele(const QWidget *w, double twip);
double PikseldenTwipe(const QWidget *w, double piksel);
// Places a widget by its design rectangle in twips.
void Yerleştir(QWidget *w, double sol, double üst, double genişlik, double yükseklik);
// A label at its design place, as wide as its caption.
void EtiketYerleştir(QWidget *etiket, double sol, double üst);
}
