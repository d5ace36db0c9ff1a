#pragma once
#include "base/Hata.h"
#include "base/Süreç.h"

#include <QString>
#include <functional>
#include <optional>

// The platform's version record, as the start-up check reads it.
struct SürümBilgisi {
    enum Platform : int { Win32s = 0, Windows = 1, NT = 2, Diğer = 3 };
    int platform = Diğer;
    int büyük = 0;
    int küçük = 0;
    QString servisPaketi;
};
// nullopt when the platform cannot tell its version.
std::optional<SürümBilgisi> PlatformSürümünüSor();
// Sets NTSistemi and says whether the program may run on that platform.
bool SürümUygunMu(const SürümBilgisi &bilgi);
// Ends the program with message 25 or 30 when the platform is unsuitable.
void WindowsSürümünüDenetle(const std::function<std::optional<SürümBilgisi>()> &sor = PlatformSürümünüSor);

// The entry sequence. Returns an exit code when the program is to end
// without entering the event loop, nullopt once the main window is shown.
std::optional<int> Başlangıç(const QString &programınKlasörü);
// Releases what the entry sequence made; the application object calls it
// while the toolkit is still there.
void BaşlangıçNesneleriniBırak();
