// EndNote's XML, as EndNote and Mendeley export it: each <record> an
// article, its text in <style> runs or bare.
#include "exchange/AktarimBicimleri.h"
#include "exchange/BicimOrtaklari.h"
#include "store/Ayrintilar.h"
#include "text/TarihTanima.h"
#include "text/YazarAdlari.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QXmlStreamReader>

using namespace AktarimBicimleri::Ortak;

namespace {

// EndNote's reference types by number, as CSL names them; a type it
// names but does not number here is read by its name.
QString TurAdindan(int numara, const QString &ad)
{
    // The number is looked up before the name and wins over it: 10 gives "book" whatever the name
    // says. A missing or unreadable number comes in as 0, which is not in the table, so the name
    // decides.
    static const QMap<int, const char *> numaralar = {
        {17, "article-journal"}, {19, "article-magazine"}, {23, "article-newspaper"}, {6, "book"},  {28, "book"},
        {5, "chapter"},          {47, "paper-conference"}, {10, "book"},             {32, "thesis"}, {27, "report"},
        {12, "webpage"},         {25, "patent"},           {13, "document"},         {43, "article-journal"},
    };
    if (const auto it = numaralar.constFind(numara); it != numaralar.cend())
        return QString::fromLatin1(*it);
    // The tests below run on the lowercased name and their order matters, since the first word
    // found settles the type.
    const QString a = ad.toLower();
    if (a.contains(u"journal"))
        return QStringLiteral("article-journal");
    // This has to come before the test for "book": "Book Section" holds both words and must become
    // a chapter.
    if (a.contains(u"section") || a.contains(u"chapter"))
        return QStringLiteral("chapter");
    if (a.contains(u"conference"))
        return QStringLiteral("paper-conference");
    if (a.contains(u"book"))
        return QStringLiteral("book");
    if (a.contains(u"thesis"))
        return QStringLiteral("thesis");
    if (a.contains(u"report"))
        return QStringLiteral("report");
    // With neither a known number nor a name the record counts as a journal article; a name that
    // matches nothing above becomes a plain document.
    return ad.isEmpty() ? QStringLiteral("article-journal") : QStringLiteral("document");
}

// "Soyad, Ad"; "Kurum," with EndNote's trailing comma is a body; a name
// without a comma is one word or a body as it stands.
YazarAdlari::Kisi EndNoteKisisi(const QString &ad)
{
    const QString a = ad.simplified();
    const qsizetype virgul = a.indexOf(QLatin1Char(','));
    // The third value marks a body, and here a space decides it: "Homeros" is a one-word name,
    // "Türk Dil Kurumu" a body.
    if (virgul < 0)
        return {QString(), a, a.contains(QLatin1Char(' '))};
    // Only the first comma splits, so "Smith, John, Jr." gives the surname "Smith" and the given
    // names "John, Jr.".
    const QString soyadi = a.left(virgul).trimmed(), adlar = a.mid(virgul + 1).trimmed();
    if (adlar.isEmpty())
        return {QString(), soyadi, true};
    return {adlar, soyadi, false};
}

// A forward-only reader: Oku finds the records, Kayit gathers one and hands it to al_, and Grup
// and Kisiler read nested elements for it. All share the position of x_, so each helper must leave
// it at the end tag of the element it was called on. A child that is neither read nor skipped
// would have its own children taken for its parent's.
class EndNoteOkuyucu {
public:
    // fromRawData does not copy, and al_ is kept as a reference, so both the bytes and the
    // receiver must outlive this object.
    EndNoteOkuyucu(std::string_view veri, const QString &dosya, const AktarimBicimleri::Alici &al)
        : x_(QByteArray::fromRawData(veri.data(), qsizetype(veri.size()))), dosya_(dosya), al_(al), boy_(qint64(veri.size()))
    {
    }

    void Oku()
    {
        bool kok = false;
        while (x_.readNextStartElement()) {
            if (!kok) {
                kok = true;
                // The root is checked before anything else is read, so a file of another kind is
                // refused before any record reaches the receiver.
                if (x_.name() != u"xml")
                    throw BicimHatasi(dosya_, Dizge(Dz::EndNoteXmlDegil));
                continue;
            }
            // Going on without skipping leaves the reader inside this element, so the next turn of
            // the loop finds its children.
            if (x_.name() == u"records")
                continue;   // its records are read one by one
            if (x_.name() == u"record")
                Kayit();
            else
                x_.skipCurrentElement();
        }
        // readNextStartElement returns false for an error just as for an end tag, so only this
        // check tells broken XML from a finished list. Records read before the error have already
        // gone to the receiver.
        if (x_.hasError())
            throw BicimHatasi(dosya_, Dizge(Dz::XmlBozuk).arg(x_.errorString()).arg(x_.lineNumber()));
        if (!kok)
            throw BicimHatasi(dosya_, Dizge(Dz::EndNoteXmlDegil));
    }

private:
    // The text of an element whatever runs it is split into.
    QString Metin() { return x_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(); }

    // Called on a list element such as authors; reads to its end tag and keeps the order of the
    // names, leaving out empty ones.
    std::vector<YazarAdlari::Kisi> Kisiler()
    {
        std::vector<YazarAdlari::Kisi> k;
        while (x_.readNextStartElement()) {
            if (x_.name() == u"author") {
                if (const QString ad = Metin(); !ad.isEmpty())
                    k.push_back(EndNoteKisisi(ad));
            } else {
                x_.skipCurrentElement();
            }
        }
        return k;
    }

    void Kayit()
    {
        // The qualified name is needed, because inside this class Kayit alone means this method.
        AktarimBicimleri::Kayit k;
        k.sira = ++sira_;
        k.toplam = boy_;
        QMap<QString, QString> alanlar;   // every leaf element of the record, by its path's last name
        std::vector<YazarAdlari::Kisi> yazarlar, editorler, cevirmenler;
        QStringList sozcukler, adresler;
        int tur = 0;
        QString turAdi;
        while (x_.readNextStartElement()) {
            const QString ad = x_.name().toString();
            if (ad == u"ref-type") {
                // The attribute must be read before Metin, which moves the reader on to the end
                // tag, where attributes are no longer available.
                turAdi = x_.attributes().value(QStringLiteral("name")).toString();
                tur = Metin().toInt();
            } else if (ad == u"contributors") {
                while (x_.readNextStartElement()) {
                    if (x_.name() == u"authors")
                        yazarlar = Kisiler();
                    else if (x_.name() == u"secondary-authors")
                        editorler = Kisiler();
                    else if (x_.name() == u"subsidiary-authors")   // a book's translators
                        cevirmenler = Kisiler();
                    else
                        x_.skipCurrentElement();
                }
            } else if (ad == u"titles" || ad == u"periodical" || ad == u"dates" || ad == u"urls" || ad == u"keywords") {
                // Groups of fields, each read by its own name.
                Grup(ad, alanlar, sozcukler, adresler);
            } else if (ad == u"database" || ad == u"source-app" || ad == u"rec-number" || ad == u"foreign-keys") {
                x_.skipCurrentElement();   // the library's own bookkeeping
            } else {
                // A repeated element replaces the earlier value here, whereas the plain fields in
                // Grup keep the first.
                alanlar.insert(ad, Metin());
            }
        }
        k.konum = x_.characterOffset();
        const QString turu = TurAdindan(tur, turAdi);
        k.tur = CslTurAdi(turu);
        Makale &m = k.makale;
        // When there are no authors the editors stand in for them; they are still written among
        // the details below as editors.
        m.YazarAdi = YazarAdlari::Yaz(yazarlar.empty() ? editorler : yazarlar);
        // take removes a field as it is used, so whatever is left in alanlar at the end is what
        // found no place and is kept under the EndNote key. A field read with value instead stays
        // for a later step.
        m.MakaleBasligi = alanlar.take(QStringLiteral("title")).simplified();
        const QString ikinci = alanlar.take(QStringLiteral("secondary-title")).simplified();
        const QString dergi = alanlar.take(QStringLiteral("full-title")).simplified();
        m.YayimYeri = !ikinci.isEmpty() ? ikinci : dergi;
        // The publisher is read without being removed, so that it serves as the place here and
        // still reaches its own detail below.
        if (m.YayimYeri.isEmpty() && (turu == u"book" || turu == u"thesis" || turu == u"report"))
            m.YayimYeri = alanlar.value(QStringLiteral("publisher")).simplified();
        // Not simplified like the titles, since that would run the paragraphs of an abstract
        // together.
        m.MakaleMetni = alanlar.take(QStringLiteral("abstract"));
        const QString yil = alanlar.take(QStringLiteral("year"));
        // The date is only looked at for a month. One that yields none stays in alanlar and is
        // kept as written with the leftovers.
        const int ay = AyNumarasi(alanlar.value(QStringLiteral("date")));
        // The month is padded to two digits: year "2019" with month 3 becomes "2019-03", and
        // without a month "2019" is passed alone.
        if (!yil.isEmpty())
            m.YayimTarihi = TarihMetni(ay ? yil + QLatin1Char('-') + QStringLiteral("%1").arg(ay, 2, 10, QLatin1Char('0')) : yil);
        if (ay)
            alanlar.remove(QStringLiteral("date"));

        QJsonObject a;
        // A journal article is the default and is stored without a type, as the CSV reader also
        // does.
        if (turu != u"article-journal")
            a.insert(QLatin1String(Ayrintilar::Tur), turu);
        static const std::pair<const char *, const char *> anlamlar[] = {
            {"volume", Ayrintilar::Cilt},  {"number", Ayrintilar::Sayi},   {"pages", Ayrintilar::Sayfalar},
            {"electronic-resource-num", Ayrintilar::Doi}, {"publisher", Ayrintilar::Yayinevi}, {"pub-location", Ayrintilar::Sehir},
            {"language", Ayrintilar::Dil}, {"notes", Ayrintilar::Not},   {"work-type", Ayrintilar::Nitelik},
        };
        // Each tag is taken out even when its text is empty, and only a value with text becomes a
        // detail.
        for (const auto &[etiket, anahtar] : anlamlar)
            if (const QString d = alanlar.take(QLatin1String(etiket)).simplified(); !d.isEmpty())
                a.insert(QLatin1String(anahtar), d);
        // One field holds the ISBN of a book and the ISSN of a journal.
        if (const QString d = alanlar.take(QStringLiteral("isbn")).simplified(); !d.isEmpty())
            a.insert(QLatin1String(turu.startsWith(u"article") ? Ayrintilar::Issn : Ayrintilar::Isbn), d);
        // The first address becomes the URL; takeFirst removes it, so the leftovers below list
        // only the further ones. With one address no such list is written.
        if (!adresler.isEmpty())
            a.insert(QLatin1String(Ayrintilar::Url), adresler.takeFirst());
        if (!sozcukler.isEmpty())
            a.insert(QLatin1String(Ayrintilar::AnahtarSozcukler), sozcukler.join(QStringLiteral("; ")));
        QJsonObject kalan;
        for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it)
            if (!it.value().isEmpty())
                kalan.insert(it.key(), it.value());
        if (!adresler.isEmpty())
            kalan.insert(QStringLiteral("url"), QJsonArray::fromStringList(adresler));
        if (!editorler.empty())
            a.insert(QLatin1String(Ayrintilar::Editorler), YazarAdlari::Yaz(editorler));
        if (!cevirmenler.empty())
            a.insert(QLatin1String(Ayrintilar::Cevirmenler), YazarAdlari::Yaz(cevirmenler));
        if (!kalan.isEmpty())
            a.insert(QLatin1String(Ayrintilar::EndNote), kalan);
        m.Ayrintilar = Ayrintilar::Yaz(a);
        al_(k);
    }

    // Handles three shapes: keywords go to their own list, the children of urls and pub-dates are
    // read one level deeper, and other elements are stored under their own name.
    void Grup(const QString &grup, QMap<QString, QString> &alanlar, QStringList &sozcukler, QStringList &adresler)
    {
        while (x_.readNextStartElement()) {
            const QString ad = x_.name().toString();
            if (grup == u"keywords" && ad == u"keyword") {
                if (const QString s = Metin(); !s.isEmpty())
                    sozcukler << s;
            } else if (grup == u"urls" || (grup == u"dates" && ad == u"pub-dates")) {
                // <related-urls><url>, <pub-dates><date>
                while (x_.readNextStartElement()) {
                    const QString alt = x_.name().toString();
                    // The text is read before anything is tested, because this also moves the
                    // reader past the element; the continue below relies on it.
                    const QString s = Metin();
                    if (s.isEmpty())
                        continue;
                    // Addresses from every subgroup of urls join one list in file order. A date
                    // goes in under its bare name, where Kayit looks for it; others keep the
                    // subgroup's name before a slash so that like names do not collide.
                    if (grup == u"urls" && alt == u"url")
                        adresler << s;
                    else if (alt == u"date")
                        alanlar.insert(alt, s);
                    else
                        alanlar.insert(ad + QLatin1Char('/') + alt, s);
                }
            } else if (!alanlar.contains(ad)) {
                // The first value of a name is kept, across groups too, since they all fill the
                // same map.
                alanlar.insert(ad, Metin());
            } else {
                x_.skipCurrentElement();
            }
        }
    }

    QXmlStreamReader x_;
    QString dosya_;
    const AktarimBicimleri::Alici &al_;
    qint64 boy_;
    // Raised before use, so the first record is number 1.
    qint64 sira_ = 0;
};

} // namespace

void AktarimBicimleri::EndNoteXmlOku(const Baytlar &baytlar, const QString &dosya, const Alici &al)
{
    // The reader works out the encoding from the XML itself, so baytlar.utf8 is not consulted
    // here. The temporary lives until Oku returns, within the life of the bytes and the receiver
    // it refers to.
    EndNoteOkuyucu(BOMsuz(baytlar.veri), dosya, al).Oku();
}
