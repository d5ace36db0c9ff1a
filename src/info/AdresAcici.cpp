/*
 * Opens addresses through one replaceable function kept in a static, or through the desktop while
 * that is empty, and builds the web, message and mail addresses from the settings.
 */
#include "info/AdresAcici.h"

#include "config/AyarDeposu.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {
std::function<void(const QUrl &)> &Acici()
{
    static std::function<void(const QUrl &)> a;
    return a;
}
} // namespace

void AdresAcici::AciciKur(std::function<void(const QUrl &)> acici)
{
    Acici() = std::move(acici);
}

void AdresAcici::Ac(const QUrl &adres)
{
    if (Acici())
        Acici()(adres);
    else
        QDesktopServices::openUrl(adres);   // a failure is not told
}

QUrl AdresAcici::WebSitesi()
{
    return QUrl(AyarDeposu::Oku(AyarAnahtari::WebAdresi, AyarDeposu::VarsayilanWebAdresi));
}

QUrl AdresAcici::MesajSayfasi()
{
    QUrl adres = WebSitesi();
    // Path and query replace those of the configured address; its scheme and host stay, so the
    // page follows a changed web address setting.
    adres.setPath(QStringLiteral("/asp/mesaj/mesaj.asp"));
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("ProgramAdi"), QStringLiteral("Dervana"));
    adres.setQuery(sorgu);
    return adres;
}

QUrl AdresAcici::EPosta()
{
    return QUrl(QStringLiteral("mailto:") + AyarDeposu::Oku(AyarAnahtari::EPostaAdresi, AyarDeposu::VarsayilanEPostaAdresi));
}
