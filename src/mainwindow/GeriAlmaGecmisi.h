#pragma once
#include "store/MakaleDeposu.h"

#include <QString>
#include <vector>

// This run's changes to the collection, each window action one step,
// taken back and done again in order. The store tells what it changed;
// a step is taken back through the trash (an add or a restore goes to
// it, a delete comes back from it) and by writing an edit's other version.
class GeriAlmaGecmisi {
public:
    void DepoyuAyarla(MakaleDeposu *depo);
    // Whether the store can take its changes back at all.
    bool Var() const;
    // What the store changed since the last call becomes one step.
    void Topla();
    bool GeriAlinabilir() const { return !geri_.empty(); }
    bool Yinelenebilir() const { return !ileri_.empty(); }
    // What the next undo or redo would do, in the menu's words.
    QString GeriAlinacak() const;
    QString Yinelenecek() const;
    void GeriAl();
    void Yinele();

private:
    using Degisiklik = MakaleDeposu::Degisiklik;
    struct Adim {
        std::vector<Degisiklik> degisiklikler;
    };
    static QString Adi(const Adim &adim);
    // Runs of one kind together, each in one transaction of the store.
    void Uygula(std::vector<Degisiklik> &d, bool geriye);
    void Gordum();

    MakaleDeposu *depo_ = nullptr;
    size_t gorulen_ = 0;
    std::vector<Adim> geri_, ileri_;
};
