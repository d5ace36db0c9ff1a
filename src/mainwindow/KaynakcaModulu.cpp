/*
 * Takes the user from a choice of articles and style to a written bibliography, and then offers to
 * open it. The articles are collected before a file name is asked for, so an empty choice or a
 * failed read ends the run early. Writing is handed to CslAtif with a callback that keeps the
 * window alive and passes on a cancel. Cancelling at any stage ends without a message, while
 * errors are shown.
 */
#include "mainwindow/KaynakcaModulu.h"

#include "base/DizgeTablosu.h"
#include "ui/DosyaIletisimKutusu.h"
#include "base/Hata.h"
#include "ui/MesajKutusu.h"
#include "citations/CslAtif.h"
#include "output/KaynakcaFormu.h"
#include "output/KelimeIslemciModulu.h"
#include "config/AyarDeposu.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>

void KaynakcaModulu::Olustur(QWidget *sahip, MakaleDeposu &depo, const QString &yazar, const std::vector<YazarVeBaslik> *sonuclar)
{
    // Both pandoc and at least one style are needed; without them the user gets a notice and no
    // form.
    if (CslAtif::Pandoc().isEmpty() || CslAtif::OnerilenBicimler().empty()) {
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::DergilerinIstedigiAtifBicimleri), MesajBicimi::Bilgi);
        return;
    }
    // The author counts only outside search-results mode, and the results only when there are
    // some. The AramaSonuclari case dereferences the pointer unchecked and so relies on the second
    // flag.
    KaynakcaFormu form(sahip, !yazar.isEmpty() && !sonuclar, sonuclar && !sonuclar->empty());
    if (form.exec() != QDialog::Accepted)
        return;
    std::vector<Makale> makaleler;
    try {
        // The body is not cited: it is left out.
        auto ekle = [&](const QString &baslik, const QString &kimin) {
            // A title the store no longer finds is passed over, so the final count can be lower
            // than the number of titles.
            if (auto m = depo.BasligaGore(baslik, kimin)) {
                m->MakaleMetni.clear();
                makaleler.push_back(std::move(*m));
            }
        };
        switch (form.SecilenKapsam()) {
        case KaynakcaFormu::Yazarin:
            for (const QString &b : depo.YazarinBasliklari(yazar))
                ekle(b, yazar);
            break;
        case KaynakcaFormu::AramaSonuclari:
            for (const YazarVeBaslik &b : *sonuclar)
                ekle(b.baslik, b.yazar);
            break;
        case KaynakcaFormu::Hepsi:
            // This walk skips the lookup by title and takes Kunye() from each record directly.
            depo.HepsiniGez([&](const MakaleBaytlari &b) { makaleler.push_back(b.Kunye()); });
            break;
        }
    } catch (const Hata &h) {
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::KaynakcaYazilamadi).arg(h.Aciklama()), MesajBicimi::Unlem);
        return;
    }
    if (makaleler.empty()) {
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::KaynakcayaGirecekMakaleYok), MesajBicimi::Bilgi);
        return;
    }
    DosyaIletisimKutusu::Istek istek;
    istek.sahip = sahip;
    istek.baslik = Dizge(Dz::KaynakcaOlusturPencereBasligi);
    istek.baslangic = AyarDeposu::DiyalogBaslangici(AyarAnahtari::SonKaynakca, QStringLiteral("Kaynakça.odt"));
    istek.suzgecler = QStringList{Dizge(Dz::OpenDocumentMetniOdt), Dizge(Dz::WordBelgesiDocx), Dizge(Dz::WebSayfasiHtml), Dizge(Dz::DuzMetinTxt)};
    istek.kaydet = true;
    const QString dosya = DosyaIletisimKutusu::KaydedilecekDosya(istek);
    if (dosya.isEmpty())
        return;
    // Remembered before the writing starts, so the next dialog begins here even after a cancel or
    // an error.
    AyarDeposu::Yaz(AyarAnahtari::SonKaynakca, dosya);
    // pandoc gives no progress of its own: a busy bar, and a way out.
    QProgressDialog ilerleme(Dizge(Dz::KaynakcaOlusturuluyorMakale).arg(SayiMetni(qint64(makaleler.size()))), Dizge(Dz::VazgecDugmesi), 0, 0, sahip);
    ilerleme.setWindowTitle(Dizge(Dz::KaynakcaOlusturPencereBasligi));
    // The callback below lets events through, so the other windows must be blocked or the user
    // could act on them during the writing.
    ilerleme.setWindowModality(Qt::ApplicationModal);
    ilerleme.setMinimumDuration(400);
    bool yazildi = false;
    try {
        // The callback's answer tells the writer whether to go on. A click on the cancel button is
        // noticed only because processEvents runs before wasCanceled is read.
        yazildi = CslAtif::KaynakcaYaz(makaleler, form.StilDosyasi(), dosya, [&] {
            ilerleme.setValue(0);
            QApplication::processEvents();
            return !ilerleme.wasCanceled();
        });
    } catch (const Hata &h) {
        // The progress dialog is closed first so that it does not stand beside the message.
        ilerleme.reset();
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::KaynakcaYazilamadi).arg(h.Aciklama()), MesajBicimi::Unlem);
        return;
    }
    ilerleme.reset();
    // A false result without an exception ends quietly, with no success message.
    if (!yazildi)
        return;
    MesajKutusunuOrtala();
    if (MesajKutusu::Goster(Dizge(Dz::KaynakcaDosyasinaYazildiMakale).arg(dosya, SayiMetni(qint64(makaleler.size()))), MesajBicimi::EvetHayir | MesajBicimi::Soru)
        == MesajYaniti::Evet)
        KelimeIslemciModulu::DosyayiAc(dosya);
}
