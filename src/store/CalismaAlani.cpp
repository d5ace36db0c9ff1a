/*
 * Keeps accounts in one SQLite table that stores password digests. The constructor opens the
 * account file and checks the password against the stored digest, so a session object exists only
 * after a match. The account methods then reach the connection through Hesaplar(), which throws
 * once Kapat() has dropped it.
 */
#include "store/CalismaAlani.h"
#include "base/DizgeTablosu.h"
#include "base/Hata.h"

#include "accounts/ParolaOzeti.h"
#include "store/Veritabani.h"

#include <QFileInfo>

namespace {
// Serves both to create the table and as the definition handed to YalnizBunlarVar, so an edit here
// also changes what existing files are compared with.
constexpr const char *HesaplarTanimi =
    "CREATE TABLE Hesaplar (Ad TEXT PRIMARY KEY COLLATE BINARY, ParolaOzeti TEXT NOT NULL, KimlikOzeti TEXT)";
}

void CalismaAlani::HesapDosyasiOlustur(const QString &dosya, const QString &sahipParolasi)
{
    if (QFileInfo::exists(dosya))
        throw Hatalar::DosyaZatenVar(dosya);
    SqliteBaglantisi b(dosya, SqliteBaglantisi::Kip::Olustur);
    SqliteIslemKapsami islem(b);
    b.Calistir(HesaplarTanimi);
    auto k = b.Hazirla("INSERT INTO Hesaplar (Ad, ParolaOzeti) VALUES ('Sahip', ?1)");
    k.Bagla(1, ParolaOzeti::Olustur(sahipParolasi));
    k.Adim();
    islem.Onayla();
}

CalismaAlani::CalismaAlani(const QString &hesapDosyasi, const QString &kullanici, const QString &parola)
    : hesaplar_(std::make_unique<SqliteBaglantisi>(hesapDosyasi)), kullanici_(kullanici)
{
    const QString ozet = ParolaOzetiniOku(*hesaplar_, kullanici);
    // An unknown account and a wrong password end in the same error, so the caller cannot tell
    // which it was.
    if (ozet.isEmpty() || !ParolaOzeti::Dogrula(ozet, parola))
        throw Hatalar::GecersizHesap();
}

QString CalismaAlani::ParolaOzetiniOku(SqliteBaglantisi &hesaplar, const QString &kullanici)
{
    if (!hesaplar.TabloVarMi("Hesaplar"))
        throw Hatalar::BozukVeritabani(hesaplar.Dosya());
    hesaplar.YalnizBunlarVar({{QStringLiteral("Hesaplar"), QString::fromUtf8(HesaplarTanimi)}});
    auto k = hesaplar.Hazirla("SELECT ParolaOzeti FROM Hesaplar WHERE Ad = ?1");
    k.Bagla(1, kullanici);
    return k.Adim() ? k.Metin(0) : QString();
}

CalismaAlani::~CalismaAlani() = default;

SqliteBaglantisi &CalismaAlani::Hesaplar()
{
    if (!hesaplar_)
        throw Hata(3420, Dizge(Dz::NesneGecersizYaDa));
    return *hesaplar_;
}

bool CalismaAlani::KullaniciVarMi(const QString &ad)
{
    auto k = Hesaplar().Hazirla("SELECT 1 FROM Hesaplar WHERE Ad = ?1");
    k.Bagla(1, ad);
    return k.Adim();
}

void CalismaAlani::KullaniciEkle(const QString &ad, const QString &kimlik, const QString &parola)
{
    auto k = Hesaplar().Hazirla("INSERT INTO Hesaplar (Ad, ParolaOzeti, KimlikOzeti) VALUES (?1, ?2, ?3)");
    k.Bagla(1, ad).Bagla(2, ParolaOzeti::Olustur(parola)).Bagla(3, ParolaOzeti::Olustur(kimlik));
    k.Adim();
}

void CalismaAlani::KullaniciSil(const QString &ad)
{
    auto k = Hesaplar().Hazirla("DELETE FROM Hesaplar WHERE Ad = ?1");
    k.Bagla(1, ad);
    k.Adim();
    // Deleting an absent name is no SQL error; only the count of changed rows shows it. hesaplar_
    // is non-null here, since Hesaplar() above would have thrown.
    if (hesaplar_->DegisenSatirSayisi() == 0)
        throw Hata(3265, Dizge(Dz::HesabiBulunamadi).arg(ad));
}

Veritabani &CalismaAlani::VeritabaniAc(const QString &dosya, const QString &parola, Veritabani::DizinKurulusu kurulus)
{
    // The new database is built before the old one is released: if opening throws, the old one
    // stays; if it succeeds, references returned earlier dangle.
    veritabani_ = std::make_unique<Veritabani>(dosya, parola, kurulus);
    return *veritabani_;
}

void CalismaAlani::Kapat()
{
    veritabani_.reset();
    hesaplar_.reset();
}
