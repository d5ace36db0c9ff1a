/*
 * Decides whether a whole text fits a wildcard pattern. Eslesir has Ayristir turn the pattern into
 * items, then asks Tutar whether an item takes one UTF-16 unit, handling stars in the table
 * itself. Pattern and text both pass through K, so case and apostrophe forms compare alike.
 */
#pragma once
// A deliberately plain reference for Jet's LIKE, written apart from the
// program's matcher: parse into items, then a table over (item, position).
#include "text/TurkceMetin.h"

#include <QString>
#include <vector>

namespace BasitJet {

struct Oge {
    enum { Harf, Herhangi, Rakam, Liste, Yildiz } tur;
    QChar harf;
    bool degil = false;
    std::vector<std::pair<QChar, QChar>> araliklar;
};

inline QChar K(QChar c)
{
    // The apostrophe's forms are one character to the search.
    if (c == u'\u00B4' || c == u'\u2018' || c == u'\u2019')
        return QLatin1Char('\'');
    return TurkceMetin::Katla(c);
}

inline std::vector<Oge> Ayristir(const QString &desen)
{
    std::vector<Oge> ogeler;
    for (qsizetype i = 0; i < desen.size(); ++i) {
        const QChar c = desen[i];
        Oge o{Oge::Harf, K(c), false, {}};
        // Without a later ] the [ stays a plain letter. The first ] closes the list, so [] fits
        // nothing and [!] fits any one character.
        const qsizetype kapanis = c == u'[' ? desen.indexOf(u']', i + 1) : -1;
        if (c == u'*')
            o.tur = Oge::Yildiz;
        else if (c == u'?')
            o.tur = Oge::Herhangi;
        else if (c == u'#')
            o.tur = Oge::Rakam;
        else if (kapanis > i) {
            o.tur = Oge::Liste;
            qsizetype j = i + 1;
            if (j < kapanis && desen[j] == u'!') {
                o.degil = true;
                ++j;
            }
            for (; j < kapanis; ++j) {
                // A hyphen needs a character on both sides inside the brackets: [a-] lists a and
                // the hyphen themselves.
                if (j + 2 < kapanis && desen[j + 1] == u'-') {
                    QChar a = K(desen[j]), b = K(desen[j + 2]);
                    if (b < a)
                        std::swap(a, b);
                    o.araliklar.push_back({a, b});
                    j += 2;
                } else {
                    o.araliklar.push_back({K(desen[j]), K(desen[j])});
                }
            }
            i = kapanis;
        }
        ogeler.push_back(o);
    }
    return ogeler;
}

inline bool Tutar(const Oge &o, QChar c)
{
    c = K(c);
    switch (o.tur) {
    case Oge::Harf: return c == o.harf;
    case Oge::Herhangi: return true;
    case Oge::Rakam: return c >= u'0' && c <= u'9';
    case Oge::Liste: {
        bool icinde = false;
        for (auto [a, b] : o.araliklar)
            icinde = icinde || (c >= a && c <= b);
        return icinde != o.degil;
    }
    case Oge::Yildiz: return false;
    }
    return false;
}

inline bool Eslesir(const QString &desen, const QString &metin)
{
    const std::vector<Oge> p = Ayristir(desen);
    const qsizetype n = metin.size();
    // olur[t]: the items so far can take exactly the first t characters.
    std::vector<char> olur(size_t(n) + 1, 0);
    // Only the empty prefix is reached before any item, so an empty pattern fits only an empty
    // text.
    olur[0] = 1;
    for (const Oge &o : p) {
        std::vector<char> yeni(size_t(n) + 1, 0);
        for (qsizetype t = 0; t <= n; ++t) {
            // A star takes nothing, or one character more than it already took in this row. For
            // a*b on "axb" the star marks 1, 2 and 3, then b leaves only 3.
            if (o.tur == Oge::Yildiz)
                yeni[size_t(t)] = olur[size_t(t)] || (t > 0 && yeni[size_t(t - 1)]);
            else
                yeni[size_t(t)] = t > 0 && olur[size_t(t - 1)] && Tutar(o, metin[t - 1]);
        }
        olur = std::move(yeni);
    }
    return olur[size_t(n)];
}

} // namespace BasitJet
