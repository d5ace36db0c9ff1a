#include "output/ReferansFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Hata.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "base/Süreç.h"
#include "controls/KarakterKümesi.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Ölçüler.h"
#include "output/KelimeİşlemciModülü.h"
#include "store/MakaleDeposu.h"
#include "text/YazarAdları.h"
#include "text/İlkHarfleriBüyüt.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>

ReferansFormu::ReferansFormu(QWidget *sahip, const QString &başlık, const QString &yazar)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    using Ölçüler::Yerleştir;
    setObjectName(QStringLiteral("ReferansFormu"));
    setFixedSize(Ölçüler::TwiptenPiksele(this, 5760), Ölçüler::TwiptenPiksele(this, 2325));
    SimgeKutusu = new QLabel(this);
    Yerleştir(SimgeKutusu, 240, 285, 480, 480);
    SimgeKutusu->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    ReferansBilgisiKutusu = new ZenginMetinKutusu(this);
    ReferansBilgisiKutusu->setObjectName(QStringLiteral("ReferansBilgisiKutusu"));
    Yerleştir(ReferansBilgisiKutusu, 930, 255, 4545, 1245);
    KopyalaButonu = new QPushButton(this);
    Yerleştir(KopyalaButonu, 930, 1695, 1245, 345);
    WordeYapıştırButonu = new QPushButton(this);
    Yerleştir(WordeYapıştırButonu, 2220, 1695, 1575, 345);
    KapatButonu = new QPushButton(this);
    Yerleştir(KapatButonu, 4260, 1695, 1245, 345);
    for (QPushButton *d : {KopyalaButonu, WordeYapıştırButonu, KapatButonu})
        d->setAutoDefault(false);
    setTabOrder(ReferansBilgisiKutusu, KopyalaButonu);
    setTabOrder(KopyalaButonu, WordeYapıştırButonu);
    setTabOrder(WordeYapıştırButonu, KapatButonu);
    connect(KopyalaButonu, &QPushButton::clicked, this, &ReferansFormu::KopyalaButonu_Click);
    connect(WordeYapıştırButonu, &QPushButton::clicked, this, &ReferansFormu::WordeYapıştırButonu_Click);
    connect(KapatButonu, &QPushButton::clicked, this, &QDialog::accept);

    try {
        TürkçeKarakterKümesiUygula(this);
        setWindowTitle(Dizge(505));
        KopyalaButonu->setText(Dizge(90));
        WordeYapıştırButonu->setText(Dizge(100));
        KapatButonu->setText(Dizge(375));
        const auto makale = OrtakDeğişkenlerModülü::Veritabanı_->BaşlığaGöre(başlık, yazar);
        if (!makale)
            throw Hata(HataNumarası::GeçersizÇağrı, QStringLiteral("'%1' başlıklı makale bulunamadı.").arg(başlık));
        ReferansBilgisiKutusu->TextAyarla(ReferansMetni(*makale, başlık));
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

QString ReferansFormu::ReferansMetni(const Makale &makale, const QString &başlık)
{
    QStringList yazarlar;
    for (const YazarAdları::Kişi &k : YazarAdları::Çözümle(makale.YazarAdi))
        yazarlar << (k.tüzel ? k.soyadı : İlkHarfleriBüyüt(YazarAdları::Görünen(k)));
    QString satır = yazarlar.join(QStringLiteral(", ")) + QStringLiteral(", \"")
                    + İlkHarfleriBüyüt(başlık) + QStringLiteral("\", ") + makale.YayimYeri;
    if (!makale.YayimTarihi.isEmpty())
        satır += QStringLiteral(", ") + makale.YayimTarihi;
    return satır;
}

void ReferansFormu::KopyalaButonu_Click()
{
    QClipboard *pano = QApplication::clipboard();
    pano->clear();
    pano->setText(ReferansBilgisiKutusu->Text());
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
