/*
 * Runs the window that adds articles, one dialog that switches between an idle state with locked
 * fields and an entry state with open ones. No flag stores the state: GirisDurumunda reads it from
 * the author list, so whatever enables or locks the fields also changes the state. The same two
 * buttons serve both states under different captions. A save passes through the base class, first
 * the checks, then the snapshot of the fields, then the guarded write, and the window returns to
 * idle only when the write succeeds.
 */
#include "articles/EkleFormu.h"

#include "base/DizgeTablosu.h"
#include "ui/Surec.h"
#include "controls/Renkler.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Olculer.h"
#include "store/MakaleDeposu.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

EkleFormu::EkleFormu(MakaleDeposu *depo, QWidget *ust) : MakaleAlanlari(depo, ust, 9510, 6720)
{
    setObjectName(QStringLiteral("EkleFormu"));
    DosyaYukleButonu = Dugme("DosyaYükleButonu", 420, 5550, 1545);
    YapistirButonu = Dugme("YapıştırButonu", 420, 6000, 1545);
    EkleKaydetButonu = Dugme("EkleKaydetButonu", 6510, 6000, 1245);
    IptalKapatButonu = Dugme("İptalKapatButonu", 7860, 6000, 1245);
    // The base constructor ended its tab chain at KunyeDugmesi, so the four buttons are linked on
    // from there.
    setTabOrder(KunyeDugmesi, DosyaYukleButonu);
    setTabOrder(DosyaYukleButonu, YapistirButonu);
    setTabOrder(YapistirButonu, EkleKaydetButonu);
    setTabOrder(EkleKaydetButonu, IptalKapatButonu);
    connect(EkleKaydetButonu, &QPushButton::clicked, this, &EkleFormu::EkleKaydetButonu_Click);
    connect(IptalKapatButonu, &QPushButton::clicked, this, &EkleFormu::IptalKapatButonu_Click);
    // AlandanDugmeye first moves the focus to the button, which runs the leave rule of the field
    // just edited. When that rule refuses the date, the file dialog must not open.
    connect(DosyaYukleButonu, &QPushButton::clicked, this, [this] {
        if (AlandanDugmeye(DosyaYukleButonu))
            DosyadanYukle(true);
    });
    connect(YapistirButonu, &QPushButton::clicked, this, [this] {
        if (AlandanDugmeye(YapistirButonu))
            PanodanYapistir();
    });

    // A failure while the authors are read is reported here and does not leave the constructor, so
    // the caller still gets a window.
    try {
        AlanlariYukle();
        setWindowTitle(Dizge(Dz::ListeyeMakaleEklePencereBasligi));
        BostaDugmeleri();
        YapistirButonu->setText(Dizge(Dz::PanodanYapistir));
        DosyaYukleButonu->setText(Dizge(Dz::DosyadanYukle));
        AlanlariKilitle();
    } catch (const std::exception &e) {
        if (!SunucuHatasiysaBildir(e))
            BeklenmeyenHataBildir(e);
    }
}

bool EkleFormu::GirisDurumunda() const
{
    return YazarAdiListesi->isEnabled();
}

void EkleFormu::AlanlariKilitle()
{
    // Locked fields take the window's own background colour, and entry gives them
    // Renkler::PencereZemini back.
    const QColor zemin = palette().color(QPalette::Window);
    for (QWidget *w : std::initializer_list<QWidget *>{YazarAdiListesi, MakaleBasligiKutusu, YayimYeriKutusu,
                                                       YayimTarihiKutusu, MakaleMetniKutusu}) {
        w->setEnabled(false);
        Renkler::ZeminVer(w, zemin);
    }
}

void EkleFormu::BostaDugmeleri()
{
    DosyaYukleButonu->setEnabled(false);
    YapistirButonu->setEnabled(false);
    KunyeDugmesi->setEnabled(false);
    EkleKaydetButonu->setText(Dizge(Dz::MakaleEkle));
    IptalKapatButonu->setText(Dizge(Dz::Kapat));
}

void EkleFormu::EkleKaydetButonu_Click()
{
    if (!AlandanDugmeye(EkleKaydetButonu))
        return;
    try {
        // The first press opens the fields and saves nothing; the next press, now captioned
        // Kaydet, takes the path below this block.
        if (!GirisDurumunda()) {
            const QColor zemin = Renkler::Renk(Renkler::PencereZemini);
            for (QWidget *w : std::initializer_list<QWidget *>{YazarAdiListesi, MakaleBasligiKutusu, YayimYeriKutusu,
                                                               YayimTarihiKutusu, MakaleMetniKutusu}) {
                w->setEnabled(true);
                Renkler::ZeminVer(w, zemin);
            }
            DosyaYukleButonu->setEnabled(true);
            KunyeDugmesi->setEnabled(true);
            MakaleMetniKutusu->KalinAyarla(false);
            MakaleMetniKutusu->ItalikAyarla(false);
            MakaleMetniKutusu->AltiCiziliAyarla(false);
            MakaleMetniKutusu->YaziBoyutuAyarla(8);
            // The clipboard is looked at once, as entry begins: with no text in it, the paste
            // button stays disabled.
            YapistirButonu->setEnabled(!QApplication::clipboard()->text().isEmpty());
            EkleKaydetButonu->setText(Dizge(Dz::Kaydet));
            IptalKapatButonu->setText(Dizge(Dz::Iptal));
            YazarAdiListesi->setFocus();
            return;
        }
        if (!KayitDenetimleri())
            return;
        // A copy of the fields, so the signal below can still name the author and title whatever
        // happens to the fields.
        const Makale yeni = Girilen();
        // On false the user has already been told. The early return leaves the fields open and
        // filled, so the same article can be saved again.
        if (!KaydetVeyaBildir([&] { depo_->Ekle(yeni); }))
            return;
        BostaDugmeleri();
        emit Kaydedildi(yeni.YazarAdi, yeni.MakaleBasligi);
        AlanlariBosalt();
        AlanlariKilitle();
    } catch (const std::exception &e) {
        if (!SunucuHatasiysaBildir(e))
            BeklenmeyenHataBildir(e);
    }
}

void EkleFormu::IptalKapatButonu_Click()
{
    // When idle the button closes the window. During entry it drops what was typed without asking
    // and keeps the window open.
    if (!GirisDurumunda()) {
        accept();
        return;
    }
    try {
        BostaDugmeleri();
        AlanlariBosalt();
        AlanlariKilitle();
    } catch (...) {
    }
}

void EkleFormu::closeEvent(QCloseEvent *olay)
{
    // The title bar's close button must not throw away a pending article; entry has to end through
    // one of the two buttons first.
    if (GirisDurumunda()) {
        olay->ignore();
        return;
    }
    QDialog::closeEvent(olay);
}

void EkleFormu::keyPressEvent(QKeyEvent *olay)
{
    // QDialog would answer Escape with reject and end the dialog even during entry. Sent through
    // the button, Escape cancels the entry first, and a second press closes the window.
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        IptalKapatButonu->click();
        return;
    }
    QDialog::keyPressEvent(olay);
}
