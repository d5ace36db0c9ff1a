// Citations in CSL styles through pandoc, checked against lines written
// from each style's published rules.
#include "sina_csl_atif.h"

#include "base/Hata.h"
#include "SinaYardimcilari.h"
#include "output/BicimSecmeFormu.h"
#include "citations/CslAtif.h"
#include "output/KaynakcaFormu.h"
#include "config/AyarDeposu.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <utility>

namespace {

const Makale Makaleler[] = {
    {QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Osmanlı'da \"Matbaa\" ve Kitap"), {}, QStringLiteral("Tarih Dergisi"), QStringLiteral("01.02.2003")},
    {QStringLiteral("Mehmet Öztürk"), QStringLiteral("Şiirin Dili"), {}, QStringLiteral("Varlık"), QStringLiteral("Mart 1998")},
    {QStringLiteral("Çağrı Işık"), QStringLiteral("Kültür ve Toplum"), {}, QStringLiteral("Toplum ve Bilim"), QStringLiteral("1987")},
    {QStringLiteral("Tarkan"), QStringLiteral("Tek Adlı Yazar"), {}, QStringLiteral("Milliyet"), QStringLiteral("2010")},
    {QStringLiteral("Zeynep Güneş"), QStringLiteral("Tarihsiz Yazı"), {}, QStringLiteral("Kitaplık"), QStringLiteral("bahar sayısı")},
    {QStringLiteral("Ahmet Hamdi Tanpınar"), QStringLiteral("Saatleri Ayarlama Üzerine"), {}, QStringLiteral("Yeni İstanbul"), QStringLiteral("12 Ekim 1954")},
    {QStringLiteral("İsmet Özel"), QStringLiteral("İlk Kayıt"), {}, QStringLiteral("Dergâh"), QStringLiteral("2003-05-15")},
    {QStringLiteral("Ülkü Tamer"), QStringLiteral("Bir Deneme"), {}, QStringLiteral("Yeditepe"), QStringLiteral("Kas 1960")},
    {QStringLiteral("Şule Gürbüz"), QStringLiteral("Nesir"), {}, QStringLiteral("Hece"), QString()},
    {QStringLiteral("Oğuz Atay"), QStringLiteral("Bir Bilim Adamının Romanı"), {}, QStringLiteral("Yeni Dergi"), QStringLiteral("1/2/1970")},
    {QStringLiteral("{Türk Tarih Kurumu}"), QStringLiteral("Belleten Üzerine"), {}, QStringLiteral("Belleten"), QStringLiteral("1937")},
    {QStringLiteral("Nazım Hikmet Ran"), QStringLiteral("Memleketimden İnsan Manzaraları"), {}, QStringLiteral("Yön"), QStringLiteral("Nisan 1966")},
};

} // namespace

void SinaCslAtif::initTestCase()
{
    if (CslAtif::Pandoc().isEmpty() || CslAtif::OnerilenBicimler().size() < 7)
        QSKIP("pandoc and the CSL styles are not installed");
}

// Each line as the style's guide gives it for these fields. Where the
// installed style departs from its guide, the last columns say what it
// prints instead, and why; the rest of the line must still hold.
void SinaCslAtif::bicimler_data()
{
    QTest::addColumn<QString>("bicim");
    QTest::addColumn<int>("makale");
    QTest::addColumn<QString>("kaynakca");
    QTest::addColumn<QString>("metinIci");
    QTest::addColumn<QString>("kaynakcaFarki");
    QTest::addColumn<QString>("metinIciFarki");
    const auto satir = [](const char *bicim, int makale, const char16_t *kaynakca, const char16_t *metinIci,
                          const char16_t *kaynakcaFarki = u"", const char16_t *metinIciFarki = u"") {
        QTest::addRow("%s %d", bicim, makale) << QString::fromLatin1(bicim) << makale << QString::fromUtf16(kaynakca)
                                              << QString::fromUtf16(metinIci) << QString::fromUtf16(kaynakcaFarki)
                                              << QString::fromUtf16(metinIciFarki);
    };
    // ISNAD 2, notes: "Soyadı, Ad. “Başlık”. Dergi (Tarih)." in the
    // bibliography, "Ad Soyadı, “Başlık”, Dergi (Tarih)." in the note, the
    // issue's date as the record gives it and "ts." for none; the
    // punctuation stays outside the quotes. No article here has a volume:
    // the installed style prints the date only beside one, which the copy
    // pandoc gets mends.
    satir("isnad-dipnotlu", 0, u"Yılmaz, Ayşe. “Osmanlı’da ‘Matbaa’ ve Kitap”. Tarih Dergisi (1 Şubat 2003).",
          u"Ayşe Yılmaz, “Osmanlı’da ‘Matbaa’ ve Kitap”, Tarih Dergisi (1 Şubat 2003).");
    satir("isnad-dipnotlu", 3, u"Tarkan. “Tek Adlı Yazar”. Milliyet (2010).", u"Tarkan, “Tek Adlı Yazar”, Milliyet (2010).");
    satir("isnad-dipnotlu", 4, u"Güneş, Zeynep. “Tarihsiz Yazı”. Kitaplık (bahar sayısı).",
          u"Zeynep Güneş, “Tarihsiz Yazı”, Kitaplık (bahar sayısı).");
    satir("isnad-dipnotlu", 5, u"Tanpınar, Ahmet Hamdi. “Saatleri Ayarlama Üzerine”. Yeni İstanbul (12 Ekim 1954).",
          u"Ahmet Hamdi Tanpınar, “Saatleri Ayarlama Üzerine”, Yeni İstanbul (12 Ekim 1954).");
    satir("isnad-dipnotlu", 8, u"Gürbüz, Şule. “Nesir”. Hece (ts.).", u"Şule Gürbüz, “Nesir”, Hece (ts.).");
    satir("isnad-dipnotlu", 10, u"Türk Tarih Kurumu. “Belleten Üzerine”. Belleten (1937).",
          u"Türk Tarih Kurumu, “Belleten Üzerine”, Belleten (1937).");
    // ISNAD 2, in text: "(Soyadı, Yıl)", "ts." without a date, which the
    // installed style leaves out.
    satir("isnad-metinici", 1, u"Öztürk, Mehmet. “Şiirin Dili”. Varlık (Mart 1998).", u"(Öztürk, 1998)");
    satir("isnad-metinici", 2, u"Işık, Çağrı. “Kültür ve Toplum”. Toplum ve Bilim (1987).", u"(Işık, 1987)");
    satir("isnad-metinici", 6, u"Özel, İsmet. “İlk Kayıt”. Dergâh (15 Mayıs 2003).", u"(Özel, 2003)");
    satir("isnad-metinici", 7, u"Tamer, Ülkü. “Bir Deneme”. Yeditepe (Kasım 1960).", u"(Tamer, 1960)");
    satir("isnad-metinici", 8, u"Gürbüz, Şule. “Nesir”. Hece (ts.).", u"(Gürbüz, ts.)", u"", u"(Gürbüz)");
    satir("isnad-metinici", 9, u"Atay, Oğuz. “Bir Bilim Adamının Romanı”. Yeni Dergi (1 Şubat 1970).", u"(Atay, 1970)");
    satir("isnad-metinici", 11, u"Ran, Nazım Hikmet. “Memleketimden İnsan Manzaraları”. Yön (Nisan 1966).", u"(Ran, 1966)");
    // APA 7: "Soyadı, A. A. (Yıl). Başlık. Dergi." and "(Soyadı, Yıl)";
    // a journal gives the year alone; "t.y." in Turkish for no date.
    satir("apa", 0, u"Yılmaz, A. (2003). Osmanlı’da “Matbaa” ve Kitap. Tarih Dergisi.", u"(Yılmaz, 2003)");
    satir("apa", 1, u"Öztürk, M. (1998). Şiirin Dili. Varlık.", u"(Öztürk, 1998)");
    satir("apa", 3, u"Tarkan. (2010). Tek Adlı Yazar. Milliyet.", u"(Tarkan, 2010)");
    satir("apa", 4, u"Güneş, Z. (bahar sayısı). Tarihsiz Yazı. Kitaplık.", u"(Güneş, bahar sayısı)");
    satir("apa", 5, u"Tanpınar, A. H. (1954). Saatleri Ayarlama Üzerine. Yeni İstanbul.", u"(Tanpınar, 1954)");
    satir("apa", 8, u"Gürbüz, Ş. (t.y.). Nesir. Hece.", u"(Gürbüz, t.y.)");
    satir("apa", 10, u"Türk Tarih Kurumu. (1937). Belleten Üzerine. Belleten.", u"(Türk Tarih Kurumu, 1937)");
    satir("apa", 11, u"Ran, N. H. (1966). Memleketimden İnsan Manzaraları. Yön.", u"(Ran, 1966)");
    // Chicago author-date: "Soyadı, Ad. Yıl. “Başlık”. Dergi, Ay." with the
    // month of a journal's issue and never its day; "(Soyadı Yıl)". The
    // installed style repeats a date it cannot read where the month goes.
    satir("chicago-author-date", 0, u"Yılmaz, Ayşe. 2003. “Osmanlı’da ‘Matbaa’ ve Kitap”. Tarih Dergisi, Şubat.", u"(Yılmaz 2003)");
    satir("chicago-author-date", 2, u"Işık, Çağrı. 1987. “Kültür ve Toplum”. Toplum ve Bilim.", u"(Işık 1987)");
    satir("chicago-author-date", 4, u"Güneş, Zeynep. bahar sayısı. “Tarihsiz Yazı”. Kitaplık.", u"(Güneş bahar sayısı)",
          u"Güneş, Zeynep. bahar sayısı. “Tarihsiz Yazı”. Kitaplık, bahar sayısı.");
    satir("chicago-author-date", 5, u"Tanpınar, Ahmet Hamdi. 1954. “Saatleri Ayarlama Üzerine”. Yeni İstanbul, Ekim.", u"(Tanpınar 1954)");
    satir("chicago-author-date", 6, u"Özel, İsmet. 2003. “İlk Kayıt”. Dergâh, Mayıs.", u"(Özel 2003)");
    satir("chicago-author-date", 7, u"Tamer, Ülkü. 1960. “Bir Deneme”. Yeditepe, Kasım.", u"(Tamer 1960)");
    satir("chicago-author-date", 8, u"Gürbüz, Şule. t.y. “Nesir”. Hece.", u"(Gürbüz, t.y.)");
    satir("chicago-author-date", 9, u"Atay, Oğuz. 1970. “Bir Bilim Adamının Romanı”. Yeni Dergi, Şubat.", u"(Atay 1970)");
    satir("chicago-author-date", 10, u"Türk Tarih Kurumu. 1937. “Belleten Üzerine”. Belleten.", u"(Türk Tarih Kurumu 1937)");
}

void SinaCslAtif::bicimler()
{
    QFETCH(QString, bicim);
    QFETCH(int, makale);
    QFETCH(QString, kaynakca);
    QFETCH(QString, metinIci);
    QFETCH(QString, kaynakcaFarki);
    QFETCH(QString, metinIciFarki);
    const CslAtif::Atif a = CslAtif::Olustur(Makaleler[makale], CslAtif::BicimYolu(bicim));
    const std::pair<QString, std::pair<QString, QString>> parcalar[] = {
        {CslAtif::DuzMetin(a.kaynakca), {kaynakca, kaynakcaFarki}}, {CslAtif::DuzMetin(a.metinIci), {metinIci, metinIciFarki}}};
    for (const auto &[gelen, beklenen] : parcalar) {
        if (!beklenen.second.isEmpty()) {
            QEXPECT_FAIL("", "the installed style departs from its guide here", Continue);
            QCOMPARE(gelen, beklenen.first);
            QCOMPARE(gelen, beklenen.second);
        } else {
            QCOMPARE(gelen, beklenen.first);
        }
    }
    QCOMPARE(a.dipnot, bicim == u"isnad-dipnotlu");
}

// The rest of the record reaches the style: a journal's volume, issue,
// pages and DOI, a book's publisher and place, each where the style puts it.
void SinaCslAtif::kaydinKalani_data()
{
    QTest::addColumn<QString>("bicim");
    QTest::addColumn<QString>("ayrintilar");
    QTest::addColumn<QString>("kaynakca");
    const QString dergi = QStringLiteral(R"({"cilt":"9","sayi":"8","sayfalar":"1735-1780","doi":"10.1162/neco.1997.9.8.1735"})");
    const QString kitap = QStringLiteral(R"({"tur":"book","yayinevi":"Addison-Wesley","sehir":"Reading"})");
    QTest::newRow("apa dergi") << "apa" << dergi
                               << QStringLiteral("Hochreiter, S. (1997). Uzun Kısa Bellek. Neural Computation, 9(8), 1735-1780. "
                                                 "https://doi.org/10.1162/neco.1997.9.8.1735");
    QTest::newRow("isnad dergi") << "isnad-dipnotlu" << dergi
                                 << QStringLiteral("Hochreiter, Sepp. “Uzun Kısa Bellek”. Neural Computation 9/8 (1997), 1735-1780. "
                                                   "https://doi.org/10.1162/neco.1997.9.8.1735");
    QTest::newRow("apa kitap") << "apa" << kitap << QStringLiteral("Hochreiter, S. (1997). Uzun Kısa Bellek. Addison-Wesley.");
    // Editors and translators as persons, in the case a style asks of names.
    const QString bolum = QStringLiteral(R"({"tur":"chapter","editorler":"CAN UZ, {Türk Tarih Kurumu}","cevirmenler":"Ayşe Kaya",)"
                                         R"("sayfalar":"1-30","yayinevi":"Springer"})");
    QTest::newRow("apa bolum") << "apa" << bolum
                               << QStringLiteral("Hochreiter, S. (1997). Uzun Kısa Bellek. İçinde C. Uz & Türk Tarih Kurumu (Ed.), & A. Kaya (Çev.), "
                                                 "Neural Computation (ss. 1-30). Springer.");
    QTest::newRow("isnad bolum") << "isnad-dipnotlu" << bolum
                                 << QStringLiteral("Hochreiter, Sepp. “Uzun Kısa Bellek”. çev. Ayşe Kaya. Neural Computation. ed. Can Uz - "
                                                   "Türk Tarih Kurumu. 1-30. Springer, 1997.");
    QTest::newRow("apa kitap yayinevi yeri") << "apa" << QStringLiteral(R"({"tur":"book"})")
                                             << QStringLiteral("Hochreiter, S. (1997). Uzun Kısa Bellek. Neural Computation.");
}

void SinaCslAtif::kaydinKalani()
{
    QFETCH(QString, bicim);
    QFETCH(QString, ayrintilar);
    QFETCH(QString, kaynakca);
    const Makale m{QStringLiteral("Sepp Hochreiter"), QStringLiteral("Uzun Kısa Bellek"), QStringLiteral("metin"),
                   QStringLiteral("Neural Computation"), QStringLiteral("1997"), ayrintilar};
    QCOMPARE(CslAtif::DuzMetin(CslAtif::Olustur(m, CslAtif::BicimYolu(bicim)).kaynakca), kaynakca);
}

// A title the add window stored in capitals goes to each style in its case;
// one written in mixed case goes as it is.
void SinaCslAtif::buyukHarfliBasliklar_data()
{
    QTest::addColumn<QString>("bicim");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("isnad") << "isnad-metinici" << "ÇAĞRI VE KİTAPLAR İLE YA DA VEYA IŞIK" << "Çağrı ve Kitaplar ile ya da veya Işık";
    QTest::newRow("apa") << "apa" << "ÇAĞRI VE KİTAPLAR: İLK IŞIK" << "Çağrı ve kitaplar: İlk ışık";
    QTest::newRow("karisik") << "apa" << "Osmanlı’da Matbaa" << "Osmanlı’da Matbaa";
}

void SinaCslAtif::buyukHarfliBasliklar()
{
    QFETCH(QString, bicim);
    QFETCH(QString, baslik);
    QFETCH(QString, beklenen);
    const Makale m{QStringLiteral("Ayşe Kara"), baslik, QStringLiteral("metin"), QStringLiteral("Tarih Dergisi"), QStringLiteral("2003")};
    const QString kaynakca = CslAtif::DuzMetin(CslAtif::Olustur(m, CslAtif::BicimYolu(bicim)).kaynakca);
    QVERIFY2(kaynakca.contains(beklenen), qPrintable(kaynakca));
}

// Characters that mean something to HTML, LaTeX or CSL itself come out as
// they went in, and run nothing.
void SinaCslAtif::zararliAlanlar()
{
    const Makale m{QStringLiteral("Ali <b>Veli</b>"), QStringLiteral("<i>Eğik</i> & {kıvrık} \\\\ %50 <x> $y$"), {},
                   QStringLiteral("Dergi <sup>2</sup> & \\input{z}"), QStringLiteral("2001")};
    for (const char *bicim : {"apa", "isnad-dipnotlu"}) {
        const CslAtif::Atif a = CslAtif::Olustur(m, CslAtif::BicimYolu(QString::fromLatin1(bicim)));
        const QString duz = CslAtif::DuzMetin(a.kaynakca);
        for (const QString &parca : {QStringLiteral("<b>"), QStringLiteral("<i>Eğik</i> & {kıvrık} \\\\ %50 <x> $y$"),
                                     QStringLiteral("Dergi <sup>2</sup> & \\input{z}")})
            QVERIFY2(duz.contains(parca), qPrintable(duz));
        QVERIFY(!a.kaynakca.contains(QStringLiteral("<em>Eğik")) && !a.kaynakca.contains(QChar(0x2060)));
    }
}

// A damaged style and a missing pandoc are errors that say so; nothing
// waits on them.
void SinaCslAtif::bozukBicimVePandocYok()
{
    QTemporaryDir klasor;
    QFile bozuk(klasor.filePath(QStringLiteral("bozuk.csl")));
    QVERIFY(bozuk.open(QIODevice::WriteOnly));
    QFile asil(CslAtif::BicimYolu(QStringLiteral("apa")));
    QVERIFY(asil.open(QIODevice::ReadOnly));
    bozuk.write(asil.read(asil.size() / 2));   // cut in the middle of an element
    bozuk.close();
    for (const QString &stil : {bozuk.fileName(), klasor.filePath(QStringLiteral("yok.csl"))}) {
        try {
            CslAtif::Olustur(Makaleler[0], stil);
            QFAIL("no error");
        } catch (const Hata &h) {
            QVERIFY(!h.Aciklama().isEmpty());
        }
    }
    const QByteArray yol = qgetenv("PATH");
    qputenv("PATH", klasor.path().toUtf8());
    QVERIFY(CslAtif::Pandoc().isEmpty());
    QVERIFY_THROWS_EXCEPTION(Hata, CslAtif::Olustur(Makaleler[0], CslAtif::BicimYolu(QStringLiteral("apa"))));
    qputenv("PATH", yol);
}

// A bibliography of many articles, in the style's order, written whole;
// never through a link.
void SinaCslAtif::kaynakca()
{
    QTemporaryDir klasor;
    const std::vector<Makale> hepsi(std::begin(Makaleler), std::end(Makaleler));
    const QString txt = klasor.filePath(QStringLiteral("kaynakca.txt"));
    QVERIFY(CslAtif::KaynakcaYaz(hepsi, CslAtif::BicimYolu(QStringLiteral("apa")), txt));
    QFile f(txt);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    // APA sorts by the author's surname: Atay before Güneş before Yılmaz.
    const qsizetype atay = metin.indexOf(QStringLiteral("Atay, O. (1970)")), gunes = metin.indexOf(QStringLiteral("Güneş, Z.")),
                    yilmaz = metin.indexOf(QStringLiteral("Yılmaz, A. (2003)"));
    QVERIFY2(atay >= 0 && atay < gunes && gunes < yilmaz, qPrintable(metin));
    const QString odt = klasor.filePath(QStringLiteral("kaynakca.odt"));
    QVERIFY(CslAtif::KaynakcaYaz(hepsi, CslAtif::BicimYolu(QStringLiteral("isnad-dipnotlu")), odt));
    QFile o(odt);
    QVERIFY(o.open(QIODevice::ReadOnly) && o.read(2) == "PK");
    // A stop while pandoc works writes nothing.
    const QString durdurulan = klasor.filePath(QStringLiteral("durdurulan.html"));
    QVERIFY(!CslAtif::KaynakcaYaz(hepsi, CslAtif::BicimYolu(QStringLiteral("apa")), durdurulan, [] { return false; }));
    QVERIFY(!QFile::exists(durdurulan));
    QVERIFY(QFile::link(txt, klasor.filePath(QStringLiteral("bag.txt"))));
    QVERIFY_THROWS_EXCEPTION(Hata, CslAtif::KaynakcaYaz(hepsi, CslAtif::BicimYolu(QStringLiteral("apa")),
                                                         klasor.filePath(QStringLiteral("bag.txt"))));
    QVERIFY_THROWS_EXCEPTION(Hata, CslAtif::KaynakcaYaz(hepsi, CslAtif::BicimYolu(QStringLiteral("apa")),
                                                         klasor.filePath(QStringLiteral("kaynakca.pdf"))));
    QCOMPARE(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);   // no leftovers
}

// "Diğer biçimler...": every installed style by its title, narrowed by each
// word typed (case ignored under Turkish rules), the file of the one chosen.
void SinaCslAtif::digerBicimler()
{
    BicimSecmeFormu f(nullptr);
    QVERIFY(f.Denetimleri().BicimListesi->count() > 1000);
    f.Denetimleri().AramaKutusu->setText(QStringLiteral("isnad METİNİÇİ"));
    QCOMPARE(f.Denetimleri().BicimListesi->count(), 1);
    QCOMPARE(f.Denetimleri().BicimListesi->item(0)->text(), QStringLiteral("İSNAD Atıf Sistemi 2. Edisyon (metiniçi)"));
    QTimer::singleShot(0, &f, [&] { QTest::keyClick(f.Denetimleri().BicimListesi, Qt::Key_Return); });
    QCOMPARE(f.exec(), int(QDialog::Accepted));
    QCOMPARE(f.SecilenDosya(), CslAtif::BicimYolu(QStringLiteral("isnad-metinici")));
    f.Denetimleri().AramaKutusu->setText(QStringLiteral("böyle bir biçim yok"));
    QCOMPARE(f.Denetimleri().BicimListesi->count(), 0);
    // Typed without the Turkish marks, in either case.
    for (const QString &yazilan : {QStringLiteral("TUBITAK"), QStringLiteral("tübitak"), QStringLiteral("turkce tubitak")}) {
        f.Denetimleri().AramaKutusu->setText(yazilan);
        QVERIFY2(f.Denetimleri().BicimListesi->count() >= 1, qPrintable(yazilan));
        QVERIFY(f.Denetimleri().BicimListesi->item(0)->text().startsWith(QStringLiteral("TÜBİTAK")));
    }
}

// The bibliography window offers what the citation window does, shows a
// style chosen before by its title, and remembers what was chosen in it;
// its own form writes the program's lines, by author.
void SinaCslAtif::kaynakcaPenceresi()
{
    SinaOrtami o;
    const QString vancouver = CslAtif::BicimYolu(QStringLiteral("vancouver"));
    QVERIFY(!vancouver.isEmpty());
    AyarDeposu::Yaz(AyarAnahtari::AtifBicimi, vancouver);
    {
        KaynakcaFormu f(nullptr, true, false);
        QComboBox *k = f.Denetimleri().BicimKutusu;
        QCOMPARE(k->itemText(0), QStringLiteral("Dervana biçimi"));
        QCOMPARE(k->itemText(k->count() - 1), QStringLiteral("Diğer biçimler..."));
        QCOMPARE(k->currentText(), CslAtif::Basligi(vancouver));
        QVERIFY(k->currentText() != QStringLiteral("vancouver"));
        QCOMPARE(f.StilDosyasi(), vancouver);
        k->setCurrentIndex(k->findText(QStringLiteral("APA 7")));
        f.findChild<QDialogButtonBox *>()->buttons().constFirst()->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::AtifBicimi, QString()), CslAtif::BicimYolu(QStringLiteral("apa")));
    {
        KaynakcaFormu f(nullptr, true, false);
        f.Denetimleri().BicimKutusu->setCurrentIndex(0);
        f.findChild<QDialogButtonBox *>()->buttons().constFirst()->click();
        QVERIFY(f.StilDosyasi().isEmpty());
    }
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::AtifBicimi, QStringLiteral("?")), QString());

    QTemporaryDir klasor;
    const QString txt = klasor.filePath(QStringLiteral("kendi.txt"));
    QVERIFY(CslAtif::KaynakcaYaz({Makaleler[1], Makaleler[3], Makaleler[0]}, QString(), txt));
    QFile f(txt);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList satirlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(satirlar, (QStringList{CslAtif::KendiBicimi(Makaleler[0]), CslAtif::KendiBicimi(Makaleler[1]),
                                    CslAtif::KendiBicimi(Makaleler[3])}));
    QCOMPARE(satirlar[1], QStringLiteral("Mehmet Öztürk, \"Şiirin Dili\", Varlık, Mart 1998"));

    // A numbered style's number and entry are one line, copied as one.
    const CslAtif::Atif ieee = CslAtif::Olustur(Makaleler[1], CslAtif::BicimYolu(QStringLiteral("ieee")));
    const QString duz = CslAtif::DuzMetin(ieee.kaynakca);
    QVERIFY2(duz.startsWith(QStringLiteral("[1] ")) && !duz.contains(QLatin1Char('\n')), qPrintable(duz));
}

QTEST_MAIN(SinaCslAtif)
