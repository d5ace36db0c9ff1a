#include "text/RtfOkuyucu.h"

#include "text/KodSayfası.h"

#include <QHash>
#include <QSet>
#include <limits>

namespace {

enum class Hedef { Metin, Atla, YazıTipleri, Renkler };

struct Durum {
    RtfBiçim biçim;
    int yazıTipi = -1;
    int uc = 1;
    Hedef hedef = Hedef::Metin;
    bool grupBaşı = true;
    bool yıldız = false;
};

struct YazıTipi {
    QString ad;
    int sayfa = 0;   // 0: the document's code page
};

const QSet<QByteArray> &AtlananHedefler()
{
    static const QSet<QByteArray> hedefler = {"stylesheet", "info", "pict", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "fldinst", "themedata", "colorschememapping", "datastore",
        "latentstyles", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "mmathPr", "pgdsctbl",
        "revtbl", "filetbl", "nonshppict", "shpinst", "bkmkstart", "bkmkend", "footnote", "annotation", "atnid",
        "atnauthor", "xe", "tc", "txe", "private", "userprops", "docvar", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
        "aftnsepc", "aftncn", "blipuid", "objdata", "fonttbl-alt", "falt", "panose", "pntext", "pntxta", "pntxtb",
        "listtext", "wgrffmtfilter", "passwordhash", "formfield", "template", "company", "operator", "author",
        "title", "subject", "keywords", "comment", "doccomm", "hlinkbase", "category", "manager"};
    return hedefler;
}

const QHash<QByteArray, char16_t> &Simgeler()
{
    static const QHash<QByteArray, char16_t> simgeler = {{"emdash", u'\u2014'}, {"endash", u'\u2013'},
        {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
        {"bullet", u'\u2022'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},
        {"zwj", u'\u200D'}, {"zwnj", u'\u200C'}, {"ltrmark", u'\u200E'}, {"rtlmark", u'\u200F'},
        {"par", u'\n'}, {"line", u'\n'}, {"sect", u'\n'}, {"page", u'\n'},
        // A table cell is a paragraph of its own; the row end adds nothing.
        {"cell", u'\n'}, {"nestcell", u'\n'}, {"tab", u'\t'}};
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
        // The last paragraph mark ends the last paragraph; no empty one follows.
        if (!belge_.parçalar.empty() && belge_.parçalar.back().metin.endsWith(QLatin1Char('\n'))) {
            belge_.parçalar.back().metin.chop(1);
            if (belge_.parçalar.back().metin.isEmpty())
                belge_.parçalar.pop_back();
        }
        return std::move(belge_);
    }

private:
    bool Atla()
    {
        if (atlanacak_ > 0) {
            --atlanacak_;
            return true;
        }
        return false;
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
        if (d_.hedef != Hedef::Metin || metin.isEmpty())
            return;
        if (belge_.parçalar.empty() || !(belge_.parçalar.back().biçim == d_.biçim))
            belge_.parçalar.push_back(RtfParça{QString(), d_.biçim});
        belge_.parçalar.back().metin += metin;
    }

    void Karakter(char16_t c)
    {
        Boşalt();
        Yaz(QString(QChar(c)));
    }

    void GrupBitti()
    {
        if (yığın_.empty())
            return;   // an extra closing brace
        const Hedef biten = d_.hedef;
        d_ = yığın_.back();
        yığın_.pop_back();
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
        yazıTipleri_[tanımlanan_].ad = adMetni_.trimmed();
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
            if (AtlananHedefler().contains(söz) || (yıldız && söz != "ud")) {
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
            d_.yazıTipi = varsayılanYazıTipi_;
            d_.biçim.yazıTipi = yazıTipleri_.value(varsayılanYazıTipi_).ad;
        } else if (const auto it = Simgeler().constFind(söz); it != Simgeler().constEnd()) {
            Karakter(*it);
        }
    }

    const QByteArray &v_;
    qsizetype i_ = 0;
    Durum d_;
    std::vector<Durum> yığın_;
    RtfBelge belge_;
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
    qsizetype i = 0;
    while (i < veri.size() && (veri[i] == ' ' || veri[i] == '\r' || veri[i] == '\n' || veri[i] == '\t'))
        ++i;
    return veri.mid(i, 5) == "{\\rtf";
}

RtfBelge RtfOkuyucu::Oku(const QByteArray &veri)
{
    return Okuyucu(veri).Oku();
}
