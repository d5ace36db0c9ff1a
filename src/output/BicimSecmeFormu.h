#pragma once
#include "citations/CslAtif.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;
class QDialogButtonBox;

// The controls of BicimSecmeFormu, by the design's names; tests reach them through Denetimleri().
struct BicimSecmeFormuDenetimleri {
    QLineEdit *AramaKutusu = nullptr;
    QListWidget *BicimListesi = nullptr;
    QDialogButtonBox *Dugmeler = nullptr;
};

// Every installed citation style by its title, narrowed as one types.
class BicimSecmeFormu : public QDialog, private BicimSecmeFormuDenetimleri {
    Q_OBJECT
public:
    explicit BicimSecmeFormu(QWidget *sahip);
    // The controls, for tests.
    const BicimSecmeFormuDenetimleri &Denetimleri() const { return *this; }
    // The chosen style's file; empty when none was chosen.
    QString SecilenDosya() const;
    QString SecilenAd() const;

private:
    void Suz();
    std::vector<CslAtif::Bicim> bicimler_;
};
