#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <string>
#include <vector>

// Jet's LIKE: * any text, ? any one character, # any one digit, [list],
// [!list] and ranges such as [a-z]. Case is ignored under Turkish rules
// (I/ı and İ/i are pairs); ', ´, ‘ and ’ are one character. A "[" without
// its "]" stands for itself. With `harfsiz`, the Turkish marks are ignored
// as well, on both sides (ç=c, ı=i, â=a...).
class JetDeseni {
public:
    explicit JetDeseni(QStringView desen, bool harfsiz = false);
    bool Harfsiz() const { return harfsiz_; }
    // A text folded as the matcher reads it, one UTF-16 unit for one: the
    // folded copy a store keeps to find a plain word without this class.
    static QString Katla(QStringView metin, bool harfsiz);
    bool Eslesir(QStringView metin) const;
    // The same on UTF-8 text, read in place; a text with characters beyond
    // the BMP takes the UTF-16 path.
    bool Eslesir(const char *utf8, qsizetype boy) const;
    // For "*word*": a byte where the word stands in the UTF-8 text (not
    // always the first), or -1. For any other pattern, 0 when it matches.
    qsizetype Yeri(const char *utf8, qsizetype boy) const;
    // The runs of plain characters, folded; every match contains each.
    QStringList SabitParcalar() const;
    // Where the pattern, taken without its outer stars, stands in the
    // text: the leftmost shortest matches, none overlapping, as (start,
    // length) in UTF-16 units.
    std::vector<std::pair<qsizetype, qsizetype>> Yerler(QStringView metin) const;
    // For "*word*" whose characters fold to themselves: the word in UTF-8.
    // A text holding these bytes matches; one without them may still (in
    // other cases). Empty for any other pattern.
    const std::string &DuzBaytlar() const { return duzUtf8_; }

private:
    qsizetype DuzSozcukYeri(const unsigned char *s, qsizetype n) const;
    bool BuradaBaslar(const unsigned char *s, qsizetype n, qsizetype i) const;   // the plain word, folded, from i

    struct Parca {
        enum Tur { Harf, Herhangi, Rakam, Liste, Yildiz } tur = Harf;
        char16_t harf = 0;
        bool degil = false;
        std::vector<std::pair<char16_t, char16_t>> araliklar;
        // For a letter: the bytes that may begin a character folding to
        // it (and every byte that begins a character beyond the BMP).
        std::array<bool, 256> baslar{};
        bool Tutar(char16_t c) const;   // c is already folded
    };
    std::vector<Parca> parcalar_;
    bool harfsiz_ = false;
    const char16_t *tablo_ = nullptr;   // each UTF-16 unit folded
    // For "*word*" with plain characters only: the folded word, searched
    // for directly instead of by the general matcher.
    std::u16string duzSozcuk_;
    // That word in UTF-8 when each of its characters folds to itself: a
    // body holding these very bytes matches without being folded.
    std::string duzUtf8_;
    // The word's rarest letter that only its two ASCII cases fold to,
    // those two bytes, and how many letters stand before it: a text
    // holding the word holds one of the bytes there, so a search for them
    // replaces the walk that folds every character.
    bool tekHarfVar_ = false;
    std::pair<char, char> harfBaytlari_{};
    size_t harfYeri_ = 0;
    // Without the marks: the word in UTF-8 as typed, in small letters,
    // when that differs from the word without its marks.
    std::string yazilanUtf8_;
};
