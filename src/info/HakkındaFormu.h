#pragma once
#include "info/BilgiPenceresi.h"

#include <array>

// The program's name, version and legal notice, with a link to the maker.
class HakkındaFormu : public BilgiPenceresi {
public:
    explicit HakkındaFormu(QWidget *sahip);
    std::array<QLabel *, 3> Etiket{};
    QPushButton *TamamButonu = nullptr;
};
