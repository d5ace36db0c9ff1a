// Citations in CSL styles through pandoc, checked against lines written
// from each style's published rules.
#include "sina_csl_atif.h"

#include "base/Hata.h"
#include "SinaYardimcilari.h"
#include "output/BiçimSeçmeFormu.h"
#include "output/CslAtıf.h"
#include "output/KaynakçaFormu.h"
#include "store/AyarDeposu.h"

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
    if (CslAtıf::Pandoc().isEmpty() || CslAtıf::ÖnerilenBiçimler().size() < 7)
        QSKIP("pandoc and the CSL styles are not installed");
}

// Each line as the style's guide gives it for these fields. Where the
// installed style departs from its guide, the last columns say what it
// prints instead, and why; the rest of the line must still hold.
void SinaCslAtif::bicimler_data()
{
    QTest::addColumn<QString>("biçim");
    QTest::addColumn<int>("makale");
    QTest::addColumn<QString>("kaynakça");
    QTest::addColumn<QString>("metinİçi");
    QTest::addColumn<QString>("kaynakçaFarkı");
    QTest::addColumn<QString>("metinİçiFarkı");
    const auto satır = [](const char *biçim, int makale, const char16_t *kaynakça, const char16_t *metinİçi,
                          const char16_t *kaynakçaFarkı = u"", const char16_t *metinİçiFarkı = u"") {
        QTest::addRow("%s %d", biçim, makale) << QString::fromLatin1(biçim) << makale << QString::fromUtf16(kaynakça)
                                              << QString::fromUtf16(metinİçi) << QString::fromUtf16(kaynakçaFarkı)
                                              << QString::fromUtf16(metinİçiFarkı);
    };
    // ISNAD 2, notes: "Soyadı, Ad. “Başlık”. Dergi (Yıl)." in the
    // bibliography, "Ad Soyadı, “Başlık”, Dergi (Yıl)." in the note; the
    // punctuation stays outside the quotes. The installed style prints the
    // year only beside a volume, which no article here has.
    satır("isnad-dipnotlu", 0, u"Yılmaz, Ayşe. “Osmanlı’da ‘Matbaa’ ve Kitap”. Tarih Dergisi (2003).",
          u"Ayşe Yılmaz, “Osmanlı’da ‘Matbaa’ ve Kitap”, Tarih Dergisi (2003).",
          u"Yılmaz, Ayşe. “Osmanlı’da ‘Matbaa’ ve Kitap”. Tarih Dergisi.", u"Ayşe Yılmaz, “Osmanlı’da ‘Matbaa’ ve Kitap”, Tarih Dergisi.");
    satır("isnad-dipnotlu", 3, u"Tarkan. “Tek Adlı Yazar”. Milliyet (2010).", u"Tarkan, “Tek Adlı Yazar”, Milliyet (2010).",
          u"Tarkan. “Tek Adlı Yazar”. Milliyet.", u"Tarkan, “Tek Adlı Yazar”, Milliyet.");
    satır("isnad-dipnotlu", 4, u"Güneş, Zeynep. “Tarihsiz Yazı”. Kitaplık (bahar sayısı).",
          u"Zeynep Güneş, “Tarihsiz Yazı”, Kitaplık (bahar sayısı).", u"Güneş, Zeynep. “Tarihsiz Yazı”. Kitaplık.",
          u"Zeynep Güneş, “Tarihsiz Yazı”, Kitaplık.");
    satır("isnad-dipnotlu", 5, u"Tanpınar, Ahmet Hamdi. “Saatleri Ayarlama Üzerine”. Yeni İstanbul (1954).",
          u"Ahmet Hamdi Tanpınar, “Saatleri Ayarlama Üzerine”, Yeni İstanbul (1954).",
          u"Tanpınar, Ahmet Hamdi. “Saatleri Ayarlama Üzerine”. Yeni İstanbul.",
          u"Ahmet Hamdi Tanpınar, “Saatleri Ayarlama Üzerine”, Yeni İstanbul.");
    satır("isnad-dipnotlu", 8, u"Gürbüz, Şule. “Nesir”. Hece.", u"Şule Gürbüz, “Nesir”, Hece.");
    satır("isnad-dipnotlu", 10, u"Türk Tarih Kurumu. “Belleten Üzerine”. Belleten (1937).",
          u"Türk Tarih Kurumu, “Belleten Üzerine”, Belleten (1937).", u"Türk Tarih Kurumu. “Belleten Üzerine”. Belleten.",
          u"Türk Tarih Kurumu, “Belleten Üzerine”, Belleten.");
    // ISNAD 2, in text: "(Soyadı, Yıl)", "t.y." without a date.
    satır("isnad-metinici", 1, u"Öztürk, Mehmet. “Şiirin Dili”. Varlık (1998).", u"(Öztürk, 1998)",
          u"Öztürk, Mehmet. “Şiirin Dili”. Varlık.");
    satır("isnad-metinici", 2, u"Işık, Çağrı. “Kültür ve Toplum”. Toplum ve Bilim (1987).", u"(Işık, 1987)",
          u"Işık, Çağrı. “Kültür ve Toplum”. Toplum ve Bilim.");
    satır("isnad-metinici", 6, u"Özel, İsmet. “İlk Kayıt”. Dergâh (2003).", u"(Özel, 2003)", u"Özel, İsmet. “İlk Kayıt”. Dergâh.");
    satır("isnad-metinici", 7, u"Tamer, Ülkü. “Bir Deneme”. Yeditepe (1960).", u"(Tamer, 1960)", u"Tamer, Ülkü. “Bir Deneme”. Yeditepe.");
    satır("isnad-metinici", 8, u"Gürbüz, Şule. “Nesir”. Hece.", u"(Gürbüz, t.y.)", u"", u"(Gürbüz)");
    satır("isnad-metinici", 9, u"Atay, Oğuz. “Bir Bilim Adamının Romanı”. Yeni Dergi (1970).", u"(Atay, 1970)",
          u"Atay, Oğuz. “Bir Bilim Adamının Romanı”. Yeni Dergi.");
    satır("isnad-metinici", 11, u"Ran, Nazım Hikmet. “Memleketimden İnsan Manzaraları”. Yön (1966).", u"(Ran, 1966)",
          u"Ran, Nazım Hikmet. “Memleketimden İnsan Manzaraları”. Yön.");
    // APA 7: "Soyadı, A. A. (Yıl). Başlık. Dergi." and "(Soyadı, Yıl)";
    // a journal gives the year alone; "t.y." in Turkish for no date.
    satır("apa", 0, u"Yılmaz, A. (2003). Osmanlı’da “Matbaa” ve Kitap. Tarih Dergisi.", u"(Yılmaz, 2003)");
    satır("apa", 1, u"Öztürk, M. (1998). Şiirin Dili. Varlık.", u"(Öztürk, 1998)");
    satır("apa", 3, u"Tarkan. (2010). Tek Adlı Yazar. Milliyet.", u"(Tarkan, 2010)");
    satır("apa", 4, u"Güneş, Z. (bahar sayısı). Tarihsiz Yazı. Kitaplık.", u"(Güneş, bahar sayısı)");
    satır("apa", 5, u"Tanpınar, A. H. (1954). Saatleri Ayarlama Üzerine. Yeni İstanbul.", u"(Tanpınar, 1954)");
    satır("apa", 8, u"Gürbüz, Ş. (t.y.). Nesir. Hece.", u"(Gürbüz, t.y.)");
    satır("apa", 10, u"Türk Tarih Kurumu. (1937). Belleten Üzerine. Belleten.", u"(Türk Tarih Kurumu, 1937)");
    satır("apa", 11, u"Ran, N. H. (1966). Memleketimden İnsan Manzaraları. Yön.", u"(Ran, 1966)");
    // Chicago author-date: "Soyadı, Ad. Yıl. “Başlık”. Dergi, Ay." with the
    // month of a journal's issue and never its day; "(Soyadı Yıl)". The
    // installed style repeats a date it cannot read where the month goes.
    satır("chicago-author-date", 0, u"Yılmaz, Ayşe. 2003. “Osmanlı’da ‘Matbaa’ ve Kitap”. Tarih Dergisi, Şubat.", u"(Yılmaz 2003)");
    satır("chicago-author-date", 2, u"Işık, Çağrı. 1987. “Kültür ve Toplum”. Toplum ve Bilim.", u"(Işık 1987)");
    satır("chicago-author-date", 4, u"Güneş, Zeynep. bahar sayısı. “Tarihsiz Yazı”. Kitaplık.", u"(Güneş bahar sayısı)",
          u"Güneş, Zeynep. bahar sayısı. “Tarihsiz Yazı”. Kitaplık, bahar sayısı.");
    satır("chicago-author-date", 5, u"Tanpınar, Ahmet Hamdi. 1954. “Saatleri Ayarlama Üzerine”. Yeni İstanbul, Ekim.", u"(Tanpınar 1954)");
    satır("chicago-author-date", 6, u"Özel, İsmet. 2003. “İlk Kayıt”. Dergâh, Mayıs.", u"(Özel 2003)");
    satır("chicago-author-date", 7, u"Tamer, Ülkü. 1960. “Bir Deneme”. Yeditepe, Kasım.", u"(Tamer 1960)");
    satır("chicago-author-date", 8, u"Gürbüz, Şule. t.y. “Nesir”. Hece.", u"(Gürbüz, t.y.)");
    satır("chicago-author-date", 9, u"Atay, Oğuz. 1970. “Bir Bilim Adamının Romanı”. Yeni Dergi, Şubat.", u"(Atay 1970)");
    satır("chicago-author-date", 10, u"Türk Tarih Kurumu. 1937. “Belleten Üzerine”. Belleten.", u"(Türk Tarih Kurumu 1937)");
}

void SinaCslAtif::bicimler()
{
    QFETCH(QString, biçim);
    QFETCH(int, makale);
    QFETCH(QString, kaynakça);
    QFETCH(QString, metinİçi);
    QFETCH(QString, kaynakçaFarkı);
    QFETCH(QString, metinİçiFarkı);
    const CslAtıf::Atıf a = CslAtıf::Oluştur(Makaleler[makale], CslAtıf::BiçimYolu(biçim));
    const std::pair<QString, std::pair<QString, QString>> parçalar[] = {
        {CslAtıf::DüzMetin(a.kaynakça), {kaynakça, kaynakçaFarkı}}, {CslAtıf::DüzMetin(a.metinİçi), {metinİçi, metinİçiFarkı}}};
    for (const auto &[gelen, beklenen] : parçalar) {
        if (!beklenen.second.isEmpty()) {
            QEXPECT_FAIL("", "the installed style departs from its guide here", Continue);
            QCOMPARE(gelen, beklenen.first);
            QCOMPARE(gelen, beklenen.second);
        } else {
            QCOMPARE(gelen, beklenen.first);
        }
    }
    QCOMPARE(a.dipnot, biçim == u"isnad-dipnotlu");
}

// Characters that mean something to HTML, LaTeX or CSL itself come out as
// they went in, and run nothing.
void SinaCslAtif::zararliAlanlar()
{
    const Makale m{QStringLiteral("Ali <b>Veli</b>"), QStringLiteral("<i>Eğik</i> & {kıvrık} \\\\ %50 <x> $y$"), {},
                   QStringLiteral("Dergi <sup>2</sup> & \\input{z}"), QStringLiteral("2001")};
    for (const char *biçim : {"apa", "isnad-dipnotlu"}) {
        const CslAtıf::Atıf a = CslAtıf::Oluştur(m, CslAtıf::BiçimYolu(QString::fromLatin1(biçim)));
        const QString düz = CslAtıf::DüzMetin(a.kaynakça);
        for (const QString &parça : {QStringLiteral("<b>"), QStringLiteral("<i>Eğik</i> & {kıvrık} \\\\ %50 <x> $y$"),
                                     QStringLiteral("Dergi <sup>2</sup> & \\input{z}")})
            QVERIFY2(düz.contains(parça), qPrintable(düz));
        QVERIFY(!a.kaynakça.contains(QStringLiteral("<em>Eğik")) && !a.kaynakça.contains(QChar(0x2060)));
    }
}

// A damaged style and a missing pandoc are errors that say so; nothing
// waits on them.
void SinaCslAtif::bozukBicimVePandocYok()
{
    QTemporaryDir klasör;
    QFile bozuk(klasör.filePath(QStringLiteral("bozuk.csl")));
    QVERIFY(bozuk.open(QIODevice::WriteOnly));
    QFile asıl(CslAtıf::BiçimYolu(QStringLiteral("apa")));
    QVERIFY(asıl.open(QIODevice::ReadOnly));
    bozuk.write(asıl.read(asıl.size() / 2));   // cut in the middle of an element
    bozuk.close();
    for (const QString &stil : {bozuk.fileName(), klasör.filePath(QStringLiteral("yok.csl"))}) {
        try {
            CslAtıf::Oluştur(Makaleler[0], stil);
            QFAIL("no error");
        } catch (const Hata &h) {
            QVERIFY(!h.Açıklama().isEmpty());
        }
    }
    const QByteArray yol = qgetenv("PATH");
    qputenv("PATH", klasör.path().toUtf8());
    QVERIFY(CslAtıf::Pandoc().isEmpty());
    QVERIFY_THROWS_EXCEPTION(Hata, CslAtıf::Oluştur(Makaleler[0], CslAtıf::BiçimYolu(QStringLiteral("apa"))));
    qputenv("PATH", yol);
}

// A bibliography of many articles, in the style's order, written whole;
// never through a link.
void SinaCslAtif::kaynakca()
{
    QTemporaryDir klasör;
    const std::vector<Makale> hepsi(std::begin(Makaleler), std::end(Makaleler));
    const QString txt = klasör.filePath(QStringLiteral("kaynakca.txt"));
    QVERIFY(CslAtıf::KaynakçaYaz(hepsi, CslAtıf::BiçimYolu(QStringLiteral("apa")), txt));
    QFile f(txt);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    // APA sorts by the author's surname: Atay before Güneş before Yılmaz.
    const qsizetype atay = metin.indexOf(QStringLiteral("Atay, O. (1970)")), güneş = metin.indexOf(QStringLiteral("Güneş, Z.")),
                    yılmaz = metin.indexOf(QStringLiteral("Yılmaz, A. (2003)"));
    QVERIFY2(atay >= 0 && atay < güneş && güneş < yılmaz, qPrintable(metin));
    const QString odt = klasör.filePath(QStringLiteral("kaynakca.odt"));
    QVERIFY(CslAtıf::KaynakçaYaz(hepsi, CslAtıf::BiçimYolu(QStringLiteral("isnad-dipnotlu")), odt));
    QFile o(odt);
    QVERIFY(o.open(QIODevice::ReadOnly) && o.read(2) == "PK");
    // A stop while pandoc works writes nothing.
    const QString durdurulan = klasör.filePath(QStringLiteral("durdurulan.html"));
    QVERIFY(!CslAtıf::KaynakçaYaz(hepsi, CslAtıf::BiçimYolu(QStringLiteral("apa")), durdurulan, [] { return false; }));
    QVERIFY(!QFile::exists(durdurulan));
    QVERIFY(QFile::link(txt, klasör.filePath(QStringLiteral("bag.txt"))));
    QVERIFY_THROWS_EXCEPTION(Hata, CslAtıf::KaynakçaYaz(hepsi, CslAtıf::BiçimYolu(QStringLiteral("apa")),
                                                         klasör.filePath(QStringLiteral("bag.txt"))));
    QVERIFY_THROWS_EXCEPTION(Hata, CslAtıf::KaynakçaYaz(hepsi, CslAtıf::BiçimYolu(QStringLiteral("apa")),
                                                         klasör.filePath(QStringLiteral("kaynakca.pdf"))));
    QCOMPARE(QDir(klasör.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);   // no leftovers
}

// "Diğer biçimler...": every installed style by its title, narrowed by each
// word typed (case ignored under Turkish rules), the file of the one chosen.
void SinaCslAtif::digerBicimler()
{
    BiçimSeçmeFormu f(nullptr);
    QVERIFY(f.BiçimListesi->count() > 1000);
    f.AramaKutusu->setText(QStringLiteral("isnad METİNİÇİ"));
    QCOMPARE(f.BiçimListesi->count(), 1);
    QCOMPARE(f.BiçimListesi->item(0)->text(), QStringLiteral("İSNAD Atıf Sistemi 2. Edisyon (metiniçi)"));
    QTimer::singleShot(0, &f, [&] { QTest::keyClick(f.BiçimListesi, Qt::Key_Return); });
    QCOMPARE(f.exec(), int(QDialog::Accepted));
    QCOMPARE(f.SeçilenDosya(), CslAtıf::BiçimYolu(QStringLiteral("isnad-metinici")));
    f.AramaKutusu->setText(QStringLiteral("böyle bir biçim yok"));
    QCOMPARE(f.BiçimListesi->count(), 0);
    // Typed without the Turkish marks, in either case.
    for (const QString &yazılan : {QStringLiteral("TUBITAK"), QStringLiteral("tübitak"), QStringLiteral("turkce tubitak")}) {
        f.AramaKutusu->setText(yazılan);
        QVERIFY2(f.BiçimListesi->count() >= 1, qPrintable(yazılan));
        QVERIFY(f.BiçimListesi->item(0)->text().startsWith(QStringLiteral("TÜBİTAK")));
    }
}

// The bibliography window offers what the citation window does, shows a
// style chosen before by its title, and remembers what was chosen in it;
// its own form writes the program's lines, by author.
void SinaCslAtif::kaynakcaPenceresi()
{
    SinaOrtami o;
    const QString vancouver = CslAtıf::BiçimYolu(QStringLiteral("vancouver"));
    QVERIFY(!vancouver.isEmpty());
    AyarDeposu::Yaz(AyarAnahtarı::AtifBicimi, vancouver);
    {
        KaynakçaFormu f(nullptr, true, false);
        QComboBox *k = f.BiçimKutusu;
        QCOMPARE(k->itemText(0), QStringLiteral("Dervana biçimi"));
        QCOMPARE(k->itemText(k->count() - 1), QStringLiteral("Diğer biçimler..."));
        QCOMPARE(k->currentText(), CslAtıf::Başlığı(vancouver));
        QVERIFY(k->currentText() != QStringLiteral("vancouver"));
        QCOMPARE(f.StilDosyası(), vancouver);
        k->setCurrentIndex(k->findText(QStringLiteral("APA 7")));
        f.findChild<QDialogButtonBox *>()->buttons().constFirst()->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }
    QCOMPARE(AyarDeposu::Oku(AyarAnahtarı::AtifBicimi, QString()), CslAtıf::BiçimYolu(QStringLiteral("apa")));
    {
        KaynakçaFormu f(nullptr, true, false);
        f.BiçimKutusu->setCurrentIndex(0);
        f.findChild<QDialogButtonBox *>()->buttons().constFirst()->click();
        QVERIFY(f.StilDosyası().isEmpty());
    }
    QCOMPARE(AyarDeposu::Oku(AyarAnahtarı::AtifBicimi, QStringLiteral("?")), QString());

    QTemporaryDir klasör;
    const QString txt = klasör.filePath(QStringLiteral("kendi.txt"));
    QVERIFY(CslAtıf::KaynakçaYaz({Makaleler[1], Makaleler[3], Makaleler[0]}, QString(), txt));
    QFile f(txt);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList satırlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(satırlar, (QStringList{CslAtıf::KendiBiçimi(Makaleler[0]), CslAtıf::KendiBiçimi(Makaleler[1]),
                                    CslAtıf::KendiBiçimi(Makaleler[3])}));
    QCOMPARE(satırlar[1], QStringLiteral("Mehmet Öztürk, \"Şiirin Dili\", Varlık, Mart 1998"));

    // A numbered style's number and entry are one line, copied as one.
    const CslAtıf::Atıf ieee = CslAtıf::Oluştur(Makaleler[1], CslAtıf::BiçimYolu(QStringLiteral("ieee")));
    const QString düz = CslAtıf::DüzMetin(ieee.kaynakça);
    QVERIFY2(düz.startsWith(QStringLiteral("[1] ")) && !düz.contains(QLatin1Char('\n')), qPrintable(düz));
}

QTEST_MAIN(SinaCslAtif)
