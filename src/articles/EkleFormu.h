#pragma once
#include "articles/MakaleAlanlari.h"

// The controls of EkleFormu, by the design's names; tests reach them through Denetimleri().
struct EkleFormuDenetimleri {
    QPushButton *DosyaYukleButonu = nullptr;
    QPushButton *YapistirButonu = nullptr;
    QPushButton *EkleKaydetButonu = nullptr;
    QPushButton *IptalKapatButonu = nullptr;
};

// Adds articles one after another. Idle: fields locked, "Makale Ekle" and
// "Kapat". Entry: fields open, "Kaydet" and "İptal"; the window cannot be
// closed then. The pending article is kept in the fields until it is saved.
class EkleFormu : public MakaleAlanlari, private EkleFormuDenetimleri {
    Q_OBJECT
public:
    explicit EkleFormu(MakaleDeposu *depo, QWidget *ust = nullptr);
    // The controls, for tests.
    const EkleFormuDenetimleri &Denetimleri() const { return *this; }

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
