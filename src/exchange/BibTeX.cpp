#include "exchange/AktarimBicimleri.h"
#include "base/DizgeTablosu.h"
#include "exchange/BicimOrtaklari.h"
#include "exchange/Latex.h"
#include "store/Ayrintilar.h"

#include "base/Hata.h"
#include "text/KodSayfasi.h"
#include "text/TarihTanima.h"
#include "text/YazarAdlari.h"

#include <QDate>
#include <QRegularExpression>
#include <QHash>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

using namespace AktarimBicimleri::Ortak;
using AktarimBicimleri::LatexCoz;

namespace {

// The fields that may hold an article's text, in the order they are taken.
constexpr const char *GovdeAlanlari[] = {"abstract", "annotation", "annote", "note"};

bool GovdeAlani(const QString &ad)
{
    return std::any_of(std::begin(GovdeAlanlari), std::end(GovdeAlanlari), [&](const char *g) { return ad == QLatin1String(g); });
}

// Any other field, and a macro, before its LaTeX is read: far above what
// a column keeps, so that a long title can still be cut (--zorla).
constexpr qsizetype AlanSiniri = 65536;

// Runs of spaces, tabs and line breaks as one space, none at the ends: a
// value written over several lines. A tie or a thin space stays.
QString TekSatir(const QString &s)
{
    QString o;
    o.reserve(s.size());
    bool bosluk = false;
    for (const QChar c : s) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            bosluk = !o.isEmpty();
            continue;
        }
        if (bosluk)
            o += QLatin1Char(' ');
        bosluk = false;
        o += c;
    }
    return o;
}

// BibTeX's names, "Soyad, Ad" or "Ad Soyad" joined by "and", as the author
// field keeps them. A name wholly in braces is a literal name; "and
// others" is no one.
QString BibYazari(const QString &deger)
{
    static const QRegularExpression ve(QStringLiteral("\\s+and\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression virgul(QStringLiteral(","));
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    std::vector<YazarAdlari::Kisi> kisiler;
    for (const QString &ham : YazarAdlari::AyracDisindaBol(deger.simplified(), ve)) {
        const QString kisi = ham.trimmed();
        if (kisi.isEmpty() || kisi == u"others")
            continue;
        const QStringList p = YazarAdlari::AyracDisindaBol(kisi, virgul);
        if (p.size() >= 2) {
            // "Soyad, Ad" or "Soyad, Jr, Ad"
            kisiler.push_back({TekSatir(LatexCoz(p.last())), TekSatir(LatexCoz(p.first()))});
            if (kisiler.back().soyadi.isEmpty())
                kisiler.back() = {QString(), kisiler.back().adlar};
            continue;
        }
        const QStringList sozler = YazarAdlari::AyracDisindaBol(kisi, bosluk);
        if (sozler.size() == 1 && kisi.startsWith(u'{') && kisi.endsWith(u'}')) {
            kisiler.push_back({QString(), TekSatir(LatexCoz(kisi)), true});
            continue;
        }
        QStringList adlar = sozler;
        const QString soyadi = TekSatir(LatexCoz(adlar.takeLast()));
        kisiler.push_back({TekSatir(LatexCoz(adlar.join(u' '))), soyadi});
    }
    return YazarAdlari::Yaz(kisiler);
}

// BibTeX's month: a number or the English name's first three letters.
QString AySayisi(const QString &ay)
{
    static const QStringList adlar = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
                                      QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
                                      QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    bool sayi = false;
    const int n = ay.trimmed().toInt(&sayi);
    const int sira = sayi ? n : int(adlar.indexOf(ay.trimmed().left(3).toLower())) + 1;
    return sira >= 1 && sira <= 12 ? QStringLiteral("%1").arg(sira, 2, 10, QLatin1Char('0')) : QString();
}

} // namespace

namespace {

// One entry as read, before crossref and xdata are resolved.
struct Girdi {
    QString tur, anahtar;
    qint64 satir = 0, konum = 0;
    QMap<QString, QString> alanlar;
};

// What a record is when not an article, in the report's words.
QString TurAdi(const QString &tur)
{
    static const QMap<QString, QString> adlar = {
        {QStringLiteral("book"), Dizge(Dz::Kitap)},          {QStringLiteral("mvbook"), Dizge(Dz::Kitap)},
        {QStringLiteral("bookinbook"), Dizge(Dz::Kitap)},    {QStringLiteral("collection"), Dizge(Dz::Kitap)},
        {QStringLiteral("mvcollection"), Dizge(Dz::Kitap)},  {QStringLiteral("reference"), Dizge(Dz::Kitap)},
        {QStringLiteral("inbook"), Dizge(Dz::KitapBolumu)}, {QStringLiteral("incollection"), Dizge(Dz::KitapBolumu)},
        {QStringLiteral("suppbook"), Dizge(Dz::KitapBolumu)}, {QStringLiteral("inreference"), Dizge(Dz::KitapBolumu)},
        {QStringLiteral("inproceedings"), Dizge(Dz::Bildiri)}, {QStringLiteral("conference"), Dizge(Dz::Bildiri)},
        {QStringLiteral("proceedings"), Dizge(Dz::BildiriKitabi)}, {QStringLiteral("mvproceedings"), Dizge(Dz::BildiriKitabi)},
        {QStringLiteral("thesis"), Dizge(Dz::Tez)},           {QStringLiteral("phdthesis"), Dizge(Dz::Tez)},
        {QStringLiteral("mastersthesis"), Dizge(Dz::Tez)},   {QStringLiteral("report"), Dizge(Dz::Rapor)},
        {QStringLiteral("techreport"), Dizge(Dz::Rapor)},    {QStringLiteral("online"), Dizge(Dz::WebSayfasi)},
        {QStringLiteral("electronic"), Dizge(Dz::WebSayfasi)}, {QStringLiteral("www"), Dizge(Dz::WebSayfasi)},
        {QStringLiteral("patent"), Dizge(Dz::Patent)},       {QStringLiteral("manual"), Dizge(Dz::Kilavuz)},
        {QStringLiteral("booklet"), Dizge(Dz::Kitapcik)},
    };
    if (tur == u"article" || tur == u"periodical" || tur == u"suppperiodical")
        return QString();
    return adlar.value(tur, Dizge(Dz::BaskaTur));
}

// biblatex's inheritance: what a child takes from its crossref parent
// under another name; every other field it lacks comes as it is.
void Miras(const Girdi &ata, Girdi &cocuk)
{
    const bool kitap = ata.tur.contains(u"book") || ata.tur.contains(u"collection") || ata.tur.contains(u"proceedings")
                       || ata.tur == u"reference";
    for (auto it = ata.alanlar.cbegin(); it != ata.alanlar.cend(); ++it) {
        QString ad = it.key();
        if (ad == u"crossref" || ad == u"xdata" || ad == u"ids" || ad == u"abstract" || ad == u"annotation" || ad == u"annote")
            continue;
        if (kitap && (ad == u"title" || ad == u"subtitle"))
            ad = QStringLiteral("book") + ad;
        if (!cocuk.alanlar.contains(ad))
            cocuk.alanlar.insert(ad, it.value());
    }
}

// The keys that a crossref or xdata field names anywhere in the file, read
// before the entries so that only those are kept as parents. None when a
// name is not a plain value (a macro, a joined or commented one): every
// entry is kept then. A word that only looks like such a field adds a key
// too many, which costs nothing.
std::optional<QSet<QString>> AdlananAtalar(std::string_view v, const Cozucu &coz,
                                           const std::function<void(size_t, size_t)> &gerekmiyor)
{
    const auto kucuk = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
    const auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    QSet<QString> anahtarlar;
    // A window at a time, each given back once looked through.
    constexpr size_t Pencere = 16 << 20;
    for (size_t pencere = 0; pencere < v.size(); pencere += Pencere) {
        for (const std::string_view alan : {std::string_view("crossref"), std::string_view("xdata")}) {
            const std::boyer_moore_horspool_searcher ara(
                alan.begin(), alan.end(), [&](char c) { return std::hash<char>()(kucuk(c)); },
                [&](char a, char b) { return kucuk(a) == kucuk(b); });
            // Every match that begins in this window.
            const auto ilk = v.begin() + ptrdiff_t(pencere);
            const auto sinir = v.begin() + ptrdiff_t(std::min(v.size(), pencere + Pencere + alan.size() - 1));
            for (auto it = std::search(ilk, sinir, ara); it != sinir; it = std::search(it, sinir, ara)) {
                size_t i = size_t(it - v.begin()) + alan.size();
                it += ptrdiff_t(alan.size());
                auto atla = [&] {
                    while (i < v.size() && bosluk(v[i]))
                        ++i;
                    return i < v.size() && v[i] != '%';
                };
                if (!atla()) {
                    if (i < v.size())
                        return std::nullopt;
                    continue;
                }
                if (v[i] != '=')
                    continue;
                ++i;
                if (!atla() || (v[i] != '{' && v[i] != '"'))
                    return std::nullopt;
                const char son = v[i] == '{' ? '}' : '"';
                const size_t bas = ++i;
                int derinlik = 0;
                for (; i < v.size() && !(v[i] == son && derinlik == 0) && derinlik >= 0; ++i)
                    derinlik += v[i] == '{' ? 1 : v[i] == '}' ? -1 : 0;
                if (i >= v.size() || derinlik < 0)
                    continue;   // a broken value, which the reading skips too
                const QString deger = coz(v.substr(bas, i - bas));
                ++i;
                if (atla() && v[i] == '#')
                    return std::nullopt;
                if (i < v.size() && v[i] == '%')
                    return std::nullopt;
                for (const QString &a : deger.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    anahtarlar.insert(a.trimmed().toLower());
            }
        }
        if (gerekmiyor)
            gerekmiyor(pencere, pencere + Pencere);
    }
    return anahtarlar;
}

} // namespace

namespace {

// A .bib file read an entry at a time: a piece runs from a line that
// begins with @ to the next such line, which no value may cross. Entries
// that name a parent are read again at the end, from the pieces noted;
// the entries that some entry names are kept, without their bodies, as
// parents.
class BibOkuyucu {
public:
    BibOkuyucu(const AktarimBicimleri::Baytlar &baytlar, const QString &dosya, const AktarimBicimleri::Alici &al)
        : baytlar_(baytlar), veri_(baytlar.veri), v_(BOMsuz(veri_)), coz_{baytlar.utf8}, dosya_(dosya), al_(al)
    {
    }

    void Oku()
    {
        adlanan_ = AdlananAtalar(v_, coz_, [&](size_t bas, size_t son) {
            if (baytlar_.gerekmiyor)
                baytlar_.gerekmiyor(bas + (veri_.size() - v_.size()), son + (veri_.size() - v_.size()));
        });
        for (size_t bas = 0; bas < v_.size();) {
            const size_t son = GirdiBasi(bas + 1);
            ParcayiOku(bas, son);
            satirTabani_ += qint64(std::count(v_.begin() + ptrdiff_t(bas), v_.begin() + ptrdiff_t(son), '\n'));
            bas = son;
        }
        if (!girdiVar_)
            throw BicimHatasi(dosya_, Dizge(Dz::IcindeHicBibTeXGirdisi));
        sonGecis_ = true;
        for (const Parca &p : bekleyenler_) {
            satirTabani_ = p.satirTabani;
            ParcayiOku(p.bas, p.son);
        }
    }

private:
    struct Parca {
        size_t bas, son;
        qint64 satirTabani;
    };

    // Line numbers, counted forward from the last one asked for.
    qint64 Satiri(qsizetype yer)
    {
        if (yer < sayilanYer_) {
            sayilanYer_ = 0;
            sayilanSatir_ = 1;
        }
        sayilanSatir_ += QStringView(metin_).mid(sayilanYer_, yer - sayilanYer_).count(QLatin1Char('\n'));
        sayilanYer_ = yer;
        return satirTabani_ + sayilanSatir_;
    }

    // Spaces, and % comments to the end of their line, as biber skips them.
    void BoslukAtla()
    {
        while (i_ < n_) {
            if (metin_[i_].isSpace()) {
                ++i_;
            } else if (metin_[i_] == u'%') {
                while (i_ < n_ && metin_[i_] != u'\n')
                    ++i_;
            } else {
                break;
            }
        }
    }

    QString Ad()
    {
        const qsizetype b = i_;
        while (i_ < n_ && (metin_[i_].isLetterOrNumber() || QStringLiteral("_-:.+/'").contains(metin_[i_])))
            ++i_;
        return metin_.mid(b, i_ - b);
    }

    Hata Yanlis(const QString &ne) { return BicimHatasi(dosya_, Dizge(Dz::Satirda).arg(Satiri(i_)).arg(ne)); }

    // A value: {...}, "..." or a number or macro, joined by #; never longer
    // than its field may be, however its macros grow.
    QString Deger(const QString &alan, qsizetype sinir)
    {
        QString o;
        auto ekle = [&](QStringView parca) {
            if (o.size() + parca.size() > sinir)
                throw Yanlis(Dizge(Dz::AlaniKarakterdenUzun).arg(alan, QLocale(QLocale::Turkish).toString(sinir)));
            o += parca;
        };
        for (;;) {
            BoslukAtla();
            if (i_ >= n_)
                throw Yanlis(Dizge(Dz::BirAlaninDegeriBitmeden));
            if (metin_[i_] == u'{' || metin_[i_] == u'"') {
                ekle(AyracliDeger());
            } else {
                const QString a = Ad();
                if (a.isEmpty())
                    throw Yanlis(Dizge(Dz::BirAlaninDegeriBeklenirken).arg(metin_[i_]));
                if (bozukDizgeler_.contains(a.toLower()))
                    throw Yanlis(Dizge(Dz::MakrosununTanimiAlinmamisti).arg(a));
                ekle(dizgeler_.value(a.toLower(), a));
            }
            BoslukAtla();
            if (i_ < n_ && metin_[i_] == u'#') {
                ++i_;
                continue;
            }
            return o;
        }
    }

    // What stands between {} or "" at the reading place, which is left after it.
    QStringView AyracliDeger()
    {
        const QChar son = metin_[i_] == u'{' ? u'}' : u'"';
        int derinlik = 0;
        const qsizetype b = ++i_;
        // Braces count whether escaped or not, as BibTeX counts them. A
        // value still open where a line begins an entry was never closed:
        // so one broken entry costs its own length, not the rest of the file's.
        for (; i_ < n_; ++i_) {
            const QChar c = metin_[i_];
            if (c == son && derinlik == 0)
                break;
            if (c == u'\n') {
                qsizetype j = i_ + 1;
                while (j < n_ && (metin_[j] == u' ' || metin_[j] == u'\t'))
                    ++j;
                if (j < n_ && metin_[j] == u'@')
                    throw Yanlis(Dizge(Dz::KapanmayanBirSusluAyrac));
            }
            if (c == u'{')
                ++derinlik;
            else if (c == u'}')
                --derinlik;
            if (derinlik < 0)
                break;
        }
        if (i_ >= n_ || derinlik < 0)
            throw Yanlis(Dizge(Dz::KapanmayanBirSusluAyrac));
        const QStringView deger = QStringView(metin_).mid(b, i_ - b);
        ++i_;
        return deger;
    }

    static QString GirdiAdi(const Girdi &g)
    {
        return g.anahtar.isEmpty() ? Dizge(Dz::SatirdakiGirdi).arg(g.satir)
                                   : Dizge(Dz::GirdisiSatir).arg(g.anahtar).arg(g.satir);
    }

    void BozukBildir(const Girdi &g, const QString &neden)
    {
        AktarimBicimleri::Kayit k;
        k.sira = ++sira_;
        k.ad = GirdiAdi(g);
        k.sorun = neden;
        k.sorunGrubu = Dizge(Dz::BibTeXYazimiBozuk);
        k.konum = g.konum;
        k.toplam = qint64(veri_.size());
        al_(k);
    }

    // An entry as an article, handed on.
    void Yayinla(const Girdi &g)
    {
        auto alan = [&](const char *ad) { return g.alanlar.value(QString::fromLatin1(ad)); };
        auto duz = [&](const char *ad) { return TekSatir(LatexCoz(alan(ad))); };
        AktarimBicimleri::Kayit k;
        k.sira = ++sira_;
        k.ad = GirdiAdi(g);
        k.tur = TurAdi(g.tur);
        k.konum = g.konum;
        k.toplam = qint64(veri_.size());
        k.makale.YazarAdi = BibYazari(g.alanlar.contains(QStringLiteral("author")) ? alan("author") : alan("editor"));
        k.makale.MakaleBasligi = duz("title");
        if (const QString alt = duz("subtitle"); !alt.isEmpty())
            k.makale.MakaleBasligi += QStringLiteral(": ") + alt;
        for (const char *yer : {"journaltitle", "journal", "booktitle", "publisher", "institution", "school", "organization"})
            if (k.makale.YayimYeri.isEmpty())
                k.makale.YayimYeri = duz(yer);
        // The body: the abstract, else an annotation, else a note.
        const char *govdeAlani = nullptr;
        for (const char *ad : GovdeAlanlari)
            if (!govdeAlani && !alan(ad).trimmed().isEmpty())
                govdeAlani = ad;
        if (govdeAlani)
            k.makale.MakaleMetni = LatexCoz(alan(govdeAlani));
        if (g.alanlar.contains(QStringLiteral("date"))) {
            k.makale.YayimTarihi = TarihMetni(duz("date"));
        } else if (g.alanlar.contains(QStringLiteral("year"))) {
            const QString ay = AySayisi(duz("month"));
            k.makale.YayimTarihi = TarihMetni(ay.isEmpty() ? duz("year") : duz("year") + QLatin1Char('-') + ay);
        } else {
            // A journal's issue named, not numbered ("Bahar 2003"): how a date
            // that is not a day, month or year is written.
            k.makale.YayimTarihi = duz("issue");
        }
        k.makale.Ayrintilar = Ayrintilar::Yaz(AyrintilariOku(g, govdeAlani));
        al_(k);
    }

    // What the five fields do not hold: the fields a citation wants by
    // their meaning, every other field as it came.
    static QJsonObject AyrintilariOku(const Girdi &g, const char *govdeAlani)
    {
        auto duz = [&](const QString &ad) { return TekSatir(LatexCoz(g.alanlar.value(ad))); };
        QJsonObject o;
        // A journal article is what a record is unless it says otherwise.
        if (const QString tur = Ayrintilar::BibdenTur(g.tur); !tur.isEmpty() && tur != u"article-journal")
            o.insert(QLatin1String(Ayrintilar::Tur), tur);
        QSet<QString> alinan{QStringLiteral("author"), QStringLiteral("title"), QStringLiteral("subtitle"), QStringLiteral("date"),
                             QStringLiteral("year"), QStringLiteral("month"), QStringLiteral("crossref"), QStringLiteral("xdata"),
                             QStringLiteral("ids"), QStringLiteral("journaltitle"), QStringLiteral("journal")};
        if (govdeAlani)
            alinan.insert(QString::fromLatin1(govdeAlani));
        if (!g.alanlar.contains(QStringLiteral("date")) && !g.alanlar.contains(QStringLiteral("year")))
            alinan.insert(QStringLiteral("issue"));   // the date the record has
        for (const auto &[anahtar, bib] : Ayrintilar::CslKisileri)
            if (const QString ad = QString::fromLatin1(bib); g.alanlar.contains(ad)) {
                alinan.insert(ad);
                if (const QString kisiler = BibYazari(g.alanlar.value(ad)); !kisiler.isEmpty())
                    o.insert(QLatin1String(anahtar), kisiler);
            }
        for (const auto &[bib, anahtar] : BibAnlamlari) {
            const QString ad = QString::fromLatin1(bib);
            if (alinan.contains(ad) || !g.alanlar.contains(ad))
                continue;
            alinan.insert(ad);
            QString d = duz(ad);
            // A range as CSL writes it: "--" reads as an en dash.
            if (anahtar == Ayrintilar::Sayfalar)
                d.replace(QChar(0x2013), QLatin1Char('-'));
            if (!d.isEmpty() && !o.contains(QLatin1String(anahtar)))
                o.insert(QLatin1String(anahtar), d);
        }
        QJsonObject kalan;
        for (auto it = g.alanlar.cbegin(); it != g.alanlar.cend(); ++it)
            if (!alinan.contains(it.key()) && !it.value().trimmed().isEmpty())
                kalan.insert(it.key(), it.value());
        if (Ayrintilar::BibdenTur(g.tur).isEmpty() || g.tur != Ayrintilar::BibTuru(Ayrintilar::BibdenTur(g.tur)))
            kalan.insert(QStringLiteral("@tur"), g.tur);
        if (!kalan.isEmpty())
            o.insert(QLatin1String(Ayrintilar::Bib), kalan);
        return o;
    }

    // xdata first, then the crossref parent (and its own parent).
    void AtalariylaYayinla(Girdi g)
    {
        auto bul = [&](const QString &anahtar) {
            const auto it = atalar_.constFind(anahtar.trimmed().toLower());
            return it == atalar_.cend() ? nullptr : &*it;
        };
        for (const QString &x : g.alanlar.value(QStringLiteral("xdata")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const Girdi *veri = bul(x))
                for (auto it = veri->alanlar.cbegin(); it != veri->alanlar.cend(); ++it)
                    if (!g.alanlar.contains(it.key()))
                        g.alanlar.insert(it.key(), it.value());
        QSet<const Girdi *> gorulen;
        for (const Girdi *ata = bul(g.alanlar.value(QStringLiteral("crossref"))); ata && !gorulen.contains(ata);
             ata = bul(ata->alanlar.value(QStringLiteral("crossref")))) {
            gorulen.insert(ata);
            Miras(*ata, g);
        }
        Yayinla(g);
    }

    // The key and the fields of an entry whose opening bracket was just read.
    void AlanlariOku(Girdi &g, QChar kapanis)
    {
        if (g.tur != u"string") {
            // A key is anything up to its comma, as biber takes it.
            BoslukAtla();
            const qsizetype b = i_;
            while (i_ < n_ && metin_[i_] != u',' && metin_[i_] != kapanis && !metin_[i_].isSpace())
                ++i_;
            g.anahtar = metin_.mid(b, i_ - b);
            BoslukAtla();
            if (i_ < n_ && metin_[i_] == u',')
                ++i_;
        }
        for (;;) {
            BoslukAtla();
            if (i_ < n_ && metin_[i_] == kapanis) {
                ++i_;
                break;
            }
            const QString alan = Ad().toLower();
            if (alan.isEmpty())
                throw Yanlis(Dizge(Dz::BirAlanAdiBeklenirken).arg(i_ < n_ ? QString(metin_[i_]) : QString()));
            BoslukAtla();
            if (i_ >= n_ || metin_[i_] != u'=')
                throw Yanlis(Dizge(Dz::AlanindanSonraYok).arg(alan));
            ++i_;
            if (g.tur == u"string" && !sonGecis_)
                bozukDizgeler_.insert(alan);   // until its value is read whole
            g.alanlar[alan] = Deger(alan, g.tur != u"string" && GovdeAlani(alan) ? MakaleSinirlari::Metin : AlanSiniri);
            BoslukAtla();
            if (i_ < n_ && metin_[i_] == u',')
                ++i_;
            else if (!(i_ < n_ && metin_[i_] == kapanis))
                throw Yanlis(Dizge(Dz::AlanlarArasindaVirgulYok));
        }
    }

    // A broken entry is skipped and told of; reading goes on at the next
    // line that begins an entry.
    void BozuguAtla(Girdi &g, qsizetype at, const Hata &h)
    {
        if (!sonGecis_) {
            girdiVar_ = girdiVar_ || g.tur != u"string";
            g.konum = konum_;
            // The reason alone, without the file's name before it.
            const QString onu = BicimHatasi(dosya_, QString()).Aciklama();
            QString aciklama = h.Aciklama();
            if (aciklama.startsWith(onu))
                aciklama.remove(0, onu.size());
            BozukBildir(g, aciklama);
        }
        qsizetype sonraki = at + 1;
        while ((sonraki = metin_.indexOf(QLatin1Char('@'), sonraki)) >= 0) {
            qsizetype b = sonraki;
            while (b > 0 && (metin_[b - 1] == u' ' || metin_[b - 1] == u'\t'))
                --b;
            if (b == 0 || metin_[b - 1] == u'\n')
                break;
            ++sonraki;
        }
        i_ = sonraki < 0 ? n_ : sonraki;
    }

    // An entry read whole: a macro, a parent kept, an article handed on or
    // left for the second pass.
    void Yerlestir(Girdi &&g)
    {
        const bool bekler = g.alanlar.contains(QStringLiteral("crossref")) || g.alanlar.contains(QStringLiteral("xdata"));
        if (sonGecis_) {
            if (bekler && g.tur != u"xdata")
                AtalariylaYayinla(std::move(g));
            return;
        }
        if (g.tur == u"string") {
            for (auto it = g.alanlar.cbegin(); it != g.alanlar.cend(); ++it) {
                dizgeler_[it.key()] = it.value();
                bozukDizgeler_.remove(it.key());
            }
            return;
        }
        g.konum = konum_;
        if (!adlanan_ || adlanan_->contains(g.anahtar.toLower())) {
            Girdi ata = g;
            for (const char *govde : GovdeAlanlari)
                ata.alanlar.remove(QString::fromLatin1(govde));
            atalar_.insert(g.anahtar.toLower(), std::move(ata));
        }
        if (g.tur == u"xdata")
            return;
        girdiVar_ = true;
        if (!bekler)
            Yayinla(g);
        else if (bekleyenler_.empty() || bekleyenler_.back().bas != parcaBasi_)
            bekleyenler_.push_back({parcaBasi_, parcaSonu_, satirTabani_});
    }

    // Every entry of the piece in hand.
    void GirdileriOku()
    {
        while (i_ < n_) {
            const qsizetype at = metin_.indexOf(QLatin1Char('@'), i_);
            if (at < 0)
                break;
            i_ = at + 1;
            const QString tur = Ad().toLower();
            BoslukAtla();
            if (tur.isEmpty() || i_ >= n_ || (metin_[i_] != u'{' && metin_[i_] != u'('))
                continue;   // an @ in a comment between entries
            const QChar kapanis = metin_[i_] == u'{' ? u'}' : u')';
            ++i_;
            if (tur == u"comment" || tur == u"preamble") {
                // Only the kind of bracket it opened with counts, as biber reads it.
                const QChar acilis = metin_[i_ - 1];
                int derinlik = 1;
                for (; i_ < n_ && derinlik > 0; ++i_)
                    derinlik += metin_[i_] == acilis ? 1 : metin_[i_] == kapanis ? -1 : 0;
                continue;
            }
            Girdi g;
            g.tur = tur;
            g.satir = Satiri(at);
            try {
                AlanlariOku(g, kapanis);
            } catch (const Hata &h) {
                BozuguAtla(g, at, h);
                continue;
            }
            Yerlestir(std::move(g));
        }
    }

    // A line that begins an entry: an @ after nothing but spaces.
    size_t GirdiBasi(size_t nereden) const
    {
        for (size_t at = v_.find('@', nereden); at != std::string_view::npos; at = v_.find('@', at + 1)) {
            size_t b = at;
            while (b > 0 && (v_[b - 1] == ' ' || v_[b - 1] == '\t'))
                --b;
            if (b == 0 || v_[b - 1] == '\n' || v_[b - 1] == '\r')
                return at;
        }
        return v_.size();
    }

    void ParcayiOku(size_t bas, size_t son)
    {
        parcaBasi_ = bas;
        parcaSonu_ = son;
        metin_ = coz_(v_.substr(bas, son - bas));
        n_ = metin_.size();
        i_ = 0;
        sayilanYer_ = 0;
        sayilanSatir_ = 1;
        konum_ = qint64(double(son) / double(v_.size()) * double(veri_.size()));
        GirdileriOku();
    }

    const AktarimBicimleri::Baytlar &baytlar_;
    const std::string_view veri_;
    const std::string_view v_;
    const Cozucu coz_;
    const QString &dosya_;
    const AktarimBicimleri::Alici &al_;

    QString metin_;   // the piece in hand
    qsizetype n_ = 0, i_ = 0;
    qint64 satirTabani_ = 0;   // the lines before the piece in hand
    qsizetype sayilanYer_ = 0;
    qint64 sayilanSatir_ = 1;
    QMap<QString, QString> dizgeler_;   // @string macros
    QSet<QString> bozukDizgeler_;       // macros whose definition was refused: a value using one is too
    std::optional<QSet<QString>> adlanan_;
    QHash<QString, Girdi> atalar_;
    std::vector<Parca> bekleyenler_;
    size_t parcaBasi_ = 0, parcaSonu_ = 0;
    bool sonGecis_ = false;   // the reading again of the pieces noted
    qint64 sira_ = 0;
    qint64 konum_ = 0;
    bool girdiVar_ = false;
};

} // namespace

void AktarimBicimleri::BibOku(const Baytlar &baytlar, const QString &dosya, const Alici &al)
{
    BibOkuyucu(baytlar, dosya, al).Oku();
}
