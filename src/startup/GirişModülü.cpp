#include "startup/GirişModülü.h"
#include "store/Yedekler.h"

#include "base/DizgeTablosu.h"
#include "base/Dosyaİşlemleri.h"
#include "base/MesajKutusu.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "base/Ürün.h"
#include "info/KarşılamaFormu.h"
#include "mainwindow/AnaForm.h"
#include "startup/SonlandırmaSinyali.h"
#include "startup/TekKopya.h"
#include "startup/XPModülü.h"
#include "store/AyarDeposu.h"
#include "store/KoleksiyonDenetimi.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/VeritabanıModülü.h"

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
constexpr int BaşkaKopyaBeklemeMs = 10000;
std::unique_ptr<TekKopya> tekKopya_;
std::unique_ptr<AnaForm> anaForm_;

// A step of the entry sequence: an error of number 5 is passed over, any
// other ends in the fatal report.
template <typename F> void Adım(F &&adım)
{
    try {
        adım();
    } catch (const Hata &h) {
        if (h.Numara() != HataNumarası::GeçersizÇağrı)
            BeklenmeyenHataBildir(h);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

[[noreturn]] void İletiyleBitir(const QString &ileti)
{
    MesajKutusunuOrtala();
    MesajKutusu::Göster(ileti, MesajBiçimi::Dur | MesajBiçimi::Tamam);
    SüreciBitir(1);
}

[[noreturn]] void İletiyleBitir(int ileti)
{
    İletiyleBitir(Dizge(ileti));
}

// A missing Makale.mde is named; with backups, the newest is offered, as
// `dervana-kur --geri-yukle` would restore it. The start holds the lock.
void EksikVeritabanınıGeriYükle()
{
    using namespace OrtakDeğişkenlerModülü;
    const QString yol = QDir::cleanPath(QDir(ProgramKlasörü).absoluteFilePath(VeritabanıModülü::VeritabanıDosyası));
    const std::vector<Yedekler::Yedek> yedekler = Yedekler::Liste(ProgramKlasörü);
    if (yedekler.empty())
        İletiyleBitir(Dizge(41).arg(yol));
    const Yedekler::Yedek &en = yedekler.front();
    const QString sayı = en.makaleSayısı ? SayıMetni(qint64(*en.makaleSayısı)) : QStringLiteral("?");
    MesajKutusunuOrtala();
    const int yanıt = MesajKutusu::Göster(Dizge(42).arg(yol, QLocale(QLocale::Turkish, QLocale::Turkey).toString(en.tarih, QLocale::LongFormat), sayı, en.yol),
                                          MesajBiçimi::Soru | MesajBiçimi::EvetHayır);
    if (yanıt != MesajYanıtı::Evet)
        İletiyleBitir(Dizge(41).arg(yol));
    try {
        Yedekler::GeriYükle(ProgramKlasörü, en.yol, Kimlikler::Yükle(ProgramKlasörü), QDate::currentDate(), nullptr, true);
    } catch (const Hata &h) {
        İletiyleBitir(Dizge(43).arg(h.Açıklama()));
    }
}

// Settings that cannot be written, or that someone else could have put
// there, are not used: say so once, with the path.
void AyarlarYazılabilirMi()
{
    if (const QString yer = AyarDeposu::GüvenilmeyenYer(); !yer.isEmpty()) {
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(52).arg(yer), MesajBiçimi::Ünlem | MesajBiçimi::Tamam);
        return;
    }
    const QString klasör = QFileInfo(AyarDeposu::DosyaYolu()).absolutePath();
    bool yapıldı = true;
    try {
        Dosyaİşlemleri::SahibineÖzelKlasör(klasör);
    } catch (const Hata &) {
        yapıldı = false;
    }
    if (yapıldı && QFileInfo(klasör).isWritable())
        return;
    MesajKutusunuOrtala();
    MesajKutusu::Göster(Dizge(50).arg(klasör), MesajBiçimi::Ünlem | MesajBiçimi::Tamam);
}

// On X11 the window is mapped some events after show(), and only then can
// it paint: wait for that (briefly), then paint it at once.
void KarşılamayıBoya(QWidget *karşılama)
{
    QElapsedTimer süre;
    süre.start();
    while (karşılama->windowHandle() && !karşılama->windowHandle()->isExposed() && süre.elapsed() < 3000) {
        QTimer::singleShot(20, karşılama, [] {});
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    karşılama->repaint();
    QCoreApplication::processEvents();
}

std::optional<int> PencereyiAç(QPointer<KarşılamaFormu> karşılama, bool yerel);
void SonlandırmaKur();

// "--sunucu BAĞLANTI" (or "--sunucu=BAĞLANTI"): a server collection to open
// instead of the folder's.
QString SunucuSeçeneği()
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

std::optional<SürümBilgisi> PlatformSürümünüSor()
{
    return SürümBilgisi{};   // not of the NT family
}

bool SürümUygunMu(const SürümBilgisi &bilgi)
{
    OrtakDeğişkenlerModülü::NTSistemi = bilgi.platform == SürümBilgisi::NT;
    if (!OrtakDeğişkenlerModülü::NTSistemi)
        return true;
    if (bilgi.büyük > 4)
        return true;
    if (bilgi.büyük < 4)
        return false;
    const QString paket = bilgi.servisPaketi.left(bilgi.servisPaketi.indexOf(QChar(0)));
    return !(paket.isEmpty() || paket == QStringLiteral("Service Pack 1") || paket == QStringLiteral("Service Pack 2"));
}

void WindowsSürümünüDenetle(const std::function<std::optional<SürümBilgisi>()> &sor)
{
    const std::optional<SürümBilgisi> bilgi = sor();
    if (!bilgi)
        İletiyleBitir(25);
    if (!SürümUygunMu(*bilgi))
        İletiyleBitir(30);
}

void BaşlangıçNesneleriniBırak()
{
    anaForm_.reset();
    tekKopya_.reset();
}

std::optional<int> Başlangıç(const QString &programınKlasörü)
{
    using namespace OrtakDeğişkenlerModülü;
    Dosyaİşlemleri::EvKlasörünüKur();
    Adım([] { OrtakDenetimleriBaşlat(); });
    AnaPencereBaşlığı = AnaPencereBaşlığınıOluştur();

    // The collection is the key: a copy that works on it holds its lock, and
    // a second start never opens it. It asks the first to come forward; one
    // that does not answer (stopped, or still starting) is told of.
    // Beside the program when a collection is there, else the user's own.
    QString klasör = VeritabanıModülü::KoleksiyonKlasörü(programınKlasörü);
    const bool kullanıcınınKi = klasör == VeritabanıModülü::KullanıcınınKlasörü();
    if (kullanıcınınKi) {
        try {
            klasör = VeritabanıModülü::KullanıcınınKlasörünüHazırla();
        } catch (const Hata &h) {
            İletiyleBitir(h.Açıklama());
        }
    }
    // A server collection, named on the command line or by the folder's
    // Makale.sunucu, is shared by any number of copies: no lock. The file
    // is read only once the folder has passed its checks.
    QString sunucu = SunucuSeçeneği();
    if (sunucu.isEmpty() && QFileInfo::exists(QDir(klasör).filePath(VeritabanıModülü::SunucuDosyası))) {
        if (const QString sorun = KoleksiyonDenetimi::Sorun(klasör); !sorun.isEmpty())
            İletiyleBitir(sorun);
        sunucu = VeritabanıModülü::SunucuBağlantısı(klasör);
    }
    const bool sunucuda = !sunucu.isEmpty();
    tekKopya_ = std::make_unique<TekKopya>(klasör);
    if (!sunucuda && !tekKopya_->Kilitle()) {
        if (tekKopya_->ÇalışanıÖneGetir(BaşkaKopyaBeklemeMs))
            return 0;
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(36).arg(QDir(klasör).absolutePath()), MesajBiçimi::Ünlem | MesajBiçimi::Tamam);
        return 1;
    }

    // The opening's password checks begin now, beside the splash and the
    // checks; a folder that fails these is refused below, unread.
    if (!sunucuda && KoleksiyonDenetimi::Sorun(klasör).isEmpty())
        VeritabanıModülü::ÖzetleriÖndenBaşlat(klasör, Kimlikler::Yükle(klasör));

    AyarUygulamaAdı = AyarDeposu::Kuruluş + QLatin1Char('\\') + Dizge(5);
    QCoreApplication::setOrganizationName(AyarDeposu::Kuruluş);
    QCoreApplication::setApplicationName(AyarDeposu::Uygulama);
    ProgramKlasörü = KlasörYoluTamamla(klasör);

    QPointer<KarşılamaFormu> karşılama = new KarşılamaFormu;
    karşılama->show();
    KarşılamayıBoya(karşılama);

    WindowsSürümünüDenetle();

    if (sunucuda) {
        AyarlarYazılabilirMi();
        try {
            VeritabanıModülü::SunucuyuAç(sunucu);
        } catch (const Hata &h) {
            İletiyleBitir(h.Açıklama());
        }
        return PencereyiAç(karşılama, false);
    }

    // A first start in the user's folder begins an empty collection there.
    if (kullanıcınınKi && !DosyaVarMı(ProgramKlasörü + VeritabanıModülü::VeritabanıDosyası)
        && !DosyaVarMı(ProgramKlasörü + VeritabanıModülü::HesapDosyası))
        Adım([] { KoleksiyonKurulumu::BoşKoleksiyonOluştur(ProgramKlasörü, Kimlikler::Yükle(ProgramKlasörü)); });
    if (!DosyaVarMı(ProgramKlasörü + VeritabanıModülü::VeritabanıDosyası))
        EksikVeritabanınıGeriYükle();
    if (!DosyaVarMı(ProgramKlasörü + VeritabanıModülü::HesapDosyası))
        İletiyleBitir(45);
    if (const QString sorun = KoleksiyonDenetimi::Sorun(ProgramKlasörü); !sorun.isEmpty())
        İletiyleBitir(sorun);
    AyarlarYazılabilirMi();

    // A missing or stale search index is built behind the window.
    Adım([] { VeritabanıModülü::VeritabanınıAç(ProgramKlasörü, Kimlikler::Yükle(ProgramKlasörü), Veritabanı::DizinKuruluşu::Arkada); });
    if (VeritabanıModülü::DiskDoluAçıldı()) {
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(55).arg(QDir(ProgramKlasörü).absolutePath()), MesajBiçimi::Ünlem | MesajBiçimi::Tamam);
    }

    return PencereyiAç(karşılama, true);
}

namespace {

std::optional<int> PencereyiAç(QPointer<KarşılamaFormu> karşılama, bool yerel)
{
    Adım([&] {
        anaForm_ = std::make_unique<AnaForm>();
        anaForm_->KarşılamayıKapatınca(karşılama);
        anaForm_->Göster(true);
    });
    if (!yerel) {
        SonlandırmaKur();
        return std::nullopt;
    }
    anaForm_->DiziniKur();
    // The copy beside the collection is made while the user works; a
    // backup that fails is told in the window, once.
    VeritabanıModülü::KopyayıBaşlat([oturum = VeritabanıModülü::Oturum()](const QString &neden) {
        QMetaObject::invokeMethod(
            qApp,
            [neden, oturum] {
                if (oturum == VeritabanıModülü::Oturum())
                    MesajKutusu::Göster(Dizge(54).arg(neden), MesajBiçimi::Ünlem | MesajBiçimi::Tamam);
            },
            Qt::QueuedConnection);
    });
    tekKopya_->Dinle([] {
        if (anaForm_)
            anaForm_->ÖneGetir();
    });
    SonlandırmaKur();
    return std::nullopt;
}

void SonlandırmaKur()
{
    // Ended from outside: the closing sequence, as the task manager's end.
    SonlandırmaSinyali::Kur([] {
        if (anaForm_)
            anaForm_->Kapat(AnaForm::GörevYöneticisi);
    });
    // The end of the session: the closing sequence, asking only where the
    // session manager lets the program talk to the user.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, anaForm_.get(), [](QSessionManager &yönetici) {
        const bool sorulabilir = yönetici.allowsInteraction();
        const bool kaldı = anaForm_ && !anaForm_->OturumBitiyor(sorulabilir);
        if (sorulabilir)
            yönetici.release();
        if (kaldı)
            yönetici.cancel();
    });
}

} // namespace
