/*
 * Paints each picture in code on a grid of 32 x 32 logical units. One helper makes the transparent
 * pixmap and its painter, then lets a drawing function fill it, so the drawing functions know
 * nothing of the pixel ratio; the public functions only choose the drawing and the ratio.
 */
#include "controls/Resimler.h"

#include <QPainter>
#include <QPainterPath>

namespace {

template <typename Cizim> QPixmap Ciz(qreal oran, Cizim cizim)
{
    // A ratio of 1.5 gives 48 x 48 real pixels, while the drawing still counts from 0 to 32.
    QPixmap p(QSize(32, 32) * oran);
    p.setDevicePixelRatio(oran);
    // A new pixmap holds undefined pixels until it is filled.
    p.fill(Qt::transparent);
    QPainter boya(&p);
    boya.setRenderHint(QPainter::Antialiasing);
    cizim(boya);
    return p;
}

void ZarfCiz(QPainter &b)
{
    b.setPen(QPen(QColor(0x5a, 0x46, 0x28), 1.5));
    b.setBrush(QColor(0xf6, 0xe7, 0xc1));
    b.drawRoundedRect(QRectF(3, 8, 26, 17), 1.5, 1.5);
    QPainterPath kapak;
    kapak.moveTo(3.5, 9);
    kapak.lineTo(16, 18.5);
    kapak.lineTo(28.5, 9);
    b.setBrush(Qt::NoBrush);
    b.drawPath(kapak);
    b.drawLine(QPointF(3.5, 24.5), QPointF(13, 16.5));
    b.drawLine(QPointF(28.5, 24.5), QPointF(19, 16.5));
}

void DefterCiz(QPainter &b)
{
    b.setPen(QPen(QColor(0x44, 0x44, 0x55), 1.2));
    b.setBrush(QColor(0xfd, 0xfd, 0xf4));
    b.drawRect(QRectF(5, 4, 18, 24));
    b.setPen(QPen(QColor(0x7a, 0x9c, 0xd6), 1));
    for (int y = 10; y <= 25; y += 3)
        b.drawLine(QPointF(7, y), QPointF(21, y));
    b.setPen(QPen(QColor(0xd0, 0x50, 0x50), 1));
    b.drawLine(QPointF(9, 5), QPointF(9, 27));
    // The pencil, across the lower right corner.
    b.save();
    // The pencil is drawn lying along the x axis, from -11 to its tip at 9, then turned and moved
    // as one.
    b.translate(22, 20);
    b.rotate(-50);
    b.setPen(QPen(QColor(0x55, 0x40, 0x10), 0.8));
    b.setBrush(QColor(0xf2, 0xb8, 0x2c));
    b.drawRect(QRectF(-9, -2, 14, 4));
    b.setBrush(QColor(0xe8, 0xc8, 0x9a));
    QPainterPath uc;
    uc.moveTo(5, -2);
    uc.lineTo(9, 0);
    uc.lineTo(5, 2);
    uc.closeSubpath();
    b.drawPath(uc);
    b.setBrush(QColor(0xe0, 0x8a, 0x9a));
    b.drawRect(QRectF(-11, -2, 2, 4));
    b.restore();
}

} // namespace

QPixmap Resimler::Zarf(qreal oran)
{
    return Ciz(oran, ZarfCiz);
}

QPixmap Resimler::NotDefteri(qreal oran)
{
    return Ciz(oran, DefterCiz);
}

QIcon Resimler::ProgramSimgesi()
{
    QIcon simge;
    for (const qreal oran : {1.0, 2.0, 4.0})
        simge.addPixmap(Ciz(oran, DefterCiz));
    return simge;
}
