#include "controls/SayılıSatırTemsilcisi.h"

#include <QApplication>
#include <QStyle>

SayılıSatırTemsilcisi::SayılıSatırTemsilcisi(Sayaç sayaç, QObject *üst) : QStyledItemDelegate(üst), sayaç_(std::move(sayaç)) {}

int SayılıSatırTemsilcisi::Sayı(int satır) const
{
    auto [yer, yeni] = sayılar_.try_emplace(satır, -1);
    if (yeni) {
        try {
            yer->second = sayaç_ ? sayaç_(satır) : -1;
        } catch (...) {
            yer->second = -1;   // a row that cannot be read is drawn plain
        }
    }
    return yer->second;
}

QString SayılıSatırTemsilcisi::Görünen(const QStyleOptionViewItem &seçenek, const QModelIndex &sıra) const
{
    QStyleOptionViewItem s = seçenek;
    initStyleOption(&s, sıra);
    const int n = Sayı(sıra.row());
    if (n < 0)
        return s.text;
    const QString sayılı = s.text + QStringLiteral(" (%1)").arg(n);
    const QStyle *stil = s.widget ? s.widget->style() : QApplication::style();
    // The row has no icon: its width less the margins the style leaves on
    // either side of an item's text.
    const int pay = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s.widget) + 1);
    return s.fontMetrics.horizontalAdvance(sayılı) + pay <= s.rect.width() ? sayılı : s.text;
}

void SayılıSatırTemsilcisi::paint(QPainter *boyacı, const QStyleOptionViewItem &seçenek, const QModelIndex &sıra) const
{
    QStyleOptionViewItem s = seçenek;
    initStyleOption(&s, sıra);
    s.text = Görünen(seçenek, sıra);
    const QStyle *stil = s.widget ? s.widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &s, boyacı, s.widget);
}
