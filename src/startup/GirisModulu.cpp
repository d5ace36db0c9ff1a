#include "startup/GirisModulu.h"
#include "store/Yedekler.h"

#include "base/DizgeTablosu.h"
#include "base/DosyaIslemleri.h"
#include "ui/MesajKutusu.h"
#include "base/Urun.h"
#include "info/KarsilamaFormu.h"
#include "mainwindow/AnaForm.h"
#include "startup/SonlandirmaSinyali.h"
#include "startup/TekKopya.h"
#include "config/AyarDeposu.h"
#include "store/KoleksiyonDenetimi.h"
#include "store/KoleksiyonKurulumu.h"
#include "serverstore/SunucuDeposu.h"
#include "store/VeritabaniModulu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// How long a second start waits for the first copy to answer.
constexpr int BaskaKopyaBeklemeMs = 10000;
std::unique_ptr<TekKopya> tekKopya_;
std::unique_ptr<AnaForm> anaForm_;

// A step of the entry sequence: an error of number 5 is passed over, any
// other ends in the fatal report.
template <typename F> void Adim(F &&adim)
{
    try {
        adim();
    } catch (const Hata &h) {
        if (h.Numara() != HataNumarasi::GecersizCagri)
            BeklenmeyenHataBildir(h);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

[[noreturn]] void IletiyleBitir(const QString &ileti)
{
    MesajKutusunuOrtala();
    MesajKutusu::Goster(ileti, MesajBicimi::Dur | MesajBicimi::Tamam);
    SureciBitir(1);
}

[[noreturn]] void IletiyleBitir(Dz ileti)
{
    IletiyleBitir(Dizge(ileti));
}

// A missing Makale.mde is named; with backups, the newest is offered, as
// `dervana-kur --geri-yukle` would restore it. The start holds the lock.
void EksikVeritabaniniGeriYukle(const QString &programKlasoru)
{
    const QString yol = QDir::cleanPath(QDir(programKlasoru).absoluteFilePath(VeritabaniModulu::VeritabaniDosyasi));
    const std::vector<Yedekler::Yedek> yedekler = Yedekler::Liste(programKlasoru);
    if (yedekler.empty())
        IletiyleBitir(Dizge(Dz::VeritabaniDosyasiBulunamadiProgram).arg(yol));
    const Yedekler::Yedek &en = yedekler.front();
    const QString sayi = en.makaleSayisi ? SayiMetni(qint64(*en.makaleSayisi)) : QStringLiteral("?");
    MesajKutusunuOrtala();
    const int yanit = MesajKutusu::Goster(Dizge(Dz::VeritabaniDosyasiBulunamadiEn).arg(yol, QLocale(QLocale::Turkish, QLocale::Turkey).toString(en.tarih, QLocale::LongFormat), sayi, en.yol),
                                          MesajBicimi::Soru | MesajBicimi::EvetHayir);
    if (yanit != MesajYaniti::Evet)
        IletiyleBitir(Dizge(Dz::VeritabaniDosyasiBulunamadiProgram).arg(yol));
    try {
        Yedekler::GeriYukle(programKlasoru, en.yol, Kimlikler::Yukle(programKlasoru), QDate::currentDate(), nullptr, true);
    } catch (const Hata &h) {
        IletiyleBitir(Dizge(Dz::YedekGeriYuklenemediProgram).arg(h.Aciklama()));
    }
}

// Settings that cannot be written, or that someone else could have put
// there, are not used: say so once, with the path.
void AyarlarYazilabilirMi()
{
    if (const QString yer = AyarDeposu::GuvenilmeyenYer(); !yer.isEmpty()) {
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::AyarlarDosyasiYaDa).arg(yer), MesajBicimi::Unlem | MesajBicimi::Tamam);
        return;
    }
    const QString klasor = QFileInfo(AyarDeposu::DosyaYolu()).absolutePath();
    bool yapildi = true;
    try {
        DosyaIslemleri::SahibineOzelKlasor(klasor);
    } catch (const Hata &) {
        yapildi = false;
    }
    if (yapildi && QFileInfo(klasor).isWritable())
        return;
    MesajKutusunuOrtala();
    MesajKutusu::Goster(Dizge(Dz::AyarlarinizKaydedilemeyecekKlasoruneYazilamiyor).arg(klasor), MesajBicimi::Unlem | MesajBicimi::Tamam);
}

// On X11 the window is mapped some events after show(), and only then can
// it paint: wait for that (briefly), then paint it at once.
void KarsilamayiBoya(QWidget *karsilama)
{
    QElapsedTimer sure;
    sure.start();
    while (karsilama->windowHandle() && !karsilama->windowHandle()->isExposed() && sure.elapsed() < 3000) {
        QTimer::singleShot(20, karsilama, [] {});
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    karsilama->repaint();
    QCoreApplication::processEvents();
}

std::optional<int> PencereyiAc(QPointer<KarsilamaFormu> karsilama, bool yerel);
void SonlandirmaKur();

// "--sunucu BAĞLANTI" (or "--sunucu=BAĞLANTI"): a server collection to open
// instead of the folder's.
QString SunucuSecenegi()
{
    const QStringList arg = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arg.size(); ++i) {
        if (arg[i] == QLatin1String("--sunucu") && i + 1 < arg.size())
            return arg[i + 1].trimmed();
        if (arg[i].startsWith(QLatin1String("--sunucu=")))
            return arg[i].mid(9).trimmed();
    }
    return {};
}

} // namespace

void BaslangicNesneleriniBirak()
{
    anaForm_.reset();
    tekKopya_.reset();
}

std::optional<int> Baslangic(const QString &programinKlasoru)
{
    DosyaIslemleri::EvKlasorunuKur();

    // The collection is the key: a copy that works on it holds its lock, and
    // a second start never opens it. It asks the first to come forward; one
    // that does not answer (stopped, or still starting) is told of.
    // Beside the program when a collection is there, else the user's own.
    QString klasor = VeritabaniModulu::KoleksiyonKlasoru(programinKlasoru);
    const bool kullanicininKi = klasor == VeritabaniModulu::KullanicininKlasoru();
    if (kullanicininKi) {
        try {
            klasor = VeritabaniModulu::KullanicininKlasorunuHazirla();
        } catch (const Hata &h) {
            IletiyleBitir(h.Aciklama());
        }
    }
    // A server collection, named on the command line or by the folder's
    // Makale.sunucu, is shared by any number of copies: no lock. The file
    // is read only once the folder has passed its checks.
    QString sunucu = SunucuSecenegi();
    if (sunucu.isEmpty() && QFileInfo::exists(QDir(klasor).filePath(VeritabaniModulu::SunucuDosyasi))) {
        if (const QString sorun = KoleksiyonDenetimi::Sorun(klasor); !sorun.isEmpty())
            IletiyleBitir(sorun);
        sunucu = VeritabaniModulu::SunucuBaglantisi(klasor);
    }
    const bool sunucuda = !sunucu.isEmpty();
    tekKopya_ = std::make_unique<TekKopya>(klasor);
    if (!sunucuda && !tekKopya_->Kilitle()) {
        if (tekKopya_->CalisaniOneGetir(BaskaKopyaBeklemeMs))
            return 0;
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::BuKoleksiyonBaskaBir).arg(QDir(klasor).absolutePath()), MesajBicimi::Unlem | MesajBicimi::Tamam);
        return 1;
    }

    // The opening's password checks begin now, beside the splash and the
    // checks; a folder that fails these is refused below, unread.
    if (!sunucuda && KoleksiyonDenetimi::Sorun(klasor).isEmpty())
        VeritabaniModulu::OzetleriOndenBaslat(klasor, Kimlikler::Yukle(klasor));

    QCoreApplication::setOrganizationName(AyarDeposu::Kurulus);
    QCoreApplication::setApplicationName(AyarDeposu::Uygulama);
    const QString programKlasoru = KlasorYoluTamamla(klasor);

    QPointer<KarsilamaFormu> karsilama = new KarsilamaFormu;
    karsilama->show();
    KarsilamayiBoya(karsilama);

    if (sunucuda) {
        AyarlarYazilabilirMi();
        try {
            SunucuDeposu::KoleksiyonOlarakAc(sunucu);
        } catch (const Hata &h) {
            IletiyleBitir(h.Aciklama());
        }
        return PencereyiAc(karsilama, false);
    }

    // A first start in the user's folder begins an empty collection there.
    if (kullanicininKi && !DosyaVarMi(programKlasoru + VeritabaniModulu::VeritabaniDosyasi)
        && !DosyaVarMi(programKlasoru + VeritabaniModulu::HesapDosyasi))
        Adim([&] { KoleksiyonKurulumu::BosKoleksiyonOlustur(programKlasoru, Kimlikler::Yukle(programKlasoru)); });
    if (!DosyaVarMi(programKlasoru + VeritabaniModulu::VeritabaniDosyasi))
        EksikVeritabaniniGeriYukle(programKlasoru);
    if (!DosyaVarMi(programKlasoru + VeritabaniModulu::HesapDosyasi))
        IletiyleBitir(Dz::ProgramIcinGerekliBir);
    if (const QString sorun = KoleksiyonDenetimi::Sorun(programKlasoru); !sorun.isEmpty())
        IletiyleBitir(sorun);
    AyarlarYazilabilirMi();

    // A missing or stale search index is built behind the window.
    Adim([&] { VeritabaniModulu::VeritabaniniAc(programKlasoru, Kimlikler::Yukle(programKlasoru), Veritabani::DizinKurulusu::Arkada); });
    if (VeritabaniModulu::DiskDoluAcildi()) {
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::KoleksiyonunDiskindeHicYer).arg(QDir(programKlasoru).absolutePath()), MesajBicimi::Unlem | MesajBicimi::Tamam);
    }

    return PencereyiAc(karsilama, true);
}

namespace {

std::optional<int> PencereyiAc(QPointer<KarsilamaFormu> karsilama, bool yerel)
{
    Adim([&] {
        anaForm_ = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
        anaForm_->KarsilamayiKapatinca(karsilama);
        anaForm_->Goster(true);
    });
    if (!yerel) {
        SonlandirmaKur();
        return std::nullopt;
    }
    anaForm_->DiziniKur();
    // The copy beside the collection is made while the user works; a
    // backup that fails is told in the window, once.
    VeritabaniModulu::KopyayiBaslat([oturum = VeritabaniModulu::Oturum()](const QString &neden) {
        QMetaObject::invokeMethod(
            qApp,
            [neden, oturum] {
                if (oturum == VeritabaniModulu::Oturum())
                    MesajKutusu::Goster(Dizge(Dz::BugununYedegiAlinamadiEski).arg(neden), MesajBicimi::Unlem | MesajBicimi::Tamam);
            },
            Qt::QueuedConnection);
    });
    tekKopya_->Dinle([] {
        if (anaForm_)
            anaForm_->OneGetir();
    });
    SonlandirmaKur();
    return std::nullopt;
}

void SonlandirmaKur()
{
    // Ended from outside: the closing sequence, as the task manager's end.
    SonlandirmaSinyali::Kur([] {
        if (anaForm_)
            anaForm_->Kapat(AnaForm::GorevYoneticisi);
    });
    // The end of the session: the closing sequence, asking only where the
    // session manager lets the program talk to the user.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, anaForm_.get(), [](QSessionManager &yonetici) {
        const bool sorulabilir = yonetici.allowsInteraction();
        const bool kaldi = anaForm_ && !anaForm_->OturumBitiyor(sorulabilir);
        if (sorulabilir)
            yonetici.release();
        if (kaldi)
            yonetici.cancel();
    });
}

} // namespace
