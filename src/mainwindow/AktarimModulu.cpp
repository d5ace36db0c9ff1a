/*
 * Leads the user through an import or an export of articles. Both paths ask for a file, remember
 * it in the settings and hand the work as a function to AktarimiYurut, which runs it under a
 * progress window and shows the text it returns. The import also asks for its options before any
 * work starts. Leaving a dialog without a choice ends the path silently, while a Hata thrown by
 * the work is turned into a message.
 */
#include "mainwindow/AktarimModulu.h"
#include "config/AyarDeposu.h"
#include "mainwindow/AktarimSecenekleriFormu.h"

#include "base/DizgeTablosu.h"
#include "ui/DosyaIletisimKutusu.h"
#include "base/Hata.h"
#include "ui/MesajKutusu.h"
#include "exchange/Aktarim.h"

#include <QDir>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScopeGuard>
#include <algorithm>

namespace {

// A window's title from a menu caption: no access key, no ellipsis.
QString PencereBasligi(Dz dizge)
{
    QString s = Dizge(dizge);
    // A caption such as "&Open..." becomes "Open"; only three separate dots at the end are cut.
    s.remove(QLatin1Char('&'));
    if (s.endsWith(QStringLiteral("...")))
        s.chop(3);
    return s;
}

// Long work with a progress window that can stop it (the window shows
// only when the work takes a while) and a busy pointer; then its closing
// message, or a failure's (a stop is told as it is), in a box.
void AktarimiYurut(QWidget *sahip, const QString &baslik, Dz etiket, Dz hataDizgesi,
                   const std::function<QString(const Aktarim::Ilerleme &)> &is)
{
    QString sonuc;
    // Stays so on success and on a stop; only a real failure changes it to Unlem.
    int bicim = MesajBicimi::Bilgi;
    try {
        QProgressDialog pencere(Dizge(etiket), Dizge(Dz::VazgecDugmesi), 0, 1000, sahip);
        pencere.setWindowTitle(baslik);
        pencere.setWindowModality(Qt::WindowModal);
        pencere.setMinimumDuration(400);
        // Without these two settings the window would reset and hide itself on reaching 1000,
        // though the work may still have steps to do after that.
        pencere.setAutoClose(false);
        pencere.setAutoReset(false);
        pencere.setValue(0);
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        // Restores the pointer on every way out of the block, a thrown Hata included, so the
        // message box below never appears under a busy pointer.
        const auto bitti = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        sonuc = is([&pencere](qint64 yapilan, qint64 toplam) {
            // Progress is scaled to thousandths: 250 of 2000 gives 125. An unknown total of 0
            // shows 0 instead of dividing by it, and the cap holds the bar at 1000 if more is done
            // than was announced.
            pencere.setValue(toplam > 0 ? int(std::min<qint64>(1000, yapilan * 1000 / toplam)) : 0);
            // The work runs on this thread, so the cancel click is seen only if events are handled
            // here. The false returned afterwards asks the work to stop.
            QCoreApplication::processEvents();
            return !pencere.wasCanceled();
        });
    } catch (const Hata &h) {
        // A stop comes back as a Hata with its own number. Its text is shown as it is, while other
        // failures are set into hataDizgesi.
        const bool durduruldu = h.Numara() == HataNumarasi::KullaniciKesti;
        sonuc = durduruldu ? h.Aciklama() : QString(Dizge(hataDizgesi)).arg(h.Aciklama());
        bicim = durduruldu ? MesajBicimi::Bilgi : MesajBicimi::Unlem;
    }
    // By now the progress window is gone, since it lived inside the try block.
    MesajKutusunuOrtala();
    MesajKutusu::Goster(sonuc, bicim);
}

} // namespace

void AktarimModulu::IceAktar(QWidget *sahip, MakaleDeposu &depo, const std::function<void()> &sonra)
{
    DosyaIletisimKutusu::Istek istek;
    istek.sahip = sahip;
    istek.baslik = PencereBasligi(Dz::IceAktarMenusu);
    istek.baslangic = AyarDeposu::DiyalogBaslangici(AyarAnahtari::SonIceAktarilan);
    istek.suzgecler = QStringList{Dizge(Dz::OkunabilenButunDosyalarMdb), Dizge(Dz::JetVeAccessVeritabanlari), Dizge(Dz::CSVDosyalariCsv),
                                  Dizge(Dz::BibTeXDosyalariBib),         Dizge(Dz::RISDosyalariRis),           Dizge(Dz::CslJsonDosyalari),
                                  Dizge(Dz::EndNoteXmlDosyalari),        Dizge(Dz::WosDosyalari)};
    const QString dosya = DosyaIletisimKutusu::AcilacakDosya(istek);
    if (dosya.isEmpty())
        return;
    // Remembered as soon as it is chosen, so the next dialog starts from it even if the options
    // are cancelled.
    AyarDeposu::Yaz(AyarAnahtari::SonIceAktarilan, dosya);
    Aktarim::Secenekler secenekler;
    {
        // The inner block destroys the options window before the progress window opens; the chosen
        // options are copied out first.
        AktarimSecenekleriFormu pencere(dosya, sahip);
        if (pencere.exec() != QDialog::Accepted)
            return;
        secenekler = pencere.Secenekler();
    }
    // Capturing by reference holds because AktarimiYurut calls the function before it returns,
    // while these locals are still alive.
    AktarimiYurut(sahip, istek.baslik, Dz::MakalelerOkunuyor, Dz::IceAktarilamadiKoleksiyonDegismedi, [&](const Aktarim::Ilerleme &ilerleme) {
        const Aktarim::Sonuc sonuc = Aktarim::IceAktar(depo, dosya, secenekler, ilerleme);
        sonra();
        QString ozet = Aktarim::Ozet(sonuc);
        // The line about the full list is added only when RaporuYaz gives back a path.
        if (const QString rapor = Aktarim::RaporuYaz(sonuc); !rapor.isEmpty())
            ozet += Dizge(Dz::ButunListe).arg(rapor);
        return QString(Dizge(Dz::IceAktarmaBitti)).arg(ozet);
    });
}

void AktarimModulu::DisaAktar(QWidget *sahip, MakaleDeposu &depo)
{
    DosyaIletisimKutusu::Istek istek;
    istek.sahip = sahip;
    istek.baslik = PencereBasligi(Dz::DisaAktar);
    istek.baslangic = AyarDeposu::DiyalogBaslangici(AyarAnahtari::SonDisaAktarilan, QStringLiteral("Makaleler.csv"));
    istek.suzgecler = QStringList{Dizge(Dz::CSVDosyalariCsv), Dizge(Dz::BibTeXDosyalariBib), Dizge(Dz::RISDosyalariRis), Dizge(Dz::CslJsonDosyalari)};
    const QString dosya = DosyaIletisimKutusu::KaydedilecekDosya(istek);
    if (dosya.isEmpty())
        return;
    AyarDeposu::Yaz(AyarAnahtari::SonDisaAktarilan, dosya);
    // With no options to ask for, the work starts as soon as the file is chosen, and the summary
    // is made from the export's result and the file name.
    AktarimiYurut(sahip, istek.baslik, Dz::MakalelerYaziliyor, Dz::DisaAktarilamadi, [&](const Aktarim::Ilerleme &ilerleme) {
        return Aktarim::DisaAktarmaOzeti(Aktarim::DisaAktar(depo, dosya, ilerleme), dosya);
    });
}
