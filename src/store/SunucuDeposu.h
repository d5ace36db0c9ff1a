#pragma once
#include "store/MakaleDeposu.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

struct pg_conn;
struct pg_result;
class QSocketNotifier;
class QTimer;

// A collection in a PostgreSQL database, which any number of copies of
// the program work on at once. The server keeps, beside each article, a
// copy of its body folded as the matcher folds it (with a trigram index)
// and the sort keys of its author and title, all made here: what it
// finds and the order it gives never depend on the server's locale.
class SunucuDeposu : public MakaleDeposu {
public:
    // Asked for the password when the server wants one that none of
    // libpq's own places held; an empty answer gives up. It is kept in
    // memory for reconnecting, never written.
    using ParolaSorucu = std::function<QString(const QString &bağlantı)>;
    enum class Açılış { Koleksiyon, Boş };

    // `bağlantı` is a libpq connection string or "service=NAME". With
    // Koleksiyon the database must hold a collection; with Boş it must
    // hold no tables at all (to move one into).
    explicit SunucuDeposu(const QString &bağlantı, Açılış açılış = Açılış::Koleksiyon, ParolaSorucu sor = {});
    ~SunucuDeposu() override;
    SunucuDeposu(const SunucuDeposu &) = delete;
    SunucuDeposu &operator=(const SunucuDeposu &) = delete;

    static constexpr int EnEskiSürüm = 130000;
    // The connection without its password (as key=value pairs): what may
    // be kept in a file.
    static QString ParolasızBağlantı(const QString &bağlantı);   // the oldest server this schema runs on

    // In an empty database (opened as Boş): the tables, the reading and
    // the writing role, and each article given, in one transaction; the
    // articles keep their order. `ilerleme` gets the count so far, then
    // -1, -2... as each index is built (of SunucuDeposu::DizinSayısı).
    void KoleksiyonuKur(const std::function<void(const std::function<void(const Makale &)> &ekle)> &makaleler,
                        const std::function<void(qint64)> &ilerleme = {});
    static int DizinSayısı();
    inline static const QString OkurRolü = QStringLiteral("dervana_okur");
    inline static const QString YazarRolü = QStringLiteral("dervana_yazar");

    void YazarlarıGez(const std::function<void(std::string_view)> &her) override;
    QStringList YazarlarSırasız() override;
    QStringList YazarınBaşlıkları(const QString &yazar) override;
    std::optional<Makale> BaşlığaGöre(const QString &başlık, const QString &yazar = QString()) override;
    KimlikDizisi BaşlıkSırasındakiKimlikler() override;
    std::optional<YazarVeBaşlık> KimliğinBaşlığı(qint64 kimlik) override;
    std::vector<std::optional<YazarVeBaşlık>> KimliklerinBaşlıkları(const qint64 *kimlikler, size_t kaç) override;
    std::optional<std::vector<qint64>> MetniİçerenKimlikler(const QString &desen, TürkçeSözcükler::Kip kip) override;
    std::vector<YazarVeBaşlık> MetniİçerenMakaleler(const QString &desen) override;
    std::vector<YazarVeBaşlık> MetniİçerenMakaleler(const QString &desen, TürkçeSözcükler::Kip kip) override;
    bool DizinOnarıldı() override { return false; }
    qint64 MakaleSayısı() override;
    void Ekle(const Makale &makale) override;
    bool BaşlığaGöreGüncelle(const QString &başlık, const Makale &yeni, const QString &yazar = QString()) override;
    bool BaşlığaGöreSil(const QString &başlık, const QString &yazar = QString()) override;
    void HepsiniGez(const std::function<void(const MakaleBaytları &)> &her) override;
    std::unique_ptr<TopluEkleyici> TopluEkleyiciAç() override;

    std::optional<Sürümlü> SürümüyleOku(const QString &başlık, const QString &yazar) override;
    std::optional<Makale> KimliğeGöre(qint64 kimlik) override;
    KayıtSonucu SürümüyleGüncelle(const Sürümlü &açılan, const Makale &yeni, bool yineDe) override;
    bool Yazılabilir() override { return yazılabilir_; }
    bool Paylaşılan() const override { return true; }
    bool Bağlı() const override;
    void DeğişinceÇağır(std::function<void()> değişince) override { değişince_ = std::move(değişince); }
    void BağlantıDeğişinceÇağır(std::function<void(bool)> çağır) override { bağlantıDeğişince_ = std::move(çağır); }

    // Reads what the server sent (the other copies' changes) and tells
    // of them; the window's loop calls it when the socket has data, and
    // tests call it directly.
    void BildirimleriOku();
    int SunucuSürümü() const;

private:
    class Ekleyici;
    struct Sonuç;
    struct Parametreler;
    // Rows in text, or (`ikili`) in the server's binary form.
    Sonuç Çalıştır(const char *sql, const Parametreler &p, bool ikili = false);
    Sonuç Çalıştır(const char *sql);
    void Bağlan();
    void SürümüDenetle();
    void Denetle(Açılış açılış);
    void Dinle();
    void Koptu();
    void YenidenBağlanmayıDene();
    void BildirimleriTopla(bool hemen);
    Parametreler SatırParametreleri(const Makale &m);
    // For a plain word, the server's rows (title key, number, and with
    // `adlarıyla` author and title) and, in title order, each one's number
    // and place among them; false for any other pattern.
    bool DüzSözcüğünSatırları(const QString &desen, TürkçeSözcükler::Kip kip, bool adlarıyla,
                              const std::function<void(const pg_result *, const std::vector<std::pair<qint64, int>> &)> &her);
    template <typename Desen>
    std::vector<YazarVeBaşlık> Adaylardan(const Desen &eşleşme, const QByteArray &koşul, const Parametreler &p, const char *gövde = "metin");

    QString bağlantı_;
    QString parola_;          // only what the user typed at our prompt
    ParolaSorucu sor_;
    pg_conn *c_ = nullptr;
    bool bağlı_ = false;
    bool yazılabilir_ = false;
    bool yenidenBağlanıyor_ = false;
    std::unique_ptr<QSocketNotifier> dinleyici_;
    std::unique_ptr<QTimer> yenidenBağlan_;
    std::function<void()> değişince_;
    std::function<void(bool)> bağlantıDeğişince_;
    bool değişimBekliyor_ = false;
};
