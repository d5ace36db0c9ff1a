#include "store/Veritabanı.h"
#include "store/DepoHataları.h"

#include "store/JetBenzeri.h"
#include "store/ParolaÖzeti.h"
#include "store/TürkçeMetin.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <exception>
#include <iterator>
#include <thread>

namespace {

constexpr const char *Şema =
    "CREATE TABLE Makaleler ("
    " Kimlik INTEGER PRIMARY KEY,"
    " YazarAdi TEXT NOT NULL COLLATE TURKCE,"
    " MakaleBasligi TEXT NOT NULL COLLATE TURKCE,"
    " MakaleMetni TEXT NOT NULL COLLATE TURKCE,"
    " YayimYeri TEXT NOT NULL COLLATE TURKCE,"
    " YayimTarihi TEXT COLLATE TURKCE);"
    "CREATE INDEX MakalelerYazar ON Makaleler(YazarAdi);"
    "CREATE INDEX MakalelerBaslik ON Makaleler(MakaleBasligi);"
    "CREATE TABLE Dogrulayici (ParolaOzeti TEXT NOT NULL);";

// A trigram index over each body folded under Turkish rules. It only
// narrows the candidates; the exact matcher decides. It holds no text of
// its own (contentless) and no positions, so it stays small.
constexpr const char *DizinŞeması =
    "CREATE VIRTUAL TABLE MakaleDizini USING fts5(Metin, content='', tokenize='trigram case_sensitive 1', detail=none)";


Makale Oku(const SqliteKomutu &k)
{
    return Makale{k.Metin(0), k.Metin(1), k.Metin(2), k.Metin(3), k.Metin(4)};
}

void Bağla(SqliteKomutu &k, const Makale &m)
{
    k.Bağla(1, m.YazarAdi).Bağla(2, m.MakaleBasligi).Bağla(3, m.MakaleMetni).Bağla(4, m.YayimYeri).Bağla(5, m.YayimTarihi);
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
    if (!bağlantı.TabloVarMı("Makaleler") || !bağlantı.TabloVarMı("Dogrulayici"))
        throw DepoHataları::BozukVeritabanı(bağlantı.Dosya());
    static const QByteArray dizin = QByteArray("MakaleDizini=") + DizinŞeması;
    bağlantı.YalnızBunlarVar({"Makaleler", "MakalelerYazar", "MakalelerBaslik", "Dogrulayici", dizin.constData(),
                              "MakaleDizini_data", "MakaleDizini_idx", "MakaleDizini_docsize", "MakaleDizini_config"});
    auto k = bağlantı.Hazırla("SELECT ParolaOzeti FROM Dogrulayici LIMIT 1");
    if (!k.Adım())
        throw DepoHataları::BozukVeritabanı(bağlantı.Dosya());
    if (!ParolaÖzeti::Doğrula(k.Metin(0), parola))
        throw DepoHataları::GeçersizParola();
}

Veritabanı::Veritabanı(const QString &dosya, const QString &parola) : bağlantı_(dosya)
{
    ParolayıDenetle(bağlantı_, parola);
    DiziniDenetle();
}

void Veritabanı::Oluştur(const QString &dosya, const QString &parola)
{
    if (QFileInfo::exists(dosya))
        throw DepoHataları::DosyaZatenVar(dosya);
    SqliteBağlantısı b(dosya, SqliteBağlantısı::Kip::Oluştur);
    b.Çalıştır(SayfaBoyutuKomutu);
    SqliteİşlemKapsamı işlem(b);
    b.Çalıştır(Şema);
    b.Çalıştır(DizinŞeması);
    auto k = b.Hazırla("INSERT INTO Dogrulayici (ParolaOzeti) VALUES (?1)");
    k.Bağla(1, ParolaÖzeti::Oluştur(parola));
    k.Adım();
    işlem.Onayla();
}

QStringList Veritabanı::Yazarlar()
{
    QStringList yazarlar;
    YazarlarıGez([&](std::string_view y) { yazarlar << QString::fromUtf8(y.data(), qsizetype(y.size())); });
    return yazarlar;
}

void Veritabanı::YazarlarıGez(const std::function<void(std::string_view)> &her)
{
    auto k = bağlantı_.Hazırla("SELECT DISTINCT YazarAdi FROM Makaleler ORDER BY YazarAdi ASC");
    while (k.Adım())
        her(k.Baytlar(0));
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

struct Bulunan {
    qint64 kimlik;
    QString başlık;
    QString yazar;
};

// One worker's share: rows in [alt, üst], and only the candidates among
// them when there is a list. Runs on a connection of its own.
std::vector<Bulunan> Tara(const QString &dosya, const JetDeseni &desen, qint64 alt, qint64 üst,
                          const qint64 *adaylar, size_t adaySayısı)
{
    SqliteBağlantısı b(dosya, SqliteBağlantısı::Kip::SaltOkunur);
    std::vector<Bulunan> bulunanlar;
    auto denetle = [&](SqliteKomutu &k) {
        const std::string_view metin = k.Baytlar(2);
        if (desen.Eşleşir(metin.data(), qsizetype(metin.size())))
            bulunanlar.push_back({k.Tamsayı(0), k.Metin(1), k.Metin(3)});
    };
    // Few candidates spread wide: look each up. Otherwise walk the range,
    // reading a body only for a candidate.
    if (adaylar && adaySayısı * 8 < size_t(üst - alt + 1)) {
        auto k = b.Hazırla("SELECT Kimlik, MakaleBasligi, MakaleMetni, YazarAdi FROM Makaleler WHERE Kimlik = ?1");
        for (size_t i = 0; i < adaySayısı; ++i) {
            k.Bağla(1, adaylar[i]);
            if (k.Adım())
                denetle(k);
            k.Sıfırla();
        }
        return bulunanlar;
    }
    auto k = b.Hazırla("SELECT Kimlik, MakaleBasligi, MakaleMetni, YazarAdi FROM Makaleler WHERE Kimlik BETWEEN ?1 AND ?2");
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
    const QString tam = QLatin1Char('*') + desen + QLatin1Char('*');
    const JetDeseni eşleşme(tam);
    // Every three characters of a plain run must stand in a matching
    // body: the index finds those bodies, the matcher checks them.
    QStringList üçlüler;
    for (const QString &parça : eşleşme.SabitParçalar()) {
        // The index counts characters, not UTF-16 units.
        const QList<uint> k = parça.toUcs4();
        for (qsizetype i = 0; i + 3 <= k.size(); ++i) {
            QString üçlü = QString::fromUcs4(reinterpret_cast<const char32_t *>(k.constData() + i), 3);
            üçlü.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            üçlüler << QLatin1Char('"') + üçlü + QLatin1Char('"');
        }
    }
    üçlüler.removeDuplicates();

    std::vector<qint64> adaylar;
    qint64 alt = 0, üst = -1;
    if (üçlüler.isEmpty()) {
        auto k = bağlantı_.Hazırla("SELECT min(Kimlik), max(Kimlik), count(*) FROM Makaleler");
        k.Adım();
        if (k.Tamsayı(2) == 0)
            return {};
        alt = k.Tamsayı(0);
        üst = k.Tamsayı(1);
    } else {
        auto adayları = [&] {
            adaylar.clear();
            auto k = bağlantı_.Hazırla("SELECT rowid FROM MakaleDizini WHERE MakaleDizini MATCH ?1 ORDER BY rowid");
            k.Bağla(1, üçlüler.join(QStringLiteral(" AND ")));
            while (k.Adım())
                adaylar.push_back(k.Tamsayı(0));
        };
        try {
            adayları();
        } catch (const Hata &h) {
            // A damaged index is rebuilt from the bodies, which it only
            // mirrors; the caller tells the user.
            if (h.Numara() != HataNumarası::BozukVeritabanı)
                throw;
            DiziniBaştanKur();
            adayları();
        }
        if (adaylar.empty())
            return {};
    }

    // The bodies are read and matched by several threads, each on a
    // contiguous share, so the shares' results stay in row order.
    const size_t satır = adaylar.empty() ? size_t(üst - alt + 1) : adaylar.size();
    const size_t iş = std::clamp<size_t>(satır / EnAzPay, 1, std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    struct Pay {
        std::vector<Bulunan> bulunanlar;
        std::exception_ptr hata;
    };
    std::vector<Pay> paylar(iş);
    std::vector<std::thread> iplikler;
    for (size_t i = 0; i < iş; ++i) {
        auto çalıştır = [&, i] {
            try {
                if (adaylar.empty()) {
                    const qint64 boy = (üst - alt + 1 + qint64(iş) - 1) / qint64(iş);
                    const qint64 a = alt + qint64(i) * boy;
                    paylar[i].bulunanlar = Tara(bağlantı_.Dosya(), eşleşme, a, std::min(üst, a + boy - 1), nullptr, 0);
                } else {
                    const size_t baş = adaylar.size() * i / iş, son = adaylar.size() * (i + 1) / iş;
                    paylar[i].bulunanlar = Tara(bağlantı_.Dosya(), eşleşme, adaylar[baş], adaylar[son - 1],
                                                adaylar.data() + baş, son - baş);
                }
            } catch (...) {
                paylar[i].hata = std::current_exception();
            }
        };
        if (iş == 1)
            çalıştır();
        else
            iplikler.emplace_back(çalıştır);
    }
    for (std::thread &t : iplikler)
        t.join();
    std::vector<Bulunan> hepsi;
    for (Pay &p : paylar) {
        if (p.hata)
            std::rethrow_exception(p.hata);
        std::move(p.bulunanlar.begin(), p.bulunanlar.end(), std::back_inserter(hepsi));
    }
    // Title order; equal titles keep row order, as the title index has them.
    // Many results are put in order by walking that index instead, which
    // costs no comparison of titles.
    if (hepsi.size() > SıralamaSınırı) {
        std::vector<Bulunan> sıralı;
        sıralı.reserve(hepsi.size());
        auto k = bağlantı_.Hazırla("SELECT Kimlik FROM Makaleler INDEXED BY MakalelerBaslik ORDER BY MakaleBasligi");
        while (k.Adım()) {
            const qint64 kimlik = k.Tamsayı(0);
            const auto yer = std::lower_bound(hepsi.begin(), hepsi.end(), kimlik,
                                              [](const Bulunan &b, qint64 kim) { return b.kimlik < kim; });
            if (yer != hepsi.end() && yer->kimlik == kimlik)
                sıralı.push_back(std::move(*yer));
        }
        hepsi = std::move(sıralı);
    } else {
        std::stable_sort(hepsi.begin(), hepsi.end(), [](const Bulunan &a, const Bulunan &b) {
            return TürkçeMetin::Karşılaştır(a.başlık, b.başlık) < 0;
        });
    }
    std::vector<YazarVeBaşlık> sonuç;
    sonuç.reserve(hepsi.size());
    for (Bulunan &b : hepsi)
        sonuç.push_back({std::move(b.yazar), std::move(b.başlık)});
    return sonuç;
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

void Veritabanı::DiziniDenetle()
{
    if (!bağlantı_.TabloVarMı("MakaleDizini")) {
        SqliteİşlemKapsamı işlem(bağlantı_);
        bağlantı_.Çalıştır(DizinŞeması);
        DiziniYenidenKur();
        işlem.Onayla();
        return;
    }
    try {
        auto k = bağlantı_.Hazırla("SELECT (SELECT count(*) FROM Makaleler) = (SELECT count(*) FROM MakaleDizini)");
        k.Adım();
        if (k.Tamsayı(0) == 1)
            return;
    } catch (const Hata &h) {
        if (h.Numara() != HataNumarası::BozukVeritabanı)
            throw;
        DiziniBaştanKur();
        return;
    }
    SqliteİşlemKapsamı işlem(bağlantı_);
    DiziniYenidenKur();
    işlem.Onayla();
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
    bağlantı_.Çalıştır(DizinŞeması);
    DiziniYenidenKur();
    işlem.Onayla();
    dizinOnarıldı_ = true;
}

void Veritabanı::DiziniYenidenKur()
{
    bağlantı_.Çalıştır("INSERT INTO MakaleDizini(MakaleDizini) VALUES('delete-all')");
    auto oku = bağlantı_.Hazırla("SELECT Kimlik, MakaleMetni FROM Makaleler");
    auto yaz = bağlantı_.Hazırla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    while (oku.Adım()) {
        yaz.Bağla(1, oku.Tamsayı(0)).Bağla(2, TürkçeMetin::Katla(oku.Metin(1)));
        yaz.Adım();
        yaz.Sıfırla();
    }
}

void Veritabanı::DizineEkle(qint64 kimlik, const QString &metin)
{
    auto k = bağlantı_.Hazırla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (?1, ?2)");
    k.Bağla(1, kimlik).Bağla(2, TürkçeMetin::Katla(metin));
    k.Adım();
}

void Veritabanı::DizindenSil(qint64 kimlik, const QString &metin)
{
    // A contentless index forgets a row only when given what it held.
    auto k = bağlantı_.Hazırla("INSERT INTO MakaleDizini(MakaleDizini, rowid, Metin) VALUES ('delete', ?1, ?2)");
    k.Bağla(1, kimlik).Bağla(2, TürkçeMetin::Katla(metin));
    k.Adım();
}

void Veritabanı::TopluEkle(const std::vector<Makale> &makaleler)
{
    SqliteİşlemKapsamı işlem(bağlantı_);
    auto k = bağlantı_.Hazırla("INSERT INTO Makaleler (YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"
                               " VALUES (?1, ?2, ?3, ?4, ?5)");
    auto d = bağlantı_.Hazırla("INSERT INTO MakaleDizini(rowid, Metin) VALUES (last_insert_rowid(), ?1)");
    for (const Makale &m : makaleler) {
        Bağla(k, m);
        k.Adım();
        k.Sıfırla();
        d.Bağla(1, TürkçeMetin::Katla(m.MakaleMetni));
        d.Adım();
        d.Sıfırla();
    }
    işlem.Onayla();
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
    auto k = bağlantı_.Hazırla("DELETE FROM Makaleler WHERE Kimlik = ?1");
    k.Bağla(1, satır->first);
    k.Adım();
    DizindenSil(satır->first, satır->second);
    işlem.Onayla();
    return true;
}
