#pragma once
#include "articles/MakaleAlanlari.h"

// Adds articles one after another. Idle: fields locked, "Makale Ekle" and
// "Kapat". Entry: fields open, "Kaydet" and "İptal"; the window cannot be
// closed then. The pending article is kept in the fields until it is saved.
class EkleFormu : public MakaleAlanlari {
    Q_OBJECT
public:
    explicit EkleFormu(MakaleDeposu *depo, QWidget *ust = nullptr);

    QPushButton *DosyaYukleButonu = nullptr;
    QPushButton *YapistirButonu = nullptr;
    QPushButton *EkleKaydetButonu = nullptr;
    QPushButton *IptalKapatButonu = nullptr;

    bool GirisDurumunda() const;
    void EkleKaydetButonu_Click();
    void IptalKapatButonu_Click();

protected:
    QPushButton *IptalDugmesi() const override { return IptalKapatButonu; }
    void closeEvent(QCloseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void AlanlariKilitle();
    void BostaDugmeleri();
};
