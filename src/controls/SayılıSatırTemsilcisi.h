#pragma once
#include <QStyledItemDelegate>
#include <functional>
#include <unordered_map>

// Draws each entry of a list with a number after it, "Başlık (12)", when
// the number fits beside the whole entry; otherwise the entry alone, as
// before. The numbers are asked for only for the rows drawn, once each,
// so a long list costs nothing for rows never seen. The entries' own
// texts (what is selected, copied and searched) do not change.
class SayılıSatırTemsilcisi : public QStyledItemDelegate {
public:
    // The row's number, or -1 for none.
    using Sayaç = std::function<int(int satır)>;
    SayılıSatırTemsilcisi(Sayaç sayaç, QObject *üst);
    // The list was filled again: the numbers are asked for anew.
    void Sıfırla() { sayılar_.clear(); }
    int Sayı(int satır) const;
    // What the row shows in the given space.
    QString Görünen(const QStyleOptionViewItem &seçenek, const QModelIndex &sıra) const;

    void paint(QPainter *boyacı, const QStyleOptionViewItem &seçenek, const QModelIndex &sıra) const override;

private:
    Sayaç sayaç_;
    mutable std::unordered_map<int, int> sayılar_;
};
