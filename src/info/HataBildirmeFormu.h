#pragma once
#include "info/BilgiPenceresi.h"

#include <array>

// The controls of HataBildirmeFormu, by the design's names; tests reach them through Denetimleri().
struct HataBildirmeFormuDenetimleri {
    std::array<QLabel *, 2> Etiket{};
    QPushButton *KapatButonu = nullptr;
};

// Two links by which the user can send the maker an error report.
class HataBildirmeFormu : public BilgiPenceresi, private HataBildirmeFormuDenetimleri {
    Q_OBJECT
public:
    explicit HataBildirmeFormu(QWidget *sahip);
    // The controls, for tests.
    const HataBildirmeFormuDenetimleri &Denetimleri() const { return *this; }
};
