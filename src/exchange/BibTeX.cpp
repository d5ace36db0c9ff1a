#include "exchange/AktarımBiçimleri.h"
#include "exchange/BiçimOrtakları.h"

#include "base/Hata.h"
#include "text/KodSayfası.h"
#include "text/TarihTanıma.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

using namespace AktarımBiçimleri::Ortak;

namespace {

// Characters that LaTeX gives a meaning, written so that the text comes
// back as it was.
QString LatexKaçır(const QString &s)
{
    QString o;
    qsizetype baş = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        const char *yerine = nullptr;
        switch (c) {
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
        default: continue;
        }
        if (o.isEmpty())
            o.reserve(s.size() + 64);
        o.append(QStringView(s).mid(baş, i - baş));
        o.append(QLatin1String(yerine));
        baş = i + 1;
    }
    if (baş == 0)
        return s;   // most texts have none of them
    o.append(QStringView(s).mid(baş));
    return o;
}

// A name part that BibTeX would split (at "and" or a comma) is braced.
QString AdParçası(const QString &s)
{
    static const QRegularExpression bölen(QStringLiteral("(^|\\s)and(\\s|$)|,"), QRegularExpression::CaseInsensitiveOption);
    const QString k = LatexKaçır(s);
    return s.contains(bölen) ? QLatin1Char('{') + k + QLatin1Char('}') : k;
}

QString AnahtarParçası(const QString &s)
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

// The accents of LaTeX as combining marks.
QChar Aksan(QChar komut)
{
    switch (komut.unicode()) {
    case '"': return QChar(0x0308);
    case '\'': return QChar(0x0301);
    case '`': return QChar(0x0300);
    case '^': return QChar(0x0302);
    case '~': return QChar(0x0303);
    case '=': return QChar(0x0304);
    case '.': return QChar(0x0307);
    case 'c': return QChar(0x0327);
    case 'u': return QChar(0x0306);
    case 'v': return QChar(0x030C);
    case 'H': return QChar(0x030B);
    case 'k': return QChar(0x0328);
    default: return QChar();
    }
}

// LaTeX text to plain text: braces go, escaped characters, accents and a
// few named letters come back as characters.
QString LatexÇöz(const QString &s)
{
    static const QMap<QString, QString> adlı = {
        {QStringLiteral("textbackslash"), QStringLiteral("\\")}, {QStringLiteral("i"), QStringLiteral("ı")},
        {QStringLiteral("textbraceleft"), QStringLiteral("{")}, {QStringLiteral("textbraceright"), QStringLiteral("}")},
        {QStringLiteral("ss"), QStringLiteral("ß")}, {QStringLiteral("o"), QStringLiteral("ø")},
        {QStringLiteral("O"), QStringLiteral("Ø")}, {QStringLiteral("ae"), QStringLiteral("æ")},
        {QStringLiteral("AE"), QStringLiteral("Æ")}, {QStringLiteral("l"), QStringLiteral("ł")},
        {QStringLiteral("L"), QStringLiteral("Ł")}, {QStringLiteral("textendash"), QStringLiteral("–")},
        {QStringLiteral("textemdash"), QStringLiteral("—")}};
    QString o;
    o.reserve(s.size());
    const qsizetype n = s.size();
    qsizetype i = 0;
    // The letter that an accent marks, from `p`: "e", "{e}", "{\i}"; a
    // letter command may stand before it with a space. Moves `i` past it.
    auto aksanlı = [&](qsizetype p, QChar işaret, bool boşlukAtla) {
        while (boşlukAtla && p < n && s[p] == u' ')
            ++p;
        const bool ayraçlı = p < n && s[p] == u'{';
        if (ayraçlı)
            ++p;
        if (p >= n || s[p] == u'}')
            return false;
        QString harf = s.mid(p, 1);
        if (harf == QStringLiteral("\\") && p + 1 < n && s[p + 1] == u'i') {
            harf = QStringLiteral("i");
            ++p;
        }
        o += QString(harf + işaret).normalized(QString::NormalizationForm_C);
        i = p;
        if (ayraçlı && i + 1 < n && s[i + 1] == u'}')
            ++i;
        return true;
    };
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (c == u'{' || c == u'}')
            continue;
        if (c != u'\\' || i + 1 >= n) {
            o += c;
            continue;
        }
        const QChar k = s[i + 1];
        if (k.isLetter()) {
            qsizetype j = i + 1;
            while (j < n && s[j].isLetter() && s[j].unicode() < 128)
                ++j;
            const QString ad = s.mid(i + 1, j - i - 1);
            // \c{c}, \c c, \v{s}: the accented letter follows.
            if (ad.size() == 1 && !Aksan(k).isNull() && aksanlı(j, Aksan(k), true))
                continue;
            o += adlı.value(ad);   // other commands go, their text stays
            // A control word's ending {} or space is part of it.
            if (j + 1 < n && s[j] == u'{' && s[j + 1] == u'}')
                j += 2;
            else if (j < n && s[j] == u' ')
                ++j;
            i = j - 1;
            continue;
        }
        if ((k == u'^' || k == u'~') && s.mid(i + 2, 2) == QStringLiteral("{}")) {
            o += k;
            i += 3;
            continue;
        }
        if (!Aksan(k).isNull() && aksanlı(i + 2, Aksan(k), false))
            continue;
        o += k;   // \{ \} \% \$ \& \# \_ and the like
        ++i;
    }
    return o;
}

// Splits at a separator outside braces.
QStringList DüzeydeBöl(const QString &s, const QRegularExpression &ayraç)
{
    QStringList parçalar;
    int derinlik = 0;
    qsizetype baş = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'{')
            ++derinlik;
        else if (s[i] == u'}')
            --derinlik;
        else if (derinlik == 0) {
            const auto m = ayraç.match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                parçalar << s.mid(baş, i - baş);
                i = m.capturedEnd() - 1;
                baş = m.capturedEnd();
            }
        }
    }
    parçalar << s.mid(baş);
    return parçalar;
}

QString BibYazarı(const QString &değer)
{
    static const QRegularExpression ve(QStringLiteral("\\s+and\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression virgül(QStringLiteral(","));
    QStringList adlar;
    for (const QString &kişi : DüzeydeBöl(değer.trimmed(), ve)) {
        const QStringList p = DüzeydeBöl(kişi.trimmed(), virgül);
        if (p.size() >= 2) {
            // "Soyad, Ad" or "Soyad, Jr, Ad"
            const QString ad = LatexÇöz(p.last().trimmed());
            const QString soyad = LatexÇöz(p.first().trimmed());
            adlar << (ad.isEmpty() ? soyad : ad + QLatin1Char(' ') + soyad);
        } else {
            adlar << LatexÇöz(kişi.trimmed());
        }
    }
    return adlar.join(QStringLiteral(", "));
}

// biblatex's date (2003, 2003-02, 2003-02-01) as the Turkish text that
// the date check reads; anything else as it is.
QString TarihMetni(const QString &ham)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})(?:-(\\d{2})(?:-(\\d{2}))?)?$"));
    const auto m = iso.match(ham.trimmed());
    if (!m.hasMatch())
        return ham;
    const TarihTanıma::Tarih t{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    if (t.ay > 12 || !QDate(t.yıl, t.ay ? t.ay : 1, t.gün ? t.gün : 1).isValid())
        return ham;
    return t.Türkçe();
}

// BibTeX's month: a number or the English name's first three letters.
QString AySayısı(const QString &ay)
{
    static const QStringList adlar = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
                                      QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
                                      QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    bool sayı = false;
    const int n = ay.trimmed().toInt(&sayı);
    const int sıra = sayı ? n : int(adlar.indexOf(ay.trimmed().left(3).toLower())) + 1;
    return sıra >= 1 && sıra <= 12 ? QStringLiteral("%1").arg(sıra, 2, 10, QLatin1Char('0')) : QString();
}

} // namespace

QByteArray AktarımBiçimleri::BibKaydı(const Makale &m, std::set<QString> &kullanılan)
{
    const AdlarVeSoyadı ad = YazarAdınıBöl(m.YazarAdi);
    const auto tarih = TarihTanıma::Çözümle(m.YayimTarihi);
    QString anahtar = AnahtarParçası(ad.soyadı);
    if (anahtar.isEmpty())
        anahtar = QStringLiteral("makale");
    if (tarih)
        anahtar += QString::number(tarih->yıl);
    QString aday = anahtar;
    for (int i = 0; kullanılan.count(aday); ++i)
        aday = i < 26 ? QString(anahtar + QChar(u'a' + i)) : QString(anahtar + QLatin1Char('-') + QString::number(i - 25));
    kullanılan.insert(aday);

    QString s = QStringLiteral("@article{") + aday + QStringLiteral(",\n  author = {")
                + (ad.adlar.isEmpty() ? AdParçası(ad.soyadı) : AdParçası(ad.soyadı) + QStringLiteral(", ") + AdParçası(ad.adlar))
                + QStringLiteral("},\n  title = {") + LatexKaçır(m.MakaleBasligi) + QStringLiteral("},\n  journaltitle = {")
                + LatexKaçır(m.YayimYeri) + QStringLiteral("},\n");
    if (tarih)
        s += QStringLiteral("  date = {") + tarih->Iso() + QStringLiteral("},\n");
    else if (!m.YayimTarihi.isEmpty())
        s += QStringLiteral("  note = {") + LatexKaçır(m.YayimTarihi) + QStringLiteral("},\n");
    s += QStringLiteral("  abstract = {") + LatexKaçır(m.MakaleMetni) + QStringLiteral("},\n}\n\n");
    return Utf8(s);
}

void AktarımBiçimleri::BibOku(std::string_view veri, const QString &dosya, const Alıcı &al)
{
    const std::string_view v = BOMsuz(veri);
    const Çözücü çöz{GeçerliUtf8(v)};
    const QString metin = çöz(v);
    const qint64 başı = qint64(veri.size() - v.size());
    const qsizetype n = metin.size();
    QMap<QString, QString> dizgeler;   // @string macros
    qint64 sıra = 0;
    bool girdiVar = false;
    qsizetype i = 0;

    auto boşlukAtla = [&] {
        while (i < n && metin[i].isSpace())
            ++i;
    };
    auto ad = [&] {
        const qsizetype b = i;
        while (i < n && (metin[i].isLetterOrNumber() || QStringLiteral("_-:.+/'").contains(metin[i])))
            ++i;
        return metin.mid(b, i - b);
    };
    auto hata = [&](const QString &ne) {
        const qsizetype satır = metin.left(i).count(QLatin1Char('\n')) + 1;
        return BiçimHatası(dosya, QStringLiteral("%1. satırda %2").arg(satır).arg(ne));
    };
    // A value: {...}, "..." or a number or macro, joined by #.
    auto değer = [&] {
        QString o;
        for (;;) {
            boşlukAtla();
            if (i >= n)
                throw hata(QStringLiteral("bir alanın değeri bitmeden dosya bitiyor."));
            if (metin[i] == u'{' || metin[i] == u'"') {
                const QChar son = metin[i] == u'{' ? u'}' : u'"';
                int derinlik = 0;
                const qsizetype b = ++i;
                // Braces count whether escaped or not, as BibTeX counts them.
                for (; i < n; ++i) {
                    const QChar c = metin[i];
                    if (c == son && derinlik == 0)
                        break;
                    if (c == u'{')
                        ++derinlik;
                    else if (c == u'}')
                        --derinlik;
                }
                if (i >= n)
                    throw hata(QStringLiteral("kapanmayan bir süslü ayraç ya da tırnak var."));
                o += metin.mid(b, i - b);
                ++i;
            } else {
                const QString a = ad();
                if (a.isEmpty())
                    throw hata(QStringLiteral("bir alanın değeri beklenirken '%1' var.").arg(metin[i]));
                o += dizgeler.value(a.toLower(), a);
            }
            boşlukAtla();
            if (i < n && metin[i] == u'#') {
                ++i;
                continue;
            }
            return o;
        }
    };

    while (i < n) {
        const qsizetype at = metin.indexOf(QLatin1Char('@'), i);
        if (at < 0)
            break;
        i = at + 1;
        const QString tür = ad().toLower();
        boşlukAtla();
        if (i >= n || (metin[i] != u'{' && metin[i] != u'('))
            continue;   // an @ in a comment between entries
        const QChar kapanış = metin[i] == u'{' ? u'}' : u')';
        ++i;
        if (tür == u"comment" || tür == u"preamble") {
            int derinlik = 1;
            for (; i < n && derinlik > 0; ++i)
                derinlik += metin[i] == u'{' || metin[i] == u'(' ? 1 : metin[i] == u'}' || metin[i] == u')' ? -1 : 0;
            continue;
        }
        QMap<QString, QString> alanlar;
        if (tür != u"string") {
            boşlukAtla();
            ad();   // the key
            boşlukAtla();
            if (i < n && metin[i] == u',')
                ++i;
        }
        for (;;) {
            boşlukAtla();
            if (i < n && metin[i] == kapanış) {
                ++i;
                break;
            }
            const QString alan = ad().toLower();
            if (alan.isEmpty())
                throw hata(QStringLiteral("bir alan adı beklenirken '%1' var.").arg(i < n ? QString(metin[i]) : QString()));
            boşlukAtla();
            if (i >= n || metin[i] != u'=')
                throw hata(QStringLiteral("'%1' alanından sonra '=' yok.").arg(alan));
            ++i;
            alanlar[alan] = değer();
            boşlukAtla();
            if (i < n && metin[i] == u',')
                ++i;
            else if (!(i < n && metin[i] == kapanış))
                throw hata(QStringLiteral("alanlar arasında virgül yok."));
        }
        if (tür == u"string") {
            for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it)
                dizgeler[it.key()] = it.value();
            continue;
        }
        girdiVar = true;
        Kayıt k;
        k.sıra = ++sıra;
        k.konum = qint64(double(i) / double(n) * double(veri.size()));
        k.toplam = qint64(veri.size());
        k.makale.YazarAdi = BibYazarı(alanlar.value(QStringLiteral("author"), alanlar.value(QStringLiteral("editor"))));
        k.makale.MakaleBasligi = LatexÇöz(alanlar.value(QStringLiteral("title")));
        for (const char *yer : {"journaltitle", "journal", "booktitle", "publisher"})
            if (k.makale.YayimYeri.isEmpty())
                k.makale.YayimYeri = LatexÇöz(alanlar.value(QString::fromLatin1(yer)));
        if (alanlar.contains(QStringLiteral("date")))
            k.makale.YayimTarihi = TarihMetni(LatexÇöz(alanlar[QStringLiteral("date")]));
        else if (alanlar.contains(QStringLiteral("year"))) {
            const QString yıl = LatexÇöz(alanlar[QStringLiteral("year")]).trimmed();
            const QString ay = AySayısı(LatexÇöz(alanlar.value(QStringLiteral("month"))));
            k.makale.YayimTarihi = TarihMetni(ay.isEmpty() ? yıl : yıl + QLatin1Char('-') + ay);
        }
        else
            k.makale.YayimTarihi = LatexÇöz(alanlar.value(QStringLiteral("note")));
        k.makale.MakaleMetni = LatexÇöz(alanlar.value(QStringLiteral("abstract")));
        al(k);
    }
    if (!girdiVar)
        throw BiçimHatası(dosya, QStringLiteral("içinde hiç BibTeX girdisi (@article{...}) yok."));
}
