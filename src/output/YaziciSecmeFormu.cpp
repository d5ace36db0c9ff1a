/*
 * Lets the user pick a printer in a fixed-size window and shows the device address of the one
 * selected. The constructor lays out the controls, connects them and only then fills the list, so
 * the handlers already run while it fills. Each combo entry carries an index into yazicilar_,
 * which is loaded once and must keep its order while the window lives. Both ways of cancelling end
 * in reject(); iptalEdildi_ tells the button and Esc from the close box.
 */
#include "output/YaziciSecmeFormu.h"
#include "base/DizgeTablosu.h"

#include "ui/Surec.h"
#include "controls/Olculer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

YaziciSecmeFormu::YaziciSecmeFormu(QWidget *sahip)
    : QDialog(sahip, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    using Olculer::EtiketYerlestir;
    using Olculer::Yerlestir;
    setObjectName(QStringLiteral("YazıcıSeçmeFormu"));
    // The captions of this window are its design's, not the string table's.
    setWindowTitle(Dizge(Dz::YaziciSec));
    setFixedSize(Olculer::TwiptenPiksele(this, 5880), Olculer::TwiptenPiksele(this, 2805));
    Cerceve = new QGroupBox(Dizge(Dz::Yazici), this);
    Yerlestir(Cerceve, 300, 330, 5265, 1515);
    Altlik = new QFrame(Cerceve);
    Yerlestir(Altlik, 120, 240, 5025, 1155);
    Etiket[0] = new QLabel(Dizge(Dz::YaziciAdi), Altlik);
    EtiketYerlestir(Etiket[0], 330, 240);
    YaziciAdlariKutusu = new QComboBox(Altlik);
    YaziciAdlariKutusu->setObjectName(QStringLiteral("YazıcıAdlarıKutusu"));
    Yerlestir(YaziciAdlariKutusu, 1290, 180, 3585, 315);
    Etiket[1] = new QLabel(Dizge(Dz::BaglantiYeri), Altlik);
    EtiketYerlestir(Etiket[1], 135, 705);
    BaglantiNoktasiKutusu = new QLineEdit(Altlik);
    BaglantiNoktasiKutusu->setReadOnly(true);
    Yerlestir(BaglantiNoktasiKutusu, 1290, 645, 3585, 315);
    TamamDugmesi = new QPushButton(QStringLiteral("Tamam"), this);
    Yerlestir(TamamDugmesi, 3000, 2100, 1245, 345);
    IptalDugmesi = new QPushButton(Dizge(Dz::IptalEsc), this);
    Yerlestir(IptalDugmesi, 4320, 2100, 1245, 345);
    Etiket[0]->setBuddy(YaziciAdlariKutusu);
    Etiket[1]->setBuddy(BaglantiNoktasiKutusu);
    // The design's sizes are for an 8 point font: with the desktop's, the
    // labels take what they need, ending just before their boxes, and the
    // boxes and the window move over by what was missing.
    const int bosluk = Olculer::TwiptenPiksele(this, 90);
    // Left margin, wider label and gap together. At 15 twips to the pixel the margin is 9 and the
    // gap 6, so a 90 pixel label needs 105; with the combo box at 86, fark is 19.
    const int gereken = Olculer::TwiptenPiksele(this, 135) + qMax(Etiket[0]->width(), Etiket[1]->width()) + bosluk;
    const int fark = qMax(0, gereken - YaziciAdlariKutusu->x());
    if (fark > 0) {
        setFixedSize(width() + fark, height());
        // The two frames keep their place and grow, or the boxes moved inside them would be cut
        // off at the right.
        for (QWidget *w : std::initializer_list<QWidget *>{Cerceve, Altlik})
            w->resize(w->width() + fark, w->height());
        for (QWidget *w : std::initializer_list<QWidget *>{YaziciAdlariKutusu, BaglantiNoktasiKutusu, TamamDugmesi, IptalDugmesi})
            w->move(w->x() + fark, w->y());
    }
    // Done even when fark is 0, so that the labels always end at the same gap. In the example the
    // combo box now stands at 105 and the wider label at 105 - 6 - 90 = 9, its margin.
    for (QLabel *e : Etiket)
        e->move(YaziciAdlariKutusu->x() - bosluk - e->width(), e->y());
    TamamDugmesi->setDefault(true);

    connect(YaziciAdlariKutusu, &QComboBox::currentIndexChanged, this, &YaziciSecmeFormu::YaziciAdlariKutusu_Click);
    connect(TamamDugmesi, &QPushButton::clicked, this, &YaziciSecmeFormu::TamamDugmesi_Click);
    connect(IptalDugmesi, &QPushButton::clicked, this, &YaziciSecmeFormu::IptalDugmesi_Click);

    try {
        Altlik->setAutoFillBackground(true);
        Altlik->setBackgroundRole(QPalette::Window);
        // Must be set before the first addItem: an entry added to an empty combo box becomes
        // current, and that signal already reads yazicilar_.
        yazicilar_ = YaziciKoleksiyonu::Yazicilar();
        // Each entry carries its printer's index; the list may be in any order.
        for (size_t i = 0; i < yazicilar_.size(); ++i)
            YaziciAdlariKutusu->addItem(yazicilar_[i].DeviceName, int(i));
        // findText gives -1 when the current printer is not in the list; the combo box then shows
        // no selection.
        const int gecerli = YaziciAdlariKutusu->findText(YaziciKoleksiyonu::GecerliYazici(), Qt::MatchExactly);
        YaziciAdlariKutusu->setCurrentIndex(gecerli);
        // setCurrentIndex sends no signal when the index stays the same, as with an empty list, so
        // the address is brought up to date here.
        YaziciAdlariKutusu_Click();
    } catch (...) {
    }
}

void YaziciSecmeFormu::YaziciAdlariKutusu_Click()
{
    const QVariant etiket = YaziciAdlariKutusu->currentData();
    // An invalid variant would turn into 0, which is the first printer, hence the separate -1 for
    // no selection.
    const int sira = etiket.isValid() ? etiket.toInt() : -1;
    BaglantiNoktasiKutusu->setText(sira >= 0 && sira < int(yazicilar_.size()) ? yazicilar_[sira].Port : QString());
}

void YaziciSecmeFormu::TamamDugmesi_Click()
{
    try {
        const QVariant etiket = YaziciAdlariKutusu->currentData();
        // With nothing selected the window still closes as accepted and the current printer stays
        // as it was.
        if (etiket.isValid())
            YaziciKoleksiyonu::GecerliYaziciyiDegistir(yazicilar_.at(size_t(etiket.toInt())).DeviceName);
        // The printer is changed first, so whoever waits for the window to close already finds the
        // new one.
        accept();
        QCoreApplication::processEvents();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void YaziciSecmeFormu::IptalDugmesi_Click()
{
    // Set before reject(), which ends the dialog and lets its caller go on to read the flag.
    iptalEdildi_ = true;
    reject();
}

// Esc is "İptal (Esc)"; only the close box closes without a word.
void YaziciSecmeFormu::keyPressEvent(QKeyEvent *olay)
{
    // QDialog would answer Esc with a bare reject(), leaving iptalEdildi_ false as the close box
    // does; clicking the button takes the path that sets it.
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        IptalDugmesi->click();
        return;
    }
    QDialog::keyPressEvent(olay);
}
