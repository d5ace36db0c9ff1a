#pragma once
#include "info/BilgiPenceresi.h"

#include <array>

// The controls of HakkindaFormu, by the design's names; tests reach them through Denetimleri().
struct HakkindaFormuDenetimleri {
    std::array<QLabel *, 3> Etiket{};
    QPushButton *TamamButonu = nullptr;
};

// The program's name, version and legal notice, with a link to the maker.
class HakkindaFormu : public BilgiPenceresi, private HakkindaFormuDenetimleri {
    Q_OBJECT
public:
    explicit HakkindaFormu(QWidget *sahip);
    // The controls, for tests.
    const HakkindaFormuDenetimleri &Denetimleri() const { return *this; }
};
