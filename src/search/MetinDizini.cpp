#include "search/MetinDizini.h"

#include "search/JetBenzeri.h"
#include "search/TurkceSozcukler.h"
#include "text/TurkceMetin.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace {

// Calls `her` with each run of three letters or digits of a folded text,
// packed into one number (three code points of 21 bits).
template <typename F>
void UcluleriGez(QStringView metin, F &&her)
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

void UcluYaz(quint64 uclu, QByteArray &cikti)
{
    for (int kayma : {42, 21, 0}) {
        const char32_t c = char32_t((uclu >> kayma) & 0x1FFFFF);
        if (c < 0x80) {
            cikti += char(c);
        } else if (c < 0x800) {
            cikti += char(0xC0 | (c >> 6));
            cikti += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            cikti += char(0xE0 | (c >> 12));
            cikti += char(0x80 | ((c >> 6) & 0x3F));
            cikti += char(0x80 | (c & 0x3F));
        } else {
            cikti += char(0xF0 | (c >> 18));
            cikti += char(0x80 | ((c >> 12) & 0x3F));
            cikti += char(0x80 | ((c >> 6) & 0x3F));
            cikti += char(0x80 | (c & 0x3F));
        }
    }
}

} // namespace

QByteArray MetinDizini::Sozcukler(const QString &govde)
{
    const QString katlanmis = TurkceMetin::Katla(govde);
    QByteArray cikti;
    cikti.reserve(katlanmis.size());
    std::unordered_set<quint64> gorulen;
    gorulen.reserve(size_t(katlanmis.size() / 2));
    UcluleriGez(katlanmis, [&](quint64 u) {
        if (gorulen.insert(u).second) {
            UcluYaz(u, cikti);
            cikti += ' ';
        }
    });
    return cikti;
}

namespace {

// The folded letters that lose their marks to each letter: what the index
// may hold where a search without the marks has that letter.
const std::vector<std::vector<char32_t>> &IsaretliBicimler()
{
    static const std::vector<std::vector<char32_t>> bicimler = [] {
        std::vector<std::vector<char32_t>> b(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c) {
            const QChar k = TurkceMetin::Katla(QChar(char16_t(c)));
            const QChar h = TurkceSozcukler::Harfsiz(k);
            if (h != k && std::find(b[h.unicode()].begin(), b[h.unicode()].end(), char32_t(k.unicode())) == b[h.unicode()].end())
                b[h.unicode()].push_back(k.unicode());
        }
        return b;
    }();
    return bicimler;
}

} // namespace

MetinDizini::Sikliklar::Sikliklar(const std::vector<QString> &ornekler) : tablo_(size_t(1) << 14), ornek_(ornekler.size())
{
    for (size_t i = 0; i < ornekler.size(); ++i) {
        const quint32 ornek = quint32(i + 1);
        UcluleriGez(TurkceMetin::Katla(ornekler[i]), [&](quint64 u) {
            Giris &g = Yeri(u);
            if (g.sonOrnek != ornek) {
                g.sonOrnek = ornek;
                ++g.sayi;
            }
        });
    }
}

namespace {
size_t Karisik(quint64 u)
{
    u ^= u >> 33;
    u *= 0xff51afd7ed558ccdULL;
    return size_t(u ^ (u >> 33));
}
}

MetinDizini::Sikliklar::Giris &MetinDizini::Sikliklar::Yeri(quint64 uclu)
{
    if ((dolu_ + 1) * 2 > tablo_.size()) {
        std::vector<Giris> eski(tablo_.size() * 2);
        eski.swap(tablo_);
        dolu_ = 0;
        for (const Giris &g : eski)
            if (g.uclu)
                Yeri(g.uclu) = g;
    }
    const size_t maske = tablo_.size() - 1;
    for (size_t i = Karisik(uclu) & maske;; i = (i + 1) & maske) {
        Giris &g = tablo_[i];
        if (g.uclu == uclu)
            return g;
        if (!g.uclu) {
            g.uclu = uclu;
            ++dolu_;
            return g;
        }
    }
}

const MetinDizini::Sikliklar::Giris *MetinDizini::Sikliklar::Bul(quint64 uclu) const
{
    const size_t maske = tablo_.size() - 1;
    for (size_t i = Karisik(uclu) & maske;; i = (i + 1) & maske) {
        const Giris &g = tablo_[i];
        if (g.uclu == uclu)
            return &g;
        if (!g.uclu)
            return nullptr;
    }
}

double MetinDizini::Sikliklar::Pay(quint64 uclu) const
{
    // A run the sample lacks is taken as half a body of it.
    const Giris *g = Bul(uclu);
    return (g ? double(g->sayi) : 0.5) / double(std::max<size_t>(ornek_, 1));
}

QByteArray MetinDizini::Sorgu(const JetDeseni &desen, const Sikliklar *siklik, qint64 satir)
{
    return Sorgu(desen.SabitParcalar(), desen.Harfsiz(), siklik, satir);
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
                  const MetinDizini::Sikliklar &siklik, qint64 satir)
{
    std::vector<double> paylar;
    for (const auto &yazimlar : hepsi) {
        double pay = 0;
        for (quint64 y : yazimlar)
            pay += siklik.Pay(y);
        paylar.push_back(std::min(pay, 1.0));
    }
    std::vector<bool> alindi(hepsi.size(), false);
    std::vector<std::vector<quint64>> alinan;
    double beklenen = double(satir);
    for (;;) {
        size_t secilen = hepsi.size();
        double enAz = 2;
        for (size_t i = 0; i < hepsi.size(); ++i) {
            if (alindi[i])
                continue;
            qsizetype uzaklik = 3;
            for (size_t j = 0; j < hepsi.size(); ++j)
                if (alindi[j])
                    uzaklik = std::min(uzaklik, std::abs(yerler[i] - yerler[j]));
            const double etkin = std::pow(paylar[i], double(uzaklik) / 3);
            if (etkin < enAz) {
                enAz = etkin;
                secilen = i;
            }
        }
        if (secilen == hepsi.size())
            break;
        const double kazanc = beklenen * (1 - enAz);
        const double bedel = ListeBedeli * double(hepsi[secilen].size()) + GirdiBedeli * paylar[secilen] * double(satir);
        if (!alinan.empty() && kazanc <= bedel)
            break;
        beklenen *= enAz;
        alindi[secilen] = true;
        alinan.push_back(hepsi[secilen]);
    }
    hepsi = std::move(alinan);
}
}

QByteArray MetinDizini::Sorgu(const QStringList &parcalar, bool harfsiz, const Sikliklar *siklik, qint64 satir)
{
    std::vector<quint64> ucluler;
    std::vector<qsizetype> yerler;   // apart by more than a run between parts
    std::unordered_set<quint64> gorulen;
    qsizetype kayma = 0;
    for (const QString &parca : parcalar) {
        UcluleriGez(parca, [&](quint64 u, qsizetype i) {
            if (gorulen.insert(u).second) {
                ucluler.push_back(u);
                yerler.push_back(kayma + i);
            }
        });
        kayma += parca.size() + 3;
    }
    QByteArray sorgu;
    if (!harfsiz && (!siklik || siklik->Ornek() == 0)) {
        for (quint64 u : ucluler) {
            if (!sorgu.isEmpty())
                sorgu += " AND ";
            sorgu += '"';
            UcluYaz(u, sorgu);
            sorgu += '"';
        }
        return sorgu;
    }
    // Every spelling of the three letters, each letter with or without its
    // marks.
    std::vector<std::vector<quint64>> hepsi;
    for (quint64 u : ucluler) {
        std::vector<quint64> yazimlar{0};
        for (int kayma : {42, 21, 0}) {
            const char32_t c = char32_t((u >> kayma) & 0x1FFFFF);
            std::vector<char32_t> bicim{c};
            if (harfsiz && c < 0x10000)
                bicim.insert(bicim.end(), IsaretliBicimler()[c].begin(), IsaretliBicimler()[c].end());
            std::vector<quint64> yeni;
            for (quint64 y : yazimlar)
                for (char32_t b : bicim)
                    yeni.push_back((y << 21) | b);
            yazimlar = std::move(yeni);
        }
        hepsi.push_back(std::move(yazimlar));
    }
    if (siklik && siklik->Ornek() > 0) {
        SeyrekleriAl(hepsi, yerler, *siklik, satir);
    } else {
        // A run of many spellings asks the index for many lists to merge,
        // and narrows little beside the others: the runs of one spelling,
        // and the fewest-spelled others until there are four, are enough.
        std::stable_sort(hepsi.begin(), hepsi.end(), [](const auto &a, const auto &b) { return a.size() < b.size(); });
        size_t alinan = 0;
        while (alinan < hepsi.size() && (hepsi[alinan].size() == 1 || alinan < 4))
            ++alinan;
        hepsi.resize(alinan);
    }
    for (const std::vector<quint64> &yazimlar : hepsi) {
        if (!sorgu.isEmpty())
            sorgu += " AND ";
        sorgu += '(';
        for (size_t i = 0; i < yazimlar.size(); ++i) {
            if (i)
                sorgu += " OR ";
            sorgu += '"';
            UcluYaz(yazimlar[i], sorgu);
            sorgu += '"';
        }
        sorgu += ')';
    }
    return sorgu;
}
