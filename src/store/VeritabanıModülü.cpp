#include "store/VeritabanıModülü.h"

#include "accounts/ParolaÖzeti.h"

#include "base/DizgeTablosu.h"
#include "base/Dosyaİşlemleri.h"
#include "base/MesajKutusu.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "store/KoleksiyonKopyası.h"
#include "store/SqliteBağlantısı.h"
#include "store/SunucuDeposu.h"
#include "store/Veritabanı.h"
#include "store/Yedekler.h"
#include "store/ÇalışmaAlanı.h"

#include <QDir>
#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <atomic>
#include <memory>
#include <thread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <fcntl.h>

namespace {

VeritabanıModülü::SıkıştırmaKancası kanca_;
Kimlikler kimlikler_;
QString klasör_;
bool diskDolu_ = false;   // opened in the owner's session: the reader account could not be written
std::atomic<quint64> oturum_{0};
std::unique_ptr<SunucuDeposu> sunucu_;

void Kanca(const char *adım)
{
    if (kanca_)
        kanca_(adım);
}

qint64 Pragma(SqliteBağlantısı &bağlantı, const char *sql)
{
    auto k = bağlantı.Hazırla(sql);
    return k.Adım() ? k.Tamsayı(0) : -1;
}

constexpr qint64 EnAzGeriAlınan = qint64(1) << 20;

// A rewrite pays when a tenth of the file or more, and a megabyte at least, is free: whole free
// pages, and the room that deleted rows left inside pages still in use
// (deletes spread over the table free few whole pages). The room in the
// few pages of a small table stays after any rewrite, so it does not
// count. Or when the file still has the small pages of earlier versions.
bool YenidenYazmayaDeğer(SqliteBağlantısı &bağlantı)
{
    const qint64 sayfa = Pragma(bağlantı, "PRAGMA page_size");
    if (sayfa != Veritabanı::SayfaBoyutu)
        return true;
    // The store counts the bytes of what it deleted; only a file that does
    // not say (a copy, an earlier version) is measured page by page.
    const bool sayaçVar = bağlantı.TabloVarMı("Bakim");
    qint64 içte = sayaçVar ? Pragma(bağlantı, "SELECT SilinenBayt FROM Bakim LIMIT 1") : -1;
    if (içte < 0) {
        içte = Pragma(bağlantı, "SELECT ifnull(sum(unused), 0) FROM dbstat WHERE aggregate = TRUE AND pageno > 4");
        // Measured once: from here on the store adds what it deletes, so
        // the next closing need not read every page again. Only into a
        // file we wrote last, and stamped, so its next opening still
        // trusts its index.
        if (sayaçVar && içte >= 0 && bağlantı.DamgasıTutuyor()) {
            bağlantı.DamgaKoy(true);
            SqliteİşlemKapsamı işlem(bağlantı);
            auto k = bağlantı.Hazırla("UPDATE Bakim SET SilinenBayt = ?1");
            k.Bağla(1, içte);
            k.Adım();
            işlem.Onayla();
        }
    }
    const qint64 boş = Pragma(bağlantı, "PRAGMA freelist_count") * sayfa + içte;
    return boş * 10 >= Pragma(bağlantı, "PRAGMA page_count") * sayfa && boş >= EnAzGeriAlınan;
}

std::atomic<bool> kopyaİptal_{false};
// A copy still under way when the process ends is stopped, not left to
// a thread that outlives its owner.
struct Kopyaİpliği {
    std::thread t;
    ~Kopyaİpliği()
    {
        kopyaİptal_ = true;
        if (t.joinable())
            t.join();
    }
} kopyaİpliği_;

} // namespace

QString VeritabanıModülü::KullanıcınınKlasörü()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Dervana"));
}

QString VeritabanıModülü::KoleksiyonKlasörü(const QString &programınKlasörü)
{
    const QDir yanı(programınKlasörü);
    if (QFileInfo::exists(yanı.filePath(VeritabanıDosyası)) || QFileInfo::exists(yanı.filePath(HesapDosyası)))
        return yanı.absolutePath();
    return KullanıcınınKlasörü();
}

QString VeritabanıModülü::KullanıcınınKlasörünüHazırla()
{
    return Dosyaİşlemleri::SahibineÖzelKlasör(KullanıcınınKlasörü());
}

void VeritabanıModülü::SıkıştırmaKancasıKur(SıkıştırmaKancası kanca)
{
    kanca_ = std::move(kanca);
}

const Kimlikler &VeritabanıModülü::GeçerliKimlikler()
{
    return kimlikler_;
}

namespace {

// The rewrite; `parola` is checked unless the opening of this run has.
void Sıkıştır(const QString &klasör, const QString *parola)
{
    const QString kaynak = QDir(klasör).filePath(VeritabanıModülü::VeritabanıDosyası);
    Dosyaİşlemleri::ArtıklarıTemizle(kaynak);

    // The old file, once replaced, is freed by a helper: closed after
    // the connection, so the engine's locks are gone by then.
    const Dosyaİşlemleri::ArkadaBırakılan eskisi(kaynak);
    SqliteBağlantısı bağlantı(kaynak);
    if (parola)
        Veritabanı::ParolayıDenetle(bağlantı, *parola);
    else
        Veritabanı::ŞekliniDenetle(bağlantı);
    // Hold the file to ourselves until the new copy has taken its name, so no
    // other program writes to the file that is about to be replaced.
    bağlantı.Çalıştır("PRAGMA locking_mode=EXCLUSIVE");
    bağlantı.Çalıştır("BEGIN EXCLUSIVE");
    bağlantı.Çalıştır("COMMIT");
    if (!YenidenYazmayaDeğer(bağlantı))
        return;

    // One pass: the compacted file is written beside the old one, flushed,
    // and renamed over it, so the collection is whole at every moment.
    Kanca("başlıyor");
    Dosyaİşlemleri::GeçiciDosya geçici(kaynak);
    // The copy need not reach the disk as it is written: it is flushed
    // once, whole, before it takes the name. Large pages make every later
    // scan cheaper.
    bağlantı.Çalıştır("PRAGMA synchronous=OFF");
    bağlantı.Çalıştır(Veritabanı::SayfaBoyutuKomutu);
    {
        // The disk takes the pages while the rewrite makes the next ones,
        // so the flush before the rename has little left to wait for.
        struct Yazdırıcı {
            std::mutex m;
            std::condition_variable uyan;
            bool bitti = false;
            std::thread t;
            ~Yazdırıcı()
            {
                {
                    const std::lock_guard<std::mutex> kilit(m);
                    bitti = true;
                }
                uyan.notify_one();
                t.join();
            }
        } yazdırıcı;
        yazdırıcı.t = std::thread([&yazdırıcı, fd = geçici.fd()] {
            std::unique_lock<std::mutex> kilit(yazdırıcı.m);
            while (!yazdırıcı.uyan.wait_for(kilit, std::chrono::milliseconds(50), [&] { return yazdırıcı.bitti; }))
                ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        });
        auto komut = bağlantı.Hazırla("VACUUM INTO ?1");
        komut.Bağla(1, geçici.Yol());
        komut.Adım();
    }
    {
        // The copy is ours: stamped, so that its next opening trusts its index.
        SqliteBağlantısı yeni(geçici.Yol());
        yeni.DamgaKoy(true);
        SqliteİşlemKapsamı işlem(yeni);
        // Nothing deleted since this rewrite.
        if (!yeni.TabloVarMı("Bakim"))
            yeni.Çalıştır(Veritabanı::BakımŞeması);
        yeni.Çalıştır("UPDATE Bakim SET SilinenBayt = 0");
        if (yeni.DeğişenSatırSayısı() == 0)
            yeni.Çalıştır("INSERT INTO Bakim (SilinenBayt, DizinEksik) SELECT 0,"
                          " (SELECT count(*) FROM Makaleler) <> (SELECT count(*) FROM MakaleDizini)");
        işlem.Onayla();
    }
    Kanca("sıkıştırıldı");
    geçici.Yerleştir();
    Kanca("yerleştirildi");
}

} // namespace

void VeritabanıModülü::VeritabanınıSıkıştır(const QString &klasör, const QString &veritabanıParolası)
{
    Sıkıştır(klasör, &veritabanıParolası);
}

void VeritabanıModülü::KapanıştaSıkıştır(const QString &klasör)
{
    Sıkıştır(klasör, nullptr);
}

void VeritabanıModülü::KopyayıBaşlat(std::function<void(const QString &)> olmadı)
{
    if (klasör_.isEmpty() || kopyaİpliği_.t.joinable())
        return;
    kopyaİptal_ = false;
    kopyaİpliği_.t = std::thread([klasör = klasör_, olmadı = std::move(olmadı)] {
        try {
            Yedekler::YedekAl(klasör, QDate::currentDate(), kopyaİptal_);
        } catch (const Hata &h) {
            // The older copies stay; the next start tries again.
            qWarning("%s", qPrintable(h.Açıklama()));
            if (olmadı && !kopyaİptal_)
                olmadı(h.Açıklama());
        }
    });
}

void VeritabanıModülü::KopyayıBekle()
{
    if (kopyaİpliği_.t.joinable())
        kopyaİpliği_.t.join();
}

void VeritabanıModülü::KopyayıDurdur()
{
    kopyaİptal_ = true;
    KopyayıBekle();
}

bool VeritabanıModülü::DiskDoluAçıldı()
{
    return diskDolu_;
}

quint64 VeritabanıModülü::Oturum()
{
    return oturum_;
}

void VeritabanıModülü::ÖzetleriÖndenBaşlat(const QString &klasör, const Kimlikler &kimlikler)
{
    // The opening's four digests: the owner's check and the reader's new
    // password in one lane, the database's check and the reader's new
    // identifier in the other. Files that cannot be read here are left to
    // the opening, which says what is wrong with them.
    const QDir k(klasör);
    try {
        SqliteBağlantısı b(k.filePath(HesapDosyası), SqliteBağlantısı::Kip::SaltOkunur);
        b.ÖnbelleğiKüçült();
        ParolaÖzeti::ÖndenDoğrula(ÇalışmaAlanı::ParolaÖzetiniOku(b, SahipHesabı), kimlikler.SahipParolası, 0);
    } catch (const Hata &) {
    }
    ParolaÖzeti::ÖndenOluştur(kimlikler.KullanıcıParolası, 0);
    try {
        SqliteBağlantısı b(k.filePath(VeritabanıDosyası), SqliteBağlantısı::Kip::SaltOkunur);
        b.ÖnbelleğiKüçült();
        ParolaÖzeti::ÖndenDoğrula(Veritabanı::ParolaÖzetiniOku(b), kimlikler.VeritabanıParolası, 1);
    } catch (const Hata &) {
    }
    ParolaÖzeti::ÖndenOluştur(kimlikler.KullanıcıKimliği, 1);
}

void VeritabanıModülü::VeritabanınıAç(const QString &klasör, const Kimlikler &kimlikler, Veritabanı::DizinKuruluşu kuruluş)
{
    using namespace OrtakDeğişkenlerModülü;
    kimlikler_ = kimlikler;
    klasör_ = klasör;
    const QDir k(klasör);
    const QString hesapDosyası = k.filePath(HesapDosyası);
    // What a rewrite or a copy cut short by a crash left behind.
    Dosyaİşlemleri::ArtıklarıTemizle(k.filePath(VeritabanıDosyası));
    Dosyaİşlemleri::ArtıklarıTemizle(k.filePath(SıkıştırılmışDosya));

    // A password refused that came from the credentials file names it: the
    // file is where to look.
    std::unique_ptr<ÇalışmaAlanı> okur;
    Veritabanı *vt = nullptr;
    try {

        bool okurVar = true;
        diskDolu_ = false;
        {
            ÇalışmaAlanı sahip(hesapDosyası, SahipHesabı, kimlikler.SahipParolası);
            // A reader account left by an abrupt end is reused as it is. On
            // a full disk it cannot be written: the collection is opened in
            // the owner's session instead, and the start says that nothing
            // can be saved until there is room.
            if (!sahip.KullanıcıVarMı(OkurHesabı)) {
                try {
                    sahip.KullanıcıEkle(OkurHesabı, kimlikler.KullanıcıKimliği, kimlikler.KullanıcıParolası);
                } catch (const Hata &h) {
                    if (h.Numara() != HataNumarası::DiskteYerYok)
                        throw;
                    okurVar = false;
                    diskDolu_ = true;
                }
            }
            sahip.Kapat();
        }
        okur = okurVar ? std::make_unique<ÇalışmaAlanı>(hesapDosyası, OkurHesabı, kimlikler.KullanıcıParolası)
                       : std::make_unique<ÇalışmaAlanı>(hesapDosyası, SahipHesabı, kimlikler.SahipParolası);
        vt = &okur->VeritabanıAç(k.filePath(VeritabanıDosyası), kimlikler.VeritabanıParolası, kuruluş);
    } catch (const Hata &h) {
        const QString kimlikDosyası = k.filePath(Kimlikler::DosyaAdı());
        if ((h.Numara() == HataNumarası::GeçersizHesap || h.Numara() == HataNumarası::GeçersizParola) && QFileInfo::exists(kimlikDosyası))
            throw Hata(h.Numara(), h.Açıklama() + QStringLiteral(" Parolalar '%1' dosyasından okundu.").arg(kimlikDosyası));
        throw;
    }
    delete ÇalışmaAlanı_;
    ÇalışmaAlanı_ = okur.release();
    Veritabanı_ = vt;
}

QString VeritabanıModülü::SunucuBağlantısı(const QString &klasör)
{
    QFile f(QDir(klasör).filePath(SunucuDosyası));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &satır : f.read(64 * 1024).split('\n')) {
        const QString s = QString::fromUtf8(satır).trimmed();
        if (!s.isEmpty() && !s.startsWith(QLatin1Char('#')))
            return s;
    }
    return {};
}

void VeritabanıModülü::SunucuyuAç(const QString &bağlantı)
{
    using namespace OrtakDeğişkenlerModülü;
    auto d = std::make_unique<SunucuDeposu>(bağlantı, SunucuDeposu::Açılış::Koleksiyon,
                                            [](const QString &sunucu) { return MesajKutusu::ParolaSor(Dizge(605).arg(sunucu)); });
    sunucu_ = std::move(d);
    klasör_.clear();
    Veritabanı_ = sunucu_.get();
}

Veritabanı *VeritabanıModülü::AçıkVeritabanı()
{
    using namespace OrtakDeğişkenlerModülü;
    return ÇalışmaAlanı_ ? ÇalışmaAlanı_->AçıkVeritabanı() : nullptr;
}

void VeritabanıModülü::VeritabanınıKapat()
{
    using namespace OrtakDeğişkenlerModülü;
    KopyayıDurdur();
    ++oturum_;
    if (sunucu_) {
        // The server keeps the collection: nothing of it is on this disk.
        Veritabanı_ = nullptr;
        sunucu_.reset();
        return;
    }
    // Only a run that changed something, or a file of small pages, may
    // have left room worth a rewrite.
    bool değişti = false;
    if (Veritabanı *vt = AçıkVeritabanı()) {
        try {
            auto k = vt->Bağlantı().Hazırla("PRAGMA page_size");
            değişti = sqlite3_total_changes64(vt->Bağlantı().Tanıtıcı()) > 0 || (k.Adım() && k.Tamsayı(0) != Veritabanı::SayfaBoyutu);
        } catch (...) {
        }
    }
    try {
        if (ÇalışmaAlanı_)
            ÇalışmaAlanı_->Kapat();
    } catch (...) {
    }
    delete ÇalışmaAlanı_;
    ÇalışmaAlanı_ = nullptr;
    Veritabanı_ = nullptr;
    try {
        ÇalışmaAlanı sahip(QDir(klasör_).filePath(HesapDosyası), SahipHesabı, kimlikler_.SahipParolası);
        try {
            sahip.KullanıcıSil(OkurHesabı);
        } catch (...) {
        }
        sahip.Kapat();
    } catch (...) {
    }
    // Free pages are given back once the window is gone, so that no start
    // waits for a rewrite.
    if (değişti) {
        try {
            KapanıştaSıkıştır(klasör_);
        } catch (...) {
        }
    }
}
