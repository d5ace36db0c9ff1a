#pragma once
#include "articles/MakaleAlanları.h"
#include "store/MakaleDeposu.h"

#include <optional>

// Changes the article selected in the main window: the first row with
// that title and that author. Saving stores, reports the author and title through the
// shared variables and closes; anything else closes without storing.
class DeğiştirFormu : public MakaleAlanları {
public:
    explicit DeğiştirFormu(AnaPencereArayüzü *anaPencere);

    QPushButton *DosyaYükleDüğmesi = nullptr;
    QPushButton *YapıştırDüğmesi = nullptr;
    QPushButton *KaydetDüğmesi = nullptr;
    QPushButton *VazgeçDüğmesi = nullptr;

    void KaydetDüğmesi_Click();

protected:
    QPushButton *İptalDüğmesi() const override { return VazgeçDüğmesi; }

private:
    bool SürümüyleKaydet(const Makale &yeni);
    QString SeçiliBaşlık() const;
    QString SeçiliYazar() const;

    std::optional<MakaleDeposu::Sürümlü> açılan_;   // as read when the window opened
};
