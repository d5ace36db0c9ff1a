#pragma once
#include "base/DizgeTablosu.h"
#include "controls/Renkler.h"

#include <QPainter>
#include <QString>
#include <QWidget>

// What the main window's files share: its design measures and its client area.
namespace AnaFormIci {
// Design size of the window, in twips.
constexpr double TasarimIstemciGenisligi = 9480;
constexpr double TasarimIstemciYuksekligi = 6435;
constexpr double EnKucukGenislik = 9720;
constexpr double EnKucukYukseklik = 7200;
constexpr int KutuUzunlugu = 25;
constexpr quint32 Kirmizi = 255;

// The client area, with the etched line under the menu bar.
class IstemciAlani : public QWidget {
public:
    using QWidget::QWidget;
    int beyazCizgi = 1;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter boya(this);
        boya.setPen(Renkler::Renk(Renkler::SistemRengi | 16, palette()));
        boya.drawLine(0, 0, width(), 0);
        boya.setPen(Qt::white);
        boya.drawLine(0, beyazCizgi, width(), beyazCizgi);
    }
};

inline QString ToplamMetni(int sayi)
{
    return Dizge(Dz::Toplam) + QLatin1Char(' ') + SayiMetni(sayi);
}

} // namespace AnaFormIci
