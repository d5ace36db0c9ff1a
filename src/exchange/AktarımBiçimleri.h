#pragma once
#include "store/Makale.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>
#include <set>
#include <string_view>

// Articles as CSV, BibTeX (biblatex) and RIS text: one record at a time
// to write, and whole files (as bytes) to read.
namespace AktarımBiçimleri {

// The five fields by their names in the import options and in the
// column map: yazar, baslik, metin, yer, tarih.
inline const QStringList AlanAdları = {QStringLiteral("yazar"), QStringLiteral("baslik"), QStringLiteral("metin"),
                                       QStringLiteral("yer"), QStringLiteral("tarih")};
QString &Alan(Makale &m, const QString &ad);

// CSV: RFC 4180, UTF-8 with a BOM, CRLF between records, the column names
// as the header. Line breaks inside a field stay as they are.
QByteArray CsvBaşlığı();
QByteArray CsvKaydı(const Makale &m);

// BibTeX: one @article; `kullanılan` keeps the keys unique.
QByteArray BibKaydı(const Makale &m, std::set<QString> &kullanılan);
// RIS: one JOUR record ending in ER.
QByteArray RisKaydı(const Makale &m);

// What a reader hands over: the record's number as the user sees it
// (a spreadsheet's row, or the n-th entry), the article, and how far into
// the file it is. A reader fills only the fields that its record has.
struct Kayıt {
    qint64 sıra = 0;
    Makale makale;
    qint64 konum = 0;
    qint64 toplam = 0;   // where konum ends: the file's size, or the rows
    QString sorun;   // why the record cannot be taken at all, when it cannot
    QString sorunGrubu;   // the cause shared with others like it; else the sorun
    QString ad;      // how the report names it, when not by its number: a key
    QString tür;     // what it is when not an article: "kitap", "bildiri"
};
using Alıcı = std::function<void(const Kayıt &)>;

// The readers throw a Hata naming the file when it is not of the format.
// `alanlar` maps field names to the CSV's own column names (else the
// usual names are looked for in the header).
void CsvOku(std::string_view veri, const QString &dosya, const QMap<QString, QString> &alanlar, const Alıcı &al);
void BibOku(std::string_view veri, const QString &dosya, const Alıcı &al);
void RisOku(std::string_view veri, const QString &dosya, const Alıcı &al);

// Text as UTF-8 when it is valid UTF-8 (a BOM is dropped), else as the
// Turkish code page.
bool GeçerliUtf8(std::string_view veri);
}
