/*
 * Writes runs of formatted text as an RTF document. A first pass over the runs collects the fonts
 * and colours in use, since both tables must stand before the text; a second pass writes each run
 * with indexes into them. All text, font names included, goes through one escaping function, so
 * the output is plain ASCII.
 */
#include "text/RtfYazıcı.h"

#include "text/KodSayfası.h"

#include <QStringList>
#include <cmath>

namespace {

void Kaçır(const QString &metin, QByteArray &çıktı)
{
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\': çıktı += "\\\\"; continue;
        case u'{': çıktı += "\\{"; continue;
        case u'}': çıktı += "\\}"; continue;
        // The raw line break ends the control word and is ignored by readers.
        case u'\n': çıktı += "\\par\n"; continue;
        case u'\t': çıktı += "\\tab "; continue;
        default: break;
        }
        if (u >= 0x20 && u < 0x7F) {
            çıktı += char(u);
            continue;
        }
        // \uN takes a signed 16-bit number; the fallback byte is for old readers.
        çıktı += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u));
        QByteArray yedek;
        if (!c.isSurrogate() && KodSayfası::Kodla(QString(c), KodSayfası::Türkçe, yedek) && yedek.size() == 1)
            çıktı += "\\'" + QByteArray::number(uchar(yedek[0]), 16).rightJustified(2, '0');
        else
            çıktı += '?';
    }
}

} // namespace

QByteArray RtfYazıcı::Yaz(const RtfBelge &belge)
{
    QStringList yazıTipleri;
    std::vector<quint32> renkler;
    for (const RtfParça &p : belge.parçalar) {
        if (!yazıTipleri.contains(p.biçim.yazıTipi))
            yazıTipleri.append(p.biçim.yazıTipi);
        if (p.biçim.renkVar && std::find(renkler.begin(), renkler.end(), p.biçim.renk) == renkler.end())
            renkler.push_back(p.biçim.renk);
    }
    // \deff0 refers to font 0, so the table needs an entry even for an empty document.
    if (yazıTipleri.isEmpty())
        yazıTipleri.append(QString());

    QByteArray r = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1{\\fonttbl";
    for (qsizetype i = 0; i < yazıTipleri.size(); ++i) {
        r += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset162 ";
        Kaçır(yazıTipleri[i], r);
        r += ";}";
    }
    // The lone ';' is entry 0, the automatic colour, so the colours of the document begin at \cf1.
    r += "}{\\colortbl;";
    for (const quint32 renk : renkler)
        r += "\\red" + QByteArray::number(renk & 0xFF) + "\\green" + QByteArray::number((renk >> 8) & 0xFF)
            + "\\blue" + QByteArray::number((renk >> 16) & 0xFF) + ';';
    r += "}\n\\pard";
    for (const RtfParça &p : belge.parçalar) {
        const RtfBiçim &b = p.biçim;
        // \plain clears the previous run's format, so only what is switched on needs writing.
        // Sizes are in half points: 10.5 becomes \fs21.
        r += "\\plain\\f" + QByteArray::number(yazıTipleri.indexOf(b.yazıTipi)) + "\\fs"
            + QByteArray::number(qMax(1, int(std::lround(b.boyut * 2))));
        if (b.kalın) r += "\\b";
        if (b.italik) r += "\\i";
        if (b.altıÇizili) r += "\\ul";
        if (b.renkVar)
            r += "\\cf" + QByteArray::number(1 + (std::find(renkler.begin(), renkler.end(), b.renk) - renkler.begin()));
        // Ends the last control word; without it, \fs24 before the text "5" would read as \fs245.
        r += ' ';
        Kaçır(p.metin, r);
    }
    // The last paragraph is ended as word processors end it; readers drop
    // this mark, so a text that ends in a line break keeps it.
    r += "\\par}";
    return r;
}
