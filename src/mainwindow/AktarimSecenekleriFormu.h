#pragma once
#include "exchange/Aktarim.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The controls of AktarimSecenekleriFormu, by the design's names; tests reach them through Denetimleri().
struct AktarimSecenekleriFormuDenetimleri {
    QComboBox *TabloListesi = nullptr;           // Jet only
    std::array<QComboBox *, 5> SutunListeleri{}; // yazar, baslik, metin, yer, tarih; Jet only
    QCheckBox *ZorlaKutusu = nullptr;
    QCheckBox *MetinsizlerKutusu = nullptr;
    QCheckBox *TurlerKutusu = nullptr;
    QCheckBox *YinelenenlerKutusu = nullptr;
    QTableWidget *Onizleme = nullptr;
    QLabel *OnizlemeNotu = nullptr;
    QPushButton *IceAktarDugmesi = nullptr;
    QPushButton *VazgecDugmesi = nullptr;
};

// What the import of one file is to take, asked before anything is
// written: for a Jet file its table and the columns of the five fields,
// for every file whether to cut long fields and whether to take records
// without a body or other than articles, with the first records shown as
// they will be stored.
class AktarimSecenekleriFormu : public QDialog, private AktarimSecenekleriFormuDenetimleri {
    Q_OBJECT
public:
    AktarimSecenekleriFormu(const QString &dosya, QWidget *ust = nullptr);
    // The controls, for tests.
    const AktarimSecenekleriFormuDenetimleri &Denetimleri() const { return *this; }

    Aktarim::Secenekler Secenekler() const;

private:
    void SutunlariDoldur();
    void OnizlemeyiYenile();

    QString dosya_;
    std::vector<std::pair<QString, QStringList>> yapi_;
};
