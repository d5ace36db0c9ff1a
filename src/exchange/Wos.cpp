// Web of Science's exports: plain text (a two-letter tag a line, the
// lines after it indented, ER after each record) and tab-delimited (the
// same tags as the header's columns).
#include "exchange/AktarimBicimleri.h"
#include "exchange/BicimOrtaklari.h"
#include "store/Ayrintilar.h"
#include "text/YazarAdlari.h"

#include <QJsonObject>
#include <QMap>

using namespace AktarimBicimleri::Ortak;

namespace {

// Tags whose values are persons or addresses, one a line in plain text
// and joined by "; " in a column; the lines of any other tag are one text.
bool ListeEtiketi(const QString &etiket)
{
    // These tags' lines are joined with "; ", which is the separator Kisiler splits at; with a
    // plain space two names would run into one.
    static const QSet<QString> l{QStringLiteral("AU"), QStringLiteral("AF"), QStringLiteral("BA"), QStringLiteral("BF"),
                                 QStringLiteral("CA"), QStringLiteral("GP"), QStringLiteral("BE"), QStringLiteral("ED"),
                                 QStringLiteral("C1"), QStringLiteral("CR")};
    return l.contains(etiket);
}

// Cuts the list at each ";" and an entry at its first comma: "Yilmaz, Ali" gives {"Ali", "Yilmaz",
// false}. An entry without a comma stays whole in the second field, and the last field then tells
// whether it has a space in it. With kurum set commas are ignored, so "Ministry of Food, Ankara"
// stays one name with the last field true. A blank list gives an empty vector.
std::vector<YazarAdlari::Kisi> Kisiler(const QString &liste, bool kurum)
{
    std::vector<YazarAdlari::Kisi> k;
    for (const QString &ham : liste.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString ad = ham.simplified();
        if (ad.isEmpty())
            continue;
        const qsizetype virgul = ad.indexOf(QLatin1Char(','));
        if (kurum || virgul < 0)
            k.push_back({QString(), ad, kurum || ad.contains(QLatin1Char(' '))});
        else
            k.push_back({ad.mid(virgul + 1).trimmed(), ad.left(virgul).trimmed(), false});
    }
    return k;
}

// One record, its tags' values as read, as an article handed on.
void Yayinla(QMap<QString, QString> e, qint64 sira, qint64 konum, qint64 toplam, const AktarimBicimleri::Alici &al)
{
    // The map is this function's own and is used up: take() removes a tag whose value has found
    // its field, value() leaves it in. What remains at the end is stored under Ayrintilar::Wos, so
    // swapping one call for the other either drops the raw tag or keeps it twice.
    AktarimBicimleri::Kayit k;
    k.sira = sira;
    k.konum = konum;
    k.toplam = toplam;
    const QString pt = e.take(QStringLiteral("PT")).trimmed(), dt = e.value(QStringLiteral("DT"));
    QString tur = QStringLiteral("article-journal");
    // The order matters: "Article; Proceedings Paper" is a conference paper, and a PT of "B" with
    // "Book Chapter" is a chapter, not a book. "Book" is compared whole, so that "Book Review"
    // does not make a book.
    if (dt.contains(u"Proceedings Paper"))
        tur = QStringLiteral("paper-conference");
    else if (dt.contains(u"Book Chapter"))
        tur = QStringLiteral("chapter");
    else if (pt == u"B" || dt == u"Book")
        tur = QStringLiteral("book");
    else if (pt == u"P")
        tur = QStringLiteral("patent");
    k.tur = CslTurAdi(tur);
    Makale &m = k.makale;
    // Full names where the export has them; a group author as a body.
    std::vector<YazarAdlari::Kisi> yazarlar = Kisiler(e.contains(QStringLiteral("AF")) ? e.value(QStringLiteral("AF")) : e.value(QStringLiteral("AU")), false);
    for (const YazarAdlari::Kisi &g : Kisiler(e.value(QStringLiteral("CA")), true))
        yazarlar.push_back(g);
    if (yazarlar.empty())
        yazarlar = Kisiler(e.contains(QStringLiteral("BF")) ? e.value(QStringLiteral("BF")) : e.value(QStringLiteral("BE")), false);
    // These were read with value(), so they are removed by hand; AU goes too when AF supplied the
    // names.
    for (const char *t : {"AF", "AU", "CA"})
        e.remove(QLatin1String(t));
    m.YazarAdi = YazarAdlari::Yaz(yazarlar);
    m.MakaleBasligi = e.take(QStringLiteral("TI")).simplified();
    m.YayimYeri = e.take(QStringLiteral("SO")).simplified();
    // The series stands in for a missing source title, and as it is not taken it also stays among
    // the leftover tags.
    if (m.YayimYeri.isEmpty())
        m.YayimYeri = e.value(QStringLiteral("SE")).simplified();
    m.MakaleMetni = e.take(QStringLiteral("AB")).trimmed();
    const QString yil = e.take(QStringLiteral("PY")).trimmed();
    // "NOV 15", "NOV", "FAL": the month and day when it names them.
    const QString pd = e.value(QStringLiteral("PD")).trimmed();
    const int ay = AyNumarasi(pd);
    static const QRegularExpression gunlu(QStringLiteral("^[A-Za-z]{3} (\\d{1,2})$"));
    // "NOV 15" gives 15. Where the pattern does not match, the capture is empty and toInt() gives
    // 0, which means no day.
    const int gun = ay ? gunlu.match(pd).captured(1).toInt() : 0;
    // Without a year no date is set, whatever PD says. 2015 with "NOV 5" becomes "2015-11-05"; a
    // day is found only along with a month, so it can't follow the year directly.
    if (!yil.isEmpty()) {
        QString iso = yil;
        if (ay)
            iso += QStringLiteral("-%1").arg(ay, 2, 10, QLatin1Char('0'));
        if (gun)
            iso += QStringLiteral("-%1").arg(gun, 2, 10, QLatin1Char('0'));
        m.YayimTarihi = TarihMetni(iso);
    }

    QJsonObject a;
    // The journal article is the default and is not written to the details.
    if (tur != u"article-journal")
        a.insert(QLatin1String(Ayrintilar::Tur), tur);
    static const std::pair<const char *, const char *> anlamlar[] = {
        {"VL", Ayrintilar::Cilt},  {"IS", Ayrintilar::Sayi},     {"DI", Ayrintilar::Doi}, {"SN", Ayrintilar::Issn},
        {"BN", Ayrintilar::Isbn},  {"PU", Ayrintilar::Yayinevi}, {"PI", Ayrintilar::Sehir}, {"LA", Ayrintilar::Dil},
    };
    // Blank values are taken out as well, but write no key.
    for (const auto &[etiket, anahtar] : anlamlar)
        if (const QString d = e.take(QLatin1String(etiket)).simplified(); !d.isEmpty())
            a.insert(QLatin1String(anahtar), d);
    // 12 and 20 give "12-20", 12 and 12 give "12". The article number in AR is used only when
    // there is no first page.
    const QString bas = e.take(QStringLiteral("BP")).trimmed(), son = e.take(QStringLiteral("EP")).trimmed();
    if (!bas.isEmpty())
        a.insert(QLatin1String(Ayrintilar::Sayfalar), son.isEmpty() || son == bas ? bas : bas + QLatin1Char('-') + son);
    else if (const QString no = e.value(QStringLiteral("AR")).trimmed(); !no.isEmpty())
        a.insert(QLatin1String(Ayrintilar::Sayfalar), no);
    if (const QString d = e.take(QStringLiteral("DE")).simplified(); !d.isEmpty())
        a.insert(QLatin1String(Ayrintilar::AnahtarSozcukler), d);
    if (const auto editorler = Kisiler(e.take(QStringLiteral("BE")), false); !editorler.empty())
        a.insert(QLatin1String(Ayrintilar::Editorler), YazarAdlari::Yaz(editorler));
    // Tags without a field of their own are kept by name, so that nothing readable in them is
    // lost. PT was taken at the top and is put back here.
    QJsonObject kalan;
    for (auto it = e.cbegin(); it != e.cend(); ++it)
        if (!it.value().trimmed().isEmpty())
            kalan.insert(it.key(), it.value());
    if (!pt.isEmpty())
        kalan.insert(QStringLiteral("PT"), pt);
    if (!kalan.isEmpty())
        a.insert(QLatin1String(Ayrintilar::Wos), kalan);
    m.Ayrintilar = Ayrintilar::Yaz(a);
    al(k);
}

} // namespace

// Cuts the bytes into lines, then lets the first line choose the form: "FN " or "PT " with a space
// is plain text, while a header row has a tab after PT. Anything else, empty input included, ends
// in BicimHatasi. Both ways fill one tag map a record and hand it to Yayinla, counting from 1.
void AktarimBicimleri::WosOku(const Baytlar &baytlar, const QString &dosya, const Alici &al)
{
    const std::string_view v = BOMsuz(baytlar.veri);
    const Cozucu coz{baytlar.utf8};
    const qint64 toplam = qint64(v.size());
    std::vector<std::string_view> satirlar;
    // The lines are views into the caller's bytes, not copies. A last line without a newline is
    // still taken, and a newline at the very end adds no empty line.
    for (size_t bas = 0; bas < v.size();) {
        size_t son = v.find('\n', bas);
        if (son == std::string_view::npos)
            son = v.size();
        std::string_view s = v.substr(bas, son - bas);
        if (!s.empty() && s.back() == '\r')
            s.remove_suffix(1);
        satirlar.push_back(s);
        bas = son + 1;
    }
    // The byte offset at which a line starts, counted after the byte order mark; past the last
    // line it is the total. It works by pointer difference, so the views must go on pointing into
    // v.
    auto konum = [&](size_t satir) { return satir < satirlar.size() ? qint64(satirlar[satir].data() - v.data()) : toplam; };
    const auto ilk = satirlar.empty() ? std::string_view() : satirlar.front();
    qint64 sira = 0;
    if (ilk.substr(0, 3) == "FN " || ilk.substr(0, 3) == "PT ") {
        QMap<QString, QString> e;
        QString etiket;
        for (size_t i = 0; i < satirlar.size(); ++i) {
            const std::string_view s = satirlar[i];
            // The position handed on is where the next line starts, so this record counts as read.
            // The map is cleared because it was moved from, and the tag so that indented text
            // before the next tag is not added to the old one.
            if (s.size() >= 2 && s.substr(0, 2) == "ER") {
                if (!e.isEmpty())
                    Yayinla(std::move(e), ++sira, konum(i + 1), toplam, al);
                e.clear();
                etiket.clear();
                continue;
            }
            const bool devam = s.size() > 3 && s.substr(0, 3) == "   ";
            if (!devam) {
                // FN, VR and EF belong to the file, not to a record: an EF let through after the
                // last ER would start a record of its own.
                if (s.size() < 2 || s.substr(0, 2) == "FN" || s.substr(0, 2) == "VR" || s.substr(0, 2) == "EF")
                    continue;
                etiket = coz(s.substr(0, 2));
            }
            if (etiket.isEmpty())
                continue;
            const QString d = coz(s.size() > 3 ? s.substr(3) : std::string_view()).trimmed();
            // Two AU lines become "Yilmaz, A; Kaya, B", two TI lines one title with a space at the
            // break.
            QString &deger = e[etiket];
            if (devam && !deger.isEmpty())
                deger += ListeEtiketi(etiket) ? QStringLiteral("; ") : QStringLiteral(" ");
            deger += d;
        }
        // A last record that lacks its ER is still handed on.
        if (!e.isEmpty())
            Yayinla(std::move(e), ++sira, toplam, toplam, al);
        return;
    }
    const QStringList baslik = coz(ilk).split(QLatin1Char('\t'));
    if (baslik.size() < 2 || baslik.front().trimmed() != u"PT")
        throw BicimHatasi(dosya, Dizge(Dz::WosDegil));
    for (size_t i = 1; i < satirlar.size(); ++i) {
        if (satirlar[i].empty())
            continue;
        const QStringList alanlar = coz(satirlar[i]).split(QLatin1Char('\t'));
        QMap<QString, QString> e;
        // A row may be shorter or longer than the header; the surplus on either side is ignored.
        // Blank cells are not inserted, so an empty AF column counts as absent and Yayinla falls
        // back to AU.
        for (qsizetype c = 0; c < baslik.size() && c < alanlar.size(); ++c)
            if (const QString t = baslik[c].trimmed(); !t.isEmpty() && !alanlar[c].trimmed().isEmpty())
                e.insert(t, alanlar[c].trimmed());
        Yayinla(std::move(e), ++sira, konum(i + 1), toplam, al);
    }
}
