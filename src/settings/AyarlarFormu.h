#pragma once
#include <QDialog>
#include <array>

class AnaPencereArayüzü;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The font, size and background of the article view. OK, enabled once a
// list has been touched, applies the choice to the view and stores it.
class AyarlarFormu : public QDialog {
public:
    explicit AyarlarFormu(AnaPencereArayüzü *anaPencere);

    QGroupBox *Çerçeve = nullptr;
    QFrame *Altlık = nullptr;
    std::array<QLabel *, 3> Etiket{};
    QComboBox *YazıTipiListesi = nullptr;
    QComboBox *YazıTipiBoyutuListesi = nullptr;
    QComboBox *ZeminRengiListesi = nullptr;
    QPlainTextEdit *ÖrnekMetinKutusu = nullptr;
    QPushButton *TamamButonu = nullptr;
    QPushButton *İptalButonu = nullptr;
    QPushButton *İlkAyarlarButonu = nullptr;

    void YazıTipiListesi_Click();
    void YazıTipiBoyutuListesi_Click();
    void ZeminRengiListesi_Click();
    void İlkAyarlarButonu_Click();
    void TamamButonu_Click();

private:
    AnaPencereArayüzü *anaPencere_;
};
