/*
 * Turns a document into one RTF byte string in two passes over its runs. The first pass gathers
 * the distinct fonts and colours; the second writes each run with indexes into the tables built
 * from them, so table order must match list order. Run text and font names both go through the
 * same escaping.
 */
#include "text/RtfYazici.h"

#include "text/KodSayfasi.h"

#include <QStringList>
#include <cmath>

namespace {

void Kacir(const QString &metin, QByteArray &cikti)
{
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\': cikti += "\\\\"; continue;
        case u'{': cikti += "\\{"; continue;
        case u'}': cikti += "\\}"; continue;
        case u'\n': cikti += "\\par\n"; continue;
        case u'\t': cikti += "\\tab "; continue;
        default: break;
        }
        if (u >= 0x20 && u < 0x7F) {
            cikti += char(u);
            continue;
        }
        // \uN takes a signed 16-bit number; the fallback byte is for old readers.
        cikti += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u));
        QByteArray yedek;
        if (!c.isSurrogate() && KodSayfasi::Kodla(QString(c), KodSayfasi::Turkce, yedek) && yedek.size() == 1)
            cikti += "\\'" + QByteArray::number(uchar(yedek[0]), 16).rightJustified(2, '0');
        else
            cikti += '?';
    }
}

} // namespace

QByteArray RtfYazici::Yaz(const RtfBelge &belge)
{
    QStringList yaziTipleri;
    std::vector<quint32> renkler;
    for (const RtfParca &p : belge.parcalar) {
        if (!yaziTipleri.contains(p.bicim.yaziTipi))
            yaziTipleri.append(p.bicim.yaziTipi);
        if (p.bicim.renkVar && std::find(renkler.begin(), renkler.end(), p.bicim.renk) == renkler.end())
            renkler.push_back(p.bicim.renk);
    }
    if (yaziTipleri.isEmpty())
        yaziTipleri.append(QString());

    QByteArray r = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1{\\fonttbl";
    for (qsizetype i = 0; i < yaziTipleri.size(); ++i) {
        r += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset162 ";
        Kacir(yaziTipleri[i], r);
        r += ";}";
    }
    // The leading ';' is the empty entry 0, the default colour, so listed colours count from 1.
    r += "}{\\colortbl;";
    for (const quint32 renk : renkler)
        r += "\\red" + QByteArray::number(renk & 0xFF) + "\\green" + QByteArray::number((renk >> 8) & 0xFF)
            + "\\blue" + QByteArray::number((renk >> 16) & 0xFF) + ';';
    r += "}\n\\pard";
    for (const RtfParca &p : belge.parcalar) {
        const RtfBicim &b = p.bicim;
        // \plain clears the previous run's format, so only active attributes are written. \fs
        // counts half-points: 10.5 gives \fs21.
        r += "\\plain\\f" + QByteArray::number(yaziTipleri.indexOf(b.yaziTipi)) + "\\fs"
            + QByteArray::number(qMax(1, int(std::lround(b.boyut * 2))));
        if (b.kalin) r += "\\b";
        if (b.italik) r += "\\i";
        if (b.altiCizili) r += "\\ul";
        if (b.renkVar)
            r += "\\cf" + QByteArray::number(1 + (std::find(renkler.begin(), renkler.end(), b.renk) - renkler.begin()));
        // This space ends the last control word and is not text.
        r += ' ';
        Kacir(p.metin, r);
    }
    // The last paragraph is ended as word processors end it; readers drop
    // this mark, so a text that ends in a line break keeps it.
    r += "\\par}";
    return r;
}
