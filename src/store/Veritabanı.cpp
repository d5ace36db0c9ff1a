#include "store/Veritabanı.h"
#include "store/DepoHataları.h"

#include "store/JetBenzeri.h"
#include "store/ParolaÖzeti.h"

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
    const auto *m = static_cast<const char16_t *>(sqlite3_value_text16(değerler[1]));
    sqlite3_result_int(bağlam, desen->Eşleşir(QStringView(m ? m : u"", sqlite3_value_bytes16(değerler[1]) / 2)));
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
    sqlite3_create_function_v2(bağlantı_.Tanıtıcı(), "JETBENZER", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                               JetBenzer, nullptr, nullptr, nullptr);
}

void Veritabanı::Oluştur(const QString &dosya, const QString &parola)
{
    if (QFileInfo::exists(dosya))
        throw DepoHataları::DosyaZatenVar(dosya);
    SqliteBağlantısı b(dosya, SqliteBağlantısı::Kip::Oluştur);
    SqliteİşlemKapsamı işlem(b);
    b.Çalıştır(Şema);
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
    auto k = bağlantı_.Hazırla("SELECT MakaleBasligi FROM Makaleler WHERE JETBENZER(?1, MakaleMetni) "
                               "ORDER BY MakaleBasligi ASC");
    k.Bağla(1, QLatin1Char('*') + desen + QLatin1Char('*'));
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

void Veritabanı::TopluEkle(const std::vector<Makale> &makaleler)
{
    SqliteİşlemKapsamı işlem(bağlantı_);
    auto k = bağlantı_.Hazırla("INSERT INTO Makaleler (YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"
                               " VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const Makale &m : makaleler) {
        Bağla(k, m);
        k.Adım();
        k.Sıfırla();
    }
    işlem.Onayla();
}

bool Veritabanı::BaşlığaGöreGüncelle(const QString &başlık, const Makale &yeni)
{
    auto k = bağlantı_.Hazırla(
        "UPDATE Makaleler SET YazarAdi = ?1, MakaleBasligi = ?2, MakaleMetni = ?3, YayimYeri = ?4, YayimTarihi = ?5"
        " WHERE Kimlik = (SELECT Kimlik FROM Makaleler WHERE MakaleBasligi = ?6 ORDER BY Kimlik LIMIT 1)");
    Bağla(k, yeni);
    k.Bağla(6, başlık);
    k.Adım();
    return bağlantı_.DeğişenSatırSayısı() > 0;
}

bool Veritabanı::BaşlığaGöreSil(const QString &başlık)
{
    auto k = bağlantı_.Hazırla(
        "DELETE FROM Makaleler WHERE Kimlik = (SELECT Kimlik FROM Makaleler WHERE MakaleBasligi = ?1"
        " ORDER BY Kimlik LIMIT 1)");
    k.Bağla(1, başlık);
    k.Adım();
    return bağlantı_.DeğişenSatırSayısı() > 0;
}
