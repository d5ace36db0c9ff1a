/*
 * Lets the user pick one of the installed printers and see where it is connected. The constructor
 * reads the printers into yazıcılar_ and gives each list entry its index there, which the
 * selection handler uses to show the address and the accepting one to find the name. Accepting
 * changes the current printer for the program, while cancelling raises a shared flag for the code
 * that opened the window. The close box also ends in a rejected dialog, so that flag alone tells
 * the two apart.
 */
#include "output/YazıcıSeçmeFormu.h"

#include "base/OrtakDeğişkenlerModülü.h"
#include "base/Süreç.h"
#include "controls/Ölçüler.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

YazıcıSeçmeFormu::YazıcıSeçmeFormu(QWidget *sahip)
    : QDialog(sahip, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    using Ölçüler::EtiketYerleştir;
    using Ölçüler::Yerleştir;
    setObjectName(QStringLiteral("YazıcıSeçmeFormu"));
    // The captions of this window are its design's, not the string table's.
    setWindowTitle(QStringLiteral("Yazıcı Seç"));
    setFixedSize(Ölçüler::TwiptenPiksele(this, 5880), Ölçüler::TwiptenPiksele(this, 2805));
    Çerçeve = new QGroupBox(QStringLiteral("Yazıcı "), this);
    Yerleştir(Çerçeve, 300, 330, 5265, 1515);
    Altlık = new QFrame(Çerçeve);
    Yerleştir(Altlık, 120, 240, 5025, 1155);
    Etiket[0] = new QLabel(QStringLiteral("Yazıcı &Adı :"), Altlık);
    EtiketYerleştir(Etiket[0], 330, 240);
    YazıcıAdlarıKutusu = new QComboBox(Altlık);
    YazıcıAdlarıKutusu->setObjectName(QStringLiteral("YazıcıAdlarıKutusu"));
    Yerleştir(YazıcıAdlarıKutusu, 1290, 180, 3585, 315);
    Etiket[1] = new QLabel(QStringLiteral("&Bağlantı Yeri :"), Altlık);
    EtiketYerleştir(Etiket[1], 135, 705);
    BağlantıNoktasıKutusu = new QLineEdit(Altlık);
    BağlantıNoktasıKutusu->setReadOnly(true);
    Yerleştir(BağlantıNoktasıKutusu, 1290, 645, 3585, 315);
    TamamDüğmesi = new QPushButton(QStringLiteral("Tamam"), this);
    Yerleştir(TamamDüğmesi, 3000, 2100, 1245, 345);
    İptalDüğmesi = new QPushButton(QStringLiteral("İptal (Esc)"), this);
    Yerleştir(İptalDüğmesi, 4320, 2100, 1245, 345);
    Etiket[0]->setBuddy(YazıcıAdlarıKutusu);
    Etiket[1]->setBuddy(BağlantıNoktasıKutusu);
    // The design's sizes are for an 8 point font: with the desktop's, the
    // labels take what they need, ending just before their boxes, and the
    // boxes and the window move over by what was missing.
    const int boşluk = Ölçüler::TwiptenPiksele(this, 90);
    // At 15 twips to the pixel the box starts at 86. A widest label of 80 needs 9 + 80 + 6 = 95,
    // so everything shifts by 9; one of 70 needs 85 and nothing moves.
    const int gereken = Ölçüler::TwiptenPiksele(this, 135) + qMax(Etiket[0]->width(), Etiket[1]->width()) + boşluk;
    const int fark = qMax(0, gereken - YazıcıAdlarıKutusu->x());
    if (fark > 0) {
        setFixedSize(width() + fark, height());
        // The frame lies inside the group box, so both grow by the same amount as the window, or
        // the shifted boxes would be cut off at the right.
        for (QWidget *w : std::initializer_list<QWidget *>{Çerçeve, Altlık})
            w->resize(w->width() + fark, w->height());
        for (QWidget *w : std::initializer_list<QWidget *>{YazıcıAdlarıKutusu, BağlantıNoktasıKutusu, TamamDüğmesi, İptalDüğmesi})
            w->move(w->x() + fark, w->y());
    }
    // The labels are right-aligned to the boxes' new place; in the example the widest begins at 95
    // - 6 - 80 = 9, its intended left margin.
    for (QLabel *e : Etiket)
        e->move(YazıcıAdlarıKutusu->x() - boşluk - e->width(), e->y());
    TamamDüğmesi->setDefault(true);

    connect(YazıcıAdlarıKutusu, &QComboBox::currentIndexChanged, this, &YazıcıSeçmeFormu::YazıcıAdlarıKutusu_Click);
    connect(TamamDüğmesi, &QPushButton::clicked, this, &YazıcıSeçmeFormu::TamamDüğmesi_Click);
    connect(İptalDüğmesi, &QPushButton::clicked, this, &YazıcıSeçmeFormu::İptalDüğmesi_Click);

    try {
        Altlık->setAutoFillBackground(true);
        Altlık->setBackgroundRole(QPalette::Window);
        // Filled before any entry is added: the first addItem moves the current index from -1 to 0
        // and so already calls the handler, which reads this vector.
        yazıcılar_ = YazıcıKoleksiyonu::Yazıcılar();
        // Each entry carries its printer's index; the list may be in any order.
        for (size_t i = 0; i < yazıcılar_.size(); ++i)
            YazıcıAdlarıKutusu->addItem(yazıcılar_[i].DeviceName, int(i));
        // No match gives -1, which leaves the list without a selection rather than suggesting a
        // printer that is not the current one.
        const int geçerli = YazıcıAdlarıKutusu->findText(YazıcıKoleksiyonu::GeçerliYazıcı(), Qt::MatchExactly);
        YazıcıAdlarıKutusu->setCurrentIndex(geçerli);
        // Called by hand because setCurrentIndex emits nothing when the index stays the same, as
        // when the current printer is the first entry.
        YazıcıAdlarıKutusu_Click();
    } catch (...) {
    }
}

void YazıcıSeçmeFormu::YazıcıAdlarıKutusu_Click()
{
    const QVariant etiket = YazıcıAdlarıKutusu->currentData();
    // An invalid QVariant converts to 0, which would pass for the first printer; -1 keeps "nothing
    // selected" apart and empties the address box.
    const int sıra = etiket.isValid() ? etiket.toInt() : -1;
    BağlantıNoktasıKutusu->setText(sıra >= 0 && sıra < int(yazıcılar_.size()) ? yazıcılar_[sıra].Port : QString());
}

void YazıcıSeçmeFormu::TamamDüğmesi_Click()
{
    try {
        const QVariant etiket = YazıcıAdlarıKutusu->currentData();
        // With nothing selected the current printer stays as it is, and the window still closes as
        // accepted.
        if (etiket.isValid())
            YazıcıKoleksiyonu::GeçerliYazıcıyıDeğiştir(yazıcılar_.at(size_t(etiket.toInt())).DeviceName);
        accept();
        // Handles the events waiting after the window is hidden, such as repaints of what lay
        // beneath, before control returns to the caller.
        QCoreApplication::processEvents();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void YazıcıSeçmeFormu::İptalDüğmesi_Click()
{
    // Set before reject, so the flag is already up when exec returns to the caller.
    OrtakDeğişkenlerModülü::YazdırmaİptalEdildi = true;
    reject();
}

// Esc is "İptal (Esc)"; only the close box closes without a word.
void YazıcıSeçmeFormu::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        // The click runs the cancel handler and so sets the flag; QDialog's own handling of Esc
        // would only reject.
        İptalDüğmesi->click();
        return;
    }
    QDialog::keyPressEvent(olay);
}
