#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class JetDeseni;

// The search index of the bodies: what it holds of each body, and what it
// is asked for a pattern.
namespace MetinDizini {
// An index of the three-letter runs of each body folded under Turkish
// rules: each distinct run of three letters or digits is one word. It only
// narrows the candidates; the exact matcher decides. It holds no text of
// its own (contentless), no positions, and no run that crosses a space or
// a mark, so it stays small.
inline constexpr const char *Sema =
    "CREATE VIRTUAL TABLE MakaleDizini USING fts5(Metin, content='', tokenize='ascii', detail=none)";
// What earlier versions made: every three characters. Rebuilt as above.
inline constexpr const char *EskiSema =
    "CREATE VIRTUAL TABLE MakaleDizini USING fts5(Metin, content='', tokenize='trigram case_sensitive 1', detail=none)";

// The words the index holds for a body: its distinct runs, in the order
// first met, so the same body always gives the same words (a contentless
// index forgets a row only when given them again).
QByteArray Sozcukler(const QString &govde);
// How many bodies of a sample hold each run: what a query may expect of
// a run without reading its list. A run held by most bodies narrows
// little and costs a long list; a query leaves it out.
class Sikliklar {
public:
    explicit Sikliklar(const std::vector<QString> &ornekler);
    // The share of bodies expected to hold the run; never zero.
    double Pay(quint64 uclu) const;
    size_t Ornek() const { return ornek_; }

private:
    // Open and flat, the run as its own key (no run is 0): the sample is
    // counted at a collection's first search, where a node for each run
    // cost more than the search itself.
    struct Giris {
        quint64 uclu = 0;
        quint32 sayi = 0;
        quint32 sonOrnek = 0;   // the last body that counted it, plus one
    };
    std::vector<Giris> tablo_;
    size_t dolu_ = 0;
    size_t ornek_ = 0;
    Giris &Yeri(quint64 uclu);
    const Giris *Bul(quint64 uclu) const;
};

// Every run of three letters in a plain part of the pattern must stand in
// a matching body: the index's query for those bodies, empty when the
// pattern has no such run (every body is then a candidate).
// A pattern that ignores the Turkish marks asks for each run in all its
// marked spellings. With a sample of `satır` bodies' runs, the query asks
// only for the runs that narrow more than they cost.
QByteArray Sorgu(const JetDeseni &desen, const Sikliklar *siklik = nullptr, qint64 satir = 0);
// The same for texts that must each stand in a body (folded; without
// their marks when `harfsiz`).
QByteArray Sorgu(const QStringList &parcalar, bool harfsiz, const Sikliklar *siklik = nullptr, qint64 satir = 0);
}
