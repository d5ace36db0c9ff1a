/*
 * Runs the import and the export of articles from the choice of file to the closing message. Each
 * path picks a file, stores it as the last one used and gives its work to AktarımıYürüt as a
 * function returning the summary. That helper owns the progress window, the busy pointer and the
 * handling of failures, so the work only reports progress and throws Hata. The import puts an
 * options window in between, and closing it without accepting ends the path with nothing imported.
 */
#include "mainwindow/AktarımModülü.h"
#include "store/AyarDeposu.h"
#include "mainwindow/AktarımSeçenekleriFormu.h"

#include "base/DizgeTablosu.h"
#include "base/DosyaİletişimKutusu.h"
#include "base/Hata.h"
#include "base/MesajKutusu.h"
#include "exchange/Aktarım.h"

#include <QDir>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScopeGuard>
#include <algorithm>

namespace {

// A window's title from a menu caption: no access key, no ellipsis.
QString PencereBaşlığı(int dizge)
{
    QString s = Dizge(dizge);
    // The title is taken from a menu string, so "&Save as..." would become "Save as".
    s.remove(QLatin1Char('&'));
    if (s.endsWith(QStringLiteral("...")))
        s.chop(3);
    return s;
}

// Long work with a progress window that can stop it (the window shows
// only when the work takes a while) and a busy pointer; then its closing
// message, or a failure's (a stop is told as it is), in a box.
void AktarımıYürüt(QWidget *sahip, const QString &başlık, int etiket, int hataDizgesi,
                   const std::function<QString(const Aktarım::İlerleme &)> &iş)
{
    QString sonuç;
    // Holds for success and for a stop; the catch block changes it for other failures.
    int biçim = MesajBiçimi::Bilgi;
    try {
        QProgressDialog pencere(Dizge(etiket), Dizge(377), 0, 1000, sahip);
        pencere.setWindowTitle(başlık);
        pencere.setWindowModality(Qt::WindowModal);
        pencere.setMinimumDuration(400);
        // Reaching 1000 must not close or reset the window, because the work may go on after its
        // last progress report.
        pencere.setAutoClose(false);
        pencere.setAutoReset(false);
        pencere.setValue(0);
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        // Declared after the window, so the pointer is restored first and then the window goes,
        // whether the work returns or throws.
        const auto bitti = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        sonuç = iş([&pencere](qint64 yapılan, qint64 toplam) {
            // The bar counts in thousandths: 3 of 8 gives 375. A total of 0 leaves it at 0, and
            // more than the total is held at 1000.
            pencere.setValue(toplam > 0 ? int(std::min<qint64>(1000, yapılan * 1000 / toplam)) : 0);
            // Lets the window redraw and the cancel button be pressed while this thread is busy;
            // the answer below then tells the work whether to go on.
            QCoreApplication::processEvents();
            return !pencere.wasCanceled();
        });
    } catch (const Hata &h) {
        // A stop by the user is not told as a failure: its own text is shown alone, without the
        // hataDizgesi sentence around it.
        const bool durduruldu = h.Numara() == HataNumarası::KullanıcıKesti;
        sonuç = durduruldu ? h.Açıklama() : QString(Dizge(hataDizgesi)).arg(h.Açıklama());
        biçim = durduruldu ? MesajBiçimi::Bilgi : MesajBiçimi::Ünlem;
    }
    // Reached on success and failure alike, after the progress window has been destroyed with the
    // try block.
    MesajKutusunuOrtala();
    MesajKutusu::Göster(sonuç, biçim);
}

} // namespace

void AktarımModülü::İçeAktar(QWidget *sahip, MakaleDeposu &depo, const std::function<void()> &sonra)
{
    DosyaİletişimKutusu::İstek istek;
    istek.sahip = sahip;
    istek.başlık = PencereBaşlığı(116);
    istek.başlangıç = AyarDeposu::DiyalogBaşlangıcı(AyarAnahtarı::SonIceAktarilan);
    istek.süzgeçler = QStringList{Dizge(118), Dizge(119), Dizge(121), Dizge(122), Dizge(123)};
    const QString dosya = DosyaİletişimKutusu::AçılacakDosya(istek);
    if (dosya.isEmpty())
        return;
    // Stored before the options are asked, so a cancelled import still moves the next dialog's
    // starting point.
    AyarDeposu::Yaz(AyarAnahtarı::SonIceAktarilan, dosya);
    Aktarım::Seçenekler seçenekler;
    {
        AktarımSeçenekleriFormu pencere(dosya, sahip);
        if (pencere.exec() != QDialog::Accepted)
            return;
        // Copied out here because the window ends with this block, before the work begins.
        seçenekler = pencere.Seçenekler();
    }
    // The locals may be captured by reference, as the function is called only while AktarımıYürüt
    // runs.
    AktarımıYürüt(sahip, istek.başlık, 124, 128, [&](const Aktarım::İlerleme &ilerleme) {
        const Aktarım::Sonuç sonuç = Aktarım::İçeAktar(depo, dosya, seçenekler, ilerleme);
        // Runs only if the import returned without throwing, and while the progress window is
        // still open.
        sonra();
        QString özet = Aktarım::Özet(sonuç);
        // An empty path from RaporuYaz means there is no list to point to, so the line is left
        // out.
        if (const QString rapor = Aktarım::RaporuYaz(sonuç); !rapor.isEmpty())
            özet += QStringLiteral("\nBütün liste: %1").arg(rapor);
        return QString(Dizge(127)).arg(özet);
    });
}

void AktarımModülü::DışaAktar(QWidget *sahip, MakaleDeposu &depo)
{
    DosyaİletişimKutusu::İstek istek;
    istek.sahip = sahip;
    istek.başlık = PencereBaşlığı(117);
    istek.başlangıç = AyarDeposu::DiyalogBaşlangıcı(AyarAnahtarı::SonDisaAktarilan, QStringLiteral("Makaleler.csv"));
    istek.süzgeçler = QStringList{Dizge(121), Dizge(122), Dizge(123)};
    const QString dosya = DosyaİletişimKutusu::KaydedilecekDosya(istek);
    if (dosya.isEmpty())
        return;
    AyarDeposu::Yaz(AyarAnahtarı::SonDisaAktarilan, dosya);
    // Asks nothing more once the file is known; the export's result goes straight into the
    // summary, which is the closing message.
    AktarımıYürüt(sahip, istek.başlık, 126, 129, [&](const Aktarım::İlerleme &ilerleme) {
        return Aktarım::DışaAktarmaÖzeti(Aktarım::DışaAktar(depo, dosya, ilerleme), dosya);
    });
}
