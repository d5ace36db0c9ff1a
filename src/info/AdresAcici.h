#pragma once
#include <QUrl>
#include <functional>

// Opens an address with the desktop's handler (a browser, or the mail
// program for "mailto:"). Tests replace the opener to see the address.
namespace AdresAcici {
void Ac(const QUrl &adres);
void AciciKur(std::function<void(const QUrl &)> acici);   // empty: the desktop again

// The maker's web site, its message page and its e-mail link, from the settings.
QUrl WebSitesi();
QUrl MesajSayfasi();
QUrl EPosta();
}
