/*
 * Decides whether free text reads as a date by trying the two numeric patterns first and then
 * splitting the text into words. A match of form is not enough: Geçerli has the last word, so
 * 31.02.2003 fits the first pattern and is still refused.
 */
#include "articles/TarihTanıma.h"

#include "store/TürkçeMetin.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// 1..12 for a Turkish month name, long or short, from Qt's locale data.
int Ay(const QString &sözcük)
{
    static const auto adlar = [] {
        const QLocale tr(QLocale::Turkish, QLocale::Turkey);
        std::vector<std::pair<QString, int>> l;
        for (int ay = 1; ay <= 12; ++ay)
            for (const auto biçim : {QLocale::LongFormat, QLocale::ShortFormat}) {
                l.emplace_back(TürkçeMetin::Katla(tr.monthName(ay, biçim)), ay);
                l.emplace_back(TürkçeMetin::Katla(tr.standaloneMonthName(ay, biçim)), ay);
            }
        return l;
    }();
    // A trailing dot is dropped from the word and tolerated in the locale's name, so an
    // abbreviation matches with or without it.
    QString s = TürkçeMetin::Katla(sözcük);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    for (const auto &[ad, ay] : adlar)
        if (s == ad || (ad.endsWith(QLatin1Char('.')) && s + QLatin1Char('.') == ad))
            return ay;
    return 0;
}

bool Sayı(const QString &s, int enFazlaHane, int &değer)
{
    // The digit limit also keeps toInt from overflowing.
    if (s.isEmpty() || s.size() > enFazlaHane)
        return false;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    değer = s.toInt();
    return true;
}

bool Geçerli(int yıl, int ay, int gün)
{
    // Years below 100 are refused, so "Şubat 03" is not a date.
    return yıl >= 100 && yıl <= 9999 && QDate(yıl, ay, gün).isValid();
}

} // namespace

bool TarihTanıma::TarihMi(const QString &metin)
{
    const QString s = metin.trimmed();
    int g = 0, a = 0, y = 0;
    // Numeric: day.month.year (also with / or -), or year-month-day.
    static const QRegularExpression gay(QStringLiteral("^(\\d{1,2})([./-])(\\d{1,2})\\2(\\d{4})$"));
    static const QRegularExpression yag(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    // Both separators must be equal: 1/2/2003 matches, while 1/2.2003 falls through and ends as
    // false.
    if (const auto m = gay.match(s); m.hasMatch())
        return Geçerli(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
    if (const auto m = yag.match(s); m.hasMatch())
        return Geçerli(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QStringList sözcükler = s.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    // Day 1 stands in for the missing day, since it exists in every month.
    if (sözcükler.size() == 2 && (a = Ay(sözcükler[0])) && Sayı(sözcükler[1], 4, y))
        return Geçerli(y, a, 1);
    if (sözcükler.size() == 3) {
        // Accepts "1. Şubat 2003" as well as "1 Şubat 2003".
        QString gün = sözcükler[0];
        if (gün.endsWith(QLatin1Char('.')))
            gün.chop(1);
        if (Sayı(gün, 2, g) && (a = Ay(sözcükler[1])) && Sayı(sözcükler[2], 4, y))
            return Geçerli(y, a, g);
    }
    return false;
}
