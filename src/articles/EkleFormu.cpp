#include "articles/EkleFormu.h"

#include "base/DizgeTablosu.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "base/Süreç.h"
#include "controls/AnaPencereArayüzü.h"
#include "controls/Renkler.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Ölçüler.h"
#include "store/MakaleDeposu.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

EkleFormu::EkleFormu(AnaPencereArayüzü *anaPencere) : MakaleAlanları(anaPencere, 9510, 6720)
{
    setObjectName(QStringLiteral("EkleFormu"));
    DosyaYükleButonu = Düğme("DosyaYükleButonu", 420, 5550, 1545);
    YapıştırButonu = Düğme("YapıştırButonu", 420, 6000, 1545);
    EkleKaydetButonu = Düğme("EkleKaydetButonu", 6510, 6000, 1245);
    İptalKapatButonu = Düğme("İptalKapatButonu", 7860, 6000, 1245);
    setTabOrder(MakaleMetniKutusu, DosyaYükleButonu);
    setTabOrder(DosyaYükleButonu, YapıştırButonu);
    setTabOrder(YapıştırButonu, EkleKaydetButonu);
    setTabOrder(EkleKaydetButonu, İptalKapatButonu);
    connect(EkleKaydetButonu, &QPushButton::clicked, this, &EkleFormu::EkleKaydetButonu_Click);
    connect(İptalKapatButonu, &QPushButton::clicked, this, &EkleFormu::İptalKapatButonu_Click);
    connect(DosyaYükleButonu, &QPushButton::clicked, this, [this] {
        if (AlandanDüğmeye(DosyaYükleButonu))
            DosyadanYükle(true);
    });
    connect(YapıştırButonu, &QPushButton::clicked, this, [this] {
        if (AlandanDüğmeye(YapıştırButonu))
            PanodanYapıştır();
    });

    try {
        AlanlarıYükle();
        setWindowTitle(Dizge(340));
        BoştaDüğmeleri();
        YapıştırButonu->setText(Dizge(380));
        DosyaYükleButonu->setText(Dizge(385));
        AlanlarıKilitle();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

bool EkleFormu::GirişDurumunda() const
{
    return YazarAdıListesi->isEnabled();
}

void EkleFormu::AlanlarıKilitle()
{
    const QColor zemin = palette().color(QPalette::Window);
    for (QWidget *w : std::initializer_list<QWidget *>{YazarAdıListesi, MakaleBaşlığıKutusu, YayımYeriKutusu,
                                                       YayımTarihiKutusu, MakaleMetniKutusu}) {
        w->setEnabled(false);
        Renkler::ZeminVer(w, zemin);
    }
}

void EkleFormu::BoştaDüğmeleri()
{
    DosyaYükleButonu->setEnabled(false);
    YapıştırButonu->setEnabled(false);
    EkleKaydetButonu->setText(Dizge(370));
    İptalKapatButonu->setText(Dizge(375));
}

void EkleFormu::EkleKaydetButonu_Click()
{
    if (!AlandanDüğmeye(EkleKaydetButonu))
        return;
    try {
        if (!GirişDurumunda()) {
            const QColor zemin = Renkler::Renk(Renkler::PencereZemini);
            for (QWidget *w : std::initializer_list<QWidget *>{YazarAdıListesi, MakaleBaşlığıKutusu, YayımYeriKutusu,
                                                               YayımTarihiKutusu, MakaleMetniKutusu}) {
                w->setEnabled(true);
                Renkler::ZeminVer(w, zemin);
            }
            DosyaYükleButonu->setEnabled(true);
            MakaleMetniKutusu->KalınAyarla(false);
            MakaleMetniKutusu->İtalikAyarla(false);
            MakaleMetniKutusu->AltıÇiziliAyarla(false);
            MakaleMetniKutusu->YazıBoyutuAyarla(8);
            YapıştırButonu->setEnabled(!QApplication::clipboard()->text().isEmpty());
            EkleKaydetButonu->setText(Dizge(410));
            İptalKapatButonu->setText(Dizge(280));
            YazarAdıListesi->setFocus();
            return;
        }
        if (!KayıtDenetimleri())
            return;
        if (!KaydetVeyaBildir([this] { OrtakDeğişkenlerModülü::Veritabanı_->Ekle(Girilen()); }))
            return;
        BoştaDüğmeleri();
        if (anaPencere_)
            anaPencere_->YazarListesiYükle();
        AlanlarıBoşalt();
        AlanlarıKilitle();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void EkleFormu::İptalKapatButonu_Click()
{
    if (!GirişDurumunda()) {
        accept();
        return;
    }
    try {
        BoştaDüğmeleri();
        AlanlarıBoşalt();
        AlanlarıKilitle();
    } catch (...) {
    }
}

void EkleFormu::closeEvent(QCloseEvent *olay)
{
    if (GirişDurumunda()) {
        olay->ignore();
        return;
    }
    QDialog::closeEvent(olay);
}

void EkleFormu::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        İptalKapatButonu->click();
        return;
    }
    QDialog::keyPressEvent(olay);
}
