/*
 * Loads and saves the article view's font family, size index and colour index through AyarDeposu,
 * and turns the two indexes into a size and a colour by fixed tables.
 */
#include "config/GorunumAyarlari.h"

#include "config/AyarDeposu.h"

#include <QFont>
#include <QGuiApplication>

qint32 YaziBoyutuDegeri(qint16 sira)
{
    static constexpr qint32 boyutlar[] = {8, 10, 11, 12, 14};
    return sira >= 0 && sira < 5 ? boyutlar[sira] : 0;
}

quint32 ZeminRengiDegeri(qint16 sira)
{
    static constexpr quint32 renkler[] = {0xFFFFFF, 0xFF00FF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x8000000F};
    return sira >= 0 && sira < 6 ? renkler[sira] : 0;
}

GorunumAyarlari GorunumAyarlari::Oku()
{
    GorunumAyarlari g;
    // The toolkit's default family stands for the original default font.
    g.YaziTipiAdi = AyarDeposu::Oku(AyarAnahtari::YaziTipi, QGuiApplication::font().family());
    // Text becomes an index by its leading number, rounded: "2.5" gives 2 and "abc" gives 0. The
    // tables' ends are checked only when YaziBoyutuDegeri or ZeminRengiDegeri looks it up.
    g.YaziBoyutuSirasi = AyarDeposu::KisaTamsayiya(AyarDeposu::SayiOku(AyarAnahtari::YaziBoyutu, QStringLiteral("2")));
    g.ZeminRengiSirasi = AyarDeposu::KisaTamsayiya(AyarDeposu::SayiOku(AyarAnahtari::ZeminRengi, QStringLiteral("0")));
    return g;
}

void GorunumAyarlari::Yaz() const
{
    AyarDeposu::Yaz(AyarAnahtari::YaziTipi, YaziTipiAdi);
    AyarDeposu::Yaz(AyarAnahtari::YaziBoyutu, QString::number(YaziBoyutuSirasi));
    AyarDeposu::Yaz(AyarAnahtari::ZeminRengi, QString::number(ZeminRengiSirasi));
}
