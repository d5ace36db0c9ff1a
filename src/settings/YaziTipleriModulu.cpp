#include "settings/YaziTipleriModulu.h"

#include <QComboBox>
#include <QFontDatabase>

QStringList YaziTipleriModulu::Aileler()
{
    return SadeAdlar(QFontDatabase::families());
}

QStringList YaziTipleriModulu::SadeAdlar(const QStringList &adlar)
{
    // A family that several foundries ship comes as "Ad [foundry]" once
    // for each; the user picks the family, and the toolkit the foundry.
    QStringList aileler;
    for (QString ad : adlar) {
        if (ad.endsWith(QLatin1Char(']'))) {
            const qsizetype ac = ad.lastIndexOf(QStringLiteral(" ["));
            if (ac > 0)
                ad.truncate(ac);
        }
        if (aileler.isEmpty() || aileler.constLast() != ad)
            aileler << ad;
    }
    aileler.removeDuplicates();
    return aileler;
}

void YaziTipleriModulu::YaziTipleriniListele(QComboBox *liste)
{
    liste->clear();
    liste->addItems(Aileler());
}
