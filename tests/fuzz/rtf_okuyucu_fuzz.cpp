// Any bytes: the reader must return, and what it read must survive a trip
// through the writer unchanged.
#include "text/RtfOkuyucu.h"
#include "text/RtfYazici.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    const QByteArray girdi = QByteArray::fromRawData(reinterpret_cast<const char *>(veri), qsizetype(boy));
    const RtfBelge belge = RtfOkuyucu::Oku(girdi);
    const QString metin = belge.DuzMetin();
    // The writer cannot carry lone surrogates through \uN pairs faithfully
    // only when they are unpaired; everything else must come back.
    bool yalnizVekil = false;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (c.isHighSurrogate() && (i + 1 >= metin.size() || !metin[i + 1].isLowSurrogate()))
            yalnizVekil = true;
        else if (c.isLowSurrogate() && (i == 0 || !metin[i - 1].isHighSurrogate()))
            yalnizVekil = true;
    }
    if (!yalnizVekil && RtfOkuyucu::Oku(RtfYazici::Yaz(belge)).DuzMetin() != metin)
        std::abort();
    return 0;
}
