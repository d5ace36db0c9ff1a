/*
 * Turns RTF bytes into runs of text with their formatting, in a single pass. Okuyucu::Oku walks
 * the bytes: braces save and restore a Durum, Denetim cuts out control words for Soz, and text
 * bytes go to Bayt. Bayt gathers them until Bosalt decodes them and hands them to Yaz, which adds
 * to the body or to the notes. The destination in Durum decides whether text is shown, dropped or
 * used for the font, color and list tables. Gathered bytes are written with the state of the
 * moment, so Bosalt has to run before that state changes.
 */
#include "text/RtfOkuyucu.h"

#include "text/KodSayfasi.h"

#include <QHash>
#include <QSet>
#include <limits>

namespace {

// What the text of the current group is for. Metin is shown, Atla is dropped, Etiket is held back
// in etiket_ until its group ends, and SeviyeMetni is the label pattern of one list level.
enum class Hedef { Metin, Atla, YaziTipleri, Renkler, Listeler, ListeEsleri, SeviyeMetni, Etiket };

// The state that braces scope: copied to the stack at '{' and put back at '}', so what a group
// sets ends with it. Anything that must outlive its group, such as the tables or etiketVar_, is a
// field of Okuyucu instead.
struct Durum {
    RtfBicim bicim;
    int yaziTipi = -1;
    int uc = 1;
    Hedef hedef = Hedef::Metin;
    // Holds until the group's first content; a word met while it is true may name a destination.
    bool grupBasi = true;
    bool yildiz = false;
    bool gizli = false;      // \v: not part of what the document shows
    bool silinmis = false;   // a tracked deletion
    bool dipnot = false;     // inside a footnote or endnote
    bool upr = false;        // inside \upr: only its Unicode branch counts
    Hedef uprOncesi = Hedef::Metin;
    int ls = 0, ilvl = 0;    // the paragraph's list and level (\ls, \ilvl)
};

// A list of the list table: each level's numbering (\levelnfc), its first
// number and its label, whose characters 0 to 8 stand for the numbers of
// those levels ("\'02\'00." is "1.").
struct ListeSeviyesi {
    int bicim = 0;
    int baslangic = 1;
    QString metin;
};

// Takes the largest value that still fits, again and again: 14 gives "x", then "iv". Numbers below
// 1 or above 3999 give an empty string.
QString Romen(int n, bool buyuk)
{
    static const std::pair<int, const char *> r[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"},
                                                     {50, "l"}, {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}};
    QString s;
    for (const auto &[d, h] : r)
        for (; n >= d && n < 4000; n -= d)
            s += QLatin1String(h);
    return buyuk ? s.toUpper() : s;
}

// Counts in 26 letters without a zero, hence the n - 1: 26 is "z", 27 is "aa", and 28 gives "b",
// then "a" before it, "ab". Zero and negative numbers give an empty string.
QString Harfle(int n, bool buyuk)
{
    QString s;
    for (; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'a' + (n - 1) % 26));
    return buyuk ? s.toUpper() : s;
}

// Formats one number by its \levelnfc value. 22 pads to two digits, so 7 becomes "07"; 23 and 255
// show no number, and values not listed fall back to plain digits.
QString SayiBicimi(int bicim, int n)
{
    switch (bicim) {
    case 1: return Romen(n, true);
    case 2: return Romen(n, false);
    case 3: return Harfle(n, true);
    case 4: return Harfle(n, false);
    case 22: return n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n);
    case 23: case 255: return QString();
    default: return QString::number(n);
    }
}

// Fonts whose code points are pictures: the few that lists use, as the
// characters they show.
enum class SimgeYazisi { Yok, Symbol, Wingdings };

struct YaziTipi {
    QString ad;
    int sayfa = 0;   // 0: the document's code page
    SimgeYazisi simge = SimgeYazisi::Yok;
};

// 0 means that there is no picture for this byte; the callers then treat it as an ordinary
// character.
char16_t SimgeKarakteri(SimgeYazisi y, unsigned char c)
{
    if (y == SimgeYazisi::Symbol) {
        switch (c) {
        case 0xB7: return u'\u2022';
        case 0xA7: return u'\u2663';
        case 0xA8: return u'\u2666';
        case 0xA9: return u'\u2665';
        case 0xAA: return u'\u2660';
        case 0xAE: return u'\u2192';
        case 0xDE: return u'\u21D2';
        case 0x2D: return u'\u2212';
        case 0xD7: return u'\u22C5';
        default: return 0;
        }
    }
    if (y == SimgeYazisi::Wingdings) {
        switch (c) {
        case 0x6C: return u'\u25CF';
        case 0x6E: return u'\u25A0';
        case 0x71: return u'\u2751';
        case 0x75: return u'\u25C6';
        case 0x76: return u'\u2756';
        case 0x77: return u'\u2B25';
        case 0x9F: return u'\u2022';
        case 0xA7: return u'\u25AA';
        case 0xA8: return u'\u25FB';
        case 0xD8: return u'\u27A2';
        case 0xE0: return u'\u2192';
        case 0xF0: return u'\u21E8';
        case 0xFB: return u'\u2717';
        case 0xFC: return u'\u2713';
        case 0xFE: return u'\u2611';
        default: return 0;
        }
    }
    return 0;
}

// Destinations to drop even when no \* stands before them. One with \* is dropped by Soz whether
// it is listed here or not, unless Soz handles it earlier.
const QSet<QByteArray> &AtlananHedefler()
{
    static const QSet<QByteArray> hedefler = {"stylesheet", "info", "pict", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "fldinst", "themedata", "colorschememapping", "datastore",
        "latentstyles", "rsidtbl", "generator", "xmlnstbl", "mmathPr", "pgdsctbl",
        "revtbl", "filetbl", "nonshppict", "shpinst", "bkmkstart", "bkmkend", "annotation", "atnid",
        "atnauthor", "xe", "tc", "txe", "private", "userprops", "docvar", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
        "aftnsepc", "aftncn", "blipuid", "objdata", "fonttbl-alt", "falt", "panose", "pntxta", "pntxtb",
        "nonesttables", "wgrffmtfilter", "passwordhash", "formfield", "template", "company", "operator", "author",
        "title", "subject", "keywords", "comment", "doccomm", "hlinkbase", "category", "manager"};
    return hedefler;
}

// Control words that stand for one character. Soz looks here last, so a word that it handles in
// the same chain does not reach this table; \cell is kept out because a merged cell writes
// nothing.
const QHash<QByteArray, char16_t> &Simgeler()
{
    static const QHash<QByteArray, char16_t> simgeler = {{"emdash", u'\u2014'}, {"endash", u'\u2013'},
        {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
        {"bullet", u'\u2022'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},
        {"zwj", u'\u200D'}, {"zwnj", u'\u200C'}, {"ltrmark", u'\u200E'}, {"rtlmark", u'\u200F'},
        {"par", u'\n'}, {"line", u'\n'}, {"sect", u'\n'},
        {"nestcell", u'\n'}, {"tab", u'\t'}};
    return simgeler;
}

// Good for one document: Oku moves the result out at its end, and v_ is a reference, so the bytes
// must outlive the reader.
class Okuyucu {
public:
    explicit Okuyucu(const QByteArray &veri) : v_(veri) {}

    RtfBelge Oku()
    {
        const qsizetype n = v_.size();
        while (i_ < n) {
            const char c = v_[i_];
            if (c == '{') {
                // The gathered bytes belong to the outer group and are written before its state is
                // saved.
                Bosalt();
                atlanacak_ = 0;
                yigin_.push_back(d_);
                // Without this a stray '}' ahead of the first '{' would find the stack empty and
                // end the reading.
                acildi_ = true;
                d_.grupBasi = true;
                d_.yildiz = false;
                ++i_;
            } else if (c == '}') {
                Bosalt();
                atlanacak_ = 0;
                GrupBitti();
                ++i_;
                if (yigin_.empty() && acildi_)
                    break;   // the document's own group is closed; the rest is not part of it
            } else if (c == '\\') {
                Denetim();
            } else if (c == '\r' || c == '\n') {
                // A raw line break is only layout of the RTF source; breaks in the text come from
                // control words. It also leaves grupBasi alone, so a destination may stand on the
                // next line.
                ++i_;
            } else {
                ++i_;
                d_.grupBasi = false;
                if (Atla())
                    continue;
                Bayt(c);
            }
        }
        // Input cut off before its last brace still has its final bytes written.
        Bosalt();
        SonParagrafiKapat(belge_);
        // The notes follow the body, each a paragraph of its own that
        // begins with its marker, so nothing of the article is lost.
        if (!notlar_.parcalar.empty()) {
            SonParagrafiKapat(notlar_);
            if (!belge_.parcalar.empty())
                belge_.parcalar.push_back(RtfParca{QStringLiteral("\n\n"), belge_.parcalar.back().bicim});
            for (RtfParca &p : notlar_.parcalar)
                belge_.parcalar.push_back(std::move(p));
        }
        return std::move(belge_);
    }

private:
    // The last paragraph mark ends the last paragraph; no empty one follows.
    static void SonParagrafiKapat(RtfBelge &b)
    {
        if (!b.parcalar.empty() && b.parcalar.back().metin.endsWith(QLatin1Char('\n'))) {
            // One mark is taken off, no more: "a\n\n" keeps a break. A run that held nothing else
            // is removed with it.
            b.parcalar.back().metin.chop(1);
            if (b.parcalar.back().metin.isEmpty())
                b.parcalar.pop_back();
        }
    }

    RtfBelge &Hedefi() { return d_.dipnot ? notlar_ : belge_; }

    // True when the paragraph being written has text: a page or column
    // break at a paragraph's start adds no line.
    bool ParagraftaMetinVar()
    {
        // Looks at written text only; bytes still waiting in bekleyen_ do not count, so Soz
        // flushes them before it asks.
        const RtfBelge &b = Hedefi();
        return !b.parcalar.empty() && !b.parcalar.back().metin.endsWith(QLatin1Char('\n'));
    }

    bool Atla()
    {
        if (atlanacak_ > 0) {
            --atlanacak_;
            return true;
        }
        return false;
    }

    // A font of -1 means that no \f has been met in this group or those around it, so the \deff
    // font applies.
    SimgeYazisi EtkinSimge() const
    {
        const auto it = yaziTipleri_.constFind(d_.yaziTipi >= 0 ? d_.yaziTipi : varsayilanYaziTipi_);
        return it != yaziTipleri_.constEnd() ? it->simge : SimgeYazisi::Yok;
    }

    // The font's own page wins; a font that names none, or is not in the table, leaves the choice
    // to the document's page.
    int EtkinSayfa() const
    {
        const auto it = yaziTipleri_.constFind(d_.yaziTipi >= 0 ? d_.yaziTipi : varsayilanYaziTipi_);
        if (it != yaziTipleri_.constEnd() && it->sayfa > 0)
            return it->sayfa;
        return belgeSayfasi_;
    }

    // Sends one text byte where the destination wants it. Bytes that are shown are gathered rather
    // than decoded singly, since pages such as 932 use two bytes for one character.
    void Bayt(char c)
    {
        if (d_.hedef == Hedef::SeviyeMetni) {
            if (!yapilan_.empty()) {
                const unsigned char b = static_cast<unsigned char>(c);
                // Values 0 to 8 must stay as they are: Etiket reads them as places for level
                // numbers. The pattern's first character, its length, passes through here too.
                yapilan_.back().metin += b < 9 ? QChar(char16_t(b)) : KodSayfasi::Coz(QByteArray(1, c), EtkinSayfa()).at(0);
            }
            return;
        }
        if (d_.hedef == Hedef::Listeler || d_.hedef == Hedef::ListeEsleri)
            return;
        if (d_.hedef == Hedef::Atla || d_.hedef == Hedef::Renkler) {
            // Only the ';' matters in the color table: it closes an entry, and an empty entry
            // counts as well.
            if (d_.hedef == Hedef::Renkler && c == ';')
                RenkBitti();
            return;
        }
        if (d_.hedef == Hedef::YaziTipleri) {
            if (c == ';') {
                AdiBitir();
            } else {
                adBaytlari_.append(c);
            }
            return;
        }
        if (const char16_t simge = SimgeKarakteri(EtkinSimge(), static_cast<unsigned char>(c))) {
            Karakter(simge);
            return;
        }
        // Bytes gathered under another page are decoded first, as one decoding uses one page.
        if (bekleyenSayfa_ != EtkinSayfa())
            Bosalt();
        bekleyenSayfa_ = EtkinSayfa();
        bekleyen_.append(c);
    }

    // Writes the gathered bytes with the current d_, formatting and destination included. It is
    // called before every brace takes effect and before formatting words are applied.
    void Bosalt()
    {
        if (bekleyen_.isEmpty())
            return;
        Yaz(KodSayfasi::Coz(bekleyen_, bekleyenSayfa_));
        bekleyen_.clear();
    }

    void Yaz(const QString &metin)
    {
        // A label is not written yet, because GrupBitti drops it if it turns out blank.
        if (d_.hedef == Hedef::Etiket && !d_.gizli && !d_.silinmis) {
            etiket_ += metin;
            return;
        }
        if (d_.hedef != Hedef::Metin || metin.isEmpty() || d_.gizli || d_.silinmis)
            return;
        // The first text of a list paragraph without a rendered label gets one made from the list
        // table, so "Elma" may come out as "1.\tElma". etiketVar_ is set before the nested Yaz,
        // which would otherwise enter this branch again without end.
        if (d_.ls > 0 && !etiketVar_ && !ParagraftaMetinVar()) {
            etiketVar_ = true;
            if (const QString etiket = Etiket(); !etiket.isEmpty())
                Yaz(etiket + QLatin1Char('\t'));
        }
        RtfBelge &b = Hedefi();
        // A new run begins only where the formatting differs from the last one, so text flushed in
        // pieces still joins into one run.
        if (b.parcalar.empty() || !(b.parcalar.back().bicim == d_.bicim))
            b.parcalar.push_back(RtfParca{QString(), d_.bicim});
        b.parcalar.back().metin += metin;
    }

    void Karakter(char16_t c)
    {
        if (d_.hedef == Hedef::SeviyeMetni) {
            // A label's bullet is in a picture font's private points as a rule.
            if (c >= 0xF020 && c <= 0xF0FF)
                if (const char16_t simge = SimgeKarakteri(SimgeYazisi::Symbol, static_cast<unsigned char>(c - 0xF000)))
                    c = simge;
            if (!yapilan_.empty())
                yapilan_.back().metin += QChar(c);
            return;
        }
        if (d_.hedef == Hedef::Listeler || d_.hedef == Hedef::ListeEsleri)
            return;
        // Earlier bytes go out first, or this character would overtake them.
        Bosalt();
        // A picture font's private code point (U+F0xx) shows its character.
        if (c >= 0xF020 && c <= 0xF0FF)
            if (const char16_t simge = SimgeKarakteri(EtkinSimge(), static_cast<unsigned char>(c - 0xF000)))
                c = simge;
        Yaz(QString(QChar(c)));
    }

    void GrupBitti()
    {
        if (yigin_.empty())
            return;   // an extra closing brace
        // What the closing group was is noted before the outer state replaces it; the steps below
        // compare the two.
        const Hedef biten = d_.hedef;
        const bool notBitti = d_.dipnot && !yigin_.back().dipnot;
        d_ = yigin_.back();
        yigin_.pop_back();
        // Each note ends with a break, so the next note starts on a line of its own.
        if (notBitti && !notlar_.parcalar.empty() && !notlar_.parcalar.back().metin.endsWith(QLatin1Char('\n')))
            notlar_.parcalar.back().metin += QLatin1Char('\n');
        // A label with nothing but a tab would leave the tab alone at the
        // line's start: it is dropped, and the list table labels the
        // paragraph if it can (AbiWord writes such blank labels).
        if (biten == Hedef::Etiket && d_.hedef != Hedef::Etiket) {
            // By now the outer state is back, so the label takes the formatting of the paragraph
            // around it and not that of its own group.
            if (!etiket_.trimmed().isEmpty())
                Yaz(etiket_);
            else
                etiketVar_ = false;
            etiket_.clear();
        }
        if (biten == Hedef::YaziTipleri && d_.hedef != Hedef::YaziTipleri
            && (!adBaytlari_.isEmpty() || !adMetni_.isEmpty()) && yaziTipleri_[tanimlanan_].ad.isEmpty())
            AdiBitir();   // a name without its closing ';'
    }

    void AdiTopla()
    {
        const YaziTipi &y = yaziTipleri_[tanimlanan_];
        adMetni_ += KodSayfasi::Coz(adBaytlari_, y.sayfa > 0 ? y.sayfa : belgeSayfasi_);
        adBaytlari_.clear();
    }

    // Closes a font's name and decides from it whether the font's bytes are pictures; letter case
    // does not matter.
    void AdiBitir()
    {
        AdiTopla();
        YaziTipi &y = yaziTipleri_[tanimlanan_];
        y.ad = adMetni_.trimmed();
        if (y.ad.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 || y.ad.compare(QLatin1String("OpenSymbol"), Qt::CaseInsensitive) == 0
            || y.ad.compare(QLatin1String("StarSymbol"), Qt::CaseInsensitive) == 0)
            y.simge = SimgeYazisi::Symbol;
        else if (y.ad.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive))
            y.simge = SimgeYazisi::Wingdings;
        adMetni_.clear();
    }

    void RenkBitti()
    {
        // Red sits in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
        // An entry without any component is -1, no color of its own, and still takes its place so
        // that \cf numbers match.
        renkler_.push_back(renkTanimli_ ? qint64(kirmizi_ | (yesil_ << 8) | (mavi_ << 16)) : -1);
        kirmizi_ = yesil_ = mavi_ = 0;
        renkTanimli_ = false;
    }

    static bool HarfMi(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static int OnAltilik(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Reads what follows a backslash: a symbol, or letters with an optional number. "\fs24 Ad"
    // calls Soz with "fs" and 24 and leaves "Ad" as text.
    void Denetim()
    {
        const qsizetype n = v_.size();
        ++i_;   // the backslash
        if (i_ >= n)
            return;
        const char c = v_[i_];
        if (!HarfMi(c)) {
            ++i_;
            Simge(c);
            return;
        }
        const qsizetype bas = i_;
        while (i_ < n && HarfMi(v_[i_]) && i_ - bas < 32)
            ++i_;
        const QByteArray soz = v_.mid(bas, i_ - bas);
        while (i_ < n && HarfMi(v_[i_]))   // an over-long word: the rest is dropped
            ++i_;
        bool degerVar = false;
        qint64 deger = 0;
        bool eksi = false;
        // A '-' belongs to the word only when a digit follows; otherwise it stays in the input as
        // text.
        if (i_ < n && v_[i_] == '-' && i_ + 1 < n && v_[i_ + 1] >= '0' && v_[i_ + 1] <= '9') {
            eksi = true;
            ++i_;
        }
        while (i_ < n && v_[i_] >= '0' && v_[i_] <= '9') {
            // The value stops at the largest int, so a long row of digits cannot overflow, and its
            // negative fits an int too.
            if (deger < std::numeric_limits<int>::max())
                deger = std::min<qint64>(deger * 10 + (v_[i_] - '0'), std::numeric_limits<int>::max());
            degerVar = true;
            ++i_;
        }
        if (eksi)
            deger = -deger;
        // One space ends the word and is part of it; a second one is text.
        if (i_ < n && v_[i_] == ' ')
            ++i_;
        Soz(soz, degerVar, int(deger));
    }

    void Simge(char c)
    {
        if (c == '\'') {
            const qsizetype n = v_.size();
            const int a = i_ < n ? OnAltilik(v_[i_]) : -1;
            const int b = i_ + 1 < n ? OnAltilik(v_[i_ + 1]) : -1;
            // Nothing is consumed here: the characters after \' are read as ordinary input.
            if (a < 0)
                return;
            if (b < 0) {   // a cut escape is dropped whole
                ++i_;
                return;
            }
            i_ += 2;
            d_.grupBasi = false;
            if (Atla())
                return;
            // In "\'fd" the digits are 15 and 13, so the byte is 253, which page 1254 decodes as
            // "ı".
            Bayt(char(a * 16 + b));
            return;
        }
        // Returns before grupBasi is cleared and without using up a substitute item: the mark only
        // prepares for the word after it.
        if (c == '*') {
            d_.yildiz = true;
            return;
        }
        d_.grupBasi = false;
        if (Atla())
            return;
        switch (c) {
        case '\\': case '{': case '}': Bayt(c); break;
        case '~': Karakter(u'\u00A0'); break;
        case '-': Karakter(u'\u00AD'); break;
        case '_': Karakter(u'\u2011'); break;
        // A backslash at a line's end acts as a paragraph break. For CR LF only the CR comes here;
        // Oku passes over the LF, so one break is written.
        case '\n': case '\r': Karakter(u'\n'); break;
        default: break;   // \: \| and unknown symbols
        }
    }

    void Soz(const QByteArray &soz, bool degerVar, int deger)
    {
        // Both flags hold for one word only, so they are copied and cleared before anything
        // returns.
        const bool grupBasi = d_.grupBasi;
        const bool yildiz = d_.yildiz;
        d_.grupBasi = false;
        d_.yildiz = false;
        // Destinations first: they decide what the rest of the group is.
        if (grupBasi || yildiz) {
            if (soz == "fonttbl") { Bosalt(); d_.hedef = Hedef::YaziTipleri; return; }
            if (soz == "colortbl") { Bosalt(); d_.hedef = Hedef::Renkler; return; }
            // The result of a field is what the reader sees, but it stays dropped when the field
            // lies within a dropped group.
            if (soz == "fldrslt") { d_.hedef = d_.hedef == Hedef::Atla ? Hedef::Atla : Hedef::Metin; return; }
            // A text box's text is part of what the document shows, though
            // the shape around it is not.
            if (soz == "shptxt") { d_.hedef = Hedef::Metin; return; }
            if (soz == "footnote") { Bosalt(); d_.dipnot = true; return; }
            // \upr{ANSI}{\*\ud{Unicode}}: the same text twice; the Unicode one counts.
            if (soz == "upr") { Bosalt(); d_.upr = true; d_.uprOncesi = d_.hedef; d_.hedef = Hedef::Atla; return; }
            if (soz == "ud") { d_.hedef = d_.upr ? d_.uprOncesi : d_.hedef; return; }
            // A list's label as it was rendered ("1.", "a)", a bullet); a
            // paragraph may carry it twice, for new and old readers.
            if (soz == "listtext" || soz == "pntext") {
                Bosalt();
                // A label has already been taken for this paragraph, so a second one is dropped.
                if (etiketVar_) {
                    d_.hedef = Hedef::Atla;
                } else if (d_.hedef == Hedef::Metin) {
                    d_.hedef = Hedef::Etiket;   // kept until it is known not to be empty
                    etiket_.clear();
                }
                etiketVar_ = true;
                return;
            }
            // The list table: what labels paragraphs without \listtext get.
            if (soz == "listtable") { Bosalt(); d_.hedef = Hedef::Listeler; return; }
            if (soz == "listoverridetable") { Bosalt(); d_.hedef = Hedef::ListeEsleri; return; }
            // This has to stand before the general rule for list groups below, which would drop
            // the pattern.
            if (soz == "leveltext" && d_.hedef == Hedef::Listeler) {
                d_.hedef = Hedef::SeviyeMetni;
                if (!yapilan_.empty())
                    yapilan_.back().metin.clear();
                return;
            }
            // Words such as \levelnfc come after \listlevel in its group, not first, and so pass
            // this test by.
            if ((d_.hedef == Hedef::Listeler || d_.hedef == Hedef::ListeEsleri) && soz != "list" && soz != "listlevel"
                && soz != "listoverride") {
                Bosalt();
                d_.hedef = Hedef::Atla;   // \listname, \levelnumbers and the like
                return;
            }
            if (AtlananHedefler().contains(soz) || yildiz) {
                Bosalt();
                d_.hedef = Hedef::Atla;
                return;
            }
        }
        if (soz == "bin") {
            Bosalt();
            // The bytes after \bin are raw data, and a brace or backslash among them would upset
            // the group stack. A negative length counts as 0, and one past the end stops at the
            // end.
            const qsizetype uzunluk = std::max(0, deger);
            i_ = std::min<qsizetype>(v_.size(), i_ + uzunluk);
            Atla();
            return;
        }
        if (soz == "u" && degerVar) {
            if (Atla())
                return;
            // RTF writes code units above 32767 as negative numbers: -3913 + 65536 is 61623,
            // U+F0B7, which Karakter may turn into a bullet.
            const char16_t k = char16_t(deger < 0 ? deger + 65536 : deger);
            if (d_.hedef == Hedef::YaziTipleri) {
                AdiTopla();
                adMetni_ += QChar(k);
            } else {
                Karakter(k);
            }
            atlanacak_ = d_.uc;
            return;
        }
        if (Atla())
            return;

        if (d_.hedef == Hedef::YaziTipleri) {
            // Words in the font table describe the font named by the last \f. A new \f also throws
            // away what is left of an unfinished name.
            if (soz == "f") { tanimlanan_ = deger; adBaytlari_.clear(); adMetni_.clear(); yaziTipleri_[deger]; }
            else if (soz == "fcharset") {
                const int s = KodSayfasi::KarakterKumesindenSayfa(deger);
                // A charset without a page of its own leaves 0, and the font then follows the
                // document's page.
                if (s > 0) yaziTipleri_[tanimlanan_].sayfa = s;
            } else if (soz == "cpg" && deger > 0) yaziTipleri_[tanimlanan_].sayfa = deger;
            return;
        }
        if (d_.hedef == Hedef::Listeler) {
            // Levels gather in yapilan_ and are filed under the number when \listid is met, so it
            // has to come after them.
            if (soz == "list") yapilan_.clear();
            else if (soz == "listlevel") yapilan_.emplace_back();
            else if (soz == "levelnfc" && !yapilan_.empty()) yapilan_.back().bicim = deger;
            else if (soz == "levelstartat" && !yapilan_.empty()) yapilan_.back().baslangic = deger;
            else if (soz == "listid") listeler_[deger] = yapilan_;
            return;
        }
        // Links a paragraph's \ls number to a list; the \listid has to come before the \ls it
        // belongs to.
        if (d_.hedef == Hedef::ListeEsleri) {
            if (soz == "listid") esinListesi_ = deger;
            else if (soz == "ls") esler_[deger] = esinListesi_;
            return;
        }
        if (d_.hedef == Hedef::SeviyeMetni)
            return;
        if (soz == "ls") { d_.ls = deger; return; }
        // Levels run from 0 to 8; the clamp also keeps the index into the counters from being
        // negative.
        if (soz == "ilvl") { d_.ilvl = std::clamp(deger, 0, 8); return; }
        if (soz == "pard") { d_.ls = 0; d_.ilvl = 0; }
        if (d_.hedef == Hedef::Renkler) {
            // Each component is held to 0..255, since a larger one would spill into its neighbour
            // when RenkBitti packs them.
            if (soz == "red") { kirmizi_ = quint32(std::clamp(deger, 0, 255)); renkTanimli_ = true; }
            else if (soz == "green") { yesil_ = quint32(std::clamp(deger, 0, 255)); renkTanimli_ = true; }
            else if (soz == "blue") { mavi_ = quint32(std::clamp(deger, 0, 255)); renkTanimli_ = true; }
            return;
        }
        if (soz == "ansicpg" && deger > 0) { Bosalt(); belgeSayfasi_ = deger; return; }
        if (soz == "mac") { belgeSayfasi_ = 10000; return; }
        if (soz == "pc") { belgeSayfasi_ = 437; return; }
        if (soz == "pca") { belgeSayfasi_ = 850; return; }
        if (soz == "deff") { varsayilanYaziTipi_ = deger; return; }
        if (soz == "uc") { d_.uc = std::clamp(deger, 0, 16); return; }

        // \b and \b1 switch on, \b0 switches off.
        const bool acik = !degerVar || deger != 0;
        // Text before the word keeps the old formatting: "ab\b cd" gives "ab" as it was and "cd"
        // in bold.
        Bosalt();
        // The paragraph is over, so the next one may have a label again. The break itself comes
        // from Simgeler at the end of this method.
        if (soz == "par" || soz == "sect") etiketVar_ = false;
        if (soz == "v") d_.gizli = acik;
        else if (soz == "deleted") d_.silinmis = acik;
        else if (soz == "page" || soz == "column") {
            if (ParagraftaMetinVar())
                Karakter(u'\n');
        } else if (soz == "chftn") {
            // The note's own mark repeats the number of the one in the text.
            if (!d_.dipnot)
                ++notNo_;
            Bosalt();
            // A reference in the text raises notNo_, and the mark inside the note writes the same
            // number again. A note whose reference was not met still gets 1.
            Yaz(QString::number(qMax(1, notNo_)));
        } else if (soz == "trowd") {
            // A new row definition forgets the merged cells of the last. \row resets only the cell
            // index, so a following row without \trowd uses the same merges.
            birlesik_.clear();
            sonrakiBirlesik_ = false;
            hucre_ = 0;
        } else if (soz == "clmrg") {
            sonrakiBirlesik_ = true;
        } else if (soz == "cellx") {
            // One entry for each \cellx. With \clmrg before the second, the list is false, true,
            // and the second \cell writes no break.
            birlesik_.push_back(sonrakiBirlesik_);
            sonrakiBirlesik_ = false;
        } else if (soz == "cell") {
            // A cell merged into the one before it shows nothing.
            const bool birlesik = hucre_ < birlesik_.size() && birlesik_[hucre_];
            ++hucre_;
            if (!birlesik)
                Karakter(u'\n');
        } else if (soz == "row") {
            hucre_ = 0;
        }
        if (soz == "b") d_.bicim.kalin = acik;
        else if (soz == "i") d_.bicim.italik = acik;
        else if (soz == "ul" || soz == "uld" || soz == "uldb" || soz == "ulw" || soz == "uldash" || soz == "ulwave" || soz == "ulth")
            d_.bicim.altiCizili = acik;
        else if (soz == "ulnone") d_.bicim.altiCizili = false;
        else if (soz == "fs" && deger > 0) d_.bicim.boyut = deger / 2.0;
        else if (soz == "f") {
            d_.yaziTipi = deger;
            // value() gives an empty name for a number the table lacks and, unlike [], adds no
            // entry.
            d_.bicim.yaziTipi = yaziTipleri_.value(deger).ad;
        } else if (soz == "cf") {
            // An index outside the table and an entry of -1 both end as "no color".
            const qint64 r = (deger >= 0 && size_t(deger) < renkler_.size()) ? renkler_[size_t(deger)] : -1;
            d_.bicim.renkVar = r >= 0;
            d_.bicim.renk = r >= 0 ? quint32(r) : 0;
        } else if (soz == "plain") {
            // Deletion is left as it is: \plain resets character formatting and hidden text, not
            // tracked changes.
            d_.bicim = RtfBicim{};
            d_.gizli = false;
            d_.yaziTipi = varsayilanYaziTipi_;
            d_.bicim.yaziTipi = yaziTipleri_.value(varsayilanYaziTipi_).ad;
        } else if (const auto it = Simgeler().constFind(soz); it != Simgeler().constEnd()) {
            Karakter(*it);
        }
    }

    // The label of a list paragraph that the writer did not render: its
    // level's number advances, deeper levels start again.
    QString Etiket()
    {
        // Goes from the paragraph's \ls to a \listid and from there to the levels. If a link is
        // missing or the level does not exist, there is no label.
        const auto liste = listeler_.constFind(esler_.value(d_.ls, -1));
        if (liste == listeler_.constEnd() || size_t(d_.ilvl) >= liste->size())
            return QString();
        std::vector<int> &sayac = sayaclar_[d_.ls];
        sayac.resize(liste->size(), 0);
        const std::vector<ListeSeviyesi> &s = *liste;
        // A counter of 0 is taken as not begun and gets the level's first number; otherwise it
        // goes up by one. After 1 and 2, an item one level deeper starts at its own first number,
        // and the next outer item is 3.
        sayac[size_t(d_.ilvl)] = sayac[size_t(d_.ilvl)] == 0 ? s[size_t(d_.ilvl)].baslangic : sayac[size_t(d_.ilvl)] + 1;
        for (size_t i = size_t(d_.ilvl) + 1; i < sayac.size(); ++i)
            sayac[i] = 0;
        const QString &tanim = s[size_t(d_.ilvl)].metin;
        if (tanim.isEmpty())
            return QString();
        // The first character is the label's length; a ';' ends it.
        QString etiket;
        // For the pattern 2, 0, '.' the length is 2: character 0 gives way to the number of level
        // 0 and '.' is copied, so the first item reads "1.".
        const int uzunluk = tanim.at(0).unicode();
        for (qsizetype i = 1; i < tanim.size() && i <= uzunluk; ++i) {
            const char16_t k = tanim.at(i).unicode();
            // An outer level that has had no item yet still stands at 0; max shows its first
            // number instead.
            if (k < 9 && k < s.size())
                etiket += SayiBicimi(s[k].bicim, std::max(sayac[k], s[k].baslangic));
            else if (k >= 9)
                etiket += QChar(k);
        }
        return etiket;
    }

    const QByteArray &v_;
    qsizetype i_ = 0;
    Durum d_;
    std::vector<Durum> yigin_;
    RtfBelge belge_;
    RtfBelge notlar_;
    int notNo_ = 0;
    // Whether the current paragraph has its label already. It cannot live in Durum, because the
    // label's group closes before the paragraph's text begins.
    bool etiketVar_ = false;
    QString etiket_;   // the \listtext being read
    std::vector<ListeSeviyesi> yapilan_;
    QHash<int, std::vector<ListeSeviyesi>> listeler_;   // by \listid
    QHash<int, int> esler_;                              // \ls -> \listid
    int esinListesi_ = -1;
    QHash<int, std::vector<int>> sayaclar_;             // by \ls, each level's last number
    std::vector<bool> birlesik_;
    bool sonrakiBirlesik_ = false;
    size_t hucre_ = 0;
    // Bytes waiting to be decoded together, all in the page held by bekleyenSayfa_.
    QByteArray bekleyen_;
    int bekleyenSayfa_ = 1252;
    int belgeSayfasi_ = 1252;
    int varsayilanYaziTipi_ = 0;
    int atlanacak_ = 0;
    QHash<int, YaziTipi> yaziTipleri_;
    int tanimlanan_ = 0;
    QByteArray adBaytlari_;
    QString adMetni_;
    bool acildi_ = false;
    // Indexed by \cf number; each is a packed color or -1.
    std::vector<qint64> renkler_;
    quint32 kirmizi_ = 0, yesil_ = 0, mavi_ = 0;
    bool renkTanimli_ = false;
};

} // namespace

QString RtfBelge::DuzMetin() const
{
    QString s;
    for (const RtfParca &p : parcalar)
        s += p.metin;
    return s;
}

// Allows a UTF-8 mark and white space in front. Input that ends sooner gives a shorter piece from
// mid and so false.
bool RtfOkuyucu::RtfMi(const QByteArray &veri)
{
    qsizetype i = veri.startsWith("\xEF\xBB\xBF") ? 3 : 0;   // saved with a UTF-8 mark
    while (i < veri.size() && (veri[i] == ' ' || veri[i] == '\r' || veri[i] == '\n' || veri[i] == '\t'))
        ++i;
    return veri.mid(i, 5) == "{\\rtf";
}

// Does not ask RtfMi first; that choice is the caller's. A UTF-8 mark is cut off because its three
// bytes would otherwise be shown as text.
RtfBelge RtfOkuyucu::Oku(const QByteArray &veri)
{
    if (veri.startsWith("\xEF\xBB\xBF")) {
        // Needs a name of its own: Okuyucu keeps a reference to the bytes while it reads.
        const QByteArray govde = veri.mid(3);
        return Okuyucu(govde).Oku();
    }
    return Okuyucu(veri).Oku();
}
