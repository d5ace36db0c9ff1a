#pragma once
#include "store/Makale.h"

#include <QDialog>

class QLabel;
class QPushButton;
class ZenginMetinKutusu;

// The citation line of the article selected in the main window, to copy
// or to send to the word processor.
class ReferansFormu : public QDialog {
public:
    // With an author, the first article of that author under the title.
    ReferansFormu(QWidget *sahip, const QString &başlık, const QString &yazar = QString());

    // Given names and surname (split at the last space), the quoted title
    // in Turkish title case, the place, and the date when there is one.
    static QString ReferansMetni(const Makale &makale, const QString &başlık);

    QLabel *SimgeKutusu = nullptr;
    ZenginMetinKutusu *ReferansBilgisiKutusu = nullptr;
    QPushButton *KopyalaButonu = nullptr;
    QPushButton *WordeYapıştırButonu = nullptr;
    QPushButton *KapatButonu = nullptr;

    void KopyalaButonu_Click();
    void WordeYapıştırButonu_Click();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
};
