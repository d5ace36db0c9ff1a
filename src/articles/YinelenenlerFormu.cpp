/*
 * Lists groups of duplicate records in a tree and merges a group into the one record left checked.
 * Doldur asks Yinelenenler::Bul for the groups and builds a branch for each, storing the group's
 * index in gruplar_ on the branch and the record's number on each child. KuraliUygula picks the
 * kept record by the chosen rule and Sec makes it the only checked one; GrubuBirlestir later reads
 * the choice back from the tree. Merging deletes branches but leaves gruplar_ as it was, so a
 * group is reached by its stored index, not by its row. While dolduruluyor_ is set, the dialog
 * ignores its own item changes.
 */
#include "articles/YinelenenlerFormu.h"

#include "base/DizgeTablosu.h"
#include "text/YazarAdlari.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int GrupRolu = Qt::UserRole;        // the group's place in the list of groups
constexpr int KimlikRolu = Qt::UserRole + 1;  // a record's number

// Builds a branch's heading: a DOI group shows the DOI worked out from its first member, so it
// must have one; other groups show their member count.
QString Neden(const Yinelenenler::Grup &g)
{
    using N = Yinelenenler::Grup::Neden;
    const Dz ad = g.neden == N::Doi ? Dz::YinelenenDoi : g.neden == N::Baslik ? Dz::YinelenenBaslik : Dz::YinelenenBenzer;
    QString m = Dizge(ad).arg(g.neden == N::Doi ? Yinelenenler::Anahtarlar(g.uyeler[0].kunye).doi : QString::number(g.uyeler.size()));
    m = m.trimmed();
    // Trimming comes first, as a text ending in ": " would not be seen to end in a colon. "X: "
    // becomes "X:" and then "X".
    if (m.endsWith(u':'))
        m.chop(1);
    return m;
}
} // namespace

YinelenenlerFormu::YinelenenlerFormu(MakaleDeposu &depo, QWidget *ust)
    : QDialog(ust, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), depo_(depo)
{
    setObjectName(QStringLiteral("YinelenenlerFormu"));
    setWindowTitle(Dizge(Dz::YinelenenlerBasligi));
    Liste = new QTreeWidget(this);
    Liste->setObjectName(QStringLiteral("YinelenenListesi"));
    Liste->setAccessibleName(Dizge(Dz::YinelenenlerBasligi));
    // The labels also set the number of columns; Doldur fills four of them.
    Liste->setHeaderLabels(Dizge(Dz::YinelenenSutunlari).split(QLatin1Char('|')));
    Liste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    Liste->header()->setStretchLastSection(false);
    Liste->setMinimumSize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 20);
    auto *kuralEtiketi = new QLabel(Dizge(Dz::YinelenenKuralEtiketi), this);
    KuralListesi = new QComboBox(this);
    KuralListesi->setObjectName(QStringLiteral("KuralListesi"));
    // An entry's position is cast straight to Yinelenenler::Kural in KuraliUygula, so the order of
    // these texts must follow that enum's values.
    KuralListesi->addItems(Dizge(Dz::YinelenenKurallari).split(QLatin1Char('|')));
    kuralEtiketi->setBuddy(KuralListesi);
    Durum = new QLabel(this);
    BirlestirButonu = new QPushButton(Dizge(Dz::BirlestirDugmesi), this);
    TumunuBirlestirButonu = new QPushButton(Dizge(Dz::TumunuBirlestirDugmesi), this);
    KapatButonu = new QPushButton(Dizge(Dz::Kapat), this);
    BirlestirButonu->setDefault(true);

    auto *ustSira = new QHBoxLayout;
    ustSira->addWidget(kuralEtiketi);
    ustSira->addWidget(KuralListesi);
    ustSira->addStretch(1);
    ustSira->addWidget(Durum);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(BirlestirButonu);
    dugmeler->addWidget(TumunuBirlestirButonu);
    dugmeler->addStretch(1);
    dugmeler->addWidget(KapatButonu);
    auto *dikey = new QVBoxLayout(this);
    dikey->addLayout(ustSira);
    dikey->addWidget(Liste, 1);
    dikey->addLayout(dugmeler);

    // Connected only once every control exists: filling the empty combo box above changes its
    // index, and KuraliUygula would then reach Durum before it was created.
    connect(KuralListesi, &QComboBox::currentIndexChanged, this, &YinelenenlerFormu::KuraliUygula);
    // itemChanged also comes for fonts, data and unchecking. Only a record that becomes checked
    // moves the choice; unchecking the kept one leaves its group with none.
    connect(Liste, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *oge) {
        if (!dolduruluyor_ && oge->parent() && oge->checkState(0) == Qt::Checked)
            Sec(oge);
    });
    connect(BirlestirButonu, &QPushButton::clicked, this, &YinelenenlerFormu::SeciliyiBirlestir);
    connect(TumunuBirlestirButonu, &QPushButton::clicked, this, &YinelenenlerFormu::TumunuBirlestir);
    connect(KapatButonu, &QPushButton::clicked, this, &QDialog::reject);
    Doldur();
    Liste->setFocus();
}

void YinelenenlerFormu::Doldur()
{
    // Creating and filling items fires itemChanged, which would call Sec on half-built groups.
    dolduruluyor_ = true;
    gruplar_ = Yinelenenler::Bul(depo_);
    Liste->clear();
    for (size_t g = 0; g < gruplar_.size(); ++g) {
        auto *grup = new QTreeWidgetItem(Liste, {Neden(gruplar_[g])});
        grup->setData(0, GrupRolu, qulonglong(g));
        // Works only on an item already in a tree, which the constructor's parent argument has
        // seen to.
        grup->setFirstColumnSpanned(true);
        for (const auto &u : gruplar_[g].uyeler) {
            auto *oge = new QTreeWidgetItem(grup, {u.kunye.MakaleBasligi, YazarAdlari::GorunenAlan(u.kunye.YazarAdi), u.kunye.YayimTarihi,
                                                   QString::number(u.kimlik)});
            oge->setData(0, KimlikRolu, u.kimlik);
            oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
            oge->setCheckState(0, Qt::Unchecked);
        }
        grup->setExpanded(true);
    }
    for (int i = 1; i < Liste->columnCount(); ++i)
        Liste->resizeColumnToContents(i);
    dolduruluyor_ = false;
    KuraliUygula();
    if (Liste->topLevelItemCount())
        Liste->setCurrentItem(Liste->topLevelItem(0));
}

// Replaces choices made by hand too, in every group still listed.
void YinelenenlerFormu::KuraliUygula()
{
    const auto kural = static_cast<Yinelenenler::Kural>(std::max(0, KuralListesi->currentIndex()));
    for (int i = 0; i < Liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *grup = Liste->topLevelItem(i);
        // Tutulacak's answer is a place in uyeler. Children were added in that same order, so it
        // serves as the child's index.
        const size_t tutulan = Yinelenenler::Tutulacak(gruplar_[grup->data(0, GrupRolu).toULongLong()], kural);
        Sec(grup->child(int(tutulan)));
    }
    DurumuYaz();
}

void YinelenenlerFormu::Sec(QTreeWidgetItem *uye)
{
    // One checked in a group: the one kept, in bold.
    dolduruluyor_ = true;
    QTreeWidgetItem *grup = uye->parent();
    for (int i = 0; i < grup->childCount(); ++i) {
        QTreeWidgetItem *c = grup->child(i);
        // Without the flag set above, checking the item here would call Sec again through
        // itemChanged.
        c->setCheckState(0, c == uye ? Qt::Checked : Qt::Unchecked);
        QFont yazi = c->font(0);
        yazi.setBold(c == uye);
        for (int s = 0; s < Liste->columnCount(); ++s)
            c->setFont(s, yazi);
    }
    dolduruluyor_ = false;
}

// With records 4, 7 and 9 and 7 checked, tutulan is 7 and digerleri holds 4 and 9. With none
// checked tutulan stays -1. False means the branch must stay in the tree.
bool YinelenenlerFormu::GrubuBirlestir(QTreeWidgetItem *grup)
{
    qint64 tutulan = -1;
    std::vector<qint64> digerleri;
    for (int i = 0; i < grup->childCount(); ++i) {
        const qint64 k = grup->child(i)->data(0, KimlikRolu).toLongLong();
        if (grup->child(i)->checkState(0) == Qt::Checked)
            tutulan = k;
        else
            digerleri.push_back(k);
    }
    const auto kendisi = depo_.KimligeGore(tutulan);
    if (!kendisi)
        return false;
    std::vector<Makale> obur;
    // Records are read again from the store, not taken from gruplar_. One no longer found adds
    // nothing to the merged record, though its number is still passed on.
    for (const qint64 k : digerleri)
        if (const auto m = depo_.KimligeGore(k))
            obur.push_back(*m);
    return depo_.Birlestir(tutulan, Yinelenenler::Birlesik(*kendisi, obur), digerleri);
}

void YinelenenlerFormu::SeciliyiBirlestir()
{
    QTreeWidgetItem *oge = Liste->currentItem();
    if (!oge)
        return;
    QTreeWidgetItem *grup = oge->parent() ? oge->parent() : oge;
    // Taken before the branch is deleted. If the last of three groups (place 2) is merged, two
    // remain and min(2, 1) selects the new last one.
    const int yer = Liste->indexOfTopLevelItem(grup);
    if (GrubuBirlestir(grup)) {
        delete grup;
        emit Birlestirildi();
    }
    if (Liste->topLevelItemCount())
        Liste->setCurrentItem(Liste->topLevelItem(std::min(yer, Liste->topLevelItemCount() - 1)));
    DurumuYaz();
}

void YinelenenlerFormu::TumunuBirlestir()
{
    // The certain groups; alike titles wait for a person's own choice.
    bool biri = false;
    // Runs backwards because deleting a branch moves up those after it; the ones still to visit
    // keep their rows.
    for (int i = Liste->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *grup = Liste->topLevelItem(i);
        if (gruplar_[grup->data(0, GrupRolu).toULongLong()].neden == Yinelenenler::Grup::Neden::Benzer)
            continue;
        if (GrubuBirlestir(grup)) {
            delete grup;
            biri = true;
        }
    }
    // One signal for the whole run, however many groups were merged.
    if (biri)
        emit Birlestirildi();
    DurumuYaz();
}

void YinelenenlerFormu::DurumuYaz()
{
    const int n = Liste->topLevelItemCount();
    Durum->setText(n ? Dizge(Dz::YinelenenGrupSayisi).arg(SayiMetni(n)) : Dizge(Dz::YinelenenYok).trimmed());
    BirlestirButonu->setEnabled(n > 0);
    TumunuBirlestirButonu->setEnabled(n > 0);
}
