#pragma once
#include <QString>

class QWidget;
class ZenginMetinKutusu;

// What the windows that the main window opens ask of it, so that none of
// them includes the main window.
class AnaPencereArayüzü {
public:
    virtual QWidget *Pencere() = 0;
    virtual ZenginMetinKutusu *MakaleGörünümü() = 0;
    virtual QString SeçiliBaşlık() const = 0;   // in the article list; empty when none
    virtual QString SeçiliYazar() const = 0;
    virtual void YazarListesiYükle() = 0;
    // After a delete: no article listed or shown.
    virtual void MakaleleriBoşalt() = 0;

protected:
    ~AnaPencereArayüzü() = default;
};
