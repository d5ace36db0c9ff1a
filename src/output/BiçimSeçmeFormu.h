#pragma once
#include "output/CslAtıf.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;
class QDialogButtonBox;

// Every installed citation style by its title, narrowed as one types.
class BiçimSeçmeFormu : public QDialog {
public:
    explicit BiçimSeçmeFormu(QWidget *sahip);
    // The chosen style's file; empty when none was chosen.
    QString SeçilenDosya() const;
    QString SeçilenAd() const;

    QLineEdit *AramaKutusu = nullptr;
    QListWidget *BiçimListesi = nullptr;
    QDialogButtonBox *Düğmeler = nullptr;

private:
    void Süz();
    std::vector<CslAtıf::Biçim> biçimler_;
};
