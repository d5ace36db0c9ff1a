#include "controls/KarakterKumesi.h"

#include <QLocale>
#include <QWidget>

void TurkceKarakterKumesiUygula(QWidget *pencere)
{
    // Fonts carry no character set here; the Turkish locale is what decides
    // case mapping and input for each control.
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    const auto denetimler = pencere->findChildren<QWidget *>();
    for (QWidget *denetim : denetimler)
        denetim->setLocale(turkce);
}
