/*
 * Recognises dates in numeric and Turkish written forms, which may lack the day or both day and
 * month. Çözümle tries the numeric patterns first and then splits the text into words, and a
 * missing part is stored as 0. The two output functions rely on that 0 to leave the part out, so a
 * date is never shown as more exact than it was given.
 */
#include "text/TarihTanıma.h"

#include "text/TürkçeMetin.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// 1..12 for a Turkish month name, long or short, from Qt's locale data.
int Ay(const QString &sözcük)
{
    // Built once, on first use. Names are folded here and the word below in the same way, so the
    // comparison does not depend on how either is written.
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
    QString s = TürkçeMetin::Katla(sözcük);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // The word has lost its full stop, so a short name that carries one in the locale data is
    // compared with it added back.
    for (const auto &[ad, ay] : adlar)
        if (s == ad || (ad.endsWith(QLatin1Char('.')) && s + QLatin1Char('.') == ad))
            return ay;
    // No month; callers use the 0 as false.
    return 0;
}

// Accepts plain digits only, without a sign or spaces. The length limit keeps the conversion
// within int, and değer is left alone on failure.
bool Sayı(const QString &s, int enFazlaHane, int &değer)
{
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
    // QDate knows the length of months, so 29.02.2023 is refused and 29.02.2024 accepted.
    return yıl >= 100 && yıl <= 9999 && QDate(yıl, ay, gün).isValid();
}

} // namespace

std::optional<TarihTanıma::Tarih> TarihTanıma::Çözümle(const QString &metin)
{
    const QString s = metin.trimmed();
    int g = 0, a = 0, y = 0;
    auto sonuç = [](int yıl, int ay, int gün) -> std::optional<Tarih> {
        // A missing part is checked as 1 but returned as 0.
        if (!Geçerli(yıl, ay ? ay : 1, gün ? gün : 1))
            return std::nullopt;
        return Tarih{yıl, ay, gün};
    };
    // Numeric: day.month.year (also with / or -), or year-month-day.
    static const QRegularExpression gay(QStringLiteral("^(\\d{1,2})([./-])(\\d{1,2})\\2(\\d{4})$"));
    // In the pattern above, \2 asks for the same separator twice, so "3.5/2020" does not match.
    static const QRegularExpression yag(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    auto tam = [](int yıl, int ay, int gün) -> std::optional<Tarih> {
        // Nothing is filled in here: a written "00" as day or month makes the date invalid.
        return Geçerli(yıl, ay, gün) ? std::optional<Tarih>(Tarih{yıl, ay, gün}) : std::nullopt;
    };
    if (const auto m = gay.match(s); m.hasMatch())
        return tam(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
    if (const auto m = yag.match(s); m.hasMatch())
        return tam(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    static const QRegularExpression ara(QStringLiteral("[\\s,]+"));
    const QStringList sözcükler = s.split(ara, Qt::SkipEmptyParts);
    // A lone number must have exactly four characters.
    if (sözcükler.size() == 1 && sözcükler[0].size() == 4 && Sayı(sözcükler[0], 4, y))
        return sonuç(y, 0, 0);
    if (sözcükler.size() == 2 && (a = Ay(sözcükler[0])) && Sayı(sözcükler[1], 4, y))
        return sonuç(y, a, 0);
    if (sözcükler.size() == 3) {
        QString gün = sözcükler[0];
        // Allows the day as an ordinal, as in "3. Mayıs 2020".
        if (gün.endsWith(QLatin1Char('.')))
            gün.chop(1);
        if (Sayı(gün, 2, g) && (a = Ay(sözcükler[1])) && Sayı(sözcükler[2], 4, y))
            return tam(y, a, g);
    }
    return std::nullopt;
}

bool TarihTanıma::TarihMi(const QString &metin)
{
    const auto t = Çözümle(metin);
    // A bare year can be parsed but does not count as a date here.
    return t && t->ay != 0;
}

QString TarihTanıma::Tarih::Iso() const
{
    // Gives "2020", "2020-05" or "2020-05-03", depending on the known parts; the year 987 becomes
    // "0987".
    QString s = QStringLiteral("%1").arg(yıl, 4, 10, QLatin1Char('0'));
    if (ay)
        s += QStringLiteral("-%1").arg(ay, 2, 10, QLatin1Char('0'));
    if (gün)
        s += QStringLiteral("-%1").arg(gün, 2, 10, QLatin1Char('0'));
    return s;
}

QString TarihTanıma::Tarih::Türkçe() const
{
    if (!ay)
        return QString::number(yıl);
    const QString ayAdı = QLocale(QLocale::Turkish, QLocale::Turkey).monthName(ay, QLocale::LongFormat);
    // Gives "3 Mayıs 2020", or "Mayıs 2020" without a day.
    return (gün ? QString::number(gün) + QLatin1Char(' ') : QString()) + ayAdı + QLatin1Char(' ') + QString::number(yıl);
}
