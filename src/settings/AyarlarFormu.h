#pragma once
#include <QDialog>
#include <array>

class AnaPencereArayuzu;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The font, size and background of the article view. OK, enabled once a
// list has been touched, applies the choice to the view and stores it.
class AyarlarFormu : public QDialog {
    Q_OBJECT
public:
    explicit AyarlarFormu(AnaPencereArayuzu *anaPencere);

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

private:
    AnaPencereArayuzu *anaPencere_;
};
