/*
 * Turns an author field into a list of people and back. Çözümle cuts the field at commas and each
 * person at spaces, both through AyraçDışındaBöl, which leaves braced stretches whole; the braces
 * are dropped once they have done that work. Yaz puts them back only where a second reading would
 * otherwise cut differently.
 */
#include "text/YazarAdları.h"

namespace {

// True only when one pair of braces encloses the whole text: the depth may reach zero at the last
// character and no sooner.
bool Ayraçlı(const QString &s)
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

QString AyraçsızSöz(QString s)
{
    s.remove(u'{');
    s.remove(u'}');
    return s;
}

bool AyraçGerekir(const QString &s)
{
    return s.contains(u' ') || s.contains(u',') || s.contains(u'{') || s.contains(u'}');
}

} // namespace

// Gives at least one part, and keeps empty ones: "a,,b" at commas gives "a", "" and "b". The
// separator must take up at least one character, or the scan with braces would not move on.
QStringList YazarAdları::AyraçDışındaBöl(const QString &s, const QRegularExpression &ayraç)
{
    QStringList parçalar;
    qsizetype baş = 0;
    if (!s.contains(u'{') && !s.contains(u'}')) {
        // Without braces every match counts: one pass of the expression
        // instead of one try at each character.
        for (auto eşler = ayraç.globalMatch(s); eşler.hasNext();) {
            const auto m = eşler.next();
            parçalar << s.mid(baş, m.capturedStart() - baş);
            baş = m.capturedEnd();
        }
        parçalar << s.mid(baş);
        return parçalar;
    }
    int derinlik = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'{')
            ++derinlik;
        else if (s[i] == u'}')
            --derinlik;
        else if (derinlik == 0) {
            const auto m = ayraç.match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                parçalar << s.mid(baş, i - baş);
                // One short of the match's end, since the loop's own ++i makes up the difference.
                i = m.capturedEnd() - 1;
                baş = m.capturedEnd();
            }
        }
    }
    parçalar << s.mid(baş);
    return parçalar;
}

std::vector<YazarAdları::Kişi> YazarAdları::Çözümle(const QString &alan)
{
    std::vector<Kişi> kişiler;
    static const QRegularExpression virgül(QStringLiteral(",")), boşluk(QStringLiteral(" "));
    for (QString parça : AyraçDışındaBöl(alan, virgül)) {
        // Leaves single spaces between words, so the split at spaces below yields no empty words.
        parça = parça.simplified();
        if (parça.isEmpty())
            continue;
        if (Ayraçlı(parça)) {
            kişiler.push_back({QString(), parça.mid(1, parça.size() - 2), true});
            continue;
        }
        QStringList sözler = AyraçDışındaBöl(parça, boşluk);
        Kişi k;
        // Taken off first, so the loop below sees given names only. "Jean {de la Fontaine}" splits
        // into two words and gives the surname "de la Fontaine".
        k.soyadı = AyraçsızSöz(sözler.takeLast());
        for (const QString &s : sözler)
            k.adlar += (k.adlar.isEmpty() ? QString() : QStringLiteral(" ")) + AyraçsızSöz(s);
        kişiler.push_back(std::move(k));
    }
    return kişiler;
}

QString YazarAdları::Yaz(const std::vector<Kişi> &kişiler)
{
    QString o;
    for (const Kişi &k : kişiler) {
        if (!o.isEmpty())
            o += QStringLiteral(", ");
        if (k.tüzel) {
            o += QLatin1Char('{') + k.soyadı + QLatin1Char('}');
            continue;
        }
        const QString soyadı = AyraçGerekir(k.soyadı) ? QLatin1Char('{') + k.soyadı + QLatin1Char('}') : k.soyadı;
        QString adlar = k.adlar;
        // A space needs no braces here, as given names are joined with spaces again on reading; a
        // comma would start another person.
        if (adlar.contains(u','))
            adlar = QLatin1Char('{') + adlar + QLatin1Char('}');
        o += adlar.isEmpty() ? soyadı : adlar + QLatin1Char(' ') + soyadı;
    }
    return o;
}

QString YazarAdları::Görünen(const Kişi &kişi)
{
    return kişi.adlar.isEmpty() ? kişi.soyadı : kişi.adlar + QLatin1Char(' ') + kişi.soyadı;
}
