#include "mainwindow/AnaForm.h"

#include "resources/DizgeTablosu.h"
#include "startup/GirişModülü.h"
#include "startup/MesajKutusu.h"
#include "startup/OrtakDeğişkenlerModülü.h"
#include "store/AyarDeposu.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Design size of the window, in twips.
constexpr double TasarımİstemciGenişliği = 9480;
constexpr double TasarımİstemciYüksekliği = 6435;
constexpr double EnKüçükGenişlik = 9720;
constexpr double EnKüçükYükseklik = 7200;
}

AnaForm::AnaForm(QWidget *üst) : QMainWindow(üst)
{
    setObjectName(QStringLiteral("AnaForm"));
    auto *merkez = new QWidget(this);
    auto *düzen = new QVBoxLayout(merkez);
    YazarListesi = new QListWidget(merkez);
    YazarListesi->setObjectName(QStringLiteral("YazarListesi"));
    ÇıkışButonu = new QPushButton(merkez);
    ÇıkışButonu->setObjectName(QStringLiteral("ÇıkışButonu"));
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(ÇıkışButonu);
    düzen->addWidget(YazarListesi);
    düzen->addLayout(alt);
    setCentralWidget(merkez);

    connect(ÇıkışButonu, &QPushButton::clicked, this, &AnaForm::ÇıkışButonu_Click);
    // Esc presses the exit button wherever the focus is in the window.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, ÇıkışButonu, &QPushButton::click);
}

AnaForm::~AnaForm() = default;

double AnaForm::NoktaYoğunluğu() const
{
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    return ekran ? ekran->logicalDotsPerInchX() : 96.0;
}

double AnaForm::PikseldenTwipe(int piksel) const
{
    return piksel * 1440.0 / NoktaYoğunluğu();
}

int AnaForm::TwiptenPiksele(double twip) const
{
    return qRound(twip * NoktaYoğunluğu() / 1440.0);
}

void AnaForm::Göster()
{
    Form_Load();
}

void AnaForm::Form_Load()
{
    try {
        TürkçeKarakterKümesiUygula(this);
        setWindowTitle(OrtakDeğişkenlerModülü::AnaPencereBaşlığı);
        ÇıkışButonu->setText(Dizge(195));
        resize(TwiptenPiksele(TasarımİstemciGenişliği), TwiptenPiksele(TasarımİstemciYüksekliği));
        setMinimumSize(TwiptenPiksele(EnKüçükGenişlik) - (frameGeometry().width() - width()),
                       TwiptenPiksele(EnKüçükYükseklik) - (frameGeometry().height() - height()));
        PencereDurumunuGeriYükle();

        YazarListesiYükle();
        const qint32 son = AyarDeposu::Tamsayıya(AyarDeposu::SayıOku(AyarAnahtarı::SonYazar, QStringLiteral("0")));
        if (son >= 0 && son < YazarListesi->count())
            YazarListesi->setCurrentRow(son);

        if (karşılama_)
            karşılama_->close();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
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
    YazarListesi->clear();
    if (Veritabanı *vt = OrtakDeğişkenlerModülü::Veritabanı_)
        YazarListesi->addItems(vt->Yazarlar());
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
    kapanmaKipi_ = Program;
    close();
    kapanmaKipi_ = KapatmaKutusu;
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
        if (YazarListesi->currentRow() >= 0)
            AyarDeposu::Yaz(AyarAnahtarı::SonYazar, QString::number(YazarListesi->currentRow()));
    } catch (...) {
    }
    try {
        AyarDeposu::Yaz(AyarAnahtarı::TamEkran, QString::number(durum));
        AyarDeposu::DiskeYaz();
    } catch (...) {
    }
}
