#pragma once
#include "store/MakaleDeposu.h"
#include "store/SqliteBaglantisi.h"
#include "search/MetinDizini.h"
#include "search/TurkceSozcukler.h"

#include <QStringList>
#include <atomic>
#include <functional>
#include <thread>
#include <string_view>
#include <memory>
#include <optional>
#include <vector>

// The article collection in its SQLite file, Makale.mde. The first row
// in table order is the first stored.
class Hata;
namespace MakaleKisileri {
class Yazici;
}

class Veritabani : public MakaleDeposu {
public:
    // A missing or stale search index is made before the opening returns
    // (for tools), or left to DiziniKurmayaBaşla (for the window).
    enum class DizinKurulusu { Hemen, Arkada };
    // Opens an existing collection; a wrong password fails with 3031.
    Veritabani(const QString &dosya, const QString &parola, DizinKurulusu kurulus = DizinKurulusu::Hemen);
    ~Veritabani() override;

    // Writes a new, empty collection file at the path (which must not exist).
    static void Olustur(const QString &dosya, const QString &parola);
    // The tables and their indexes, without the search index (which the
    // opening makes when missing): for copies of a collection.
    static void TablolariKur(SqliteBaglantisi &baglanti);
    // Checks the password of an open connection (3031) and the file's shape (3049).
    static void ParolayiDenetle(SqliteBaglantisi &baglanti, const QString &parola);
    static void SekliniDenetle(SqliteBaglantisi &baglanti);   // the shape alone
    static QString ParolaOzetiniOku(SqliteBaglantisi &baglanti);   // after the shape's check
    // Bodies of a few kilobytes then sit in their row, with no overflow chain.
    static constexpr qint64 SayfaBoyutu = 65536;
    static constexpr const char *SayfaBoyutuKomutu = "PRAGMA page_size=65536";
    // One row: the bytes of rows deleted (or shortened) since the last
    // rewrite, -1 when not known, and whether the search index still lacks
    // rows (a build behind the window not yet done). No row: neither is
    // known (a copy, or a file of an earlier version).
    static constexpr const char *BakimSemasi = "CREATE TABLE Bakim (SilinenBayt INTEGER NOT NULL, DizinEksik INTEGER NOT NULL)";
    // Says in the file whether the index lacks rows; the caller's transaction.
    static void DizinEksikYaz(SqliteBaglantisi &baglanti, bool eksik);

    QStringList Yazarlar();              // distinct, in Turkish order
    void YazarlariGez(const std::function<void(std::string_view)> &her) override;
    QStringList YazarlarSirasiz() override;
    YazarOkuyucu AyriYazarOkuyucu() override;
    QStringList YazarinBasliklari(const QString &yazar) override;
    std::vector<Makale> YazarinMakaleleri(const QString &yazar);
    std::optional<Makale> BasligaGore(const QString &baslik, const QString &yazar = QString()) override;
    QStringList Basliklar();             // all titles, in Turkish order
    std::vector<YazarVeBaslik> BasliklarVeYazarlar();   // the same, each with its author
    KimlikDizisi BaslikSirasindakiKimlikler() override;
    std::optional<ParcaliKimlikler> BaslikSirasindakiKimliklerParcali(qint64 ilk) override;
    std::optional<YazarVeBaslik> KimliginBasligi(qint64 kimlik) override;
    // The titles alone of what MetniİçerenMakaleler finds.
    QStringList MetniIcerenBasliklar(const QString &desen);
    std::vector<YazarVeBaslik> MetniIcerenMakaleler(const QString &desen) override;
    // The same under a mode (Turkish marks ignored, suffixes counted): every
    // body is read, in title order as above.
    std::vector<YazarVeBaslik> MetniIcerenMakaleler(const QString &desen, TurkceSozcukler::Kip kip) override;
    std::optional<std::vector<qint64>> MetniIcerenKimlikler(const QString &desen, TurkceSozcukler::Kip kip) override;
    // A row that a search found.
    struct Bulunan {
        qint64 kimlik;
        QString baslik;
        QString yazar;
    };
    bool DizinOnarildi() override;
    void DiziniKurmayaBasla() override;
    DizinKurulumu DizinDurumu() override;
    // Waits until the index is whole (or its building stopped).
    void DiziniBekle();
    qint64 MakaleSayisi() override;

    void Ekle(const Makale &makale) override;
    void TopluEkle(const std::vector<Makale> &makaleler);   // one transaction
    class Ekleyici : public TopluEkleyici {
    public:
        explicit Ekleyici(Veritabani &vt);
        bool Ekle(const Makale &m) override;
        bool EsiVar(const Makale &m) override;
        void Onayla() override;

    private:
        Veritabani &vt_;
        SqliteIslemKapsami islem_;
        SqliteKomutu esi_, ekle_, dizin_;
        std::vector<qint64> eklenen_;
    };
    std::unique_ptr<TopluEkleyici> TopluEkleyiciAc() override { return std::make_unique<Ekleyici>(*this); }
    void HepsiniGez(const std::function<void(const MakaleBaytlari &)> &her) override;
    void KunyeleriGez(const std::function<void(const MakaleBaytlari &)> &her) override;
    bool BasligaGoreGuncelle(const QString &baslik, const Makale &yeni, const QString &yazar = QString()) override;
    bool BasligaGoreSil(const QString &baslik, const QString &yazar = QString()) override;

    // The trash's table: each deleted article with its number, when and by whom.
    static constexpr const char *CopSemasi = "CREATE TABLE Cop ( Sira INTEGER PRIMARY KEY, Kimlik INTEGER NOT NULL,"
                                             " YazarAdi TEXT NOT NULL, MakaleBasligi TEXT NOT NULL, MakaleMetni TEXT NOT NULL,"
                                             " YayimYeri TEXT NOT NULL, YayimTarihi TEXT, Ayrintilar TEXT,"
                                             " Silinme INTEGER NOT NULL, Silen TEXT NOT NULL)";
    bool CopVar() override { return copVar_; }
    std::vector<CoptekiMakale> Coptekiler() override;
    using MakaleDeposu::CoptenGeriAl;
    std::vector<qint64> CoptenGeriAl(const std::vector<qint64> &siralar) override;
    const std::vector<Degisiklik> *Degisiklikler() override { return copVar_ ? &degisiklikler_ : nullptr; }
    std::vector<qint64> KimlikleriCopeTasi(const std::vector<qint64> &kimlikler) override;
    bool KimlikleGuncelle(qint64 kimlik, const Makale &yeni) override;
    void KimlikleGez(const std::function<void(qint64, const MakaleBaytlari &)> &her) override;
    std::vector<std::optional<Makale>> KimliklerinKunyeleri(const std::vector<qint64> &kimlikler) override;
    bool Birlestir(qint64 tutulan, const Makale &yeni, const std::vector<qint64> &digerleri) override;
    std::optional<Makale> KimligeGore(qint64 kimlik) override { return Satiri(kimlik); }
    bool KaliciSil(qint64 sira) override;
    qint64 CopuBosalt(int gun) override;

    SqliteBaglantisi &Baglanti() { return baglanti_; }

private:
    // What the engine says of a damaged index: damage, or, when a damaged
    // segment gives a length it cannot hold, a failure to allocate it.
    static bool DizinBozuk(const Hata &h);
    // The search index: made when missing, rebuilt when it does not hold
    // every row, and kept with each change in the same transaction.
    void DiziniDenetle(DizinKurulusu kurulus);
    void DiziniYenidenKur();
    // Indexes every row the index lacks, in short transactions of a
    // connection of its own, beside the window's reads and writes.
    void DiziniDoldur(const std::stop_token &dur);
    void DiziniBastanKur();
    void DizineEkle(qint64 kimlik, const QString &metin);
    void DizindenSil(qint64 kimlik, const QString &metin);
    std::optional<std::pair<qint64, QString>> IlkSatir(const QString &baslik, const QString &yazar);
    // Each row's place in title order, by row number, kept until the file
    // changes (a number of ours and the engine's for other connections).
    const std::vector<std::pair<qint64, qint32>> &BaslikSirasi();
    // The bodies that hold what `eşleşme` matches, among the index's
    // answers to `sorgu` (every body when it is empty).
    // Each result a Bulunan, or its row number alone (qint64).
    template <typename Oge, typename Desen>
    std::vector<Oge> Icerenler(const Desen &eslesme, const QByteArray &sorgu, qint64 alt, qint64 ust);
    // A sample of the bodies' runs for the index's queries, taken again
    // when the rows' span has moved by a quarter.
    const MetinDizini::Sikliklar &Siklik(qint64 alt, qint64 ust);
    template <typename Oge>
    std::vector<Oge> Bulunanlar(const QString &desen, TurkceSozcukler::Kip kip);

    SqliteBaglantisi baglanti_;
    bool dizinOnarildi_ = false;
    bool bakim_ = false;   // the file counts the bytes it deleted
    bool ayrintili_ = false;   // the articles' table keeps the rest of the record
    bool copVar_ = false;      // deleted articles go to the trash
    // Moves a row to the trash, inside the caller's transaction: its row there.
    qint64 CopeTasi(qint64 kimlik);
    // One row deleted (to the trash where there is one: its row there, else
    // 0) and changed, inside the caller's transaction.
    qint64 SatiriSil(qint64 kimlik, const QString &metin);
    void SatiriGuncelle(qint64 kimlik, const QString &eskiMetin, const Makale &yeni);
    std::optional<Makale> Satiri(qint64 kimlik);
    std::vector<Degisiklik> degisiklikler_;
    // Deletes trash rows for good, counting their bytes for the rewrite.
    qint64 CoptenSil(const char *kosul, qint64 deger);
    // The persons' writes; none when the file keeps no persons (an earlier
    // version's file that cannot be written).
    std::unique_ptr<MakaleKisileri::Yazici> kisiYazici_;
    // A statement as this file can run it: without the column, its name
    // reads as NULL.
    QByteArray Sql(const char *sql) const;
    QByteArray EkleSql() const;
    std::vector<std::pair<qint64, qint32>> baslikSirasi_;
    std::pair<qint64, qint64> siraSurumu_{-1, -1};
    std::atomic<bool> dizinEksik_{false}, kuruluyor_{false};
    bool eskiDizinVar_ = false;   // a stale index renamed aside, to be dropped
    std::atomic<qint64> dizinYapilan_{0}, dizinToplam_{0};
    std::unique_ptr<MetinDizini::Sikliklar> siklik_;
    qint64 siklikAraligi_ = 0;
    std::jthread kurucu_;   // last: stopped and joined before the rest goes
};
