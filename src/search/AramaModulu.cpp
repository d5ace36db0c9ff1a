/*
 * Finds the places of a search word or a pattern in a text and widens them for painting. The
 * two-argument functions compare the letters as given; the overloads with a mode run them on
 * stripped text when harfsiz is set, and merge in the places from EkliYerler when ekleriyle is
 * set. Positions carry over to the original text only as long as Harfsiz keeps one unit for each
 * unit.
 */
#include "search/AramaModulu.h"

#include "search/JetBenzeri.h"
#include "text/TurkceMetin.h"

#include <QString>

#include <algorithm>

namespace {
// Indexes just outside the text are allowed and count as boundaries, so callers may pass -1 or the
// size.
bool SinirMi(QStringView metin, qsizetype i)
{
    return i < 0 || i >= metin.size() || !metin[i].isLetterOrNumber();
}
} // namespace

AramaModulu::Yerler AramaModulu::SozcukYerleri(QStringView metin, QStringView sozcuk)
{
    Yerler yerler;
    const qsizetype n = metin.size(), m = sozcuk.size();
    // An empty word has no aranan[0] for the loop to read.
    if (m == 0)
        return yerler;
    QString aranan(m, Qt::Uninitialized);
    for (qsizetype j = 0; j < m; ++j)
        aranan[j] = TurkceMetin::AramaIcinKatla(sozcuk[j]);
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (TurkceMetin::AramaIcinKatla(metin[i]) != aranan[0] || !SinirMi(metin, i - 1))
            continue;
        qsizetype j = 1;
        while (j < m && TurkceMetin::AramaIcinKatla(metin[i + j]) == aranan[j])
            ++j;
        if (j == m && SinirMi(metin, i + m)) {
            yerler.emplace_back(i, m);
            // Together with the loop's own step this goes on right after the match: "ev" in "ev
            // ev" gives (0, 2), resumes at 2 and then finds (3, 2).
            i += m - 1;
        }
    }
    return yerler;
}

AramaModulu::Yerler AramaModulu::BoyanacakYerler(QStringView metin, const Yerler &yerler)
{
    Yerler boyanacak;
    boyanacak.reserve(yerler.size());
    for (const auto &[bas, boy] : yerler) {
        // The bool counts as 0 or 1: in "ev ev" the place (3, 2) becomes (2, 3), while (0, 2)
        // stays.
        const bool bosluk = bas > 0 && metin[bas - 1] == QLatin1Char(' ');
        boyanacak.emplace_back(bas - bosluk, boy + bosluk);
    }
    return boyanacak;
}

AramaModulu::Yerler AramaModulu::DesenYerleri(QStringView metin, QStringView desen)
{
    // No boundaries are tested here, so "ev" is found inside "sevgi" at (1, 2).
    return JetDeseni(desen).Yerler(metin);
}

namespace {

// Places of both kinds, in order, the longer first where two begin
// together (the whole inflected word over the pattern inside it); one that
// overlaps an earlier one goes.
AramaModulu::Yerler Birlestir(AramaModulu::Yerler a, const AramaModulu::Yerler &b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end(), [](const auto &x, const auto &y) { return x.first != y.first ? x.first < y.first : x.second > y.second; });
    AramaModulu::Yerler sonuc;
    // From (5, 6), (5, 3) and (8, 2) only the first stays, as it reaches to 11; a place beginning
    // at 11 would be kept.
    for (const auto &y : a)
        if (sonuc.empty() || y.first >= sonuc.back().first + sonuc.back().second)
            sonuc.push_back(y);
    return sonuc;
}

} // namespace

AramaModulu::Yerler AramaModulu::SozcukYerleri(QStringView metin, QStringView sozcuk, TurkceSozcukler::Kip kip)
{
    using namespace TurkceSozcukler;
    const Yerler harfler = kip.harfsiz ? SozcukYerleri(Harfsiz(metin), Harfsiz(sozcuk)) : SozcukYerleri(metin, sozcuk);
    // EkliYerler gets the unstripped text and word, and the mode with them.
    return kip.ekleriyle ? Birlestir(harfler, EkliYerler(metin, sozcuk, kip)) : harfler;
}

AramaModulu::Yerler AramaModulu::DesenYerleri(QStringView metin, QStringView desen, TurkceSozcukler::Kip kip)
{
    using namespace TurkceSozcukler;
    const Yerler harfler = kip.harfsiz ? DesenYerleri(Harfsiz(metin), Harfsiz(desen)) : DesenYerleri(metin, desen);
    return kip.ekleriyle ? Birlestir(harfler, EkliYerler(metin, desen, kip)) : harfler;
}
