#pragma once
#include "base/Hata.h"
#include "ui/Surec.h"

#include <QString>
#include <functional>
#include <optional>

// The entry sequence. Returns an exit code when the program is to end
// without entering the event loop, nullopt once the main window is shown.
std::optional<int> Baslangic(const QString &programinKlasoru);
// Releases what the entry sequence made; the application object calls it
// while the toolkit is still there.
void BaslangicNesneleriniBirak();
