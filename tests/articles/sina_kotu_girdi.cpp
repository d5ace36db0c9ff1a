// Hostile input through the real windows: each entry is stored and found
// again, or refused with a message, and nothing is ever half-stored.
#include "sina_kotu_girdi.h"

#include "SinaYardimcilari.h"

#include "articles/EkleFormu.h"
#include "base/DizgeTablosu.h"
#include "ui/DosyaIletisimKutusu.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "config/AyarDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "text/YazarAdlari.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

std::unique_ptr<SinaOrtami> o;
std::unique_ptr<AnaForm> ana;

Veritabani &Vt()
{
    return *VeritabaniModulu::AcikVeritabani();
}

struct Alanlar {
    QString yazar, baslik, yer, tarih, metin;
};

// Opens the add window, fills the fields as a paste would, and saves.
// The body comes from `govde` when given (a file or the clipboard).
void Kaydet(const Alanlar &a, const std::function<void(EkleFormu &)> &govde = {})
{
    auto fPenceresi = ana->EklePenceresi();
    EkleFormu &f = *fPenceresi;
    f.show();
    f.Denetimleri().EkleKaydetButonu->click();
    f.AlanDenetimleri().YazarAdiListesi->setEditText(a.yazar);
    f.AlanDenetimleri().MakaleBasligiKutusu->setText(a.baslik);
    f.AlanDenetimleri().YayimYeriKutusu->setText(a.yer);
    f.AlanDenetimleri().YayimTarihiKutusu->setText(a.tarih);
    if (govde)
        govde(f);
    else
        f.AlanDenetimleri().MakaleMetniKutusu->TextAyarla(a.metin);
    f.Denetimleri().EkleKaydetButonu->click();
}

QString DosyaYaz(const QString &ad, const QByteArray &icerik)
{
    const QString yol = o->Yol(ad);
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
    return yol;
}

// Found again as the user finds it: the author in the author list, the
// title under the author, and the article by a word of its body.
void BulunurMu(const QString &yazar, const QString &baslik, const QString &sozcuk)
{
    ana->YazarListesiYukle();
    const int sira = ana->Denetimleri().YazarListesi->Bul(YazarAdlari::Gorunenler(yazar).value(0));
    QVERIFY(sira >= 0);
    ana->Denetimleri().YazarListesi->setCurrentRow(sira);
    QVERIFY(ana->Denetimleri().MakaleListesi->Bul(baslik) >= 0);
    if (!sozcuk.isEmpty())
        QVERIFY(Vt().MetniIcerenBasliklar(sozcuk).contains(baslik));
}

} // namespace

void SinaKotuGirdi::init()
{
    o = std::make_unique<SinaOrtami>();
    o->KucukKoleksiyonuAc();
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    ana = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
    ana->Goster();
}

void SinaKotuGirdi::cleanup()
{
    DosyaIletisimKutusu::YanitlayiciKur({});
    QApplication::clipboard()->clear();
    ana.reset();
    VeritabaniModulu::VeritabaniniKapat();
    o.reset();
}

void SinaKotuGirdi::buyukMetin_data()
{
    QTest::addColumn<bool>("yapistir");
    QTest::newRow("yapistirilan") << true;
    QTest::newRow("dosyadan") << false;
}

void SinaKotuGirdi::buyukMetin()
{
    QFETCH(bool, yapistir);
    // 50 MB of text with one word at its very end.
    const QByteArray satir = "Bu satır büyük bir makalenin sıradan bir satırıdır.\n";
    QByteArray veri;
    veri.reserve(50 << 20);
    while (veri.size() < (50 << 20))
        veri += satir;
    veri += "sonundakisözcük";
    const QString metin = QString::fromUtf8(veri);
    const Alanlar a{QStringLiteral("BÜYÜK YAZAR"), QStringLiteral("ELLİ MEGABAYT"), QStringLiteral("Ankara"),
                    QStringLiteral("2001"), {}};
    if (yapistir) {
        QApplication::clipboard()->setText(metin);
        Kaydet(a, [](EkleFormu &f) { f.Denetimleri().YapistirButonu->click(); });
    } else {
        const QString yol = DosyaYaz(QStringLiteral("buyuk.txt"), veri);
        DosyaIletisimKutusu::YanitlayiciKur([yol](const DosyaIletisimKutusu::Istek &) { return yol; });
        Kaydet(a, [](EkleFormu &f) { f.Denetimleri().DosyaYukleButonu->click(); });
    }
    QCOMPARE(Vt().BasligaGore(a.baslik)->MakaleMetni, metin);
    BulunurMu(a.yazar, a.baslik, QStringLiteral("SONUNDAKİSÖZCÜK"));
}

void SinaKotuGirdi::dosyalar_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QString>("beklenen");   // the stored body; empty: refused
    QTest::newRow("NUL karakterleri") << QStringLiteral("nul.txt") << QByteArray("metin\0ortasında\0boş", 20) << QString();
    QTest::newRow("gecersiz UTF-8, 1254 olarak") << QStringLiteral("bozuk.txt") << QByteArray("ka\xfe\xfdk \xc3(") << QStringLiteral("kaşık Ã(");
    QByteArray ikili(4096, Qt::Uninitialized);
    for (int i = 0; i < ikili.size(); ++i)
        ikili[i] = char((i * 131 + 7) & 0xff);
    QTest::newRow("RTF adli ikili dosya") << QStringLiteral("ikili.rtf") << ikili << QString();
    QByteArray derin = "{\\rtf1\\ansi ";
    derin += QByteArray(100000, '{') + "derinlerde" + QByteArray(100000, '}') + "}";
    QTest::newRow("100000 kat ic ice RTF") << QStringLiteral("derin.rtf") << derin << QStringLiteral("derinlerde");
}

void SinaKotuGirdi::dosyalar()
{
    QFETCH(QString, ad);
    QFETCH(QByteArray, icerik);
    QFETCH(QString, beklenen);
    const QString yol = DosyaYaz(ad, icerik);
    DosyaIletisimKutusu::YanitlayiciKur([yol](const DosyaIletisimKutusu::Istek &) { return yol; });
    const Alanlar a{QStringLiteral("DOSYA YAZARI"), QStringLiteral("DOSYADAN GELEN"), QStringLiteral("Ankara"),
                    QStringLiteral("2001"), {}};
    o->MesajlariTemizle();
    Kaydet(a, [](EkleFormu &f) {
        f.AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QStringLiteral("önceden yazılmış"));
        f.Denetimleri().DosyaYukleButonu->click();
    });
    if (beklenen.isEmpty()) {
        // Refused with a message; the body typed before stays and is saved.
        QCOMPARE(o->Mesajlar().size(), size_t(1));
        QCOMPARE(o->Mesajlar()[0].metin, Dizge(Dz::SecilenDosyaOkunabilenBir));
        QCOMPARE(Vt().BasligaGore(a.baslik)->MakaleMetni, QStringLiteral("önceden yazılmış"));
    } else {
        QVERIFY(o->Mesajlar().empty());
        QCOMPARE(Vt().BasligaGore(a.baslik)->MakaleMetni, beklenen);
        BulunurMu(a.yazar, a.baslik, beklenen.left(4));
    }
}

// A file beyond what the view can hold is refused before it is read.
void SinaKotuGirdi::buyukDosya()
{
    const QString yol = DosyaYaz(QStringLiteral("buyuk.txt"), QByteArray("baş"));
    QVERIFY(QFile::resize(yol, (qint64(256) << 20) + 1));   // sparse: nothing is written
    DosyaIletisimKutusu::YanitlayiciKur([yol](const DosyaIletisimKutusu::Istek &) { return yol; });
    const Alanlar a{QStringLiteral("DOSYA YAZARI"), QStringLiteral("ÇOK BÜYÜK"), QStringLiteral("Ankara"), QStringLiteral("2001"), {}};
    o->MesajlariTemizle();
    Kaydet(a, [](EkleFormu &f) {
        f.AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QStringLiteral("önceden yazılmış"));
        f.Denetimleri().DosyaYukleButonu->click();
    });
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, Dizge(Dz::SecilenDosyaMakaleMetni));
    QVERIFY(Dizge(Dz::SecilenDosyaMakaleMetni).contains(QStringLiteral("256 MB")));
    QCOMPARE(Vt().BasligaGore(a.baslik)->MakaleMetni, QStringLiteral("önceden yazılmış"));
}

void SinaKotuGirdi::uzunAlanlar()
{
    // 10,000 characters pasted into each field: the limited ones keep what
    // fits, the author's has no limit and keeps it all.
    const QString uzun = QStringLiteral("ŞİİRLER ").repeated(1250);
    Kaydet({uzun, uzun, uzun, QStringLiteral("2001"), QStringLiteral("uzun alanlı makale")});
    QVERIFY(o->Mesajlar().empty());
    const auto m = Vt().BasligaGore(uzun.left(1000));
    QVERIFY(m);
    QCOMPARE(m->YazarAdi, uzun);   // the author field has no limit
    QCOMPARE(m->YayimYeri, uzun.left(300).trimmed());
    QCOMPARE(m->MakaleMetni, QStringLiteral("uzun alanlı makale"));
    BulunurMu(m->YazarAdi, m->MakaleBasligi, QStringLiteral("alanlı"));
}

void SinaKotuGirdi::tuhafMetinler_data()
{
    QTest::addColumn<QString>("metin");
    QTest::newRow("SQL") << QStringLiteral("Robert'); DROP TABLE Makaleler;--");
    QTest::newRow("SQL 2") << QStringLiteral("' OR '1'='1");
    QTest::newRow("LIKE jokerleri") << QStringLiteral("%_*?#[!a-z][");
    QTest::newRow("tirnaklar") << QStringLiteral("\"çift\" 'tek' ´akut´ `ters`");
    QTest::newRow("ters bolu") << QStringLiteral("C:\\yol\\dosya \\n \\0");
    QTest::newRow("FTS sozdizimi") << QStringLiteral("NEAR(a b) \"x\" AND OR NOT * ^");
}

void SinaKotuGirdi::tuhafMetinler()
{
    QFETCH(QString, metin);
    const qint64 once = Vt().MakaleSayisi();
    o->Yanitla({MesajYaniti::Evet});   // keep the date that reads as no date
    const QString kisa = metin.left(20);
    // The author needs two words, or the save check refuses it.
    const QString yazar = QStringLiteral("Yazar ") + metin;
    Kaydet({yazar, metin, kisa, kisa, QStringLiteral("gövde: ") + metin});
    QCOMPARE(Vt().MakaleSayisi(), once + 1);
    const auto m = Vt().BasligaGore(metin.trimmed());
    QVERIFY(m);
    QCOMPARE(m->MakaleMetni, QStringLiteral("gövde: ") + metin);
    QCOMPARE(m->YazarAdi, yazar.trimmed());

    // Every search box takes the text as text.
    ana->YazarListesiYukle();
    ana->Denetimleri().YazarBulKutusu->setText(metin);
    ana->Denetimleri().MakaleBulKutusu->setText(metin);
    ana->Denetimleri().BulKutusu->setText(metin);
    ana->Denetimleri().BulButonu->click();
    ana->Denetimleri().TumundeBulButonu->click();
    ana->Denetimleri().TemizleButonu->click();
    QVERIFY(Vt().MetniIcerenBasliklar(QStringLiteral("gövde: ")).contains(m->MakaleBasligi));
    // A wildcard-free text finds its article through the search in all.
    if (!metin.contains(QRegularExpression(QStringLiteral("[*?#\\[]"))))
        QVERIFY(Vt().MetniIcerenBasliklar(metin).contains(m->MakaleBasligi));
    QCOMPARE(Vt().MakaleSayisi(), once + 1);
}

QTEST_MAIN(SinaKotuGirdi)
