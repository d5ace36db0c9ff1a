/*
 * The dialog that settles a bibliography's scope and style before it is made. Style rows are
 * handled by BiçimListesi, while this class keeps the current row and, in öncekiSıra_, the row to
 * fall back on. The answers come from the controls themselves, so they can be read for as long as
 * the dialog exists.
 */
#include "output/KaynakçaFormu.h"

#include "base/DizgeTablosu.h"
#include "output/BiçimListesi.h"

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
    YazarınDüğmesi = new QRadioButton(Dizge(577), this);
    SonuçlarDüğmesi = new QRadioButton(Dizge(578), this);
    HepsiDüğmesi = new QRadioButton(Dizge(579), this);
    // A scope with nothing behind it is greyed out, and the starting choice below falls on an
    // enabled one: results first, then the author, else the whole collection.
    YazarınDüğmesi->setEnabled(yazarVar);
    SonuçlarDüğmesi->setEnabled(sonuçlarVar);
    (sonuçlarVar ? SonuçlarDüğmesi : yazarVar ? YazarınDüğmesi : HepsiDüğmesi)->setChecked(true);
    for (QRadioButton *d : {YazarınDüğmesi, SonuçlarDüğmesi, HepsiDüğmesi})
        düzen->addWidget(d);
    auto *satır = new QFormLayout;
    BiçimKutusu = new QComboBox(this);
    BiçimKutusu->setObjectName(QStringLiteral("BiçimKutusu"));
    BiçimListesi::Doldur(BiçimKutusu);
    öncekiSıra_ = BiçimListesi::Hatırlanan(BiçimKutusu);
    BiçimKutusu->setCurrentIndex(öncekiSıra_);
    connect(BiçimKutusu, &QComboBox::activated, this, [this](int sıra) {
        if (BiçimListesi::DiğerleriMi(BiçimKutusu, sıra)) {
            const int yeni = BiçimListesi::DiğerleriniSor(BiçimKutusu, this);
            sıra = yeni < 0 ? öncekiSıra_ : yeni;
            // Needed in both cases: the user's click left the box on the chooser's row, and adding
            // a style moves that row down by one.
            BiçimKutusu->setCurrentIndex(sıra);
        }
        // Never the chooser's row, as that was replaced above. New styles are added after this
        // row, so the number stays right.
        öncekiSıra_ = sıra;
    });
    auto *etiket = new QLabel(Dizge(560), this);
    etiket->setBuddy(BiçimKutusu);
    satır->addRow(etiket, BiçimKutusu);
    düzen->addLayout(satır);
    auto *düğmeler = new QDialogButtonBox(this);
    düğmeler->addButton(Dizge(275), QDialogButtonBox::AcceptRole);
    düğmeler->addButton(Dizge(280), QDialogButtonBox::RejectRole);
    düzen->addWidget(düğmeler);
    connect(düğmeler, &QDialogButtonBox::accepted, this, [this] {
        // Comes before accept(), so the choice is already stored when the caller goes on.
        BiçimListesi::Hatırla(BiçimKutusu, BiçimKutusu->currentIndex());
        accept();
    });
    connect(düğmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

KaynakçaFormu::Kapsam KaynakçaFormu::SeçilenKapsam() const
{
    // Hepsi is the answer left over when neither of the other two is checked.
    return YazarınDüğmesi->isChecked() ? Yazarın : SonuçlarDüğmesi->isChecked() ? AramaSonuçları : Hepsi;
}

QString KaynakçaFormu::StilDosyası() const
{
    // Empty for the own form.
    return BiçimKutusu->currentData().toString();
}
