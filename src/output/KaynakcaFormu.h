#pragma once
#include <QDialog>

class QComboBox;
class QRadioButton;

// What a bibliography is made of, and in which style.
class KaynakcaFormu : public QDialog {
    Q_OBJECT
public:
    enum Kapsam { Yazarin, AramaSonuclari, Hepsi };
    // The author's articles are offered with an author, the results in
    // search-results mode; the whole collection always.
    KaynakcaFormu(QWidget *sahip, bool yazarVar, bool sonuclarVar);
    Kapsam SecilenKapsam() const;
    QString StilDosyasi() const;   // the chosen style's .csl, empty for the own form

    QRadioButton *YazarinDugmesi = nullptr;
    QRadioButton *SonuclarDugmesi = nullptr;
    QRadioButton *HepsiDugmesi = nullptr;
    QComboBox *BicimKutusu = nullptr;

private:
    int oncekiSira_ = 0;
};
