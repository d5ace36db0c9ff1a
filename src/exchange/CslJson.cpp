// CSL-JSON, the items that pandoc and Zotero write: read whole, written
// an item at a time.
#include "exchange/AktarimBicimleri.h"
#include "exchange/BicimOrtaklari.h"
#include "store/Ayrintilar.h"
#include "text/TarihTanima.h"
#include "text/TurkceMetin.h"
#include "text/YazarAdlari.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>

using namespace AktarimBicimleri::Ortak;

namespace {

// The variables the five fields and the other keys hold; what is not here
// stays as it came.
const QSet<QString> &AlinanDegiskenler()
{
    // Built once, on the first call. A variable that OgeyiYayinla reads must be in this set: one
    // left out would also be kept in the remainder, and CslKaydi would then write its key twice.
    static const QSet<QString> a = [] {
        QSet<QString> s{QStringLiteral("id"), QStringLiteral("type"), QStringLiteral("title"), QStringLiteral("author"),
                        QStringLiteral("container-title"), QStringLiteral("issued"), QStringLiteral("abstract"),
                        QStringLiteral("language"), QStringLiteral("keyword"), QStringLiteral("note"), QStringLiteral("accessed")};
        for (const auto &[anahtar, degisken] : Ayrintilar::CslAnlamlari)
            s.insert(QLatin1String(degisken));
        for (const auto &[anahtar, degisken] : Ayrintilar::CslKisileri)
            s.insert(QLatin1String(degisken));
        return s;
    }();
    return a;
}

// A number may come as a number or as text ("9", 9).
QString Metin(const QJsonValue &v)
{
    // Fifteen significant digits keep a whole number such as 2020 free of a decimal point or
    // exponent. A value that is neither number nor text comes out empty, which callers take as
    // absent.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString().trimmed();
}

// The first date of "date-parts" as year, month and day; the end of a range is not read.
// [[2003,2]] gives 2003, 2, 0, where zero stands for a part not given.
std::optional<TarihTanima::Tarih> TarihParcalari(const QJsonValue &v)
{
    // No shape checks are needed on the way: Qt gives an empty object or array for a value of
    // another kind, and at(0) of an empty array is undefined, so a malformed date ends at the test
    // below.
    const QJsonArray parcalar = v.toObject().value(QStringLiteral("date-parts")).toArray().at(0).toArray();
    if (parcalar.isEmpty())
        return std::nullopt;
    int p[3] = {};
    // The parts pass through Metin because some writers give them as text, ["2003","2"]. Text that
    // is no number becomes 0.
    for (int i = 0; i < 3 && i < parcalar.size(); ++i)
        p[i] = Metin(parcalar.at(i)).toInt();
    // Without a year there is no date, whatever the month and day say.
    if (p[0] == 0)
        return std::nullopt;
    return TarihTanima::Tarih{p[0], p[1], p[2]};
}

// A date as the date check reads it; a text date ("raw", "literal", or
// EDTF as a string) as it is.
QString TarihMetin(const QJsonValue &v)
{
    if (v.isString())
        return TarihMetni(v.toString());
    // Number parts win over "raw" and "literal", which are looked at only when no year was found.
    if (const auto t = TarihParcalari(v))
        return t->Turkce();
    const QJsonObject o = v.toObject();
    return TarihMetni(Metin(o.contains(QStringLiteral("raw")) ? o.value(QStringLiteral("raw")) : o.value(QStringLiteral("literal"))));
}

// Turns a CSL name list into the single author text that a record holds. CslKaydi gets the persons
// back from such text through YazarAdlari::Cozumle.
QString Kisiler(const QJsonArray &adlar)
{
    std::vector<YazarAdlari::Kisi> kisiler;
    for (const QJsonValue &a : adlar) {
        const QJsonObject k = a.toObject();
        const QString literal = Metin(k.value(QStringLiteral("literal")));
        if (!literal.isEmpty()) {
            // The whole name goes where the surname does, with the third member set; CslKaydi
            // looks at that mark to write "literal" again instead of "family".
            kisiler.push_back({QString(), literal, true});
            continue;
        }
        QString soyadi = Metin(k.value(QStringLiteral("family")));
        // This particle belongs to the surname and goes before it: "van" and "Gogh" give "van
        // Gogh".
        if (const QString on = Metin(k.value(QStringLiteral("non-dropping-particle"))); !on.isEmpty())
            soyadi = on + QLatin1Char(' ') + soyadi;
        QString adlar_ = Metin(k.value(QStringLiteral("given")));
        // The dropping particle follows the given names instead, so "Ludwig" with "van" gives
        // "Ludwig van". With no given name a leading space results, hence the trimming below.
        if (const QString on = Metin(k.value(QStringLiteral("dropping-particle"))); !on.isEmpty())
            adlar_ += QLatin1Char(' ') + on;
        // A given name alone is the name; a person of no name is no one.
        if (!soyadi.isEmpty())
            kisiler.push_back({adlar_.trimmed(), soyadi, false});
        else if (!adlar_.trimmed().isEmpty())
            kisiler.push_back({QString(), adlar_.trimmed(), false});
    }
    return YazarAdlari::Yaz(kisiler);
}

// The babel names biblatex records give, as CSL's language tags.
QString DilEtiketi(const QString &dil)
{
    static const QHash<QString, QString> etiketler = {
        {QStringLiteral("turkish"), QStringLiteral("tr-TR")}, {QStringLiteral("english"), QStringLiteral("en-US")},
        {QStringLiteral("american"), QStringLiteral("en-US")}, {QStringLiteral("british"), QStringLiteral("en-GB")},
        {QStringLiteral("german"), QStringLiteral("de-DE")},  {QStringLiteral("ngerman"), QStringLiteral("de-DE")},
        {QStringLiteral("french"), QStringLiteral("fr-FR")},  {QStringLiteral("spanish"), QStringLiteral("es-ES")},
        {QStringLiteral("italian"), QStringLiteral("it-IT")},
    };
    // Looked up in lower case, but a name not in the table is returned as it came, so a tag such
    // as "tr-TR" passes through unchanged.
    return etiketler.value(dil.toLower(), dil);
}

// One item as a record, handed on.
void OgeyiYayinla(const QJsonValue &deger, qint64 sira, qint64 konum, qint64 toplam, const AktarimBicimleri::Alici &al)
{
    using AktarimBicimleri::Kayit;
    // A value that is no object gives an empty one here, so the id is simply not found and the
    // real check can wait until the position is filled in.
    const QJsonObject o = deger.toObject();
    Kayit k;
    k.sira = sira;
    k.toplam = toplam;
    k.konum = konum;
    if (const QString kimlik = Metin(o.value(QStringLiteral("id"))); !kimlik.isEmpty())
        k.ad = Dizge(Dz::CslOgesi).arg(kimlik);
    // A wrong item is handed on as a record with its problem set rather than thrown, so the items
    // after it are still read.
    if (!deger.isObject()) {
        k.sorun = Dizge(Dz::CslOgesiNesneDegil);
        al(k);
        return;
    }
    const QString tur = Metin(o.value(QStringLiteral("type")));
    k.tur = CslTurAdi(tur);
    Makale &m = k.makale;
    m.MakaleBasligi = Metin(o.value(QStringLiteral("title"))).simplified();
    // Editors stand in only when the "author" key is absent; an empty author list stays empty.
    m.YazarAdi = Kisiler(o.value(o.contains(QStringLiteral("author")) ? QStringLiteral("author") : QStringLiteral("editor")).toArray());
    m.YayimYeri = Metin(o.value(QStringLiteral("container-title"))).simplified();
    // For these three types the publisher serves as the place, but a container title wins if there
    // is one. CslKaydi tests the same types when writing, so the two lists must change together.
    if (m.YayimYeri.isEmpty() && (tur == u"book" || tur == u"thesis" || tur == u"report"))
        m.YayimYeri = Metin(o.value(QStringLiteral("publisher"))).simplified();
    // Taken without Metin, so the line breaks and outer spaces of the body are kept.
    m.MakaleMetni = o.value(QStringLiteral("abstract")).toString();
    m.YayimTarihi = TarihMetin(o.value(QStringLiteral("issued")));

    QJsonObject a;
    // The commonest type is not stored, since CslKaydi writes "article-journal" when it finds
    // none. Others, such as "article-magazine", must be kept or they would be lost.
    if (!tur.isEmpty() && tur != u"article-journal")
        a.insert(QLatin1String(Ayrintilar::Tur), tur);
    for (const auto &[anahtar, degisken] : Ayrintilar::CslAnlamlari)
        if (const QString d = Metin(o.value(QLatin1String(degisken))); !d.isEmpty())
            a.insert(QLatin1String(anahtar), d);
    for (const auto &[anahtar, degisken] : {std::pair{Ayrintilar::Dil, "language"}, std::pair{Ayrintilar::AnahtarSozcukler, "keyword"},
                                            std::pair{Ayrintilar::Not, "note"}})
        if (const QString d = Metin(o.value(QLatin1String(degisken))); !d.isEmpty())
            a.insert(QLatin1String(anahtar), d);
    // Kept as ISO text because IsoTarih reads it back when the item is written.
    if (const auto t = TarihParcalari(o.value(QStringLiteral("accessed"))))
        a.insert(QLatin1String(Ayrintilar::Erisim), t->Iso());
    for (const auto &[anahtar, degisken] : Ayrintilar::CslKisileri)
        if (const QString d = Kisiler(o.value(QLatin1String(degisken)).toArray()); !d.isEmpty())
            a.insert(QLatin1String(anahtar), d);
    QJsonObject kalan;
    // The remainder keeps its JSON values whole, nested objects and arrays included, under one key
    // of the details, from which CslKaydi copies them out.
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        if (!AlinanDegiskenler().contains(it.key()))
            kalan.insert(it.key(), it.value());
    if (!kalan.isEmpty())
        a.insert(QLatin1String(Ayrintilar::Csl), kalan);
    m.Ayrintilar = Ayrintilar::Yaz(a);
    al(k);
}

// A JSON string's inside: the quote, the backslash and control characters
// escaped, every other byte as it is.
void JsonKacir(std::string_view s, QByteArray &o)
{
    static constexpr char onaltilik[] = "0123456789abcdef";
    static constexpr auto ozel = [] {
        std::array<bool, 256> a{};
        // JSON forbids bytes below 0x20 raw inside a string. UTF-8 bytes of 0x80 and above are not
        // marked, so letters outside ASCII go through untouched.
        for (int c = 0; c < 0x20; ++c)
            a[size_t(c)] = true;
        a['"'] = a['\\'] = true;
        return a;
    }();
    // Read as unsigned: a plain char may be negative for bytes from 0x80 on, and would index
    // outside the table.
    const auto *b = reinterpret_cast<const unsigned char *>(s.data());
    // Start of the run not yet copied. Plain bytes are appended a run at a time, when an escape or
    // the end is reached.
    size_t bas = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Eight bytes with one branch: most of a body needs nothing.
        while (i + 8 <= s.size()
               && !(ozel[b[i]] | ozel[b[i + 1]] | ozel[b[i + 2]] | ozel[b[i + 3]] | ozel[b[i + 4]] | ozel[b[i + 5]] | ozel[b[i + 6]]
                    | ozel[b[i + 7]]))
            i += 8;
        // The skip can land exactly on the end, where b[i] must not be read.
        if (i >= s.size())
            break;
        const unsigned char c = b[i];
        // The skip stops at a group that holds a special byte somewhere, not necessarily first, so
        // the bytes before it are passed here one by one.
        if (!ozel[c])
            continue;
        Ekle(o, s.substr(bas, i - bas));
        bas = i + 1;
        switch (c) {
        case '"': o += "\\\""; break;
        case '\\': o += "\\\\"; break;
        case '\n': o += "\\n"; break;
        case '\r': o += "\\r"; break;
        case '\t': o += "\\t"; break;
        default:
            o += "\\u00";
            o += onaltilik[c >> 4];
            o += onaltilik[c & 15];
        }
    }
    // The last run, which is the whole text when nothing needed escaping.
    Ekle(o, s.substr(bas));
}

} // namespace

// The top-level array is cut into its items here, each read by Qt's own
// parser: a file of any size costs the memory of one item, and the pages
// read are given back as the reading goes on.
void AktarimBicimleri::CslJsonOku(const Baytlar &baytlar, const QString &dosya, const Alici &al)
{
    const std::string_view v = BOMsuz(baytlar.veri);
    // Positions below are counted in v, without the mark; this is added back so that errors and
    // progress refer to the file's own bytes.
    const size_t bom = baytlar.veri.size() - v.size();
    const qint64 toplam = qint64(baytlar.veri.size());
    const auto bozuk = [&](const QString &neden, size_t yer) {
        return BicimHatasi(dosya, Dizge(Dz::JsonBozuk).arg(neden).arg(qint64(bom + yer)));
    };
    const auto bosluk = [&](size_t i) {
        while (i < v.size() && (v[i] == ' ' || v[i] == '\n' || v[i] == '\r' || v[i] == '\t'))
            ++i;
        return i;
    };
    size_t i = bosluk(0);
    // An empty file also comes this way and fails in the parser.
    if (i >= v.size() || v[i] != '[') {
        // An object that holds the items, as some tools wrap them: read whole.
        QJsonParseError hata{};
        // fromRawData does not copy, so the array is valid only while the caller's bytes are.
        const QJsonDocument belge = QJsonDocument::fromJson(QByteArray::fromRawData(v.data(), qsizetype(v.size())), &hata);
        if (hata.error != QJsonParseError::NoError)
            throw bozuk(hata.errorString(), size_t(hata.offset));
        const QJsonArray ogeler = belge.object().value(QStringLiteral("items")).toArray();
        // A missing "items", one that is no array and an empty one all end here.
        if (ogeler.isEmpty())
            throw BicimHatasi(dosya, Dizge(Dz::CslJsonDegil));
        // The parser gives no byte position per item, so progress is shared out evenly: of 4 items
        // in 1000 bytes the first reports 250 and the last 1000.
        for (qsizetype n = 0; n < ogeler.size(); ++n)
            OgeyiYayinla(ogeler.at(n), n + 1, toplam * (n + 1) / ogeler.size(), toplam, al);
        return;
    }
    qint64 sira = 0;
    i = bosluk(i + 1);
    // An empty array is a valid file with no records; the loop below would refuse it, as it
    // expects a value.
    if (i < v.size() && v[i] == ']')
        return;
    while (true) {
        // The item's end: its brackets closed, strings and their escapes skipped.
        const size_t bas = i;
        // Depth is counted from the item itself, the outer array being already open. Braces and
        // brackets count alike; a mismatch between them is left for the parser to refuse.
        int derinlik = 0;
        bool dizgede = false;
        for (; i < v.size(); ++i) {
            const char c = v[i];
            if (dizgede) {
                // The escaped byte is stepped over as well, so that \" does not end the string and
                // a bracket after it is not counted.
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    dizgede = false;
            } else if (c == '"') {
                dizgede = true;
            } else if (c == '{' || c == '[') {
                ++derinlik;
            } else if (c == '}' || c == ']') {
                // This is the outer array's own bracket, met after a bare value as in [5]. The
                // index stays on it for the check after the item.
                if (--derinlik < 0)
                    break;
                // The item's last bracket belongs to it, so the index moves one past before the
                // cut.
                if (derinlik == 0) {
                    ++i;
                    break;
                }
            } else if (derinlik == 0 && c == ',') {
                // A bare value ends at the comma, which is left for the code below.
                break;
            }
        }
        // A value on its own is read by Qt's parser inside an array.
        const QByteArray oge = "[" + QByteArray::fromRawData(v.data() + bas, qsizetype(i - bas)) + "]";
        QJsonParseError hata{};
        const QJsonDocument belge = QJsonDocument::fromJson(oge, &hata);
        // The size test catches a comma with nothing after it: [1,] leaves an empty second item,
        // "[]", which parses well but holds no value. The 1 taken from the offset is the bracket
        // added in front.
        if (hata.error != QJsonParseError::NoError || belge.array().size() != 1)
            throw bozuk(hata.error != QJsonParseError::NoError ? hata.errorString() : QStringLiteral("beklenmeyen değer"),
                        bas + size_t(std::max(0, hata.offset - 1)));
        i = bosluk(i);
        // Handed on before what follows is checked, so records may already have been delivered
        // when a later item throws.
        OgeyiYayinla(belge.array().at(0), ++sira, qint64(bom + i), toplam, al);
        if (i < v.size() && v[i] == ',') {
            i = bosluk(i + 1);
            continue;
        }
        // Only blank space may follow the closing bracket.
        if (i < v.size() && v[i] == ']' && bosluk(i + 1) == v.size())
            return;
        throw bozuk(QStringLiteral("dizinin sonu beklenirdi"), i);
    }
}

// Appends one item to the output. The first call must pass ilk, which opens the array; the text is
// complete only once CslJsonSonu has been added after the last.
void AktarimBicimleri::CslKaydi(const MakaleBaytlari &m, BibAnahtarlari &anahtarlar, bool ilk, QByteArray &cikti)
{
    auto metin = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
    const std::vector<YazarAdlari::Kisi> kisiler = YazarAdlari::Cozumle(metin(m.YazarAdi));
    const QString tarihMetni = metin(m.YayimTarihi).trimmed();
    const auto tarih = TarihTanima::Cozumle(tarihMetni);
    const QJsonObject ayrinti = m.Ayrintilar.empty() ? QJsonObject() : Ayrintilar::Coz(metin(m.Ayrintilar));
    // Written by hand, a field at a time: an object built for each record
    // would cost more than the record.
    cikti += ilk ? "[\n{" : ",\n{";
    // Shared by the lambdas below: whether the next member goes without a comma. It must be set
    // again whenever a nested object is opened.
    bool ilkAlan = true;
    // Writes the key unescaped, so it must be plain text. A value has to follow straight after.
    const auto ad = [&](const char *anahtar) {
        cikti += ilkAlan ? "\"" : ",\"";
        cikti += anahtar;
        cikti += "\":";
        ilkAlan = false;
    };
    const auto dizge = [&](std::string_view v) {
        cikti += '"';
        JsonKacir(v, cikti);
        cikti += '"';
    };
    const auto alan = [&](const char *anahtar, const QString &deger) {
        ad(anahtar);
        const QByteArray b = deger.toUtf8();
        dizge(std::string_view(b.constData(), size_t(b.size())));
    };
    const auto tarihYaz = [&](const char *anahtar, const TarihTanima::Tarih &t) {
        ad(anahtar);
        cikti += "{\"date-parts\":[[" + QByteArray::number(t.yil);
        // A zero part ends the list, and a day is looked at only with a month: 2003-02 gives
        // [[2003,2]].
        if (t.ay) {
            cikti += "," + QByteArray::number(t.ay);
            if (t.gun)
                cikti += "," + QByteArray::number(t.gun);
        }
        cikti += "]]}";
    };
    // Called once per record, since each call registers the key it returns: a second "kaya2020"
    // becomes "kaya2020a". The id of the source item is not used.
    alan("id", AnahtarVer(kisiler, tarih, anahtarlar));
    QString tur = ayrinti.value(QLatin1String(Ayrintilar::Tur)).toString();
    if (tur.isEmpty())
        tur = QStringLiteral("article-journal");
    alan("type", tur);
    ad("title");
    dizge(m.MakaleBasligi);
    const auto kisilerYaz = [&](const char *degisken, const std::vector<YazarAdlari::Kisi> &liste) {
        // An empty list leaves the variable out altogether.
        if (liste.empty())
            return;
        ad(degisken);
        cikti += '[';
        for (size_t i = 0; i < liste.size(); ++i) {
            const YazarAdlari::Kisi &k = liste[i];
            cikti += i ? ",{" : "{";
            // The person is an object of its own, so its first member takes no comma.
            ilkAlan = true;
            // A body's name is literal; a lone word is a family name, as it came.
            if (k.tuzel) {
                alan("literal", k.soyadi);
            } else {
                alan("family", k.soyadi);
                if (!k.adlar.isEmpty())
                    alan("given", k.adlar);
            }
            cikti += '}';
        }
        cikti += ']';
        ilkAlan = false;
    };
    kisilerYaz("author", kisiler);
    for (const auto &[anahtar, degisken] : Ayrintilar::CslKisileri)
        if (const QString d = ayrinti.value(QLatin1String(anahtar)).toString(); !d.isEmpty())
            kisilerYaz(degisken, YazarAdlari::Cozumle(d));
    if (!m.YayimYeri.empty()) {
        // A book's place is its publisher, unless the record names one.
        const bool kitap = tur == u"book" || tur == u"thesis" || tur == u"report";
        if (!kitap) {
            ad("container-title");
            dizge(m.YayimYeri);
        } else if (!ayrinti.contains(QLatin1String(Ayrintilar::Yayinevi))) {
            ad("publisher");
            dizge(m.YayimYeri);
        }
    }
    if (tarih) {
        // Given as parts only when the date was understood; otherwise the text goes out as
        // "literal", which TarihMetin reads back.
        tarihYaz("issued", *tarih);
    } else if (!tarihMetni.isEmpty()) {
        ad("issued");
        cikti += '{';
        ilkAlan = true;
        alan("literal", tarihMetni);
        cikti += '}';
    }
    for (const auto &[anahtar, degisken] : Ayrintilar::CslAnlamlari)
        if (const QString d = ayrinti.value(QLatin1String(anahtar)).toString(); !d.isEmpty())
            alan(degisken, d);
    if (const QString d = ayrinti.value(QLatin1String(Ayrintilar::AnahtarSozcukler)).toString(); !d.isEmpty())
        alan("keyword", d);
    if (const QString d = ayrinti.value(QLatin1String(Ayrintilar::Not)).toString(); !d.isEmpty())
        alan("note", d);
    // Text that is not an ISO date gives nothing, and the variable is left out.
    if (const auto t = IsoTarih(ayrinti.value(QLatin1String(Ayrintilar::Erisim)).toString()))
        tarihYaz("accessed", *t);
    // Readers change an English title's case; a Turkish one is left as written.
    if (const QString dil = ayrinti.value(QLatin1String(Ayrintilar::Dil)).toString(); !dil.isEmpty())
        alan("language", DilEtiketi(dil));
    else if (TurkceMetin::TurkceMi(m.MakaleBasligi) || TurkceMetin::TurkceMi(m.MakaleMetni.substr(0, 4096)))
        alan("language", QStringLiteral("tr-TR"));
    // What the source carried beyond these, as it came.
    if (const QJsonObject kalan = ayrinti.value(QLatin1String(Ayrintilar::Csl)).toObject(); !kalan.isEmpty()) {
        // The remainder is written as an object and its outer braces are cut off, so that its
        // members join this item's: {"a":1} becomes "a":1. It is known not to be empty, so the
        // comma before it has something to separate.
        const QByteArray ic = QJsonDocument(kalan).toJson(QJsonDocument::Compact);
        cikti += ilkAlan ? "" : ",";
        cikti += QByteArrayView(ic).sliced(1, ic.size() - 2);
        ilkAlan = false;
    }
    if (!m.MakaleMetni.empty()) {
        ad("abstract");
        dizge(m.MakaleMetni);
    }
    // No line break here: the next item or CslJsonSonu begins with one.
    cikti += '}';
}

QByteArray AktarimBicimleri::CslJsonSonu(qint64 yazilan)
{
    // With no records CslKaydi never opened the array, so both brackets are written here. The
    // count must therefore be that of the items actually written.
    return yazilan ? QByteArrayLiteral("\n]\n") : QByteArrayLiteral("[]\n");
}
