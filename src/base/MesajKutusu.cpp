#include "base/MesajKutusu.h"

#include "base/DizgeTablosu.h"
#include "base/OrtakDeğişkenlerModülü.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>
#include <optional>

namespace {

MesajKutusu::Yanıtlayıcı yanıtlayıcı_;
std::optional<QRect> bekleyenOrtalama_;

class OrtalananKutu : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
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
    const double sağ = sahip.left() + sahip.width(), alt = sahip.top() + sahip.height();
    const double x = sol + (sağ - sol) / 2.0 - kutu.width() / 2.0;
    const double y = üst + (alt - üst) / 2.0 - kutu.height() / 2.0;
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
    Kayıt kayıt;
    kayıt.metin = metin;
    kayıt.biçim = biçim;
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

    const bool evetHayır = (biçim & 0x0F) == MesajBiçimi::EvetHayır;
    if (yanıtlayıcı_)
        return yanıtlayıcı_(kayıt);

    OrtalananKutu kutu(QApplication::activeWindow());
    kutu.sahip = ortala;
    kutu.setWindowTitle(Dizge(5));
    kutu.setIcon(Simge(biçim));
    kutu.setTextFormat(Qt::PlainText);
    kutu.setText(metin);
    QPushButton *evet = nullptr, *hayır = nullptr, *tamam = nullptr;
    if (evetHayır) {
        evet = kutu.addButton(QStringLiteral("&Evet"), QMessageBox::YesRole);
        hayır = kutu.addButton(QStringLiteral("&Hayır"), QMessageBox::NoRole);
        kutu.setDefaultButton((biçim & MesajBiçimi::İkinciDüğmeVarsayılan) ? hayır : evet);
        kutu.setEscapeButton(hayır);
    } else {
        tamam = kutu.addButton(QStringLiteral("&Tamam"), QMessageBox::AcceptRole);
        kutu.setDefaultButton(tamam);
        kutu.setEscapeButton(tamam);
    }
    kutu.exec();
    if (!evetHayır)
        return MesajYanıtı::Tamam;
    return kutu.clickedButton() == evet ? MesajYanıtı::Evet : MesajYanıtı::Hayır;
}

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
