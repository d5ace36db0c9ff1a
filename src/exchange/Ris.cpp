/*
 * Writes records as RIS text and reads RIS files back into records. RisKaydi puts out one record
 * from its TY line to its ER line, sending values through Satirlar, which breaks them into lines.
 * RisOku gathers the lines of a record by tag, and its local function bitir makes the five main
 * fields of them and calls the receiver. RisAyrintilari keeps what those fields do not hold, under
 * known keys or as raw tags. Writer and reader depend on each other: the extra space before
 * tag-like lines, the "@TY" and "@yer" entries and the "; " between keywords must stay alike on
 * both sides.
 */
#include "exchange/AktarimBicimleri.h"
#include "store/Ayrintilar.h"
#include "base/DizgeTablosu.h"
#include "exchange/BicimOrtaklari.h"

#include "base/Hata.h"
#include "text/KodSayfasi.h"
#include "text/TarihTanima.h"
#include "text/YazarAdlari.h"

#include <QSet>
#include <QJsonObject>
#include <QJsonArray>
#include <QDate>
#include <QRegularExpression>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

using namespace AktarimBicimleri::Ortak;

namespace {

// Two characters, two spaces and a dash make a tag; the second character may be a digit. The value
// is optional, so a bare "ER  -" matches too, but text joined to the dash without a space does
// not.
const QRegularExpression &RisEtiketi()
{
    static const QRegularExpression k(QStringLiteral("^([A-Z][A-Z0-9])  -(?: (.*))?$"));
    return k;
}

// Whether a line, after its leading spaces, would read as a tag.
bool EtiketeBenzer(std::string_view s)
{
    // The min takes care of a line of spaces only, where npos would be the result; the view is
    // then empty and the size test fails. "  AB  - x" counts as a tag, "AB  -x" does not. These
    // conditions follow RisEtiketi, and the two have to change together.
    s.remove_prefix(std::min(s.size(), s.find_first_not_of(' ')));
    const auto buyuk = [](char c) { return c >= 'A' && c <= 'Z'; };
    return s.size() >= 5 && buyuk(s[0]) && (buyuk(s[1]) || (s[1] >= '0' && s[1] <= '9')) && s.substr(2, 3) == "  -"
           && (s.size() == 5 || s[5] == ' ');
}

// A value a line each; a line that would read as a tag gets one more space
// before it, which the reader takes off again. A lone CR breaks a line for
// readers of RIS too, so it is one more line of the value (it reads back
// as a line feed).
void Satirlar(std::string_view etiket, std::string_view deger, QByteArray &o)
{
    // The next line end, by memchr for each of the two: find_first_of
    // would call memchr once a byte. A body seldom has a CR, so where the
    // next one stands is kept until the lines pass it.
    const char *const bas = deger.data();
    // Counted from the start of the whole value, as deger itself gets shorter with every line.
    // npos means that no CR is left, and then no further search is made for one.
    size_t cr = 0;
    bool crAra = true;
    const auto sonu = [&]() -> size_t {
        // A value that ends in a line break leaves an empty rest here. It has no further line end,
        // so one empty line is written and the loop stops.
        if (deger.empty())
            return std::string_view::npos;
        const size_t yer = size_t(deger.data() - bas);
        if (crAra || (cr != std::string_view::npos && cr < yer)) {
            const void *c = std::memchr(deger.data(), '\r', deger.size());
            cr = c ? yer + size_t(static_cast<const char *>(c) - deger.data()) : std::string_view::npos;
            crAra = false;
        }
        const void *n = std::memchr(deger.data(), '\n', deger.size());
        const size_t lf = n ? size_t(static_cast<const char *>(n) - deger.data()) : std::string_view::npos;
        // Turned into a distance from the current line, to compare with lf. In "x\ny\rz" the CR is
        // at 3; once "x" is done the line starts at 2, so it is 1 away.
        const size_t crBurada = cr == std::string_view::npos ? cr : cr - yer;
        return std::min(lf, crBurada);
    };
    Ekle(o, etiket);
    o += "  - ";
    size_t son = sonu();
    Ekle(o, deger.substr(0, son));
    o += '\n';
    while (son != std::string_view::npos) {
        // CR and LF together count as one line end. In "a\r\nb" the CR at 1 is found first, three
        // bytes are removed, and "b" is next with no empty line between them.
        deger.remove_prefix(son + (deger.substr(son, 2) == "\r\n" ? 2 : 1));
        son = sonu();
        const std::string_view satir = deger.substr(0, son);
        if (EtiketeBenzer(satir))
            o += ' ';
        Ekle(o, satir);
        o += '\n';
    }
}

// The bytes are held in b until the call is over, because the view only points into them.
void Satirlar(std::string_view etiket, const QString &deger, QByteArray &o)
{
    const QByteArray b = deger.toUtf8();
    Satirlar(etiket, std::string_view(b.constData(), size_t(b.size())), o);
}

// Without given names no comma is written, so RisKisisi reads the name back as a single whole.
QString RisAdi(const YazarAdlari::Kisi &k)
{
    return k.adlar.isEmpty() ? k.soyadi : k.soyadi + QStringLiteral(", ") + k.adlar;
}

} // namespace

// Appends one record to o. The type is the raw one kept under "@TY", then the one that belongs to
// the stored kind, then JOUR. TY has to be the first line and ER the last, as the reader opens and
// closes a record by them.
void AktarimBicimleri::RisKaydi(const MakaleBaytlari &m, QByteArray &o)
{
    const QJsonObject ayrinti = Ayrintilar::Coz(QString::fromUtf8(m.Ayrintilar.data(), qsizetype(m.Ayrintilar.size())));
    const QJsonObject kalan = ayrinti.value(QLatin1String(Ayrintilar::Ris)).toObject();
    QString ty = kalan.value(QStringLiteral("@TY")).toString();
    if (ty.isEmpty())
        ty = Ayrintilar::RisTuru(ayrinti.value(QLatin1String(Ayrintilar::Tur)).toString());
    if (ty.isEmpty())
        ty = QStringLiteral("JOUR");
    o += "TY  - " + ty.toUtf8() + "\n";
    for (const YazarAdlari::Kisi &k : YazarAdlari::Cozumle(QString::fromUtf8(m.YazarAdi.data(), qsizetype(m.YazarAdi.size()))))
        Satirlar("AU", RisAdi(k), o);
    Satirlar("TI", m.MakaleBasligi, o);
    // The place in the tag of the record's type, unless the publisher is it.
    const QString yer = QString::fromUtf8(m.YayimYeri.data(), qsizetype(m.YayimYeri.size()));
    if (!yer.isEmpty() && ayrinti.value(QLatin1String(Ayrintilar::Yayinevi)).toString() != yer) {
        // The tag that the place was read from, kept by RisAyrintilari when it is not the usual
        // one for the type. Anything but two characters falls back to RisYerEtiketi.
        const QString etiket = kalan.value(QStringLiteral("@yer")).toString();
        Satirlar(etiket.size() == 2 ? etiket.toLatin1().constData() : RisYerEtiketi(ty), yer, o);
    }
    std::vector<std::pair<const char *, const char *>> anlamlar(std::begin(RisAnlamlari), std::end(RisAnlamlari));
    // Both numbers share the tag SN; the reader tells them apart by the type of the record.
    anlamlar.insert(anlamlar.end(), {{"SN", Ayrintilar::Isbn}, {"SN", Ayrintilar::Issn}});
    for (const auto &[etiket, anahtar] : anlamlar)
        if (const QString d = ayrinti.value(QLatin1String(anahtar)).toString(); !d.isEmpty())
            Satirlar(etiket, d, o);
    if (const QString s = ayrinti.value(QLatin1String(Ayrintilar::Sayfalar)).toString(); !s.isEmpty()) {
        // The first hyphen or en dash divides the pages: "12-18" gives SP 12 and EP 18. With
        // "12--18" the rest is "-18", and the removal of hyphens makes it 18. A dash at the very
        // start is no range, and the text goes whole into SP.
        const qsizetype tire = s.indexOf(QRegularExpression(QStringLiteral("[-\u2013]")));
        Satirlar("SP", tire > 0 ? s.left(tire).trimmed() : s, o);
        if (tire > 0)
            Satirlar("EP", s.mid(tire + 1).remove(QLatin1Char('-')).trimmed(), o);
    }
    // Several tags may lead to the same key when reading; writing the persons under each of them
    // would repeat them.
    std::set<std::string_view> yazilan;   // each key in its first tag
    for (const auto &[etiket, anahtar] : RisKisileri)
        if (yazilan.insert(anahtar).second)
            for (const YazarAdlari::Kisi &k : YazarAdlari::Cozumle(ayrinti.value(QLatin1String(anahtar)).toString()))
                Satirlar(etiket, RisAdi(k), o);
    // Divides at the same "; " with which RisAyrintilari joined the KW lines.
    for (const QString &k : ayrinti.value(QLatin1String(Ayrintilar::AnahtarSozcukler)).toString().split(QStringLiteral("; "), Qt::SkipEmptyParts))
        Satirlar("KW", k, o);
    // Puts back the tags that were kept raw, a line for each value. The entries that start with
    // "@" are notes for this function and not tags.
    for (auto it = kalan.constBegin(); it != kalan.constEnd(); ++it)
        if (!it.key().startsWith(u'@') && it.key().size() == 2)
            for (const QJsonValue &d : it.value().toArray())
                Satirlar(it.key().toLatin1().constData(), d.toString(), o);
    // A full date gives "PY  - 2003" and "DA  - 2003/02/01/". Unknown parts stay empty between the
    // slashes, so a year alone is "2003///", which RisTarihi reads as a year. A date that cannot
    // be parsed goes into DA as it was typed.
    if (const auto t = TarihTanima::Cozumle(QString::fromUtf8(m.YayimTarihi.data(), qsizetype(m.YayimTarihi.size())))) {
        const QString yil = QStringLiteral("%1").arg(t->yil, 4, 10, QLatin1Char('0'));
        const auto iki = [](int n) { return n ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString(); };
        o += QStringLiteral("PY  - %1\nDA  - %1/%2/%3/\n").arg(yil, iki(t->ay), iki(t->gun)).toUtf8();
    } else if (!m.YayimTarihi.empty()) {
        Satirlar("DA", m.YayimTarihi, o);
    }
    if (!m.MakaleMetni.empty())
        Satirlar("AB", m.MakaleMetni, o);
    o += "ER  - \n\n";
}

namespace {

// What a record is when not an article, in the report's words.
QString RisTuru(const QString &ty)
{
    static const QHash<QString, QString> adlar = {
        {QStringLiteral("BOOK"), Dizge(Dz::Kitap)},      {QStringLiteral("EBOOK"), Dizge(Dz::Kitap)},
        {QStringLiteral("EDBOOK"), Dizge(Dz::Kitap)},    {QStringLiteral("CHAP"), Dizge(Dz::KitapBolumu)},
        {QStringLiteral("ECHAP"), Dizge(Dz::KitapBolumu)}, {QStringLiteral("CONF"), Dizge(Dz::BildiriKitabi)},
        {QStringLiteral("CPAPER"), Dizge(Dz::Bildiri)},  {QStringLiteral("THES"), Dizge(Dz::Tez)},
        {QStringLiteral("RPRT"), Dizge(Dz::Rapor)},      {QStringLiteral("ELEC"), Dizge(Dz::WebSayfasi)},
        {QStringLiteral("WEB"), Dizge(Dz::WebSayfasi)}, {QStringLiteral("BLOG"), Dizge(Dz::WebSayfasi)},
        {QStringLiteral("PAT"), Dizge(Dz::Patent)},
    };
    const QString t = ty.trimmed().toUpper();
    if (t == u"JOUR" || t == u"JFULL" || t == u"EJOUR" || t == u"MGZN" || t == u"NEWS" || t == u"ABST" || t == u"INPR")
        return QString();
    return adlar.value(t, Dizge(Dz::BaskaTur));
}

// One person a line, "Soyad, Ad"; a name without a comma is no person's
// (an institution), as RIS writes those.
std::optional<YazarAdlari::Kisi> RisKisisi(const QString &satir)
{
    // The first comma divides the name: "Soyad, Ad" gives the part after it as adlar and the part
    // before it as soyadi. A blank line is nobody.
    const qsizetype virgul = satir.indexOf(QLatin1Char(','));
    if (virgul >= 0)
        return YazarAdlari::Kisi{satir.mid(virgul + 1).simplified(), satir.left(virgul).simplified()};
    // The whole name goes into soyadi, and the third member is set only when the name has a space
    // in it.
    if (const QString ad = satir.simplified(); !ad.isEmpty())
        return YazarAdlari::Kisi{QString(), ad, ad.contains(u' ')};
    return std::nullopt;
}

// What the five fields do not hold: the tags a citation wants by their
// meaning, every other tag's lines as they came.
QJsonObject RisAyrintilari(const QString &ty, const QMap<QString, QStringList> &etiketler, const Makale &m)
{
    QJsonObject o;
    const QString tur = Ayrintilar::RistenTur(ty);
    if (!tur.isEmpty() && tur != u"article-journal")
        o.insert(QLatin1String(Ayrintilar::Tur), tur);
    // Authors and dates are taken from the start, as bitir has always looked at these tags for its
    // fields.
    QSet<QString> alinan{QStringLiteral("AU"), QStringLiteral("A1"), QStringLiteral("DA"), QStringLiteral("Y1"), QStringLiteral("PY")};
    auto ilk = [&](const char *etiket) {
        const QStringList d = etiketler.value(QString::fromLatin1(etiket));
        return d.isEmpty() ? QString() : d.first().trimmed();
    };
    // The tags the five fields came from.
    for (const char *a : {"TI", "T1", "CT"})
        if (!ilk(a).isEmpty() && ilk(a).simplified() == m.MakaleBasligi) {
            alinan.insert(QString::fromLatin1(a));
            break;
        }
    QString yerEtiketi;
    // The same order as in bitir, so that the tag found is the one that gave the place. Other tags
    // of this group stay free and are kept with the rest.
    for (const char *a : {"JO", "JF", "T2", "C3", "JA", "J2", "BT", "PB"})
        if (!m.YayimYeri.isEmpty() && ilk(a).simplified() == m.YayimYeri) {
            alinan.insert(yerEtiketi = QString::fromLatin1(a));
            break;
        }
    for (const char *a : {"AB", "N2", "N1"})
        if (!m.MakaleMetni.isEmpty() && etiketler.value(QString::fromLatin1(a)).value(0) == m.MakaleMetni) {
            alinan.insert(QString::fromLatin1(a));
            break;
        }
    const bool kitap = tur == u"book" || tur == u"chapter";
    std::vector<std::pair<const char *, const char *>> anlamlar(std::begin(RisAnlamlari), std::end(RisAnlamlari));
    // SN holds an ISBN for a book or a chapter and an ISSN for everything else.
    anlamlar.emplace_back("SN", kitap ? Ayrintilar::Isbn : Ayrintilar::Issn);
    for (const auto &[etiket, anahtar] : anlamlar) {
        const QString e = QString::fromLatin1(etiket);
        // A tag given more than once does not fit a single value and is left for the raw ones. PB
        // passes even when the place came from it, so that its value is also kept under its own
        // meaning; RisKaydi compares the two to avoid writing the place twice.
        if (etiketler.value(e).size() != 1 || (alinan.contains(e) && e != u"PB"))
            continue;
        alinan.insert(e);
        if (const QString d = ilk(etiket); !d.isEmpty())
            o.insert(QLatin1String(anahtar), d);
    }
    // Pages: a start and an end, or both in the start's tag.
    if (etiketler.value(QStringLiteral("SP")).size() == 1 && etiketler.value(QStringLiteral("EP")).size() <= 1) {
        // "12" and "18" give "12-18". A missing end, or one equal to the start, leaves the start
        // alone, which may already hold a whole range.
        const QString bas = ilk("SP"), son = ilk("EP");
        o.insert(QLatin1String(Ayrintilar::Sayfalar), son.isEmpty() || son == bas ? bas : bas + QLatin1Char('-') + son);
        alinan << QStringLiteral("SP") << QStringLiteral("EP");
    }
    for (const auto &[etiket, anahtar] : RisKisileri) {
        const QString e = QString::fromLatin1(etiket);
        std::vector<YazarAdlari::Kisi> kisiler;
        for (const QString &satir : etiketler.value(e))
            if (const auto k = RisKisisi(satir))
                kisiler.push_back(*k);
        // The first tag with persons in it fills the key. A later tag for the same key is not
        // marked as taken, so its lines are kept raw and not lost.
        if (kisiler.empty() || o.contains(QLatin1String(anahtar)))
            continue;
        alinan.insert(e);
        o.insert(QLatin1String(anahtar), YazarAdlari::Yaz(kisiler));
    }
    if (const QStringList kw = etiketler.value(QStringLiteral("KW")); !kw.isEmpty()) {
        QStringList sozcukler;
        for (const QString &k : kw)
            sozcukler << k.simplified();
        o.insert(QLatin1String(Ayrintilar::AnahtarSozcukler), sozcukler.join(QStringLiteral("; ")));
        alinan.insert(QStringLiteral("KW"));
    }
    // Tags without any text are dropped; the others keep all their values in order.
    QJsonObject kalan;
    for (auto it = etiketler.cbegin(); it != etiketler.cend(); ++it)
        if (!alinan.contains(it.key()) && !it.value().join(QString()).trimmed().isEmpty())
            kalan.insert(it.key(), QJsonArray::fromStringList(it.value()));
    // The type is noted only when the stored kind would not lead back to it on writing.
    if (Ayrintilar::RisTuru(tur) != ty.trimmed())
        kalan.insert(QStringLiteral("@TY"), ty.trimmed());
    // The place goes back in the tag it came in.
    if (!yerEtiketi.isEmpty() && yerEtiketi != u"PB" && yerEtiketi != QLatin1String(RisYerEtiketi(ty.trimmed())))
        kalan.insert(QStringLiteral("@yer"), yerEtiketi);
    if (!kalan.isEmpty())
        o.insert(QLatin1String(Ayrintilar::Ris), kalan);
    return o;
}

// A RIS date, "2003/02/01/", "2003/02//", "2003", and how many of year,
// month and day it gives; 0 when it is not one.
std::pair<TarihTanima::Tarih, int> RisTarihi(const QString &ham)
{
    static const QRegularExpression risTarihi(QStringLiteral("^(\\d{4})(?:/(\\d{0,2})(?:/(\\d{0,2})(?:/(.*))?)?)?$"));
    const auto m = risTarihi.match(ham.trimmed());
    if (!m.hasMatch() || !m.captured(4).trimmed().isEmpty())
        return {{}, 0};
    const TarihTanima::Tarih t{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    if (t.ay > 12 || (t.gun && !t.ay))
        return {{}, 0};
    return {t, t.gun ? 3 : t.ay ? 2 : 1};
}

} // namespace

// Goes through the file line by line and calls al at the end of each record, so only one record is
// held at a time. A file without a single TY line throws.
void AktarimBicimleri::RisOku(const Baytlar &baytlar, const QString &dosya, const Alici &al)
{
    const std::string_view veri = baytlar.veri;
    const std::string_view v = BOMsuz(veri);
    const Cozucu coz{baytlar.utf8};
    // The length of the byte order mark. It is added to each position, so that konum and toplam
    // both count bytes of the whole file.
    const qint64 basi = qint64(veri.size() - v.size());
    qint64 sira = 0, satirNo = 0, kayitSatiri = 0;
    bool kayitta = false;
    QString tur;
    QMap<QString, QStringList> etiketler;
    // Points into a list in etiketler. It is set anew after each value that is added and cleared
    // together with the map, so it does not outlive the string it points to.
    QString *suren = nullptr;   // the value that continuation lines add to
    // Finds lines to which Satirlar gave an extra space. Just one space is taken off again, and
    // other indented lines stay as they are.
    static const QRegularExpression kacirilmis(QStringLiteral("^ +[A-Z][A-Z0-9]  -( |$)"));

    // The steps have an order: the main fields come before RisAyrintilari, which compares with
    // them, and the map is emptied only after al has returned. Afterwards kayitta is false, so
    // lines up to the next TY are skipped.
    auto bitir = [&](qint64 konum) {
        Kayit k;
        k.sira = ++sira;
        k.ad = Dizge(Dz::KayitSatir).arg(k.sira).arg(kayitSatiri);
        k.tur = RisTuru(tur);
        k.konum = basi + konum;
        k.toplam = qint64(veri.size());
        // The first tag in the given order that is there with text in its first value; the value
        // itself comes back untrimmed.
        auto ilk = [&](std::initializer_list<const char *> adlar) {
            for (const char *a : adlar)
                if (const auto d = etiketler.value(QString::fromLatin1(a)); !d.isEmpty() && !d.first().trimmed().isEmpty())
                    return d.first();
            return QString();
        };
        std::vector<YazarAdlari::Kisi> yazarlar;
        for (const char *a : {"AU", "A1"})
            for (const QString &y : etiketler.value(QString::fromLatin1(a)))
                if (const auto kisi = RisKisisi(y))
                    yazarlar.push_back(*kisi);
        if (yazarlar.empty())   // editors, when no author is named
            for (const char *a : {"A2", "ED", "A3"})
                for (const QString &y : etiketler.value(QString::fromLatin1(a)))
                    if (const qsizetype virgul = y.indexOf(QLatin1Char(',')); virgul >= 0)
                        yazarlar.push_back({y.mid(virgul + 1).simplified(), y.left(virgul).simplified()});
        k.makale.YazarAdi = YazarAdlari::Yaz(yazarlar);
        k.makale.MakaleBasligi = ilk({"TI", "T1", "CT"}).simplified();
        // A paper's proceedings in C3, as Mendeley and EndNote write it.
        k.makale.YayimYeri = ilk({"JO", "JF", "T2", "C3", "JA", "J2", "BT", "PB"}).simplified();
        // The most exact of the dates given: a day over a month over a year.
        int enIyi = 0;
        // With "2003" in DA and "2003/02/01/" in PY the second wins, 3 over 1. Between equals the
        // earlier tag stays, because only a greater number replaces it.
        for (const char *a : {"DA", "Y1", "PY"}) {
            const auto [t, kesinlik] = RisTarihi(ilk({a}).trimmed());
            if (kesinlik > enIyi) {
                enIyi = kesinlik;
                k.makale.YayimTarihi = t.Turkce();
            }
        }
        // No tag held a RIS date, so the first text there is goes in as written.
        if (!enIyi)
            k.makale.YayimTarihi = ilk({"DA", "PY", "Y1"}).simplified();
        k.makale.MakaleMetni = ilk({"AB", "N2", "N1"});
        k.makale.Ayrintilar = Ayrintilar::Yaz(RisAyrintilari(tur, etiketler, k.makale));
        al(k);
        etiketler.clear();
        suren = nullptr;
        kayitta = false;
    };

    // Lines end in LF, CRLF or a lone CR, as old Mac programs write them.
    size_t i = 0;
    while (i < v.size()) {
        size_t son = v.find_first_of("\r\n", i);
        if (son == std::string_view::npos)
            son = v.size();
        const std::string_view ham = v.substr(i, son - i);
        // Steps over one byte, or two for CRLF. After a last line without a line end this is one
        // past the size, which ends the loop.
        i = son + (son + 1 < v.size() && v[son] == '\r' && v[son + 1] == '\n' ? 2 : 1);
        ++satirNo;
        const QString satir = coz(ham);
        const auto m = RisEtiketi().match(satir);
        if (m.hasMatch()) {
            const QString etiket = m.captured(1);
            // Comes before the test of kayitta, since this tag is what opens a record. Its value
            // goes into tur and not into the map.
            if (etiket == u"TY") {
                // A record that a new one cuts short is taken as it stands.
                if (kayitta)
                    bitir(qint64(i));
                kayitta = true;
                tur = m.captured(2);
                kayitSatiri = satirNo;
                continue;
            }
            if (!kayitta)
                continue;   // what a program writes before its first record
            if (etiket == u"ER") {
                // Limited to the size, as i may stand one past it when the file ends right after
                // this tag.
                bitir(qint64(std::min(i, v.size())));
                continue;
            }
            auto &liste = etiketler[etiket];
            liste << m.captured(2);
            suren = &liste.last();
            continue;
        }
        // A line without a tag belongs to the value before it, and an empty one adds just a line
        // feed. Between TY and the first tag there is no such value, and the line is dropped.
        if (kayitta && suren)
            *suren += QLatin1Char('\n') + (kacirilmis.match(satir).hasMatch() ? satir.mid(1) : satir);
    }
    // A last record without its ER is still handed over.
    if (kayitta)
        bitir(qint64(v.size()));
    if (sira == 0)
        throw BicimHatasi(dosya, Dizge(Dz::IcindeHicRISKaydi));
}
