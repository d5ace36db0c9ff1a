#pragma once
#include "exchange/Aktarım.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// What the import of one file is to take, asked before anything is
// written: for a Jet file its table and the columns of the five fields,
// for every file whether to cut long fields and whether to take records
// without a body or other than articles, with the first records shown as
// they will be stored.
class AktarımSeçenekleriFormu : public QDialog {
public:
    AktarımSeçenekleriFormu(const QString &dosya, QWidget *üst = nullptr);

    Aktarım::Seçenekler Seçenekler() const;

    QComboBox *TabloListesi = nullptr;           // Jet only
    std::array<QComboBox *, 5> SütunListeleri{}; // yazar, baslik, metin, yer, tarih; Jet only
    QCheckBox *ZorlaKutusu = nullptr;
    QCheckBox *MetinsizlerKutusu = nullptr;
    QCheckBox *TürlerKutusu = nullptr;
    QTableWidget *Önizleme = nullptr;
    QLabel *ÖnizlemeNotu = nullptr;
    QPushButton *İçeAktarDüğmesi = nullptr;
    QPushButton *VazgeçDüğmesi = nullptr;

private:
    void SütunlarıDoldur();
    void ÖnizlemeyiYenile();

    QString dosya_;
    std::vector<std::pair<QString, QStringList>> yapı_;
};
