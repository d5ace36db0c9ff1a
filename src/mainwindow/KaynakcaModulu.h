#pragma once
#include "store/MakaleDeposu.h"

#include <QString>
#include <vector>

class QWidget;

// "Kaynakça Oluştur...": which articles and which style, then the file,
// with progress while pandoc works, and an offer to open it.
namespace KaynakcaModulu {
// `yazar` is the selected author (empty: none); `sonuçlar` the search
// results in search-results mode.
void Olustur(QWidget *sahip, MakaleDeposu &depo, const QString &yazar, const std::vector<YazarVeBaslik> *sonuclar);
}
