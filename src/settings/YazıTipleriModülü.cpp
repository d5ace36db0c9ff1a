#include "settings/YazıTipleriModülü.h"

#include <QComboBox>
#include <QFontDatabase>

QStringList YazıTipleriModülü::Aileler()
{
    return SadeAdlar(QFontDatabase::families());
}

QStringList YazıTipleriModülü::SadeAdlar(const QStringList &adlar)
{
    // A family that several foundries ship comes as "Ad [foundry]" once
    // for each; the user picks the family, and the toolkit the foundry.
    QStringList aileler;
    for (QString ad : adlar) {
        if (ad.endsWith(QLatin1Char(']'))) {
            const qsizetype aç = ad.lastIndexOf(QStringLiteral(" ["));
            if (aç > 0)
                ad.truncate(aç);
        }
        if (aileler.isEmpty() || aileler.constLast() != ad)
            aileler << ad;
    }
    aileler.removeDuplicates();
    return aileler;
}

void YazıTipleriModülü::YazıTipleriniListele(QComboBox *liste)
{
    liste->clear();
    liste->addItems(Aileler());
}
