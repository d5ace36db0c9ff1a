#pragma once
#include "store/MakaleDeposu.h"

#include <QByteArray>
#include <QElapsedTimer>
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
class QJsonArray;

class SunucuDeposu : public MakaleDeposu {
public:
    // Asked for the password when the server wants one that none of
    // libpq's own places held; an empty answer gives up. It is kept in
    // memory for reconnecting, never written.
    // Asked with the server's name, and whether the password given before
    // was refused; an empty answer gives up.
    using ParolaSorucu = std::function<QString(const QString &sunucu, bool yeniden)>;
    enum class Acilis { Koleksiyon, Bos };

    // `bağlantı` is a libpq connection string or "service=NAME". With
    // Koleksiyon the database must hold a collection; with Boş it must
    // hold no tables at all (to move one into).
    explicit SunucuDeposu(const QString &baglanti, Acilis acilis = Acilis::Koleksiyon, ParolaSorucu sor = {});
    // Opens the collection there as the program's open one, asking for a
    // password through the message service when the server wants one.
    static void KoleksiyonOlarakAc(const QString &baglanti);
    ~SunucuDeposu() override;
    SunucuDeposu(const SunucuDeposu &) = delete;
    SunucuDeposu &operator=(const SunucuDeposu &) = delete;

    static constexpr int EnEskiSurum = 130000;
    // The connection without its password (as key=value pairs): what may
    // be kept in a file.
    static QString ParolasizBaglanti(const QString &baglanti);   // the oldest server this schema runs on

    // In an empty database (opened as Boş): the tables, the reading and
    // the writing role, and each article given, in one transaction; the
    // articles keep their order. `ilerleme` gets the count so far, then
    // -1, -2... as each index is built (of SunucuDeposu::DizinSayısı).
    void KoleksiyonuKur(const std::function<void(const std::function<void(const Makale &)> &ekle)> &makaleler,
                        const std::function<void(qint64)> &ilerleme = {});
    static int DizinSayisi();
    inline static const QString OkurRolu = QStringLiteral("dervana_okur");
    inline static const QString YazarRolu = QStringLiteral("dervana_yazar");

    void YazarlariGez(const std::function<void(std::string_view)> &her) override;
    QStringList YazarlarSirasiz() override;
    QStringList YazarinBasliklari(const QString &yazar) override;
    std::optional<Makale> BasligaGore(const QString &baslik, const QString &yazar = QString()) override;
    KimlikDizisi BaslikSirasindakiKimlikler() override;
    std::optional<YazarVeBaslik> KimliginBasligi(qint64 kimlik) override;
    std::vector<std::optional<YazarVeBaslik>> KimliklerinBasliklari(const qint64 *kimlikler, size_t kac) override;
    std::optional<std::vector<qint64>> MetniIcerenKimlikler(const QString &desen, TurkceSozcukler::Kip kip) override;
    std::vector<YazarVeBaslik> MetniIcerenMakaleler(const QString &desen) override;
    std::vector<YazarVeBaslik> MetniIcerenMakaleler(const QString &desen, TurkceSozcukler::Kip kip) override;
    bool DizinOnarildi() override { return false; }
    qint64 MakaleSayisi() override;
    void Ekle(const Makale &makale) override;
    bool BasligaGoreGuncelle(const QString &baslik, const Makale &yeni, const QString &yazar = QString()) override;
    bool BasligaGoreSil(const QString &baslik, const QString &yazar = QString()) override;
    void HepsiniGez(const std::function<void(const MakaleBaytlari &)> &her) override;
    void KunyeleriGez(const std::function<void(const MakaleBaytlari &)> &her) override;
    std::unique_ptr<TopluEkleyici> TopluEkleyiciAc() override;

    std::optional<Surumlu> SurumuyleOku(const QString &baslik, const QString &yazar) override;
    KayitSonucu SurumuyleSil(const Surumlu &acilan, bool yineDe) override;
    bool CopVar() override { return copVar_; }
    std::vector<CoptekiMakale> Coptekiler() override;
    using MakaleDeposu::CoptenGeriAl;
    std::vector<qint64> CoptenGeriAl(const std::vector<qint64> &siralar) override;
    bool KaliciSil(qint64 sira) override;
    qint64 CopuBosalt(int gun) override;
    std::optional<Makale> KimligeGore(qint64 kimlik) override;
    KayitSonucu SurumuyleGuncelle(const Surumlu &acilan, const Makale &yeni, bool yineDe) override;
    bool Yazilabilir() override { return yazilabilir_; }
    bool Paylasilan() const override { return true; }
    bool Bagli() const override;
    void DegisinceCagir(std::function<void()> degisince) override { degisince_ = std::move(degisince); }
    void BaglantiDegisinceCagir(std::function<void(bool)> cagir) override { baglantiDegisince_ = std::move(cagir); }

    // Reads what the server sent (the other copies' changes) and tells
    // of them; the window's loop calls it when the socket has data, and
    // tests call it directly.
    void BildirimleriOku();
    int SunucuSurumu() const;

private:
    void SatirlariGez(bool metinli, const std::function<void(const MakaleBaytlari &)> &her);
    class Ekleyici;
    struct Sonuc;
    struct Parametreler;
    // Rows in text, or (`ikili`) in the server's binary form.
    Sonuc Calistir(const char *sql, const Parametreler &p, bool ikili = false);
    Sonuc Calistir(const char *sql);
    void Baglan();
    void SurumuDenetle();
    void Denetle(Acilis acilis);
    // The table of persons for a collection of an earlier shape, filled
    // from its rows; the caller's transaction.
    void KisileriKur();
    // The persons of an author field as the statements take them ($14).
    static QJsonArray KisilerJsonu(const QString &yazarAdi);
    // The first article with the title and author bound at those places.
    QString IlkSatiri(int baslik, int yazar) const;
    void Dinle();
    void Koptu();
    void YenidenBaglanmayiDene();
    void BildirimleriTopla(bool hemen);
    Parametreler SatirParametreleri(const Makale &m);
    // For a plain word, the server's rows (title key, number, and with
    // `adlarıyla` author and title) and, in title order, each one's number
    // and place among them; false for any other pattern.
    bool DuzSozcugunSatirlari(const QString &desen, TurkceSozcukler::Kip kip, bool adlariyla,
                              const std::function<void(const pg_result *, const std::vector<std::pair<qint64, int>> &)> &her);
    template <typename Desen>
    std::vector<YazarVeBaslik> Adaylardan(const Desen &eslesme, const QByteArray &kosul, const Parametreler &p, const char *govde = "metin");

    QString baglanti_;
    QString parola_;          // only what the user typed at our prompt
    ParolaSorucu sor_;
    pg_conn *c_ = nullptr;
    bool bagli_ = false;
    bool yazilabilir_ = false;
    bool ayrintili_ = true;   // the rows keep the rest of each record
    bool kisili_ = true;      // and each author as a person
    // A statement as this collection can run it: without the column, its
    // name reads as NULL.
    QByteArray Sql(const char *sql) const;
    bool yenidenBaglaniyor_ = false;
    std::unique_ptr<QSocketNotifier> dinleyici_;
    std::unique_ptr<QTimer> yenidenBaglan_;
    std::function<void()> degisince_;
    std::function<void(bool)> baglantiDegisince_;
    bool degisimBekliyor_ = false;
    bool copVar_ = false;   // the collection's shape has a trash
    // Deletes the rows `koşul` names, into the trash where there is one;
    // the count deleted is the statement's.
    QByteArray SilSql(const QString &kosul) const;
    // When the window was last told of a change, and whether a later one waits.
    static constexpr qint64 DuyuruAraligiMs = 500;
    QElapsedTimer sonDuyuru_;
    std::unique_ptr<QTimer> duyuruSaati_;
};
