#pragma once
#include "store/MakaleDeposu.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The controls of CopKutusuFormu; tests reach them through Denetimleri().
struct CopKutusuFormuDenetimleri {
    QLineEdit *BulKutusu = nullptr;
    QTreeWidget *Liste = nullptr;
    QLabel *Toplam = nullptr;
    QPushButton *GeriYukleButonu = nullptr;
    QPushButton *KaliciSilButonu = nullptr;
    QPushButton *KapatButonu = nullptr;
};

// What was deleted, the latest first: found as one types, restored one or
// many at a time, or deleted for good after a question.
class CopKutusuFormu : public QDialog, private CopKutusuFormuDenetimleri {
    Q_OBJECT
public:
    CopKutusuFormu(MakaleDeposu &depo, QWidget *ust);
    const CopKutusuFormuDenetimleri &Denetimleri() const { return *this; }

signals:
    // Articles came back to the collection.
    void GeriYuklendi();

private:
    void Doldur();
    void Suz();
    void GeriYukle();
    void KaliciSil();
    std::vector<qint64> Secilenler() const;

    MakaleDeposu &depo_;
    std::vector<MakaleDeposu::CoptekiMakale> coptekiler_;
};
