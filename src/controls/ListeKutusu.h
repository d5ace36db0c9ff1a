#pragma once
#include <QListView>
#include <QStringList>
#include <functional>
#include <string_view>

// A one-column list box for long lists: the entries are kept as one block
// of UTF-8 with their offsets, so 50,000 authors cost about a megabyte,
// not an item object each. Single selection, as a list box.
class ListeKutusu : public QListView {
public:
    explicit ListeKutusu(QWidget *üst = nullptr);

    int count() const;
    void addItems(const QStringList &metinler);
    // Replaces the entries by those the source hands to `ekle`, as UTF-8,
    // without a QString each on the way; the old entries stay when it
    // gives none, or when it throws.
    using Ekleyici = std::function<void(std::string_view)>;
    bool YenidenDoldur(const std::function<void(const Ekleyici &ekle)> &kaynak);
    void clear();
    QString Metin(int sıra) const;
    int Bul(const QString &metin) const;   // exact; -1 when none
    int currentRow() const;
    void setCurrentRow(int sıra);          // -1: none current, none selected

    // Runs when the selection changes, unless the box's signals are blocked.
    std::function<void()> SeçimDeğişti;

private:
    class Model;
    Model *model_;
};
