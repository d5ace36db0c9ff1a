// A pattern and a text: the program's matcher, on UTF-16 and on UTF-8,
// must agree with the plain reference matcher.
#include "BasitJetEslesmesi.h"
#include "search/JetBenzeri.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    const QByteArray girdi = QByteArray::fromRawData(reinterpret_cast<const char *>(veri), qsizetype(boy));
    const qsizetype ayrac = girdi.indexOf('\n');
    if (ayrac < 0)
        return 0;
    const QString desen = QString::fromUtf8(girdi.left(ayrac));
    const QString metin = QString::fromUtf8(girdi.mid(ayrac + 1));
    if (desen.size() > 64 || metin.size() > 4096)
        return 0;   // the reference is quadratic
    const JetDeseni d(desen);
    const bool beklenen = BasitJet::Eslesir(desen, metin);
    if (d.Eslesir(metin) != beklenen)
        std::abort();
    const QByteArray u = metin.toUtf8();
    if (d.Eslesir(u.constData(), u.size()) != beklenen)
        std::abort();
    return 0;
}
