#pragma once
#include "store/Makale.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class MakaleDeposu;

// Articles into the collection from a Jet database, CSV, BibTeX, RIS,
// CSL-JSON, EndNote XML or Web of Science file, and out of it into CSV,
// BibTeX, RIS and CSL-JSON. The format is the file's
// extension.
namespace Aktarim {
enum class Bicim { Jet, Csv, BibTeX, Ris, CslJson, EndNoteXml, Wos };
std::optional<Bicim> Uzantidan(const QString &dosya);

struct Secenekler {
    QString tablo;                   // Jet: the table; empty: the usual one
    QMap<QString, QString> alanlar;  // field name -> column name
    int kodSayfasi = 1254;           // Jet 3 text
    bool zorla = false;              // over-long texts cut to fit, not left out
    bool yalnizMetinli = false;      // records without a body left out
    bool yalnizMakaleler = false;    // books, papers and the like left out
    // Records that look like one already stored or read before them (the
    // same DOI, or the same title, first author's surname and year) taken
    // too; else left out and counted.
    bool yinelenenleriAl = false;
};
// "yazar=A,baslik=B,..." as a column map; throws on an unknown field.
QMap<QString, QString> AlanlariCozumle(const QString &metin);

// One record left out or cut: where, what happened, why. Records are
// told of in groups of the same cause.
struct Bildirim {
    QString yer;     // "12. satır", "'knuth84' girdisi (40. satır)"
    QString olay;    // "alınmadı", "kesildi"
    QString neden;   // this record's cause, with its figures
    QString grup;    // the cause that records share
    // "12. satır alınmadı: yazar adı boş."; in the future tense ("alınmayacak")
    // for a preview.
    QString Satir(bool gelecek = false) const;
    QString Olay(bool gelecek) const;
};
struct Sonuc {
    qint64 okunan = 0;
    qint64 eklenen = 0;
    qint64 atlanan = 0;      // equal in every field to a stored one
    qint64 yinelenen = 0;    // the same article as another, by the rule above
    qint64 alinmayan = 0;    // broke a field rule
    qint64 kesilen = 0;      // cut to fit, with zorla
    qint64 metinsiz = 0;     // taken with an empty body
    // Records other than articles by kind ("kitap", "bildiri"): taken, and
    // left out by yalnızMakaleler.
    std::map<QString, qint64> turler, alinmayanTurler;
    std::vector<Bildirim> bildirimler;
    // Each record left out by yalnızMakaleler, by its kind.
    std::vector<Bildirim> turBildirimleri;
    // How the text was read when not as plain UTF-8 ("UTF-16", "Windows-1254"),
    // and the bytes of a UTF-8 file that were not UTF-8 (each read as U+FFFD),
    // with the lines of the first few.
    QString kodlama;
    qint64 bozukBayt = 0;
    std::vector<qint64> bozukBaytSatirlari;
    QStringList Satirlar(bool gelecek = false) const;   // every record named, in the order read
};
// Called now and then with the work done and the whole; false stops the
// work, which then changes nothing and throws (KullanıcıKesti).
using Ilerleme = std::function<bool(qint64 yapilan, qint64 toplam)>;

// All of it in one transaction: a failure or a stop adds nothing.
Sonuc IceAktar(MakaleDeposu &depo, const QString &dosya, const Secenekler &secenekler, const Ilerleme &ilerleme = {});
// The first `satır` records that would be stored, as they would be, and
// what was told of the records read up to them; nothing is written.
struct Onizleme {
    std::vector<Makale> makaleler;
    Sonuc sonuc;
    bool hepsi = false;   // the file holds no more
};
Onizleme Onizle(const QString &dosya, const Secenekler &secenekler, int satir = 20);
// Writes every article, in the collection's order; returns how many.
qint64 DisaAktar(MakaleDeposu &depo, const QString &dosya, const Ilerleme &ilerleme = {});
// The closing report of an import, in Turkish: the counts, then each cause
// with how many records it kept out and at most `örnek` of them.
QString Ozet(const Sonuc &sonuc, int ornek = 3);
// Every record told of, a line each, in a new file in the user's state
// folder ($XDG_STATE_HOME/Dervana); its path, or empty when there is none.
QString RaporuYaz(const Sonuc &sonuc);
QString DisaAktarmaOzeti(qint64 sayi, const QString &dosya);
}
