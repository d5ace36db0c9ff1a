// Articles in and out: CSV, BibTeX, RIS and Jet files, the field rules,
// the one transaction, and the tools that must read what is written.
#include "sina_aktarim.h"

#include "SinaYardimcilari.h"

#include "dervana-kur/KurulumAraci.h"
#include "exchange/Aktarim.h"
#include "exchange/AktarimBicimleri.h"
#include "exchange/JetOkuyucu.h"
#include "store/Ayrintilar.h"
#include "store/SqliteBaglantisi.h"
#include "store/Veritabani.h"
#include "text/TarihTanima.h"
#include "text/MetinDosyasi.h"
#include "text/YazarAdlari.h"

#include <QDateTime>
#include <sys/stat.h>
#include <QDir>
#include <QScopeGuard>
#include <QSet>
#include <QUrl>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QXmlStreamReader>

#include <unistd.h>

namespace {

const QString JetOrnekleri = QStringLiteral(DERVANA_JET_ORNEKLERI);

// The Jet files live beside the project, not in it; a checkout without
// them cannot run these cases.
#define JET_ORNEKLERI_GEREKIR()                                                                                          \
    if (!QFileInfo::exists(JetOrnekleri + QStringLiteral("/nwind.mdb")))                                               \
        QSKIP(qPrintable(QStringLiteral("Jet örnekleri yok: %1 (DERVANA_JET_ORNEKLERI)").arg(JetOrnekleri)));

// Records are built by position: author, title, body, place, date, with the details left empty.
// Other tests lean on particular values: gidisDonus looks for "TEKSÖZCÜK" in the report and for
// "tırnaklı" in the search index, risRis2xmlIleOkunur allows for the word AND in a name, and
// csvCalcIleAcilir needs texts that begin with "=" and "@". Change one and those tests need a look
// too.
std::vector<Makale> ZorMakaleler()
{
    // The texts are built from the marks of the formats themselves: commas, quotes and line breaks
    // for CSV, braces, backslashes and a false "@article{" for BibTeX, and "TY  -" and "ER  -"
    // lines inside a body for RIS. A writer that leaves one of them unescaped splits a record or
    // adds one, which the counts in gidisDonus and the readers' tests show.
    return {
        {QStringLiteral("AHMET YILMAZ"), QStringLiteral("VİRGÜL, \"TIRNAK\" VE ; AYRAÇ"),
         QStringLiteral("İlk satır\nİkinci, \"tırnaklı\" satır\n\nÜçüncü paragraf: ğüşıöç ĞÜŞİÖÇ"), QStringLiteral("İstanbul"),
         QStringLiteral("01 Şubat 2003")},
        {QStringLiteral("ÇAĞRI ÖZTÜRK"), QStringLiteral("{SÜSLÜ} \\ TERS % YÜZDE $ & # _ ^ ~"),
         QStringLiteral("Metin {iç içe {ayraç}} \\textbf{x} 50% $5 & #1 a_b x^2 ~ @article{y,\n@article{z, title = {"),
         QStringLiteral("Ankara"),
         QStringLiteral("Bahar 2003")},
        {QStringLiteral("JOHN AND JANE"), QStringLiteral("Tek"), QStringLiteral("TY  - JOUR\nER  - \n  AU  - girintili\nson satır\n"),
         QStringLiteral("Rize"), QString()},
        {QStringLiteral("TEKSÖZCÜK"), QStringLiteral("Başlık"), QStringLiteral("Gövde"), QStringLiteral("Yer, Virgüllü"),
         QStringLiteral("2003")},
        {QStringLiteral("GÜL ŞEN"), QStringLiteral("=1+2"), QStringLiteral("@ başta, ´ ve ' ve ’"), QStringLiteral("İzmir"),
         QStringLiteral("Mart 2004")},
        // Several authors, a literal name and a surname of several words;
        // what LaTeX would read as dashes and quotes.
        {QStringLiteral("Sepp Hochreiter, Jürgen Schmidhuber"), QStringLiteral("Long Short-Term Memory"), QString(),
         QStringLiteral("Neural Computation"), QStringLiteral("1997")},
        {QStringLiteral("{Türk Tarih Kurumu}, Halil İnalcık, Jean {de la Fontaine}"),
         QStringLiteral("Osmanlı'da -- Devlet ``ve'' Toplum --- ` '' ~"), QStringLiteral("Gövde -- '' ``"), QStringLiteral("Belleten"),
         QStringLiteral("Kasım 1999")},
    };
}


// Opens Makale.mde in the environment's folder with the default password of Kimlikler. The
// collection has to be set up first, so callers run KoleksiyonKur or OrnekKoleksiyonKur before
// this. The connection belongs to the caller and lasts as long as the returned pointer; a call
// made as a temporary, as in jetHatalari, ends with its statement.
std::unique_ptr<Veritabani> Ac(const SinaOrtami &o)
{
    return std::make_unique<Veritabani>(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
}

// Collects the whole collection as strings, in the order HepsiniGez walks it. Tests compare the
// result position by position with what a file held, so they also hold the store to that order.
std::vector<Makale> Hepsi(Veritabani &vt)
{
    std::vector<Makale> l;
    // Metinler() makes strings of the stored bytes, so a body that is not UTF-8 is compared in the
    // form a reader of the program gets, not by its raw bytes.
    vt.HepsiniGez([&](const MakaleBaytlari &m) { l.push_back(m.Metinler()); });
    return l;
}

// Goes straight to the store and not through Aktarim::IceAktar. Thus a test can set up records
// whose titles hold line breaks, or that an import would count as duplicates, without first
// writing a file for them.
void Ekle(Veritabani &vt, const std::vector<Makale> &l)
{
    vt.TopluEkle(l);
}

// The sample with the hard cases after it.
std::unique_ptr<Veritabani> ZorKoleksiyon(SinaOrtami &o)
{
    // The order counts: the sample collection is made on disk, then opened, and only then are the
    // hard cases added, so they come after the sample in what Hepsi returns.
    o.OrnekKoleksiyonKur();
    auto vt = Ac(o);
    Ekle(*vt, ZorMakaleler());
    return vt;
}

// Returns nothing because QVERIFY leaves the function with a bare return when it fails, which
// compiles only in a void function. An existing file is emptied first, so a test may write one
// name several times, as cslJsonGidisDonus does with bozuk.json.
void Yaz(const QString &yol, const QByteArray &veri)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The QFile closes when it leaves scope, which flushes its buffer. The caller's next line can
    // therefore hand the path to an import or to another program and find all the bytes there.
    f.write(veri);
}

// A file that cannot be opened reads as empty, since readAll on a device that is not open gives an
// empty array. Callers compare the content with something that is not empty, so an export that
// wrote no file still shows as a difference.
QByteArray Oku(const QString &yol)
{
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// For failure messages only. The body is cut to its first 60 characters, so two records may print
// alike and yet differ further on.
QString Yazdir(const Makale &m)
{
    // All six texts go into one arg call, which fills the places in a single pass. With chained
    // calls, a text holding something like "%1" would itself be filled in, and the hard cases do
    // carry percent signs.
    return QStringLiteral("[%1|%2|%3|%4|%5|%6]").arg(m.YazarAdi, m.MakaleBasligi, m.MakaleMetni.left(60), m.YayimYeri, m.YayimTarihi, m.Ayrintilar);
}

// The same articles, where a recognised date may come back in another
// spelling of the same day.
void AyniMakaleler(const std::vector<Makale> &gelen, const std::vector<Makale> &beklenen, bool tarihlerDegerce)
{
    // The sizes are compared first, since the loop indexes both lists with one counter. It also
    // makes an article too many or too few show as a count and not as a shifted comparison of
    // neighbours.
    QCOMPARE(gelen.size(), beklenen.size());
    for (size_t i = 0; i < gelen.size(); ++i) {
        // Copies, because both sides may be brought to a common form below while the callers'
        // lists are const and serve again for later checks.
        Makale g = gelen[i], b = beklenen[i];
        // The export names a Turkish record's language; it comes back so.
        if (QJsonObject ayrinti = Ayrintilar::Coz(g.Ayrintilar); !Ayrintilar::Coz(b.Ayrintilar).contains(QLatin1String(Ayrintilar::Dil))) {
            // The language is dropped only where the expected record names none. A record that had
            // one of its own must bring it back unchanged, and one lost or altered on the way
            // still fails the comparison below.
            ayrinti.remove(QLatin1String(Ayrintilar::Dil));
            // Writes the details back through Ayrintilar::Yaz, so that what is compared is a text
            // in the form the program itself writes, with the one key gone.
            g.Ayrintilar = Ayrintilar::Yaz(ayrinti);
        }
        if (tarihlerDegerce) {
            // Both dates are parsed, but only the expected one decides. If it is recognised, the
            // other must be recognised too and mean the same, and its text is then replaced so
            // that the comparison of whole records can pass. If it is not recognised, nothing is
            // replaced and the text must come back letter for letter.
            const auto tg = TarihTanima::Cozumle(g.YayimTarihi), tb = TarihTanima::Cozumle(b.YayimTarihi);
            if (tb) {
                QVERIFY2(tg && *tg == *tb, qPrintable(g.YayimTarihi + QStringLiteral(" / ") + b.YayimTarihi));
                g.YayimTarihi = b.YayimTarihi;
            }
        }
        QVERIFY2(g == b, qPrintable(Yazdir(g) + QStringLiteral("\n   ") + Yazdir(b)));
    }
}

// Searches the PATH and gives back an empty string when the program is not there. Callers check
// that with QVERIFY, so an absent tool fails the test; only the Jet sample files lead to a skip.
QString ProgramYolu(const char *ad)
{
    const QString yol = QStandardPaths::findExecutable(QString::fromLatin1(ad));
    if (yol.isEmpty())
        qWarning("%s bulunamadı", ad);
    return yol;
}

// Runs a program to its end in the given folder and returns its standard output as text. Callers
// pass file names relative to that folder. A run counts as good only if it ended within the time,
// did not crash and returned 0; otherwise the result is a marker text that callers recognise by
// its first character.
QString Calistir(const QString &program, const QStringList &arg, const QString &klasor, QString *hata = nullptr,
                 const QProcessEnvironment &ortam = QProcessEnvironment::systemEnvironment(), int sure = 180000)
{
    QProcess p;
    p.setWorkingDirectory(klasor);
    p.setProcessEnvironment(ortam);
    p.start(program, arg);
    // The bound is in milliseconds, so the default of 180000 is three minutes. When it runs out
    // this returns false, the run counts as failed, and the QProcess kills the program as it is
    // destroyed at the end of the function.
    const bool bitti = p.waitForFinished(sure);
    const QByteArray cikti = p.readAllStandardOutput(), hataCiktisi = p.readAllStandardError();
    const bool oldu = bitti && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!oldu)
        qWarning("%s: %d\n%s\n%s", qPrintable(program), p.exitCode(), cikti.right(3000).constData(), hataCiktisi.constData());
    // Standard error is handed over after a good run as well. bibPandocVeBiberIleOkunur needs
    // that, because there a warning from pandoc, with an exit code of 0, must still fail the test.
    if (hata)
        *hata = QString::fromUtf8(hataCiktisi);
    // The marker begins with character 1, which the tools' text does not begin with, so
    // startsWith(QChar(1)) tells a failed run from an empty output. The escape ends before the H,
    // as H is no hexadecimal digit; a word beginning with A to F there would be swallowed by it.
    return oldu ? QString::fromUtf8(cikti) : QStringLiteral("\x01HATA");
}

// A plain CSV reading, independent of the program's, for the tools' output.
std::vector<QStringList> CsvSatirlari(const QString &metin)
{
    // One pass with two flags: tirnak is true inside quotes, and alanVar says that the current
    // line has begun to hold something. For the text a,"x""y" with a line end it gives one row of
    // two fields, a and x"y. An empty line in the middle gives a row with one empty field.
    std::vector<QStringList> satirlar;
    QStringList satir;
    QString alan;
    bool tirnak = false, alanVar = false;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (tirnak) {
            // Inside quotes a doubled quote stands for one quote, so the second is stepped over.
            // This must be asked before the single quote below, or the first of the pair would end
            // the quoted part. Commas and line ends met inside quotes fall to the last branch and
            // stay in the field.
            if (c == u'"' && i + 1 < metin.size() && metin[i + 1] == u'"') {
                alan += c;
                ++i;
            } else if (c == u'"') {
                tirnak = false;
            } else {
                alan += c;
            }
        } else if (c == u'"') {
            // An opening quote already counts as content, so a last line that holds only "" is
            // still returned as a row with one empty field.
            tirnak = alanVar = true;
        } else if (c == u',') {
            satir << alan;
            alan.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF is one line end. Without the step over the LF it would close a second row with
            // a single empty field, and the row counts taken from the tools' output would be
            // wrong.
            if (c == u'\r' && i + 1 < metin.size() && metin[i + 1] == u'\n')
                ++i;
            satir << alan;
            satirlar.push_back(satir);
            satir.clear();
            alan.clear();
            alanVar = false;
        } else {
            alan += c;
            alanVar = true;
        }
    }
    // Takes in a last line that has no line end. After "a,b" the row already holds a and the field
    // holds b, so both are kept. After a closing line end the row is empty and alanVar is false,
    // so no row is made up.
    if (alanVar || !satir.isEmpty()) {
        satir << alan;
        satirlar.push_back(satir);
    }
    return satirlar;
}

} // namespace

// Qt Test pairs a function with the one of the same name ending in _data and runs it once per row,
// so the two must be renamed together. A row's values follow the order of the addColumn calls, and
// QFETCH asks for them by those column names.
void SinaAktarim::gidisDonus_data()
{
    QTest::addColumn<QString>("uzanti");
    QTest::addColumn<bool>("tarihDegerce");
    // false for CSV, which carries the date's own text, so it has to come back letter for letter.
    // The two rows below compare recognised dates by value.
    QTest::newRow("csv") << QStringLiteral("csv") << false;
    QTest::newRow("bib") << QStringLiteral("bib") << true;
    QTest::newRow("ris") << QStringLiteral("ris") << true;
}

// The sample and some hard cases go out and come back as they were
// (BibTeX and RIS carry a recognised date as a date).
void SinaAktarim::gidisDonus()
{
    QFETCH(QString, uzanti);
    QFETCH(bool, tarihDegerce);
    SinaOrtami o;
    auto vt = ZorKoleksiyon(o);
    {
        // A row changed outside the program, with bytes that are not UTF-8:
        // it goes out as the windows show it, and the file stays UTF-8.
        SqliteBaglantisi b(o.Yol(QStringLiteral("Makale.mde")));
        // The cast from a blob to TEXT keeps the bytes as they stand, so SQLite stores a text that
        // is not valid UTF-8. The block ends this second connection before the articles are read
        // through vt.
        b.Calistir("INSERT INTO Makaleler (YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"
                   " VALUES ('Ali Veli', CAST(X'42C328' AS TEXT), CAST(X'6BE0A0' AS TEXT), 'Yer', '')");
    }
    // Read after the odd row went in, so that row counts in the number exported and in the
    // comparison. The strings kept here are already what Metinler makes of its bytes, which is the
    // form expected back.
    const auto once = Hepsi(*vt);
    const QString dosya = o.Yol(QStringLiteral("dışarı.") + uzanti);
    QCOMPARE(Aktarim::DisaAktar(*vt, dosya), qint64(once.size()));
    const QByteArray yazilan = Oku(dosya);
    // Checks the bytes on disk, apart from the import below: the program's own reader may take in
    // a file with stray bytes, as the kaynakcaDosyalari rows show, so a good import alone would
    // not prove the file valid.
    QVERIFY(AktarimBicimleri::GecerliUtf8(std::string_view(yazilan.constData(), size_t(yazilan.size()))));

    // The one-word author comes back as it went out, and is told of.
    SinaOrtami bos;
    // A second environment with a collection of its own, so that the import meets none of the
    // articles it is about to bring. Importing into the first would count them as already there.
    bos.KoleksiyonKur();
    auto hedef = Ac(bos);
    const auto sonuc = Aktarim::IceAktar(*hedef, dosya, {});
    QCOMPARE(sonuc.eklenen, qint64(once.size()));
    QCOMPARE(sonuc.alinmayan, 0);
    QVERIFY2(sonuc.Satirlar().join(QLatin1Char('\n')).contains(QStringLiteral("alındı: yazar adı tek sözcük ('TEKSÖZCÜK')")),
             qPrintable(sonuc.Satirlar().join(QLatin1Char('\n'))));
    AyniMakaleler(Hepsi(*hedef), once, tarihDegerce);
    // Once more: every one of them is there already.
    const auto ikinci = Aktarim::IceAktar(*hedef, dosya, {});
    // The two counts differ in meaning: atlanan is for records equal to one already stored,
    // yinelenen for those that only look like the same article. Nothing may be added here, so what
    // was stored the first time must match what the same file yields the second time.
    QCOMPARE(ikinci.eklenen, 0);
    QCOMPARE(ikinci.atlanan, qint64(once.size()));
    // And the search index took them in.
    QVERIFY(!hedef->MetniIcerenBasliklar(QStringLiteral("tırnaklı")).isEmpty());
}

// Every field of a record comes back out: pandoc reads our biblatex as it
// reads the file it came from, and bibutils our RIS as its source (a
// journal article, a book and a conference paper, as reference managers
// write them, with a field of their own).
void SinaAktarim::kaydinKalaniGidisDonus()
{
    // Both readers are looked for before anything is set up, so a machine without them fails at
    // once with the reason in the log, and not later through an empty output.
    const QString pandoc = ProgramYolu("pandoc"), ris2xml = ProgramYolu("ris2xml");
    QVERIFY(!pandoc.isEmpty() && !ris2xml.isEmpty());
    SinaOrtami o;
    o.KoleksiyonKur();
    auto vt = Ac(o);
    // The literals are split after \x9F because the next letter, e, is a hexadecimal digit and
    // would be taken into the escape. The three entries give an article, a book and a conference
    // paper different fields, among them one, file, that is looked for below in the written text
    // itself.
    Yaz(o.Yol(QStringLiteral("kaynak.bib")),
        "@article{hochreiter1997,\n  author = {Hochreiter, Sepp and Schmidhuber, J\xC3\xBCrgen},\n  title = {Long Short-Term Memory},\n"
        "  journaltitle = {Neural Computation},\n  date = {1997-11},\n  volume = {9},\n  number = {8},\n  pages = {1735--1780},\n"
        "  doi = {10.1162/neco.1997.9.8.1735},\n  issn = {0899-7667},\n  keywords = {lstm, rnn},\n  file = {:hochreiter.pdf:PDF},\n}\n\n"
        "@book{knuth1968,\n  author = {Knuth, Donald E.},\n  title = {The Art of Computer Programming},\n  volume = {1},\n"
        "  publisher = {Addison-Wesley},\n  location = {Reading, MA},\n  date = {1968},\n  isbn = {0-201-03801-3},\n"
        "  translator = {Kaya, Ay\xC5\x9F" "e and {T\xC3\xBCrk Tarih Kurumu}},\n}\n\n"
        "@inproceedings{vaswani2017,\n  author = {Vaswani, Ashish and Shazeer, Noam},\n  title = {Attention Is All You Need},\n"
        "  booktitle = {Advances in Neural Information Processing Systems},\n  pages = {5998--6008},\n  date = {2017},\n"
        "  editor = {Guyon, Isabelle and Fergus, Rob},\n"
        "  url = {https://example.org/attention},\n  urldate = {2024-05-01},\n  langid = {english},\n}\n");
    // Two records: the article repeats the DOI of the BibTeX one under another title, and the book
    // differs from the BibTeX book in its title and has no DOI. So one is a duplicate to the
    // import and the other is new.
    Yaz(o.Yol(QStringLiteral("kaynak.ris")),
        "TY  - JOUR\nAU  - Hochreiter, Sepp\nAU  - Schmidhuber, J\xC3\xBCrgen\nTI  - Uzun Kisa Bellek\nT2  - Neural Computation\nPY  - 1997\n"
        "VL  - 9\nIS  - 8\nSP  - 1735\nEP  - 1780\nDO  - 10.1162/neco.1997.9.8.1735\nSN  - 0899-7667\nKW  - lstm\nKW  - rnn\n"
        "UR  - https://doi.org/10.1162/neco.1997.9.8.1735\nDB  - Crossref\nER  - \n\n"
        "TY  - BOOK\nAU  - Knuth, Donald E.\nTI  - Programlama Sanati\nPB  - Addison-Wesley\nCY  - Reading, MA\nPY  - 1968\nSN  - 0-201-03801-3\n"
        "A2  - Uz, Can\nA4  - Kaya, Ay\xC5\x9F" "e\nER  - \n");
    // The RIS article carries the biblatex one's DOI, so that both are kept
    // only when duplicates are asked for; its title differs, so that each
    // reader is asked of both.
    for (const char *uzanti : {"bib", "ris"}) {
        const QString kaynak = o.Yol(QStringLiteral("kaynak.") + QString::fromLatin1(uzanti));
        // The order of the two files matters. The BibTeX file meets an empty collection and adds
        // three. The RIS file then adds its book and leaves its article out as a duplicate by DOI,
        // one and one.
        const auto s = Aktarim::IceAktar(*vt, kaynak, {});
        QCOMPARE(s.eklenen, qint64(uzanti == QByteArray("bib") ? 3 : 1));
        QCOMPARE(s.yinelenen, qint64(uzanti == QByteArray("bib") ? 0 : 1));
        if (s.yinelenen) {
            Aktarim::Secenekler hepsi;
            hepsi.yinelenenleriAl = true;
            const auto y = Aktarim::IceAktar(*vt, kaynak, hepsi);
            // On the second pass, with duplicates asked for, the article comes in and the book,
            // stored a moment ago, is skipped as equal: one and one again. The option lets in
            // look-alikes, not exact repeats.
            QCOMPARE((QList<qint64>{y.eklenen, y.atlanan}), (QList<qint64>{1, 1}));
        }
    }
    // Each export holds every article; each reader is asked of both files.
    QString hata;
    // Has pandoc turn a bibliography into CSL-JSON and files the items by title. The id is taken
    // out because it comes from the citation key, which need not be the same in the source and in
    // our export. If pandoc fails, its output is no JSON and the map stays empty.
    const auto pandocIle = [&](const QString &dosya) {
        QMap<QString, QJsonObject> ogeler;
        const QString json = Calistir(pandoc, {QStringLiteral("-f"), QStringLiteral("biblatex"), QStringLiteral("-t"), QStringLiteral("csljson"), dosya},
                                      o.Klasor(), &hata);
        for (const QJsonValue &d : QJsonDocument::fromJson(json.toUtf8()).array()) {
            QJsonObject g = d.toObject();
            g.remove(QStringLiteral("id"));
            ogeler.insert(g.value(QStringLiteral("title")).toString(), g);
        }
        return ogeler;
    };
    Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("cikan.bib")));
    const auto kaynaktan = pandocIle(QStringLiteral("kaynak.bib")), bizden = pandocIle(QStringLiteral("cikan.bib"));
    // Without this count, an empty reading of the source would let the loop below pass without
    // comparing anything. Our export holds more articles than these three, so it is only asked for
    // the source's titles.
    QCOMPARE(kaynaktan.size(), 3);
    for (auto it = kaynaktan.cbegin(); it != kaynaktan.cend(); ++it)
        QVERIFY2(bizden.value(it.key()) == it.value(),
                 QByteArray(QJsonDocument(it.value()).toJson() + "\n---\n" + QJsonDocument(bizden.value(it.key())).toJson()).constData());
    // Looked for in the file's text, because the comparison above sees only the fields that pandoc
    // puts in its output.
    QVERIFY(Oku(o.Yol(QStringLiteral("cikan.bib"))).contains("file = {:hochreiter.pdf:PDF}"));
    // Our CSL-JSON of the same articles is what pandoc makes of the source,
    // but for the case biblatex's reader gives an English title.
    Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("cikan.json")));
    // Works on a copy and lowers just the two fields whose case may differ. Both sides go through
    // it, so other differences in these titles still show.
    const auto harfsiz = [](QJsonObject g) {
        for (const char *a : {"title", "container-title"})
            if (g.contains(QLatin1String(a)))
                g.insert(QLatin1String(a), g.value(QLatin1String(a)).toString().toLower());
        return g;
    };
    // Our JSON goes through pandoc as well, so that both sides have passed the same reader and
    // writer and only real differences in content are left. The map's keys are lowered for the
    // same reason as the titles.
    QMap<QString, QJsonObject> cslden;
    for (const QJsonValue &d : QJsonDocument::fromJson(Calistir(pandoc, {QStringLiteral("-f"), QStringLiteral("csljson"), QStringLiteral("-t"),
                                                                         QStringLiteral("csljson"), QStringLiteral("cikan.json")},
                                                                o.Klasor(), &hata)
                                                            .toUtf8())
                                   .array()) {
        QJsonObject g = d.toObject();
        g.remove(QStringLiteral("id"));
        cslden.insert(g.value(QStringLiteral("title")).toString().toLower(), harfsiz(g));
    }
    for (auto it = kaynaktan.cbegin(); it != kaynaktan.cend(); ++it)
    {
        // An article that is not in our output gives an empty object here, and then fails on the
        // first field the source has.
        const QJsonObject biz = cslden.value(it.key().toLower()), kaynak = harfsiz(it.value());
        // Goes over the fields of both sides, so one that we lost and one that we made up both
        // fail. The value is wrapped in an array because a QJsonDocument holds only an array or an
        // object, and the field's name is put in front so that a failure says which field it was.
        for (const QString &ad : QStringList(kaynak.keys()) + biz.keys())
            QCOMPARE(ad.toUtf8() + QJsonDocument(QJsonArray{biz.value(ad)}).toJson(QJsonDocument::Compact),
                     ad.toUtf8() + QJsonDocument(QJsonArray{kaynak.value(ad)}).toJson(QJsonDocument::Compact));
    }

    Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("cikan.ris")));
    // Reads a RIS file with bibutils and splits the XML into lines. Lines that carry a record's
    // identifier are dropped, since the keys of the two files need not agree.
    const auto modsIle = [&](const QString &dosya) {
        QStringList satirlar = Calistir(ris2xml, {QStringLiteral("-nb"), dosya}, o.Klasor(), &hata).split(QLatin1Char('\n'));
        satirlar.removeIf([](const QString &s) { return s.contains(QStringLiteral("ID=")) || s.contains(QStringLiteral("citekey")); });
        return satirlar;
    };
    QStringList cikan = modsIle(QStringLiteral("cikan.ris"));
    const QStringList kaynakMods = modsIle(QStringLiteral("kaynak.ris"));
    // Ours holds the bib's articles too, and a body tag for each; the RIS
    // records are the ones bibutils reads from the source.
    const QString birlesik = cikan.join(u'\n');
    // Asks that each line of the source's reading stands somewhere in ours. The extra records in
    // our file do no harm then, but order and grouping are not compared here; risRis2xmlIleOkunur
    // looks at records one by one.
    for (const QString &satir : kaynakMods)
        QVERIFY2(birlesik.contains(satir), qPrintable(satir));
}

// CSL-JSON as Zotero writes it (numbers as text, a literal name, a
// particle, an editor, a field of its own) comes back out as pandoc
// read it; a file that is not JSON is refused with where it broke.
void SinaAktarim::cslJsonGidisDonus()
{
    const QString pandoc = ProgramYolu("pandoc");
    QVERIFY(!pandoc.isEmpty());
    SinaOrtami o;
    o.KoleksiyonKur();
    auto vt = Ac(o);
    // A raw literal, so the backslashes in the abstract reach the file and are JSON escapes, not
    // C++ ones. The check on the stored body further down expects them decoded to a quote, a
    // backslash, a line break, a tab and the control character.
    Yaz(o.Yol(QStringLiteral("zotero.json")), R"([
  {"id":"http://zotero.org/users/1/items/AB12","type":"article-journal","title":"Osmanlı Köprüleri ve Kervansaraylar",
   "container-title":"Belleten","volume":"61","issue":"232","page":"45-67","source":"DergiPark","language":"tr",
   "DOI":"10.37879/belleten.1997.45","ISSN":"0041-4255","abstract":"Bir \"özet\": C:\\yol\n\tsekme\u0001.",
   "author":[{"family":"Kaya","given":"Ayşe"},{"literal":"Türk Tarih Kurumu"}],"issued":{"date-parts":[["1997","8"]]}},
  {"id":"http://zotero.org/users/1/items/CD34","type":"chapter","title":"Model Transformations","container-title":"Handbook of Models",
   "publisher":"Springer","publisher-place":"Cham","page":"1-30","ISBN":"978-3-030-00000-0",
   "author":[{"family":"Lara","given":"Juan","non-dropping-particle":"de"}],
   "editor":[{"family":"Smith","given":"Jane"}],"issued":{"date-parts":[[2019,3,12]]},"accessed":{"date-parts":[["2024","5","1"]]},
   "URL":"https://example.org/chapter"},
  {"id":"knuth","type":"book","title":"The Art of Computer Programming","publisher":"Addison-Wesley","publisher-place":"Reading, MA",
   "volume":"1","author":[{"family":"Knuth","given":"Donald E."}],"issued":{"raw":"1968"}}
]
)");
    const auto s = Aktarim::IceAktar(*vt, o.Yol(QStringLiteral("zotero.json")), {});
    QCOMPARE((QList<qint64>{s.eklenen, s.alinmayan}), (QList<qint64>{3, 0}));
    const std::vector<Makale> gelen = Hepsi(*vt);
    // A person given as a literal name is stored in braces, which mark a name that is not to be
    // split into given names and surname.
    QCOMPARE(gelen[0].YazarAdi, QStringLiteral("Ayşe Kaya, {Türk Tarih Kurumu}"));
    // The source gives year and month as the texts "1997" and "8" and no day, so the stored date
    // names the month and the year only.
    QCOMPARE(gelen[0].YayimTarihi, QStringLiteral("Ağustos 1997"));
    QCOMPARE(gelen[0].MakaleMetni, QStringLiteral("Bir \"özet\": C:\\yol\n\tsekme\u0001."));
    // The book has no container title, so its publisher stands as the place of publication; the
    // article above has one and would show that instead.
    QCOMPARE(gelen[2].YayimYeri, QStringLiteral("Addison-Wesley"));
    Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("cikan.json")));
    QString hata;
    // Unlike the helper of the same name in kaydinKalaniGidisDonus this keeps a list, since here
    // the export holds exactly the source's articles and can be compared with it in order.
    const auto pandocIle = [&](const QString &dosya) {
        QList<QJsonObject> ogeler;
        const QString json = Calistir(pandoc, {QStringLiteral("-f"), QStringLiteral("csljson"), QStringLiteral("-t"), QStringLiteral("csljson"), dosya},
                                      o.Klasor(), &hata);
        for (const QJsonValue &d : QJsonDocument::fromJson(json.toUtf8()).array()) {
            QJsonObject g = d.toObject();
            g.remove(QStringLiteral("id"));
            ogeler << g;
        }
        return ogeler;
    };
    const QList<QJsonObject> kaynak = pandocIle(QStringLiteral("zotero.json")), biz = pandocIle(QStringLiteral("cikan.json"));
    QCOMPARE(biz.size(), kaynak.size());
    for (qsizetype i = 0; i < kaynak.size(); ++i)
        for (const QString &ad : QStringList(kaynak[i].keys()) + biz[i].keys())
            QCOMPARE(ad.toUtf8() + QJsonDocument(QJsonArray{biz[i].value(ad)}).toJson(QJsonDocument::Compact),
                     ad.toUtf8() + QJsonDocument(QJsonArray{kaynak[i].value(ad)}).toJson(QJsonDocument::Compact));

    // A broken item, a file cut short and a stray value after the array
    // refuse the file; an item that is no object is told of alone.
    for (const char *bozuk : {"[{\"title\": \"A\",}]", "[{\"title\": \"A\"}, {\"title\": \"B", "[{\"title\": \"A\"}] 5"}) {
        // In the second and third text the first item is whole before the fault comes, so a reader
        // that takes items one after another has already passed it when it must refuse the file.
        // One file name serves all three, as Yaz empties it first.
        Yaz(o.Yol(QStringLiteral("bozuk.json")), bozuk);
        try {
            Aktarim::IceAktar(*vt, o.Yol(QStringLiteral("bozuk.json")), {});
            // QFAIL records the failure and returns from the test, it does not throw, so the catch
            // below does not take it for the expected refusal.
            QFAIL(bozuk);
        } catch (const Hata &h) {
            QVERIFY2(h.Aciklama().contains(QStringLiteral("JSON yazımı bozuk")), qPrintable(h.Aciklama()));
        }
    }
    // The title holds an opening bracket and a closing brace that do not match. A reader that
    // finds an item's end by counting brackets must leave out those inside strings, or this item
    // would end wrongly. The number 5 before it is counted as not taken, which gives one and one.
    Yaz(o.Yol(QStringLiteral("tuhaf.json")), "[ 5 , {\"title\": \"Tek [ayraçlı} başlık\"} ]");
    const auto t = Aktarim::IceAktar(*vt, o.Yol(QStringLiteral("tuhaf.json")), {});
    QCOMPARE((QList<qint64>{t.eklenen, t.alinmayan}), (QList<qint64>{1, 1}));
}

// A CSV field longer than a body's bound refuses its record without being
// held whole; the records after it come in.
void SinaAktarim::alanSiniri()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    auto vt = Ac(o);
    const QString dosya = o.Yol(QStringLiteral("uzun.csv"));
    {
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Title,Abstract\n\"Uzun\",\"");
        // One piece is 1 MiB. Written 257 times it makes a field of 257 MiB, just past the bound
        // of 256, without the test holding that text in memory.
        const QByteArray parca(1 << 20, 'a');
        for (int i = 0; i < 257; ++i)
            f.write(parca);
        // Closes the long quoted field and adds a short record after it. That record can come in
        // only if the reader went on to the closing quote of the refused field and did not stop at
        // the bound.
        f.write("\"\nK\xC4\xB1sa,\"bir \xC3\xB6zet\"\n");
    }
    const auto s = Aktarim::IceAktar(*vt, dosya, {});
    QCOMPARE((QList<qint64>{s.eklenen, s.alinmayan}), (QList<qint64>{1, 1}));
    QCOMPARE(s.Satirlar().value(0), QStringLiteral("2. satır alınmadı: bir alanı 256 MB sınırından uzun."));
    QCOMPARE(Hepsi(*vt).at(0).MakaleBasligi, QStringLiteral("Kısa"));
}

// An export is the user's alone whatever the umask, as the collection is;
// a file it replaces keeps the mode it had.
void SinaAktarim::yazilanYalnizSahibin()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    auto vt = Ac(o);
    // With a umask of 0 the system takes nothing away from the mode a file is created with. A mode
    // of 0600 below can then only come from the export itself. The umask belongs to the whole
    // process, so it must be put back for the tests that follow.
    const mode_t eski = ::umask(0);
    // A scope guard and not a last line, because a failed check returns early and would otherwise
    // leave the umask at 0.
    const auto geri = qScopeGuard([eski] { ::umask(eski); });
    const QString yeni = o.Yol(QStringLiteral("yeni.ris")), var = o.Yol(QStringLiteral("var.csv"));
    Yaz(var, "x");
    // Sets the mode to 0644, which differs from the 0600 of a new export, so keeping the old mode
    // and giving a new one can be told apart.
    QVERIFY(QFile::setPermissions(var, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    Aktarim::DisaAktar(*vt, yeni);
    Aktarim::DisaAktar(*vt, var);
    struct stat b {};
    QCOMPARE(::stat(QFile::encodeName(yeni).constData(), &b), 0);
    // The mask leaves the permission bits with the set-id and sticky bits and takes out the file
    // type that st_mode also carries. A set-id bit would therefore fail the comparison too.
    QCOMPARE(b.st_mode & 07777, mode_t(0600));
    QCOMPARE(::stat(QFile::encodeName(var).constData(), &b), 0);
    QCOMPARE(b.st_mode & 07777, mode_t(0644));
}

// EndNote's XML (with the style runs EndNote splits a word into, and bare
// as Mendeley writes it) and Web of Science's plain text and tab-delimited
// exports. bibutils reads the same files; every field it reads is ours
// too, but for EndNote's mark of a body ("Kurum,"), which it takes for a
// person. The expected rows name what bibutils does not read.
void SinaAktarim::baskaProgramlarinDosyalari_data()
{
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QString>("okuyucu");   // bibutils' reader; none for the tab-delimited file
    QTest::addColumn<QStringList>("beklenen");   // per record: "author|title|place|date" and then its details
    const QByteArray stil = "<style face=\"normal\" font=\"default\" size=\"100%\">";
    // One author's name is cut into three style runs that must be joined without a gap, and
    // another ends in a comma, which makes it a literal name in braces. The row expects the month
    // and the year of the date, and of the details just one piece that is searched for.
    QTest::newRow("endnote") << QStringLiteral("Kutuphane.xml")
                             << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><xml><records><record><database name=\"Kutuphane.enl\" "
                                           "path=\"C:\\Users\\ayse\\Kutuphane.enl\">Kutuphane.enl</database><source-app name=\"EndNote\" "
                                           "version=\"20.6\">EndNote</source-app><rec-number>1</rec-number><ref-type name=\"Journal Article\">17"
                                           "</ref-type><contributors><authors><author>") + stil + "Hochreiter, Sepp</style></author><author>" + stil
                                    + "Schmidhuber, J</style>" + stil + "\xC3\xBC</style>" + stil + "rgen</style></author></authors></contributors>"
                                    + "<titles><title>" + stil + "Long Short-Term Memory</style></title><secondary-title>" + stil
                                    + "Neural Computation</style></secondary-title></titles><pages>" + stil + "1735-1780</style></pages><volume>9"
                                    + "</volume><number>8</number><keywords><keyword>lstm</keyword><keyword>rnn</keyword></keywords><dates><year>"
                                    + "1997</year><pub-dates><date>Nov 15</date></pub-dates></dates><isbn>0899-7667</isbn><urls><related-urls><url>"
                                    + "https://example.org/lstm</url></related-urls></urls><electronic-resource-num>10.1162/neco.1997.9.8.1735"
                                    + "</electronic-resource-num><abstract>" + stil + "Learning to store.</style></abstract></record>"
                                    + "<record><rec-number>2</rec-number><ref-type name=\"Book Section\">5</ref-type><contributors><authors>"
                                    + "<author>T\xC3\xBCrk Tarih Kurumu,</author></authors><secondary-authors><author>Kaya, Ay\xC5\x9F" "e</author>"
                                    + "</secondary-authors></contributors><titles><title>Osmanl\xC4\xB1 K\xC3\xB6pr\xC3\xBCleri</title><secondary-title>"
                                    + "Anadolu Yap\xC4\xB1lar\xC4\xB1</secondary-title></titles><pages>45-67</pages><dates><year>2003</year></dates>"
                                    + "<pub-location>Ankara</pub-location><publisher>TTK Bas\xC4\xB1mevi</publisher><isbn>975-16-0000-0</isbn>"
                                    + "<language>Turkish</language></record></records></xml>\n"
                             << QStringLiteral("endx2xml")
                             << QStringList{QStringLiteral("Sepp Hochreiter, Jürgen Schmidhuber|Long Short-Term Memory|Neural Computation|Kasım 1997|"
                                                           R"("anahtarSozcukler":"lstm; rnn")"),
                                            QStringLiteral("{Türk Tarih Kurumu}|Osmanlı Köprüleri|Anadolu Yapıları|2003|"
                                                           R"("editorler":"Ayşe Kaya")")};
    // The record has neither a type name nor style runs, and its type is given by number alone.
    // The row expects it to be stored as a conference paper, with the address found under web-urls
    // where the row above has related-urls.
    QTest::newRow("mendeley") << QStringLiteral("mendeley.xml")
                              << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml>\n  <records>\n    <record>\n"
                                            "      <ref-type>47</ref-type>\n      <contributors>\n        <authors>\n"
                                            "          <author>Vaswani, Ashish</author>\n          <author>Shazeer, Noam</author>\n"
                                            "        </authors>\n      </contributors>\n      <titles>\n        <title>Attention Is All You Need</title>\n"
                                            "        <secondary-title>Advances in Neural Information Processing Systems</secondary-title>\n"
                                            "      </titles>\n      <pages>5998-6008</pages>\n      <dates>\n        <year>2017</year>\n"
                                            "      </dates>\n      <urls>\n        <web-urls>\n          <url>https://example.org/attention</url>\n"
                                            "        </web-urls>\n      </urls>\n    </record>\n  </records>\n</xml>\n")
                              << QStringLiteral("endx2xml")
                              << QStringList{QStringLiteral("Ashish Vaswani, Noam Shazeer|Attention Is All You Need|"
                                                            "Advances in Neural Information Processing Systems|2017|"
                                                            R"("tur":"paper-conference","url":"https://example.org/attention")")};
    // Tagged text in which an indented line goes on with the field above it: for AF that is
    // another person, for DE and AB the same text. The rows expect the full names of AF over the
    // short ones of AU, the group in CA as a literal name, and AR as the pages where BP and EP are
    // absent.
    const QByteArray wos = "PT J\nAU Hochreiter, S\n   Schmidhuber, J\nAF Hochreiter, Sepp\n   Schmidhuber, Juergen\nTI Long short-term memory\n"
                           "SO NEURAL COMPUTATION\nLA English\nDT Article\nDE lstm; recurrent\n   networks\nAB Learning to store information by\n"
                           "   recurrent backpropagation.\nPU MIT PRESS\nPI CAMBRIDGE\nSN 0899-7667\nPD NOV 15\nPY 1997\nVL 9\nIS 8\nBP 1735\nEP 1780\n"
                           "DI 10.1162/neco.1997.9.8.1735\nUT WOS:A1997YA04500007\nER\n\n"
                           "PT S\nAU Kaya, A\nAF Kaya, Ayse\nCA IEEE\nTI Bridge load models\nSO PROCEEDINGS OF THE INTERNATIONAL CONFERENCE ON "
                           "STRUCTURAL ENGINEERING\nSE Lecture Notes in Civil Engineering\nDT Proceedings Paper\nPY 2020\nVL 12\nAR 104512\n"
                           "DI 10.1000/abc.2020\nUT WOS:000000000000001\nER\n\nEF\n";
    // One list serves both layouts, so the tagged text and the table have to lead to the same
    // stored records.
    const QStringList wosKayitlari{
        QStringLiteral("Sepp Hochreiter, Juergen Schmidhuber|Long short-term memory|NEURAL COMPUTATION|15 Kasım 1997|"
                       R"("anahtarSozcukler":"lstm; recurrent networks")"),
        QStringLiteral("Ayse Kaya, {IEEE}|Bridge load models|PROCEEDINGS OF THE INTERNATIONAL CONFERENCE ON STRUCTURAL ENGINEERING|2020|"
                       R"("sayfalar":"104512","tur":"paper-conference")")};
    QTest::newRow("wos duz") << QStringLiteral("savedrecs.txt") << QByteArray("\xEF\xBB\xBF" "FN Clarivate Analytics Web of Science\nVR 1.0\n") + wos
                             << QStringLiteral("isi2xml") << wosKayitlari;
    // Has the same file name as the row above, so the extension cannot tell the two layouts apart
    // and the content has to. The persons are in one cell, divided by semicolons. No reader is
    // named, so the test ends for this row after our own import.
    QTest::newRow("wos sekmeli")
        << QStringLiteral("savedrecs.txt")
        << QByteArray("\xEF\xBB\xBFPT\tAU\tAF\tCA\tTI\tSO\tSE\tLA\tDT\tDE\tAB\tPU\tPI\tSN\tPD\tPY\tVL\tIS\tBP\tEP\tAR\tDI\tUT\r\n"
                      "J\tHochreiter, S; Schmidhuber, J\tHochreiter, Sepp; Schmidhuber, Juergen\t\tLong short-term memory\tNEURAL COMPUTATION\t\t"
                      "English\tArticle\tlstm; recurrent networks\tLearning to store information by recurrent backpropagation.\tMIT PRESS\t"
                      "CAMBRIDGE\t0899-7667\tNOV 15\t1997\t9\t8\t1735\t1780\t\t10.1162/neco.1997.9.8.1735\tWOS:A1997YA04500007\r\n"
                      "S\tKaya, A\tKaya, Ayse\tIEEE\tBridge load models\tPROCEEDINGS OF THE INTERNATIONAL CONFERENCE ON STRUCTURAL ENGINEERING\t"
                      "Lecture Notes in Civil Engineering\t\tProceedings Paper\t\t\t\t\t\t\t2020\t12\t\t\t\t104512\t10.1000/abc.2020\t"
                      "WOS:000000000000001\r\n")
        << QString() << wosKayitlari;
}

void SinaAktarim::baskaProgramlarinDosyalari()
{
    QFETCH(QString, dosya);
    QFETCH(QByteArray, icerik);
    QFETCH(QString, okuyucu);
    QFETCH(QStringList, beklenen);
    SinaOrtami o;
    o.KoleksiyonKur();
    auto vt = Ac(o);
    Yaz(o.Yol(dosya), icerik);
    const auto s = Aktarim::IceAktar(*vt, o.Yol(dosya), {});
    QCOMPARE(s.alinmayan, 0);
    const std::vector<Makale> gelen = Hepsi(*vt);
    QCOMPARE(qsizetype(gelen.size()), beklenen.size());
    for (size_t i = 0; i < gelen.size(); ++i) {
        const Makale &m = gelen[i];
        // An expected text is split at the bars into four fields and a piece of the details, so
        // none of these may hold a bar. The last part is only looked for inside the stored
        // details, which may hold more.
        const QStringList b = beklenen[qsizetype(i)].split(QLatin1Char('|'));
        QCOMPARE((QStringList{m.YazarAdi, m.MakaleBasligi, m.YayimYeri, m.YayimTarihi}), b.mid(0, 4));
        QVERIFY2(m.Ayrintilar.contains(b[4]), qPrintable(m.Ayrintilar));
    }
    if (okuyucu.isEmpty())
        return;
    // bibutils' reading, as RIS.
    const QString program = ProgramYolu(okuyucu.toLatin1().constData()), ris = ProgramYolu("xml2ris");
    QVERIFY(!program.isEmpty() && !ris.isEmpty());
    QString hata;
    // Two steps: the format's own reader makes MODS XML and xml2ris turns that into RIS. RIS is
    // easier to compare, since it has one tag and one value to a line.
    const QString mods = Calistir(program, {dosya}, o.Klasor(), &hata);
    Yaz(o.Yol(QStringLiteral("mods.xml")), mods.toUtf8());
    const QStringList satirlar = Calistir(ris, {QStringLiteral("mods.xml")}, o.Klasor(), &hata).split(QLatin1Char('\n'));
    // Starts with one empty record and opens another at each ER line, so after the last ER an
    // empty one is left over, which is removed below before the counts are compared. In a line
    // like "VL  - 9" the first two characters are the key and what follows the sixth is the value;
    // a tag without a value is passed over.
    std::vector<QMultiMap<QString, QString>> kayitlar(1);
    for (const QString &satir : satirlar) {
        if (satir.startsWith(QStringLiteral("ER  -")))
            kayitlar.emplace_back();
        else if (satir.size() > 6 && satir.mid(2, 4) == u"  - ")
            kayitlar.back().insert(satir.left(2).remove(QChar(0xFEFF)), satir.mid(6).trimmed());
    }
    kayitlar.pop_back();
    QCOMPARE(kayitlar.size(), gelen.size());
    for (size_t i = 0; i < gelen.size(); ++i) {
        const Makale &m = gelen[i];
        const QMultiMap<QString, QString> &r = kayitlar[i];
        const QJsonObject a = Ayrintilar::Coz(m.Ayrintilar);
        QCOMPARE(m.MakaleBasligi, r.value(QStringLiteral("TI")));
        // The place is compared only where bibutils names a journal or a book, with the journal
        // first and the book title as its stand-by.
        if (r.contains(QStringLiteral("JO")) || r.contains(QStringLiteral("BT")))
            QCOMPARE(m.YayimYeri, r.value(QStringLiteral("JO"), r.value(QStringLiteral("BT"))));
        // Our date may hold a day and month that this tag does not, so only its end is compared:
        // "15 Kasım 1997" ends in "1997".
        QVERIFY2(m.YayimTarihi.endsWith(r.value(QStringLiteral("PY"))), qPrintable(m.YayimTarihi));
        // Puts the two page tags together as we store them: 1735 and 1780 give "1735-1780". With a
        // first page alone, as for an article number, no dash is added.
        const QString sayfalar = r.value(QStringLiteral("SP")) + (r.contains(QStringLiteral("EP")) ? u'-' + r.value(QStringLiteral("EP")) : QString());
        const std::pair<const char *, QString> alanlar[] = {
            {Ayrintilar::Cilt, r.value(QStringLiteral("VL"))}, {Ayrintilar::Sayi, r.value(QStringLiteral("IS"))},
            {Ayrintilar::Sayfalar, sayfalar},                 {Ayrintilar::Doi, r.value(QStringLiteral("DO"))},
            {Ayrintilar::Yayinevi, r.value(QStringLiteral("PB"))},
        };
        // A field that bibutils did not read is left out of the comparison. The key is put in
        // front of both values so that a failure names the field.
        for (const auto &[anahtar, deger] : alanlar)
            if (!deger.isEmpty())
                QCOMPARE(QString::fromLatin1(anahtar) + u'=' + a.value(QLatin1String(anahtar)).toString(), QString::fromLatin1(anahtar) + u'=' + deger);
        QStringList kisiler;
        for (const YazarAdlari::Kisi &k : YazarAdlari::Cozumle(m.YazarAdi))
            if (!k.tuzel)
                kisiler << k.soyadi + QStringLiteral(", ") + k.adlar;
        QStringList onlarin = r.values(QStringLiteral("AU"));
        std::reverse(onlarin.begin(), onlarin.end());   // QMultiMap keeps the last first
        // The persons are compared only when the author field holds no brace. With a literal name
        // in it, bibutils counts persons differently, while kisiler has left such names out.
        if (!m.YazarAdi.contains(u'{'))
            QCOMPARE(kisiler, onlarin);
    }
}

// The CSV files of other programs, as they write them: their column names,
// their lists of persons, and what no column of ours holds.
void SinaAktarim::csvBasliklari_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("alanlar");   // author, title, place, date, body
    QTest::addColumn<QString>("ayrintilar");
    // The column named Key has no field of ours, so it is kept under "csv" with its own name.
    // Editors are turned to given name first, and a surname of two words gets braces so that it
    // can be split again. The expected details list their keys alphabetically, the order
    // QJsonObject keeps.
    QTest::newRow("zotero") << QByteArray("\xEF\xBB\xBF\"Key\",\"Item Type\",\"Publication Year\",\"Author\",\"Title\",\"Publication Title\",\"ISSN\","
                                          "\"DOI\",\"Abstract Note\",\"Pages\",\"Issue\",\"Volume\",\"Manual Tags\",\"Editor\",\"Translator\"\n"
                                          "\"ABCD1234\",\"journalArticle\",\"1997\",\"Hochreiter, Sepp; Schmidhuber, J\xC3\xBCrgen\",\"Long Short-Term Memory\","
                                          "\"Neural Computation\",\"0899-7667\",\"10.1162/neco.1997.9.8.1735\",\"An abstract.\",\"1735-1780\",\"8\",\"9\","
                                          "\"lstm; rnn\",\"de Lara, Juan; Smith, Jane\",\"Kaya, Ay\xC5\x9F" "e\"\n")
                            << QStringList{QStringLiteral("Sepp Hochreiter, Jürgen Schmidhuber"), QStringLiteral("Long Short-Term Memory"),
                                           QStringLiteral("Neural Computation"), QStringLiteral("1997"), QStringLiteral("An abstract.")}
                            << QStringLiteral(R"({"anahtarSozcukler":"lstm; rnn","cevirmenler":"Ayşe Kaya","cilt":"9","csv":{"Key":"ABCD1234"},)"
                                              R"("doi":"10.1162/neco.1997.9.8.1735","editorler":"Juan {de Lara}, Jane Smith","issn":"0899-7667",)"
                                              R"("sayfalar":"1735-1780","sayi":"8"})");
    // Persons here are a surname followed by initials with no comma between, divided by
    // semicolons, and "Hochreiter S." must become "S. Hochreiter". The document type leads to the
    // stored "tur"; the journal article of the row above stores none.
    QTest::newRow("scopus") << QByteArray("Authors,Title,Year,Source title,Volume,Issue,DOI,Abstract,Document Type\n"
                                          "\"Hochreiter S.; Schmidhuber J.\",Long Short-Term Memory,1997,Neural Computation,9,8,"
                                          "10.1162/neco.1997.9.8.1735,An abstract.,Conference Paper\n")
                            << QStringList{QStringLiteral("S. Hochreiter, J. Schmidhuber"), QStringLiteral("Long Short-Term Memory"),
                                           QStringLiteral("Neural Computation"), QStringLiteral("1997"), QStringLiteral("An abstract.")}
                            << QStringLiteral(R"({"cilt":"9","doi":"10.1162/neco.1997.9.8.1735","sayi":"8","tur":"paper-conference"})");
    // Semicolons divide the columns here, while in the rows above they divide persons inside a
    // cell. The separator thus has to be found from the file.
    QTest::newRow("turkce") << QByteArray("Yazar;Ba\xC5\x9Fl\xC4\xB1k;Dergi;Y\xC4\xB1l;\xC3\x96zet;Cilt;Say\xC4\xB1;Sayfa\n"
                                          "Ay\xC5\x9F""e Kara;K\xC3\xB6pr\xC3\xBCler;Tarih Dergisi;2003;Bir \xC3\xB6zet.;5;2;10-20\n")
                            << QStringList{QStringLiteral("Ayşe Kara"), QStringLiteral("Köprüler"), QStringLiteral("Tarih Dergisi"),
                                           QStringLiteral("2003"), QStringLiteral("Bir özet.")}
                            << QStringLiteral(R"({"cilt":"5","sayfalar":"10-20","sayi":"2"})");
    // A thesis as a Turkish spreadsheet lists it: its persons as the author field is written.
    QTest::newRow("tez") << QByteArray("Yazar,Ba\xC5\x9Fl\xC4\xB1k,Y\xC4\xB1l,Tez T\xC3\xBCr\xC3\xBC,Enstit\xC3\xBC,Dan\xC4\xB1\xC5\x9Fman,\xC4\xB0kinci Ba\xC5\x9Fl\xC4\xB1k\n"
                                       "Can Uz,K\xC3\xB6pr\xC3\xBCler,2020,Doktora tezi,Sosyal Bilimler Enstit\xC3\xBCs\xC3\xBC,Prof. Dr. Ece Ak,Bridges\n")
                         << QStringList{QStringLiteral("Can Uz"), QStringLiteral("Köprüler"), QString(), QStringLiteral("2020"), QString()}
                         << QStringLiteral(R"({"danisman":"Prof. Dr. Ece Ak","enstitu":"Sosyal Bilimler Enstitüsü","ikinciBaslik":"Bridges",)"
                                           R"("nitelik":"Doktora tezi"})");
    // A file with a title column alone is enough for a record. Its details must be an empty text,
    // not an empty object.
    QTest::newRow("yalniz baslik") << QByteArray("Title\nYal\xC4\xB1n\n") << QStringList{QString(), QStringLiteral("Yalın"), QString(), QString(), QString()}
                                   << QString();
}

void SinaAktarim::csvBasliklari()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, alanlar);
    QFETCH(QString, ayrintilar);
    SinaOrtami o;
    o.KoleksiyonKur();
    auto vt = Ac(o);
    Yaz(o.Yol(QStringLiteral("disaridan.csv")), csv);
    const auto s = Aktarim::IceAktar(*vt, o.Yol(QStringLiteral("disaridan.csv")), {});
    QCOMPARE(s.eklenen, qint64(1));
    const Makale m = Hepsi(*vt).at(0);
    QCOMPARE((QStringList{m.YazarAdi, m.MakaleBasligi, m.YayimYeri, m.YayimTarihi, m.MakaleMetni}), alanlar);
    // The whole text is compared, not a part of it, so a column that lands in the details without
    // being expected fails as well.
    QCOMPARE(m.Ayrintilar, ayrintilar);
}

// A lone CR breaks a line for the readers of line-based formats: what
// follows one inside a field must not begin a record of its own.
void SinaAktarim::satirSonuKayitUydurmaz()
{
    const QString ris2xml = ProgramYolu("ris2xml");
    QVERIFY(!ris2xml.isEmpty());
    for (const QString &uzantiAdi : {QStringLiteral("csv"), QStringLiteral("bib"), QStringLiteral("ris")}) {
        SinaOrtami o;
        o.KoleksiyonKur();
        auto vt = Ac(o);
        // The record is put straight into the store. Its title and body hold lone CRs, each
        // followed by what would open or close a record in RIS or BibTeX, so a writer that lets
        // one through makes two records of one.
        Ekle(*vt, {{QStringLiteral("Ali Veli"), QStringLiteral("Bir\rTY  - JOUR\rTI  - Sahte"),
                    QStringLiteral("x\r@article{sahte, title = {X}}\rER  - \rTY  - JOUR\rAU  - Sahte\r"), QStringLiteral("Yer"),
                    QStringLiteral("2001")}});
        const QString dosya = o.Yol(QStringLiteral("m.") + uzantiAdi);
        Aktarim::DisaAktar(*vt, dosya);
        SinaOrtami bos;
        bos.KoleksiyonKur();
        auto hedef = Ac(bos);
        const auto sonuc = Aktarim::IceAktar(*hedef, dosya, {});
        // Both counts are needed: a made-up record might be read and then refused or skipped, and
        // eklenen alone would not show it.
        QVERIFY2(sonuc.eklenen == 1 && sonuc.okunan == 1, qPrintable(uzantiAdi));
        if (uzantiAdi == u"ris") {
            const QString xml = Calistir(ris2xml, {QStringLiteral("m.ris")}, o.Klasor());
            // Counts the element in both its spellings, with attributes and without. Searching for
            // "<mods" alone would also count the element around the records, whose name begins the
            // same way.
            QCOMPARE(xml.count(QStringLiteral("<mods ")) + xml.count(QStringLiteral("<mods>")), 1);
        }
    }
}

void SinaAktarim::csvCalcIleAcilir()
{
    const QString soffice = ProgramYolu("soffice");
    QVERIFY(!soffice.isEmpty());
    SinaOrtami o;
    auto vt = ZorKoleksiyon(o);
    const auto makaleler = Hepsi(*vt);
    Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("m.csv")));
    QDir().mkpath(o.Yol(QStringLiteral("calc")));
    // Calc reads the file as a spreadsheet and writes its cells out again.
    const QString profil = QUrl::fromLocalFile(o.Yol(QStringLiteral("profil"))).toString();
    // The profile lies in the test's own folder, so the settings of the user at the machine do not
    // change the result. The program converts the file to a CSV of its own, which CsvSatirlari
    // then reads without the help of our import.
    const QString cikti = Calistir(soffice,
                                   {QStringLiteral("-env:UserInstallation=") + profil, QStringLiteral("--headless"),
                                    // Formulas evaluated, as a user may have it: a cell that
                                    // begins with "=" still reads as text.
                                    QStringLiteral("--infilter=CSV:44,34,76,1,,0,false,false,false,false,true,-1,false"),
                                    QStringLiteral("--convert-to"),
                                    QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"),
                                    QStringLiteral("--outdir"), o.Yol(QStringLiteral("calc")), o.Yol(QStringLiteral("m.csv"))},
                                   o.Klasor());
    QVERIFY(!cikti.startsWith(QChar(1)));
    const QStringList cikanlar = QDir(o.Yol(QStringLiteral("calc"))).entryList({QStringLiteral("*.csv")});
    // Exactly one file is expected in the folder. The name is not assumed, it is taken from the
    // listing.
    QCOMPARE(cikanlar.size(), 1);
    QString metin = QString::fromUtf8(Oku(o.Yol(QStringLiteral("calc/")) + cikanlar.first()));
    if (metin.startsWith(QChar(0xFEFF)))
        metin.remove(0, 1);
    const auto satirlar = CsvSatirlari(metin);
    // One row for the header and one per article. A line break or quote in a body that was not
    // quoted rightly would change this number.
    QCOMPARE(satirlar.size(), makaleler.size() + 1);
    // The five fields first, then the rest of the record, empty here.
    QCOMPARE(satirlar[0].mid(0, 6), (QStringList{QStringLiteral("YazarAdi"), QStringLiteral("MakaleBasligi"), QStringLiteral("MakaleMetni"),
                                                 QStringLiteral("YayimYeri"), QStringLiteral("YayimTarihi"), QStringLiteral("Tur")}));
    // A cell that would be a formula shows its mark, as text; so does the
    // rest of its text.
    const auto isaretli = [](const QString &f) { return !f.isEmpty() && QStringLiteral("=+-@\t\r'").contains(f[0]) ? u'\'' + f : f; };
    // For each article the expected cells are the stored texts, with an apostrophe in front of
    // those that begin with a formula sign: "=1+2" is expected as "'=1+2". A text that already
    // begins with an apostrophe gets another, so that the mark can be told from the text.
    for (size_t i = 0; i < makaleler.size(); ++i) {
        const Makale &m = makaleler[i];
        QStringList beklenen;
        for (const QString &f : {m.YazarAdi, m.MakaleBasligi, m.MakaleMetni, m.YayimYeri, m.YayimTarihi})
            beklenen << isaretli(f);
        QCOMPARE(satirlar[i + 1].mid(0, 5), beklenen);
        // A row as wide as the header shows that no comma inside a text opened a column of its
        // own, also in the columns that are not compared by content.
        QCOMPARE(satirlar[i + 1].size(), satirlar[0].size());
    }
}

void SinaAktarim::bibPandocVeBiberIleOkunur()
{
    const QString pandoc = ProgramYolu("pandoc"), biber = ProgramYolu("biber");
    QVERIFY(!pandoc.isEmpty() && !biber.isEmpty());
    SinaOrtami o;
    auto vt = ZorKoleksiyon(o);
    // Two articles of one author in one year need two keys; a key with a
    // letter after it may be another author's own ("Ab" twice and "Aba"),
    // and many of one stem run past z.
    std::vector<Makale> esAnahtarli{{QStringLiteral("AHMET YILMAZ"), QStringLiteral("İKİNCİ"), QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("2003")},
                                    {QStringLiteral("Can Aba"), QStringLiteral("A1"), QStringLiteral("b"), QStringLiteral("x"), QString()},
                                    {QStringLiteral("Can Ab"), QStringLiteral("A2"), QStringLiteral("b"), QStringLiteral("x"), QString()},
                                    {QStringLiteral("Can Ab"), QStringLiteral("A3"), QStringLiteral("b"), QStringLiteral("x"), QString()},
                                    {QStringLiteral("Can Aba"), QStringLiteral("A4"), QStringLiteral("b"), QStringLiteral("x"), QString()}};
    // Thirty articles of one author in one year are more than the 26 letters can tell apart, so
    // the keys have to go on after z.
    for (int i = 0; i < 30; ++i)
        esAnahtarli.push_back({QStringLiteral("Ece Ak"), QStringLiteral("B%1").arg(i), QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("2010")});
    // A reader sentence-cases an English title; a Turkish one, with its
    // letters or without them, is marked so and kept as written.
    const std::pair<QString, QString> basliklar[] = {{QStringLiteral("Köprüler Ve Yollar Üzerine"), QStringLiteral("Köprüler Ve Yollar Üzerine")},
                                                     {QStringLiteral("Kopruler Ve Yollar"), QStringLiteral("Kopruler Ve Yollar")},
                                                     {QStringLiteral("Bridges And Roads"), QStringLiteral("Bridges and roads")}};
    // In each pair the first text is stored and the second is what pandoc must give back, so the
    // same table feeds the collection here and the check of the titles below.
    for (const auto &[baslik, okunan] : basliklar)
        esAnahtarli.push_back({QStringLiteral("Dil Sinama"), baslik, QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("2020")});
    Ekle(*vt, esAnahtarli);
    const qint64 sayi = vt->MakaleSayisi();
    Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("m.bib")));
    const QString bib = QString::fromUtf8(Oku(o.Yol(QStringLiteral("m.bib"))));
    // Takes what stands between the brace and the first comma as the key. The keys go into a set,
    // so two alike count once, and the number must equal that of the articles. A body text that
    // still looked like the start of an entry would add a key of its own.
    QRegularExpression anahtar(QStringLiteral("@article\\{([^,]+),"));
    QSet<QString> anahtarlar;
    for (auto it = anahtar.globalMatch(bib); it.hasNext();)
        anahtarlar.insert(it.next().captured(1));
    QCOMPARE(anahtarlar.size(), sayi);

    // The nocite line with '@*' asks for every entry of the bibliography, although the document
    // cites none. Without it the output would be empty.
    Yaz(o.Yol(QStringLiteral("hepsi.md")), "---\nnocite: '@*'\n---\n");
    QString hata;
    const QString kaynakca = Calistir(pandoc,
                                      {QStringLiteral("--citeproc"), QStringLiteral("--bibliography=m.bib"), QStringLiteral("-t"),
                                       QStringLiteral("plain"), QStringLiteral("--wrap=none"), QStringLiteral("hepsi.md")},
                                      o.Klasor(), &hata);
    QVERIFY2(!kaynakca.startsWith(QChar(1)), qPrintable(hata));
    // pandoc reports what it could not make sense of on standard error and still returns 0, so an
    // empty error text is asked for besides a good exit.
    QVERIFY2(hata.trimmed().isEmpty(), qPrintable(hata));
    // In plain output a blank line stands between entries, and --wrap=none keeps each on one line,
    // so the pieces can be counted against the articles.
    const QStringList girdiler = kaynakca.trimmed().split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QCOMPARE(girdiler.size(), sayi);
    QVERIFY(kaynakca.contains(QStringLiteral("Öztürk")));
    // A second reading, as data and not as formatted text, because the titles are to be compared
    // as pandoc understood them, before a citation style sets them.
    const QJsonArray csl = QJsonDocument::fromJson(
                               Calistir(pandoc, {QStringLiteral("-f"), QStringLiteral("biblatex"), QStringLiteral("-t"), QStringLiteral("csljson"),
                                                 QStringLiteral("m.bib")},
                                        o.Klasor(), &hata)
                                   .toUtf8())
                               .array();
    QStringList okunanlar;
    for (const QJsonValue &g : csl)
        okunanlar << g.toObject().value(QStringLiteral("title")).toString();
    for (const auto &[baslik, okunan] : basliklar)
        QVERIFY2(okunanlar.contains(okunan), qPrintable(baslik + QStringLiteral(" → ") + okunanlar.join(u'|')));
    // Every author apart, the literal name whole.
    for (const char *ad : {"Hochreiter, Sepp", "Jürgen Schmidhuber", "Türk Tarih Kurumu", "Halil İnalcık", "de la Fontaine"})
        QVERIFY2(kaynakca.contains(QString::fromUtf8(ad)), qPrintable(kaynakca));

    // In tool mode biber reads the file by itself, without a document, checks it against the data
    // model and writes it out again. Its messages are on standard output, which is what the checks
    // below look through.
    const QString biberCiktisi = Calistir(biber, {QStringLiteral("--tool"), QStringLiteral("--validate-datamodel"),
                                                 QStringLiteral("--output-file=biber.bib"), QStringLiteral("m.bib")},
                                          o.Klasor(), &hata);
    QVERIFY(!biberCiktisi.startsWith(QChar(1)));
    QVERIFY2(!biberCiktisi.contains(QStringLiteral("ERROR")), qPrintable(biberCiktisi));
    // The data model wants a date; only the articles without a day, month
    // or year may lack one.
    for (const QString &satir : biberCiktisi.split(QLatin1Char('\n')))
        if (satir.startsWith(u"WARN"))
            QVERIFY2(satir.contains(QStringLiteral("one of 'date, year' must be defined")), qPrintable(satir));
    // A message with this word would be about how a name was split, so none of the author fields
    // may give rise to one.
    QVERIFY2(!biberCiktisi.contains(QStringLiteral("Name")), qPrintable(biberCiktisi));
    // Counted without regard to case, as the rewritten file need not spell the entry type as ours
    // does. The number shows that no entry was dropped on the way.
    QCOMPARE(QString::fromUtf8(Oku(o.Yol(QStringLiteral("biber.bib")))).count(QStringLiteral("@article{"), Qt::CaseInsensitive), sayi);
}

void SinaAktarim::risRis2xmlIleOkunur()
{
    const QString ris2xml = ProgramYolu("ris2xml");
    QVERIFY(!ris2xml.isEmpty());
    SinaOrtami o;
    auto vt = ZorKoleksiyon(o);
    const auto makaleler = Hepsi(*vt);
    Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("m.ris")));
    const QString xml = Calistir(ris2xml, {QStringLiteral("m.ris")}, o.Klasor());
    QVERIFY(!xml.startsWith(QChar(1)));

    // Each record's title, author parts, journal and date, as bibutils read them.
    struct Okunan {
        // What one record yields: title, journal and date as texts, and the persons in their
        // order, which the comparison below relies on.
        QString baslik, dergi, tarih;
        std::vector<std::pair<QString, QString>> kisiler;   // surname, given names
    };
    std::vector<Okunan> okunanlar;
    QXmlStreamReader r(xml);
    // The names of the open elements from the root down. Joined with slashes they say where the
    // reader stands, so that the title of an article and that of its journal, both called title,
    // can be told apart.
    QStringList yol;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            yol << r.name().toString();
            // A record is a mods element directly below the root, hence a depth of two.
            if (r.name() == u"mods" && yol.size() == 2)
                okunanlar.push_back({});
            // Before the first record there is nothing to write into. The element stays on the
            // path and is taken off when its end comes.
            if (okunanlar.empty())
                continue;
            Okunan &o = okunanlar.back();
            const QString yer = yol.join(QLatin1Char('/'));
            // The person is opened here, at the element that encloses the parts, so that the
            // namePart elements that follow find a last entry to fill. The end of the path leaves
            // out names inside relatedItem, which do not belong to the article.
            if (yer.endsWith(u"mods/name")) {
                o.kisiler.emplace_back();
                continue;
            }
            if (yer.endsWith(u"mods/titleInfo/title"))
                o.baslik = r.readElementText();
            else if (yer.endsWith(u"mods/name/namePart") && r.attributes().value(QStringLiteral("type")) != u"given")
                o.kisiler.back().first = r.readElementText();   // family, or a name of one word, untyped
            else if (yer.endsWith(u"mods/name/namePart")) {
                // Given names may come in several elements, one for each, and are joined with
                // single spaces to the form the author field has.
                QString &adlar = o.kisiler.back().second;
                adlar += (adlar.isEmpty() ? QString() : QStringLiteral(" ")) + r.readElementText();
            }
            else if (yer.endsWith(u"mods/relatedItem/titleInfo/title"))
                o.dergi = r.readElementText();
            else if (yer.endsWith(u"mods/originInfo/dateIssued"))
                o.tarih = r.readElementText();
            else
                continue;
            // readElementText has read on past the element's end, so the loop gets no end event
            // for it and the name must be taken off here. The branches that read no text leave
            // with continue and have theirs taken off at the end event. Mixing the two up would
            // shift the paths of what follows.
            yol.removeLast();
        } else if (r.isEndElement()) {
            yol.removeLast();
        }
    }
    // The loop also stops when the XML is malformed, so this tells a complete reading from a
    // broken one before anything is compared.
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    QCOMPARE(okunanlar.size(), makaleler.size());
    for (size_t i = 0; i < makaleler.size(); ++i) {
        const Makale &m = makaleler[i];
        const Okunan &k = okunanlar[i];
        QCOMPARE(k.baslik, m.MakaleBasligi);
        // Every author apart; a literal name is one line too, however
        // bibutils splits it. bibutils takes the word "and" in a name for a
        // separator and drops it.
        const auto kisiler = YazarAdlari::Cozumle(m.YazarAdi);
        QCOMPARE(k.kisiler.size(), kisiler.size());
        for (size_t j = 0; j < kisiler.size(); ++j) {
            // Takes the word AND, with the blanks before it, out of the expected given names:
            // "JOHN AND" becomes "JOHN". Only the expectation is changed, what bibutils read stays
            // as it is.
            const QString adlar = QString(kisiler[j].adlar).remove(QRegularExpression(QStringLiteral("\\s*\\bAND\\b")));
            if (kisiler[j].tuzel) {
                // A literal name is joined from both parts again, given part first, since only the
                // whole has to agree. The trim takes off the blank left when one part is empty.
                QCOMPARE(QStringList({k.kisiler[j].second, k.kisiler[j].first}).join(u' ').trimmed(), kisiler[j].soyadi);
            } else {
                QCOMPARE(k.kisiler[j].first, kisiler[j].soyadi);
                QCOMPARE(k.kisiler[j].second, adlar);
            }
        }
        QCOMPARE(k.dergi, m.YayimYeri);
        // A date that TarihTanima recognises must arrive in its ISO form. Any other must at least
        // be found as written within what bibutils read, and an empty one passes.
        if (const auto t = TarihTanima::Cozumle(m.YayimTarihi))
            QCOMPARE(k.tarih, t->Iso());
        else
            QVERIFY2(k.tarih.contains(m.YayimTarihi), qPrintable(k.tarih));
    }
}

void SinaAktarim::alanKurallari_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("zorla");
    // Five counts, in the order in which alanKurallari puts them together: eklenen, atlanan,
    // yinelenen, alinmayan and kesilen.
    QTest::addColumn<QList<qint64>>("sayilar");   // added, skipped, left out, cut
    QTest::addColumn<QStringList>("bildirimler");
    QTest::addColumn<QStringList>("basliklar");   // stored titles, in order

    const QByteArray bas = "YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi\r\n";
    const QByteArray uzun = QByteArray(999, 'a') + "ş";   // 1,000 characters
    // A record lacking its author or place is taken and told of; one
    // without a title is not; a one-word (corporate) author is taken.
    QTest::newRow("bos alanlar") << bas + ",B1,m,y,\r\nA Y,B2,m,,\r\nA Y,,,y,\r\nA Y,B4,m,y,\r\nASCE,B5,,,\r\n" << false
                                 << QList<qint64>{4, 0, 0, 1, 0}
                                 << QStringList{QStringLiteral("2. satır alındı: yazar adı boş."),
                                                QStringLiteral("3. satır alındı: yayım yeri boş."),
                                                QStringLiteral("4. satır alınmadı: makale başlığı boş."),
                                                QStringLiteral("6. satır alındı: yayım yeri boş."),
                                                QStringLiteral("6. satır alındı: yazar adı tek sözcük ('ASCE').")}
                                 << QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B4"), QStringLiteral("B5")};
    // One character more than the bound: 1,000 from the text above and a b. Without --zorla's
    // option the record is refused whole, and nothing is stored.
    QTest::newRow("uzun baslik") << bas + "A Y," + uzun + "b,m,y,\r\n" << false << QList<qint64>{0, 0, 0, 1, 0}
                                 << QStringList{QStringLiteral("2. satır alınmadı: makale başlığı 1001 karakter (en çok 1000).")}
                                 << QStringList{};
    // The same title with the option set. Title, place and date are each one character too long,
    // all three are cut to their bounds, and one line tells of them together. The record counts as
    // added and as cut.
    QTest::newRow("uzun zorla") << bas + "A Y," + uzun + "b,m," + QByteArray(301, 'y') + "," + QByteArray(21, '1') + "\r\n" << true
                                << QList<qint64>{1, 0, 0, 0, 1}
                                << QStringList{QStringLiteral("2. satır kesildi: makale başlığı 1001 karakter (en çok 1000), "
                                                              "yayım yeri 301 karakter (en çok 300), yayım tarihi 21 karakter (en çok 20).")}
                                << QStringList{QString::fromUtf8(uzun)};
    // Characters, not bytes or UTF-16 units, count.
    const QByteArray sinirda = QString(998, QChar(0x015F)).toUtf8() + "\xF0\x9F\x93\x9A";
    // The title is 998 letters of two bytes and one character of four, 2,000 bytes in all, and the
    // place 300 letters in 600 bytes. Counted in bytes both would be past their bounds of 1,000
    // and 300, yet nothing may be refused or told of.
    QTest::newRow("sinirda") << bas + "A Y," + sinirda + ",m," + QString(300, QChar(0x011F)).toUtf8() + ",\r\n" << false
                             << QList<qint64>{1, 0, 0, 0, 0} << QStringList{} << QStringList{QString::fromUtf8(sinirda)};
    QTest::newRow("esler") << bas + "A Y,ZATEN,m,y,t\r\nA Y,YENI,m,y,\r\nA Y,YENI,m,y,\r\nA Y,zaten,m,y,t\r\n" << false
                           << QList<qint64>{1, 2, 1, 0, 0}
                           << QStringList{QStringLiteral("5. satır alınmadı: bir başka makalenin yinelemesi gibi (aynı DOI ya da aynı başlık, ilk yazar ve yıl).")}
                           << QStringList{QStringLiteral("ZATEN"), QStringLiteral("YENI")};
    // Runs with the forcing option on, to show that it shortens long fields but does not let in a
    // record with too few or too many of them. The good record after the two still comes in.
    QTest::newRow("alan sayisi") << bas + "A Y,B,m,y\r\nA Y,C,m,y,t,fazla\r\nA Y,D,m,y,t\r\n" << true
                                 << QList<qint64>{1, 0, 0, 2, 0}
                                 << QStringList{QStringLiteral("2. satır alınmadı: 4 alan var, başlıkta 5 sütun var."),
                                                QStringLiteral("3. satır alınmadı: 6 alan var, başlıkta 5 sütun var.")}
                                 << QStringList{QStringLiteral("D")};
}

void SinaAktarim::alanKurallari()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, zorla);
    QFETCH(QList<qint64>, sayilar);
    QFETCH(QStringList, bildirimler);
    QFETCH(QStringList, basliklar);
    SinaOrtami o;
    o.KoleksiyonKur();
    auto vt = Ac(o);
    // Only the row with this tag needs an article in the collection before the import. The tag is
    // compared as text, so renaming the row in the data function means changing it here.
    if (QByteArray(QTest::currentDataTag()) == "esler")
        Ekle(*vt, {{QStringLiteral("A Y"), QStringLiteral("ZATEN"), QStringLiteral("m"), QStringLiteral("y"), QStringLiteral("t")}});
    Yaz(o.Yol(QStringLiteral("g.csv")), csv);
    Aktarim::Secenekler s;
    s.zorla = zorla;
    const auto sonuc = Aktarim::IceAktar(*vt, o.Yol(QStringLiteral("g.csv")), s);
    QCOMPARE((QList<qint64>{sonuc.eklenen, sonuc.atlanan, sonuc.yinelenen, sonuc.alinmayan, sonuc.kesilen}), sayilar);
    // The whole report is compared and not searched, so a line too many fails as well, and the
    // rows with an empty list ask for silence.
    QCOMPARE(sonuc.Satirlar(), bildirimler);
    QStringList okunanBasliklar;
    for (const Makale &m : Hepsi(*vt))
        okunanBasliklar << m.MakaleBasligi;
    QCOMPARE(okunanBasliklar, basliklar);
}

// The same article told apart from a namesake: a stored "Köprü Yükleri"
// by Ayşe Kaya (2020, DOI 10.1/abc), then each row's entries.
void SinaAktarim::yinelenenler_data()
{
    QTest::addColumn<QByteArray>("bib");
    QTest::addColumn<bool>("hepsi");
    QTest::addColumn<QStringList>("alinan");
    QTest::addColumn<qint64>("yinelenen");
    // Builds one entry, with a DOI only where one is given. All entries have the key k, also those
    // in one file, so the rows show that the key has no part in what counts as a duplicate.
    const auto girdi = [](const char *yazar, const char *baslik, const char *yil, const char *doi = nullptr) -> QByteArray {
        QByteArray g = QByteArray("@article{k,\n  author = {") + yazar + "},\n  title = {" + baslik + "},\n  date = {" + yil + "},\n";
        if (doi)
            g += QByteArray("  doi = {") + doi + "},\n";
        return g + "}\n";
    };
    // Another author, title and year, but the same DOI once the address in front and the case of
    // the letters are put aside. The DOI alone is enough.
    QTest::newRow("ayni doi") << girdi("Demir, Ali", "Başka", "2021", "https://doi.org/10.1/ABC") << false << QStringList{} << qint64(1);
    // No DOI here, so title, first author and year decide. Case, a closing full stop and the
    // letter ş against s must not matter, and of the date only the year counts.
    QTest::newRow("harfler ve imler") << girdi("Kaya, Ayse", "KÖPRÜ YÜKLERİ.", "Mart 2020") << false << QStringList{} << qint64(1);
    QTest::newRow("baska yazar") << girdi("Demir, Ali", "Köprü Yükleri", "2020") << false << QStringList{QStringLiteral("Köprü Yükleri")}
                                 << qint64(0);
    QTest::newRow("baska yil") << girdi("Kaya, Ayşe", "Köprü Yükleri", "2021") << false << QStringList{QStringLiteral("Köprü Yükleri")}
                               << qint64(0);
    // All three of title, author and year agree, yet the entry comes in: two DOIs that differ
    // outweigh the likeness.
    QTest::newRow("baska doi") << girdi("Kaya, Ayşe", "Köprü Yükleri", "2020", "10.1/xyz") << false
                               << QStringList{QStringLiteral("Köprü Yükleri")} << qint64(0);
    // The entries are also held against those earlier in the same file. The second has the author,
    // title and year of the first and is left out; the third has another author and comes in. That
    // makes two taken and one duplicate.
    QTest::newRow("dosyada iki kez") << girdi("Aras, Can", "Editorial", "2019") + girdi("Aras, Can", "Editorial", "2019-05")
                                            + girdi("Bora, Efe", "Editorial", "2019")
                                     << false << QStringList{QStringLiteral("Editorial"), QStringLiteral("Editorial")} << qint64(1);
    // With the option on, both the one alike by DOI and the one alike within the file come in, and
    // the count of duplicates stays 0. The last entry's date differs from its neighbour's, so it
    // is no exact repeat, which would be skipped.
    QTest::newRow("hepsi istenince") << girdi("Demir, Ali", "Başka", "2021", "10.1/abc") + girdi("Aras, Can", "Ön Söz", "2019")
                                            + girdi("Aras, Can", "Ön Söz", "2019-05")
                                     << true << QStringList{QStringLiteral("Başka"), QStringLiteral("Ön Söz"), QStringLiteral("Ön Söz")}
                                     << qint64(0);
}

void SinaAktarim::yinelenenler()
{
    QFETCH(QByteArray, bib);
    QFETCH(bool, hepsi);
    QFETCH(QStringList, alinan);
    QFETCH(qint64, yinelenen);
    SinaOrtami o;
    o.KoleksiyonKur();
    auto vt = Ac(o);
    // The sixth value is the details as JSON text. The DOI in it is what the rows "ayni doi" and
    // "baska doi" are compared with.
    Ekle(*vt, {{QStringLiteral("Ayşe Kaya"), QStringLiteral("Köprü Yükleri"), QStringLiteral("m"), QStringLiteral("y"), QStringLiteral("2020"),
                QStringLiteral("{\"doi\":\"10.1/abc\"}")}});
    Yaz(o.Yol(QStringLiteral("g.bib")), bib);
    Aktarim::Secenekler s;
    s.yinelenenleriAl = hepsi;
    const auto sonuc = Aktarim::IceAktar(*vt, o.Yol(QStringLiteral("g.bib")), s);
    QCOMPARE(sonuc.yinelenen, yinelenen);
    QStringList basliklar;
    for (const Makale &m : Hepsi(*vt))
        basliklar << m.MakaleBasligi;
    // The stored article's title comes first, as it was there before the import, and the titles
    // taken in follow in the file's order.
    QCOMPARE(basliklar, QStringList{QStringLiteral("Köprü Yükleri")} + alinan);
    QCOMPARE(Aktarim::Ozet(sonuc).contains(QStringLiteral("yinelemesi gibi")), yinelenen > 0);
}

void SinaAktarim::dosyaHatalari_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<int>("numara");
    QTest::addColumn<QString>("ne");
    // Leaves out the date column, so the rows built on it also show that a file without one is not
    // refused for that.
    const QByteArray bas = "YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri\r\n";
    // The type int is taken from the values of HataNumarasi, and the last text is a piece of the
    // message that has to appear in it, not the whole of it.
    QTest::newRow("bos csv") << "a.csv" << QByteArray() << HataNumarasi::BicimYanlis << "dosya boş";
    QTest::newRow("kapanmayan tirnak") << "a.csv" << bas + "A Y,\"B,m,y\r\n" << HataNumarasi::BicimYanlis << "2. satırda kapanmayan bir tırnak";
    // The first line alone decides: no column can be taken as the title. The header is divided by
    // semicolons, so the message also shows that they were understood as separators.
    QTest::newRow("eksik sutun") << "a.csv" << QByteArray("YazarAdi;MakaleMetni\r\nA;C\r\n") << HataNumarasi::AlanYok
                                 << "makale başlığı sütunu";
    QTest::newRow("bib girdisiz") << "a.bib" << QByteArray("% yalnızca bir açıklama\n") << HataNumarasi::BicimYanlis
                                  << "hiç BibTeX girdisi";
    QTest::newRow("ris tysiz") << "a.ris" << QByteArray("AU  - X\nER  - \n") << HataNumarasi::BicimYanlis << "hiç RIS kaydı";
    QTest::newRow("ris degil") << "a.ris" << QByteArray("düz bir metin\n") << HataNumarasi::BicimYanlis << "hiç RIS kaydı";
    QTest::newRow("bilinmeyen uzanti") << "a.doc" << QByteArray("x") << HataNumarasi::BicimYanlis << "yalnızca .mdb";
    // Not regular files: a FIFO would block the opening, /dev/zero (behind a
    // link) never end; each refused at once, by its kind.
    QTest::newRow("fifo") << "boru.csv" << QByteArray("@fifo") << HataNumarasi::BicimYanlis << "bir FIFO";
    // The contents "@fifo" and "@aygit" are not written to a file. dosyaHatalari takes them as
    // orders to make a FIFO or a link to a device under the given name.
    QTest::newRow("aygit") << "sifir.bib" << QByteArray("@aygit") << HataNumarasi::BicimYanlis << "bir aygıt";
    QTest::newRow("wos degil") << "a.txt" << QByteArray("x\ty\n") << HataNumarasi::BicimYanlis << "Web of Science dışa aktarımı değil";
    QTest::newRow("endnote degil") << "a.xml" << QByteArray("<?xml version=\"1.0\"?><mods/>") << HataNumarasi::BicimYanlis << "EndNote XML dosyası değil";
    QTest::newRow("xml bozuk") << "a.xml" << QByteArray("<xml><records><record><title>A</record>") << HataNumarasi::BicimYanlis << "XML yazımı bozuk";
    QTest::newRow("jet degil") << "a.mdb" << QByteArray(4096, 'x') << HataNumarasi::BicimYanlis << "Jet veritabanı olarak okunamadı";
    // An empty name stands for a file that is not made at all.
    QTest::newRow("yok") << "" << QByteArray() << HataNumarasi::DosyaBulunamadi << "bulunamadı";
}

// A file that is not what its name says: a Turkish message that names it,
// and the collection as it was.
void SinaAktarim::dosyaHatalari()
{
    QFETCH(QString, ad);
    QFETCH(QByteArray, icerik);
    QFETCH(int, numara);
    QFETCH(QString, ne);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    auto vt = Ac(o);
    const qint64 once = vt->MakaleSayisi();
    // The row with no name gets a path to which nothing is written, so the import meets a file
    // that does not exist.
    const QString dosya = o.Yol(ad.isEmpty() ? QStringLiteral("olmayan.csv") : ad);
    // The three ways a path comes into being: a FIFO, a link to /dev/zero, or a plain file with
    // the row's bytes. If none applies, nothing is made.
    if (icerik == "@fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(dosya).constData(), 0600), 0);
    else if (icerik == "@aygit")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dosya));
    else if (!ad.isEmpty())
        Yaz(dosya, icerik);
    // A body loaded from such a file is refused the same way.
    if (icerik.startsWith('@'))
        QVERIFY_THROWS_EXCEPTION(Hata, MetinDosyasi::Baytlar(dosya));
    // The message must hold both the reason given in the row and the full path. After the catch
    // the number of articles is compared with the one from before, so a file refused halfway
    // leaves no trace.
    try {
        Aktarim::IceAktar(*vt, dosya, {});
        QFAIL("hata beklendi");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), numara);
        QVERIFY2(h.Aciklama().contains(ne), qPrintable(h.Aciklama()));
        QVERIFY2(h.Aciklama().contains(dosya), qPrintable(h.Aciklama()));
    }
    QCOMPARE(vt->MakaleSayisi(), once);
}

// A failure late in the file, or a stop, leaves nothing of the import.
void SinaAktarim::tekIslem()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    auto vt = Ac(o);
    const qint64 once = vt->MakaleSayisi();
    QByteArray csv = "YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi\r\n";
    for (int i = 0; i < 500; ++i)
        csv += "A Y,B" + QByteArray::number(i) + ",m,y,\r\n";
    // Five hundred good records stand before the quote that does not close. The fault is known
    // only at the end of the file, when those records have already been read, so the count below
    // shows whether their additions were taken back.
    Yaz(o.Yol(QStringLiteral("bozuk.csv")), csv + "A Y,\"son");
    QVERIFY_THROWS_EXCEPTION(Hata, Aktarim::IceAktar(*vt, o.Yol(QStringLiteral("bozuk.csv")), {}));
    QCOMPARE(vt->MakaleSayisi(), once);

    Yaz(o.Yol(QStringLiteral("iyi.csv")), csv);
    // Counts the calls of the progress function. It answers true twice and false the third time,
    // and a count of exactly 3 at the end shows that it is not asked again after that.
    int cagri = 0;
    try {
        Aktarim::IceAktar(*vt, o.Yol(QStringLiteral("iyi.csv")), {}, [&](qint64 yapilan, qint64 toplam) -> bool {
            // Checked within the callback, since the numbers are seen only there; the done part
            // must not pass the total.
            if (yapilan > toplam)
                qWarning("ilerleme toplamı aştı");
            return ++cagri < 3;
        });
        QFAIL("durdurulmalıydı");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), HataNumarasi::KullaniciKesti);
    }
    QCOMPARE(cagri, 3);
    // The count is the old one, and the same file then adds all 500. Had something of the stopped
    // import stayed behind, part of them would be skipped as already there.
    QCOMPARE(vt->MakaleSayisi(), once);
    // The collection is usable at once after it.
    QCOMPARE(Aktarim::IceAktar(*vt, o.Yol(QStringLiteral("iyi.csv")), {}).eklenen, 500);

    // An export that is stopped leaves no file, nor an old one changed.
    Yaz(o.Yol(QStringLiteral("eski.ris")), "eski");
    // The callback refuses at its first call. The old file has to keep its content, so an export
    // may put its result in place only when it is complete.
    QVERIFY_THROWS_EXCEPTION(Hata, Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("eski.ris")), [](qint64, qint64) { return false; }));
    QCOMPARE(Oku(o.Yol(QStringLiteral("eski.ris"))), QByteArray("eski"));
    // Looks for leftovers named after the target with a dot in front. Such names are hidden, and
    // entryList passes over them unless QDir::Hidden is given.
    QCOMPARE(QDir(o.Klasor()).entryList({QStringLiteral(".eski.ris*")}, QDir::Hidden | QDir::Files), QStringList{});

    // A target that is a link, or another user's file, is not written
    // through nor replaced.
    QVERIFY(QFile::link(o.Yol(QStringLiteral("eski.ris")), o.Yol(QStringLiteral("bag.ris"))));
    // Refused for the link itself: the link must still be one afterwards, and the file it points
    // to must be unchanged. A writer that replaced the path would fail the first check, one that
    // wrote through it the second.
    QVERIFY_THROWS_EXCEPTION(Hata, Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("bag.ris"))));
    QVERIFY(QFileInfo(o.Yol(QStringLiteral("bag.ris"))).isSymLink());
    QCOMPARE(Oku(o.Yol(QStringLiteral("eski.ris"))), QByteArray("eski"));
    // Giving a file to another user needs root, so this part runs only then and is passed over for
    // everyone else.
    if (::geteuid() == 0) {
        QCOMPARE(::chown(QFile::encodeName(o.Yol(QStringLiteral("eski.ris"))).constData(), 65534, 65534), 0);
        QVERIFY_THROWS_EXCEPTION(Hata, Aktarim::DisaAktar(*vt, o.Yol(QStringLiteral("eski.ris"))));
        QCOMPARE(Oku(o.Yol(QStringLiteral("eski.ris"))), QByteArray("eski"));
    }
}

void SinaAktarim::baskaYerlerdenGelenler_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QStringList>("beklenen");   // one "author|title|body|place|date" each

    // Text in the Turkish code page with semicolons between the fields. The literal is split
    // before "ET" because E is a hexadecimal digit and would join the escape. One field holds a
    // quoted semicolon and another a quoted line break, and neither may end its field.
    QByteArray cp1254 = "Yazar Ad\xFD;Ba\xFEl\xFDk;Metin;Yay\xFDm Yeri;Tarih\r\n"
                        "\xDE\xDDR\xDDN \xC7" "ET\xDDN;\"Tek; iki\";\"sat\xFDr 1\r\nsat\xFDr 2\";\xDDzmir;2001\r\n";
    QTest::newRow("csv cp1254 noktali virgul")
        << "a.csv" << cp1254 << QStringList{QStringLiteral("ŞİRİN ÇETİN|Tek; iki|satır 1\r\nsatır 2|İzmir|2001")};
    // Line breaks inside a field stay as they were written, CRLF too.
    QTest::newRow("csv satir sonlari")
        << "a.csv" << QByteArray("YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri\r\nA B,T,\"a\r\r\nb\rc\r\nd\",Y\r\n")
        << QStringList{QStringLiteral("A B|T|a\r\r\nb\rc\r\nd|Y|")};
    // Columns are found by their names and not by their place, here in reverse with one more that
    // is not ours. The mark at the start must not become part of the first name, and the blank
    // last line is no record, since the test allows no report at all.
    QTest::newRow("csv sutun sirasi ve bom")
        << "a.csv"
        << QByteArray("\xEF\xBB\xBFYayimTarihi,YayimYeri,MakaleMetni,MakaleBasligi,YazarAdi,Fazla\n,Van,g\xC3\xB6vde,BA\xC5\x9ELIK,AY\xC5\x9E"
                      "E KARA,x\n\n")
        << QStringList{QStringLiteral("AYŞE KARA|BAŞLIK|gövde|Van|")};
    // Puts together what a BibTeX reader has to bear: an @ in free text between entries, names of
    // fields in capitals, values in quotes or braces, a macro joined to a text with #, the month
    // macros, and an entry in parentheses. Accents come in several spellings, and the blank after
    // \i belongs to the command, so "l\i k" reads as "lık".
    QTest::newRow("bib baska yazilimdan")
        << "a.bib"
        << QByteArray("@comment{JabRef'in notu}\n"
                      "@string{dergi = \"Kitap-l\\i k\"}\n"
                      "% bir açıklama @ ile\n"
                      "@Article{m1,\n  Author = {G{\\\"u}ne{\\c{s}}, Ay{\\c s}e and Do\\u{g}an, Mehmet},\n"
                      "  Title = \"{Ba\\c{s}l\\i{}k} Burada\",\n  Journal = dergi # { Yay\\i nlar\\i},\n"
                      "  year = 1999, month = feb,\n  abstract = {\\textit{Metin} \\% 5}\n}\n"
                      "@book(m2, title={K}, author={Tek Kişi}, date={2004-07-05}, publisher={Yer}, abstract={a})\n")
        << QStringList{QStringLiteral("Ayşe Güneş, Mehmet Doğan|Başlık Burada|Metin % 5|Kitap-lık Yayınları|Şubat 1999"),
                       QStringLiteral("Tek Kişi|K|a|Yer|5 Temmuz 2004")};
    // Uses the older tags A1, T1, JF, Y1 and N2 in the first record. A line without a tag goes on
    // with the field before it, with a line break between. Dates with empty parts keep what they
    // have: "1987///" is a year and "2010/03/" a month and year. The last ER has no blank after
    // its dash and must still end the record.
    QTest::newRow("ris baska yazilimdan")
        << "a.ris"
        << QByteArray("\xEF\xBB\xBFTY  - JOUR\r\nA1  - Kaya, Ali\r\nA1  - Uz, Can\r\nT1  - Ba\xC5\x9Fl\xC4\xB1k\r\nJF  - Dergi\r\n"
                      "Y1  - 1987///\r\nN2  - ilk\r\nikinci\r\nER  - \r\n\r\n"
                      "TY  - JOUR\r\nAU  - Kişi, Tek\r\nTI  - T\r\nT2  - Y\r\nDA  - 2010/03/\r\nAB  - g\r\nER  -\r\n")
        << QStringList{QStringLiteral("Ali Kaya, Can Uz|Başlık|ilk\nikinci|Dergi|1987"), QStringLiteral("Tek Kişi|T|g|Y|Mart 2010")};
}

void SinaAktarim::baskaYerlerdenGelenler()
{
    QFETCH(QString, ad);
    QFETCH(QByteArray, icerik);
    QFETCH(QStringList, beklenen);
    SinaOrtami o;
    o.KoleksiyonKur();
    auto vt = Ac(o);
    Yaz(o.Yol(ad), icerik);
    const auto sonuc = Aktarim::IceAktar(*vt, o.Yol(ad), {});
    // The report has to be empty, so nothing in these files may be refused, cut or even remarked
    // on.
    QVERIFY2(sonuc.Satirlar().isEmpty(), qPrintable(sonuc.Satirlar().join(QLatin1Char('\n'))));
    QStringList gelen;
    for (const Makale &m : Hepsi(*vt))
        gelen << QStringList{m.YazarAdi, m.MakaleBasligi, m.MakaleMetni, m.YayimYeri, m.YayimTarihi}.join(QLatin1Char('|'));
    QCOMPARE(gelen, beklenen);
}

// Bibliographies as other programs and people write them: every entry
// comes in, with what it lacks told once in the report.
void SinaAktarim::kaynakcaDosyalari_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QStringList>("secenekler");
    QTest::addColumn<QStringList>("beklenen");   // one "author|title|body|place|date" each
    QTest::addColumn<QStringList>("ozet");       // what the report says, among the rest

    // Two theses without an abstract: the school stands as the place, the report counts the
    // articles without a body and names the kind of record. A bare month macro with a bare year
    // gives "Mart 2020", and names are taken in both orders within one field.
    QTest::newRow("tez kaynakcasi, ozetsiz")
        << "a.bib"
        << QByteArray("@phdthesis{yilmaz2019,\n  author = {Y{\\i}lmaz, Ay{\\c{s}}e},\n  title = {Osmanl{\\i} Kentleri},\n"
                      "  school = {Ankara {\\\"U}niversitesi},\n  year = {2019}\n}\n\n"
                      "@MastersThesis{kaya2020,\n  author = {Can Kaya and Uz, Deniz},\n  title = {Bir Tez},\n"
                      "  school = {Ege {\\\"U}niversitesi},\n  year = 2020,\n  month = mar\n}\n")
        << QStringList{}
        << QStringList{QStringLiteral("Ayşe Yılmaz|Osmanlı Kentleri||Ankara Üniversitesi|2019"),
                       QStringLiteral("Can Kaya, Deniz Uz|Bir Tez||Ege Üniversitesi|Mart 2020")}
        << QStringList{QStringLiteral("2 makale eklendi"), QStringLiteral("2 makalenin metni yok."),
                       QStringLiteral("Makale olmayan kayıtlar da eklendi: 2 tez.")};
    // A comment line inside an entry, a key with unusual signs, and LaTeX commands for letters,
    // dashes and spaces. The subtitle follows the title after a colon, and as there is no abstract
    // the note becomes the body.
    QTest::newRow("yorum, anahtar, latex, alt baslik")
        << "a.bib"
        << QByteArray("@article{a&b:2001,\n  % JabRef'in bir notu\n  author = {Knuth, Donald E. and {Türk Tarih Kurumu}},\n"
                      "  title = {The \\TeX{}book and \\LaTeX:\n           {\\aa} {\\oe} \\r{a} \\ldots{} a~b 1--2 x---y ``q''},\n"
                      "  subtitle = {$x^2$ and x\\,y},\n  journaltitle = {Dergi},\n  date = {2001-05},\n"
                      "  note = {Bir not.}\n}\n")
        << QStringList{}
        << QStringList{QString::fromUtf8("Donald E. Knuth, {Türk Tarih Kurumu}|The TeXbook and LaTeX: å œ å … a\u00A0b 1–2 x—y “q”: "
                                         "x^2 and x\u2006y|Bir not.|Dergi|Mayıs 2001")}
        << QStringList{QStringLiteral("1 makale eklendi")};
    // The papers take their place from the parent's title and their year from its year, and the
    // one without an author gets the parent's editor. The parent comes after the first paper, so a
    // reference may point forward. The @xdata entry only lends its fields and is not counted as a
    // record.
    QTest::newRow("crossref ve xdata")
        << "a.bib"
        << QByteArray("@xdata{yayinci, publisher = {TTK Yayınları}, location = {Ankara}}\n"
                      "@inproceedings{bildiri1,\n  author = {Kara, Ali},\n  title = {Bildiri},\n  crossref = {kongre},\n"
                      "  abstract = {Özet.}\n}\n"
                      "@proceedings{kongre,\n  editor = {Uz, Can},\n  title = {Türk Tarih Kongresi},\n  year = {1999},\n"
                      "  xdata = {yayinci}\n}\n"
                      "@inproceedings{editorlu, title = {Yazarsız}, crossref = {kongre}}\n")
        << QStringList{}
        << QStringList{QStringLiteral("Ali Kara|Bildiri|Özet.|Türk Tarih Kongresi|1999"),
                       QStringLiteral("Can Uz|Türk Tarih Kongresi||TTK Yayınları|1999"),
                       QStringLiteral("Can Uz|Yazarsız||Türk Tarih Kongresi|1999")}
        << QStringList{QStringLiteral("3 makale eklendi"), QStringLiteral("Makale olmayan kayıtlar da eklendi: 2 bildiri, 1 bildiri kitabı.")};
    // A parent named through a macro, with a parent of its own; an entry
    // that waits for its parent on the line of a broken one.
    QTest::newRow("crossref makroyla, zincir")
        << "a.bib"
        << QByteArray("@string{kon = \"kongre\"}\n"
                      "@inproceedings{b1, author = {Kara, Ali}, title = {B1}, crossref = kon} @article{bozuk, title = {X} author = {Y}}\n"
                      "@proceedings{kongre, editor = {Ak, Ece}, title = {Kongre}, year = {2001}, crossref = {dizi}, abstract = {Özet}}\n"
                      "@book{dizi, author = {Uz, Can}, publisher = {Dizi Yayınevi}, title = {Dizi}, year = 1990}\n")
        << QStringList{}
        << QStringList{QStringLiteral("Can Uz|Dizi||Dizi Yayınevi|1990"), QStringLiteral("Ali Kara|B1||Kongre|2001"),
                       QStringLiteral("Can Uz|Kongre|Özet|Dizi|2001")}
        << QStringList{QStringLiteral("3 makale eklendi"), QStringLiteral("1 kayıt alınmadı: BibTeX yazımı bozuk — 'bozuk' girdisi (2. satır)")};
    // The parenthesis opened in the comment is not closed. Only braces count there, so the comment
    // ends at its brace and the entry on the same line is read.
    QTest::newRow("yorumda yalniz ayrac sayilir")
        << "a.bib"
        << QByteArray("@comment{not: (taslak} @article{m1, author = {A B}, title = {Bir}, journal = {J}, year = 2000}\n"
                      "@article{m2, author = {C D}, title = {İki}, journal = {J}, year = 2001}\n")
        << QStringList{} << QStringList{QStringLiteral("A B|Bir||J|2000"), QStringLiteral("C D|İki||J|2001")}
        << QStringList{QStringLiteral("2 makale eklendi")};
    // Each macro twice the one before: the field stops at its bound, told
    // of with its entry, and the rest comes in.
    QByteArray katlanan("@string{s0 = \"ab\"}\n");
    // s0 has two letters and each macro doubles the one before, so s20 would be 2 times 2 to the
    // 20th, 2,097,152 letters, from a file of a few hundred bytes.
    for (int i = 1; i <= 20; ++i)
        katlanan += QStringLiteral("@string{s%1 = s%2 # s%2}\n").arg(i).arg(i - 1).toUtf8();
    katlanan += "@article{bomba, author = {A B}, title = s20, journal = {J}}\n"
                "@article{iyi, author = {C D}, title = {İyi}, journal = {J}, year = 2001}\n";
    QTest::newRow("katlanan makrolar")
        << "a.bib" << katlanan << QStringList{} << QStringList{QStringLiteral("C D|İyi||J|2001")}
        << QStringList{QStringLiteral("1 makale eklendi"), QStringLiteral("6 kayıt alınmadı: BibTeX yazımı bozuk")};
    // The middle entry lacks a comma between two fields. Only that entry is dropped, its
    // neighbours on both sides come in, and the report names it by its key and line together with
    // the reason.
    QTest::newRow("bozuk girdi atlanir")
        << "a.bib"
        << QByteArray("@article{iyi1, author = {A B}, title = {Bir}, journal = {J}, year = 2000}\n"
                      "@article{bozuk, author = {C D} title = {İki}, journal = {J}}\n"
                      "@article{iyi2, author = {E F}, title = {Üç}, journal = {J}, year = 2001}\n")
        << QStringList{}
        << QStringList{QStringLiteral("A B|Bir||J|2000"), QStringLiteral("E F|Üç||J|2001")}
        << QStringList{QStringLiteral("1 kayıt alınmadı: BibTeX yazımı bozuk — 'bozuk' girdisi (2. satır) (2. satırda alanlar arasında virgül yok.)")};
    // A value left open ends where a line begins the next entry, which
    // comes in.
    QTest::newRow("kapanmayan deger")
        << "a.bib"
        << QByteArray("@article{acik, author = {A B}, title = {Bir\n  ikinci satır\n"
                      "@article{sonraki, author = {C D}, title = {İki}, journal = {J}, year = 2002}\n")
        << QStringList{}
        << QStringList{QStringLiteral("C D|İki||J|2002")}
        << QStringList{QStringLiteral("1 kayıt alınmadı: BibTeX yazımı bozuk — 'acik' girdisi (1. satır)")};
    // Options are given to a row by name, and kaynakcaDosyalari turns them into the fields of
    // Secenekler. The book is left out here and counted by kind in the report.
    QTest::newRow("yalniz makaleler")
        << "a.bib"
        << QByteArray("@book{k1, author = {A B}, title = {Kitap}, publisher = {Yayınevi}, year = 2000}\n"
                      "@article{m1, author = {C D}, title = {Makale}, journal = {J}, year = 2001}\n")
        << QStringList{QStringLiteral("yalnizMakaleler")}
        << QStringList{QStringLiteral("C D|Makale||J|2001")}
        << QStringList{QStringLiteral("Makale olmayan kayıtlar alınmadı: 1 kitap.")};
    // The only entry has no text for a body, so with this option nothing comes in and the report
    // says which entry it was.
    QTest::newRow("yalniz metinli")
        << "a.bib"
        << QByteArray("@article{m1, author = {C D}, title = {Makale}, journal = {J}, year = 2001}\n")
        << QStringList{QStringLiteral("yalnizMetinli")} << QStringList{}
        << QStringList{QStringLiteral("1 kayıt alınmadı: makale metni boş — 'm1' girdisi (1. satır).")};
    // Lines before the first TY are no record, and a lone CR ends a line. Of the year in PY and
    // the full date in Y1 the fuller one is kept. A name of several words without a comma becomes
    // a literal name, the publisher stands as the place of the book, and its note as the body.
    QTest::newRow("ris: onsoz, yalniz CR, BT, PB, gun")
        << "a.ris"
        << QByteArray("Provider: Bir Veritaban\xC4\xB1\rContent: text/plain\r\r"
                      "TY  - CONF\rAU  - Kaya, Ali\rAU  - T\xC3\xBCrk Dil Kurumu\rTI  - Bildiri\rBT  - Kongre Kitab\xC4\xB1\r"
                      "PY  - 2016\rY1  - 2016/10/19\rER  - \r"
                      "TY  - BOOK\rAU  - Uz, Can\rTI  - Kitap\rPB  - Yay\xC4\xB1nevi\rDA  - 2001//\rN1  - Bir not\rER  - \r")
        << QStringList{}
        << QStringList{QStringLiteral("Ali Kaya, {Türk Dil Kurumu}|Bildiri||Kongre Kitabı|19 Ekim 2016"),
                       QStringLiteral("Can Uz|Kitap|Bir not|Yayınevi|2001")}
        << QStringList{QStringLiteral("1 makalenin metni yok."),
                       QStringLiteral("Makale olmayan kayıtlar da eklendi: 1 bildiri kitabı, 1 kitap.")};
    QTest::newRow("csv: Türkçe büyük harfli başlık")
        << "a.csv" << QByteArray("YAZAR,BAŞLIK,METİN,YER,TARİH\r\nAli Veli,B,M,Y,2001\r\n") << QStringList{}
        << QStringList{QStringLiteral("Ali Veli|B|M|Y|2001")} << QStringList{QStringLiteral("1 makale eklendi")};
    const QString sekmeli = QStringLiteral("Yazar\tBaşlık\tMetin\tYer\r\nŞule Işık\tİlk, ikinci\t\"a\tb\"\tİzmir\r\n");
    // The bytes of the string's own 16-bit units, two to a unit, in the order of the machine. The
    // mark that the next row puts in front declares little-endian, and the two agree on a
    // little-endian machine.
    QByteArray utf16(reinterpret_cast<const char *>(sekmeli.utf16()), sekmeli.size() * 2);
    QTest::newRow("csv: UTF-16 isaretli, sekmeli")
        << "a.csv" << QByteArray("\xFF\xFE") + utf16 << QStringList{}
        << QStringList{QStringLiteral("Şule Işık|İlk, ikinci|a\tb|İzmir|")} << QStringList{QStringLiteral("1 makale eklendi")};
    // Without a mark the encoding has to be told from the bytes, and as that is a conclusion of
    // the reader, the report says which one was used. The row with the mark asks for no such line.
    QTest::newRow("csv: UTF-16 isaretsiz")
        << "a.tsv" << utf16 << QStringList{} << QStringList{QStringLiteral("Şule Işık|İlk, ikinci|a\tb|İzmir|")}
        << QStringList{QStringLiteral("1 makale eklendi"), QStringLiteral("Dosya UTF-16 olarak okundu.")};
    // A stray byte in a UTF-8 file is a stray byte, told of with its line;
    // a file in the Turkish code page is read as one, and said so.
    QByteArray basibozuk = "Yazar,Başlık,Metin,Yer\r\n";
    QStringList duzgunler;
    for (int i = 0; i < 4; ++i) {
        basibozuk += QStringLiteral("Şule Işık,Öykü %1,çığ,İzmir\r\n").arg(i).toUtf8();
        duzgunler << QStringLiteral("Şule Işık|Öykü %1|çığ|İzmir|").arg(i);
    }
    basibozuk += "Ali Veli,B\xFF,m,Yer\r\n";
    duzgunler << QStringLiteral("Ali Veli|B\uFFFD|m|Yer|");
    QTest::newRow("csv: UTF-8 icinde bir bozuk bayt")
        << "a.csv" << basibozuk << QStringList{} << duzgunler
        << QStringList{QStringLiteral("5 makale eklendi"),
                       QStringLiteral("Dosya UTF-8 olarak okundu; UTF-8 olmayan 1 bayt \uFFFD ile değiştirildi, ilkleri şu satırlarda: 6.")};
    // The literal is cut after \xC7 since the letter a would belong to the escape. The name has
    // the surname first and is turned round, and the report states the encoding that was settled
    // on.
    QTest::newRow("ris: Windows-1254")
        << "a.ris" << QByteArray("TY  - JOUR\nAU  - I\xFE\xFDk, \xDEule\nTI  - \xC7" "a\xF0r\xFD\nJO  - Dergi\nAB  - g\xFCz\nER  - \n")
        << QStringList{} << QStringList{QStringLiteral("Şule Işık|Çağrı|güz|Dergi|")}
        << QStringList{QStringLiteral("1 makale eklendi"), QStringLiteral("Dosya Windows-1254 olarak okundu.")};
    // Read in pieces of 4 MiB: a character of two UTF-16 units across the
    // first cut.
    const QString baslik = QStringLiteral("Yazar\tBaşlık\tMetin\tYer\r\nŞule Işık\tUzun\t");
    // Places the character on the cut. 4 MiB are 2,097,152 units; the mark at the start is one of
    // them, and header and filling make 2,097,150 more. The character's first unit is then the
    // last of the first piece and its second unit the first of the next.
    const QString govde = QString(2 * 1024 * 1024 - 2 - baslik.size(), QChar(u'ş')) + QString::fromUtf16(u"\U0001F600") + QStringLiteral("son");
    const QString uzun = baslik + govde + QStringLiteral("\tYer\r\n");
    QTest::newRow("csv: UTF-16, parçalar arasında bir karakter")
        << "a.csv" << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(uzun.utf16()), uzun.size() * 2) << QStringList{}
        << QStringList{QStringLiteral("Şule Işık|Uzun|") + govde + QStringLiteral("|Yer|")} << QStringList{QStringLiteral("1 makale eklendi")};
}

void SinaAktarim::kaynakcaDosyalari()
{
    QFETCH(QString, ad);
    QFETCH(QByteArray, icerik);
    QFETCH(QStringList, secenekler);
    QFETCH(QStringList, beklenen);
    QFETCH(QStringList, ozet);
    SinaOrtami o;
    o.KoleksiyonKur();
    auto vt = Ac(o);
    Yaz(o.Yol(ad), icerik);
    Aktarim::Secenekler s;
    // A name that is not one of these two has no effect, so a misspelt option in a row shows only
    // through its expected result.
    s.yalnizMetinli = secenekler.contains(QStringLiteral("yalnizMetinli"));
    s.yalnizMakaleler = secenekler.contains(QStringLiteral("yalnizMakaleler"));
    const auto sonuc = Aktarim::IceAktar(*vt, o.Yol(ad), s);
    QStringList gelen;
    for (const Makale &m : Hepsi(*vt))
        gelen << QStringList{m.YazarAdi, m.MakaleBasligi, m.MakaleMetni, m.YayimYeri, m.YayimTarihi}.join(QLatin1Char('|'));
    QCOMPARE(gelen, beklenen);
    // The summary is searched for each piece and not compared whole, so rows need name only the
    // sentences that matter to them.
    const QString ozetMetni = Aktarim::Ozet(sonuc);
    for (const QString &parca : ozet)
        QVERIFY2(ozetMetni.contains(parca), qPrintable(ozetMetni));
}

void SinaAktarim::utf8Denetimi_data()
{
    QTest::addColumn<QByteArray>("dizi");
    QTest::addColumn<bool>("gecerli");
    QTest::newRow("turkce") << QByteArray("ğüşıöç İ") << true;
    QTest::newRow("uc bayt") << QByteArray("\xE0\xA0\x80\xE2\x80\x99\xEF\xBF\xBD") << true;
    // Ends with the highest code point that UTF-8 may carry; the row "10FFFF ustu" below is the
    // next one up and must be refused, so the two hold the bound from both sides.
    QTest::newRow("dort bayt") << QByteArray("\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF") << true;
    QTest::newRow("yalniz devam") << QByteArray("a\x80") << false;
    QTest::newRow("yarim") << QByteArray("a\xC3") << false;
    // Overlong forms, here and in the next row: they spell in two and three bytes what fits in
    // fewer. The bits would decode to a character, so a check of lead and continuation bytes alone
    // lets them pass.
    QTest::newRow("fazla uzun iki") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("fazla uzun uc") << QByteArray("\xE0\x9F\xBF") << false;
    // The code points set aside for the halves of UTF-16 pairs are not allowed in UTF-8, although
    // the bytes have the right shape for three.
    QTest::newRow("vekil") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("10FFFF ustu") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("F5") << QByteArray("\xF5\x80\x80\x80") << false;
    // A whole character of four bytes with one continuation byte too many. It shows that the count
    // of expected bytes is closed after the fourth.
    QTest::newRow("dort devam") << QByteArray("\xF0\x9F\x98\x80\x80") << false;
}

// Every place in a longer text, so that the text's pieces are cut before,
// inside and after the sequence.
void SinaAktarim::utf8Denetimi()
{
    QFETCH(QByteArray, dizi);
    QFETCH(bool, gecerli);
    for (int once = 0; once <= 80; ++once) {
        // The letters before and after always sum to 80, so the sequence moves through a text of
        // one length, from its very start to its very end.
        const QByteArray metin = QByteArray(once, 'a') + dizi + QByteArray(80 - once, 'b');
        QVERIFY2(AktarimBicimleri::GecerliUtf8(std::string_view(metin.constData(), size_t(metin.size()))) == gecerli,
                 qPrintable(QString::number(once)));
    }
    // Alone as well, without letters around it, so that a short text which fills no larger piece
    // is checked too.
    QCOMPARE(AktarimBicimleri::GecerliUtf8(std::string_view(dizi.constData(), size_t(dizi.size()))), gecerli);
}

void SinaAktarim::jetDosyalari_data()
{
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QString>("tablo");
    QTest::addColumn<QStringList>("sutunlar");   // author, title, body, place, date
    QTest::addColumn<int>("kodSayfasi");
    const QString nwind = JetOrnekleri + QStringLiteral("/nwind.mdb"), tarih = JetOrnekleri + QStringLiteral("/DateTestDatabase.mdb");
    // The columns are chosen to fill our five fields and not for their meaning; Title, for one, is
    // a job and serves as the article's title.
    QTest::newRow("jet3 calisanlar") << nwind << QStringLiteral("Employees")
                                     << QStringList{QStringLiteral("LastName"), QStringLiteral("Title"), QStringLiteral("Notes"),
                                                    QStringLiteral("City"), QStringLiteral("BirthDate")}
                                     << 1254;
    // Another code page than the Turkish one reads the accented names otherwise.
    QTest::newRow("jet3 umsatze") << nwind << QStringLiteral("Umsätze")
                                  << QStringList{QStringLiteral("ShipName"), QStringLiteral("CustomerID"), QStringLiteral("ShipAddress"),
                                                 QStringLiteral("ShipCity"), QStringLiteral("ShippedDate")}
                                  << 1254;
    // Has an empty name for the date, which means that the table gives none. The test then leaves
    // the field out of the mapping.
    QTest::newRow("jet3 musteriler 437") << nwind << QStringLiteral("Customers")
                                         << QStringList{QStringLiteral("ContactName"), QStringLiteral("CompanyName"),
                                                        QStringLiteral("Address"), QStringLiteral("City"), QString()}
                                         << 437;
    // One column may serve two fields: the short text is both author and place here. The body
    // names the date it goes with, which jetDosyalari uses for dates that mdb-export cannot print.
    QTest::newRow("jet4 tarihler") << tarih << QStringLiteral("DateTest")
                                   << QStringList{QStringLiteral("ShortTextCol"), QStringLiteral("IDCol"), QStringLiteral("LongTextCol"),
                                                  QStringLiteral("ShortTextCol"), QStringLiteral("DateTimeCol")}
                                   << 1254;
}

// Every field as mdb-export prints it for the same rows; dates that
// mdb-export cannot print (before 1900, the year 9999) as the rows say.
void SinaAktarim::jetDosyalari()
{
    QFETCH(QString, dosya);
    QFETCH(QString, tablo);
    QFETCH(QStringList, sutunlar);
    QFETCH(int, kodSayfasi);
    JET_ORNEKLERI_GEREKIR();
    const QString mdbExport = ProgramYolu("mdb-export");
    QVERIFY(!mdbExport.isEmpty());

    SinaOrtami o;
    o.KoleksiyonKur();
    // The mapping in the form the tool takes, field=column with commas between. The date is added
    // only if the row names a column for it.
    QString alanlar = QStringLiteral("yazar=%1,baslik=%2,metin=%3,yer=%4").arg(sutunlar[0], sutunlar[1], sutunlar[2], sutunlar[3]);
    if (!sutunlar[4].isEmpty())
        alanlar += QStringLiteral(",tarih=") + sutunlar[4];
    QString cikti, hata;
    // Rows alike by title, author and year are a shop's data, not duplicates.
    const int kod = KurulumAraciyla({QStringLiteral("--ice-aktar"), dosya, QStringLiteral("--tablo"), tablo, QStringLiteral("--alanlar"), alanlar,
                          QStringLiteral("--kod-sayfasi"), QString::number(kodSayfasi), QStringLiteral("--yinelenenleri-al"), o.Klasor()},
                         &cikti, &hata);
    // Exit code 3 says that the import was done but records were left out, as komutSatiri also
    // shows. Tables with empty cells lead to that here, so both codes are good.
    QVERIFY2(kod == 0 || kod == 3, qPrintable(hata));

    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // mdb-export reads the texts of Jet 3 files by this variable. It must name the code page that
    // our import was given, or the accented letters would differ for a reason that is not ours.
    ortam.insert(QStringLiteral("MDB_JET3_CHARSET"), QStringLiteral("CP%1").arg(kodSayfasi));
    // One format for columns with a date only and for those with a time, so every date cell can be
    // read back below with a single pattern.
    const QString bicim = QStringLiteral("%d.%m.%Y %H:%M:%S");
    const QString metin = Calistir(mdbExport, {QStringLiteral("-D"), bicim, QStringLiteral("-T"), bicim, dosya, tablo}, o.Klasor(),
                                   nullptr, ortam);
    QVERIFY(!metin.startsWith(QChar(1)));
    const auto satirlar = CsvSatirlari(metin);
    QVERIFY(satirlar.size() > 1);
    // Where each of our fields stands in the exported table. A field without a column gets -1, for
    // which QStringList::value returns an empty text, so no case of its own is needed below.
    std::vector<int> sira;
    for (const QString &s : sutunlar)
        sira.push_back(s.isEmpty() ? -1 : int(satirlar[0].indexOf(s)));
    std::vector<Makale> beklenen;
    int alinmayan = 0;
    for (size_t i = 1; i < satirlar.size(); ++i) {
        Makale m;
        for (int a = 0; a < 5; ++a)
            AktarimBicimleri::Alan(m, AktarimBicimleri::AlanAdlari[a]) = satirlar[i].value(sira[size_t(a)]);
        const QDateTime t = QDateTime::fromString(m.YayimTarihi, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        // Brings mdb-export's fixed format to the one the import writes: no leading zeros, no time
        // at midnight, and seconds only if there are any. "05.03.1994 00:00:00" becomes
        // "5.3.1994", and with 14:30:00 it would end in " 14:30".
        if (t.isValid() && t.date().year() > 1900) {
            m.YayimTarihi = QStringLiteral("%1.%2.%3").arg(t.date().day()).arg(t.date().month()).arg(t.date().year());
            if (t.time() != QTime(0, 0))
                m.YayimTarihi += QLatin1Char(' ') + t.time().toString(t.time().second() ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
        } else if (!m.YayimTarihi.isEmpty()) {
            m.YayimTarihi = QStringLiteral("?");   // checked below, by what the row says
        }
        // A row lacking its author or place, or with a one-word author, is taken.
        if (m.MakaleBasligi.isEmpty() || m.MakaleMetni.isEmpty()) {
            // Counts the rows that the import has to refuse, those without a title or a body, for
            // the comparison with the tool's own message at the end.
            ++alinmayan;
            continue;
        }
        beklenen.push_back(m);
    }
    auto vt = Ac(o);
    auto gelen = Hepsi(*vt);
    // Equal rows were skipped as one.
    std::vector<Makale> tekler;
    for (const Makale &m : beklenen) {
        // Rows that agree in all five fields count as one. Where the date is "?" it is not known,
        // so such rows are not taken as equal; their real dates may differ.
        const bool esVar = std::any_of(tekler.begin(), tekler.end(), [&](const Makale &t) {
            return t.YazarAdi == m.YazarAdi && t.MakaleBasligi == m.MakaleBasligi && t.MakaleMetni == m.MakaleMetni
                   && t.YayimYeri == m.YayimYeri && (t.YayimTarihi == m.YayimTarihi && m.YayimTarihi != u"?");
        });
        if (!esVar)
            tekler.push_back(m);
    }
    QCOMPARE(gelen.size(), tekler.size());
    for (size_t i = 0; i < gelen.size(); ++i) {
        if (tekler[i].YayimTarihi == u"?") {
            // The third part between the points, up to a blank if a time follows: "29.12.1899
            // 6:00" gives 1899.
            const int yil = gelen[i].YayimTarihi.section(QLatin1Char('.'), 2, 2).section(QLatin1Char(' '), 0, 0).toInt();
            const QString ne = gelen[i].MakaleMetni;
            // The row's own text says which date it holds, so that decides the range the year must
            // lie in: 9999 exactly, below 1000, or between 1000 and 1900.
            QVERIFY2(ne.contains(u"9999") ? yil == 9999 : ne.contains(u"1000") ? yil > 0 && yil < 1000 : yil > 1000 && yil < 1900,
                     qPrintable(ne + QStringLiteral(": ") + gelen[i].YayimTarihi));
            // Once its year is checked, the date is taken over into the expectation, so that the
            // comparison below covers the other fields of the same record.
            tekler[i].YayimTarihi = gelen[i].YayimTarihi;
        }
        QVERIFY2(gelen[i] == tekler[i], qPrintable(Yazdir(gelen[i]) + QStringLiteral("\n   ") + Yazdir(tekler[i])));
    }
    QVERIFY(cikti.contains(QStringLiteral("%1 kayıt kurallara uymadığı").arg(alinmayan)) || alinmayan == 0);
}

void SinaAktarim::jetTarihleri_data()
{
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("metin");
    // Day 0 is 30 December 1899, and a time of midnight is not written.
    QTest::newRow("sifir") << 0.0 << "30.12.1899";
    // Two whole days after day 0 and half a day: 1 January 1900 at 12:00.
    QTest::newRow("ogle") << 2.5 << "1.1.1900 12:00";
    // Before day 0 the whole part counts backwards but the fraction still counts forwards from
    // midnight. So -1.25 is the day before, 29 December, at a quarter of the day, 6:00, and not
    // 18:00 two days before.
    QTest::newRow("1900 oncesi saatli") << -1.25 << "29.12.1899 6:00";
    QTest::newRow("jetin en eskisi") << -657434.0 << "1.1.100";
    QTest::newRow("9999") << 2958465.0 << "31.12.9999";
    // A day has 86,400 seconds, so this is one second past midnight, the smallest step that the
    // text shows.
    QTest::newRow("bir saniye") << 36526.0 + 1.0 / 86400 << "1.1.2000 0:00:01";
    // Less than a hundredth of a second before midnight. Rounded to seconds it is the next day at
    // 0:00, so the date must move on as well, and the time is left out.
    QTest::newRow("gece yarisina yuvarlanan") << 36526.9999999 << "2.1.2000";
    // Far outside any calendar; the answer is an empty text. The value also lies beyond what an
    // integer holds, so it has to be caught before it is turned into a day number.
    QTest::newRow("anlamsiz") << 1e300 << "";
}

// Jet's day numbers, also those that mdb-export cannot print.
void SinaAktarim::jetTarihleri()
{
    QFETCH(double, deger);
    QFETCH(QString, metin);
    QCOMPARE(JetOkuyucu::TarihMetni(deger), metin);
}

void SinaAktarim::jetHatalari_data()
{
    QTest::addColumn<QStringList>("secenekler");
    QTest::addColumn<QString>("ne");
    // The first entry of a row is the file, or an order to jetHatalari: KOLEKSIYON for a copy of
    // the collection, KES: and a number for the first so many bytes of nwind.mdb. The rest are
    // options passed on as they stand.
    const QString nwind = JetOrnekleri + QStringLiteral("/nwind.mdb");
    // No table is named, so the one called Makaleler is looked for. The message must list the
    // tables the file does have, from which the right name can be chosen.
    QTest::newRow("varsayilan tablo yok") << QStringList{nwind}
                                          << "'Makaleler' adlı bir tablo yok. Tablolar: Order Details, Orders, Products, Shippers, "
                                             "Categories, Customers, Employees, Suppliers, Umsätze.";
    QTest::newRow("sutun yok") << QStringList{nwind, QStringLiteral("--tablo"), QStringLiteral("Employees")}
                               << "'Employees' tablosunda 'YazarAdi' adlı bir sütun yok. Sütunlar: EmployeeID, LastName,";
    QTest::newRow("kod sayfasi") << QStringList{nwind, QStringLiteral("--kod-sayfasi"), QStringLiteral("99999")}
                                 << "99999 numaralı kod sayfası bilinmiyor.";
    QTest::newRow("sqlite dosyasi") << QStringList{QStringLiteral("KOLEKSIYON")} << "bir Jet veritabanı olarak okunamadı";
    // The beginning of a real file: its catalog points past the end.
    QTest::newRow("yarim dosya") << QStringList{QStringLiteral("KES:1024000"), QStringLiteral("--tablo"), QStringLiteral("Employees")}
                                 << "bozuk ya da eksik: libmdb dosyanın bir bölümünü okuyamadı (offset";
    // Jet 3 pages have 2,048 bytes. 300,000 bytes are about 146.5 of them, so the size alone shows
    // the cut. The row above has 1,024,000, exactly 500 pages, and passes that test, so its fault
    // comes out only in reading.
    QTest::newRow("sayfa ortasinda") << QStringList{QStringLiteral("KES:300000")}
                                     << "bozuk ya da eksik: libmdb dosyanın bir bölümünü okuyamadı (dosyanın boyu sayfa boyunun katı değil)";
    // Cut where libmdb's reading of the catalogue runs past the end without end.
    QTest::newRow("katalogda sonsuz") << QStringList{QStringLiteral("KES:1500000"), QStringLiteral("--tablo"), QStringLiteral("Employees")}
                                      << "bozuk ya da eksik: libmdb dosyanın bir bölümünü okuyamadı (dosyanın boyu sayfa boyunun katı değil)";
}

void SinaAktarim::jetHatalari()
{
    QFETCH(QStringList, secenekler);
    QFETCH(QString, ne);
    // The row that uses the collection's own copy needs none of the sample files, so it runs where
    // the others are skipped.
    if (secenekler.first() != u"KOLEKSIYON")
        JET_ORNEKLERI_GEREKIR();
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    if (secenekler.first() == u"KOLEKSIYON") {
        QVERIFY(QFile::copy(o.Yol(QStringLiteral("Makale.mde")), o.Yol(QStringLiteral("kopya.mde"))));
        secenekler[0] = o.Yol(QStringLiteral("kopya.mde"));
    } else if (secenekler.first().startsWith(u"KES:")) {
        QFile asil(JetOrnekleri + QStringLiteral("/nwind.mdb"));
        QVERIFY(asil.open(QIODevice::ReadOnly));
        // Reads the number after the four characters of "KES:" and copies that many bytes from the
        // start of the file. The cut file is written into the test's folder; the sample is opened
        // for reading only.
        Yaz(o.Yol(QStringLiteral("kesik.mdb")), asil.read(secenekler.first().mid(4).toLongLong()));
        secenekler[0] = o.Yol(QStringLiteral("kesik.mdb"));
    }
    // Opened for this one statement, so the connection is closed again before the tool opens the
    // same collection. The count is taken the same way once the tool has ended.
    const qint64 once = Ac(o)->MakaleSayisi();
    QString hata;
    // The options' value and the file come first and the collection's folder last. Exit code 1 is
    // asked for, the one for work that failed, as against 2 for a command that was not understood.
    QCOMPARE(KurulumAraciyla(QStringList{QStringLiteral("--ice-aktar")} + secenekler + QStringList{o.Klasor()}, nullptr, &hata), 1);
    QVERIFY2(hata.contains(ne), qPrintable(hata));
    QCOMPARE(Ac(o)->MakaleSayisi(), once);
}

void SinaAktarim::komutSatiri()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString csv = o.Yol(QStringLiteral("g.csv"));
    // The first record is in order; the second has a place of 301 characters, one past the bound.
    // The import rows in the table below depend on this pair.
    Yaz(csv, "YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi\r\nA Y,B,m,y,\r\nA Y,C,m," + QByteArray(301, 'y') + ",\r\n");
    // One run of the tool: its arguments without the folder, the exit code, and a text that must
    // appear in what it prints.
    struct Durum {
        QStringList arg;
        int kod;
        const char *ne;
    } durumlar[] = {
        {{QStringLiteral("--tablo"), QStringLiteral("X")}, 2, "yalnızca --ice-aktar ile"},
        {{QStringLiteral("--ice-aktar"), csv, QStringLiteral("--alanlar"), QStringLiteral("kimse=X")}, 2, "--alanlar anlaşılmadı: 'kimse=X'"},
        {{QStringLiteral("--ice-aktar"), csv, QStringLiteral("--disa-aktar"), csv}, 2, "birlikte verilemez"},
        {{QStringLiteral("--ice-aktar"), csv, QStringLiteral("--ornek")}, 2, "birlikte verilemez"},
        {{QStringLiteral("--disa-aktar"), o.Yol(QStringLiteral("x.txt"))}, 1, "dışa aktarma .csv, .bib, .ris ya da .json"},
        {{QStringLiteral("--ice-aktar"), csv}, 3, "1 makale eklendi"},
        {{QStringLiteral("--ice-aktar"), csv, QStringLiteral("--zorla")}, 0, "1 makale eklendi, 1 makale koleksiyonda zaten"},
    };
    // The runs share one collection, so their order counts. The plain import adds the first record
    // and refuses the second, code 3. The forced one after it finds the first already there and
    // adds the second, shortened, code 0. The code 2 rows are refused as commands and add nothing.
    for (const Durum &d : durumlar) {
        QString cikti, hata;
        const QStringList arg = d.arg + QStringList{o.Klasor()};
        QVERIFY2(KurulumAraciyla(arg, &cikti, &hata) == d.kod, qPrintable(arg.join(u' ') + QStringLiteral(": ") + cikti + hata));
        // Both outputs are searched as one text, as reports go to one and errors to the other and
        // the table does not say which.
        QVERIFY2(QString(cikti + hata).contains(QString::fromUtf8(d.ne)), qPrintable(arg.join(u' ') + QStringLiteral(": ") + cikti + hata));
    }
    QString hata;
    // The folder comes first here, so that --ice-aktar is the last word and has nothing after it
    // to take as its value.
    QCOMPARE(KurulumAraciyla({o.Klasor(), QStringLiteral("--ice-aktar")}, nullptr, &hata), 2);
    QVERIFY(hata.contains(QStringLiteral("--ice-aktar bir değer ister")));
    // The command itself is in order, but the folder holds no collection, so the code is 1 and not
    // 2.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--disa-aktar"), o.Yol(QStringLiteral("x.csv")), o.Yol(QStringLiteral("yok"))}, nullptr, &hata), 1);
    QVERIFY(hata.contains(QStringLiteral("içinde bir koleksiyon yok")));
}

QTEST_MAIN(SinaAktarim)
