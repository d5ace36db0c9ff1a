/*
 * Reads a date typed as numbers or with a Turkish month name, and prints it in ISO or Turkish
 * form. Cozumle tries the two numeric patterns first, then splits the text into words and chooses
 * by their count. A month or day of 0 in the result means it was not given, and the printing
 * methods leave such parts out.
 */
#include "text/TarihTanima.h"

#include "text/TurkceMetin.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// 1..12 for a Turkish month name, long or short, from Qt's locale data.
int Ay(const QString &sozcuk)
{
    // Built on the first call and then reused. Names and input pass through the same folding, so
    // they compare alike.
    static const auto adlar = [] {
        const QLocale tr(QLocale::Turkish, QLocale::Turkey);
        std::vector<std::pair<QString, int>> l;
        for (int ay = 1; ay <= 12; ++ay)
            for (const auto bicim : {QLocale::LongFormat, QLocale::ShortFormat}) {
                l.emplace_back(TurkceMetin::Katla(tr.monthName(ay, bicim)), ay);
                l.emplace_back(TurkceMetin::Katla(tr.standaloneMonthName(ay, bicim)), ay);
            }
        return l;
    }();
    QString s = TurkceMetin::Katla(sozcuk);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // The input has lost its final dot, but a locale name may still carry one, so both spellings
    // are tried.
    for (const auto &[ad, ay] : adlar)
        if (s == ad || (ad.endsWith(QLatin1Char('.')) && s + QLatin1Char('.') == ad))
            return ay;
    return 0;
}

// Accepts ASCII digits only and leaves deger untouched on failure. The callers' limits of 2 and 4
// digits keep toInt from overflowing.
bool Sayi(const QString &s, int enFazlaHane, int &deger)
{
    if (s.isEmpty() || s.size() > enFazlaHane)
        return false;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    deger = s.toInt();
    return true;
}

bool Gecerli(int yil, int ay, int gun)
{
    return yil >= 100 && yil <= 9999 && QDate(yil, ay, gun).isValid();
}

} // namespace

std::optional<TarihTanima::Tarih> TarihTanima::Cozumle(const QString &metin)
{
    const QString s = metin.trimmed();
    int g = 0, a = 0, y = 0;
    auto sonuc = [](int yil, int ay, int gun) -> std::optional<Tarih> {
        // Missing parts are checked as 1 but stay 0 in the result: "Mayıs 2020" is tested as 1 May
        // and returned as 2020, 5, 0.
        if (!Gecerli(yil, ay ? ay : 1, gun ? gun : 1))
            return std::nullopt;
        return Tarih{yil, ay, gun};
    };
    // Numeric: day.month.year (also with / or -), or year-month-day.
    static const QRegularExpression gay(QStringLiteral("^(\\d{1,2})([./-])(\\d{1,2})\\2(\\d{4})$"));
    // The \2 in the pattern above demands the same separator twice, so 3.5/2020 does not match.
    static const QRegularExpression yag(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    // For full dates a typed 0 is an error, not a missing part, so 0.5.2020 is rejected.
    auto tam = [](int yil, int ay, int gun) -> std::optional<Tarih> {
        return Gecerli(yil, ay, gun) ? std::optional<Tarih>(Tarih{yil, ay, gun}) : std::nullopt;
    };
    if (const auto m = gay.match(s); m.hasMatch())
        return tam(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
    if (const auto m = yag.match(s); m.hasMatch())
        return tam(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    static const QRegularExpression ara(QStringLiteral("[\\s,]+"));
    const QStringList sozcukler = s.split(ara, Qt::SkipEmptyParts);
    if (sozcukler.size() == 1 && sozcukler[0].size() == 4 && Sayi(sozcukler[0], 4, y))
        return sonuc(y, 0, 0);
    // Ay returns 0 for an unknown word, which ends the condition. Shorter years pass Sayi, but
    // Gecerli refuses those below 100.
    if (sozcukler.size() == 2 && (a = Ay(sozcukler[0])) && Sayi(sozcukler[1], 4, y))
        return sonuc(y, a, 0);
    if (sozcukler.size() == 3) {
        QString gun = sozcukler[0];
        // Allows an ordinal day, as in "5. Mayıs 2020".
        if (gun.endsWith(QLatin1Char('.')))
            gun.chop(1);
        if (Sayi(gun, 2, g) && (a = Ay(sozcukler[1])) && Sayi(sozcukler[2], 4, y))
            return tam(y, a, g);
    }
    return std::nullopt;
}

bool TarihTanima::TarihMi(const QString &metin)
{
    const auto t = Cozumle(metin);
    // A year alone parses but does not count as a date here.
    return t && t->ay != 0;
}

QString TarihTanima::Tarih::Iso() const
{
    // Padding keeps the year at four digits: year 453, month 5 gives 0453-05.
    QString s = QStringLiteral("%1").arg(yil, 4, 10, QLatin1Char('0'));
    if (ay)
        s += QStringLiteral("-%1").arg(ay, 2, 10, QLatin1Char('0'));
    if (gun)
        s += QStringLiteral("-%1").arg(gun, 2, 10, QLatin1Char('0'));
    return s;
}

QString TarihTanima::Tarih::Turkce() const
{
    if (!ay)
        return QString::number(yil);
    const QString ayAdi = QLocale(QLocale::Turkish, QLocale::Turkey).monthName(ay, QLocale::LongFormat);
    return (gun ? QString::number(gun) + QLatin1Char(' ') : QString()) + ayAdi + QLatin1Char(' ') + QString::number(yil);
}
