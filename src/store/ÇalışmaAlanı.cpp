/*
 * Keeps the accounts file and the one database opened through it. Constructing a workspace checks
 * a password against the digest stored for that account, and a failure throws, so a workspace that
 * exists has passed the check. The account methods then reach the file through one accessor, which
 * throws once the workspace is closed.
 */
#include "store/ÇalışmaAlanı.h"
#include "base/Hata.h"

#include "accounts/ParolaÖzeti.h"
#include "store/Veritabanı.h"

#include <QFileInfo>

namespace {
// Creates the table and is also handed to the schema check when a digest is read, so a changed
// text no longer describes accounts files already made.
constexpr const char *HesaplarTanımı =
    "CREATE TABLE Hesaplar (Ad TEXT PRIMARY KEY COLLATE BINARY, ParolaOzeti TEXT NOT NULL, KimlikOzeti TEXT)";
}

void ÇalışmaAlanı::HesapDosyasıOluştur(const QString &dosya, const QString &sahipParolası)
{
    if (QFileInfo::exists(dosya))
        throw Hatalar::DosyaZatenVar(dosya);
    SqliteBağlantısı b(dosya, SqliteBağlantısı::Kip::Oluştur);
    SqliteİşlemKapsamı işlem(b);
    b.Çalıştır(HesaplarTanımı);
    // The literal name must equal SahipHesabı, under which the opening looks the owner up.
    // KimlikOzeti stays NULL here.
    auto k = b.Hazırla("INSERT INTO Hesaplar (Ad, ParolaOzeti) VALUES ('Sahip', ?1)");
    k.Bağla(1, ParolaÖzeti::Oluştur(sahipParolası));
    k.Adım();
    işlem.Onayla();
}

ÇalışmaAlanı::ÇalışmaAlanı(const QString &hesapDosyası, const QString &kullanıcı, const QString &parola)
    : hesaplar_(std::make_unique<SqliteBağlantısı>(hesapDosyası)), kullanıcı_(kullanıcı)
{
    const QString özet = ParolaÖzetiniOku(*hesaplar_, kullanıcı);
    // An empty digest means no such account; it gives the same error as a wrong password.
    if (özet.isEmpty() || !ParolaÖzeti::Doğrula(özet, parola))
        throw Hatalar::GeçersizHesap();
}

QString ÇalışmaAlanı::ParolaÖzetiniOku(SqliteBağlantısı &hesaplar, const QString &kullanıcı)
{
    if (!hesaplar.TabloVarMı("Hesaplar"))
        throw Hatalar::BozukVeritabanı(hesaplar.Dosya());
    hesaplar.YalnızBunlarVar({{QStringLiteral("Hesaplar"), QString::fromUtf8(HesaplarTanımı)}});
    auto k = hesaplar.Hazırla("SELECT ParolaOzeti FROM Hesaplar WHERE Ad = ?1");
    k.Bağla(1, kullanıcı);
    return k.Adım() ? k.Metin(0) : QString();
}

ÇalışmaAlanı::~ÇalışmaAlanı() = default;

SqliteBağlantısı &ÇalışmaAlanı::Hesaplar()
{
    if (!hesaplar_)
        throw Hata(3420, QStringLiteral("Nesne geçersiz ya da artık tanımlı değil."));
    return *hesaplar_;
}

bool ÇalışmaAlanı::KullanıcıVarMı(const QString &ad)
{
    auto k = Hesaplar().Hazırla("SELECT 1 FROM Hesaplar WHERE Ad = ?1");
    k.Bağla(1, ad);
    return k.Adım();
}

void ÇalışmaAlanı::KullanıcıEkle(const QString &ad, const QString &kimlik, const QString &parola)
{
    // Ad is the primary key, so adding an existing name fails; VeritabanınıAç asks KullanıcıVarMı
    // first.
    auto k = Hesaplar().Hazırla("INSERT INTO Hesaplar (Ad, ParolaOzeti, KimlikOzeti) VALUES (?1, ?2, ?3)");
    k.Bağla(1, ad).Bağla(2, ParolaÖzeti::Oluştur(parola)).Bağla(3, ParolaÖzeti::Oluştur(kimlik));
    k.Adım();
}

void ÇalışmaAlanı::KullanıcıSil(const QString &ad)
{
    auto k = Hesaplar().Hazırla("DELETE FROM Hesaplar WHERE Ad = ?1");
    k.Bağla(1, ad);
    k.Adım();
    // A DELETE that matches no row still succeeds in SQLite, so only the row count shows a missing
    // account.
    if (hesaplar_->DeğişenSatırSayısı() == 0)
        throw Hata(3265, QStringLiteral("'%1' hesabı bulunamadı.").arg(ad));
}

Veritabanı &ÇalışmaAlanı::VeritabanıAç(const QString &dosya, const QString &parola, Veritabanı::DizinKuruluşu kuruluş)
{
    // The reference returned lasts until the next call or Kapat. If opening throws, the earlier
    // database stays.
    veritabanı_ = std::make_unique<Veritabanı>(dosya, parola, kuruluş);
    return *veritabanı_;
}

void ÇalışmaAlanı::Kapat()
{
    veritabanı_.reset();
    hesaplar_.reset();
}
