#pragma once
#include "articles/MakaleAlanları.h"

// Adds articles one after another. Idle: fields locked, "Makale Ekle" and
// "Kapat". Entry: fields open, "Kaydet" and "İptal"; the window cannot be
// closed then. The pending article is kept in the fields until it is saved.
class EkleFormu : public MakaleAlanları {
public:
    explicit EkleFormu(AnaPencereArayüzü *anaPencere);

    QPushButton *DosyaYükleButonu = nullptr;
    QPushButton *YapıştırButonu = nullptr;
    QPushButton *EkleKaydetButonu = nullptr;
    QPushButton *İptalKapatButonu = nullptr;

    bool GirişDurumunda() const;
    void EkleKaydetButonu_Click();
    void İptalKapatButonu_Click();

protected:
    QPushButton *İptalDüğmesi() const override { return İptalKapatButonu; }
    void closeEvent(QCloseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void AlanlarıKilitle();
    void BoştaDüğmeleri();
};
