// The article store: Turkish order and equality, values kept as given,
// writes by title, and files that are not what they should be.
#include "sina_veritabani.h"

#include "SinaYardimcilari.h"

#include "store/KoleksiyonKopyasi.h"
#include "store/SqliteBaglantisi.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/Yinelenenler.h"

#include <QFile>
#include <QDateTime>
#include <QTest>
#include <sqlite3.h>

// Each test builds its own collection in a fresh SinaOrtami, opens Makale.mde through Veritabani
// with the password from Kimlikler, writes articles and reads them back through the store's
// queries. Tests of damaged or older files alter the file between openings, while the store is
// closed, and those of packed copies open the unpacked file as a store of its own. Functions
// ending in _data supply the rows that QFETCH reads in the test of the same name. M builds an
// article with a fixed place and an empty date, so that a test spells out only the author, title
// and text it is about.
static Makale M(const QString &yazar, const QString &baslik, const QString &metin = QStringLiteral("metin"))
{
    return Makale{yazar, baslik, metin, QStringLiteral("Varlık"), QString()};
}

// Nineteen authors go in, two of them repeats in other letter case, so seventeen must come out, in
// Turkish alphabetical order.
void SinaVeritabani::turkceSiraVeTeklik()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    const QStringList girdi = {QStringLiteral("Dede Korkut"), QStringLiteral("Çelik Ada"), QStringLiteral("Cem Ak"),
        QStringLiteral("Zehra Su"), QStringLiteral("ali veli"), QStringLiteral("ALİ VELİ"), QStringLiteral("Işık Er"),
        QStringLiteral("İnci Ay"), QStringLiteral("ışık er"), QStringLiteral("Ihlamur Tan"), QStringLiteral("Öz Tan"),
        QStringLiteral("Oya Baş"), QStringLiteral("Şule Kaya"), QStringLiteral("Sema Kaya"), QStringLiteral("Ümit Doğan"),
        QStringLiteral("Uğur Dağ"), QStringLiteral("Gül Ersoy"), QStringLiteral("Ğ Harfi"), QStringLiteral("Hale Ün")};
    std::vector<Makale> makaleler;
    for (const QString &y : girdi)
        makaleler.push_back(M(y, y + QStringLiteral(" başlık")));
    vt.TopluEkle(makaleler);

    QStringList yazarlar = vt.Yazarlar();
    // Equal names come out once, as either spelling.
    QCOMPARE(yazarlar.size(), girdi.size() - 2);
    // Which spelling of a repeated name the store hands back is left open, so both are brought to
    // one before the lists are compared; otherwise a correct answer could fail.
    for (QString &y : yazarlar) {
        if (y == QStringLiteral("ALİ VELİ"))
            y = QStringLiteral("ali veli");
        if (y == QStringLiteral("ışık er"))
            y = QStringLiteral("Işık Er");
    }
    const QStringList beklenen = {QStringLiteral("ali veli"), QStringLiteral("Cem Ak"), QStringLiteral("Çelik Ada"),
        QStringLiteral("Dede Korkut"), QStringLiteral("Gül Ersoy"), QStringLiteral("Ğ Harfi"), QStringLiteral("Hale Ün"),
        QStringLiteral("Ihlamur Tan"), QStringLiteral("Işık Er"),
        QStringLiteral("İnci Ay"), QStringLiteral("Oya Baş"), QStringLiteral("Öz Tan"), QStringLiteral("Sema Kaya"),
        QStringLiteral("Şule Kaya"), QStringLiteral("Uğur Dağ"), QStringLiteral("Ümit Doğan"), QStringLiteral("Zehra Su")};
    QCOMPARE(yazarlar, beklenen);
    // Only the size is compared here, because this list has no order to rely on; it must still
    // drop the two repeats.
    QCOMPARE(vt.YazarlarSirasiz().size(), beklenen.size());
    // Titles sort the same way.
    QCOMPARE(vt.Basliklar().first(), QStringLiteral("ali veli başlık"));
}

void SinaVeritabani::esitlikHarfBuyuklugunuSaymaz_data()
{
    QTest::addColumn<QString>("kayitli");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<bool>("bulunur");
    QTest::newRow("noktali i") << QStringLiteral("ali veli") << QStringLiteral("ALİ VELİ") << true;
    QTest::newRow("noktasiz i") << QStringLiteral("ışık") << QStringLiteral("IŞIK") << true;
    QTest::newRow("i ile I ayri") << QStringLiteral("ali veli") << QStringLiteral("ALI VELI") << false;
    QTest::newRow("c ile ç ayri") << QStringLiteral("Cem") << QStringLiteral("Çem") << false;
    QTest::newRow("s ile ş ayri") << QStringLiteral("Sule") << QStringLiteral("Şule") << false;
}

void SinaVeritabani::esitlikHarfBuyuklugunuSaymaz()
{
    QFETCH(QString, kayitli);
    QFETCH(QString, aranan);
    QFETCH(bool, bulunur);
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    // The same text serves as author and title, so one stored row tests both the title search and
    // the author search.
    vt.Ekle(M(kayitli, kayitli));
    QCOMPARE(vt.BasligaGore(aranan).has_value(), bulunur);
    QCOMPARE(vt.YazarinBasliklari(aranan).size(), bulunur ? 1 : 0);
}

// Values with a meaning to SQL, to LIKE or to pattern matching, or with characters that a clean-up
// might change.
void SinaVeritabani::degerlerOlduguGibiKalir_data()
{
    QTest::addColumn<QString>("deger");
    QTest::newRow("kesme") << QStringLiteral("O'nun Kitabı");
    QTest::newRow("tirnak") << QStringLiteral("\"Şubat 2003\" ve 'Mart'");
    QTest::newRow("yaygin vurgu") << QStringLiteral("Ali´nin Ağacı");
    QTest::newRow("sql") << QStringLiteral("x'); DROP TABLE Makaleler; --");
    // As a LIKE or GLOB pattern this text could match other rows or miss itself; as a value it
    // must match only itself.
    QTest::newRow("like") << QStringLiteral("100% _doğru_ [a-z]* ?#");
    // Both kinds of line end, the tab and the non-breaking space must come back unconverted and
    // untrimmed.
    QTest::newRow("satir ve sekme") << QStringLiteral("bir\nsatır\r\niki\tüç\u00A0dört");
}

void SinaVeritabani::degerlerOlduguGibiKalir()
{
    QFETCH(QString, deger);
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    // A second, unrelated row shows whether a search takes in too much; it also makes the final
    // count 2, which fails if a value ran as SQL and harmed the table.
    vt.Ekle(M(QStringLiteral("Başka Yazar"), QStringLiteral("Başka")));
    // All five fields carry the value, so each column is tested for storing and reading, and the
    // title and author also as search terms.
    const Makale m{deger, deger, deger, deger, deger};
    vt.Ekle(m);
    QCOMPARE(vt.BasligaGore(deger), std::optional<Makale>(m));
    QCOMPARE(vt.YazarinMakaleleri(deger), std::vector<Makale>{m});
    QCOMPARE(vt.MakaleSayisi(), 2);
}

// Follows three rows through an edit and a delete by title; each step relies on what the one
// before it left.
void SinaVeritabani::basligaGoreYazma()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    // Two rows share a title: the first one in table order is the one found.
    vt.TopluEkle({M(QStringLiteral("Ayşe"), QStringLiteral("Ortak"), QStringLiteral("ilk")),
                  M(QStringLiteral("Banu"), QStringLiteral("Ortak"), QStringLiteral("ikinci")),
                  M(QStringLiteral("Ayşe"), QStringLiteral("Tek"))});
    // The search is in capitals while the stored title is not, so this also checks that a title
    // search ignores case.
    QCOMPARE(vt.BasligaGore(QStringLiteral("ORTAK"))->MakaleMetni, QStringLiteral("ilk"));
    QCOMPARE(vt.YazarinBasliklari(QStringLiteral("Ayşe")), QStringList({QStringLiteral("Ortak"), QStringLiteral("Tek")}));

    Makale yeni = M(QStringLiteral("Cemil"), QStringLiteral("Yeni Ad"), QStringLiteral("düzeltilmiş"));
    // Only the first of the two rows is rewritten, author and title included. The title Ortak
    // therefore now leads to Banu's row, whose text is "ikinci".
    QVERIFY(vt.BasligaGoreGuncelle(QStringLiteral("Ortak"), yeni));
    QCOMPARE(vt.BasligaGore(QStringLiteral("Ortak"))->MakaleMetni, QStringLiteral("ikinci"));
    QCOMPARE(*vt.BasligaGore(QStringLiteral("Yeni Ad")), yeni);
    // An edit of an unknown title returns false and must add nothing; the count of 2 further down
    // would show an extra row.
    QVERIFY(!vt.BasligaGoreGuncelle(QStringLiteral("Olmayan"), yeni));

    QVERIFY(vt.BasligaGoreSil(QStringLiteral("ortak")));
    QVERIFY(!vt.BasligaGore(QStringLiteral("Ortak")).has_value());
    QVERIFY(!vt.BasligaGoreSil(QStringLiteral("Ortak")));
    // Three rows were stored, one was renamed and one deleted, which leaves Cemil's "Yeni Ad" and
    // Ayşe's "Tek".
    QCOMPARE(vt.MakaleSayisi(), 2);
    // Banu leaves the author list with her only article, while Ayşe stays because of "Tek"
    // although her other article now belongs to Cemil.
    QCOMPARE(vt.Yazarlar(), QStringList({QStringLiteral("Ayşe"), QStringLiteral("Cemil")}));
}

void SinaVeritabani::dosyalarYalnizSahibin()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    for (const char *ad : {"Makale.mde", "Makale.zey"}) {
        const auto izin = QFile::permissions(o.Yol(QString::fromLatin1(ad)));
        // The mask picks out the read and write bits of group and others; the result must be
        // empty, whatever the owner's own bits are.
        QCOMPARE(izin & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    }
    // No file holds a password in the clear.
    for (const char *ad : {"Makale.mde", "Makale.zey"}) {
        QFile f(o.Yol(QString::fromLatin1(ad)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The raw bytes are searched, not the values the store returns, so a password left
        // anywhere in the file in UTF-8 is found.
        const QByteArray icerik = f.readAll();
        for (const QString &p : {Kimlikler{}.SahipParolasi, Kimlikler{}.VeritabaniParolasi,
                                 Kimlikler{}.KullaniciParolasi, Kimlikler{}.KullaniciKimligi})
            QVERIFY(!icerik.contains(p.toUtf8()));
    }
}

// A file that is there but is no usable collection must give 3049, whatever the damage; a missing
// file has its own number, 3024.
void SinaVeritabani::bozukDosyalar_data()
{
    QTest::addColumn<QByteArray>("bicim");
    QTest::addColumn<int>("numara");
    QTest::newRow("bos") << QByteArray("bos") << 3049;
    QTest::newRow("kesik") << QByteArray("kesik") << 3049;
    QTest::newRow("rastgele") << QByteArray("rastgele") << 3049;
    QTest::newRow("baska sekil") << QByteArray("baska") << 3049;
    QTest::newRow("yok") << QByteArray("yok") << 3024;
}

void SinaVeritabani::bozukDosyalar()
{
    QFETCH(QByteArray, bicim);
    QFETCH(int, numara);
    SinaOrtami o;
    // The damage is done to a complete sample collection, so that the error comes from the change
    // made below and not from a file that was never whole.
    o.OrnekKoleksiyonKur();
    const QString yol = o.Yol(QStringLiteral("Makale.mde"));
    if (bicim == "bos" || bicim == "kesik" || bicim == "rastgele") {
        // ReadWrite keeps the present content, which "kesik" needs in order to halve it; QFile
        // empties a file opened with WriteOnly alone. The file object closes at the end of this
        // block, so the bytes are written out before the store opens the file.
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (bicim == "bos")
            f.resize(0);
        else if (bicim == "kesik")
            f.resize(f.size() / 2);
        else {
            QByteArray cop(8192, '\0');
            // A fixed pattern gives the same bytes in every run: 13, 252, 235 and so on. Written
            // from the start of the file, it replaces the header by which SQLite knows its own
            // files.
            for (int i = 0; i < cop.size(); ++i)
                cop[i] = char((i * 7919 + 13) & 0xFF);
            f.write(cop);
        }
    } else if (bicim == "baska") {
        // The collection has to go first, or the table would be added to it. What results is a
        // sound SQLite file with the wrong tables, so the refusal must come from the store's own
        // look at the content.
        QFile::remove(yol);
        sqlite3 *db = nullptr;
        sqlite3_open(yol.toUtf8().constData(), &db);
        sqlite3_exec(db, "CREATE TABLE Baska (x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    } else {
        QFile::remove(yol);
    }
    // Stays 0 when nothing is thrown, which matches none of the expected numbers, so a damaged
    // file that opens and reads without complaint fails the test.
    int gelen = 0;
    try {
        Veritabani vt(yol, Kimlikler{}.VeritabaniParolasi);
        // Damage may show only when pages are read, so the queries stand inside the try as well;
        // the number must be the same whether the opening or a query throws.
        vt.Yazarlar();
        vt.BasligaGore(QStringLiteral("Köprüler"));
    } catch (const Hata &h) {
        gelen = h.Numara();
    }
    QCOMPARE(gelen, numara);
    // SQLite by default creates a missing file when it opens one, which would leave an empty
    // collection in place of the error.
    if (bicim == "yok")
        QVERIFY(!QFile::exists(yol));   // opening never creates the file
}

// A wrong password must be told apart from a damaged file: 3031 here, against 3049 for damage.
void SinaVeritabani::yanlisParola()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    int gelen = 0;
    try {
        Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), QStringLiteral("sundolu"));
    } catch (const Hata &h) {
        gelen = h.Numara();
    }
    QCOMPARE(gelen, 3031);
}

// The rest of a record goes in, out, through an edit and the packed copy
// as it came; a file of the version before takes the column at its
// opening, its articles unchanged.
void SinaVeritabani::kaydinKalaniVeOncekiSurum()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    const QString parola = Kimlikler{}.VeritabaniParolasi;
    // The details are compared as text, so the store must return this string character for
    // character, its long dash included, and not write the JSON anew.
    const QString ayrinti = QStringLiteral(R"({"cilt":"9","doi":"10.1162/neco.1997.9.8.1735","sayfalar":"1735–1780","tur":"dergi"})");
    const Makale ayrintili{QStringLiteral("Sepp Hochreiter"), QStringLiteral("Uzun Kısa Bellek"), QStringLiteral("metin"),
                           QStringLiteral("Neural Computation"), QStringLiteral("1997"), ayrinti};
    const Makale yalin = M(QStringLiteral("Ayşe Kara"), QStringLiteral("Yalın"));
    // Reads the CREATE TABLE text that SQLite keeps, over a plain connection, because opening
    // through Veritabani would itself add the column the test wants to see missing. The statement
    // is declared after the connection and so is destroyed before it.
    const auto sema = [&] {
        SqliteBaglantisi b(mde);
        auto k = b.Hazirla("SELECT sql FROM sqlite_master WHERE name = 'Makaleler'");
        k.Adim();
        return k.Metin(0);
    };
    {
        // The block closes the store before the file is packed and its table altered.
        Veritabani vt(mde, parola);
        vt.TopluEkle({ayrintili, yalin});
        QCOMPARE(*vt.BasligaGore(ayrintili.MakaleBasligi), ayrintili);
        QCOMPARE(vt.BasligaGore(yalin.MakaleBasligi)->Ayrintilar, QString());
        // An edit hands over a whole article, so the details survive because the corrected article
        // is a copy that carries them.
        Makale duzeltilen = ayrintili;
        duzeltilen.YayimTarihi = QStringLiteral("1998");
        QVERIFY(vt.BasligaGoreGuncelle(ayrintili.MakaleBasligi, duzeltilen));
        QCOMPARE(vt.BasligaGore(ayrintili.MakaleBasligi)->Ayrintilar, ayrinti);
        // Puts the year back to 1997; the comparison with the unpacked copy below expects the
        // article as first written.
        QVERIFY(vt.BasligaGoreGuncelle(ayrintili.MakaleBasligi, ayrintili));
    }
    std::atomic<bool> iptal{false};
    QVERIFY(KoleksiyonKopyasi::Yaz(mde, o.Yol(QStringLiteral("Makale.md_")), iptal));
    const QString acilan = o.Yol(QStringLiteral("acilan.mde"));
    KoleksiyonKopyasi::Ac(o.Yol(QStringLiteral("Makale.md_")), acilan);
    QCOMPARE(*Veritabani(acilan, parola).BasligaGore(ayrintili.MakaleBasligi), ayrintili);

    // The version before had no such column.
    {
        SqliteBaglantisi b(mde);
        b.Calistir("ALTER TABLE Makaleler DROP COLUMN Ayrintilar");
    }
    // Makes sure the column is really gone; otherwise the next opening would have nothing to add
    // and the test would prove nothing.
    QVERIFY2(!sema().contains(QStringLiteral("Ayrintilar")), qPrintable(sema()));
    {
        Veritabani vt(mde, parola);
        // A column added by ALTER TABLE is put at the end of the stored table text, so the end of
        // that text shows both the addition and its exact form.
        QVERIFY(sema().endsWith(QStringLiteral(", Ayrintilar TEXT)")));
        QCOMPARE(*vt.BasligaGore(yalin.MakaleBasligi), yalin);
        vt.Ekle(Makale{QStringLiteral("Jürgen Schmidhuber"), QStringLiteral("Sonra"), QStringLiteral("m"), QStringLiteral("Yer"), QString(), ayrinti});
        QCOMPARE(vt.BasligaGore(QStringLiteral("Sonra"))->Ayrintilar, ayrinti);
    }
    // And the upgraded file passes the shape check of every later opening.
    QCOMPARE(Veritabani(mde, parola).MakaleSayisi(), qint64(3));
}

// Each author is a person of the list, once, with no storage mark; an
// article is found under each of its authors through an edit and a
// delete, in the packed copy, and in a file made before persons were kept.
void SinaVeritabani::yazarlarKisiKisi()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    const QString parola = Kimlikler{}.VeritabaniParolasi;
    const QString ikisi = QStringLiteral("Sepp Hochreiter, Jürgen Schmidhuber");
    // The expected list, sorted and without braces. Ali Can, Veli Cantürk and Ayşe Kara are
    // missing on purpose: their articles are deleted or given to another author before the check.
    const QStringList kisiler = {QStringLiteral("Juan de Lara"), QStringLiteral("Jürgen Schmidhuber"), QStringLiteral("Sepp Hochreiter"),
                                 QStringLiteral("Türk Tarih Kurumu")};
    // The same check serves the written file, both copies and the upgraded file; nerede names the
    // one that failed. A failing check returns from this lambda only, so the test goes on to its
    // next step, though it is counted as failed.
    const auto denetle = [&](Veritabani &vt, const QString &nerede) {
        QVERIFY2(vt.Yazarlar() == kisiler, qPrintable(nerede + QLatin1Char(' ') + vt.Yazarlar().join(QLatin1Char('|'))));
        // Uzun stands before Tek because an author's titles come in the order stored; by the
        // alphabet Tek would be first.
        QCOMPARE(vt.YazarinBasliklari(QStringLiteral("Jürgen Schmidhuber")), QStringList({QStringLiteral("Uzun"), QStringLiteral("Tek")}));
        QCOMPARE(vt.YazarinBasliklari(QStringLiteral("Sepp Hochreiter")), QStringList({QStringLiteral("Uzun")}));
        // One person is enough to find the article, but the author field comes back whole, with
        // both names.
        QCOMPARE(vt.BasligaGore(QStringLiteral("Uzun"), QStringLiteral("Jürgen Schmidhuber"))->YazarAdi, ikisi);
        QVERIFY(!vt.BasligaGore(QStringLiteral("Uzun"), QStringLiteral("Juan de Lara")));
    };
    {
        Veritabani vt(mde, parola);
        // Braces hold together words that belong to one name: "Juan {de Lara}" is listed as Juan
        // de Lara, and "{Türk Tarih Kurumu}" as one person.
        vt.TopluEkle({M(ikisi, QStringLiteral("Uzun")), M(QStringLiteral("Juan {de Lara}"), QStringLiteral("Modeller")),
                      M(QStringLiteral("Jürgen Schmidhuber"), QStringLiteral("Tek")), M(QStringLiteral("{Türk Tarih Kurumu}"), QStringLiteral("Belleten"))});
        vt.Ekle(M(QStringLiteral("Ali Can, Veli Cantürk"), QStringLiteral("Silinecek")));
        // Deleting under the second author must take the article from the first as well, or Ali
        // Can would stay in the list.
        QVERIFY(vt.BasligaGoreSil(QStringLiteral("Silinecek"), QStringLiteral("Veli Cantürk")));
        vt.Ekle(M(QStringLiteral("Ayşe Kara"), QStringLiteral("Düzeltilecek")));
        // The edit changes the author, so Ayşe Kara must go and the article must be found under
        // the new one. The delete after it must leave Türk Tarih Kurumu listed, because "Belleten"
        // still has that author.
        QVERIFY(vt.BasligaGoreGuncelle(QStringLiteral("Düzeltilecek"), M(QStringLiteral("Türk Tarih Kurumu"), QStringLiteral("Düzeltilecek"))));
        QVERIFY(vt.BasligaGoreSil(QStringLiteral("Düzeltilecek"), QStringLiteral("Türk Tarih Kurumu")));
        denetle(vt, QStringLiteral("yazılan"));
    }
    std::atomic<bool> iptal{false};
    // Packs the collection, unpacks it under another name and opens the result as a store, so that
    // the check runs on what came through the copy.
    const auto kopyasi = [&](const QString &ad) {
        QVERIFY(KoleksiyonKopyasi::Yaz(mde, o.Yol(ad + QStringLiteral(".md_")), iptal));
        KoleksiyonKopyasi::Ac(o.Yol(ad + QStringLiteral(".md_")), o.Yol(ad + QStringLiteral(".mde")));
        Veritabani vt(o.Yol(ad + QStringLiteral(".mde")), parola);
        denetle(vt, ad);
    };
    kopyasi(QStringLiteral("kopya"));
    // The version before kept the field alone.
    {
        // Without this table the file has only the author field to go by, and the list of persons
        // has to be made again from it.
        SqliteBaglantisi b(mde);
        b.Calistir("DROP TABLE Kisiler");
    }
    // Packed before the store opens the collection again, so that the copy is taken from a file
    // still without the table.
    kopyasi(QStringLiteral("eskininKopyasi"));
    Veritabani vt(mde, parola);
    denetle(vt, QStringLiteral("yükseltilen"));
}

// A deleted article leaves every list, search and count for the trash,
// comes back from it whole (under another number when a new article took
// its own), is deleted for good, and leaves when old; the packed copy
// keeps the trash.
void SinaVeritabani::copKutusu()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    const QString parola = Kimlikler{}.VeritabaniParolasi;
    Veritabani vt(mde, parola);
    // Every field is filled, and there are two authors, so that a restore that loses anything
    // shows in the comparison with this article.
    const Makale kopru{QStringLiteral("Can Uz, Işıl Ak"), QStringLiteral("Köprüler"), QStringLiteral("Taş köprüler ve kemerler."),
                       QStringLiteral("Belleten"), QStringLiteral("2001"), QStringLiteral(R"({"cilt":"9"})")};
    vt.TopluEkle({M(QStringLiteral("Ayşe Kara"), QStringLiteral("Hanlar")), kopru});
    QVERIFY(vt.BasligaGoreSil(QStringLiteral("Köprüler"), QStringLiteral("Işıl Ak")));
    // Looks for the deleted article by title, person, words in the text and count. The count of 1
    // fits both calls: first only Hanlar is left, later only Yeni.
    const auto yok = [&](const char *nerede) {
        QVERIFY2(!vt.BasligaGore(QStringLiteral("Köprüler")), nerede);
        QVERIFY2(!vt.Yazarlar().contains(QStringLiteral("Işıl Ak")), nerede);
        QVERIFY2(vt.MetniIcerenBasliklar(QStringLiteral("kemer*")).isEmpty(), nerede);
        QCOMPARE(vt.MakaleSayisi(), qint64(1));
    };
    yok("silinen");
    auto cop = vt.Coptekiler();
    QCOMPARE(cop.size(), size_t(1));
    QCOMPARE((QStringList{cop[0].yazar, cop[0].baslik}), (QStringList{kopru.YazarAdi, kopru.MakaleBasligi}));
    // The time of deletion is in seconds since the epoch; a minute's leeway allows for a slow run.
    QVERIFY(std::abs(cop[0].silinme - QDateTime::currentSecsSinceEpoch()) < 60);

    // Its number taken by a new article, it comes back under another.
    vt.Ekle(M(QStringLiteral("Deniz Su"), QStringLiteral("Yeni")));
    // cop is a list taken earlier, so its number still names the entry after the restore. The
    // first call gives the article's number, the second -1 because the trash no longer holds it.
    QVERIFY(vt.CoptenGeriAl(cop[0].sira) >= 0);
    QCOMPARE(vt.CoptenGeriAl(cop[0].sira), qint64(-1));
    QCOMPARE(vt.BasligaGore(QStringLiteral("Köprüler"), QStringLiteral("Işıl Ak")), std::optional<Makale>(kopru));
    // The search finds "kemerler" by its beginning, so the restore must have put the text back
    // into the search index and not only the row into the table.
    QCOMPARE(vt.MetniIcerenBasliklar(QStringLiteral("kemer*")), QStringList{QStringLiteral("Köprüler")});
    QVERIFY(vt.Yazarlar().contains(QStringLiteral("Işıl Ak")));
    QCOMPARE(vt.MakaleSayisi(), qint64(3));
    QVERIFY(vt.Coptekiler().empty());

    // For good, by its number, or by its age.
    QVERIFY(vt.BasligaGoreSil(QStringLiteral("Köprüler")));
    // Both deletes may fall within the same second, and the later one must still be listed first.
    QVERIFY(vt.BasligaGoreSil(QStringLiteral("Hanlar")));
    cop = vt.Coptekiler();
    QCOMPARE(cop.front().baslik, QStringLiteral("Hanlar"));   // the latest first
    QVERIFY(vt.KaliciSil(cop.front().sira));
    QCOMPARE(vt.Coptekiler().size(), size_t(1));
    yok("kalıcı silinen");
    QVERIFY(vt.BasligaGoreSil(QStringLiteral("Yeni")));
    // Moves the deletion 31 days back, 2,678,400 seconds, past the limit of 30 days given next.
    // Yeni, deleted just now, must stay, so exactly one entry goes.
    vt.Baglanti().Calistir("UPDATE Cop SET Silinme = Silinme - 31 * 86400 WHERE MakaleBasligi = 'Köprüler'");
    QCOMPARE(vt.CopuBosalt(30), qint64(1));
    QCOMPARE(vt.Coptekiler().size(), size_t(1));
    QCOMPARE(vt.Coptekiler()[0].baslik, QStringLiteral("Yeni"));

    std::atomic<bool> iptal{false};
    QVERIFY(KoleksiyonKopyasi::Yaz(mde, o.Yol(QStringLiteral("kopya.md_")), iptal));
    KoleksiyonKopyasi::Ac(o.Yol(QStringLiteral("kopya.md_")), o.Yol(QStringLiteral("kopya.mde")));
    Veritabani kopya(o.Yol(QStringLiteral("kopya.mde")), parola);
    QCOMPARE(kopya.Coptekiler().size(), size_t(1));
    // A restore inside the copy shows that the trash came through with the article's content, not
    // just its title.
    QVERIFY(kopya.CoptenGeriAl(kopya.Coptekiler()[0].sira) >= 0);
    QVERIFY(kopya.BasligaGore(QStringLiteral("Yeni")));
}

// Groups of the same article: the titles (case, Turkish marks, both
// apostrophes and punctuation aside) with the first author's surname and
// year, or a DOI in any spelling; near titles of one author only alike.
void SinaVeritabani::yinelenenGruplari_data()
{
    QTest::addColumn<QStringList>("kayitlar");   // author|title|date|DOI
    QTest::addColumn<QStringList>("gruplar");    // reason: numbers from 1, in order stored
    // The year is taken from within the date, so "2001" and "Mart 2001" agree; the curly
    // apostrophe, the full stop and the missing Turkish marks must not matter either.
    QTest::newRow("harf, işaret, kesme") << QStringList{QStringLiteral("Ayşe Kaya|Türkiye'nin Köprüleri|2001|"),
                                                        QStringLiteral("AYŞE KAYA|TÜRKİYE’NİN KÖPRÜLERİ.|Mart 2001|"),
                                                        QStringLiteral("Ayse Kaya|Turkiyenin Kopruleri|2001|")}
                                         << QStringList{QStringLiteral("baslik:1,2,3")};
    // Author, title and year all differ, so only the DOI can join the two, once the address before
    // it and the letter case are set aside.
    QTest::newRow("iki yazımda DOI") << QStringList{QStringLiteral("Can Uz|Bir|1999|10.1/ABC"), QStringLiteral("Ece Ak|İki|2003|https://doi.org/10.1/abc")}
                                     << QStringList{QStringLiteral("doi:1,2")};
    // Two different DOIs outweigh the same author, title and year.
    QTest::newRow("başka DOI başka makale") << QStringList{QStringLiteral("Can Uz|Bir|1999|10.1/a"), QStringLiteral("Can Uz|Bir|1999|10.1/b")}
                                            << QStringList{};
    QTest::newRow("başka yazarın aynı başlığı") << QStringList{QStringLiteral("Ece Ak|Editorial|2005|"), QStringLiteral("Deniz Su|Editorial|2005|")}
                                                << QStringList{};
    // The first two titles differ by one letter and their years by one, yet they count as near;
    // the third has the same author but another title and stays out.
    QTest::newRow("yakın başlık, aynı yazar") << QStringList{QStringLiteral("İlker Işık|Osmanlı Çeşmeleri Üzerine|2010|"),
                                                             QStringLiteral("İlker Işık|Osmanlı Çeşmeleri Üzerinde|2011|"),
                                                             QStringLiteral("İlker Işık|Selçuklu Hanları|2011|")}
                                              << QStringList{QStringLiteral("benzer:1,2")};
}

void SinaVeritabani::yinelenenGruplari()
{
    QFETCH(QStringList, kayitlar);
    QFETCH(QStringList, gruplar);
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    std::vector<Makale> m;
    for (const QString &k : kayitlar) {
        // split keeps empty parts, so a record ending in "|" still has a fourth, empty part and
        // p[3] can be read.
        const QStringList p = k.split(u'|');
        m.push_back({p[0], p[1], QStringLiteral("metin"), QStringLiteral("Yer"), p[2],
                     p[3].isEmpty() ? QString() : QStringLiteral(R"({"doi":"%1"})").arg(p[3])});
    }
    vt.TopluEkle(m);
    QStringList bulunan;
    // The expected groups name articles by position, which works because a new collection numbers
    // its rows from 1 in the order they are stored.
    for (const auto &g : Yinelenenler::Bul(vt)) {
        QStringList kimlikler;
        for (const auto &u : g.uyeler)
            kimlikler << QString::number(u.kimlik);
        bulunan << (g.neden == Yinelenenler::Grup::Neden::Doi      ? QStringLiteral("doi:")
                    : g.neden == Yinelenenler::Grup::Neden::Baslik ? QStringLiteral("baslik:")
                                                                   : QStringLiteral("benzer:"))
                       + kimlikler.join(u',');
    }
    QCOMPARE(bulunan, gruplar);
}

// A merge keeps one by the rule, fills its empty fields and record keys
// from the others (its own left as they are), sends the others to the
// trash, and is told as one edit and its deletes.
void SinaVeritabani::yinelenenleriBirlestir()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    // Each record has what the other lacks: the first a place, the second a text and a "cilt" key.
    // The shared DOI makes them one group.
    vt.TopluEkle({{QStringLiteral("Ayşe Kaya"), QStringLiteral("Köprüler"), QString(), QStringLiteral("Belleten"), QStringLiteral("2001"),
                   QStringLiteral(R"({"doi":"10.1/k"})")},
                  {QStringLiteral("A. Kaya"), QStringLiteral("KÖPRÜLER"), QStringLiteral("Özet."), QString(), QStringLiteral("2001"),
                   QStringLiteral(R"({"cilt":"5","doi":"10.1/k"})")}});
    const auto g = Yinelenenler::Bul(vt).at(0);
    // The result is a position among the group's members, not an article number. The second record
    // is both the newer and the fuller, with a text and one more key against a place.
    QCOMPARE(Yinelenenler::Tutulacak(g, Yinelenenler::Kural::EnEski), size_t(0));
    QCOMPARE(Yinelenenler::Tutulacak(g, Yinelenenler::Kural::EnYeni), size_t(1));
    QCOMPARE(Yinelenenler::Tutulacak(g, Yinelenenler::Kural::EnDolu), size_t(1));
    const Makale tutulan = *vt.KimligeGore(g.uyeler[0].kimlik);
    // The first record is kept here whatever the rules chose, so that its own author and title
    // spelling can be seen to win over the other's.
    const Makale birlesik = Yinelenenler::Birlesik(tutulan, {*vt.KimligeGore(g.uyeler[1].kimlik)});
    QCOMPARE(birlesik, (Makale{QStringLiteral("Ayşe Kaya"), QStringLiteral("Köprüler"), QStringLiteral("Özet."), QStringLiteral("Belleten"),
                               QStringLiteral("2001"), QStringLiteral(R"({"cilt":"5","doi":"10.1/k"})")}));
    // The list of changes already holds entries from the adding, so only its growth counts: one
    // edit and one delete make two.
    const size_t once = vt.Degisiklikler()->size();
    QVERIFY(vt.Birlestir(g.uyeler[0].kimlik, birlesik, {g.uyeler[1].kimlik}));
    QCOMPARE(vt.MakaleSayisi(), qint64(1));
    QCOMPARE(*vt.BasligaGore(QStringLiteral("Köprüler")), birlesik);
    QCOMPARE(vt.Coptekiler().size(), size_t(1));
    QCOMPARE(vt.Degisiklikler()->size(), once + 2);
    QVERIFY(Yinelenenler::Bul(vt).empty());
    // The kept article still exists, but the call must return false because the one to be merged
    // into it is no longer in the collection.
    QVERIFY(!vt.Birlestir(g.uyeler[0].kimlik, birlesik, {g.uyeler[1].kimlik}));   // the other is gone
}

QTEST_GUILESS_MAIN(SinaVeritabani)
