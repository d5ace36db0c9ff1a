#pragma once
#include "citations/CslAtif.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;
class QDialogButtonBox;

// Every installed citation style by its title, narrowed as one types.
class BicimSecmeFormu : public QDialog {
    Q_OBJECT
public:
    explicit BicimSecmeFormu(QWidget *sahip);
    // The chosen style's file; empty when none was chosen.
    QString SecilenDosya() const;
    QString SecilenAd() const;

    QLineEdit *AramaKutusu = nullptr;
    QListWidget *BicimListesi = nullptr;
    QDialogButtonBox *Dugmeler = nullptr;

private:
    void Suz();
    std::vector<CslAtif::Bicim> bicimler_;
};
