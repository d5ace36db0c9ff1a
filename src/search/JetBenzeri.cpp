#include "search/JetBenzeri.h"

#include "search/TürkçeSözcükler.h"
#include "text/TürkçeMetin.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Every UTF-16 unit folded, built once: the scans look characters up
// instead of asking for their case each time.
const char16_t *KatlamaTablosu(bool harfsiz)
{
    static const std::vector<char16_t> tablo = [] {
        std::vector<char16_t> t(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c)
            t[c] = TürkçeMetin::AramaİçinKatla(QChar(char16_t(c))).unicode();
        return t;
    }();
    static const std::vector<char16_t> harfsizTablo = [] {
        std::vector<char16_t> t(tablo);
        for (char16_t &c : t)
            c = TürkçeSözcükler::Harfsiz(QChar(c)).unicode();
        return t;
    }();
    return harfsiz ? harfsizTablo.data() : tablo.data();
}

// For each folded unit, every unit that folds to it: a pattern's letter
// finds the bytes that may begin it without a walk over all 65,536.
const std::vector<std::vector<char16_t>> &Kaynaklar(bool harfsiz)
{
    auto kur = [](bool h) {
        const char16_t *tablo = KatlamaTablosu(h);
        std::vector<std::vector<char16_t>> k(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c)
            if (!QChar::isSurrogate(c))
                k[tablo[c]].push_back(char16_t(c));
        return k;
    };
    static const std::vector<std::vector<char16_t>> harfli = kur(false), harfsiz_ = kur(true);
    return harfsiz ? harfsiz_ : harfli;
}

// One character of valid UTF-8 at i below U+10000, folded, and its length.
inline char16_t KatlanmışKarakter(const unsigned char *s, qsizetype i, int &boy, const char16_t *tablo)
{
    const unsigned char c = s[i];
    if (c < 0x80) {
        boy = 1;
        return tablo[c];
    }
    if (c < 0xE0) {
        boy = 2;
        return tablo[((c & 0x1F) << 6) | (s[i + 1] & 0x3F)];
    }
    boy = 3;
    return tablo[((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F)];
}

constexpr unsigned char DörtBaytlıBaşı = 0xF0;

// How seldom a small ASCII letter stands in Turkish text (by its
// frequency there): higher is rarer. Digits are rare in prose.
int HarfinSeyrekliği(char16_t c)
{
    static constexpr char sıklık[] = "aeinrlkdmyutsbozghcvpfxwqj";   // commonest first
    if (c >= u'0' && c <= u'9')
        return int(sizeof sıklık) - 2;
    const char *p = c < 0x80 && c != 0 ? std::strchr(sıklık, char(c)) : nullptr;
    return p ? int(p - sıklık) : -1;
}

// The first byte from p on that is a or b, or son.
inline const unsigned char *İkiBayttanBiri(const unsigned char *p, const unsigned char *son, unsigned char a, unsigned char b)
{
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi8(char(a)), vb = _mm_set1_epi8(char(b));
    for (; son - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        if (const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb))))
            return p + __builtin_ctz(unsigned(m));
    }
#endif
    while (p < son && *p != a && *p != b)
        ++p;
    return p;
}

// The next place from t where a character may fold to a letter, or one
// beyond the BMP begins.
inline qsizetype İlkAday(const unsigned char *s, qsizetype n, qsizetype t, const std::array<bool, 256> &başlar)
{
    while (t < n && !başlar[s[t]])
        ++t;
    return t;
}

} // namespace

JetDeseni::JetDeseni(QStringView desen, bool harfsiz)
    : harfsiz_(harfsiz), tablo_(KatlamaTablosu(harfsiz))
{
    const char16_t *tablo = tablo_;
    const char16_t *harfliTablo = KatlamaTablosu(false);
    std::u16string yazılan;   // the letters as typed, folded for case alone
    const qsizetype n = desen.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = desen[i].unicode();
        Parça p;
        if (c != u'*')
            yazılan += harfliTablo[c];
        if (c == u'*') {
            if (!parçalar_.empty() && parçalar_.back().tür == Parça::Yıldız)
                continue;
            p.tür = Parça::Yıldız;
        } else if (c == u'?') {
            p.tür = Parça::Herhangi;
        } else if (c == u'#') {
            p.tür = Parça::Rakam;
        } else if (c == u'[' && desen.indexOf(u']', i + 1) > i) {
            const qsizetype son = desen.indexOf(u']', i + 1);
            p.tür = Parça::Liste;
            qsizetype j = i + 1;
            if (j < son && desen[j] == u'!') {
                p.değil = true;
                ++j;
            }
            for (; j < son; ++j) {
                const char16_t a = tablo[desen[j].unicode()];
                if (j + 2 < son && desen[j + 1] == u'-') {
                    const char16_t b = tablo[desen[j + 2].unicode()];
                    p.aralıklar.emplace_back(std::min(a, b), std::max(a, b));
                    j += 2;
                } else {
                    p.aralıklar.emplace_back(a, a);
                }
            }
            i = son;
        } else {
            p.harf = tablo[c];
        }
        parçalar_.push_back(std::move(p));
    }
    for (Parça &p : parçalar_) {
        if (p.tür != Parça::Harf)
            continue;
        for (const char32_t c : Kaynaklar(harfsiz_)[p.harf])
            p.başlar[c < 0x80 ? c : c < 0x800 ? 0xC0 | (c >> 6) : 0xE0 | (c >> 12)] = true;
        for (int b = DörtBaytlıBaşı; b < 0x100; ++b)
            p.başlar[b] = true;
    }
    const size_t m = parçalar_.size();
    if (m >= 3 && parçalar_.front().tür == Parça::Yıldız && parçalar_.back().tür == Parça::Yıldız) {
        std::u16string sözcük;
        for (size_t i = 1; i + 1 < m && parçalar_[i].tür == Parça::Harf; ++i)
            sözcük += parçalar_[i].harf;
        const bool vekilYok = std::none_of(sözcük.begin(), sözcük.end(), [](char16_t c) { return QChar::isSurrogate(c); });
        if (sözcük.size() == m - 2 && vekilYok) {
            düzSözcük_ = std::move(sözcük);
            if (std::all_of(düzSözcük_.begin(), düzSözcük_.end(), [&](char16_t c) { return tablo[c] == c; }))
                düzUtf8_ = QStringView(düzSözcük_).toUtf8().toStdString();
            if (harfsiz_) {
                // Most bodies spell the word as it was typed.
                const bool harfliAynı = std::all_of(yazılan.begin(), yazılan.end(), [&](char16_t c) { return harfliTablo[c] == c; });
                if (yazılan.size() == düzSözcük_.size() && yazılan != düzSözcük_ && harfliAynı)
                    yazılanUtf8_ = QStringView(yazılan).toUtf8().toStdString();
            }
            // The rarest letter that only its two ASCII cases fold to: a
            // text holding the word holds one of those two bytes there.
            int enİyi = -1;
            for (size_t i = 0; i < düzSözcük_.size(); ++i) {
                const char16_t c = düzSözcük_[i];
                const auto &kaynak = Kaynaklar(harfsiz_)[c];
                const bool yalnızİkiHal = c < 0x80 && std::all_of(kaynak.begin(), kaynak.end(), [](char16_t k) { return k < 0x80; });
                const int sıra = HarfinSeyrekliği(c);
                if (yalnızİkiHal && sıra > enİyi) {
                    enİyi = sıra;
                    harfYeri_ = i;
                    harfBaytları_ = {char(kaynak.front()), char(kaynak.back())};
                }
            }
            tekHarfVar_ = enİyi >= 0;
        }
    }
}

bool JetDeseni::BuradaBaşlar(const unsigned char *s, qsizetype n, qsizetype i) const
{
    const size_t m = düzSözcük_.size();
    size_t k = 0;
    while (k < m && i < n && s[i] < DörtBaytlıBaşı) {
        int boy = 1;
        if (KatlanmışKarakter(s, i, boy, tablo_) != düzSözcük_[k])
            return false;
        i += boy;
        ++k;
    }
    return k == m;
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
    const char16_t *tablo = tablo_;
    while (t < n) {
        if (p < m && parçalar_[p].tür == Parça::Yıldız) {
            if (p + 1 == m)
                return true;   // a final star takes whatever is left
            yıldızP = p++;
            yıldızT = t;
        } else if (p < m && parçalar_[p].Tutar(tablo[metin[t].unicode()])) {
            ++p;
            ++t;
        } else if (yıldızP != SIZE_MAX) {
            p = yıldızP + 1;
            t = ++yıldızT;
        } else {
            return false;
        }
    }
    while (p < m && parçalar_[p].tür == Parça::Yıldız)
        ++p;
    return p == m;
}

QString JetDeseni::Katla(QStringView metin, bool harfsiz)
{
    const char16_t *tablo = KatlamaTablosu(harfsiz);
    QString sonuç(metin.size(), Qt::Uninitialized);
    char16_t *h = reinterpret_cast<char16_t *>(sonuç.data());
    for (qsizetype i = 0; i < metin.size(); ++i)
        h[i] = tablo[metin[i].unicode()];
    return sonuç;
}

QStringList JetDeseni::SabitParçalar() const
{
    QStringList parçalar;
    QString şimdiki;
    for (const Parça &p : parçalar_) {
        // The index holds apostrophes as written, in any of their forms.
        if (p.tür == Parça::Harf && p.harf != u'\'') {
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


bool JetDeseni::DüzSözcükİçerir(const unsigned char *s, qsizetype n) const
{
    const char16_t *tablo = tablo_;
    const char16_t ilk = düzSözcük_[0];
    const size_t m = düzSözcük_.size();
    if (!yazılanUtf8_.empty() && ::memmem(s, size_t(n), yazılanUtf8_.data(), yazılanUtf8_.size()))
        return true;
    if (!düzUtf8_.empty() && ::memmem(s, size_t(n), düzUtf8_.data(), düzUtf8_.size()))
        return true;
    if (tekHarfVar_) {
        // Where one of the letter's two bytes stands, the word may begin
        // that many characters before.
        const auto *son = s + n;
        const auto [b1, b2] = harfBaytları_;
        for (const unsigned char *p = İkiBayttanBiri(s, son, uchar(b1), uchar(b2)); p < son;
             p = İkiBayttanBiri(p + 1, son, uchar(b1), uchar(b2))) {
            qsizetype baş = p - s;
            size_t geri = 0;
            while (geri < harfYeri_ && baş > 0) {
                --baş;
                while (baş > 0 && (s[baş] & 0xC0) == 0x80)
                    --baş;
                ++geri;
            }
            if (geri == harfYeri_ && BuradaBaşlar(s, n, baş))
                return true;
        }
        return false;
    }
    const std::array<bool, 256> &ab = parçalar_[1].başlar;
    qsizetype i = 0;
    while (i < n) {
        i = İlkAday(s, n, i, ab);
        if (i >= n)
            break;
        if (s[i] >= DörtBaytlıBaşı) {
            // Beyond the BMP: two surrogates, which no plain word holds.
            i += 4;
            continue;
        }
        int boy = 1;
        if (KatlanmışKarakter(s, i, boy, tablo) == ilk) {
            qsizetype j = i + boy;
            size_t k = 1;
            while (k < m && j < n && s[j] < DörtBaytlıBaşı) {
                int bj = 1;
                if (KatlanmışKarakter(s, j, bj, tablo) != düzSözcük_[k])
                    break;
                j += bj;
                ++k;
            }
            if (k == m)
                return true;
        }
        i += boy;
    }
    return false;
}

bool JetDeseni::Eşleşir(const char *utf8, qsizetype n) const
{
    const auto *s = reinterpret_cast<const unsigned char *>(utf8);
    if (!düzSözcük_.empty())
        return DüzSözcükİçerir(s, n);
    const char16_t *tablo = tablo_;
    const size_t m = parçalar_.size();
    size_t p = 0;
    qsizetype t = 0;
    size_t yıldızP = SIZE_MAX;
    qsizetype yıldızT = 0;
    while (t < n) {
        if (s[t] >= DörtBaytlıBaşı)   // positions count UTF-16 units from here on
            return Eşleşir(QString::fromUtf8(utf8, n));
        int boy = 1;
        if (p < m && parçalar_[p].tür == Parça::Yıldız) {
            if (p + 1 == m)
                return true;
            yıldızP = p++;
            // Where the star's follower cannot begin, no try is made.
            if (parçalar_[p].tür == Parça::Harf)
                t = İlkAday(s, n, t, parçalar_[p].başlar);
            yıldızT = t;
        } else if (p < m && parçalar_[p].Tutar(KatlanmışKarakter(s, t, boy, tablo))) {
            ++p;
            t += boy;
        } else if (yıldızP != SIZE_MAX) {
            p = yıldızP + 1;
            KatlanmışKarakter(s, yıldızT, boy, tablo);
            yıldızT += boy;
            t = yıldızT;
            if (parçalar_[p].tür == Parça::Harf)
                yıldızT = t = İlkAday(s, n, t, parçalar_[p].başlar);
        } else {
            return false;
        }
    }
    while (p < m && parçalar_[p].tür == Parça::Yıldız)
        ++p;
    return p == m;
}

std::vector<std::pair<qsizetype, qsizetype>> JetDeseni::Yerler(QStringView metin) const
{
    // Stars at either end add nothing to a shortest match; the rest is cut
    // at its stars into runs of one-character parts.
    size_t baş = 0, son = parçalar_.size();
    while (baş < son && parçalar_[baş].tür == Parça::Yıldız)
        ++baş;
    while (son > baş && parçalar_[son - 1].tür == Parça::Yıldız)
        --son;
    std::vector<std::pair<size_t, size_t>> kısımlar;
    for (size_t i = baş; i < son;) {
        size_t j = i;
        while (j < son && parçalar_[j].tür != Parça::Yıldız)
            ++j;
        kısımlar.emplace_back(i, j);
        i = j + 1;
    }
    std::vector<std::pair<qsizetype, qsizetype>> yerler;
    if (kısımlar.empty())
        return yerler;
    const char16_t *tablo = tablo_;
    const qsizetype n = metin.size();
    auto tutar = [&](const std::pair<size_t, size_t> &k, qsizetype t) {
        if (t + qsizetype(k.second - k.first) > n)
            return false;
        for (size_t p = k.first; p < k.second; ++p, ++t)
            if (!parçalar_[p].Tutar(tablo[metin[t].unicode()]))
                return false;
        return true;
    };
    // Leftmost, shortest, not overlapping. A later run that is not found
    // from some place is found from no later place, so the scan ends there.
    for (qsizetype i = 0; i < n;) {
        if (!tutar(kısımlar[0], i)) {
            ++i;
            continue;
        }
        qsizetype t = i + qsizetype(kısımlar[0].second - kısımlar[0].first);
        for (size_t k = 1; k < kısımlar.size(); ++k) {
            while (t < n && !tutar(kısımlar[k], t))
                ++t;
            if (t >= n)
                return yerler;
            t += qsizetype(kısımlar[k].second - kısımlar[k].first);
        }
        if (t == i) {   // nothing to paint
            ++i;
            continue;
        }
        yerler.emplace_back(i, t - i);
        i = t;
    }
    return yerler;
}
