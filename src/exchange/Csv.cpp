#include "exchange/AktarimBicimleri.h"
#include "text/YazarAdlari.h"
#include "store/Ayrintilar.h"
#include "base/DizgeTablosu.h"
#include "exchange/BicimOrtaklari.h"

#include "base/Hata.h"
#include "text/KodSayfasi.h"
#include "text/TarihTanima.h"
#include "text/TurkceMetin.h"

#include <QJsonObject>
#include <QHash>
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

using namespace AktarimBicimleri::Ortak;

namespace {

// The most bytes a field holds: what the add window loads as a body.
constexpr size_t AlanSiniri = size_t(256) << 20;

// A cell that a spreadsheet would take for a formula (=, +, -, @, a tab
// or a CR first) gets an apostrophe before it, as OWASP advises; one that
// begins with an apostrophe gets another, so that our own reading, which
// drops the first, gives back every cell as it was.
bool FormulGibi(std::string_view s)
{
    return !s.empty() && std::string_view("=+-@\t\r'").find(s.front()) != std::string_view::npos;
}

void CsvAlani(std::string_view s, QByteArray &o)
{
    o += '"';
    if (FormulGibi(s))
        o += '\'';
    for (size_t tirnak; (tirnak = s.find('"')) != std::string_view::npos; s.remove_prefix(tirnak + 1)) {
        Ekle(o, s.substr(0, tirnak + 1));
        o += '"';
    }
    Ekle(o, s);
    o += '"';
}

const QStringList &SutunAdlari(const QString &alan)
{
    static const QMap<QString, QStringList> adlar = {
        // Ours, then those of Zotero, Scopus, Web of Science and Turkish
        // spreadsheets; the first found is taken.
        {QStringLiteral("yazar"), {QStringLiteral("YazarAdi"), QStringLiteral("Yazar"), QStringLiteral("Yazar Adı"), QStringLiteral("Yazarlar"),
                                   QStringLiteral("author"), QStringLiteral("Authors"), QStringLiteral("AU")}},
        {QStringLiteral("baslik"), {QStringLiteral("MakaleBasligi"), QStringLiteral("Başlık"), QStringLiteral("Makale Başlığı"), QStringLiteral("title"),
                                    QStringLiteral("TI"), QStringLiteral("Article Title"), QStringLiteral("Document Title")}},
        {QStringLiteral("metin"), {QStringLiteral("MakaleMetni"), QStringLiteral("Metin"), QStringLiteral("Makale Metni"), QStringLiteral("text"),
                                   QStringLiteral("Abstract Note"), QStringLiteral("Abstract"), QStringLiteral("Özet"), QStringLiteral("AB")}},
        {QStringLiteral("yer"), {QStringLiteral("YayimYeri"), QStringLiteral("Yer"), QStringLiteral("Yayım Yeri"), QStringLiteral("journal"),
                                 QStringLiteral("Publication Title"), QStringLiteral("Source title"), QStringLiteral("Source Title"),
                                 QStringLiteral("Dergi"), QStringLiteral("SO")}},
        {QStringLiteral("tarih"), {QStringLiteral("YayimTarihi"), QStringLiteral("Tarih"), QStringLiteral("Yayım Tarihi"), QStringLiteral("date"),
                                   QStringLiteral("Publication Year"), QStringLiteral("Year"), QStringLiteral("Yıl"), QStringLiteral("PY")}},
    };
    return *adlar.find(alan);
}

const QMap<QString, QString> &AlaninGorunenAdi()
{
    static const QMap<QString, QString> a = {
        {QStringLiteral("yazar"), QStringLiteral("yazar adı")}, {QStringLiteral("baslik"), QStringLiteral("makale başlığı")},
        {QStringLiteral("metin"), QStringLiteral("makale metni")}, {QStringLiteral("yer"), QStringLiteral("yayım yeri")},
        {QStringLiteral("tarih"), QStringLiteral("yayım tarihi")}};
    return a;
}

// The columns of the rest of a record, by the names the same programs give them.
const std::vector<std::pair<const char *, QStringList>> &AyrintiSutunlari()
{
    static const std::vector<std::pair<const char *, QStringList>> s = {
        {Ayrintilar::Tur, {QStringLiteral("Tur"), QStringLiteral("Item Type"), QStringLiteral("Document Type"), QStringLiteral("Tür")}},
        {Ayrintilar::Cilt, {QStringLiteral("Cilt"), QStringLiteral("Volume"), QStringLiteral("VL")}},
        {Ayrintilar::Sayi, {QStringLiteral("Sayi"), QStringLiteral("Sayı"), QStringLiteral("Issue"), QStringLiteral("Number"), QStringLiteral("IS")}},
        {Ayrintilar::Sayfalar, {QStringLiteral("Sayfalar"), QStringLiteral("Sayfa"), QStringLiteral("Pages")}},
        {Ayrintilar::Doi, {QStringLiteral("DOI"), QStringLiteral("DI")}},
        {Ayrintilar::Url, {QStringLiteral("URL"), QStringLiteral("Link")}},
        {Ayrintilar::Isbn, {QStringLiteral("ISBN"), QStringLiteral("BN")}},
        {Ayrintilar::Issn, {QStringLiteral("ISSN"), QStringLiteral("SN")}},
        {Ayrintilar::Yayinevi, {QStringLiteral("Yayinevi"), QStringLiteral("Yayınevi"), QStringLiteral("Publisher"), QStringLiteral("PU")}},
        {Ayrintilar::Sehir, {QStringLiteral("Sehir"), QStringLiteral("Şehir"), QStringLiteral("Place")}},
        {Ayrintilar::Dil, {QStringLiteral("Dil"), QStringLiteral("Language"), QStringLiteral("Language of Original Document"), QStringLiteral("LA")}},
        {Ayrintilar::AnahtarSozcukler, {QStringLiteral("AnahtarSozcukler"), QStringLiteral("Anahtar Sözcükler"), QStringLiteral("Manual Tags"),
                                        QStringLiteral("Author Keywords"), QStringLiteral("DE")}},
        {Ayrintilar::Not, {QStringLiteral("Not"), QStringLiteral("Notes"), QStringLiteral("Extra")}},
        {Ayrintilar::Editorler, {QStringLiteral("Editorler"), QStringLiteral("Editörler"), QStringLiteral("Editör"), QStringLiteral("Editor"),
                                 QStringLiteral("Editors")}},
        {Ayrintilar::Cevirmenler, {QStringLiteral("Cevirmenler"), QStringLiteral("Çevirmenler"), QStringLiteral("Çevirmen"),
                                   QStringLiteral("Translator")}},
        {Ayrintilar::Nitelik, {QStringLiteral("Nitelik"), QStringLiteral("Tez Türü"), QStringLiteral("Type")}},
        {Ayrintilar::IkinciBaslik, {QStringLiteral("IkinciBaslik"), QStringLiteral("İkinci Başlık")}},
        {Ayrintilar::Enstitu, {QStringLiteral("Enstitu"), QStringLiteral("Enstitü")}},
        {Ayrintilar::Danisman, {QStringLiteral("Danisman"), QStringLiteral("Danışman"), QStringLiteral("Tez Danışmanı")}},
    };
    return s;
}

// A column of persons as reference managers list them ("Family, Given;
// Family, Given"); ours and the Turkish ones are written as the author field.
bool YabanciKisiSutunu(const QString &baslik)
{
    static const QStringList adlar{QStringLiteral("Editor"), QStringLiteral("Editors"), QStringLiteral("Translator")};
    return adlar.contains(baslik, Qt::CaseInsensitive);
}

// Zotero's item types as CSL names them.
QString ZoteroTuru(const QString &tur)
{
    static const QHash<QString, QString> t = {
        {QStringLiteral("journalArticle"), QString()},          {QStringLiteral("magazineArticle"), QStringLiteral("article-magazine")},
        {QStringLiteral("newspaperArticle"), QStringLiteral("article-newspaper")}, {QStringLiteral("book"), QStringLiteral("book")},
        {QStringLiteral("bookSection"), QStringLiteral("chapter")}, {QStringLiteral("conferencePaper"), QStringLiteral("paper-conference")},
        {QStringLiteral("thesis"), QStringLiteral("thesis")},     {QStringLiteral("report"), QStringLiteral("report")},
        {QStringLiteral("webpage"), QStringLiteral("webpage")},   {QStringLiteral("blogPost"), QStringLiteral("post-weblog")},
        {QStringLiteral("Article"), QString()},                   {QStringLiteral("Conference Paper"), QStringLiteral("paper-conference")},
        {QStringLiteral("Book Chapter"), QStringLiteral("chapter")}, {QStringLiteral("Book"), QStringLiteral("book")},
    };
    return t.value(tur, tur);
}

// "Family, Given; Family, Given", as reference managers write a list of
// persons, in our form.
QString KisiListesi(const QString &liste)
{
    std::vector<YazarAdlari::Kisi> kisiler;
    for (const QString &parca : liste.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = parca.simplified();
        const qsizetype virgul = p.indexOf(QLatin1Char(','));
        const qsizetype bosluk = p.lastIndexOf(QLatin1Char(' '));
        if (virgul > 0)
            kisiler.push_back({p.mid(virgul + 1).trimmed(), p.left(virgul).trimmed()});
        else if (bosluk > 0 && p.mid(bosluk + 1).endsWith(u'.') && p.size() - bosluk <= 6)   // Scopus: "Family G."
            kisiler.push_back({p.mid(bosluk + 1), p.left(bosluk)});
        else if (bosluk > 0)   // "Given Family"
            kisiler.push_back({p.left(bosluk), p.mid(bosluk + 1)});
        else if (!p.isEmpty())
            kisiler.push_back({QString(), p});
    }
    return YazarAdlari::Yaz(kisiler);
}

// Splits CSV bytes into records of fields; `her` gets each record with
// the offset just past it.
template <typename F>
void CsvKayitlari(std::string_view v, char ayrac, const QString &dosya, F &&her)
{
    std::vector<std::string> alanlar;
    std::string alan;
    size_t i = 0;
    const size_t n = v.size();
    // A field is held only up to a body's bound in bytes, as a body loaded
    // in the add window is: past it the record is refused, and the rest of
    // the field is read over without being held.
    const auto ekle = [&](const char *p, size_t boy) {
        if (alan.size() < AlanSiniri)
            alan.append(p, std::min(boy, AlanSiniri + 1 - alan.size()));
    };
    while (i < n) {
        alanlar.clear();
        bool asan = false;
        for (;;) {
            alan.clear();
            if (i < n && v[i] == '"') {
                const size_t acilis = i++;
                for (;;) {
                    const size_t q = v.find('"', i);
                    if (q == std::string_view::npos)
                        throw BicimHatasi(dosya, Dizge(Dz::SatirdaKapanmayanBirTirnak)
                                                     .arg(std::count(v.begin(), v.begin() + ptrdiff_t(acilis), '\n') + 1));
                    ekle(v.data() + i, q - i);
                    i = q + 1;
                    if (i < n && v[i] == '"') {
                        ekle("\"", 1);
                        ++i;
                        continue;
                    }
                    break;
                }
                // Text after the closing quote is kept, as spreadsheets do.
                while (i < n && v[i] != ayrac && v[i] != '\n' && v[i] != '\r')
                    ekle(v.data() + i++, 1);
            } else {
                while (i < n && v[i] != ayrac && v[i] != '\n' && v[i] != '\r')
                    ekle(v.data() + i++, 1);
            }
            if (alan.size() > AlanSiniri) {
                asan = true;
                alan.clear();
            }
            // Line breaks inside a quoted field stay as they are, CRLF too.
            alanlar.push_back(alan);
            if (i < n && v[i] == ayrac) {
                ++i;
                continue;
            }
            if (i < n && v[i] == '\r')
                ++i;
            if (i < n && v[i] == '\n')
                ++i;
            break;
        }
        // Blank lines between records are no records.
        if (alanlar.size() == 1 && alanlar[0].empty() && !asan)
            continue;
        her(alanlar, qint64(i), asan);
    }
}

// The separator the header uses most: comma, semicolon or tab.
char Ayrac(std::string_view v)
{
    int virgul = 0, noktaliVirgul = 0, sekme = 0;
    bool tirnakta = false;
    for (const char c : v) {
        if (c == '"')
            tirnakta = !tirnakta;
        else if (!tirnakta && (c == '\n' || c == '\r'))
            break;
        else if (!tirnakta && c == ',')
            ++virgul;
        else if (!tirnakta && c == ';')
            ++noktaliVirgul;
        else if (!tirnakta && c == '\t')
            ++sekme;
    }
    if (sekme > virgul && sekme > noktaliVirgul)
        return '\t';
    return noktaliVirgul > virgul ? ';' : ',';
}

// A column's name as the header may spell it: case ignored both the
// Turkish way (BAŞLIK, METİN) and the English way (YAZARADI).
bool AyniSutun(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || TurkceMetin::Katla(a) == TurkceMetin::Katla(b);
}

} // namespace

QByteArray AktarimBicimleri::CsvBasligi()
{
    QByteArray b = QByteArrayLiteral("\xEF\xBB\xBF" "YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi");
    for (const auto &[anahtar, adlar] : AyrintiSutunlari())
        b += ',' + adlar.first().toUtf8();
    return b + "\r\n";
}

void AktarimBicimleri::CsvKaydi(const MakaleBaytlari &m, QByteArray &o)
{
    for (const std::string_view alan : {m.YazarAdi, m.MakaleBasligi, m.MakaleMetni, m.YayimYeri}) {
        CsvAlani(alan, o);
        o += ',';
    }
    CsvAlani(m.YayimTarihi, o);
    const QJsonObject ayrinti = Ayrintilar::Coz(QString::fromUtf8(m.Ayrintilar.data(), qsizetype(m.Ayrintilar.size())));
    for (const auto &[anahtar, adlar] : AyrintiSutunlari()) {
        o += ',';
        const QByteArray d = ayrinti.value(QLatin1String(anahtar)).toString().toUtf8();
        CsvAlani(std::string_view(d.constData(), size_t(d.size())), o);
    }
    o += "\r\n";
}

void AktarimBicimleri::CsvOku(const Baytlar &baytlar, const QString &dosya, const QMap<QString, QString> &alanlar, const Alici &al)
{
    const std::string_view veri = baytlar.veri;
    const std::string_view v = BOMsuz(veri);
    const Cozucu cozucu{baytlar.utf8};
    const auto coz = [&](const std::string &h) { return cozucu(h); };
    const char ayrac = Ayrac(v);
    std::vector<int> sutunu(AlanAdlari.size(), -1);
    std::vector<std::pair<const char *, int>> ayrintiSutunu;
    QStringList baslik;
    bool kisiListesi = false;   // the author column is a reference manager's
    bool bizim = false;         // our own export: its cells' marks against formulas come off
    qint64 sira = 0;
    qsizetype sutunSayisi = 0;
    const qint64 basi = qint64(veri.size() - v.size());
    CsvKayitlari(v, ayrac, dosya, [&](const std::vector<std::string> &kayit, qint64 konum, bool asan) {
        ++sira;
        if (sira == 1) {
            for (const std::string &a : kayit)
                baslik << coz(a).trimmed();
            sutunSayisi = baslik.size();
            bizim = QString::fromUtf8(CsvBasligi()).remove(QChar(0xFEFF)).trimmed().split(QLatin1Char(',')) == baslik;
            for (qsizetype i = 0; i < AlanAdlari.size(); ++i) {
                const QString &alan = AlanAdlari[i];
                const QStringList adaylar = alanlar.contains(alan) ? QStringList{alanlar[alan]} : SutunAdlari(alan);
                for (qsizetype s = 0; s < baslik.size() && sutunu[size_t(i)] < 0; ++s)
                    for (const QString &ad : adaylar)
                        if (AyniSutun(baslik[s], ad))
                            sutunu[size_t(i)] = int(s);
                // A title is all a record needs; a column asked for by name must be there.
                if (sutunu[size_t(i)] < 0 && (alan == u"baslik" || alanlar.contains(alan)))
                    throw Hata(HataNumarasi::AlanYok,
                               Dizge(Dz::DosyasininBaslikSatirindaSutunu)
                                   .arg(dosya, AlaninGorunenAdi()[alan], adaylar.join(QStringLiteral(", "))));
            }
            if (const int y = sutunu[0]; y >= 0)
                kisiListesi = !SutunAdlari(QStringLiteral("yazar")).mid(0, 3).contains(baslik[y], Qt::CaseInsensitive) && !alanlar.contains(QStringLiteral("yazar"));
            for (const auto &[anahtar, adlar] : AyrintiSutunlari())
                for (qsizetype s = 0; s < baslik.size(); ++s)
                    if (std::find(sutunu.begin(), sutunu.end(), int(s)) == sutunu.end()
                        && std::any_of(adlar.begin(), adlar.end(), [&](const QString &ad) { return AyniSutun(baslik[s], ad); })) {
                        ayrintiSutunu.emplace_back(anahtar, int(s));
                        break;
                    }
            return;
        }
        Kayit k;
        k.sira = sira;
        k.konum = basi + konum;
        const auto coz = [&](const std::string &h) {
            const std::string_view v = bizim && !h.empty() && h.front() == '\'' ? std::string_view(h).substr(1) : std::string_view(h);
            return cozucu(v);
        };
        k.toplam = qint64(veri.size());
        if (qsizetype(kayit.size()) != sutunSayisi)
            k.sorun = Dizge(Dz::AlanVarBasliktaSutun).arg(kayit.size()).arg(sutunSayisi);
        if (asan)
            k.sorun = Dizge(Dz::AlanSiniriAsti).arg(qint64(AlanSiniri >> 20));
        for (qsizetype i = 0; i < AlanAdlari.size(); ++i) {
            const int s = sutunu[size_t(i)];
            if (s >= 0 && size_t(s) < kayit.size())
                Alan(k.makale, AlanAdlari[i]) = coz(kayit[size_t(s)]);
        }
        if (kisiListesi)
            k.makale.YazarAdi = KisiListesi(k.makale.YazarAdi);
        // The rest: the columns known by their meaning, every other one as it came.
        QJsonObject ayrinti, kalan;
        for (const auto &[anahtar, s] : ayrintiSutunu)
            if (size_t(s) < kayit.size())
                if (QString d = coz(kayit[size_t(s)]).trimmed(); !d.isEmpty()) {
                    if (anahtar == Ayrintilar::Tur)
                        d = ZoteroTuru(d);
                    // Persons in a column not ours come as reference managers list them.
                    else if (YabanciKisiSutunu(baslik[s]))
                        d = KisiListesi(d);
                    ayrinti.insert(QLatin1String(anahtar), d);
                }
        if (ayrinti.value(QLatin1String(Ayrintilar::Tur)).toString().isEmpty())
            ayrinti.remove(QLatin1String(Ayrintilar::Tur));
        for (qsizetype s = 0; s < baslik.size() && size_t(s) < kayit.size(); ++s)
            if (std::find(sutunu.begin(), sutunu.end(), int(s)) == sutunu.end()
                && std::none_of(ayrintiSutunu.begin(), ayrintiSutunu.end(), [&](const auto &a) { return a.second == int(s); }))
                if (const QString d = coz(kayit[size_t(s)]); !d.trimmed().isEmpty())
                    kalan.insert(baslik[s], d);
        if (!kalan.isEmpty())
            ayrinti.insert(QStringLiteral("csv"), kalan);
        k.makale.Ayrintilar = Ayrintilar::Yaz(ayrinti);
        al(k);
    });
    if (sira == 0)
        throw BicimHatasi(dosya, Dizge(Dz::DosyaBos));
}
