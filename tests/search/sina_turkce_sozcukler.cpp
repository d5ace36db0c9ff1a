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

// A word under each mode against texts it must find and must not.
void SinaTurkceSozcukler::kipliDesen_data()
{
    QTest::addColumn<QString>("desen");
    QTest::addColumn<bool>("harfsiz");
    QTest::addColumn<bool>("ekleriyle");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("bulur");
    const auto satır = [](const char16_t *d, bool h, bool e, const char16_t *m, bool b) {
        QTest::addRow("%s %s%s in '%s'", qPrintable(QString::fromUtf16(d)), h ? "harfsiz" : "", e ? " ekleriyle" : "",
                      qPrintable(QString::fromUtf16(m)))
            << QString::fromUtf16(d) << h << e << QString::fromUtf16(m) << b;
    };
    satır(u"cagri", false, false, u"Çağrı geldi.", false);   // as today: the letters typed
    satır(u"cagri", true, false, u"Çağrı geldi.", true);
    satır(u"ılık", true, false, u"ILIK su ve ilik", true);
    satır(u"kağıt", true, false, u"kâğıt kalem", true);
    satır(u"kitap", false, true, u"Kitabı okudu.", true);
    satır(u"kitap", false, true, u"kitapların sayfaları", true);
    satır(u"kitap", false, false, u"Kitabı okudu.", false);
    satır(u"ağaç", false, true, u"ağacı kestiler", true);
    satır(u"şiir", false, true, u"Şiir'in dili", true);
    satır(u"kağıt", false, true, u"kağıdı yırttı", false);   // the stemmer parts them
    satır(u"kitaplarin", true, true, u"kitabın kabı", true);
    satır(u"kitaplarin", false, true, u"kitabın kabı", true);  // the stemmer reads ASCII i too
    satır(u"kit?p*", false, true, u"kitabı", false);            // a pattern stays a pattern
    satır(u"kit?p*", false, true, u"kitaplar", true);
    satır(u"k?tap", true, false, u"KİTAP", true);
    satır(u"ev", false, true, u"evler ve sokaklar", true);
    satır(u"ev", false, false, u"devlet", true);                 // today's search: inside words,
    satır(u"ev", false, true, u"devlet", true);                  // which suffixes only add to
    satır(u"evler", false, true, u"evin önü", true);
    satır(u"ılık", false, false, u"ILIK", true);                // case alone, as today
    satır(u"ılık", false, false, u"ilik", false);
    satır(u"ilik", true, false, u"ILIK", true);
    satır(u"İstanbul", true, false, u"ISTANBUL'da", true);
    satır(u"istanbul", false, false, u"ISTANBUL", false);       // I is ı under Turkish case
    satır(u"Çağrı", true, false, u"CAGRI", true);
    satır(u"çağrı", false, false, u"cagri", false);
    satır(u"kâğıt", true, false, u"KAGIT", true);
    satır(u"ogretmen", true, false, u"Öğretmenler", true);
    satır(u"ogretmen", true, false, u"öğrenci", false);
    satır(u"üzüm", true, false, u"UZUM bağı", true);
    satır(u"ş?ir", true, false, u"siir", true);
    satır(u"[cç]a*", true, false, u"Çay", true);
    satır(u"şiir", false, true, u"ŞİİRLERİN", true);
    satır(u"şiir", false, true, u"siirlerin", false);          // the marks count without the other box
    satır(u"şiir", true, true, u"siirlerin", true);
    satır(u"ağaçlar", false, true, u"ağaçlık", false);         // a derived word has its own stem
    satır(u"ağaç", true, true, u"AGACLAR", true);
    satır(u"Ankara", false, true, u"Ankara’dan döndü", true);
    satır(u"Ankara’da", false, true, u"ankaralı", false);
    satır(u"kitabe", false, true, u"kitaplar", true);           // the stemmer joins them
    satır(u"kitapçı", false, true, u"kitabı", false);
    satır(u"göz", false, true, u"gözleri", true);
    satır(u"göz", false, true, u"gözlükçü", true);              // inside the word, as today
    satır(u"gözler", false, true, u"gözlük", false);
    satır(u"su", false, true, u"suyu", true);
    satır(u"kalemler", false, true, u"kalemi", false);          // the stemmer parts them
    satır(u"kalemler", false, true, u"kalemlik", false);
    satır(u"k*p", true, true, u"KİTAP", true);
    satır(u"kitap", true, true, u"", false);
}

void SinaTurkceSozcukler::kipliDesen()
{
    QFETCH(QString, desen);
    QFETCH(bool, harfsiz);
    QFETCH(bool, ekleriyle);
    QFETCH(QString, metin);
    QFETCH(bool, bulur);
    const TürkçeSözcükler::KipliDesen d(desen, {harfsiz, ekleriyle});
    QCOMPARE(d.Eşleşir(metin), bulur);
    const QByteArray utf8 = metin.toUtf8();   // as the store reads bodies
    QCOMPARE(d.Eşleşir(utf8.constData(), utf8.size()), bulur);
}

QTEST_GUILESS_MAIN(SinaTurkceSozcukler)
