// How much of what other reference managers export comes in, and whether
// it agrees with what pandoc reads from the same file: files shaped as
// Zotero, JabRef, DBLP, arXiv, IEEE Xplore, Scopus, Mendeley and Web of
// Science write them, made here from a seeded generator.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace {

struct Kisi {
    QString ad, soyad;
};

// All randomness runs through the one engine r_, so each draw shifts every later one. Adding,
// dropping or moving a draw changes the rest of the output for the same seed.
class Uretici {
public:
    explicit Uretici(unsigned tohum) : r_(tohum) {}
    // Both ends are included: Sayi(1, 4) can give 1, 2, 3 or 4. The lower bound must not exceed
    // the upper.
    int Sayi(int en, int ust) { return std::uniform_int_distribution<int>(en, ust)(r_); }
    bool Olasilik(double p) { return std::uniform_real_distribution<double>(0, 1)(r_) < p; }
    // The vector must not be empty, or the range would be 0 to -1. The result refers into the
    // vector itself, which is why the lists handed to it here are static.
    template <typename T> const T &Sec(const std::vector<T> &v) { return v[size_t(Sayi(0, int(v.size()) - 1))]; }

    // Gives one to four people. A draw whose surname is already taken is dropped and not repeated,
    // so three draws of Kaya, Wang, Kaya give two people. The first draw is always kept, so the
    // list is never empty.
    std::vector<Kisi> Kisiler()
    {
        static const std::vector<QString> adlar = {u"Ayşe"_qs, u"Mehmet"_qs, u"Çağrı"_qs, u"İsmet"_qs, u"Jürgen"_qs, u"Sepp"_qs,
                                                   u"Ashish"_qs, u"Noam"_qs, u"María José"_qs, u"François"_qs, u"Li"_qs, u"Olga"_qs};
        static const std::vector<QString> soyadlar = {u"Yılmaz"_qs, u"Öztürk"_qs, u"Işık"_qs, u"Şahin"_qs, u"Schmidhuber"_qs,
                                                      u"Hochreiter"_qs, u"Vaswani"_qs, u"Shazeer"_qs, u"García"_qs, u"Müller"_qs,
                                                      u"Dubois"_qs, u"Wang"_qs, u"Ivanova"_qs, u"Kaya"_qs};
        std::vector<Kisi> k;
        // No one twice in a record, as no real record lists them.
        for (int i = Sayi(1, 4); i > 0; --i)
            if (Kisi p{Sec(adlar), Sec(soyadlar)};
                std::none_of(k.begin(), k.end(), [&](const Kisi &o) { return o.soyad == p.soyad; }))
                k.push_back(p);
        return k;
    }
    // Words may repeat within a title. The running number at the end is what makes each title
    // unique across the whole run, and KayitUyumu relies on that to pair records by title.
    QString Baslik()
    {
        static const std::vector<QString> sozler = {u"learning"_qs, u"memory"_qs, u"bridges"_qs, u"Ottoman"_qs, u"köprüler"_qs,
                                                    u"networks"_qs, u"attention"_qs, u"analysis"_qs, u"models"_qs, u"Türkiye'de"_qs,
                                                    u"structural"_qs, u"loads"_qs, u"time"_qs, u"series"_qs, u"survey"_qs, u"deep"_qs};
        QStringList s;
        for (int i = Sayi(3, 9); i > 0; --i)
            s << Sec(sozler);
        // There are at least three words, so front() exists.
        s.front()[0] = s.front()[0].toUpper();
        // The number survives Duz, which drops only the spaces: "Deep time loads 17" becomes
        // "deeptimeloads17", still distinct from every other title.
        return s.join(u' ') + QStringLiteral(" %1").arg(++sayac_);
    }
    QString Dergi()
    {
        static const std::vector<QString> d = {u"Neural Computation"_qs, u"Belleten"_qs, u"Journal of Structural Engineering"_qs,
                                               u"Tarih Dergisi"_qs, u"Physical Review Letters"_qs, u"Bilig"_qs};
        return Sec(d);
    }
    // Two of the names hold a year together with a slash, or with a comma and parentheses. Duz
    // removes the punctuation before the comparison but keeps the digits.
    QString Bildiriler()
    {
        static const std::vector<QString> d = {
            u"Proceedings of the 2021 IEEE/CVF International Conference on Computer Vision and Pattern Recognition Workshops"_qs,
            u"Advances in Neural Information Processing Systems"_qs,
            u"2019 International Conference on Structural Engineering, Mechanics and Computation (SEMC 2019)"_qs};
        return Sec(d);
    }

private:
    std::mt19937 r_;
    int sayac_ = 0;
};

// Gives the program's standard output as text. Exit code and error output are not passed on: a
// program that cannot start yields an empty string, which the callers then parse into an empty
// array and count as no records.
QString Kos(const QString &program, const QStringList &arg, const QByteArray &girdi = {})
{
    QProcess p;
    p.start(program, arg);
    p.write(girdi);
    // Closing the channel marks the end of input; a program that reads standard input to its end
    // would otherwise go on waiting.
    p.closeWriteChannel();
    // The limit is ten minutes, in milliseconds. After it, whatever has been written so far is
    // returned.
    p.waitForFinished(600000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reduces a text to its lower-case letters and digits, so that two readings differing only in
// case, spacing or punctuation count as equal: "Türkiye'de" and "türkiye de" both give
// "türkiyede".
QString Duz(QString s)
{
    // Composing comes first because a separate combining mark is no letter and would be dropped
    // below: "u" plus a combining diaeresis would end as "u" and not match "ü".
    s = s.normalized(QString::NormalizationForm_C).toLower();
    QString o;
    for (const QChar c : s)
        if (c.isLetterOrNumber())
            o += c;
    return o;
}

// The fields compared, each as a text: authors, title, container, year,
// volume, issue, pages, DOI.
QStringList Alanlar(const QJsonObject &o)
{
    // The order of the eight entries is fixed: KayitUyumu takes the title from index 1 and names
    // the entries by position. A missing field becomes an empty text, so the list keeps its
    // length.
    QStringList yazarlar;
    // Given names are left out of the comparison. The particle is put before the family name, so
    // "van" plus "Dijk" equals a family name of "van Dijk" once Duz has removed the space. An
    // institution kept as a literal is compared whole.
    for (const QJsonValue &v : o.value(QStringLiteral("author")).toArray()) {
        const QJsonObject k = v.toObject();
        yazarlar << Duz(k.contains(QStringLiteral("literal"))
                            ? k.value(QStringLiteral("literal")).toString()
                            : k.value(QStringLiteral("non-dropping-particle")).toString() + k.value(QStringLiteral("family")).toString());
    }
    // A number and a text of the same value must compare equal, so 12 and "12" both give "12".
    const auto metin = [&](const char *ad) {
        const QJsonValue v = o.value(QLatin1String(ad));
        return v.isDouble() ? QString::number(v.toInt()) : v.toString();
    };
    // Only the year of the first date is used; month and day are ignored. If any level is absent,
    // the chain falls through to an undefined value and the year is an empty text.
    const QJsonValue yil = o.value(QStringLiteral("issued")).toObject().value(QStringLiteral("date-parts")).toArray().at(0).toArray().at(0);
    // Page ranges may come with an en dash or a hyphen; both are brought to the hyphen, so "10–30"
    // equals "10-30".
    QString sayfa = metin("page");
    sayfa.replace(QChar(0x2013), u'-');
    // Volume, issue and pages are compared as they stand, without Duz, since punctuation matters
    // in them. The DOI is lower-cased because DOIs ignore case.
    return {yazarlar.join(u'|'), Duz(metin("title")), Duz(metin("container-title")), yil.isDouble() ? QString::number(yil.toInt()) : yil.toString(),
            metin("volume"), metin("issue"), sayfa, metin("DOI").toLower()};
}

struct Bicim {
    const char *ad;
    // File name inside the temporary folder. The importer is given only the path, not the format,
    // so the ending and the content are all it has to go by.
    const char *dosya;
    // The values "endx" and "isi" take the bibutils road too: the value with "2xml" added is the
    // program to run, as in endx2xml.
    const char *okuyucu;   // pandoc's input format, or "ris" for bibutils then pandoc
    // Returns the bytes of a whole file with the given number of records, drawing from the
    // generator passed in.
    std::function<QByteArray(Uretici &, int)> yaz;
};

// Writes "Yılmaz, Ayşe" or "Ayşe Yılmaz", joined by " and ". Without the comma BibTeX takes the
// last word as the surname, which works for "María José García" because every surname in the list
// is a single word.
QByteArray BibKisileri(const std::vector<Kisi> &k, bool virgullu)
{
    QStringList s;
    for (const Kisi &p : k)
        s << (virgullu ? QString(p.soyad + QStringLiteral(", ") + p.ad) : QString(p.ad + u' ' + p.soyad));
    return s.join(QStringLiteral(" and ")).toUtf8();
}

// One line per person, such as "AU  - Yılmaz, Ayşe". Each ends in a newline, so the caller can put
// the next tag straight after.
QByteArray RisKisileri(const char *etiket, const std::vector<Kisi> &k)
{
    QByteArray o;
    for (const Kisi &p : k)
        o += QByteArray(etiket) + "  - " + (p.soyad + QStringLiteral(", ") + p.ad).toUtf8() + "\n";
    return o;
}

// The generator is shared by all entries in turn, so the order of this table is part of the
// result: a new entry in the middle changes the contents of every file after it, while one at the
// end leaves the others as they were.
std::vector<Bicim> Bicimler()
{
    return {
        {"Zotero (biblatex)", "zotero.bib", "biblatex",
         [](Uretici &u, int n) {
             QByteArray o;
             for (int i = 0; i < n; ++i) {
                 const int yil = u.Sayi(1950, 2024);
                 // The month stops at 9 because the "0" before it is fixed, giving dates such as
                 // 1987-04. The langid, abstract and file fields are not among those compared.
                 o += "@article{z" + QByteArray::number(i) + ",\n  title = {" + u.Baslik().toUtf8() + "},\n  author = {" + BibKisileri(u.Kisiler(), true)
                      + "},\n  journaltitle = {" + u.Dergi().toUtf8() + "},\n  date = {" + QByteArray::number(yil) + "-0" + QByteArray::number(u.Sayi(1, 9))
                      + "},\n  volume = {" + QByteArray::number(u.Sayi(1, 90)) + "},\n  number = {" + QByteArray::number(u.Sayi(1, 12))
                      + "},\n  pages = {" + QByteArray::number(10 + i) + "--" + QByteArray::number(30 + i) + "},\n  doi = {10.1000/z." + QByteArray::number(i)
                      + "},\n  langid = {english},\n  abstract = {An abstract.},\n  file = {/home/u/Zotero/storage/" + QByteArray::number(i) + ".pdf},\n}\n\n";
             }
             return o;
         }},
        {"JabRef (BibTeX, LaTeX accents, month macros, bodies)", "jabref.bib", "bibtex",
         [](Uretici &u, int n) {
             QByteArray o = "% Encoding: UTF-8\n\n";
             static const char *aylar[] = {"jan", "feb", "mar", "apr", "may", "jun"};
             for (int i = 0; i < n; ++i) {
                 // Five kinds in rotation: 1 is a proceedings paper, 2 a book, and 0, 3 and 4 are
                 // articles, of which 3 has no personal author.
                 const int tur = i % 5;
                 // Odd records write the surname first with a comma, even ones the given name
                 // first, so both forms occur in one file.
                 QByteArray yazar = BibKisileri(u.Kisiler(), i % 2);
                 // Only these two lower-case letters become LaTeX accents; the rest stays UTF-8.
                 // One name can thus mix both: "Öztürk" becomes "Özt{\"u}rk".
                 yazar.replace("ü", "{\\\"u}").replace("ş", "{\\c{s}}");
                 // Replaces the people drawn above. Record 3 gets the institution and record 8
                 // "Anonymous". The inner braces keep the institution as one name; without them
                 // BibTeX would take "Organization" as the surname.
                 if (tur == 3)
                     yazar = i % 2 ? "{World Health Organization}" : "Anonymous";
                 // The second pair of braces around the title protects its capitals from being
                 // changed by a BibTeX style.
                 o += QByteArray(tur == 1 ? "@InProceedings{" : tur == 2 ? "@Book{" : "@Article{") + "j" + QByteArray::number(i) + ",\n  author = {" + yazar
                      + "},\n  title = {{" + u.Baslik().toUtf8() + "}},\n";
                 // A book gets no container and no volume, so for it those fields have nothing to
                 // be read from.
                 if (tur == 1)
                     o += "  booktitle = {" + u.Bildiriler().toUtf8() + "},\n";
                 else if (tur == 2)
                     o += "  publisher = {Springer},\n  address = {Cham},\n";
                 else
                     o += "  journal = {" + u.Dergi().toUtf8() + "},\n  volume = {" + QByteArray::number(u.Sayi(1, 40)) + "},\n";
                 // The month stands without braces because it is a macro name, not a text. The
                 // remainder by 6 keeps the index within the six names: record 8 gets "mar".
                 o += "  year = {" + QByteArray::number(u.Sayi(1900, 2024)) + "},\n  month = " + aylar[i % 6] + ",\n  pages = {"
                      + QByteArray::number(i + 1) + "--" + QByteArray::number(i + 9) + "},\n}\n\n";
             }
             return o;
         }},
        {"DBLP (crossref to the proceedings)", "dblp.bib", "bibtex",
         [](Uretici &u, int n) {
             QByteArray o;
             // The booktitle stands in the record itself. Names are in given-name-first order, and
             // the keys hold colons and slashes, as in DBLP:conf/x/K7.
             for (int i = 0; i < n; ++i)
                 o += "@inproceedings{DBLP:conf/x/K" + QByteArray::number(i) + ",\n  author       = {" + BibKisileri(u.Kisiler(), false)
                      + "},\n  title        = {" + u.Baslik().toUtf8() + "},\n  booktitle    = {" + u.Bildiriler().toUtf8()
                      + "},\n  pages        = {" + QByteArray::number(i + 1) + "--" + QByteArray::number(i + 12) + "},\n  year         = {"
                      + QByteArray::number(u.Sayi(1990, 2024)) + "},\n  doi          = {10.1109/X." + QByteArray::number(i)
                      + "},\n  timestamp    = {Mon, 01 Jan 2024 00:00:00 +0100},\n  biburl       = {https://dblp.org/rec/conf/x/K"
                      + QByteArray::number(i) + ".bib},\n  bibsource    = {dblp computer science bibliography, https://dblp.org}\n}\n\n";
             return o;
         }},
        {"arXiv (@misc, no journal)", "arxiv.bib", "bibtex",
         [](Uretici &u, int n) {
             QByteArray o;
             // Only author, title and year of the compared fields are written. Adding 10000 keeps
             // the last part of the eprint at five digits: record 7 gets 2101.10007.
             for (int i = 0; i < n; ++i)
                 o += "@misc{ax" + QByteArray::number(i) + ",\n      title={" + u.Baslik().toUtf8() + "},\n      author={" + BibKisileri(u.Kisiler(), false)
                      + "},\n      year={" + QByteArray::number(u.Sayi(2010, 2024)) + "},\n      eprint={2101." + QByteArray::number(10000 + i)
                      + "},\n      archivePrefix={arXiv},\n      primaryClass={cs.LG}\n}\n";
             return o;
         }},
        {"IEEE Xplore (RIS, long proceedings titles)", "ieee.ris", "ris",
         [](Uretici &u, int n) {
             QByteArray o;
             // RIS gives the first and last page in separate tags, so a reader has to join them:
             // record 4 has SP 5 and EP 10.
             for (int i = 0; i < n; ++i)
                 o += "TY  - CONF\nTI  - " + u.Baslik().toUtf8() + "\nT2  - " + u.Bildiriler().toUtf8() + "\nSP  - " + QByteArray::number(i + 1)
                      + "\nEP  - " + QByteArray::number(i + 6) + "\n" + RisKisileri("AU", u.Kisiler()) + "PY  - " + QByteArray::number(u.Sayi(1990, 2024))
                      + "\nKW  - learning\nDO  - 10.1109/ieee." + QByteArray::number(i) + "\nJO  - " + u.Bildiriler().toUtf8() + "\nER  - \n\n";
             return o;
         }},
        {"Scopus (RIS)", "scopus.ris", "ris",
         [](Uretici &u, int n) {
             QByteArray o;
             // The tags from UR to DB carry nothing that Alanlar compares; they are there for the
             // readers to get past.
             for (int i = 0; i < n; ++i)
                 o += "TY  - JOUR\n" + RisKisileri("AU", u.Kisiler()) + "TI  - " + u.Baslik().toUtf8() + "\nPY  - " + QByteArray::number(u.Sayi(1960, 2024))
                      + "\nT2  - " + u.Dergi().toUtf8() + "\nVL  - " + QByteArray::number(u.Sayi(1, 99)) + "\nIS  - " + QByteArray::number(u.Sayi(1, 6))
                      + "\nSP  - " + QByteArray::number(i + 100) + "\nEP  - " + QByteArray::number(i + 120) + "\nDO  - 10.1016/s." + QByteArray::number(i)
                      + "\nUR  - https://www.scopus.com/inward/record.uri?eid=2-s2.0-" + QByteArray::number(i)
                      + "\nAB  - An abstract.\nN1  - Cited By :3\nM3  - Article\nDB  - Scopus\nER  - \n\n";
             return o;
         }},
        {"Mendeley (RIS, chapters and papers)", "mendeley.ris", "ris",
         [](Uretici &u, int n) {
             QByteArray o;
             for (int i = 0; i < n; ++i) {
                 // Even records are chapters with the book title in T2; odd ones are conference
                 // papers whose proceedings title stands in C3 instead, so a reader must know both
                 // tags.
                 const bool bildiri = i % 2;
                 o += QByteArray(bildiri ? "TY  - CONF\n" : "TY  - CHAP\n") + RisKisileri("AU", u.Kisiler()) + "TI  - " + u.Baslik().toUtf8() + "\n"
                      + (bildiri ? QByteArray("C3  - " + u.Bildiriler().toUtf8()) : QByteArray("T2  - Handbook of Models")) + "\nPY  - " + QByteArray::number(u.Sayi(1990, 2024))
                      + "\nSP  - " + QByteArray::number(i + 1) + "\nEP  - " + QByteArray::number(i + 4) + "\nPB  - Springer\nER  - \n\n";
             }
             return o;
         }},
        {"Zotero (CSL-JSON)", "zotero.json", "csljson",
         [](Uretici &u, int n) {
             QJsonArray a;
             for (int i = 0; i < n; ++i) {
                 QJsonArray yazarlar;
                 for (const Kisi &k : u.Kisiler())
                     yazarlar.append(QJsonObject{{QStringLiteral("family"), k.soyad}, {QStringLiteral("given"), k.ad}});
                 // Every third record, from 0 on, is a conference paper and the others are
                 // articles; the container follows the same test, so type and container agree. The
                 // year is a text and the month a number within the same date, as in ["1987", 4].
                 a.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("http://zotero.org/users/1/items/I%1").arg(i)},
                                      {QStringLiteral("type"), i % 3 ? QStringLiteral("article-journal") : QStringLiteral("paper-conference")},
                                      {QStringLiteral("title"), u.Baslik()},
                                      {QStringLiteral("container-title"), i % 3 ? u.Dergi() : u.Bildiriler()},
                                      {QStringLiteral("author"), yazarlar},
                                      {QStringLiteral("volume"), QString::number(u.Sayi(1, 50))},
                                      {QStringLiteral("issue"), QString::number(u.Sayi(1, 4))},
                                      {QStringLiteral("page"), QStringLiteral("%1-%2").arg(i + 1).arg(i + 20)},
                                      {QStringLiteral("DOI"), QStringLiteral("10.5555/c.%1").arg(i)},
                                      {QStringLiteral("source"), QStringLiteral("Crossref")},
                                      {QStringLiteral("issued"), QJsonObject{{QStringLiteral("date-parts"),
                                                                              QJsonArray{QJsonArray{QString::number(u.Sayi(1950, 2024)), u.Sayi(1, 12)}}}}}});
             }
             return QJsonDocument(a).toJson();
         }},
        {"EndNote (XML)", "endnote.xml", "endx",
         [](Uretici &u, int n) {
             // Names, title, journal and pages are wrapped in this element, so a reader has to
             // take the text from inside it; volume, number and year stand bare.
             const QByteArray st = "<style face=\"normal\" font=\"default\" size=\"100%\">";
             QByteArray o = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><xml><records>";
             for (int i = 0; i < n; ++i) {
                 // Texts go into the XML unescaped. That holds because the names, title words and
                 // journals of Uretici have no ampersand or angle bracket; a new entry with one
                 // would need escaping here.
                 o += "<record><database name=\"K.enl\" path=\"C:\\K.enl\">K.enl</database><source-app name=\"EndNote\" version=\"20.6\">"
                      "EndNote</source-app><rec-number>" + QByteArray::number(i + 1) + "</rec-number><ref-type name=\"Journal Article\">17</ref-type>"
                      "<contributors><authors>";
                 for (const Kisi &k : u.Kisiler())
                     o += "<author>" + st + (k.soyad + QStringLiteral(", ") + k.ad).toUtf8() + "</style></author>";
                 o += "</authors></contributors><titles><title>" + st + u.Baslik().toUtf8() + "</style></title><secondary-title>" + st
                      + u.Dergi().toUtf8() + "</style></secondary-title></titles><pages>" + st + QByteArray::number(i + 1) + "-"
                      + QByteArray::number(i + 9) + "</style></pages><volume>" + QByteArray::number(u.Sayi(1, 60)) + "</volume><number>"
                      + QByteArray::number(u.Sayi(1, 6)) + "</number><dates><year>" + QByteArray::number(u.Sayi(1950, 2024))
                      + "</year></dates><electronic-resource-num>10.7777/e." + QByteArray::number(i) + "</electronic-resource-num></record>";
             }
             o += "</records></xml>\n";
             return o;
         }},
        {"Web of Science (plain text)", "savedrecs.txt", "isi",
         [](Uretici &u, int n) {
             // The literal is split after the byte order mark because a hex escape takes every hex
             // digit that follows: in one piece, the F of "FN" would be read as part of \xBF.
             QByteArray o = "\xEF\xBB\xBF" "FN Clarivate Analytics Web of Science\nVR 1.0\n";
             for (int i = 0; i < n; ++i) {
                 const std::vector<Kisi> kisiler = u.Kisiler();
                 o += "PT J\n";
                 // Only the first author carries the tag; the others are continuation lines
                 // indented by three spaces, the width of the tag and its space.
                 for (size_t k = 0; k < kisiler.size(); ++k)
                     o += QByteArray(k ? "   " : "AF ") + (kisiler[k].soyad + QStringLiteral(", ") + kisiler[k].ad).toUtf8() + "\n";
                 // The journal is written in capitals, which does not count as a difference since
                 // Duz lower-cases both sides.
                 o += "TI " + u.Baslik().toUtf8() + "\nSO " + u.Dergi().toUpper().toUtf8() + "\nDT Article\nPD MAR\nPY "
                      + QByteArray::number(u.Sayi(1950, 2024)) + "\nVL " + QByteArray::number(u.Sayi(1, 60)) + "\nIS " + QByteArray::number(u.Sayi(1, 6))
                      + "\nBP " + QByteArray::number(i + 1) + "\nEP " + QByteArray::number(i + 9) + "\nDI 10.8888/w." + QByteArray::number(i)
                      + "\nUT WOS:" + QByteArray::number(100000 + i) + "\nER\n\n";
             }
             // ER closes one record, EF the whole file, so this stands outside the loop.
             o += "EF\n";
             return o;
         }},
    };
}

} // namespace

// For each format, writes a file of adet records, has it read once by pandoc or bibutils and once
// by dervana-kur, pairs the two readings by title and prints a table row. The result is 0 however
// well they agree; the figures are only in the table.
int KayitUyumu(int adet)
{
    // The program under test is expected in the same folder as the running one.
    const QString kur = QCoreApplication::applicationDirPath() + QStringLiteral("/dervana-kur");
    QTemporaryDir gecici(QDir::currentPath() + QStringLiteral("/uyum-XXXXXX"));
    // With the variable set, even to an empty value, the folder with all files is kept for looking
    // into, and reports and differing records go to standard error.
    gecici.setAutoRemove(!qEnvironmentVariableIsSet("DERVANA_UYUM_AYRINTI"));
    QTextStream cikti(stdout);
    cikti << QStringLiteral("| dosya (%1 girdi) | okuyucunun okuduğu | alınan | alınan / okunan | alanları uyan / alınan | ayrılan alanlar |\n"
                            "|---|---:|---:|---:|---:|---|\n")
                 .arg(adet);
    // The fixed seed makes runs repeatable. One generator serves all formats, so the title numbers
    // run on: with 100 records each, the second file starts at 101.
    Uretici u(7);
    qint64 okunanTum = 0, alinanTum = 0, uyanTum = 0;
    int sira = 0;
    for (const Bicim &b : Bicimler()) {
        const QString dosya = gecici.filePath(QLatin1String(b.dosya));
        {
            // The inner block closes the file, and so flushes it, before other programs open it.
            QFile f(dosya);
            f.open(QIODevice::WriteOnly);
            f.write(b.yaz(u, adet));
        }
        // The peer's reading: pandoc's, or bibutils' of RIS handed to pandoc.
        QString json;
        if (const QByteArray o(b.okuyucu); o == "ris" || o == "endx" || o == "isi") {
            const QString mods = Kos(QLatin1String(o + "2xml"), {dosya});
            // The options leave out the byte order mark, write characters directly instead of as
            // LaTeX codes, and put braces, not quotation marks, around values.
            const QString bib = Kos(QStringLiteral("xml2bib"), {QStringLiteral("-nb"), QStringLiteral("-nl"), QStringLiteral("-b")}, mods.toUtf8());
            json = Kos(QStringLiteral("pandoc"), {QStringLiteral("-f"), QStringLiteral("bibtex"), QStringLiteral("-t"), QStringLiteral("csljson")}, bib.toUtf8());
        } else {
            json = Kos(QStringLiteral("pandoc"), {QStringLiteral("-f"), QLatin1String(b.okuyucu), QStringLiteral("-t"), QStringLiteral("csljson"), dosya});
        }
        // Output that is empty or not JSON gives an empty array, so a failed reader shows up as a
        // row with 0 read.
        const QJsonArray onlarin = QJsonDocument::fromJson(json.toUtf8()).array();
        // Each format gets its own numbered folder, so records of one import cannot mix with those
        // of another.
        const QString klasor = gecici.filePath(QString::number(++sira));
        Kos(kur, {klasor});
        const QString rapor = Kos(kur, {QStringLiteral("--ice-aktar"), dosya, klasor});
        if (qEnvironmentVariableIsSet("DERVANA_UYUM_AYRINTI"))
            std::fprintf(stderr, "%s\n", qPrintable(rapor));
        const QString bizim = gecici.filePath(QString::number(sira) + QStringLiteral(".json"));
        // Each call of kur is a separate process and Kos waits for it to end, so the export finds
        // in the folder what the import before it left there.
        Kos(kur, {QStringLiteral("--disa-aktar"), bizim, klasor});
        // Our export goes through pandoc as well, so both sides are in pandoc's own way of writing
        // CSL-JSON and only differences in content remain.
        const QJsonArray biz = QJsonDocument::fromJson(
                                   Kos(QStringLiteral("pandoc"), {QStringLiteral("-f"), QStringLiteral("csljson"), QStringLiteral("-t"), QStringLiteral("csljson"), bizim})
                                       .toUtf8())
                                   .array();
        // Keyed by the flattened title. Should two records share one, the later replaces the
        // earlier.
        QHash<QString, QStringList> bizimkiler;
        for (const QJsonValue &v : biz) {
            const QStringList a = Alanlar(v.toObject());
            bizimkiler.insert(a[1], a);
        }
        qint64 uyan = 0;
        // Sorted by name, so the last column lists the fields in that order and not in the order
        // of Alanlar.
        std::map<QString, qint64> farklar;   // field name -> records differing in it
        // Must stay in step with the list Alanlar returns, since a differing entry is named by its
        // position.
        static const QStringList adlar = {u"yazarlar"_qs, u"başlık"_qs, u"yayım yeri"_qs, u"yıl"_qs, u"cilt"_qs, u"sayı"_qs, u"sayfalar"_qs, u"DOI"_qs};
        for (const QJsonValue &v : onlarin) {
            const QStringList a = Alanlar(v.toObject());
            // A title we did not take in gives an empty list, which the size test skips: such a
            // record lowers the share taken in but is not counted as differing in any field.
            if (const QStringList b2 = bizimkiler.value(a[1]); b2.size() == a.size())
                for (qsizetype i = 0; i < a.size(); ++i)
                    if (a[i] != b2[i])
                        ++farklar[adlar[i]];
            // Agreement means all eight fields are equal; one differing field is enough to lose
            // the record.
            if (bizimkiler.value(a[1]) == a)
                ++uyan;
            else if (qEnvironmentVariableIsSet("DERVANA_UYUM_AYRINTI") && bizimkiler.contains(a[1]))
                std::fprintf(stderr, "%s\n  %s\n  %s\n", b.dosya, qPrintable(a.join(u'/')), qPrintable(bizimkiler.value(a[1]).join(u'/')));
        }
        okunanTum += onlarin.size();
        alinanTum += biz.size();
        uyanTum += uyan;
        QStringList ayrilan;
        for (const auto &[ad, sayi] : farklar)
            ayrilan << QStringLiteral("%1 (%2)").arg(ad).arg(sayi);
        // With 100 read, 95 taken in and 90 agreeing, the row shows 95.0 % and 94.7 %, the second
        // being a share of those taken in. An empty side gives 0.0 instead of a division by zero.
        cikti << QStringLiteral("| %1 | %2 | %3 | %4 % | %5 % | %6 |\n")
                     .arg(QLatin1String(b.ad))
                     .arg(onlarin.size())
                     .arg(biz.size())
                     .arg(onlarin.isEmpty() ? 0.0 : 100.0 * double(biz.size()) / double(onlarin.size()), 0, 'f', 1)
                     .arg(biz.isEmpty() ? 0.0 : 100.0 * double(uyan) / double(biz.size()), 0, 'f', 1)
                     .arg(ayrilan.join(QStringLiteral(", ")));
    }
    // The totals come from the summed counts, not from averaging the rows, so a format with fewer
    // records read weighs less.
    cikti << QStringLiteral("| hepsi | %1 | %2 | %3 % | %4 % | |\n")
                 .arg(okunanTum)
                 .arg(alinanTum)
                 .arg(okunanTum ? 100.0 * double(alinanTum) / double(okunanTum) : 0.0, 0, 'f', 1)
                 .arg(alinanTum ? 100.0 * double(uyanTum) / double(alinanTum) : 0.0, 0, 'f', 1);
    return 0;
}
