#include "search/MetinDizini.h"

#include "search/JetBenzeri.h"
#include "search/TürkçeSözcükler.h"
#include "text/TürkçeMetin.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <unordered_map>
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
        if (++dolu >= 3) {
            if constexpr (std::is_invocable_v<F, quint64, qsizetype>)
                her(pencere, i);   // where the run ends
            else
                her(pencere);
        }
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

MetinDizini::Sıklıklar::Sıklıklar(const std::vector<QString> &örnekler) : örnek_(örnekler.size())
{
    std::unordered_map<quint64, quint32> sayılar;
    std::unordered_set<quint64> görülen;
    for (const QString &gövde : örnekler) {
        görülen.clear();
        ÜçlüleriGez(TürkçeMetin::Katla(gövde), [&](quint64 ü) {
            if (görülen.insert(ü).second)
                ++sayılar[ü];
        });
    }
    sayılar_.assign(sayılar.begin(), sayılar.end());
    std::sort(sayılar_.begin(), sayılar_.end());
}

double MetinDizini::Sıklıklar::Pay(quint64 üçlü) const
{
    // A run the sample lacks is taken as half a body of it.
    const auto b = std::lower_bound(sayılar_.begin(), sayılar_.end(), std::pair<quint64, quint32>{üçlü, 0});
    const bool var = b != sayılar_.end() && b->first == üçlü;
    return (var ? double(b->second) : 0.5) / double(std::max<size_t>(örnek_, 1));
}

QByteArray MetinDizini::Sorgu(const JetDeseni &desen, const Sıklıklar *sıklık, qint64 satır)
{
    return Sorgu(desen.SabitParçalar(), desen.Harfsiz(), sıklık, satır);
}

namespace {
// What the index pays, in candidate bodies read, for one more list to
// look up and for each entry of a list it reads; measured on a collection
// of 100,000.
constexpr double ListeBedeli = 3;
constexpr double GirdiBedeli = 0.005;

// The runs' spellings, rarest first, kept while each removes more
// candidates than it costs. Runs that overlap one already asked for
// narrow less than their share says (they share letters), the more the
// nearer they stand.
void SeyrekleriAl(std::vector<std::vector<quint64>> &hepsi, const std::vector<qsizetype> &yerler,
                  const MetinDizini::Sıklıklar &sıklık, qint64 satır)
{
    std::vector<double> paylar;
    for (const auto &yazımlar : hepsi) {
        double pay = 0;
        for (quint64 y : yazımlar)
            pay += sıklık.Pay(y);
        paylar.push_back(std::min(pay, 1.0));
    }
    std::vector<bool> alındı(hepsi.size(), false);
    std::vector<std::vector<quint64>> alınan;
    double beklenen = double(satır);
    for (;;) {
        size_t seçilen = hepsi.size();
        double enAz = 2;
        for (size_t i = 0; i < hepsi.size(); ++i) {
            if (alındı[i])
                continue;
            qsizetype uzaklık = 3;
            for (size_t j = 0; j < hepsi.size(); ++j)
                if (alındı[j])
                    uzaklık = std::min(uzaklık, std::abs(yerler[i] - yerler[j]));
            const double etkin = std::pow(paylar[i], double(uzaklık) / 3);
            if (etkin < enAz) {
                enAz = etkin;
                seçilen = i;
            }
        }
        if (seçilen == hepsi.size())
            break;
        const double kazanç = beklenen * (1 - enAz);
        const double bedel = ListeBedeli * double(hepsi[seçilen].size()) + GirdiBedeli * paylar[seçilen] * double(satır);
        if (!alınan.empty() && kazanç <= bedel)
            break;
        beklenen *= enAz;
        alındı[seçilen] = true;
        alınan.push_back(hepsi[seçilen]);
    }
    hepsi = std::move(alınan);
}
}

QByteArray MetinDizini::Sorgu(const QStringList &parçalar, bool harfsiz, const Sıklıklar *sıklık, qint64 satır)
{
    std::vector<quint64> üçlüler;
    std::vector<qsizetype> yerler;   // apart by more than a run between parts
    std::unordered_set<quint64> görülen;
    qsizetype kayma = 0;
    for (const QString &parça : parçalar) {
        ÜçlüleriGez(parça, [&](quint64 ü, qsizetype i) {
            if (görülen.insert(ü).second) {
                üçlüler.push_back(ü);
                yerler.push_back(kayma + i);
            }
        });
        kayma += parça.size() + 3;
    }
    QByteArray sorgu;
    if (!harfsiz && (!sıklık || sıklık->Örnek() == 0)) {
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
            if (harfsiz && c < 0x10000)
                biçim.insert(biçim.end(), İşaretliBiçimler()[c].begin(), İşaretliBiçimler()[c].end());
            std::vector<quint64> yeni;
            for (quint64 y : yazımlar)
                for (char32_t b : biçim)
                    yeni.push_back((y << 21) | b);
            yazımlar = std::move(yeni);
        }
        hepsi.push_back(std::move(yazımlar));
    }
    if (sıklık && sıklık->Örnek() > 0) {
        SeyrekleriAl(hepsi, yerler, *sıklık, satır);
    } else {
        // A run of many spellings asks the index for many lists to merge,
        // and narrows little beside the others: the runs of one spelling,
        // and the fewest-spelled others until there are four, are enough.
        std::stable_sort(hepsi.begin(), hepsi.end(), [](const auto &a, const auto &b) { return a.size() < b.size(); });
        size_t alınan = 0;
        while (alınan < hepsi.size() && (hepsi[alınan].size() == 1 || alınan < 4))
            ++alınan;
        hepsi.resize(alınan);
    }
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
