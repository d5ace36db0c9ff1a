#pragma once
#include <QAccessibleWidget>
#include <QHash>

class ListeKutusu;

// What a screen reader reads of a ListeKutusu: a list of its rows, each an
// item with its text (and its hit count where the list draws one), the
// current one selected and focused. Row objects are made only for the rows
// a reader asks about and dropped when the list changes, so a million rows
// cost nothing until read.
class ListeKutusuErisimi : public QAccessibleWidget {
public:
    explicit ListeKutusuErisimi(ListeKutusu *kutu);
    ~ListeKutusuErisimi() override;

    int childCount() const override;
    QAccessibleInterface *child(int sira) const override;
    int indexOfChild(const QAccessibleInterface *cocuk) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // The rows were replaced, added or taken away: their objects go.
    void SatirlariBirak();
    // Makes this the interface of every ListeKutusu; once is enough.
    static void Kur();

private:
    ListeKutusu *Kutu() const;
    mutable QHash<int, QAccessible::Id> satirlar_;
};
