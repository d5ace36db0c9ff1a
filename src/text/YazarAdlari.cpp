/*
 * Turns an author field into people and back. Cozumle splits at commas and then at spaces, both
 * times through AyracDisindaBol, which passes over separators inside braces. Yaz puts braces back
 * where that split would otherwise cut a name wrongly. The display functions go through the same
 * parsed people and show them without braces.
 */
#include "text/YazarAdlari.h"

namespace {

bool Ayracli(const QString &s)
{
    if (s.size() < 2 || !s.startsWith(u'{') || !s.endsWith(u'}'))
        return false;
    int derinlik = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        derinlik += s[i] == u'{' ? 1 : s[i] == u'}' ? -1 : 0;
        if (derinlik == 0 && i + 1 < s.size())
            return false;   // "{a} {b}": two groups
    }
    return true;
}

QString AyracsizSoz(QString s)
{
    s.remove(u'{');
    s.remove(u'}');
    return s;
}

bool AyracGerekir(const QString &s)
{
    return s.contains(u' ') || s.contains(u',') || s.contains(u'{') || s.contains(u'}');
}

} // namespace

QStringList YazarAdlari::AyracDisindaBol(const QString &s, const QRegularExpression &ayrac)
{
    QStringList parcalar;
    qsizetype bas = 0;
    if (!s.contains(u'{') && !s.contains(u'}')) {
        // Without braces every match counts: one pass of the expression
        // instead of one try at each character.
        for (auto esler = ayrac.globalMatch(s); esler.hasNext();) {
            const auto m = esler.next();
            parcalar << s.mid(bas, m.capturedStart() - bas);
            bas = m.capturedEnd();
        }
        parcalar << s.mid(bas);
        return parcalar;
    }
    int derinlik = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'{')
            ++derinlik;
        else if (s[i] == u'}')
            --derinlik;
        else if (derinlik == 0) {
            // Anchored at i, so a separator counts only if it starts right here, at depth 0. The
            // expression has to consume at least one character for the scan to move on.
            const auto m = ayrac.match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                parcalar << s.mid(bas, i - bas);
                // One short of the end, because the loop's own increment adds the last step.
                i = m.capturedEnd() - 1;
                bas = m.capturedEnd();
            }
        }
    }
    parcalar << s.mid(bas);
    return parcalar;
}

std::vector<YazarAdlari::Kisi> YazarAdlari::Cozumle(const QString &alan)
{
    std::vector<Kisi> kisiler;
    static const QRegularExpression virgul(QStringLiteral(",")), bosluk(QStringLiteral(" "));
    for (QString parca : AyracDisindaBol(alan, virgul)) {
        // Runs of spaces shrink to one, so the split at single spaces below yields no empty words.
        parca = parca.simplified();
        if (parca.isEmpty())
            continue;
        if (Ayracli(parca)) {
            kisiler.push_back({QString(), parca.mid(1, parca.size() - 2), true});
            continue;
        }
        QStringList sozler = AyracDisindaBol(parca, bosluk);
        Kisi k;
        // The part is not empty, so there is a last word to take. "Jean {de la Fontaine}" splits
        // into two words and gives the surname "de la Fontaine"; a lone word leaves the given
        // names empty.
        k.soyadi = AyracsizSoz(sozler.takeLast());
        for (const QString &s : sozler)
            k.adlar += (k.adlar.isEmpty() ? QString() : QStringLiteral(" ")) + AyracsizSoz(s);
        kisiler.push_back(std::move(k));
    }
    return kisiler;
}

QString YazarAdlari::Yaz(const std::vector<Kisi> &kisiler)
{
    QString o;
    for (const Kisi &k : kisiler) {
        if (!o.isEmpty())
            o += QStringLiteral(", ");
        if (k.tuzel) {
            // Braced even when it is one word, or it would read back as a person's surname.
            o += QLatin1Char('{') + k.soyadi + QLatin1Char('}');
            continue;
        }
        const QString soyadi = AyracGerekir(k.soyadi) ? QLatin1Char('{') + k.soyadi + QLatin1Char('}') : k.soyadi;
        QString adlar = k.adlar;
        // Spaces among given names need no braces, since Cozumle joins those words again; a comma
        // would start a new person.
        if (adlar.contains(u','))
            adlar = QLatin1Char('{') + adlar + QLatin1Char('}');
        o += adlar.isEmpty() ? soyadi : adlar + QLatin1Char(' ') + soyadi;
    }
    return o;
}

QString YazarAdlari::Gorunen(const Kisi &kisi)
{
    return kisi.adlar.isEmpty() ? kisi.soyadi : kisi.adlar + QLatin1Char(' ') + kisi.soyadi;
}

QStringList YazarAdlari::Gorunenler(const QString &alan)
{
    QStringList adlar;
    for (const Kisi &k : Cozumle(alan))
        adlar << Gorunen(k);
    return adlar;
}

QString YazarAdlari::GorunenAlan(const QString &alan)
{
    // A field with no storage mark reads as it was typed.
    if (!alan.contains(u'{') && !alan.contains(u'}'))
        return alan;
    // Rebuilding from the parsed people evens out the spacing and drops empty parts between
    // commas.
    return Gorunenler(alan).join(QStringLiteral(", "));
}
