#pragma once
#include <QStyledItemDelegate>
#include <functional>
#include <unordered_map>

// Draws each entry of a list with a number after it, "Başlık (12)", when
// the number fits beside the whole entry; otherwise the entry alone, as
// before. The numbers are asked for only for the rows drawn, once each,
// so a long list costs nothing for rows never seen. The entries' own
// texts (what is selected, copied and searched) do not change.
class SayiliSatirTemsilcisi : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The row's number, or -1 for none.
    using Sayac = std::function<int(int satir)>;
    SayiliSatirTemsilcisi(Sayac sayac, QObject *ust);
    // The list was filled again: the numbers are asked for anew.
    void Sifirla() { sayilar_.clear(); }
    int Sayi(int satir) const;
    // What the row shows in the given space.
    QString Gorunen(const QStyleOptionViewItem &secenek, const QModelIndex &sira) const;

    void paint(QPainter *boyaci, const QStyleOptionViewItem &secenek, const QModelIndex &sira) const override;

private:
    Sayac sayac_;
    mutable std::unordered_map<int, int> sayilar_;
};
