#include "mainwindow/AnaForm.h"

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
#include "base/OrtakDegiskenlerModulu.h"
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
#include "store/AyarDeposu.h"
#include "store/GorunumAyarlari.h"
#include "store/MakaleDeposu.h"
#include "store/VeritabaniModulu.h"
#include "text/TurkceMetin.h"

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

namespace {
// Design size of the window, in twips.
constexpr double TasarimIstemciGenisligi = 9480;
constexpr double TasarimIstemciYuksekligi = 6435;
constexpr double EnKucukGenislik = 9720;
constexpr double EnKucukYukseklik = 7200;
constexpr int KutuUzunlugu = 25;
constexpr quint32 Kirmizi = 255;

// The client area, with the etched line under the menu bar.
class IstemciAlani : public QWidget {
public:
    using QWidget::QWidget;
    int beyazCizgi = 1;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter boya(this);
        boya.setPen(Renkler::Renk(Renkler::SistemRengi | 16, palette()));
        boya.drawLine(0, 0, width(), 0);
        boya.setPen(Qt::white);
        boya.drawLine(0, beyazCizgi, width(), beyazCizgi);
    }
};

QString ToplamMetni(int sayi)
{
    return Dizge(150) + QLatin1Char(' ') + SayiMetni(sayi);
}

} // namespace

using namespace Listeler;

AnaForm::AnaForm(QWidget *ust) : QMainWindow(ust)
{
    setObjectName(QStringLiteral("AnaForm"));
    setWindowIcon(Resimler::ProgramSimgesi());
    auto *alan = new IstemciAlani(this);
    setCentralWidget(alan);
    auto yeni = [&](auto *w, const char *ad) {
        w->setObjectName(QString::fromUtf8(ad));
        return w;
    };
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
    for (const auto &[tus, yon] : {std::pair{QKeySequence(Qt::Key_F3), 1}, std::pair{QKeySequence(Qt::SHIFT | Qt::Key_F3), -1}}) {
        auto *kisayol = new QShortcut(tus, this);
        connect(kisayol, &QShortcut::activated, this, [this, yon = yon] { SonrakiIsabeteGit(yon); });
    }
    EkleriyleKutusu = yeni(new QCheckBox(alan), "EkleriyleKutusu");
    // Reached by their keys or a click; the tab order stays the design's.
    for (QCheckBox *k : {HarfsizKutusu, EkleriyleKutusu})
        k->setFocusPolicy(Qt::ClickFocus);
    HarfsizKutusu->setChecked(AyarDeposu::Oku(AyarAnahtari::TurkceHarfsiz, QStringLiteral("0")) == u"1");
    EkleriyleKutusu->setChecked(AyarDeposu::Oku(AyarAnahtari::Ekleriyle, QStringLiteral("0")) == u"1");
    connect(HarfsizKutusu, &QCheckBox::toggled, this,
            [](bool acik) { AyarDeposu::Yaz(AyarAnahtari::TurkceHarfsiz, acik ? QStringLiteral("1") : QStringLiteral("0")); });
    connect(EkleriyleKutusu, &QCheckBox::toggled, this,
            [](bool acik) { AyarDeposu::Yaz(AyarAnahtari::Ekleriyle, acik ? QStringLiteral("1") : QStringLiteral("0")); });
    YazdirKutusu = yeni(new ZenginMetinKutusu(alan), "YazdırKutusu");
    YazdirKutusu->hide();
    // Search results show how often each article has the word, counted
    // for the rows drawn, as the article view counts its hits.
    sayilar_ = new SayiliSatirTemsilcisi(
        [this](int satir) {
            const auto oge = AramaSonucuKipi() ? Satiri(satir) : std::nullopt;
            if (!oge || !OrtakDegiskenlerModulu::Veritabani_)
                return -1;
            const auto makale = OrtakDegiskenlerModulu::Veritabani_->BasligaGore(oge->baslik, oge->yazar);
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
    for (QCheckBox *k : {HarfsizKutusu, EkleriyleKutusu})
        connect(k, &QCheckBox::toggled, this, [this] {
            sayilar_->Sifirla();
            MakaleListesi->viewport()->update();
        });

    ToplamYazarSayisiEtiketi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ToplamMakaleSayisiEtiketi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Altlik->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit *kutu : {YazarBulKutusu, MakaleBulKutusu, BulKutusu})
        kutu->setMaxLength(KutuUzunlugu);
    for (QPushButton *d : {BulButonu, TemizleButonu, TumundeBulButonu}) {
        d->setEnabled(false);
        d->setAutoDefault(false);
    }
    CikisButonu->setAutoDefault(false);

    // Labels move the focus on to their fields; each field colours its label.
    const std::array<QWidget *, 6> alanlar = {YazarListesi, YazarBulKutusu, MakaleListesi,
                                              MakaleBulKutusu, MakaleMetniKutusu, BulKutusu};
    for (int i = 0; i < 6; ++i) {
        Etiket[i]->setBuddy(alanlar[i]);
        OdakDavranisi::Kur(alanlar[i], Etiket[i]);
    }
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

    YazarListesi->SecimDegisti = [this] { YazarListesi_Click(); };
    MakaleListesi->SecimDegisti = [this] { MakaleListesi_Click(); };
    connect(YazarBulKutusu, &QLineEdit::textChanged, this, &AnaForm::YazarBulKutusu_Change);
    connect(MakaleBulKutusu, &QLineEdit::textChanged, this, &AnaForm::MakaleBulKutusu_Change);
    connect(BulKutusu, &QLineEdit::textChanged, this, &AnaForm::BulKutusu_Change);
    connect(BulButonu, &QPushButton::clicked, this, &AnaForm::BulButonu_Click);
    connect(TumundeBulButonu, &QPushButton::clicked, this, &AnaForm::TumundeBulButonu_Click);
    connect(TemizleButonu, &QPushButton::clicked, this, &AnaForm::TemizleButonu_Click);
    connect(CikisButonu, &QPushButton::clicked, this, &AnaForm::CikisButonu_Click);
    // Esc presses the exit button wherever the focus is in the window.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, CikisButonu, &QPushButton::click);

    Sinirla = new QTimer(this);
    Sinirla->setInterval(1000);
    connect(Sinirla, &QTimer::timeout, this, &AnaForm::Sinirla_Timer);

    MenuleriKur();
    const std::pair<QAction *, void (AnaForm::*)()> komutlar[] = {
        {MakaleEkleMenusu, &AnaForm::MakaleEkleMenusu_Click},
        {MakeleDegistirMenusu, &AnaForm::MakeleDegistirMenusu_Click},
        {MakaleSilMenusu, &AnaForm::MakaleSilMenusu_Click},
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
    MakaleMetniKutusu->FareBirakildi = [this](int dugme) { MakaleMetniKutusu_MouseUp(dugme); };
    // Nothing typed in the view is stored, so it takes none; and the
    // toolkit's own edit menu would stand where the article's pop-up goes.
    MakaleMetniKutusu->SaltOkunurAyarla(true);
    MakaleMetniKutusu->UzunParagraflariBolAyarla(true);
    MakaleMetniKutusu->setContextMenuPolicy(Qt::PreventContextMenu);
    MakaleMetniKutusu->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    MakaleListesi->viewport()->installEventFilter(this);
    // On X11 a text box claims Ctrl+E and Ctrl+D (end of line, delete) as
    // its own; the menu's shortcuts must win in the window's boxes.
    for (QLineEdit *kutu : {YazarBulKutusu, MakaleBulKutusu, BulKutusu})
        kutu->installEventFilter(this);
}

AnaForm::~AnaForm()
{
    if (yazarOkuyucu_.joinable())
        yazarOkuyucu_.join();
    // The store outlives the window: it must not call into it afterwards.
    if (MakaleDeposu *vt = OrtakDegiskenlerModulu::Veritabani_) {
        vt->DegisinceCagir({});
        vt->BaglantiDegisinceCagir({});
    }
}

void AnaForm::PaylasilaniKur()
{
    MakaleDeposu *vt = OrtakDegiskenlerModulu::Veritabani_;
    if (!vt || !vt->Paylasilan())
        return;
    if (!vt->Yazilabilir()) {
        MakaleMenusu->setToolTipsVisible(true);
        for (QAction *komut : {MakaleEkleMenusu, MakeleDegistirMenusu, MakaleSilMenusu, IceAktarMenusu}) {
            komut->setEnabled(false);
            komut->setToolTip(Dizge(598));
        }
    }
    vt->DegisinceCagir([this] { DisaridaDegisti(); });
    vt->BaglantiDegisinceCagir([this](bool bagli) {
        setWindowTitle(bagli ? OrtakDegiskenlerModulu::AnaPencereBasligi
                             : OrtakDegiskenlerModulu::AnaPencereBasligi + QStringLiteral(" — ") + Dizge(596));
    });
}

void AnaForm::DisaridaDegisti()
{
    // What is selected stays selected where it still is; open windows of
    // ours keep what was typed in them.
    const YazarVeBaslik secili{AramaSonucuKipi() ? SeciliYazar() : SeciliMetin(YazarListesi), SeciliMetin(MakaleListesi)};
    HatayiGec([&] {
        if (!AramaSonucuKipi())
            YazarListesiYukle();
        GorunumuYenile(secili);
    });
}

void AnaForm::MenuleriKur()
{
    MakaleMenusu = menuBar()->addMenu(QString());
    MakaleEkleMenusu = MakaleMenusu->addAction(QString());
    MakaleEkleMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    MakeleDegistirMenusu = MakaleMenusu->addAction(QString());
    MakeleDegistirMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    MakaleSilMenusu = MakaleMenusu->addAction(QString());
    MakaleSilMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MakaleMenusu->addSeparator();
    AyarlarMenusu = MakaleMenusu->addAction(QString());
    AyarlarMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    MakaleMenusu->addSeparator();
    IceAktarMenusu = MakaleMenusu->addAction(QString());
    DisaAktarMenusu = MakaleMenusu->addAction(QString());
    KaynakcaMenusu = MakaleMenusu->addAction(QString());

    MakaleMetniMenusu = new QMenu(this);
    TumunuSecMenusu = MakaleMetniMenusu->addAction(QString());
    TumunuSecMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    MakaleMetniMenusu->addSeparator();
    KopyalaMenusu = MakaleMetniMenusu->addAction(QString());
    KopyalaMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    YazdirMenusu = MakaleMetniMenusu->addAction(QString());
    WordeYapistirMenusu = MakaleMetniMenusu->addAction(QString());
    ReferansOlusturMenusu = MakaleMetniMenusu->addAction(QString());
    MakaleMetniMenusu->addSeparator();
    AyarlarMenusu1 = MakaleMetniMenusu->addAction(QString());

    YardimMenusu = menuBar()->addMenu(QString());
    IcindekilerMenusu = YardimMenusu->addAction(QString());
    DizinMenusu = YardimMenusu->addAction(QString());
    QAction *cizgi = YardimMenusu->addSeparator();
    for (QAction *gizli : {IcindekilerMenusu, DizinMenusu, cizgi})
        gizli->setVisible(false);
    HatalariBildirinMenusu = YardimMenusu->addAction(QString());
    HakkindaMenusu = YardimMenusu->addAction(QString());
}

double AnaForm::PikseldenTwipe(double piksel) const
{
    return Olculer::PikseldenTwipe(this, piksel);
}

int AnaForm::TwiptenPiksele(double twip) const
{
    return Olculer::TwiptenPiksele(this, twip);
}

bool AnaForm::AramaSonucuKipi() const
{
    return !Altlik->isEnabled();
}

void AnaForm::Goster(bool yazarlarCizilince)
{
    Form_Load(yazarlarCizilince);
}

void AnaForm::DiziniKur()
{
    MakaleDeposu *depo = OrtakDegiskenlerModulu::Veritabani_;
    if (!depo)
        return;
    depo->DiziniKurmayaBasla();
    if (!depo->DizinDurumu().suruyor)
        return;
    DizinCubugu = new QProgressBar(this);
    DizinCubugu->setFormat(Dizge(608));
    DizinCubugu->setTextVisible(true);
    statusBar()->addPermanentWidget(DizinCubugu, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->show();
    auto *saat = new QTimer(this);
    const auto guncelle = [this, saat] {
        MakaleDeposu *d = OrtakDegiskenlerModulu::Veritabani_;
        const MakaleDeposu::DizinKurulumu durum = d ? d->DizinDurumu() : MakaleDeposu::DizinKurulumu{};
        if (!durum.suruyor) {
            saat->stop();
            saat->deleteLater();
            statusBar()->hide();
            return;
        }
        // Rows added meanwhile are indexed by their own save: the bar
        // stops at its end.
        const qint64 toplam = std::max<qint64>(durum.toplam, 1);
        DizinCubugu->setRange(0, 1000);
        DizinCubugu->setValue(int(std::min<qint64>(durum.yapilan, toplam) * 1000 / toplam));
    };
    connect(saat, &QTimer::timeout, this, guncelle);
    saat->start(200);
    guncelle();
}

void AnaForm::Form_Load(bool yazarlarCizilince)
{
    try {
        TurkceKarakterKumesiUygula(this);
        Altlik->setAutoFillBackground(true);
        Altlik->setBackgroundRole(QPalette::Window);
        setWindowTitle(OrtakDegiskenlerModulu::AnaPencereBasligi);
        const std::pair<QAction *, int> menuler[] = {
            {MakaleMenusu->menuAction(), 65}, {MakaleEkleMenusu, 70}, {MakeleDegistirMenusu, 72},
            {MakaleSilMenusu, 75}, {TumunuSecMenusu, 85}, {KopyalaMenusu, 90}, {YazdirMenusu, 95},
            {WordeYapistirMenusu, 100}, {ReferansOlusturMenusu, 110}, {AyarlarMenusu, 115}, {AyarlarMenusu1, 115},
            {IceAktarMenusu, 116}, {DisaAktarMenusu, 117}, {KaynakcaMenusu, 575},
            {YardimMenusu->menuAction(), 120}, {IcindekilerMenusu, 125}, {DizinMenusu, 130},
            {HatalariBildirinMenusu, 135}, {HakkindaMenusu, 140}};
        for (const auto &[menu, no] : menuler)
            menu->setText(Dizge(no));
        constexpr int etiketler[] = {145, 155, 160, 165, 170, 175};
        for (int i = 0; i < 6; ++i) {
            Etiket[i]->setText(Dizge(etiketler[i]));
            Etiket[i]->adjustSize();
        }
        BulButonu->setText(Dizge(180));
        TemizleButonu->setText(Dizge(185));
        HarfsizKutusu->setText(Dizge(176));
        EkleriyleKutusu->setText(Dizge(177));
        // The tall button takes its caption on two lines, as designed.
        QString tumunde = Dizge(190);
        if (const qsizetype orta = tumunde.indexOf(QLatin1Char(' '), tumunde.size() / 2 - 2); orta > 0)
            tumunde[orta] = QLatin1Char('\n');
        TumundeBulButonu->setText(tumunde);
        CikisButonu->setText(Dizge(195));

        resize(TwiptenPiksele(TasarimIstemciGenisligi), TwiptenPiksele(TasarimIstemciYuksekligi));
        setMinimumSize(TwiptenPiksele(EnKucukGenislik) - (frameGeometry().width() - width()),
                       TwiptenPiksele(EnKucukYukseklik) - (frameGeometry().height() - height()));
        PencereDurumunuGeriYukle();
        GorunumAyarlari::Oku();

        DizinOnarildiysaBildir();
        PaylasilaniKur();
        MakaleDeposu::YazarOkuyucu okuyucu;
        if (yazarlarCizilince && OrtakDegiskenlerModulu::Veritabani_)
            okuyucu = OrtakDegiskenlerModulu::Veritabani_->AyriYazarOkuyucu();
        if (okuyucu) {
            YazarlariAyriOku(std::move(okuyucu));
        } else {
            YazarlariYukleVeSec();
        }
        Sinirla->start();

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

void AnaForm::PencereDurumunuGeriYukle()
{
    const double tamEkran = AyarDeposu::SayiOku(AyarAnahtari::TamEkran, QStringLiteral("2"));
    if (tamEkran == 2) {
        showMaximized();
        return;
    }
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->geometry() : QRect(0, 0, 1024, 768);
    const double W = PikseldenTwipe(frameGeometry().width());
    const double H = PikseldenTwipe(frameGeometry().height());
    const double sol = AyarDeposu::SayiOku(AyarAnahtari::Sol, QString::number((PikseldenTwipe(alan.width()) - W) / 2));
    const double ust = AyarDeposu::SayiOku(AyarAnahtari::Ust, QString::number((PikseldenTwipe(alan.height()) - H) / 2));
    move(TwiptenPiksele(sol), TwiptenPiksele(ust));
    showNormal();
}

void AnaForm::OneGetir()
{
    showNormal();
    raise();
    activateWindow();
}

void AnaForm::YazarListesiYukle()
{
    MakaleDeposu *vt = OrtakDegiskenlerModulu::Veritabani_;
    if (!vt)
        return;
    ++yazarYuklemesi_;
    ListeKutusu::Girdiler yazarlar;
    vt->YazarlariGez([&yazarlar](std::string_view y) { yazarlar.Ekle(y); });
    YazarListesiniDoldur(std::move(yazarlar));
}

void AnaForm::YazarListesiniDoldur(ListeKutusu::Girdiler yazarlar)
{
    {
        const QSignalBlocker sessiz(YazarListesi);
        // An empty table leaves the list as it was.
        if (YazarListesi->YenidenDoldur(std::move(yazarlar)))
            YazarListesi->setCurrentRow(-1);
    }
    // The count follows the list it counts.
    ToplamYazarSayisiEtiketi->setText(ToplamMetni(YazarListesi->count()));
    // An empty collection says how to begin, until its first article.
    MakaleMetniKutusu->setPlaceholderText(YazarListesi->count() == 0 ? Dizge(57) : QString());
}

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
            if (yazarOkuyucu_.joinable())
                yazarOkuyucu_.join();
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

void AnaForm::YazarListesi_Click()
{
    if (AramaSonucuKipi())
        return;
    const quint64 bu = ++doldurma_;
    const QString yazar = SeciliMetin(YazarListesi);
    QStringList basliklar;
    if (!yazar.isEmpty() && OrtakDegiskenlerModulu::Veritabani_)
        HatayiGec([&] { basliklar = OrtakDegiskenlerModulu::Veritabani_->YazarinBasliklari(yazar); });
    if (!basliklar.isEmpty()) {
        HatayiGec([&] { MakaleMetniKutusu->TextAyarla(QString()); });
        {
            // One block of text for the whole list, however long.
            const QSignalBlocker sessiz(MakaleListesi);
            MakaleListesi->clear();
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
    using namespace OrtakDegiskenlerModulu;
    // Another article: the last search's hits were in the one before
    // (search results paint and count theirs again below).
    IsabetleriKoy({}, QString(), QString());
    const QString baslik = SeciliMetin(MakaleListesi);
    std::optional<Makale> makale;
    if (!baslik.isEmpty() && Veritabani_)
        HatayiGec([&] { makale = Veritabani_->BasligaGore(baslik, SeciliYazar()); });
    ZenginMetinKutusu *gorunum = MakaleMetniKutusu;
    if (!makale) {
        HatayiGec([&] { gorunum->TextAyarla(QString()); });
    } else {
        HatayiGec([&] { gorunum->YaziTipiAdiAyarla(YaziTipiAdi); });
        HatayiGec([&] { gorunum->YaziBoyutuAyarla(YaziBoyutuDegeri(YaziBoyutuSirasi)); });
        HatayiGec([&] { gorunum->ZeminRengiAyarla(ZeminRengiDegeri(ZeminRengiSirasi)); });
        gorunum->SelStartAyarla(0);
        HatayiGec([&] { gorunum->TextAyarla(makale->MakaleMetni); });
    }
    // The new text took the caret's format; a highlight left there goes.
    if (gorunum->SelColor() > 0) {
        gorunum->SelStartAyarla(0);
        gorunum->SelLengthAyarla(int(gorunum->Text().size()));
        gorunum->SelColorAyarla(0);
        gorunum->SelBoldAyarla(false);
        gorunum->SelStartAyarla(0);
    }
    if (makale && AramaSonucuKipi()) {
        gosterilenYazar_ = makale->YazarAdi;
        Sec(YazarListesi, BasiylaBul(YazarListesi, gosterilenYazar_));
        SozcuguBoya();
    }
}

void AnaForm::IceAktarMenusu_Click()
{
    const YazarVeBaslik secili{AramaSonucuKipi() ? SeciliYazar() : SeciliMetin(YazarListesi), SeciliMetin(MakaleListesi)};
    // The lists show what came in before the closing message does.
    AktarimModulu::IceAktar(this, *OrtakDegiskenlerModulu::Veritabani_, [&] {
        YazarListesiYukle();
        GorunumuYenile(secili);
    });
}

void AnaForm::DisaAktarMenusu_Click()
{
    AktarimModulu::DisaAktar(this, *OrtakDegiskenlerModulu::Veritabani_);
}

void AnaForm::KaynakcaMenusu_Click()
{
    if (!OrtakDegiskenlerModulu::Veritabani_)
        return;
    std::vector<YazarVeBaslik> sonuclar;
    if (AramaSonucuKipi())
        for (int i = 0; i < MakaleListesi->count(); ++i)
            if (auto s = Satiri(i))
                sonuclar.push_back(std::move(*s));
    KaynakcaModulu::Olustur(this, *OrtakDegiskenlerModulu::Veritabani_, AramaSonucuKipi() ? QString() : SeciliMetin(YazarListesi),
                            AramaSonucuKipi() ? &sonuclar : nullptr);
}

void AnaForm::Bildir(int mesaj, QWidget *odak)
{
    MesajKutusunuOrtala();
    MesajKutusu::Goster(Dizge(mesaj), MesajBicimi::Bilgi);
    odak->setFocus();
}

// Every place where the search in all articles matched, red and bold.
void AnaForm::SozcuguBoya()
{
    ZenginMetinKutusu *gorunum = MakaleMetniKutusu;
    const QString sozcuk = BulKutusu->text();
    if (sozcuk.isEmpty())
        return;
    const QString metin = gorunum->Text();
    const AramaModulu::Yerler yerler = AramaModulu::DesenYerleri(metin, sozcuk, AramaKipi());
    gorunum->Boya(yerler, Kirmizi, true);
    IsabetleriKoy(yerler, metin, sozcuk);
    gorunum->SelStartAyarla(yerler.empty() ? gorunum->SelStart() + 1 : int(yerler.back().first) + 1);
    sonBulunan_ = 0;
}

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
    Sec(MakaleListesi, BasiylaBul(MakaleListesi, metin));
}

void AnaForm::BulKutusu_Change()
{
    try {
        if (BulKutusu->text().isEmpty()) {
            TemizleButonu_Click();
            return;
        }
        for (QPushButton *d : {BulButonu, TemizleButonu, TumundeBulButonu})
            d->setEnabled(true);
        AyarlarMenusu->setEnabled(false);
        AyarlarMenusu1->setEnabled(false);
    } catch (...) {
    }
}

void AnaForm::BulButonu_Click()
{
    try {
        ZenginMetinKutusu *gorunum = MakaleMetniKutusu;
        if (gorunum->Text().isEmpty()) {
            Bildir(205, MakaleListesi);
            return;
        }
        const QString sozcuk = BulKutusu->text();
        if (sozcuk.size() < 2) {
            Bildir(206, BulKutusu);
            return;
        }
        const QString metin = gorunum->Text();
        const AramaModulu::Yerler yerler = AramaModulu::SozcukYerleri(metin, sozcuk, AramaKipi());
        gorunum->Boya(AramaModulu::BoyanacakYerler(metin, yerler), Kirmizi, true);
        IsabetleriKoy(yerler, metin, sozcuk);
        sonBulunan_ = 0;
        const bool bulundu = !yerler.empty();
        // The caret stands before the last occurrence, which comes into view.
        gorunum->SelStartAyarla(bulundu ? int(yerler.back().first) : gorunum->SelStart() + 1);
        if (bulundu)
            return;
        Bildir(210, BulKutusu);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void AnaForm::TumundeBulButonu_Click()
{
    try {
        const QString sozcuk = BulKutusu->text();
        if (sozcuk.size() < 2) {
            Bildir(206, BulKutusu);
            return;
        }
        for (QWidget *w : std::initializer_list<QWidget *>{CikisButonu, BulButonu, TumundeBulButonu, Altlik,
                                                           YazarBulKutusu, Etiket[0], Etiket[1]})
            w->setEnabled(false);
        arananSozcuk_ = sozcuk;
        SonuclariGoster({});
        SonucEtiketiniSigdir();
        CikisButonu->setEnabled(true);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void AnaForm::SonuclariGoster(const YazarVeBaslik &secilecek)
{
    MakaleDeposu *depo = OrtakDegiskenlerModulu::Veritabani_;
    std::optional<std::vector<qint64>> kimlikler;
    std::vector<YazarVeBaslik> bulunanlar;
    if (depo) {
        kimlikler = depo->MetniIcerenKimlikler(arananSozcuk_, AramaKipi());
        if (!kimlikler)
            bulunanlar = depo->MetniIcerenMakaleler(arananSozcuk_, AramaKipi());
    }
    DizinOnarildiysaBildir();
    ++doldurma_;
    const size_t sayi = kimlikler ? kimlikler->size() : bulunanlar.size();
    {
        const QSignalBlocker sessiz(MakaleListesi);
        MakaleListesi->clear();
        listeYazari_.clear();
        sonucYazarlari_.clear();
        sonucKimlikleri_.clear();
        if (kimlikler) {
            // Only the numbers are held; a title is read when it is shown.
            sonucKimlikleri_ = std::move(*kimlikler);
            MakaleListesi->TembelDoldur(int(sayi), [this](int sira) {
                const auto s = Satiri(sira);
                return s ? s->baslik : QString();
            });
        } else {
            QStringList basliklar;
            for (YazarVeBaslik &b : bulunanlar) {
                basliklar << std::move(b.baslik);
                sonucYazarlari_.push_back(std::move(b.yazar));
            }
            MakaleListesi->addItems(basliklar);
        }
        // The results stand in title order.
        MakaleListesi->BasiylaBulucu = [this](const QString &bas) { return Listeler::SiralidaBasiylaBul(MakaleListesi, bas); };
    }
    if (sayi == 0) {
        MakaleMetniKutusu->TextAyarla(QString());
        ToplamMakaleSayisiEtiketi->setText(ToplamMetni(0));
        Etiket[5]->setText(Dizge(220));
        SonucEtiketiniSigdir();
        BulKutusu->setFocus();
        return;
    }
    int sira = 0;
    if (!secilecek.baslik.isEmpty())
        for (int i = Listeler::IlkDegilOnce(MakaleListesi, secilecek.baslik); i < MakaleListesi->count(); ++i) {
            const auto s = Satiri(i);
            if (!s || TurkceMetin::Karsilastir(s->baslik, secilecek.baslik) != 0)
                break;
            if (s->baslik == secilecek.baslik && s->yazar == secilecek.yazar) {
                sira = i;
                break;
            }
        }
    Etiket[5]->setText(SayiMetni(MakaleListesi->count()) + QLatin1Char(' ') + Dizge(215));
    SonucEtiketiniSigdir();
    ToplamMakaleSayisiEtiketi->setText(ToplamMetni(MakaleListesi->count()));
    MakaleListesi->setFocus();
    Sec(MakaleListesi, sira);
}

std::optional<YazarVeBaslik> AnaForm::Satiri(int sira) const
{
    if (sira < 0 || sira >= MakaleListesi->count())
        return std::nullopt;
    MakaleDeposu *depo = OrtakDegiskenlerModulu::Veritabani_;
    if (!sonucKimlikleri_.empty() && depo) {
        std::optional<YazarVeBaslik> satir;
        HatayiGec([&] { satir = sonucBasliklari_.Satir(*depo, sonucKimlikleri_, size_t(sira), doldurma_); });
        return satir;
    }
    if (!sonucKimlikleri_.empty())
        return std::nullopt;
    if (!sonucYazarlari_.empty())
        return YazarVeBaslik{sonucYazarlari_[size_t(sira)], MakaleListesi->Metin(sira)};
    return YazarVeBaslik{listeYazari_, MakaleListesi->Metin(sira)};
}

// The caret stands before the last hit after a search, as it always did:
// that is the one shown.
void AnaForm::IsabetleriKoy(const AramaModulu::Yerler &yerler, const QString &metin, const QString &sozcuk)
{
    isabetler_ = yerler;
    isabetMetni_ = metin;
    isabetSozcugu_ = sozcuk;
    isabet_ = int(yerler.size()) - 1;
    IsabetEtiketi->setText(yerler.empty() ? QString() : QStringLiteral("%1 / %2").arg(SayiMetni(isabet_ + 1), SayiMetni(qint64(yerler.size()))));
}

void AnaForm::SonrakiIsabeteGit(int yon)
{
    // Only hits of the text on screen: another article has others.
    if (isabetler_.empty() || MakaleMetniKutusu->Text() != isabetMetni_)
        return;
    const int n = int(isabetler_.size());
    isabet_ = ((isabet_ + yon) % n + n) % n;
    // The hit is selected, as editors select what they find next, so that
    // it can be copied or typed over at once.
    MakaleMetniKutusu->SelStartAyarla(int(isabetler_[size_t(isabet_)].first));
    MakaleMetniKutusu->SelLengthAyarla(int(isabetler_[size_t(isabet_)].second));
    IsabetEtiketi->setText(QStringLiteral("%1 / %2").arg(SayiMetni(isabet_ + 1), SayiMetni(n)));
}

TurkceSozcukler::Kip AnaForm::AramaKipi() const
{
    return {HarfsizKutusu->isChecked(), EkleriyleKutusu->isChecked()};
}

void AnaForm::SonucEtiketiniSigdir()
{
    QLabel *e = Etiket[5];
    const int yer = BulButonu->x() - e->x() - TwiptenPiksele(45);
    QFont yazi = font();
    QString metin = e->text();
    metin.remove(QLatin1Char('&'));
    while (yazi.pointSizeF() > 6 && QFontMetrics(yazi).horizontalAdvance(metin) > yer)
        yazi.setPointSizeF(yazi.pointSizeF() - 0.5);
    e->setFont(yazi);
    e->adjustSize();
    e->resize(e->width(), TwiptenPiksele(195));
}

void AnaForm::DizinOnarildiysaBildir()
{
    if (!OrtakDegiskenlerModulu::Veritabani_ || !OrtakDegiskenlerModulu::Veritabani_->DizinOnarildi())
        return;
    MesajKutusunuOrtala();
    MesajKutusu::Goster(Dizge(223), MesajBicimi::Bilgi);
}

QString AnaForm::SeciliYazar() const
{
    const auto s = Satiri(Listeler::SeciliSira(MakaleListesi));
    return s ? s->yazar : QString();
}

QString AnaForm::SeciliBaslik() const
{
    return Listeler::SeciliMetin(MakaleListesi);
}

void AnaForm::MakaleleriBosalt()
{
    MakaleListesi->clear();
    MakaleMetniKutusu->TextAyarla(QString());
}

void AnaForm::GorunumuYenile(const YazarVeBaslik &secilecek)
{
    if (AramaSonucuKipi()) {
        SonuclariGoster(secilecek);
    } else {
        // Names equal under the store's collation are one author.
        int yazarSirasi = -1;
        for (int i = 0; i < YazarListesi->count() && yazarSirasi < 0; ++i)
            if (TurkceMetin::Karsilastir(YazarListesi->Metin(i), secilecek.yazar) == 0)
                yazarSirasi = i;
        if (yazarSirasi >= 0 && yazarSirasi != SeciliSira(YazarListesi)) {
            Sec(YazarListesi, yazarSirasi);
        } else if (yazarSirasi >= 0) {
            YazarListesi_Click();
        } else {
            ++doldurma_;
            {
                const QSignalBlocker sessiz(YazarListesi);
                Sec(YazarListesi, -1);
            }
            MakaleListesi->clear();
            MakaleMetniKutusu->TextAyarla(QString());
        }
        for (int i = 0; i < MakaleListesi->count(); ++i)
            if (TurkceMetin::Karsilastir(MakaleListesi->Metin(i), secilecek.baslik) == 0) {
                Sec(MakaleListesi, i);
                break;
            }
    }
    ToplamYazarSayisiEtiketi->setText(ToplamMetni(YazarListesi->count()));
    ToplamMakaleSayisiEtiketi->setText(ToplamMetni(MakaleListesi->count()));
}

void AnaForm::TemizleButonu_Click()
{
    if (AramaSonucuKipi()) {
        for (QWidget *w : std::initializer_list<QWidget *>{Altlik, YazarBulKutusu, Etiket[0], Etiket[1]})
            w->setEnabled(true);
        Sec(YazarListesi, -1);
        MakaleListesi->clear();
        ToplamMakaleSayisiEtiketi->setText(ToplamMetni(0));
    }
    for (QPushButton *d : {BulButonu, TemizleButonu, TumundeBulButonu})
        d->setEnabled(false);
    AyarlarMenusu->setEnabled(true);
    AyarlarMenusu1->setEnabled(true);
    Etiket[5]->setText(Dizge(175));
    SonucEtiketiniSigdir();
    IsabetleriKoy({}, QString(), QString());
    MakaleListesi_Click();
    BulKutusu->clear();
    BulKutusu->setFocus();
}

void AnaForm::MakaleMetniKutusu_MouseUp(int dugme)
{
    if (dugme != 2)
        return;
    HatayiGec([&] {
        const bool secimVar = MakaleMetniKutusu->SelLength() > 0;
        KopyalaMenusu->setEnabled(secimVar);
        WordeYapistirMenusu->setEnabled(secimVar);
        if (!MakaleMetniKutusu->Text().isEmpty())
            MakaleMetniMenusu->popup(QCursor::pos());
    });
}

bool AnaForm::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit *>(nesne)) {
        const QKeySequence tus(static_cast<QKeyEvent *>(olay)->keyCombination());
        for (const QAction *menu : {MakaleEkleMenusu, MakeleDegistirMenusu, MakaleSilMenusu, AyarlarMenusu})
            if (menu->isEnabled() && menu->shortcut() == tus) {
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
        return true;
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void AnaForm::MakaleEkleMenusu_Click()
{
    const YazarVeBaslik gosterilen{SeciliMetin(YazarListesi), SeciliMetin(MakaleListesi)};
    const YazarVeBaslik aranan = AramaSonucuKipi() ? YazarVeBaslik{SeciliYazar(), SeciliMetin(MakaleListesi)} : gosterilen;
    {
        EkleFormu pencere(this);
        pencere.exec();
    }
    // What is shown is what is stored now, with the counts of its lists.
    GorunumuYenile(aranan);
}

void AnaForm::MakeleDegistirMenusu_Click()
{
    using namespace OrtakDegiskenlerModulu;
    if (SeciliMetin(MakaleListesi).isEmpty()) {
        Bildir(550, MakaleListesi);
        return;
    }
    DegistirilenYazar.clear();
    DegistirilenBaslik.clear();
    {
        DegistirFormu pencere(this);
        pencere.exec();
    }
    if (DegistirilenYazar.isEmpty())
        return;
    GorunumuYenile({DegistirilenYazar, DegistirilenBaslik});
}

void AnaForm::MakaleSilMenusu_Click()
{
    const YazarVeBaslik secili{SeciliYazar(), SeciliMetin(MakaleListesi)};
    const QString yazar = SeciliMetin(YazarListesi);
    HatayiGec([&] {
        SilFormu pencere(this);
        if (!secili.baslik.isEmpty())
            pencere.BasligiSec(secili.baslik, secili.yazar);
        pencere.exec();
    });
    GorunumuYenile(AramaSonucuKipi() ? secili : YazarVeBaslik{yazar, secili.baslik});
}

void AnaForm::TumunuSecMenusu_Click()
{
    MakaleMetniKutusu->SelStartAyarla(0);
    MakaleMetniKutusu->SelLengthAyarla(int(MakaleMetniKutusu->Text().size()));
}

void AnaForm::KopyalaMenusu_Click()
{
    QClipboard *pano = QApplication::clipboard();
    pano->clear();
    pano->setText(MakaleMetniKutusu->SelText());
}

void AnaForm::YazdirMenusu_Click()
{
    using namespace OrtakDegiskenlerModulu;
    try {
        if (YaziciKoleksiyonu::Yazicilar().empty()) {
            MesajKutusu::Goster(QStringLiteral("Bilgisayarınızda yüklü bir YAZICI yok!\n\n"
                                               "Lütfen, bir yazıcı yükleyip tekrar deneyiniz."),
                                MesajBicimi::Unlem);
            return;
        }
        YazdirmaIptalEdildi = false;
        {
            YaziciSecmeFormu secici(this);
            secici.exec();
        }
        if (YazdirmaIptalEdildi) {
            YazdirmaIptalEdildi = false;
            return;
        }
        // Plain, regular text in the view's font: no highlight is printed.
        HatayiGec([&] { YazdirKutusu->YaziTipiAdiAyarla(MakaleMetniKutusu->font().family()); });
        HatayiGec([&] { YazdirKutusu->YaziBoyutuAyarla(MakaleMetniKutusu->font().pointSizeF()); });
        const QString secili = MakaleMetniKutusu->SelText();
        YazdirKutusu->DuzMetinAyarla(secili.isEmpty() ? MakaleMetniKutusu->Text() : secili);
        YazdirKutusu->SelStartAyarla(0);
        YazdirKutusu->KalinAyarla(false);
        // The pages go to the queue through our printer service, so that a
        // queue that refuses the job, or a job that fails, is told.
        const QString ad = YaziciKoleksiyonu::GecerliYazici();
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setPrinterName(ad);
        const QPageLayout sayfa = yazici.pageLayout();
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setPageLayout(sayfa);
        QTemporaryFile pdf(QDir(DosyaIslemleri::CalismaKlasoru(QStringLiteral("dervana-yazdirma"))).filePath(QStringLiteral("XXXXXX.pdf")));
        if (!pdf.open())
            return;
        pdf.close();
        yazici.setOutputFileName(pdf.fileName());
        yazici.setDocName(OrtakDegiskenlerModulu::AnaPencereBasligi);
        YazdirKutusu->SelPrint(yazici);
        int is = 0;
        try {
            is = YaziciKoleksiyonu::IsGonder(ad, pdf.fileName(), OrtakDegiskenlerModulu::AnaPencereBasligi);
        } catch (const Hata &h) {
            MesajKutusunuOrtala();
            MesajKutusu::Goster(Dizge(476).arg(ad, h.Aciklama()), MesajBicimi::Unlem);
            return;
        }
        IsiIzle(ad, is);
    } catch (...) {
    }
}

// A job the queue took may still fail in its filters or its device: told
// once, with CUPS' reason, while the user goes on working.
void AnaForm::IsiIzle(const QString &yazici, int is)
{
    auto *saat = new QTimer(this);
    auto kalan = std::make_shared<int>(40);
    connect(saat, &QTimer::timeout, this, [this, saat, yazici, is, kalan] {
        QString neden;
        const auto durum = YaziciKoleksiyonu::IsinDurumu(yazici, is, &neden);
        if (durum == YaziciKoleksiyonu::IsDurumu::Suruyor && --*kalan > 0)
            return;
        saat->deleteLater();
        saat->stop();
        if (durum == YaziciKoleksiyonu::IsDurumu::Olmadi) {
            MesajKutusunuOrtala();
            MesajKutusu::Goster(Dizge(477).arg(yazici, neden.isEmpty() ? QStringLiteral("-") : neden), MesajBicimi::Unlem);
        }
    });
    saat->start(250);
}

void AnaForm::WordeYapistirMenusu_Click()
{
    KelimeIslemciModulu::MetniGonder(MakaleMetniKutusu->SelText());
}

void AnaForm::ReferansOlusturMenusu_Click()
{
    ReferansFormu pencere(this, SeciliMetin(MakaleListesi), SeciliYazar());
    pencere.exec();
}

void AnaForm::AyarlarMenusu_Click()
{
    AyarlarFormu pencere(this);
    pencere.exec();
}

void AnaForm::HatalariBildirinMenusu_Click()
{
    HataBildirmeFormu pencere(this);
    pencere.exec();
}

void AnaForm::HakkindaMenusu_Click()
{
    HakkindaFormu pencere(this);
    pencere.exec();
}

void AnaForm::resizeEvent(QResizeEvent *olay)
{
    QMainWindow::resizeEvent(olay);
    Form_Resize();
}

void AnaForm::Form_Resize()
{
    if (isMinimized())
        return;
    const QRect cerceve = frameGeometry();
    const double W = PikseldenTwipe(cerceve.width());
    const double H = PikseldenTwipe(cerceve.height());
    // Frame and title bar are the window system's; what is left is ours.
    // The frame is known only once shown, so the minimum follows it here.
    const int cerceveG = cerceve.width() - width(), cerceveY = cerceve.height() - height();
    const QSize enKucuk(TwiptenPiksele(EnKucukGenislik) - cerceveG, TwiptenPiksele(EnKucukYukseklik) - cerceveY);
    if (minimumSize() != enKucuk)
        setMinimumSize(enKucuk);
    if (W < EnKucukGenislik) {
        if (!isMaximized() && !isFullScreen())
            resize(TwiptenPiksele(EnKucukGenislik) - cerceveG, height());
        return;
    }
    if (H < EnKucukYukseklik) {
        if (!isMaximized() && !isFullScreen())
            resize(width(), TwiptenPiksele(EnKucukYukseklik) - cerceveY);
        return;
    }
    auto px = [this](double twip) { return TwiptenPiksele(twip); };
    auto yerlestir = [&](QWidget *w, double sol, double ust, double gen, double yuk) {
        w->setGeometry(px(sol), px(ust), px(gen), px(yuk));
    };
    auto etiket = [&](QLabel *e, double sol, double ust) {
        e->adjustSize();
        e->setGeometry(px(sol), px(ust), e->width(), px(195));
    };
    // The two boxes under the find box were not in the design, whose frame
    // left room for its own rows only: where the real frame and menu bar
    // leave too little under them, the rows above move up and the lists
    // and the view give the room.
    const int kutuY = std::max({px(240), HarfsizKutusu->sizeHint().height(), EkleriyleKutusu->sizeHint().height()});
    const int istemciY = height() - (menuWidget() && !menuWidget()->isHidden() ? menuWidget()->height() : 0);
    const double eksik = std::max(0.0, PikseldenTwipe(px(H - 1490 + 510) + 2 * kutuY + px(45) - istemciY));
    const float yazarG = float(W / 3);
    const float etiket3Ust = float(H - 1790 - eksik);
    const float makaleBulUst = etiket3Ust + 300;
    const float metinG = float(W - (yazarG + 940));
    const float metinSol = yazarG + 495;
    const float makaleG = float(W / 3);
    const float makaleY = float(H - 4605 - eksik);
    const float metinY = makaleY + 2250;
    const float bulSol = metinSol + 1780;
    const float bulUst = etiket3Ust + 40;
    const float toplamSol = yazarG - 1155;

    yerlestir(YazarListesi, 0, 0, yazarG, 1035);
    yerlestir(Altlik, 240, 480, yazarG, 1035);
    yerlestir(YazarBulKutusu, 240, 1920, yazarG, 315);
    etiket(Etiket[0], 240, 210);
    etiket(Etiket[1], 240, 1650);
    etiket(Etiket[2], 240, 2460);
    etiket(Etiket[3], 240, etiket3Ust);
    yerlestir(MakaleBulKutusu, 240, makaleBulUst, yazarG, 315);
    yerlestir(MakaleMetniKutusu, metinSol, 480, metinG, metinY);
    yerlestir(MakaleListesi, 240, 2730, makaleG, makaleY);
    etiket(Etiket[4], metinSol, 210);
    etiket(Etiket[5], metinSol, etiket3Ust);
    yerlestir(BulKutusu, metinSol, makaleBulUst, 1725, 315);
    // Under the box and the buttons beside it, one above the other, each as
    // wide as its text.
    HarfsizKutusu->setGeometry(px(metinSol), px(makaleBulUst + 510), HarfsizKutusu->sizeHint().width(), kutuY);
    EkleriyleKutusu->setGeometry(px(metinSol), HarfsizKutusu->y() + kutuY, EkleriyleKutusu->sizeHint().width(), kutuY);
    {
        const int sol = EkleriyleKutusu->geometry().right() + px(60);
        // Under the buttons too: they end above this row.
        IsabetEtiketi->setGeometry(sol, EkleriyleKutusu->y(), std::max(0, px(bulSol + 1220 + 1395) - sol), kutuY);
    }
    yerlestir(BulButonu, bulSol, bulUst, 1155, 345);
    SonucEtiketiniSigdir();   // its room ends at the button
    yerlestir(TemizleButonu, bulSol, bulUst + 400, 1155, 345);
    yerlestir(TumundeBulButonu, bulSol + 1220, bulUst, 1395, 735);
    // Its two lines were designed for a smaller font; shrink to fit.
    QFont kucuk = font();
    const QStringList satirlar = TumundeBulButonu->text().remove(QLatin1Char('&')).split(QLatin1Char('\n'));
    for (double nokta = font().pointSizeF(); nokta > 6.5; nokta -= 0.5) {
        kucuk.setPointSizeF(nokta);
        int enGenis = 0;
        for (const QString &satir : satirlar)
            enGenis = qMax(enGenis, QFontMetrics(kucuk).horizontalAdvance(satir));
        if (enGenis <= TumundeBulButonu->width() - px(90))
            break;
    }
    TumundeBulButonu->setFont(kucuk);
    yerlestir(CikisButonu, W - 1560, bulUst, 1125, 735);
    yerlestir(ToplamYazarSayisiEtiketi, toplamSol, 210, 1395, 195);
    yerlestir(ToplamMakaleSayisiEtiketi, toplamSol, 2460, 1395, 195);
    yerlestir(YazdirKutusu, 3810, 4920, 1065, 285);
    static_cast<IstemciAlani *>(centralWidget())->beyazCizgi = px(15);
    centralWidget()->update();
}

void AnaForm::Sinirla_Timer()
{
    if (PencereDurumu() != 0)
        return;
    const QScreen *ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const double ekranG = PikseldenTwipe(ekran->geometry().width());
    const double ekranY = PikseldenTwipe(ekran->geometry().height());
    const QRect pencereCercevesi = frameGeometry();
    const double W = PikseldenTwipe(pencereCercevesi.width()), H = PikseldenTwipe(pencereCercevesi.height());
    double sol = PikseldenTwipe(pencereCercevesi.left()), ust = PikseldenTwipe(pencereCercevesi.top());
    const double eskiSol = sol, eskiUst = ust;
    if (sol < 0)
        sol = 0;
    if (sol > ekranG - W + 100)
        sol = ekranG - W;
    if (ust > ekranY - H + 100)
        ust = ekranY - H;
    if (ust < 0)
        ust = 0;
    if (sol != eskiSol || ust != eskiUst)
        move(TwiptenPiksele(sol), TwiptenPiksele(ust));
}

int AnaForm::PencereDurumu() const
{
    if (isMinimized())
        return 1;
    if (isMaximized() || isFullScreen())
        return 2;
    return 0;
}

void AnaForm::CikisButonu_Click()
{
    Kapat(Program);
}

bool AnaForm::Kapat(int kip)
{
    kapanmaKipi_ = kip;
    const bool kapandi = close();
    kapanmaKipi_ = KapatmaKutusu;
    return kapandi;
}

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

void AnaForm::Form_QueryUnload(bool &iptal, int kip)
{
    // Every step's failure is passed over; the next step still runs.
    if (kip < GorevYoneticisi) {
        if (PencereDurumu() != 1)
            MesajKutusunuOrtala();
        if (MesajKutusu::Goster(Dizge(200), MesajBicimi::Soru | MesajBicimi::EvetHayir) == MesajYaniti::Hayir) {
            iptal = true;
            return;
        }
    }
    // The authors' reading holds the file open: it ends before the closing.
    if (yazarOkuyucu_.joinable())
        yazarOkuyucu_.join();
    VeritabaniModulu::VeritabaniniKapat();
    const int durum = PencereDurumu();
    try {
        if (durum == 0) {
            const QRect cerceve = frameGeometry();
            AyarDeposu::Yaz(AyarAnahtari::Sol, QString::number(PikseldenTwipe(cerceve.left())));
            AyarDeposu::Yaz(AyarAnahtari::Ust, QString::number(PikseldenTwipe(cerceve.top())));
        }
    } catch (...) {
    }
    try {
        if (SeciliSira(YazarListesi) >= 0)
            AyarDeposu::Yaz(AyarAnahtari::SonYazar, QString::number(SeciliSira(YazarListesi)));
    } catch (...) {
    }
    try {
        AyarDeposu::Yaz(AyarAnahtari::TamEkran, QString::number(durum));
        AyarDeposu::DiskeYaz();
    } catch (...) {
    }
}
