// The setup tool: new collections, the sample, generated articles, and refusals.
#include "sina_kurulum_araci.h"

#include "citations/CslAtif.h"

#include "OzelPostgres.h"
#include "SinaYardimcilari.h"
#include "accounts/Kimlikler.h"

#include "dervana-kur/KurulumAraci.h"
#include "store/KoleksiyonKilidi.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabani.h"
#include "text/TurkceMetin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <optional>
#include <unistd.h>

namespace {


// Hashes the whole content with SHA-256, so two calls on one path differ when its bytes have
// changed, whatever its time stamps say.
QByteArray Ozet(const QString &yol)
{
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Runs the tool twice on one folder: the first run makes an empty collection, the second must end
// with 1 and leave the key file byte for byte as it was. The second half tries the same on a
// folder that holds just one of the two files.
void SinaKurulumAraci::yeniKoleksiyonVeUzerineYazmama()
{
    SinaOrtami o;
    QCOMPARE(KurulumAraciyla({o.Klasor()}), 0);
    // Opening with the password of a default Kimlikler shows that a run without
    // --rastgele-parolalar sets that password on the database.
    Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    QCOMPARE(vt.MakaleSayisi(), 0);
    QVERIFY(vt.Yazarlar().isEmpty());
    // Taken before the second run; a digest made later could not show that the refusal came ahead
    // of the writing.
    const QByteArray once = Ozet(o.Yol(QStringLiteral("Makale.zey")));
    QString hata;
    QCOMPARE(KurulumAraciyla({o.Klasor()}, nullptr, &hata), 1);
    QVERIFY(hata.contains(QStringLiteral("zaten var")));
    QCOMPARE(Ozet(o.Yol(QStringLiteral("Makale.zey"))), once);

    // Half a collection is not completed either.
    SinaOrtami yarim;
    // An empty Makale.zey on its own stands for half a collection. Its size of 0 is what the last
    // check looks for again, so nothing may be written to it here.
    QFile f(yarim.Yol(QStringLiteral("Makale.zey")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(KurulumAraciyla({yarim.Klasor(), QStringLiteral("--ornek")}), 1);
    // The missing database must still be missing: --ornek may not serve as a way round the
    // refusal.
    QVERIFY(!QFile::exists(yarim.Yol(QStringLiteral("Makale.mde"))));
    QCOMPARE(QFileInfo(f.fileName()).size(), 0);
}

// Checks the sample both through the database the tool made and through OrnekMakaleler(), the list
// it is built from. The counts here are lower bounds, but sunucuyaTasiVeGeriAl expects exactly 23
// articles, so a change to the sample must be carried over there.
void SinaKurulumAraci::ornekKoleksiyon()
{
    SinaOrtami o;
    QCOMPARE(KurulumAraciyla({QStringLiteral("--ornek"), o.Klasor()}), 0);
    Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    QVERIFY(vt.MakaleSayisi() >= 20);
    const QStringList yazarlar = vt.Yazarlar();
    QVERIFY(yazarlar.size() >= 8);
    // One string of all names, so that a single contains() asks whether a letter occurs in any
    // author.
    const QString hepsi = yazarlar.join(QLatin1Char(' '));
    // Each letter, as a capital or (for Ğ, which starts no name) as a small one.
    const QString buyukler = QStringLiteral("ÇĞIİÖŞÜ"), kucukler = QStringLiteral("çğıiöşü");
    // The two strings run in parallel: index 1 is Ğ in one and ğ in the other. They must keep the
    // same length and order, since the index is bounded by the capitals alone.
    for (int i = 0; i < buyukler.size(); ++i)
        QVERIFY2(hepsi.contains(buyukler[i]) || hepsi.contains(kucukler[i]), qPrintable(QString(buyukler[i])));
    QVERIFY(hepsi.contains(QStringLiteral("Ç")) && hepsi.contains(QStringLiteral("Işıl")) && hepsi.contains(QStringLiteral("İlknur")));
    // Two authors differ only in case and so form one entry.
    const QStringList sirasiz = [&] {
        // Collects the author names in list order, dropping exact repeats only. Names that differ
        // in case both stay, unlike in Yazarlar().
        QStringList l;
        for (const Makale &m : KoleksiyonKurulumu::OrnekMakaleler())
            if (!l.contains(m.YazarAdi))
                l.append(m.YazarAdi);
        return l;
    }();
    // With one pair differing in case, the exact count is one above the database's: 9 spellings
    // would give 8 entries.
    QCOMPARE(sirasiz.size(), yazarlar.size() + 1);
    int bosTarih = 0, uzun = 0;
    for (const Makale &m : KoleksiyonKurulumu::OrnekMakaleler()) {
        QVERIFY(!m.MakaleBasligi.isEmpty() && !m.YayimYeri.isEmpty() && !m.MakaleMetni.isEmpty());
        // The bool adds 1 for an article without a date. The sample needs at least one such
        // article, while title, place and text may not be empty in any.
        bosTarih += m.YayimTarihi.isEmpty();
        // Two blank-line breaks mean three paragraphs, so a text of two paragraphs does not count
        // as long.
        uzun += m.MakaleMetni.count(QStringLiteral("\n\n")) >= 2;
    }
    QVERIFY(bosTarih > 0);
    QVERIFY(uzun > 0);
    // Adding to the collection that is there now.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--yapay"), QStringLiteral("5"), o.Klasor()}), 0);
}

// Generates 3000 articles into two separate folders and compares the results, so anything random
// or taken from the clock in the titles would show. The later checks hold the spread over authors
// and the length of the texts.
void SinaKurulumAraci::yapayMakalelerHepAyni()
{
    SinaOrtami a, b;
    QCOMPARE(KurulumAraciyla({QStringLiteral("--yapay"), QStringLiteral("3000"), a.Klasor()}), 0);
    QCOMPARE(KurulumAraciyla({QStringLiteral("--yapay"), QStringLiteral("3000"), b.Klasor()}), 0);
    Veritabani va(a.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    Veritabani vb(b.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    QCOMPARE(va.MakaleSayisi(), 3000);
    QCOMPARE(va.Basliklar(), vb.Basliklar());
    const QStringList yazarlar = va.Yazarlar();
    // Half as many authors as articles: 3000 / 2 = 1500. This and the 300 below change with the
    // count given to --yapay.
    QCOMPARE(yazarlar.size(), 1500);
    // The first author has a tenth of the articles; nobody has more.
    int enCok = 0;
    for (const QString &y : yazarlar)
        enCok = std::max(enCok, int(va.YazarinBasliklari(y).size()));
    // A tenth of 3000. The equality holds the largest share from both sides: an author with 301
    // fails it, and so does a best of 299.
    QCOMPARE(enCok, 300);
    // Calls the generator directly with the same total of 3000, to compare its output with what
    // the tool stored.
    const auto ornek = KoleksiyonKurulumu::YapayMakaleler(3000, 1, 100);
    // The article at index 5 is looked up by its title and must come back equal, which covers the
    // way through the database. The lookup is dereferenced at once, so that title must exist.
    QCOMPARE(*va.BasligaGore(ornek[5].MakaleBasligi), ornek[5]);
    qint64 toplam = 0;
    for (const auto &m : ornek)
        toplam += m.MakaleMetni.size();
    // Average text length in UTF-16 units, by integer division; the size is converted so that both
    // sides are qint64. A total of 150,100 over 100 articles gives 1501 and passes, 150,099 gives
    // 1500 and fails.
    QVERIFY(toplam / qint64(ornek.size()) > 1500);
}

// Follows the random passwords from the file the tool writes to the database they open: the file
// is for its owner alone, the two passwords differ from each other, and the default one no longer
// opens the collection.
void SinaKurulumAraci::rastgeleParolalar()
{
    SinaOrtami o;
    QCOMPARE(KurulumAraciyla({QStringLiteral("--rastgele-parolalar"), QStringLiteral("--ornek"), o.Klasor()}), 0);
    const QString dosya = o.Yol(Kimlikler::DosyaAdi());
    // Removes the read and write bits of the owner and must be left with nothing. Qt reports the
    // owner's rights twice, as Owner and as User, so both are masked; mode 0600 leaves nothing,
    // 0640 leaves ReadGroup.
    QCOMPARE(QFile::permissions(dosya) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFile::Permissions());
    const Kimlikler k = Kimlikler::Yukle(o.Klasor());
    QVERIFY(k.VeritabaniParolasi != Kimlikler{}.VeritabaniParolasi);
    QVERIFY(k.SahipParolasi != k.VeritabaniParolasi);
    Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), k.VeritabaniParolasi);
    QVERIFY(vt.MakaleSayisi() >= 20);
    // Stays 0 if the open below succeeds, so the comparison at the end fails for a missing
    // exception as well as for a different error number.
    int numara = 0;
    try {
        Veritabani varsayilan(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
    } catch (const Hata &h) {
        numara = h.Numara();
    }
    QCOMPARE(numara, 3031);
}

// The credentials file is read line by line, each value as written:
// separators, quotes and spaces that an INI reader would take are kept.
void SinaKurulumAraci::kimlikDosyasiHarfiHarfine_data()
{
    // Each row is one password that a more helpful reader would alter: a comma can split a value
    // into a list, a semicolon can start a comment, outer quotes and spaces can be stripped.
    QTest::addColumn<QString>("parola");
    QTest::newRow("virgul") << QStringLiteral("ab,cd");
    QTest::newRow("noktali virgul") << QStringLiteral("ab;cd");
    QTest::newRow("tirnak ve esit") << QStringLiteral("\"a=b\"");
    QTest::newRow("bosluklar ve ters egik") << QStringLiteral(" a\\b ");
    QTest::newRow("turkce") << QStringLiteral("şifreĞİ");
}

// Saves and loads without the tool, so a failure here lies in Kaydet or Yukle.
void SinaKurulumAraci::kimlikDosyasiHarfiHarfine()
{
    QFETCH(QString, parola);
    SinaOrtami o;
    Kimlikler k;
    k.VeritabaniParolasi = parola;
    // The suffix makes the two passwords different, so swapped fields would show, and it puts a #
    // into every row as well.
    k.SahipParolasi = parola + QStringLiteral("#sahip");
    k.Kaydet(o.Klasor());
    const Kimlikler okunan = Kimlikler::Yukle(o.Klasor());
    QCOMPARE(okunan.VeritabaniParolasi, parola);
    QCOMPARE(okunan.SahipParolasi, parola + QStringLiteral("#sahip"));
    // A field that was not set comes back with its default, so saving does not disturb it.
    QCOMPARE(okunan.KullaniciParolasi, Kimlikler{}.KullaniciParolasi);
}

// Without a folder the tool works on the place the program uses when no
// collection lies beside it: the user's data folder, owner-only.
void SinaKurulumAraci::varsayilanKlasor()
{
    SinaOrtami o;
    QTemporaryDir veri;
    // Empty if the variable was not set. Putting an empty value back is then enough, since XDG
    // treats an empty variable like an unset one.
    const QByteArray eski = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(veri.path()));
    QCOMPARE(KurulumAraciyla({QStringLiteral("--ornek")}), 0);
    // Restored ahead of the checks below, because a failing QVERIFY returns from the method at
    // once and would leave later tests with the temporary folder.
    qputenv("XDG_DATA_HOME", eski);
    const QString klasor = veri.filePath(QStringLiteral("Dervana"));
    QVERIFY(QFile::exists(klasor + QStringLiteral("/Makale.mde")));
    QVERIFY(QFile::exists(klasor + QStringLiteral("/Makale.zey")));
    // Qt packs permissions as hex digits for owner, user, group and others, so 0x0077 picks the
    // last two. Mode 0700 reads as 0x7700 and gives 0; 0755 reads as 0x7755 and gives 0x0055.
    QCOMPARE(QFile::permissions(klasor) & 0x0077, QFile::Permissions());
    Veritabani vt(klasor + QStringLiteral("/Makale.mde"), Kimlikler{}.VeritabaniParolasi);
    QVERIFY(vt.MakaleSayisi() >= 20);
}

// A folder given on the command line is made as the default one is, and
// a place the start would refuse gets nothing written into it.
void SinaKurulumAraci::verilenKlasor_data()
{
    // The options vary because folder creation and refusal must be the same for an empty
    // collection, the sample and random passwords; each row goes through both halves of the test.
    QTest::addColumn<QStringList>("secenekler");
    QTest::newRow("bos") << QStringList{};
    QTest::newRow("ornek") << QStringList{QStringLiteral("--ornek")};
    QTest::newRow("rastgele parolalar") << QStringList{QStringLiteral("--rastgele-parolalar")};
}

void SinaKurulumAraci::verilenKlasor()
{
    QFETCH(QStringList, secenekler);
    QTemporaryDir kok;
    // None of the folders on this path exists yet, so the tool has to make the parents too.
    const QString yeni = kok.filePath(QStringLiteral("ev/.local/share/Dervana"));
    QCOMPARE(KurulumAraciyla(secenekler + QStringList{yeni}), 0);
    QVERIFY(QFile::exists(yeni + QStringLiteral("/Makale.mde")));
    // The folders made on the way must be closed to group and others like the last one, not left
    // to the umask.
    for (const QString &k : {kok.filePath(QStringLiteral("ev")), kok.filePath(QStringLiteral("ev/.local")), yeni})
        QCOMPARE(QFile::permissions(k) & 0x0077, QFile::Permissions());
    {
        // The password comes from Yukle, since one row has random ones; for the other rows it must
        // yield the password the database was made with.
        Veritabani vt(yeni + QStringLiteral("/Makale.mde"), Kimlikler::Yukle(yeni).VeritabaniParolasi);
        // Compares two booleans: there are articles exactly when --ornek was given.
        QCOMPARE(vt.MakaleSayisi() > 0, secenekler.contains(QStringLiteral("--ornek")));
    }

    // Others may write it: refused before a file is made, its mode kept.
    const QString ortak = kok.filePath(QStringLiteral("ortak"));
    QVERIFY(QDir().mkdir(ortak));
    // Qt's form of mode 0777, one hex digit for each of owner, user, group and others.
    QVERIFY(QFile::setPermissions(ortak, QFileDevice::Permissions(0x7777)));
    QString hata;
    QCOMPARE(KurulumAraciyla(secenekler + QStringList{ortak}, nullptr, &hata), 1);
    QVERIFY2(hata.contains(QStringLiteral("başka kullanıcılar da yazabiliyor")), qPrintable(hata));
    // Hidden is needed in the filter, or a file whose name starts with a dot would go unnoticed;
    // without NoDotAndDotDot the folder would never count as empty.
    QVERIFY(QDir(ortak).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QCOMPARE(QFile::permissions(ortak), QFileDevice::Permissions(0x7777));
}

void SinaKurulumAraci::komutSatiri_data()
{
    // The exit codes tell the cases apart: 0 for success, 2 for a wrong use of the command line, 1
    // for a proper command that could not be carried out.
    QTest::addColumn<QStringList>("arg");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("metin");
    QTest::newRow("yardim") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("Kullanım:");
    QTest::newRow("bilinmeyen") << QStringList{QStringLiteral("--sil"), QStringLiteral("/tmp")} << 2 << QStringLiteral("bilinmeyen seçenek");
    QTest::newRow("sayi degil") << QStringList{QStringLiteral("--yapay"), QStringLiteral("çok"), QStringLiteral("/tmp")} << 2 << QStringLiteral("geçerli bir sayı");
    // A folder that cannot be made: its parent is a file.
    QTest::newRow("klasor yapilamaz") << QStringList{QStringLiteral("/etc/hostname/alt")} << 1 << QStringLiteral("oluşturulamadı");
}

void SinaKurulumAraci::komutSatiri()
{
    QFETCH(QStringList, arg);
    QFETCH(int, kod);
    QFETCH(QString, metin);
    QString c, h;
    QCOMPARE(KurulumAraciyla(arg, &c, &h), kod);
    // Both streams are joined, so a row need not say whether its text goes to the output or to the
    // errors.
    const QString hepsi = c + h;
    QVERIFY2(hepsi.contains(metin), qPrintable(hepsi));
}

// Every command on a collection runs the start's checks and holds its
// lock, and clears what a rewrite cut short left behind.
void SinaKurulumAraci::koleksiyonDenetimleri_data()
{
    // The value picks the branch in koleksiyonDenetimleri that prepares the folder. A value not
    // named there falls into the last branch, which writes the leftover file.
    QTest::addColumn<QString>("durum");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("metin");
    QTest::newRow("program calisiyor") << QStringLiteral("kilit") << 1 << QStringLiteral("Dervana bu koleksiyonla çalışıyor");
    QTest::newRow("ikinci ad") << QStringLiteral("ikinci") << 1 << QStringLiteral("başka bir adı da var");
    QTest::newRow("kalinti temizlenir") << QStringLiteral("kalinti") << 0 << QStringLiteral("makale");
    // Run by root on a user's collection: refused, nothing given to root.
    QTest::newRow("baskasinin koleksiyonu") << QStringLiteral("sahip") << 1 << QStringLiteral("başka bir kullanıcıya ait");
}

void SinaKurulumAraci::koleksiyonDenetimleri()
{
    QFETCH(QString, durum);
    QFETCH(int, kod);
    QFETCH(QString, metin);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    // Declared outside the branch so that the lock is still held when the tool runs; a lock object
    // inside the branch would let go at its closing brace. It is destroyed before o, which was
    // declared earlier.
    std::optional<KoleksiyonKilidi> calisan;
    const QString kalinti = o.Yol(QStringLiteral(".Makale.mde.a1b2c3"));
    if (durum == u"kilit") {
        calisan.emplace(o.Klasor());
        QVERIFY(calisan->Kilitle());
    } else if (durum == u"sahip") {
        // Giving files to another user takes root, so for other users this row is skipped and the
        // rest still run.
        if (::geteuid() != 0)
            QSKIP("only root can give a file away");
        for (const char *ad : {"Makale.mde", "Makale.zey"})
            QCOMPARE(::chown(QFile::encodeName(o.Yol(QString::fromLatin1(ad))).constData(), 65534, 65534), 0);
    } else if (durum == u"ikinci") {
        // A hard link: both names now lead to the same file, whose link count is 2. Copying the
        // file instead would not create the state that this row is about.
        QCOMPARE(::link(QFile::encodeName(o.Yol(QStringLiteral("Makale.mde"))).constData(),
                        QFile::encodeName(o.Yol(QStringLiteral("ikinci"))).constData()),
                 0);
    } else {
        // The file closes at the end of this branch, so its 4096 bytes are on disk before the tool
        // looks at the folder.
        QFile f(kalinti);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    QString c, h;
    // The same export runs in every row, so a different result can come only from the state
    // prepared above.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--disa-aktar"), o.Yol(QStringLiteral("m.csv")), o.Klasor()}, &c, &h), kod);
    const QString hepsi = c + h;
    QVERIFY2(hepsi.contains(metin), qPrintable(hepsi));
    // Says something in the leftover row, where the file existed; in the others it was not created
    // and the check holds anyway.
    QVERIFY(!QFile::exists(kalinti));
}

// The search of all articles from the command line: what the window's
// list shows, in its order, one "author<TAB>title" a line; 0 when found,
// 3 when none, 1 on a word too short.
void SinaKurulumAraci::arama_data()
{
    QTest::addColumn<QStringList>("secenekler");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("cikti");
    // The expected lines are whole output, tab and line end included, because arama() compares for
    // equality.
    const QString kitap = QStringLiteral("Ali Veli\tKitap Üzerine\n");
    const QString kitabi = QStringLiteral("Ayşe Kaya\tBir Okuma\n");
    QTest::newRow("duz") << QStringList{QStringLiteral("--ara"), QStringLiteral("kitap")} << 0 << kitap;
    // With suffixes allowed, kitap also finds "Kitabını", where the p has softened to b; the plain
    // search above does not. "Bir Okuma" comes first although Ali Veli was added earlier and sorts
    // before Ayşe Kaya, so the order is neither by insertion nor by author.
    QTest::newRow("ekleriyle") << QStringList{QStringLiteral("--ara"), QStringLiteral("kitap"), QStringLiteral("--ekleriyle")} << 0
                               << kitabi + kitap;
    QTest::newRow("harfsiz") << QStringList{QStringLiteral("--ara"), QStringLiteral("cagri"), QStringLiteral("--turkce-harfsiz")} << 0
                             << QStringLiteral("Can Su\tÇağrı\n");
    // The counterpart of the row above: without the option, plain letters do not match "Çağrı",
    // and the output stays empty with code 3.
    QTest::newRow("harfsiz degil") << QStringList{QStringLiteral("--ara"), QStringLiteral("cagri")} << 3 << QString();
    // Both options together: the suffixes of the searched word are passed over too, and its plain
    // i stands for ı, so "kitaplarin" reaches "kitap" and "Kitabını".
    QTest::newRow("ikisi") << QStringList{QStringLiteral("--ara"), QStringLiteral("kitaplarin"), QStringLiteral("--ekleriyle"),
                                          QStringLiteral("--turkce-harfsiz")} << 0 << kitabi + kitap;
    QTest::newRow("kisa") << QStringList{QStringLiteral("--ara"), QStringLiteral("k")} << 1 << QString();
}

void SinaKurulumAraci::arama()
{
    QFETCH(QStringList, secenekler);
    QFETCH(int, kod);
    QFETCH(QString, cikti);
    SinaOrtami o;
    o.KoleksiyonKur();
    {
        // The block closes this connection before the command opens the same collection.
        Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        // The fields stand in the order author, title, text, place, date; {} leaves the date
        // empty.
        vt.TopluEkle({Makale{QStringLiteral("Ali Veli"), QStringLiteral("Kitap Üzerine"), QStringLiteral("Bu kitap güzel."), QStringLiteral("Yer"), {}},
                      Makale{QStringLiteral("Ayşe Kaya"), QStringLiteral("Bir Okuma"), QStringLiteral("Kitabını okudu."), QStringLiteral("Yer"), {}},
                      Makale{QStringLiteral("Can Su"), QStringLiteral("Çağrı"), QStringLiteral("Bir çağrı geldi."), QStringLiteral("Yer"), {}}});
    }
    QString gelen;
    QCOMPARE(KurulumAraciyla(secenekler + QStringList{o.Klasor()}, &gelen), kod);
    QCOMPARE(gelen, cikti);
}

// The trash from the command line: listed, the latest first, and an
// article taken back by its title; a title not there ends with 3.
void SinaKurulumAraci::copKomutlari()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    {
        Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        vt.TopluEkle({Makale{QStringLiteral("Ali Veli"), QStringLiteral("Kitap Üzerine"), QStringLiteral("Bu kitap güzel."), QStringLiteral("Yer"), {}},
                      Makale{QStringLiteral("Ayşe Kaya"), QStringLiteral("Bir Okuma"), QStringLiteral("Kitabını okudu."), QStringLiteral("Yer"), {}}});
        // The order of these two deletions decides the listing below: "Bir Okuma" goes last and so
        // must be listed first.
        QVERIFY(vt.BasligaGoreSil(QStringLiteral("Kitap Üzerine")));
        QVERIFY(vt.BasligaGoreSil(QStringLiteral("Bir Okuma")));
    }
    QString gelen;
    QCOMPARE(KurulumAraciyla({QStringLiteral("--cop"), o.Klasor()}, &gelen), 0);
    // The times vary from run to run, so only their shape is matched. They stop at the minute, and
    // both deletions may show the same one, so the order has to come from something finer than the
    // printed time. The anchors keep a third entry from passing.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\tAyşe Kaya\tBir Okuma\n"
                                               "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\tAli Veli\tKitap Üzerine\n$"))
                 .match(gelen)
                 .hasMatch(),
             qPrintable(gelen));
    QCOMPARE(KurulumAraciyla({QStringLiteral("--cop-geri-al"), QStringLiteral("Yok"), o.Klasor()}), 3);
    QCOMPARE(KurulumAraciyla({QStringLiteral("--cop-geri-al"), QStringLiteral("Kitap Üzerine"), o.Klasor()}), 0);
    // A search proves that the article is back among the others, not merely gone from the trash.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--ara"), QStringLiteral("kitap"), o.Klasor()}, &gelen), 0);
    QCOMPARE(gelen, QStringLiteral("Ali Veli\tKitap Üzerine\n"));
    QCOMPARE(KurulumAraciyla({QStringLiteral("--cop"), o.Klasor()}, &gelen), 0);
    // One line left: taking an article back removes its own entry and keeps the other.
    QVERIFY2(gelen.endsWith(QStringLiteral("\tAyşe Kaya\tBir Okuma\n")) && gelen.count(u'\n') == 1, qPrintable(gelen));
}

// Duplicates from the command line: listed by group; merged by a rule
// into the kept one (marked), the others to the trash; alike titles only
// listed; the rule alone or a rule not known is a wrong use.
void SinaKurulumAraci::yinelenenKomutlari()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    {
        Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        // The first pair has the same author and year and titles that differ in case; one lacks
        // the text, the other the place, so a merge has something to fill in. The titles of the
        // second pair differ by one letter, which makes them alike but not the same.
        vt.TopluEkle({Makale{QStringLiteral("Ayşe Kaya"), QStringLiteral("Köprüler"), QString(), QStringLiteral("Belleten"), QStringLiteral("2001")},
                      Makale{QStringLiteral("Ayşe Kaya"), QStringLiteral("KÖPRÜLER"), QStringLiteral("Gövde."), QString(), QStringLiteral("2001")},
                      Makale{QStringLiteral("İlker Işık"), QStringLiteral("Osmanlı Çeşmeleri Üzerine"), QStringLiteral("m"), QStringLiteral("Y"), {}},
                      Makale{QStringLiteral("İlker Işık"), QStringLiteral("Osmanlı Çeşmeleri Üzerinde"), QStringLiteral("m"), QStringLiteral("Y"), {}}});
    }
    QString gelen;
    QCOMPARE(KurulumAraciyla({QStringLiteral("--yinelenenler"), o.Klasor()}, &gelen), 0);
    // The whole output is compared. The numbers run on from one group to the next, and an article
    // without a date keeps the tab in front of its empty last column.
    QCOMPARE(gelen, QStringLiteral("Aynı başlık, ilk yazar ve yıl ya da aynı DOI (2 makale):\n"
                                   "  1\tAyşe Kaya\tKöprüler\t2001\n  2\tAyşe Kaya\tKÖPRÜLER\t2001\n"
                                   "Benzer başlık, aynı ilk yazar (2 makale; birleştirilmez):\n"
                                   "  3\tİlker Işık\tOsmanlı Çeşmeleri Üzerine\t\n  4\tİlker Işık\tOsmanlı Çeşmeleri Üzerinde\t\n"));
    // en-eski keeps number 1, the article added first; the star in the output marks it.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--yinelenenler"), QStringLiteral("--birlestir"), QStringLiteral("en-eski"), o.Klasor()}, &gelen), 0);
    QVERIFY2(gelen.contains(QStringLiteral("* 1\tAyşe Kaya\tKöprüler")) && gelen.endsWith(QStringLiteral("1 grup birleştirildi; 1 makale çöp kutusuna gitti.\n")),
             qPrintable(gelen));
    {
        Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        // Four articles less the one merged away. A count of 2 would mean that the merely alike
        // pair had been merged too.
        QCOMPARE(vt.MakaleSayisi(), qint64(3));
        const Makale k = *vt.BasligaGore(QStringLiteral("Köprüler"));
        // The kept article has its own title and place and takes the text it lacked from the
        // other.
        QCOMPARE((QStringList{k.MakaleBasligi, k.MakaleMetni, k.YayimYeri}), (QStringList{QStringLiteral("Köprüler"), QStringLiteral("Gövde."), QStringLiteral("Belleten")}));
        QCOMPARE(vt.Coptekiler().at(0).baslik, QStringLiteral("KÖPRÜLER"));
    }
    for (const QStringList &yanlis : {QStringList{QStringLiteral("--birlestir"), QStringLiteral("en-dolu")},
                                      QStringList{QStringLiteral("--yinelenenler"), QStringLiteral("--birlestir"), QStringLiteral("rastgele")}})
        QCOMPARE(KurulumAraciyla(yanlis + QStringList{o.Klasor()}), 2);
}

// A bibliography from the command line: one author's or all, in a style
// by name or by path; a style that is not there, and its options alone.
void SinaKurulumAraci::kaynakca()
{
    if (CslAtif::Pandoc().isEmpty() || CslAtif::BicimYolu(QStringLiteral("apa")).isEmpty())
        QSKIP("pandoc and the CSL styles are not installed");
    SinaOrtami o;
    o.KoleksiyonKur();
    {
        Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        // Veli goes in first and Kaya's date is "Mart 1999", so the checks below show that the
        // bibliography is sorted by surname and that the year is picked out of the date.
        vt.TopluEkle({Makale{QStringLiteral("Ali Veli"), QStringLiteral("Kitap Üzerine"), QStringLiteral("gövde"), QStringLiteral("Dergi"), QStringLiteral("2001")},
                      Makale{QStringLiteral("Ayşe Kaya"), QStringLiteral("Bir Okuma"), QStringLiteral("gövde"), QStringLiteral("Kitaplık"), QStringLiteral("Mart 1999")}});
    }
    QTemporaryDir k;
    // Gives an empty string when the file cannot be opened, so a bibliography that was not written
    // fails the text checks below.
    const auto oku = [](const QString &yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString hepsi = k.filePath(QStringLiteral("hepsi.txt")), biri = k.filePath(QStringLiteral("biri.txt"));
    QCOMPARE(KurulumAraciyla({QStringLiteral("--kaynakca"), hepsi, QStringLiteral("--bicim"), QStringLiteral("apa"), o.Klasor()}), 0);
    const QString metin = oku(hepsi);
    QVERIFY2(metin.indexOf(QStringLiteral("Kaya, A. (1999)")) >= 0 && metin.indexOf(QStringLiteral("Kaya, A.")) < metin.indexOf(QStringLiteral("Veli, A. (2001)")),
             qPrintable(metin));
    QCOMPARE(KurulumAraciyla({QStringLiteral("--kaynakca"), biri, QStringLiteral("--bicim"), CslAtif::BicimYolu(QStringLiteral("isnad-dipnotlu")),
                              QStringLiteral("--yazar"), QStringLiteral("Ali Veli"), o.Klasor()}), 0);
    // --yazar must limit the list: Ali Veli's article is there and Kaya's name nowhere. The style
    // prints the given name in full, where apa shortens it to an initial, so the path really chose
    // another style.
    QVERIFY(oku(biri).contains(QStringLiteral("Veli, Ali. “Kitap Üzerine”.")) && !oku(biri).contains(QStringLiteral("Kaya")));
    QCOMPARE(KurulumAraciyla({QStringLiteral("--kaynakca"), biri, QStringLiteral("--bicim"), QStringLiteral("boyle-bir-bicim-yok"), o.Klasor()}), 1);
    // An author without articles ends with 3, as a search without results does, while an unknown
    // style just above is a failure with 1.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--kaynakca"), biri, QStringLiteral("--yazar"), QStringLiteral("Kimse"), o.Klasor()}), 3);
    QCOMPARE(KurulumAraciyla({QStringLiteral("--bicim"), QStringLiteral("apa"), o.Klasor()}), 2);
}

namespace {
// Every process as /proc tells it: its parent and its group.
struct SurecBilgisi {
    pid_t pid, ust, grup;
    // The name from the brackets of the stat line, which the kernel cuts at 15 bytes; "pandoc"
    // fits.
    QString ad;
};
// Takes one snapshot of the running processes. A process may end between the listing and the
// reading of its file; it is then left out.
std::vector<SurecBilgisi> Surecler()
{
    std::vector<SurecBilgisi> l;
    for (const QString &ad : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool sayi = false;
        // /proc also holds folders such as "self"; those that are not numbers are dropped by this
        // flag.
        const pid_t pid = ad.toInt(&sayi);
        QFile f(QStringLiteral("/proc/%1/stat").arg(ad));
        if (!sayi || !f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray b = f.readAll();
        // The name in brackets may itself hold spaces and brackets, so the fields are counted from
        // the last one. "12 (a) b) S 1 12" leaves "S 1 12" after it: state, parent, group.
        const qsizetype kapa = b.lastIndexOf(')');
        const QList<QByteArray> p = b.mid(kapa + 2).split(' ');
        // State Z is a process that has ended but was not yet collected by its parent. Counting it
        // would make the wait at the end of kaynakcaSinirlari see a group as alive when nothing in
        // it runs.
        if (kapa < 0 || p.size() < 3 || p[0] == "Z")
            continue;
        // The text between the first opening and the last closing bracket: in "12 (pandoc) S" they
        // stand at 3 and 10, which gives 10 - 3 - 1 = 6 letters.
        l.push_back({pid, pid_t(p[1].toInt()), pid_t(p[2].toInt()), QString::fromUtf8(b.mid(b.indexOf('(') + 1, kapa - b.indexOf('(') - 1))});
    }
    return l;
}
} // namespace

// A style whose macro calls itself makes citeproc grow without end: pandoc
// stops at our bound with a message naming the style; and the command
// killed while pandoc runs leaves no process of its group behind.
void SinaKurulumAraci::kaynakcaSinirlari()
{
    if (CslAtif::Pandoc().isEmpty())
        QSKIP("pandoc is not installed");
    SinaOrtami o;
    o.KoleksiyonKur();
    // On a collection that is complete, --ornek adds the articles to it; the bibliography needs
    // some for the style to work on.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--ornek"), o.Klasor()}), 0);
    const QString stil = o.Yol(QStringLiteral("dongu.csl"));
    QFile stilDosyasi(stil);
    QVERIFY(stilDosyasi.open(QIODevice::WriteOnly));
    // The macro prints the title and then calls itself with no condition to end it, so memory
    // grows until a bound stops it.
    stilDosyasi.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<style xmlns=\"http://purl.org/net/xbiblio/csl\" class=\"in-text\" version=\"1.0\">\n"
              "  <info><title>Dongu</title><id>dongu</id><updated>2027-01-01T00:00:00+00:00</updated></info>\n"
              "  <macro name=\"a\"><text variable=\"title\"/><text macro=\"a\"/></macro>\n"
              "  <citation><layout><text macro=\"a\"/></layout></citation>\n"
              "  <bibliography><layout><text macro=\"a\"/></layout></bibliography>\n</style>\n");
    stilDosyasi.close();
    const QString cikti = o.Yol(QStringLiteral("k.txt"));
    const QStringList arg{QStringLiteral("--kaynakca"), cikti, QStringLiteral("--bicim"), stil, o.Klasor()};
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("DERVANA_DIS_BELLEK_MB"), QStringLiteral("512"));
    QProcess p;
    p.setProcessEnvironment(ortam);
    // Started directly and not through KurulumAraciyla, so that the bound applies to this process
    // alone and, for the second one below, its process id is known.
    p.start(qEnvironmentVariable("DERVANA_KUR"), arg);
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 1);
    const QString hata = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(hata.contains(QStringLiteral("512 MB bellek sınırını aştı")) && hata.contains(stil), qPrintable(hata));
    // A run that was stopped must not leave a partial bibliography at the place asked for.
    QVERIFY(!QFileInfo::exists(cikti));

    // A dependent style: its parent from the installed styles, never from
    // the network (here without a namespace, so that only that keeps it
    // off); one whose parent is not installed is refused.
    QTcpServer sunucu;
    // The parent link in the styles below points to this listener, so an attempt to fetch the
    // parent would arrive here as a connection.
    QVERIFY(sunucu.listen(QHostAddress::LocalHost));
    qputenv("DERVANA_AGSIZ_YOK", "1");
    for (const char *ana : {"apa", "boyle-bir-bicim-yok"}) {
        const QString bagimli = o.Yol(QStringLiteral("bagimli.csl"));
        QFile b(bagimli);
        QVERIFY(b.open(QIODevice::WriteOnly));
        // The same file is overwritten in both rounds; %1 becomes the listener's port and %2 the
        // name of the parent style.
        b.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<style xmlns=\"http://purl.org/net/xbiblio/csl\" version=\"1.0\""
                               " default-locale=\"tr-TR\">\n  <info><title>Bir Dergi</title><id>bagimli</id>\n"
                               "    <link href=\"http://127.0.0.1:%1/styles/%2\" rel=\"independent-parent\"/>\n"
                               "    <updated>2027-01-01T00:00:00+00:00</updated></info>\n</style>\n")
                    .arg(sunucu.serverPort())
                    .arg(QLatin1String(ana))
                    .toUtf8());
        b.close();
        QString hataMetni;
        const int kod = KurulumAraciyla({QStringLiteral("--kaynakca"), cikti, QStringLiteral("--bicim"), bagimli, o.Klasor()}, nullptr, &hataMetni);
        // The installed parent gives 0, the one that is not there 1, although the link has the
        // same form in both.
        QVERIFY2(kod == (QByteArray(ana) == "apa" ? 0 : 1), qPrintable(hataMetni));
        if (kod)
            QVERIFY2(hataMetni.contains(QStringLiteral("kurulu biçimler arasında yok")), qPrintable(hataMetni));
        // Removed so that a result of this round cannot be taken for one of a later run.
        QFile::remove(cikti);
    }
    qunsetenv("DERVANA_AGSIZ_YOK");
    // The system queues connections even while the test is not waiting for them, so this short
    // wait also reports one made during the runs above.
    QVERIFY(!sunucu.waitForNewConnection(100));

    // Three times the first bound, so the same endless style keeps pandoc busy for longer and
    // there is time to find it and end the command.
    ortam.insert(QStringLiteral("DERVANA_DIS_BELLEK_MB"), QStringLiteral("1536"));
    QProcess q;
    q.setProcessEnvironment(ortam);
    q.start(qEnvironmentVariable("DERVANA_KUR"), arg);
    QVERIFY(q.waitForStarted());
    // pandoc's group: led by the process that our command started for it.
    pid_t grup = 0;
    QVERIFY(QTest::qWaitFor([&] {
        // Parent and group are compared within one snapshot per attempt; two listings could show
        // different moments.
        const auto l = Surecler();
        // Looks for a child of the command whose id is the group of a process named pandoc. With
        // command 100, child 101 and pandoc 102 in group 101, the result is 101; it also fits when
        // the child is pandoc itself.
        for (const SurecBilgisi &s : l)
            if (s.ust == pid_t(q.processId()) && std::any_of(l.begin(), l.end(), [&](const SurecBilgisi &c) {
                    return c.grup == s.pid && c.ad == u"pandoc";
                }))
                grup = s.pid;
        return grup > 0;
    }, 60000));
    ::kill(pid_t(q.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the command had no chance to stop pandoc itself; whatever ends
    // the group has to work without it.
    QVERIFY(q.waitForFinished(10000));
    // The end of the group may come a little after that of the command, so it is polled for up to
    // ten seconds.
    QVERIFY2(QTest::qWaitFor([&] {
        const auto l = Surecler();
        return std::none_of(l.begin(), l.end(), [&](const SurecBilgisi &s) { return s.grup == grup; });
    }, 10000), "pandoc outlived the command");
}

// A collection moved to a server and fetched back, whole and in order;
// the folder then names the server without the password, which libpq
// takes from its own file; a database with tables is refused.
void SinaKurulumAraci::sunucuyaTasiVeGeriAl()
{
    OzelPostgres pg;
    QString neden;
    QVERIFY2(pg.Baslat(&neden), qPrintable(neden));
    const QString baglanti = pg.VeritabaniKur(QStringLiteral("tasi"));
    QTemporaryDir k;
    const QString parolaDosyasi = k.filePath(QStringLiteral("pgpass"));
    {
        QFile f(parolaDosyasi);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The libpq password file has one line of host, port, database, user and password,
        // separated by colons; host, port, database and user must match the connection for the
        // password to be used.
        f.write(QStringLiteral("127.0.0.1:%1:tasi:tasi:gizli-parola\n").arg(pg.Port()).toUtf8());
        // libpq ignores a password file that group or others can read, and the connection would
        // then fail for want of a password.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    qputenv("PGPASSFILE", QFile::encodeName(parolaDosyasi));
    const QString yerel = k.filePath(QStringLiteral("yerel")), alinan = k.filePath(QStringLiteral("alinan"));
    // Only the source folder is made here; the target stays missing, so --sunucudan-al has to
    // create it.
    QDir().mkpath(yerel);
    QCOMPARE(KurulumAraciyla({QStringLiteral("--ornek"), yerel}), 0);
    // Lists the articles of a folder in the order HepsiniGez gives them, all five fields joined,
    // so comparing two lists checks content and order at once.
    auto hepsi = [](const QString &koleksiyonKlasoru) {
        QStringList s;
        Veritabani vt(koleksiyonKlasoru + QStringLiteral("/Makale.mde"), Kimlikler{}.VeritabaniParolasi);
        vt.HepsiniGez([&](const MakaleBaytlari &m) {
            const Makale t = m.Metinler();
            s << QStringList{t.YazarAdi, t.MakaleBasligi, t.MakaleMetni, t.YayimYeri, t.YayimTarihi}.join(QLatin1Char('/'));
        });
        return s;
    };
    QString onceki, sonra;
    // The answer before the move, kept to compare with that of the same search after it. It uses
    // --ekleriyle, so the search by suffixes has to agree as well.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--ara"), QStringLiteral("kitap"), QStringLiteral("--ekleriyle"), yerel}, &onceki), 0);

    QString yazilan;
    QCOMPARE(KurulumAraciyla({QStringLiteral("--sunucuya-tasi"), baglanti, yerel}, &yazilan), 0);
    QVERIFY2(yazilan.contains(QStringLiteral("23 makale sunucuya taşındı")), qPrintable(yazilan));
    QFile sunucu(yerel + QStringLiteral("/Makale.sunucu"));
    QVERIFY(sunucu.open(QIODevice::ReadOnly));
    const QString adres = QString::fromUtf8(sunucu.readAll());
    // The address must lead to the right database, yet the password may not appear in it, since
    // the file stays in the folder.
    QVERIFY2(adres.contains(QStringLiteral("dbname='tasi'")) && !adres.contains(QStringLiteral("gizli-parola")), qPrintable(adres));
    QCOMPARE(sunucu.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
    // The folder's commands now work on the server, with the same answers.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--ara"), QStringLiteral("kitap"), QStringLiteral("--ekleriyle"), yerel}, &sonra), 0);
    QCOMPARE(sonra, onceki);
    // Counted with psql, so the number does not depend on the program's own way of reading the
    // server.
    QCOMPARE(pg.Psql(QStringLiteral("SELECT count(*) FROM dervana_makaleler"), QStringLiteral("tasi")), QStringLiteral("23"));

    QCOMPARE(KurulumAraciyla({QStringLiteral("--sunucudan-al"), baglanti, alinan}, &yazilan), 0);
    QCOMPARE(hepsi(alinan), hepsi(yerel));
    // Not into a database that holds tables, nor over a collection.
    QTemporaryDir baska;
    // A second folder with its own collection, so that the refusal that follows comes from the
    // tables in the database and not from a missing source.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--ornek"), baska.path()}), 0);
    QString hata;
    QCOMPARE(KurulumAraciyla({QStringLiteral("--sunucuya-tasi"), baglanti, baska.path()}, nullptr, &hata), 1);
    QVERIFY2(hata.contains(QStringLiteral("dervana_makaleler")), qPrintable(hata));
    // alinan holds a collection since the fetch above, so the same command that worked then must
    // now be refused.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--sunucudan-al"), baglanti, alinan}, nullptr, &hata), 1);
    // Still 23: the refused move added nothing, and fetching copied the articles without taking
    // them from the server.
    QCOMPARE(pg.Psql(QStringLiteral("SELECT count(*) FROM dervana_makaleler"), QStringLiteral("tasi")), QStringLiteral("23"));
    qunsetenv("PGPASSFILE");
}

// Runs the test slots with a QCoreApplication, so no display is needed; a slot with a matching
// _data method runs once for each of its rows.
QTEST_GUILESS_MAIN(SinaKurulumAraci)
