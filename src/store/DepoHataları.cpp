/*
 * Builds the store's error values: a HataNumarası code is paired with a finished Turkish sentence,
 * with the file's path put in where one is given. Nothing is thrown here; the functions return the
 * Hata by value and leave the throw to the caller, as Dosyaİşlemleri does after SistemHatası has
 * picked one by errno.
 */
#include "store/DepoHataları.h"

namespace DepoHataları {

Hata DosyaBulunamadı(const QString &dosya)
{
    return Hata(HataNumarası::DosyaBulunamadı, QStringLiteral("'%1' dosyası bulunamadı.").arg(dosya));
}

Hata DosyaZatenVar(const QString &dosya)
{
    return Hata(HataNumarası::DosyaZatenVar, QStringLiteral("'%1' dosyası zaten var; üzerine yazılmaz.").arg(dosya));
}

Hata DiskteYerYok()
{
    return Hata(HataNumarası::DiskteYerYok, QStringLiteral("Diskte yeterli yer yok."));
}

Hata DosyaKullanımda(const QString &dosya)
{
    return Hata(HataNumarası::DosyaKullanımda,
                QStringLiteral("'%1' kullanılamıyor; dosya başka bir işlem tarafından kullanılıyor.").arg(dosya));
}

Hata BozukVeritabanı(const QString &dosya)
{
    return Hata(HataNumarası::BozukVeritabanı,
                QStringLiteral("'%1' veritabanı açılamıyor. Tanınan bir veritabanı olmayabilir "
                               "ya da dosya bozuk olabilir.").arg(dosya));
}

// The text leaves open whether the name or the password was wrong; GeçersizParola speaks of the
// password alone.
Hata GeçersizHesap()
{
    return Hata(HataNumarası::GeçersizHesap, QStringLiteral("Geçerli bir hesap adı veya parola değil."));
}

Hata GeçersizParola()
{
    return Hata(HataNumarası::GeçersizParola, QStringLiteral("Geçerli bir parola değil."));
}

} // namespace DepoHataları
