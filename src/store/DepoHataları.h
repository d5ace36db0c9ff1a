#pragma once
#include "startup/Hata.h"

// The store's errors, each with its classic engine number and Turkish text.
namespace DepoHataları {
Hata DosyaBulunamadı(const QString &dosya);
Hata DosyaZatenVar(const QString &dosya);
Hata DiskteYerYok();
Hata DosyaKullanımda(const QString &dosya);
Hata BozukVeritabanı(const QString &dosya);
Hata GeçersizHesap();
Hata GeçersizParola();
}
