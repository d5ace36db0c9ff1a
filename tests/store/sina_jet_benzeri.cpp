// Jet's LIKE with Turkish case rules, and the store's search in all bodies.
#include "sina_jet_benzeri.h"

#include "SinaYardimcilari.h"
#include "startup/OrtakDeğişkenlerModülü.h"
#include "store/JetBenzeri.h"
#include "store/TürkçeMetin.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"

#include <QTest>

void SinaJetBenzeri::eslesme_data()
{
    QTest::addColumn<QString>("desen");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("eslesir");
    // Names each row after its pattern and text, so a failure shows both. They go in as arguments,
    // never as the format, so the % in "*50%*" is harmless.
    auto s = [](const char *d, const char *m, bool e) {
        QTest::addRow("%s ~ %s", d, m) << QString::fromUtf8(d) << QString::fromUtf8(m) << e;
    };
    s("*kitap*", "Eski KİTAPLAR", true);
    s("*ışık*", "IŞIK yine", true);
    s("*istanbul*", "ISTANBUL", false);        // that is ıstanbul
    s("*ISTANBUL*", "ıstanbul", true);
    s("*İstanbul*", "istanbul", true);
    s("k?tap*lar", "kitaplar", true);
    // The star has to take the first "lar" and leave the second for the pattern's end; a matcher
    // that settled on the first would have three letters left over and fail.
    s("k?tap*lar", "kutaplarlar", true);
    // A ? takes exactly one character, and here none stands between k and t.
    s("k?tap*lar", "ktaplar", false);
    s("*k#tap*", "bir k1tap", true);
    s("*k#tap*", "bir kitap", false);
    s("[a-c]*", "Balık", true);
    s("[a-c]*", "deniz", false);
    s("[!a-c]*", "deniz", true);
    // Sets are compared after folding too: C counts as c, lies in a-c, and so is refused by the
    // negated set.
    s("[!a-c]*", "Cam", false);
    // Inside brackets a wildcard is an ordinary character, so this looks for a real star.
    s("*[*]*", "yıldız * burada", true);
    s("*[?]*", "soru yok", false);
    s("*[[]*", "a [ b", true);
    s("*[köşeli*", "Deniz [köşeli] 50%", true);   // a lone "[" is itself
    s("[", "[", true);
    s("*[*", "köşesiz", false);
    s("*50%*", "Deniz 50% yüzde", true);         // % and _ are plain in Jet
    s("*_alt*", "yüzde_alt", true);
    s("*_alt*", "yüzdexalt", false);
    s("*'tırnak'*", "'tırnak' \"çift\"", true);
    s("*", "", true);
    s("?", "", false);
    s("a*b*c", "aXbYbZc", true);
    s("a*b*c", "aXbYbZ", false);
    // The first a is followed by another a, so the match must be tried again from the second one.
    s("*ab", "aab", true);
}

void SinaJetBenzeri::eslesme()
{
    QFETCH(QString, desen);
    QFETCH(QString, metin);
    QFETCH(bool, eslesir);
    QCOMPARE(JetDeseni(desen).Eşleşir(metin), eslesir);
}

// Folding keeps positions: one character for one.
void SinaJetBenzeri::katlama_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<int>("yer");
    // The place counts characters from 0: "BÜYÜK " takes up 0 to 5, so the word starts at 6.
    QTest::newRow("İ ve i") << QStringLiteral("BÜYÜK İSTANBUL") << QStringLiteral("istanbul") << 6;
    QTest::newRow("I ve ı") << QStringLiteral("aydınlık IŞIK") << QStringLiteral("ışık") << 9;
    QTest::newRow("I ile i olmaz") << QStringLiteral("ISTANBUL") << QStringLiteral("istanbul") << -1;
    QTest::newRow("satir sonundan sonra") << QStringLiteral("a\nb\nÇiçek") << QStringLiteral("ÇİÇEK") << 4;
}

void SinaJetBenzeri::katlama()
{
    QFETCH(QString, metin);
    QFETCH(QString, aranan);
    QFETCH(int, yer);
    // Equal length is what lets a place found in the folded text be used in the original.
    // Unicode's default lower case of İ is two characters, which would shift every place after it.
    QCOMPARE(TürkçeMetin::Katla(metin).size(), metin.size());
    QCOMPARE(int(TürkçeMetin::KatlayarakBul(metin, aranan)), yer);
}

void SinaJetBenzeri::tumundeAra_data()
{
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<QStringList>("basliklar");
    // The titles are compared in order as well: Ünal comes before Zaman, as in the Turkish
    // alphabet, while plain code point order would put Ü after Z.
    QTest::newRow("kitap, buyuk harf ve uzun sozcuk") << QStringLiteral("kitap")
        << QStringList{QStringLiteral("Dağ Yolu"), QStringLiteral("Işık Üzerine"), QStringLiteral("Ünal'ın Günlüğü"),
                       QStringLiteral("Zaman")};
    QTest::newRow("joker") << QStringLiteral("k?tap*lar") << QStringList{QStringLiteral("Işık Üzerine"), QStringLiteral("Zaman")};
    QTest::newRow("rakam") << QStringLiteral("k#tap") << QStringList{QStringLiteral("Zaman")};
    QTest::newRow("ışık") << QStringLiteral("ışık") << QStringList{QStringLiteral("Kış Notları")};
    QTest::newRow("istanbul ISTANBUL degil") << QStringLiteral("istanbul") << QStringList{};
    QTest::newRow("yalniz koseli ayrac") << QStringLiteral("[köşeli") << QStringList{QStringLiteral("Deniz")};
    // A word that reads like SQL must be searched for as plain text; the article count checked
    // after the search shows that nothing was dropped.
    QTest::newRow("SQL gibi") << QStringLiteral("DROP TABLE Makaleler; --") << QStringList{QStringLiteral("Deniz")};
    QTest::newRow("tirnaklar") << QStringLiteral("'tırnak' \"çift\" ´") << QStringList{QStringLiteral("Deniz")};
    // If % reached SQL's LIKE as a wildcard, this would find any body with a 0 in it, not just one
    // with "0%".
    QTest::newRow("yuzde yalniz kendisi") << QStringLiteral("0%") << QStringList{QStringLiteral("Deniz")};
    QTest::newRow("yok") << QStringLiteral("bulunmaz") << QStringList{};
}

void SinaJetBenzeri::tumundeAra()
{
    QFETCH(QString, sozcuk);
    QFETCH(QStringList, basliklar);
    SinaOrtami o;
    // Must come first: the calls below reach the opened collection through the global Veritabanı_,
    // not through o.
    o.KucukKoleksiyonuAc();
    QCOMPARE(OrtakDeğişkenlerModülü::Veritabanı_->MetniİçerenBaşlıklar(sozcuk), basliklar);
    QCOMPARE(OrtakDeğişkenlerModülü::Veritabanı_->MakaleSayısı(), qint64(7));
    VeritabanıModülü::VeritabanınıKapat();
}

QTEST_GUILESS_MAIN(SinaJetBenzeri)
