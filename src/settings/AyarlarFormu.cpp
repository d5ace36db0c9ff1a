/*
 * Builds the settings dialog in its constructor and keeps a read-only sample text in step with the
 * chosen font, size and background. The list signals are connected before the lists are filled, so
 * loading runs the same handlers as a user's choice, and each of those runs may enable OK; the
 * constructor therefore disables OK as its last step. Choices live only in the controls until OK
 * emits and stores them, and Cancel leaves without writing.
 */
#include "settings/AyarlarFormu.h"

#include "base/DizgeTablosu.h"
#include "controls/KarakterKumesi.h"
#include "controls/Listeler.h"
#include "controls/Renkler.h"
#include "controls/Olculer.h"
#include "settings/YaziTipleriModulu.h"
#include "config/AyarDeposu.h"
#include "config/GorunumAyarlari.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

AyarlarFormu::AyarlarFormu(const GorunumAyarlari &gecerli, QWidget *ust)
    : QDialog(ust, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    using Olculer::Yerlestir;
    setObjectName(QStringLiteral("AyarlarFormu"));
    // Positions and sizes are in twips, 1440 to the inch: at 96 dpi 6195 by 4050 comes to 413 by
    // 270 pixels. No layout manager is used, so the size is fixed.
    setFixedSize(Olculer::TwiptenPiksele(this, 6195), Olculer::TwiptenPiksele(this, 4050));
    Cerceve = new QGroupBox(this);
    Yerlestir(Cerceve, 240, 240, 4215, 3015);
    Altlik = new QFrame(Cerceve);
    Yerlestir(Altlik, 120, 210, 3975, 2655);
    Altlik->setAutoFillBackground(true);
    Altlik->setBackgroundRole(QPalette::Window);
    // The parameter ust is the vertical position here and hides the constructor's parent of the
    // same name. Altlik must exist before the first call, as it becomes the list's parent.
    auto liste = [this](const char *ad, double ust) {
        auto *l = new QComboBox(Altlik);
        l->setObjectName(QString::fromUtf8(ad));
        Olculer::Yerlestir(l, 1620, ust, 2205, 315);
        return l;
    };
    // The reference matters: a copy would leave the array's pointers null for the setBuddy calls
    // below.
    for (auto &e : Etiket)
        e = new QLabel(Altlik);
    YaziTipiListesi = liste("YazıTipiListesi", 90);
    YaziTipiBoyutuListesi = liste("YazıTipiBoyutuListesi", 510);
    ZeminRengiListesi = liste("ZeminRengiListesi", 930);
    Etiket[0]->setBuddy(YaziTipiListesi);
    Etiket[1]->setBuddy(YaziTipiBoyutuListesi);
    Etiket[2]->setBuddy(ZeminRengiListesi);
    OrnekMetinKutusu = new QPlainTextEdit(Altlik);
    OrnekMetinKutusu->setReadOnly(true);
    OrnekMetinKutusu->setAccessibleName(Dizge(Dz::OrnekMetinAdi));   // it has no label of its own
    OrnekMetinKutusu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Yerlestir(OrnekMetinKutusu, 120, 1350, 3705, 1215);
    auto dugme = [this](double ust) {
        auto *d = new QPushButton(this);
        // In a QDialog push buttons are auto-default, so Enter pressed in another control could
        // trigger one of them.
        d->setAutoDefault(false);
        Olculer::Yerlestir(d, 4770, ust, 1125, 345);
        return d;
    };
    TamamButonu = dugme(330);
    IptalButonu = dugme(750);
    IlkAyarlarButonu = dugme(2910);
    // Below the view's settings: how long the trash keeps an article.
    CopGunuEtiketi = new QLabel(this);
    CopGunuKutusu = new QSpinBox(this);
    CopGunuKutusu->setObjectName(QStringLiteral("ÇöpGünüKutusu"));
    CopGunuKutusu->setRange(1, 3650);
    Yerlestir(CopGunuKutusu, 4770, 3465, 1125, 315);
    CopGunuEtiketi->setBuddy(CopGunuKutusu);
    connect(TamamButonu, &QPushButton::clicked, this, &AyarlarFormu::TamamButonu_Click);
    connect(IptalButonu, &QPushButton::clicked, this, &QDialog::reject);
    connect(IlkAyarlarButonu, &QPushButton::clicked, this, &AyarlarFormu::IlkAyarlarButonu_Click);

    // The program's own setting of an index counts as a click, as the
    // dialog's load relies on.
    connect(YaziTipiListesi, &QComboBox::currentIndexChanged, this, &AyarlarFormu::YaziTipiListesi_Click);
    // The handlers use the sample box, the lists and OK, so all of these must exist before the
    // lists get their first entry.
    connect(YaziTipiBoyutuListesi, &QComboBox::currentIndexChanged, this, &AyarlarFormu::YaziTipiBoyutuListesi_Click);
    connect(ZeminRengiListesi, &QComboBox::currentIndexChanged, this, &AyarlarFormu::ZeminRengiListesi_Click);

    TurkceKarakterKumesiUygula(this);
    setWindowTitle(Dizge(Dz::YaziTipiAyarlariPencereBasligi));
    constexpr Dz etiketler[] = {Dz::YaziTipleri, Dz::YaziTipiBoyutu, Dz::ZeminRengi};
    constexpr double ustler[] = {150, 570, 990};
    for (int i = 0; i < 3; ++i) {
        Etiket[i]->setText(Dizge(etiketler[i]));
        Olculer::EtiketYerlestir(Etiket[i], 150, ustler[i]);
    }
    CopGunuEtiketi->setText(Dizge(Dz::CopGunuEtiketi));
    Olculer::EtiketYerlestir(CopGunuEtiketi, 240, 3510);
    // A stored value outside the box's range is pulled to the nearest end: 0 gives 1, 5000 gives
    // 3650. The signal is connected only afterwards, so loading the value does not count as a
    // change.
    CopGunuKutusu->setValue(std::clamp(AyarDeposu::Tamsayiya(AyarDeposu::SayiOku(
                                           AyarAnahtari::CopGunu, QString::number(AyarDeposu::VarsayilanCopGunu))),
                                       CopGunuKutusu->minimum(), CopGunuKutusu->maximum()));
    connect(CopGunuKutusu, &QSpinBox::valueChanged, this, [this] { TamamButonu->setEnabled(true); });
    OrnekMetinKutusu->setPlainText(Dizge(Dz::EgerTamamDugmesineBasarsaniz));
    IlkAyarlarButonu->setText(Dizge(Dz::IlkAyarlar));
    TamamButonu->setText(Dizge(Dz::Tamam));
    IptalButonu->setText(Dizge(Dz::Iptal));
    // The position in the list is what gets stored, so the order here must agree with
    // YaziBoyutuDegeri, and the count with the bound of 5 below.
    for (const Dz boyut : {Dz::EnKucuk, Dz::Kucuk, Dz::Orta, Dz::Buyuk, Dz::EnBuyuk})
        YaziTipiBoyutuListesi->addItem(Dizge(boyut));
    // The same holds for ZeminRengiDegeri and the bound of 6.
    for (const Dz renk : {Dz::Beyaz, Dz::Turuncu, Dz::Turkuaz, Dz::Yesil, Dz::Sari, Dz::Gri})
        ZeminRengiListesi->addItem(Dizge(renk));
    YaziTipleriModulu::YaziTipleriniListele(YaziTipiListesi);
    YaziTipiListesi->setCurrentIndex(qMax(0, Listeler::BasiylaBul(YaziTipiListesi, gecerli.YaziTipiAdi)));
    // An index outside its table selects the list's default entry.
    YaziTipiBoyutuListesi->setCurrentIndex(gecerli.YaziBoyutuSirasi >= 0 && gecerli.YaziBoyutuSirasi < 5 ? gecerli.YaziBoyutuSirasi : 2);
    // setCurrentIndex emits nothing when the index stays the same, and the font list's handler
    // does nothing before the dialog is shown, so the sample is brought up to date by hand.
    YaziTipiBoyutuListesi_Click();
    ZeminRengiListesi->setCurrentIndex(gecerli.ZeminRengiSirasi >= 0 && gecerli.ZeminRengiSirasi < 6 ? gecerli.ZeminRengiSirasi : 0);
    ZeminRengiListesi_Click();
    TamamButonu->setEnabled(false);
}

void AyarlarFormu::YaziTipiListesi_Click()
{
    // While the constructor fills the list the dialog is still hidden, and the sample is left
    // alone.
    if (isVisible())
        YaziTipiBoyutuListesi_Click();
}

void AyarlarFormu::YaziTipiBoyutuListesi_Click()
{
    QFont yazi(YaziTipiListesi->currentText());
    const qint32 nokta = YaziBoyutuDegeri(qint16(YaziTipiBoyutuListesi->currentIndex()));
    // QFont accepts only point sizes above zero; otherwise the font keeps its default size.
    if (nokta > 0)
        yazi.setPointSizeF(nokta);
    // Set explicitly, these two are not inherited from the parent widget's font.
    yazi.setItalic(false);
    yazi.setBold(false);
    OrnekMetinKutusu->setFont(yazi);
    TamamButonu->setEnabled(true);
}

void AyarlarFormu::ZeminRengiListesi_Click()
{
    Renkler::ZeminVer(OrnekMetinKutusu, ZeminRengiDegeri(qint16(ZeminRengiListesi->currentIndex())));
    TamamButonu->setEnabled(true);
}

void AyarlarFormu::IlkAyarlarButonu_Click()
{
    // The toolkit's default family stands for the original default font.
    const int varsayilan = YaziTipiListesi->findText(QApplication::font().family(), Qt::MatchFixedString);
    // findText ignores case here and gives -1 when the family is not listed; the first entry is
    // then taken.
    YaziTipiListesi->setCurrentIndex(varsayilan >= 0 ? varsayilan : 0);
    YaziTipiBoyutuListesi->setCurrentIndex(2);
    ZeminRengiListesi->setCurrentIndex(0);
    // Called even if no index changed, so OK is enabled in that case too. The trash days keep
    // their value, and nothing is stored until OK.
    YaziTipiBoyutuListesi_Click();
    ZeminRengiListesi_Click();
}

void AyarlarFormu::TamamButonu_Click()
{
    GorunumAyarlari secilen;
    secilen.YaziTipiAdi = YaziTipiListesi->currentText();
    secilen.YaziBoyutuSirasi = qint16(YaziTipiBoyutuListesi->currentIndex());
    secilen.ZeminRengiSirasi = qint16(ZeminRengiListesi->currentIndex());
    // Directly connected receivers run before the choice is written. The days are not part of the
    // signal and are stored separately.
    emit Secildi(secilen);
    secilen.Yaz();
    AyarDeposu::Yaz(AyarAnahtari::CopGunu, QString::number(CopGunuKutusu->value()));
    accept();
}
