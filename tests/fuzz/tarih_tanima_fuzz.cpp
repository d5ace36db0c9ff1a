// Any text: the date check returns, and it does not depend on case or on
// spaces around the text, which the date field's rules change before it runs.
#include "text/TarihTanıma.h"
#include "text/TürkçeMetin.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    const QString metin = QString::fromUtf8(reinterpret_cast<const char *>(veri), qsizetype(boy));
    const bool tarih = TarihTanıma::TarihMi(metin);
    if (TarihTanıma::TarihMi(TürkçeMetin::Büyüt(metin)) != tarih)
        std::abort();
    if (TarihTanıma::TarihMi(QLatin1Char(' ') + metin + QLatin1Char(' ')) != tarih)
        std::abort();
    return 0;
}
