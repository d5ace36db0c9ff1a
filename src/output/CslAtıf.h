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
namespace CslAtıf {
// An installed style: its title and its file.
struct Biçim {
    QString ad;
    QString dosya;
};
// Where the styles are looked for (DERVANA_CSL_KLASORU for tests).
QString StilKlasörü();
QString Pandoc();   // the program, empty when it is not installed
// The styles journals ask for most, those installed: ISNAD 2 with notes
// and in text, APA 7, Chicago both ways, MLA 9, IEEE.
std::vector<Biçim> ÖnerilenBiçimler();
// Every installed style, by its title in Turkish order.
std::vector<Biçim> TümBiçimler();
// A style by its file's name ("isnad-dipnotlu") among the installed ones,
// or by the path of a .csl file; empty when there is no such file.
QString BiçimYolu(const QString &ad);
// A style's title, or its file's name when it has none.
QString Başlığı(const QString &stilDosyası);
// The program's own form of a citation: authors, the quoted title, the
// place and the date.
QString KendiBiçimi(const Makale &makale);
// Whether citations of the style are notes.
bool DipnotluMu(const QString &stilDosyası);

QJsonObject Öğe(const Makale &makale, const QString &kimlik);

struct Atıf {
    QString kaynakça;   // the bibliography's entry, HTML
    QString metinİçi;   // the in-text citation or the footnote, HTML
    bool dipnot = false;
};
// Throws Hata with pandoc's first line of error, or when it takes too long.
Atıf Oluştur(const Makale &makale, const QString &stilDosyası);

// The bibliography of the articles, sorted as the style sorts (in the
// program's own form when the style is empty), written to
// `hedef` as .odt, .docx, .html or .txt (by its suffix), replacing it
// whole. `devam` is asked now and then while pandoc works; false stops it
// and nothing is written. Returns false when stopped.
bool KaynakçaYaz(const std::vector<Makale> &makaleler, const QString &stilDosyası, const QString &hedef,
                 const std::function<bool()> &devam = {});
// The suffixes a bibliography can be written as.
bool YazılabilirUzantı(const QString &dosya);

QString DüzMetin(const QString &html);
// The clipboard's HTML for a fragment: what a word processor pastes.
QByteArray PanoHtml(const QString &html);
}
