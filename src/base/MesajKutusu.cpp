/*
 * Shows message and password boxes, or passes the question to an installed answerer. A caller may
 * first store a rectangle with SonrakiniOrtala; the next Göster takes it, decodes the style number
 * into buttons and an icon, runs the box and turns the clicked button into an answer code. The
 * stored rectangle and both answerers are file-wide state without a lock, and the boxes are
 * widgets, so all of it belongs to the GUI thread.
 */
#include "base/MesajKutusu.h"

#include "base/DizgeTablosu.h"
#include "base/OrtakDeğişkenlerModülü.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMessageBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>
#include <optional>

namespace {

// While this is empty, real boxes are shown.
MesajKutusu::Yanıtlayıcı yanıtlayıcı_;
// Set by SonrakiniOrtala and used up by the next Göster, even when an answerer replies.
std::optional<QRect> bekleyenOrtalama_;

// A message box that places itself: its size is known only once it is being shown, too late for
// the caller to compute the corner.
class OrtalananKutu : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    // Without a value the toolkit's own placement stands.
    std::optional<QRect> sahip;

protected:
    void showEvent(QShowEvent *olay) override
    {
        QMessageBox::showEvent(olay);
        // Base class has sized the box by now; move before it is mapped.
        if (sahip)
            move(MesajKutusu::OrtalamaKonumu(*sahip, frameGeometry().size()));
    }
};

// The mask 0x70 keeps the icon bits and drops the button set and flags: 16 + 4 + 256 = 276 (0x114)
// leaves 0x10, which is Dur.
QMessageBox::Icon Simge(int biçim)
{
    switch (biçim & 0x70) {
    case MesajBiçimi::Dur: return QMessageBox::Critical;
    case MesajBiçimi::Soru: return QMessageBox::Question;
    case MesajBiçimi::Ünlem: return QMessageBox::Warning;
    case MesajBiçimi::Bilgi: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

QPoint MesajKutusu::OrtalamaKonumu(const QRect &sahip, const QSize &kutu)
{
    // Edges as the platform gives them: right/bottom are exclusive.
    const double sol = sahip.left(), üst = sahip.top();
    // QRect::right() and bottom() are one less than these sums and would shift the centre by half
    // a pixel.
    const double sağ = sahip.left() + sahip.width(), alt = sahip.top() + sahip.height();
    const double x = sol + (sağ - sol) / 2.0 - kutu.width() / 2.0;
    const double y = üst + (alt - üst) / 2.0 - kutu.height() / 2.0;
    // In the default rounding mode nearbyint sends halves to the even number: with the owner at 0
    // and a box 100 wide, an owner 101 wide gives 0.5, so 0, and one 103 wide gives 1.5, so 2.
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

void MesajKutusu::SonrakiniOrtala(const QRect &sahipAlanı)
{
    bekleyenOrtalama_ = sahipAlanı;
}

void MesajKutusu::YanıtlayıcıKur(Yanıtlayıcı yanıtlayıcı)
{
    yanıtlayıcı_ = std::move(yanıtlayıcı);
}

int MesajKutusu::Göster(const QString &metin, int biçim)
{
    return Göster(metin, biçim, {});
}

int MesajKutusu::Göster(const QString &metin, int biçim, const QStringList &düğmeler)
{
    Kayıt kayıt;
    kayıt.metin = metin;
    kayıt.biçim = biçim;
    kayıt.düğmeler = düğmeler;
    if (bekleyenOrtalama_) {
        kayıt.ortalandı = true;
        kayıt.sahipAlanı = *bekleyenOrtalama_;
    }
    std::optional<QRect> ortala = bekleyenOrtalama_;
    bekleyenOrtalama_.reset();   // one call centres exactly one box

    // The splash stays on top of everything: no box may lie under it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::SplashScreen)
            w->hide();

    // The low four bits hold the button set: 3 + 32 + 256 = 291 (0x123) leaves 3, the set of three
    // buttons.
    const bool üçlü = (biçim & 0x0F) == MesajBiçimi::EvetHayırİptal;
    const bool evetHayır = (biçim & 0x0F) == MesajBiçimi::EvetHayır || üçlü;
    // Captions are matched by position, and a list that is too short keeps the built-in text for
    // the rest.
    auto ad = [&](int i, const char *özgün) { return i < düğmeler.size() ? düğmeler[i] : QString::fromUtf8(özgün); };
    // Asked only here, after the rectangle is used up and the splash hidden, so an answered call
    // leaves the same state behind as a shown one.
    if (yanıtlayıcı_)
        return yanıtlayıcı_(kayıt);

    OrtalananKutu kutu(QApplication::activeWindow());
    kutu.sahip = ortala;
    kutu.setWindowTitle(Dizge(5));
    kutu.setIcon(Simge(biçim));
    kutu.setTextFormat(Qt::PlainText);
    kutu.setText(metin);
    QPushButton *evet = nullptr, *hayır = nullptr, *iptal = nullptr, *tamam = nullptr;
    if (evetHayır) {
        evet = kutu.addButton(ad(0, "&Evet"), QMessageBox::YesRole);
        hayır = kutu.addButton(ad(1, "&Hayır"), QMessageBox::NoRole);
        kutu.setDefaultButton((biçim & MesajBiçimi::İkinciDüğmeVarsayılan) ? hayır : evet);
        // Escape and the window's close button count as Hayır, or as İptal once the third button
        // exists.
        kutu.setEscapeButton(hayır);
        if (üçlü) {
            iptal = kutu.addButton(ad(2, "&İptal"), QMessageBox::RejectRole);
            kutu.setEscapeButton(iptal);
        }
    } else {
        tamam = kutu.addButton(ad(0, "&Tamam"), QMessageBox::AcceptRole);
        kutu.setDefaultButton(tamam);
        kutu.setEscapeButton(tamam);
    }
    kutu.exec();
    // A box with one button has one answer, however it was closed.
    if (!evetHayır)
        return MesajYanıtı::Tamam;
    if (iptal && kutu.clickedButton() == iptal)
        return MesajYanıtı::İptal;
    return kutu.clickedButton() == evet ? MesajYanıtı::Evet : MesajYanıtı::Hayır;
}

namespace {
std::function<QString(const QString &)> parolaYanıtlayıcısı_;
}

void MesajKutusu::ParolaYanıtlayıcısıKur(std::function<QString(const QString &)> yanıtlayıcı)
{
    parolaYanıtlayıcısı_ = std::move(yanıtlayıcı);
}

QString MesajKutusu::ParolaSor(const QString &metin)
{
    if (parolaYanıtlayıcısı_)
        return parolaYanıtlayıcısı_(metin);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::SplashScreen)
            w->hide();
    bool tamam = false;
    const QString parola = QInputDialog::getText(QApplication::activeWindow(), Dizge(5), metin, QLineEdit::Password, QString(), &tamam);
    return tamam ? parola : QString();
}

// Must come just before the box it is meant for, since whichever box is shown next takes the
// rectangle. The window is also kept in OrtalamaSahibi, null when the screen is used.
void MesajKutusunuOrtala()
{
    QWidget *etkin = QApplication::activeWindow();
    OrtakDeğişkenlerModülü::OrtalamaSahibi = etkin;
    QRect alan;
    if (etkin) {
        alan = etkin->frameGeometry();
    } else if (QScreen *ekran = QGuiApplication::primaryScreen()) {
        alan = ekran->geometry();
    }
    MesajKutusu::SonrakiniOrtala(alan);
}
