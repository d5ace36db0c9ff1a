#include "citations/CslAtif.h"
#include "base/DizgeTablosu.h"

#include "base/DosyaIslemleri.h"
#include "base/AyriSurec.h"
#include "base/Hata.h"
#include "store/Ayrintilar.h"
#include "text/TarihTanima.h"
#include "text/TurkceMetin.h"
#include "text/YazarAdlari.h"
#include "text/IlkHarfleriBuyut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>
#include <optional>

#include <algorithm>
#include <climits>

namespace {

// A citation renders in well under a second; a style that loops or a
// pandoc that hangs is stopped.
constexpr int AtifSuresiMs = 8000;

// CSL-JSON reads <i>, <b>, <sc>, <sup>, <sub> and <span ...> in a field as
// formatting, and has no escape. A field that holds such a text literally
// gets an invisible word joiner after its "<", taken out of what the
// window shows; a document keeps it, unseen.
constexpr char16_t Imlec = u'\u2060';
const QRegularExpression &BicimEtiketi()
{
    static const QRegularExpression e(QStringLiteral("<(?=/?(i|b|sc|sup|sub|span)\\b)"), QRegularExpression::CaseInsensitiveOption);
    return e;
}
QString Kacir(QString s)
{
    return s.replace(BicimEtiketi(), QStringLiteral("<") + QChar(Imlec));
}
QString Imlecsiz(QString html)
{
    // pandoc writes the "<" of the text as &lt;.
    return html.replace(QStringLiteral("&lt;") + QChar(Imlec), QStringLiteral("&lt;"));
}

struct StilBilgisi {
    QString baslik, dil;
    bool dipnot = false;
    bool gecerli = false;
};

StilBilgisi StiliOku(const QString &dosya)
{
    StilBilgisi b;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return b;
    QXmlStreamReader x(&f);
    bool bilgi = false;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"style") {
            b.gecerli = true;
            b.dil = x.attributes().value(QStringLiteral("default-locale")).toString();
            b.dipnot = x.attributes().value(QStringLiteral("class")) == u"note";
        } else if (x.name() == u"info") {
            bilgi = true;
        } else if (bilgi && x.name() == u"title") {
            b.baslik = x.readElementText().simplified();
            break;
        }
    }
    return b;
}

// A dependent style names its parent by a URL, which pandoc would fetch:
// the parent is taken from the installed styles by its name, or the style
// is refused. Any other style is itself.
QString BagimsizStil(const QString &stil)
{
    QFile f(stil);
    if (!f.open(QIODevice::ReadOnly))
        return stil;
    QXmlStreamReader x(&f);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == u"info")
            break;
        if (!x.isStartElement() || x.name() != u"link" || x.attributes().value(QStringLiteral("rel")) != u"independent-parent")
            continue;
        const QString adres = x.attributes().value(QStringLiteral("href")).toString();
        const QString ad = QUrl(adres).path().section(QLatin1Char('/'), -1);
        const QString yol = QDir(CslAtif::StilKlasoru()).filePath(ad + QStringLiteral(".csl"));
        if (!ad.isEmpty() && QFileInfo::exists(yol))
            return yol;
        throw Hata(HataNumarasi::BicimYanlis, Dizge(Dz::BagimliBicimAnasiYok).arg(stil, adres));
    }
    return stil;
}

// Debian's ISNAD 2 styles print a journal article's date only beside its
// volume or issue, though the guide gives every article its date; and the
// Turkish locale pads a day with a zero ("01 Şubat"), which Turkish does
// not write. Pandoc is handed a mended copy; Debian's file is left alone.
QString DuzeltilmisStil(const QString &stil, const QString &klasor)
{
    if (!QFileInfo(stil).completeBaseName().startsWith(QLatin1String("isnad")))
        return stil;
    QFile f(stil);
    if (!f.open(QIODevice::ReadOnly))
        return stil;
    QString metin = QString::fromUtf8(f.readAll());
    static const std::pair<QLatin1String, QLatin1String> onarimlar[] = {
        {QLatin1String("      <if type=\"article-journal article-magazine\" match=\"any\">\n        <choose>\n"
                       "          <if variable=\"issue volume\" match=\"any\">\n            <text macro=\"issue\"/>\n"
                       "          </if>\n        </choose>\n      </if>"),
         QLatin1String("      <if type=\"article-journal article-magazine\" match=\"any\">\n        <text macro=\"issue\"/>\n      </if>")},
        {QLatin1String("          <else-if variable=\"issue volume\" match=\"any\">\n            <text macro=\"issue-note\"/>"),
         QLatin1String("          <else-if type=\"article-journal article-magazine\" variable=\"issue volume\" match=\"any\">\n"
                       "            <text macro=\"issue-note\"/>")},
        {QLatin1String("  <locale xml:lang=\"tr-TR\">\n"),
         QLatin1String("  <locale xml:lang=\"tr-TR\">\n    <date form=\"text\">\n      <date-part name=\"day\" suffix=\" \"/>\n"
                       "      <date-part name=\"month\" suffix=\" \"/>\n      <date-part name=\"year\"/>\n    </date>\n")},
    };
    bool degisti = false;
    for (const auto &[eski, yeni] : onarimlar)
        if (metin.contains(eski)) {
            metin.replace(eski, yeni);
            degisti = true;
        }
    if (!degisti)
        return stil;
    const QString kopya = QDir(klasor).filePath(QFileInfo(stil).fileName());
    DosyaIslemleri::YeniDosyaYaz(kopya, metin.toUtf8());
    return kopya;
}

// The element that opens at `baş` in pandoc's HTML, up to its own closing
// tag: what stands inside it.
QString Ici(const QString &html, qsizetype bas, const QString &etiket)
{
    const qsizetype icBas = html.indexOf(QLatin1Char('>'), bas);
    if (icBas < 0)
        return {};
    const QString ac = QLatin1Char('<') + etiket, kapa = QStringLiteral("</") + etiket + QLatin1Char('>');
    int derinlik = 1;
    qsizetype i = icBas + 1;
    while (derinlik > 0) {
        const qsizetype a = html.indexOf(ac, i), k = html.indexOf(kapa, i);
        if (k < 0)
            return {};
        if (a >= 0 && a < k) {
            ++derinlik;
            i = a + ac.size();
        } else {
            --derinlik;
            i = k + kapa.size();
            if (derinlik == 0)
                return html.mid(icBas + 1, k - icBas - 1).trimmed();
        }
    }
    return {};
}

// Runs pandoc; its standard output, or Hata with its first line of error.
QByteArray PandocCalistir(const QStringList &arg, const QByteArray &girdi, int sureMs,
                          const std::function<bool()> &devam, bool *durdu, const QString &stil)
{
    const QString pandoc = CslAtif::Pandoc();
    if (pandoc.isEmpty())
        throw Hata(HataNumarasi::DosyaBulunamadi, Dizge(Dz::PandocKuruluDegil));
    // pandoc fetches what a document or style names by URL: it runs with
    // no network of its own where the kernel allows that.
    QStringList komut = AyriSurec::AgsizOnek();
    komut << pandoc << arg;
    const QString yol = komut.takeFirst();
    AyriSurec::Program program(yol, komut, girdi);
    // A style can make citeproc loop and grow (a macro that calls itself):
    // pandoc has our bound on its memory as on its time.
    program.bellek = AyriSurec::DisProgramBellegi();
    const auto sonuc = AyriSurec::ProgramCalistir(program, sureMs, [&] { return devam && !devam(); });
    switch (sonuc.durum) {
    case AyriSurec::ProgramSonucu::Baslamadi:
        throw Hata(HataNumarasi::DosyaBulunamadi, Dizge(Dz::PandocBaslatilamadi).arg(sonuc.neden));
    case AyriSurec::ProgramSonucu::Durduruldu:
        if (durdu) {
            *durdu = true;
            return {};
        }
        [[fallthrough]];
    case AyriSurec::ProgramSonucu::SureDoldu:
        throw Hata(HataNumarasi::BicimYanlis, Dizge(Dz::PandocSaniyeIcindeBitmedi).arg(sureMs / 1000));
    case AyriSurec::ProgramSonucu::Bitti:
        break;
    }
    if (sonuc.bellekAsildi)
        throw Hata(HataNumarasi::BellekYetersiz, Dizge(Dz::PandocBellekSiniri).arg(program.bellek >> 20).arg(stil));
    if (!sonuc.olagan) {
        const QString hata = QString::fromUtf8(sonuc.hata).trimmed().section(QLatin1Char('\n'), 0, 0);
        throw Hata(HataNumarasi::BicimYanlis, hata.isEmpty() ? QStringLiteral("pandoc %1 koduyla bitti.").arg(sonuc.kod) : hata);
    }
    return sonuc.cikti;
}

// What every call gives pandoc: the items in a private file (pandoc's
// reader of CSL-JSON on its input drops literal dates; its bibliography
// reader keeps them), the style, and Turkish where the style names no
// language of its own.
struct Cagri {
    QTemporaryDir klasor;
    QStringList arg;
    Cagri(const std::vector<Makale> &makaleler, const QString &stil)
        : klasor(QDir(DosyaIslemleri::CalismaKlasoru(QStringLiteral("dervana-atif"))).filePath(QStringLiteral("XXXXXX")))
    {
        if (!klasor.isValid())
            throw Hata(HataNumarasi::DosyaBulunamadi, Dizge(Dz::GeciciKlasorOlusturulamadi));
        const StilBilgisi b = StiliOku(stil);
        if (!b.gecerli)
            throw Hata(HataNumarasi::BicimYanlis, Dizge(Dz::BirCSLBicimDosyasi).arg(stil));
        // APA and the styles made from it write titles in sentence case.
        const bool cumleDuzeni = QFileInfo(stil).completeBaseName().startsWith(QLatin1String("apa"));
        QJsonArray ogeler;
        for (size_t i = 0; i < makaleler.size(); ++i)
            ogeler.append(CslAtif::Oge(makaleler[i], QStringLiteral("m%1").arg(i + 1), cumleDuzeni));
        const QString json = klasor.filePath(QStringLiteral("ogeler.json"));
        DosyaIslemleri::YeniDosyaYaz(json, QJsonDocument(ogeler).toJson(QJsonDocument::Compact));
        const QString bagimsiz = BagimsizStil(stil);
        arg = {QStringLiteral("--from=markdown"), QStringLiteral("--wrap=none"), QStringLiteral("--citeproc"), QStringLiteral("--bibliography=") + json,
               QStringLiteral("--csl=") + QFileInfo(DuzeltilmisStil(bagimsiz, klasor.path())).absoluteFilePath()};
        // A dependent style's language over its parent's; Turkish where neither names one.
        if (!b.dil.isEmpty() && bagimsiz != stil)
            arg << QStringLiteral("--metadata=lang:") + b.dil;
        else if (b.dil.isEmpty() && StiliOku(bagimsiz).dil.isEmpty())
            arg << QStringLiteral("--metadata=lang:tr-TR");
    }
};

} // namespace

QString CslAtif::StilKlasoru()
{
    const QString ortam = qEnvironmentVariable("DERVANA_CSL_KLASORU");
    return ortam.isEmpty() ? QStringLiteral("/usr/share/citation-style-language/styles") : ortam;
}

QString CslAtif::Pandoc()
{
    return QStandardPaths::findExecutable(QStringLiteral("pandoc"));
}

std::vector<CslAtif::Bicim> CslAtif::OnerilenBicimler()
{
    static const std::pair<const char16_t *, const char *> bicimler[] = {
        {u"ISNAD 2 (dipnotlu)", "isnad-dipnotlu"},      {u"ISNAD 2 (metin içi)", "isnad-metinici"},
        {u"APA 7", "apa"},                              {u"Chicago (yazar-tarih)", "chicago-author-date"},
        {u"Chicago (dipnotlu)", "chicago-note-bibliography"}, {u"MLA 9", "modern-language-association"},
        {u"IEEE", "ieee"}};
    std::vector<Bicim> sonuc;
    for (const auto &[ad, dosya] : bicimler) {
        const QString yol = QDir(StilKlasoru()).filePath(QLatin1String(dosya) + QStringLiteral(".csl"));
        if (QFileInfo::exists(yol))
            sonuc.push_back({QString::fromUtf16(ad), yol});
    }
    return sonuc;
}

std::vector<CslAtif::Bicim> CslAtif::TumBicimler()
{
    std::vector<Bicim> sonuc;
    const QDir klasor(StilKlasoru());
    for (const QFileInfo &f : klasor.entryInfoList({QStringLiteral("*.csl")}, QDir::Files)) {
        const StilBilgisi b = StiliOku(f.filePath());
        if (b.gecerli)
            sonuc.push_back({b.baslik.isEmpty() ? f.completeBaseName() : b.baslik, f.filePath()});
    }
    std::sort(sonuc.begin(), sonuc.end(), [](const Bicim &a, const Bicim &b) { return TurkceMetin::Karsilastir(a.ad, b.ad) < 0; });
    return sonuc;
}

QString CslAtif::BicimYolu(const QString &ad)
{
    if (ad.isEmpty())
        return {};
    if (ad.contains(QLatin1Char('/')) || ad.endsWith(QStringLiteral(".csl")))
        return QFileInfo(ad).isFile() ? QFileInfo(ad).absoluteFilePath() : QString();
    const QString yol = QDir(StilKlasoru()).filePath(ad + QStringLiteral(".csl"));
    return QFileInfo(yol).isFile() ? yol : QString();
}

QString CslAtif::Basligi(const QString &stilDosyasi)
{
    const StilBilgisi b = StiliOku(stilDosyasi);
    return b.baslik.isEmpty() ? QFileInfo(stilDosyasi).completeBaseName() : b.baslik;
}

QString CslAtif::KendiBicimi(const Makale &makale)
{
    QStringList yazarlar;
    for (const YazarAdlari::Kisi &k : YazarAdlari::Cozumle(makale.YazarAdi))
        yazarlar << (k.tuzel ? k.soyadi : IlkHarfleriBuyut(YazarAdlari::Gorunen(k)));
    QString satir = yazarlar.join(QStringLiteral(", ")) + QStringLiteral(", \"")
                    + IlkHarfleriBuyut(makale.MakaleBasligi) + QStringLiteral("\", ") + makale.YayimYeri;
    if (!makale.YayimTarihi.isEmpty())
        satir += QStringLiteral(", ") + makale.YayimTarihi;
    return satir;
}

bool CslAtif::DipnotluMu(const QString &stilDosyasi)
{
    return StiliOku(stilDosyasi).dipnot;
}

QString CslAtif::AtifBasligi(const QString &baslik, bool cumleDuzeni)
{
    const bool harfVar = std::any_of(baslik.begin(), baslik.end(), [](QChar c) { return c.isLetter(); });
    if (!harfVar || std::any_of(baslik.begin(), baslik.end(), [](QChar c) { return c.isLower(); }))
        return baslik;
    if (cumleDuzeni) {
        // The first word, and the first after a colon, keep a capital.
        QString s = TurkceMetin::Kucult(baslik);
        bool bas = true;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (bas && s[i].isLetter()) {
                const QString buyuk = TurkceMetin::Buyut(s.mid(i, 1));
                s.replace(i, 1, buyuk);
                i += buyuk.size() - 1;
                bas = false;
            } else if (s[i] == u':') {
                bas = true;
            }
        }
        return s;
    }
    QStringList sozcukler = IlkHarfleriBuyut(baslik).split(QLatin1Char(' '));
    // "ve", "ile", "veya" and "ya da", as the ISNAD guide writes them.
    static const QStringList baglaclar{QStringLiteral("Ve"), QStringLiteral("İle"), QStringLiteral("Veya")};
    for (qsizetype i = 1; i < sozcukler.size(); ++i) {
        if (baglaclar.contains(sozcukler[i])) {
            sozcukler[i] = TurkceMetin::Kucult(sozcukler[i]);
        } else if (sozcukler[i] == u"Ya" && i + 1 < sozcukler.size() && sozcukler[i + 1] == u"Da") {
            sozcukler[i] = QStringLiteral("ya");
            sozcukler[i + 1] = QStringLiteral("da");
        }
    }
    return sozcukler.join(QLatin1Char(' '));
}

QJsonObject CslAtif::Oge(const Makale &m, const QString &kimlik, bool cumleDuzeni)
{
    QJsonObject o{{QStringLiteral("id"), kimlik}, {QStringLiteral("type"), QStringLiteral("article-journal")},
                  // Styles put English titles in title case only; these are Turkish.
                  {QStringLiteral("language"), QStringLiteral("tr-TR")},
                  {QStringLiteral("title"), Kacir(AtifBasligi(m.MakaleBasligi, cumleDuzeni))}};
    const auto kisiler = [&](const QString &degisken, const QString &alan) {
        QJsonArray dizi;
        for (const YazarAdlari::Kisi &k : YazarAdlari::Cozumle(alan)) {
            if (k.tuzel || k.adlar.isEmpty())
                dizi.append(QJsonObject{{QStringLiteral("literal"), Kacir(k.tuzel ? k.soyadi : IlkHarfleriBuyut(k.soyadi))}});
            else
                dizi.append(QJsonObject{{QStringLiteral("family"), Kacir(IlkHarfleriBuyut(k.soyadi))},
                                        {QStringLiteral("given"), Kacir(IlkHarfleriBuyut(k.adlar))}});
        }
        if (!dizi.isEmpty())
            o.insert(degisken, dizi);
    };
    kisiler(QStringLiteral("author"), m.YazarAdi);
    if (!m.YayimYeri.trimmed().isEmpty())
        o.insert(QStringLiteral("container-title"), Kacir(m.YayimYeri.trimmed()));
    const QString tarih = m.YayimTarihi.trimmed();
    // A date the date check reads (or a year), with the parts it gives;
    // any other text as it stands.
    std::optional<TarihTanima::Tarih> t;
    if (TarihTanima::TarihMi(tarih) || QRegularExpression(QStringLiteral("^\\d{4}$")).match(tarih).hasMatch())
        t = TarihTanima::Cozumle(tarih);
    if (t) {
        QJsonArray parcalar{t->yil};
        if (t->ay > 0) {
            parcalar.append(t->ay);
            if (t->gun > 0)
                parcalar.append(t->gun);
        }
        o.insert(QStringLiteral("issued"), QJsonObject{{QStringLiteral("date-parts"), QJsonArray{parcalar}}});
    } else if (!tarih.isEmpty()) {
        o.insert(QStringLiteral("issued"), QJsonObject{{QStringLiteral("literal"), Kacir(tarih)}});
    }
    // The rest of the record, each under the variable CSL gives it.
    const QJsonObject ayrinti = Ayrintilar::Coz(m.Ayrintilar);
    if (const QString tur = ayrinti.value(QLatin1String(Ayrintilar::Tur)).toString(); !tur.isEmpty()) {
        o.insert(QStringLiteral("type"), tur);
        // A book's place is its publisher, not a container.
        if (tur == u"book" || tur == u"thesis" || tur == u"report") {
            const QJsonValue yer = o.take(QStringLiteral("container-title"));
            if (!yer.isUndefined() && !ayrinti.contains(QLatin1String(Ayrintilar::Yayinevi)))
                o.insert(QStringLiteral("publisher"), yer);
        }
    }
    for (const auto &[anahtar, degisken] : Ayrintilar::CslAnlamlari)
        if (const QString d = ayrinti.value(QLatin1String(anahtar)).toString(); !d.isEmpty())
            o.insert(QLatin1String(degisken), Kacir(d));
    for (const auto &[anahtar, degisken] : Ayrintilar::CslKisileri)
        kisiler(QLatin1String(degisken), ayrinti.value(QLatin1String(anahtar)).toString());
    return o;
}

CslAtif::Atif CslAtif::Olustur(const Makale &makale, const QString &stilDosyasi)
{
    Cagri c({makale}, stilDosyasi);
    const QString ham = QString::fromUtf8(
        PandocCalistir(c.arg + QStringList{QStringLiteral("--to=html")}, QByteArrayLiteral("[@m1]\n"), AtifSuresiMs, {}, nullptr, stilDosyasi));
    const QString html = Imlecsiz(ham);
    Atif a;
    a.dipnot = DipnotluMu(stilDosyasi);
    const qsizetype kaynak = html.indexOf(QStringLiteral("<div id=\"ref-m1\""));
    if (kaynak >= 0) {
        a.kaynakca = Ici(html, kaynak, QStringLiteral("div"));
        // A numbered style's "[1]" and its entry are one line, not two blocks.
        static const QRegularExpression kenar(QStringLiteral("<div class=\"(csl-left-margin|csl-right-inline)\">(.*?)</div>"),
                                              QRegularExpression::DotMatchesEverythingOption);
        a.kaynakca.replace(kenar, QStringLiteral("<span class=\"\\1\">\\2</span>"));
    }
    if (a.dipnot) {
        const qsizetype not_ = html.indexOf(QStringLiteral("<li id=\"fn1\""));
        if (not_ >= 0) {
            a.metinIci = Ici(html, not_, QStringLiteral("li"));
            a.metinIci.remove(QRegularExpression(QStringLiteral("<a href=\"#fnref1\"[^>]*>.*?</a>"),
                                                 QRegularExpression::DotMatchesEverythingOption));
            if (a.metinIci.startsWith(QStringLiteral("<p>")) && a.metinIci.endsWith(QStringLiteral("</p>")))
                a.metinIci = a.metinIci.mid(3, a.metinIci.size() - 7).trimmed();
        }
    } else {
        const qsizetype atif = html.indexOf(QStringLiteral("<span class=\"citation\""));
        if (atif >= 0)
            a.metinIci = Ici(html, atif, QStringLiteral("span"));
    }
    if (a.kaynakca.isEmpty() && a.metinIci.isEmpty())
        throw Hata(HataNumarasi::BicimYanlis, Dizge(Dz::PandocBirKaynakSatiri));
    return a;
}

bool CslAtif::YazilabilirUzanti(const QString &dosya)
{
    const QString u = QFileInfo(dosya).suffix().toLower();
    return u == u"odt" || u == u"docx" || u == u"html" || u == u"htm" || u == u"txt";
}

bool CslAtif::KaynakcaYaz(const std::vector<Makale> &makaleler, const QString &stilDosyasi, const QString &hedef,
                          const std::function<bool()> &devam)
{
    const QString uzanti = QFileInfo(hedef).suffix().toLower();
    if (!YazilabilirUzanti(hedef))
        throw Hata(HataNumarasi::BicimYanlis,
                   Dizge(Dz::YazilamazKaynakcaOdtDocx).arg(hedef));
    DosyaIslemleri::HedefiDenetle(hedef);
    const QString bicim = uzanti == u"txt" ? QStringLiteral("plain") : uzanti == u"htm" ? QStringLiteral("html") : uzanti;
    DosyaIslemleri::GeciciDosya cikti(hedef);
    QStringList arg;
    QByteArray belge;
    std::optional<Cagri> c;
    if (stilDosyasi.isEmpty()) {
        // The program's own form: its lines, by author and then title.
        std::vector<const Makale *> sirali;
        for (const Makale &m : makaleler)
            sirali.push_back(&m);
        std::stable_sort(sirali.begin(), sirali.end(), [](const Makale *a, const Makale *b) {
            const int y = TurkceMetin::Karsilastir(a->YazarAdi, b->YazarAdi);
            return y != 0 ? y < 0 : TurkceMetin::Karsilastir(a->MakaleBasligi, b->MakaleBasligi) < 0;
        });
        QString html = QStringLiteral("<html><head><title>Kaynakça</title></head><body>\n");
        for (const Makale *m : sirali)
            html += QStringLiteral("<p>") + KendiBicimi(*m).toHtmlEscaped() + QStringLiteral("</p>\n");
        belge = (html + QStringLiteral("</body></html>\n")).toUtf8();
        arg = {QStringLiteral("--from=html"), QStringLiteral("--wrap=none"), QStringLiteral("--metadata=lang:tr-TR")};
    } else {
        c.emplace(makaleler, stilDosyasi);
        arg = c->arg;
        belge = QStringLiteral("---\nnocite: '@*'\ntitle: Kaynakça\n---\n").toUtf8();
    }
    arg << QStringLiteral("--to=") + bicim << QStringLiteral("--output=") + cikti.Yol();
    if (bicim == u"html")
        arg << QStringLiteral("--standalone");
    bool durdu = false;
    // Time grows with the articles: a minute and then 20 ms each.
    PandocCalistir(arg, belge, int(std::min<qint64>(60000 + 20 * qint64(makaleler.size()), INT_MAX)), devam, &durdu, stilDosyasi.isEmpty() ? QStringLiteral("Dervana") : stilDosyasi);
    if (durdu)
        return false;
    // The user's alone, as the collection is; a file replaced keeps its mode.
    cikti.Yerlestir();
    return true;
}

QString CslAtif::DuzMetin(const QString &html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText().trimmed();
}

QByteArray CslAtif::PanoHtml(const QString &html)
{
    return (QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + html + QStringLiteral("</body></html>")).toUtf8();
}
