#pragma once
#include "store/Makale.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <vector>

// Citations in the styles of the Citation Style Language, rendered by
// pandoc's citeproc from the installed styles. An article is one item of
// type article-journal.
namespace CslAtif {
// An installed style: its title and its file.
struct Bicim {
    QString ad;
    QString dosya;
};
// Where the styles are looked for (DERVANA_CSL_KLASORU for tests).
QString StilKlasoru();
QString Pandoc();   // the program, empty when it is not installed
// The styles journals ask for most, those installed: ISNAD 2 with notes
// and in text, APA 7, Chicago both ways, MLA 9, IEEE.
std::vector<Bicim> OnerilenBicimler();
// Every installed style, by its title in Turkish order.
std::vector<Bicim> TumBicimler();
// A style by its file's name ("isnad-dipnotlu") among the installed ones,
// or by the path of a .csl file; empty when there is no such file.
QString BicimYolu(const QString &ad);
// A style's title, or its file's name when it has none.
QString Basligi(const QString &stilDosyasi);
// The program's own form of a citation: authors, the quoted title, the
// place and the date.
QString KendiBicimi(const Makale &makale);
// Whether citations of the style are notes.
bool DipnotluMu(const QString &stilDosyasi);

// `cumleDuzeni`: the style writes titles in sentence case (APA).
QJsonObject Oge(const Makale &makale, const QString &kimlik, bool cumleDuzeni = false);
// A title stored in capitals (the add window's rule, some databases'
// exports) in the case the style asks: sentence case, or Turkish title
// case with its conjunctions small. A title in mixed case stays as it is.
QString AtifBasligi(const QString &baslik, bool cumleDuzeni);

struct Atif {
    QString kaynakca;   // the bibliography's entry, HTML
    QString metinIci;   // the in-text citation or the footnote, HTML
    bool dipnot = false;
};
// Throws Hata with pandoc's first line of error, or when it takes too long.
Atif Olustur(const Makale &makale, const QString &stilDosyasi);

// The bibliography of the articles, sorted as the style sorts (in the
// program's own form when the style is empty), written to
// `hedef` as .odt, .docx, .html or .txt (by its suffix), replacing it
// whole. `devam` is asked now and then while pandoc works; false stops it
// and nothing is written. Returns false when stopped.
bool KaynakcaYaz(const std::vector<Makale> &makaleler, const QString &stilDosyasi, const QString &hedef,
                 const std::function<bool()> &devam = {});
// The suffixes a bibliography can be written as.
bool YazilabilirUzanti(const QString &dosya);

QString DuzMetin(const QString &html);
// The clipboard's HTML for a fragment: what a word processor pastes.
QByteArray PanoHtml(const QString &html);
}
