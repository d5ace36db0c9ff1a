#pragma once
#include "info/BilgiPenceresi.h"

#include <array>

// Two links by which the user can send the maker an error report.
class HataBildirmeFormu : public BilgiPenceresi {
    Q_OBJECT
public:
    explicit HataBildirmeFormu(QWidget *sahip);
    std::array<QLabel *, 2> Etiket{};
    QPushButton *KapatButonu = nullptr;
};
