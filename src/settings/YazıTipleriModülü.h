#pragma once
class QComboBox;

// Fills a list with the installed font families, in the order the font
// database gives them, without filtering or sorting.
namespace YazıTipleriModülü {
void YazıTipleriniListele(QComboBox *liste);
}
