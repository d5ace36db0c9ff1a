#include "store/Veritabanı.h"
#include "store/DepoHataları.h"

#include "store/JetBenzeri.h"
#include "store/ParolaÖzeti.h"
#include "store/TürkçeMetin.h"

#include <sqlite3.h>

#include <QFileInfo>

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

// JETBENZER(desen, metin): Jet's LIKE; the compiled pattern is kept for
// the statement's run.
void JetBenzer(sqlite3_context *bağlam, int, sqlite3_value **değerler)
{
    auto *desen = static_cast<JetDeseni *>(sqlite3_get_auxdata(bağlam, 0));
    if (!desen) {
        const auto *d = static_cast<const char16_t *>(sqlite3_value_text16(değerler[0]));
        desen = new JetDeseni(QStringView(d ? d : u"", sqlite3_value_bytes16(değerler[0]) / 2));
        sqlite3_set_auxdata(bağlam, 0, desen, [](void *p) { delete static_cast<JetDeseni *>(p); });
        desen = static_cast<JetDeseni *>(sqlite3_get_auxdata(bağlam, 0));
        if (!desen) {
            sqlite3_result_error_nomem(bağlam);
            return;
        }
    }
    // The body is read as stored, in UTF-8, without a copy.
    const auto *m = reinterpret_cast<const char *>(sqlite3_value_text(değerler[1]));
    sqlite3_result_int(bağlam, desen->Eşleşir(m ? m : "", sqlite3_value_bytes(değerler[1])));
}

} // namespace

void Veritabanı::ParolayıDenetle(SqliteBağlantısı &bağlantı, const QString &parola)
{
    if (!bağlantı.TabloVarMı("Makaleler") || !bağlantı.TabloVarMı("Dogrulayici"))
        throw DepoHataları::BozukVeritabanı(bağlantı.Dosya());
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
    sqlite3_create_function_v2(bağlantı_.Tanıtıcı(), "JETBENZER", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                               JetBenzer, nullptr, nullptr, nullptr);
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
    return İlkSütunlar(bağlantı_.Hazırla("SELECT DISTINCT YazarAdi FROM Makaleler ORDER BY YazarAdi ASC"));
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

std::optional<Makale> Veritabanı::BaşlığaGöre(const QString &başlık)
{
    auto k = bağlantı_.Hazırla(
        "SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler"
        " WHERE MakaleBasligi = ?1 ORDER BY Kimlik LIMIT 1");
    k.Bağla(1, başlık);
    if (!k.Adım())
        return std::nullopt;
    return Oku(k);
}

QStringList Veritabanı::Başlıklar()
{
    return İlkSütunlar(bağlantı_.Hazırla("SELECT MakaleBasligi FROM Makaleler ORDER BY MakaleBasligi ASC"));
}

QStringList Veritabanı::MetniİçerenBaşlıklar(const QString &desen)
{
    const QString tam = QLatin1Char('*') + desen + QLatin1Char('*');
    // Every three characters of a plain run must stand in a matching
    // body: the index finds those bodies, the matcher checks them.
    QStringList üçlüler;
    for (const QString &parça : JetDeseni(tam).SabitParçalar()) {
        // The index counts characters, not UTF-16 units.
        const QList<uint> k = parça.toUcs4();
        for (qsizetype i = 0; i + 3 <= k.size(); ++i) {
            QString üçlü = QString::fromUcs4(reinterpret_cast<const char32_t *>(k.constData() + i), 3);
            üçlü.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            üçlüler << QLatin1Char('"') + üçlü + QLatin1Char('"');
        }
    }
    if (üçlüler.isEmpty()) {
        auto k = bağlantı_.Hazırla("SELECT MakaleBasligi FROM Makaleler WHERE JETBENZER(?1, MakaleMetni) "
                                   "ORDER BY MakaleBasligi ASC");
        k.Bağla(1, tam);
        return İlkSütunlar(std::move(k));
    }
    üçlüler.removeDuplicates();
    auto k = bağlantı_.Hazırla("SELECT MakaleBasligi FROM Makaleler WHERE Kimlik IN "
                               "(SELECT rowid FROM MakaleDizini WHERE MakaleDizini MATCH ?2) "
                               "AND JETBENZER(?1, MakaleMetni) ORDER BY MakaleBasligi ASC");
    k.Bağla(1, tam).Bağla(2, üçlüler.join(QStringLiteral(" AND ")));
    return İlkSütunlar(std::move(k));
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
    auto k = bağlantı_.Hazırla("SELECT (SELECT count(*) FROM Makaleler) = (SELECT count(*) FROM MakaleDizini)");
    k.Adım();
    if (k.Tamsayı(0) == 1)
        return;
    SqliteİşlemKapsamı işlem(bağlantı_);
    DiziniYenidenKur();
    işlem.Onayla();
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

std::optional<std::pair<qint64, QString>> Veritabanı::İlkSatır(const QString &başlık)
{
    auto k = bağlantı_.Hazırla("SELECT Kimlik, MakaleMetni FROM Makaleler WHERE MakaleBasligi = ?1 ORDER BY Kimlik LIMIT 1");
    k.Bağla(1, başlık);
    if (!k.Adım())
        return std::nullopt;
    return std::make_pair(k.Tamsayı(0), k.Metin(1));
}

bool Veritabanı::BaşlığaGöreGüncelle(const QString &başlık, const Makale &yeni)
{
    SqliteİşlemKapsamı işlem(bağlantı_);
    const auto satır = İlkSatır(başlık);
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

bool Veritabanı::BaşlığaGöreSil(const QString &başlık)
{
    SqliteİşlemKapsamı işlem(bağlantı_);
    const auto satır = İlkSatır(başlık);
    if (!satır)
        return false;
    auto k = bağlantı_.Hazırla("DELETE FROM Makaleler WHERE Kimlik = ?1");
    k.Bağla(1, satır->first);
    k.Adım();
    DizindenSil(satır->first, satır->second);
    işlem.Onayla();
    return true;
}
