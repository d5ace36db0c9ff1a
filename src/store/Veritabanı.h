#pragma once
#include "store/Makale.h"
#include "store/SqliteBağlantısı.h"

#include <QStringList>
#include <functional>
#include <string_view>
#include <memory>
#include <optional>
#include <vector>

struct YazarVeBaşlık {
    QString yazar;
    QString başlık;
};

// The article collection, Makale.mde. Articles are found again by title;
// titles need not be unique, and the first row in table order wins. Where
// the author is known too, the first row with both wins, so that equal
// titles of two authors are kept apart.
class Veritabanı {
public:
    // Opens an existing collection; a wrong password fails with 3031.
    Veritabanı(const QString &dosya, const QString &parola);

    // Writes a new, empty collection file at the path (which must not exist).
    static void Oluştur(const QString &dosya, const QString &parola);
    // The tables and their indexes, without the search index (which the
    // opening makes when missing): for copies of a collection.
    static void TablolarıKur(SqliteBağlantısı &bağlantı);
    // Checks the password of an open connection (3031) and the file's shape (3049).
    static void ParolayıDenetle(SqliteBağlantısı &bağlantı, const QString &parola);
    static void ŞekliniDenetle(SqliteBağlantısı &bağlantı);   // the shape alone
    // Bodies of a few kilobytes then sit in their row, with no overflow chain.
    static constexpr qint64 SayfaBoyutu = 65536;
    static constexpr const char *SayfaBoyutuKomutu = "PRAGMA page_size=65536";

    QStringList Yazarlar();              // distinct, in Turkish order
    // The same, each handed over as stored (UTF-8), with no list built.
    void YazarlarıGez(const std::function<void(std::string_view)> &her);
    QStringList YazarlarSırasız();       // distinct, in the store's order
    QStringList YazarınBaşlıkları(const QString &yazar);
    std::vector<Makale> YazarınMakaleleri(const QString &yazar);
    std::optional<Makale> BaşlığaGöre(const QString &başlık, const QString &yazar = QString());
    QStringList Başlıklar();             // all titles, in Turkish order
    std::vector<YazarVeBaşlık> BaşlıklarVeYazarlar();   // the same, each with its author
    // The rows' numbers in title order (equal titles in row order), and one
    // row's author and title: for a list too long to hold its titles.
    std::vector<qint64> BaşlıkSırasındakiKimlikler();
    std::optional<YazarVeBaşlık> KimliğinBaşlığı(qint64 kimlik);
    // Titles, in Turkish order, of the articles whose text holds the word
    // as Jet's LIKE reads it (wildcards keep their meaning), case ignored.
    QStringList MetniİçerenBaşlıklar(const QString &desen);
    std::vector<YazarVeBaşlık> MetniİçerenMakaleler(const QString &desen);
    // True once after the opening or a search found the index damaged and
    // rebuilt it.
    bool DizinOnarıldı();
    qint64 MakaleSayısı();

    void Ekle(const Makale &makale);
    void TopluEkle(const std::vector<Makale> &makaleler);   // one transaction
    // Adds rows in one transaction, each skipped when a stored row equals
    // it in all five fields; nothing stays unless it is committed.
    class Ekleyici {
    public:
        explicit Ekleyici(Veritabanı &vt);
        bool Ekle(const Makale &m);   // false: an equal one is stored
        void Onayla();

    private:
        SqliteİşlemKapsamı işlem_;
        SqliteKomutu eşi_, ekle_, dizin_;
    };
    // Every article, in the order they were added.
    void HepsiniGez(const std::function<void(const Makale &)> &her);
    // Change or remove the first row with that title; false when none has it.
    bool BaşlığaGöreGüncelle(const QString &başlık, const Makale &yeni, const QString &yazar = QString());
    bool BaşlığaGöreSil(const QString &başlık, const QString &yazar = QString());

    SqliteBağlantısı &Bağlantı() { return bağlantı_; }

private:
    // The search index: made when missing, rebuilt when it does not hold
    // every row, and kept with each change in the same transaction.
    void DiziniDenetle();
    void DiziniYenidenKur();
    void DiziniBaştanKur();
    void DizineEkle(qint64 kimlik, const QString &metin);
    void DizindenSil(qint64 kimlik, const QString &metin);
    std::optional<std::pair<qint64, QString>> İlkSatır(const QString &başlık, const QString &yazar);
    // Each row's place in title order, by row number, kept until the file
    // changes (a number of ours and the engine's for other connections).
    const std::vector<std::pair<qint64, qint32>> &BaşlıkSırası();

    SqliteBağlantısı bağlantı_;
    bool dizinOnarıldı_ = false;
    std::vector<std::pair<qint64, qint32>> başlıkSırası_;
    std::pair<qint64, qint64> sıraSürümü_{-1, -1};
};
