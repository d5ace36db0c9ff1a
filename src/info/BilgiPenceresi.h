#pragma once
#include "info/WebEtiketi.h"

#include <QDialog>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The controls of BilgiPenceresi, by the design's names; tests reach them through PencereDenetimleri().
struct BilgiPenceresiDenetimleri {
    QGroupBox *Cerceve = nullptr;
    QFrame *Altlik = nullptr;
    QLabel *SimgeKutusu = nullptr;
    std::vector<WebEtiketi *> Baglantilar;
};

// What the about and the report-errors windows share: a frame with a
// panel, a picture, links with their hover rule, and one button that
// closes, pressed also by Esc.
class BilgiPenceresi : public QDialog, protected BilgiPenceresiDenetimleri {
    Q_OBJECT
public:
    BilgiPenceresi(QWidget *sahip, double istemciGenisligi, double istemciYuksekligi);
    // The controls, for tests.
    const BilgiPenceresiDenetimleri &PencereDenetimleri() const { return *this; }

    // Over a link: PasifRenk when it changes colour, else underlined.
    void Baglanti_MouseMove(size_t sira);
    // Over the window or the panel: every link back to AktifRenk, no underline.
    void Form_MouseMove();

protected:
    // A link as the windows define it: red, the window's font at 8.25
    // points, everything else as the label's defaults. No address: the default.
    OzellikCantasi BaglantiTanimi(const QString &baslik, const QString &adres = {}) const;
    WebEtiketi *BaglantiEkle(double sol, double ust);
    QPushButton *KapatmaDugmesi(double sol, double ust);
    bool eventFilter(QObject *nesne, QEvent *olay) override;
};
