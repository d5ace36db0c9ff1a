#include "text/RtfOkuyucu.h"

#include "text/KodSayfası.h"

#include <QHash>
#include <QSet>
#include <limits>

namespace {

enum class Hedef { Metin, Atla, YazıTipleri, Renkler, Listeler, ListeEşleri, SeviyeMetni, Etiket };

struct Durum {
    RtfBiçim biçim;
    int yazıTipi = -1;
    int uc = 1;
    Hedef hedef = Hedef::Metin;
    bool grupBaşı = true;
    bool yıldız = false;
    bool gizli = false;      // \v: not part of what the document shows
    bool silinmiş = false;   // a tracked deletion
    bool dipnot = false;     // inside a footnote or endnote
    bool upr = false;        // inside \upr: only its Unicode branch counts
    Hedef uprÖncesi = Hedef::Metin;
    int ls = 0, ilvl = 0;    // the paragraph's list and level (\ls, \ilvl)
};

// A list of the list table: each level's numbering (\levelnfc), its first
// number and its label, whose characters 0 to 8 stand for the numbers of
// those levels ("\'02\'00." is "1.").
struct ListeSeviyesi {
    int biçim = 0;
    int başlangıç = 1;
    QString metin;
};

QString Romen(int n, bool büyük)
{
    static const std::pair<int, const char *> r[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"},
                                                     {50, "l"}, {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}};
    QString s;
    for (const auto &[d, h] : r)
        for (; n >= d && n < 4000; n -= d)
            s += QLatin1String(h);
    return büyük ? s.toUpper() : s;
}

QString Harfle(int n, bool büyük)
{
    QString s;
    for (; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'a' + (n - 1) % 26));
    return büyük ? s.toUpper() : s;
}

QString SayıBiçimi(int biçim, int n)
{
    switch (biçim) {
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
enum class SimgeYazısı { Yok, Symbol, Wingdings };

struct YazıTipi {
    QString ad;
    int sayfa = 0;   // 0: the document's code page
    SimgeYazısı simge = SimgeYazısı::Yok;
};

char16_t SimgeKarakteri(SimgeYazısı y, unsigned char c)
{
    if (y == SimgeYazısı::Symbol) {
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
    if (y == SimgeYazısı::Wingdings) {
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

class Okuyucu {
public:
    explicit Okuyucu(const QByteArray &veri) : v_(veri) {}

    RtfBelge Oku()
    {
        const qsizetype n = v_.size();
        while (i_ < n) {
            const char c = v_[i_];
            if (c == '{') {
                Boşalt();
                atlanacak_ = 0;
                yığın_.push_back(d_);
                açıldı_ = true;
                d_.grupBaşı = true;
                d_.yıldız = false;
                ++i_;
            } else if (c == '}') {
                Boşalt();
                atlanacak_ = 0;
                GrupBitti();
                ++i_;
                if (yığın_.empty() && açıldı_)
                    break;   // the document's own group is closed; the rest is not part of it
            } else if (c == '\\') {
                Denetim();
            } else if (c == '\r' || c == '\n') {
                ++i_;
            } else {
                ++i_;
                d_.grupBaşı = false;
                if (Atla())
                    continue;
                Bayt(c);
            }
        }
        Boşalt();
        SonParagrafıKapat(belge_);
        // The notes follow the body, each a paragraph of its own that
        // begins with its marker, so nothing of the article is lost.
        if (!notlar_.parçalar.empty()) {
            SonParagrafıKapat(notlar_);
            if (!belge_.parçalar.empty())
                belge_.parçalar.push_back(RtfParça{QStringLiteral("\n\n"), belge_.parçalar.back().biçim});
            for (RtfParça &p : notlar_.parçalar)
                belge_.parçalar.push_back(std::move(p));
        }
        return std::move(belge_);
    }

private:
    // The last paragraph mark ends the last paragraph; no empty one follows.
    static void SonParagrafıKapat(RtfBelge &b)
    {
        if (!b.parçalar.empty() && b.parçalar.back().metin.endsWith(QLatin1Char('\n'))) {
            b.parçalar.back().metin.chop(1);
            if (b.parçalar.back().metin.isEmpty())
                b.parçalar.pop_back();
        }
    }

    RtfBelge &Hedefi() { return d_.dipnot ? notlar_ : belge_; }

    // True when the paragraph being written has text: a page or column
    // break at a paragraph's start adds no line.
    bool ParagraftaMetinVar()
    {
        const RtfBelge &b = Hedefi();
        return !b.parçalar.empty() && !b.parçalar.back().metin.endsWith(QLatin1Char('\n'));
    }

    bool Atla()
    {
        if (atlanacak_ > 0) {
            --atlanacak_;
            return true;
        }
        return false;
    }

    SimgeYazısı EtkinSimge() const
    {
        const auto it = yazıTipleri_.constFind(d_.yazıTipi >= 0 ? d_.yazıTipi : varsayılanYazıTipi_);
        return it != yazıTipleri_.constEnd() ? it->simge : SimgeYazısı::Yok;
    }

    int EtkinSayfa() const
    {
        const auto it = yazıTipleri_.constFind(d_.yazıTipi >= 0 ? d_.yazıTipi : varsayılanYazıTipi_);
        if (it != yazıTipleri_.constEnd() && it->sayfa > 0)
            return it->sayfa;
        return belgeSayfası_;
    }

    void Bayt(char c)
    {
        if (d_.hedef == Hedef::SeviyeMetni) {
            if (!yapılan_.empty()) {
                const unsigned char b = static_cast<unsigned char>(c);
                yapılan_.back().metin += b < 9 ? QChar(char16_t(b)) : KodSayfası::Çöz(QByteArray(1, c), EtkinSayfa()).at(0);
            }
            return;
        }
        if (d_.hedef == Hedef::Listeler || d_.hedef == Hedef::ListeEşleri)
            return;
        if (d_.hedef == Hedef::Atla || d_.hedef == Hedef::Renkler) {
            if (d_.hedef == Hedef::Renkler && c == ';')
                RenkBitti();
            return;
        }
        if (d_.hedef == Hedef::YazıTipleri) {
            if (c == ';') {
                AdıBitir();
            } else {
                adBaytları_.append(c);
            }
            return;
        }
        if (const char16_t simge = SimgeKarakteri(EtkinSimge(), static_cast<unsigned char>(c))) {
            Karakter(simge);
            return;
        }
        if (bekleyenSayfa_ != EtkinSayfa())
            Boşalt();
        bekleyenSayfa_ = EtkinSayfa();
        bekleyen_.append(c);
    }

    void Boşalt()
    {
        if (bekleyen_.isEmpty())
            return;
        Yaz(KodSayfası::Çöz(bekleyen_, bekleyenSayfa_));
        bekleyen_.clear();
    }

    void Yaz(const QString &metin)
    {
        if (d_.hedef == Hedef::Etiket && !d_.gizli && !d_.silinmiş) {
            etiket_ += metin;
            return;
        }
        if (d_.hedef != Hedef::Metin || metin.isEmpty() || d_.gizli || d_.silinmiş)
            return;
        if (d_.ls > 0 && !etiketVar_ && !ParagraftaMetinVar()) {
            etiketVar_ = true;
            if (const QString etiket = Etiket(); !etiket.isEmpty())
                Yaz(etiket + QLatin1Char('\t'));
        }
        RtfBelge &b = Hedefi();
        if (b.parçalar.empty() || !(b.parçalar.back().biçim == d_.biçim))
            b.parçalar.push_back(RtfParça{QString(), d_.biçim});
        b.parçalar.back().metin += metin;
    }

    void Karakter(char16_t c)
    {
        if (d_.hedef == Hedef::SeviyeMetni) {
            // A label's bullet is in a picture font's private points as a rule.
            if (c >= 0xF020 && c <= 0xF0FF)
                if (const char16_t simge = SimgeKarakteri(SimgeYazısı::Symbol, static_cast<unsigned char>(c - 0xF000)))
                    c = simge;
            if (!yapılan_.empty())
                yapılan_.back().metin += QChar(c);
            return;
        }
        if (d_.hedef == Hedef::Listeler || d_.hedef == Hedef::ListeEşleri)
            return;
        Boşalt();
        // A picture font's private code point (U+F0xx) shows its character.
        if (c >= 0xF020 && c <= 0xF0FF)
            if (const char16_t simge = SimgeKarakteri(EtkinSimge(), static_cast<unsigned char>(c - 0xF000)))
                c = simge;
        Yaz(QString(QChar(c)));
    }

    void GrupBitti()
    {
        if (yığın_.empty())
            return;   // an extra closing brace
        const Hedef biten = d_.hedef;
        const bool notBitti = d_.dipnot && !yığın_.back().dipnot;
        d_ = yığın_.back();
        yığın_.pop_back();
        if (notBitti && !notlar_.parçalar.empty() && !notlar_.parçalar.back().metin.endsWith(QLatin1Char('\n')))
            notlar_.parçalar.back().metin += QLatin1Char('\n');
        // A label with nothing but a tab would leave the tab alone at the
        // line's start: it is dropped, and the list table labels the
        // paragraph if it can (AbiWord writes such blank labels).
        if (biten == Hedef::Etiket && d_.hedef != Hedef::Etiket) {
            if (!etiket_.trimmed().isEmpty())
                Yaz(etiket_);
            else
                etiketVar_ = false;
            etiket_.clear();
        }
        if (biten == Hedef::YazıTipleri && d_.hedef != Hedef::YazıTipleri
            && (!adBaytları_.isEmpty() || !adMetni_.isEmpty()) && yazıTipleri_[tanımlanan_].ad.isEmpty())
            AdıBitir();   // a name without its closing ';'
    }

    void AdıTopla()
    {
        const YazıTipi &y = yazıTipleri_[tanımlanan_];
        adMetni_ += KodSayfası::Çöz(adBaytları_, y.sayfa > 0 ? y.sayfa : belgeSayfası_);
        adBaytları_.clear();
    }

    void AdıBitir()
    {
        AdıTopla();
        YazıTipi &y = yazıTipleri_[tanımlanan_];
        y.ad = adMetni_.trimmed();
        if (y.ad.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 || y.ad.compare(QLatin1String("OpenSymbol"), Qt::CaseInsensitive) == 0
            || y.ad.compare(QLatin1String("StarSymbol"), Qt::CaseInsensitive) == 0)
            y.simge = SimgeYazısı::Symbol;
        else if (y.ad.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive))
            y.simge = SimgeYazısı::Wingdings;
        adMetni_.clear();
    }

    void RenkBitti()
    {
        renkler_.push_back(renkTanımlı_ ? qint64(kırmızı_ | (yeşil_ << 8) | (mavi_ << 16)) : -1);
        kırmızı_ = yeşil_ = mavi_ = 0;
        renkTanımlı_ = false;
    }

    static bool HarfMi(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static int OnAltılık(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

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
        const qsizetype baş = i_;
        while (i_ < n && HarfMi(v_[i_]) && i_ - baş < 32)
            ++i_;
        const QByteArray söz = v_.mid(baş, i_ - baş);
        while (i_ < n && HarfMi(v_[i_]))   // an over-long word: the rest is dropped
            ++i_;
        bool değerVar = false;
        qint64 değer = 0;
        bool eksi = false;
        if (i_ < n && v_[i_] == '-' && i_ + 1 < n && v_[i_ + 1] >= '0' && v_[i_ + 1] <= '9') {
            eksi = true;
            ++i_;
        }
        while (i_ < n && v_[i_] >= '0' && v_[i_] <= '9') {
            if (değer < std::numeric_limits<int>::max())
                değer = std::min<qint64>(değer * 10 + (v_[i_] - '0'), std::numeric_limits<int>::max());
            değerVar = true;
            ++i_;
        }
        if (eksi)
            değer = -değer;
        if (i_ < n && v_[i_] == ' ')
            ++i_;
        Söz(söz, değerVar, int(değer));
    }

    void Simge(char c)
    {
        if (c == '\'') {
            const qsizetype n = v_.size();
            const int a = i_ < n ? OnAltılık(v_[i_]) : -1;
            const int b = i_ + 1 < n ? OnAltılık(v_[i_ + 1]) : -1;
            if (a < 0)
                return;
            if (b < 0) {   // a cut escape is dropped whole
                ++i_;
                return;
            }
            i_ += 2;
            d_.grupBaşı = false;
            if (Atla())
                return;
            Bayt(char(a * 16 + b));
            return;
        }
        if (c == '*') {
            d_.yıldız = true;
            return;
        }
        d_.grupBaşı = false;
        if (Atla())
            return;
        switch (c) {
        case '\\': case '{': case '}': Bayt(c); break;
        case '~': Karakter(u'\u00A0'); break;
        case '-': Karakter(u'\u00AD'); break;
        case '_': Karakter(u'\u2011'); break;
        case '\n': case '\r': Karakter(u'\n'); break;
        default: break;   // \: \| and unknown symbols
        }
    }

    void Söz(const QByteArray &söz, bool değerVar, int değer)
    {
        const bool grupBaşı = d_.grupBaşı;
        const bool yıldız = d_.yıldız;
        d_.grupBaşı = false;
        d_.yıldız = false;
        // Destinations first: they decide what the rest of the group is.
        if (grupBaşı || yıldız) {
            if (söz == "fonttbl") { Boşalt(); d_.hedef = Hedef::YazıTipleri; return; }
            if (söz == "colortbl") { Boşalt(); d_.hedef = Hedef::Renkler; return; }
            if (söz == "fldrslt") { d_.hedef = d_.hedef == Hedef::Atla ? Hedef::Atla : Hedef::Metin; return; }
            // A text box's text is part of what the document shows, though
            // the shape around it is not.
            if (söz == "shptxt") { d_.hedef = Hedef::Metin; return; }
            if (söz == "footnote") { Boşalt(); d_.dipnot = true; return; }
            // \upr{ANSI}{\*\ud{Unicode}}: the same text twice; the Unicode one counts.
            if (söz == "upr") { Boşalt(); d_.upr = true; d_.uprÖncesi = d_.hedef; d_.hedef = Hedef::Atla; return; }
            if (söz == "ud") { d_.hedef = d_.upr ? d_.uprÖncesi : d_.hedef; return; }
            // A list's label as it was rendered ("1.", "a)", a bullet); a
            // paragraph may carry it twice, for new and old readers.
            if (söz == "listtext" || söz == "pntext") {
                Boşalt();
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
            if (söz == "listtable") { Boşalt(); d_.hedef = Hedef::Listeler; return; }
            if (söz == "listoverridetable") { Boşalt(); d_.hedef = Hedef::ListeEşleri; return; }
            if (söz == "leveltext" && d_.hedef == Hedef::Listeler) {
                d_.hedef = Hedef::SeviyeMetni;
                if (!yapılan_.empty())
                    yapılan_.back().metin.clear();
                return;
            }
            if ((d_.hedef == Hedef::Listeler || d_.hedef == Hedef::ListeEşleri) && söz != "list" && söz != "listlevel"
                && söz != "listoverride") {
                Boşalt();
                d_.hedef = Hedef::Atla;   // \listname, \levelnumbers and the like
                return;
            }
            if (AtlananHedefler().contains(söz) || yıldız) {
                Boşalt();
                d_.hedef = Hedef::Atla;
                return;
            }
        }
        if (söz == "bin") {
            Boşalt();
            const qsizetype uzunluk = std::max(0, değer);
            i_ = std::min<qsizetype>(v_.size(), i_ + uzunluk);
            Atla();
            return;
        }
        if (söz == "u" && değerVar) {
            if (Atla())
                return;
            const char16_t k = char16_t(değer < 0 ? değer + 65536 : değer);
            if (d_.hedef == Hedef::YazıTipleri) {
                AdıTopla();
                adMetni_ += QChar(k);
            } else {
                Karakter(k);
            }
            atlanacak_ = d_.uc;
            return;
        }
        if (Atla())
            return;

        if (d_.hedef == Hedef::YazıTipleri) {
            if (söz == "f") { tanımlanan_ = değer; adBaytları_.clear(); adMetni_.clear(); yazıTipleri_[değer]; }
            else if (söz == "fcharset") {
                const int s = KodSayfası::KarakterKümesindenSayfa(değer);
                if (s > 0) yazıTipleri_[tanımlanan_].sayfa = s;
            } else if (söz == "cpg" && değer > 0) yazıTipleri_[tanımlanan_].sayfa = değer;
            return;
        }
        if (d_.hedef == Hedef::Listeler) {
            if (söz == "list") yapılan_.clear();
            else if (söz == "listlevel") yapılan_.emplace_back();
            else if (söz == "levelnfc" && !yapılan_.empty()) yapılan_.back().biçim = değer;
            else if (söz == "levelstartat" && !yapılan_.empty()) yapılan_.back().başlangıç = değer;
            else if (söz == "listid") listeler_[değer] = yapılan_;
            return;
        }
        if (d_.hedef == Hedef::ListeEşleri) {
            if (söz == "listid") eşinListesi_ = değer;
            else if (söz == "ls") eşler_[değer] = eşinListesi_;
            return;
        }
        if (d_.hedef == Hedef::SeviyeMetni)
            return;
        if (söz == "ls") { d_.ls = değer; return; }
        if (söz == "ilvl") { d_.ilvl = std::clamp(değer, 0, 8); return; }
        if (söz == "pard") { d_.ls = 0; d_.ilvl = 0; }
        if (d_.hedef == Hedef::Renkler) {
            if (söz == "red") { kırmızı_ = quint32(std::clamp(değer, 0, 255)); renkTanımlı_ = true; }
            else if (söz == "green") { yeşil_ = quint32(std::clamp(değer, 0, 255)); renkTanımlı_ = true; }
            else if (söz == "blue") { mavi_ = quint32(std::clamp(değer, 0, 255)); renkTanımlı_ = true; }
            return;
        }
        if (söz == "ansicpg" && değer > 0) { Boşalt(); belgeSayfası_ = değer; return; }
        if (söz == "mac") { belgeSayfası_ = 10000; return; }
        if (söz == "pc") { belgeSayfası_ = 437; return; }
        if (söz == "pca") { belgeSayfası_ = 850; return; }
        if (söz == "deff") { varsayılanYazıTipi_ = değer; return; }
        if (söz == "uc") { d_.uc = std::clamp(değer, 0, 16); return; }

        const bool açık = !değerVar || değer != 0;
        Boşalt();
        if (söz == "par" || söz == "sect") etiketVar_ = false;
        if (söz == "v") d_.gizli = açık;
        else if (söz == "deleted") d_.silinmiş = açık;
        else if (söz == "page" || söz == "column") {
            if (ParagraftaMetinVar())
                Karakter(u'\n');
        } else if (söz == "chftn") {
            // The note's own mark repeats the number of the one in the text.
            if (!d_.dipnot)
                ++notNo_;
            Boşalt();
            Yaz(QString::number(qMax(1, notNo_)));
        } else if (söz == "trowd") {
            birleşik_.clear();
            sonrakiBirleşik_ = false;
            hücre_ = 0;
        } else if (söz == "clmrg") {
            sonrakiBirleşik_ = true;
        } else if (söz == "cellx") {
            birleşik_.push_back(sonrakiBirleşik_);
            sonrakiBirleşik_ = false;
        } else if (söz == "cell") {
            // A cell merged into the one before it shows nothing.
            const bool birleşik = hücre_ < birleşik_.size() && birleşik_[hücre_];
            ++hücre_;
            if (!birleşik)
                Karakter(u'\n');
        } else if (söz == "row") {
            hücre_ = 0;
        }
        if (söz == "b") d_.biçim.kalın = açık;
        else if (söz == "i") d_.biçim.italik = açık;
        else if (söz == "ul" || söz == "uld" || söz == "uldb" || söz == "ulw" || söz == "uldash" || söz == "ulwave" || söz == "ulth")
            d_.biçim.altıÇizili = açık;
        else if (söz == "ulnone") d_.biçim.altıÇizili = false;
        else if (söz == "fs" && değer > 0) d_.biçim.boyut = değer / 2.0;
        else if (söz == "f") {
            d_.yazıTipi = değer;
            d_.biçim.yazıTipi = yazıTipleri_.value(değer).ad;
        } else if (söz == "cf") {
            const qint64 r = (değer >= 0 && size_t(değer) < renkler_.size()) ? renkler_[size_t(değer)] : -1;
            d_.biçim.renkVar = r >= 0;
            d_.biçim.renk = r >= 0 ? quint32(r) : 0;
        } else if (söz == "plain") {
            d_.biçim = RtfBiçim{};
            d_.gizli = false;
            d_.yazıTipi = varsayılanYazıTipi_;
            d_.biçim.yazıTipi = yazıTipleri_.value(varsayılanYazıTipi_).ad;
        } else if (const auto it = Simgeler().constFind(söz); it != Simgeler().constEnd()) {
            Karakter(*it);
        }
    }

    // The label of a list paragraph that the writer did not render: its
    // level's number advances, deeper levels start again.
    QString Etiket()
    {
        const auto liste = listeler_.constFind(eşler_.value(d_.ls, -1));
        if (liste == listeler_.constEnd() || size_t(d_.ilvl) >= liste->size())
            return QString();
        std::vector<int> &sayaç = sayaçlar_[d_.ls];
        sayaç.resize(liste->size(), 0);
        const std::vector<ListeSeviyesi> &s = *liste;
        sayaç[size_t(d_.ilvl)] = sayaç[size_t(d_.ilvl)] == 0 ? s[size_t(d_.ilvl)].başlangıç : sayaç[size_t(d_.ilvl)] + 1;
        for (size_t i = size_t(d_.ilvl) + 1; i < sayaç.size(); ++i)
            sayaç[i] = 0;
        const QString &tanım = s[size_t(d_.ilvl)].metin;
        if (tanım.isEmpty())
            return QString();
        // The first character is the label's length; a ';' ends it.
        QString etiket;
        const int uzunluk = tanım.at(0).unicode();
        for (qsizetype i = 1; i < tanım.size() && i <= uzunluk; ++i) {
            const char16_t k = tanım.at(i).unicode();
            if (k < 9 && k < s.size())
                etiket += SayıBiçimi(s[k].biçim, std::max(sayaç[k], s[k].başlangıç));
            else if (k >= 9)
                etiket += QChar(k);
        }
        return etiket;
    }

    const QByteArray &v_;
    qsizetype i_ = 0;
    Durum d_;
    std::vector<Durum> yığın_;
    RtfBelge belge_;
    RtfBelge notlar_;
    int notNo_ = 0;
    bool etiketVar_ = false;
    QString etiket_;   // the \listtext being read
    std::vector<ListeSeviyesi> yapılan_;
    QHash<int, std::vector<ListeSeviyesi>> listeler_;   // by \listid
    QHash<int, int> eşler_;                              // \ls -> \listid
    int eşinListesi_ = -1;
    QHash<int, std::vector<int>> sayaçlar_;             // by \ls, each level's last number
    std::vector<bool> birleşik_;
    bool sonrakiBirleşik_ = false;
    size_t hücre_ = 0;
    QByteArray bekleyen_;
    int bekleyenSayfa_ = 1252;
    int belgeSayfası_ = 1252;
    int varsayılanYazıTipi_ = 0;
    int atlanacak_ = 0;
    QHash<int, YazıTipi> yazıTipleri_;
    int tanımlanan_ = 0;
    QByteArray adBaytları_;
    QString adMetni_;
    bool açıldı_ = false;
    std::vector<qint64> renkler_;
    quint32 kırmızı_ = 0, yeşil_ = 0, mavi_ = 0;
    bool renkTanımlı_ = false;
};

} // namespace

QString RtfBelge::DüzMetin() const
{
    QString s;
    for (const RtfParça &p : parçalar)
        s += p.metin;
    return s;
}

bool RtfOkuyucu::RtfMi(const QByteArray &veri)
{
    qsizetype i = veri.startsWith("\xEF\xBB\xBF") ? 3 : 0;   // saved with a UTF-8 mark
    while (i < veri.size() && (veri[i] == ' ' || veri[i] == '\r' || veri[i] == '\n' || veri[i] == '\t'))
        ++i;
    return veri.mid(i, 5) == "{\\rtf";
}

RtfBelge RtfOkuyucu::Oku(const QByteArray &veri)
{
    if (veri.startsWith("\xEF\xBB\xBF")) {
        const QByteArray gövde = veri.mid(3);
        return Okuyucu(gövde).Oku();
    }
    return Okuyucu(veri).Oku();
}
