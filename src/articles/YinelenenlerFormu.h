#pragma once
#include "store/MakaleDeposu.h"
#include "store/Yinelenenler.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The controls of YinelenenlerFormu; tests reach them through Denetimleri().
struct YinelenenlerFormuDenetimleri {
    QTreeWidget *Liste = nullptr;
    QComboBox *KuralListesi = nullptr;
    QLabel *Durum = nullptr;
    QPushButton *BirlestirButonu = nullptr;
    QPushButton *TumunuBirlestirButonu = nullptr;
    QPushButton *KapatButonu = nullptr;
};

// The collection's duplicates, a group a branch with its records side by
// side: the one kept is checked (by the rule, or by Space on another),
// and a group or every certain group is merged into it.
class YinelenenlerFormu : public QDialog, private YinelenenlerFormuDenetimleri {
    Q_OBJECT
public:
    YinelenenlerFormu(MakaleDeposu &depo, QWidget *ust);
    const YinelenenlerFormuDenetimleri &Denetimleri() const { return *this; }

signals:
    void Birlestirildi();

private:
    void Doldur();
    void KuraliUygula();
    void Sec(QTreeWidgetItem *uye);
    bool GrubuBirlestir(QTreeWidgetItem *grup);
    void SeciliyiBirlestir();
    void TumunuBirlestir();
    void DurumuYaz();

    MakaleDeposu &depo_;
    std::vector<Yinelenenler::Grup> gruplar_;
    bool dolduruluyor_ = false;
};
