#include "search/MetinDizini.h"

#include "search/JetBenzeri.h"
#include "search/TürkçeSözcükler.h"
#include "text/TürkçeMetin.h"

#include <QStringList>
#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// Calls `her` with each run of three letters or digits of a folded text,
// packed into one number (three code points of 21 bits).
template <typename F>
void ÜçlüleriGez(QStringView metin, F &&her)
{
    quint64 pencere = 0;
    int dolu = 0;
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = metin[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && metin[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), metin[++i].unicode());
        if (!QChar::isLetterOrNumber(c)) {
            dolu = 0;
            continue;
        }
        pencere = ((pencere << 21) | c) & ((quint64(1) << 63) - 1);
        if (++dolu >= 3)
            her(pencere);
    }
}

void ÜçlüYaz(quint64 üçlü, QByteArray &çıktı)
{
    for (int kayma : {42, 21, 0}) {
        const char32_t c = char32_t((üçlü >> kayma) & 0x1FFFFF);
        if (c < 0x80) {
            çıktı += char(c);
        } else if (c < 0x800) {
            çıktı += char(0xC0 | (c >> 6));
            çıktı += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            çıktı += char(0xE0 | (c >> 12));
            çıktı += char(0x80 | ((c >> 6) & 0x3F));
            çıktı += char(0x80 | (c & 0x3F));
        } else {
            çıktı += char(0xF0 | (c >> 18));
            çıktı += char(0x80 | ((c >> 12) & 0x3F));
            çıktı += char(0x80 | ((c >> 6) & 0x3F));
            çıktı += char(0x80 | (c & 0x3F));
        }
    }
}

} // namespace

QByteArray MetinDizini::Sözcükler(const QString &gövde)
{
    const QString katlanmış = TürkçeMetin::Katla(gövde);
    QByteArray çıktı;
    çıktı.reserve(katlanmış.size());
    std::unordered_set<quint64> görülen;
    görülen.reserve(size_t(katlanmış.size() / 2));
    ÜçlüleriGez(katlanmış, [&](quint64 ü) {
        if (görülen.insert(ü).second) {
            ÜçlüYaz(ü, çıktı);
            çıktı += ' ';
        }
    });
    return çıktı;
}

namespace {

// The folded letters that lose their marks to each letter: what the index
// may hold where a search without the marks has that letter.
const std::vector<std::vector<char32_t>> &İşaretliBiçimler()
{
    static const std::vector<std::vector<char32_t>> biçimler = [] {
        std::vector<std::vector<char32_t>> b(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c) {
            const QChar k = TürkçeMetin::Katla(QChar(char16_t(c)));
            const QChar h = TürkçeSözcükler::Harfsiz(k);
            if (h != k && std::find(b[h.unicode()].begin(), b[h.unicode()].end(), char32_t(k.unicode())) == b[h.unicode()].end())
                b[h.unicode()].push_back(k.unicode());
        }
        return b;
    }();
    return biçimler;
}

} // namespace

QByteArray MetinDizini::Sorgu(const JetDeseni &desen)
{
    return Sorgu(desen.SabitParçalar(), desen.Harfsiz());
}

QByteArray MetinDizini::Sorgu(const QStringList &parçalar, bool harfsiz)
{
    std::vector<quint64> üçlüler;
    std::unordered_set<quint64> görülen;
    for (const QString &parça : parçalar)
        ÜçlüleriGez(parça, [&](quint64 ü) {
            if (görülen.insert(ü).second)
                üçlüler.push_back(ü);
        });
    QByteArray sorgu;
    if (!harfsiz) {
        for (quint64 ü : üçlüler) {
            if (!sorgu.isEmpty())
                sorgu += " AND ";
            sorgu += '"';
            ÜçlüYaz(ü, sorgu);
            sorgu += '"';
        }
        return sorgu;
    }
    // Every spelling of the three letters, each letter with or without its
    // marks.
    std::vector<std::vector<quint64>> hepsi;
    for (quint64 ü : üçlüler) {
        std::vector<quint64> yazımlar{0};
        for (int kayma : {42, 21, 0}) {
            const char32_t c = char32_t((ü >> kayma) & 0x1FFFFF);
            std::vector<char32_t> biçim{c};
            if (c < 0x10000)
                biçim.insert(biçim.end(), İşaretliBiçimler()[c].begin(), İşaretliBiçimler()[c].end());
            std::vector<quint64> yeni;
            for (quint64 y : yazımlar)
                for (char32_t b : biçim)
                    yeni.push_back((y << 21) | b);
            yazımlar = std::move(yeni);
        }
        hepsi.push_back(std::move(yazımlar));
    }
    // A run of many spellings asks the index for many lists to merge, and
    // narrows little beside the others: the runs of one spelling, and the
    // fewest-spelled others until there are four, are enough.
    std::stable_sort(hepsi.begin(), hepsi.end(), [](const auto &a, const auto &b) { return a.size() < b.size(); });
    size_t alınan = 0;
    while (alınan < hepsi.size() && (hepsi[alınan].size() == 1 || alınan < 4))
        ++alınan;
    hepsi.resize(alınan);
    for (const std::vector<quint64> &yazımlar : hepsi) {
        if (!sorgu.isEmpty())
            sorgu += " AND ";
        sorgu += '(';
        for (size_t i = 0; i < yazımlar.size(); ++i) {
            if (i)
                sorgu += " OR ";
            sorgu += '"';
            ÜçlüYaz(yazımlar[i], sorgu);
            sorgu += '"';
        }
        sorgu += ')';
    }
    return sorgu;
}
