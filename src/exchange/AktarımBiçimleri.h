#pragma once
#include "store/Makale.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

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
// Each writer appends one record to `çıktı`.
QByteArray CsvBaşlığı();
void CsvKaydı(const MakaleBaytları &m, QByteArray &çıktı);

// BibTeX: one @article, under a key not given before in the same file.
struct BibAnahtarları {
    QSet<QString> verilen;
    QHash<QString, int> sonEk;   // per stem, the suffix to try next: equal stems stay cheap
};
void BibKaydı(const MakaleBaytları &m, BibAnahtarları &anahtarlar, QByteArray &çıktı);
// RIS: one JOUR record ending in ER.
void RisKaydı(const MakaleBaytları &m, QByteArray &çıktı);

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

// Whether bytes are well-formed UTF-8.
bool GeçerliUtf8(std::string_view veri);
// `yer`, or the first place after it where a character of UTF-8 may begin
// (past at most three continuation bytes): where bytes can be cut in two.
size_t KarakterBaşı(std::string_view veri, size_t yer);
// The evidence for and against UTF-8 in bytes that are not all of it: the
// characters of several bytes that are well-formed, the bytes that are not
// (a broken sequence counts once), the lines read (the newlines, plus one)
// and the lines of the first few broken ones.
struct Utf8Sayımı {
    qint64 çokBaytlı = 0, bozuk = 0, satır = 1;
    std::vector<qint64> bozukSatırlar;
};
Utf8Sayımı Utf8Say(std::string_view veri, qint64 ilkSatır = 1, size_t örnek = 5);

// A text file's bytes as the readers take them: UTF-8 when `utf8` (a mark
// at the start is dropped), else the Turkish code page. Text saved as
// UTF-16 is turned into UTF-8 before it comes here.
struct Baytlar {
    std::string_view veri;
    bool utf8 = true;
    // A reader that looked ahead through bytes it will not need soon says
    // so: a mapped file gives their memory back.
    std::function<void(size_t baş, size_t son)> gerekmiyor;
};
inline Baytlar BaytlarıTanı(std::string_view veri)
{
    return {veri, GeçerliUtf8(veri), {}};
}

// The readers throw a Hata naming the file when it is not of the format.
// `alanlar` maps field names to the CSV's own column names (else the
// usual names are looked for in the header).
void CsvOku(const Baytlar &baytlar, const QString &dosya, const QMap<QString, QString> &alanlar, const Alıcı &al);
void BibOku(const Baytlar &baytlar, const QString &dosya, const Alıcı &al);
void RisOku(const Baytlar &baytlar, const QString &dosya, const Alıcı &al);
}
