/*
 * Shows one article's citation in a fixed-size dialog and passes it on, either to the clipboard or
 * to the word processor. The constructor builds the controls, shows the program's own form, and
 * only then lets a remembered style follow from the event loop. Every change of style goes through
 * BicimSecildi, which sets csl_ and atif_ and fills the boxes; the copy slots then read that state
 * rather than rendering again. A style that fails to render sends the box back to oncekiSira_, the
 * last one that was shown.
 */
#include "output/ReferansFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Hata.h"
#include "ui/Surec.h"
#include "controls/KarakterKumesi.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Olculer.h"
#include "output/BicimListesi.h"
#include "output/KelimeIslemciModulu.h"
#include "ui/MesajKutusu.h"
#include "config/AyarDeposu.h"
#include "text/YazarAdlari.h"
#include "text/IlkHarfleriBuyut.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>

namespace {

// Plain text for a paste anywhere, HTML for a word processor.
void PanoyaKoy(const QString &html)
{
    auto *veri = new QMimeData;
    veri->setText(CslAtif::DuzMetin(html));
    veri->setData(QStringLiteral("text/html"), CslAtif::PanoHtml(html));
    QApplication::clipboard()->clear();
    // The clipboard takes ownership of veri here, so it must not be deleted or changed afterwards.
    QApplication::clipboard()->setMimeData(veri);
}

} // namespace

// Controls and connections are made before the try block, so an exception while texts or styles
// are loaded is reported and still leaves a window whose buttons exist and can close it.
ReferansFormu::ReferansFormu(const Makale &makale, QWidget *sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), makale_(makale), baslik_(makale.MakaleBasligi)
{
    using Olculer::Yerlestir;
    setObjectName(QStringLiteral("ReferansFormu"));
    // Sizes are in twips, 1440 to the inch: 5760 by 3420 is 4 by 2.375 inches.
    setFixedSize(Olculer::TwiptenPiksele(this, 5760), Olculer::TwiptenPiksele(this, 3420));
    SimgeKutusu = new QLabel(this);
    Yerlestir(SimgeKutusu, 240, 285, 480, 480);
    SimgeKutusu->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    BicimEtiketi = new QLabel(this);
    Yerlestir(BicimEtiketi, 930, 150, 700, 285);
    BicimKutusu = new QComboBox(this);
    BicimKutusu->setObjectName(QStringLiteral("BiçimKutusu"));
    Yerlestir(BicimKutusu, 1650, 105, 3825, 345);
    BicimEtiketi->setBuddy(BicimKutusu);
    ReferansBilgisiKutusu = new ZenginMetinKutusu(this);
    ReferansBilgisiKutusu->setObjectName(QStringLiteral("ReferansBilgisiKutusu"));
    Yerlestir(ReferansBilgisiKutusu, 930, 570, 4545, 1245);
    MetinIciEtiketi = new QLabel(this);
    Yerlestir(MetinIciEtiketi, 930, 1905, 3195, 255);
    MetinIciKutusu = new ZenginMetinKutusu(this);
    MetinIciKutusu->setObjectName(QStringLiteral("MetinİçiKutusu"));
    Yerlestir(MetinIciKutusu, 930, 2175, 3195, 480);
    MetinIciKopyalaButonu = new QPushButton(this);
    MetinIciKopyalaButonu->setObjectName(QStringLiteral("MetinİçiKopyalaButonu"));
    Yerlestir(MetinIciKopyalaButonu, 4230, 2175, 1245, 345);
    KopyalaButonu = new QPushButton(this);
    Yerlestir(KopyalaButonu, 930, 2835, 1245, 345);
    WordeYapistirButonu = new QPushButton(this);
    Yerlestir(WordeYapistirButonu, 2220, 2835, 1575, 345);
    KapatButonu = new QPushButton(this);
    Yerlestir(KapatButonu, 4260, 2835, 1245, 345);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them.
    for (QPushButton *d : {KopyalaButonu, WordeYapistirButonu, KapatButonu, MetinIciKopyalaButonu})
        d->setAutoDefault(false);
    for (ZenginMetinKutusu *k : {ReferansBilgisiKutusu, MetinIciKutusu})
        k->SaltOkunurAyarla(true);
    // Each call links just one pair, so the chain has to be kept in this order when a control is
    // added.
    setTabOrder(BicimKutusu, ReferansBilgisiKutusu);
    setTabOrder(ReferansBilgisiKutusu, MetinIciKutusu);
    setTabOrder(MetinIciKutusu, MetinIciKopyalaButonu);
    setTabOrder(MetinIciKopyalaButonu, KopyalaButonu);
    setTabOrder(KopyalaButonu, WordeYapistirButonu);
    setTabOrder(WordeYapistirButonu, KapatButonu);
    connect(KopyalaButonu, &QPushButton::clicked, this, &ReferansFormu::KopyalaButonu_Click);
    connect(MetinIciKopyalaButonu, &QPushButton::clicked, this, &ReferansFormu::MetinIciKopyalaButonu_Click);
    connect(WordeYapistirButonu, &QPushButton::clicked, this, &ReferansFormu::WordeYapistirButonu_Click);
    connect(KapatButonu, &QPushButton::clicked, this, &QDialog::accept);

    try {
        TurkceKarakterKumesiUygula(this);
        setWindowTitle(Dizge(Dz::ReferansBilgisiOlusturma));
        BicimEtiketi->setText(Dizge(Dz::Bicim));
        KopyalaButonu->setText(Dizge(Dz::KopyalaMenusu));
        MetinIciKopyalaButonu->setText(Dizge(Dz::KopyalaDugmesi));
        WordeYapistirButonu->setText(Dizge(Dz::WordeYapistir));
        KapatButonu->setText(Dizge(Dz::Kapat));
        const bool cslVar = BicimListesi::Doldur(BicimKutusu);
        kaydet_ = false;   // the opening's own form is not a choice
        BicimSecildi(0);
        kaydet_ = true;
        // activated comes only from the user's choice, not from setCurrentIndex, so code that
        // moves the box must call BicimSecildi itself.
        connect(BicimKutusu, &QComboBox::activated, this, &ReferansFormu::BicimSecildi);
        if (!cslVar) {
            // Said once a run: the window works without them.
            static bool soylendi = false;
            // exchange returns the old value while setting the flag, so only the first window
            // without styles queues the message.
            if (!std::exchange(soylendi, true))
                QTimer::singleShot(0, this, [] {
                    MesajKutusunuOrtala();
                    MesajKutusu::Goster(Dizge(Dz::DergilerinIstedigiAtifBicimleri), MesajBicimi::Bilgi);
                });
        } else if (const int sira = BicimListesi::Hatirlanan(BicimKutusu); sira > 0) {
            // The window opens at once in the own form; the remembered
            // style follows.
            QTimer::singleShot(0, this, [this, sira] {
                BicimKutusu->setCurrentIndex(sira);
                BicimSecildi(sira);
            });
        }
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

// oncekiSira_ and the remembered choice are updated at the very end, after the render has
// succeeded, so a failed style is never the one returned to.
void ReferansFormu::BicimSecildi(int sira)
{
    if (BicimListesi::DigerleriMi(BicimKutusu, sira)) {
        const int yeni = BicimListesi::DigerleriniSor(BicimKutusu, this);
        // A negative answer means nothing was chosen. With entry 2 shown, -1 puts the box back on
        // 2, whose text is still in place; an answer of 5 selects 5 and renders it through the
        // second call.
        BicimKutusu->setCurrentIndex(yeni < 0 ? oncekiSira_ : yeni);
        if (yeni >= 0)
            BicimSecildi(yeni);
        return;
    }
    const QString dosya = BicimKutusu->itemData(sira).toString();
    csl_ = !dosya.isEmpty();
    atif_ = {};
    if (csl_) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        try {
            atif_ = CslAtif::Olustur(makale_, dosya);
        } catch (const Hata &h) {
            // Override cursors stack, so the one set above is taken off here, before the message
            // box opens, and once more on the path that succeeds.
            QApplication::restoreOverrideCursor();
            MesajKutusunuOrtala();
            // Both values go into one arg call, so a percent sign in the style's name is not taken
            // for a place marker.
            MesajKutusu::Goster(Dizge(Dz::BicimindeAtifOlusturulamadi).arg(BicimKutusu->itemText(sira), h.Aciklama()), MesajBicimi::Unlem);
            BicimKutusu->setCurrentIndex(oncekiSira_);
            // csl_ and atif_ were already overwritten, so moving the box back is not enough; the
            // earlier entry is rendered again to restore them.
            BicimSecildi(oncekiSira_);
            return;
        }
        QApplication::restoreOverrideCursor();
        ReferansBilgisiKutusu->HtmlAyarla(atif_.kaynakca);
        MetinIciKutusu->HtmlAyarla(atif_.metinIci);
        MetinIciEtiketi->setText(Dizge(atif_.dipnot ? Dz::Dipnot : Dz::MetinIci));
    } else {
        ReferansBilgisiKutusu->TextAyarla(ReferansMetni(makale_, baslik_));
    }
    const bool metinIci = csl_ && !atif_.metinIci.isEmpty();
    // The list's type is spelled out because the three pointers have different classes and none
    // could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{MetinIciEtiketi, MetinIciKutusu, MetinIciKopyalaButonu})
        w->setVisible(metinIci);
    oncekiSira_ = sira;
    // kaydet_ is false only during the constructor's first call; otherwise opening the window
    // would store entry 0 before the remembered style is looked up.
    if (kaydet_)
        BicimListesi::Hatirla(BicimKutusu, sira);
}

QString ReferansFormu::ReferansMetni(const Makale &makale, const QString &baslik)
{
    // Works on a copy, so the caller's article keeps its own title.
    Makale m = makale;
    m.MakaleBasligi = baslik;
    return CslAtif::KendiBicimi(m);
}

void ReferansFormu::KopyalaButonu_Click()
{
    // A style's citation is copied from its HTML to keep the formatting; the own form goes as
    // plain text only.
    if (csl_) {
        PanoyaKoy(atif_.kaynakca);
        return;
    }
    QClipboard *pano = QApplication::clipboard();
    pano->clear();
    pano->setText(ReferansBilgisiKutusu->Text());
}

void ReferansFormu::MetinIciKopyalaButonu_Click()
{
    if (csl_ && !atif_.metinIci.isEmpty())
        PanoyaKoy(atif_.metinIci);
}

void ReferansFormu::WordeYapistirButonu_Click()
{
    // KuruluMu has already told the user, and the clipboard is left as it was.
    if (!KelimeIslemciModulu::KuruluMu())
        return;
    // The clipboard holds the citation in rich-text form, as the document
    // does, and as plain text for a paste where rich text is not taken.
    const QByteArray rtf = ReferansBilgisiKutusu->TextRTF();
    QApplication::clipboard()->clear();
    auto *veri = new QMimeData;
    veri->setText(ReferansBilgisiKutusu->Text());
    veri->setData(QStringLiteral("text/rtf"), rtf);
    veri->setData(QStringLiteral("application/rtf"), rtf);
    QApplication::clipboard()->setMimeData(veri);
    // Sent last, so the citation is already on the clipboard for pasting by hand if the word
    // processor fails to start.
    KelimeIslemciModulu::ZenginMetniGonder(rtf);
}

void ReferansFormu::keyPressEvent(QKeyEvent *olay)
{
    // A plain Escape goes through the close button and so ends in accept, where QDialog's own
    // handling would reject.
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        KapatButonu->click();
        return;
    }
    QDialog::keyPressEvent(olay);
}
