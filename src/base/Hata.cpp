#include "base/Hata.h"

#include <cerrno>

namespace Hatalar {

Hata DosyaBulunamadi(const QString &dosya)
{
    return Hata(HataNumarasi::DosyaBulunamadi, QStringLiteral("'%1' dosyası bulunamadı.").arg(dosya));
}

Hata DosyaZatenVar(const QString &dosya)
{
    return Hata(HataNumarasi::DosyaZatenVar, QStringLiteral("'%1' dosyası zaten var; üzerine yazılmaz.").arg(dosya));
}

Hata DiskteYerYok()
{
    return Hata(HataNumarasi::DiskteYerYok, QStringLiteral("Diskte yeterli yer yok."));
}

Hata DosyaKullanimda(const QString &dosya)
{
    return Hata(HataNumarasi::DosyaKullanimda,
                QStringLiteral("'%1' kullanılamıyor; dosya başka bir işlem tarafından kullanılıyor.").arg(dosya));
}

Hata BozukVeritabani(const QString &dosya)
{
    return Hata(HataNumarasi::BozukVeritabani,
                QStringLiteral("'%1' veritabanı açılamıyor. Tanınan bir veritabanı olmayabilir "
                               "ya da dosya bozuk olabilir.").arg(dosya));
}

Hata GecersizHesap()
{
    return Hata(HataNumarasi::GecersizHesap, QStringLiteral("Geçerli bir hesap adı veya parola değil."));
}

Hata GecersizParola()
{
    return Hata(HataNumarasi::GecersizParola, QStringLiteral("Geçerli bir parola değil."));
}

QString SistemHatasiAciklamasi(int hataNo)
{
    switch (hataNo) {
    case EACCES:
    case EPERM: return QStringLiteral("izin verilmedi");
    case EROFS: return QStringLiteral("dosya sistemi salt okunur");
    case ENOENT: return QStringLiteral("dosya ya da klasör yok");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("diskte yeterli yer yok");
    case EIO: return QStringLiteral("diskte okuma ya da yazma hatası");
    case ELOOP: return QStringLiteral("bir sembolik bağlantı; izlenmez");
    case EEXIST: return QStringLiteral("bu adda bir dosya zaten var");
    case ENOTDIR: return QStringLiteral("yolun bir parçası klasör değil");
    case EISDIR: return QStringLiteral("bir klasör, dosya değil");
    case EMFILE:
    case ENFILE: return QStringLiteral("açık dosya sınırına ulaşıldı");
    case ENAMETOOLONG: return QStringLiteral("dosya adı çok uzun");
    case EBUSY: return QStringLiteral("dosya kullanımda");
    default: return QStringLiteral("sistem hatası %1").arg(hataNo);
    }
}

QString OzgunuyleBirlikte(const QString &turkce, const QString &ozgun)
{
    return ozgun.isEmpty() ? turkce : turkce + QStringLiteral("\n(Özgün ileti: ") + ozgun + QLatin1Char(')');
}

} // namespace Hatalar
