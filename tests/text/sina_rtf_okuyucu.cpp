// Reading RTF: the plain text must be exactly right, formats must follow
// the runs, and no input may crash or hang the reader.
#include "sina_rtf_okuyucu.h"

#include "text/RtfOkuyucu.h"
#include "text/RtfYazici.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Each row pairs raw RTF bytes with the exact text wanted. A \par ends a paragraph, but the last
// one adds no line break, so rows ending in \par expect text without a final newline.
void SinaRtfOkuyucu::duzMetin_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("metin");
    QTest::newRow("ansicpg1254 kacislari")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 Arial;}}I\\'fe\\'fdk \\'dd\\'f0ne\\par}")
        << QStringLiteral("Işık İğne");
    // With no \ansicpg, the font's charset alone picks the code page: 162 means 1254, where DE is
    // Ş and FE is ş.
    QTest::newRow("fcharset162, ansicpg yok")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset162 Times New Roman;}}\\f0 \\'de\\'fei\\'fe}")
        << QStringLiteral("Şşiş");
    // The same byte FE appears twice and must change meaning with the font: þ under charset 0, ş
    // under charset 162, although the document says 1252.
    QTest::newRow("yazi tipine gore sayfa")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset162 B;}}\\f0 \\'fe\\f1 \\'fe}")
        << QStringLiteral("þş");
    QTest::newRow("u ve uc atlama")
        << QByteArray("{\\rtf1\\uc1 \\u350?\\u305?k \\uc2\\u287\\'f0\\'f0a\\uc0\\u-3913 b}")
        << QStringLiteral("Şık ğa") + QChar(0xF0B7) + QStringLiteral("b");
    QTest::newRow("vekil cifti") << QByteArray("{\\rtf1\\u-10179?\\u-8704?}") << QString::fromUtf16(u"\U0001F600");
    QTest::newRow("alan sonucu kalir")
        << QByteArray("{\\rtf1 Bak: {\\field{\\*\\fldinst HYPERLINK \"http://ornek\"}{\\fldrslt adres}} son}")
        << QStringLiteral("Bak: adres son");
    // An unknown group marked \* is dropped whole, the nested {ic ice} included; only the text
    // after its own closing brace returns.
    QTest::newRow("metinsiz gruplar atlanir")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 X;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s0 Normal;}}"
                      "{\\info{\\title Başlık}{\\author Yazar}}{\\*\\generator Biri;}{\\header Üst}{\\footer Alt}"
                      "{\\pict\\pngblip 89504e47}{\\*\\bilinmeyen{ic ice}gizli}gorunen}")
        << QStringLiteral("gorunen");
    // One space after a control word is only its delimiter, so the double spaces after \rquote and
    // \rdblquote leave one real space in the text.
    QTest::newRow("ozel karakterler")
        << QByteArray("{\\rtf1 a\\tab b\\line c\\~d\\-e\\_f \\lquote x\\rquote  \\ldblquote y\\rdblquote  \\emdash\\endash\\bullet\\par}")
        << QStringLiteral("a\tb\nc\u00A0d\u00ADe\u2011f \u2018x\u2019 \u201Cy\u201D \u2014\u2013\u2022");
    // Each \cell ends a line and \row adds nothing of its own, so two cells give one break between
    // them and none at the end.
    QTest::newRow("tablo")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000 bir\\cell iki\\cell\\row}")
        << QStringLiteral("bir\niki");
    QTest::newRow("kacan parantez ve ters bolu") << QByteArray("{\\rtf1 \\{a\\}\\\\b}") << QStringLiteral("{a}\\b");
    // \bin3 takes the next three bytes raw, braces and all; the fourth brace is the one that
    // closes the group. Counting all four as braces would end the document before the b.
    QTest::newRow("bin atlanir") << QByteArray("{\\rtf1 a{\\*\\x\\bin3 }}}}b") + QByteArray("}") << QStringLiteral("ab");
    QTest::newRow("bin metin icinde") << QByteArray("{\\rtf1 a\\bin2 {}b}") << QStringLiteral("ab");
    // Bare CR and LF in the source are only layout, but a backslash right before a newline counts
    // as \par.
    QTest::newRow("satir sonlari yok sayilir") << QByteArray("{\\rtf1 bir\r\niki\\\npar}") << QStringLiteral("biriki\npar");
    // Only the last paragraph mark is dropped: two \par leave one newline.
    QTest::newRow("son paragraf isareti") << QByteArray("{\\rtf1 a\\par\\par}") << QStringLiteral("a\n");
    // List labels as rendered, once even where a writer gives them for old
    // and new readers; list fonts' bullets as the characters they show.
    QTest::newRow("liste numaralari")
        << QByteArray("{\\rtf1{\\listtext\\pard\\plain 1.\\tab}Bir\\par{\\listtext\\pard\\plain 2.\\tab}\\u304?ki\\par}")
        << QStringLiteral("1.\tBir\n2.\tİki");
    // The first paragraph has both label forms and must show "a)" once; the second has only
    // \pntext, which must then be used.
    QTest::newRow("listtext ve pntext birlikte")
        << QByteArray("{\\rtf1{\\listtext a)\\tab}{\\*\\pn\\pnlvlbody{\\pntxta )}}{\\pntext a)\\tab}Madde\\par{\\pntext b)\\tab}Sonraki\\par}")
        << QStringLiteral("a)\tMadde\nb)\tSonraki");
    // A label holding nothing but a tab is left out together with its tab, while a real label
    // keeps its own.
    QTest::newRow("bos liste etiketi")
        << QByteArray("{\\rtf1{\\listtext\\tab}Madde\\par{\\listtext 2.\\tab}Sonraki\\par}")
        << QStringLiteral("Madde\n2.\tSonraki");
    // Byte B7 in the Symbol font is a bullet and must come out as U+2022, not as the middle dot it
    // is in 1252 or 1254.
    QTest::newRow("Symbol imi")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}{\\listtext\\f1 \\'b7\\tab}Madde\\par}")
        << QStringLiteral("\u2022\tMadde");
    // Lists defined only in the list table, as AbiWord writes them: each
    // level numbered in its own way, the nested one with its own bullet,
    // the outer count going on after it.
    QTest::newRow("liste tablosu, listtext yok")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
                      "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
                      "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u9702 ?;}{\\levelnumbers;}}{\\listname ;}\\listid7}"
                      "{\\list{\\listlevel\\levelnfc2\\levelstartat1{\\leveltext\\'02\\'00);}}{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}\\listid9}}"
                      "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}{\\listoverride\\listid9\\ls2}}"
                      "\\pard\\ls1\\ilvl0 Bir\\par\\pard\\ls1\\ilvl0 \\u304?ki\\par\\pard\\ls1\\ilvl1 Alt\\par\\pard\\ls1\\ilvl0 \\u220?\\u231?\\par"
                      "\\pard\\ls2\\ilvl0 Roma\\par\\pard\\ls2\\ilvl0 Roma\\par\\pard\\ls2\\ilvl1 Madde\\par\\pard Son\\par}")
        << QStringLiteral("1.\tBir\n2.\tİki\n\u25E6\tAlt\n3.\tÜç\ni)\tRoma\nii)\tRoma\n\u2022\tMadde\nSon");
    // As AbiWord writes them: a \listtext of blanks where the label is the
    // list table's number, the bullet written out, the old \pn and
    // AbiWord's own \abilist beside. (LibreOffice shows its own ◦ for the
    // inner bullet; AbiWord writes • in the label and in the table.)
    {
        QFile abi(QStringLiteral(DERVANA_SINA_VERISI "/text/abiword/listeler.rtf"));
        abi.open(QIODevice::ReadOnly);
        QTest::newRow("AbiWord listeleri") << abi.readAll()
                                           << QStringLiteral("Giriş\n1.\tAşk\n2.\tUmut\n\u2022\tiç bir\n\u2022\tiç iki\n3.\tSon\nBitti\n\n\n");
    }
    // 61623 is F0B7 written without the minus sign. The font has no \fcharset2 here, so its name
    // has to mark it as a symbol font.
    QTest::newRow("OpenSymbol imi, u61623")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 OpenSymbol;}}{\\listtext\\f1 \\u61623?\\tab}Madde\\par}")
        << QStringLiteral("\u2022\tMadde");
    // The result depends on the font: A7 in Wingdings is a small square, F0B7 in Symbol a bullet.
    // Closing each group brings back the plain font for " son".
    QTest::newRow("Wingdings imi ve ozel alan kodu")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f2\\fcharset2 Wingdings;}{\\f1 Symbol;}}{\\f2 \\'a7}{\\f1\\u-3913?} son}")
        << QStringLiteral("\u25AA\u2022 son");
    // Notes after the body, each after its marker.
    QTest::newRow("dipnotlar")
        << QByteArray("{\\rtf1 Metin{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Not bir.} ve{\\super\\chftn}"
                      "{\\footnote\\ftnalt\\pard\\plain{\\super\\chftn} Not iki.\\par} son\\par}")
        << QStringLiteral("Metin1 ve2 son\n\n1 Not bir.\n2 Not iki.");
    // What the document does not show stays out; a text box's text is in.
    QTest::newRow("gizli metin") << QByteArray("{\\rtf1 a{\\v gizli }b\\v c\\v0 d\\plain e}") << QStringLiteral("abde");
    QTest::newRow("silinmis metin") << QByteArray("{\\rtf1 Silinen {\\deleted eski }kalan}") << QStringLiteral("Silinen kalan");
    // The box sits inside a \* group, so that mark must not hide \shptxt, while the shape's
    // property names and values stay out. No break is added before the box text; the one after it
    // is its own \par.
    QTest::newRow("metin kutusu")
        << QByteArray("{\\rtf1 \\u246?nce{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv 255}}{\\shptxt Kutudaki metin\\par}}}sonra}")
        << QStringLiteral("önceKutudaki metin\nsonra");
    // Breaks as LibreOffice shows them.
    QTest::newRow("paragraf basinda sayfa sonu") << QByteArray("{\\rtf1 bir\\par\\page iki\\par}") << QStringLiteral("bir\niki");
    // In mid-paragraph \page breaks the line itself; right after \par, as in the row above, it
    // must not add a second break.
    QTest::newRow("paragraf icinde sayfa sonu") << QByteArray("{\\rtf1 bir\\page iki}") << QStringLiteral("bir\niki");
    QTest::newRow("sutun sonu") << QByteArray("{\\rtf1 sol\\column sag}") << QStringLiteral("sol\nsag");
    // Both the nested table's properties and the \nonesttables fallback for older readers are
    // dropped, including the fallback's \par.
    QTest::newRow("ic ice tablo yedegi")
        << QByteArray("{\\rtf1 a{\\*\\nesttableprops\\trowd\\cellx500\\nestrow}{\\nonesttables\\par yedek\\par}c}")
        << QStringLiteral("ac");
    // The \clmrg cell is covered by the \clmgf cell before it, so its empty \cell gives no line;
    // otherwise the text would be "bir", an empty line, "uc".
    QTest::newRow("birlesik hucre")
        << QByteArray("{\\rtf1\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000 bir\\cell\\cell uc\\cell\\row}")
        << QStringLiteral("bir\nuc");
    // Other writers' forms.
    QTest::newRow("upr yalniz unicode dali") << QByteArray("{\\rtf1 {\\upr{ANSI}{\\*\\ud{Unicode}}} son}") << QStringLiteral("Unicode son");
    // RtfMi has to accept the mark as well, since duzMetin checks it before reading.
    QTest::newRow("utf8 imli rtf") << QByteArray("\xEF\xBB\xBF{\\rtf1 metin}") << QStringLiteral("metin");
}

void SinaRtfOkuyucu::duzMetin()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, metin);
    QVERIFY(RtfOkuyucu::RtfMi(rtf));
    QCOMPARE(RtfOkuyucu::Oku(rtf).DuzMetin(), metin);
}

namespace {

const QDir Fiksturler(QStringLiteral(DERVANA_SINA_VERISI "/text/rtf"));

// Gives an empty array for an unreadable file as well as for an empty one.
QByteArray DosyaIcerigi(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Every fixture with a stored LibreOffice text: LibreOffice ends each
// paragraph, the last one too, with a line break; our text has none after
// the last paragraph.
void SinaRtfOkuyucu::kahinMetni_data()
{
    QTest::addColumn<QString>("ad");
    const QStringList adlar = Fiksturler.entryList({QStringLiteral("*.txt")});
    // A wrong path or an emptied folder would give no rows to compare, so a minimum count turns
    // that into a failure.
    QVERIFY(adlar.size() >= 10);
    // The rows come from the .txt files, so an .rtf without a stored text is not compared here.
    // completeBaseName cuts only the last suffix, so the test can add .rtf or .txt to the same
    // name.
    for (const QString &ad : adlar)
        QTest::newRow(qPrintable(ad)) << QFileInfo(ad).completeBaseName();
}

void SinaRtfOkuyucu::kahinMetni()
{
    QFETCH(QString, ad);
    const QByteArray rtf = DosyaIcerigi(Fiksturler.filePath(ad + QStringLiteral(".rtf")));
    QVERIFY(RtfOkuyucu::RtfMi(rtf));
    QCOMPARE(RtfOkuyucu::Oku(rtf).DuzMetin() + QLatin1Char('\n'),
             QString::fromUtf8(DosyaIcerigi(Fiksturler.filePath(ad + QStringLiteral(".txt")))));
}

// The stored texts are LibreOffice's own; a file it cannot load has none.
void SinaRtfOkuyucu::kahinKendisi()
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice yok");
    // The script writes its texts here, so the stored ones are compared and never overwritten.
    QTemporaryDir cikti;
    QProcess p;
    p.start(QStringLiteral("bash"), {Fiksturler.filePath(QStringLiteral("kahin-uret.sh")), Fiksturler.path(), cikti.path()});
    // Allows four minutes, in milliseconds, for converting the whole folder.
    QVERIFY(p.waitForFinished(240000));
    QCOMPARE(p.exitCode(), 0);
    QDir yeni(cikti.path());
    // Comparing the name lists first catches a text that is missing or new; the loop below walks
    // only the new names.
    QCOMPARE(yeni.entryList({QStringLiteral("*.txt")}), Fiksturler.entryList({QStringLiteral("*.txt")}));
    for (const QString &ad : yeni.entryList({QStringLiteral("*.txt")}))
        QCOMPARE(DosyaIcerigi(yeni.filePath(ad)), DosyaIcerigi(Fiksturler.filePath(ad)));
}

void SinaRtfOkuyucu::bicimler()
{
    const QByteArray rtf("{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                         "\\f0\\fs24 d\\'fcz {\\b kal\\'fdn} {\\i\\cf1 e\\u287?ik} \\ul alt\\ulnone\\f1\\fs21\\cf2  son}");
    const RtfBelge b = RtfOkuyucu::Oku(rtf);
    QCOMPARE(b.DuzMetin(), QStringLiteral("düz kalın eğik alt son"));
    // The runs are "düz ", "kalın", " ", "eğik", " ", "alt" and " son": each change of format
    // starts a new run, even for a single space.
    QCOMPARE(b.parcalar.size(), size_t(7));
    QCOMPARE(b.parcalar[0].metin, QStringLiteral("düz "));
    QCOMPARE(b.parcalar[0].bicim.yaziTipi, QStringLiteral("Arial"));
    // \fs counts half points: 24 is 12 points, and the 21 further on is 10.5.
    QCOMPARE(b.parcalar[0].bicim.boyut, 12.0);
    QVERIFY(b.parcalar[1].bicim.kalin && !b.parcalar[2].bicim.kalin);
    // The closing brace must undo \b fully, so the space after the bold word equals the first run
    // in every format field.
    QCOMPARE(b.parcalar[2].bicim, b.parcalar[0].bicim);
    QVERIFY(b.parcalar[3].bicim.italik && b.parcalar[3].bicim.renkVar);
    QCOMPARE(b.parcalar[3].bicim.renk, 0x0000FFu);   // red, as 0x00BBGGRR
    QVERIFY(b.parcalar[5].bicim.altiCizili);
    QCOMPARE(b.parcalar[6].metin, QStringLiteral(" son"));
    QCOMPARE(b.parcalar[6].bicim.yaziTipi, QStringLiteral("Times New Roman"));
    QCOMPARE(b.parcalar[6].bicim.boyut, 10.5);
    // \cf2 is the blue entry; the empty entry before the first semicolon of the colour table is
    // number 0.
    QCOMPARE(b.parcalar[6].bicim.renk, 0xFF0000u);
}

// Damaged input must still yield the text read up to the damage, not an error.
void SinaRtfOkuyucu::bozukGirdi_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("metin");
    QTest::newRow("kapanmayan") << QByteArray("{\\rtf1\\ansicpg1254 yar\\'fd{\\b m") << QStringLiteral("yarım");
    // What follows the document's closing brace is not part of it.
    QTest::newRow("fazla kapanan") << QByteArray("{\\rtf1 a}}}} b}") << QStringLiteral("a");
    // An escape cut after one hex digit gives no character at all.
    QTest::newRow("kesik kacis") << QByteArray("{\\rtf1 a\\'f") << QStringLiteral("a");
    QTest::newRow("kesik denetim") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    QTest::newRow("dev sayilar") << QByteArray("{\\rtf1\\fs999999999999999999\\uc99999999999 a\\u99999999999999?b\\bin99999999999999}")
                                 << QStringLiteral("a") + QChar(0xFFFF);
    QTest::newRow("dev sozcuk") << QByteArray("{\\rtf1 \\") + QByteArray(5000, 'x') + QByteArray(" a}") << QStringLiteral("a");
    QTest::newRow("kesik dosya") << DosyaIcerigi(Fiksturler.filePath(QStringLiteral("kesik_dosya.rtf")))
                                 << QStringLiteral("Yarım kalan bir ya");
    // A negative length skips nothing, so the b after the delimiting space survives.
    QTest::newRow("eksi bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << QStringLiteral("ab");
}

void SinaRtfOkuyucu::bozukGirdi()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, metin);
    QCOMPARE(RtfOkuyucu::Oku(rtf).DuzMetin(), metin);
}

// Groups nested 100000 deep would exhaust the stack of a reader that calls itself for each brace.
// The second input never closes them, so the end of the data must also be handled at full depth.
void SinaRtfOkuyucu::cokDerinIcIce()
{
    const int derinlik = 100000;
    const QByteArray rtf = "{\\rtf1 " + QByteArray(derinlik, '{') + "derin" + QByteArray(derinlik, '}') + "}";
    QElapsedTimer t;
    t.start();
    QCOMPARE(RtfOkuyucu::Oku(rtf).DuzMetin(), QStringLiteral("derin"));
    QCOMPARE(RtfOkuyucu::Oku("{\\rtf1 " + QByteArray(derinlik, '{') + "yarim").DuzMetin(), QStringLiteral("yarim"));
    QVERIFY(!RtfOkuyucu::RtfMi("düz metin"));
}

// Writes a document and reads it back: text, run boundaries and formats must all survive. The runs
// hold braces and a backslash that need escaping, Cyrillic outside 1254, a surrogate pair and a
// font name with Turkish letters.
void SinaRtfOkuyucu::yaziciGidipGelir()
{
    RtfBicim duz;
    duz.yaziTipi = QStringLiteral("DejaVu Sans");
    duz.boyut = 11;
    RtfBicim kalinKirmizi = duz;
    kalinKirmizi.kalin = true;
    kalinKirmizi.renkVar = true;
    kalinKirmizi.renk = 0x0000FF;
    RtfBicim baska = duz;
    baska.yaziTipi = QStringLiteral("Çağ Yazısı");
    baska.boyut = 10.5;
    baska.italik = true;
    RtfBelge belge;
    belge.parcalar = {{QStringLiteral("Işık, ğüşiöç İĞÜŞÖÇ {a} \\ ´ “tırnak”\n"), duz},
                      {QStringLiteral("kalın\tkırmızı"), kalinKirmizi},
                      {QStringLiteral(" Жж ") + QString::fromUtf16(u"\U0001F600") + QStringLiteral("\n\nson"), baska}};
    const QByteArray rtf = RtfYazici::Yaz(belge);
    // The cast matters: where char is signed, a byte of 80 or above is negative and would pass the
    // comparison.
    for (const char c : rtf)
        QVERIFY(uchar(c) < 0x80);   // plain 7-bit RTF
    const RtfBelge geri = RtfOkuyucu::Oku(rtf);
    QCOMPARE(geri.DuzMetin(), belge.DuzMetin());
    // Equal counts are needed before the loop, which indexes both lists by the same number.
    QCOMPARE(geri.parcalar.size(), belge.parcalar.size());
    for (size_t i = 0; i < belge.parcalar.size(); ++i) {
        QCOMPARE(geri.parcalar[i].metin, belge.parcalar[i].metin);
        QCOMPARE(geri.parcalar[i].bicim, belge.parcalar[i].bicim);
    }
    // The font table must also name the Turkish charset, which a reader can use to choose code
    // page 1254.
    QVERIFY(rtf.contains("\\fcharset162"));
}

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(SinaRtfOkuyucu)
