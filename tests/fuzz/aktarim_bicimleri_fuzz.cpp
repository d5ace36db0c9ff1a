// Any bytes as a CSV, BibTeX or RIS file (the first byte chooses): the
// readers return or refuse with a Hata. A CSV record read back from what
// the writer makes of it is the same article.
#include "base/Hata.h"
#include "exchange/AktarımBiçimleri.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    if (boy == 0)
        return 0;
    const std::string_view girdi(reinterpret_cast<const char *>(veri) + 1, boy - 1);
    const QString ad = QStringLiteral("girdi");
    try {
        switch (veri[0] % 3) {
        case 0:
            AktarımBiçimleri::CsvOku(girdi, ad, {}, [&](const AktarımBiçimleri::Kayıt &k) {
                const QByteArray yazılan = AktarımBiçimleri::CsvBaşlığı() + AktarımBiçimleri::CsvKaydı(k.makale);
                int kayıt = 0;
                AktarımBiçimleri::CsvOku(std::string_view(yazılan.constData(), size_t(yazılan.size())), ad, {},
                                        [&](const AktarımBiçimleri::Kayıt &geri) {
                                            if (++kayıt > 1 || !(geri.makale == k.makale) || !geri.sorun.isEmpty())
                                                std::abort();
                                        });
                if (kayıt != 1)
                    std::abort();
            });
            break;
        case 1:
            AktarımBiçimleri::BibOku(girdi, ad, [](const AktarımBiçimleri::Kayıt &) {});
            break;
        default:
            AktarımBiçimleri::RisOku(girdi, ad, [](const AktarımBiçimleri::Kayıt &) {});
        }
    } catch (const Hata &) {
    }
    return 0;
}
