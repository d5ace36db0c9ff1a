#pragma once
#include "output/CslAtıf.h"
#include "store/Makale.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class ZenginMetinKutusu;

// The citation line of the article selected in the main window, to copy
// or to send to the word processor: in the program's own form, or in a
// citation style, with its in-text citation or note.
class ReferansFormu : public QDialog {
public:
    // With an author, the first article of that author under the title.
    ReferansFormu(QWidget *sahip, const QString &başlık, const QString &yazar = QString());

    // Given names and surname (split at the last space), the quoted title
    // in Turkish title case, the place, and the date when there is one.
    static QString ReferansMetni(const Makale &makale, const QString &başlık);

    QLabel *SimgeKutusu = nullptr;
    QLabel *BiçimEtiketi = nullptr;
    QComboBox *BiçimKutusu = nullptr;
    ZenginMetinKutusu *ReferansBilgisiKutusu = nullptr;
    QLabel *MetinİçiEtiketi = nullptr;
    ZenginMetinKutusu *MetinİçiKutusu = nullptr;
    QPushButton *MetinİçiKopyalaButonu = nullptr;
    QPushButton *KopyalaButonu = nullptr;
    QPushButton *WordeYapıştırButonu = nullptr;
    QPushButton *KapatButonu = nullptr;

    void KopyalaButonu_Click();
    void MetinİçiKopyalaButonu_Click();
    void WordeYapıştırButonu_Click();
    // Renders the entry of the style at this place of the list; the
    // program's own form at the first.
    void BiçimSeçildi(int sıra);

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    Makale makale_;
    QString başlık_;
    CslAtıf::Atıf atıf_;
    bool csl_ = false;
    int öncekiSıra_ = 0;
    bool kaydet_ = true;
};
