/*
 * Collects the chosen articles, has them written as a bibliography in the chosen style and offers
 * to open the result. Control runs straight down through the form, the reading of the store, the
 * file dialog and the writing, and each stage can end it. Errors thrown while reading or writing
 * are caught here and shown, so they do not reach the caller. The texts are fetched by number from
 * the string table.
 */
#include "mainwindow/KaynakçaModülü.h"

#include "base/DizgeTablosu.h"
#include "base/DosyaİletişimKutusu.h"
#include "base/Hata.h"
#include "base/MesajKutusu.h"
#include "output/CslAtıf.h"
#include "output/KaynakçaFormu.h"
#include "output/KelimeİşlemciModülü.h"
#include "store/AyarDeposu.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>

void KaynakçaModülü::Oluştur(QWidget *sahip, MakaleDeposu &depo, const QString &yazar, const std::vector<YazarVeBaşlık> *sonuçlar)
{
    // Checked before the form is built, which would otherwise have no style to offer or no program
    // to apply it.
    if (CslAtıf::Pandoc().isEmpty() || CslAtıf::ÖnerilenBiçimler().empty()) {
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(566), MesajBiçimi::Bilgi);
        return;
    }
    // With results given, the first flag is false even if an author is selected; an empty result
    // list makes both false.
    KaynakçaFormu form(sahip, !yazar.isEmpty() && !sonuçlar, sonuçlar && !sonuçlar->empty());
    if (form.exec() != QDialog::Accepted)
        return;
    std::vector<Makale> makaleler;
    try {
        // The body is not cited: it is left out.
        auto ekle = [&](const QString &başlık, const QString &kimin) {
            // The lookup takes title and author together, and a pair that is not found adds
            // nothing.
            if (auto m = depo.BaşlığaGöre(başlık, kimin)) {
                m->MakaleMetni.clear();
                makaleler.push_back(std::move(*m));
            }
        };
        switch (form.SeçilenKapsam()) {
        case KaynakçaFormu::Yazarın:
            for (const QString &b : depo.YazarınBaşlıkları(yazar))
                ekle(b, yazar);
            break;
        case KaynakçaFormu::AramaSonuçları:
            // The pointer is not tested here: this scope must be chosen only when the form was
            // told that there are results.
            for (const YazarVeBaşlık &b : *sonuçlar)
                ekle(b.başlık, b.yazar);
            break;
        case KaynakçaFormu::Hepsi:
            depo.HepsiniGez([&](const MakaleBaytları &b) { makaleler.push_back(b.Künye()); });
            break;
        }
    } catch (const Hata &h) {
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(583).arg(h.Açıklama()), MesajBiçimi::Ünlem);
        return;
    }
    // Reached when the scope holds no article or none of its titles was found; no file name is
    // asked for then.
    if (makaleler.empty()) {
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(580), MesajBiçimi::Bilgi);
        return;
    }
    DosyaİletişimKutusu::İstek istek;
    istek.sahip = sahip;
    istek.başlık = Dizge(576);
    istek.başlangıç = AyarDeposu::DiyalogBaşlangıcı(AyarAnahtarı::SonKaynakca, QStringLiteral("Kaynakça.odt"));
    istek.süzgeçler = QStringList{Dizge(585), Dizge(586), Dizge(587), Dizge(588)};
    istek.kaydet = true;
    const QString dosya = DosyaİletişimKutusu::KaydedilecekDosya(istek);
    // An empty name means no file was chosen, and the remembered path stays as it was.
    if (dosya.isEmpty())
        return;
    AyarDeposu::Yaz(AyarAnahtarı::SonKaynakca, dosya);
    // pandoc gives no progress of its own: a busy bar, and a way out.
    QProgressDialog ilerleme(Dizge(581).arg(SayıMetni(qint64(makaleler.size()))), Dizge(377), 0, 0, sahip);
    ilerleme.setWindowTitle(Dizge(576));
    ilerleme.setWindowModality(Qt::ApplicationModal);
    // A job that finishes within 400 milliseconds does not flash a dialog.
    ilerleme.setMinimumDuration(400);
    bool yazıldı = false;
    try {
        // Called back during the writing: it refreshes the busy bar, lets a waiting click be
        // handled and returns false once the user has cancelled. How often it runs decides how
        // quickly a cancel takes effect.
        yazıldı = CslAtıf::KaynakçaYaz(makaleler, form.StilDosyası(), dosya, [&] {
            ilerleme.setValue(0);
            QApplication::processEvents();
            return !ilerleme.wasCanceled();
        });
    } catch (const Hata &h) {
        // Hides the bar before the error is shown, as the dialog object itself lives until the
        // function returns.
        ilerleme.reset();
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(583).arg(h.Açıklama()), MesajBiçimi::Ünlem);
        return;
    }
    ilerleme.reset();
    if (!yazıldı)
        return;
    MesajKutusunuOrtala();
    // The file is opened only on a yes; any other answer leaves it written and closed.
    if (MesajKutusu::Göster(Dizge(582).arg(dosya, SayıMetni(qint64(makaleler.size()))), MesajBiçimi::EvetHayır | MesajBiçimi::Soru)
        == MesajYanıtı::Evet)
        KelimeİşlemciModülü::DosyayıAç(dosya);
}
