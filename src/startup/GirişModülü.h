#pragma once
#include "startup/Hata.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Version text: major, ".", then minor and revision run together (1.2.1 -> "1.21").
QString SürümMetni(int büyük, int küçük, int düzeltme);
QString SürümMetni();
// "Sürüm 1.21", as the about and splash windows show it.
QString SürümYazısı();
// The program's title and " Programı": "Dervana Programı".
QString ÜrünSatırı();
QString AnaPencereBaşlığınıOluştur();

// Centres the next message box over the active window, or the screen.
void MesajKutusunuOrtala();

// Shows the fatal report for the error and ends the process.
[[noreturn]] void BeklenmeyenHataBildir(const Hata &hata);
// Any exception caught at the top of a handler.
[[noreturn]] void BeklenmeyenHataBildir(const std::exception &hata);

void TürkçeKarakterKümesiUygula(QWidget *pencere);

bool DosyaVarMı(const QString &yol);
QString KlasörYoluTamamla(const QString &yol);

// Ends the process at once with the given exit code. Tests replace the
// ending with one that throws, so they can watch it happen.
[[noreturn]] void SüreciBitir(int kod);
void SüreçBitiriciKur(std::function<void(int)> bitirici);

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

// Turkish title case: spaces off both ends, every word capitalised with
// I/ı and İ/i taken the Turkish way, small letters elsewhere.
QString İlkHarfleriBüyüt(const QString &metin);

// The step of an error-ignoring handler: a failure is passed over and
// the handler goes on with its next step.
template <typename İş> void HatayıGeç(İş iş)
{
    try {
        iş();
    } catch (...) {
    }
}
