#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class MakaleDeposu;

// Articles into the collection from a Jet database, CSV, BibTeX or RIS
// file, and out of it into the last three. The format is the file's
// extension.
namespace Aktarım {
enum class Biçim { Jet, Csv, BibTeX, Ris };
std::optional<Biçim> Uzantıdan(const QString &dosya);

struct Seçenekler {
    QString tablo;                   // Jet: the table; empty: the usual one
    QMap<QString, QString> alanlar;  // field name -> column name
    int kodSayfası = 1254;           // Jet 3 text
    bool zorla = false;              // over-long texts cut to fit, not left out
};
// "yazar=A,baslik=B,..." as a column map; throws on an unknown field.
QMap<QString, QString> AlanlarıÇözümle(const QString &metin);

struct Sonuç {
    qint64 okunan = 0;
    qint64 eklenen = 0;
    qint64 atlanan = 0;      // equal in all five fields to a stored one
    qint64 alınmayan = 0;    // broke a field rule
    qint64 kesilen = 0;      // cut to fit, with zorla
    QStringList bildirimler; // one line per record left out or cut
};
// Called now and then with the work done and the whole; false stops the
// work, which then changes nothing and throws (KullanıcıKesti).
using İlerleme = std::function<bool(qint64 yapılan, qint64 toplam)>;

// All of it in one transaction: a failure or a stop adds nothing.
Sonuç İçeAktar(MakaleDeposu &depo, const QString &dosya, const Seçenekler &seçenekler, const İlerleme &ilerleme = {});
// Writes every article, in the collection's order; returns how many.
qint64 DışaAktar(MakaleDeposu &depo, const QString &dosya, const İlerleme &ilerleme = {});
// The closing report of an import, in Turkish, at most `satır` lines of
// the rows' notes.
QString Özet(const Sonuç &sonuç, int satır = 20);
QString DışaAktarmaÖzeti(qint64 sayı, const QString &dosya);
}
