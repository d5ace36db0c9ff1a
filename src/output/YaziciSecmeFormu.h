#pragma once
#include "output/YaziciKoleksiyonu.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of YaziciSecmeFormu, by the design's names; tests reach them through Denetimleri().
struct YaziciSecmeFormuDenetimleri {
    QGroupBox *Cerceve = nullptr;
    QFrame *Altlik = nullptr;
    std::array<QLabel *, 2> Etiket{};
    QComboBox *YaziciAdlariKutusu = nullptr;
    QLineEdit *BaglantiNoktasiKutusu = nullptr;
    QPushButton *TamamDugmesi = nullptr;
    QPushButton *IptalDugmesi = nullptr;
};

// Chooses the printer of one print. "Tamam" makes the chosen printer the
// current one for the rest of the run; "İptal (Esc)" cancels the print
// (IptalEdildi); the close box changes nothing.
class YaziciSecmeFormu : public QDialog, private YaziciSecmeFormuDenetimleri {
    Q_OBJECT
public:
    explicit YaziciSecmeFormu(QWidget *sahip);
    // The controls, for tests.
    const YaziciSecmeFormuDenetimleri &Denetimleri() const { return *this; }

    void YaziciAdlariKutusu_Click();
    void TamamDugmesi_Click();
    void IptalDugmesi_Click();
    bool IptalEdildi() const { return iptalEdildi_; }

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    std::vector<YaziciKoleksiyonu::Yazici> yazicilar_;
    bool iptalEdildi_ = false;
};
