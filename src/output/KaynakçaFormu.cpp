/*
 * Asks which articles go into a bibliography and which style it takes. The constructor sets up the
 * choices from what the caller has at hand and from the style kept in the settings; SeçilenKapsam
 * and StilDosyası read the answer from the widgets once the dialog is accepted. The settings are
 * read here but not written.
 */
#include "output/KaynakçaFormu.h"

#include "base/DizgeTablosu.h"
#include "output/CslAtıf.h"
#include "store/AyarDeposu.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

KaynakçaFormu::KaynakçaFormu(QWidget *sahip, bool yazarVar, bool sonuçlarVar) : QDialog(sahip)
{
    setObjectName(QStringLiteral("KaynakçaFormu"));
    setWindowTitle(Dizge(576));
    auto *düzen = new QVBoxLayout(this);
    // The three buttons share one parent, which makes them exclude each other.
    YazarınDüğmesi = new QRadioButton(Dizge(577), this);
    SonuçlarDüğmesi = new QRadioButton(Dizge(578), this);
    HepsiDüğmesi = new QRadioButton(Dizge(579), this);
    // The one checked at the start is also enabled: results before author, and the whole
    // collection when neither is there. Callers rely on a disabled scope not coming back from
    // SeçilenKapsam.
    YazarınDüğmesi->setEnabled(yazarVar);
    SonuçlarDüğmesi->setEnabled(sonuçlarVar);
    (sonuçlarVar ? SonuçlarDüğmesi : yazarVar ? YazarınDüğmesi : HepsiDüğmesi)->setChecked(true);
    for (QRadioButton *d : {YazarınDüğmesi, SonuçlarDüğmesi, HepsiDüğmesi})
        düzen->addWidget(d);
    auto *satır = new QFormLayout;
    BiçimKutusu = new QComboBox(this);
    BiçimKutusu->setObjectName(QStringLiteral("BiçimKutusu"));
    // The file travels as the item's data, and the searches below compare that, not the title.
    for (const CslAtıf::Biçim &b : CslAtıf::ÖnerilenBiçimler())
        BiçimKutusu->addItem(b.ad, b.dosya);
    // The citation window's last style, when it is one of the others.
    const QString son = AyarDeposu::Oku(AyarAnahtarı::AtifBicimi, QString());
    // A file deleted since is ignored, and one already in the box is not added twice. Its title is
    // not read: /s/apa.csl would show as apa.
    if (!son.isEmpty() && QFileInfo::exists(son) && BiçimKutusu->findData(son) < 0)
        BiçimKutusu->addItem(QFileInfo(son).completeBaseName(), son);
    // With no stored style in the box, its first item stays current.
    if (const int sıra = BiçimKutusu->findData(son); sıra >= 0)
        BiçimKutusu->setCurrentIndex(sıra);
    auto *etiket = new QLabel(Dizge(560), this);
    etiket->setBuddy(BiçimKutusu);
    satır->addRow(etiket, BiçimKutusu);
    düzen->addLayout(satır);
    auto *düğmeler = new QDialogButtonBox(this);
    düğmeler->addButton(Dizge(275), QDialogButtonBox::AcceptRole);
    düğmeler->addButton(Dizge(280), QDialogButtonBox::RejectRole);
    düzen->addWidget(düğmeler);
    connect(düğmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(düğmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

KaynakçaFormu::Kapsam KaynakçaFormu::SeçilenKapsam() const
{
    // Hepsi is what remains when neither of the other two is checked.
    return YazarınDüğmesi->isChecked() ? Yazarın : SonuçlarDüğmesi->isChecked() ? AramaSonuçları : Hepsi;
}

QString KaynakçaFormu::StilDosyası() const
{
    // Empty when the box has no items; KaynakçaModülü::Oluştur then ends as after a cancel.
    return BiçimKutusu->currentData().toString();
}
