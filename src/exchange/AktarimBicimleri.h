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
namespace AktarimBicimleri {

// The five fields by their names in the import options and in the
// column map: yazar, baslik, metin, yer, tarih.
inline const QStringList AlanAdlari = {QStringLiteral("yazar"), QStringLiteral("baslik"), QStringLiteral("metin"),
                                       QStringLiteral("yer"), QStringLiteral("tarih")};
QString &Alan(Makale &m, const QString &ad);

// CSV: RFC 4180, UTF-8 with a BOM, CRLF between records, the column names
// as the header. Line breaks inside a field stay as they are.
// Each writer appends one record to `çıktı`.
QByteArray CsvBasligi();
void CsvKaydi(const MakaleBaytlari &m, QByteArray &cikti);

// BibTeX: one @article, under a key not given before in the same file.
struct BibAnahtarlari {
    QSet<QString> verilen;
    QHash<QString, int> sonEk;   // per stem, the suffix to try next: equal stems stay cheap
};
void BibKaydi(const MakaleBaytlari &m, BibAnahtarlari &anahtarlar, QByteArray &cikti);
// RIS: one JOUR record ending in ER.
void RisKaydi(const MakaleBaytlari &m, QByteArray &cikti);

// CSL-JSON: an array of items, each on a line of its own. The first
// record opens the array; the end closes it (or writes an empty one).
void CslKaydi(const MakaleBaytlari &m, BibAnahtarlari &anahtarlar, bool ilk, QByteArray &cikti);
QByteArray CslJsonSonu(qint64 yazilan);

// What a reader hands over: the record's number as the user sees it
// (a spreadsheet's row, or the n-th entry), the article, and how far into
// the file it is. A reader fills only the fields that its record has.
struct Kayit {
    qint64 sira = 0;
    Makale makale;
    qint64 konum = 0;
    qint64 toplam = 0;   // where konum ends: the file's size, or the rows
    QString sorun;   // why the record cannot be taken at all, when it cannot
    QString sorunGrubu;   // the cause shared with others like it; else the sorun
    QString ad;      // how the report names it, when not by its number: a key
    QString tur;     // what it is when not an article: "kitap", "bildiri"
};
using Alici = std::function<void(const Kayit &)>;

// Whether bytes are well-formed UTF-8.
bool GecerliUtf8(std::string_view veri);
// `yer`, or the first place after it where a character of UTF-8 may begin
// (past at most three continuation bytes): where bytes can be cut in two.
size_t KarakterBasi(std::string_view veri, size_t yer);
// The evidence for and against UTF-8 in bytes that are not all of it: the
// characters of several bytes that are well-formed, the bytes that are not
// (a broken sequence counts once), the lines read (the newlines, plus one)
// and the lines of the first few broken ones.
struct Utf8Sayimi {
    qint64 cokBaytli = 0, bozuk = 0, satir = 1;
    std::vector<qint64> bozukSatirlar;
};
Utf8Sayimi Utf8Say(std::string_view veri, qint64 ilkSatir = 1, size_t ornek = 5);

// A text file's bytes as the readers take them: UTF-8 when `utf8` (a mark
// at the start is dropped), else the Turkish code page. Text saved as
// UTF-16 is turned into UTF-8 before it comes here.
struct Baytlar {
    std::string_view veri;
    bool utf8 = true;
    // A reader that looked ahead through bytes it will not need soon says
    // so: a mapped file gives their memory back.
    std::function<void(size_t bas, size_t son)> gerekmiyor;
};
inline Baytlar BaytlariTani(std::string_view veri)
{
    return {veri, GecerliUtf8(veri), {}};
}

// The readers throw a Hata naming the file when it is not of the format.
// `alanlar` maps field names to the CSV's own column names (else the
// usual names are looked for in the header).
void CsvOku(const Baytlar &baytlar, const QString &dosya, const QMap<QString, QString> &alanlar, const Alici &al);
void BibOku(const Baytlar &baytlar, const QString &dosya, const Alici &al);
void RisOku(const Baytlar &baytlar, const QString &dosya, const Alici &al);
void CslJsonOku(const Baytlar &baytlar, const QString &dosya, const Alici &al);
void EndNoteXmlOku(const Baytlar &baytlar, const QString &dosya, const Alici &al);
// Web of Science's plain text ("FN", a tag a line) and tab-delimited exports.
void WosOku(const Baytlar &baytlar, const QString &dosya, const Alici &al);
}
