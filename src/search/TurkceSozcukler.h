#pragma once
#include <QString>
#include <QStringView>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class JetDeseni;

// What a Turkish reader takes to be the same word: the letters without
// their Turkish marks (ç=c, ğ=g, ı=i=İ=I, ö=o, ş=s, ü=u, and the
// circumflexed â, î, û), and the root that Snowball's Turkish stemmer gives
// after Turkish lower case and the apostrophe rule ("Ankara'da" is
// "Ankara" with a suffix).
namespace TurkceSozcukler {
// Turkish lower case, then the marks taken off, one character for one, so
// that positions in the folded text are those of the original.
QChar Harfsiz(QChar c);
QString Harfsiz(QStringView metin);

// The stem of one word (letters and digits, with an apostrophe and its
// suffix), in Turkish lower case; the word itself when it has none.
QString Kok(QStringView sozcuk);

// The words of a text, where each begins and how long it is: runs of
// letters and digits, with an apostrophe inside a word kept in it.
struct Sozcuk {
    qsizetype bas = 0, uzunluk = 0;
};
std::vector<Sozcuk> Sozcukler(QStringView metin);

// What a search may ignore: the Turkish marks, on both sides; and the
// suffixes of a plain word (one without * ? # [), by its stem.
struct Kip {
    bool harfsiz = false;
    bool ekleriyle = false;
    bool Duz() const { return !harfsiz && !ekleriyle; }
};
bool JokerVar(QStringView desen);
// What two words share when they are one under the mode: the stem, folded
// when the marks are ignored.
QString Anahtar(QStringView sozcuk, Kip kip);
// The keys a typed word stands for. Without the marks, also those of its
// spellings with them: the stemmer parts a suffix only where the vowels
// agree, so "isiklar" has a suffix only as "ışıklar". A word of too many
// such spellings has its own key alone.
std::vector<QString> Anahtarlar(QStringView sozcuk, Kip kip);
// Where the words of the text stand whose key is the plain word's, as
// (start, length); none for a pattern or without suffixes.
std::vector<std::pair<qsizetype, qsizetype>> EkliYerler(QStringView metin, QStringView sozcuk, Kip kip);

// A search word under a mode, for texts read one by one: the pattern as
// the search in all articles reads it ("*word*"), on folded text when the
// marks are ignored; with suffixes, also any word of the text whose stem
// is the plain word's.
class KipliDesen {
public:
    KipliDesen(QStringView desen, Kip kip);
    ~KipliDesen();
    KipliDesen(KipliDesen &&) noexcept;
    bool Eslesir(QStringView metin) const;
    bool Eslesir(const char *utf8, qsizetype boy) const;   // read in place where it can
    // By a word's stem alone, the pattern's part aside.
    bool EkliEslesir(const char *utf8, qsizetype boy) const;
    // The pattern's part; a text it matches matches.
    const JetDeseni &Desen() const { return *desen_; }
    const std::string &DuzBaytlar() const;
    // What every text holds that matches by a stem, folded (and without
    // its marks when they are ignored); empty unless suffixes count.
    const QString &Onek() const { return onek_; }

private:
    Kip kip_;
    std::unique_ptr<JetDeseni> desen_;
    std::unique_ptr<JetDeseni> onekDeseni_;
    std::vector<QString> koklar_;   // none unless suffixes count for this word
    QString onek_;
    // The stem's letters stand within the word's own: a text without them
    // matches neither way, and they are looked for first.
    bool onekSuzer_ = false;
};
}
