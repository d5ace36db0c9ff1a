#pragma once
#include "base/Hata.h"
#include "ui/Surec.h"

#include <QString>
#include <functional>
#include <optional>

// The platform's version record, as the start-up check reads it.
struct SurumBilgisi {
    enum Platform : int { Win32s = 0, Windows = 1, NT = 2, Diger = 3 };
    int platform = Diger;
    int buyuk = 0;
    int kucuk = 0;
    QString servisPaketi;
};
// nullopt when the platform cannot tell its version.
std::optional<SurumBilgisi> PlatformSurumunuSor();
// Sets NTSistemi and says whether the program may run on that platform.
bool SurumUygunMu(const SurumBilgisi &bilgi);
// Ends the program with message 25 or 30 when the platform is unsuitable.
void WindowsSurumunuDenetle(const std::function<std::optional<SurumBilgisi>()> &sor = PlatformSurumunuSor);

// The entry sequence. Returns an exit code when the program is to end
// without entering the event loop, nullopt once the main window is shown.
std::optional<int> Baslangic(const QString &programinKlasoru);
// Releases what the entry sequence made; the application object calls it
// while the toolkit is still there.
void BaslangicNesneleriniBirak();
