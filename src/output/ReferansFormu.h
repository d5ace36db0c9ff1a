#pragma once
#include "citations/CslAtif.h"
#include "store/Makale.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class ZenginMetinKutusu;

// The controls of ReferansFormu, by the design's names; tests reach them through Denetimleri().
struct ReferansFormuDenetimleri {
    QLabel *SimgeKutusu = nullptr;
    QLabel *BicimEtiketi = nullptr;
    QComboBox *BicimKutusu = nullptr;
    ZenginMetinKutusu *ReferansBilgisiKutusu = nullptr;
    QLabel *MetinIciEtiketi = nullptr;
    ZenginMetinKutusu *MetinIciKutusu = nullptr;
    QPushButton *MetinIciKopyalaButonu = nullptr;
    QPushButton *KopyalaButonu = nullptr;
    QPushButton *WordeYapistirButonu = nullptr;
    QPushButton *KapatButonu = nullptr;
};

// The citation line of the article selected in the main window, to copy
// or to send to the word processor: in the program's own form, or in a
// citation style, with its in-text citation or note.
class ReferansFormu : public QDialog, private ReferansFormuDenetimleri {
    Q_OBJECT
public:
    ReferansFormu(const Makale &makale, QWidget *sahip);
    // The controls, for tests.
    const ReferansFormuDenetimleri &Denetimleri() const { return *this; }

    // Given names and surname (split at the last space), the quoted title
    // in Turkish title case, the place, and the date when there is one.
    static QString ReferansMetni(const Makale &makale, const QString &baslik);

    void KopyalaButonu_Click();
    void MetinIciKopyalaButonu_Click();
    void WordeYapistirButonu_Click();
    // Renders the entry of the style at this place of the list; the
    // program's own form at the first.
    void BicimSecildi(int sira);

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    Makale makale_;
    QString baslik_;
    CslAtif::Atif atif_;
    bool csl_ = false;
    int oncekiSira_ = 0;
    bool kaydet_ = true;
};
