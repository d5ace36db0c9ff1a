#include "store/Yinelenenler.h"

#include "store/Ayrintilar.h"
#include "text/TurkceMetin.h"
#include "text/YazarAdlari.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <numeric>

namespace {

QString Katlanmis(const QString &s)
{
    QString k;
    for (const QChar c : s.normalized(QString::NormalizationForm_D)) {
        if (!c.isLetterOrNumber())
            continue;
        const QChar d = TurkceMetin::Katla(c);
        k += d == u'\u0131' ? QLatin1Char('i') : d;
    }
    return k;
}

// Edits between two texts, given up once past `sinir`.
int Uzaklik(const QString &a, const QString &b, int sinir)
{
    if (std::abs(int(a.size()) - int(b.size())) > sinir)
        return sinir + 1;
    std::vector<int> onceki(size_t(b.size()) + 1), simdi(size_t(b.size()) + 1);
    std::iota(onceki.begin(), onceki.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        simdi[0] = int(i);
        int enAz = simdi[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            simdi[size_t(j)] = std::min({onceki[size_t(j)] + 1, simdi[size_t(j - 1)] + 1,
                                         onceki[size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            enAz = std::min(enAz, simdi[size_t(j)]);
        }
        if (enAz > sinir)
            return sinir + 1;
        std::swap(onceki, simdi);
    }
    return onceki[size_t(b.size())];
}

// How much of a record is filled: its fields and the keys of its rest.
int Doluluk(const Makale &m)
{
    int n = 0;
    for (const QString *a : {&m.YazarAdi, &m.MakaleBasligi, &m.MakaleMetni, &m.YayimYeri, &m.YayimTarihi})
        n += !a->trimmed().isEmpty();
    return n + int(Ayrintilar::Coz(m.Ayrintilar).size());
}

} // namespace

Yinelenenler::Anahtar Yinelenenler::Anahtarlar(const Makale &m)
{
    QString doi = Ayrintilar::Coz(m.Ayrintilar).value(QLatin1String(Ayrintilar::Doi)).toString().trimmed().toLower();
    static const QRegularExpression onEk(QStringLiteral("^(https?://(dx\\.)?doi\\.org/|doi:\\s*)"));
    doi.remove(onEk);
    const QString baslik = Katlanmis(m.MakaleBasligi);
    if (baslik.isEmpty())
        return {doi, {}};
    const std::vector<YazarAdlari::Kisi> kisiler = YazarAdlari::Cozumle(m.YazarAdi);
    static const QRegularExpression yil(QStringLiteral("\\d{4}"));
    const QString soyadi = kisiler.empty() ? QString() : Katlanmis(kisiler.front().soyadi);
    return {doi, baslik + QLatin1Char('|') + soyadi + QLatin1Char('|') + yil.match(m.YayimTarihi).captured()};
}

void Yinelenenler::Kume::Ekle(const Anahtar &a)
{
    if (!a.doi.isEmpty())
        doilar_.insert(a.doi);
    if (!a.baslik.isEmpty())
        basliklar_.insert(a.baslik, a.doi);
}

bool Yinelenenler::Kume::Var(const Anahtar &a) const
{
    if (!a.doi.isEmpty() && doilar_.contains(a.doi))
        return true;
    for (auto it = basliklar_.constFind(a.baslik); !a.baslik.isEmpty() && it != basliklar_.cend() && it.key() == a.baslik; ++it)
        if (a.doi.isEmpty() || it.value().isEmpty() || it.value() == a.doi)
            return true;
    return false;
}

std::vector<Yinelenenler::Grup> Yinelenenler::Bul(MakaleDeposu &depo)
{
    std::vector<Uye> uyeler;
    std::vector<Anahtar> anahtarlar;
    depo.KimlikleGez([&](qint64 kimlik, const MakaleBaytlari &b) {
        uyeler.push_back({kimlik, b.Metinler()});
        anahtarlar.push_back(Anahtarlar(uyeler.back().kunye));
    });
    // Records joined by a DOI, or by their key where their DOIs do not differ.
    std::vector<size_t> ata(uyeler.size());
    std::iota(ata.begin(), ata.end(), size_t(0));
    const auto kok = [&](size_t i) {
        while (ata[i] != i)
            i = ata[i] = ata[ata[i]];
        return i;
    };
    QHash<QString, size_t> doisi;
    QMultiHash<QString, size_t> basligi;
    for (size_t i = 0; i < uyeler.size(); ++i) {
        const Anahtar &a = anahtarlar[i];
        if (!a.doi.isEmpty()) {
            if (const auto y = doisi.constFind(a.doi); y != doisi.cend())
                ata[kok(i)] = kok(*y);
            else
                doisi.insert(a.doi, i);
        }
        if (a.baslik.isEmpty())
            continue;
        for (auto it = basligi.constFind(a.baslik); it != basligi.cend() && it.key() == a.baslik; ++it) {
            const QString &o = anahtarlar[it.value()].doi;
            if (a.doi.isEmpty() || o.isEmpty() || o == a.doi) {
                ata[kok(i)] = kok(it.value());
                break;
            }
        }
        basligi.insert(a.baslik, i);
    }
    std::map<size_t, std::vector<size_t>> kumeler;   // by their first record
    for (size_t i = 0; i < uyeler.size(); ++i)
        kumeler[kok(i)].push_back(i);
    std::vector<Grup> sonuc;
    std::vector<bool> grupta(uyeler.size(), false);
    std::vector<std::pair<size_t, Grup>> sirali;
    for (auto &[k, liste] : kumeler) {
        if (liste.size() < 2)
            continue;
        const QString &doi = anahtarlar[liste.front()].doi;
        const bool ayniDoi = !doi.isEmpty()
            && std::all_of(liste.begin(), liste.end(), [&](size_t i) { return anahtarlar[i].doi == doi; });
        Grup g{ayniDoi ? Grup::Neden::Doi : Grup::Neden::Baslik, {}};
        for (const size_t i : liste) {
            g.uyeler.push_back(uyeler[i]);
            grupta[i] = true;
        }
        sirali.emplace_back(liste.front(), std::move(g));
    }
    std::sort(sirali.begin(), sirali.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[i, g] : sirali)
        sonuc.push_back(std::move(g));
    std::vector<int> grubu(uyeler.size());
    for (size_t i = 0; i < uyeler.size(); ++i)
        grubu[i] = grupta[i] ? 0 : -1;
    // Alike: by the same first author, titles a small edit apart, among
    // those in no group.
    std::map<QString, std::vector<size_t>> yazarin;
    for (size_t i = 0; i < uyeler.size(); ++i)
        if (grubu[i] < 0 && !anahtarlar[i].baslik.isEmpty())
            yazarin[anahtarlar[i].baslik.section(QLatin1Char('|'), 1, 1)].push_back(i);
    for (const auto &[yazar, liste] : yazarin) {
        std::vector<bool> alindi(liste.size(), false);
        for (size_t x = 0; x < liste.size(); ++x) {
            if (alindi[x])
                continue;
            const QString bx = anahtarlar[liste[x]].baslik.section(QLatin1Char('|'), 0, 0);
            Grup benzer{Grup::Neden::Benzer, {uyeler[liste[x]]}};
            for (size_t y = x + 1; y < liste.size(); ++y) {
                const QString by = anahtarlar[liste[y]].baslik.section(QLatin1Char('|'), 0, 0);
                if (!alindi[y] && bx.size() >= 8 && Uzaklik(bx, by, 2) <= 2) {
                    alindi[y] = true;
                    benzer.uyeler.push_back(uyeler[liste[y]]);
                }
            }
            if (benzer.uyeler.size() > 1)
                sonuc.push_back(std::move(benzer));
        }
    }
    return sonuc;
}

std::optional<Yinelenenler::Kural> Yinelenenler::KuralAdi(const QString &ad)
{
    if (ad == u"en-dolu")
        return Kural::EnDolu;
    if (ad == u"en-eski")
        return Kural::EnEski;
    if (ad == u"en-yeni")
        return Kural::EnYeni;
    return std::nullopt;
}

size_t Yinelenenler::Tutulacak(const Grup &grup, Kural kural)
{
    if (kural == Kural::EnEski || grup.uyeler.empty())
        return 0;
    if (kural == Kural::EnYeni)
        return grup.uyeler.size() - 1;
    // The most filled; of equals, the oldest.
    size_t en = 0;
    for (size_t i = 1; i < grup.uyeler.size(); ++i)
        if (Doluluk(grup.uyeler[i].kunye) > Doluluk(grup.uyeler[en].kunye))
            en = i;
    return en;
}

Makale Yinelenenler::Birlesik(const Makale &tutulan, const std::vector<Makale> &digerleri)
{
    Makale m = tutulan;
    QJsonObject ayrinti = Ayrintilar::Coz(m.Ayrintilar);
    for (const Makale &d : digerleri) {
        for (auto alan : {&Makale::YazarAdi, &Makale::MakaleBasligi, &Makale::MakaleMetni, &Makale::YayimYeri, &Makale::YayimTarihi})
            if ((m.*alan).trimmed().isEmpty())
                m.*alan = d.*alan;
        const QJsonObject o = Ayrintilar::Coz(d.Ayrintilar);
        for (auto it = o.constBegin(); it != o.constEnd(); ++it)
            if (!ayrinti.contains(it.key()))
                ayrinti.insert(it.key(), it.value());
    }
    m.Ayrintilar = Ayrintilar::Yaz(ayrinti);
    return m;
}
