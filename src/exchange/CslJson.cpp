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

using namespace AktarimBicimleri::Ortak;

namespace {

// The variables the five fields and the other keys hold; what is not here
// stays as it came.
const QSet<QString> &AlinanDegiskenler()
{
    static const QSet<QString> a = [] {
        QSet<QString> s{QStringLiteral("id"), QStringLiteral("type"), QStringLiteral("title"), QStringLiteral("author"),
                        QStringLiteral("container-title"), QStringLiteral("issued"), QStringLiteral("abstract"),
                        QStringLiteral("language"), QStringLiteral("keyword"), QStringLiteral("note"), QStringLiteral("accessed")};
        for (const auto &[anahtar, degisken] : Ayrintilar::CslAnlamlari)
            s.insert(QLatin1String(degisken));
        return s;
    }();
    return a;
}

// A number may come as a number or as text ("9", 9).
QString Metin(const QJsonValue &v)
{
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString().trimmed();
}

std::optional<TarihTanima::Tarih> TarihParcalari(const QJsonValue &v)
{
    const QJsonArray parcalar = v.toObject().value(QStringLiteral("date-parts")).toArray().at(0).toArray();
    if (parcalar.isEmpty())
        return std::nullopt;
    int p[3] = {};
    for (int i = 0; i < 3 && i < parcalar.size(); ++i)
        p[i] = Metin(parcalar.at(i)).toInt();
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
    if (const auto t = TarihParcalari(v))
        return t->Turkce();
    const QJsonObject o = v.toObject();
    return TarihMetni(Metin(o.contains(QStringLiteral("raw")) ? o.value(QStringLiteral("raw")) : o.value(QStringLiteral("literal"))));
}

QString Kisiler(const QJsonArray &adlar)
{
    std::vector<YazarAdlari::Kisi> kisiler;
    for (const QJsonValue &a : adlar) {
        const QJsonObject k = a.toObject();
        const QString literal = Metin(k.value(QStringLiteral("literal")));
        if (!literal.isEmpty()) {
            kisiler.push_back({QString(), literal, true});
            continue;
        }
        QString soyadi = Metin(k.value(QStringLiteral("family")));
        if (const QString on = Metin(k.value(QStringLiteral("non-dropping-particle"))); !on.isEmpty())
            soyadi = on + QLatin1Char(' ') + soyadi;
        QString adlar_ = Metin(k.value(QStringLiteral("given")));
        if (const QString on = Metin(k.value(QStringLiteral("dropping-particle"))); !on.isEmpty())
            adlar_ += QLatin1Char(' ') + on;
        if (!soyadi.isEmpty() || !adlar_.isEmpty())
            kisiler.push_back({adlar_.trimmed(), soyadi.isEmpty() ? adlar_.trimmed() : soyadi, false});
        if (soyadi.isEmpty())
            kisiler.back().adlar.clear();
    }
    return YazarAdlari::Yaz(kisiler);
}

std::optional<TarihTanima::Tarih> IsoTarih(const QString &s)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})(?:-(\\d{2})(?:-(\\d{2}))?)?$"));
    const auto e = iso.match(s.trimmed());
    if (!e.hasMatch())
        return std::nullopt;
    return TarihTanima::Tarih{e.captured(1).toInt(), e.captured(2).toInt(), e.captured(3).toInt()};
}

QJsonObject TarihNesnesi(const TarihTanima::Tarih &t)
{
    QJsonArray p{t.yil};
    if (t.ay) {
        p.append(t.ay);
        if (t.gun)
            p.append(t.gun);
    }
    return {{QStringLiteral("date-parts"), QJsonArray{p}}};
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
    return etiketler.value(dil.toLower(), dil);
}

} // namespace

void AktarimBicimleri::CslJsonOku(const Baytlar &baytlar, const QString &dosya, const Alici &al)
{
    const std::string_view v = BOMsuz(baytlar.veri);
    QJsonParseError hata{};
    const QJsonDocument belge = QJsonDocument::fromJson(QByteArray::fromRawData(v.data(), qsizetype(v.size())), &hata);
    if (hata.error != QJsonParseError::NoError)
        throw BicimHatasi(dosya, Dizge(Dz::JsonBozuk).arg(hata.errorString()).arg(hata.offset));
    // An array of items, or an object that holds them (as some tools wrap it).
    const QJsonArray ogeler = belge.isArray() ? belge.array() : belge.object().value(QStringLiteral("items")).toArray();
    if (ogeler.isEmpty() && !belge.isArray())
        throw BicimHatasi(dosya, Dizge(Dz::CslJsonDegil));
    const qint64 toplam = qint64(v.size());
    for (qsizetype i = 0; i < ogeler.size(); ++i) {
        const QJsonObject o = ogeler.at(i).toObject();
        Kayit k;
        k.sira = i + 1;
        k.toplam = toplam;
        k.konum = ogeler.size() ? toplam * (i + 1) / ogeler.size() : toplam;
        if (const QString kimlik = Metin(o.value(QStringLiteral("id"))); !kimlik.isEmpty())
            k.ad = Dizge(Dz::CslOgesi).arg(kimlik);
        if (!ogeler.at(i).isObject()) {
            k.sorun = Dizge(Dz::CslOgesiNesneDegil);
            al(k);
            continue;
        }
        const QString tur = Metin(o.value(QStringLiteral("type")));
        k.tur = CslTurAdi(tur);
        Makale &m = k.makale;
        m.MakaleBasligi = Metin(o.value(QStringLiteral("title"))).simplified();
        m.YazarAdi = Kisiler(o.value(o.contains(QStringLiteral("author")) ? QStringLiteral("author") : QStringLiteral("editor")).toArray());
        m.YayimYeri = Metin(o.value(QStringLiteral("container-title"))).simplified();
        if (m.YayimYeri.isEmpty() && (tur == u"book" || tur == u"thesis" || tur == u"report"))
            m.YayimYeri = Metin(o.value(QStringLiteral("publisher"))).simplified();
        m.MakaleMetni = o.value(QStringLiteral("abstract")).toString();
        m.YayimTarihi = TarihMetin(o.value(QStringLiteral("issued")));

        QJsonObject a;
        if (!tur.isEmpty() && tur != u"article-journal")
            a.insert(QLatin1String(Ayrintilar::Tur), tur);
        for (const auto &[anahtar, degisken] : Ayrintilar::CslAnlamlari)
            if (const QString d = Metin(o.value(QLatin1String(degisken))); !d.isEmpty())
                a.insert(QLatin1String(anahtar), d);
        for (const auto &[anahtar, degisken] : {std::pair{Ayrintilar::Dil, "language"}, std::pair{Ayrintilar::AnahtarSozcukler, "keyword"},
                                                std::pair{Ayrintilar::Not, "note"}})
            if (const QString d = Metin(o.value(QLatin1String(degisken))); !d.isEmpty())
                a.insert(QLatin1String(anahtar), d);
        if (const auto t = TarihParcalari(o.value(QStringLiteral("accessed"))))
            a.insert(QLatin1String(Ayrintilar::Erisim), t->Iso());
        QJsonObject kalan;
        for (auto it = o.constBegin(); it != o.constEnd(); ++it)
            if (!AlinanDegiskenler().contains(it.key()))
                kalan.insert(it.key(), it.value());
        if (!kalan.isEmpty())
            a.insert(QLatin1String(Ayrintilar::Csl), kalan);
        m.Ayrintilar = Ayrintilar::Yaz(a);
        al(k);
    }
}

void AktarimBicimleri::CslKaydi(const MakaleBaytlari &m, BibAnahtarlari &anahtarlar, bool ilk, QByteArray &cikti)
{
    auto metin = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
    const std::vector<YazarAdlari::Kisi> kisiler = YazarAdlari::Cozumle(metin(m.YazarAdi));
    const QString tarihMetni = metin(m.YayimTarihi).trimmed();
    const auto tarih = TarihTanima::Cozumle(tarihMetni);
    const QJsonObject ayrinti = Ayrintilar::Coz(metin(m.Ayrintilar));
    QJsonObject o = ayrinti.value(QLatin1String(Ayrintilar::Csl)).toObject();
    o.insert(QStringLiteral("id"), AnahtarVer(kisiler, tarih, anahtarlar));
    QString tur = ayrinti.value(QLatin1String(Ayrintilar::Tur)).toString();
    if (tur.isEmpty())
        tur = QStringLiteral("article-journal");
    o.insert(QStringLiteral("type"), tur);
    o.insert(QStringLiteral("title"), metin(m.MakaleBasligi));
    QJsonArray yazarlar;
    for (const YazarAdlari::Kisi &k : kisiler) {
        if (k.tuzel || k.adlar.isEmpty())
            yazarlar.append(QJsonObject{{QStringLiteral("literal"), k.soyadi}});
        else
            yazarlar.append(QJsonObject{{QStringLiteral("family"), k.soyadi}, {QStringLiteral("given"), k.adlar}});
    }
    if (!yazarlar.isEmpty())
        o.insert(QStringLiteral("author"), yazarlar);
    if (const QString yer = metin(m.YayimYeri); !yer.isEmpty()) {
        // A book's place is its publisher, unless the record names one.
        const bool kitap = tur == u"book" || tur == u"thesis" || tur == u"report";
        if (!kitap)
            o.insert(QStringLiteral("container-title"), yer);
        else if (!ayrinti.contains(QLatin1String(Ayrintilar::Yayinevi)))
            o.insert(QStringLiteral("publisher"), yer);
    }
    if (tarih)
        o.insert(QStringLiteral("issued"), TarihNesnesi(*tarih));
    else if (!tarihMetni.isEmpty())
        o.insert(QStringLiteral("issued"), QJsonObject{{QStringLiteral("literal"), tarihMetni}});
    for (const auto &[anahtar, degisken] : Ayrintilar::CslAnlamlari)
        if (const QString d = ayrinti.value(QLatin1String(anahtar)).toString(); !d.isEmpty())
            o.insert(QLatin1String(degisken), d);
    if (const QString d = ayrinti.value(QLatin1String(Ayrintilar::AnahtarSozcukler)).toString(); !d.isEmpty())
        o.insert(QStringLiteral("keyword"), d);
    if (const QString d = ayrinti.value(QLatin1String(Ayrintilar::Not)).toString(); !d.isEmpty())
        o.insert(QStringLiteral("note"), d);
    if (const auto t = IsoTarih(ayrinti.value(QLatin1String(Ayrintilar::Erisim)).toString()))
        o.insert(QStringLiteral("accessed"), TarihNesnesi(*t));
    // Readers change an English title's case; a Turkish one is left as written.
    if (const QString dil = ayrinti.value(QLatin1String(Ayrintilar::Dil)).toString(); !dil.isEmpty())
        o.insert(QStringLiteral("language"), DilEtiketi(dil));
    else if (TurkceMetin::TurkceMi(m.MakaleBasligi) || TurkceMetin::TurkceMi(m.MakaleMetni.substr(0, 4096)))
        o.insert(QStringLiteral("language"), QStringLiteral("tr-TR"));
    if (!m.MakaleMetni.empty())
        o.insert(QStringLiteral("abstract"), metin(m.MakaleMetni));
    cikti += ilk ? "[\n" : ",\n";
    cikti += QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray AktarimBicimleri::CslJsonSonu(qint64 yazilan)
{
    return yazilan ? QByteArrayLiteral("\n]\n") : QByteArrayLiteral("[]\n");
}
