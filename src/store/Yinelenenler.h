#pragma once
#include "store/MakaleDeposu.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

// The same article twice, as reference managers tell it: the same DOI;
// else the same title (case, marks and punctuation aside), the first
// author's surname and year, unless both carry DOIs that differ. Titles
// a small edit apart by the same first author are only alike.
namespace Yinelenenler {

// A record's DOI (without its prefix) and its key of title, surname and year.
struct Anahtar {
    QString doi, baslik;
};
Anahtar Anahtarlar(const Makale &m);

// The records seen so far, for an import that leaves duplicates out.
class Kume {
public:
    void Ekle(const MakaleBaytlari &m) { Ekle(Anahtarlar(m.Kunye())); }
    void Ekle(const Anahtar &a);
    bool Var(const Anahtar &a) const;

private:
    QSet<QString> doilar_;
    QMultiHash<QString, QString> basliklar_;   // the key, with each DOI under it
};

struct Uye {
    qint64 kimlik = -1;
    Makale kunye;   // of its body only the first character
};
struct Grup {
    enum class Neden { Doi, Baslik, Benzer } neden = Neden::Doi;
    std::vector<Uye> uyeler;   // in the order stored
};
// Every group of the collection: the certain ones first, then the alike.
std::vector<Grup> Bul(MakaleDeposu &depo);

// Which record of a group is kept.
enum class Kural { EnDolu, EnEski, EnYeni };
std::optional<Kural> KuralAdi(const QString &ad);   // "en-dolu", "en-eski", "en-yeni"
size_t Tutulacak(const Grup &grup, Kural kural);
// The kept record with each of its empty fields (and keys of its record)
// filled from the others in their order; nothing of its own is replaced.
Makale Birlesik(const Makale &tutulan, const std::vector<Makale> &digerleri);
}
