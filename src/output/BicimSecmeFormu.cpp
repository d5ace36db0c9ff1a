/*
 * Offers the installed citation styles in a searchable list and hands back the one picked. The
 * constructor reads the styles once into bicimler_, and Suz rebuilds the list from that copy
 * whenever the search text changes. SecilenDosya gives a file only after the dialog was accepted,
 * so it must be run first.
 */
#include "output/BicimSecmeFormu.h"

#include "base/DizgeTablosu.h"
#include "search/TurkceSozcukler.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

BicimSecmeFormu::BicimSecmeFormu(QWidget *sahip) : QDialog(sahip), bicimler_(CslAtif::TumBicimler())
{
    setObjectName(QStringLiteral("BiçimSeçmeFormu"));
    setWindowTitle(Dizge(Dz::BicimSecin));
    auto *duzen = new QVBoxLayout(this);
    auto *etiket = new QLabel(Dizge(Dz::Ara), this);
    AramaKutusu = new QLineEdit(this);
    AramaKutusu->setObjectName(QStringLiteral("AramaKutusu"));
    etiket->setBuddy(AramaKutusu);
    BicimListesi = new QListWidget(this);
    BicimListesi->setObjectName(QStringLiteral("BiçimListesi"));
    Dugmeler = new QDialogButtonBox(this);
    Dugmeler->addButton(Dizge(Dz::Tamam), QDialogButtonBox::AcceptRole);
    Dugmeler->addButton(Dizge(Dz::Iptal), QDialogButtonBox::RejectRole);
    duzen->addWidget(etiket);
    duzen->addWidget(AramaKutusu);
    duzen->addWidget(BicimListesi);
    duzen->addWidget(Dugmeler);
    resize(560, 480);
    connect(AramaKutusu, &QLineEdit::textChanged, this, &BicimSecmeFormu::Suz);
    connect(BicimListesi, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(Dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fills the list for the first time; it reads the search box and writes to the list, so both
    // must exist by now.
    Suz();
}

void BicimSecmeFormu::Suz()
{
    // Every word typed must stand in the title or the file's name, case
    // and Turkish marks ignored ("tubitak" finds "TÜBİTAK").
    const QStringList sozcukler = TurkceSozcukler::Harfsiz(AramaKutusu->text()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    BicimListesi->clear();
    for (const CslAtif::Bicim &b : bicimler_) {
        // Only the part after the last slash is searched: "/a/b/apa.csl" adds "apa.csl", and
        // folder names match nothing.
        const QString icinde = TurkceSozcukler::Harfsiz(QString(b.ad + QLatin1Char(' ') + b.dosya.section(QLatin1Char('/'), -1)));
        // With no words typed all_of is true, so every style is listed.
        if (std::all_of(sozcukler.begin(), sozcukler.end(), [&](const QString &s) { return icinde.contains(s); })) {
            auto *oge = new QListWidgetItem(b.ad, BicimListesi);
            // Rows are filtered, so a row number says nothing about the place in bicimler_; the
            // row carries its file itself.
            oge->setData(Qt::UserRole, b.dosya);
            oge->setToolTip(b.dosya);
        }
    }
    if (BicimListesi->count() > 0)
        BicimListesi->setCurrentRow(0);
}

QString BicimSecmeFormu::SecilenDosya() const
{
    const QListWidgetItem *o = BicimListesi->currentItem();
    // A cancelled dialog still has a current row, hence the check of result().
    return result() == Accepted && o ? o->data(Qt::UserRole).toString() : QString();
}

// Does not look at result(), so it names the current row after a cancel too.
QString BicimSecmeFormu::SecilenAd() const
{
    const QListWidgetItem *o = BicimListesi->currentItem();
    return o ? o->text() : QString();
}
