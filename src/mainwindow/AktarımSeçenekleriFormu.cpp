/*
 * Lets the user settle what an import takes from a file and shows the first records as a preview.
 * Table and column lists exist only for a Jet file; for other kinds their pointers stay null, and
 * Seçenekler and ÖnizlemeyiYenile test TabloListesi to tell the two apart. Each change in a list
 * or check box rebuilds the preview from the current Seçenekler, while a new table first refills
 * the columns. Signals are connected only after the starting values are set, because the preview
 * needs controls created later in the constructor.
 */
#include "mainwindow/AktarımSeçenekleriFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Hata.h"
#include "controls/KarakterKümesi.h"
#include "exchange/AktarımBiçimleri.h"
#include "exchange/JetOkuyucu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The labels of the five fields' lists, by number; the date may come from
// no column (488).
constexpr int AlanEtiketleri[] = {483, 484, 485, 486, 487};
} // namespace

AktarımSeçenekleriFormu::AktarımSeçenekleriFormu(const QString &dosya, QWidget *üst)
    : QDialog(üst, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), dosya_(dosya)
{
    setObjectName(QStringLiteral("AktarımSeçenekleriFormu"));
    setWindowTitle(Dizge(480));
    auto *düzen = new QVBoxLayout(this);
    auto *dosyaEtiketi = new QLabel(Dizge(481).arg(QFileInfo(dosya).fileName()), this);
    // The label shows just the file name; the full path is kept for the tooltip.
    dosyaEtiketi->setToolTip(dosya);
    düzen->addWidget(dosyaEtiketi);

    if (Aktarım::Uzantıdan(dosya) == Aktarım::Biçim::Jet) {
        auto *form = new QFormLayout;
        TabloListesi = new QComboBox(this);
        TabloListesi->setObjectName(QStringLiteral("TabloListesi"));
        auto *tabloEtiketi = new QLabel(Dizge(482), this);
        tabloEtiketi->setBuddy(TabloListesi);
        form->addRow(tabloEtiketi, TabloListesi);
        // The labels, the field names and the lists are matched by position alone, so a field
        // added or moved in one must be changed in all three, and the date must stay last.
        for (size_t i = 0; i < SütunListeleri.size(); ++i) {
            SütunListeleri[i] = new QComboBox(this);
            SütunListeleri[i]->setObjectName(QStringLiteral("SütunListesi_") + AktarımBiçimleri::AlanAdları[qsizetype(i)]);
            auto *etiket = new QLabel(Dizge(AlanEtiketleri[i]), this);
            etiket->setBuddy(SütunListeleri[i]);
            form->addRow(etiket, SütunListeleri[i]);
        }
        düzen->addLayout(form);
        try {
            yapı_ = JetOkuyucu::Yapı(dosya);
        } catch (const Hata &) {
            // The preview tells what is wrong with the file.
        }
        // Stays at the first table when none has the usual name; letter case does not matter in
        // the comparison.
        int varsayılan = 0;
        for (size_t i = 0; i < yapı_.size(); ++i) {
            TabloListesi->addItem(yapı_[i].first);
            if (yapı_[i].first.compare(JetOkuyucu::VarsayılanTablo, Qt::CaseInsensitive) == 0)
                varsayılan = int(i);
        }
        TabloListesi->setCurrentIndex(varsayılan);
        // The lists need their columns here because currentIndexChanged is not connected yet, so
        // choosing the table above did not fill them.
        SütunlarıDoldur();
        // Refilling comes first, so the preview reads columns that belong to the newly chosen
        // table.
        connect(TabloListesi, &QComboBox::currentIndexChanged, this, [this] {
            SütunlarıDoldur();
            ÖnizlemeyiYenile();
        });
        for (QComboBox *l : SütunListeleri)
            connect(l, &QComboBox::currentIndexChanged, this, [this] { ÖnizlemeyiYenile(); });
    }

    ZorlaKutusu = new QCheckBox(Dizge(489), this);
    MetinsizlerKutusu = new QCheckBox(Dizge(490), this);
    TürlerKutusu = new QCheckBox(Dizge(491), this);
    // Both start ticked, so nothing is held back for lacking a body or not being an article until
    // the user asks for it.
    MetinsizlerKutusu->setChecked(true);
    TürlerKutusu->setChecked(true);
    for (QCheckBox *k : {ZorlaKutusu, MetinsizlerKutusu, TürlerKutusu}) {
        düzen->addWidget(k);
        connect(k, &QCheckBox::toggled, this, [this] { ÖnizlemeyiYenile(); });
    }

    düzen->addWidget(new QLabel(Dizge(492), this));
    Önizleme = new QTableWidget(0, 5, this);
    Önizleme->setObjectName(QStringLiteral("Önizleme"));
    // The string must split into the five headings of the table, in the order of the cells set in
    // ÖnizlemeyiYenile.
    Önizleme->setHorizontalHeaderLabels(Dizge(493).split(QLatin1Char('|')));
    Önizleme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Önizleme->horizontalHeader()->setStretchLastSection(true);
    Önizleme->verticalHeader()->setVisible(false);
    Önizleme->setMinimumSize(640, 240);
    düzen->addWidget(Önizleme);
    ÖnizlemeNotu = new QLabel(this);
    ÖnizlemeNotu->setObjectName(QStringLiteral("ÖnizlemeNotu"));
    ÖnizlemeNotu->setWordWrap(true);
    // Record titles and error texts may reach this label, so characters such as angle brackets
    // must show as they are.
    ÖnizlemeNotu->setTextFormat(Qt::PlainText);
    düzen->addWidget(ÖnizlemeNotu);

    auto *düğmeler = new QDialogButtonBox(this);
    İçeAktarDüğmesi = düğmeler->addButton(Dizge(494), QDialogButtonBox::AcceptRole);
    VazgeçDüğmesi = düğmeler->addButton(Dizge(495), QDialogButtonBox::RejectRole);
    // Enter starts the import, as this is the window's default button.
    İçeAktarDüğmesi->setDefault(true);
    connect(düğmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(düğmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    düzen->addWidget(düğmeler);
    TürkçeKarakterKümesiUygula(this);
    // The first preview waits until the table, the note and the boxes all exist.
    ÖnizlemeyiYenile();
}

void AktarımSeçenekleriFormu::SütunlarıDoldur()
{
    const int t = TabloListesi->currentIndex();
    // An index of -1, or one beyond the known tables, gives an empty list of columns instead of
    // reading past the end.
    const QStringList sütunlar = t >= 0 && size_t(t) < yapı_.size() ? yapı_[size_t(t)].second : QStringList();
    for (size_t i = 0; i < SütunListeleri.size(); ++i) {
        QComboBox *l = SütunListeleri[i];
        // Keeps clear, addItems and setCurrentIndex from starting a preview for every list;
        // whoever calls this method refreshes once when all five are filled.
        const QSignalBlocker sessiz(l);
        l->clear();
        // True only for the last list, index 4 of 5, which gets the extra entry for "no column"
        // ahead of the real ones.
        const bool tarih = i + 1 == SütunListeleri.size();
        if (tarih)
            l->addItem(Dizge(488));
        l->addItems(sütunlar);
        const QString olağan = JetOkuyucu::VarsayılanSütun(AktarımBiçimleri::AlanAdları[qsizetype(i)]);
        // The collection's own column when the table has it; else none
        // chosen, and the preview asks for one.
        const int bulunan = l->findText(olağan, Qt::MatchFixedString);
        // Of three outcomes, a match wins; without one the date takes its "no column" entry at 0,
        // and the other fields are left unchosen at -1.
        l->setCurrentIndex(bulunan >= 0 ? bulunan : tarih ? 0 : -1);
    }
}

Aktarım::Seçenekler AktarımSeçenekleriFormu::Seçenekler() const
{
    Aktarım::Seçenekler s;
    // For a file that is not Jet the table and the columns keep the values a new Seçenekler starts
    // with.
    if (TabloListesi) {
        s.tablo = TabloListesi->currentText();
        for (size_t i = 0; i < SütunListeleri.size(); ++i) {
            const QString sütun = SütunListeleri[i]->currentText();
            // The text shown for "no column" must not travel on as a column name, so it becomes an
            // empty one.
            s.alanlar[AktarımBiçimleri::AlanAdları[qsizetype(i)]] = sütun == Dizge(488) ? QString() : sütun;
        }
    }
    s.zorla = ZorlaKutusu->isChecked();
    // Ticked means "take these too", while the option means "only with a body", so the value is
    // turned round; the next line does the same for articles.
    s.yalnızMetinli = !MetinsizlerKutusu->isChecked();
    s.yalnızMakaleler = !TürlerKutusu->isChecked();
    return s;
}

void AktarımSeçenekleriFormu::ÖnizlemeyiYenile()
{
    // Emptied before anything can return or throw, so rows from earlier choices are never shown
    // with the new note.
    Önizleme->setRowCount(0);
    QString not_;
    QStringList seçilmeyen;
    if (TabloListesi)
        for (size_t i = 0; i + 1 < SütunListeleri.size(); ++i)
            if (SütunListeleri[i]->currentIndex() < 0)
                seçilmeyen << Dizge(AlanEtiketleri[i]).remove(QLatin1Char('&')).chopped(1).toLower();
    if (!seçilmeyen.isEmpty()) {
        ÖnizlemeNotu->setText(Dizge(499).arg(seçilmeyen.join(QStringLiteral(", "))));
        // Until the four required columns are chosen the file is not read for a preview.
        return;
    }
    try {
        const Aktarım::Önizleme ö = Aktarım::Önizle(dosya_, Seçenekler());
        // Sized first, because setItem does nothing for a row the table does not have; the table
        // then owns the items.
        Önizleme->setRowCount(int(ö.makaleler.size()));
        for (int r = 0; r < int(ö.makaleler.size()); ++r) {
            const Makale &m = ö.makaleler[size_t(r)];
            // Only the first 200 characters are used, and white space is squeezed so that a body
            // with line breaks stays on one row.
            const QString metin = m.MakaleMetni.left(200).simplified();
            const QString alanlar[] = {m.YazarAdi, m.MakaleBasligi, m.YayimYeri, m.YayimTarihi, metin};
            for (int c = 0; c < 5; ++c)
                Önizleme->setItem(r, c, new QTableWidgetItem(alanlar[c]));
        }
        const QLocale tr(QLocale::Turkish, QLocale::Turkey);
        // An empty result and a partial one get different opening sentences; when ö.hepsi is set
        // there is none, and the note starts with the notices.
        if (ö.makaleler.empty())
            not_ = Dizge(496);
        else if (!ö.hepsi)
            not_ = Dizge(497).arg(tr.toString(qint64(ö.makaleler.size())));
        // What the import will do, told before it does it: the first few
        // records named, the rest counted by what will become of them.
        std::vector<const Aktarım::Bildirim *> hepsi;
        // Pointers avoid copying the notices, and stay good because ö lives to the end of this
        // block. The order of the two lists decides which three are named.
        for (const auto *liste : {&ö.sonuç.bildirimler, &ö.sonuç.türBildirimleri})
            for (const Aktarım::Bildirim &b : *liste)
                hepsi.push_back(&b);
        for (size_t i = 0; i < hepsi.size() && i < 3; ++i)
            not_ += QLatin1Char('\n') + hepsi[i]->Satır(true);
        if (hepsi.size() > 3) {
            // Equal events are added together in the order they first appear. Of 10 notices, 3 are
            // named and 7 counted, for example as 5 and 2.
            std::vector<std::pair<QString, qint64>> sayılar;
            for (size_t i = 3; i < hepsi.size(); ++i) {
                const QString olay = hepsi[i]->Olay(true);
                auto it = std::find_if(sayılar.begin(), sayılar.end(), [&](const auto &s) { return s.first == olay; });
                if (it == sayılar.end())
                    sayılar.push_back({olay, 1});
                else
                    ++it->second;
            }
            QStringList parçalar;
            for (const auto &[olay, sayı] : sayılar)
                parçalar << tr.toString(sayı) + QLatin1Char(' ') + olay;
            // The total given is the number left after the three named ones, which equals the sum
            // of the counts listed beside it.
            not_ += QLatin1Char('\n') + Dizge(498).arg(tr.toString(qint64(hepsi.size() - 3)), parçalar.join(QStringLiteral(", ")));
        }
    } catch (const Hata &h) {
        not_ = h.Açıklama();
    }
    Önizleme->resizeColumnsToContents();
    // Trimming drops the line break that would lead the note when it consists of notices alone.
    ÖnizlemeNotu->setText(not_.trimmed());
}
