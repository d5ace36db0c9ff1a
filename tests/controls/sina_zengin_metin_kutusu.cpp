// The article text box: positions across line breaks, formats, RTF in and
// out, files, typed-character rules, events and printing.
#include "sina_zengin_metin_kutusu.h"

#include "controls/Renkler.h"
#include "controls/TusKurallari.h"
#include "controls/ZenginMetinKutusu.h"
#include "SinaYardimcilari.h"
#include "text/RtfOkuyucu.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// A failed open marks the test as failed but returns only from this helper, so the caller runs on.
void Yaz(const QString &yol, const QByteArray &veri)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

// A file that cannot be opened reads as empty, so a missing output shows up as a failed comparison
// in the caller.
QByteArray Oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The macro must expand to a string literal, because it is joined to the path behind it at compile
// time.
const QString Fiksturler = QStringLiteral(DERVANA_SINA_VERISI "/text/rtf/");

// Capitals under Turkish rules, the apostrophe as an acute accent, 'x'
// swallowed, Enter as Tab: enough to show every kind of change.
char32_t OrnekKural(char32_t c)
{
    if (c == 'x')
        return TusKurallari::Yut;
    if (c == TusKurallari::Enter)
        return TusKurallari::Sekme;
    if (c == '\'')
        return U'´';
    // This has to come before toUpper, which follows no locale and would turn 'i' into a dotless
    // 'I'.
    if (c == 'i')
        return U'İ';
    if (c == U'ı')
        return 'I';
    return QChar::toUpper(c);
}

} // namespace

// A position found in Text() selects the same characters in the box.
void SinaZenginMetinKutusu::konumlar_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("aranan");
    QTest::newRow("tek satir") << QStringLiteral("Işık ve gölge") << QStringLiteral("gölge");
    QTest::newRow("ikinci satir") << QStringLiteral("bir\niki üç\nsöz") << QStringLiteral("üç");
    // Each empty line counts as one position: two breaks, "baş" and three more breaks put "söz" at
    // 8.
    QTest::newRow("bos satirlardan sonra") << QStringLiteral("\n\nbaş\n\n\nsöz son") << QStringLiteral("söz");
    QTest::newRow("satir sonunu asan") << QStringLiteral("ilk satır\nikinci") << QStringLiteral("satır\niki");
    // Positions count UTF-16 units. The emoji takes two, so "hedef" starts at 5; counting whole
    // characters would give 4 and select from the line break.
    QTest::newRow("vekil ciftinden sonra") << QString::fromUtf16(u"a\U0001F600b\nhedef") << QStringLiteral("hedef");
    // QTextDocument's plain text turns a no-break space into an ordinary one, so this row shows
    // that Text() keeps the two apart.
    QTest::newRow("sekme ve bolunmez bosluk") << QStringLiteral("a\tb\u00A0c\nd\u00A0hedef") << QStringLiteral("hedef");
    QTest::newRow("en sonda") << QStringLiteral("bir\niki\nson") << QStringLiteral("son");
}

void SinaZenginMetinKutusu::konumlar()
{
    QFETCH(QString, metin);
    QFETCH(QString, aranan);
    ZenginMetinKutusu kutu;
    kutu.TextAyarla(metin);
    QCOMPARE(kutu.Text(), metin);
    const int yer = int(kutu.Text().indexOf(aranan));
    QVERIFY(yer >= 0);
    // Setting the start collapses the selection to a caret, which is why the start is always set
    // before the length here.
    kutu.SelStartAyarla(yer);
    QCOMPARE(kutu.SelLength(), 0);
    kutu.SelLengthAyarla(int(aranan.size()));
    QCOMPARE(kutu.SelStart(), yer);
    QCOMPARE(kutu.SelLength(), int(aranan.size()));
    QCOMPARE(kutu.SelText(), aranan);
    // Colours hold red in the lowest byte, so 0x0000FF is pure red.
    kutu.SelColorAyarla(0x0000FF);
    // Only the chosen characters changed colour.
    kutu.SelStartAyarla(yer);
    kutu.SelLengthAyarla(1);
    QCOMPARE(kutu.SelColor(), 0x0000FFu);
    // The letter just before the match must have kept its colour; a match at 0 would have no such
    // letter.
    if (yer > 0) {
        kutu.SelStartAyarla(yer - 1);
        kutu.SelLengthAyarla(1);
        QVERIFY(kutu.SelColor() != 0x0000FFu);
    }
}

// The text comes out as it went in; line breaks in any form are one "\n".
void SinaZenginMetinKutusu::metinOldugu_data()
{
    QTest::addColumn<QString>("giren");
    QTest::addColumn<QString>("cikan");
    // The pair counts as one break, not two, so six characters go in and four come out.
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\nb\n");
    QTest::newRow("yalniz CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
    QTest::newRow("ozel karakterler") << QStringLiteral("\u00A0\t\u00AD\u2011´'\"\\%_*?")
                                      << QStringLiteral("\u00A0\t\u00AD\u2011´'\"\\%_*?");
    QTest::newRow("bos") << QString() << QString();
}

void SinaZenginMetinKutusu::metinOldugu()
{
    QFETCH(QString, giren);
    QFETCH(QString, cikan);
    ZenginMetinKutusu kutu;
    // Text already in the box shows that the next call replaces it, also when the new text is
    // empty.
    kutu.TextAyarla(QStringLiteral("eski metin"));
    kutu.TextAyarla(giren);
    QCOMPARE(kutu.Text(), cikan);
    kutu.SelStartAyarla(0);
    // A length ten past the end is cut at the end of the text instead of failing or being ignored.
    kutu.SelLengthAyarla(int(cikan.size()) + 10);
    QCOMPARE(kutu.SelText(), cikan);
}

void SinaZenginMetinKutusu::secimBicimi()
{
    ZenginMetinKutusu kutu;
    kutu.TextAyarla(QStringLiteral("düz kalın düz"));
    QCOMPARE(kutu.SelText(), QString());
    QCOMPARE(kutu.SelColor(), 0x000000u);
    QVERIFY(!kutu.SelBold());
    // Letters 4 to 8 are "kalın". Below, caret position 6 lies inside that word and 12 inside the
    // last "düz".
    kutu.SelStartAyarla(4);
    kutu.SelLengthAyarla(5);
    kutu.SelBoldAyarla(true);
    kutu.SelColorAyarla(0x0000FF);
    QVERIFY(kutu.SelBold());
    // Without a selection the caret's format is read: after a bold letter.
    kutu.SelStartAyarla(6);
    QVERIFY(kutu.SelBold());
    QCOMPARE(kutu.SelColor(), 0x0000FFu);
    kutu.SelStartAyarla(12);
    QVERIFY(!kutu.SelBold());
    // Black and not bold again over everything, as the browser resets it.
    kutu.SelStartAyarla(0);
    kutu.SelLengthAyarla(int(kutu.Text().size()));
    kutu.SelColorAyarla(0);
    kutu.SelBoldAyarla(false);
    kutu.SelStartAyarla(6);
    QVERIFY(!kutu.SelBold());
    QCOMPARE(kutu.SelColor(), 0u);
}

void SinaZenginMetinKutusu::kutununYaziTipi()
{
    ZenginMetinKutusu kutu;
    kutu.YaziTipiAdiAyarla(QStringLiteral("DejaVu Serif"));
    kutu.YaziBoyutuAyarla(10.5);
    kutu.TextAyarla(QStringLiteral("metin"));
    try {
        // The size must be refused by an exception; if the call returns, QFAIL ends the test. The
        // size of 10.5 set before has to survive the refusal, as the RTF check below shows.
        kutu.YaziBoyutuAyarla(0);
        QFAIL("sıfır boyut kabul edildi");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), HataNumarasi::GecersizOzellikDegeri);
    }
    kutu.KalinAyarla(true);
    kutu.ItalikAyarla(true);
    kutu.AltiCiziliAyarla(true);
    // The new text takes the format at the caret.
    kutu.TextAyarla(QStringLiteral("yeni metin"));
    // The RTF is parsed back instead of being compared as text, so the check depends on what it
    // says and not on how it is spelt.
    const RtfBelge belge = RtfOkuyucu::Oku(kutu.TextRTF());
    QCOMPARE(belge.DuzMetin(), QStringLiteral("yeni metin"));
    // Text in a single format has to come back as one run, which also lets the checks below look
    // at the first run alone.
    QCOMPARE(belge.parcalar.size(), size_t(1));
    const RtfBicim b = belge.parcalar[0].bicim;
    QCOMPARE(b.yaziTipi, QStringLiteral("DejaVu Serif"));
    // RTF gives font sizes in half points, so 10.5 is written as 21 and comes back exactly.
    QCOMPARE(b.boyut, 10.5);
    QVERIFY(b.kalin && b.italik && b.altiCizili);
}

void SinaZenginMetinKutusu::rtfGidipGelir()
{
    ZenginMetinKutusu kutu;
    kutu.YaziTipiAdiAyarla(QStringLiteral("DejaVu Sans"));
    kutu.YaziBoyutuAyarla(12);
    // Braces and backslashes are RTF's own syntax and must be escaped on the way out. The Turkish
    // letters, the empty line and the final break must survive as well.
    const QString metin = QStringLiteral("Işık ğüşiöç İĞÜŞÖÇ\n{süslü} \\ters\\ ´tırnak´\n\nkırmızı kalın son\n");
    kutu.TextAyarla(metin);
    const int yer = int(metin.indexOf(QStringLiteral("kırmızı")));
    kutu.SelStartAyarla(yer);
    kutu.SelLengthAyarla(7);
    kutu.SelColorAyarla(0x0000FF);
    // "kırmızı" has seven letters and a space follows it, so "kalın" begins eight after it.
    kutu.SelStartAyarla(yer + 8);
    kutu.SelLengthAyarla(5);
    kutu.SelBoldAyarla(true);
    const RtfBelge geri = RtfOkuyucu::Oku(kutu.TextRTF());
    QCOMPARE(geri.DuzMetin(), metin);
    QString kirmizi, kalin;
    // The matching runs are joined before comparing, so the test fixes which letters are red or
    // bold and not into how many runs the writer splits them.
    for (const RtfParca &p : geri.parcalar) {
        if (p.bicim.renkVar && p.bicim.renk == 0x0000FF)
            kirmizi += p.metin;
        if (p.bicim.kalin)
            kalin += p.metin;
        QCOMPARE(p.bicim.yaziTipi, QStringLiteral("DejaVu Sans"));
    }
    QCOMPARE(kirmizi, QStringLiteral("kırmızı"));
    QCOMPARE(kalin, QStringLiteral("kalın"));
}

// The writer's RTF is read by a real word processor.
void SinaZenginMetinKutusu::rtfLibreOfficeOkur()
{
    // Without the program there is nothing to read the file with, so the test is skipped and not
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice yok");
    SinaOrtami ortam;
    ZenginMetinKutusu kutu;
    const QString metin = QStringLiteral("Çağlayan Şükrü “Ölçü” – İğde\tıhlamur\n\nson satır ") + QString::fromUtf16(u"\U0001F600");
    kutu.TextAyarla(metin);
    kutu.SelStartAyarla(0);
    // The first eight letters are "Çağlayan", so the file holds a change of format as well as
    // plain text.
    kutu.SelLengthAyarla(8);
    kutu.SelBoldAyarla(true);
    // Opening a file for writing does not create its folder, so the folder has to exist first.
    QDir().mkpath(ortam.Yol(QStringLiteral("rtf")));
    Yaz(ortam.Yol(QStringLiteral("rtf/bizim.rtf")), kutu.TextRTF());
    // The script takes the folder of RTF files and the folder for its results. They differ here,
    // so bizim.txt is read from the outer folder below.
    QCOMPARE(QProcess::execute(QStringLiteral("bash"), {Fiksturler + QStringLiteral("kahin-uret.sh"),
                                                        ortam.Yol(QStringLiteral("rtf")), ortam.Klasor()}), 0);
    // The converted text ends with one line break more than the box's text.
    QCOMPARE(QString::fromUtf8(Oku(ortam.Yol(QStringLiteral("bizim.txt")))), metin + QLatin1Char('\n'));
}

void SinaZenginMetinKutusu::dosyaYukle_data()
{
    QTest::addColumn<QByteArray>("veri");
    QTest::addColumn<QString>("metin");
    QTest::newRow("utf-8") << QByteArray("Işık\r\nsöz") << QStringLiteral("Işık\nsöz");
    // These bytes are not valid UTF-8, so the text has to be read as Windows-1254, where FE is ş,
    // FD is ı and F6 is ö. The lone CR must still become a line break.
    QTest::newRow("cp1254") << QByteArray("I\xFE\xFDk\rs\xF6z") << QStringLiteral("Işık\nsöz");
    // The length is given because the data holds zero bytes, at the first of which a plain C
    // string would end: two bytes of byte order mark and four letters of two bytes make 10.
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE" "I\x00\x5F\x01\x31\x01k\x00", 10) << QStringLiteral("Işık");
    QTest::newRow("rtf") << Oku(Fiksturler + QStringLiteral("cp1254_kacislar.rtf"))
                         << QStringLiteral("Işık İğne ve Çınarı\nÖğleğin üstü, İşçi mühendisin gözü.");
}

void SinaZenginMetinKutusu::dosyaYukle()
{
    QFETCH(QByteArray, veri);
    QFETCH(QString, metin);
    SinaOrtami ortam;
    // The name has no extension, so the kind of file and its encoding can be told only from the
    // content.
    Yaz(ortam.Yol(QStringLiteral("dosya")), veri);
    ZenginMetinKutusu kutu;
    kutu.TextAyarla(QStringLiteral("önceki"));
    kutu.LoadFile(ortam.Yol(QStringLiteral("dosya")));
    QCOMPARE(kutu.Text(), metin);
}

// A file that cannot be read leaves the box as it was.
void SinaZenginMetinKutusu::dosyaYuklenemez_data()
{
    QTest::addColumn<QByteArray>("veri");
    // Here too the length keeps the zero byte in the data: 3 letters, 3 control bytes and 6 more
    // characters make 12. That zero byte is what sets this row apart from ordinary text.
    QTest::newRow("ikili") << QByteArray("ELF\x00\x01\x02 metin", 12);
    // Empty data means that no file is written, so this row tests a missing path and not an empty
    // file.
    QTest::newRow("yok") << QByteArray();
}

void SinaZenginMetinKutusu::dosyaYuklenemez()
{
    QFETCH(QByteArray, veri);
    SinaOrtami ortam;
    if (!veri.isEmpty())
        Yaz(ortam.Yol(QStringLiteral("dosya")), veri);
    ZenginMetinKutusu kutu;
    kutu.TextAyarla(QStringLiteral("önceki\nmetin"));
    // The load has to fail by throwing Hata, and before the old text is touched, as the next check
    // shows.
    QVERIFY_THROWS_EXCEPTION(Hata, kutu.LoadFile(ortam.Yol(QStringLiteral("dosya"))));
    QCOMPARE(kutu.Text(), QStringLiteral("önceki\nmetin"));
}

void SinaZenginMetinKutusu::buyukMetin()
{
    SinaOrtami ortam;
    QByteArray satir = "Uzun bir makalenin bir satırı, ğüşiöç.\n";
    QByteArray veri;
    // The loop stops at the first size of 50 million or more, so it can overshoot by less than one
    // line; the extra line of space avoids a reallocation.
    veri.reserve(50 * 1000 * 1000 + satir.size());
    while (veri.size() < 50 * 1000 * 1000)
        veri += satir;
    Yaz(ortam.Yol(QStringLiteral("buyuk.txt")), veri);
    ZenginMetinKutusu kutu;
    kutu.resize(600, 400);
    // The box is shown before loading, so the large text goes into a visible widget and not just
    // into an idle document.
    kutu.show();
    kutu.LoadFile(ortam.Yol(QStringLiteral("buyuk.txt")));
    // Both sides are counted in UTF-16 units, as the byte count of the file is larger than its
    // letter count.
    QCOMPARE(kutu.Text().size(), QString::fromUtf8(veri).size());
    QVERIFY(kutu.Text().endsWith(QStringLiteral("ğüşiöç.\n")));
}

namespace {

// A window with the box under test and a line edit after it.
struct KuralPenceresi {
    // The name picks which box is built, anything but "satir" and "liste" giving the rich text
    // box. Just one of the three typed pointers is set, and kutu points to the same widget.
    // Without kuralli the box gets no key rule.
    explicit KuralPenceresi(const QString &tur, bool kuralli = true)
    {
        // Adding the widgets to this layout makes them children of the window, which deletes them;
        // the pointers below own nothing.
        auto *yerlesim = new QVBoxLayout(&pencere);
        if (tur == QLatin1String("satir")) {
            satir = new QLineEdit;
            kutu = satir;
        } else if (tur == QLatin1String("liste")) {
            liste = new QComboBox;
            liste->setEditable(true);
            kutu = liste;
        } else {
            zengin = new ZenginMetinKutusu;
            kutu = zengin;
        }
        yerlesim->addWidget(kutu);
        // Coming after the box in the tab order, this edit is where the focus lands when Enter
        // acts as Tab.
        sonraki = new QLineEdit;
        yerlesim->addWidget(sonraki);
        if (kuralli)
            TusKurallari::Kur(kutu, OrnekKural);
        pencere.show();
        // A widget gets the keyboard focus only in the active window, so the window is activated
        // before setFocus.
        QApplication::setActiveWindow(&pencere);
        kutu->setFocus();
    }
    QString Metin() const
    {
        // The pointer that is not null tells which kind was built; the rich text box is what
        // remains when the other two are null.
        return satir ? satir->text() : liste ? liste->currentText() : zengin->Text();
    }
    QWidget pencere;
    QWidget *kutu = nullptr;
    QLineEdit *satir = nullptr;
    QComboBox *liste = nullptr;
    ZenginMetinKutusu *zengin = nullptr;
    QLineEdit *sonraki = nullptr;
};

// Each character goes as its own key event, carried as text with no key code, so letters outside
// ASCII arrive as they are. It works by UTF-16 unit, so a character made of two would be split.
void TusaBas(QWidget *hedef, const QString &metin)
{
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, hedef, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// An input method commits its text to the focused object.
void GirdiYontemi(const QString &metin)
{
    QInputMethodEvent olay;
    olay.setCommitString(metin);
    // Offscreen there may be no focus window; the focus widget is the same.
    QObject *hedef = QApplication::focusObject() ? QApplication::focusObject() : QApplication::focusWidget();
    QVERIFY(hedef);
    QApplication::sendEvent(hedef, &olay);
}

} // namespace

// Each kind of box is tested by both ways text can arrive, since an input method sends no key
// events and a rule applied to keys alone would miss it.
void SinaZenginMetinKutusu::tusKurallari_data()
{
    QTest::addColumn<QString>("tur");
    QTest::addColumn<bool>("girdiYontemi");
    for (const char *tur : {"satir", "liste", "zengin"}) {
        QTest::addRow("%s, tuslar", tur) << QString::fromLatin1(tur) << false;
        QTest::addRow("%s, girdi yontemi", tur) << QString::fromLatin1(tur) << true;
    }
}

void SinaZenginMetinKutusu::tusKurallari()
{
    QFETCH(QString, tur);
    QFETCH(bool, girdiYontemi);
    KuralPenceresi p(tur);
    QTRY_VERIFY(p.kutu->hasFocus());
    const QString yazilan = QStringLiteral("ılık xiş'çü");
    if (girdiYontemi) {
        // Two commits, "ılık" and the rest, show that a commit of several letters is changed
        // letter by letter and that the next one goes in after it.
        GirdiYontemi(yazilan.left(4));
        GirdiYontemi(yazilan.mid(4));
    } else {
        TusaBas(p.kutu, yazilan);
    }
    QCOMPARE(p.Metin(), QStringLiteral("ILIK İŞ´ÇÜ"));
}

void SinaZenginMetinKutusu::enterSekmeOlur_data()
{
    QTest::addColumn<QString>("tur");
    QTest::newRow("satir") << QStringLiteral("satir");
    QTest::newRow("liste") << QStringLiteral("liste");
    QTest::newRow("zengin") << QStringLiteral("zengin");
}

void SinaZenginMetinKutusu::enterSekmeOlur()
{
    QFETCH(QString, tur);
    KuralPenceresi p(tur);
    QTRY_VERIFY(p.kutu->hasFocus());
    TusaBas(p.kutu, QStringLiteral("a"));
    // The rule turns Enter into Tab, which must move the focus and leave no character: the text
    // stays "A", the typed letter in capitals, with neither a break nor a tab after it.
    QTest::keyClick(p.kutu, Qt::Key_Return);
    QTRY_VERIFY(p.sonraki->hasFocus());
    QCOMPARE(p.Metin(), QStringLiteral("A"));
}

void SinaZenginMetinKutusu::yapistirmayaKuralYok()
{
    for (const char *tur : {"satir", "liste", "zengin"}) {
        KuralPenceresi p(QString::fromLatin1(tur));
        // The text holds letters the rule would change and one it would swallow, so a single rule
        // applied to pasted text would show.
        QApplication::clipboard()->setText(QStringLiteral("ılık x'i"));
        if (p.satir)
            p.satir->paste();
        else if (p.liste)
            p.liste->lineEdit()->paste();
        else
            p.zengin->paste();
        QCOMPARE(p.Metin(), QStringLiteral("ılık x'i"));
    }
}

void SinaZenginMetinKutusu::olaylar()
{
    QStringList olaylar;   // outlives the window, whose closing still reports
    KuralPenceresi p(QStringLiteral("zengin"), false);
    ZenginMetinKutusu *kutu = p.zengin;
    // The box took the focus when the window was built. Moving it away before connecting lets the
    // first recorded event be the one caused below.
    p.sonraki->setFocus();
    QObject::connect(kutu, &ZenginMetinKutusu::OdakAlindi, [&] { olaylar << QStringLiteral("aldı"); });
    QObject::connect(kutu, &ZenginMetinKutusu::OdakKaybedildi, [&] { olaylar << QStringLiteral("kaybetti"); });
    QObject::connect(kutu, &ZenginMetinKutusu::FareBirakildi, [&](int d) { olaylar << QString::number(d); });
    kutu->setFocus();
    QTRY_COMPARE(olaylar, QStringList{QStringLiteral("aldı")});
    p.sonraki->setFocus();
    QTRY_COMPARE(olaylar.size(), 2);
    QCOMPARE(olaylar.last(), QStringLiteral("kaybetti"));
    olaylar.clear();
    for (const Qt::MouseButton d : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(kutu->viewport(), d, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(kutu->viewport(), d, Qt::NoModifier, QPoint(10, 10));
    }
    // The clicks may move the focus too, so focus reports are dropped and only the button numbers
    // are compared.
    olaylar.removeAll(QStringLiteral("aldı"));
    olaylar.removeAll(QStringLiteral("kaybetti"));
    // These are Qt's own button values: left 1, right 2, middle 4.
    QCOMPARE(olaylar, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
}

void SinaZenginMetinKutusu::saltOkunurVeKapali()
{
    KuralPenceresi p(QStringLiteral("zengin"), false);
    ZenginMetinKutusu *kutu = p.zengin;
    kutu->TextAyarla(QStringLiteral("değişmez"));
    kutu->SaltOkunurAyarla(true);
    QTRY_VERIFY(kutu->hasFocus());
    TusaBas(kutu, QStringLiteral("ab"));
    // Shift and End must still select in a read-only box, so its text can be copied although
    // typing does nothing.
    QTest::keyClick(kutu, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(kutu->Text(), QStringLiteral("değişmez"));
    QCOMPARE(kutu->SelText(), QStringLiteral("değişmez"));
    // The focus goes elsewhere first, so the last check shows that a disabled box refuses to take
    // it and not merely that it lost it.
    p.sonraki->setFocus();
    kutu->setEnabled(false);
    kutu->setFocus();
    QVERIFY(!kutu->hasFocus());
}

void SinaZenginMetinKutusu::renkler()
{
    const QPalette palet = QApplication::palette();
    // With the top bit set the number names a system colour and is looked up in the palette;
    // without it the number is the colour itself.
    QCOMPARE(Renkler::Renk(0x8000000F), palet.color(QPalette::Button));
    QCOMPARE(Renkler::Renk(0x80000012), palet.color(QPalette::ButtonText));
    QCOMPARE(Renkler::Renk(0x80000005), palet.color(QPalette::Base));
    // Red is the lowest byte and blue the highest: 0x404080 splits into blue 40, green 40 and red
    // 80.
    QCOMPARE(Renkler::Renk(0x404080), QColor(0x80, 0x40, 0x40));
    QCOMPARE(Renkler::Deger(QColor(0, 0, 255)), 0xFF0000u);
    ZenginMetinKutusu kutu;
    kutu.ZeminRengiAyarla(0x8000000F);
    QCOMPARE(kutu.palette().color(QPalette::Base), palet.color(QPalette::Button));
    kutu.ZeminRengiAyarla(0xC0FFFF);
    QCOMPARE(kutu.palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
}

void SinaZenginMetinKutusu::yazdir_data()
{
    QTest::addColumn<bool>("secimli");
    QTest::addColumn<bool>("paragraflar");
    QTest::addColumn<int>("cozunurluk");
    // A resolution of 0 leaves the printer's own setting in place.
    QTest::newRow("hepsi") << false << false << 0;
    QTest::newRow("secim") << true << false << 0;
    // Long paragraphs wrap over page edges: no line may be on two pages,
    // whatever the printer's resolution puts at the edge.
    for (int dpi : {72, 300, 600, 1200})
        QTest::addRow("sayfalara tasan paragraflar, %d dpi", dpi) << false << true << dpi;
}

// Printed through a PDF printer and read back: the text and nothing else.
void SinaZenginMetinKutusu::yazdir()
{
    QFETCH(bool, secimli);
    QFETCH(bool, paragraflar);
    QFETCH(int, cozunurluk);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext yok");
    SinaOrtami ortam;
    QStringList satirlar;
    const QStringList sozler = {QStringLiteral("elma"), QStringLiteral("armut"), QStringLiteral("şeftali"),
                                QStringLiteral("üzüm"), QStringLiteral("incir")};
    if (paragraflar) {
        // Every word once, spelt in letters that make no ligature: a
        // repeated line shows as a repeated word.
        const QString harf = QStringLiteral("abcdeghjkmnoprstuvyz");
        for (int p = 0; p < 4; ++p) {
            QStringList sozcukler;
            for (int i = 0; i < 700; ++i) {
                const int n = p * 700 + i;
                // The number is written with three letters in base 20, which stays unique up to
                // 8000, and 2800 are used. For p = 1 and i = 0, n is 700: 700 / 400 is 1 (b), 35 %
                // 20 is 15 (t) and 700 % 20 is 0 (a), giving "btaça".
                sozcukler << QString(harf[n / 400 % 20]) + harf[n / 20 % 20] + harf[n % 20] + QStringLiteral("ça");
            }
            satirlar << sozcukler.join(QLatin1Char(' '));
        }
    } else {
        // The lines are not numbered, because the check below takes any digit in the output for
        // something the box did not contain, such as a page number. They are enough to need a
        // second page.
        for (int i = 0; i < 160; ++i)
            satirlar << QStringLiteral("Satır ") + sozler[i % 5] + QStringLiteral(" ve ") + sozler[(i / 5) % 5];
    }
    ZenginMetinKutusu kutu;
    kutu.YaziTipiAdiAyarla(QStringLiteral("DejaVu Sans"));
    kutu.YaziBoyutuAyarla(12);
    kutu.TextAyarla(satirlar.join(QLatin1Char('\n')));
    QString beklenen = kutu.Text();
    if (secimli) {
        // The selection starts inside the second line and ends inside the third, so whole lines
        // printed in place of the chosen characters would fail the comparison.
        beklenen = QStringLiteral("armut ve elma\nSatır şeftali");
        kutu.SelStartAyarla(int(kutu.Text().indexOf(beklenen)));
        kutu.SelLengthAyarla(int(beklenen.size()));
    }
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    if (cozunurluk > 0)
        yazici.setResolution(cozunurluk);
    yazici.setOutputFileName(ortam.Yol(QStringLiteral("cikti.pdf")));
    kutu.SelPrint(yazici);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {ortam.Yol(QStringLiteral("cikti.pdf")), QStringLiteral("-")});
    QVERIFY(p.waitForFinished());
    const QString cikti = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so the empty piece after the last one is skipped.
    const QStringList sayfalar = cikti.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // The full text must need more than one page, or page breaks would go untested; the selection
    // must not.
    QCOMPARE(sayfalar.size() > 1, !secimli);
    QString butun;
    for (const QString &s : sayfalar)
        butun += s.trimmed() + QLatin1Char('\n');
    QVERIFY2(!butun.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(butun.left(300)));
    if (paragraflar) {
        // The text is wrapped into lines on paper; the words are what count.
        const QStringList basilan = butun.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Comparing the words in order catches a line printed on two pages as repeated words and a
        // line lost at a page edge as missing ones.
        QCOMPARE(basilan, beklenen.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
        return;
    }
    QCOMPARE(butun.trimmed(), beklenen);
}

// A view holds a long paragraph in pieces; the text, positions, the
// selection and what is copied are those of the paragraph as given.
void SinaZenginMetinKutusu::uzunParagraf_data()
{
    QTest::addColumn<QString>("metin");
    QString bosluklu;
    for (int i = 0; i < 3000; ++i)
        bosluklu += QStringLiteral("söz%1 ").arg(i);
    QTest::newRow("bosluklu, 20.000 karakterden uzun") << bosluklu;
    // With no blank anywhere, the paragraph offers no natural place to divide it.
    QTest::newRow("bosluksuz") << QString(9000, QChar(u'ş'));
    QTest::newRow("satirlarla") << (bosluklu.left(5000) + QStringLiteral("\n\n") + bosluklu.left(7000));
}

void SinaZenginMetinKutusu::uzunParagraf()
{
    QFETCH(QString, metin);
    ZenginMetinKutusu kutu;
    // Splitting is switched on before the text is set, so the text is divided as it comes in.
    kutu.UzunParagraflariBolAyarla(true);
    kutu.SaltOkunurAyarla(true);
    kutu.TextAyarla(metin);
    QCOMPARE(kutu.Text(), metin);
    // The starts lie on both sides of 2048 and just past 4096; from 2040, 25 characters run across
    // 2048. The last start leaves five characters unselected at the end.
    for (int bas : {0, 2040, 2047, 2048, 2049, 4100, int(metin.size()) - 30}) {
        kutu.SelStartAyarla(bas);
        kutu.SelLengthAyarla(25);
        QCOMPARE(kutu.SelStart(), bas);
        QCOMPARE(kutu.SelText(), metin.mid(bas, 25));
    }
    kutu.SelStartAyarla(0);
    kutu.SelLengthAyarla(int(metin.size()));
    kutu.copy();
    // The clipboard must hold no line break that the given text did not have.
    QCOMPARE(QApplication::clipboard()->text(), metin);
    // Painting far in and showing plain text again keep it whole.
    kutu.Boya({{qsizetype(metin.size() - 100), 50}}, 255, true);
    QCOMPARE(kutu.Text(), metin);
    // Short text after a long one shows that nothing of the earlier pieces stays behind.
    kutu.TextAyarla(QStringLiteral("kısa"));
    QCOMPARE(kutu.Text(), QStringLiteral("kısa"));
}

// The boxes are widgets and need a QApplication, which this macro creates before running the
// slots.
QTEST_MAIN(SinaZenginMetinKutusu)
