#pragma once
#include "config/GorunumAyarlari.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The controls of AyarlarFormu, by the design's names; tests reach them through Denetimleri().
struct AyarlarFormuDenetimleri {
    QGroupBox *Cerceve = nullptr;
    QFrame *Altlik = nullptr;
    std::array<QLabel *, 3> Etiket{};
    QComboBox *YaziTipiListesi = nullptr;
    QComboBox *YaziTipiBoyutuListesi = nullptr;
    QComboBox *ZeminRengiListesi = nullptr;
    QPlainTextEdit *OrnekMetinKutusu = nullptr;
    QPushButton *TamamButonu = nullptr;
    QPushButton *IptalButonu = nullptr;
    QPushButton *IlkAyarlarButonu = nullptr;
    QLabel *CopGunuEtiketi = nullptr;
    QSpinBox *CopGunuKutusu = nullptr;
};

// The font, size and background of the article view, and the days a
// deleted article stays in the trash. OK, enabled once a list has been
// touched, stores the choice and hands it on (Secildi).
class AyarlarFormu : public QDialog, private AyarlarFormuDenetimleri {
    Q_OBJECT
public:
    AyarlarFormu(const GorunumAyarlari &gecerli, QWidget *ust);
    // The controls, for tests.
    const AyarlarFormuDenetimleri &Denetimleri() const { return *this; }

    void YaziTipiListesi_Click();
    void YaziTipiBoyutuListesi_Click();
    void ZeminRengiListesi_Click();
    void IlkAyarlarButonu_Click();
    void TamamButonu_Click();

signals:
    void Secildi(const GorunumAyarlari &secilen);
};
