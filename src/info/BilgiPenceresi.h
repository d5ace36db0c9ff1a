#pragma once
#include "info/WebEtiketi.h"

#include <QDialog>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// What the about and the report-errors windows share: a frame with a
// panel, a picture, links with their hover rule, and one button that
// closes, pressed also by Esc.
class BilgiPenceresi : public QDialog {
public:
    BilgiPenceresi(QWidget *sahip, double istemciGenişliği, double istemciYüksekliği);

    QGroupBox *Çerçeve = nullptr;
    QFrame *Altlık = nullptr;
    QLabel *SimgeKutusu = nullptr;
    std::vector<WebEtiketi *> Bağlantılar;

    // Over a link: PasifRenk when it changes colour, else underlined.
    void Bağlantı_MouseMove(size_t sıra);
    // Over the window or the panel: every link back to AktifRenk, no underline.
    void Form_MouseMove();

protected:
    // A link as the windows define it: red, the window's font at 8.25
    // points, everything else as the label's defaults. No address: the default.
    ÖzellikÇantası BağlantıTanımı(const QString &başlık, const QString &adres = {}) const;
    WebEtiketi *BağlantıEkle(double sol, double üst);
    QPushButton *KapatmaDüğmesi(double sol, double üst);
    bool eventFilter(QObject *nesne, QEvent *olay) override;
};
