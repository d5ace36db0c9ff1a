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

// The font, size and background of the article view. OK, enabled once a
// list has been touched, stores the choice and hands it on (Secildi).
class AyarlarFormu : public QDialog {
    Q_OBJECT
public:
    AyarlarFormu(const GorunumAyarlari &gecerli, QWidget *ust);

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

    void YaziTipiListesi_Click();
    void YaziTipiBoyutuListesi_Click();
    void ZeminRengiListesi_Click();
    void IlkAyarlarButonu_Click();
    void TamamButonu_Click();

signals:
    void Secildi(const GorunumAyarlari &secilen);
};
