/*
 * Translates stored colour numbers to toolkit colours and back, and applies them by changing one
 * role in a widget's palette.
 */
#include "controls/Renkler.h"

#include <QGuiApplication>
#include <QWidget>

QColor Renkler::Renk(quint32 deger, const QPalette &palet)
{
    // Without the top bit the low byte is red, so 0x000080FF gives red 255, green 128, blue 0.
    if (!(deger & SistemRengi))
        return QColor(int(deger & 0xFF), int((deger >> 8) & 0xFF), int((deger >> 16) & 0xFF));
    switch (deger & 0xFF) {
    case 5: return palet.color(QPalette::Base);
    case 8: return palet.color(QPalette::Text);
    case 13: return palet.color(QPalette::Highlight);
    case 14: return palet.color(QPalette::HighlightedText);
    case 15: return palet.color(QPalette::Button);
    case 16: return palet.color(QPalette::Mid);
    case 18: return palet.color(QPalette::ButtonText);
    case 20: return palet.color(QPalette::Light);
    // System numbers not listed above fall back to the window colour.
    default: return palet.color(QPalette::Window);
    }
}

QColor Renkler::Renk(quint32 deger)
{
    return Renk(deger, QGuiApplication::palette());
}

// Alpha is dropped and the result is a plain colour, so a system colour does not come back as its
// system number.
quint32 Renkler::Deger(const QColor &renk)
{
    const QColor r = renk.toRgb();
    return quint32(r.red()) | quint32(r.green()) << 8 | quint32(r.blue()) << 16;
}

void Renkler::YaziRengiVer(QWidget *w, const QColor &renk)
{
    // The palette is copied and one role changed, so the widget's other colours stay.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, renk);
    w->setPalette(p);
}

void Renkler::YaziRengiVer(QWidget *w, quint32 deger)
{
    YaziRengiVer(w, Renk(deger, w->palette()));
}

void Renkler::ZeminVer(QWidget *w, const QColor &renk)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, renk);
    w->setPalette(p);
}

void Renkler::ZeminVer(QWidget *w, quint32 deger)
{
    ZeminVer(w, Renk(deger, w->palette()));
}
