/*
 * Gives three kinds of list one set of helpers for reading, setting and searching by prefix.
 * Unsorted searches go through IlkBaslayan, which reads rows from the top until one matches. The
 * two sorted searches halve the range instead, and are right only if the rows stand in the order
 * of TurkceMetin::Karsilastir.
 */
#include "controls/Listeler.h"

#include "controls/ListeKutusu.h"
#include "text/TurkceMetin.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QListWidget>

namespace {

// The prefix search all the list boxes share, over a row's text.
template <typename Metni> int IlkBaslayan(int adet, Metni metni, const QString &bas)
{
    for (int i = 0; i < adet; ++i)
        if (TurkceMetin::KatlayarakBaslar(metni(i), bas))
            return i;
    return -1;
}

} // namespace

int Listeler::SeciliSira(const QListWidget *liste)
{
    const QList<QListWidgetItem *> secili = liste->selectedItems();
    return secili.isEmpty() ? -1 : liste->row(secili.first());
}

QString Listeler::SeciliMetin(const QListWidget *liste)
{
    const QList<QListWidgetItem *> secili = liste->selectedItems();
    return secili.isEmpty() ? QString() : secili.first()->text();
}

void Listeler::Sec(QListWidget *liste, int sira)
{
    if (sira < 0) {
        // The selection and the current row are separate states, so both are cleared.
        liste->clearSelection();
        liste->setCurrentRow(-1);
    } else {
        liste->setCurrentRow(sira);
    }
}

int Listeler::BasiylaBul(const QListWidget *liste, const QString &bas)
{
    return IlkBaslayan(liste->count(), [liste](int i) { return liste->item(i)->text(); }, bas);
}

int Listeler::BasiylaBul(const QComboBox *liste, const QString &bas)
{
    return IlkBaslayan(liste->count(), [liste](int i) { return liste->itemText(i); }, bas);
}

int Listeler::SeciliSira(const ListeKutusu *liste)
{
    const QModelIndexList secili = liste->selectionModel()->selectedIndexes();
    return secili.isEmpty() ? -1 : secili.first().row();
}

QString Listeler::SeciliMetin(const ListeKutusu *liste)
{
    return liste->Metin(SeciliSira(liste));
}

void Listeler::Sec(ListeKutusu *liste, int sira)
{
    liste->setCurrentRow(sira);
}

int Listeler::BasiylaBul(const ListeKutusu *liste, const QString &bas)
{
    // When the box has its own finder, its answer is returned as it is and no row is read here.
    if (liste->BasiylaBulucu)
        return liste->BasiylaBulucu(bas);
    return IlkBaslayan(liste->count(), [liste](int i) { return liste->Metin(i); }, bas);
}

int Listeler::IlkDegilOnce(const ListeKutusu *liste, const QString &metin)
{
    // Rows before alt sort before the text, and rows from ust on do not. With "Ali", "Can", "Ece"
    // and the text "Can", row 1 is not before it, so ust becomes 1; row 0 is, so alt becomes 1 and
    // the loop ends. If every row sorts before the text the result is count(), which is not a
    // valid row.
    int alt = 0, ust = liste->count();
    while (alt < ust) {
        const int orta = alt + (ust - alt) / 2;
        if (TurkceMetin::Karsilastir(liste->Metin(orta), metin) < 0)
            alt = orta + 1;
        else
            ust = orta;
    }
    return alt;
}

int Listeler::SiralidaBasiylaBul(const ListeKutusu *liste, const QString &bas)
{
    // Rows that begin with the text stand from there on; a few are looked
    // at, for order and case rules that set one apart.
    const int alt = IlkDegilOnce(liste, bas);
    // At most 32 rows are read: a start at 100 looks at 100 to 131. A start at count() skips the
    // loop and gives -1.
    for (int i = alt; i < liste->count() && i < alt + 32; ++i)
        if (TurkceMetin::KatlayarakBaslar(liste->Metin(i), bas))
            return i;
    return -1;
}
