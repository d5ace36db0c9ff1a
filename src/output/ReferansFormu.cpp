#include "output/ReferansFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Hata.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "base/Süreç.h"
#include "controls/KarakterKümesi.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Ölçüler.h"
#include "output/BiçimListesi.h"
#include "output/KelimeİşlemciModülü.h"
#include "base/MesajKutusu.h"
#include "store/AyarDeposu.h"
#include "store/MakaleDeposu.h"
#include "text/YazarAdları.h"
#include "text/İlkHarfleriBüyüt.h"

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
    veri->setText(CslAtıf::DüzMetin(html));
    veri->setData(QStringLiteral("text/html"), CslAtıf::PanoHtml(html));
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setMimeData(veri);
}

} // namespace

ReferansFormu::ReferansFormu(QWidget *sahip, const QString &başlık, const QString &yazar)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), başlık_(başlık)
{
    using Ölçüler::Yerleştir;
    setObjectName(QStringLiteral("ReferansFormu"));
    setFixedSize(Ölçüler::TwiptenPiksele(this, 5760), Ölçüler::TwiptenPiksele(this, 3420));
    SimgeKutusu = new QLabel(this);
    Yerleştir(SimgeKutusu, 240, 285, 480, 480);
    SimgeKutusu->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    BiçimEtiketi = new QLabel(this);
    Yerleştir(BiçimEtiketi, 930, 150, 700, 285);
    BiçimKutusu = new QComboBox(this);
    BiçimKutusu->setObjectName(QStringLiteral("BiçimKutusu"));
    Yerleştir(BiçimKutusu, 1650, 105, 3825, 345);
    BiçimEtiketi->setBuddy(BiçimKutusu);
    ReferansBilgisiKutusu = new ZenginMetinKutusu(this);
    ReferansBilgisiKutusu->setObjectName(QStringLiteral("ReferansBilgisiKutusu"));
    Yerleştir(ReferansBilgisiKutusu, 930, 570, 4545, 1245);
    MetinİçiEtiketi = new QLabel(this);
    Yerleştir(MetinİçiEtiketi, 930, 1905, 3195, 255);
    MetinİçiKutusu = new ZenginMetinKutusu(this);
    MetinİçiKutusu->setObjectName(QStringLiteral("MetinİçiKutusu"));
    Yerleştir(MetinİçiKutusu, 930, 2175, 3195, 480);
    MetinİçiKopyalaButonu = new QPushButton(this);
    MetinİçiKopyalaButonu->setObjectName(QStringLiteral("MetinİçiKopyalaButonu"));
    Yerleştir(MetinİçiKopyalaButonu, 4230, 2175, 1245, 345);
    KopyalaButonu = new QPushButton(this);
    Yerleştir(KopyalaButonu, 930, 2835, 1245, 345);
    WordeYapıştırButonu = new QPushButton(this);
    Yerleştir(WordeYapıştırButonu, 2220, 2835, 1575, 345);
    KapatButonu = new QPushButton(this);
    Yerleştir(KapatButonu, 4260, 2835, 1245, 345);
    for (QPushButton *d : {KopyalaButonu, WordeYapıştırButonu, KapatButonu, MetinİçiKopyalaButonu})
        d->setAutoDefault(false);
    for (ZenginMetinKutusu *k : {ReferansBilgisiKutusu, MetinİçiKutusu})
        k->SaltOkunurAyarla(true);
    setTabOrder(BiçimKutusu, ReferansBilgisiKutusu);
    setTabOrder(ReferansBilgisiKutusu, MetinİçiKutusu);
    setTabOrder(MetinİçiKutusu, MetinİçiKopyalaButonu);
    setTabOrder(MetinİçiKopyalaButonu, KopyalaButonu);
    setTabOrder(KopyalaButonu, WordeYapıştırButonu);
    setTabOrder(WordeYapıştırButonu, KapatButonu);
    connect(KopyalaButonu, &QPushButton::clicked, this, &ReferansFormu::KopyalaButonu_Click);
    connect(MetinİçiKopyalaButonu, &QPushButton::clicked, this, &ReferansFormu::MetinİçiKopyalaButonu_Click);
    connect(WordeYapıştırButonu, &QPushButton::clicked, this, &ReferansFormu::WordeYapıştırButonu_Click);
    connect(KapatButonu, &QPushButton::clicked, this, &QDialog::accept);

    try {
        TürkçeKarakterKümesiUygula(this);
        setWindowTitle(Dizge(505));
        BiçimEtiketi->setText(Dizge(560));
        KopyalaButonu->setText(Dizge(90));
        MetinİçiKopyalaButonu->setText(Dizge(570));
        WordeYapıştırButonu->setText(Dizge(100));
        KapatButonu->setText(Dizge(375));
        const auto makale = OrtakDeğişkenlerModülü::Veritabanı_->BaşlığaGöre(başlık, yazar);
        if (!makale)
            throw Hata(HataNumarası::GeçersizÇağrı, QStringLiteral("'%1' başlıklı makale bulunamadı.").arg(başlık));
        makale_ = *makale;
        const bool cslVar = BiçimListesi::Doldur(BiçimKutusu);
        kaydet_ = false;   // the opening's own form is not a choice
        BiçimSeçildi(0);
        kaydet_ = true;
        connect(BiçimKutusu, &QComboBox::activated, this, &ReferansFormu::BiçimSeçildi);
        if (!cslVar) {
            // Said once a run: the window works without them.
            static bool söylendi = false;
            if (!std::exchange(söylendi, true))
                QTimer::singleShot(0, this, [] {
                    MesajKutusunuOrtala();
                    MesajKutusu::Göster(Dizge(566), MesajBiçimi::Bilgi);
                });
        } else if (const int sıra = BiçimListesi::Hatırlanan(BiçimKutusu); sıra > 0) {
            // The window opens at once in the own form; the remembered
            // style follows.
            QTimer::singleShot(0, this, [this, sıra] {
                BiçimKutusu->setCurrentIndex(sıra);
                BiçimSeçildi(sıra);
            });
        }
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void ReferansFormu::BiçimSeçildi(int sıra)
{
    if (BiçimListesi::DiğerleriMi(BiçimKutusu, sıra)) {
        const int yeni = BiçimListesi::DiğerleriniSor(BiçimKutusu, this);
        BiçimKutusu->setCurrentIndex(yeni < 0 ? öncekiSıra_ : yeni);
        if (yeni >= 0)
            BiçimSeçildi(yeni);
        return;
    }
    const QString dosya = BiçimKutusu->itemData(sıra).toString();
    csl_ = !dosya.isEmpty();
    atıf_ = {};
    if (csl_) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        try {
            atıf_ = CslAtıf::Oluştur(makale_, dosya);
        } catch (const Hata &h) {
            QApplication::restoreOverrideCursor();
            MesajKutusunuOrtala();
            MesajKutusu::Göster(Dizge(567).arg(BiçimKutusu->itemText(sıra), h.Açıklama()), MesajBiçimi::Ünlem);
            BiçimKutusu->setCurrentIndex(öncekiSıra_);
            BiçimSeçildi(öncekiSıra_);
            return;
        }
        QApplication::restoreOverrideCursor();
        ReferansBilgisiKutusu->HtmlAyarla(atıf_.kaynakça);
        MetinİçiKutusu->HtmlAyarla(atıf_.metinİçi);
        MetinİçiEtiketi->setText(Dizge(atıf_.dipnot ? 564 : 563));
    } else {
        ReferansBilgisiKutusu->TextAyarla(ReferansMetni(makale_, başlık_));
    }
    const bool metinİçi = csl_ && !atıf_.metinİçi.isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{MetinİçiEtiketi, MetinİçiKutusu, MetinİçiKopyalaButonu})
        w->setVisible(metinİçi);
    öncekiSıra_ = sıra;
    if (kaydet_)
        BiçimListesi::Hatırla(BiçimKutusu, sıra);
}

QString ReferansFormu::ReferansMetni(const Makale &makale, const QString &başlık)
{
    Makale m = makale;
    m.MakaleBasligi = başlık;
    return CslAtıf::KendiBiçimi(m);
}

void ReferansFormu::KopyalaButonu_Click()
{
    if (csl_) {
        PanoyaKoy(atıf_.kaynakça);
        return;
    }
    QClipboard *pano = QApplication::clipboard();
    pano->clear();
    pano->setText(ReferansBilgisiKutusu->Text());
}

void ReferansFormu::MetinİçiKopyalaButonu_Click()
{
    if (csl_ && !atıf_.metinİçi.isEmpty())
        PanoyaKoy(atıf_.metinİçi);
}

void ReferansFormu::WordeYapıştırButonu_Click()
{
    if (!KelimeİşlemciModülü::KuruluMu())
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
    KelimeİşlemciModülü::ZenginMetniGönder(rtf);
}

void ReferansFormu::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        KapatButonu->click();
        return;
    }
    QDialog::keyPressEvent(olay);
}
