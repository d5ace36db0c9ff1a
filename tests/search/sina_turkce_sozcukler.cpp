// When two spellings are one word to a Turkish reader: without the Turkish
// marks, by the Snowball stem, and both; where the stemmer joins or parts
// two words, the table says what it says.
#include "sina_turkce_sozcukler.h"

#include "search/TürkçeSözcükler.h"

#include <QTest>

void SinaTurkceSozcukler::ayniSozcuk_data()
{
    QTest::addColumn<QString>("kip");   // harfsiz, kok, ikisi
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("ayni");
    const auto satır = [](const char *kip, const char16_t *a, const char16_t *b, bool aynı) {
        QTest::addRow("%s: %s ~ %s", kip, qPrintable(QString::fromUtf16(a)), qPrintable(QString::fromUtf16(b)))
            << QString::fromLatin1(kip) << QString::fromUtf16(a) << QString::fromUtf16(b) << aynı;
    };
    satır("harfsiz", u"ılık", u"ILIK", true);
    satır("harfsiz", u"ılık", u"ilik", true);
    satır("harfsiz", u"İstanbul", u"istanbul", true);
    satır("harfsiz", u"Çağrı", u"cagri", true);
    satır("harfsiz", u"kâğıt", u"kağıt", true);
    satır("harfsiz", u"şiir", u"SIIR", true);
    satır("harfsiz", u"Üzüm", u"uzum", true);
    satır("harfsiz", u"kitap", u"kitab", false);
    satır("kok", u"kitap", u"kitabı", true);
    satır("kok", u"kitap", u"kitaplar", true);
    satır("kok", u"kitap", u"kitapların", true);
    satır("kok", u"ağaç", u"ağacı", true);
    satır("kok", u"ağaç", u"Ağaçlar", true);
    satır("kok", u"şiir", u"Şiir'in", true);
    satır("kok", u"Ankara", u"Ankara’da", true);
    satır("kok", u"ev", u"evler", true);
    satır("kok", u"kitabe", u"kitap", true);      // the stemmer joins them
    satır("kok", u"kağıt", u"kağıdı", false);     // and parts these
    satır("kok", u"kitapçı", u"kitap", false);
    satır("kok", u"göz", u"gözlükçü", false);
    satır("ikisi", u"kitaplarin", u"kitabın", true);
    satır("ikisi", u"agaclar", u"ağacı", true);
    satır("ikisi", u"siirin", u"Şiir", true);
}

void SinaTurkceSozcukler::ayniSozcuk()
{
    QFETCH(QString, kip);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, ayni);
    using namespace TürkçeSözcükler;
    const auto biçim = [&](const QString &s) {
        if (kip == QLatin1String("harfsiz"))
            return Harfsiz(s);
        if (kip == QLatin1String("kok"))
            return Kök(s);
        return Harfsiz(Kök(s));
    };
    QCOMPARE(biçim(a) == biçim(b), ayni);
    // One character for one: positions in the folded text are the original's.
    QCOMPARE(Harfsiz(a).size(), a.size());
}

void SinaTurkceSozcukler::sozcukler()
{
    const QString metin = QStringLiteral("Ankara'da, kitabı   okudu: 1923'te 'alıntı'.");
    QStringList gelen;
    for (const auto &s : TürkçeSözcükler::Sözcükler(metin))
        gelen << metin.mid(s.baş, s.uzunluk);
    QCOMPARE(gelen, (QStringList{QStringLiteral("Ankara'da"), QStringLiteral("kitabı"), QStringLiteral("okudu"),
                                 QStringLiteral("1923'te"), QStringLiteral("alıntı")}));
}

QTEST_GUILESS_MAIN(SinaTurkceSozcukler)
