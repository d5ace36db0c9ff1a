#pragma once
#include <QDialog>

class QComboBox;
class QRadioButton;

// The controls of KaynakcaFormu, by the design's names; tests reach them through Denetimleri().
struct KaynakcaFormuDenetimleri {
    QRadioButton *YazarinDugmesi = nullptr;
    QRadioButton *SonuclarDugmesi = nullptr;
    QRadioButton *HepsiDugmesi = nullptr;
    QComboBox *BicimKutusu = nullptr;
};

// What a bibliography is made of, and in which style.
class KaynakcaFormu : public QDialog, private KaynakcaFormuDenetimleri {
    Q_OBJECT
public:
    enum Kapsam { Yazarin, AramaSonuclari, Hepsi };
    // The author's articles are offered with an author, the results in
    // search-results mode; the whole collection always.
    KaynakcaFormu(QWidget *sahip, bool yazarVar, bool sonuclarVar);
    // The controls, for tests.
    const KaynakcaFormuDenetimleri &Denetimleri() const { return *this; }
    Kapsam SecilenKapsam() const;
    QString StilDosyasi() const;   // the chosen style's .csl, empty for the own form

private:
    int oncekiSira_ = 0;
};
