// The searches of a collection file: the index asked for the bodies that may hold the word, and
// those read, in pieces, as the window and the setup tool search them.
#include "store/Veritabani.h"
#include "base/Iplikler.h"
#include "search/JetBenzeri.h"
#include "base/Hata.h"

#include "search/MetinDizini.h"
#include "text/TurkceMetin.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <exception>
#include <thread>
#include <type_traits>

namespace {

using Bulunan = Veritabani::Bulunan;

// What a search matches by its letters, and what it matches by a word's
// stem besides.
const JetDeseni &DesenKismi(const JetDeseni &d) { return d; }
const JetDeseni &DesenKismi(const TurkceSozcukler::KipliDesen &d) { return d.Desen(); }
bool EkliKisim(const JetDeseni &, const char *, qsizetype) { return false; }
bool EkliKisim(const TurkceSozcukler::KipliDesen &d, const char *utf8, qsizetype n) { return d.EkliEslesir(utf8, n); }

// One worker's share: rows in [alt, üst], and only the candidates among
// them when there is a list. Runs on a connection of its own.
// A body read a piece at a time: for a plain word, most bodies that hold
// it are settled by their first piece, and the rest of them is never read.
class ParcaParcaGovde {
public:
    explicit ParcaParcaGovde(SqliteBaglantisi &b) : b_(b) {}
    ~ParcaParcaGovde() { sqlite3_blob_close(blob_); }
    template <typename Desen>
    bool Eslesir(qint64 kimlik, const Desen &d)
    {
        const int kod = blob_ ? sqlite3_blob_reopen(blob_, kimlik)
                              : sqlite3_blob_open(b_.Tanitici(), "main", "Makaleler", "MakaleMetni", kimlik, 0, &blob_);
        if (kod != SQLITE_OK)
            throw b_.HataOlustur(kod);
        const size_t n = size_t(sqlite3_blob_bytes(blob_));
        tampon_.resize(n);
        const JetDeseni &desen = DesenKismi(d);
        const std::string &sozcuk = desen.DuzBaytlar();
        // Without the marks most bodies spell the word otherwise than
        // typed: each piece is matched folded, not only by its bytes.
        const bool katlayarak = desen.Harfsiz();
        const size_t pay = katlayarak ? size_t(sozcuk.size()) * 3 : sozcuk.size() - 1;
        size_t okunan = 0, parca = 2048;
        while (okunan < n) {
            const size_t m = std::min(parca, n - okunan);
            const int okuma = sqlite3_blob_read(blob_, tampon_.data() + okunan, int(m), int(okunan));
            if (okuma != SQLITE_OK)
                throw b_.HataOlustur(okuma);
            // The word may straddle the pieces' border.
            size_t bas = okunan >= pay ? okunan - pay : 0;
            if (katlayarak) {
                // Whole characters only, on both sides.
                size_t son = okunan + m;
                while (bas < son && (uchar(tampon_[bas]) & 0xC0) == 0x80)
                    ++bas;
                if (son < n)
                    while (son > bas && (uchar(tampon_[son]) & 0xC0) == 0x80)
                        --son;
                if (desen.Eslesir(tampon_.data() + bas, qsizetype(son - bas)))
                    return true;
            } else if (::memmem(tampon_.data() + bas, okunan + m - bas, sozcuk.data(), sozcuk.size())) {
                return true;
            }
            okunan += m;
            parca *= 2;
        }
        // By a stem first: it is settled early in most bodies that hold
        // one, where the folded walk would read the whole body.
        if (EkliKisim(d, tampon_.data(), qsizetype(n)))
            return true;
        return !katlayarak && desen.Eslesir(tampon_.data(), qsizetype(n));
    }

private:
    SqliteBaglantisi &b_;
    sqlite3_blob *blob_ = nullptr;
    std::string tampon_;
};

// A result is a row with its author and title, or its number alone.
qint64 Kimligi(const Bulunan &b) { return b.kimlik; }
qint64 Kimligi(qint64 k) { return k; }

template <typename Oge, typename Desen>
std::vector<Oge> Tara(const QString &dosya, const Desen &desen, qint64 alt, qint64 ust,
                      const qint64 *adaylar, size_t adaySayisi)
{
    SqliteBaglantisi b(dosya, SqliteBaglantisi::Kip::SaltOkunur);
    std::vector<Oge> bulunanlar;
    const bool parcaParca = !desen.DuzBaytlar().empty();
    ParcaParcaGovde govde(b);
    // The body is the statement's last column, or read apart by pieces.
    auto denetle = [&](SqliteKomutu &k) {
        bool tutar;
        if (parcaParca) {
            tutar = govde.Eslesir(k.Tamsayi(0), desen);
        } else {
            const std::string_view metin = k.Baytlar(3);
            tutar = desen.Eslesir(metin.data(), qsizetype(metin.size()));
        }
        if (!tutar)
            return;
        if constexpr (std::is_same_v<Oge, qint64>)
            bulunanlar.push_back(k.Tamsayi(0));
        else
            bulunanlar.push_back(Bulunan{k.Tamsayi(0), k.Metin(1), k.Metin(2)});
    };
    const char *birSatir = parcaParca ? "SELECT Kimlik, MakaleBasligi, YazarAdi FROM Makaleler WHERE Kimlik = ?1"
                                      : "SELECT Kimlik, MakaleBasligi, YazarAdi, MakaleMetni FROM Makaleler WHERE Kimlik = ?1";
    const char *aralik = parcaParca ? "SELECT Kimlik, MakaleBasligi, YazarAdi FROM Makaleler WHERE Kimlik BETWEEN ?1 AND ?2"
                                    : "SELECT Kimlik, MakaleBasligi, YazarAdi, MakaleMetni FROM Makaleler WHERE Kimlik BETWEEN ?1 AND ?2";
    // Few candidates spread wide: look each up. Otherwise walk the range,
    // reading a body only for a candidate.
    if (adaylar && adaySayisi * 8 < size_t(ust - alt + 1)) {
        auto k = b.Hazirla(birSatir);
        for (size_t i = 0; i < adaySayisi; ++i) {
            k.Bagla(1, adaylar[i]);
            if (k.Adim())
                denetle(k);
            k.Sifirla();
        }
        return bulunanlar;
    }
    auto k = b.Hazirla(aralik);
    k.Bagla(1, alt).Bagla(2, ust);
    size_t sira = 0;
    while (k.Adim()) {
        if (adaylar) {
            const qint64 kimlik = k.Tamsayi(0);
            while (sira < adaySayisi && adaylar[sira] < kimlik)
                ++sira;
            if (sira == adaySayisi)
                break;
            if (adaylar[sira] != kimlik)
                continue;
        }
        denetle(k);
    }
    return bulunanlar;
}

constexpr size_t EnAzPay = 64;   // rows below which another thread does not pay
constexpr size_t SiralamaSiniri = 200;   // results above this take the title index's order

std::vector<YazarVeBaslik> Adlari(std::vector<Bulunan> &&bulunanlar)
{
    std::vector<YazarVeBaslik> sonuc;
    sonuc.reserve(bulunanlar.size());
    for (Bulunan &b : bulunanlar)
        sonuc.push_back({std::move(b.yazar), std::move(b.baslik)});
    return sonuc;
}

} // namespace

bool Veritabani::DizinBozuk(const Hata &h)
{
    return h.Numara() == HataNumarasi::BozukVeritabani || h.Numara() == HataNumarasi::BellekYetersiz;
}

QStringList Veritabani::MetniIcerenBasliklar(const QString &desen)
{
    QStringList basliklar;
    for (YazarVeBaslik &b : MetniIcerenMakaleler(desen))
        basliklar << std::move(b.baslik);
    return basliklar;
}

std::vector<YazarVeBaslik> Veritabani::MetniIcerenMakaleler(const QString &desen)
{
    return MetniIcerenMakaleler(desen, TurkceSozcukler::Kip{});
}

std::vector<YazarVeBaslik> Veritabani::MetniIcerenMakaleler(const QString &desen, TurkceSozcukler::Kip kip)
{
    return Adlari(Bulunanlar<Bulunan>(desen, kip));
}

template <typename Oge>
std::vector<Oge> Veritabani::Bulunanlar(const QString &desen, TurkceSozcukler::Kip kip)
{
    qint64 alt = 0, ust = -1;
    {
        // Apart, so that each reads one end of the table, not all of it.
        auto k = baglanti_.Hazirla("SELECT (SELECT min(Kimlik) FROM Makaleler), (SELECT max(Kimlik) FROM Makaleler)");
        k.Adim();
        if (k.BosMu(0))
            return {};
        alt = k.Tamsayi(0);
        ust = k.Tamsayi(1);
    }
    const MetinDizini::Sikliklar &siklik = Siklik(alt, ust);
    const qint64 satir = ust - alt + 1;
    if (kip.Duz()) {
        const JetDeseni eslesme(QString(QLatin1Char('*') + desen + QLatin1Char('*')));
        return Icerenler<Oge>(eslesme, MetinDizini::Sorgu(eslesme, &siklik, satir), alt, ust);
    }
    const TurkceSozcukler::KipliDesen eslesme(desen, kip);
    QByteArray sorgu = MetinDizini::Sorgu(eslesme.Desen(), &siklik, satir);
    if (!eslesme.Onek().isEmpty()) {
        // A body may hold the word, or another word of its stem; when the
        // word holds the stem's letters, asking for those is enough.
        const QString &onek = eslesme.Onek();
        const QStringList parcalar = eslesme.Desen().SabitParcalar();
        const QByteArray koku = MetinDizini::Sorgu(QStringList{onek}, kip.harfsiz, &siklik, satir);
        if (std::any_of(parcalar.begin(), parcalar.end(), [&](const QString &p) { return p.contains(onek); }))
            sorgu = koku;
        else
            sorgu = sorgu.isEmpty() || koku.isEmpty() ? QByteArray() : '(' + sorgu + ") OR (" + koku + ')';
    }
    return Icerenler<Oge>(eslesme, sorgu, alt, ust);
}

const MetinDizini::Sikliklar &Veritabani::Siklik(qint64 alt, qint64 ust)
{
    constexpr qint64 Ornek = 256;
    const qint64 aralik = ust - alt + 1;
    if (siklik_ && aralik * 4 < siklikAraligi_ * 5 && aralik * 5 > siklikAraligi_ * 4)
        return *siklik_;
    // Bodies spread over the rows' span; the beginning of a long one is
    // sample enough.
    std::vector<QString> ornekler;
    auto k = baglanti_.Hazirla("SELECT Kimlik, substr(MakaleMetni, 1, 8192) FROM Makaleler WHERE Kimlik >= ?1 ORDER BY Kimlik LIMIT 1");
    const qint64 kac = std::min(Ornek, aralik);
    qint64 onceki = alt - 1;
    for (qint64 i = 0; i < kac; ++i) {
        k.Bagla(1, std::max(onceki + 1, alt + aralik * i / kac));
        if (k.Adim()) {
            onceki = k.Tamsayi(0);
            ornekler.push_back(k.Metin(1));
        }
        k.Sifirla();
    }
    siklik_ = std::make_unique<MetinDizini::Sikliklar>(ornekler);
    siklikAraligi_ = aralik;
    return *siklik_;
}

template <typename Oge, typename Desen>
std::vector<Oge> Veritabani::Icerenler(const Desen &eslesme, const QByteArray &sorgu, qint64 alt, qint64 ust)
{
    std::vector<qint64> adaylar;
    if (!sorgu.isEmpty() && !dizinEksik_) {
        // When most rows so far are candidates, the index saves nothing:
        // every body is read instead.
        bool hepsiniOku = false;
        auto adaylari = [&] {
            adaylar.clear();
            hepsiniOku = false;
            auto k = baglanti_.Hazirla("SELECT rowid FROM MakaleDizini WHERE MakaleDizini MATCH ?1 ORDER BY rowid");
            k.Bagla(1, std::string_view(sorgu.constData(), size_t(sorgu.size())));
            while (k.Adim()) {
                adaylar.push_back(k.Tamsayi(0));
                if (adaylar.size() % 1024 == 0 && qint64(adaylar.size()) * 4 > (adaylar.back() - alt + 1) * 3) {
                    hepsiniOku = true;
                    adaylar.clear();
                    return;
                }
            }
        };
        try {
            adaylari();
        } catch (const Hata &h) {
            // A damaged index is rebuilt from the bodies, which it only
            // mirrors; the caller tells the user.
            if (!DizinBozuk(h))
                throw;
            DiziniBastanKur();
            adaylari();
        }
        if (adaylar.empty() && !hepsiniOku && !dizinEksik_)
            return {};
    }

    // The bodies are read and matched by several threads, each on a
    // contiguous share, so the shares' results stay in row order.
    const size_t satir = adaylar.empty() ? size_t(ust - alt + 1) : adaylar.size();
    const size_t is = std::clamp<size_t>(satir / EnAzPay, 1, std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    struct Pay {
        std::vector<Oge> bulunanlar;
        std::exception_ptr hata;
    };
    std::vector<Pay> paylar(is);
    IplikleredeCalistir(is, [&](size_t i) {
        try {
            if (adaylar.empty()) {
                const qint64 boy = (ust - alt + 1 + qint64(is) - 1) / qint64(is);
                const qint64 a = alt + qint64(i) * boy;
                paylar[i].bulunanlar = Tara<Oge>(baglanti_.Dosya(), eslesme, a, std::min(ust, a + boy - 1), nullptr, 0);
            } else {
                const size_t bas = adaylar.size() * i / is, son = adaylar.size() * (i + 1) / is;
                paylar[i].bulunanlar = Tara<Oge>(baglanti_.Dosya(), eslesme, adaylar[bas], adaylar[son - 1],
                                                 adaylar.data() + bas, son - bas);
            }
        } catch (...) {
            paylar[i].hata = std::current_exception();
        }
    });
    size_t toplam = 0;
    for (Pay &p : paylar) {
        if (p.hata)
            std::rethrow_exception(p.hata);
        toplam += p.bulunanlar.size();
    }
    std::vector<Oge> sonuc;
    // Title order; equal titles keep row order, as the title index has them.
    // Many results are put in order by the rows' places in that index,
    // which costs no comparison of titles.
    if (toplam > SiralamaSiniri) {
        // The shares follow each other in row order, as does the list of
        // places: one walk gives each result its place.
        const auto &sira = BaslikSirasi();
        std::vector<Oge *> yerler(sira.size(), nullptr);
        size_t j = 0;
        for (Pay &p : paylar)
            for (Oge &b : p.bulunanlar) {
                while (j < sira.size() && sira[j].first < Kimligi(b))
                    ++j;
                if (j < sira.size() && sira[j].first == Kimligi(b))
                    yerler[size_t(sira[j].second)] = &b;
            }
        // Gathered by several threads, each for a stretch of places: the
        // results lie scattered, and one thread would wait on memory.
        sonuc.resize(toplam);
        const size_t parca = (yerler.size() + is - 1) / is;
        std::vector<size_t> baslar(is + 1, 0);
        for (size_t t = 0; t < is; ++t) {
            size_t say = 0;
            for (size_t y = t * parca; y < std::min(yerler.size(), (t + 1) * parca); ++y)
                say += yerler[y] != nullptr;
            baslar[t + 1] = baslar[t] + say;
        }
        IplikleredeCalistir(is, [&](size_t t) {
            size_t k = baslar[t];
            for (size_t y = t * parca; y < std::min(yerler.size(), (t + 1) * parca); ++y)
                if (Oge *b = yerler[y])
                    sonuc[k++] = std::move(*b);
        });
        sonuc.resize(baslar[is]);
        return sonuc;
    }
    std::vector<Bulunan> hepsi;
    for (Pay &p : paylar)
        for (Oge &b : p.bulunanlar) {
            if constexpr (std::is_same_v<Oge, qint64>) {
                // Few: their titles are read for the order.
                auto yb = KimliginBasligi(b);
                hepsi.push_back({b, yb ? std::move(yb->baslik) : QString(), {}});
            } else {
                hepsi.push_back(std::move(b));
            }
        }
    std::stable_sort(hepsi.begin(), hepsi.end(), [](const Bulunan &a, const Bulunan &b) {
        return TurkceMetin::Karsilastir(a.baslik, b.baslik) < 0;
    });
    if constexpr (std::is_same_v<Oge, qint64>) {
        for (const Bulunan &b : hepsi)
            sonuc.push_back(b.kimlik);
        return sonuc;
    } else {
        return hepsi;
    }
}

std::optional<std::vector<qint64>> Veritabani::MetniIcerenKimlikler(const QString &desen, TurkceSozcukler::Kip kip)
{
    std::vector<qint64> sonuc = Bulunanlar<qint64>(desen, kip);
    // So that a search does not grow the program.
    IpliklerinBelleginiBirak();
    return sonuc;
}

const std::vector<std::pair<qint64, qint32>> &Veritabani::BaslikSirasi()
{
    qint64 surum = 0;
    {
        auto k = baglanti_.Hazirla("PRAGMA data_version");
        k.Adim();
        surum = k.Tamsayi(0);
    }
    const std::pair<qint64, qint64> simdi{surum, sqlite3_total_changes64(baglanti_.Tanitici())};
    if (simdi == siraSurumu_)
        return baslikSirasi_;
    baslikSirasi_.clear();
    const KimlikDizisi kimlikler = BaslikSirasindakiKimlikler();
    baslikSirasi_.reserve(kimlikler.size());
    for (size_t i = 0; i < kimlikler.size(); ++i)
        baslikSirasi_.emplace_back(kimlikler[i], qint32(i));
    std::sort(baslikSirasi_.begin(), baslikSirasi_.end());
    siraSurumu_ = simdi;
    return baslikSirasi_;
}
