// Text files in the encodings the two platforms write.
#include "sina_metin_dosyasi.h"

#include "base/Hata.h"
#include "text/KodSayfasi.h"
#include "text/MetinDosyasi.h"

#include <QTest>

void SinaMetinDosyasi::kodlamalar_data()
{
    QTest::addColumn<QByteArray>("bayt");
    QTest::addColumn<QString>("metin");
    const QString turkce = QStringLiteral("Işık ğüşiöç İĞÜŞÖÇ");
    QTest::newRow("utf8") << turkce.toUtf8() << turkce;
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF") + turkce.toUtf8() << turkce;
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : turkce) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTest::newRow("utf16 le") << le << turkce;
    QTest::newRow("utf16 be") << be << turkce;
    // cp1254: Ý=İ, Þ=Ş, ð=ğ, ý=ı, þ=ş.
    QTest::newRow("cp1254") << QByteArray("I\xfe\xfdk \xf0\xfc\xfei\xf6\xe7 \xdd\xd0\xdc\xde\xd6\xc7") << turkce;
    QTest::newRow("cp1254 kesme ve tirnak") << QByteArray("Ali\xb4nin \x93kitab\xfd\x94") << QStringLiteral("Ali´nin “kitabı”");
    QTest::newRow("crlf") << QByteArray("bir\r\niki\rüç\n") << QStringLiteral("bir\niki\n") + QString::fromLatin1("\xfc") + QStringLiteral("ç\n");
    QTest::newRow("sekme ve bosluk") << QByteArray("a\tb\xc2\xa0" "c") << QStringLiteral("a\tb\u00A0c");
    QTest::newRow("bos") << QByteArray() << QString();
    // A UTF-8 file with one byte of the code page left by another editor.
    QTest::newRow("utf8 icinde tek cp1254 bayti") << QByteArray("Işık ") + QByteArray("g\xfcne\xfe ") + QStringLiteral("ve ğüşiöç").toUtf8()
                                                  << QStringLiteral("Işık güneş ve ğüşiöç");
    QTest::newRow("utf16 le, isaretsiz") << le.mid(2) << turkce;
    QTest::newRow("utf16 be, isaretsiz") << be.mid(2) << turkce;
    // The other Turkish code pages, told apart by their letters; UTF-32
    // with its mark and without.
    const QString istanbul = QStringLiteral("İstanbul ışık ğüşiöç ĞÜŞÖÇ");
    QTest::newRow("cp857 (DOS)") << QByteArray("\x98stanbul \x8d\x9f\x8dk \xa7\x81\x9fi\x94\x87 \xa6\x9a\x9e\x99\x80") << istanbul;
    QTest::newRow("Mac Turkish") << QByteArray("\xdcstanbul \xdd\xdf\xddk \xdb\x9f\xdfi\x9a\x8d \xda\x86\xde\x85\x82") << istanbul;
    QTest::newRow("ISO-8859-3") << QByteArray("\xa9stanbul \xb9\xba\xb9k \xbb\xfc\xbai\xf6\xe7 \xab\xdc\xaa\xd6\xc7") << istanbul;
    QTest::newRow("ISO-8859-9") << QByteArray("\xddstanbul \xfd\xfe\xfdk \xf0\xfc\xfei\xf6\xe7 \xd0\xdc\xde\xd6\xc7") << istanbul;
    QByteArray le32("\xFF\xFE\0\0", 4), be32("\0\0\xFE\xFF", 4);
    for (QChar c : istanbul) {
        const char16_t u = c.unicode();
        le32.append(char(u & 0xFF)).append(char(u >> 8)).append('\0').append('\0');
        be32.append('\0').append('\0').append(char(u >> 8)).append(char(u & 0xFF));
    }
    QTest::newRow("utf32 le") << le32 << istanbul;
    QTest::newRow("utf32 be") << be32 << istanbul;
    QTest::newRow("utf32 le, isaretsiz") << le32.mid(4) << istanbul;
    QTest::newRow("utf32 be, isaretsiz") << be32.mid(4) << istanbul;
    // NULs at the end pad the file; they are not binary content.
    QTest::newRow("sonda NUL") << turkce.toUtf8() + QByteArray(1, '\0') << turkce;
    QTest::newRow("sonda birkac NUL") << turkce.toUtf8() + QByteArray(3, '\0') << turkce;
}

void SinaMetinDosyasi::kodlamalar()
{
    QFETCH(QByteArray, bayt);
    QFETCH(QString, metin);
    QCOMPARE(MetinDosyasi::Coz(bayt), metin);
}

void SinaMetinDosyasi::metinOlmayanDosya_data()
{
    QTest::addColumn<QByteArray>("bayt");
    QTest::newRow("nul") << QByteArray("metin\0ikili", 11);
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("utf16 icinde nul") << QByteArray("\xFF\xFE" "a\0\0\0", 6);
}

void SinaMetinDosyasi::metinOlmayanDosya()
{
    QFETCH(QByteArray, bayt);
    int numara = 0;
    try {
        MetinDosyasi::Coz(bayt);
    } catch (const Hata &h) {
        numara = h.Numara();
    }
    QCOMPARE(numara, MetinDosyasi::GecersizDosyaBicimi);
}

void SinaMetinDosyasi::kodSayfalari()
{
    QCOMPARE(KodSayfasi::KarakterKumesindenSayfa(162), 1254);
    QCOMPARE(KodSayfasi::Coz(QByteArray("\xc0\xe1"), 1251), QStringLiteral("Аб"));
    QByteArray b;
    QVERIFY(KodSayfasi::Kodla(QStringLiteral("Şişli"), 1254, b));
    QCOMPARE(b, QByteArray("\xdei\xfeli"));
    QVERIFY(!KodSayfasi::Kodla(QStringLiteral("Ж"), 1254, b));
}

// Letters that two code pages read equally well: the user is asked once a
// run, and the answer holds for the next such file; without anyone to
// ask, the likeliest is taken.
void SinaMetinDosyasi::kararsizKodSayfasi()
{
    const QByteArray belirsiz("a\x9f b");   // ş in DOS Turkish, ü in Mac Turkish
    QCOMPARE(MetinDosyasi::Coz(belirsiz), QStringLiteral("aş b"));
    int sorulan = 0;
    MetinDosyasi::SorucuKur([&](const QByteArray &veri) -> std::optional<int> {
        ++sorulan;
        if (veri != belirsiz)
            return std::nullopt;
        return 2;   // Mac
    });
    QCOMPARE(MetinDosyasi::Coz(belirsiz), QStringLiteral("aü b"));
    QCOMPARE(MetinDosyasi::Coz(QByteArray("\x9f!")), QStringLiteral("ü!"));
    QCOMPARE(sorulan, 1);
    // What the letters decide is not asked about.
    QCOMPARE(MetinDosyasi::Coz(QByteArray("\x98stanbul \x8d\x9f\x8dk")), QStringLiteral("İstanbul ışık"));
    QCOMPARE(sorulan, 1);
    MetinDosyasi::SorucuKur({});
    MetinDosyasi::OturumSeciminiUnut();
}

QTEST_GUILESS_MAIN(SinaMetinDosyasi)
