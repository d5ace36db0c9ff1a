/*
 * Loads the display settings into shared variables and translates the stored indexes into a size
 * or a colour. Oku keeps an index even when it lies outside its table; the range is checked only
 * in the two lookup functions.
 */
#include "store/GörünümAyarları.h"

#include "base/OrtakDeğişkenlerModülü.h"
#include "store/AyarDeposu.h"

#include <QApplication>

qint32 YazıBoyutuDeğeri(qint16 sıra)
{
    static constexpr qint32 boyutlar[] = {8, 10, 11, 12, 14};
    return sıra >= 0 && sıra < 5 ? boyutlar[sıra] : 0;
}

quint32 ZeminRengiDeğeri(qint16 sıra)
{
    static constexpr quint32 renkler[] = {0xFFFFFF, 0xFF00FF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x8000000F};
    return sıra >= 0 && sıra < 6 ? renkler[sıra] : 0;
}

void GörünümAyarları::Oku()
{
    using namespace OrtakDeğişkenlerModülü;
    // The toolkit's default family stands for the original default font.
    YazıTipiAdı = AyarDeposu::Oku(AyarAnahtarı::YaziTipi, QApplication::font().family());
    // Without a stored value the text "2" becomes index 2, which YazıBoyutuDeğeri turns into 11.
    YazıBoyutuSırası = AyarDeposu::KısaTamsayıya(AyarDeposu::SayıOku(AyarAnahtarı::YaziBoyutu, QStringLiteral("2")));
    ZeminRengiSırası = AyarDeposu::KısaTamsayıya(AyarDeposu::SayıOku(AyarAnahtarı::ZeminRengi, QStringLiteral("0")));
}
