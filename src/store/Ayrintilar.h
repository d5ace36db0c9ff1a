#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringView>
#include <utility>

// The rest of a record, beside its five fields: a JSON object of the keys
// below, stored as compact text. The type is a CSL type name, the one
// vocabulary every format maps to; what a source file carries beyond
// these stays under its format's key ("bib", "ris"), field by field, and
// goes back into that format as it came.
namespace Ayrintilar {
inline constexpr const char *Tur = "tur";                 // "article-journal", "book", "chapter"...
inline constexpr const char *Cilt = "cilt";               // volume
inline constexpr const char *Sayi = "sayi";               // issue
inline constexpr const char *Sayfalar = "sayfalar";       // "1735-1780"
inline constexpr const char *Doi = "doi";
inline constexpr const char *Url = "url";
inline constexpr const char *Erisim = "erisim";           // when the URL was read
inline constexpr const char *Isbn = "isbn";
inline constexpr const char *Issn = "issn";
inline constexpr const char *Yayinevi = "yayinevi";
inline constexpr const char *Sehir = "sehir";             // the publisher's
inline constexpr const char *Dil = "dil";                 // as the source names it: "turkish", "tr", "en"
inline constexpr const char *AnahtarSozcukler = "anahtarSozcukler";
inline constexpr const char *Not = "not";
// Persons, written as the author field writes them ("Ad Soyad, {Kurum}").
inline constexpr const char *Editorler = "editorler";
inline constexpr const char *Cevirmenler = "cevirmenler";
inline constexpr const char *Nitelik = "nitelik";         // a thesis's degree, a report's kind: "Doktora tezi"
inline constexpr const char *IkinciBaslik = "ikinciBaslik"; // the title in the record's other language
inline constexpr const char *Enstitu = "enstitu";         // a thesis's, within its university
inline constexpr const char *Danisman = "danisman";       // a thesis's advisor
inline constexpr const char *Bib = "bib";
inline constexpr const char *Ris = "ris";

inline constexpr const char *Csl = "csl";
inline constexpr const char *EndNote = "endnote";
inline constexpr const char *Wos = "wos";

// The keys above that CSL has a variable for, under its name: what a
// citation hands pandoc and a CSL-JSON file carries.
inline constexpr std::pair<const char *, const char *> CslAnlamlari[] = {
    {Cilt, "volume"}, {Sayi, "issue"}, {Sayfalar, "page"},   {Doi, "DOI"},           {Url, "URL"},
    {Isbn, "ISBN"},   {Issn, "ISSN"},  {Yayinevi, "publisher"}, {Sehir, "publisher-place"}, {Nitelik, "genre"},
};
// The persons beside the authors, under their CSL names (biblatex's are the same).
inline constexpr std::pair<const char *, const char *> CslKisileri[] = {{Editorler, "editor"}, {Cevirmenler, "translator"}};

// Empty for none, or for text that is not such an object.
QJsonObject Coz(QStringView json);
// Compact, its keys in order; empty for an empty object.
QString Yaz(const QJsonObject &o);

// The CSL type of a biblatex entry type and of a RIS TY code, and back;
// empty when there is none ("article" for biblatex, "JOUR" for RIS then).
QString BibdenTur(const QString &bibTuru);
QString BibTuru(const QString &tur);
QString RistenTur(const QString &ty);
QString RisTuru(const QString &tur);
}
