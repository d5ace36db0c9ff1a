/*
 * Converts between a details object and its JSON text, and between CSL type names and those of
 * BibTeX/biblatex and RIS. Each direction has its own constant table, because several foreign
 * names fold into one CSL type and the way back must pick a single name. The functions keep no
 * state besides these tables, and an unknown type comes back as an empty string for the caller to
 * handle.
 */
#include "store/Ayrintilar.h"

#include <QHash>
#include <QJsonDocument>

QJsonObject Ayrintilar::Coz(QStringView json)
{
    // Empty text means no details, so the parser is not run for it. Malformed JSON, or a top level
    // that is an array, also ends as an empty object, because object() of such a document is
    // empty; the caller gets no error.
    if (json.isEmpty())
        return {};
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QString Ayrintilar::Yaz(const QJsonObject &o)
{
    // An empty object becomes a null string, not "{}", which matches the empty text that Coz reads
    // back as no details. The compact form puts everything on one line.
    return o.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

namespace {

// biblatex's types, with BibTeX's own, as CSL names them.
const QHash<QString, QString> &BibTurleri()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Keys must be lower case, since BibdenTur lowers its argument before the lookup.
    static const QHash<QString, QString> t = {
        {QStringLiteral("article"), QStringLiteral("article-journal")}, {QStringLiteral("periodical"), QStringLiteral("article-journal")},
        {QStringLiteral("book"), QStringLiteral("book")},               {QStringLiteral("mvbook"), QStringLiteral("book")},
        {QStringLiteral("collection"), QStringLiteral("book")},         {QStringLiteral("booklet"), QStringLiteral("pamphlet")},
        {QStringLiteral("inbook"), QStringLiteral("chapter")},          {QStringLiteral("incollection"), QStringLiteral("chapter")},
        {QStringLiteral("inproceedings"), QStringLiteral("paper-conference")}, {QStringLiteral("conference"), QStringLiteral("paper-conference")},
        {QStringLiteral("proceedings"), QStringLiteral("book")},        {QStringLiteral("thesis"), QStringLiteral("thesis")},
        {QStringLiteral("phdthesis"), QStringLiteral("thesis")},        {QStringLiteral("mastersthesis"), QStringLiteral("thesis")},
        {QStringLiteral("report"), QStringLiteral("report")},           {QStringLiteral("techreport"), QStringLiteral("report")},
        {QStringLiteral("online"), QStringLiteral("webpage")},          {QStringLiteral("electronic"), QStringLiteral("webpage")},
        {QStringLiteral("www"), QStringLiteral("webpage")},             {QStringLiteral("manual"), QStringLiteral("book")},
        {QStringLiteral("patent"), QStringLiteral("patent")},           {QStringLiteral("unpublished"), QStringLiteral("manuscript")},
        {QStringLiteral("misc"), QStringLiteral("document")},
    };
    return t;
}

const QHash<QString, QString> &RisTurleri()
{
    // Keys must be upper case here, since RistenTur trims and raises its argument before the
    // lookup.
    static const QHash<QString, QString> t = {
        {QStringLiteral("JOUR"), QStringLiteral("article-journal")}, {QStringLiteral("EJOUR"), QStringLiteral("article-journal")},
        {QStringLiteral("JFULL"), QStringLiteral("article-journal")}, {QStringLiteral("MGZN"), QStringLiteral("article-magazine")},
        {QStringLiteral("NEWS"), QStringLiteral("article-newspaper")}, {QStringLiteral("BOOK"), QStringLiteral("book")},
        {QStringLiteral("EBOOK"), QStringLiteral("book")},            {QStringLiteral("EDBOOK"), QStringLiteral("book")},
        {QStringLiteral("CHAP"), QStringLiteral("chapter")},          {QStringLiteral("ECHAP"), QStringLiteral("chapter")},
        {QStringLiteral("CPAPER"), QStringLiteral("paper-conference")}, {QStringLiteral("CONF"), QStringLiteral("paper-conference")},
        {QStringLiteral("THES"), QStringLiteral("thesis")},           {QStringLiteral("RPRT"), QStringLiteral("report")},
        {QStringLiteral("ELEC"), QStringLiteral("webpage")},          {QStringLiteral("WEB"), QStringLiteral("webpage")},
        {QStringLiteral("BLOG"), QStringLiteral("post-weblog")},      {QStringLiteral("PAT"), QStringLiteral("patent")},
        {QStringLiteral("UNPB"), QStringLiteral("manuscript")},       {QStringLiteral("GEN"), QStringLiteral("document")},
    };
    return t;
}

} // namespace

QString Ayrintilar::BibdenTur(const QString &bibTuru)
{
    // Case does not matter: "InProceedings" is looked up as "inproceedings" and gives
    // "paper-conference". Spaces are not trimmed, so the caller passes the bare type name.
    return BibTurleri().value(bibTuru.toLower());
}

QString Ayrintilar::BibTuru(const QString &tur)
{
    // Not an exact inverse of BibTurleri: "phdthesis" is read as "thesis" and written as "thesis",
    // and "inbook" returns as "incollection". A magazine article is written as "article", which
    // reads back as "article-journal".
    static const QHash<QString, QString> geri = {
        {QStringLiteral("article-journal"), QStringLiteral("article")}, {QStringLiteral("article-magazine"), QStringLiteral("article")},
        {QStringLiteral("article-newspaper"), QStringLiteral("article")}, {QStringLiteral("book"), QStringLiteral("book")},
        {QStringLiteral("chapter"), QStringLiteral("incollection")},    {QStringLiteral("paper-conference"), QStringLiteral("inproceedings")},
        {QStringLiteral("thesis"), QStringLiteral("thesis")},           {QStringLiteral("report"), QStringLiteral("report")},
        {QStringLiteral("webpage"), QStringLiteral("online")},          {QStringLiteral("post-weblog"), QStringLiteral("online")},
        {QStringLiteral("patent"), QStringLiteral("patent")},           {QStringLiteral("manuscript"), QStringLiteral("unpublished")},
        {QStringLiteral("pamphlet"), QStringLiteral("booklet")},        {QStringLiteral("document"), QStringLiteral("misc")},
    };
    return geri.value(tur);
}

QString Ayrintilar::RistenTur(const QString &ty)
{
    // Trimmed as well as raised, so " jour " finds "JOUR" and gives "article-journal".
    return RisTurleri().value(ty.trimmed().toUpper());
}

QString Ayrintilar::RisTuru(const QString &tur)
{
    // Keeps magazine, newspaper and weblog types apart, where BibTuru merges them with others:
    // "article-magazine" goes out as "MGZN" and comes back unchanged. "EBOOK" still returns as
    // "BOOK". Keys are matched exactly, so the argument must be the lower-case CSL name.
    static const QHash<QString, QString> geri = {
        {QStringLiteral("article-journal"), QStringLiteral("JOUR")}, {QStringLiteral("article-magazine"), QStringLiteral("MGZN")},
        {QStringLiteral("article-newspaper"), QStringLiteral("NEWS")}, {QStringLiteral("book"), QStringLiteral("BOOK")},
        {QStringLiteral("chapter"), QStringLiteral("CHAP")},          {QStringLiteral("paper-conference"), QStringLiteral("CPAPER")},
        {QStringLiteral("thesis"), QStringLiteral("THES")},           {QStringLiteral("report"), QStringLiteral("RPRT")},
        {QStringLiteral("webpage"), QStringLiteral("ELEC")},          {QStringLiteral("post-weblog"), QStringLiteral("BLOG")},
        {QStringLiteral("patent"), QStringLiteral("PAT")},            {QStringLiteral("manuscript"), QStringLiteral("UNPB")},
        {QStringLiteral("pamphlet"), QStringLiteral("PAMP")},         {QStringLiteral("document"), QStringLiteral("GEN")},
    };
    return geri.value(tur);
}
