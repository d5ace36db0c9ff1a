#pragma once
#include "search/TürkçeSözcükler.h"
#include "store/Makale.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct YazarVeBaşlık {
    QString yazar;
    QString başlık;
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
    virtual void YazarlarıGez(const std::function<void(std::string_view)> &her) = 0;
    virtual QStringList YazarlarSırasız() = 0;   // distinct, in the store's order
    virtual QStringList YazarınBaşlıkları(const QString &yazar) = 0;
    virtual std::optional<Makale> BaşlığaGöre(const QString &başlık, const QString &yazar = QString()) = 0;
    // Every article's number in title order (equal titles in the order
    // stored), and one article's author and title: for a list too long to
    // hold its titles.
    virtual std::vector<qint64> BaşlıkSırasındakiKimlikler() = 0;
    virtual std::optional<YazarVeBaşlık> KimliğinBaşlığı(qint64 kimlik) = 0;
    // Authors and titles, in Turkish title order, of the articles whose text
    // holds the word as Jet's LIKE reads it (wildcards keep their meaning),
    // case ignored.
    virtual std::vector<YazarVeBaşlık> MetniİçerenMakaleler(const QString &desen) = 0;
    // The same under the Turkish modes (marks ignored, suffixes counted).
    virtual std::vector<YazarVeBaşlık> MetniİçerenMakaleler(const QString &desen, TürkçeSözcükler::Kip kip) = 0;
    // True once after the opening or a search found the search index
    // damaged and rebuilt it.
    virtual bool DizinOnarıldı() = 0;
    virtual qint64 MakaleSayısı() = 0;

    virtual void Ekle(const Makale &makale) = 0;
    // Change or remove the first article with that title; false when none has it.
    virtual bool BaşlığaGöreGüncelle(const QString &başlık, const Makale &yeni, const QString &yazar = QString()) = 0;
    virtual bool BaşlığaGöreSil(const QString &başlık, const QString &yazar = QString()) = 0;
    // Every article, in the order they were added, as stored.
    virtual void HepsiniGez(const std::function<void(const MakaleBaytları &)> &her) = 0;

    // Adds articles in one transaction, each skipped when a stored one
    // equals it in all five fields; nothing stays unless it is committed.
    class TopluEkleyici {
    public:
        virtual ~TopluEkleyici() = default;
        virtual bool Ekle(const Makale &m) = 0;   // false: an equal one is stored
        virtual void Onayla() = 0;
    };
    virtual std::unique_ptr<TopluEkleyici> TopluEkleyiciAç() = 0;
};
