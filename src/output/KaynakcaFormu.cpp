/*
 * Asks which articles a bibliography should hold and in which style. The constructor sets up the
 * choices and selects the remembered style; after an accept the caller reads SecilenKapsam and
 * StilDosyasi. oncekiSira_ holds the last real style row, so that a cancelled style chooser can be
 * undone.
 */
#include "output/KaynakcaFormu.h"

#include "base/DizgeTablosu.h"
#include "output/BicimListesi.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

KaynakcaFormu::KaynakcaFormu(QWidget *sahip, bool yazarVar, bool sonuclarVar) : QDialog(sahip)
{
    setObjectName(QStringLiteral("KaynakçaFormu"));
    setWindowTitle(Dizge(Dz::KaynakcaOlusturPencereBasligi));
    auto *duzen = new QVBoxLayout(this);
    YazarinDugmesi = new QRadioButton(Dizge(Dz::SeciliYazarinMakaleleri), this);
    SonuclarDugmesi = new QRadioButton(Dizge(Dz::AramaSonuclari), this);
    HepsiDugmesi = new QRadioButton(Dizge(Dz::ButunKoleksiyon), this);
    YazarinDugmesi->setEnabled(yazarVar);
    SonuclarDugmesi->setEnabled(sonuclarVar);
    (sonuclarVar ? SonuclarDugmesi : yazarVar ? YazarinDugmesi : HepsiDugmesi)->setChecked(true);
    for (QRadioButton *d : {YazarinDugmesi, SonuclarDugmesi, HepsiDugmesi})
        duzen->addWidget(d);
    auto *satir = new QFormLayout;
    BicimKutusu = new QComboBox(this);
    BicimKutusu->setObjectName(QStringLiteral("BiçimKutusu"));
    BicimListesi::Doldur(BicimKutusu);
    // The box must be filled first, as the remembered style is looked up among its rows.
    oncekiSira_ = BicimListesi::Hatirlanan(BicimKutusu);
    BicimKutusu->setCurrentIndex(oncekiSira_);
    // activated fires only on the user's own choice, so the setCurrentIndex below does not call
    // this again.
    connect(BicimKutusu, &QComboBox::activated, this, [this](int sira) {
        if (BicimListesi::DigerleriMi(BicimKutusu, sira)) {
            const int yeni = BicimListesi::DigerleriniSor(BicimKutusu, this);
            // -1 means nothing was chosen, and the box returns to the earlier style instead of
            // resting on "Diğer biçimler...".
            sira = yeni < 0 ? oncekiSira_ : yeni;
            BicimKutusu->setCurrentIndex(sira);
        }
        oncekiSira_ = sira;
    });
    auto *etiket = new QLabel(Dizge(Dz::Bicim), this);
    etiket->setBuddy(BicimKutusu);
    satir->addRow(etiket, BicimKutusu);
    duzen->addLayout(satir);
    auto *dugmeler = new QDialogButtonBox(this);
    dugmeler->addButton(Dizge(Dz::Tamam), QDialogButtonBox::AcceptRole);
    dugmeler->addButton(Dizge(Dz::Iptal), QDialogButtonBox::RejectRole);
    duzen->addWidget(dugmeler);
    connect(dugmeler, &QDialogButtonBox::accepted, this, [this] {
        // The style is remembered only here, so a cancel leaves the earlier choice in the
        // settings.
        BicimListesi::Hatirla(BicimKutusu, BicimKutusu->currentIndex());
        accept();
    });
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

KaynakcaFormu::Kapsam KaynakcaFormu::SecilenKapsam() const
{
    // Radio buttons with one parent exclude each other, so when neither of the first two is
    // checked it is the third.
    return YazarinDugmesi->isChecked() ? Yazarin : SonuclarDugmesi->isChecked() ? AramaSonuclari : Hepsi;
}

QString KaynakcaFormu::StilDosyasi() const
{
    // Empty for the own form.
    return BicimKutusu->currentData().toString();
}
