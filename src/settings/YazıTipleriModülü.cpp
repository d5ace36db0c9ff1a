#include "settings/YazıTipleriModülü.h"

#include <QComboBox>
#include <QFontDatabase>

void YazıTipleriModülü::YazıTipleriniListele(QComboBox *liste)
{
    liste->clear();
    liste->addItems(QFontDatabase::families());
}
