/*
 * Finds records that stand for the same article, picks which of them to keep and merges the rest
 * into it. Anahtarlar turns a record into two comparable strings, and both ways of searching rest
 * on them: Kume tests records one by one against those added so far, while Bul goes through a
 * whole store and returns groups. Bul works by index: position i means the same record in its
 * number, key and parent vectors, and the records themselves are fetched last. Tutulacak then
 * chooses a member of a group by its position, and Birlesik builds the merged record without
 * writing it anywhere.
 */
#include "store/Yinelenenler.h"

#include "store/Ayrintilar.h"
#include "base/Iplikler.h"
#include "text/TurkceMetin.h"
#include "text/YazarAdlari.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <climits>
#include <cstdint>
#include <numeric>
#include <thread>
#include <unordered_map>

namespace {

QString Katlanmis(const QString &s)
{
    // Decomposing first splits an accented letter into its base and a combining mark; the mark is
    // no letter or number, so the test below drops it along with spaces and punctuation. Text made
    // only of such characters folds to an empty string, which callers must treat as no title.
    QString k;
    for (const QChar c : s.normalized(QString::NormalizationForm_D)) {
        if (!c.isLetterOrNumber())
            continue;
        const QChar d = TurkceMetin::Katla(c);
        // Dotless ı has no decomposition, so it is turned into i by hand; otherwise spellings with
        // ı and i would give different keys.
        k += d == u'\u0131' ? QLatin1Char('i') : d;
    }
    return k;
}

// Edits between two texts, given up once past `sinir`.
int Uzaklik(const QString &a, const QString &b, int sinir)
{
    // Each edit changes the length by at most one, so a larger gap in length already exceeds the
    // bound.
    if (std::abs(int(a.size()) - int(b.size())) > sinir)
        return sinir + 1;
    // Only two rows of the edit distance table are kept. The first row is the cost of building
    // each beginning of b from nothing: 0, 1, 2 and so on.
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
        // The smallest value of a row cannot fall in later rows, so once it is past the bound the
        // end result is too.
        if (enAz > sinir)
            return sinir + 1;
        // After the swap the finished row is in onceki, which is why the result is read from
        // there, also when a is empty.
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
    // Without a title there is no key at all; otherwise untitled records of one author and year
    // would count as the same article.
    if (baslik.isEmpty())
        return {doi, {}};
    const std::vector<YazarAdlari::Kisi> kisiler = YazarAdlari::Cozumle(m.YazarAdi);
    static const QRegularExpression yil(QStringLiteral("\\d{4}"));
    const QString soyadi = kisiler.empty() ? QString() : Katlanmis(kisiler.front().soyadi);
    // The year is the first run of four digits, so "12.03.1998" gives 1998. A missing author or
    // year leaves its place empty but keeps both bars, which Bul relies on when it splits the key.
    return {doi, baslik + QLatin1Char('|') + soyadi + QLatin1Char('|') + yil.match(m.YayimTarihi).captured()};
}

void Yinelenenler::Kume::Ekle(const Anahtar &a)
{
    if (!a.doi.isEmpty())
        doilar_.insert(a.doi);
    // The title goes in even when the DOI is empty: Var takes an empty value as agreeing with any
    // DOI.
    if (!a.baslik.isEmpty())
        basliklar_.insert(a.baslik, a.doi);
}

// Ask before adding the same record, or it finds itself. With a title stored under "10.1/a", the
// same title with "10.1/b" is new, while one with no DOI is a duplicate.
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
    // Only the numbers and keys are held: a group's records are read whole
    // at the end, and there are few.
    std::vector<qint64> uyeler;   // the numbers, in the order stored
    std::vector<Anahtar> anahtarlar;
    // The keys are made by several threads, a share of rows at a time.
    constexpr size_t Pay = 16384;
    std::vector<Makale> pay;
    const auto anahtarla = [&] {
        const size_t bas = anahtarlar.size();
        anahtarlar.resize(bas + pay.size());
        // The thread count may be reported as 0 when unknown; the lower bound keeps one worker.
        const size_t is = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
        // Worker t fills rows t, t + is, t + 2·is and so on. No two write the same element and the
        // vector is sized beforehand, so no lock is needed.
        IplikleredeCalistir(is, [&](size_t t) {
            for (size_t i = t; i < pay.size(); i += is)
                anahtarlar[bas + i] = Anahtarlar(pay[i]);
        });
        pay.clear();
    };
    depo.KimlikleGez([&](qint64 kimlik, const MakaleBaytlari &b) {
        uyeler.push_back(kimlik);
        pay.push_back(b.Kunye());
        if (pay.size() == Pay)
            anahtarla();
    });
    // The last share is rarely full: 40000 rows make two of 16384 and this one of 7232.
    anahtarla();
    // Members are numbered first and read together at the end.
    const auto uye = [&](size_t i) { return Uye{uyeler[i], {}}; };
    // Records joined by a DOI, or by their key where their DOIs do not differ.
    std::vector<size_t> ata(uyeler.size());
    std::iota(ata.begin(), ata.end(), size_t(0));
    // Finds the root of a record's set, halving the path on the way so that later searches are
    // short.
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
        // Added only after the walk above, so that a record does not meet itself.
        basligi.insert(a.baslik, i);
    }
    // Only the sets of two or more are gathered: most records stand alone.
    std::vector<size_t> boy(uyeler.size(), 0);
    for (size_t i = 0; i < uyeler.size(); ++i)
        ++boy[kok(i)];
    std::unordered_map<size_t, std::vector<size_t>> kumeler;
    for (size_t i = 0; i < uyeler.size(); ++i)
        if (boy[kok(i)] > 1)
            kumeler[kok(i)].push_back(i);
    std::vector<Grup> sonuc;
    std::vector<bool> grupta(uyeler.size(), false);
    std::vector<std::pair<size_t, Grup>> sirali;
    for (auto &[k, liste] : kumeler) {
        if (liste.size() < 2)
            continue;
        // The group counts as one by DOI only if every member carries the same one; a single
        // member without it makes it a title group.
        const QString &doi = anahtarlar[liste.front()].doi;
        const bool ayniDoi = !doi.isEmpty()
            && std::all_of(liste.begin(), liste.end(), [&](size_t i) { return anahtarlar[i].doi == doi; });
        Grup g{ayniDoi ? Grup::Neden::Doi : Grup::Neden::Baslik, {}};
        for (const size_t i : liste) {
            g.uyeler.push_back(uye(i));
            grupta[i] = true;
        }
        sirali.emplace_back(liste.front(), std::move(g));
    }
    // The hash map yields sets in no fixed order; sorting by first member makes the result follow
    // the store.
    std::sort(sirali.begin(), sirali.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[i, g] : sirali)
        sonuc.push_back(std::move(g));
    // Alike: by the same first author, titles a small edit apart among
    // those in no group. Each title is held against its next few in the
    // order of titles and in the order of titles read backwards: alike
    // ones share a beginning or an end, and no pair is compared twice.
    std::map<QString, std::vector<size_t>> yazarin;
    std::vector<QString> baslik(uyeler.size());
    for (size_t i = 0; i < uyeler.size(); ++i)
        if (!grupta[i] && !anahtarlar[i].baslik.isEmpty()) {
            // "title|surname|year": the title has no bar of its own (only letters and digits).
            const QString &a = anahtarlar[i].baslik;
            // In "kis|yilmaz|1998" the bars are at 3 and 10, so the surname is the 6 characters
            // from 4. The year is left out here: alike titles may differ in it.
            const qsizetype bir = a.indexOf(QLatin1Char('|')), iki = a.indexOf(QLatin1Char('|'), bir + 1);
            baslik[i] = a.left(bir);
            // In a shorter title two edits would be more than a quarter of the letters.
            if (baslik[i].size() >= 8)
                yazarin[a.mid(bir + 1, iki - bir - 1)].push_back(i);
        }
    std::vector<size_t> benzeri(uyeler.size(), SIZE_MAX);   // each alike record's first
    const auto kokBenzer = [&](size_t i) {
        while (benzeri[i] != SIZE_MAX && benzeri[i] != i)
            i = benzeri[i];
        return i;
    };
    // Keeps the work in step with the list's length: 1000 titles take 3990 comparisons in each
    // order instead of 499500 for all pairs.
    constexpr size_t Komsu = 4;
    for (auto &[yazar, liste] : yazarin) {
        std::vector<QString> ters(liste.size());
        for (size_t x = 0; x < liste.size(); ++x) {
            ters[x] = baslik[liste[x]];
            std::reverse(ters[x].begin(), ters[x].end());
        }
        for (const bool tersten : {false, true}) {
            std::vector<size_t> sirali(liste.size());
            std::iota(sirali.begin(), sirali.end(), size_t(0));
            std::sort(sirali.begin(), sirali.end(), [&](size_t x, size_t y) {
                return tersten ? ters[x] < ters[y] : baslik[liste[x]] < baslik[liste[y]];
            });
            for (size_t x = 0; x < sirali.size(); ++x)
                for (size_t y = x + 1; y < sirali.size() && y <= x + Komsu; ++y) {
                    const size_t i = liste[sirali[x]], j = liste[sirali[y]];
                    if (baslik[i] != baslik[j] && Uzaklik(baslik[i], baslik[j], 2) <= 2) {
                        const size_t ki = benzeri[i] == SIZE_MAX ? (benzeri[i] = i) : kokBenzer(i);
                        const size_t kj = benzeri[j] == SIZE_MAX ? (benzeri[j] = j) : kokBenzer(j);
                        // The lower index stays the root, so chains only lead downwards and end,
                        // and a group's root is its earliest record.
                        benzeri[std::max(ki, kj)] = std::min(ki, kj);
                    }
                }
        }
    }
    // Keyed by that earliest record, the ordered map gives the groups in stored order without a
    // sort. Records are marked in pairs, so none is alone.
    std::map<size_t, std::vector<size_t>> benzerler;
    for (size_t i = 0; i < uyeler.size(); ++i)
        if (benzeri[i] != SIZE_MAX)
            benzerler[kokBenzer(i)].push_back(i);
    for (const auto &[k, liste] : benzerler) {
        Grup g{Grup::Neden::Benzer, {}};
        for (const size_t i : liste)
            g.uyeler.push_back(uye(i));
        sonuc.push_back(std::move(g));
    }
    // The numbers are laid out in the same nested order in which n walks the answers below;
    // changing one loop alone would give members the wrong records.
    std::vector<qint64> kimlikler;
    for (const Grup &g : sonuc)
        for (const Uye &u : g.uyeler)
            kimlikler.push_back(u.kimlik);
    const auto kunyeler = depo.KimliklerinKunyeleri(kimlikler);
    size_t n = 0;
    for (Grup &g : sonuc)
        for (Uye &u : g.uyeler)
            u.kunye = kunyeler[n++].value_or(Makale{});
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

// Returns a position in the group, not a record number, and takes oldest and newest from the
// members' order. An empty group also gives 0, so check for members before using it.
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

// Pass whole records: a group's kunye has just the first character of the body, and that would be
// copied as the text. Once filled, a field is no longer blank, so the first record that has it
// wins.
Makale Yinelenenler::Birlesik(const Makale &tutulan, const std::vector<Makale> &digerleri)
{
    Makale m = tutulan;
    QJsonObject ayrinti = Ayrintilar::Coz(m.Ayrintilar);
    for (const Makale &d : digerleri) {
        for (auto alan : {&Makale::YazarAdi, &Makale::MakaleBasligi, &Makale::MakaleMetni, &Makale::YayimYeri, &Makale::YayimTarihi})
            if ((m.*alan).trimmed().isEmpty())
                m.*alan = d.*alan;
        const QJsonObject o = Ayrintilar::Coz(d.Ayrintilar);
        // A key counts as present even when its value is empty, so only missing keys are taken
        // over.
        for (auto it = o.constBegin(); it != o.constEnd(); ++it)
            if (!ayrinti.contains(it.key()))
                ayrinti.insert(it.key(), it.value());
    }
    m.Ayrintilar = Ayrintilar::Yaz(ayrinti);
    return m;
}
