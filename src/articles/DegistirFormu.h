#pragma once
#include "articles/MakaleAlanlari.h"
#include "store/MakaleDeposu.h"

#include <optional>

// The controls of DegistirFormu, by the design's names; tests reach them through Denetimleri().
struct DegistirFormuDenetimleri {
    QPushButton *DosyaYukleDugmesi = nullptr;
    QPushButton *YapistirDugmesi = nullptr;
    QPushButton *KaydetDugmesi = nullptr;
    QPushButton *VazgecDugmesi = nullptr;
};

// Changes the article selected in the main window: the first row with
// that title and that author. Saving stores, reports the new author and
// title (Kaydedildi) and closes; anything else closes without storing.
class DegistirFormu : public MakaleAlanlari, private DegistirFormuDenetimleri {
    Q_OBJECT
public:
    DegistirFormu(MakaleDeposu *depo, const YazarVeBaslik &secili, QWidget *ust = nullptr);
    // The controls, for tests.
    const DegistirFormuDenetimleri &Denetimleri() const { return *this; }

    void KaydetDugmesi_Click();

protected:
    QPushButton *IptalDugmesi() const override { return VazgecDugmesi; }

private:
    bool SurumuyleKaydet(const Makale &yeni);

    const YazarVeBaslik secili_;

    std::optional<MakaleDeposu::Surumlu> acilan_;   // as read when the window opened
};
