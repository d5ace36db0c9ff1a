/*
 * Matches text against patterns made of *, ?, # and bracket lists, ignoring case by way of
 * TürkçeMetin::Katla. The constructor cuts the pattern into parts once, and the two Eşleşir
 * methods walk these parts over UTF-16 text or directly over UTF-8 bytes. A plain word between two
 * stars is also kept in düzSözcük_, which the UTF-8 method finds by a simple search. The two
 * methods repeat the same algorithm, so a change to one belongs in the other.
 */
#include "store/JetBenzeri.h"

#include "store/TürkçeMetin.h"

#include <array>

JetDeseni::JetDeseni(QStringView desen)
{
    const qsizetype n = desen.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = desen[i].unicode();
        Parça p;
        if (c == u'*') {
            // Stars in a row count as one, so **ev** yields the same parts as *ev* and still
            // qualifies for the plain word search.
            if (!parçalar_.empty() && parçalar_.back().tür == Parça::Yıldız)
                continue;
            p.tür = Parça::Yıldız;
        } else if (c == u'?') {
            p.tür = Parça::Herhangi;
        } else if (c == u'#') {
            p.tür = Parça::Rakam;
        } else if (c == u'[' && desen.indexOf(u']', i + 1) > i) {
            // Reached only when a ] follows; a [ without one is taken as an ordinary character in
            // the last branch.
            const qsizetype son = desen.indexOf(u']', i + 1);
            p.tür = Parça::Liste;
            qsizetype j = i + 1;
            if (j < son && desen[j] == u'!') {
                p.değil = true;
                ++j;
            }
            for (; j < son; ++j) {
                const char16_t a = TürkçeMetin::Katla(desen[j]).unicode();
                // The bound leaves a hyphen just before the ] as itself: [a-] lists a and the
                // hyphen. The ends are put in order after folding, so [d-a] equals [a-d].
                if (j + 2 < son && desen[j + 1] == u'-') {
                    const char16_t b = TürkçeMetin::Katla(desen[j + 2]).unicode();
                    p.aralıklar.emplace_back(std::min(a, b), std::max(a, b));
                    j += 2;
                } else {
                    p.aralıklar.emplace_back(a, a);
                }
            }
            i = son;
        } else {
            p.harf = TürkçeMetin::Katla(desen[i]).unicode();
        }
        parçalar_.push_back(std::move(p));
    }
    const size_t m = parçalar_.size();
    if (m >= 3 && parçalar_.front().tür == Parça::Yıldız && parçalar_.back().tür == Parça::Yıldız) {
        std::u16string sözcük;
        for (size_t i = 1; i + 1 < m && parçalar_[i].tür == Parça::Harf; ++i)
            sözcük += parçalar_[i].harf;
        // The sizes agree only if each part between the stars is a letter. *ev* has 4 parts and a
        // word of 2; *e?v* has 5, but the word stops at 1 where 3 are needed.
        if (sözcük.size() == m - 2)
            düzSözcük_ = std::move(sözcük);
    }
}

bool JetDeseni::Parça::Tutar(char16_t c) const
{
    switch (tür) {
    case Harf: return c == harf;
    case Herhangi: return true;
    case Rakam: return c >= u'0' && c <= u'9';
    case Liste: {
        bool içinde = false;
        for (const auto &[a, b] : aralıklar)
            if (c >= a && c <= b) {
                içinde = true;
                break;
            }
        // Turns the answer round for a list that begins with an exclamation mark. An empty list []
        // therefore matches nothing, and [!] matches any one character.
        return içinde != değil;
    }
    case Yıldız: return false;
    }
    return false;
}

bool JetDeseni::Eşleşir(QStringView metin) const
{
    // Greedy with a return to the last star: every other part is one
    // character wide, so this is exact.
    const size_t m = parçalar_.size();
    const qsizetype n = metin.size();
    size_t p = 0;
    qsizetype t = 0;
    size_t yıldızP = SIZE_MAX;
    qsizetype yıldızT = 0;
    while (t < n) {
        if (p < m && parçalar_[p].tür == Parça::Yıldız) {
            yıldızP = p++;
            yıldızT = t;
        } else if (p < m && parçalar_[p].Tutar(TürkçeMetin::Katla(metin[t]).unicode())) {
            ++p;
            ++t;
        } else if (yıldızP != SIZE_MAX) {
            // The last star takes in one more character and matching starts again behind it. For
            // *ab on aab, b fails at t = 1; the retry also begins at t = 1 and succeeds.
            p = yıldızP + 1;
            t = ++yıldızT;
        } else {
            return false;
        }
    }
    // The text is used up, and a star left over may stand for nothing.
    while (p < m && parçalar_[p].tür == Parça::Yıldız)
        ++p;
    return p == m;
}

// Collects the runs of plain letters, in folded form; any other part ends a run. *ev?ler* gives ev
// and ler.
QStringList JetDeseni::SabitParçalar() const
{
    QStringList parçalar;
    QString şimdiki;
    for (const Parça &p : parçalar_) {
        if (p.tür == Parça::Harf) {
            şimdiki += QChar(p.harf);
            continue;
        }
        if (!şimdiki.isEmpty())
            parçalar << şimdiki;
        şimdiki.clear();
    }
    if (!şimdiki.isEmpty())
        parçalar << şimdiki;
    return parçalar;
}

namespace {

// One character of valid UTF-8 at i: its UTF-16 unit and its length.
inline char16_t Çöz(const unsigned char *s, qsizetype i, int &boy)
{
    // No bounds are checked: i must be at the start of a character of at most three bytes. The
    // bytes C4 B1 give (4 << 6) | 0x31 = 0x131, the dotless ı.
    const unsigned char c = s[i];
    if (c < 0x80) {
        boy = 1;
        return c;
    }
    if (c < 0xE0) {
        boy = 2;
        return char16_t(((c & 0x1F) << 6) | (s[i + 1] & 0x3F));
    }
    boy = 3;
    return char16_t(((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F));
}

} // namespace

namespace {

// ASCII folded by table: letters to small, I to dotless ı.
constexpr std::array<char16_t, 128> AsciiKatlama = [] {
    std::array<char16_t, 128> t{};
    // Has to agree with TürkçeMetin::Katla, which folded the pattern's letters, or ASCII text
    // would no longer meet them.
    for (int c = 0; c < 128; ++c)
        t[size_t(c)] = char16_t(c >= 'A' && c <= 'Z' ? (c == 'I' ? 0x131 : c + 32) : c);
    return t;
}();

inline char16_t KatlanmışKarakter(const unsigned char *s, qsizetype i, int &boy)
{
    if (s[i] < 0x80) {
        boy = 1;
        return AsciiKatlama[s[i]];
    }
    return TürkçeMetin::Katla(QChar(Çöz(s, i, boy))).unicode();
}

} // namespace

// Needs a düzSözcük_ that is not empty, which the caller checks.
bool JetDeseni::DüzSözcükİçerir(const unsigned char *s, qsizetype n) const
{
    const char16_t ilk = düzSözcük_[0];
    const size_t m = düzSözcük_.size();
    qsizetype i = 0;
    while (i < n) {
        int boy = 1;
        if (KatlanmışKarakter(s, i, boy) == ilk) {
            qsizetype j = i + boy;
            size_t k = 1;
            while (k < m && j < n) {
                int b = 1;
                if (KatlanmışKarakter(s, j, b) != düzSözcük_[k])
                    break;
                j += b;
                ++k;
            }
            if (k == m)
                return true;
        }
        // Goes on one character after the failed start, not at j, so that ab is still found in
        // aab.
        i += boy;
    }
    return false;
}

bool JetDeseni::Eşleşir(const char *utf8, qsizetype n) const
{
    const auto *s = reinterpret_cast<const unsigned char *>(utf8);
    // Bytes from 0xF0 up begin characters of four bytes, which need two UTF-16 units where Çöz
    // gives one; such a text is converted and matched as UTF-16.
    for (qsizetype i = 0; i < n; ++i)
        if (s[i] >= 0xF0)
            return Eşleşir(QString::fromUtf8(utf8, n));
    if (!düzSözcük_.empty())
        return DüzSözcükİçerir(s, n);
    const size_t m = parçalar_.size();
    size_t p = 0;
    qsizetype t = 0;
    size_t yıldızP = SIZE_MAX;
    qsizetype yıldızT = 0;
    while (t < n) {
        int boy = 1;
        if (p < m && parçalar_[p].tür == Parça::Yıldız) {
            yıldızP = p++;
            yıldızT = t;
        } else if (p < m && parçalar_[p].Tutar(TürkçeMetin::Katla(QChar(Çöz(s, t, boy))).unicode())) {
            ++p;
            t += boy;
        } else if (yıldızP != SIZE_MAX) {
            p = yıldızP + 1;
            // Measures the character at yıldızT, as boy held the length of the one at t; the retry
            // must begin on a whole character.
            Çöz(s, yıldızT, boy);
            yıldızT += boy;
            t = yıldızT;
        } else {
            return false;
        }
    }
    while (p < m && parçalar_[p].tür == Parça::Yıldız)
        ++p;
    return p == m;
}
