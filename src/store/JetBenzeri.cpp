#include "store/JetBenzeri.h"

#include "store/TürkçeMetin.h"

JetDeseni::JetDeseni(QStringView desen)
{
    const qsizetype n = desen.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = desen[i].unicode();
        Parça p;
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
                const char16_t a = TürkçeMetin::Katla(desen[j]).unicode();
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
    while (t < n) {
        if (p < m && parçalar_[p].tür == Parça::Yıldız) {
            yıldızP = p++;
            yıldızT = t;
        } else if (p < m && parçalar_[p].Tutar(TürkçeMetin::Katla(metin[t]).unicode())) {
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

bool JetDeseni::Eşleşir(const char *utf8, qsizetype n) const
{
    const auto *s = reinterpret_cast<const unsigned char *>(utf8);
    for (qsizetype i = 0; i < n; ++i)
        if (s[i] >= 0xF0)
            return Eşleşir(QString::fromUtf8(utf8, n));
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
