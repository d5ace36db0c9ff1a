/*
 * Shows the deleted articles and lets the user narrow them by typing, restore them or delete them
 * for good. Doldur reads the store and rebuilds the rows, then hands over to Suz, which hides the
 * rows that don't match, counts the rest and sets the buttons. Both actions take their targets
 * from Secilenler, call the store once for each, and run Doldur again so that the list follows the
 * store. A row is tied to its article only by the number kept in its first column.
 */
#include "articles/CopKutusuFormu.h"

#include "base/DizgeTablosu.h"
#include "search/TurkceSozcukler.h"
#include "text/YazarAdlari.h"
#include "ui/MesajKutusu.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Holds the article's sira on column 0, so a row leads back to its article whatever its position
// or the filter.
constexpr int SiraRolu = Qt::UserRole;
}

// The store is held by reference and must outlive the dialog. Doldur comes after the widgets and
// connections, because it fills the list, reads the search box and sets the buttons.
CopKutusuFormu::CopKutusuFormu(MakaleDeposu &depo, QWidget *ust)
    : QDialog(ust, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), depo_(depo)
{
    setObjectName(QStringLiteral("CopKutusuFormu"));
    setWindowTitle(Dizge(Dz::CopKutusuBasligi));
    auto *bulEtiketi = new QLabel(Dizge(Dz::CopBul), this);
    BulKutusu = new QLineEdit(this);
    BulKutusu->setObjectName(QStringLiteral("BulKutusu"));
    bulEtiketi->setBuddy(BulKutusu);
    Toplam = new QLabel(this);
    Toplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *ust_ = new QHBoxLayout;
    ust_->addWidget(bulEtiketi);
    ust_->addWidget(BulKutusu, 1);
    ust_->addWidget(Toplam);

    Liste = new QTreeWidget(this);
    Liste->setObjectName(QStringLiteral("CopListesi"));
    Liste->setAccessibleName(Dizge(Dz::CopKutusuBasligi));
    Liste->setRootIsDecorated(false);
    Liste->setUniformRowHeights(true);
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // One string holds all the headings, split at '|'. Their order must match the cells Doldur
    // fills: title, authors, time of deletion, who deleted.
    Liste->setHeaderLabels(Dizge(Dz::CopSutunlari).split(QLatin1Char('|')));
    Liste->header()->setStretchLastSection(false);
    Liste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    Liste->setMinimumSize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 16);

    GeriYukleButonu = new QPushButton(Dizge(Dz::CopGeriYukle), this);
    KaliciSilButonu = new QPushButton(Dizge(Dz::CopKaliciSil), this);
    KapatButonu = new QPushButton(Dizge(Dz::Kapat), this);
    // Enter in the search box restores; it must not be the button that deletes for good.
    GeriYukleButonu->setDefault(true);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(GeriYukleButonu);
    dugmeler->addWidget(KaliciSilButonu);
    dugmeler->addStretch(1);
    dugmeler->addWidget(KapatButonu);

    auto *dikey = new QVBoxLayout(this);
    dikey->addLayout(ust_);
    dikey->addWidget(Liste, 1);
    dikey->addLayout(dugmeler);

    connect(BulKutusu, &QLineEdit::textChanged, this, &CopKutusuFormu::Suz);
    connect(GeriYukleButonu, &QPushButton::clicked, this, &CopKutusuFormu::GeriYukle);
    connect(KaliciSilButonu, &QPushButton::clicked, this, &CopKutusuFormu::KaliciSil);
    connect(KapatButonu, &QPushButton::clicked, this, &QDialog::reject);
    // The slot takes no arguments, so the clicked item is dropped and the whole selection is
    // restored.
    connect(Liste, &QTreeWidget::itemDoubleClicked, this, &CopKutusuFormu::GeriYukle);
    connect(Liste, &QTreeWidget::itemSelectionChanged, this, [this] {
        const bool secili = !Secilenler().empty();
        GeriYukleButonu->setEnabled(secili);
        KaliciSilButonu->setEnabled(secili);
    });
    Doldur();
    BulKutusu->setFocus();
}

void CopKutusuFormu::Doldur()
{
    coptekiler_ = depo_.Coptekiler();
    Liste->clear();
    bool silenVar = false;
    for (const auto &c : coptekiler_) {
        // Giving Liste as parent adds the row at once and makes the list its owner. silinme counts
        // seconds since the epoch; the fixed locale keeps month names Turkish on any system.
        auto *oge = new QTreeWidgetItem(Liste, {c.baslik, YazarAdlari::GorunenAlan(c.yazar),
                                                QLocale(QLocale::Turkish, QLocale::Turkey)
                                                    .toString(QDateTime::fromSecsSinceEpoch(c.silinme), QStringLiteral("d MMMM yyyy HH:mm")),
                                                c.silen});
        oge->setData(0, SiraRolu, c.sira);
        silenVar = silenVar || !c.silen.isEmpty();
    }
    // Who deleted is known on a server only.
    Liste->setColumnHidden(3, !silenVar);
    // Starts at 1 because column 0 stretches over the width that is left.
    for (int i = 1; i < Liste->columnCount(); ++i)
        Liste->resizeColumnToContents(i);
    Suz();
}

void CopKutusuFormu::Suz()
{
    // Case and Turkish marks aside, in the title or the authors.
    const auto katla = [](const QString &m) { return TurkceSozcukler::Harfsiz(m); };
    // simplified() trims and joins runs of spaces, so a box holding only spaces counts as empty
    // and shows every row.
    const QString aranan = katla(BulKutusu->text().simplified());
    int gorunen = 0;
    QTreeWidgetItem *ilk = nullptr;
    for (int i = 0; i < Liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *oge = Liste->topLevelItem(i);
        // Compares the cells as displayed, so authors are found in the form the user sees, not the
        // stored one.
        const bool uyar = aranan.isEmpty() || katla(oge->text(0)).contains(aranan) || katla(oge->text(1)).contains(aranan);
        oge->setHidden(!uyar);
        if (uyar) {
            ++gorunen;
            if (!ilk)
                ilk = oge;
        } else {
            // A row filtered out loses its selection, so it can't be restored or deleted unseen.
            oge->setSelected(false);
        }
    }
    Toplam->setText(Dizge(Dz::Toplam) + QLatin1Char(' ') + SayiMetni(gorunen));
    // The first match is selected only when nothing visible still is; typing on keeps a selection
    // that still matches.
    if (Secilenler().empty() && ilk) {
        Liste->setCurrentItem(ilk);
        ilk->setSelected(true);
    }
    // Repeated here because itemSelectionChanged stays silent when the selection doesn't change:
    // with an empty bin no row is ever selected, and the buttons would stay enabled as created.
    const bool secili = !Secilenler().empty();
    GeriYukleButonu->setEnabled(secili);
    KaliciSilButonu->setEnabled(secili);
}

std::vector<qint64> CopKutusuFormu::Secilenler() const
{
    std::vector<qint64> s;
    for (const QTreeWidgetItem *oge : Liste->selectedItems())
        if (!oge->isHidden())
            s.push_back(oge->data(0, SiraRolu).toLongLong());
    return s;
}

void CopKutusuFormu::GeriYukle()
{
    // A double click comes here without passing the button's enabled state, so an empty selection
    // is turned away here too.
    const auto secilen = Secilenler();
    if (secilen.empty())
        return;
    for (const qint64 sira : secilen)
        depo_.CoptenGeriAl(sira);   // one restored elsewhere meanwhile is simply gone
    // The list is reloaded first, then listeners are told once for the whole batch, not once per
    // article.
    Doldur();
    emit GeriYuklendi();
}

void CopKutusuFormu::KaliciSil()
{
    // Taken before the question, so the count the user agrees to and the rows deleted are the
    // same.
    const auto secilen = Secilenler();
    if (secilen.empty())
        return;
    if (MesajKutusu::Goster(Dizge(Dz::CopKaliciSilSorusu).arg(SayiMetni(qint64(secilen.size()))),
                            MesajBicimi::Soru | MesajBicimi::EvetHayir | MesajBicimi::IkinciDugmeVarsayilan)
        != MesajYaniti::Evet)
        return;
    for (const qint64 sira : secilen)
        depo_.KaliciSil(sira);
    // No GeriYuklendi here: nothing came back to the collection.
    Doldur();
}
