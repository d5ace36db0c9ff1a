#include "mainwindow/AnaForm.h"

#include "base/Dosyaİşlemleri.h"
#include "controls/ListeKutusu.h"
#include "mainwindow/AktarımModülü.h"
#include "mainwindow/AramaModülü.h"
#include "mainwindow/KaynakçaModülü.h"

#include "articles/DeğiştirFormu.h"
#include "articles/EkleFormu.h"
#include "articles/SilFormu.h"
#include "base/DizgeTablosu.h"
#include "base/DosyaİletişimKutusu.h"
#include "base/MesajKutusu.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "base/Süreç.h"
#include "controls/KarakterKümesi.h"
#include "controls/Listeler.h"
#include "controls/OdakDavranışı.h"
#include "controls/Renkler.h"
#include "controls/Resimler.h"
#include "controls/SayılıSatırTemsilcisi.h"
#include "controls/TuşKuralları.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Ölçüler.h"
#include "info/HakkındaFormu.h"
#include "info/HataBildirmeFormu.h"
#include "output/KelimeİşlemciModülü.h"
#include "output/ReferansFormu.h"
#include "output/YazıcıKoleksiyonu.h"
#include "output/YazıcıSeçmeFormu.h"
#include "settings/AyarlarFormu.h"
#include "store/AyarDeposu.h"
#include "store/GörünümAyarları.h"
#include "store/MakaleDeposu.h"
#include "store/VeritabanıModülü.h"
#include "text/TürkçeMetin.h"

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
constexpr double TasarımİstemciGenişliği = 9480;
constexpr double TasarımİstemciYüksekliği = 6435;
constexpr double EnKüçükGenişlik = 9720;
constexpr double EnKüçükYükseklik = 7200;
constexpr int KutuUzunluğu = 25;
constexpr quint32 Kırmızı = 255;

// The client area, with the etched line under the menu bar.
class İstemciAlanı : public QWidget {
public:
    using QWidget::QWidget;
    int beyazÇizgi = 1;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter boya(this);
        boya.setPen(Renkler::Renk(Renkler::SistemRengi | 16, palette()));
        boya.drawLine(0, 0, width(), 0);
        boya.setPen(Qt::white);
        boya.drawLine(0, beyazÇizgi, width(), beyazÇizgi);
    }
};

QString ToplamMetni(int sayı)
{
    return Dizge(150) + QLatin1Char(' ') + SayıMetni(sayı);
}

} // namespace

using namespace Listeler;

AnaForm::AnaForm(QWidget *üst) : QMainWindow(üst)
{
    setObjectName(QStringLiteral("AnaForm"));
    setWindowIcon(Resimler::ProgramSimgesi());
    auto *alan = new İstemciAlanı(this);
    setCentralWidget(alan);
    auto yeni = [&](auto *w, const char *ad) {
        w->setObjectName(QString::fromUtf8(ad));
        return w;
    };
    for (int i = 0; i < 6; ++i)
        Etiket[i] = yeni(new QLabel(alan), "Etiket");
    ToplamYazarSayısıEtiketi = yeni(new QLabel(alan), "ToplamYazarSayısıEtiketi");
    Altlık = yeni(new QFrame(alan), "Altlık");
    YazarListesi = yeni(new ListeKutusu(Altlık), "YazarListesi");
    YazarBulKutusu = yeni(new QLineEdit(alan), "YazarBulKutusu");
    ToplamMakaleSayısıEtiketi = yeni(new QLabel(alan), "ToplamMakaleSayısıEtiketi");
    MakaleListesi = yeni(new ListeKutusu(alan), "MakaleListesi");
    MakaleBulKutusu = yeni(new QLineEdit(alan), "MakaleBulKutusu");
    MakaleMetniKutusu = yeni(new ZenginMetinKutusu(alan), "MakaleMetniKutusu");
    BulKutusu = yeni(new QLineEdit(alan), "BulKutusu");
    BulButonu = yeni(new QPushButton(alan), "BulButonu");
    TemizleButonu = yeni(new QPushButton(alan), "TemizleButonu");
    TümündeBulButonu = yeni(new QPushButton(alan), "TümündeBulButonu");
    ÇıkışButonu = yeni(new QPushButton(alan), "ÇıkışButonu");
    HarfsizKutusu = yeni(new QCheckBox(alan), "HarfsizKutusu");
    İsabetEtiketi = yeni(new QLabel(alan), "İsabetEtiketi");
    İsabetEtiketi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const auto &[tuş, yön] : {std::pair{QKeySequence(Qt::Key_F3), 1}, std::pair{QKeySequence(Qt::SHIFT | Qt::Key_F3), -1}}) {
        auto *kısayol = new QShortcut(tuş, this);
        connect(kısayol, &QShortcut::activated, this, [this, yön = yön] { SonrakiİsabeteGit(yön); });
    }
    EkleriyleKutusu = yeni(new QCheckBox(alan), "EkleriyleKutusu");
    // Reached by their keys or a click; the tab order stays the design's.
    for (QCheckBox *k : {HarfsizKutusu, EkleriyleKutusu})
        k->setFocusPolicy(Qt::ClickFocus);
    HarfsizKutusu->setChecked(AyarDeposu::Oku(AyarAnahtarı::TurkceHarfsiz, QStringLiteral("0")) == u"1");
    EkleriyleKutusu->setChecked(AyarDeposu::Oku(AyarAnahtarı::Ekleriyle, QStringLiteral("0")) == u"1");
    connect(HarfsizKutusu, &QCheckBox::toggled, this,
            [](bool açık) { AyarDeposu::Yaz(AyarAnahtarı::TurkceHarfsiz, açık ? QStringLiteral("1") : QStringLiteral("0")); });
    connect(EkleriyleKutusu, &QCheckBox::toggled, this,
            [](bool açık) { AyarDeposu::Yaz(AyarAnahtarı::Ekleriyle, açık ? QStringLiteral("1") : QStringLiteral("0")); });
    YazdırKutusu = yeni(new ZenginMetinKutusu(alan), "YazdırKutusu");
    YazdırKutusu->hide();
    // Search results show how often each article has the word, counted
    // for the rows drawn, as the article view counts its hits.
    sayılar_ = new SayılıSatırTemsilcisi(
        [this](int satır) {
            const auto öğe = AramaSonucuKipi() ? Satırı(satır) : std::nullopt;
            if (!öğe || !OrtakDeğişkenlerModülü::Veritabanı_)
                return -1;
            const auto makale = OrtakDeğişkenlerModülü::Veritabanı_->BaşlığaGöre(öğe->başlık, öğe->yazar);
            return makale ? int(AramaModülü::DesenYerleri(makale->MakaleMetni, arananSözcük_, AramaKipi()).size()) : -1;
        },
        MakaleListesi);
    MakaleListesi->setItemDelegate(sayılar_);
    // Rows are counted again whenever the list or the modes change.
    // The delegate itself, not the window: the list empties itself while the
    // window is being destroyed.
    const auto sıfırla = [t = sayılar_] { t->Sıfırla(); };
    connect(MakaleListesi->model(), &QAbstractItemModel::modelReset, sayılar_, sıfırla);
    connect(MakaleListesi->model(), &QAbstractItemModel::rowsInserted, sayılar_, sıfırla);
    connect(MakaleListesi->model(), &QAbstractItemModel::rowsRemoved, sayılar_, sıfırla);
    connect(MakaleListesi->model(), &QAbstractItemModel::layoutChanged, sayılar_, sıfırla);
    for (QCheckBox *k : {HarfsizKutusu, EkleriyleKutusu})
        connect(k, &QCheckBox::toggled, this, [this] {
            sayılar_->Sıfırla();
            MakaleListesi->viewport()->update();
        });

    ToplamYazarSayısıEtiketi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ToplamMakaleSayısıEtiketi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Altlık->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit *kutu : {YazarBulKutusu, MakaleBulKutusu, BulKutusu})
        kutu->setMaxLength(KutuUzunluğu);
    for (QPushButton *d : {BulButonu, TemizleButonu, TümündeBulButonu}) {
        d->setEnabled(false);
        d->setAutoDefault(false);
    }
    ÇıkışButonu->setAutoDefault(false);

    // Labels move the focus on to their fields; each field colours its label.
    const std::array<QWidget *, 6> alanlar = {YazarListesi, YazarBulKutusu, MakaleListesi,
                                              MakaleBulKutusu, MakaleMetniKutusu, BulKutusu};
    for (int i = 0; i < 6; ++i) {
        Etiket[i]->setBuddy(alanlar[i]);
        OdakDavranışı::Kur(alanlar[i], Etiket[i]);
    }
    QWidget *önceki = nullptr;
    for (QWidget *w : std::initializer_list<QWidget *>{YazarListesi, YazarBulKutusu, MakaleListesi, MakaleBulKutusu,
                                                       MakaleMetniKutusu, BulKutusu, BulButonu, TemizleButonu,
                                                       TümündeBulButonu, ÇıkışButonu}) {
        if (önceki)
            setTabOrder(önceki, w);
        önceki = w;
    }

    using namespace TuşKuralları;
    for (QWidget *w : std::initializer_list<QWidget *>{YazarListesi, MakaleListesi, MakaleMetniKutusu})
        Kur(w, EnterSekmeOlur);
    for (QWidget *w : std::initializer_list<QWidget *>{YazarBulKutusu, MakaleBulKutusu})
        Kur(w, Zincir({EnterSekmeOlur, KesmeAksanOlur, BüyükHarfOlur}), true);
    Kur(BulKutusu, [this](char32_t c) -> char32_t {
        c = KesmeAksanOlur(c);
        // A second Enter with the word unchanged goes on to the next hit.
        if (c == Enter && !BulKutusu->text().isEmpty()) {
            if (BulKutusu->text() == isabetSözcüğü_ && !isabetler_.empty())
                SonrakiİsabeteGit(1);
            else
                BulButonu_Click();
        }
        return c;
    });

    YazarListesi->SeçimDeğişti = [this] { YazarListesi_Click(); };
    MakaleListesi->SeçimDeğişti = [this] { MakaleListesi_Click(); };
    connect(YazarBulKutusu, &QLineEdit::textChanged, this, &AnaForm::YazarBulKutusu_Change);
    connect(MakaleBulKutusu, &QLineEdit::textChanged, this, &AnaForm::MakaleBulKutusu_Change);
    connect(BulKutusu, &QLineEdit::textChanged, this, &AnaForm::BulKutusu_Change);
    connect(BulButonu, &QPushButton::clicked, this, &AnaForm::BulButonu_Click);
    connect(TümündeBulButonu, &QPushButton::clicked, this, &AnaForm::TümündeBulButonu_Click);
    connect(TemizleButonu, &QPushButton::clicked, this, &AnaForm::TemizleButonu_Click);
    connect(ÇıkışButonu, &QPushButton::clicked, this, &AnaForm::ÇıkışButonu_Click);
    // Esc presses the exit button wherever the focus is in the window.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, ÇıkışButonu, &QPushButton::click);

    Sınırla = new QTimer(this);
    Sınırla->setInterval(1000);
    connect(Sınırla, &QTimer::timeout, this, &AnaForm::Sınırla_Timer);

    MenüleriKur();
    const std::pair<QAction *, void (AnaForm::*)()> komutlar[] = {
        {MakaleEkleMenüsü, &AnaForm::MakaleEkleMenüsü_Click},
        {MakeleDeğiştirMenüsü, &AnaForm::MakeleDeğiştirMenüsü_Click},
        {MakaleSilMenüsü, &AnaForm::MakaleSilMenüsü_Click},
        {AyarlarMenüsü, &AnaForm::AyarlarMenüsü_Click},
        {İçeAktarMenüsü, &AnaForm::İçeAktarMenüsü_Click},
        {DışaAktarMenüsü, &AnaForm::DışaAktarMenüsü_Click},
        {KaynakçaMenüsü, &AnaForm::KaynakçaMenüsü_Click},
        {TümünüSeçMenüsü, &AnaForm::TümünüSeçMenüsü_Click},
        {KopyalaMenüsü, &AnaForm::KopyalaMenüsü_Click},
        {YazdırMenüsü, &AnaForm::YazdırMenüsü_Click},
        {WordeYapıştırMenüsü, &AnaForm::WordeYapıştırMenüsü_Click},
        {ReferansOluşturMenüsü, &AnaForm::ReferansOluşturMenüsü_Click},
        {AyarlarMenüsü1, &AnaForm::AyarlarMenüsü_Click},
        {HatalarıBildirinMenüsü, &AnaForm::HatalarıBildirinMenüsü_Click},
        {HakkındaMenüsü, &AnaForm::HakkındaMenüsü_Click}};
    for (const auto &[menü, komut] : komutlar)
        connect(menü, &QAction::triggered, this, komut);
    // The view's own Ctrl+A and Ctrl+C act while the pop-up is hidden;
    // copying from the view carries plain text only.
    MakaleMetniKutusu->FareBırakıldı = [this](int düğme) { MakaleMetniKutusu_MouseUp(düğme); };
    // Nothing typed in the view is stored, so it takes none; and the
    // toolkit's own edit menu would stand where the article's pop-up goes.
    MakaleMetniKutusu->SaltOkunurAyarla(true);
    MakaleMetniKutusu->UzunParagraflarıBölAyarla(true);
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
    if (MakaleDeposu *vt = OrtakDeğişkenlerModülü::Veritabanı_) {
        vt->DeğişinceÇağır({});
        vt->BağlantıDeğişinceÇağır({});
    }
}

void AnaForm::PaylaşılanıKur()
{
    MakaleDeposu *vt = OrtakDeğişkenlerModülü::Veritabanı_;
    if (!vt || !vt->Paylaşılan())
        return;
    if (!vt->Yazılabilir()) {
        MakaleMenüsü->setToolTipsVisible(true);
        for (QAction *komut : {MakaleEkleMenüsü, MakeleDeğiştirMenüsü, MakaleSilMenüsü, İçeAktarMenüsü}) {
            komut->setEnabled(false);
            komut->setToolTip(Dizge(598));
        }
    }
    vt->DeğişinceÇağır([this] { DışarıdaDeğişti(); });
    vt->BağlantıDeğişinceÇağır([this](bool bağlı) {
        setWindowTitle(bağlı ? OrtakDeğişkenlerModülü::AnaPencereBaşlığı
                             : OrtakDeğişkenlerModülü::AnaPencereBaşlığı + QStringLiteral(" — ") + Dizge(596));
    });
}

void AnaForm::DışarıdaDeğişti()
{
    // What is selected stays selected where it still is; open windows of
    // ours keep what was typed in them.
    const YazarVeBaşlık seçili{AramaSonucuKipi() ? SeçiliYazar() : SeçiliMetin(YazarListesi), SeçiliMetin(MakaleListesi)};
    HatayıGeç([&] {
        if (!AramaSonucuKipi())
            YazarListesiYükle();
        GörünümüYenile(seçili);
    });
}

void AnaForm::MenüleriKur()
{
    MakaleMenüsü = menuBar()->addMenu(QString());
    MakaleEkleMenüsü = MakaleMenüsü->addAction(QString());
    MakaleEkleMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    MakeleDeğiştirMenüsü = MakaleMenüsü->addAction(QString());
    MakeleDeğiştirMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    MakaleSilMenüsü = MakaleMenüsü->addAction(QString());
    MakaleSilMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MakaleMenüsü->addSeparator();
    AyarlarMenüsü = MakaleMenüsü->addAction(QString());
    AyarlarMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    MakaleMenüsü->addSeparator();
    İçeAktarMenüsü = MakaleMenüsü->addAction(QString());
    DışaAktarMenüsü = MakaleMenüsü->addAction(QString());
    KaynakçaMenüsü = MakaleMenüsü->addAction(QString());

    MakaleMetniMenüsü = new QMenu(this);
    TümünüSeçMenüsü = MakaleMetniMenüsü->addAction(QString());
    TümünüSeçMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    MakaleMetniMenüsü->addSeparator();
    KopyalaMenüsü = MakaleMetniMenüsü->addAction(QString());
    KopyalaMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    YazdırMenüsü = MakaleMetniMenüsü->addAction(QString());
    WordeYapıştırMenüsü = MakaleMetniMenüsü->addAction(QString());
    ReferansOluşturMenüsü = MakaleMetniMenüsü->addAction(QString());
    MakaleMetniMenüsü->addSeparator();
    AyarlarMenüsü1 = MakaleMetniMenüsü->addAction(QString());

    YardımMenüsü = menuBar()->addMenu(QString());
    İçindekilerMenüsü = YardımMenüsü->addAction(QString());
    DizinMenüsü = YardımMenüsü->addAction(QString());
    QAction *çizgi = YardımMenüsü->addSeparator();
    for (QAction *gizli : {İçindekilerMenüsü, DizinMenüsü, çizgi})
        gizli->setVisible(false);
    HatalarıBildirinMenüsü = YardımMenüsü->addAction(QString());
    HakkındaMenüsü = YardımMenüsü->addAction(QString());
}

double AnaForm::PikseldenTwipe(double piksel) const
{
    return Ölçüler::PikseldenTwipe(this, piksel);
}

int AnaForm::TwiptenPiksele(double twip) const
{
    return Ölçüler::TwiptenPiksele(this, twip);
}

bool AnaForm::AramaSonucuKipi() const
{
    return !Altlık->isEnabled();
}

void AnaForm::Göster(bool yazarlarÇizilince)
{
    Form_Load(yazarlarÇizilince);
}

void AnaForm::DiziniKur()
{
    MakaleDeposu *depo = OrtakDeğişkenlerModülü::Veritabanı_;
    if (!depo)
        return;
    depo->DiziniKurmayaBaşla();
    if (!depo->DizinDurumu().sürüyor)
        return;
    DizinÇubuğu = new QProgressBar(this);
    DizinÇubuğu->setFormat(Dizge(608));
    DizinÇubuğu->setTextVisible(true);
    statusBar()->addPermanentWidget(DizinÇubuğu, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->show();
    auto *saat = new QTimer(this);
    const auto güncelle = [this, saat] {
        MakaleDeposu *d = OrtakDeğişkenlerModülü::Veritabanı_;
        const MakaleDeposu::DizinKurulumu durum = d ? d->DizinDurumu() : MakaleDeposu::DizinKurulumu{};
        if (!durum.sürüyor) {
            saat->stop();
            saat->deleteLater();
            statusBar()->hide();
            return;
        }
        // Rows added meanwhile are indexed by their own save: the bar
        // stops at its end.
        const qint64 toplam = std::max<qint64>(durum.toplam, 1);
        DizinÇubuğu->setRange(0, 1000);
        DizinÇubuğu->setValue(int(std::min<qint64>(durum.yapılan, toplam) * 1000 / toplam));
    };
    connect(saat, &QTimer::timeout, this, güncelle);
    saat->start(200);
    güncelle();
}

void AnaForm::Form_Load(bool yazarlarÇizilince)
{
    try {
        TürkçeKarakterKümesiUygula(this);
        Altlık->setAutoFillBackground(true);
        Altlık->setBackgroundRole(QPalette::Window);
        setWindowTitle(OrtakDeğişkenlerModülü::AnaPencereBaşlığı);
        const std::pair<QAction *, int> menüler[] = {
            {MakaleMenüsü->menuAction(), 65}, {MakaleEkleMenüsü, 70}, {MakeleDeğiştirMenüsü, 72},
            {MakaleSilMenüsü, 75}, {TümünüSeçMenüsü, 85}, {KopyalaMenüsü, 90}, {YazdırMenüsü, 95},
            {WordeYapıştırMenüsü, 100}, {ReferansOluşturMenüsü, 110}, {AyarlarMenüsü, 115}, {AyarlarMenüsü1, 115},
            {İçeAktarMenüsü, 116}, {DışaAktarMenüsü, 117}, {KaynakçaMenüsü, 575},
            {YardımMenüsü->menuAction(), 120}, {İçindekilerMenüsü, 125}, {DizinMenüsü, 130},
            {HatalarıBildirinMenüsü, 135}, {HakkındaMenüsü, 140}};
        for (const auto &[menü, no] : menüler)
            menü->setText(Dizge(no));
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
        QString tümünde = Dizge(190);
        if (const qsizetype orta = tümünde.indexOf(QLatin1Char(' '), tümünde.size() / 2 - 2); orta > 0)
            tümünde[orta] = QLatin1Char('\n');
        TümündeBulButonu->setText(tümünde);
        ÇıkışButonu->setText(Dizge(195));

        resize(TwiptenPiksele(TasarımİstemciGenişliği), TwiptenPiksele(TasarımİstemciYüksekliği));
        setMinimumSize(TwiptenPiksele(EnKüçükGenişlik) - (frameGeometry().width() - width()),
                       TwiptenPiksele(EnKüçükYükseklik) - (frameGeometry().height() - height()));
        PencereDurumunuGeriYükle();
        GörünümAyarları::Oku();

        DizinOnarıldıysaBildir();
        PaylaşılanıKur();
        MakaleDeposu::YazarOkuyucu okuyucu;
        if (yazarlarÇizilince && OrtakDeğişkenlerModülü::Veritabanı_)
            okuyucu = OrtakDeğişkenlerModülü::Veritabanı_->AyrıYazarOkuyucu();
        if (okuyucu) {
            YazarlarıAyrıOku(std::move(okuyucu));
        } else {
            YazarlarıYükleVeSeç();
        }
        Sınırla->start();

        QCoreApplication::processEvents();
        if (karşılama_)
            karşılama_->close();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void AnaForm::YazarlarıYükleVeSeç()
{
    YazarListesiYükle();
    YazarlarıSeç();
}

void AnaForm::YazarlarıSeç()
{
    const qint32 son = AyarDeposu::Tamsayıya(AyarDeposu::SayıOku(AyarAnahtarı::SonYazar, QStringLiteral("0")));
    if (son >= 0 && son < YazarListesi->count())
        Seç(YazarListesi, son);
    ToplamYazarSayısıEtiketi->setText(ToplamMetni(YazarListesi->count()));
    ToplamMakaleSayısıEtiketi->setText(ToplamMetni(MakaleListesi->count()));
    // A name typed before the list was there is looked for now.
    if (!YazarBulKutusu->text().isEmpty())
        YazarBulKutusu_Change();
}

void AnaForm::PencereDurumunuGeriYükle()
{
    const double tamEkran = AyarDeposu::SayıOku(AyarAnahtarı::TamEkran, QStringLiteral("2"));
    if (tamEkran == 2) {
        showMaximized();
        return;
    }
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->geometry() : QRect(0, 0, 1024, 768);
    const double W = PikseldenTwipe(frameGeometry().width());
    const double H = PikseldenTwipe(frameGeometry().height());
    const double sol = AyarDeposu::SayıOku(AyarAnahtarı::Sol, QString::number((PikseldenTwipe(alan.width()) - W) / 2));
    const double üst = AyarDeposu::SayıOku(AyarAnahtarı::Ust, QString::number((PikseldenTwipe(alan.height()) - H) / 2));
    move(TwiptenPiksele(sol), TwiptenPiksele(üst));
    showNormal();
}

void AnaForm::ÖneGetir()
{
    showNormal();
    raise();
    activateWindow();
}

void AnaForm::YazarListesiYükle()
{
    MakaleDeposu *vt = OrtakDeğişkenlerModülü::Veritabanı_;
    if (!vt)
        return;
    ++yazarYüklemesi_;
    ListeKutusu::Girdiler yazarlar;
    vt->YazarlarıGez([&yazarlar](std::string_view y) { yazarlar.Ekle(y); });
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
    ToplamYazarSayısıEtiketi->setText(ToplamMetni(YazarListesi->count()));
    // An empty collection says how to begin, until its first article.
    MakaleMetniKutusu->setPlaceholderText(YazarListesi->count() == 0 ? Dizge(57) : QString());
}

void AnaForm::YazarlarıAyrıOku(MakaleDeposu::YazarOkuyucu okuyucu)
{
    // Read beside the first drawing, which no collection's size then
    // delays; the list comes when they are all read.
    yazarOkuyucu_ = std::thread([this, okuyucu = std::move(okuyucu), yükleme = yazarYüklemesi_] {
        bool oldu = true;
        try {
            okuyucu([this](std::string_view y) { okunanYazarlar_.Ekle(y); });
        } catch (const std::exception &) {
            oldu = false;
        }
        QMetaObject::invokeMethod(this, [this, oldu, yükleme] {
            if (yazarOkuyucu_.joinable())
                yazarOkuyucu_.join();
            ListeKutusu::Girdiler okunan = std::exchange(okunanYazarlar_, {});
            // A newer load has shown the list as it is now.
            if (yükleme != yazarYüklemesi_)
                return;
            if (!oldu) {
                // Read here instead, where a failure is told.
                YazarlarıYükleVeSeç();
                return;
            }
            YazarListesiniDoldur(std::move(okunan));
            YazarlarıSeç();
        }, Qt::QueuedConnection);
    });
}

void AnaForm::SayılarıGöster()
{
    ToplamMakaleSayısıEtiketi->setText(ToplamMetni(MakaleListesi->count()));
}

void AnaForm::YazarListesi_Click()
{
    if (AramaSonucuKipi())
        return;
    const quint64 bu = ++doldurma_;
    const QString yazar = SeçiliMetin(YazarListesi);
    QStringList başlıklar;
    if (!yazar.isEmpty() && OrtakDeğişkenlerModülü::Veritabanı_)
        HatayıGeç([&] { başlıklar = OrtakDeğişkenlerModülü::Veritabanı_->YazarınBaşlıkları(yazar); });
    if (!başlıklar.isEmpty()) {
        HatayıGeç([&] { MakaleMetniKutusu->TextAyarla(QString()); });
        {
            // One block of text for the whole list, however long.
            const QSignalBlocker sessiz(MakaleListesi);
            MakaleListesi->clear();
            listeYazarı_ = yazar;
            sonuçKimlikleri_.clear();
            sonuçYazarları_.clear();
            MakaleListesi->BaşıylaBulucu = nullptr;   // an author's titles stand in the order stored
            MakaleListesi->addItems(başlıklar);
        }
        if (doldurma_ != bu)
            return;
        Seç(MakaleListesi, 0);
    }
    SayılarıGöster();
}

void AnaForm::MakaleListesi_Click()
{
    using namespace OrtakDeğişkenlerModülü;
    // Another article: the last search's hits were in the one before
    // (search results paint and count theirs again below).
    İsabetleriKoy({}, QString(), QString());
    const QString başlık = SeçiliMetin(MakaleListesi);
    std::optional<Makale> makale;
    if (!başlık.isEmpty() && Veritabanı_)
        HatayıGeç([&] { makale = Veritabanı_->BaşlığaGöre(başlık, SeçiliYazar()); });
    ZenginMetinKutusu *görünüm = MakaleMetniKutusu;
    if (!makale) {
        HatayıGeç([&] { görünüm->TextAyarla(QString()); });
    } else {
        HatayıGeç([&] { görünüm->YazıTipiAdıAyarla(YazıTipiAdı); });
        HatayıGeç([&] { görünüm->YazıBoyutuAyarla(YazıBoyutuDeğeri(YazıBoyutuSırası)); });
        HatayıGeç([&] { görünüm->ZeminRengiAyarla(ZeminRengiDeğeri(ZeminRengiSırası)); });
        görünüm->SelStartAyarla(0);
        HatayıGeç([&] { görünüm->TextAyarla(makale->MakaleMetni); });
    }
    // The new text took the caret's format; a highlight left there goes.
    if (görünüm->SelColor() > 0) {
        görünüm->SelStartAyarla(0);
        görünüm->SelLengthAyarla(int(görünüm->Text().size()));
        görünüm->SelColorAyarla(0);
        görünüm->SelBoldAyarla(false);
        görünüm->SelStartAyarla(0);
    }
    if (makale && AramaSonucuKipi()) {
        gösterilenYazar_ = makale->YazarAdi;
        Seç(YazarListesi, BaşıylaBul(YazarListesi, gösterilenYazar_));
        SözcüğüBoya();
    }
}

void AnaForm::İçeAktarMenüsü_Click()
{
    const YazarVeBaşlık seçili{AramaSonucuKipi() ? SeçiliYazar() : SeçiliMetin(YazarListesi), SeçiliMetin(MakaleListesi)};
    // The lists show what came in before the closing message does.
    AktarımModülü::İçeAktar(this, *OrtakDeğişkenlerModülü::Veritabanı_, [&] {
        YazarListesiYükle();
        GörünümüYenile(seçili);
    });
}

void AnaForm::DışaAktarMenüsü_Click()
{
    AktarımModülü::DışaAktar(this, *OrtakDeğişkenlerModülü::Veritabanı_);
}

void AnaForm::KaynakçaMenüsü_Click()
{
    if (!OrtakDeğişkenlerModülü::Veritabanı_)
        return;
    std::vector<YazarVeBaşlık> sonuçlar;
    if (AramaSonucuKipi())
        for (int i = 0; i < MakaleListesi->count(); ++i)
            if (auto s = Satırı(i))
                sonuçlar.push_back(std::move(*s));
    KaynakçaModülü::Oluştur(this, *OrtakDeğişkenlerModülü::Veritabanı_, AramaSonucuKipi() ? QString() : SeçiliMetin(YazarListesi),
                            AramaSonucuKipi() ? &sonuçlar : nullptr);
}

void AnaForm::Bildir(int mesaj, QWidget *odak)
{
    MesajKutusunuOrtala();
    MesajKutusu::Göster(Dizge(mesaj), MesajBiçimi::Bilgi);
    odak->setFocus();
}

// Every place where the search in all articles matched, red and bold.
void AnaForm::SözcüğüBoya()
{
    ZenginMetinKutusu *görünüm = MakaleMetniKutusu;
    const QString sözcük = BulKutusu->text();
    if (sözcük.isEmpty())
        return;
    const QString metin = görünüm->Text();
    const AramaModülü::Yerler yerler = AramaModülü::DesenYerleri(metin, sözcük, AramaKipi());
    görünüm->Boya(yerler, Kırmızı, true);
    İsabetleriKoy(yerler, metin, sözcük);
    görünüm->SelStartAyarla(yerler.empty() ? görünüm->SelStart() + 1 : int(yerler.back().first) + 1);
    sonBulunan_ = 0;
}

void AnaForm::YazarBulKutusu_Change()
{
    const QString metin = YazarBulKutusu->text();
    if (metin.isEmpty())
        return;
    const int sıra = BaşıylaBul(YazarListesi, metin);
    if (sıra >= 0) {
        Seç(YazarListesi, sıra);
        return;
    }
    {
        const QSignalBlocker sessiz(YazarListesi);
        Seç(YazarListesi, -1);
    }
    ++doldurma_;
    MakaleListesi->clear();
    MakaleMetniKutusu->TextAyarla(QString());
    ToplamMakaleSayısıEtiketi->setText(ToplamMetni(0));
}

void AnaForm::MakaleBulKutusu_Change()
{
    const QString metin = MakaleBulKutusu->text();
    if (metin.isEmpty())
        return;
    Seç(MakaleListesi, BaşıylaBul(MakaleListesi, metin));
}

void AnaForm::BulKutusu_Change()
{
    try {
        if (BulKutusu->text().isEmpty()) {
            TemizleButonu_Click();
            return;
        }
        for (QPushButton *d : {BulButonu, TemizleButonu, TümündeBulButonu})
            d->setEnabled(true);
        AyarlarMenüsü->setEnabled(false);
        AyarlarMenüsü1->setEnabled(false);
    } catch (...) {
    }
}

void AnaForm::BulButonu_Click()
{
    try {
        ZenginMetinKutusu *görünüm = MakaleMetniKutusu;
        if (görünüm->Text().isEmpty()) {
            Bildir(205, MakaleListesi);
            return;
        }
        const QString sözcük = BulKutusu->text();
        if (sözcük.size() < 2) {
            Bildir(206, BulKutusu);
            return;
        }
        const QString metin = görünüm->Text();
        const AramaModülü::Yerler yerler = AramaModülü::SözcükYerleri(metin, sözcük, AramaKipi());
        görünüm->Boya(AramaModülü::BoyanacakYerler(metin, yerler), Kırmızı, true);
        İsabetleriKoy(yerler, metin, sözcük);
        sonBulunan_ = 0;
        const bool bulundu = !yerler.empty();
        // The caret stands before the last occurrence, which comes into view.
        görünüm->SelStartAyarla(bulundu ? int(yerler.back().first) : görünüm->SelStart() + 1);
        if (bulundu)
            return;
        Bildir(210, BulKutusu);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void AnaForm::TümündeBulButonu_Click()
{
    try {
        const QString sözcük = BulKutusu->text();
        if (sözcük.size() < 2) {
            Bildir(206, BulKutusu);
            return;
        }
        for (QWidget *w : std::initializer_list<QWidget *>{ÇıkışButonu, BulButonu, TümündeBulButonu, Altlık,
                                                           YazarBulKutusu, Etiket[0], Etiket[1]})
            w->setEnabled(false);
        arananSözcük_ = sözcük;
        SonuçlarıGöster({});
        SonuçEtiketiniSığdır();
        ÇıkışButonu->setEnabled(true);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void AnaForm::SonuçlarıGöster(const YazarVeBaşlık &seçilecek)
{
    MakaleDeposu *depo = OrtakDeğişkenlerModülü::Veritabanı_;
    std::optional<std::vector<qint64>> kimlikler;
    std::vector<YazarVeBaşlık> bulunanlar;
    if (depo) {
        kimlikler = depo->MetniİçerenKimlikler(arananSözcük_, AramaKipi());
        if (!kimlikler)
            bulunanlar = depo->MetniİçerenMakaleler(arananSözcük_, AramaKipi());
    }
    DizinOnarıldıysaBildir();
    ++doldurma_;
    const size_t sayı = kimlikler ? kimlikler->size() : bulunanlar.size();
    {
        const QSignalBlocker sessiz(MakaleListesi);
        MakaleListesi->clear();
        listeYazarı_.clear();
        sonuçYazarları_.clear();
        sonuçKimlikleri_.clear();
        if (kimlikler) {
            // Only the numbers are held; a title is read when it is shown.
            sonuçKimlikleri_ = std::move(*kimlikler);
            MakaleListesi->TembelDoldur(int(sayı), [this](int sıra) {
                const auto s = Satırı(sıra);
                return s ? s->başlık : QString();
            });
        } else {
            QStringList başlıklar;
            for (YazarVeBaşlık &b : bulunanlar) {
                başlıklar << std::move(b.başlık);
                sonuçYazarları_.push_back(std::move(b.yazar));
            }
            MakaleListesi->addItems(başlıklar);
        }
        // The results stand in title order.
        MakaleListesi->BaşıylaBulucu = [this](const QString &baş) { return Listeler::SıralıdaBaşıylaBul(MakaleListesi, baş); };
    }
    if (sayı == 0) {
        MakaleMetniKutusu->TextAyarla(QString());
        ToplamMakaleSayısıEtiketi->setText(ToplamMetni(0));
        Etiket[5]->setText(Dizge(220));
        SonuçEtiketiniSığdır();
        BulKutusu->setFocus();
        return;
    }
    int sıra = 0;
    if (!seçilecek.başlık.isEmpty())
        for (int i = Listeler::İlkDeğilÖnce(MakaleListesi, seçilecek.başlık); i < MakaleListesi->count(); ++i) {
            const auto s = Satırı(i);
            if (!s || TürkçeMetin::Karşılaştır(s->başlık, seçilecek.başlık) != 0)
                break;
            if (s->başlık == seçilecek.başlık && s->yazar == seçilecek.yazar) {
                sıra = i;
                break;
            }
        }
    Etiket[5]->setText(SayıMetni(MakaleListesi->count()) + QLatin1Char(' ') + Dizge(215));
    SonuçEtiketiniSığdır();
    ToplamMakaleSayısıEtiketi->setText(ToplamMetni(MakaleListesi->count()));
    MakaleListesi->setFocus();
    Seç(MakaleListesi, sıra);
}

std::optional<YazarVeBaşlık> AnaForm::Satırı(int sıra) const
{
    if (sıra < 0 || sıra >= MakaleListesi->count())
        return std::nullopt;
    MakaleDeposu *depo = OrtakDeğişkenlerModülü::Veritabanı_;
    if (!sonuçKimlikleri_.empty() && depo) {
        std::optional<YazarVeBaşlık> satır;
        HatayıGeç([&] { satır = sonuçBaşlıkları_.Satır(*depo, sonuçKimlikleri_, size_t(sıra), doldurma_); });
        return satır;
    }
    if (!sonuçKimlikleri_.empty())
        return std::nullopt;
    if (!sonuçYazarları_.empty())
        return YazarVeBaşlık{sonuçYazarları_[size_t(sıra)], MakaleListesi->Metin(sıra)};
    return YazarVeBaşlık{listeYazarı_, MakaleListesi->Metin(sıra)};
}

// The caret stands before the last hit after a search, as it always did:
// that is the one shown.
void AnaForm::İsabetleriKoy(const AramaModülü::Yerler &yerler, const QString &metin, const QString &sözcük)
{
    isabetler_ = yerler;
    isabetMetni_ = metin;
    isabetSözcüğü_ = sözcük;
    isabet_ = int(yerler.size()) - 1;
    İsabetEtiketi->setText(yerler.empty() ? QString() : QStringLiteral("%1 / %2").arg(SayıMetni(isabet_ + 1), SayıMetni(qint64(yerler.size()))));
}

void AnaForm::SonrakiİsabeteGit(int yön)
{
    // Only hits of the text on screen: another article has others.
    if (isabetler_.empty() || MakaleMetniKutusu->Text() != isabetMetni_)
        return;
    const int n = int(isabetler_.size());
    isabet_ = ((isabet_ + yön) % n + n) % n;
    // The hit is selected, as editors select what they find next, so that
    // it can be copied or typed over at once.
    MakaleMetniKutusu->SelStartAyarla(int(isabetler_[size_t(isabet_)].first));
    MakaleMetniKutusu->SelLengthAyarla(int(isabetler_[size_t(isabet_)].second));
    İsabetEtiketi->setText(QStringLiteral("%1 / %2").arg(SayıMetni(isabet_ + 1), SayıMetni(n)));
}

TürkçeSözcükler::Kip AnaForm::AramaKipi() const
{
    return {HarfsizKutusu->isChecked(), EkleriyleKutusu->isChecked()};
}

void AnaForm::SonuçEtiketiniSığdır()
{
    QLabel *e = Etiket[5];
    const int yer = BulButonu->x() - e->x() - TwiptenPiksele(45);
    QFont yazı = font();
    QString metin = e->text();
    metin.remove(QLatin1Char('&'));
    while (yazı.pointSizeF() > 6 && QFontMetrics(yazı).horizontalAdvance(metin) > yer)
        yazı.setPointSizeF(yazı.pointSizeF() - 0.5);
    e->setFont(yazı);
    e->adjustSize();
    e->resize(e->width(), TwiptenPiksele(195));
}

void AnaForm::DizinOnarıldıysaBildir()
{
    if (!OrtakDeğişkenlerModülü::Veritabanı_ || !OrtakDeğişkenlerModülü::Veritabanı_->DizinOnarıldı())
        return;
    MesajKutusunuOrtala();
    MesajKutusu::Göster(Dizge(223), MesajBiçimi::Bilgi);
}

QString AnaForm::SeçiliYazar() const
{
    const auto s = Satırı(Listeler::SeçiliSıra(MakaleListesi));
    return s ? s->yazar : QString();
}

QString AnaForm::SeçiliBaşlık() const
{
    return Listeler::SeçiliMetin(MakaleListesi);
}

void AnaForm::MakaleleriBoşalt()
{
    MakaleListesi->clear();
    MakaleMetniKutusu->TextAyarla(QString());
}

void AnaForm::GörünümüYenile(const YazarVeBaşlık &seçilecek)
{
    if (AramaSonucuKipi()) {
        SonuçlarıGöster(seçilecek);
    } else {
        // Names equal under the store's collation are one author.
        int yazarSırası = -1;
        for (int i = 0; i < YazarListesi->count() && yazarSırası < 0; ++i)
            if (TürkçeMetin::Karşılaştır(YazarListesi->Metin(i), seçilecek.yazar) == 0)
                yazarSırası = i;
        if (yazarSırası >= 0 && yazarSırası != SeçiliSıra(YazarListesi)) {
            Seç(YazarListesi, yazarSırası);
        } else if (yazarSırası >= 0) {
            YazarListesi_Click();
        } else {
            ++doldurma_;
            {
                const QSignalBlocker sessiz(YazarListesi);
                Seç(YazarListesi, -1);
            }
            MakaleListesi->clear();
            MakaleMetniKutusu->TextAyarla(QString());
        }
        for (int i = 0; i < MakaleListesi->count(); ++i)
            if (TürkçeMetin::Karşılaştır(MakaleListesi->Metin(i), seçilecek.başlık) == 0) {
                Seç(MakaleListesi, i);
                break;
            }
    }
    ToplamYazarSayısıEtiketi->setText(ToplamMetni(YazarListesi->count()));
    ToplamMakaleSayısıEtiketi->setText(ToplamMetni(MakaleListesi->count()));
}

void AnaForm::TemizleButonu_Click()
{
    if (AramaSonucuKipi()) {
        for (QWidget *w : std::initializer_list<QWidget *>{Altlık, YazarBulKutusu, Etiket[0], Etiket[1]})
            w->setEnabled(true);
        Seç(YazarListesi, -1);
        MakaleListesi->clear();
        ToplamMakaleSayısıEtiketi->setText(ToplamMetni(0));
    }
    for (QPushButton *d : {BulButonu, TemizleButonu, TümündeBulButonu})
        d->setEnabled(false);
    AyarlarMenüsü->setEnabled(true);
    AyarlarMenüsü1->setEnabled(true);
    Etiket[5]->setText(Dizge(175));
    SonuçEtiketiniSığdır();
    İsabetleriKoy({}, QString(), QString());
    MakaleListesi_Click();
    BulKutusu->clear();
    BulKutusu->setFocus();
}

void AnaForm::MakaleMetniKutusu_MouseUp(int düğme)
{
    if (düğme != 2)
        return;
    HatayıGeç([&] {
        const bool seçimVar = MakaleMetniKutusu->SelLength() > 0;
        KopyalaMenüsü->setEnabled(seçimVar);
        WordeYapıştırMenüsü->setEnabled(seçimVar);
        if (!MakaleMetniKutusu->Text().isEmpty())
            MakaleMetniMenüsü->popup(QCursor::pos());
    });
}

bool AnaForm::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit *>(nesne)) {
        const QKeySequence tuş(static_cast<QKeyEvent *>(olay)->keyCombination());
        for (const QAction *menü : {MakaleEkleMenüsü, MakeleDeğiştirMenüsü, MakaleSilMenüsü, AyarlarMenüsü})
            if (menü->isEnabled() && menü->shortcut() == tuş) {
                olay->ignore();
                return true;
            }
    }
    // A right press on the article list opens the article menu and leaves
    // the selection as it was.
    if (nesne == MakaleListesi->viewport() && olay->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(olay)->button() == Qt::RightButton) {
        if (!SeçiliMetin(MakaleListesi).isEmpty())
            MakaleMenüsü->popup(static_cast<QMouseEvent *>(olay)->globalPosition().toPoint());
        return true;
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void AnaForm::MakaleEkleMenüsü_Click()
{
    const YazarVeBaşlık gösterilen{SeçiliMetin(YazarListesi), SeçiliMetin(MakaleListesi)};
    const YazarVeBaşlık aranan = AramaSonucuKipi() ? YazarVeBaşlık{SeçiliYazar(), SeçiliMetin(MakaleListesi)} : gösterilen;
    {
        EkleFormu pencere(this);
        pencere.exec();
    }
    // What is shown is what is stored now, with the counts of its lists.
    GörünümüYenile(aranan);
}

void AnaForm::MakeleDeğiştirMenüsü_Click()
{
    using namespace OrtakDeğişkenlerModülü;
    if (SeçiliMetin(MakaleListesi).isEmpty()) {
        Bildir(550, MakaleListesi);
        return;
    }
    DeğiştirilenYazar.clear();
    DeğiştirilenBaşlık.clear();
    {
        DeğiştirFormu pencere(this);
        pencere.exec();
    }
    if (DeğiştirilenYazar.isEmpty())
        return;
    GörünümüYenile({DeğiştirilenYazar, DeğiştirilenBaşlık});
}

void AnaForm::MakaleSilMenüsü_Click()
{
    const YazarVeBaşlık seçili{SeçiliYazar(), SeçiliMetin(MakaleListesi)};
    const QString yazar = SeçiliMetin(YazarListesi);
    HatayıGeç([&] {
        SilFormu pencere(this);
        if (!seçili.başlık.isEmpty())
            pencere.BaşlığıSeç(seçili.başlık, seçili.yazar);
        pencere.exec();
    });
    GörünümüYenile(AramaSonucuKipi() ? seçili : YazarVeBaşlık{yazar, seçili.başlık});
}

void AnaForm::TümünüSeçMenüsü_Click()
{
    MakaleMetniKutusu->SelStartAyarla(0);
    MakaleMetniKutusu->SelLengthAyarla(int(MakaleMetniKutusu->Text().size()));
}

void AnaForm::KopyalaMenüsü_Click()
{
    QClipboard *pano = QApplication::clipboard();
    pano->clear();
    pano->setText(MakaleMetniKutusu->SelText());
}

void AnaForm::YazdırMenüsü_Click()
{
    using namespace OrtakDeğişkenlerModülü;
    try {
        if (YazıcıKoleksiyonu::Yazıcılar().empty()) {
            MesajKutusu::Göster(QStringLiteral("Bilgisayarınızda yüklü bir YAZICI yok!\n\n"
                                               "Lütfen, bir yazıcı yükleyip tekrar deneyiniz."),
                                MesajBiçimi::Ünlem);
            return;
        }
        YazdırmaİptalEdildi = false;
        {
            YazıcıSeçmeFormu seçici(this);
            seçici.exec();
        }
        if (YazdırmaİptalEdildi) {
            YazdırmaİptalEdildi = false;
            return;
        }
        // Plain, regular text in the view's font: no highlight is printed.
        HatayıGeç([&] { YazdırKutusu->YazıTipiAdıAyarla(MakaleMetniKutusu->font().family()); });
        HatayıGeç([&] { YazdırKutusu->YazıBoyutuAyarla(MakaleMetniKutusu->font().pointSizeF()); });
        const QString seçili = MakaleMetniKutusu->SelText();
        YazdırKutusu->DüzMetinAyarla(seçili.isEmpty() ? MakaleMetniKutusu->Text() : seçili);
        YazdırKutusu->SelStartAyarla(0);
        YazdırKutusu->KalınAyarla(false);
        // The pages go to the queue through our printer service, so that a
        // queue that refuses the job, or a job that fails, is told.
        const QString ad = YazıcıKoleksiyonu::GeçerliYazıcı();
        QPrinter yazıcı(QPrinter::HighResolution);
        yazıcı.setPrinterName(ad);
        const QPageLayout sayfa = yazıcı.pageLayout();
        yazıcı.setOutputFormat(QPrinter::PdfFormat);
        yazıcı.setPageLayout(sayfa);
        QTemporaryFile pdf(QDir(Dosyaİşlemleri::ÇalışmaKlasörü(QStringLiteral("dervana-yazdirma"))).filePath(QStringLiteral("XXXXXX.pdf")));
        if (!pdf.open())
            return;
        pdf.close();
        yazıcı.setOutputFileName(pdf.fileName());
        yazıcı.setDocName(OrtakDeğişkenlerModülü::AnaPencereBaşlığı);
        YazdırKutusu->SelPrint(yazıcı);
        int iş = 0;
        try {
            iş = YazıcıKoleksiyonu::İşGönder(ad, pdf.fileName(), OrtakDeğişkenlerModülü::AnaPencereBaşlığı);
        } catch (const Hata &h) {
            MesajKutusunuOrtala();
            MesajKutusu::Göster(Dizge(476).arg(ad, h.Açıklama()), MesajBiçimi::Ünlem);
            return;
        }
        İşiİzle(ad, iş);
    } catch (...) {
    }
}

// A job the queue took may still fail in its filters or its device: told
// once, with CUPS' reason, while the user goes on working.
void AnaForm::İşiİzle(const QString &yazıcı, int iş)
{
    auto *saat = new QTimer(this);
    auto kalan = std::make_shared<int>(40);
    connect(saat, &QTimer::timeout, this, [this, saat, yazıcı, iş, kalan] {
        QString neden;
        const auto durum = YazıcıKoleksiyonu::İşinDurumu(yazıcı, iş, &neden);
        if (durum == YazıcıKoleksiyonu::İşDurumu::Sürüyor && --*kalan > 0)
            return;
        saat->deleteLater();
        saat->stop();
        if (durum == YazıcıKoleksiyonu::İşDurumu::Olmadı) {
            MesajKutusunuOrtala();
            MesajKutusu::Göster(Dizge(477).arg(yazıcı, neden.isEmpty() ? QStringLiteral("-") : neden), MesajBiçimi::Ünlem);
        }
    });
    saat->start(250);
}

void AnaForm::WordeYapıştırMenüsü_Click()
{
    KelimeİşlemciModülü::MetniGönder(MakaleMetniKutusu->SelText());
}

void AnaForm::ReferansOluşturMenüsü_Click()
{
    ReferansFormu pencere(this, SeçiliMetin(MakaleListesi), SeçiliYazar());
    pencere.exec();
}

void AnaForm::AyarlarMenüsü_Click()
{
    AyarlarFormu pencere(this);
    pencere.exec();
}

void AnaForm::HatalarıBildirinMenüsü_Click()
{
    HataBildirmeFormu pencere(this);
    pencere.exec();
}

void AnaForm::HakkındaMenüsü_Click()
{
    HakkındaFormu pencere(this);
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
    const QRect çerçeve = frameGeometry();
    const double W = PikseldenTwipe(çerçeve.width());
    const double H = PikseldenTwipe(çerçeve.height());
    // Frame and title bar are the window system's; what is left is ours.
    // The frame is known only once shown, so the minimum follows it here.
    const int çerçeveG = çerçeve.width() - width(), çerçeveY = çerçeve.height() - height();
    const QSize enKüçük(TwiptenPiksele(EnKüçükGenişlik) - çerçeveG, TwiptenPiksele(EnKüçükYükseklik) - çerçeveY);
    if (minimumSize() != enKüçük)
        setMinimumSize(enKüçük);
    if (W < EnKüçükGenişlik) {
        if (!isMaximized() && !isFullScreen())
            resize(TwiptenPiksele(EnKüçükGenişlik) - çerçeveG, height());
        return;
    }
    if (H < EnKüçükYükseklik) {
        if (!isMaximized() && !isFullScreen())
            resize(width(), TwiptenPiksele(EnKüçükYükseklik) - çerçeveY);
        return;
    }
    auto px = [this](double twip) { return TwiptenPiksele(twip); };
    auto yerleştir = [&](QWidget *w, double sol, double üst, double gen, double yük) {
        w->setGeometry(px(sol), px(üst), px(gen), px(yük));
    };
    auto etiket = [&](QLabel *e, double sol, double üst) {
        e->adjustSize();
        e->setGeometry(px(sol), px(üst), e->width(), px(195));
    };
    // The two boxes under the find box were not in the design, whose frame
    // left room for its own rows only: where the real frame and menu bar
    // leave too little under them, the rows above move up and the lists
    // and the view give the room.
    const int kutuY = std::max({px(240), HarfsizKutusu->sizeHint().height(), EkleriyleKutusu->sizeHint().height()});
    const int istemciY = height() - (menuWidget() && !menuWidget()->isHidden() ? menuWidget()->height() : 0);
    const double eksik = std::max(0.0, PikseldenTwipe(px(H - 1490 + 510) + 2 * kutuY + px(45) - istemciY));
    const float yazarG = float(W / 3);
    const float etiket3Üst = float(H - 1790 - eksik);
    const float makaleBulÜst = etiket3Üst + 300;
    const float metinG = float(W - (yazarG + 940));
    const float metinSol = yazarG + 495;
    const float makaleG = float(W / 3);
    const float makaleY = float(H - 4605 - eksik);
    const float metinY = makaleY + 2250;
    const float bulSol = metinSol + 1780;
    const float bulÜst = etiket3Üst + 40;
    const float toplamSol = yazarG - 1155;

    yerleştir(YazarListesi, 0, 0, yazarG, 1035);
    yerleştir(Altlık, 240, 480, yazarG, 1035);
    yerleştir(YazarBulKutusu, 240, 1920, yazarG, 315);
    etiket(Etiket[0], 240, 210);
    etiket(Etiket[1], 240, 1650);
    etiket(Etiket[2], 240, 2460);
    etiket(Etiket[3], 240, etiket3Üst);
    yerleştir(MakaleBulKutusu, 240, makaleBulÜst, yazarG, 315);
    yerleştir(MakaleMetniKutusu, metinSol, 480, metinG, metinY);
    yerleştir(MakaleListesi, 240, 2730, makaleG, makaleY);
    etiket(Etiket[4], metinSol, 210);
    etiket(Etiket[5], metinSol, etiket3Üst);
    yerleştir(BulKutusu, metinSol, makaleBulÜst, 1725, 315);
    // Under the box and the buttons beside it, one above the other, each as
    // wide as its text.
    HarfsizKutusu->setGeometry(px(metinSol), px(makaleBulÜst + 510), HarfsizKutusu->sizeHint().width(), kutuY);
    EkleriyleKutusu->setGeometry(px(metinSol), HarfsizKutusu->y() + kutuY, EkleriyleKutusu->sizeHint().width(), kutuY);
    {
        const int sol = EkleriyleKutusu->geometry().right() + px(60);
        // Under the buttons too: they end above this row.
        İsabetEtiketi->setGeometry(sol, EkleriyleKutusu->y(), std::max(0, px(bulSol + 1220 + 1395) - sol), kutuY);
    }
    yerleştir(BulButonu, bulSol, bulÜst, 1155, 345);
    SonuçEtiketiniSığdır();   // its room ends at the button
    yerleştir(TemizleButonu, bulSol, bulÜst + 400, 1155, 345);
    yerleştir(TümündeBulButonu, bulSol + 1220, bulÜst, 1395, 735);
    // Its two lines were designed for a smaller font; shrink to fit.
    QFont küçük = font();
    const QStringList satırlar = TümündeBulButonu->text().remove(QLatin1Char('&')).split(QLatin1Char('\n'));
    for (double nokta = font().pointSizeF(); nokta > 6.5; nokta -= 0.5) {
        küçük.setPointSizeF(nokta);
        int enGeniş = 0;
        for (const QString &satır : satırlar)
            enGeniş = qMax(enGeniş, QFontMetrics(küçük).horizontalAdvance(satır));
        if (enGeniş <= TümündeBulButonu->width() - px(90))
            break;
    }
    TümündeBulButonu->setFont(küçük);
    yerleştir(ÇıkışButonu, W - 1560, bulÜst, 1125, 735);
    yerleştir(ToplamYazarSayısıEtiketi, toplamSol, 210, 1395, 195);
    yerleştir(ToplamMakaleSayısıEtiketi, toplamSol, 2460, 1395, 195);
    yerleştir(YazdırKutusu, 3810, 4920, 1065, 285);
    static_cast<İstemciAlanı *>(centralWidget())->beyazÇizgi = px(15);
    centralWidget()->update();
}

void AnaForm::Sınırla_Timer()
{
    if (PencereDurumu() != 0)
        return;
    const QScreen *ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const double ekranG = PikseldenTwipe(ekran->geometry().width());
    const double ekranY = PikseldenTwipe(ekran->geometry().height());
    const QRect ç = frameGeometry();
    const double W = PikseldenTwipe(ç.width()), H = PikseldenTwipe(ç.height());
    double sol = PikseldenTwipe(ç.left()), üst = PikseldenTwipe(ç.top());
    const double eskiSol = sol, eskiÜst = üst;
    if (sol < 0)
        sol = 0;
    if (sol > ekranG - W + 100)
        sol = ekranG - W;
    if (üst > ekranY - H + 100)
        üst = ekranY - H;
    if (üst < 0)
        üst = 0;
    if (sol != eskiSol || üst != eskiÜst)
        move(TwiptenPiksele(sol), TwiptenPiksele(üst));
}

int AnaForm::PencereDurumu() const
{
    if (isMinimized())
        return 1;
    if (isMaximized() || isFullScreen())
        return 2;
    return 0;
}

void AnaForm::ÇıkışButonu_Click()
{
    Kapat(Program);
}

bool AnaForm::Kapat(int kip)
{
    kapanmaKipi_ = kip;
    const bool kapandı = close();
    kapanmaKipi_ = KapatmaKutusu;
    return kapandı;
}

bool AnaForm::OturumBitiyor(bool sorulabilir)
{
    // A session manager that forbids talking gets the sequence unasked.
    return Kapat(sorulabilir ? OturumSonu : GörevYöneticisi);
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
    if (kip < GörevYöneticisi) {
        if (PencereDurumu() != 1)
            MesajKutusunuOrtala();
        if (MesajKutusu::Göster(Dizge(200), MesajBiçimi::Soru | MesajBiçimi::EvetHayır) == MesajYanıtı::Hayır) {
            iptal = true;
            return;
        }
    }
    // The authors' reading holds the file open: it ends before the closing.
    if (yazarOkuyucu_.joinable())
        yazarOkuyucu_.join();
    VeritabanıModülü::VeritabanınıKapat();
    const int durum = PencereDurumu();
    try {
        if (durum == 0) {
            const QRect çerçeve = frameGeometry();
            AyarDeposu::Yaz(AyarAnahtarı::Sol, QString::number(PikseldenTwipe(çerçeve.left())));
            AyarDeposu::Yaz(AyarAnahtarı::Ust, QString::number(PikseldenTwipe(çerçeve.top())));
        }
    } catch (...) {
    }
    try {
        if (SeçiliSıra(YazarListesi) >= 0)
            AyarDeposu::Yaz(AyarAnahtarı::SonYazar, QString::number(SeçiliSıra(YazarListesi)));
    } catch (...) {
    }
    try {
        AyarDeposu::Yaz(AyarAnahtarı::TamEkran, QString::number(durum));
        AyarDeposu::DiskeYaz();
    } catch (...) {
    }
}
