/*
 * Builds the program's error values. Each Hata function pairs a number from HataNumarası with a
 * finished Turkish sentence and returns the object, leaving the throw to its caller. The last two
 * functions return text alone: one words an errno value, the other attaches a message in its
 * original language to a Turkish one. No state is kept, so they can be called in any order.
 */
#include "base/Hata.h"

#include <cerrno>

namespace Hatalar {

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

Hata GeçersizHesap()
{
    return Hata(HataNumarası::GeçersizHesap, QStringLiteral("Geçerli bir hesap adı veya parola değil."));
}

Hata GeçersizParola()
{
    return Hata(HataNumarası::GeçersizParola, QStringLiteral("Geçerli bir parola değil."));
}

// The results are fragments with no capital or full stop, unlike the sentences above, so the
// caller supplies the rest of the message. A code without a case keeps its number: 9999 gives
// "sistem hatası 9999".
QString SistemHatasıAçıklaması(int hataNo)
{
    switch (hataNo) {
    // Codes that mean the same to a user share one text, as do ENOSPC and EDQUOT below.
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

QString ÖzgünüyleBirlikte(const QString &türkçe, const QString &özgün)
{
    // An empty original is left out, so no empty parentheses appear.
    return özgün.isEmpty() ? türkçe : türkçe + QStringLiteral("\n(Özgün ileti: ") + özgün + QLatin1Char(')');
}

} // namespace Hatalar
