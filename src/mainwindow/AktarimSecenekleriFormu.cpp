/*
 * Asks how one file is to be imported and previews the outcome. The constructor builds the table
 * and column lists only for a Jet file, so a null TabloListesi marks other kinds of file for the
 * methods that follow. A change of table refills the column lists through SutunlariDoldur, and a
 * change in any list or check box runs OnizlemeyiYenile. The preview takes its options from
 * Secenekler, the same method the caller uses after the window is accepted, so both work from the
 * same choices.
 */
#include "mainwindow/AktarimSecenekleriFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Hata.h"
#include "controls/KarakterKumesi.h"
#include "exchange/AktarimBicimleri.h"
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
constexpr Dz AlanEtiketleri[] = {Dz::YazarSutunu, Dz::BaslikSutunu, Dz::MetinSutunu, Dz::YayimYeriSutunu, Dz::YayimTarihiSutunu};
} // namespace

AktarimSecenekleriFormu::AktarimSecenekleriFormu(const QString &dosya, QWidget *ust)
    : QDialog(ust, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), dosya_(dosya)
{
    setObjectName(QStringLiteral("AktarımSeçenekleriFormu"));
    setWindowTitle(Dizge(Dz::IceAktarmaSecenekleri));
    auto *duzen = new QVBoxLayout(this);
    auto *dosyaEtiketi = new QLabel(Dizge(Dz::Dosya).arg(QFileInfo(dosya).fileName()), this);
    dosyaEtiketi->setToolTip(dosya);
    duzen->addWidget(dosyaEtiketi);

    // The kind is judged from the file name, and the lists stay null for anything but Jet.
    if (Aktarim::Uzantidan(dosya) == Aktarim::Bicim::Jet) {
        auto *form = new QFormLayout;
        TabloListesi = new QComboBox(this);
        TabloListesi->setObjectName(QStringLiteral("TabloListesi"));
        auto *tabloEtiketi = new QLabel(Dizge(Dz::Tablo), this);
        tabloEtiketi->setBuddy(TabloListesi);
        form->addRow(tabloEtiketi, TabloListesi);
        // One index runs through AlanEtiketleri, AlanAdlari and SutunListeleri, so the three must
        // keep the same order, with the date last at index 4.
        for (size_t i = 0; i < SutunListeleri.size(); ++i) {
            SutunListeleri[i] = new QComboBox(this);
            SutunListeleri[i]->setObjectName(QStringLiteral("SütunListesi_") + AktarimBicimleri::AlanAdlari[qsizetype(i)]);
            auto *etiket = new QLabel(Dizge(AlanEtiketleri[i]), this);
            etiket->setBuddy(SutunListeleri[i]);
            form->addRow(etiket, SutunListeleri[i]);
        }
        duzen->addLayout(form);
        try {
            yapi_ = JetOkuyucu::Yapi(dosya);
        } catch (const Hata &) {
            // The preview tells what is wrong with the file.
        }
        // The first table is chosen unless one bears the usual name, compared without regard to
        // case.
        int varsayilan = 0;
        for (size_t i = 0; i < yapi_.size(); ++i) {
            TabloListesi->addItem(yapi_[i].first);
            if (yapi_[i].first.compare(JetOkuyucu::VarsayilanTablo, Qt::CaseInsensitive) == 0)
                varsayilan = int(i);
        }
        TabloListesi->setCurrentIndex(varsayilan);
        // Filled before the connections are made: a refresh at this point would reach check boxes
        // and a preview table that do not exist yet.
        SutunlariDoldur();
        // The columns must be refilled before the preview, which would otherwise read the new
        // table with the old table's columns.
        connect(TabloListesi, &QComboBox::currentIndexChanged, this, [this] {
            SutunlariDoldur();
            OnizlemeyiYenile();
        });
        for (QComboBox *l : SutunListeleri)
            connect(l, &QComboBox::currentIndexChanged, this, [this] { OnizlemeyiYenile(); });
    }

    ZorlaKutusu = new QCheckBox(Dizge(Dz::SiniriAsanBaslikYer), this);
    MetinsizlerKutusu = new QCheckBox(Dizge(Dz::MetniOzetiOlmayanKayitlari), this);
    TurlerKutusu = new QCheckBox(Dizge(Dz::KitapBildiriGibiMakale), this);
    YinelenenlerKutusu = new QCheckBox(Dizge(Dz::YinelenenleriDeAl), this);
    YinelenenlerKutusu->setObjectName(QStringLiteral("YinelenenlerKutusu"));
    // Set before toggled is connected, for the same reason as the lists above: the preview table
    // is created further down.
    MetinsizlerKutusu->setChecked(true);
    TurlerKutusu->setChecked(true);
    for (QCheckBox *k : {ZorlaKutusu, MetinsizlerKutusu, TurlerKutusu, YinelenenlerKutusu}) {
        duzen->addWidget(k);
        connect(k, &QCheckBox::toggled, this, [this] { OnizlemeyiYenile(); });
    }

    duzen->addWidget(new QLabel(Dizge(Dz::SaklanacaklariGibiIlkKayitlar), this));
    Onizleme = new QTableWidget(0, 5, this);
    Onizleme->setObjectName(QStringLiteral("Önizleme"));
    // The one string holds all the headings, separated by bars, in the order in which
    // OnizlemeyiYenile fills the five cells.
    Onizleme->setHorizontalHeaderLabels(Dizge(Dz::YazarBaslikYayimYeri).split(QLatin1Char('|')));
    Onizleme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last column holds the start of the body, the longest text, so it gets the width left
    // over.
    Onizleme->horizontalHeader()->setStretchLastSection(true);
    Onizleme->verticalHeader()->setVisible(false);
    Onizleme->setMinimumSize(640, 240);
    duzen->addWidget(Onizleme);
    OnizlemeNotu = new QLabel(this);
    OnizlemeNotu->setObjectName(QStringLiteral("ÖnizlemeNotu"));
    OnizlemeNotu->setWordWrap(true);
    // The note can carry text taken from records or errors, so anything that looks like markup
    // must appear as written.
    OnizlemeNotu->setTextFormat(Qt::PlainText);
    duzen->addWidget(OnizlemeNotu);

    auto *dugmeler = new QDialogButtonBox(this);
    IceAktarDugmesi = dugmeler->addButton(Dizge(Dz::IceAktarDugmesi), QDialogButtonBox::AcceptRole);
    VazgecDugmesi = dugmeler->addButton(Dizge(Dz::AktarimVazgecDugmesi), QDialogButtonBox::RejectRole);
    IceAktarDugmesi->setDefault(true);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    duzen->addWidget(dugmeler);
    TurkceKarakterKumesiUygula(this);
    // Comes last because it reads the check boxes and writes to the table and the note.
    OnizlemeyiYenile();
}

void AktarimSecenekleriFormu::SutunlariDoldur()
{
    const int t = TabloListesi->currentIndex();
    // With no table chosen the index is -1, and the lists are left without columns.
    const QStringList sutunlar = t >= 0 && size_t(t) < yapi_.size() ? yapi_[size_t(t)].second : QStringList();
    for (size_t i = 0; i < SutunListeleri.size(); ++i) {
        QComboBox *l = SutunListeleri[i];
        // Clearing and filling would otherwise send a change for each list, and each would run the
        // preview on half-filled lists. The caller refreshes once afterwards.
        const QSignalBlocker sessiz(l);
        l->clear();
        const bool tarih = i + 1 == SutunListeleri.size();
        // The date alone may be left out, so its list starts with the "none" entry. A table with
        // two columns gives it three entries, the columns at 1 and 2.
        if (tarih)
            l->addItem(Dizge(Dz::Yok));
        l->addItems(sutunlar);
        const QString olagan = JetOkuyucu::VarsayilanSutun(AktarimBicimleri::AlanAdlari[qsizetype(i)]);
        // The collection's own column when the table has it; else none
        // chosen, and the preview asks for one.
        const int bulunan = l->findText(olagan, Qt::MatchFixedString);
        // Without a match the date falls back to "none" at 0, while the others get -1, which
        // OnizlemeyiYenile reports as not chosen.
        l->setCurrentIndex(bulunan >= 0 ? bulunan : tarih ? 0 : -1);
    }
}

Aktarim::Secenekler AktarimSecenekleriFormu::Secenekler() const
{
    Aktarim::Secenekler s;
    if (TabloListesi) {
        s.tablo = TabloListesi->currentText();
        for (size_t i = 0; i < SutunListeleri.size(); ++i) {
            const QString sutun = SutunListeleri[i]->currentText();
            // The "none" entry is only a label, so it is passed on as an empty column name.
            s.alanlar[AktarimBicimleri::AlanAdlari[qsizetype(i)]] = sutun == Dizge(Dz::Yok) ? QString() : sutun;
        }
    }
    s.zorla = ZorlaKutusu->isChecked();
    // The boxes say what to take in and the options say what to restrict to, hence the negation
    // here and on the next line: a ticked box means no restriction.
    s.yalnizMetinli = !MetinsizlerKutusu->isChecked();
    s.yalnizMakaleler = !TurlerKutusu->isChecked();
    s.yinelenenleriAl = YinelenenlerKutusu->isChecked();
    return s;
}

void AktarimSecenekleriFormu::OnizlemeyiYenile()
{
    // Old rows go first, so neither the early return nor a failure leaves the previous preview
    // standing beside a new note.
    Onizleme->setRowCount(0);
    QString not_;
    QStringList secilmeyen;
    // The date is not checked, as it always has the "none" entry. For the rest the label becomes a
    // plain name by losing its access key and last character: "&Author:" gives "author".
    if (TabloListesi)
        for (size_t i = 0; i + 1 < SutunListeleri.size(); ++i)
            if (SutunListeleri[i]->currentIndex() < 0)
                secilmeyen << Dizge(AlanEtiketleri[i]).remove(QLatin1Char('&')).chopped(1).toLower();
    if (!secilmeyen.isEmpty()) {
        OnizlemeNotu->setText(Dizge(Dz::BuTablodaSunlarIcin).arg(secilmeyen.join(QStringLiteral(", "))));
        return;
    }
    try {
        const Aktarim::Onizleme o = Aktarim::Onizle(dosya_, Secenekler());
        // The rows must exist before the cells are set, since setItem ignores a cell outside the
        // table.
        Onizleme->setRowCount(int(o.makaleler.size()));
        for (int r = 0; r < int(o.makaleler.size()); ++r) {
            const Makale &m = o.makaleler[size_t(r)];
            // The body is cut to 200 characters and its line breaks and runs of spaces become
            // single spaces, so it fits one row.
            const QString metin = m.MakaleMetni.left(200).simplified();
            const QString alanlar[] = {m.YazarAdi, m.MakaleBasligi, m.YayimYeri, m.YayimTarihi, metin};
            for (int c = 0; c < 5; ++c)
                Onizleme->setItem(r, c, new QTableWidgetItem(alanlar[c]));
        }
        // Counts are written the Turkish way, with a dot between thousands: 1234 appears as 1.234.
        const QLocale tr(QLocale::Turkish, QLocale::Turkey);
        if (o.makaleler.empty())
            not_ = Dizge(Dz::BuSeceneklerleAlinacakKayit);
        else if (!o.hepsi)
            not_ = Dizge(Dz::IlkMakaleGosteriliyor).arg(tr.toString(qint64(o.makaleler.size())));
        // What the import will do, told before it does it: the first few
        // records named, the rest counted by what will become of them.
        std::vector<const Aktarim::Bildirim *> hepsi;
        // The list holds pointers into o, so it may not outlive it. Records from bildirimler come
        // first and so are the first to be named.
        for (const auto *liste : {&o.sonuc.bildirimler, &o.sonuc.turBildirimleri})
            for (const Aktarim::Bildirim &b : *liste)
                hepsi.push_back(&b);
        for (size_t i = 0; i < hepsi.size() && i < 3; ++i)
            not_ += QLatin1Char('\n') + hepsi[i]->Satir(true);
        if (hepsi.size() > 3) {
            // A list of pairs, not a map, keeps the events in the order they were first met. With
            // 8 records, 3 are named and 5 counted, perhaps as 4 of one event and 1 of another.
            std::vector<std::pair<QString, qint64>> sayilar;
            for (size_t i = 3; i < hepsi.size(); ++i) {
                const QString olay = hepsi[i]->Olay(true);
                auto it = std::find_if(sayilar.begin(), sayilar.end(), [&](const auto &s) { return s.first == olay; });
                if (it == sayilar.end())
                    sayilar.push_back({olay, 1});
                else
                    ++it->second;
            }
            QStringList parcalar;
            for (const auto &[olay, sayi] : sayilar)
                parcalar << tr.toString(sayi) + QLatin1Char(' ') + olay;
            not_ += QLatin1Char('\n') + Dizge(Dz::VeKayitDaha).arg(tr.toString(qint64(hepsi.size() - 3)), parcalar.join(QStringLiteral(", ")));
        }
    } catch (const Hata &h) {
        // Replaces whatever note was built so far with the failure's own text.
        not_ = h.Aciklama();
    }
    Onizleme->resizeColumnsToContents();
    // Every notice begins with a line break, so without a heading the note would open with an
    // empty line; trimming removes it.
    OnizlemeNotu->setText(not_.trimmed());
}
