/*
 * Talks to CUPS for the program: it lists the queues, settles which printer is current, sends PDFs
 * and reports what became of them. Each CUPS call goes through the single library object that
 * cups() creates on first use. The chosen printer is a name held in memory by Seçilen(), and while
 * it is empty the system's default is looked up afresh. The number İşGönder returns is what
 * İşinDurumu later needs, together with the same queue name.
 */
#include "output/YazıcıKoleksiyonu.h"

#include "base/Hata.h"
#include "base/GecikmeliKitaplık.h"

#include <QFile>
#include <QUrl>
#include <cups/cups.h>

namespace {

// Loaded when first used, not at every start.
struct CupsKitaplığı {
    GecikmeliKitaplık kitaplık = GecikmeliKitaplık::Sistem(DERVANA_CUPS_KITAPLIGI);
    // Each line makes one CUPS function callable as a member of this struct, under its own name; a
    // function used below has to be listed here.
    DERVANA_GECIKMELI_ISLEV(cupsFreeDests)
    DERVANA_GECIKMELI_ISLEV(cupsFreeJobs)
    DERVANA_GECIKMELI_ISLEV(cupsGetDest)
    DERVANA_GECIKMELI_ISLEV(cupsGetDests2)
    DERVANA_GECIKMELI_ISLEV(cupsGetJobs2)
    DERVANA_GECIKMELI_ISLEV(cupsGetOption)
    DERVANA_GECIKMELI_ISLEV(cupsLastErrorString)
    DERVANA_GECIKMELI_ISLEV(cupsPrintFile2)
};

const CupsKitaplığı &cups()
{
    // A local static is built at the first call, once even if threads race for it, and lives until
    // the program ends.
    static const CupsKitaplığı k;
    return k;
}

} // namespace
#include <optional>
#include <utility>

namespace {
QString &Seçilen()
{
    // Empty means that nothing has been chosen in this run. The reference lets the setter below
    // assign to it directly.
    static QString ad;
    return ad;
}

// A device address may carry a login; it is never shown.
QString GizliBilgisiz(const char *adres)
{
    // cupsGetOption returns null for a queue without a device-uri, which becomes an empty address.
    if (!adres)
        return {};
    const QString metin = QString::fromUtf8(adres);
    const QUrl url(metin);
    // An address without a login is returned exactly as CUPS gave it, not rewritten by QUrl; one
    // with "user:word@host" comes out with "host" alone.
    if (!url.isValid() || (url.userInfo().isEmpty() && !metin.contains(QLatin1Char('@'))))
        return metin;
    return url.toString(QUrl::RemoveUserInfo);
}
} // namespace

std::vector<YazıcıKoleksiyonu::Yazıcı> YazıcıKoleksiyonu::Yazıcılar()
{
    cups_dest_t *hedefler = nullptr;
    const int sayı = cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &hedefler);
    std::vector<Yazıcı> sonuç;
    for (int i = 0; i < sayı; ++i) {
        if (hedefler[i].instance)
            continue;   // instances share their queue
        sonuç.push_back({QString::fromUtf8(hedefler[i].name),
                         GizliBilgisiz(cups().cupsGetOption("device-uri", hedefler[i].num_options, hedefler[i].options))});
    }
    // The names and options belong to this array, so they are copied into QStrings before it is
    // freed, with the same count that CUPS returned.
    cups().cupsFreeDests(sayı, hedefler);
    return sonuç;
}

QString YazıcıKoleksiyonu::GeçerliYazıcı()
{
    if (!Seçilen().isEmpty())
        return Seçilen();
    cups_dest_t *hedefler = nullptr;
    const int sayı = cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &hedefler);
    QString ad;
    // A null name asks CUPS for the default destination. When none is marked as default, the first
    // one listed serves, and with no printers the name stays empty.
    if (cups_dest_t *v = cups().cupsGetDest(nullptr, nullptr, sayı, hedefler))
        ad = QString::fromUtf8(v->name);
    else if (sayı > 0)
        ad = QString::fromUtf8(hedefler[0].name);
    cups().cupsFreeDests(sayı, hedefler);
    return ad;
}

void YazıcıKoleksiyonu::GeçerliYazıcıyıDeğiştir(const QString &ad)
{
    Seçilen() = ad;
}

int YazıcıKoleksiyonu::İşGönder(const QString &yazıcı, const QString &pdf, const QString &başlık)
{
    // The temporary byte arrays live until the end of this full expression, so their pointers hold
    // for the whole call. No options are passed, which leaves the queue's own defaults in force.
    const int iş = cups().cupsPrintFile2(CUPS_HTTP_DEFAULT, yazıcı.toUtf8().constData(), QFile::encodeName(pdf).constData(),
                                  başlık.toUtf8().constData(), 0, nullptr);
    // CUPS numbers jobs from 1 and returns 0 on failure. The error text is that of the latest CUPS
    // call, so it is read before any other is made.
    if (iş <= 0)
        throw Hata(482, QString::fromUtf8(cups().cupsLastErrorString()));
    return iş;
}

YazıcıKoleksiyonu::İşDurumu YazıcıKoleksiyonu::İşinDurumu(const QString &yazıcı, int iş, QString *neden)
{
    const QByteArray ad = yazıcı.toUtf8();
    cups_job_t *işler = nullptr;
    // Finished jobs must be asked for too, or a job that was cancelled or aborted would be missing
    // from the list; the 0 includes the jobs of all users.
    const int sayı = cups().cupsGetJobs2(CUPS_HTTP_DEFAULT, &işler, ad.constData(), 0, CUPS_WHICHJOBS_ALL);
    std::optional<ipp_jstate_t> durum;
    for (int i = 0; i < sayı; ++i)
        if (işler[i].id == iş)
            durum = işler[i].state;
    cups().cupsFreeJobs(sayı, işler);
    // The printer's own word on why it stopped, as lpstat shows it.
    const auto yazıcınınSözü = [&] {
        cups_dest_t *hedefler = nullptr;
        const int n = cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &hedefler);
        QString söz;
        bool durdu = false;
        if (cups_dest_t *h = cups().cupsGetDest(ad.constData(), nullptr, n, hedefler)) {
            // Option values are text, and "5" is IPP's printer state for stopped. A missing option
            // gives null, hence an empty QByteArray that does not match.
            durdu = QByteArray(cups().cupsGetOption("printer-state", h->num_options, h->options)) == "5";
            söz = QString::fromUtf8(cups().cupsGetOption("printer-state-message", h->num_options, h->options));
        }
        cups().cupsFreeDests(n, hedefler);
        return std::pair{durdu, söz};
    };
    // A job that is not in the list counts as done.
    if (!durum || *durum == IPP_JSTATE_COMPLETED)
        return İşDurumu::Bitti;
    if (*durum == IPP_JSTATE_ABORTED || *durum == IPP_JSTATE_CANCELED || *durum == IPP_JSTATE_STOPPED) {
        if (neden)
            *neden = yazıcınınSözü().second;
        return İşDurumu::Olmadı;
    }
    // The job itself is still pending, held or processing here, but a stopped printer will not
    // move it on, so that is reported as a failure with the printer's message.
    if (const auto [durdu, söz] = yazıcınınSözü(); durdu) {
        if (neden)
            *neden = söz;
        return İşDurumu::Olmadı;
    }
    return İşDurumu::Sürüyor;
}
