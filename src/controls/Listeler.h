#pragma once
#include <QString>

class ListeKutusu;
class QComboBox;
class QListWidget;

// What the program's list boxes share: the selection as the handlers see
// it, and the list box's own prefix search.
namespace Listeler {
int SeciliSira(const QListWidget *liste);       // -1 when none
QString SeciliMetin(const QListWidget *liste);  // empty when none
// Selects a row, or none with -1; a change of selection runs the list's handler.
void Sec(QListWidget *liste, int sira);
// The first entry from the top that begins with the text, case ignored
// under Turkish rules; -1 when none does.
int BasiylaBul(const QListWidget *liste, const QString &bas);
int BasiylaBul(const QComboBox *liste, const QString &bas);
int SeciliSira(const ListeKutusu *liste);
QString SeciliMetin(const ListeKutusu *liste);
void Sec(ListeKutusu *liste, int sira);
int BasiylaBul(const ListeKutusu *liste, const QString &bas);
// For a list in Turkish order, read by halving: the first row not before
// the text, and the first that begins with it (-1 when none).
int IlkDegilOnce(const ListeKutusu *liste, const QString &metin);
int SiralidaBasiylaBul(const ListeKutusu *liste, const QString &bas);
}
