#pragma once
#include <QDialog>

class QComboBox;
class QRadioButton;

// What a bibliography is made of, and in which style.
class KaynakçaFormu : public QDialog {
public:
    enum Kapsam { Yazarın, AramaSonuçları, Hepsi };
    // The author's articles are offered with an author, the results in
    // search-results mode; the whole collection always.
    KaynakçaFormu(QWidget *sahip, bool yazarVar, bool sonuçlarVar);
    Kapsam SeçilenKapsam() const;
    QString StilDosyası() const;   // the chosen style's .csl, empty for the own form

    QRadioButton *YazarınDüğmesi = nullptr;
    QRadioButton *SonuçlarDüğmesi = nullptr;
    QRadioButton *HepsiDüğmesi = nullptr;
    QComboBox *BiçimKutusu = nullptr;

private:
    int öncekiSıra_ = 0;
};
