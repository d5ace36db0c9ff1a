#include "search/JetBenzeri.h"

#include "search/TurkceSozcukler.h"
#include "text/TurkceMetin.h"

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
            t[c] = TurkceMetin::AramaIcinKatla(QChar(char16_t(c))).unicode();
        return t;
    }();
    static const std::vector<char16_t> harfsizTablo = [] {
        std::vector<char16_t> t(tablo);
        for (char16_t &c : t)
            c = TurkceSozcukler::Harfsiz(QChar(c)).unicode();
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
inline char16_t KatlanmisKarakter(const unsigned char *s, qsizetype i, int &boy, const char16_t *tablo)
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

constexpr unsigned char DortBaytliBasi = 0xF0;

// How seldom a small ASCII letter stands in Turkish text (by its
// frequency there): higher is rarer. Digits are rare in prose.
int HarfinSeyrekligi(char16_t c)
{
    static constexpr char siklik[] = "aeinrlkdmyutsbozghcvpfxwqj";   // commonest first
    if (c >= u'0' && c <= u'9')
        return int(sizeof siklik) - 2;
    const char *p = c < 0x80 && c != 0 ? std::strchr(siklik, char(c)) : nullptr;
    return p ? int(p - siklik) : -1;
}

// The first byte from p on that is a or b, or son.
inline const unsigned char *IkiBayttanBiri(const unsigned char *p, const unsigned char *son, unsigned char a, unsigned char b)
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
inline qsizetype IlkAday(const unsigned char *s, qsizetype n, qsizetype t, const std::array<bool, 256> &baslar)
{
    while (t < n && !baslar[s[t]])
        ++t;
    return t;
}

} // namespace

JetDeseni::JetDeseni(QStringView desen, bool harfsiz)
    : harfsiz_(harfsiz), tablo_(KatlamaTablosu(harfsiz))
{
    const char16_t *tablo = tablo_;
    const char16_t *harfliTablo = KatlamaTablosu(false);
    std::u16string yazilan;   // the letters as typed, folded for case alone
    const qsizetype n = desen.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = desen[i].unicode();
        Parca p;
        if (c != u'*')
            yazilan += harfliTablo[c];
        if (c == u'*') {
            if (!parcalar_.empty() && parcalar_.back().tur == Parca::Yildiz)
                continue;
            p.tur = Parca::Yildiz;
        } else if (c == u'?') {
            p.tur = Parca::Herhangi;
        } else if (c == u'#') {
            p.tur = Parca::Rakam;
        } else if (c == u'[' && desen.indexOf(u']', i + 1) > i) {
            const qsizetype son = desen.indexOf(u']', i + 1);
            p.tur = Parca::Liste;
            qsizetype j = i + 1;
            if (j < son && desen[j] == u'!') {
                p.degil = true;
                ++j;
            }
            for (; j < son; ++j) {
                const char16_t a = tablo[desen[j].unicode()];
                if (j + 2 < son && desen[j + 1] == u'-') {
                    const char16_t b = tablo[desen[j + 2].unicode()];
                    p.araliklar.emplace_back(std::min(a, b), std::max(a, b));
                    j += 2;
                } else {
                    p.araliklar.emplace_back(a, a);
                }
            }
            i = son;
        } else {
            p.harf = tablo[c];
        }
        parcalar_.push_back(std::move(p));
    }
    for (Parca &p : parcalar_) {
        if (p.tur != Parca::Harf)
            continue;
        for (const char32_t c : Kaynaklar(harfsiz_)[p.harf])
            p.baslar[c < 0x80 ? c : c < 0x800 ? 0xC0 | (c >> 6) : 0xE0 | (c >> 12)] = true;
        for (int b = DortBaytliBasi; b < 0x100; ++b)
            p.baslar[b] = true;
    }
    const size_t m = parcalar_.size();
    if (m >= 3 && parcalar_.front().tur == Parca::Yildiz && parcalar_.back().tur == Parca::Yildiz) {
        std::u16string sozcuk;
        for (size_t i = 1; i + 1 < m && parcalar_[i].tur == Parca::Harf; ++i)
            sozcuk += parcalar_[i].harf;
        const bool vekilYok = std::none_of(sozcuk.begin(), sozcuk.end(), [](char16_t c) { return QChar::isSurrogate(c); });
        if (sozcuk.size() == m - 2 && vekilYok) {
            duzSozcuk_ = std::move(sozcuk);
            if (std::all_of(duzSozcuk_.begin(), duzSozcuk_.end(), [&](char16_t c) { return tablo[c] == c; }))
                duzUtf8_ = QStringView(duzSozcuk_).toUtf8().toStdString();
            if (harfsiz_) {
                // Most bodies spell the word as it was typed.
                const bool harfliAyni = std::all_of(yazilan.begin(), yazilan.end(), [&](char16_t c) { return harfliTablo[c] == c; });
                if (yazilan.size() == duzSozcuk_.size() && yazilan != duzSozcuk_ && harfliAyni)
                    yazilanUtf8_ = QStringView(yazilan).toUtf8().toStdString();
            }
            // The rarest letter that only its two ASCII cases fold to: a
            // text holding the word holds one of those two bytes there.
            int enIyi = -1;
            for (size_t i = 0; i < duzSozcuk_.size(); ++i) {
                const char16_t c = duzSozcuk_[i];
                const auto &kaynak = Kaynaklar(harfsiz_)[c];
                const bool yalnizIkiHal = c < 0x80 && std::all_of(kaynak.begin(), kaynak.end(), [](char16_t k) { return k < 0x80; });
                const int sira = HarfinSeyrekligi(c);
                if (yalnizIkiHal && sira > enIyi) {
                    enIyi = sira;
                    harfYeri_ = i;
                    harfBaytlari_ = {char(kaynak.front()), char(kaynak.back())};
                }
            }
            tekHarfVar_ = enIyi >= 0;
        }
    }
}

bool JetDeseni::BuradaBaslar(const unsigned char *s, qsizetype n, qsizetype i) const
{
    const size_t m = duzSozcuk_.size();
    size_t k = 0;
    while (k < m && i < n && s[i] < DortBaytliBasi) {
        int boy = 1;
        if (KatlanmisKarakter(s, i, boy, tablo_) != duzSozcuk_[k])
            return false;
        i += boy;
        ++k;
    }
    return k == m;
}

bool JetDeseni::Parca::Tutar(char16_t c) const
{
    switch (tur) {
    case Harf: return c == harf;
    case Herhangi: return true;
    case Rakam: return c >= u'0' && c <= u'9';
    case Liste: {
        bool icinde = false;
        for (const auto &[a, b] : araliklar)
            if (c >= a && c <= b) {
                icinde = true;
                break;
            }
        return icinde != degil;
    }
    case Yildiz: return false;
    }
    return false;
}

bool JetDeseni::Eslesir(QStringView metin) const
{
    // Greedy with a return to the last star: every other part is one
    // character wide, so this is exact.
    const size_t m = parcalar_.size();
    const qsizetype n = metin.size();
    size_t p = 0;
    qsizetype t = 0;
    size_t yildizP = SIZE_MAX;
    qsizetype yildizT = 0;
    const char16_t *tablo = tablo_;
    while (t < n) {
        if (p < m && parcalar_[p].tur == Parca::Yildiz) {
            if (p + 1 == m)
                return true;   // a final star takes whatever is left
            yildizP = p++;
            yildizT = t;
        } else if (p < m && parcalar_[p].Tutar(tablo[metin[t].unicode()])) {
            ++p;
            ++t;
        } else if (yildizP != SIZE_MAX) {
            p = yildizP + 1;
            t = ++yildizT;
        } else {
            return false;
        }
    }
    while (p < m && parcalar_[p].tur == Parca::Yildiz)
        ++p;
    return p == m;
}

QString JetDeseni::Katla(QStringView metin, bool harfsiz)
{
    const char16_t *tablo = KatlamaTablosu(harfsiz);
    QString sonuc(metin.size(), Qt::Uninitialized);
    char16_t *h = reinterpret_cast<char16_t *>(sonuc.data());
    for (qsizetype i = 0; i < metin.size(); ++i)
        h[i] = tablo[metin[i].unicode()];
    return sonuc;
}

QStringList JetDeseni::SabitParcalar() const
{
    QStringList parcalar;
    QString simdiki;
    for (const Parca &p : parcalar_) {
        // The index holds apostrophes as written, in any of their forms.
        if (p.tur == Parca::Harf && p.harf != u'\'') {
            simdiki += QChar(p.harf);
            continue;
        }
        if (!simdiki.isEmpty())
            parcalar << simdiki;
        simdiki.clear();
    }
    if (!simdiki.isEmpty())
        parcalar << simdiki;
    return parcalar;
}


qsizetype JetDeseni::DuzSozcukYeri(const unsigned char *s, qsizetype n) const
{
    const char16_t *tablo = tablo_;
    const char16_t ilk = duzSozcuk_[0];
    const size_t m = duzSozcuk_.size();
    for (const std::string *baytlar : {&yazilanUtf8_, &duzUtf8_})
        if (!baytlar->empty())
            if (const void *yer = ::memmem(s, size_t(n), baytlar->data(), baytlar->size()))
                return static_cast<const unsigned char *>(yer) - s;
    if (tekHarfVar_) {
        // Where one of the letter's two bytes stands, the word may begin
        // that many characters before.
        const auto *son = s + n;
        const auto [b1, b2] = harfBaytlari_;
        for (const unsigned char *p = IkiBayttanBiri(s, son, uchar(b1), uchar(b2)); p < son;
             p = IkiBayttanBiri(p + 1, son, uchar(b1), uchar(b2))) {
            qsizetype bas = p - s;
            size_t geri = 0;
            while (geri < harfYeri_ && bas > 0) {
                --bas;
                while (bas > 0 && (s[bas] & 0xC0) == 0x80)
                    --bas;
                ++geri;
            }
            if (geri == harfYeri_ && BuradaBaslar(s, n, bas))
                return bas;
        }
        return -1;
    }
    const std::array<bool, 256> &ab = parcalar_[1].baslar;
    qsizetype i = 0;
    while (i < n) {
        i = IlkAday(s, n, i, ab);
        if (i >= n)
            break;
        if (s[i] >= DortBaytliBasi) {
            // Beyond the BMP: two surrogates, which no plain word holds.
            i += 4;
            continue;
        }
        int boy = 1;
        if (KatlanmisKarakter(s, i, boy, tablo) == ilk) {
            qsizetype j = i + boy;
            size_t k = 1;
            while (k < m && j < n && s[j] < DortBaytliBasi) {
                int bj = 1;
                if (KatlanmisKarakter(s, j, bj, tablo) != duzSozcuk_[k])
                    break;
                j += bj;
                ++k;
            }
            if (k == m)
                return i;
        }
        i += boy;
    }
    return -1;
}

qsizetype JetDeseni::Yeri(const char *utf8, qsizetype n) const
{
    if (duzSozcuk_.empty())
        return Eslesir(utf8, n) ? 0 : -1;
    return DuzSozcukYeri(reinterpret_cast<const unsigned char *>(utf8), n);
}

bool JetDeseni::Eslesir(const char *utf8, qsizetype n) const
{
    const auto *s = reinterpret_cast<const unsigned char *>(utf8);
    if (!duzSozcuk_.empty())
        return DuzSozcukYeri(s, n) >= 0;
    const char16_t *tablo = tablo_;
    const size_t m = parcalar_.size();
    size_t p = 0;
    qsizetype t = 0;
    size_t yildizP = SIZE_MAX;
    qsizetype yildizT = 0;
    while (t < n) {
        if (s[t] >= DortBaytliBasi)   // positions count UTF-16 units from here on
            return Eslesir(QString::fromUtf8(utf8, n));
        int boy = 1;
        if (p < m && parcalar_[p].tur == Parca::Yildiz) {
            if (p + 1 == m)
                return true;
            yildizP = p++;
            // Where the star's follower cannot begin, no try is made.
            if (parcalar_[p].tur == Parca::Harf)
                t = IlkAday(s, n, t, parcalar_[p].baslar);
            yildizT = t;
        } else if (p < m && parcalar_[p].Tutar(KatlanmisKarakter(s, t, boy, tablo))) {
            ++p;
            t += boy;
        } else if (yildizP != SIZE_MAX) {
            p = yildizP + 1;
            KatlanmisKarakter(s, yildizT, boy, tablo);
            yildizT += boy;
            t = yildizT;
            if (parcalar_[p].tur == Parca::Harf)
                yildizT = t = IlkAday(s, n, t, parcalar_[p].baslar);
        } else {
            return false;
        }
    }
    while (p < m && parcalar_[p].tur == Parca::Yildiz)
        ++p;
    return p == m;
}

std::vector<std::pair<qsizetype, qsizetype>> JetDeseni::Yerler(QStringView metin) const
{
    // Stars at either end add nothing to a shortest match; the rest is cut
    // at its stars into runs of one-character parts.
    size_t bas = 0, son = parcalar_.size();
    while (bas < son && parcalar_[bas].tur == Parca::Yildiz)
        ++bas;
    while (son > bas && parcalar_[son - 1].tur == Parca::Yildiz)
        --son;
    std::vector<std::pair<size_t, size_t>> kisimlar;
    for (size_t i = bas; i < son;) {
        size_t j = i;
        while (j < son && parcalar_[j].tur != Parca::Yildiz)
            ++j;
        kisimlar.emplace_back(i, j);
        i = j + 1;
    }
    std::vector<std::pair<qsizetype, qsizetype>> yerler;
    if (kisimlar.empty())
        return yerler;
    const char16_t *tablo = tablo_;
    const qsizetype n = metin.size();
    auto tutar = [&](const std::pair<size_t, size_t> &k, qsizetype t) {
        if (t + qsizetype(k.second - k.first) > n)
            return false;
        for (size_t p = k.first; p < k.second; ++p, ++t)
            if (!parcalar_[p].Tutar(tablo[metin[t].unicode()]))
                return false;
        return true;
    };
    // Leftmost, shortest, not overlapping. A later run that is not found
    // from some place is found from no later place, so the scan ends there.
    for (qsizetype i = 0; i < n;) {
        if (!tutar(kisimlar[0], i)) {
            ++i;
            continue;
        }
        qsizetype t = i + qsizetype(kisimlar[0].second - kisimlar[0].first);
        for (size_t k = 1; k < kisimlar.size(); ++k) {
            while (t < n && !tutar(kisimlar[k], t))
                ++t;
            if (t >= n)
                return yerler;
            t += qsizetype(kisimlar[k].second - kisimlar[k].first);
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
