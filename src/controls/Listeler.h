#pragma once
#include <QString>

class ListeKutusu;
class QComboBox;
class QListWidget;

// What the program's list boxes share: the selection as the handlers see
// it, and the list box's own prefix search.
namespace Listeler {
int SeçiliSıra(const QListWidget *liste);       // -1 when none
QString SeçiliMetin(const QListWidget *liste);  // empty when none
// Selects a row, or none with -1; a change of selection runs the list's handler.
void Seç(QListWidget *liste, int sıra);
// The first entry from the top that begins with the text, case ignored
// under Turkish rules; -1 when none does.
int BaşıylaBul(const QListWidget *liste, const QString &baş);
int BaşıylaBul(const QComboBox *liste, const QString &baş);
int SeçiliSıra(const ListeKutusu *liste);
QString SeçiliMetin(const ListeKutusu *liste);
void Seç(ListeKutusu *liste, int sıra);
int BaşıylaBul(const ListeKutusu *liste, const QString &baş);
// For a list in Turkish order, read by halving: the first row not before
// the text, and the first that begins with it (-1 when none).
int İlkDeğilÖnce(const ListeKutusu *liste, const QString &metin);
int SıralıdaBaşıylaBul(const ListeKutusu *liste, const QString &baş);
}
