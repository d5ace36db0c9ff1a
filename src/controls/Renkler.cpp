/*
 * Converts between stored colour numbers and QColor, and sets text or background colours on
 * widgets. The setters that take a number resolve it against the widget's own palette, then pass
 * the result to the QColor setters.
 */
#include "controls/Renkler.h"

#include <QGuiApplication>
#include <QWidget>

QColor Renkler::Renk(quint32 değer, const QPalette &palet)
{
    // Red is in the lowest byte: 0x00FF0000 gives red 0, green 0, blue 255.
    if (!(değer & SistemRengi))
        return QColor(int(değer & 0xFF), int((değer >> 8) & 0xFF), int((değer >> 16) & 0xFF));
    switch (değer & 0xFF) {
    case 5: return palet.color(QPalette::Base);
    case 8: return palet.color(QPalette::Text);
    case 13: return palet.color(QPalette::Highlight);
    case 14: return palet.color(QPalette::HighlightedText);
    case 15: return palet.color(QPalette::Button);
    case 16: return palet.color(QPalette::Mid);
    case 18: return palet.color(QPalette::ButtonText);
    case 20: return palet.color(QPalette::Light);
    default: return palet.color(QPalette::Window);
    }
}

QColor Renkler::Renk(quint32 değer)
{
    return Renk(değer, QGuiApplication::palette());
}

quint32 Renkler::Değer(const QColor &renk)
{
    // toRgb comes first because a QColor may be held in another model, such as HSV. Alpha is
    // dropped, and the system flag is not set in the result.
    const QColor r = renk.toRgb();
    return quint32(r.red()) | quint32(r.green()) << 8 | quint32(r.blue()) << 16;
}

void Renkler::YazıRengiVer(QWidget *w, const QColor &renk)
{
    // Changing a copy of the palette leaves its other roles as they were.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, renk);
    w->setPalette(p);
}

void Renkler::YazıRengiVer(QWidget *w, quint32 değer)
{
    YazıRengiVer(w, Renk(değer, w->palette()));
}

void Renkler::ZeminVer(QWidget *w, const QColor &renk)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, renk);
    w->setPalette(p);
}

void Renkler::ZeminVer(QWidget *w, quint32 değer)
{
    ZeminVer(w, Renk(değer, w->palette()));
}
