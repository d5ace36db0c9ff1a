// Any text: the date check returns, and it does not depend on case or on
// spaces around the text, which the date field's rules change before it runs.
#include "text/TarihTanima.h"
#include "text/TurkceMetin.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    const QString metin = QString::fromUtf8(reinterpret_cast<const char *>(veri), qsizetype(boy));
    const bool tarih = TarihTanima::TarihMi(metin);
    if (TarihTanima::TarihMi(TurkceMetin::Buyut(metin)) != tarih)
        std::abort();
    if (TarihTanima::TarihMi(QLatin1Char(' ') + metin + QLatin1Char(' ')) != tarih)
        std::abort();
    return 0;
}
