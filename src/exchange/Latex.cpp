/*
 * Turns LaTeX markup into the plain text it shows, in one pass from left to right. Plain
 * characters, dashes and quotes are settled in the switch of LatexCoz; a backslash leads on to the
 * named commands, the accents and the escaped characters, in that order. Aksan tells which
 * commands are accents, and the local function aksanli joins such a mark with the letter after it.
 * The position i is shared by them all: each branch leaves it on the last character it used, and
 * the loop then steps on.
 */
#include "exchange/Latex.h"

#include <QHash>
#include <QStringList>

namespace {

// The accents of LaTeX as combining marks.
QChar Aksan(QChar komut)
{
    // Each mark is a combining character, so it has to stand after its letter. A null QChar means
    // that the command is no accent. The letters here count only as whole command names: LatexCoz
    // asks with the first letter but also checks that the name is one letter long.
    switch (komut.unicode()) {
    case '"': return QChar(0x0308);
    case '\'': return QChar(0x0301);
    case '`': return QChar(0x0300);
    case '^': return QChar(0x0302);
    case '~': return QChar(0x0303);
    case '=': return QChar(0x0304);
    case '.': return QChar(0x0307);
    case 'c': return QChar(0x0327);
    case 'u': return QChar(0x0306);
    case 'v': return QChar(0x030C);
    case 'H': return QChar(0x030B);
    case 'k': return QChar(0x0328);
    case 'r': return QChar(0x030A);
    case 'd': return QChar(0x0323);
    case 'b': return QChar(0x0331);
    case 't': return QChar(0x0361);
    default: return QChar();
    }
}

// LaTeX text to plain text, as pandoc reads it: braces go; escaped
// characters, accents, named letters and symbols, dashes, ties and double
// quotes become characters; math keeps its text without the dollars. A
// single ' stays as typed: Turkish writes suffixes with it.

} // namespace

QString AktarimBicimleri::LatexCoz(const QString &s)
{
    // Names stand without their backslash and their case matters: "o" is ø and "O" is Ø. A name
    // not in the table gives an empty string, which drops the command.
    static const QHash<QString, QString> adli = {
        {QStringLiteral("textbackslash"), QStringLiteral("\\")}, {QStringLiteral("i"), QStringLiteral("ı")},
        {QStringLiteral("j"), QStringLiteral("ȷ")},
        {QStringLiteral("textbraceleft"), QStringLiteral("{")}, {QStringLiteral("textbraceright"), QStringLiteral("}")},
        {QStringLiteral("ss"), QStringLiteral("ß")}, {QStringLiteral("o"), QStringLiteral("ø")},
        {QStringLiteral("O"), QStringLiteral("Ø")}, {QStringLiteral("ae"), QStringLiteral("æ")},
        {QStringLiteral("AE"), QStringLiteral("Æ")}, {QStringLiteral("l"), QStringLiteral("ł")},
        {QStringLiteral("L"), QStringLiteral("Ł")}, {QStringLiteral("aa"), QStringLiteral("å")},
        {QStringLiteral("AA"), QStringLiteral("Å")}, {QStringLiteral("oe"), QStringLiteral("œ")},
        {QStringLiteral("OE"), QStringLiteral("Œ")}, {QStringLiteral("textendash"), QStringLiteral("–")},
        {QStringLiteral("textemdash"), QStringLiteral("—")}, {QStringLiteral("TeX"), QStringLiteral("TeX")},
        {QStringLiteral("LaTeX"), QStringLiteral("LaTeX")}, {QStringLiteral("LaTeXe"), QStringLiteral("LaTeX2ε")},
        {QStringLiteral("BibTeX"), QStringLiteral("BibTeX")},
        {QStringLiteral("ldots"), QStringLiteral("…")}, {QStringLiteral("dots"), QStringLiteral("…")},
        {QStringLiteral("textellipsis"), QStringLiteral("…")}, {QStringLiteral("textquoteleft"), QStringLiteral("‘")},
        {QStringLiteral("textquoteright"), QStringLiteral("’")}, {QStringLiteral("textquotedblleft"), QStringLiteral("“")},
        {QStringLiteral("textquotedblright"), QStringLiteral("”")}, {QStringLiteral("guillemotleft"), QStringLiteral("«")},
        {QStringLiteral("guillemotright"), QStringLiteral("»")}, {QStringLiteral("textasciitilde"), QStringLiteral("~")},
        {QStringLiteral("textasciicircum"), QStringLiteral("^")}, {QStringLiteral("textasciigrave"), QStringLiteral("`")},
        {QStringLiteral("textquotesingle"), QStringLiteral("'")}, {QStringLiteral("textunderscore"), QStringLiteral("_")},
        {QStringLiteral("textbar"), QStringLiteral("|")}, {QStringLiteral("textless"), QStringLiteral("<")},
        {QStringLiteral("textgreater"), QStringLiteral(">")}, {QStringLiteral("S"), QStringLiteral("§")},
        {QStringLiteral("P"), QStringLiteral("¶")}, {QStringLiteral("copyright"), QStringLiteral("©")},
        {QStringLiteral("textcopyright"), QStringLiteral("©")}, {QStringLiteral("pounds"), QStringLiteral("£")},
        {QStringLiteral("dag"), QStringLiteral("†")}, {QStringLiteral("ddag"), QStringLiteral("‡")},
        {QStringLiteral("textdegree"), QStringLiteral("°")}, {QStringLiteral("euro"), QStringLiteral("€")},
        {QStringLiteral("quad"), QStringLiteral(" ")}, {QStringLiteral("qquad"), QStringLiteral(" ")}};
    QString o;
    o.reserve(s.size());
    const qsizetype n = s.size();
    qsizetype i = 0;
    // The letter that an accent marks, from `p`: "e", "{e}", "{\i}"; a
    // letter command may stand before it with a space. Moves `i` past it.
    auto aksanli = [&](qsizetype p, QChar isaret, bool boslukAtla) {
        // Only letter commands may skip spaces: in "\c c" the space ends the command's name, while
        // a sign such as \" needs its letter right after it.
        while (boslukAtla && p < n && s[p] == u' ')
            ++p;
        const bool ayracli = p < n && s[p] == u'{';
        if (ayracli)
            ++p;
        // On each false return neither o nor i has changed, so the caller can go on to read the
        // command in another way.
        if (p >= n || s[p] == u'}')
            return false;
        QString harf = s.mid(p, 1);
        // The dotless \i and \j become plain i and j, since the mark takes the place of the dot:
        // \'{\i} gives í, a single character, which ı with the same mark would not.
        if (harf == QStringLiteral("\\") && p + 1 < n && (s[p + 1] == u'i' || s[p + 1] == u'j')) {
            harf = s[p + 1] == u'i' ? QStringLiteral("i") : QStringLiteral("j");
            ++p;
        }
        if (!harf[0].isLetter())
            return false;
        // Form C joins letter and mark where one character exists for both, as "c" and the cedilla
        // give ç; otherwise the mark stays as a character of its own.
        o += QString(harf + isaret).normalized(QString::NormalizationForm_C);
        i = p;
        // The closing brace is passed only when it comes right after the letter. In \~{ab} the
        // mark goes on the a, then the loop reads the b and drops the brace: "ãb".
        if (ayracli && i + 1 < n && s[i + 1] == u'}')
            ++i;
        return true;
    };
    for (; i < n; ++i) {
        const QChar c = s[i];
        switch (c.unicode()) {
        case '{':
        case '}':
        case '$':   // math: its text stays
            continue;
        case '~':
            o += QChar(0x00A0);
            continue;
        case '-':
            // Three dashes are tested before two, or "---" would give an en dash and a hyphen.
            if (s.mid(i, 3) == u"---") {
                o += QChar(0x2014);
                i += 2;
            } else if (s.mid(i, 2) == u"--") {
                o += QChar(0x2013);
                ++i;
            } else {
                o += c;
            }
            continue;
        case '`':
            if (s.mid(i, 2) == u"``") {
                o += QChar(0x201C);
                ++i;
            } else {
                o += QChar(0x2018);
            }
            continue;
        case '\'':
            if (s.mid(i, 2) == u"''") {
                o += QChar(0x201D);
                ++i;
            } else {
                o += c;
            }
            continue;
        default:
            break;
        }
        // A backslash that ends the text has nothing to escape and is kept.
        if (c != u'\\' || i + 1 >= n) {
            o += c;
            continue;
        }
        const QChar k = s[i + 1];
        // Command names are ASCII letters only. isLetter alone also accepts letters such as ş,
        // which would then be swallowed into the name.
        if (k.isLetter() && k.unicode() < 128) {
            qsizetype j = i + 1;
            while (j < n && s[j].isLetter() && s[j].unicode() < 128)
                ++j;
            // A one-letter name is tried as an accent first; when no letter follows it, it goes on
            // to the table like any other name.
            const QString ad = s.mid(i + 1, j - i - 1);
            // \c{c}, \c c, \v{s}, \r{a}: the accented letter follows.
            if (ad.size() == 1 && !Aksan(k).isNull() && aksanli(j, Aksan(k), true))
                continue;
            // In "\emph{word}" the name gives nothing and the loop then drops the braces, which
            // leaves "word".
            o += adli.value(ad);   // other commands go, their text stays
            // A control word's ending {} or space is part of it.
            if (j + 1 < n && s[j] == u'{' && s[j + 1] == u'}')
                j += 2;
            else if (j < n && s[j] == u' ')
                ++j;
            // The loop adds one, so i stops just before j. In "\LaTeX{} ile" j has passed the
            // empty braces, and the space after them is kept: "LaTeX ile".
            i = j - 1;
            continue;
        }
        // An accent sign over empty braces stands for the sign itself: \^{} gives ^. Three steps
        // lead to the closing brace, and the loop goes past it.
        if ((k == u'^' || k == u'~') && s.mid(i + 2, 2) == QStringLiteral("{}")) {
            o += k;
            i += 3;
            continue;
        }
        // The sign accents, such as \"o and \'{e}: the letter or its brace starts two places on.
        if (!Aksan(k).isNull() && aksanli(i + 2, Aksan(k), false))
            continue;
        if (k == u',')
            o += QChar(0x2006);   // a thin space, as pandoc gives it
        else if (k == u'\\')
            o += QLatin1Char('\n');
        else if (k != u'@' && k != u'/')
            o += k;   // \{ \} \% \$ \& \# \_ \  and the like
        // Passes the character after the backslash, so that an escaped brace or dollar is not
        // dropped as markup on the next turn.
        ++i;
    }
    return o;
}
