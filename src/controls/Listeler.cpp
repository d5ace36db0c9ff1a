/*
 * Gives Qt's list widgets and the program's own list box the same helpers for selection and
 * search. Selection is read from the selected rows, not from the current row. A prefix search
 * walks from the top and stops at the first match, unless the box carries its own finder; the
 * searches for sorted lists halve their way to a starting row instead.
 */
#include "controls/Listeler.h"

#include "controls/ListeKutusu.h"
#include "text/TürkçeMetin.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QListWidget>

namespace {

// The prefix search all the list boxes share, over a row's text.
template <typename Metni> int İlkBaşlayan(int adet, Metni metni, const QString &baş)
{
    for (int i = 0; i < adet; ++i)
        if (TürkçeMetin::KatlayarakBaşlar(metni(i), baş))
            return i;
    return -1;
}

} // namespace

int Listeler::SeçiliSıra(const QListWidget *liste)
{
    const QList<QListWidgetItem *> seçili = liste->selectedItems();
    return seçili.isEmpty() ? -1 : liste->row(seçili.first());
}

QString Listeler::SeçiliMetin(const QListWidget *liste)
{
    const QList<QListWidgetItem *> seçili = liste->selectedItems();
    return seçili.isEmpty() ? QString() : seçili.first()->text();
}

void Listeler::Seç(QListWidget *liste, int sıra)
{
    // QListWidget keeps selection and current row apart, so a negative row clears both.
    if (sıra < 0) {
        liste->clearSelection();
        liste->setCurrentRow(-1);
    } else {
        liste->setCurrentRow(sıra);
    }
}

int Listeler::BaşıylaBul(const QListWidget *liste, const QString &baş)
{
    return İlkBaşlayan(liste->count(), [liste](int i) { return liste->item(i)->text(); }, baş);
}

int Listeler::BaşıylaBul(const QComboBox *liste, const QString &baş)
{
    return İlkBaşlayan(liste->count(), [liste](int i) { return liste->itemText(i); }, baş);
}

int Listeler::SeçiliSıra(const ListeKutusu *liste)
{
    const QModelIndexList seçili = liste->selectionModel()->selectedIndexes();
    return seçili.isEmpty() ? -1 : seçili.first().row();
}

QString Listeler::SeçiliMetin(const ListeKutusu *liste)
{
    return liste->Metin(SeçiliSıra(liste));
}

void Listeler::Seç(ListeKutusu *liste, int sıra)
{
    liste->setCurrentRow(sıra);
}

int Listeler::BaşıylaBul(const ListeKutusu *liste, const QString &baş)
{
    // The box's own finder replaces the walk below, which would fetch the text of row after row
    // until one matched.
    if (liste->BaşıylaBulucu)
        return liste->BaşıylaBulucu(baş);
    return İlkBaşlayan(liste->count(), [liste](int i) { return liste->Metin(i); }, baş);
}

int Listeler::İlkDeğilÖnce(const ListeKutusu *liste, const QString &metin)
{
    // Rows before alt sort before the text and rows from üst on do not; the loop ends when the two
    // meet. With four rows and the text equal to row 2, orta is 2, then 1, and the result is 2. An
    // empty list gives 0.
    int alt = 0, üst = liste->count();
    while (alt < üst) {
        const int orta = alt + (üst - alt) / 2;
        if (TürkçeMetin::Karşılaştır(liste->Metin(orta), metin) < 0)
            alt = orta + 1;
        else
            üst = orta;
    }
    return alt;
}

int Listeler::SıralıdaBaşıylaBul(const ListeKutusu *liste, const QString &baş)
{
    // Rows that begin with the text stand from there on; a few are looked
    // at, for order and case rules that set one apart.
    const int alt = İlkDeğilÖnce(liste, baş);
    // When every row sorts before the text, alt equals the count and nothing is read.
    for (int i = alt; i < liste->count() && i < alt + 32; ++i)
        if (TürkçeMetin::KatlayarakBaşlar(liste->Metin(i), baş))
            return i;
    return -1;
}
