/*
 * Lists the CUPS queues, hands a PDF to one of them and finds out what became of a job. The
 * functions reach CUPS through the one table behind cups() and ask it afresh on each call; the
 * only answer kept between calls is the chosen printer's name in Secilen().
 * GecerliYaziciyiDegistir writes that name and GecerliYazici prefers it to whatever CUPS would
 * say. The number IsGonder returns is what IsinDurumu looks for, under the same queue name.
 */
#include "output/YaziciKoleksiyonu.h"

#include "base/Hata.h"
#include "base/GecikmeliKitaplik.h"

#include <QFile>
#include <QUrl>
#include <cups/cups.h>

namespace {

// Loaded when first used, not at every start.
struct CupsKitapligi {
    GecikmeliKitaplik kitaplik = GecikmeliKitaplik::Sistem(DERVANA_CUPS_KITAPLIGI);
    DERVANA_GECIKMELI_ISLEV(cupsFreeDests)
    DERVANA_GECIKMELI_ISLEV(cupsFreeJobs)
    DERVANA_GECIKMELI_ISLEV(cupsGetDest)
    DERVANA_GECIKMELI_ISLEV(cupsGetDests2)
    DERVANA_GECIKMELI_ISLEV(cupsGetJobs2)
    DERVANA_GECIKMELI_ISLEV(cupsGetOption)
    DERVANA_GECIKMELI_ISLEV(cupsLastErrorString)
    DERVANA_GECIKMELI_ISLEV(cupsPrintFile2)
};

const CupsKitapligi &cups()
{
    // A function's static is built on the first call, so a run that never touches printers never
    // builds the table.
    static const CupsKitapligi k;
    return k;
}

} // namespace
#include <optional>
#include <utility>

namespace {
// An empty name means that no choice has been made in this run.
QString &Secilen()
{
    static QString ad;
    return ad;
}

// A device address may carry a login; it is never shown.
QString GizliBilgisiz(const char *adres)
{
    // cupsGetOption gives null for a queue that has no device-uri.
    if (!adres)
        return {};
    const QString metin = QString::fromUtf8(adres);
    const QUrl url(metin);
    // An address with neither user info nor an @ goes back exactly as CUPS gave it, not respelled
    // by QUrl.
    if (!url.isValid() || (url.userInfo().isEmpty() && !metin.contains(QLatin1Char('@'))))
        return metin;
    return url.toString(QUrl::RemoveUserInfo);
}
} // namespace

std::vector<YaziciKoleksiyonu::Yazici> YaziciKoleksiyonu::Yazicilar()
{
    cups_dest_t *hedefler = nullptr;
    const int sayi = cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &hedefler);
    std::vector<Yazici> sonuc;
    for (int i = 0; i < sayi; ++i) {
        if (hedefler[i].instance)
            continue;   // instances share their queue
        sonuc.push_back({QString::fromUtf8(hedefler[i].name),
                         GizliBilgisiz(cups().cupsGetOption("device-uri", hedefler[i].num_options, hedefler[i].options))});
    }
    // The list is CUPS' own allocation; fromUtf8 has copied the strings by now.
    cups().cupsFreeDests(sayi, hedefler);
    return sonuc;
}

QString YaziciKoleksiyonu::GecerliYazici()
{
    if (!Secilen().isEmpty())
        return Secilen();
    cups_dest_t *hedefler = nullptr;
    const int sayi = cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &hedefler);
    QString ad;
    // With no name given, cupsGetDest looks for the default queue. If none is marked so, the first
    // one listed serves; with no queues the name stays empty.
    if (cups_dest_t *v = cups().cupsGetDest(nullptr, nullptr, sayi, hedefler))
        ad = QString::fromUtf8(v->name);
    else if (sayi > 0)
        ad = QString::fromUtf8(hedefler[0].name);
    cups().cupsFreeDests(sayi, hedefler);
    return ad;
}

void YaziciKoleksiyonu::GecerliYaziciyiDegistir(const QString &ad)
{
    Secilen() = ad;
}

int YaziciKoleksiyonu::IsGonder(const QString &yazici, const QString &pdf, const QString &baslik)
{
    // The temporary byte arrays live until the whole statement ends, so their pointers hold during
    // the call.
    const int is = cups().cupsPrintFile2(CUPS_HTTP_DEFAULT, yazici.toUtf8().constData(), QFile::encodeName(pdf).constData(),
                                  baslik.toUtf8().constData(), 0, nullptr);
    if (is <= 0)
        throw Hata(482, QString::fromUtf8(cups().cupsLastErrorString()));
    return is;
}

YaziciKoleksiyonu::IsDurumu YaziciKoleksiyonu::IsinDurumu(const QString &yazici, int is, QString *neden)
{
    const QByteArray ad = yazici.toUtf8();
    cups_job_t *isler = nullptr;
    // The 0 asks for everyone's jobs, not just this user's, and ALL includes finished ones, whose
    // final state is needed below.
    const int sayi = cups().cupsGetJobs2(CUPS_HTTP_DEFAULT, &isler, ad.constData(), 0, CUPS_WHICHJOBS_ALL);
    std::optional<ipp_jstate_t> durum;
    for (int i = 0; i < sayi; ++i)
        if (isler[i].id == is)
            durum = isler[i].state;
    cups().cupsFreeJobs(sayi, isler);
    // The printer's own word on why it stopped, as lpstat shows it.
    const auto yazicininSozu = [&] {
        cups_dest_t *hedefler = nullptr;
        const int n = cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &hedefler);
        QString soz;
        bool durdu = false;
        if (cups_dest_t *h = cups().cupsGetDest(ad.constData(), nullptr, n, hedefler)) {
            // Option values are text, and 5 is IPP's printer-state for stopped. A missing option
            // compares unequal and so counts as not stopped.
            durdu = QByteArray(cups().cupsGetOption("printer-state", h->num_options, h->options)) == "5";
            soz = QString::fromUtf8(cups().cupsGetOption("printer-state-message", h->num_options, h->options));
        }
        cups().cupsFreeDests(n, hedefler);
        return std::pair{durdu, soz};
    };
    // A job that is no longer listed counts as done.
    if (!durum || *durum == IPP_JSTATE_COMPLETED)
        return IsDurumu::Bitti;
    if (*durum == IPP_JSTATE_ABORTED || *durum == IPP_JSTATE_CANCELED || *durum == IPP_JSTATE_STOPPED) {
        if (neden)
            *neden = yazicininSozu().second;
        return IsDurumu::Olmadi;
    }
    // The job itself is still pending, held or printing, so the printer is asked even when the
    // caller wants no reason.
    if (const auto [durdu, soz] = yazicininSozu(); durdu) {
        if (neden)
            *neden = soz;
        return IsDurumu::Olmadi;
    }
    return IsDurumu::Suruyor;
}
