#pragma once
#include "base/Hata.h"

// The store's errors, each with its classic engine number and Turkish text.
namespace DepoHataları {
Hata DosyaBulunamadı(const QString &dosya);
Hata DosyaZatenVar(const QString &dosya);
Hata DiskteYerYok();
Hata DosyaKullanımda(const QString &dosya);
Hata BozukVeritabanı(const QString &dosya);
Hata GeçersizHesap();
Hata GeçersizParola();
// What a system error number means, in Turkish: "izin verilmedi" and so on.
QString SistemHatasıAçıklaması(int hataNo);
// The Turkish text, then the original one kept for a support request.
QString ÖzgünüyleBirlikte(const QString &türkçe, const QString &özgün);
}
