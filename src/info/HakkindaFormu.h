#pragma once
#include "info/BilgiPenceresi.h"

#include <array>

// The program's name, version and legal notice, with a link to the maker.
class HakkindaFormu : public BilgiPenceresi {
    Q_OBJECT
public:
    explicit HakkindaFormu(QWidget *sahip);
    std::array<QLabel *, 3> Etiket{};
    QPushButton *TamamButonu = nullptr;
};
