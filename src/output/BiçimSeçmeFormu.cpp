/*
 * A dialog that lists the installed citation styles and narrows them by the words typed. The
 * styles are read from disk once, when the dialog is built, and Süz filters that copy, so typing
 * reads no files. After exec() the caller takes the result from SeçilenDosya, which is empty
 * unless the dialog was accepted.
 */
#include "output/BiçimSeçmeFormu.h"

#include "base/DizgeTablosu.h"
#include "search/TürkçeSözcükler.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

BiçimSeçmeFormu::BiçimSeçmeFormu(QWidget *sahip) : QDialog(sahip), biçimler_(CslAtıf::TümBiçimler())
{
    setObjectName(QStringLiteral("BiçimSeçmeFormu"));
    setWindowTitle(Dizge(568));
    auto *düzen = new QVBoxLayout(this);
    auto *etiket = new QLabel(Dizge(569), this);
    AramaKutusu = new QLineEdit(this);
    AramaKutusu->setObjectName(QStringLiteral("AramaKutusu"));
    etiket->setBuddy(AramaKutusu);
    BiçimListesi = new QListWidget(this);
    BiçimListesi->setObjectName(QStringLiteral("BiçimListesi"));
    Düğmeler = new QDialogButtonBox(this);
    Düğmeler->addButton(Dizge(275), QDialogButtonBox::AcceptRole);
    Düğmeler->addButton(Dizge(280), QDialogButtonBox::RejectRole);
    düzen->addWidget(etiket);
    düzen->addWidget(AramaKutusu);
    düzen->addWidget(BiçimListesi);
    düzen->addWidget(Düğmeler);
    resize(560, 480);
    connect(AramaKutusu, &QLineEdit::textChanged, this, &BiçimSeçmeFormu::Süz);
    connect(BiçimListesi, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(Düğmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Düğmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // textChanged has not fired yet, so this call puts the whole list on show.
    Süz();
}

void BiçimSeçmeFormu::Süz()
{
    // Every word typed must stand in the title or the file's name, case
    // and Turkish marks ignored ("tubitak" finds "TÜBİTAK").
    const QStringList sözcükler = TürkçeSözcükler::Harfsiz(AramaKutusu->text()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    BiçimListesi->clear();
    for (const CslAtıf::Biçim &b : biçimler_) {
        // The space between title and file name keeps a word from matching across the two.
        const QString içinde = TürkçeSözcükler::Harfsiz(QString(b.ad + QLatin1Char(' ') + b.dosya.section(QLatin1Char('/'), -1)));
        // The words may stand in either part and in any order; an empty search has no words and
        // passes every style.
        if (std::all_of(sözcükler.begin(), sözcükler.end(), [&](const QString &s) { return içinde.contains(s); })) {
            auto *öğe = new QListWidgetItem(b.ad, BiçimListesi);
            öğe->setData(Qt::UserRole, b.dosya);
            öğe->setToolTip(b.dosya);
        }
    }
    // Selecting the first match lets an accept right after typing return a style. When nothing
    // matches there is no current row, and SeçilenDosya stays empty.
    if (BiçimListesi->count() > 0)
        BiçimListesi->setCurrentRow(0);
}

QString BiçimSeçmeFormu::SeçilenDosya() const
{
    const QListWidgetItem *ö = BiçimListesi->currentItem();
    // Both are needed: the row stays current after a cancel, and an accept is possible with an
    // empty list.
    return result() == Accepted && ö ? ö->data(Qt::UserRole).toString() : QString();
}

// Gives the current row's title whether or not the dialog was accepted.
QString BiçimSeçmeFormu::SeçilenAd() const
{
    const QListWidgetItem *ö = BiçimListesi->currentItem();
    return ö ? ö->text() : QString();
}
