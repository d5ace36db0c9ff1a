// Bodies from PDF, web pages and office documents. The documents are made
// here: a flat OpenDocument text written by the test (Turkish text, two
// columns, a footnote, a table), turned by LibreOffice into the others.
#include "sina_belgeler.h"

#include "SinaYardimcilari.h"

#include "articles/EkleFormu.h"
#include "articles/KodSayfasiFormu.h"
#include "base/AyriSurec.h"
#include "base/DizgeTablosu.h"
#include "base/DosyaIslemleri.h"
#include "ui/DosyaIletisimKutusu.h"
#include "base/Hata.h"
#include "controls/ZenginMetinKutusu.h"
#include "text/BelgeOkuyucu.h"
#include "text/MetinDosyasi.h"

#include <QApplication>
#include <QDir>
#include <csignal>
#include <cstring>
#include <memory>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *const Belge = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles><style:style style:name="Iki" style:family="section"><style:section-properties><style:columns fo:column-count="2" fo:column-gap="0.5cm"/></style:section-properties></style:style></office:automatic-styles>
<office:body><office:text>
<text:p>Işıklı sokakların öyküsü.<text:note text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p>Dipnotta ğüşiöç.</text:p></text:note-body></text:note></text:p>
<text:section text:style-name="Iki" text:name="S"><text:p>Birinci sütundaki paragraf çok uzun değil.</text:p><text:p>İkinci paragraf.</text:p></text:section>
<table:table table:name="T"><table:table-column table:number-columns-repeated="2"/><table:table-row><table:table-cell><text:p>Hücre bir</text:p></table:table-cell><table:table-cell><text:p>Hücre iki</text:p></table:table-cell></table:table-row></table:table>
<text:p>Son satır.</text:p>
</office:text></office:body></office:document>
)";

QString Calistir(const QString &program, const QStringList &arg)
{
    QProcess p;
    p.start(program, arg);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of a text, whatever its lines: layouts differ in where lines break.
QStringList Sozcukler(const QString &metin)
{
    return metin.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace

void SinaBelgeler::initTestCase()
{
    libreOffice = !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
    if (!libreOffice)
        return;
    QFile f(kok.filePath(QStringLiteral("belge.fodt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Belge);
    f.close();
    for (const char *tur : {"pdf", "docx", "doc", "odt"})
        Calistir(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + kok.filePath(QStringLiteral("profil")),
                                            QStringLiteral("--convert-to"), QString::fromLatin1(tur), QStringLiteral("--outdir"), kok.path(), f.fileName()});
}

void SinaBelgeler::html_data()
{
    QTest::addColumn<QByteArray>("sayfa");
    QTest::addColumn<QString>("metin");
    QTest::newRow("utf-8, betik, stil ve baslik gorunmez")
        << QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Sekme</title><style>p{color:red}</style>"
                          "<script>var gizli = \"<p>betik</p>\";</script></head><body><h1>Başlık</h1>"
                          "<p>İlk paragraf: ışık.</p><p>İkinci <b>kalın</b> söz.</p></body></html>").toUtf8()
        << QStringLiteral("Başlık\nİlk paragraf: ışık.\nİkinci kalın söz.");
    QTest::newRow("windows-1254")
        << QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1254\"></head>"
                      "<body><p>I\xfe\xfdk ve \xf0\xfc\xfe</p></body></html>")
        << QStringLiteral("Işık ve ğüş");
    QTest::newRow("iso-8859-9")
        << QByteArray("<html><head><meta charset=\"ISO-8859-9\"></head><body><p>\xdd\xd0\xde\xfd</p></body></html>")
        << QStringLiteral("İĞŞı");
    // A picture is its alt text or nothing, never an invisible character
    // that a phrase across it would trip over; a numbered item keeps its
    // number; a NUL is dropped.
    QTest::newRow("resim, numarali liste, NUL")
        << QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><p>bir <img src=\"a.png\" alt=\"harita\"> iki <img src=\"b.png\"> "
                          "üç&#0;</p><ol><li>Kitabeyi okuyun.</li><li>Kapatın.</li></ol></body></html>").toUtf8()
        << QStringLiteral("bir harita iki üç\n1. Kitabeyi okuyun.\n2. Kapatın.");
    // A list's kind of number and first number, as a browser (and
    // LibreOffice) shows them.
    QTest::newRow("liste turu ve baslangici")
        << QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><ol type=\"a\" start=\"3\"><li>Üçüncü</li><li>Dördüncü</li></ol>"
                          "<ol TYPE=I><li>Bir</li><li>İki</li></ol><ol type='i' start='4'><li>dört</li></ol>"
                          "<ol type=\"A\"><li>Ay</li></ol><ol type=\"1\" start=\"9\"><li>dokuz</li></ol>"
                          "<ol style=\"color: red\" start=\"2\"><li>iki</li></ol></body></html>").toUtf8()
        << QStringLiteral("c. Üçüncü\nd. Dördüncü\nI. Bir\nII. İki\niv. dört\nA. Ay\n9. dokuz\n2. iki");
    // The head declares its code page after 2 KB of other things.
    QTest::newRow("gec bildirilen kod sayfasi")
        << QByteArray("<html><head><title>T</title><style>") + QByteArray(3000, ' ')
               + QByteArray("</style><meta charset=\"windows-1254\"></head><body><p>\xdd\xfe\xfdk</p></body></html>")
        << QStringLiteral("İşık");
}

void SinaBelgeler::html()
{
    QFETCH(QByteArray, sayfa);
    QFETCH(QString, metin);
    QCOMPARE(BelgeOkuyucu::HtmlMetni(sayfa), metin);
}

// Tables within tables 20,000 deep are read, every word of them, in the
// time of a shallow page: the deeper ones keep their text, not their
// layout.
void SinaBelgeler::derinTablolar()
{
    QByteArray sayfa = "<html><body>";
    for (int i = 0; i < 20000; ++i)
        sayfa += "<table><tr><td>";
    sayfa += "derin";
    for (int i = 0; i < 20000; ++i)
        sayfa += "</td></tr></table>";
    sayfa += "<p>son</p></body></html>";
    const QStringList sozcukler = Sozcukler(BelgeOkuyucu::HtmlMetni(sayfa));
    QCOMPARE(sozcukler, (QStringList{QStringLiteral("derin"), QStringLiteral("son")}));
}

// poppler's text in reading order against pdftotext's, word for word.
void SinaBelgeler::pdf()
{
    if (!libreOffice || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("LibreOffice ya da pdftotext yok");
    const QString yol = kok.filePath(QStringLiteral("belge.pdf"));
    QVERIFY(QFile::exists(yol));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString bizim = BelgeOkuyucu::PdfMetni(f.readAll());
    const QString kahin = Calistir(QStringLiteral("pdftotext"), {yol, QStringLiteral("-")});
    QCOMPARE(Sozcukler(bizim), Sozcukler(kahin));
    for (const QString &s : {QStringLiteral("Işıklı"), QStringLiteral("ğüşiöç."), QStringLiteral("İkinci"), QStringLiteral("Hücre")})
        QVERIFY2(bizim.contains(s), qPrintable(bizim));
    bool atti = false;
    try {
        BelgeOkuyucu::PdfMetni(QByteArray("%PDF-1.4 bozuk"));
    } catch (const Hata &h) {
        atti = h.Numara() == 321;
    }
    QVERIFY(atti);
    // A PDF with an opening password is said to need it, not to be damaged.
    QTemporaryDir parolali;
    QFile::copy(kok.filePath(QStringLiteral("belge.fodt")), parolali.filePath(QStringLiteral("gizli.fodt")));
    Calistir(QStringLiteral("soffice"),
             {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + kok.filePath(QStringLiteral("profil")),
              QStringLiteral("--convert-to"),
              QStringLiteral("pdf:writer_pdf_Export:{\"EncryptFile\":{\"type\":\"boolean\",\"value\":\"true\"},"
                             "\"DocumentOpenPassword\":{\"type\":\"string\",\"value\":\"gizli\"}}"),
              QStringLiteral("--outdir"), parolali.path(), parolali.filePath(QStringLiteral("gizli.fodt"))});
    QFile g(parolali.filePath(QStringLiteral("gizli.pdf")));
    QVERIFY(g.open(QIODevice::ReadOnly));
    try {
        BelgeOkuyucu::PdfMetni(g.readAll(), g.fileName());
        QFAIL("a locked PDF was read");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), int(HataNumarasi::BicimYanlis));
        QVERIFY2(h.Aciklama().contains(QStringLiteral("parolayla korunan")) && h.Aciklama().contains(g.fileName()), qPrintable(h.Aciklama()));
    }
}

void SinaBelgeler::ofisBelgeleri_data()
{
    QTest::addColumn<QString>("tur");
    for (const char *t : {"docx", "doc", "odt"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

// LibreOffice's own text is the oracle; every part of the document is in it.
void SinaBelgeler::ofisBelgeleri()
{
    QFETCH(QString, tur);
    if (!libreOffice)
        QSKIP("LibreOffice yok");
    const QString yol = kok.filePath(QStringLiteral("belge.") + tur);
    QVERIFY(QFile::exists(yol));
    const QString metin = BelgeOkuyucu::OfisMetni(yol);
    for (const QString &s : {QStringLiteral("Işıklı sokakların öyküsü."), QStringLiteral("Birinci sütundaki paragraf çok uzun değil."),
                             QStringLiteral("İkinci paragraf."), QStringLiteral("Hücre bir"), QStringLiteral("Hücre iki"),
                             QStringLiteral("Son satır.")})
        QVERIFY2(metin.contains(s), qPrintable(metin));
    QVERIFY(!metin.startsWith(QChar(0xFEFF)));
    // The same through the box, as the add window loads it.
    ZenginMetinKutusu kutu;
    kutu.LoadFile(yol);
    QCOMPARE(kutu.Text(), metin);
}

// A conversion that does not end in time is ended whole: nothing of
// LibreOffice stays running on the program's profile.
void SinaBelgeler::bitmeyenDonusum()
{
    if (!libreOffice)
        QSKIP("LibreOffice yok");
    const QString profil = DosyaIslemleri::CalismaKlasoru(QStringLiteral("dervana-libreoffice"));
    auto kalanlar = [&] {
        QStringList l;
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (pid.toInt() > 0 && f.open(QIODevice::ReadOnly) && f.readAll().contains(QFile::encodeName(profil)))
                l << pid;
        }
        return l;
    };
    // A document that takes LibreOffice far longer than it is given.
    const QString buyuk = kok.filePath(QStringLiteral("buyuk.fodt"));
    {
        QFile f(buyuk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray belge(Belge);
        const QByteArray paragraf = "<text:p>Uzun bir belgenin bir paragrafı, çok kez.</text:p>\n";
        QByteArray cok;
        for (int i = 0; i < 400000; ++i)
            cok += paragraf;
        belge.replace("<text:p>Son satır.</text:p>", cok);
        f.write(belge);
    }
    QVERIFY_THROWS_EXCEPTION(Hata, BelgeOkuyucu::OfisMetni(buyuk, 3000));
    QTRY_VERIFY_WITH_TIMEOUT(kalanlar().isEmpty(), 3000);
}

// A web page saved as .doc asks for its style sheet and pictures: loading
// it as a body reaches no server, in a network namespace or, where none is
// given, by LibreOffice's own settings.
void SinaBelgeler::agaCikmaz_data()
{
    QTest::addColumn<bool>("adAlansiz");
    QTest::newRow("ad alaninda") << false;
    QTest::newRow("ad alansiz") << true;
}

void SinaBelgeler::agaCikmaz()
{
    QFETCH(bool, adAlansiz);
    if (!libreOffice)
        QSKIP("LibreOffice yok");
    if (adAlansiz)
        qputenv("DERVANA_AGSIZ_YOK", "1");
    const auto geri = qScopeGuard([] { qunsetenv("DERVANA_AGSIZ_YOK"); });
    QTcpServer sunucu;
    QVERIFY(sunucu.listen(QHostAddress::LocalHost));
    int istek = 0;
    connect(&sunucu, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = sunucu.nextPendingConnection()) {
            ++istek;
            s->close();
        }
    });
    const QString adres = QStringLiteral("http://127.0.0.1:%1/").arg(sunucu.serverPort());
    const QString yol = kok.filePath(QStringLiteral("sayfa.doc"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<html><head><base href=\"%1\"><link rel=\"stylesheet\" href=\"%1s.css\"></head>"
                           "<body><p>Merhaba dünya</p><img src=\"%1r.png\"><img src=\"g.png\"></body></html>")
                .arg(adres)
                .toUtf8());
    f.close();
    // What a killed conversion left goes with the next one, and this one
    // leaves nothing: its profile, pipe and files are its own.
    const QDir calisma(DosyaIslemleri::CalismaKlasoru(QStringLiteral("dervana-libreoffice")));
    QVERIFY(QDir().mkpath(calisma.filePath(QStringLiteral("4194305-kalan/profil/user"))));
    const QString metin = BelgeOkuyucu::OfisMetni(yol);
    QVERIFY2(metin.contains(QStringLiteral("Merhaba dünya")), qPrintable(metin));
    QCOMPARE(calisma.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QTest::qWait(200);
    QCOMPARE(istek, 0);
}

void SinaBelgeler::libreOfficeYok()
{
    const QByteArray yol = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(kok.filePath(QStringLiteral("bos"))));
    int numara = 0;
    try {
        BelgeOkuyucu::OfisMetni(kok.filePath(QStringLiteral("belge.docx")));
    } catch (const Hata &h) {
        numara = h.Numara();
    }
    qputenv("PATH", yol);
    QCOMPARE(numara, BelgeOkuyucu::LibreOfficeYok);
}

// The add window's dialog names every kind, and a PDF chosen there becomes
// the body.
void SinaBelgeler::pencereden()
{
    if (!libreOffice)
        QSKIP("LibreOffice yok");
    SinaOrtami o;
    o.KucukKoleksiyonuAc();
    std::vector<DosyaIletisimKutusu::Istek> istekler;
    const QString yol = kok.filePath(QStringLiteral("belge.pdf"));
    DosyaIletisimKutusu::YanitlayiciKur([&](const DosyaIletisimKutusu::Istek &i) {
        istekler.push_back(i);
        return yol;
    });
    EkleFormu f(nullptr);
    f.show();
    f.EkleKaydetButonu_Click();
    f.Denetimleri().DosyaYukleButonu->click();
    DosyaIletisimKutusu::YanitlayiciKur({});
    QCOMPARE(istekler.size(), size_t(1));
    const QString hepsi = istekler[0].suzgecler.join(QLatin1Char(' '));
    for (const char *uzanti : {"*.txt", "*.rtf", "*.pdf", "*.html", "*.htm", "*.docx", "*.doc", "*.odt"})
        QVERIFY2(hepsi.contains(QString::fromLatin1(uzanti)), uzanti);
    QVERIFY(o.Mesajlar().empty());
    QVERIFY(f.AlanDenetimleri().MakaleMetniKutusu->Text().contains(QStringLiteral("Işıklı sokakların öyküsü.")));
}

// Readers run in a child: what it sends arrives in order, its errors come
// through as they were, and a loop, a runaway allocation, a crash or a
// cancel end with our message naming the file. csignal's raise stands for
// a library that crashes.
void SinaBelgeler::ayriSurec_data()
{
    QTest::addColumn<int>("tur");
    QTest::addColumn<int>("numara");   // 0: no error
    QTest::addColumn<QString>("ileti");
    QTest::newRow("parcalar") << 0 << 0 << QString();
    QTest::newRow("hata gecer") << 1 << int(HataNumarasi::TabloYok) << QStringLiteral("tablo yok");
    QTest::newRow("dongu") << 2 << int(HataNumarasi::BicimYanlis) << QStringLiteral("ilerlemedi");
    QTest::newRow("bellek") << 3 << int(HataNumarasi::BellekYetersiz) << QStringLiteral("bellek sınırını");
    QTest::newRow("cokme") << 4 << int(HataNumarasi::BicimYanlis) << QStringLiteral("çöktü");
    QTest::newRow("iptal") << 5 << int(HataNumarasi::KullaniciKesti) << QStringLiteral("durduruldu");
}

void SinaBelgeler::ayriSurec()
{
    QFETCH(int, tur);
    QFETCH(int, numara);
    QFETCH(QString, ileti);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's allocator maps its memory its own way and stops
    // in its own check when the limit is reached, not with bad_alloc.
    if (tur == 3)
        QSKIP("AddressSanitizer: bellek sınırı kendi ayırıcısında");
#endif
    AyriSurec::Sinirlar sinir;
    sinir.sureMs = 1000;
    sinir.bellek = qint64(64) << 20;
    int sorulan = 0;
    QByteArrayList gelen;
    try {
        AyriSurec::Calistir(
            QStringLiteral("/yer/dosya.mdb"),
            [tur](const AyriSurec::Gonderici &gonder) {
                gonder("bir");
                gonder(QByteArray(200000, 'i'));   // larger than the pipe holds at once
                gonder("üç");
                switch (tur) {
                case 1: throw Hata(HataNumarasi::TabloYok, QStringLiteral("tablo yok"));
                case 2: for (volatile bool d = true; d;) {} break;
                case 3: {
                    std::vector<std::unique_ptr<char[]>> yigin;
                    for (;;) {
                        yigin.emplace_back(new char[1 << 20]);
                        std::memset(yigin.back().get(), 1, 1 << 20);
                    }
                }
                case 4: std::raise(SIGSEGV); break;
                case 5: ::sleep(5); break;
                default: break;
                }
            },
            [&](const QByteArray &p) { gelen << p; }, sinir, [&] { return tur == 5 && ++sorulan > 3; });
        QCOMPARE(numara, 0);
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), numara);
        QVERIFY2(h.Aciklama().contains(ileti), qPrintable(h.Aciklama()));
        if (tur != 1)
            QVERIFY2(h.Aciklama().contains(QStringLiteral("/yer/dosya.mdb")), qPrintable(h.Aciklama()));
    }
    if (tur != 5) {
        QCOMPARE(gelen.value(0), QByteArray("bir"));
        QCOMPARE(gelen.value(1).size(), 200000);
        QCOMPARE(gelen.value(2), QByteArray("üç"));
    }
}

// A document that takes long shows a window whose button stops the reading:
// the body stays as it was, nothing of LibreOffice is left running, and no
// error box follows the stop.
// Another program run for its output: what goes in and out, how it ends,
// and that nothing it started outlives it (the pid it prints is gone).
void SinaBelgeler::baskaProgram_data()
{
    QTest::addColumn<QString>("betik");
    QTest::addColumn<int>("sure");
    QTest::addColumn<bool>("durdur");
    QTest::addColumn<int>("durum");
    QTest::addColumn<bool>("olagan");
    QTest::addColumn<int>("kod");
    using S = AyriSurec::ProgramSonucu;
    QTest::newRow("girdi ve cikti") << "cat; echo hata >&2" << 0 << false << int(S::Bitti) << true << 0;
    QTest::newRow("kod") << "exit 3" << 0 << false << int(S::Bitti) << false << 3;
    QTest::newRow("cocugu kalan") << "sleep 60 >/dev/null 2>&1 & echo $!" << 0 << false << int(S::Bitti) << true << 0;
    QTest::newRow("sure") << "sleep 60 >/dev/null 2>&1 & echo $!; wait" << 300 << false << int(S::SureDoldu) << false << 0;
    QTest::newRow("durdurulan") << "sleep 60 >/dev/null 2>&1 & echo $!; wait" << 0 << true << int(S::Durduruldu) << false << 0;
    QTest::newRow("baslamayan") << QString() << 0 << false << int(S::Baslamadi) << false << 0;
}

void SinaBelgeler::baskaProgram()
{
    QFETCH(QString, betik);
    QFETCH(int, sure);
    QFETCH(bool, durdur);
    QFETCH(int, durum);
    QFETCH(bool, olagan);
    QFETCH(int, kod);
    const AyriSurec::Program program(betik.isEmpty() ? QStringLiteral("/yok/boyle-bir-program") : QStringLiteral("/bin/sh"),
                                     {QStringLiteral("-c"), betik}, "girdi\n");
    int sorulan = 0;
    const auto sonuc = AyriSurec::ProgramCalistir(program, sure, [&] { return durdur && ++sorulan > 3; });
    QCOMPARE(int(sonuc.durum), durum);
    QCOMPARE(sonuc.olagan, olagan);
    if (durum == AyriSurec::ProgramSonucu::Baslamadi) {
        QVERIFY(!sonuc.neden.isEmpty());
        return;
    }
    if (durum == AyriSurec::ProgramSonucu::Bitti)
        QCOMPARE(sonuc.kod, kod);
    if (betik.startsWith(QLatin1String("cat"))) {
        QCOMPARE(sonuc.cikti, QByteArray("girdi\n"));
        QCOMPARE(sonuc.hata, QByteArray("hata\n"));
    }
    if (betik.contains(QLatin1String("sleep"))) {
        bool tamam = false;
        const pid_t cocuk = pid_t(sonuc.cikti.trimmed().toInt(&tamam));
        QVERIFY2(tamam, sonuc.cikti.constData());
        // Gone, or a zombie until its new parent reaps it.
        const auto yasiyor = [cocuk] {
            QFile durum(QStringLiteral("/proc/%1/stat").arg(cocuk));
            return durum.open(QIODevice::ReadOnly) && !durum.readAll().contains(") Z ");
        };
        QTRY_VERIFY_WITH_TIMEOUT(!yasiyor(), 10000);
    }
}

// The process that runs a program dies by SIGKILL: what the program
// started below itself goes too, by the supervisor's hand.
void SinaBelgeler::cagiranOlunce()
{
    QTemporaryDir k;
    const QString dosya = k.filePath(QStringLiteral("pid"));
    const pid_t cagiran = ::fork();
    if (cagiran == 0) {
        AyriSurec::ProgramCalistir({QStringLiteral("/bin/sh"),
                                    {QStringLiteral("-c"), QStringLiteral("sleep 60 >/dev/null 2>&1 & echo $! > %1.y && mv %1.y %1; wait").arg(dosya)}},
                                   0, {});
        ::_exit(0);
    }
    QVERIFY(cagiran > 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dosya), 20000);
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const pid_t uyuyan = pid_t(f.readAll().trimmed().toInt());
    QVERIFY(uyuyan > 0);
    ::kill(cagiran, SIGKILL);
    ::waitpid(cagiran, nullptr, 0);
    const auto yasiyor = [uyuyan] {
        QFile durum(QStringLiteral("/proc/%1/stat").arg(uyuyan));
        return durum.open(QIODevice::ReadOnly) && !durum.readAll().contains(") Z ");
    };
    QTRY_VERIFY_WITH_TIMEOUT(!yasiyor(), 10000);
}

void SinaBelgeler::iptalDugmesi()
{
    if (!libreOffice)
        QSKIP("LibreOffice yok");
    SinaOrtami o;
    o.KucukKoleksiyonuAc();
    const QString buyuk = kok.filePath(QStringLiteral("iptal.doc"));
    {
        QFile f(buyuk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray belge(Belge), cok;
        for (int i = 0; i < 400000; ++i)
            cok += "<text:p>Uzun bir belgenin bir paragrafı, çok kez.</text:p>\n";
        belge.replace("<text:p>Son satır.</text:p>", cok);
        f.write(belge);
    }
    DosyaIletisimKutusu::YanitlayiciKur([&](const DosyaIletisimKutusu::Istek &) { return buyuk; });
    EkleFormu f(nullptr);
    f.show();
    f.EkleKaydetButonu_Click();
    f.AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QStringLiteral("yazılan metin"));
    bool basildi = false;
    std::function<void()> bak = [&] {
        auto *pencere = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (pencere && pencere->isVisible()) {
            QVERIFY(pencere->labelText().contains(QStringLiteral("iptal.doc")));
            for (QPushButton *d : pencere->findChildren<QPushButton *>())
                if (d->text() == Dizge(Dz::VazgecDugmesi)) {
                    QTest::mouseClick(d, Qt::LeftButton);
                    basildi = true;
                }
            return;
        }
        QTimer::singleShot(100, bak);
    };
    QTimer::singleShot(100, bak);
    f.Denetimleri().DosyaYukleButonu->click();
    DosyaIletisimKutusu::YanitlayiciKur({});
    QVERIFY(basildi);
    QCOMPARE(f.AlanDenetimleri().MakaleMetniKutusu->Text(), QStringLiteral("yazılan metin"));
    QVERIFY(o.Mesajlar().empty());
    const QString profil = DosyaIslemleri::CalismaKlasoru(QStringLiteral("dervana-libreoffice"));
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile c(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QVERIFY2(!(pid.toInt() > 0 && c.open(QIODevice::ReadOnly) && c.readAll().contains(QFile::encodeName(profil))), qPrintable(pid));
    }
}

// A text body whose letters do not tell its code page: the add window asks,
// with a preview that follows the choice, and the body is read in it.
void SinaBelgeler::kodSayfasiSorulur()
{
    SinaOrtami o;
    o.KucukKoleksiyonuAc();
    MetinDosyasi::OturumSeciminiUnut();
    const QString yol = kok.filePath(QStringLiteral("belirsiz.txt"));
    {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("G\x9fzel g\x9fn");   // "Güzel gün" in Mac Turkish, "Gşzel gşn" in DOS
    }
    DosyaIletisimKutusu::YanitlayiciKur([&](const DosyaIletisimKutusu::Istek &) { return yol; });
    EkleFormu f(nullptr);
    f.show();
    f.EkleKaydetButonu_Click();
    QString onizleme;
    ModaldaYap<KodSayfasiFormu>([&](KodSayfasiFormu *k) {
        k->Denetimleri().Sayfalar->setCurrentRow(2);
        onizleme = k->Denetimleri().Onizleme->toPlainText();
        k->accept();
    });
    f.Denetimleri().DosyaYukleButonu->click();
    DosyaIletisimKutusu::YanitlayiciKur({});
    MetinDosyasi::OturumSeciminiUnut();
    QCOMPARE(onizleme, QStringLiteral("Güzel gün"));
    QCOMPARE(f.AlanDenetimleri().MakaleMetniKutusu->Text(), QStringLiteral("Güzel gün"));
}

QTEST_MAIN(SinaBelgeler)
