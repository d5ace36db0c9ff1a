// Title case on any text: one character for one once the spaces are off
// both ends, no space left at either end, and a second pass changes nothing.
#include "text/İlkHarfleriBüyüt.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    const QString metin = QString::fromUtf8(reinterpret_cast<const char *>(veri), qsizetype(boy));
    const QString sonuç = İlkHarfleriBüyüt(metin);
    qsizetype baş = 0, son = metin.size();
    while (baş < son && metin[baş] == u' ')
        ++baş;
    while (son > baş && metin[son - 1] == u' ')
        --son;
    if (sonuç.size() != son - baş)
        std::abort();
    if (sonuç.startsWith(u' ') || sonuç.endsWith(u' '))
        std::abort();
    if (İlkHarfleriBüyüt(sonuç) != sonuç)
        std::abort();
    return 0;
}
