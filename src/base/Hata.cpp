/*
 * Builds the program's errors and their texts but throws nothing itself: each maker pairs a fixed
 * number with its message and returns the Hata for the caller to throw. The last two functions
 * give plain text instead, a phrase for a system error number and a message joined to its
 * original.
 */
#include "base/Hata.h"
#include "base/DizgeTablosu.h"

#include <cerrno>

namespace Hatalar {

Hata DosyaBulunamadi(const QString &dosya)
{
    return Hata(HataNumarasi::DosyaBulunamadi, Dizge(Dz::DosyasiBulunamadi).arg(dosya));
}

Hata DosyaZatenVar(const QString &dosya)
{
    return Hata(HataNumarasi::DosyaZatenVar, Dizge(Dz::DosyasiZatenVarUzerine).arg(dosya));
}

Hata DiskteYerYok()
{
    return Hata(HataNumarasi::DiskteYerYok, QStringLiteral("Diskte yeterli yer yok."));
}

Hata DosyaKullanimda(const QString &dosya)
{
    return Hata(HataNumarasi::DosyaKullanimda,
                Dizge(Dz::KullanilamiyorDosyaBaskaBir).arg(dosya));
}

Hata BozukVeritabani(const QString &dosya)
{
    return Hata(HataNumarasi::BozukVeritabani,
                Dizge(Dz::VeritabaniAcilamiyorTaninanBir).arg(dosya));
}

Hata GecersizHesap()
{
    return Hata(HataNumarasi::GecersizHesap, Dizge(Dz::GecerliBirHesapAdi));
}

Hata GecersizParola()
{
    return Hata(HataNumarasi::GecersizParola, Dizge(Dz::GecerliBirParolaDegil));
}

// The phrases written out here start in lower case and have no full stop, so they fit inside a
// longer message.
QString SistemHatasiAciklamasi(int hataNo)
{
    switch (hataNo) {
    case EACCES:
    case EPERM: return QStringLiteral("izin verilmedi");
    case EROFS: return QStringLiteral("dosya sistemi salt okunur");
    case ENOENT: return Dizge(Dz::DosyaYaDaKlasor);
    // A full disk and a used-up quota read the same to the user.
    case ENOSPC:
    case EDQUOT: return QStringLiteral("diskte yeterli yer yok");
    case EIO: return Dizge(Dz::DiskteOkumaYaDa);
    // open gives ELOOP for a link under O_NOFOLLOW too, not only for links that go in circles.
    case ELOOP: return Dizge(Dz::BirSembolikBaglantiIzlenmez);
    case EEXIST: return QStringLiteral("bu adda bir dosya zaten var");
    case ENOTDIR: return Dizge(Dz::YolunBirParcasiKlasor);
    case EISDIR: return Dizge(Dz::BirKlasorDosyaDegil);
    case EMFILE:
    case ENFILE: return Dizge(Dz::AcikDosyaSinirinaUlasildi);
    case ENAMETOOLONG: return Dizge(Dz::DosyaAdiCokUzun);
    case EBUSY: return Dizge(Dz::DosyaKullanimda);
    // The number goes into the text, so an unlisted error can still be identified.
    default: return Dizge(Dz::SistemHatasi).arg(hataNo);
    }
}

QString OzgunuyleBirlikte(const QString &turkce, const QString &ozgun)
{
    // With no original text, nothing is appended, not even the bracket.
    return ozgun.isEmpty() ? turkce : turkce + Dizge(Dz::OzgunIleti) + ozgun + QLatin1Char(')');
}

} // namespace Hatalar
