#include "controls/SayiliSatirTemsilcisi.h"

#include <QApplication>
#include <QStyle>

SayiliSatirTemsilcisi::SayiliSatirTemsilcisi(Sayac sayac, QObject *ust) : QStyledItemDelegate(ust), sayac_(std::move(sayac)) {}

int SayiliSatirTemsilcisi::Sayi(int satir) const
{
    auto [yer, yeni] = sayilar_.try_emplace(satir, -1);
    if (yeni) {
        try {
            yer->second = sayac_ ? sayac_(satir) : -1;
        } catch (...) {
            yer->second = -1;   // a row that cannot be read is drawn plain
        }
    }
    return yer->second;
}

QString SayiliSatirTemsilcisi::Gorunen(const QStyleOptionViewItem &secenek, const QModelIndex &sira) const
{
    QStyleOptionViewItem s = secenek;
    initStyleOption(&s, sira);
    const int n = Sayi(sira.row());
    if (n < 0)
        return s.text;
    const QString sayili = s.text + QStringLiteral(" (%1)").arg(n);
    const QStyle *stil = s.widget ? s.widget->style() : QApplication::style();
    // The row has no icon: its width less the margins the style leaves on
    // either side of an item's text.
    const int pay = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s.widget) + 1);
    return s.fontMetrics.horizontalAdvance(sayili) + pay <= s.rect.width() ? sayili : s.text;
}

void SayiliSatirTemsilcisi::paint(QPainter *boyaci, const QStyleOptionViewItem &secenek, const QModelIndex &sira) const
{
    QStyleOptionViewItem s = secenek;
    initStyleOption(&s, sira);
    s.text = Gorunen(secenek, sira);
    const QStyle *stil = s.widget ? s.widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &s, boyaci, s.widget);
}
