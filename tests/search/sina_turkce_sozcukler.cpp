// When two spellings are one word to a Turkish reader: without the Turkish
// marks, by the Snowball stem, and both; where the stemmer joins or parts
// two words, the table says what it says.
#include "sina_turkce_sozcukler.h"

#include "search/TurkceSozcukler.h"

#include <QTest>

void SinaTurkceSozcukler::ayniSozcuk_data()
{
    QTest::addColumn<QString>("kip");   // harfsiz, kok, ikisi
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("ayni");
    const auto satir = [](const char *kip, const char16_t *a, const char16_t *b, bool ayniMi) {
        QTest::addRow("%s: %s ~ %s", kip, qPrintable(QString::fromUtf16(a)), qPrintable(QString::fromUtf16(b)))
            << QString::fromLatin1(kip) << QString::fromUtf16(a) << QString::fromUtf16(b) << ayniMi;
    };
    satir("harfsiz", u"ılık", u"ILIK", true);
    satir("harfsiz", u"ılık", u"ilik", true);
    satir("harfsiz", u"İstanbul", u"istanbul", true);
    satir("harfsiz", u"Çağrı", u"cagri", true);
    satir("harfsiz", u"kâğıt", u"kağıt", true);
    satir("harfsiz", u"şiir", u"SIIR", true);
    satir("harfsiz", u"Üzüm", u"uzum", true);
    satir("harfsiz", u"kitap", u"kitab", false);
    satir("kok", u"kitap", u"kitabı", true);
    satir("kok", u"kitap", u"kitaplar", true);
    satir("kok", u"kitap", u"kitapların", true);
    satir("kok", u"ağaç", u"ağacı", true);
    satir("kok", u"ağaç", u"Ağaçlar", true);
    satir("kok", u"şiir", u"Şiir'in", true);
    satir("kok", u"Ankara", u"Ankara’da", true);
    satir("kok", u"ev", u"evler", true);
    satir("kok", u"kitabe", u"kitap", true);      // the stemmer joins them
    satir("kok", u"kağıt", u"kağıdı", false);     // and parts these
    satir("kok", u"kitapçı", u"kitap", false);
    satir("kok", u"göz", u"gözlükçü", false);
    satir("ikisi", u"kitaplarin", u"kitabın", true);
    satir("ikisi", u"agaclar", u"ağacı", true);
    satir("ikisi", u"siirin", u"Şiir", true);
}

void SinaTurkceSozcukler::ayniSozcuk()
{
    QFETCH(QString, kip);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, ayni);
    using namespace TurkceSozcukler;
    const auto bicim = [&](const QString &s) {
        if (kip == QLatin1String("harfsiz"))
            return Harfsiz(s);
        if (kip == QLatin1String("kok"))
            return Kok(s);
        return Harfsiz(Kok(s));
    };
    QCOMPARE(bicim(a) == bicim(b), ayni);
    // One character for one: positions in the folded text are the original's.
    QCOMPARE(Harfsiz(a).size(), a.size());
}

void SinaTurkceSozcukler::sozcukler()
{
    const QString metin = QStringLiteral("Ankara'da, kitabı   okudu: 1923'te 'alıntı'.");
    QStringList gelen;
    for (const auto &s : TurkceSozcukler::Sozcukler(metin))
        gelen << metin.mid(s.bas, s.uzunluk);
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
    const auto satir = [](const char16_t *d, bool h, bool e, const char16_t *m, bool b) {
        QTest::addRow("%s %s%s in '%s'", qPrintable(QString::fromUtf16(d)), h ? "harfsiz" : "", e ? " ekleriyle" : "",
                      qPrintable(QString::fromUtf16(m)))
            << QString::fromUtf16(d) << h << e << QString::fromUtf16(m) << b;
    };
    satir(u"cagri", false, false, u"Çağrı geldi.", false);   // as today: the letters typed
    satir(u"cagri", true, false, u"Çağrı geldi.", true);
    satir(u"ılık", true, false, u"ILIK su ve ilik", true);
    satir(u"kağıt", true, false, u"kâğıt kalem", true);
    satir(u"kitap", false, true, u"Kitabı okudu.", true);
    satir(u"kitap", false, true, u"kitapların sayfaları", true);
    satir(u"kitap", false, false, u"Kitabı okudu.", false);
    satir(u"ağaç", false, true, u"ağacı kestiler", true);
    satir(u"şiir", false, true, u"Şiir'in dili", true);
    satir(u"kağıt", false, true, u"kağıdı yırttı", false);   // the stemmer parts them
    satir(u"kitaplarin", true, true, u"kitabın kabı", true);
    satir(u"kitaplarin", false, true, u"kitabın kabı", true);  // the stemmer reads ASCII i too
    satir(u"kit?p*", false, true, u"kitabı", false);            // a pattern stays a pattern
    satir(u"kit?p*", false, true, u"kitaplar", true);
    satir(u"k?tap", true, false, u"KİTAP", true);
    satir(u"ev", false, true, u"evler ve sokaklar", true);
    satir(u"ev", false, false, u"devlet", true);                 // today's search: inside words,
    satir(u"ev", false, true, u"devlet", true);                  // which suffixes only add to
    satir(u"evler", false, true, u"evin önü", true);
    satir(u"ılık", false, false, u"ILIK", true);                // case alone, as today
    satir(u"ılık", false, false, u"ilik", false);
    satir(u"ilik", true, false, u"ILIK", true);
    satir(u"İstanbul", true, false, u"ISTANBUL'da", true);
    satir(u"istanbul", false, false, u"ISTANBUL", false);       // I is ı under Turkish case
    satir(u"Çağrı", true, false, u"CAGRI", true);
    satir(u"çağrı", false, false, u"cagri", false);
    satir(u"kâğıt", true, false, u"KAGIT", true);
    satir(u"ogretmen", true, false, u"Öğretmenler", true);
    satir(u"ogretmen", true, false, u"öğrenci", false);
    satir(u"üzüm", true, false, u"UZUM bağı", true);
    satir(u"ş?ir", true, false, u"siir", true);
    satir(u"[cç]a*", true, false, u"Çay", true);
    satir(u"şiir", false, true, u"ŞİİRLERİN", true);
    satir(u"şiir", false, true, u"siirlerin", false);          // the marks count without the other box
    satir(u"şiir", true, true, u"siirlerin", true);
    satir(u"ağaçlar", false, true, u"ağaçlık", false);         // a derived word has its own stem
    satir(u"ağaç", true, true, u"AGACLAR", true);
    satir(u"Ankara", false, true, u"Ankara’dan döndü", true);
    satir(u"Ankara’da", false, true, u"ankaralı", false);
    satir(u"kitabe", false, true, u"kitaplar", true);           // the stemmer joins them
    satir(u"kitapçı", false, true, u"kitabı", false);
    satir(u"göz", false, true, u"gözleri", true);
    satir(u"göz", false, true, u"gözlükçü", true);              // inside the word, as today
    satir(u"gözler", false, true, u"gözlük", false);
    satir(u"su", false, true, u"suyu", true);
    satir(u"kalemler", false, true, u"kalemi", false);          // the stemmer parts them
    satir(u"kalemler", false, true, u"kalemlik", false);
    satir(u"k*p", true, true, u"KİTAP", true);
    satir(u"kitap", true, true, u"", false);
    // Typed without marks, a word is each of its marked spellings, whose
    // suffixes the stemmer parts only where the vowels agree.
    satir(u"isiklar", true, true, u"ışığı gördü", true);
    satir(u"isiklar", false, true, u"ışığı gördü", false);
    satir(u"isiklar", true, true, u"isim listesi", false);
    satir(u"agaclari", true, true, u"Ağacın dalı", true);

    // Long texts, which are read a piece at a time from where the stem's
    // letters first stand: the word far in, across a piece's end, or only
    // before those letters' first place, which is another word's.
    const QString dolgu = QStringLiteral("taş yol ").repeated(40);
    const auto uzun = [](const char *ad, const QString &d, bool h, const QString &m, bool b) {
        QTest::newRow(ad) << d << h << true << m << b;
    };
    uzun("uzun: çok ileride", QStringLiteral("kitap"), false, dolgu.repeated(20) + QStringLiteral("kitabı"), true);
    uzun("uzun: parçanın sınırında", QStringLiteral("kitabı"), false,
         QStringLiteral("kitapçılar ") + QString(240, u'a') + QStringLiteral(" kitapları"), true);
    uzun("uzun: kesmeli sözcük sınırda", QStringLiteral("Ankara"), false, QString(250, u'a') + QStringLiteral(" Ankara'dan"), true);
    uzun("uzun: büyük harfle, başka sözcüğün harflerinden önce", QStringLiteral("kitabı"), false,
         QStringLiteral("KİTAPLAR ") + dolgu + QStringLiteral("kitapçılar"), true);
    uzun("uzun: yalnız başka bir sözcük", QStringLiteral("kitabı"), false,
         dolgu.repeated(5) + QStringLiteral("kitapçılar ") + dolgu, false);
    uzun("uzun: harfsiz, çok ileride", QStringLiteral("ağaçlar"), true, dolgu.repeated(20) + QStringLiteral("AGACI"), true);
    uzun("uzun: harfsiz, işaretli yazılışı ileride", QStringLiteral("isiklar"), true,
         QStringLiteral("isim ") + dolgu.repeated(20) + QStringLiteral("IŞIĞI"), true);
}

void SinaTurkceSozcukler::kipliDesen()
{
    QFETCH(QString, desen);
    QFETCH(bool, harfsiz);
    QFETCH(bool, ekleriyle);
    QFETCH(QString, metin);
    QFETCH(bool, bulur);
    const TurkceSozcukler::KipliDesen d(desen, {harfsiz, ekleriyle});
    QCOMPARE(d.Eslesir(metin), bulur);
    const QByteArray utf8 = metin.toUtf8();   // as the store reads bodies
    QCOMPARE(d.Eslesir(utf8.constData(), utf8.size()), bulur);
}

QTEST_GUILESS_MAIN(SinaTurkceSozcukler)
