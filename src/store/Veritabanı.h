#pragma once
#include "store/MakaleDeposu.h"
#include "store/SqliteBağlantısı.h"
#include "search/MetinDizini.h"
#include "search/TürkçeSözcükler.h"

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
class Veritabanı : public MakaleDeposu {
public:
    // A missing or stale search index is made before the opening returns
    // (for tools), or left to DiziniKurmayaBaşla (for the window).
    enum class DizinKuruluşu { Hemen, Arkada };
    // Opens an existing collection; a wrong password fails with 3031.
    Veritabanı(const QString &dosya, const QString &parola, DizinKuruluşu kuruluş = DizinKuruluşu::Hemen);
    ~Veritabanı() override;

    // Writes a new, empty collection file at the path (which must not exist).
    static void Oluştur(const QString &dosya, const QString &parola);
    // The tables and their indexes, without the search index (which the
    // opening makes when missing): for copies of a collection.
    static void TablolarıKur(SqliteBağlantısı &bağlantı);
    // Checks the password of an open connection (3031) and the file's shape (3049).
    static void ParolayıDenetle(SqliteBağlantısı &bağlantı, const QString &parola);
    static void ŞekliniDenetle(SqliteBağlantısı &bağlantı);   // the shape alone
    static QString ParolaÖzetiniOku(SqliteBağlantısı &bağlantı);   // after the shape's check
    // Bodies of a few kilobytes then sit in their row, with no overflow chain.
    static constexpr qint64 SayfaBoyutu = 65536;
    static constexpr const char *SayfaBoyutuKomutu = "PRAGMA page_size=65536";
    // One row: the bytes of rows deleted (or shortened) since the last
    // rewrite, -1 when not known, and whether the search index still lacks
    // rows (a build behind the window not yet done). No row: neither is
    // known (a copy, or a file of an earlier version).
    static constexpr const char *BakımŞeması = "CREATE TABLE Bakim (SilinenBayt INTEGER NOT NULL, DizinEksik INTEGER NOT NULL)";
    // Says in the file whether the index lacks rows; the caller's transaction.
    static void DizinEksikYaz(SqliteBağlantısı &bağlantı, bool eksik);

    QStringList Yazarlar();              // distinct, in Turkish order
    void YazarlarıGez(const std::function<void(std::string_view)> &her) override;
    QStringList YazarlarSırasız() override;
    YazarOkuyucu AyrıYazarOkuyucu() override;
    QStringList YazarınBaşlıkları(const QString &yazar) override;
    std::vector<Makale> YazarınMakaleleri(const QString &yazar);
    std::optional<Makale> BaşlığaGöre(const QString &başlık, const QString &yazar = QString()) override;
    QStringList Başlıklar();             // all titles, in Turkish order
    std::vector<YazarVeBaşlık> BaşlıklarVeYazarlar();   // the same, each with its author
    KimlikDizisi BaşlıkSırasındakiKimlikler() override;
    std::optional<ParçalıKimlikler> BaşlıkSırasındakiKimliklerParçalı(qint64 ilk) override;
    std::optional<YazarVeBaşlık> KimliğinBaşlığı(qint64 kimlik) override;
    // The titles alone of what MetniİçerenMakaleler finds.
    QStringList MetniİçerenBaşlıklar(const QString &desen);
    std::vector<YazarVeBaşlık> MetniİçerenMakaleler(const QString &desen) override;
    // The same under a mode (Turkish marks ignored, suffixes counted): every
    // body is read, in title order as above.
    std::vector<YazarVeBaşlık> MetniİçerenMakaleler(const QString &desen, TürkçeSözcükler::Kip kip) override;
    std::optional<std::vector<qint64>> MetniİçerenKimlikler(const QString &desen, TürkçeSözcükler::Kip kip) override;
    // A row that a search found.
    struct Bulunan {
        qint64 kimlik;
        QString başlık;
        QString yazar;
    };
    bool DizinOnarıldı() override;
    void DiziniKurmayaBaşla() override;
    DizinKurulumu DizinDurumu() override;
    // Waits until the index is whole (or its building stopped).
    void DiziniBekle();
    qint64 MakaleSayısı() override;

    void Ekle(const Makale &makale) override;
    void TopluEkle(const std::vector<Makale> &makaleler);   // one transaction
    class Ekleyici : public TopluEkleyici {
    public:
        explicit Ekleyici(Veritabanı &vt);
        bool Ekle(const Makale &m) override;
        void Onayla() override;

    private:
        SqliteİşlemKapsamı işlem_;
        SqliteKomutu eşi_, ekle_, dizin_;
    };
    std::unique_ptr<TopluEkleyici> TopluEkleyiciAç() override { return std::make_unique<Ekleyici>(*this); }
    void HepsiniGez(const std::function<void(const MakaleBaytları &)> &her) override;
    bool BaşlığaGöreGüncelle(const QString &başlık, const Makale &yeni, const QString &yazar = QString()) override;
    bool BaşlığaGöreSil(const QString &başlık, const QString &yazar = QString()) override;

    SqliteBağlantısı &Bağlantı() { return bağlantı_; }

private:
    // The search index: made when missing, rebuilt when it does not hold
    // every row, and kept with each change in the same transaction.
    void DiziniDenetle(DizinKuruluşu kuruluş);
    void DiziniYenidenKur();
    // Indexes every row the index lacks, in short transactions of a
    // connection of its own, beside the window's reads and writes.
    void DiziniDoldur(const std::stop_token &dur);
    void DiziniBaştanKur();
    void DizineEkle(qint64 kimlik, const QString &metin);
    void DizindenSil(qint64 kimlik, const QString &metin);
    std::optional<std::pair<qint64, QString>> İlkSatır(const QString &başlık, const QString &yazar);
    // Each row's place in title order, by row number, kept until the file
    // changes (a number of ours and the engine's for other connections).
    const std::vector<std::pair<qint64, qint32>> &BaşlıkSırası();
    // The bodies that hold what `eşleşme` matches, among the index's
    // answers to `sorgu` (every body when it is empty).
    // Each result a Bulunan, or its row number alone (qint64).
    template <typename Öğe, typename Desen>
    std::vector<Öğe> İçerenler(const Desen &eşleşme, const QByteArray &sorgu, qint64 alt, qint64 üst);
    // A sample of the bodies' runs for the index's queries, taken again
    // when the rows' span has moved by a quarter.
    const MetinDizini::Sıklıklar &Sıklık(qint64 alt, qint64 üst);
    template <typename Öğe>
    std::vector<Öğe> Bulunanlar(const QString &desen, TürkçeSözcükler::Kip kip);

    SqliteBağlantısı bağlantı_;
    bool dizinOnarıldı_ = false;
    bool bakım_ = false;   // the file counts the bytes it deleted
    std::vector<std::pair<qint64, qint32>> başlıkSırası_;
    std::pair<qint64, qint64> sıraSürümü_{-1, -1};
    std::atomic<bool> dizinEksik_{false}, kuruluyor_{false};
    bool eskiDizinVar_ = false;   // a stale index renamed aside, to be dropped
    std::atomic<qint64> dizinYapılan_{0}, dizinToplam_{0};
    std::unique_ptr<MetinDizini::Sıklıklar> sıklık_;
    qint64 sıklıkAralığı_ = 0;
    std::jthread kurucu_;   // last: stopped and joined before the rest goes
};
