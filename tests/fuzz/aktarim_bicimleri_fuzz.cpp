// Any bytes as a CSV, BibTeX, RIS, CSL-JSON, EndNote XML or Web of
// Science file (the first byte chooses): the
// readers return or refuse with a Hata. A CSV record read back from what
// the writer makes of it is the same article.
#include "base/Hata.h"
#include "exchange/AktarimBicimleri.h"
#include "store/Ayrintilar.h"

#include <QJsonObject>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The first byte picks the format and the rest is the file's content. A broken promise ends in
// abort, which the fuzzer reports; a normal return of 0 means that the input passed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    // Without a first byte there is nothing to choose by, and boy - 1 would wrap round to a huge
    // length.
    if (boy == 0)
        return 0;
    const std::string_view girdi(reinterpret_cast<const char *>(veri) + 1, boy - 1);
    const QString ad = QStringLiteral("girdi");
    // The fast check and the weighing walk agree on what is UTF-8.
    if (AktarimBicimleri::GecerliUtf8(girdi) != (AktarimBicimleri::Utf8Say(girdi).bozuk == 0))
        std::abort();
    // A Hata is an accepted answer to bad input and is swallowed below. An exception of another
    // type is not caught and stops the run.
    try {
        // The remainder spreads all 256 byte values over the six readers: 7 % 6 is 1 and goes to
        // BibOku, while 5 and 11 both leave 5 and reach the default branch.
        switch (veri[0] % 6) {
        case 0:
            AktarimBicimleri::CsvOku(AktarimBicimleri::BaytlariTani(girdi), ad, {}, [&](const AktarimBicimleri::Kayit &k) {
                // Columns of no meaning of ours stay with the record, not in our export.
                Makale a = k.makale;
                QJsonObject ayrinti = Ayrintilar::Coz(a.Ayrintilar);
                ayrinti.remove(QStringLiteral("csv"));
                a.Ayrintilar = Ayrintilar::Yaz(ayrinti);
                // These arrays own the UTF-8 bytes that the string views made by v point into, so
                // f has to live until CsvKaydi has returned.
                const QByteArray f[] = {a.YazarAdi.toUtf8(), a.MakaleBasligi.toUtf8(), a.MakaleMetni.toUtf8(),
                                        a.YayimYeri.toUtf8(), a.YayimTarihi.toUtf8(), a.Ayrintilar.toUtf8()};
                const auto v = [](const QByteArray &b) { return std::string_view(b.constData(), size_t(b.size())); };
                QByteArray yazilan = AktarimBicimleri::CsvBasligi();
                AktarimBicimleri::CsvKaydi({v(f[0]), v(f[1]), v(f[2]), v(f[3]), v(f[4]), v(f[5])}, yazilan);
                int kayit = 0;
                AktarimBicimleri::CsvOku(AktarimBicimleri::BaytlariTani(std::string_view(yazilan.constData(), size_t(yazilan.size()))), ad, {},
                                        [&](const AktarimBicimleri::Kayit &geri) {
                                            // The count is raised first, so a second record aborts
                                            // before its fields are compared. A single record must
                                            // equal a in full and come back with no sorun.
                                            if (++kayit > 1 || !(geri.makale == a) || !geri.sorun.isEmpty())
                                                std::abort();
                                        });
                // The inner callback never runs if nothing is read back, so a lost record can only
                // be noticed here, after the read.
                if (kayit != 1)
                    std::abort();
            });
            break;
        case 1:
            AktarimBicimleri::BibOku(AktarimBicimleri::BaytlariTani(girdi), ad, [](const AktarimBicimleri::Kayit &) {});
            break;
        case 2:
            AktarimBicimleri::RisOku(AktarimBicimleri::BaytlariTani(girdi), ad, [](const AktarimBicimleri::Kayit &) {});
            break;
        case 3:
            // An item's body, title and authors come back from what the writer makes of them.
            AktarimBicimleri::CslJsonOku(AktarimBicimleri::BaytlariTani(girdi), ad, [&](const AktarimBicimleri::Kayit &k) {
                // A record that already carries a sorun is left out of the round trip; only those
                // read without one must come back the same.
                if (!k.sorun.isEmpty())
                    return;
                const Makale &a = k.makale;
                const QByteArray f[] = {a.YazarAdi.toUtf8(), a.MakaleBasligi.toUtf8(), a.MakaleMetni.toUtf8(),
                                        a.YayimYeri.toUtf8(), a.YayimTarihi.toUtf8(), a.Ayrintilar.toUtf8()};
                const auto v = [](const QByteArray &b) { return std::string_view(b.constData(), size_t(b.size())); };
                // The key set is new for each record, so each is written as though it were alone
                // in its file.
                AktarimBicimleri::BibAnahtarlari anahtarlar;
                QByteArray yazilan;
                AktarimBicimleri::CslKaydi({v(f[0]), v(f[1]), v(f[2]), v(f[3]), v(f[4]), v(f[5])}, anahtarlar, true, yazilan);
                yazilan += AktarimBicimleri::CslJsonSonu(1);
                int kayit = 0;
                AktarimBicimleri::CslJsonOku(AktarimBicimleri::BaytlariTani(std::string_view(yazilan.constData(), size_t(yazilan.size()))), ad,
                                             [&](const AktarimBicimleri::Kayit &geri) {
                                                 // Only body, title and authors are held to be equal.
                                                 // Place, date and details are written too, but a
                                                 // difference in them does not abort.
                                                 if (++kayit > 1 || geri.makale.MakaleMetni != a.MakaleMetni
                                                     || geri.makale.MakaleBasligi != a.MakaleBasligi || geri.makale.YazarAdi != a.YazarAdi)
                                                     std::abort();
                                             });
                if (kayit != 1)
                    std::abort();
            });
            break;
        case 4:
            AktarimBicimleri::EndNoteXmlOku(AktarimBicimleri::BaytlariTani(girdi), ad, [](const AktarimBicimleri::Kayit &) {});
            break;
        default:
            AktarimBicimleri::WosOku(AktarimBicimleri::BaytlariTani(girdi), ad, [](const AktarimBicimleri::Kayit &) {});
        }
    } catch (const Hata &) {
    }
    return 0;
}
