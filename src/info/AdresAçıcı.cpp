/*
 * Builds the site, message-page and mail addresses from the stored settings, and hands an address
 * to a replaceable opener or, without one, to the desktop.
 */
#include "info/AdresAçıcı.h"

#include "store/AyarDeposu.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {
std::function<void(const QUrl &)> &Açıcı()
{
    // One opener for the whole process, built on first use, so AçıcıKur may be called at any time.
    static std::function<void(const QUrl &)> a;
    return a;
}
} // namespace

void AdresAçıcı::AçıcıKur(std::function<void(const QUrl &)> açıcı)
{
    Açıcı() = std::move(açıcı);
}

void AdresAçıcı::Aç(const QUrl &adres)
{
    if (Açıcı())
        Açıcı()(adres);
    else
        QDesktopServices::openUrl(adres);   // a failure is not told
}

QUrl AdresAçıcı::WebSitesi()
{
    return QUrl(AyarDeposu::Oku(AyarAnahtarı::WebAdresi, AyarDeposu::VarsayılanWebAdresi));
}

QUrl AdresAçıcı::MesajSayfası()
{
    QUrl adres = WebSitesi();
    // Keeps the scheme and host from the settings but replaces a path they may hold.
    adres.setPath(QStringLiteral("/asp/mesaj/mesaj.asp"));
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("ProgramAdi"), QStringLiteral("Dervana"));
    adres.setQuery(sorgu);
    return adres;
}

QUrl AdresAçıcı::EPosta()
{
    return QUrl(QStringLiteral("mailto:") + AyarDeposu::Oku(AyarAnahtarı::EPostaAdresi, AyarDeposu::VarsayılanEPostaAdresi));
}
