#include "store/Veritabani.h"
#include "base/Hata.h"

#include "accounts/ParolaOzeti.h"
#include "base/Iplikler.h"
#include "search/JetBenzeri.h"
#include "search/MetinDizini.h"
#include "text/TurkceMetin.h"

#include <sqlite3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <exception>
#include <iterator>
#include <thread>
#include <functional>
#include <cstring>
#include <chrono>
#include <limits>
#include <type_traits>
#include <QtGlobal>

// A row's bytes as stored, its author and title twice (each has an index).
#define SATIR_BOYU                                                                                                       \
    "2 * (length(CAST(YazarAdi AS BLOB)) + length(CAST(MakaleBasligi AS BLOB))) + length(CAST(MakaleMetni AS BLOB))"   \
    " + length(CAST(YayimYeri AS BLOB)) + ifnull(length(CAST(YayimTarihi AS BLOB)), 0)"

namespace {

constexpr const char *EskiBakimSemasi = "CREATE TABLE Bakim (SilinenBayt INTEGER NOT NULL)";

// Each table and index of a collection, as the program makes it; a file is
// used only when it holds these definitions and no others.
const std::vector<std::pair<QString, QString>> &Tanimlar()
{
    static const std::vector<std::pair<QString, QString>> t = {
        {QStringLiteral("Makaleler"), QStringLiteral("CREATE TABLE Makaleler ( Kimlik INTEGER PRIMARY KEY,"
                                                     " YazarAdi TEXT NOT NULL COLLATE TURKCE,"
                                                     " MakaleBasligi TEXT NOT NULL COLLATE TURKCE,"
                                                     " MakaleMetni TEXT NOT NULL COLLATE TURKCE,"
                                                     " YayimYeri TEXT NOT NULL COLLATE TURKCE,"
                                                     " YayimTarihi TEXT COLLATE TURKCE)")},
        {QStringLiteral("MakalelerYazar"), QStringLiteral("CREATE INDEX MakalelerYazar ON Makaleler(YazarAdi)")},
        {QStringLiteral("MakalelerBaslik"), QStringLiteral("CREATE INDEX MakalelerBaslik ON Makaleler(MakaleBasligi)")},
        {QStringLiteral("Dogrulayici"), QStringLiteral("CREATE TABLE Dogrulayici (ParolaOzeti TEXT NOT NULL)")},
        {QStringLiteral("Bakim"), QString::fromUtf8(Veritabani::BakimSemasi)},
    };
    return t;
}

Makale Oku(const SqliteKomutu &k)
{
    return Makale{k.Metin(0), k.Metin(1), k.Metin(2), k.Metin(3), k.Metin(4)};
}

void Bagla(SqliteKomutu &k, const Makale &m)
{
    k.Bagla(1, m.YazarAdi).Bagla(2, m.MakaleBasligi).Bagla(3, m.MakaleMetni).Bagla(4, m.YayimYeri).Bagla(5, m.YayimTarihi);
}

// One new row and its index entry, through the two prepared inserts.
void SatiriVeDizinini(SqliteKomutu &ekle, SqliteKomutu &dizin, const Makale &m)
{
    Bagla(ekle, m);
    ekle.Adim();
    ekle.Sifirla();
    const QByteArray sozcukler = MetinDizini::Sozcukler(m.MakaleMetni);
    dizin.Bagla(1, std::string_view(sozcukler.constData(), size_t(sozcukler.size())));
    dizin.Adim();
    dizin.Sifirla();
}

QStringList IlkSutunlar(SqliteKomutu k)
{
    QStringList sonuc;
    while (k.Adim())
        sonuc.append(k.Metin(0));
    return sonuc;
}

} // namespace

void Veritabani::ParolayiDenetle(SqliteBaglantisi &baglanti, const QString &parola)
{
    if (!ParolaOzeti::Dogrula(ParolaOzetiniOku(baglanti), parola))
        throw Hatalar::GecersizParola();
}

QString Veritabani::ParolaOzetiniOku(SqliteBaglantisi &baglanti)
{
    SekliniDenetle(baglanti);
    auto k = baglanti.Hazirla("SELECT ParolaOzeti FROM Dogrulayici LIMIT 1");
    if (!k.Adim())
        throw Hatalar::BozukVeritabani(baglanti.Dosya());
    return k.Metin(0);
}

void Veritabani::SekliniDenetle(SqliteBaglantisi &baglanti)
{
    if (!baglanti.TabloVarMi("Makaleler") || !baglanti.TabloVarMi("Dogrulayici"))
        throw Hatalar::BozukVeritabani(baglanti.Dosya());
    static const auto izinli = [] {
        auto t = Tanimlar();
        // The search index, and the tables that the engine makes for it.
        t.insert(t.end(), {{QStringLiteral("MakaleDizini"), QString::fromUtf8(MetinDizini::Sema)},
                           {QStringLiteral("MakaleDizini"), QString::fromUtf8(MetinDizini::EskiSema)},
                           {QStringLiteral("MakaleDizini_data"), QStringLiteral("CREATE TABLE 'MakaleDizini_data'(id INTEGER PRIMARY KEY, block BLOB)")},
                           {QStringLiteral("MakaleDizini_idx"),
                            QStringLiteral("CREATE TABLE 'MakaleDizini_idx'(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID")},
                           {QStringLiteral("MakaleDizini_docsize"), QStringLiteral("CREATE TABLE 'MakaleDizini_docsize'(id INTEGER PRIMARY KEY, sz BLOB)")},
                           {QStringLiteral("MakaleDizini_config"), QStringLiteral("CREATE TABLE 'MakaleDizini_config'(k PRIMARY KEY, v) WITHOUT ROWID")}});
        // The upkeep table's first form, which counted the bytes alone:
        // made again at the opening.
        t.emplace_back(QStringLiteral("Bakim"), QString::fromUtf8(EskiBakimSemasi));
        // A stale index set aside while its successor is built, as the
        // engine's rename leaves it.
        for (const char *sema : {MetinDizini::Sema, MetinDizini::EskiSema})
            t.emplace_back(QStringLiteral("MakaleDizini_eski"),
                           QString::fromUtf8(sema).replace(QStringLiteral("TABLE MakaleDizini "), QStringLiteral("TABLE \"MakaleDizini_eski\" ")));
        t.insert(t.end(), {{QStringLiteral("MakaleDizini_eski_data"), QStringLiteral("CREATE TABLE \"MakaleDizini_eski_data\"(id INTEGER PRIMARY KEY, block BLOB)")},
                           {QStringLiteral("MakaleDizini_eski_idx"),
                            QStringLiteral("CREATE TABLE \"MakaleDizini_eski_idx\"(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID")},
                           {QStringLiteral("MakaleDizini_eski_docsize"), QStringLiteral("CREATE TABLE \"MakaleDizini_eski_docsize\"(id INTEGER PRIMARY KEY, sz BLOB)")},
                           {QStringLiteral("MakaleDizini_eski_config"), QStringLiteral("CREATE TABLE \"MakaleDizini_eski_config\"(k PRIMARY KEY, v) WITHOUT ROWID")}});
        return t;
    }();
    baglanti.YalnizBunlarVar(izinli);
}

Veritabani::Veritabani(const QString &dosya, const QString &parola, DizinKurulusu kurulus) : baglanti_(dosya)
{
    baglanti_.DamgaKoy(true);
    ParolayiDenetle(baglanti_, parola);
    QString bakim;
    {
        auto k = baglanti_.Hazirla("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Bakim'");
        if (k.Adim())
            bakim = k.Metin(0);
    }
    bakim_ = bakim == QLatin1String(BakimSemasi);
    if (!bakim_) {
        // A file of an earlier version (without the table, or with its first
        // form): counted from now on where it can be written (the closing
        // measures it until its first rewrite).
        try {
            SqliteIslemKapsami islem(baglanti_);
            if (!bakim.isEmpty())
                baglanti_.Calistir("DROP TABLE Bakim");
            baglanti_.Calistir(BakimSemasi);
            islem.Onayla();
            bakim_ = true;
        } catch (const Hata &) {
        }
    }
    DiziniDenetle(kurulus);
}

Veritabani::~Veritabani() = default;

void Veritabani::TablolariKur(SqliteBaglantisi &baglanti)
{
    for (const auto &[ad, tanim] : Tanimlar())
        baglanti.Calistir(tanim.toUtf8().constData());
}

void Veritabani::Olustur(const QString &dosya, const QString &parola)
{
    if (QFileInfo::exists(dosya))
        throw Hatalar::DosyaZatenVar(dosya);
    SqliteBaglantisi b(dosya, SqliteBaglantisi::Kip::Olustur);
    b.DamgaKoy(true);
    b.Calistir(SayfaBoyutuKomutu);
    SqliteIslemKapsami islem(b);
    TablolariKur(b);
    b.Calistir(MetinDizini::Sema);
    auto k = b.Hazirla("INSERT INTO Dogrulayici (ParolaOzeti) VALUES (?1)");
    k.Bagla(1, ParolaOzeti::Olustur(parola));
    k.Adim();
    b.Calistir("INSERT INTO Bakim (SilinenBayt, DizinEksik) VALUES (0, 0)");
    islem.Onayla();
}

QStringList Veritabani::Yazarlar()
{
    QStringList yazarlar;
    YazarlariGez([&](std::string_view y) { yazarlar << QString::fromUtf8(y.data(), qsizetype(y.size())); });
    return yazarlar;
}

namespace {
void YazarlariOku(SqliteBaglantisi &b, const std::function<void(std::string_view)> &her)
{
    auto k = b.Hazirla("SELECT DISTINCT YazarAdi FROM Makaleler ORDER BY YazarAdi ASC");
    while (k.Adim())
        her(k.Baytlar(0));
}
}

void Veritabani::YazarlariGez(const std::function<void(std::string_view)> &her)
{
    YazarlariOku(baglanti_, her);
}

namespace {

// What threads held goes back to the system, not to their arenas.
void IpliklerinBelleginiBirak()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

MakaleDeposu::YazarOkuyucu Veritabani::AyriYazarOkuyucu()
{
    return [dosya = baglanti_.Dosya()](const std::function<void(std::string_view)> &her) {
        {
            SqliteBaglantisi b(dosya, SqliteBaglantisi::Kip::SaltOkunur);
            b.OnbellegiKucult();
            YazarlariOku(b, her);
        }
        IpliklerinBelleginiBirak();
    };
}

QStringList Veritabani::YazarlarSirasiz()
{
    return IlkSutunlar(baglanti_.Hazirla("SELECT DISTINCT YazarAdi FROM Makaleler"));
}

QStringList Veritabani::YazarinBasliklari(const QString &yazar)
{
    auto k = baglanti_.Hazirla("SELECT MakaleBasligi FROM Makaleler WHERE YazarAdi = ?1 ORDER BY Kimlik");
    k.Bagla(1, yazar);
    return IlkSutunlar(std::move(k));
}

std::vector<Makale> Veritabani::YazarinMakaleleri(const QString &yazar)
{
    auto k = baglanti_.Hazirla(
        "SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler"
        " WHERE YazarAdi = ?1 ORDER BY Kimlik");
    k.Bagla(1, yazar);
    std::vector<Makale> sonuc;
    while (k.Adim())
        sonuc.push_back(Oku(k));
    return sonuc;
}

std::optional<Makale> Veritabani::BasligaGore(const QString &baslik, const QString &yazar)
{
    // An empty author stands for any author.
    auto k = baglanti_.Hazirla(
        "SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler"
        " WHERE MakaleBasligi = ?1 AND (?2 = '' OR YazarAdi = ?2) ORDER BY Kimlik LIMIT 1");
    k.Bagla(1, baslik).Bagla(2, yazar);
    if (!k.Adim())
        return std::nullopt;
    return Oku(k);
}

QStringList Veritabani::Basliklar()
{
    return IlkSutunlar(baglanti_.Hazirla("SELECT MakaleBasligi FROM Makaleler ORDER BY MakaleBasligi ASC"));
}

std::vector<YazarVeBaslik> Veritabani::BasliklarVeYazarlar()
{
    auto k = baglanti_.Hazirla("SELECT YazarAdi, MakaleBasligi FROM Makaleler ORDER BY MakaleBasligi ASC");
    std::vector<YazarVeBaslik> sonuc;
    while (k.Adim())
        sonuc.push_back({k.Metin(0), k.Metin(1)});
    return sonuc;
}

namespace {

KimlikDizisi BaslikKimlikleriniOku(SqliteBaglantisi &b, qint64 enCok)
{
    auto k = b.Hazirla("SELECT Kimlik FROM Makaleler INDEXED BY MakalelerBaslik ORDER BY MakaleBasligi LIMIT ?1");
    k.Bagla(1, enCok);
    KimlikDizisi sonuc;
    while (k.Adim())
        sonuc.push_back(k.Tamsayi(0));
    return sonuc;
}

} // namespace

KimlikDizisi Veritabani::BaslikSirasindakiKimlikler()
{
    return BaslikKimlikleriniOku(baglanti_, -1);
}

std::optional<MakaleDeposu::ParcaliKimlikler> Veritabani::BaslikSirasindakiKimliklerParcali(qint64 ilk)
{
    ParcaliKimlikler p;
    p.toplam = MakaleSayisi();
    p.ilkler = BaslikKimlikleriniOku(baglanti_, ilk);
    p.tumu = [dosya = baglanti_.Dosya()] {
        KimlikDizisi k;
        {
            SqliteBaglantisi b(dosya, SqliteBaglantisi::Kip::SaltOkunur);
            b.OnbellegiKucult();
            k = BaslikKimlikleriniOku(b, -1);
        }
        IpliklerinBelleginiBirak();
        return k;
    };
    return p;
}

std::optional<YazarVeBaslik> Veritabani::KimliginBasligi(qint64 kimlik)
{
    auto k = baglanti_.Hazirla("SELECT YazarAdi, MakaleBasligi FROM Makaleler WHERE Kimlik = ?1");
    k.Bagla(1, kimlik);
    if (!k.Adim())
        return std::nullopt;
    return YazarVeBaslik{k.Metin(0), k.Metin(1)};
}

namespace {

using Bulunan = Veritabani::Bulunan;

// What the engine says of a damaged index: damage, or, when a damaged
// segment gives a length it cannot hold, a failure to allocate it.
bool DizinBozuk(const Hata &h)
{
    return h.Numara() == HataNumarasi::BozukVeritabani || h.Numara() == HataNumarasi::BellekYetersiz;
}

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
        if (!katlayarak && desen.Eslesir(tampon_.data(), qsizetype(n)))
            return true;
        return EkliKisim(d, tampon_.data(), qsizetype(n));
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

bool Veritabani::DizinOnarildi()
{
    return std::exchange(dizinOnarildi_, false);
}

qint64 Veritabani::MakaleSayisi()
{
    auto k = baglanti_.Hazirla("SELECT count(*) FROM Makaleler");
    k.Adim();
    return k.Tamsayi(0);
}

void Veritabani::Ekle(const Makale &makale)
{
    TopluEkle({makale});
}

namespace {
// The stale index goes aside under another name at once (the engine
// renames its tables); dropping it reads and writes every page it holds.
void EskiyiKenaraKoy(SqliteBaglantisi &b)
{
    if (b.TabloVarMi("MakaleDizini_eski"))
        b.Calistir("DROP TABLE MakaleDizini");
    else
        b.Calistir("ALTER TABLE MakaleDizini RENAME TO MakaleDizini_eski");
}
}

void Veritabani::DiziniDenetle(DizinKurulusu kurulus)
{
    const bool arkada = kurulus == DizinKurulusu::Arkada;
    eskiDizinVar_ = baglanti_.TabloVarMi("MakaleDizini_eski");
    if (eskiDizinVar_ && !arkada) {
        SqliteIslemKapsami islem(baglanti_);
        baglanti_.Calistir("DROP TABLE MakaleDizini_eski");
        islem.Onayla();
        eskiDizinVar_ = false;
    }
    bool var = false, eski = false;
    {
        auto k = baglanti_.Hazirla("SELECT sql FROM sqlite_master WHERE type='table' AND name='MakaleDizini'");
        var = k.Adim();
        eski = var && k.Metin(0) == QLatin1String(MetinDizini::EskiSema);
    }
    if (eski || !var) {
        // Missing, or of an earlier version: made from the bodies, once.
        SqliteIslemKapsami islem(baglanti_);
        if (eski && arkada)
            EskiyiKenaraKoy(baglanti_);
        else if (eski)
            baglanti_.Calistir("DROP TABLE MakaleDizini");
        baglanti_.Calistir(MetinDizini::Sema);
        if (!arkada)
            DiziniYenidenKur();
        else if (bakim_)
            DizinEksikYaz(baglanti_, true);
        islem.Onayla();
        eskiDizinVar_ = eskiDizinVar_ || (eski && arkada);
        dizinEksik_ = arkada;
        return;
    }
    // A file that something else wrote since our last write may hold
    // bodies that the index does not know: it cannot be compared row by
    // row (it keeps no text), so it is made again.
    const bool tutuyor = baglanti_.DamgasiTutuyor();
    std::optional<bool> eksik;
    if (bakim_) {
        auto k = baglanti_.Hazirla("SELECT DizinEksik FROM Bakim LIMIT 1");
        if (k.Adim())
            eksik = k.Tamsayi(0) != 0;
    }
    // Our own file says its index is whole: nothing to count.
    if (tutuyor && eksik == false)
        return;
    try {
        if (tutuyor && !eksik) {
            auto k = baglanti_.Hazirla("SELECT (SELECT count(*) FROM Makaleler) = (SELECT count(*) FROM MakaleDizini)");
            k.Adim();
            if (k.Tamsayi(0) == 1) {
                // Said in the file from now on, so that no later opening counts.
                if (bakim_) {
                    try {
                        SqliteIslemKapsami islem(baglanti_);
                        DizinEksikYaz(baglanti_, false);
                        islem.Onayla();
                    } catch (const Hata &) {
                    }
                }
                return;
            }
        }
    } catch (const Hata &h) {
        if (!DizinBozuk(h))
            throw;
        DiziniBastanKur();
        return;
    }
    if (arkada) {
        // Only our own writes since: a build cut short, which goes on
        // where it stopped. Otherwise it starts again.
        SqliteIslemKapsami islem(baglanti_);
        if (!tutuyor) {
            EskiyiKenaraKoy(baglanti_);
            baglanti_.Calistir(MetinDizini::Sema);
            eskiDizinVar_ = true;
        }
        if (bakim_)
            DizinEksikYaz(baglanti_, true);
        islem.Onayla();
        dizinEksik_ = true;
        return;
    }
    SqliteIslemKapsami islem(baglanti_);
    DiziniYenidenKur();
    islem.Onayla();
}

void Veritabani::DizinEksikYaz(SqliteBaglantisi &baglanti, bool eksik)
{
    auto k = baglanti.Hazirla("UPDATE Bakim SET DizinEksik = ?1");
    k.Bagla(1, qint64(eksik));
    k.Adim();
    if (baglanti.DegisenSatirSayisi() == 0) {
        auto y = baglanti.Hazirla("INSERT INTO Bakim (SilinenBayt, DizinEksik) VALUES (-1, ?1)");
        y.Bagla(1, qint64(eksik));
        y.Adim();
    }
}

void Veritabani::DiziniKurmayaBasla()
{
    if ((!dizinEksik_ && !eskiDizinVar_) || kurucu_.joinable())
        return;
    dizinYapilan_ = 0;
    dizinToplam_ = 0;
    kuruluyor_ = true;
    kurucu_ = std::jthread([this](std::stop_token dur) {
        try {
            DiziniDoldur(dur);
        } catch (const Hata &h) {
            // Searches go on reading every body; the next start tries again.
            qWarning("%s", qPrintable(h.Aciklama()));
        }
        kuruluyor_ = false;
    });
}

MakaleDeposu::DizinKurulumu Veritabani::DizinDurumu()
{
    return {kuruluyor_.load(), dizinYapilan_.load(), dizinToplam_.load()};
}

void Veritabani::DiziniBekle()
{
    if (kurucu_.joinable())
        kurucu_.join();
}

void Veritabani::DiziniDoldur(const std::stop_token &dur)
{
    using namespace std::chrono_literals;
    SqliteBaglantisi b(baglanti_.Dosya());
    b.DamgaKoy(true);
    // Short waits and short transactions: the window's own go first.
    sqlite3_busy_timeout(b.Tanitici(), 100);
    const auto yaz = [&](const std::function<void()> &is) {
        for (;;) {
            try {
                SqliteIslemKapsami islem(b);
                is();
                islem.Onayla();
                return true;
            } catch (const Hata &h) {
                if (h.Numara() != HataNumarasi::DosyaKullanimda)
                    throw;
            }
            if (dur.stop_requested())
                return false;
            std::this_thread::sleep_for(20ms);
        }
    };
    if (eskiDizinVar_) {
        // The stale index's pages are only freed: the closing's rewrite
        // leaves none of them in the file. Its first rows (the engine's
        // own record of it) stay for the drop to read.
        b.Calistir("PRAGMA secure_delete=OFF");
        for (const char *parca : {"DELETE FROM MakaleDizini_eski_data WHERE id IN (SELECT id FROM MakaleDizini_eski_data WHERE id > 10 LIMIT 64)",
                                  "DELETE FROM MakaleDizini_eski_docsize WHERE id IN (SELECT id FROM MakaleDizini_eski_docsize LIMIT 20000)"})
            for (int silinen = 1; silinen > 0;) {
                if (dur.stop_requested() || !yaz([&] { b.Calistir(parca); silinen = b.DegisenSatirSayisi(); }))
                    return;
            }
        if (!yaz([&] { b.Calistir("DROP TABLE MakaleDizini_eski"); }))
            return;
        eskiDizinVar_ = false;
        b.Calistir("PRAGMA secure_delete=ON");
    }
    {
        auto k = b.Hazirla("SELECT (SELECT count(*) FROM Makaleler) - (SELECT count(*) FROM MakaleDizini_docsize)");
        k.Adim();
        dizinToplam_ = std::max<qint64>(k.Tamsayi(0), 0);
    }
    constexpr int Pay = 512;
    auto oku = b.Hazirla("SELECT Kimlik, MakaleMetni FROM Makaleler WHERE Kimlik > ?1"
                         " AND Kimlik NOT IN (SELECT id FROM MakaleDizini_docsize) ORDER BY Kimlik LIMIT ?2");
    // A row deleted, or indexed by a save, since it was read is left alone.
    // (Asked apart: an insert that selects would flush the index's pending
    // rows at each statement.)
    auto eksik = b.Hazirla("SELECT EXISTS (SELECT 1 FROM Makaleler WHERE Kimlik = ?1)"
                           " AND NOT EXISTS (SELECT 1 FROM MakaleDizini_docsize WHERE id = ?1)");
    auto ekle = b.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    std::vector<qint64> kimlikler;
    std::vector<QString> govdeler;
    std::vector<QByteArray> sozcukler;
    const size_t is = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (qint64 son = std::numeric_limits<qint64>::min(); !dur.stop_requested();) {
        kimlikler.clear();
        govdeler.clear();
        oku.Bagla(1, son).Bagla(2, qint64(Pay));
        while (oku.Adim()) {
            kimlikler.push_back(oku.Tamsayi(0));
            govdeler.push_back(oku.Metin(1));
        }
        oku.Sifirla();
        if (kimlikler.empty())
            break;
        son = kimlikler.back();
        sozcukler.assign(kimlikler.size(), QByteArray());
        IplikleredeCalistir(is, [&](size_t i) {
            for (size_t r = i; r < govdeler.size(); r += is)
                sozcukler[r] = MetinDizini::Sozcukler(govdeler[r]);
        });
        if (!yaz([&] {
                for (size_t r = 0; r < kimlikler.size(); ++r) {
                    eksik.Bagla(1, kimlikler[r]);
                    const bool yaz = eksik.Adim() && eksik.Tamsayi(0) == 1;
                    eksik.Sifirla();
                    if (!yaz)
                        continue;
                    ekle.Bagla(1, kimlikler[r]).Bagla(2, std::string_view(sozcukler[r].constData(), size_t(sozcukler[r].size())));
                    ekle.Adim();
                    ekle.Sifirla();
                }
            }))
            return;
        dizinYapilan_ += qint64(kimlikler.size());
    }
    if (dur.stop_requested() || !yaz([&] {
            if (bakim_)
                DizinEksikYaz(b, false);
        }))
        return;
    dizinEksik_ = false;
}

// The index only mirrors the bodies: a damaged one is made again from them.
void Veritabani::DiziniBastanKur()
{
    SqliteIslemKapsami islem(baglanti_);
    try {
        baglanti_.Calistir("DROP TABLE IF EXISTS MakaleDizini");
    } catch (const Hata &) {
        // So damaged that the table cannot even be opened to be dropped:
        // its entry goes from the schema, and its tables with it.
        baglanti_.Calistir("PRAGMA writable_schema=ON");
        baglanti_.Calistir("DELETE FROM sqlite_schema WHERE type='table' AND name='MakaleDizini'");
        baglanti_.Calistir("PRAGMA writable_schema=RESET");
        for (const char *golge : {"DROP TABLE IF EXISTS MakaleDizini_data", "DROP TABLE IF EXISTS MakaleDizini_idx",
                                  "DROP TABLE IF EXISTS MakaleDizini_docsize", "DROP TABLE IF EXISTS MakaleDizini_config",
                                  "DROP TABLE IF EXISTS MakaleDizini_content"})
            baglanti_.Calistir(golge);
    }
    baglanti_.Calistir(MetinDizini::Sema);
    DiziniYenidenKur();
    islem.Onayla();
    dizinOnarildi_ = true;
}

void Veritabani::DiziniYenidenKur()
{
    if (bakim_)
        DizinEksikYaz(baglanti_, false);
    baglanti_.Calistir("INSERT INTO MakaleDizini(MakaleDizini) VALUES('delete-all')");
    auto oku = baglanti_.Hazirla("SELECT Kimlik, MakaleMetni FROM Makaleler");
    auto yaz = baglanti_.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    while (oku.Adim()) {
        const QByteArray sozcukler = MetinDizini::Sozcukler(oku.Metin(1));
        yaz.Bagla(1, oku.Tamsayi(0)).Bagla(2, std::string_view(sozcukler.constData(), size_t(sozcukler.size())));
        yaz.Adim();
        yaz.Sifirla();
    }
}

void Veritabani::DizineEkle(qint64 kimlik, const QString &metin)
{
    auto k = baglanti_.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    const QByteArray sozcukler = MetinDizini::Sozcukler(metin);
    k.Bagla(1, kimlik).Bagla(2, std::string_view(sozcukler.constData(), size_t(sozcukler.size())));
    k.Adim();
}

void Veritabani::DizindenSil(qint64 kimlik, const QString &metin)
{
    // A row that an index still being built has not reached is not in it;
    // told to forget it, the index would take away another row's words.
    {
        auto var = baglanti_.Hazirla("SELECT 1 FROM MakaleDizini_docsize WHERE id = ?1");
        var.Bagla(1, kimlik);
        if (!var.Adim())
            return;
    }
    // A contentless index forgets a row only when given what it held.
    auto k = baglanti_.Hazirla("INSERT INTO MakaleDizini(MakaleDizini, rowid, Metin) VALUES ('delete', ?1, ?2)");
    const QByteArray sozcukler = MetinDizini::Sozcukler(metin);
    k.Bagla(1, kimlik).Bagla(2, std::string_view(sozcukler.constData(), size_t(sozcukler.size())));
    k.Adim();
}

void Veritabani::TopluEkle(const std::vector<Makale> &makaleler)
{
    SqliteIslemKapsami islem(baglanti_);
    auto k = baglanti_.Hazirla("INSERT INTO Makaleler (YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"
                               " VALUES (?1, ?2, ?3, ?4, ?5)");
    auto d = baglanti_.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (last_insert_rowid(), ?1)");
    for (const Makale &m : makaleler)
        SatiriVeDizinini(k, d, m);
    islem.Onayla();
}

Veritabani::Ekleyici::Ekleyici(Veritabani &vt)
    : islem_(vt.baglanti_),
      esi_(vt.baglanti_.Hazirla(
          "SELECT 1 FROM Makaleler WHERE MakaleBasligi = ?2 AND MakaleBasligi = ?2 COLLATE BINARY"
          " AND YazarAdi = ?1 COLLATE BINARY AND MakaleMetni = ?3 COLLATE BINARY AND YayimYeri = ?4 COLLATE BINARY"
          " AND ifnull(YayimTarihi, '') = ?5 COLLATE BINARY LIMIT 1")),
      ekle_(vt.baglanti_.Hazirla("INSERT INTO Makaleler (YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"
                                 " VALUES (?1, ?2, ?3, ?4, ?5)")),
      dizin_(vt.baglanti_.Hazirla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (last_insert_rowid(), ?1)"))
{
}

bool Veritabani::Ekleyici::Ekle(const Makale &m)
{
    Bagla(esi_, m);
    const bool var = esi_.Adim();
    esi_.Sifirla();
    if (var)
        return false;
    SatiriVeDizinini(ekle_, dizin_, m);
    return true;
}

void Veritabani::Ekleyici::Onayla()
{
    islem_.Onayla();
}

void Veritabani::HepsiniGez(const std::function<void(const MakaleBaytlari &)> &her)
{
    auto k = baglanti_.Hazirla("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, ifnull(YayimTarihi, '')"
                               " FROM Makaleler ORDER BY Kimlik");
    while (k.Adim())
        her({k.Baytlar(0), k.Baytlar(1), k.Baytlar(2), k.Baytlar(3), k.Baytlar(4)});
}

std::optional<std::pair<qint64, QString>> Veritabani::IlkSatir(const QString &baslik, const QString &yazar)
{
    auto k = baglanti_.Hazirla("SELECT Kimlik, MakaleMetni FROM Makaleler"
                               " WHERE MakaleBasligi = ?1 AND (?2 = '' OR YazarAdi = ?2) ORDER BY Kimlik LIMIT 1");
    k.Bagla(1, baslik).Bagla(2, yazar);
    if (!k.Adim())
        return std::nullopt;
    return std::make_pair(k.Tamsayi(0), k.Metin(1));
}

bool Veritabani::BasligaGoreGuncelle(const QString &baslik, const Makale &yeni, const QString &yazar)
{
    SqliteIslemKapsami islem(baglanti_);
    const auto satir = IlkSatir(baslik, yazar);
    if (!satir)
        return false;
    if (bakim_) {
        // What the row gives up by getting shorter stays free in its page.
        auto sayac = baglanti_.Hazirla("UPDATE Bakim SET SilinenBayt = SilinenBayt + max(0, (SELECT " SATIR_BOYU
                                       " FROM Makaleler WHERE Kimlik = ?1) - ?2) WHERE SilinenBayt >= 0");
        const qint64 yeniBoy = 2 * (yeni.YazarAdi.toUtf8().size() + yeni.MakaleBasligi.toUtf8().size()) + yeni.MakaleMetni.toUtf8().size()
            + yeni.YayimYeri.toUtf8().size() + yeni.YayimTarihi.toUtf8().size();
        sayac.Bagla(1, satir->first).Bagla(2, yeniBoy);
        sayac.Adim();
    }
    auto k = baglanti_.Hazirla(
        "UPDATE Makaleler SET YazarAdi = ?1, MakaleBasligi = ?2, MakaleMetni = ?3, YayimYeri = ?4, YayimTarihi = ?5"
        " WHERE Kimlik = ?6");
    Bagla(k, yeni);
    k.Bagla(6, satir->first);
    k.Adim();
    DizindenSil(satir->first, satir->second);
    DizineEkle(satir->first, yeni.MakaleMetni);
    islem.Onayla();
    return true;
}

bool Veritabani::BasligaGoreSil(const QString &baslik, const QString &yazar)
{
    SqliteIslemKapsami islem(baglanti_);
    const auto satir = IlkSatir(baslik, yazar);
    if (!satir)
        return false;
    if (bakim_) {
        auto sayac = baglanti_.Hazirla("UPDATE Bakim SET SilinenBayt = SilinenBayt + (SELECT " SATIR_BOYU " FROM Makaleler WHERE Kimlik = ?1)"
                                       " WHERE SilinenBayt >= 0");
        sayac.Bagla(1, satir->first);
        sayac.Adim();
    }
    auto k = baglanti_.Hazirla("DELETE FROM Makaleler WHERE Kimlik = ?1");
    k.Bagla(1, satir->first);
    k.Adim();
    DizindenSil(satir->first, satir->second);
    islem.Onayla();
    return true;
}
