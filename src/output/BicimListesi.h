#pragma once
#include <QString>

class QComboBox;
class QWidget;

// The list of citation styles that the citation and the bibliography
// windows share: the program's own form first, then the styles journals
// ask for most, styles chosen before (each by its title), and "Diğer
// biçimler..." for every installed style.
namespace BicimListesi {
// Fills the box; false when pandoc or the styles are missing and only the
// own form is offered.
bool Doldur(QComboBox *kutu);
// The entry of a style file (empty: the own form), added by its title
// before "Diğer biçimler..." when it is not listed yet; -1 when the file
// is gone.
int Sirasi(QComboBox *kutu, const QString &dosya);
bool DigerleriMi(const QComboBox *kutu, int sira);
// For "Diğer biçimler...": the chooser of every style; the entry of the
// one chosen, or -1 when none was.
int DigerleriniSor(QComboBox *kutu, QWidget *sahip);
// The entry remembered from the last choice in either window, else the own form.
int Hatirlanan(QComboBox *kutu);
void Hatirla(const QComboBox *kutu, int sira);
}
