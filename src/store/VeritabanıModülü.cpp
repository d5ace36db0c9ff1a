#include "store/VeritabanıModülü.h"

#include "startup/OrtakDeğişkenlerModülü.h"
#include "store/Dosyaİşlemleri.h"
#include "store/SqliteBağlantısı.h"
#include "store/Veritabanı.h"
#include "store/ÇalışmaAlanı.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace {

VeritabanıModülü::SıkıştırmaKancası kanca_;
Kimlikler kimlikler_;
QString klasör_;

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

// No free page, the large page size, and a file as long as its header says.
bool ZatenSıkışık(SqliteBağlantısı &bağlantı, const QString &dosya)
{
    const qint64 sayfa = Pragma(bağlantı, "PRAGMA page_size");
    return sayfa == Veritabanı::SayfaBoyutu && Pragma(bağlantı, "PRAGMA freelist_count") == 0
        && Pragma(bağlantı, "PRAGMA page_count") * sayfa == QFileInfo(dosya).size();
}

} // namespace

QString VeritabanıModülü::KullanıcınınKlasörü()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Dervana");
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

void VeritabanıModülü::VeritabanınıSıkıştır(const QString &klasör, const QString &veritabanıParolası)
{
    const QDir k(klasör);
    const QString kaynak = k.filePath(VeritabanıDosyası);
    const QString hedef = k.filePath(SıkıştırılmışDosya);

    Dosyaİşlemleri::ArtıklarıTemizle(kaynak);

    SqliteBağlantısı bağlantı(kaynak);
    Veritabanı::ParolayıDenetle(bağlantı, veritabanıParolası);
    // Hold the file to ourselves until the new copy has taken its name, so no
    // other program writes to the file that is about to be replaced.
    bağlantı.Çalıştır("PRAGMA locking_mode=EXCLUSIVE");
    bağlantı.Çalıştır("BEGIN EXCLUSIVE");
    bağlantı.Çalıştır("COMMIT");

    if (ZatenSıkışık(bağlantı, kaynak)) {
        // Nothing to reclaim: the file stays as it is, and its copy is left
        // beside it as a compaction would leave it, unless it is still there.
        if (!Dosyaİşlemleri::AynıKopyaMı(kaynak, hedef)) {
            Dosyaİşlemleri::DosyaSil(hedef);
            Dosyaİşlemleri::YeniKopya(kaynak, hedef);
        }
        Kanca("sıkıştırıldı");
        Kanca("yerleştirildi");
        return;
    }
    Dosyaİşlemleri::DosyaSil(hedef);
    // An empty owner-only file first: the copy then inherits its mode.
    Dosyaİşlemleri::BoşDosyaOluştur(hedef);
    // The copy need not reach the disk itself: what replaces the collection
    // is flushed below. Large pages make every later copy and scan cheaper.
    bağlantı.Çalıştır("PRAGMA synchronous=OFF");
    bağlantı.Çalıştır(Veritabanı::SayfaBoyutuKomutu);
    {
        auto komut = bağlantı.Hazırla("VACUUM INTO ?1");
        komut.Bağla(1, hedef);
        komut.Adım();
    }
    Kanca("sıkıştırıldı");

    // The old file is replaced only by a complete, flushed copy.
    Dosyaİşlemleri::YerineKopyala(hedef, kaynak);
    Kanca("yerleştirildi");
}

void VeritabanıModülü::VeritabanınıAç(const QString &klasör, const Kimlikler &kimlikler)
{
    using namespace OrtakDeğişkenlerModülü;
    kimlikler_ = kimlikler;
    klasör_ = klasör;
    const QDir k(klasör);
    const QString hesapDosyası = k.filePath(HesapDosyası);

    {
        ÇalışmaAlanı sahip(hesapDosyası, SahipHesabı, kimlikler.SahipParolası);
        VeritabanınıSıkıştır(klasör, kimlikler.VeritabanıParolası);
        // A reader account left by an abrupt end is reused as it is.
        if (!sahip.KullanıcıVarMı(OkurHesabı))
            sahip.KullanıcıEkle(OkurHesabı, kimlikler.KullanıcıKimliği, kimlikler.KullanıcıParolası);
        sahip.Kapat();
    }

    auto okur = std::make_unique<ÇalışmaAlanı>(hesapDosyası, OkurHesabı, kimlikler.KullanıcıParolası);
    Veritabanı &vt = okur->VeritabanıAç(k.filePath(VeritabanıDosyası), kimlikler.VeritabanıParolası);
    delete ÇalışmaAlanı_;
    ÇalışmaAlanı_ = okur.release();
    Veritabanı_ = &vt;
}

void VeritabanıModülü::VeritabanınıKapat()
{
    using namespace OrtakDeğişkenlerModülü;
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
}
