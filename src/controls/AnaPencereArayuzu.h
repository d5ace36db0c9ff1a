#pragma once
#include <QString>

class QWidget;
class ZenginMetinKutusu;

// What the windows that the main window opens ask of it, so that none of
// them includes the main window.
class AnaPencereArayuzu {
public:
    virtual QWidget *Pencere() = 0;
    virtual ZenginMetinKutusu *MakaleGorunumu() = 0;
    virtual QString SeciliBaslik() const = 0;   // in the article list; empty when none
    virtual QString SeciliYazar() const = 0;
    virtual void YazarListesiYukle() = 0;
    // After a delete: no article listed or shown.
    virtual void MakaleleriBosalt() = 0;

protected:
    ~AnaPencereArayuzu() = default;
};
