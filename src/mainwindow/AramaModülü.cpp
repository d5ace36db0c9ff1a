/*
 * Finds where a word or pattern stands in a text, as (start, length) pairs, and widens those
 * places for painting. The searches without a mode do the matching; those with one run them on the
 * text and word as Harfsiz gives them when harfsiz is set, and merge in the places of EkliYerler
 * when ekleriyle is set.
 */
#include "mainwindow/AramaModülü.h"

#include "search/JetBenzeri.h"
#include "text/TürkçeMetin.h"

#include <QString>

#include <algorithm>

namespace {
bool SınırMı(QStringView metin, qsizetype i)
{
    return i < 0 || i >= metin.size() || !metin[i].isLetterOrNumber();
}
} // namespace

AramaModülü::Yerler AramaModülü::SözcükYerleri(QStringView metin, QStringView sözcük)
{
    Yerler yerler;
    const qsizetype n = metin.size(), m = sözcük.size();
    if (m == 0)
        return yerler;
    // The word is folded once; the text is folded character by character as it is compared, so
    // both keep their lengths and positions.
    QString aranan(m, Qt::Uninitialized);
    for (qsizetype j = 0; j < m; ++j)
        aranan[j] = TürkçeMetin::AramaİçinKatla(sözcük[j]);
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (TürkçeMetin::AramaİçinKatla(metin[i]) != aranan[0] || !SınırMı(metin, i - 1))
            continue;
        qsizetype j = 1;
        while (j < m && TürkçeMetin::AramaİçinKatla(metin[i + j]) == aranan[j])
            ++j;
        if (j == m && SınırMı(metin, i + m)) {
            yerler.emplace_back(i, m);
            // With the loop's own ++i the search goes on right behind the match: in "ev ev" the
            // place (0, 2) moves i to 2, and (3, 2) follows.
            i += m - 1;
        }
    }
    return yerler;
}

AramaModülü::Yerler AramaModülü::BoyanacakYerler(QStringView metin, const Yerler &yerler)
{
    Yerler boyanacak;
    boyanacak.reserve(yerler.size());
    for (const auto &[baş, boy] : yerler) {
        const bool boşluk = baş > 0 && metin[baş - 1] == QLatin1Char(' ');
        // The bool counts as 0 or 1: (5, 3) behind a space becomes (4, 4), so the end stays where
        // it was.
        boyanacak.emplace_back(baş - boşluk, boy + boşluk);
    }
    return boyanacak;
}

AramaModülü::Yerler AramaModülü::DesenYerleri(QStringView metin, QStringView desen)
{
    return JetDeseni(desen).Yerler(metin);
}

namespace {

// Places of both kinds, in order, the longer first where two begin
// together (the whole inflected word over the pattern inside it); one that
// overlaps an earlier one goes.
AramaModülü::Yerler Birleştir(AramaModülü::Yerler a, const AramaModülü::Yerler &b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end(), [](const auto &x, const auto &y) { return x.first != y.first ? x.first < y.first : x.second > y.second; });
    AramaModülü::Yerler sonuç;
    // Of (4, 3), (4, 7) and (11, 2), the sort puts (4, 7) first; (4, 3) begins before its end at
    // 11 and goes, (11, 2) touches it and stays.
    for (const auto &y : a)
        if (sonuç.empty() || y.first >= sonuç.back().first + sonuç.back().second)
            sonuç.push_back(y);
    return sonuç;
}

} // namespace

AramaModülü::Yerler AramaModülü::SözcükYerleri(QStringView metin, QStringView sözcük, TürkçeSözcükler::Kip kip)
{
    using namespace TürkçeSözcükler;
    const Yerler harfler = kip.harfsiz ? SözcükYerleri(Harfsiz(metin), Harfsiz(sözcük)) : SözcükYerleri(metin, sözcük);
    return kip.ekleriyle ? Birleştir(harfler, EkliYerler(metin, sözcük, kip)) : harfler;
}

AramaModülü::Yerler AramaModülü::DesenYerleri(QStringView metin, QStringView desen, TürkçeSözcükler::Kip kip)
{
    using namespace TürkçeSözcükler;
    const Yerler harfler = kip.harfsiz ? DesenYerleri(Harfsiz(metin), Harfsiz(desen)) : DesenYerleri(metin, desen);
    return kip.ekleriyle ? Birleştir(harfler, EkliYerler(metin, desen, kip)) : harfler;
}
