#pragma once
#include "base/KimlikDizisi.h"
#include "search/TurkceSozcukler.h"
#include "store/Makale.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct YazarVeBaslik {
    QString yazar;
    QString baslik;
};

// The collection as the windows, the import and the export see it: what a
// store of articles answers, whatever holds them. Articles are found again
// by title; titles need not be unique, and the first stored wins. Where
// the author is known too, the first with both wins, so that equal titles
// of two authors are kept apart.
class MakaleDeposu {
public:
    virtual ~MakaleDeposu() = default;

    // Distinct authors in Turkish order, each handed over as stored (UTF-8).
    virtual void YazarlariGez(const std::function<void(std::string_view)> &her) = 0;
    virtual QStringList YazarlarSirasiz() = 0;   // distinct, in the store's order
    // The same reading as YazarlarıGez, made to run on another thread while
    // the store goes on serving this one; empty when the store has none.
    using YazarOkuyucu = std::function<void(const std::function<void(std::string_view)> &her)>;
    virtual YazarOkuyucu AyriYazarOkuyucu() { return {}; }
    virtual QStringList YazarinBasliklari(const QString &yazar) = 0;
    virtual std::optional<Makale> BasligaGore(const QString &baslik, const QString &yazar = QString()) = 0;
    // Every article's number in title order (equal titles in the order
    // stored), and one article's author and title: for a list too long to
    // hold its titles.
    virtual KimlikDizisi BaslikSirasindakiKimlikler() = 0;
    // The same, in two parts: the count and the first `ilk` numbers read
    // here, and a reading of them all to run on another thread, on a
    // connection of its own. Nothing from a store that does not offer it.
    struct ParcaliKimlikler {
        qint64 toplam = 0;
        KimlikDizisi ilkler;
        std::function<KimlikDizisi()> tumu;
    };
    virtual std::optional<ParcaliKimlikler> BaslikSirasindakiKimliklerParcali(qint64) { return std::nullopt; }
    virtual std::optional<YazarVeBaslik> KimliginBasligi(qint64 kimlik) = 0;
    // Several at once, in the order given: a store across a network is
    // asked once, not once a row.
    virtual std::vector<std::optional<YazarVeBaslik>> KimliklerinBasliklari(const qint64 *kimlikler, size_t kac)
    {
        std::vector<std::optional<YazarVeBaslik>> b;
        b.reserve(kac);
        for (size_t i = 0; i < kac; ++i)
            b.push_back(KimliginBasligi(kimlikler[i]));
        return b;
    }
    // Authors and titles, in Turkish title order, of the articles whose text
    // holds the word as Jet's LIKE reads it (wildcards keep their meaning),
    // case ignored.
    virtual std::vector<YazarVeBaslik> MetniIcerenMakaleler(const QString &desen) = 0;
    // The same under the Turkish modes (marks ignored, suffixes counted).
    virtual std::vector<YazarVeBaslik> MetniIcerenMakaleler(const QString &desen, TurkceSozcukler::Kip kip) = 0;
    // The same as numbers (for KimliğinBaşlığı), for a list that reads a
    // title only when it shows it; nothing from a store that does not offer it.
    virtual std::optional<std::vector<qint64>> MetniIcerenKimlikler(const QString &, TurkceSozcukler::Kip) { return std::nullopt; }
    // True once after the opening or a search found the search index
    // damaged and rebuilt it.
    virtual bool DizinOnarildi() = 0;
    // A search index built behind the window: started once the window
    // shows; meanwhile searches read every body. `yapılan` of `toplam`
    // rows so far.
    struct DizinKurulumu {
        bool suruyor = false;
        qint64 yapilan = 0, toplam = 0;
    };
    virtual void DiziniKurmayaBasla() {}
    virtual DizinKurulumu DizinDurumu() { return {}; }
    virtual qint64 MakaleSayisi() = 0;

    virtual void Ekle(const Makale &makale) = 0;
    // Change or remove the first article with that title; false when none has it.
    virtual bool BasligaGoreGuncelle(const QString &baslik, const Makale &yeni, const QString &yazar = QString()) = 0;
    virtual bool BasligaGoreSil(const QString &baslik, const QString &yazar = QString()) = 0;
    // Every article, in the order they were added, as stored.
    virtual void HepsiniGez(const std::function<void(const MakaleBaytlari &)> &her) = 0;
    // The same with every body left empty: what an import compares to
    // find an article it already holds.
    virtual void KunyeleriGez(const std::function<void(const MakaleBaytlari &)> &her) { HepsiniGez(her); }
    // The same with each article's number, and of a body only its first
    // character; nothing from a store that does not keep numbers it can be
    // asked by.
    virtual void KimlikleGez(const std::function<void(qint64, const MakaleBaytlari &)> &) {}
    // Several articles by number, each with only the first character of its
    // body; none for a number not there.
    virtual std::vector<std::optional<Makale>> KimliklerinKunyeleri(const std::vector<qint64> &kimlikler)
    {
        std::vector<std::optional<Makale>> m;
        for (const qint64 k : kimlikler) {
            m.push_back(KimligeGore(k));
            if (m.back())
                m.back()->MakaleMetni.truncate(1);
        }
        return m;
    }
    // Duplicates made one: `tutulan` takes `yeni`, and `digerleri` go to
    // the trash, in one transaction; false when one of them is gone.
    virtual bool Birlestir(qint64 tutulan, const Makale &yeni, const std::vector<qint64> &digerleri)
    {
        (void)tutulan, (void)yeni, (void)digerleri;
        return false;
    }

    // Adds articles in one transaction, each skipped when a stored one
    // equals it in all five fields; nothing stays unless it is committed.
    class TopluEkleyici {
    public:
        virtual ~TopluEkleyici() = default;
        virtual bool Ekle(const Makale &m) = 0;   // false: an equal one is stored
        virtual bool EsiVar(const Makale &m) = 0;   // whether one equal in every field is
        virtual void Onayla() = 0;
    };
    virtual std::unique_ptr<TopluEkleyici> TopluEkleyiciAc() = 0;

    // An article as it was read, for saving an edit of it: a store that
    // others change too keeps its number and version, and does not let an
    // edit overwrite a version it did not read.
    struct Surumlu {
        Makale makale;
        qint64 kimlik = -1;
        qint64 surum = 0;
    };
    enum class KayitSonucu { Kaydedildi, Yok, Degismis, Silinmis };
    virtual std::optional<Surumlu> SurumuyleOku(const QString &baslik, const QString &yazar)
    {
        if (auto m = BasligaGore(baslik, yazar))
            return Surumlu{std::move(*m)};
        return std::nullopt;
    }
    virtual std::optional<Makale> KimligeGore(qint64) { return std::nullopt; }
    // Saves `yeni` over what `açılan` read; `yineDe` saves it over a newer
    // version too (and again when that was deleted).
    virtual KayitSonucu SurumuyleGuncelle(const Surumlu &acilan, const Makale &yeni, bool yineDe)
    {
        (void)yineDe;
        return BasligaGoreGuncelle(acilan.makale.MakaleBasligi, yeni, acilan.makale.YazarAdi) ? KayitSonucu::Kaydedildi
                                                                                          : KayitSonucu::Yok;
    }
    // Deletes what `açılan` read, unless another copy changed it since
    // (Değişmiş) or deleted it (Silinmiş); `yineDe` deletes a newer version too.
    virtual KayitSonucu SurumuyleSil(const Surumlu &acilan, bool yineDe)
    {
        (void)yineDe;
        return BasligaGoreSil(acilan.makale.MakaleBasligi, acilan.makale.YazarAdi) ? KayitSonucu::Kaydedildi : KayitSonucu::Yok;
    }
    // The trash: what was deleted, kept until restored, deleted for good,
    // or old enough to leave at the closing. A store without one deletes
    // at once and holds nothing there.
    struct CoptekiMakale {
        qint64 sira = 0;   // the trash's own number for it
        QString yazar, baslik;
        qint64 silinme = 0;   // when, in seconds since 1970 (UTC)
        QString silen;        // who, where the store knows
    };
    virtual bool CopVar() { return false; }
    virtual std::vector<CoptekiMakale> Coptekiler() { return {}; }
    // The article's number again; -1 when it is no longer there (restored
    // or emptied elsewhere).
    virtual qint64 CoptenGeriAl(qint64 sira) { return CoptenGeriAl(std::vector<qint64>{sira}).front(); }
    virtual bool KaliciSil(qint64 sira) { (void)sira; return false; }
    // Deletes for good what has been there longer than `gun` days; how many.
    virtual qint64 CopuBosalt(int gun) { (void)gun; return 0; }

    // What this connection changed, in order: the window takes its changes
    // back from it. A store that cannot take a change back keeps none.
    struct Degisiklik {
        enum class Tur { Eklendi, Duzeltildi, Silindi, GeriYuklendi };
        Tur tur = Tur::Eklendi;
        qint64 kimlik = -1;    // the article's number
        qint64 copSira = -1;   // its row in the trash, while it is there
        QString baslik;        // of one article changed alone
        std::optional<Makale> once, sonra;   // an edit's two versions
    };
    virtual const std::vector<Degisiklik> *Degisiklikler() { return nullptr; }
    // The articles by number to the trash, and trash rows back, in one
    // transaction each: the rows or numbers they now have, -1 for one
    // that is no longer there.
    virtual std::vector<qint64> KimlikleriCopeTasi(const std::vector<qint64> &kimlikler) { return std::vector<qint64>(kimlikler.size(), -1); }
    virtual std::vector<qint64> CoptenGeriAl(const std::vector<qint64> &siralar) { return std::vector<qint64>(siralar.size(), -1); }
    // One article by number; false when it is no longer there.
    virtual bool KimlikleGuncelle(qint64 kimlik, const Makale &yeni) { (void)kimlik; (void)yeni; return false; }

    // Whether this connection may change the collection.
    virtual bool Yazilabilir() { return true; }
    // A collection that other copies work on at the same time, and whether
    // it can be reached now.
    virtual bool Paylasilan() const { return false; }
    virtual bool Bagli() const { return true; }
    // Called on the window's thread when another copy changed the
    // collection, and when the connection was lost (false) or is back.
    virtual void DegisinceCagir(std::function<void()>) {}
    virtual void BaglantiDegisinceCagir(std::function<void(bool)>) {}
};
