/*
 * Shows message boxes and password prompts, or passes them to installed answerers so that nothing
 * appears. Goster records the call, uses up the rectangle left by SonrakiniOrtala, then either
 * asks the answerer or builds the box and turns the clicked button into an answer code. The
 * centring request must therefore come just before the Goster it is meant for. Answerers and the
 * pending rectangle are plain globals of this file.
 */
#include "ui/MesajKutusu.h"

#include "base/DizgeTablosu.h"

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

MesajKutusu::Yanitlayici yanitlayici_;
std::optional<QRect> bekleyenOrtalama_;

class OrtalananKutu : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    // Empty leaves the box where Qt puts it.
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

// Compares the whole icon field, because Unlem (48) is the bits of Dur (16) and Soru (32) together
// and would pass a test for either. A style of 256 + 32 + 4 = 292 masks to 32, the question icon.
QMessageBox::Icon Simge(int bicim)
{
    switch (bicim & 0x70) {
    case MesajBicimi::Dur: return QMessageBox::Critical;
    case MesajBicimi::Soru: return QMessageBox::Question;
    case MesajBicimi::Unlem: return QMessageBox::Warning;
    case MesajBicimi::Bilgi: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

QPoint MesajKutusu::OrtalamaKonumu(const QRect &sahip, const QSize &kutu)
{
    // Edges as the platform gives them: right/bottom are exclusive.
    const double sol = sahip.left(), ust = sahip.top();
    // QRect::right() is left + width - 1, so the exclusive edge is added up here.
    const double sag = sahip.left() + sahip.width(), alt = sahip.top() + sahip.height();
    const double x = sol + (sag - sol) / 2.0 - kutu.width() / 2.0;
    const double y = ust + (alt - ust) / 2.0 - kutu.height() / 2.0;
    // With an owner at 0 and a box 50 wide, an owner 101 wide gives 25.5 and so 26, and one 103
    // wide gives 26.5 and also 26.
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

void MesajKutusu::SonrakiniOrtala(const QRect &sahipAlani)
{
    bekleyenOrtalama_ = sahipAlani;
}

void MesajKutusu::YanitlayiciKur(Yanitlayici yanitlayici)
{
    yanitlayici_ = std::move(yanitlayici);
}

int MesajKutusu::Goster(const QString &metin, int bicim)
{
    return Goster(metin, bicim, {});
}

int MesajKutusu::Goster(const QString &metin, int bicim, const QStringList &dugmeler)
{
    Kayit kayit;
    kayit.metin = metin;
    kayit.bicim = bicim;
    kayit.dugmeler = dugmeler;
    if (bekleyenOrtalama_) {
        kayit.ortalandi = true;
        kayit.sahipAlani = *bekleyenOrtalama_;
    }
    std::optional<QRect> ortala = bekleyenOrtalama_;
    // Cleared before the answerer is asked too, so an answered call does not leave its rectangle
    // to the next box.
    bekleyenOrtalama_.reset();   // one call centres exactly one box

    // The splash stays on top of everything: no box may lie under it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::SplashScreen)
            w->hide();

    const bool uclu = (bicim & 0x0F) == MesajBicimi::EvetHayirIptal;
    const bool evetHayir = (bicim & 0x0F) == MesajBicimi::EvetHayir || uclu;
    // Captions fall back one by one: with a single caption given, the first button takes it and
    // the others keep their own.
    auto ad = [&](int i, const char *ozgun) { return i < dugmeler.size() ? dugmeler[i] : QString::fromUtf8(ozgun); };
    if (yanitlayici_)
        return yanitlayici_(kayit);

    OrtalananKutu kutu(QApplication::activeWindow());
    kutu.sahip = ortala;
    kutu.setWindowTitle(Dizge(Dz::ProgramAdi));
    kutu.setIcon(Simge(bicim));
    kutu.setTextFormat(Qt::PlainText);
    kutu.setText(metin);
    QPushButton *evet = nullptr, *hayir = nullptr, *iptal = nullptr, *tamam = nullptr;
    if (evetHayir) {
        evet = kutu.addButton(ad(0, "&Evet"), QMessageBox::YesRole);
        hayir = kutu.addButton(ad(1, "&Hayır"), QMessageBox::NoRole);
        kutu.setDefaultButton((bicim & MesajBicimi::IkinciDugmeVarsayilan) ? hayir : evet);
        kutu.setEscapeButton(hayir);
        if (uclu) {
            iptal = kutu.addButton(ad(2, "&İptal"), QMessageBox::RejectRole);
            // With three buttons, Escape moves from Hayır to İptal.
            kutu.setEscapeButton(iptal);
        }
    } else {
        tamam = kutu.addButton(ad(0, "&Tamam"), QMessageBox::AcceptRole);
        kutu.setDefaultButton(tamam);
        kutu.setEscapeButton(tamam);
    }
    kutu.exec();
    // A box with one button gives the same answer however it is closed.
    if (!evetHayir)
        return MesajYaniti::Tamam;
    if (iptal && kutu.clickedButton() == iptal)
        return MesajYaniti::Iptal;
    // Escape or closing the window reports the escape button, so with two buttons it arrives here
    // as Hayir.
    return kutu.clickedButton() == evet ? MesajYaniti::Evet : MesajYaniti::Hayir;
}

namespace {
std::function<QString(const QString &)> parolaYanitlayicisi_;
}

void MesajKutusu::ParolaYanitlayicisiKur(std::function<QString(const QString &)> yanitlayici)
{
    parolaYanitlayicisi_ = std::move(yanitlayici);
}

QString MesajKutusu::ParolaSor(const QString &metin)
{
    if (parolaYanitlayicisi_)
        return parolaYanitlayicisi_(metin);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::SplashScreen)
            w->hide();
    bool tamam = false;
    const QString parola = QInputDialog::getText(QApplication::activeWindow(), Dizge(Dz::ProgramAdi), metin, QLineEdit::Password, QString(), &tamam);
    // An accepted but empty entry is also empty, so a caller testing for emptiness cannot tell it
    // from a cancel.
    return tamam ? parola : QString();
}

void MesajKutusunuOrtala()
{
    QWidget *etkin = QApplication::activeWindow();
    QRect alan;
    if (etkin) {
        // The frame's rectangle, title bar included, in global coordinates as SonrakiniOrtala
        // expects.
        alan = etkin->frameGeometry();
    } else if (QScreen *ekran = QGuiApplication::primaryScreen()) {
        alan = ekran->geometry();
    }
    MesajKutusu::SonrakiniOrtala(alan);
}
