/*
 * Renders citations and bibliographies by running pandoc as a child process. An article becomes a
 * CSL-JSON item in Öğe, Çağrı writes the items to a temporary folder and prepares the arguments,
 * and PandocÇalıştır feeds pandoc and waits for it. Oluştur then cuts one entry and one citation
 * out of the HTML, while KaynakçaYaz lets pandoc write a whole document. What is known about a
 * style comes from StiliOku, which reads the file anew at each call. Failures are thrown as Hata;
 * a stop asked for by the caller is not one.
 */
#include "output/CslAtıf.h"

#include "base/Dosyaİşlemleri.h"
#include "base/Hata.h"
#include "text/TarihTanıma.h"
#include "text/TürkçeMetin.h"
#include "text/YazarAdları.h"
#include "text/İlkHarfleriBüyüt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <optional>

#include <algorithm>

namespace {

// A citation renders in well under a second; a style that loops or a
// pandoc that hangs is stopped.
constexpr int AtıfSüresiMs = 8000;

// CSL-JSON reads <i>, <b>, <sc>, <sup>, <sub> and <span ...> in a field as
// formatting, and has no escape. A field that holds such a text literally
// gets an invisible word joiner after its "<", taken out of what the
// window shows; a document keeps it, unseen.
constexpr char16_t İmleç = u'\u2060';
// Matches the "<" alone; the tag name is only looked at ahead, so a replacement leaves it in
// place. "<i>" and "</SUP>" match, while "<item>" does not, because \b wants the name to end
// there, nor does "a < b".
const QRegularExpression &BiçimEtiketi()
{
    static const QRegularExpression e(QStringLiteral("<(?=/?(i|b|sc|sup|sub|span)\\b)"), QRegularExpression::CaseInsensitiveOption);
    return e;
}
QString Kaçır(QString s)
{
    return s.replace(BiçimEtiketi(), QStringLiteral("<") + QChar(İmleç));
}
QString İmleçsiz(QString html)
{
    // pandoc writes the "<" of the text as &lt;.
    return html.replace(QStringLiteral("&lt;") + QChar(İmleç), QStringLiteral("&lt;"));
}

// What StiliOku finds in a style file. geçerli stays false when the file cannot be opened or holds
// no style element, and callers must check it before they trust the rest.
struct StilBilgisi {
    QString başlık, dil;
    bool dipnot = false;
    bool geçerli = false;
};

StilBilgisi StiliOku(const QString &dosya)
{
    StilBilgisi b;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return b;
    QXmlStreamReader x(&f);
    bool bilgi = false;
    // atEnd() is also true after an XML error, so a broken file ends the loop with whatever was
    // read before the error.
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"style") {
            b.geçerli = true;
            b.dil = x.attributes().value(QStringLiteral("default-locale")).toString();
            b.dipnot = x.attributes().value(QStringLiteral("class")) == u"note";
        } else if (x.name() == u"info") {
            // A title counts only once info has opened; one that came earlier would not be the
            // style's own.
            bilgi = true;
        } else if (bilgi && x.name() == u"title") {
            b.başlık = x.readElementText().simplified();
            // Nothing after the title is needed, so the rest of the file is left unread; this
            // matters when TümBiçimler goes through the whole folder.
            break;
        }
    }
    return b;
}

// The element that opens at `baş` in pandoc's HTML, up to its own closing
// tag: what stands inside it.
QString İçi(const QString &html, qsizetype baş, const QString &etiket)
{
    const qsizetype içBaş = html.indexOf(QLatin1Char('>'), baş);
    if (içBaş < 0)
        return {};
    // The opening pattern has no ">", so nested tags with attributes are counted too.
    const QString aç = QLatin1Char('<') + etiket, kapa = QStringLiteral("</") + etiket + QLatin1Char('>');
    int derinlik = 1;
    qsizetype i = içBaş + 1;
    while (derinlik > 0) {
        // Whichever comes first, an opening or a closing tag, moves the depth. In "<div
        // id=x><div>a</div></div>" it goes 1, 2, 1, 0 and the result is "<div>a</div>"; stopping
        // at the first closing tag would cut the entry short.
        const qsizetype a = html.indexOf(aç, i), k = html.indexOf(kapa, i);
        // An element that is never closed gives an empty string, not a partial one.
        if (k < 0)
            return {};
        if (a >= 0 && a < k) {
            ++derinlik;
            i = a + aç.size();
        } else {
            --derinlik;
            i = k + kapa.size();
            if (derinlik == 0)
                return html.mid(içBaş + 1, k - içBaş - 1).trimmed();
        }
    }
    return {};
}

// Runs pandoc; its standard output, or Hata with its first line of error.
QByteArray PandocÇalıştır(const QStringList &arg, const QByteArray &girdi, int süreMs,
                          const std::function<bool()> &devam, bool *durdu)
{
    const QString pandoc = CslAtıf::Pandoc();
    if (pandoc.isEmpty())
        throw Hata(HataNumarası::DosyaBulunamadı, QStringLiteral("pandoc kurulu değil."));
    QProcess p;
    p.start(pandoc, arg);
    if (!p.waitForStarted())
        throw Hata(HataNumarası::DosyaBulunamadı, QStringLiteral("pandoc başlatılamadı: %1").arg(p.errorString()));
    p.write(girdi);
    // pandoc reads its input to the end, so without closing the channel it would wait for more.
    p.closeWriteChannel();
    QElapsedTimer t;
    t.start();
    // The stop is asked before each wait, the first too: a stop given
    // while pandoc starts is not lost to a quick finish.
    for (;;) {
        const bool durduruldu = devam && !devam();
        // A süreMs of 0 means no limit; then only devam can end the wait early.
        if (durduruldu || (süreMs > 0 && t.elapsed() > süreMs)) {
            p.kill();
            // Waits for the killed process to be gone before the caller's temporary files are
            // cleaned up.
            p.waitForFinished();
            // A stop comes back through durdu with an empty result; running out of time is thrown
            // instead.
            if (durdu && durduruldu) {
                *durdu = true;
                return {};
            }
            throw Hata(HataNumarası::BiçimYanlış, QStringLiteral("pandoc %1 saniye içinde bitmedi.").arg(süreMs / 1000));
        }
        // Waiting in slices of 100 ms lets devam be asked about ten times a second.
        if (p.waitForFinished(100))
            break;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString hata = QString::fromUtf8(p.readAllStandardError()).trimmed().section(QLatin1Char('\n'), 0, 0);
        throw Hata(HataNumarası::BiçimYanlış, hata.isEmpty() ? QStringLiteral("pandoc %1 koduyla bitti.").arg(p.exitCode()) : hata);
    }
    return p.readAllStandardOutput();
}

// What every call gives pandoc: the items in a private file (pandoc's
// reader of CSL-JSON on its input drops literal dates; its bibliography
// reader keeps them), the style, and Turkish where the style names no
// language of its own.
struct Çağrı {
    // Removed with its contents when the Çağrı is destroyed. arg names a file inside it, so the
    // object must outlive the pandoc run.
    QTemporaryDir klasör;
    QStringList arg;
    Çağrı(const std::vector<Makale> &makaleler, const QString &stil)
        : klasör(QDir(Dosyaİşlemleri::ÇalışmaKlasörü(QStringLiteral("dervana-atif"))).filePath(QStringLiteral("XXXXXX")))
    {
        if (!klasör.isValid())
            throw Hata(HataNumarası::DosyaBulunamadı, QStringLiteral("Geçici klasör oluşturulamadı."));
        const StilBilgisi b = StiliOku(stil);
        if (!b.geçerli)
            throw Hata(HataNumarası::BiçimYanlış, QStringLiteral("'%1' bir CSL biçim dosyası değil.").arg(stil));
        QJsonArray öğeler;
        // The ids count from 1: three articles are m1, m2 and m3. Oluştur relies on this when it
        // cites @m1 and looks for ref-m1.
        for (size_t i = 0; i < makaleler.size(); ++i)
            öğeler.append(CslAtıf::Öğe(makaleler[i], QStringLiteral("m%1").arg(i + 1)));
        const QString json = klasör.filePath(QStringLiteral("ogeler.json"));
        Dosyaİşlemleri::YeniDosyaYaz(json, QJsonDocument(öğeler).toJson(QJsonDocument::Compact));
        arg = {QStringLiteral("--from=markdown"), QStringLiteral("--wrap=none"), QStringLiteral("--citeproc"), QStringLiteral("--bibliography=") + json,
               QStringLiteral("--csl=") + QFileInfo(stil).absoluteFilePath()};
        if (b.dil.isEmpty())
            arg << QStringLiteral("--metadata=lang:tr-TR");
    }
};

} // namespace

QString CslAtıf::StilKlasörü()
{
    const QString ortam = qEnvironmentVariable("DERVANA_CSL_KLASORU");
    return ortam.isEmpty() ? QStringLiteral("/usr/share/citation-style-language/styles") : ortam;
}

// PATH is searched at each call, so a pandoc installed while the program runs is found.
QString CslAtıf::Pandoc()
{
    return QStandardPaths::findExecutable(QStringLiteral("pandoc"));
}

std::vector<CslAtıf::Biçim> CslAtıf::ÖnerilenBiçimler()
{
    // The order here is the order shown. The second text is the file's name without ".csl".
    static const std::pair<const char16_t *, const char *> biçimler[] = {
        {u"ISNAD 2 (dipnotlu)", "isnad-dipnotlu"},      {u"ISNAD 2 (metin içi)", "isnad-metinici"},
        {u"APA 7", "apa"},                              {u"Chicago (yazar-tarih)", "chicago-author-date"},
        {u"Chicago (dipnotlu)", "chicago-note-bibliography"}, {u"MLA 9", "modern-language-association"},
        {u"IEEE", "ieee"}};
    std::vector<Biçim> sonuç;
    for (const auto &[ad, dosya] : biçimler) {
        const QString yol = QDir(StilKlasörü()).filePath(QLatin1String(dosya) + QStringLiteral(".csl"));
        // Styles that are not installed are left out, so the result can be empty.
        if (QFileInfo::exists(yol))
            sonuç.push_back({QString::fromUtf16(ad), yol});
    }
    return sonuç;
}

std::vector<CslAtıf::Biçim> CslAtıf::TümBiçimler()
{
    std::vector<Biçim> sonuç;
    const QDir klasör(StilKlasörü());
    // Looks in this one folder only, not in those below it. Files without a style element are
    // dropped further down.
    for (const QFileInfo &f : klasör.entryInfoList({QStringLiteral("*.csl")}, QDir::Files)) {
        const StilBilgisi b = StiliOku(f.filePath());
        if (b.geçerli)
            sonuç.push_back({b.başlık.isEmpty() ? f.completeBaseName() : b.başlık, f.filePath()});
    }
    std::sort(sonuç.begin(), sonuç.end(), [](const Biçim &a, const Biçim &b) { return TürkçeMetin::Karşılaştır(a.ad, b.ad) < 0; });
    return sonuç;
}

QString CslAtıf::BiçimYolu(const QString &ad)
{
    if (ad.isEmpty())
        return {};
    // A slash or a ".csl" ending makes it a path: "apa" is sought among the installed styles, but
    // "apa.csl" in the working directory.
    if (ad.contains(QLatin1Char('/')) || ad.endsWith(QStringLiteral(".csl")))
        return QFileInfo(ad).isFile() ? QFileInfo(ad).absoluteFilePath() : QString();
    const QString yol = QDir(StilKlasörü()).filePath(ad + QStringLiteral(".csl"));
    return QFileInfo(yol).isFile() ? yol : QString();
}

QString CslAtıf::Başlığı(const QString &stilDosyası)
{
    const StilBilgisi b = StiliOku(stilDosyası);
    // A file that cannot be read also lands here, under its own name: "a.b.csl" gives "a.b".
    return b.başlık.isEmpty() ? QFileInfo(stilDosyası).completeBaseName() : b.başlık;
}

QString CslAtıf::KendiBiçimi(const Makale &makale)
{
    QStringList yazarlar;
    for (const YazarAdları::Kişi &k : YazarAdları::Çözümle(makale.YazarAdi))
        yazarlar << (k.tüzel ? k.soyadı : İlkHarfleriBüyüt(YazarAdları::Görünen(k)));
    QString satır = yazarlar.join(QStringLiteral(", ")) + QStringLiteral(", \"")
                    + İlkHarfleriBüyüt(makale.MakaleBasligi) + QStringLiteral("\", ") + makale.YayimYeri;
    // Without a date the line ends at the place, with no comma left hanging.
    if (!makale.YayimTarihi.isEmpty())
        satır += QStringLiteral(", ") + makale.YayimTarihi;
    return satır;
}

bool CslAtıf::DipnotluMu(const QString &stilDosyası)
{
    return StiliOku(stilDosyası).dipnot;
}

// Builds the CSL-JSON item of one article. Free text goes through Kaçır, since pandoc would
// otherwise take a literal "<i>" in a title for formatting. Empty authors, place and date are left
// out instead of written as empty fields.
QJsonObject CslAtıf::Öğe(const Makale &m, const QString &kimlik)
{
    QJsonObject ö{{QStringLiteral("id"), kimlik}, {QStringLiteral("type"), QStringLiteral("article-journal")},
                  // Styles put English titles in title case only; these are Turkish.
                  {QStringLiteral("language"), QStringLiteral("tr-TR")},
                  {QStringLiteral("title"), Kaçır(m.MakaleBasligi)}};
    QJsonArray yazarlar;
    for (const YazarAdları::Kişi &k : YazarAdları::Çözümle(m.YazarAdi)) {
        // A literal name is printed as one piece. Names without given names go this way as well,
        // as there is nothing to invert or shorten.
        if (k.tüzel || k.adlar.isEmpty())
            yazarlar.append(QJsonObject{{QStringLiteral("literal"), Kaçır(k.tüzel ? k.soyadı : İlkHarfleriBüyüt(k.soyadı))}});
        else
            yazarlar.append(QJsonObject{{QStringLiteral("family"), Kaçır(İlkHarfleriBüyüt(k.soyadı))},
                                        {QStringLiteral("given"), Kaçır(İlkHarfleriBüyüt(k.adlar))}});
    }
    if (!yazarlar.isEmpty())
        ö.insert(QStringLiteral("author"), yazarlar);
    if (!m.YayimYeri.trimmed().isEmpty())
        ö.insert(QStringLiteral("container-title"), Kaçır(m.YayimYeri.trimmed()));
    const QString tarih = m.YayimTarihi.trimmed();
    // A date the date check reads (or a year), with the parts it gives;
    // any other text as it stands.
    std::optional<TarihTanıma::Tarih> t;
    // The pattern lets a bare year such as "1998" through to Çözümle, whatever TarihMi says of it.
    if (TarihTanıma::TarihMi(tarih) || QRegularExpression(QStringLiteral("^\\d{4}$")).match(tarih).hasMatch())
        t = TarihTanıma::Çözümle(tarih);
    if (t) {
        QJsonArray parçalar{t->yıl};
        // A part of 0 is unknown, and a day is used only with its month: 2020, 5, 0 gives the year
        // and month, and 2020, 0, 0 the year alone.
        if (t->ay > 0) {
            parçalar.append(t->ay);
            if (t->gün > 0)
                parçalar.append(t->gün);
        }
        ö.insert(QStringLiteral("issued"), QJsonObject{{QStringLiteral("date-parts"), QJsonArray{parçalar}}});
    } else if (!tarih.isEmpty()) {
        ö.insert(QStringLiteral("issued"), QJsonObject{{QStringLiteral("literal"), Kaçır(tarih)}});
    }
    return ö;
}

// Renders a text that holds a single citation, then picks the bibliography entry and the citation
// out of the HTML by the ids and classes pandoc gives them. The style decides where the citation
// stands: in a footnote or in the running text.
CslAtıf::Atıf CslAtıf::Oluştur(const Makale &makale, const QString &stilDosyası)
{
    Çağrı ç({makale}, stilDosyası);
    const QString ham = QString::fromUtf8(
        PandocÇalıştır(ç.arg + QStringList{QStringLiteral("--to=html")}, QByteArrayLiteral("[@m1]\n"), AtıfSüresiMs, {}, nullptr));
    const QString html = İmleçsiz(ham);
    Atıf a;
    a.dipnot = DipnotluMu(stilDosyası);
    const qsizetype kaynak = html.indexOf(QStringLiteral("<div id=\"ref-m1\""));
    // A style without a bibliography has no such div; kaynakça then stays empty.
    if (kaynak >= 0) {
        a.kaynakça = İçi(html, kaynak, QStringLiteral("div"));
        // A numbered style's "[1]" and its entry are one line, not two blocks.
        static const QRegularExpression kenar(QStringLiteral("<div class=\"(csl-left-margin|csl-right-inline)\">(.*?)</div>"),
                                              QRegularExpression::DotMatchesEverythingOption);
        // The class names are kept: "<div class="csl-left-margin">[1]</div>" becomes a span of the
        // same class. The lazy match ends each one at its own closing tag.
        a.kaynakça.replace(kenar, QStringLiteral("<span class=\"\\1\">\\2</span>"));
    }
    if (a.dipnot) {
        const qsizetype not_ = html.indexOf(QStringLiteral("<li id=\"fn1\""));
        if (not_ >= 0) {
            a.metinİçi = İçi(html, not_, QStringLiteral("li"));
            // Takes out the link that leads from the note back to the text; it has no target
            // outside pandoc's page.
            a.metinİçi.remove(QRegularExpression(QStringLiteral("<a href=\"#fnref1\"[^>]*>.*?</a>"),
                                                 QRegularExpression::DotMatchesEverythingOption));
            // "<p>" has 3 characters and "</p>" 4, hence 7 off the length: "<p>abc</p>" has 10,
            // and mid(3, 3) gives "abc".
            if (a.metinİçi.startsWith(QStringLiteral("<p>")) && a.metinİçi.endsWith(QStringLiteral("</p>")))
                a.metinİçi = a.metinİçi.mid(3, a.metinİçi.size() - 7).trimmed();
        }
    } else {
        const qsizetype atıf = html.indexOf(QStringLiteral("<span class=\"citation\""));
        if (atıf >= 0)
            a.metinİçi = İçi(html, atıf, QStringLiteral("span"));
    }
    // One of the two is enough; only when both are empty did the style yield nothing to show.
    if (a.kaynakça.isEmpty() && a.metinİçi.isEmpty())
        throw Hata(HataNumarası::BiçimYanlış, QStringLiteral("pandoc bir kaynak satırı vermedi."));
    return a;
}

bool CslAtıf::YazılabilirUzantı(const QString &dosya)
{
    // Case is ignored, so "Liste.DOCX" is accepted.
    const QString u = QFileInfo(dosya).suffix().toLower();
    return u == u"odt" || u == u"docx" || u == u"html" || u == u"htm" || u == u"txt";
}

// Has pandoc write to a temporary file and puts it in the target's place only at the end. The
// suffix and the target are checked first, so a bad name fails before any work is done.
bool CslAtıf::KaynakçaYaz(const std::vector<Makale> &makaleler, const QString &stilDosyası, const QString &hedef,
                          const std::function<bool()> &devam)
{
    const QString uzantı = QFileInfo(hedef).suffix().toLower();
    if (!YazılabilirUzantı(hedef))
        throw Hata(HataNumarası::BiçimYanlış,
                   QStringLiteral("'%1' yazılamaz: kaynakça .odt, .docx, .html ya da .txt dosyasına yazılır.").arg(hedef));
    Dosyaİşlemleri::HedefiDenetle(hedef);
    // From suffix to pandoc's format name: txt is "plain" and htm is "html"; odt, docx and html
    // are already the same.
    const QString biçim = uzantı == u"txt" ? QStringLiteral("plain") : uzantı == u"htm" ? QStringLiteral("html") : uzantı;
    Dosyaİşlemleri::GeçiciDosya çıktı(hedef);
    QStringList arg;
    QByteArray belge;
    // Declared outside the branch so that its folder with the items still exists when pandoc runs
    // below.
    std::optional<Çağrı> ç;
    if (stilDosyası.isEmpty()) {
        // The program's own form: its lines, by author and then title.
        std::vector<const Makale *> sıralı;
        for (const Makale &m : makaleler)
            sıralı.push_back(&m);
        // Articles with equal author and title keep the order they came in.
        std::stable_sort(sıralı.begin(), sıralı.end(), [](const Makale *a, const Makale *b) {
            const int y = TürkçeMetin::Karşılaştır(a->YazarAdi, b->YazarAdi);
            return y != 0 ? y < 0 : TürkçeMetin::Karşılaştır(a->MakaleBasligi, b->MakaleBasligi) < 0;
        });
        QString html = QStringLiteral("<html><head><title>Kaynakça</title></head><body>\n");
        // Escaping keeps a "<" or "&" in a title as text when pandoc reads this HTML.
        for (const Makale *m : sıralı)
            html += QStringLiteral("<p>") + KendiBiçimi(*m).toHtmlEscaped() + QStringLiteral("</p>\n");
        belge = (html + QStringLiteral("</body></html>\n")).toUtf8();
        arg = {QStringLiteral("--from=html"), QStringLiteral("--wrap=none"), QStringLiteral("--metadata=lang:tr-TR")};
    } else {
        ç.emplace(makaleler, stilDosyası);
        arg = ç->arg;
        // No text cites the articles, so nocite with '@*' brings every item into the bibliography;
        // the style sorts them.
        belge = QStringLiteral("---\nnocite: '@*'\ntitle: Kaynakça\n---\n").toUtf8();
    }
    arg << QStringLiteral("--to=") + biçim << QStringLiteral("--output=") + çıktı.Yol();
    // Without this, HTML comes out as a fragment with no head or title; odt and docx are whole
    // documents anyway.
    if (biçim == u"html")
        arg << QStringLiteral("--standalone");
    bool durdu = false;
    // No time limit here, as a large collection can take long; devam is the way to end it.
    PandocÇalıştır(arg, belge, 0, devam, &durdu);
    if (durdu)
        return false;
    // Reached only after pandoc succeeded: a stop has returned and an error has thrown before
    // this, so the target is still as it was.
    çıktı.Yerleştir(nullptr, Dosyaİşlemleri::GeçiciDosya::Olağan);
    return true;
}

// Lets Qt read the HTML, which drops tags and resolves entities: "<i>A</i> &amp; B" gives "A & B".
QString CslAtıf::DüzMetin(const QString &html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText().trimmed();
}

// The fragment goes in unescaped, so it must be HTML already. The charset names the encoding of
// the bytes returned, so that Turkish letters are read correctly.
QByteArray CslAtıf::PanoHtml(const QString &html)
{
    return (QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + html + QStringLiteral("</body></html>")).toUtf8();
}
