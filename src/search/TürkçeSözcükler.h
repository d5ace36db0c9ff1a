#pragma once
#include <QString>
#include <QStringView>
#include <vector>

// What a Turkish reader takes to be the same word: the letters without
// their Turkish marks (ç=c, ğ=g, ı=i=İ=I, ö=o, ş=s, ü=u, and the
// circumflexed â, î, û), and the root that Snowball's Turkish stemmer gives
// after Turkish lower case and the apostrophe rule ("Ankara'da" is
// "Ankara" with a suffix).
namespace TürkçeSözcükler {
// Turkish lower case, then the marks taken off, one character for one, so
// that positions in the folded text are those of the original.
QChar Harfsiz(QChar c);
QString Harfsiz(QStringView metin);

// The stem of one word (letters and digits, with an apostrophe and its
// suffix), in Turkish lower case; the word itself when it has none.
QString Kök(QStringView sözcük);

// The words of a text, where each begins and how long it is: runs of
// letters and digits, with an apostrophe inside a word kept in it.
struct Sözcük {
    qsizetype baş = 0, uzunluk = 0;
};
std::vector<Sözcük> Sözcükler(QStringView metin);
}
