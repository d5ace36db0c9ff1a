#pragma once
#include "output/YazıcıKoleksiyonu.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Chooses the printer of one print. "Tamam" makes the chosen printer the
// current one for the rest of the run; "İptal (Esc)" sets
// YazdırmaİptalEdildi; the close box changes nothing.
class YazıcıSeçmeFormu : public QDialog {
public:
    explicit YazıcıSeçmeFormu(QWidget *sahip);

    QGroupBox *Çerçeve = nullptr;
    QFrame *Altlık = nullptr;
    std::array<QLabel *, 2> Etiket{};
    QComboBox *YazıcıAdlarıKutusu = nullptr;
    QLineEdit *BağlantıNoktasıKutusu = nullptr;
    QPushButton *TamamDüğmesi = nullptr;
    QPushButton *İptalDüğmesi = nullptr;

    void YazıcıAdlarıKutusu_Click();
    void TamamDüğmesi_Click();
    void İptalDüğmesi_Click();

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    std::vector<YazıcıKoleksiyonu::Yazıcı> yazıcılar_;
};
