#include "output/YazıcıKoleksiyonu.h"

#include <QUrl>
#include <cups/cups.h>

namespace {
QString &Seçilen()
{
    static QString ad;
    return ad;
}

// A device address may carry a login; it is never shown.
QString GizliBilgisiz(const char *adres)
{
    if (!adres)
        return {};
    const QString metin = QString::fromUtf8(adres);
    const QUrl url(metin);
    if (!url.isValid() || (url.userInfo().isEmpty() && !metin.contains(QLatin1Char('@'))))
        return metin;
    return url.toString(QUrl::RemoveUserInfo);
}
} // namespace

std::vector<YazıcıKoleksiyonu::Yazıcı> YazıcıKoleksiyonu::Yazıcılar()
{
    cups_dest_t *hedefler = nullptr;
    const int sayı = cupsGetDests2(CUPS_HTTP_DEFAULT, &hedefler);
    std::vector<Yazıcı> sonuç;
    for (int i = 0; i < sayı; ++i) {
        if (hedefler[i].instance)
            continue;   // instances share their queue
        sonuç.push_back({QString::fromUtf8(hedefler[i].name),
                         GizliBilgisiz(cupsGetOption("device-uri", hedefler[i].num_options, hedefler[i].options))});
    }
    cupsFreeDests(sayı, hedefler);
    return sonuç;
}

QString YazıcıKoleksiyonu::GeçerliYazıcı()
{
    if (!Seçilen().isEmpty())
        return Seçilen();
    cups_dest_t *hedefler = nullptr;
    const int sayı = cupsGetDests2(CUPS_HTTP_DEFAULT, &hedefler);
    QString ad;
    if (cups_dest_t *v = cupsGetDest(nullptr, nullptr, sayı, hedefler))
        ad = QString::fromUtf8(v->name);
    else if (sayı > 0)
        ad = QString::fromUtf8(hedefler[0].name);
    cupsFreeDests(sayı, hedefler);
    return ad;
}

void YazıcıKoleksiyonu::GeçerliYazıcıyıDeğiştir(const QString &ad)
{
    Seçilen() = ad;
}
