// BibTeX as written: each article an @article entry whose fields come
// back as they were when biber or this program reads them.
#include "exchange/AktarimBicimleri.h"
#include "text/TurkceMetin.h"
#include "store/Ayrintilar.h"
#include "exchange/BicimOrtaklari.h"

#include "text/TarihTanima.h"
#include "text/YazarAdlari.h"

#include <QString>

#include <array>
#include <set>

using namespace AktarimBicimleri::Ortak;

namespace {

// Characters that LaTeX gives a meaning, written so that the text comes
// back as it was. All of them are ASCII, so the UTF-8 bytes are looked at
// one by one.
void LatexKacir(std::string_view s, QByteArray &o)
{
    size_t bas = 0;
    static constexpr auto ozel = [] {
        std::array<bool, 256> a{};
        for (const char c : std::string_view("\\{}%$&#_^~`@-'"))
            a[static_cast<unsigned char>(c)] = true;
        return a;
    }();
    const auto *b = reinterpret_cast<const unsigned char *>(s.data());
    for (size_t i = 0; i < s.size(); ++i) {
        // Eight bytes with one branch: most texts have none of them.
        while (i + 8 <= s.size()
               && !(ozel[b[i]] | ozel[b[i + 1]] | ozel[b[i + 2]] | ozel[b[i + 3]] | ozel[b[i + 4]] | ozel[b[i + 5]]
                    | ozel[b[i + 6]] | ozel[b[i + 7]]))
            i += 8;
        if (i >= s.size())
            break;
        if (!ozel[b[i]])
            continue;
        const char *yerine = nullptr;
        switch (s[i]) {
        case '\\': yerine = "\\textbackslash{}"; break;
        // BibTeX counts every brace, escaped or not: these have none.
        case '{': yerine = "\\textbraceleft{}"; break;
        case '}': yerine = "\\textbraceright{}"; break;
        case '%': yerine = "\\%"; break;
        case '$': yerine = "\\$"; break;
        case '&': yerine = "\\&"; break;
        case '#': yerine = "\\#"; break;
        case '_': yerine = "\\_"; break;
        case '^': yerine = "\\^{}"; break;
        case '~': yerine = "\\~{}"; break;
        case '`': yerine = "\\textasciigrave{}"; break;
        // An @ that begins a line would read as a new entry.
        case '@': if (i == 0 || s[i - 1] == '\n' || s[i - 1] == '\r') { yerine = "{@}"; break; } continue;
        // Runs that the reader takes for a dash or a closing quote.
        case '-': if (i + 1 < s.size() && s[i + 1] == '-') { yerine = "-{}"; break; } continue;
        case '\'': if (i + 1 < s.size() && s[i + 1] == '\'') { yerine = "'{}"; break; } continue;
        default: continue;
        }
        Ekle(o, s.substr(bas, i - bas));
        o += yerine;
        bas = i + 1;
    }
    Ekle(o, s.substr(bas));
}

void LatexKacir(const QString &s, QByteArray &o)
{
    const QByteArray b = s.toUtf8();
    LatexKacir(std::string_view(b.constData(), size_t(b.size())), o);
}

// A name part that BibTeX would split (at "and" or a comma) is braced.
void AdParcasi(const QString &s, QByteArray &o)
{
    static const QRegularExpression bolen(QStringLiteral("(^|\\s)and(\\s|$)|,"), QRegularExpression::CaseInsensitiveOption);
    const bool kasli = s.contains(bolen);
    if (kasli)
        o += '{';
    LatexKacir(s, o);
    if (kasli)
        o += '}';
}

// "Soyad, Ad" each, joined by "and"; a literal name in braces.
void Kisiler(const std::vector<YazarAdlari::Kisi> &kisiler, QByteArray &o)
{
    for (size_t i = 0; i < kisiler.size(); ++i) {
        const YazarAdlari::Kisi &k = kisiler[i];
        if (i)
            o += " and ";
        if (k.tuzel) {
            o += '{';
            LatexKacir(k.soyadi, o);
            o += '}';
            continue;
        }
        AdParcasi(k.soyadi, o);
        if (!k.adlar.isEmpty()) {
            o += ", ";
            AdParcasi(k.adlar, o);
        }
    }
}

QString AnahtarParcasi(const QString &s)
{
    QString o;
    for (const QChar c : s.normalized(QString::NormalizationForm_KD)) {
        const char16_t u = c.unicode();
        if (u == u'ı' || u == u'İ')
            o += QLatin1Char('i');
        else if (u < 128 && c.isLetterOrNumber())
            o += c.toLower();
    }
    return o;
}

} // namespace

QString AktarimBicimleri::Ortak::AnahtarVer(const std::vector<YazarAdlari::Kisi> &kisiler, const std::optional<TarihTanima::Tarih> &tarih,
                                            BibAnahtarlari &anahtarlar)
{
    QString anahtar = kisiler.empty() ? QString() : AnahtarParcasi(kisiler.front().soyadi);
    if (anahtar.isEmpty())
        anahtar = QStringLiteral("makale");
    if (tarih)
        anahtar += QString::number(tarih->yil);
    int &ek = anahtarlar.sonEk[anahtar];
    QString aday = anahtar;
    auto ekli = [&](int i) { return i < 26 ? QString(anahtar + QChar(u'a' + i)) : QString(anahtar + QLatin1Char('-') + QString::number(i - 25)); };
    if (ek > 0 || anahtarlar.verilen.contains(aday))
        for (aday = ekli(ek); anahtarlar.verilen.contains(aday);)
            aday = ekli(++ek);
    if (aday != anahtar)
        ++ek;
    anahtarlar.verilen.insert(aday);
    return aday;
}

void AktarimBicimleri::BibKaydi(const MakaleBaytlari &m, BibAnahtarlari &anahtarlar, QByteArray &o)
{
    const std::vector<YazarAdlari::Kisi> kisiler = YazarAdlari::Cozumle(QString::fromUtf8(m.YazarAdi.data(), qsizetype(m.YazarAdi.size())));
    const auto tarih = TarihTanima::Cozumle(QString::fromUtf8(m.YayimTarihi.data(), qsizetype(m.YayimTarihi.size())));
    const QString aday = AnahtarVer(kisiler, tarih, anahtarlar);

    const QJsonObject ayrinti = Ayrintilar::Coz(QString::fromUtf8(m.Ayrintilar.data(), qsizetype(m.Ayrintilar.size())));
    const QJsonObject kalan = ayrinti.value(QLatin1String(Ayrintilar::Bib)).toObject();
    QString tur = kalan.value(QStringLiteral("@tur")).toString();
    if (tur.isEmpty())
        tur = Ayrintilar::BibTuru(ayrinti.value(QLatin1String(Ayrintilar::Tur)).toString());
    if (tur.isEmpty())
        tur = QStringLiteral("article");
    o += "@" + tur.toUtf8() + "{" + aday.toUtf8() + ",\n  author = {";
    Kisiler(kisiler, o);
    o += "},\n";
    for (const auto &[anahtar, bib] : Ayrintilar::CslKisileri)
        if (const QString d = ayrinti.value(QLatin1String(anahtar)).toString(); !d.isEmpty()) {
            o += QByteArray("  ") + bib + " = {";
            Kisiler(YazarAdlari::Cozumle(d), o);
            o += "},\n";
        }
    o += "  title = {";
    LatexKacir(m.MakaleBasligi, o);
    o += "},\n";
    // The place goes where the entry's type has it, unless a field of the
    // source holds it already.
    const QString yer = QString::fromUtf8(m.YayimYeri.data(), qsizetype(m.YayimYeri.size()));
    bool yerVar = yer.isEmpty() || ayrinti.value(QLatin1String(Ayrintilar::Yayinevi)).toString() == yer;
    for (const char *alan : {"booktitle", "institution", "school", "organization"})
        yerVar = yerVar || kalan.value(QLatin1String(alan)).toString().contains(yer);
    if (!yerVar) {
        o += tur == u"article" || tur == u"periodical" ? "  journaltitle = {" : tur == u"book" ? "  publisher = {" : "  booktitle = {";
        LatexKacir(m.YayimYeri, o);
        o += "},\n";
    }
    std::set<std::string_view> yazilan;   // each meaning once, in its first spelling
    for (const auto &[bib, anahtar] : BibAnlamlari)
        if (const QString d = ayrinti.value(QLatin1String(anahtar)).toString();
            anahtar != Ayrintilar::Dil && yazilan.insert(anahtar).second && !d.isEmpty()) {
            o += QByteArray("  ") + bib + " = {";
            if (anahtar == Ayrintilar::Doi || anahtar == Ayrintilar::Url)
                o += d.toUtf8();   // verbatim fields: read as they are written
            else
                LatexKacir(d, o);
            o += "},\n";
        }
    for (auto it = kalan.constBegin(); it != kalan.constEnd(); ++it)
        if (!it.key().startsWith(u'@'))
            o += "  " + it.key().toUtf8() + " = {" + it.value().toString().toUtf8() + "},\n";
    if (tarih) {
        o += "  date = {" + tarih->Iso().toUtf8() + "},\n";
    } else if (!m.YayimTarihi.empty()) {
        o += "  issue = {";
        LatexKacir(m.YayimTarihi, o);
        o += "},\n";
    }
    // Readers change an English title's case; a Turkish one is left as written.
    if (const QString dil = ayrinti.value(QLatin1String(Ayrintilar::Dil)).toString(); !dil.isEmpty()) {
        o += "  langid = {";
        LatexKacir(dil, o);
        o += "},\n";
    } else if (TurkceMetin::TurkceMi(m.MakaleBasligi) || TurkceMetin::TurkceMi(m.MakaleMetni.substr(0, 4096))) {
        o += "  langid = {turkish},\n";
    }
    if (!m.MakaleMetni.empty()) {
        o += "  abstract = {";
        LatexKacir(m.MakaleMetni, o);
        o += "},\n";
    }
    o += "}\n\n";
}
