#include "store/Veritabanı.h"
#include "base/Hata.h"

#include "accounts/ParolaÖzeti.h"
#include "base/İplikler.h"
#include "search/JetBenzeri.h"
#include "search/MetinDizini.h"
#include "text/TürkçeMetin.h"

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

constexpr const char *EskiBakımŞeması = "CREATE TABLE Bakim (SilinenBayt INTEGER NOT NULL)";

// Each table and index of a collection, as the program makes it; a file is
// used only when it holds these definitions and no others.
const std::vector<std::pair<QString, QString>> &Tanımlar()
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
        {QStringLiteral("Bakim"), QString::fromUtf8(Veritabanı::BakımŞeması)},
    };
    return t;
}

Makale Oku(const SqliteKomutu &k)
{
    return Makale{k.Metin(0), k.Metin(1), k.Metin(2), k.Metin(3), k.Metin(4)};
}

void Bağla(SqliteKomutu &k, const Makale &m)
{
    k.Bağla(1, m.YazarAdi).Bağla(2, m.MakaleBasligi).Bağla(3, m.MakaleMetni).Bağla(4, m.YayimYeri).Bağla(5, m.YayimTarihi);
}

// One new row and its index entry, through the two prepared inserts.
void SatırıVeDizinini(SqliteKomutu &ekle, SqliteKomutu &dizin, const Makale &m)
{
    Bağla(ekle, m);
    ekle.Adım();
    ekle.Sıfırla();
    const QByteArray sözcükler = MetinDizini::Sözcükler(m.MakaleMetni);
    dizin.Bağla(1, std::string_view(sözcükler.constData(), size_t(sözcükler.size())));
    dizin.Adım();
    dizin.Sıfırla();
}

QStringList İlkSütunlar(SqliteKomutu k)
{
    QStringList sonuç;
    while (k.Adım())
        sonuç.append(k.Metin(0));
    return sonuç;
}

} // namespace

void Veritabanı::ParolayıDenetle(SqliteBağlantısı &bağlantı, const QString &parola)
{
    if (!ParolaÖzeti::Doğrula(ParolaÖzetiniOku(bağlantı), parola))
        throw Hatalar::GeçersizParola();
}

QString Veritabanı::ParolaÖzetiniOku(SqliteBağlantısı &bağlantı)
{
    ŞekliniDenetle(bağlantı);
    auto k = bağlantı.Hazırla("SELECT ParolaOzeti FROM Dogrulayici LIMIT 1");
    if (!k.Adım())
        throw Hatalar::BozukVeritabanı(bağlantı.Dosya());
    return k.Metin(0);
}

void Veritabanı::ŞekliniDenetle(SqliteBağlantısı &bağlantı)
{
    if (!bağlantı.TabloVarMı("Makaleler") || !bağlantı.TabloVarMı("Dogrulayici"))
        throw Hatalar::BozukVeritabanı(bağlantı.Dosya());
    static const auto izinli = [] {
        auto t = Tanımlar();
        // The search index, and the tables that the engine makes for it.
        t.insert(t.end(), {{QStringLiteral("MakaleDizini"), QString::fromUtf8(MetinDizini::Şema)},
                           {QStringLiteral("MakaleDizini"), QString::fromUtf8(MetinDizini::EskiŞema)},
                           {QStringLiteral("MakaleDizini_data"), QStringLiteral("CREATE TABLE 'MakaleDizini_data'(id INTEGER PRIMARY KEY, block BLOB)")},
                           {QStringLiteral("MakaleDizini_idx"),
                            QStringLiteral("CREATE TABLE 'MakaleDizini_idx'(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID")},
                           {QStringLiteral("MakaleDizini_docsize"), QStringLiteral("CREATE TABLE 'MakaleDizini_docsize'(id INTEGER PRIMARY KEY, sz BLOB)")},
                           {QStringLiteral("MakaleDizini_config"), QStringLiteral("CREATE TABLE 'MakaleDizini_config'(k PRIMARY KEY, v) WITHOUT ROWID")}});
        // The upkeep table's first form, which counted the bytes alone:
        // made again at the opening.
        t.emplace_back(QStringLiteral("Bakim"), QString::fromUtf8(EskiBakımŞeması));
        // A stale index set aside while its successor is built, as the
        // engine's rename leaves it.
        for (const char *şema : {MetinDizini::Şema, MetinDizini::EskiŞema})
            t.emplace_back(QStringLiteral("MakaleDizini_eski"),
                           QString::fromUtf8(şema).replace(QStringLiteral("TABLE MakaleDizini "), QStringLiteral("TABLE \"MakaleDizini_eski\" ")));
        t.insert(t.end(), {{QStringLiteral("MakaleDizini_eski_data"), QStringLiteral("CREATE TABLE \"MakaleDizini_eski_data\"(id INTEGER PRIMARY KEY, block BLOB)")},
                           {QStringLiteral("MakaleDizini_eski_idx"),
                            QStringLiteral("CREATE TABLE \"MakaleDizini_eski_idx\"(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID")},
                           {QStringLiteral("MakaleDizini_eski_docsize"), QStringLiteral("CREATE TABLE \"MakaleDizini_eski_docsize\"(id INTEGER PRIMARY KEY, sz BLOB)")},
                           {QStringLiteral("MakaleDizini_eski_config"), QStringLiteral("CREATE TABLE \"MakaleDizini_eski_config\"(k PRIMARY KEY, v) WITHOUT ROWID")}});
        return t;
    }();
    bağlantı.YalnızBunlarVar(izinli);
}

Veritabanı::Veritabanı(const QString &dosya, const QString &parola, DizinKuruluşu kuruluş) : bağlantı_(dosya)
{
    bağlantı_.DamgaKoy(true);
    ParolayıDenetle(bağlantı_, parola);
    QString bakım;
    {
        auto k = bağlantı_.Hazırla("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Bakim'");
        if (k.Adım())
            bakım = k.Metin(0);
    }
    bakım_ = bakım == QLatin1String(BakımŞeması);
    if (!bakım_) {
        // A file of an earlier version (without the table, or with its first
        // form): counted from now on where it can be written (the closing
        // measures it until its first rewrite).
        try {
            SqliteİşlemKapsamı işlem(bağlantı_);
            if (!bakım.isEmpty())
                bağlantı_.Çalıştır("DROP TABLE Bakim");
            bağlantı_.Çalıştır(BakımŞeması);
            işlem.Onayla();
            bakım_ = true;
        } catch (const Hata &) {
        }
    }
    DiziniDenetle(kuruluş);
}

Veritabanı::~Veritabanı() = default;

void Veritabanı::TablolarıKur(SqliteBağlantısı &bağlantı)
{
    for (const auto &[ad, tanım] : Tanımlar())
        bağlantı.Çalıştır(tanım.toUtf8().constData());
}

void Veritabanı::Oluştur(const QString &dosya, const QString &parola)
{
    if (QFileInfo::exists(dosya))
        throw Hatalar::DosyaZatenVar(dosya);
    SqliteBağlantısı b(dosya, SqliteBağlantısı::Kip::Oluştur);
    b.DamgaKoy(true);
    b.Çalıştır(SayfaBoyutuKomutu);
    SqliteİşlemKapsamı işlem(b);
    TablolarıKur(b);
    b.Çalıştır(MetinDizini::Şema);
    auto k = b.Hazırla("INSERT INTO Dogrulayici (ParolaOzeti) VALUES (?1)");
    k.Bağla(1, ParolaÖzeti::Oluştur(parola));
    k.Adım();
    b.Çalıştır("INSERT INTO Bakim (SilinenBayt, DizinEksik) VALUES (0, 0)");
    işlem.Onayla();
}

QStringList Veritabanı::Yazarlar()
{
    QStringList yazarlar;
    YazarlarıGez([&](std::string_view y) { yazarlar << QString::fromUtf8(y.data(), qsizetype(y.size())); });
    return yazarlar;
}

namespace {
void YazarlarıOku(SqliteBağlantısı &b, const std::function<void(std::string_view)> &her)
{
    auto k = b.Hazırla("SELECT DISTINCT YazarAdi FROM Makaleler ORDER BY YazarAdi ASC");
    while (k.Adım())
        her(k.Baytlar(0));
}
}

void Veritabanı::YazarlarıGez(const std::function<void(std::string_view)> &her)
{
    YazarlarıOku(bağlantı_, her);
}

namespace {

// What threads held goes back to the system, not to their arenas.
void İpliklerinBelleğiniBırak()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

MakaleDeposu::YazarOkuyucu Veritabanı::AyrıYazarOkuyucu()
{
    return [dosya = bağlantı_.Dosya()](const std::function<void(std::string_view)> &her) {
        {
            SqliteBağlantısı b(dosya, SqliteBağlantısı::Kip::SaltOkunur);
            b.ÖnbelleğiKüçült();
            YazarlarıOku(b, her);
        }
        İpliklerinBelleğiniBırak();
    };
}

QStringList Veritabanı::YazarlarSırasız()
{
    return İlkSütunlar(bağlantı_.Hazırla("SELECT DISTINCT YazarAdi FROM Makaleler"));
}

QStringList Veritabanı::YazarınBaşlıkları(const QString &yazar)
{
    auto k = bağlantı_.Hazırla("SELECT MakaleBasligi FROM Makaleler WHERE YazarAdi = ?1 ORDER BY Kimlik");
    k.Bağla(1, yazar);
    return İlkSütunlar(std::move(k));
}

std::vector<Makale> Veritabanı::YazarınMakaleleri(const QString &yazar)
{
    auto k = bağlantı_.Hazırla(
        "SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler"
        " WHERE YazarAdi = ?1 ORDER BY Kimlik");
    k.Bağla(1, yazar);
    std::vector<Makale> sonuç;
    while (k.Adım())
        sonuç.push_back(Oku(k));
    return sonuç;
}

std::optional<Makale> Veritabanı::BaşlığaGöre(const QString &başlık, const QString &yazar)
{
    // An empty author stands for any author.
    auto k = bağlantı_.Hazırla(
        "SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler"
        " WHERE MakaleBasligi = ?1 AND (?2 = '' OR YazarAdi = ?2) ORDER BY Kimlik LIMIT 1");
    k.Bağla(1, başlık).Bağla(2, yazar);
    if (!k.Adım())
        return std::nullopt;
    return Oku(k);
}

QStringList Veritabanı::Başlıklar()
{
    return İlkSütunlar(bağlantı_.Hazırla("SELECT MakaleBasligi FROM Makaleler ORDER BY MakaleBasligi ASC"));
}

std::vector<YazarVeBaşlık> Veritabanı::BaşlıklarVeYazarlar()
{
    auto k = bağlantı_.Hazırla("SELECT YazarAdi, MakaleBasligi FROM Makaleler ORDER BY MakaleBasligi ASC");
    std::vector<YazarVeBaşlık> sonuç;
    while (k.Adım())
        sonuç.push_back({k.Metin(0), k.Metin(1)});
    return sonuç;
}

namespace {

KimlikDizisi BaşlıkKimlikleriniOku(SqliteBağlantısı &b, qint64 enÇok)
{
    auto k = b.Hazırla("SELECT Kimlik FROM Makaleler INDEXED BY MakalelerBaslik ORDER BY MakaleBasligi LIMIT ?1");
    k.Bağla(1, enÇok);
    KimlikDizisi sonuç;
    while (k.Adım())
        sonuç.push_back(k.Tamsayı(0));
    return sonuç;
}

} // namespace

KimlikDizisi Veritabanı::BaşlıkSırasındakiKimlikler()
{
    return BaşlıkKimlikleriniOku(bağlantı_, -1);
}

std::optional<MakaleDeposu::ParçalıKimlikler> Veritabanı::BaşlıkSırasındakiKimliklerParçalı(qint64 ilk)
{
    ParçalıKimlikler p;
    p.toplam = MakaleSayısı();
    p.ilkler = BaşlıkKimlikleriniOku(bağlantı_, ilk);
    p.tümü = [dosya = bağlantı_.Dosya()] {
        KimlikDizisi k;
        {
            SqliteBağlantısı b(dosya, SqliteBağlantısı::Kip::SaltOkunur);
            b.ÖnbelleğiKüçült();
            k = BaşlıkKimlikleriniOku(b, -1);
        }
        İpliklerinBelleğiniBırak();
        return k;
    };
    return p;
}

std::optional<YazarVeBaşlık> Veritabanı::KimliğinBaşlığı(qint64 kimlik)
{
    auto k = bağlantı_.Hazırla("SELECT YazarAdi, MakaleBasligi FROM Makaleler WHERE Kimlik = ?1");
    k.Bağla(1, kimlik);
    if (!k.Adım())
        return std::nullopt;
    return YazarVeBaşlık{k.Metin(0), k.Metin(1)};
}

namespace {

using Bulunan = Veritabanı::Bulunan;

// What the engine says of a damaged index: damage, or, when a damaged
// segment gives a length it cannot hold, a failure to allocate it.
bool DizinBozuk(const Hata &h)
{
    return h.Numara() == HataNumarası::BozukVeritabanı || h.Numara() == HataNumarası::BellekYetersiz;
}

// What a search matches by its letters, and what it matches by a word's
// stem besides.
const JetDeseni &DesenKısmı(const JetDeseni &d) { return d; }
const JetDeseni &DesenKısmı(const TürkçeSözcükler::KipliDesen &d) { return d.Desen(); }
bool EkliKısım(const JetDeseni &, const char *, qsizetype) { return false; }
bool EkliKısım(const TürkçeSözcükler::KipliDesen &d, const char *utf8, qsizetype n) { return d.EkliEşleşir(utf8, n); }

// One worker's share: rows in [alt, üst], and only the candidates among
// them when there is a list. Runs on a connection of its own.
// A body read a piece at a time: for a plain word, most bodies that hold
// it are settled by their first piece, and the rest of them is never read.
class ParçaParçaGövde {
public:
    explicit ParçaParçaGövde(SqliteBağlantısı &b) : b_(b) {}
    ~ParçaParçaGövde() { sqlite3_blob_close(blob_); }
    template <typename Desen>
    bool Eşleşir(qint64 kimlik, const Desen &d)
    {
        const int kod = blob_ ? sqlite3_blob_reopen(blob_, kimlik)
                              : sqlite3_blob_open(b_.Tanıtıcı(), "main", "Makaleler", "MakaleMetni", kimlik, 0, &blob_);
        if (kod != SQLITE_OK)
            throw b_.HataOluştur(kod);
        const size_t n = size_t(sqlite3_blob_bytes(blob_));
        tampon_.resize(n);
        const JetDeseni &desen = DesenKısmı(d);
        const std::string &sözcük = desen.DüzBaytlar();
        // Without the marks most bodies spell the word otherwise than
        // typed: each piece is matched folded, not only by its bytes.
        const bool katlayarak = desen.Harfsiz();
        const size_t pay = katlayarak ? size_t(sözcük.size()) * 3 : sözcük.size() - 1;
        size_t okunan = 0, parça = 2048;
        while (okunan < n) {
            const size_t m = std::min(parça, n - okunan);
            const int okuma = sqlite3_blob_read(blob_, tampon_.data() + okunan, int(m), int(okunan));
            if (okuma != SQLITE_OK)
                throw b_.HataOluştur(okuma);
            // The word may straddle the pieces' border.
            size_t baş = okunan >= pay ? okunan - pay : 0;
            if (katlayarak) {
                // Whole characters only, on both sides.
                size_t son = okunan + m;
                while (baş < son && (uchar(tampon_[baş]) & 0xC0) == 0x80)
                    ++baş;
                if (son < n)
                    while (son > baş && (uchar(tampon_[son]) & 0xC0) == 0x80)
                        --son;
                if (desen.Eşleşir(tampon_.data() + baş, qsizetype(son - baş)))
                    return true;
            } else if (::memmem(tampon_.data() + baş, okunan + m - baş, sözcük.data(), sözcük.size())) {
                return true;
            }
            okunan += m;
            parça *= 2;
        }
        if (!katlayarak && desen.Eşleşir(tampon_.data(), qsizetype(n)))
            return true;
        return EkliKısım(d, tampon_.data(), qsizetype(n));
    }

private:
    SqliteBağlantısı &b_;
    sqlite3_blob *blob_ = nullptr;
    std::string tampon_;
};

// A result is a row with its author and title, or its number alone.
qint64 Kimliği(const Bulunan &b) { return b.kimlik; }
qint64 Kimliği(qint64 k) { return k; }

template <typename Öğe, typename Desen>
std::vector<Öğe> Tara(const QString &dosya, const Desen &desen, qint64 alt, qint64 üst,
                      const qint64 *adaylar, size_t adaySayısı)
{
    SqliteBağlantısı b(dosya, SqliteBağlantısı::Kip::SaltOkunur);
    std::vector<Öğe> bulunanlar;
    const bool parçaParça = !desen.DüzBaytlar().empty();
    ParçaParçaGövde gövde(b);
    // The body is the statement's last column, or read apart by pieces.
    auto denetle = [&](SqliteKomutu &k) {
        bool tutar;
        if (parçaParça) {
            tutar = gövde.Eşleşir(k.Tamsayı(0), desen);
        } else {
            const std::string_view metin = k.Baytlar(3);
            tutar = desen.Eşleşir(metin.data(), qsizetype(metin.size()));
        }
        if (!tutar)
            return;
        if constexpr (std::is_same_v<Öğe, qint64>)
            bulunanlar.push_back(k.Tamsayı(0));
        else
            bulunanlar.push_back(Bulunan{k.Tamsayı(0), k.Metin(1), k.Metin(2)});
    };
    const char *birSatır = parçaParça ? "SELECT Kimlik, MakaleBasligi, YazarAdi FROM Makaleler WHERE Kimlik = ?1"
                                      : "SELECT Kimlik, MakaleBasligi, YazarAdi, MakaleMetni FROM Makaleler WHERE Kimlik = ?1";
    const char *aralık = parçaParça ? "SELECT Kimlik, MakaleBasligi, YazarAdi FROM Makaleler WHERE Kimlik BETWEEN ?1 AND ?2"
                                    : "SELECT Kimlik, MakaleBasligi, YazarAdi, MakaleMetni FROM Makaleler WHERE Kimlik BETWEEN ?1 AND ?2";
    // Few candidates spread wide: look each up. Otherwise walk the range,
    // reading a body only for a candidate.
    if (adaylar && adaySayısı * 8 < size_t(üst - alt + 1)) {
        auto k = b.Hazırla(birSatır);
        for (size_t i = 0; i < adaySayısı; ++i) {
            k.Bağla(1, adaylar[i]);
            if (k.Adım())
                denetle(k);
            k.Sıfırla();
        }
        return bulunanlar;
    }
    auto k = b.Hazırla(aralık);
    k.Bağla(1, alt).Bağla(2, üst);
    size_t sıra = 0;
    while (k.Adım()) {
        if (adaylar) {
            const qint64 kimlik = k.Tamsayı(0);
            while (sıra < adaySayısı && adaylar[sıra] < kimlik)
                ++sıra;
            if (sıra == adaySayısı)
                break;
            if (adaylar[sıra] != kimlik)
                continue;
        }
        denetle(k);
    }
    return bulunanlar;
}


constexpr size_t EnAzPay = 64;   // rows below which another thread does not pay
constexpr size_t SıralamaSınırı = 200;   // results above this take the title index's order

std::vector<YazarVeBaşlık> Adları(std::vector<Bulunan> &&bulunanlar)
{
    std::vector<YazarVeBaşlık> sonuç;
    sonuç.reserve(bulunanlar.size());
    for (Bulunan &b : bulunanlar)
        sonuç.push_back({std::move(b.yazar), std::move(b.başlık)});
    return sonuç;
}

} // namespace

QStringList Veritabanı::MetniİçerenBaşlıklar(const QString &desen)
{
    QStringList başlıklar;
    for (YazarVeBaşlık &b : MetniİçerenMakaleler(desen))
        başlıklar << std::move(b.başlık);
    return başlıklar;
}

std::vector<YazarVeBaşlık> Veritabanı::MetniİçerenMakaleler(const QString &desen)
{
    return MetniİçerenMakaleler(desen, TürkçeSözcükler::Kip{});
}

std::vector<YazarVeBaşlık> Veritabanı::MetniİçerenMakaleler(const QString &desen, TürkçeSözcükler::Kip kip)
{
    return Adları(Bulunanlar<Bulunan>(desen, kip));
}

template <typename Öğe>
std::vector<Öğe> Veritabanı::Bulunanlar(const QString &desen, TürkçeSözcükler::Kip kip)
{
    qint64 alt = 0, üst = -1;
    {
        // Apart, so that each reads one end of the table, not all of it.
        auto k = bağlantı_.Hazırla("SELECT (SELECT min(Kimlik) FROM Makaleler), (SELECT max(Kimlik) FROM Makaleler)");
        k.Adım();
        if (k.BoşMu(0))
            return {};
        alt = k.Tamsayı(0);
        üst = k.Tamsayı(1);
    }
    const MetinDizini::Sıklıklar &sıklık = Sıklık(alt, üst);
    const qint64 satır = üst - alt + 1;
    if (kip.Düz()) {
        const JetDeseni eşleşme(QString(QLatin1Char('*') + desen + QLatin1Char('*')));
        return İçerenler<Öğe>(eşleşme, MetinDizini::Sorgu(eşleşme, &sıklık, satır), alt, üst);
    }
    const TürkçeSözcükler::KipliDesen eşleşme(desen, kip);
    QByteArray sorgu = MetinDizini::Sorgu(eşleşme.Desen(), &sıklık, satır);
    if (!eşleşme.Önek().isEmpty()) {
        // A body may hold the word, or another word of its stem; when the
        // word holds the stem's letters, asking for those is enough.
        const QString &önek = eşleşme.Önek();
        const QStringList parçalar = eşleşme.Desen().SabitParçalar();
        const QByteArray kökü = MetinDizini::Sorgu(QStringList{önek}, kip.harfsiz, &sıklık, satır);
        if (std::any_of(parçalar.begin(), parçalar.end(), [&](const QString &p) { return p.contains(önek); }))
            sorgu = kökü;
        else
            sorgu = sorgu.isEmpty() || kökü.isEmpty() ? QByteArray() : '(' + sorgu + ") OR (" + kökü + ')';
    }
    return İçerenler<Öğe>(eşleşme, sorgu, alt, üst);
}

const MetinDizini::Sıklıklar &Veritabanı::Sıklık(qint64 alt, qint64 üst)
{
    constexpr qint64 Örnek = 256;
    const qint64 aralık = üst - alt + 1;
    if (sıklık_ && aralık * 4 < sıklıkAralığı_ * 5 && aralık * 5 > sıklıkAralığı_ * 4)
        return *sıklık_;
    // Bodies spread over the rows' span; the beginning of a long one is
    // sample enough.
    std::vector<QString> örnekler;
    auto k = bağlantı_.Hazırla("SELECT Kimlik, substr(MakaleMetni, 1, 8192) FROM Makaleler WHERE Kimlik >= ?1 ORDER BY Kimlik LIMIT 1");
    const qint64 kaç = std::min(Örnek, aralık);
    qint64 önceki = alt - 1;
    for (qint64 i = 0; i < kaç; ++i) {
        k.Bağla(1, std::max(önceki + 1, alt + aralık * i / kaç));
        if (k.Adım()) {
            önceki = k.Tamsayı(0);
            örnekler.push_back(k.Metin(1));
        }
        k.Sıfırla();
    }
    sıklık_ = std::make_unique<MetinDizini::Sıklıklar>(örnekler);
    sıklıkAralığı_ = aralık;
    return *sıklık_;
}

template <typename Öğe, typename Desen>
std::vector<Öğe> Veritabanı::İçerenler(const Desen &eşleşme, const QByteArray &sorgu, qint64 alt, qint64 üst)
{
    std::vector<qint64> adaylar;
    if (!sorgu.isEmpty() && !dizinEksik_) {
        // When most rows so far are candidates, the index saves nothing:
        // every body is read instead.
        bool hepsiniOku = false;
        auto adayları = [&] {
            adaylar.clear();
            hepsiniOku = false;
            auto k = bağlantı_.Hazırla("SELECT rowid FROM MakaleDizini WHERE MakaleDizini MATCH ?1 ORDER BY rowid");
            k.Bağla(1, std::string_view(sorgu.constData(), size_t(sorgu.size())));
            while (k.Adım()) {
                adaylar.push_back(k.Tamsayı(0));
                if (adaylar.size() % 1024 == 0 && qint64(adaylar.size()) * 4 > (adaylar.back() - alt + 1) * 3) {
                    hepsiniOku = true;
                    adaylar.clear();
                    return;
                }
            }
        };
        try {
            adayları();
        } catch (const Hata &h) {
            // A damaged index is rebuilt from the bodies, which it only
            // mirrors; the caller tells the user.
            if (!DizinBozuk(h))
                throw;
            DiziniBaştanKur();
            adayları();
        }
        if (adaylar.empty() && !hepsiniOku && !dizinEksik_)
            return {};
    }

    // The bodies are read and matched by several threads, each on a
    // contiguous share, so the shares' results stay in row order.
    const size_t satır = adaylar.empty() ? size_t(üst - alt + 1) : adaylar.size();
    const size_t iş = std::clamp<size_t>(satır / EnAzPay, 1, std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    struct Pay {
        std::vector<Öğe> bulunanlar;
        std::exception_ptr hata;
    };
    std::vector<Pay> paylar(iş);
    İplikleredeÇalıştır(iş, [&](size_t i) {
        try {
            if (adaylar.empty()) {
                const qint64 boy = (üst - alt + 1 + qint64(iş) - 1) / qint64(iş);
                const qint64 a = alt + qint64(i) * boy;
                paylar[i].bulunanlar = Tara<Öğe>(bağlantı_.Dosya(), eşleşme, a, std::min(üst, a + boy - 1), nullptr, 0);
            } else {
                const size_t baş = adaylar.size() * i / iş, son = adaylar.size() * (i + 1) / iş;
                paylar[i].bulunanlar = Tara<Öğe>(bağlantı_.Dosya(), eşleşme, adaylar[baş], adaylar[son - 1],
                                                 adaylar.data() + baş, son - baş);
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
    std::vector<Öğe> sonuç;
    // Title order; equal titles keep row order, as the title index has them.
    // Many results are put in order by the rows' places in that index,
    // which costs no comparison of titles.
    if (toplam > SıralamaSınırı) {
        // The shares follow each other in row order, as does the list of
        // places: one walk gives each result its place.
        const auto &sıra = BaşlıkSırası();
        std::vector<Öğe *> yerler(sıra.size(), nullptr);
        size_t j = 0;
        for (Pay &p : paylar)
            for (Öğe &b : p.bulunanlar) {
                while (j < sıra.size() && sıra[j].first < Kimliği(b))
                    ++j;
                if (j < sıra.size() && sıra[j].first == Kimliği(b))
                    yerler[size_t(sıra[j].second)] = &b;
            }
        // Gathered by several threads, each for a stretch of places: the
        // results lie scattered, and one thread would wait on memory.
        sonuç.resize(toplam);
        const size_t parça = (yerler.size() + iş - 1) / iş;
        std::vector<size_t> başlar(iş + 1, 0);
        for (size_t t = 0; t < iş; ++t) {
            size_t say = 0;
            for (size_t y = t * parça; y < std::min(yerler.size(), (t + 1) * parça); ++y)
                say += yerler[y] != nullptr;
            başlar[t + 1] = başlar[t] + say;
        }
        İplikleredeÇalıştır(iş, [&](size_t t) {
            size_t k = başlar[t];
            for (size_t y = t * parça; y < std::min(yerler.size(), (t + 1) * parça); ++y)
                if (Öğe *b = yerler[y])
                    sonuç[k++] = std::move(*b);
        });
        sonuç.resize(başlar[iş]);
        return sonuç;
    }
    std::vector<Bulunan> hepsi;
    for (Pay &p : paylar)
        for (Öğe &b : p.bulunanlar) {
            if constexpr (std::is_same_v<Öğe, qint64>) {
                // Few: their titles are read for the order.
                auto yb = KimliğinBaşlığı(b);
                hepsi.push_back({b, yb ? std::move(yb->başlık) : QString(), {}});
            } else {
                hepsi.push_back(std::move(b));
            }
        }
    std::stable_sort(hepsi.begin(), hepsi.end(), [](const Bulunan &a, const Bulunan &b) {
        return TürkçeMetin::Karşılaştır(a.başlık, b.başlık) < 0;
    });
    if constexpr (std::is_same_v<Öğe, qint64>) {
        for (const Bulunan &b : hepsi)
            sonuç.push_back(b.kimlik);
        return sonuç;
    } else {
        return hepsi;
    }
}


std::optional<std::vector<qint64>> Veritabanı::MetniİçerenKimlikler(const QString &desen, TürkçeSözcükler::Kip kip)
{
    std::vector<qint64> sonuç = Bulunanlar<qint64>(desen, kip);
    // So that a search does not grow the program.
    İpliklerinBelleğiniBırak();
    return sonuç;
}


const std::vector<std::pair<qint64, qint32>> &Veritabanı::BaşlıkSırası()
{
    qint64 sürüm = 0;
    {
        auto k = bağlantı_.Hazırla("PRAGMA data_version");
        k.Adım();
        sürüm = k.Tamsayı(0);
    }
    const std::pair<qint64, qint64> şimdi{sürüm, sqlite3_total_changes64(bağlantı_.Tanıtıcı())};
    if (şimdi == sıraSürümü_)
        return başlıkSırası_;
    başlıkSırası_.clear();
    const KimlikDizisi kimlikler = BaşlıkSırasındakiKimlikler();
    başlıkSırası_.reserve(kimlikler.size());
    for (size_t i = 0; i < kimlikler.size(); ++i)
        başlıkSırası_.emplace_back(kimlikler[i], qint32(i));
    std::sort(başlıkSırası_.begin(), başlıkSırası_.end());
    sıraSürümü_ = şimdi;
    return başlıkSırası_;
}

bool Veritabanı::DizinOnarıldı()
{
    return std::exchange(dizinOnarıldı_, false);
}

qint64 Veritabanı::MakaleSayısı()
{
    auto k = bağlantı_.Hazırla("SELECT count(*) FROM Makaleler");
    k.Adım();
    return k.Tamsayı(0);
}

void Veritabanı::Ekle(const Makale &makale)
{
    TopluEkle({makale});
}

namespace {
// The stale index goes aside under another name at once (the engine
// renames its tables); dropping it reads and writes every page it holds.
void EskiyiKenaraKoy(SqliteBağlantısı &b)
{
    if (b.TabloVarMı("MakaleDizini_eski"))
        b.Çalıştır("DROP TABLE MakaleDizini");
    else
        b.Çalıştır("ALTER TABLE MakaleDizini RENAME TO MakaleDizini_eski");
}
}

void Veritabanı::DiziniDenetle(DizinKuruluşu kuruluş)
{
    const bool arkada = kuruluş == DizinKuruluşu::Arkada;
    eskiDizinVar_ = bağlantı_.TabloVarMı("MakaleDizini_eski");
    if (eskiDizinVar_ && !arkada) {
        SqliteİşlemKapsamı işlem(bağlantı_);
        bağlantı_.Çalıştır("DROP TABLE MakaleDizini_eski");
        işlem.Onayla();
        eskiDizinVar_ = false;
    }
    bool var = false, eski = false;
    {
        auto k = bağlantı_.Hazırla("SELECT sql FROM sqlite_master WHERE type='table' AND name='MakaleDizini'");
        var = k.Adım();
        eski = var && k.Metin(0) == QLatin1String(MetinDizini::EskiŞema);
    }
    if (eski || !var) {
        // Missing, or of an earlier version: made from the bodies, once.
        SqliteİşlemKapsamı işlem(bağlantı_);
        if (eski && arkada)
            EskiyiKenaraKoy(bağlantı_);
        else if (eski)
            bağlantı_.Çalıştır("DROP TABLE MakaleDizini");
        bağlantı_.Çalıştır(MetinDizini::Şema);
        if (!arkada)
            DiziniYenidenKur();
        else if (bakım_)
            DizinEksikYaz(bağlantı_, true);
        işlem.Onayla();
        eskiDizinVar_ = eskiDizinVar_ || (eski && arkada);
        dizinEksik_ = arkada;
        return;
    }
    // A file that something else wrote since our last write may hold
    // bodies that the index does not know: it cannot be compared row by
    // row (it keeps no text), so it is made again.
    const bool tutuyor = bağlantı_.DamgasıTutuyor();
    std::optional<bool> eksik;
    if (bakım_) {
        auto k = bağlantı_.Hazırla("SELECT DizinEksik FROM Bakim LIMIT 1");
        if (k.Adım())
            eksik = k.Tamsayı(0) != 0;
    }
    // Our own file says its index is whole: nothing to count.
    if (tutuyor && eksik == false)
        return;
    try {
        if (tutuyor && !eksik) {
            auto k = bağlantı_.Hazırla("SELECT (SELECT count(*) FROM Makaleler) = (SELECT count(*) FROM MakaleDizini)");
            k.Adım();
            if (k.Tamsayı(0) == 1) {
                // Said in the file from now on, so that no later opening counts.
                if (bakım_) {
                    try {
                        SqliteİşlemKapsamı işlem(bağlantı_);
                        DizinEksikYaz(bağlantı_, false);
                        işlem.Onayla();
                    } catch (const Hata &) {
                    }
                }
                return;
            }
        }
    } catch (const Hata &h) {
        if (!DizinBozuk(h))
            throw;
        DiziniBaştanKur();
        return;
    }
    if (arkada) {
        // Only our own writes since: a build cut short, which goes on
        // where it stopped. Otherwise it starts again.
        SqliteİşlemKapsamı işlem(bağlantı_);
        if (!tutuyor) {
            EskiyiKenaraKoy(bağlantı_);
            bağlantı_.Çalıştır(MetinDizini::Şema);
            eskiDizinVar_ = true;
        }
        if (bakım_)
            DizinEksikYaz(bağlantı_, true);
        işlem.Onayla();
        dizinEksik_ = true;
        return;
    }
    SqliteİşlemKapsamı işlem(bağlantı_);
    DiziniYenidenKur();
    işlem.Onayla();
}

void Veritabanı::DizinEksikYaz(SqliteBağlantısı &bağlantı, bool eksik)
{
    auto k = bağlantı.Hazırla("UPDATE Bakim SET DizinEksik = ?1");
    k.Bağla(1, qint64(eksik));
    k.Adım();
    if (bağlantı.DeğişenSatırSayısı() == 0) {
        auto y = bağlantı.Hazırla("INSERT INTO Bakim (SilinenBayt, DizinEksik) VALUES (-1, ?1)");
        y.Bağla(1, qint64(eksik));
        y.Adım();
    }
}

void Veritabanı::DiziniKurmayaBaşla()
{
    if ((!dizinEksik_ && !eskiDizinVar_) || kurucu_.joinable())
        return;
    dizinYapılan_ = 0;
    dizinToplam_ = 0;
    kuruluyor_ = true;
    kurucu_ = std::jthread([this](std::stop_token dur) {
        try {
            DiziniDoldur(dur);
        } catch (const Hata &h) {
            // Searches go on reading every body; the next start tries again.
            qWarning("%s", qPrintable(h.Açıklama()));
        }
        kuruluyor_ = false;
    });
}

MakaleDeposu::DizinKurulumu Veritabanı::DizinDurumu()
{
    return {kuruluyor_.load(), dizinYapılan_.load(), dizinToplam_.load()};
}

void Veritabanı::DiziniBekle()
{
    if (kurucu_.joinable())
        kurucu_.join();
}

void Veritabanı::DiziniDoldur(const std::stop_token &dur)
{
    using namespace std::chrono_literals;
    SqliteBağlantısı b(bağlantı_.Dosya());
    b.DamgaKoy(true);
    // Short waits and short transactions: the window's own go first.
    sqlite3_busy_timeout(b.Tanıtıcı(), 100);
    const auto yaz = [&](const std::function<void()> &iş) {
        for (;;) {
            try {
                SqliteİşlemKapsamı işlem(b);
                iş();
                işlem.Onayla();
                return true;
            } catch (const Hata &h) {
                if (h.Numara() != HataNumarası::DosyaKullanımda)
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
        b.Çalıştır("PRAGMA secure_delete=OFF");
        for (const char *parça : {"DELETE FROM MakaleDizini_eski_data WHERE id IN (SELECT id FROM MakaleDizini_eski_data WHERE id > 10 LIMIT 64)",
                                  "DELETE FROM MakaleDizini_eski_docsize WHERE id IN (SELECT id FROM MakaleDizini_eski_docsize LIMIT 20000)"})
            for (int silinen = 1; silinen > 0;) {
                if (dur.stop_requested() || !yaz([&] { b.Çalıştır(parça); silinen = b.DeğişenSatırSayısı(); }))
                    return;
            }
        if (!yaz([&] { b.Çalıştır("DROP TABLE MakaleDizini_eski"); }))
            return;
        eskiDizinVar_ = false;
        b.Çalıştır("PRAGMA secure_delete=ON");
    }
    {
        auto k = b.Hazırla("SELECT (SELECT count(*) FROM Makaleler) - (SELECT count(*) FROM MakaleDizini_docsize)");
        k.Adım();
        dizinToplam_ = std::max<qint64>(k.Tamsayı(0), 0);
    }
    constexpr int Pay = 512;
    auto oku = b.Hazırla("SELECT Kimlik, MakaleMetni FROM Makaleler WHERE Kimlik > ?1"
                         " AND Kimlik NOT IN (SELECT id FROM MakaleDizini_docsize) ORDER BY Kimlik LIMIT ?2");
    // A row deleted, or indexed by a save, since it was read is left alone.
    // (Asked apart: an insert that selects would flush the index's pending
    // rows at each statement.)
    auto eksik = b.Hazırla("SELECT EXISTS (SELECT 1 FROM Makaleler WHERE Kimlik = ?1)"
                           " AND NOT EXISTS (SELECT 1 FROM MakaleDizini_docsize WHERE id = ?1)");
    auto ekle = b.Hazırla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    std::vector<qint64> kimlikler;
    std::vector<QString> gövdeler;
    std::vector<QByteArray> sözcükler;
    const size_t iş = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (qint64 son = std::numeric_limits<qint64>::min(); !dur.stop_requested();) {
        kimlikler.clear();
        gövdeler.clear();
        oku.Bağla(1, son).Bağla(2, qint64(Pay));
        while (oku.Adım()) {
            kimlikler.push_back(oku.Tamsayı(0));
            gövdeler.push_back(oku.Metin(1));
        }
        oku.Sıfırla();
        if (kimlikler.empty())
            break;
        son = kimlikler.back();
        sözcükler.assign(kimlikler.size(), QByteArray());
        İplikleredeÇalıştır(iş, [&](size_t i) {
            for (size_t r = i; r < gövdeler.size(); r += iş)
                sözcükler[r] = MetinDizini::Sözcükler(gövdeler[r]);
        });
        if (!yaz([&] {
                for (size_t r = 0; r < kimlikler.size(); ++r) {
                    eksik.Bağla(1, kimlikler[r]);
                    const bool yaz = eksik.Adım() && eksik.Tamsayı(0) == 1;
                    eksik.Sıfırla();
                    if (!yaz)
                        continue;
                    ekle.Bağla(1, kimlikler[r]).Bağla(2, std::string_view(sözcükler[r].constData(), size_t(sözcükler[r].size())));
                    ekle.Adım();
                    ekle.Sıfırla();
                }
            }))
            return;
        dizinYapılan_ += qint64(kimlikler.size());
    }
    if (dur.stop_requested() || !yaz([&] {
            if (bakım_)
                DizinEksikYaz(b, false);
        }))
        return;
    dizinEksik_ = false;
}

// The index only mirrors the bodies: a damaged one is made again from them.
void Veritabanı::DiziniBaştanKur()
{
    SqliteİşlemKapsamı işlem(bağlantı_);
    try {
        bağlantı_.Çalıştır("DROP TABLE IF EXISTS MakaleDizini");
    } catch (const Hata &) {
        // So damaged that the table cannot even be opened to be dropped:
        // its entry goes from the schema, and its tables with it.
        bağlantı_.Çalıştır("PRAGMA writable_schema=ON");
        bağlantı_.Çalıştır("DELETE FROM sqlite_schema WHERE type='table' AND name='MakaleDizini'");
        bağlantı_.Çalıştır("PRAGMA writable_schema=RESET");
        for (const char *gölge : {"DROP TABLE IF EXISTS MakaleDizini_data", "DROP TABLE IF EXISTS MakaleDizini_idx",
                                  "DROP TABLE IF EXISTS MakaleDizini_docsize", "DROP TABLE IF EXISTS MakaleDizini_config",
                                  "DROP TABLE IF EXISTS MakaleDizini_content"})
            bağlantı_.Çalıştır(gölge);
    }
    bağlantı_.Çalıştır(MetinDizini::Şema);
    DiziniYenidenKur();
    işlem.Onayla();
    dizinOnarıldı_ = true;
}

void Veritabanı::DiziniYenidenKur()
{
    if (bakım_)
        DizinEksikYaz(bağlantı_, false);
    bağlantı_.Çalıştır("INSERT INTO MakaleDizini(MakaleDizini) VALUES('delete-all')");
    auto oku = bağlantı_.Hazırla("SELECT Kimlik, MakaleMetni FROM Makaleler");
    auto yaz = bağlantı_.Hazırla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    while (oku.Adım()) {
        const QByteArray sözcükler = MetinDizini::Sözcükler(oku.Metin(1));
        yaz.Bağla(1, oku.Tamsayı(0)).Bağla(2, std::string_view(sözcükler.constData(), size_t(sözcükler.size())));
        yaz.Adım();
        yaz.Sıfırla();
    }
}

void Veritabanı::DizineEkle(qint64 kimlik, const QString &metin)
{
    auto k = bağlantı_.Hazırla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    const QByteArray sözcükler = MetinDizini::Sözcükler(metin);
    k.Bağla(1, kimlik).Bağla(2, std::string_view(sözcükler.constData(), size_t(sözcükler.size())));
    k.Adım();
}

void Veritabanı::DizindenSil(qint64 kimlik, const QString &metin)
{
    // A row that an index still being built has not reached is not in it;
    // told to forget it, the index would take away another row's words.
    {
        auto var = bağlantı_.Hazırla("SELECT 1 FROM MakaleDizini_docsize WHERE id = ?1");
        var.Bağla(1, kimlik);
        if (!var.Adım())
            return;
    }
    // A contentless index forgets a row only when given what it held.
    auto k = bağlantı_.Hazırla("INSERT INTO MakaleDizini(MakaleDizini, rowid, Metin) VALUES ('delete', ?1, ?2)");
    const QByteArray sözcükler = MetinDizini::Sözcükler(metin);
    k.Bağla(1, kimlik).Bağla(2, std::string_view(sözcükler.constData(), size_t(sözcükler.size())));
    k.Adım();
}

void Veritabanı::TopluEkle(const std::vector<Makale> &makaleler)
{
    SqliteİşlemKapsamı işlem(bağlantı_);
    auto k = bağlantı_.Hazırla("INSERT INTO Makaleler (YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"
                               " VALUES (?1, ?2, ?3, ?4, ?5)");
    auto d = bağlantı_.Hazırla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (last_insert_rowid(), ?1)");
    for (const Makale &m : makaleler)
        SatırıVeDizinini(k, d, m);
    işlem.Onayla();
}

Veritabanı::Ekleyici::Ekleyici(Veritabanı &vt)
    : işlem_(vt.bağlantı_),
      eşi_(vt.bağlantı_.Hazırla(
          "SELECT 1 FROM Makaleler WHERE MakaleBasligi = ?2 AND MakaleBasligi = ?2 COLLATE BINARY"
          " AND YazarAdi = ?1 COLLATE BINARY AND MakaleMetni = ?3 COLLATE BINARY AND YayimYeri = ?4 COLLATE BINARY"
          " AND ifnull(YayimTarihi, '') = ?5 COLLATE BINARY LIMIT 1")),
      ekle_(vt.bağlantı_.Hazırla("INSERT INTO Makaleler (YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"
                                 " VALUES (?1, ?2, ?3, ?4, ?5)")),
      dizin_(vt.bağlantı_.Hazırla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (last_insert_rowid(), ?1)"))
{
}

bool Veritabanı::Ekleyici::Ekle(const Makale &m)
{
    Bağla(eşi_, m);
    const bool var = eşi_.Adım();
    eşi_.Sıfırla();
    if (var)
        return false;
    SatırıVeDizinini(ekle_, dizin_, m);
    return true;
}

void Veritabanı::Ekleyici::Onayla()
{
    işlem_.Onayla();
}

void Veritabanı::HepsiniGez(const std::function<void(const MakaleBaytları &)> &her)
{
    auto k = bağlantı_.Hazırla("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, ifnull(YayimTarihi, '')"
                               " FROM Makaleler ORDER BY Kimlik");
    while (k.Adım())
        her({k.Baytlar(0), k.Baytlar(1), k.Baytlar(2), k.Baytlar(3), k.Baytlar(4)});
}

std::optional<std::pair<qint64, QString>> Veritabanı::İlkSatır(const QString &başlık, const QString &yazar)
{
    auto k = bağlantı_.Hazırla("SELECT Kimlik, MakaleMetni FROM Makaleler"
                               " WHERE MakaleBasligi = ?1 AND (?2 = '' OR YazarAdi = ?2) ORDER BY Kimlik LIMIT 1");
    k.Bağla(1, başlık).Bağla(2, yazar);
    if (!k.Adım())
        return std::nullopt;
    return std::make_pair(k.Tamsayı(0), k.Metin(1));
}

bool Veritabanı::BaşlığaGöreGüncelle(const QString &başlık, const Makale &yeni, const QString &yazar)
{
    SqliteİşlemKapsamı işlem(bağlantı_);
    const auto satır = İlkSatır(başlık, yazar);
    if (!satır)
        return false;
    if (bakım_) {
        // What the row gives up by getting shorter stays free in its page.
        auto sayaç = bağlantı_.Hazırla("UPDATE Bakim SET SilinenBayt = SilinenBayt + max(0, (SELECT " SATIR_BOYU
                                       " FROM Makaleler WHERE Kimlik = ?1) - ?2) WHERE SilinenBayt >= 0");
        const qint64 yeniBoy = 2 * (yeni.YazarAdi.toUtf8().size() + yeni.MakaleBasligi.toUtf8().size()) + yeni.MakaleMetni.toUtf8().size()
            + yeni.YayimYeri.toUtf8().size() + yeni.YayimTarihi.toUtf8().size();
        sayaç.Bağla(1, satır->first).Bağla(2, yeniBoy);
        sayaç.Adım();
    }
    auto k = bağlantı_.Hazırla(
        "UPDATE Makaleler SET YazarAdi = ?1, MakaleBasligi = ?2, MakaleMetni = ?3, YayimYeri = ?4, YayimTarihi = ?5"
        " WHERE Kimlik = ?6");
    Bağla(k, yeni);
    k.Bağla(6, satır->first);
    k.Adım();
    DizindenSil(satır->first, satır->second);
    DizineEkle(satır->first, yeni.MakaleMetni);
    işlem.Onayla();
    return true;
}

bool Veritabanı::BaşlığaGöreSil(const QString &başlık, const QString &yazar)
{
    SqliteİşlemKapsamı işlem(bağlantı_);
    const auto satır = İlkSatır(başlık, yazar);
    if (!satır)
        return false;
    if (bakım_) {
        auto sayaç = bağlantı_.Hazırla("UPDATE Bakim SET SilinenBayt = SilinenBayt + (SELECT " SATIR_BOYU " FROM Makaleler WHERE Kimlik = ?1)"
                                       " WHERE SilinenBayt >= 0");
        sayaç.Bağla(1, satır->first);
        sayaç.Adım();
    }
    auto k = bağlantı_.Hazırla("DELETE FROM Makaleler WHERE Kimlik = ?1");
    k.Bağla(1, satır->first);
    k.Adım();
    DizindenSil(satır->first, satır->second);
    işlem.Onayla();
    return true;
}
