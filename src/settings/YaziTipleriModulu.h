#pragma once
#include <QStringList>

class QComboBox;

// The installed font families, in the order the font database gives them,
// each once by its plain name (without the foundry a duplicate carries).
namespace YaziTipleriModulu {
QStringList Aileler();
// The names as the font database gives them, less the foundries.
QStringList SadeAdlar(const QStringList &adlar);
void YaziTipleriniListele(QComboBox *liste);
}
