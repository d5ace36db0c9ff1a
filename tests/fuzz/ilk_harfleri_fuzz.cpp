// Title case on any text: one character for one once the spaces are off
// both ends, no space left at either end, and a second pass changes nothing.
#include "text/IlkHarfleriBuyut.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    const QString metin = QString::fromUtf8(reinterpret_cast<const char *>(veri), qsizetype(boy));
    const QString sonuc = IlkHarfleriBuyut(metin);
    qsizetype bas = 0, son = metin.size();
    while (bas < son && metin[bas] == u' ')
        ++bas;
    while (son > bas && metin[son - 1] == u' ')
        --son;
    if (sonuc.size() != son - bas)
        std::abort();
    if (sonuc.startsWith(u' ') || sonuc.endsWith(u' '))
        std::abort();
    if (IlkHarfleriBuyut(sonuc) != sonuc)
        std::abort();
    return 0;
}
