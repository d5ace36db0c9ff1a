/*
 * Builds the main window, fills its author and article lists from the store, shows the selected
 * article and carries out the closing sequence. Choosing an author loads that author's titles,
 * choosing a title loads the article into the text view, and both steps run through the lists'
 * selection signals, so code that changes a list without wanting them must block signals. While
 * search results are shown the article list leads and the author list only follows it. Authors may
 * be read on a second thread at start-up; counters mark each load, so a late result cannot
 * overwrite a newer list. Closing sets depo_ to null, which is why methods test it before use.
 */
#include "mainwindow/AnaForm.h"
#include "articles/KunyeFormu.h"

#include "base/DosyaIslemleri.h"
#include "controls/ListeKutusu.h"
#include "mainwindow/AktarimModulu.h"
#include "search/AramaModulu.h"
#include "mainwindow/KaynakcaModulu.h"

#include "articles/DegistirFormu.h"
#include "articles/EkleFormu.h"
#include "articles/SilFormu.h"
#include "base/DizgeTablosu.h"
#include "ui/DosyaIletisimKutusu.h"
#include "ui/MesajKutusu.h"
#include "ui/Surec.h"
#include "controls/KarakterKumesi.h"
#include "controls/Listeler.h"
#include "controls/OdakDavranisi.h"
#include "controls/Renkler.h"
#include "controls/Resimler.h"
#include "controls/SayiliSatirTemsilcisi.h"
#include "controls/TusKurallari.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Olculer.h"
#include "info/HakkindaFormu.h"
#include "info/HataBildirmeFormu.h"
#include "output/KelimeIslemciModulu.h"
#include "output/ReferansFormu.h"
#include "output/YaziciKoleksiyonu.h"
#include "output/YaziciSecmeFormu.h"
#include "settings/AyarlarFormu.h"
#include "config/AyarDeposu.h"
#include "base/Urun.h"
#include "config/GorunumAyarlari.h"
#include "store/MakaleDeposu.h"
#include "store/VeritabaniModulu.h"
#include "text/TurkceMetin.h"
#include "text/YazarAdlari.h"

#include <QApplication>
#include <QDir>
#include <QClipboard>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QCheckBox>
#include <QPrinter>
#include <QKeySequence>
#include <memory>
#include <QPageLayout>
#include <QTemporaryFile>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <utility>
#include <QProgressBar>
#include <QStatusBar>

#include "mainwindow/AnaFormIci.h"

using namespace AnaFormIci;
using namespace Listeler;

// The order of the body matters: the widgets are made first, because the set-up calls at the end
// put their pointers into tables, connections and event filters. Texts, sizes and data come later,
// in Form_Load.
AnaForm::AnaForm(MakaleDeposu *depo, QWidget *ust) : QMainWindow(ust), depo_(depo), baslik_(AnaPencereBasliginiOlustur())
{
    setObjectName(QStringLiteral("AnaForm"));
    setWindowIcon(Resimler::ProgramSimgesi());
    auto *alan = new IstemciAlani(this);
    setCentralWidget(alan);
    auto yeni = [&](auto *w, const char *ad) {
        w->setObjectName(QString::fromUtf8(ad));
        return w;
    };
    // All six labels bear the same object name, so they are told apart by their index in Etiket,
    // not by name.
    for (int i = 0; i < 6; ++i)
        Etiket[i] = yeni(new QLabel(alan), "Etiket");
    ToplamYazarSayisiEtiketi = yeni(new QLabel(alan), "ToplamYazarSayısıEtiketi");
    Altlik = yeni(new QFrame(alan), "Altlık");
    YazarListesi = yeni(new ListeKutusu(Altlik), "YazarListesi");
    YazarBulKutusu = yeni(new QLineEdit(alan), "YazarBulKutusu");
    ToplamMakaleSayisiEtiketi = yeni(new QLabel(alan), "ToplamMakaleSayısıEtiketi");
    MakaleListesi = yeni(new ListeKutusu(alan), "MakaleListesi");
    MakaleBulKutusu = yeni(new QLineEdit(alan), "MakaleBulKutusu");
    MakaleMetniKutusu = yeni(new ZenginMetinKutusu(alan), "MakaleMetniKutusu");
    BulKutusu = yeni(new QLineEdit(alan), "BulKutusu");
    BulButonu = yeni(new QPushButton(alan), "BulButonu");
    TemizleButonu = yeni(new QPushButton(alan), "TemizleButonu");
    TumundeBulButonu = yeni(new QPushButton(alan), "TümündeBulButonu");
    CikisButonu = yeni(new QPushButton(alan), "ÇıkışButonu");
    HarfsizKutusu = yeni(new QCheckBox(alan), "HarfsizKutusu");
    IsabetEtiketi = yeni(new QLabel(alan), "İsabetEtiketi");
    IsabetEtiketi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // F3 passes 1 and Shift+F3 passes -1 to the same step method. The init-capture copies the
    // direction into the lambda, since a structured binding cannot be captured by its plain name
    // before C++20.
    for (const auto &[tus, yon] : {std::pair{QKeySequence(Qt::Key_F3), 1}, std::pair{QKeySequence(Qt::SHIFT | Qt::Key_F3), -1}}) {
        auto *kisayol = new QShortcut(tus, this);
        connect(kisayol, &QShortcut::activated, this, [this, yon = yon] { SonrakiIsabeteGit(yon); });
    }
    EkleriyleKutusu = yeni(new QCheckBox(alan), "EkleriyleKutusu");
    // Reached by their keys or a click; the tab order stays the design's.
    for (QCheckBox *k : {HarfsizKutusu, EkleriyleKutusu})
        k->setFocusPolicy(Qt::ClickFocus);
    // The stored states are set before toggled is connected below, so restoring a tick does not
    // write the same setting back.
    HarfsizKutusu->setChecked(AyarDeposu::Oku(AyarAnahtari::TurkceHarfsiz, QStringLiteral("0")) == u"1");
    EkleriyleKutusu->setChecked(AyarDeposu::Oku(AyarAnahtari::Ekleriyle, QStringLiteral("0")) == u"1");
    connect(HarfsizKutusu, &QCheckBox::toggled, this,
            [](bool acik) { AyarDeposu::Yaz(AyarAnahtari::TurkceHarfsiz, acik ? QStringLiteral("1") : QStringLiteral("0")); });
    connect(EkleriyleKutusu, &QCheckBox::toggled, this,
            [](bool acik) { AyarDeposu::Yaz(AyarAnahtari::Ekleriyle, acik ? QStringLiteral("1") : QStringLiteral("0")); });
    YazdirKutusu = yeni(new ZenginMetinKutusu(alan), "YazdırKutusu");
    YazdirKutusu->hide();
    SayilariKur();
    ToplamYazarSayisiEtiketi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ToplamMakaleSayisiEtiketi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Altlik->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit *kutu : {YazarBulKutusu, MakaleBulKutusu, BulKutusu})
        kutu->setMaxLength(KutuUzunlugu);
    // The three search buttons start disabled, as there is no word to look for yet. The exit
    // button is left out of this loop and stays usable from the start.
    for (QPushButton *d : {BulButonu, TemizleButonu, TumundeBulButonu}) {
        d->setEnabled(false);
        d->setAutoDefault(false);
    }
    CikisButonu->setAutoDefault(false);

    OdakVeTuslariKur();
    OlaylariBagla();
    KomutlariBagla();
}

// Search results show how often each article has the word, counted
// for the rows drawn, as the article view counts its hits.
void AnaForm::SayilariKur()
{
    // The delegate asks for a row's count by calling back here. A result of -1 stands for no
    // count: outside search results, for a row without an entry, without a store, or when the
    // article is no longer found. Zero differs from it, meaning that the article was read and had
    // no hit.
    sayilar_ = new SayiliSatirTemsilcisi(
        [this](int satir) {
            const auto oge = AramaSonucuKipi() ? Satiri(satir) : std::nullopt;
            if (!oge || !depo_)
                return -1;
            // Title and author are looked up together, since the same title may stand under two
            // authors. The hits are counted with the word and mode of the running search.
            const auto makale = depo_->BasligaGore(oge->baslik, oge->yazar);
            return makale ? int(AramaModulu::DesenYerleri(makale->MakaleMetni, arananSozcuk_, AramaKipi()).size()) : -1;
        },
        MakaleListesi);
    MakaleListesi->setItemDelegate(sayilar_);
    // Rows are counted again whenever the list or the modes change.
    // The delegate itself, not the window: the list empties itself while the
    // window is being destroyed.
    const auto sifirla = [t = sayilar_] { t->Sifirla(); };
    connect(MakaleListesi->model(), &QAbstractItemModel::modelReset, sayilar_, sifirla);
    connect(MakaleListesi->model(), &QAbstractItemModel::rowsInserted, sayilar_, sifirla);
    connect(MakaleListesi->model(), &QAbstractItemModel::rowsRemoved, sayilar_, sifirla);
    connect(MakaleListesi->model(), &QAbstractItemModel::layoutChanged, sayilar_, sifirla);
    // A changed mode alters the counts but not the list's model, so no model signal would cause a
    // redraw. The viewport is therefore updated by hand after the reset.
    for (QCheckBox *k : {HarfsizKutusu, EkleriyleKutusu})
        connect(k, &QCheckBox::toggled, this, [this] {
            sayilar_->Sifirla();
            MakaleListesi->viewport()->update();
        });

}

// The index ties three tables together: alanlar here, Etiket, and the captions in Form_Load. Index
// 0 is the author list and index 5 the search box in each of them, so a change of order must be
// made in all three.
void AnaForm::OdakVeTuslariKur()
{
    // Labels move the focus on to their fields; each field colours its label.
    const std::array<QWidget *, 6> alanlar = {YazarListesi, YazarBulKutusu, MakaleListesi,
                                              MakaleBulKutusu, MakaleMetniKutusu, BulKutusu};
    for (int i = 0; i < 6; ++i) {
        Etiket[i]->setBuddy(alanlar[i]);
        OdakDavranisi::Kur(alanlar[i], Etiket[i]);
    }
    // setTabOrder takes pairs, so each widget is chained to the one before it: the ten widgets
    // give nine calls, and the first one only fills onceki.
    QWidget *onceki = nullptr;
    for (QWidget *w : std::initializer_list<QWidget *>{YazarListesi, YazarBulKutusu, MakaleListesi, MakaleBulKutusu,
                                                       MakaleMetniKutusu, BulKutusu, BulButonu, TemizleButonu,
                                                       TumundeBulButonu, CikisButonu}) {
        if (onceki)
            setTabOrder(onceki, w);
        onceki = w;
    }

    using namespace TusKurallari;
    for (QWidget *w : std::initializer_list<QWidget *>{YazarListesi, MakaleListesi, MakaleMetniKutusu})
        Kur(w, EnterSekmeOlur);
    for (QWidget *w : std::initializer_list<QWidget *>{YazarBulKutusu, MakaleBulKutusu})
        Kur(w, Zincir({EnterSekmeOlur, KesmeAksanOlur, BuyukHarfOlur}), true);
    // Enter in the search box either searches or steps on. With "su" typed, the first Enter runs
    // BulButonu_Click; if that left hits for "su", the next Enter goes to the following hit. After
    // an edit to "sun" the texts differ and a new search starts. Enter in an empty box does
    // neither.
    Kur(BulKutusu, [this](char32_t c) -> char32_t {
        c = KesmeAksanOlur(c);
        // A second Enter with the word unchanged goes on to the next hit.
        if (c == Enter && !BulKutusu->text().isEmpty()) {
            if (BulKutusu->text() == isabetSozcugu_ && !isabetler_.empty())
                SonrakiIsabeteGit(1);
            else
                BulButonu_Click();
        }
        return c;
    });

}

// textChanged also fires when code sets or clears a box, not just when the user types, so the
// three Change handlers must cope with both.
void AnaForm::OlaylariBagla()
{
    connect(YazarListesi, &ListeKutusu::SecimDegisti, this, &AnaForm::YazarListesi_Click);
    connect(MakaleListesi, &ListeKutusu::SecimDegisti, this, &AnaForm::MakaleListesi_Click);
    connect(YazarBulKutusu, &QLineEdit::textChanged, this, &AnaForm::YazarBulKutusu_Change);
    connect(MakaleBulKutusu, &QLineEdit::textChanged, this, &AnaForm::MakaleBulKutusu_Change);
    connect(BulKutusu, &QLineEdit::textChanged, this, &AnaForm::BulKutusu_Change);
    connect(BulButonu, &QPushButton::clicked, this, &AnaForm::BulButonu_Click);
    connect(TumundeBulButonu, &QPushButton::clicked, this, &AnaForm::TumundeBulButonu_Click);
    connect(TemizleButonu, &QPushButton::clicked, this, &AnaForm::TemizleButonu_Click);
    connect(CikisButonu, &QPushButton::clicked, this, &AnaForm::CikisButonu_Click);
    // Esc presses the exit button wherever the focus is in the window.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut clicks the real button, so Esc, a mouse click and the keyboard all reach
    // CikisButonu_Click and the same question before closing.
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, CikisButonu, &QPushButton::click);

    // The timer is only prepared here. Form_Load starts it after the menus, settings and first
    // load are in place, so Sinirla_Timer does not run on a half-built window.
    Sinirla = new QTimer(this);
    Sinirla->setInterval(1000);
    connect(Sinirla, &QTimer::timeout, this, &AnaForm::Sinirla_Timer);

}

// MenuleriKur has to come first: the table below copies the QAction pointers as they are at that
// moment, and connecting a null one would leave its command dead.
void AnaForm::KomutlariBagla()
{
    MenuleriKur();
    // AyarlarMenusu and AyarlarMenusu1 are two menu entries for one command and share a handler. A
    // new command needs its row here, and its caption in the table of Form_Load.
    const std::pair<QAction *, void (AnaForm::*)()> komutlar[] = {
        {MakaleEkleMenusu, &AnaForm::MakaleEkleMenusu_Click},
        {MakeleDegistirMenusu, &AnaForm::MakeleDegistirMenusu_Click},
        {MakaleSilMenusu, &AnaForm::MakaleSilMenusu_Click},
        {CopKutusuMenusu, &AnaForm::CopKutusunuAc},
        {YinelenenlerMenusu, &AnaForm::YinelenenleriAc},
        {GeriAlMenusu, &AnaForm::GeriAl},
        {YineleMenusu, &AnaForm::Yinele},
        {AyarlarMenusu, &AnaForm::AyarlarMenusu_Click},
        {IceAktarMenusu, &AnaForm::IceAktarMenusu_Click},
        {DisaAktarMenusu, &AnaForm::DisaAktarMenusu_Click},
        {KaynakcaMenusu, &AnaForm::KaynakcaMenusu_Click},
        {TumunuSecMenusu, &AnaForm::TumunuSecMenusu_Click},
        {KopyalaMenusu, &AnaForm::KopyalaMenusu_Click},
        {YazdirMenusu, &AnaForm::YazdirMenusu_Click},
        {WordeYapistirMenusu, &AnaForm::WordeYapistirMenusu_Click},
        {ReferansOlusturMenusu, &AnaForm::ReferansOlusturMenusu_Click},
        {AyarlarMenusu1, &AnaForm::AyarlarMenusu_Click},
        {HatalariBildirinMenusu, &AnaForm::HatalariBildirinMenusu_Click},
        {HakkindaMenusu, &AnaForm::HakkindaMenusu_Click}};
    for (const auto &[menu, komut] : komutlar)
        connect(menu, &QAction::triggered, this, komut);
    // The view's own Ctrl+A and Ctrl+C act while the pop-up is hidden;
    // copying from the view carries plain text only.
    connect(MakaleMetniKutusu, &ZenginMetinKutusu::FareBirakildi, this, &AnaForm::MakaleMetniKutusu_MouseUp);
    // Nothing typed in the view is stored, so it takes none; and the
    // toolkit's own edit menu would stand where the article's pop-up goes.
    MakaleMetniKutusu->SaltOkunurAyarla(true);
    MakaleMetniKutusu->UzunParagraflariBolAyarla(true);
    MakaleMetniKutusu->setContextMenuPolicy(Qt::PreventContextMenu);
    MakaleMetniKutusu->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse presses on a list go to its viewport, not to the list widget itself, so the filter
    // that opens the article menu has to sit there.
    MakaleListesi->viewport()->installEventFilter(this);
    // On X11 a text box claims Ctrl+E and Ctrl+D (end of line, delete) as
    // its own; the menu's shortcuts must win in the window's boxes.
    for (QLineEdit *kutu : {YazarBulKutusu, MakaleBulKutusu, BulKutusu})
        kutu->installEventFilter(this);
}

AnaForm::~AnaForm()
{
    // Destroying a std::thread that is still joinable ends the program, and the reader writes into
    // okunanYazarlar_, a member of this window. Both call for the join before the members go.
    if (yazarOkuyucu_.joinable())
        yazarOkuyucu_.join();
    // The store outlives the window: it must not call into it afterwards.
    if (MakaleDeposu *vt = depo_) {
        vt->DegisinceCagir({});
        vt->BaglantiDegisinceCagir({});
    }
}


// Fits the menus to what the store can do, then hooks up to changes made elsewhere. Without a
// store, or with one that is not shared, it stops after the menu states, so no callbacks are
// registered.
void AnaForm::PaylasilaniKur()
{
    MakaleDeposu *vt = depo_;
    CopKutusuMenusu->setEnabled(vt && vt->CopVar());
    YinelenenlerMenusu->setEnabled(vt && vt->Degisiklikler());
    gecmis_.DepoyuAyarla(vt);
    GeriAlmaMenusunuGuncelle();
    if (!vt || !vt->Paylasilan())
        return;
    if (!vt->Yazilabilir()) {
        // Menus do not show the tool tips of their actions unless told to, and here the tip is
        // what tells the user why the commands are greyed. A disabled action ignores its shortcut
        // as well.
        MakaleMenusu->setToolTipsVisible(true);
        for (QAction *komut : {MakaleEkleMenusu, MakeleDegistirMenusu, MakaleSilMenusu, IceAktarMenusu, CopKutusuMenusu}) {
            komut->setEnabled(false);
            komut->setToolTip(Dizge(Dz::BuBaglantiKoleksiyonuYalniz));
        }
    }
    // Both callbacks hold a bare pointer to this window, which is why the destructor replaces them
    // with empty ones.
    vt->DegisinceCagir([this] { DisaridaDegisti(); });
    // The notice is added to baslik_ afresh and not to the current title, so repeated losses of
    // connection do not pile up and a reconnection restores the plain title.
    vt->BaglantiDegisinceCagir([this](bool bagli) {
        setWindowTitle(bagli ? baslik_
                             : baslik_ + QStringLiteral(" — ") + Dizge(Dz::SunucuylaBaglantiKoptuYeniden));
    });
}

// The selection has to be read before the reload, because refilling the author list sets its
// current row to -1. In search results the author list is left alone and GorunumuYenile only
// refreshes the results.
void AnaForm::DisaridaDegisti()
{
    // What is selected stays selected where it still is; open windows of
    // ours keep what was typed in them.
    const YazarVeBaslik secili = GorunenSecim();
    HatayiGec([&] {
        if (!AramaSonucuKipi())
            YazarListesiYukle();
        GorunumuYenile(secili);
    });
}

// The mode has no flag of its own: it is the disabled state of Altlik, the frame that holds the
// author list. Enabling or disabling that frame for another reason would switch the behaviour of
// the selection handlers, the counts and the refresh.
bool AnaForm::AramaSonucuKipi() const
{
    return !Altlik->isEnabled();
}

void AnaForm::Goster(bool yazarlarCizilince)
{
    Form_Load(yazarlarCizilince);
}

// Starts the building of the index and shows its progress in the status bar. If the store reports
// nothing in progress straight after the start, no bar or timer is made.
void AnaForm::DiziniKur()
{
    MakaleDeposu *depo = depo_;
    if (!depo)
        return;
    depo->DiziniKurmayaBasla();
    if (!depo->DizinDurumu().suruyor)
        return;
    DizinCubugu = new QProgressBar(this);
    DizinCubugu->setFormat(Dizge(Dz::AramaDiziniHazirlaniyorYuzde));
    DizinCubugu->setTextVisible(true);
    statusBar()->addPermanentWidget(DizinCubugu, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->show();
    auto *saat = new QTimer(this);
    const auto guncelle = [this, saat] {
        // depo_ is read again at each tick instead of being captured, since closing the window
        // sets it to null while the timer may still be running.
        MakaleDeposu *d = depo_;
        const MakaleDeposu::DizinKurulumu durum = d ? d->DizinDurumu() : MakaleDeposu::DizinKurulumu{};
        if (!durum.suruyor) {
            saat->stop();
            // This code runs inside the timer's own timeout signal, so the timer must not be
            // deleted on the spot; deleteLater waits until control is back in the event loop.
            saat->deleteLater();
            statusBar()->hide();
            return;
        }
        // Rows added meanwhile are indexed by their own save: the bar
        // stops at its end.
        const qint64 toplam = std::max<qint64>(durum.toplam, 1);
        DizinCubugu->setRange(0, 1000);
        // The bar takes int values while the counts are 64-bit, so progress is scaled to
        // thousandths. With 250 of 2000 done it shows 125; with 2100 done, min holds it at 1000.
        // The lower bound of 1 on toplam prevents a division by zero for an empty collection.
        DizinCubugu->setValue(int(std::min<qint64>(durum.yapilan, toplam) * 1000 / toplam));
    };
    connect(saat, &QTimer::timeout, this, guncelle);
    saat->start(200);
    guncelle();
}

// Runs the start-up in a fixed order: texts, size, saved window state, appearance, store hooks,
// then the authors. A std::exception at any step is reported, and the steps after it are skipped,
// the start of the timer among them.
void AnaForm::Form_Load(bool yazarlarCizilince)
{
    try {
        TurkceKarakterKumesiUygula(this);
        Altlik->setAutoFillBackground(true);
        Altlik->setBackgroundRole(QPalette::Window);
        setWindowTitle(baslik_);
        const std::pair<QAction *, Dz> menuler[] = {
            {MakaleMenusu->menuAction(), Dz::Makale}, {MakaleEkleMenusu, Dz::ListeyeMakaleEkleMenusu}, {MakeleDegistirMenusu, Dz::SeciliMakaleyiDegistir},
            {MakaleSilMenusu, Dz::ListedenMakaleSilMenusu}, {CopKutusuMenusu, Dz::CopKutusuMenusu}, {YinelenenlerMenusu, Dz::YinelenenlerMenusu}, {TumunuSecMenusu, Dz::TumunuSec}, {KopyalaMenusu, Dz::KopyalaMenusu}, {YazdirMenusu, Dz::Yazdir},
            {WordeYapistirMenusu, Dz::WordeYapistir}, {ReferansOlusturMenusu, Dz::ReferansBilgisiOlustur}, {AyarlarMenusu, Dz::YaziTipiAyarlariMenusu}, {AyarlarMenusu1, Dz::YaziTipiAyarlariMenusu},
            {IceAktarMenusu, Dz::IceAktarMenusu}, {DisaAktarMenusu, Dz::DisaAktar}, {KaynakcaMenusu, Dz::KaynakcaOlusturMenusu},
            {YardimMenusu->menuAction(), Dz::Yardim}, {IcindekilerMenusu, Dz::Icindekiler}, {DizinMenusu, Dz::Dizin},
            {HatalariBildirinMenusu, Dz::HatalariBildirinMenusu}, {HakkindaMenusu, Dz::HakkindaMenusu}};
        for (const auto &[menu, no] : menuler)
            menu->setText(Dizge(no));
        constexpr Dz etiketler[] = {Dz::Yazarlar, Dz::YazarBul, Dz::Makaleler, Dz::MakaleBul, Dz::MakaleMetniEtiketi, Dz::BulunacakSozcuk};
        for (int i = 0; i < 6; ++i) {
            Etiket[i]->setText(Dizge(etiketler[i]));
            Etiket[i]->adjustSize();
        }
        BulButonu->setText(Dizge(Dz::Bul));
        TemizleButonu->setText(Dizge(Dz::Temizle));
        HarfsizKutusu->setText(Dizge(Dz::TurkceHarfleriAyirma));
        EkleriyleKutusu->setText(Dizge(Dz::Ekleriyle));
        // The tall button takes its caption on two lines, as designed.
        QString tumunde = Dizge(Dz::TumMakalelerdeBul);
        // The search for a space begins two characters before the middle. In a caption of 20
        // characters it starts at index 8, and the first space from there on becomes the line
        // break. When none is found the caption stays on one line.
        if (const qsizetype orta = tumunde.indexOf(QLatin1Char(' '), tumunde.size() / 2 - 2); orta > 0)
            tumunde[orta] = QLatin1Char('\n');
        TumundeBulButonu->setText(tumunde);
        CikisButonu->setText(Dizge(Dz::CikisEsc));

        resize(TwiptenPiksele(TasarimIstemciGenisligi), TwiptenPiksele(TasarimIstemciYuksekligi));
        // setMinimumSize counts the area inside the frame, while the two constants measure the
        // whole window, so the frame's share is subtracted. If the frame adds 16 pixels in width,
        // the minimum is 16 less than the constant.
        setMinimumSize(TwiptenPiksele(EnKucukGenislik) - (frameGeometry().width() - width()),
                       TwiptenPiksele(EnKucukYukseklik) - (frameGeometry().height() - height()));
        PencereDurumunuGeriYukle();
        // Needed before any list is filled: selecting the first article makes MakaleListesi_Click
        // take its font, size and background from gorunum_.
        gorunum_ = GorunumAyarlari::Oku();

        DizinOnarildiysaBildir();
        PaylasilaniKur();
        // The reader stays empty if the caller did not ask for separate reading, if there is no
        // store, or if the store offers none. In those cases the authors are loaded here, before
        // the window goes on.
        MakaleDeposu::YazarOkuyucu okuyucu;
        if (yazarlarCizilince && depo_)
            okuyucu = depo_->AyriYazarOkuyucu();
        if (okuyucu) {
            YazarlariAyriOku(std::move(okuyucu));
        } else {
            YazarlariYukleVeSec();
        }
        Sinirla->start();

        // Pending drawing is carried out first, so the welcome window closes over a main window
        // that is already painted.
        QCoreApplication::processEvents();
        if (karsilama_)
            karsilama_->close();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void AnaForm::YazarlariYukleVeSec()
{
    YazarListesiYukle();
    YazarlariSec();
}

// Selects the author remembered at the last closing. The saved value is a row number, and the list
// may have shrunk since: a saved 7 with five authors fails the range test and selects nothing.
void AnaForm::YazarlariSec()
{
    const qint32 son = AyarDeposu::Tamsayiya(AyarDeposu::SayiOku(AyarAnahtari::SonYazar, QStringLiteral("0")));
    if (son >= 0 && son < YazarListesi->count())
        Sec(YazarListesi, son);
    ToplamYazarSayisiEtiketi->setText(ToplamMetni(YazarListesi->count()));
    ToplamMakaleSayisiEtiketi->setText(ToplamMetni(MakaleListesi->count()));
    // A name typed before the list was there is looked for now.
    if (!YazarBulKutusu->text().isEmpty())
        YazarBulKutusu_Change();
}

void AnaForm::OneGetir()
{
    showNormal();
    raise();
    activateWindow();
}

void AnaForm::YazarListesiYukle()
{
    MakaleDeposu *vt = depo_;
    if (!vt)
        return;
    // Raising the number makes any separate reading still under way out of date, so its result is
    // dropped when it arrives. It must happen before the list is filled.
    ++yazarYuklemesi_;
    ListeKutusu::Girdiler yazarlar;
    vt->YazarlariGez([&yazarlar](std::string_view y) { yazarlar.Ekle(y); });
    YazarListesiniDoldur(std::move(yazarlar));
}

void AnaForm::YazarListesiniDoldur(ListeKutusu::Girdiler yazarlar)
{
    {
        // Refilling would otherwise send selection signals and run YazarListesi_Click for rows the
        // user never chose. With the row at -1, the caller decides what to select next.
        const QSignalBlocker sessiz(YazarListesi);
        // An empty table leaves the list as it was.
        if (YazarListesi->YenidenDoldur(std::move(yazarlar)))
            YazarListesi->setCurrentRow(-1);
    }
    // The count follows the list it counts.
    ToplamYazarSayisiEtiketi->setText(ToplamMetni(YazarListesi->count()));
    // An empty collection says how to begin, until its first article.
    MakaleMetniKutusu->setPlaceholderText(YazarListesi->count() == 0 ? Dizge(Dz::KoleksiyondaHenuzMakaleYok) : QString());
}

// The worker alone touches okunanYazarlar_ until it ends. The queued call then runs on the
// window's thread, joins the worker and only after that takes the names, so no lock is needed.
// Widgets are touched in that queued call and never in the worker.
void AnaForm::YazarlariAyriOku(MakaleDeposu::YazarOkuyucu okuyucu)
{
    // Read beside the first drawing, which no collection's size then
    // delays; the list comes when they are all read.
    yazarOkuyucu_ = std::thread([this, okuyucu = std::move(okuyucu), yukleme = yazarYuklemesi_] {
        bool oldu = true;
        try {
            okuyucu([this](std::string_view y) { okunanYazarlar_.Ekle(y); });
        } catch (const std::exception &) {
            oldu = false;
        }
        QMetaObject::invokeMethod(this, [this, oldu, yukleme] {
            // Form_QueryUnload may have joined the thread already while this call was waiting in
            // the queue, and joining twice would throw.
            if (yazarOkuyucu_.joinable())
                yazarOkuyucu_.join();
            // The names are moved out even when they turn out to be stale, which leaves the member
            // empty. If the reading began at load number 0 and a refresh has since made it 1, they
            // are thrown away just below.
            ListeKutusu::Girdiler okunan = std::exchange(okunanYazarlar_, {});
            // A newer load has shown the list as it is now.
            if (yukleme != yazarYuklemesi_)
                return;
            if (!oldu) {
                // Read here instead, where a failure is told.
                YazarlariYukleVeSec();
                return;
            }
            YazarListesiniDoldur(std::move(okunan));
            YazarlariSec();
        }, Qt::QueuedConnection);
    });
}

void AnaForm::SayilariGoster()
{
    ToplamMakaleSayisiEtiketi->setText(ToplamMetni(MakaleListesi->count()));
}

// Loads the titles of the chosen author and selects the first, which in turn shows its article. If
// the author has no titles or the reading fails, the article list stays as it was and only the
// count is written again.
void AnaForm::YazarListesi_Click()
{
    // In search results MakaleListesi_Click moves the author selection to match the shown article.
    // Without this return, that move would replace the results with the author's titles.
    if (AramaSonucuKipi())
        return;
    // Each filling takes a new number. Should another one start, or a handler clear the list,
    // before this one is done, the numbers differ at the check below and the first row is not
    // selected in a list that is no longer its own.
    const quint64 bu = ++doldurma_;
    const QString yazar = SeciliMetin(YazarListesi);
    QStringList basliklar;
    if (!yazar.isEmpty() && depo_)
        HatayiGec([&] { basliklar = depo_->YazarinBasliklari(yazar); });
    if (!basliklar.isEmpty()) {
        HatayiGec([&] { MakaleMetniKutusu->TextAyarla(QString()); });
        {
            // One block of text for the whole list, however long.
            const QSignalBlocker sessiz(MakaleListesi);
            MakaleListesi->clear();
            // These must be in place before row 0 is selected below, as MakaleListesi_Click asks
            // SeciliYazar for the row's author at once.
            listeYazari_ = yazar;
            sonucKimlikleri_.clear();
            sonucYazarlari_.clear();
            MakaleListesi->BasiylaBulucu = nullptr;   // an author's titles stand in the order stored
            MakaleListesi->addItems(basliklar);
        }
        if (doldurma_ != bu)
            return;
        Sec(MakaleListesi, 0);
    }
    SayilariGoster();
}

void AnaForm::MakaleListesi_Click()
{
    // Another article: the last search's hits were in the one before
    // (search results paint and count theirs again below).
    IsabetleriKoy({}, QString(), QString());
    const QString baslik = SeciliMetin(MakaleListesi);
    std::optional<Makale> makale;
    if (!baslik.isEmpty() && depo_)
        HatayiGec([&] { makale = depo_->BasligaGore(baslik, SeciliYazar()); });
    ZenginMetinKutusu *gorunum = MakaleMetniKutusu;
    if (!makale) {
        HatayiGec([&] { gorunum->TextAyarla(QString()); });
    } else {
        // Each setting has its own HatayiGec, so a font that cannot be applied does not keep the
        // size, the colour or the text itself from being set.
        HatayiGec([&] { gorunum->YaziTipiAdiAyarla(gorunum_.YaziTipiAdi); });
        HatayiGec([&] { gorunum->YaziBoyutuAyarla(YaziBoyutuDegeri(gorunum_.YaziBoyutuSirasi)); });
        HatayiGec([&] { gorunum->ZeminRengiAyarla(ZeminRengiDegeri(gorunum_.ZeminRengiSirasi)); });
        gorunum->SelStartAyarla(0);
        // An article without a body (from a bibliography) shows its record:
        // that is what is read, printed and sent of it.
        HatayiGec([&] { gorunum->TextAyarla(makale->MakaleMetni.isEmpty() ? KunyeFormu::Metni(*makale) : makale->MakaleMetni); });
    }
    // The new text took the caret's format; a highlight left there goes.
    if (gorunum->SelColor() > 0) {
        // Selects the whole text to take colour and bold off it, then puts the caret back to the
        // start. It has to follow the setting of the text, because the format carried over applies
        // to the new text.
        gorunum->SelStartAyarla(0);
        gorunum->SelLengthAyarla(int(gorunum->Text().size()));
        gorunum->SelColorAyarla(0);
        gorunum->SelBoldAyarla(false);
        gorunum->SelStartAyarla(0);
    }
    if (makale && AramaSonucuKipi()) {
        gosterilenYazar_ = makale->YazarAdi;
        // An article of several authors is found in the list under the first name. The selection
        // made here raises YazarListesi_Click, which returns at once in this mode.
        Sec(YazarListesi, BasiylaBul(YazarListesi, YazarAdlari::Gorunenler(gosterilenYazar_).value(0)));
        SozcuguBoya();
    }
}

// The focus is set after the message has been answered, so the user lands in the field that the
// message is about.
void AnaForm::Bildir(Dz mesaj, QWidget *odak)
{
    MesajKutusunuOrtala();
    MesajKutusu::Goster(Dizge(mesaj), MesajBicimi::Bilgi);
    odak->setFocus();
}

// Follows the typing with the selection. An emptied box changes nothing, while a name that is not
// found clears the selection, the articles and the text, so that the window does not show another
// author's articles beside the typed name.
void AnaForm::YazarBulKutusu_Change()
{
    const QString metin = YazarBulKutusu->text();
    if (metin.isEmpty())
        return;
    const int sira = BasiylaBul(YazarListesi, metin);
    if (sira >= 0) {
        Sec(YazarListesi, sira);
        return;
    }
    {
        const QSignalBlocker sessiz(YazarListesi);
        Sec(YazarListesi, -1);
    }
    // Signals were blocked above, so YazarListesi_Click did not run and take a number. It is
    // raised here to outdate a filling in progress before the list is cleared.
    ++doldurma_;
    MakaleListesi->clear();
    MakaleMetniKutusu->TextAyarla(QString());
    ToplamMakaleSayisiEtiketi->setText(ToplamMetni(0));
}

void AnaForm::MakaleBulKutusu_Change()
{
    const QString metin = MakaleBulKutusu->text();
    if (metin.isEmpty())
        return;
    // A title not found gives -1, which removes the selection but keeps the list, unlike the
    // author box, which empties it.
    Sec(MakaleListesi, BasiylaBul(MakaleListesi, metin));
}

void AnaForm::DizinOnarildiysaBildir()
{
    if (!depo_ || !depo_->DizinOnarildi())
        return;
    MesajKutusunuOrtala();
    MesajKutusu::Goster(Dizge(Dz::AramaDiziniBozukBulundu), MesajBicimi::Bilgi);
}

// The author comes from the article row and not from the author list, since neighbouring rows of
// search results can belong to different authors. No selected row gives an empty string.
QString AnaForm::SeciliYazar() const
{
    const auto s = Satiri(Listeler::SeciliSira(MakaleListesi));
    return s ? s->yazar : QString();
}

QString AnaForm::SeciliBaslik() const
{
    return Listeler::SeciliMetin(MakaleListesi);
}

// DisaridaDegisti takes this pair before a reload and hands it to GorunumuYenile, which looks for
// the same names afterwards. Names are used because row numbers shift when records come or go.
YazarVeBaslik AnaForm::GorunenSecim() const
{
    return {AramaSonucuKipi() ? SeciliYazar() : Listeler::SeciliMetin(YazarListesi), SeciliBaslik()};
}

void AnaForm::MakaleleriBosalt()
{
    MakaleListesi->clear();
    MakaleMetniKutusu->TextAyarla(QString());
}

// Brings the lists up to date after a change and selects the given article if it is still there.
// The author list itself is not read again here: a caller that added or removed authors must
// reload it first.
void AnaForm::GorunumuYenile(const YazarVeBaslik &secilecek)
{
    // Whatever changed the collection before this became one step to undo.
    GeriAlmaMenusunuGuncelle();
    if (AramaSonucuKipi()) {
        SonuclariGoster(secilecek);
    } else {
        // Names equal under the store's collation are one author; an
        // article of several is shown under the first.
        int yazarSirasi = -1;
        const QString ilkYazar = YazarAdlari::Gorunenler(secilecek.yazar).value(0);
        for (int i = 0; i < YazarListesi->count() && yazarSirasi < 0; ++i)
            if (TurkceMetin::Karsilastir(YazarListesi->Metin(i), ilkYazar) == 0)
                yazarSirasi = i;
        if (yazarSirasi >= 0 && yazarSirasi != SeciliSira(YazarListesi)) {
            Sec(YazarListesi, yazarSirasi);
        } else if (yazarSirasi >= 0) {
            // The author is already selected, so selecting the row again would raise no change
            // signal and the old titles would stay. The handler is called directly to read them
            // anew.
            YazarListesi_Click();
        } else {
            // The author is gone from the list, for instance after the last article under that
            // name was deleted, so the articles and text that belonged to it are cleared too.
            ++doldurma_;
            {
                const QSignalBlocker sessiz(YazarListesi);
                Sec(YazarListesi, -1);
            }
            MakaleListesi->clear();
            MakaleMetniKutusu->TextAyarla(QString());
        }
        // If no title matches, the loop leaves the selection as it is, which after a fresh load is
        // the first article of the author.
        for (int i = 0; i < MakaleListesi->count(); ++i)
            if (TurkceMetin::Karsilastir(MakaleListesi->Metin(i), secilecek.baslik) == 0) {
                Sec(MakaleListesi, i);
                break;
            }
    }
    ToplamYazarSayisiEtiketi->setText(ToplamMetni(YazarListesi->count()));
    ToplamMakaleSayisiEtiketi->setText(ToplamMetni(MakaleListesi->count()));
}

// Serves two kinds of watched object: the text boxes, for shortcuts, and the viewport of the
// article list, for the right button. All other events go on to QMainWindow.
bool AnaForm::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit *>(nesne)) {
        const QKeySequence tus(static_cast<QKeyEvent *>(olay)->keyCombination());
        for (const QAction *menu : {MakaleEkleMenusu, MakeleDegistirMenusu, MakaleSilMenusu, AyarlarMenusu})
            if (menu->isEnabled() && menu->shortcut() == tus) {
                // Accepting a ShortcutOverride gives the key to the text box. Leaving it ignored
                // and returning true keeps the box from claiming it, so the menu's shortcut fires.
                // For a disabled command the test above fails and the box keeps its usual key.
                olay->ignore();
                return true;
            }
    }
    // A right press on the article list opens the article menu and leaves
    // the selection as it was.
    if (nesne == MakaleListesi->viewport() && olay->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(olay)->button() == Qt::RightButton) {
        if (!SeciliMetin(MakaleListesi).isEmpty())
            MakaleMenusu->popup(static_cast<QMouseEvent *>(olay)->globalPosition().toPoint());
        // The press is swallowed even when no article is selected and no menu opens; passed on, it
        // would move the selection.
        return true;
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void AnaForm::CikisButonu_Click()
{
    Kapat(Program);
}

// Hands the reason for closing to closeEvent through a member, as close() takes no argument. It is
// put back afterwards, so a close from the title bar, which does not come through here, counts as
// KapatmaKutusu. Returns false if the user declined.
bool AnaForm::Kapat(int kip)
{
    kapanmaKipi_ = kip;
    const bool kapandi = close();
    kapanmaKipi_ = KapatmaKutusu;
    return kapandi;
}

// Form_QueryUnload asks only for reasons below GorevYoneticisi, so passing that value skips the
// question. The order of these constants is therefore part of the behaviour.
bool AnaForm::OturumBitiyor(bool sorulabilir)
{
    // A session manager that forbids talking gets the sequence unasked.
    return Kapat(sorulabilir ? OturumSonu : GorevYoneticisi);
}

void AnaForm::closeEvent(QCloseEvent *olay)
{
    bool iptal = false;
    Form_QueryUnload(iptal, kapanmaKipi_);
    if (iptal) {
        olay->ignore();
        return;
    }
    olay->accept();
    QCoreApplication::exit(0);
}

// Asks if it may, then ends the reading, closes the store and saves the window's state. A refusal
// returns before anything has been touched, so the window can go on working with its store and
// thread intact.
void AnaForm::Form_QueryUnload(bool &iptal, int kip)
{
    // Every step's failure is passed over; the next step still runs.
    if (kip < GorevYoneticisi) {
        if (PencereDurumu() != 1)
            MesajKutusunuOrtala();
        if (MesajKutusu::Goster(Dizge(Dz::ProgramdanCikmakIstediginizdenEmin), MesajBicimi::Soru | MesajBicimi::EvetHayir) == MesajYaniti::Hayir) {
            iptal = true;
            return;
        }
    }
    // The authors' reading holds the file open: it ends before the closing.
    if (yazarOkuyucu_.joinable())
        yazarOkuyucu_.join();
    // Cleared before the database is closed, so that a handler or timer still to run finds null
    // and does nothing instead of reaching a closed store.
    depo_ = nullptr;
    VeritabaniModulu::VeritabaniniKapat(
        AyarDeposu::Tamsayiya(AyarDeposu::SayiOku(AyarAnahtari::CopGunu, QString::number(AyarDeposu::VarsayilanCopGunu))));
    const int durum = PencereDurumu();
    try {
        // The position is saved only in state 0; in other states the last saved one stays. It is
        // stored in twips, not pixels, and taken from the outer frame.
        if (durum == 0) {
            const QRect cerceve = frameGeometry();
            AyarDeposu::Yaz(AyarAnahtari::Sol, QString::number(PikseldenTwipe(cerceve.left())));
            AyarDeposu::Yaz(AyarAnahtari::Ust, QString::number(PikseldenTwipe(cerceve.top())));
        }
    } catch (...) {
    }
    // With no author selected the earlier value is kept, so the next start still has a row to
    // return to. YazarlariSec reads it back.
    try {
        if (SeciliSira(YazarListesi) >= 0)
            AyarDeposu::Yaz(AyarAnahtari::SonYazar, QString::number(SeciliSira(YazarListesi)));
    } catch (...) {
    }
    try {
        AyarDeposu::Yaz(AyarAnahtari::TamEkran, QString::number(durum));
        // Comes after the Yaz calls above, so that everything set during the closing is included
        // in what goes to disk.
        AyarDeposu::DiskeYaz();
    } catch (...) {
    }
}
