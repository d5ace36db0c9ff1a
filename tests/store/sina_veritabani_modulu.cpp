// Opening the collection: accounts, passwords, compaction and closing.
#include "sina_veritabani_modulu.h"

#include "SinaYardimcilari.h"

#include "base/OrtakDeğişkenlerModülü.h"
#include "store/KoleksiyonKopyası.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"
#include "store/ÇalışmaAlanı.h"

#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <unistd.h>
#include <QTemporaryDir>
#include "base/Dosyaİşlemleri.h"
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Opens the account file anew as its owner instead of asking the open workspace, so the answer
// tells what has reached the file.
bool OkurVar(const SinaOrtami &o)
{
    ÇalışmaAlanı sahip(o.Yol(QStringLiteral("Makale.zey")), QStringLiteral("Sahip"), Kimlikler{}.SahipParolası);
    return sahip.KullanıcıVarMı(QStringLiteral("Kullanici"));
}

// Turns the outcome of an opening into a number, 0 for success. After a success the collection
// stays open in the module's globals until VeritabanınıKapat or cleanup.
int AcmaHatasi(const SinaOrtami &o, const Kimlikler &k)
{
    try {
        VeritabanıModülü::VeritabanınıAç(o.Klasor(), k);
    } catch (const Hata &h) {
        return h.Numara();
    }
    return 0;
}

// A fingerprint of every article, to show that nothing changed.
QByteArray Parmakizi(Veritabanı &vt)
{
    // The titles are read in sorted order, so the hash depends on the articles and not on where
    // their rows lie. It stays the same when a rewrite moves them.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &b : vt.Başlıklar()) {
        const auto m = vt.BaşlığaGöre(b);
        h.addData((m->YazarAdi + m->MakaleBasligi + m->MakaleMetni + m->YayimYeri + m->YayimTarihi).toUtf8());
    }
    return h.result();
}

// Tells a replaced file from one written in place: a rename over the name brings another inode
// number, while writing in place keeps it. The struct starts zeroed, so a failed stat gives 0.
ino_t Dugum(const QString &yol)
{
    struct stat s {};
    ::stat(QFile::encodeName(yol).constData(), &s);
    return s.st_ino;
}

} // namespace

// Qt Test runs this after every test function and every data row. Tests also call it themselves to
// play an abrupt end, because it drops the open workspace without going through VeritabanınıKapat.
void SinaVeritabaniModulu::cleanup()
{
    // A hook may refer to locals of the test that set it, so it must not live on into the next
    // one.
    VeritabanıModülü::SıkıştırmaKancasıKur({});
    delete OrtakDeğişkenlerModülü::ÇalışmaAlanı_;
    OrtakDeğişkenlerModülü::ÇalışmaAlanı_ = nullptr;
    OrtakDeğişkenlerModülü::Veritabanı_ = nullptr;
}

// Follows the reader account through its life: absent before the first opening, present while the
// collection is open or after an abrupt end, and gone after an orderly close.
void SinaVeritabaniModulu::okurHesabiYasamDongusu()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    QVERIFY(!OkurVar(o));
    VeritabanıModülü::VeritabanınıAç(o.Klasor(), {});
    QVERIFY(OkurVar(o));
    QVERIFY(OrtakDeğişkenlerModülü::Veritabanı_);
    QCOMPARE(OrtakDeğişkenlerModülü::ÇalışmaAlanı_->Kullanıcı(), QStringLiteral("Kullanici"));
    QVERIFY(OrtakDeğişkenlerModülü::Veritabanı_->MakaleSayısı() >= 20);

    // An abrupt end leaves the account; the next start reuses it.
    cleanup();
    QVERIFY(OkurVar(o));
    // Success here also leaves the collection open, which the close below needs.
    QCOMPARE(AcmaHatasi(o, {}), 0);
    QVERIFY(OkurVar(o));

    VeritabanıModülü::VeritabanınıKapat();
    QVERIFY(!OkurVar(o));
    QVERIFY(!OrtakDeğişkenlerModülü::Veritabanı_);
    VeritabanıModülü::VeritabanınıKapat();   // twice is harmless
}

// Four kinds of wrong credential times three ways of starting make twelve rows. A wrong owner or
// reader password gives 3029, a wrong collection password 3031, and a changed reader identity is
// accepted with 0.
void SinaVeritabaniModulu::yanlisKimlikler_data()
{
    QTest::addColumn<int>("hangisi");
    QTest::addColumn<int>("numara");
    QTest::addColumn<int>("onden");
    // The checks a start begins ahead, with the same credentials or with
    // the right ones, never let a wrong one pass, nor refuse a right one.
    const char *öndenler[] = {"", ", önden", ", doğrularla önden"};
    // 0 begins nothing ahead, 1 begins with the same altered credentials, 2 with the right ones.
    // The expected number must not depend on which it is.
    for (int önden = 0; önden < 3; ++önden) {
        QTest::addRow("sahip%s", öndenler[önden]) << 0 << 3029 << önden;
        QTest::addRow("veritabani%s", öndenler[önden]) << 1 << 3031 << önden;
        QTest::addRow("okur, hesap yeniyken%s", öndenler[önden]) << 2 << 3029 << önden;
        QTest::addRow("okur kimligi denetlenmez%s", öndenler[önden]) << 3 << 0 << önden;
    }
}

void SinaVeritabaniModulu::yanlisKimlikler()
{
    QFETCH(int, hangisi);
    QFETCH(int, numara);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    VeritabanıModülü::VeritabanınıAç(o.Klasor(), {});   // the reader account now exists
    // Leaves the account in the file, so the altered reader password is tried against an account
    // that exists.
    cleanup();
    Kimlikler k;
    // The order of this array gives hangisi its meaning: 1, for example, adds an x to
    // VeritabanıParolası. It has to match the rows of the data slot.
    QString *alanlar[] = {&k.SahipParolası, &k.VeritabanıParolası, &k.KullanıcıParolası, &k.KullanıcıKimliği};
    *alanlar[hangisi] += QStringLiteral("x");
    QFETCH(int, onden);
    if (onden)
        VeritabanıModülü::ÖzetleriÖndenBaşlat(o.Klasor(), onden == 1 ? k : Kimlikler{});
    QCOMPARE(AcmaHatasi(o, k), numara);
}

// Fills a collection, compacts it, deletes the filling through the open program and closes. The
// file must shrink while its articles, mode and group stay as they were.
void SinaVeritabaniModulu::sikistirmaDosyayiYeniler()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    QByteArray once;
    // Kept for the whole test, since the same 500 articles are deleted again further down. Only
    // then can the last fingerprint equal the one taken before they were added.
    const std::vector<Makale> yapay = KoleksiyonKurulumu::YapayMakaleler(500, 7);
    {
        Veritabanı vt(mde, Kimlikler{}.VeritabanıParolası);
        once = Parmakizi(vt);
        vt.TopluEkle(yapay);
    }
    VeritabanıModülü::VeritabanınıSıkıştır(o.Klasor(), Kimlikler{}.VeritabanıParolası);
    // Taken after the first compaction, which may itself replace the file. The opening is measured
    // against this number.
    const ino_t dugumOnce = Dugum(mde);
    // The user's own choice of mode and group survives the rewrite.
    QVERIFY(QFile::setPermissions(mde, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // Giving a file to a group one is not in takes privilege, so this part runs only as root. The
    // uid of -1 leaves the owner as it is.
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(mde).constData(), uid_t(-1), 65534), 0);
    // The opening leaves the file alone; a run that deletes leaves room,
    // which the closing takes back.
    VeritabanıModülü::VeritabanınıAç(o.Klasor(), {});
    QCOMPARE(Dugum(mde), dugumOnce);
    // The author is passed along with the title to name the article more closely. Each call must
    // report a deletion, or the file would have less to give back.
    for (const Makale &m : yapay)
        QVERIFY(OrtakDeğişkenlerModülü::Veritabanı_->BaşlığaGöreSil(m.MakaleBasligi, m.YazarAdi));
    const qint64 boyutOnce = QFileInfo(mde).size();
    VeritabanıModülü::VeritabanınıKapat();
    QVERIFY(Dugum(mde) != dugumOnce);
    QVERIFY(QFileInfo(mde).size() < boyutOnce);
    // Group reading was granted above and must be there still, with no group writing and no
    // reading by others added.
    QCOMPARE(QFile::permissions(mde) & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteGroup), QFile::ReadGroup);
    if (::geteuid() == 0)
        QCOMPARE(QFileInfo(mde).groupId(), 65534u);
    // No hidden working file may remain beside the collection, so the list of names containing
    // ".Makale" has to be empty.
    QCOMPARE(QDir(o.Klasor()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".Makale")), QStringList());
    Veritabanı vt(mde, Kimlikler{}.VeritabanıParolası);
    QCOMPARE(Parmakizi(vt), once);
}

// A rewrite only when it gives back a tenth of the file or more: none
// right after one, and one after many deletes spread over the table.
void SinaVeritabaniModulu::yenidenYazmaEsigi_data()
{
    QTest::addColumn<int>("silinen");
    QTest::addColumn<QString>("nasil");
    QTest::addColumn<bool>("yenilenir");
    QTest::newRow("hiç") << 0 << QStringLiteral("sil") << false;
    QTest::newRow("yüzde 30") << 300 << QStringLiteral("sil") << true;
    QTest::newRow("yüzde 30, metinleri kısalarak") << 300 << QStringLiteral("kisalt") << true;
    // A file that does not count them (an earlier version's): measured.
    QTest::newRow("yüzde 30, sayaçsız dosyada") << 300 << QStringLiteral("sayacsiz") << true;
    QTest::newRow("yüzde 30, sayacın ilk biçimiyle") << 300 << QStringLiteral("ilk bicim") << true;
    // A count not yet known (a file upgraded from one that had none):
    // measured at the closing, and kept for the next.
    QTest::newRow("hiç, sayacı bilinmezken") << 0 << QStringLiteral("bilinmez") << false;
}

// Starts from a freshly compacted file of 1000 articles, frees some space in the way the row
// names, compacts again and compares the inode with whether a rewrite was due.
void SinaVeritabaniModulu::yenidenYazmaEsigi()
{
    QFETCH(int, silinen);
    QFETCH(QString, nasil);
    QFETCH(bool, yenilenir);
    SinaOrtami o;
    o.KoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    {
        Veritabanı vt(mde, Kimlikler{}.VeritabanıParolası);
        vt.TopluEkle(KoleksiyonKurulumu::YapayMakaleler(1000, 11));
    }
    // A compact base, so that the room found later comes from this test's own changes and not from
    // the filling.
    VeritabanıModülü::VeritabanınıSıkıştır(o.Klasor(), Kimlikler{}.VeritabanıParolası);
    if (nasil == QLatin1String("sayacsiz") || nasil == QLatin1String("ilk bicim")) {
        SqliteBağlantısı b(mde);
        b.DamgaKoy(true);
        // The drop and the new table go in together at Onayla, so the file is not left between the
        // two forms.
        SqliteİşlemKapsamı işlem(b);
        b.Çalıştır("DROP TABLE Bakim");
        if (nasil == QLatin1String("ilk bicim"))
            b.Çalıştır("CREATE TABLE Bakim (SilinenBayt INTEGER NOT NULL); INSERT INTO Bakim VALUES (0)");
        işlem.Onayla();
    }
    if (nasil == QLatin1String("bilinmez")) {
        SqliteBağlantısı b(mde);
        b.DamgaKoy(true);
        // Here -1 marks a count that is not known, unlike 0, which says that nothing was deleted.
        b.Çalıştır("UPDATE Bakim SET SilinenBayt = -1");
    }
    {
        Veritabanı vt(mde, Kimlikler{}.VeritabanıParolası);
        // Hundreds of small commits would each wait for the disk. Durability through a power cut
        // does not matter for a file that lives as long as the test.
        vt.Bağlantı().Çalıştır("PRAGMA synchronous=OFF");
        const QStringList b = vt.Başlıklar();
        for (int i = 0; i < silinen; ++i) {
            // Spreads the picks over the whole list: with 1000 titles and 300 deletions they fall
            // on 0, 3, 6, 10 and so on up to 996. The list was read beforehand, so deletions do
            // not shift it, and with silinen at 0 the loop is not entered and nothing is divided
            // by zero.
            const QString &başlık = b[qsizetype(i) * b.size() / silinen];
            if (nasil == QLatin1String("kisalt")) {
                Makale m = *vt.BaşlığaGöre(başlık);
                // The article stays and only its text shrinks to 8 characters, so the space must
                // be noticed although the number of rows is unchanged.
                m.MakaleMetni = m.MakaleMetni.left(8);
                vt.BaşlığaGöreGüncelle(başlık, m);
            } else {
                vt.BaşlığaGöreSil(başlık);
            }
        }
    }
    // Read once the connection above is closed, so only the compaction can account for a new
    // number.
    const ino_t dugum = Dugum(mde);
    VeritabanıModülü::VeritabanınıSıkıştır(o.Klasor(), Kimlikler{}.VeritabanıParolası);
    QCOMPARE(Dugum(mde) != dugum, yenilenir);
    // The replaced file is let go of here; a helper frees its blocks.
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        QVERIFY2(!fd.symLinkTarget().contains(QStringLiteral("Makale.mde (deleted)")), qPrintable(fd.symLinkTarget()));
    // Whatever the closing wrote, the next opening trusts the index.
    QVERIFY(SqliteBağlantısı(mde).DamgasıTutuyor());
    const qint64 sayi = 1000;
    Veritabanı vt(mde, Kimlikler{}.VeritabanıParolası);
    // Shortening keeps all 1000 articles, while 300 deletions leave 700.
    QCOMPARE(vt.MakaleSayısı(), qint64(sayi) - (nasil == QLatin1String("kisalt") ? 0 : silinen));
    // After a rewrite the count starts again; a file that had none has one.
    auto k = vt.Bağlantı().Hazırla("SELECT SilinenBayt FROM Bakim");
    // Adım tells whether there is a row. A file without the counter can have one only through a
    // rewrite, and the others keep theirs either way.
    QCOMPARE(k.Adım(), yenilenir || nasil != QLatin1String("sayacsiz"));
    if (yenilenir)
        QCOMPARE(k.Tamsayı(0), qint64(0));
    if (nasil == QLatin1String("bilinmez"))
        QVERIFY(k.Tamsayı(0) > 0);
}

// The copy takes its name by a rename: a link put in its place is
// replaced, never followed.
void SinaVeritabaniModulu::kopyaBaglantiyiIzlemez()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    // The link's target lies outside the collection's folder, where writing a copy has no
    // business.
    QTemporaryDir dis;
    const QString kurban = dis.filePath(QStringLiteral("kurban"));
    {
        QFile f(kurban);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("dokunulmaz");
    }
    const QString kopya = o.Yol(QStringLiteral("Makale.md_"));
    QVERIFY(QFile::link(kurban, kopya));
    // Stays false throughout, so the copy runs to its end.
    const std::atomic<bool> iptal{false};
    QVERIFY(KoleksiyonKopyası::Yaz(o.Yol(QStringLiteral("Makale.mde")), kopya, iptal));
    QVERIFY(!QFileInfo(kopya).isSymLink());
    QFile f(kurban);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("dokunulmaz"));
}

// The copy holds every article and no search index; unpacked, the program
// opens it and makes the index again.
void SinaVeritabaniModulu::artikSikistirmaDosyasiYenilenir()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    QFile artik(o.Yol(QStringLiteral("Makale.md_")));
    QVERIFY(artik.open(QIODevice::WriteOnly));
    // Junk already stands under the copy's name. The new copy has to replace it instead of failing
    // on it or taking it for a finished one.
    artik.write("eski bir denemeden kalan çöp");
    artik.close();
    VeritabanıModülü::VeritabanınıAç(o.Klasor(), {});
    const QByteArray once = Parmakizi(*VeritabanıModülü::AçıkVeritabanı());
    VeritabanıModülü::KopyayıBaşlat();
    // The start does not promise a finished copy. Only after this wait is the file ready to be
    // compared.
    VeritabanıModülü::KopyayıBekle();
    VeritabanıModülü::VeritabanınıKapat();
    QVERIFY(KoleksiyonKopyası::Güncel(o.Yol(QStringLiteral("Makale.mde")), o.Yol(QStringLiteral("Makale.md_"))));
    QCOMPARE(QFile::permissions(o.Yol(QStringLiteral("Makale.md_"))) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    QVERIFY(QFileInfo(o.Yol(QStringLiteral("Makale.md_"))).size() < QFileInfo(o.Yol(QStringLiteral("Makale.mde"))).size());
    QTemporaryDir acik;
    const QString yol = acik.filePath(QStringLiteral("Makale.mde"));
    KoleksiyonKopyası::Aç(o.Yol(QStringLiteral("Makale.md_")), yol);
    {
        SqliteBağlantısı b(yol);
        // Looked at through a plain connection, before Veritabanı opens the file below and makes
        // the index.
        QVERIFY(!b.TabloVarMı("MakaleDizini"));
    }
    Veritabanı kopya(yol, Kimlikler{}.VeritabanıParolası);
    QCOMPARE(Parmakizi(kopya), once);
    // A full-text hit in the unpacked collection shows that the index was made again.
    QVERIFY(!kopya.MetniİçerenBaşlıklar(QStringLiteral("kitap")).isEmpty());
}

// Asks SQLite for the page size of the file as it is on disk, whatever size the program would
// choose for a new one.
static qint64 SayfaBoyutu(const QString &dosya)
{
    Veritabanı vt(dosya, Kimlikler{}.VeritabanıParolası);
    auto k = vt.Bağlantı().Hazırla("PRAGMA page_size");
    k.Adım();
    return k.Tamsayı(0);
}

// Shows the two reasons for touching files: old small pages make the collection be rewritten once,
// and after that only a changed collection makes its copy be written again.
void SinaVeritabaniModulu::sikisikDosyaYerindeKalir()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    const QString md_ = o.Yol(QStringLiteral("Makale.md_"));
    QByteArray once;
    {
        // A file from before the large pages: small pages, nothing free.
        Veritabanı vt(mde, Kimlikler{}.VeritabanıParolası);
        once = Parmakizi(vt);
        // For a file that has content the new page size takes effect through VACUUM, which also
        // leaves no free pages. The page size is then the only reason left to rewrite.
        QCOMPARE(sqlite3_exec(vt.Bağlantı().Tanıtıcı(), "PRAGMA page_size=4096; VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    QCOMPARE(SayfaBoyutu(mde), 4096);
    VeritabanıModülü::VeritabanınıSıkıştır(o.Klasor(), Kimlikler{}.VeritabanıParolası);
    QCOMPARE(SayfaBoyutu(mde), Veritabanı::SayfaBoyutu);

    // Compact now: the next compaction leaves the file itself alone, and
    // its copy is made again only when missing or out of date.
    const ino_t dugum = Dugum(mde);
    // One whole session: open, begin the copy, wait for it, close. Each call stands for a user's
    // run of the program.
    auto calistir = [&] {
        VeritabanıModülü::VeritabanınıAç(o.Klasor(), {});
        VeritabanıModülü::KopyayıBaşlat();
        VeritabanıModülü::KopyayıBekle();
        VeritabanıModülü::VeritabanınıKapat();
    };
    calistir();
    QCOMPARE(Dugum(mde), dugum);
    QVERIFY(KoleksiyonKopyası::Güncel(mde, md_));
    const ino_t kopyaDugumu = Dugum(md_);
    calistir();
    // Nothing changed between the two sessions, so the copy must be the same file and not merely
    // an equal one.
    QCOMPARE(Dugum(md_), kopyaDugumu);

    {
        Veritabanı vt(mde, Kimlikler{}.VeritabanıParolası);
        // A single new article is enough to make the copy out of date.
        vt.Ekle(Makale{QStringLiteral("Yeni Yazar"), QStringLiteral("YENİ"), QStringLiteral("kısa"), QStringLiteral("Yer"), {}});
        once = Parmakizi(vt);
    }
    QVERIFY(!KoleksiyonKopyası::Güncel(mde, md_));
    calistir();
    QVERIFY(KoleksiyonKopyası::Güncel(mde, md_));
    QVERIFY(Dugum(md_) != kopyaDugumu);
    QTemporaryDir acik;
    KoleksiyonKopyası::Aç(md_, acik.filePath(QStringLiteral("Makale.mde")));
    Veritabanı vt(acik.filePath(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabanıParolası);
    QCOMPARE(Parmakizi(vt), once);
}

// A copy stopped on its way, or of a collection that changed meanwhile,
// leaves the older copy as it was and nothing else behind.
void SinaVeritabaniModulu::kopyaYarimKalmaz()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    const QString md_ = o.Yol(QStringLiteral("Makale.md_"));
    std::atomic<bool> iptal{false};
    QVERIFY(KoleksiyonKopyası::Yaz(mde, md_, iptal));
    const ino_t dugum = Dugum(md_);
    {
        Veritabanı vt(mde, Kimlikler{}.VeritabanıParolası);
        // Changes the collection after the first copy, so a second one would differ. Keeping the
        // old inode then shows that it was left alone.
        vt.Ekle(Makale{QStringLiteral("Yeni Yazar"), QStringLiteral("YENİ"), QStringLiteral("kısa"), QStringLiteral("Yer"), {}});
    }
    // The flag is up before the call, so Yaz has to give up and report it with false.
    iptal = true;
    QVERIFY(!KoleksiyonKopyası::Yaz(mde, md_, iptal));
    QCOMPARE(Dugum(md_), dugum);
    QVERIFY(!KoleksiyonKopyası::Güncel(mde, md_));
    QCOMPARE(QDir(o.Klasor()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".Makale")), QStringList());
    // A copy cut short is refused when unpacked, and leaves no file.
    QFile f(md_);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Half a copy must be found out while it is unpacked, and the output name must stay free
    // instead of holding the part that could be read.
    f.resize(f.size() / 2);
    f.close();
    QTemporaryDir acik;
    const QString yol = acik.filePath(QStringLiteral("Makale.mde"));
    int numara = 0;
    try {
        KoleksiyonKopyası::Aç(md_, yol);
    } catch (const Hata &h) {
        numara = h.Numara();
    }
    QCOMPARE(numara, int(HataNumarası::BozukVeritabanı));
    QVERIFY(!QFile::exists(yol));
}

// The names are those the compaction hands to its hook. They choose on which side of the
// replacement the break falls.
void SinaVeritabaniModulu::yarimKalanSikistirma_data()
{
    QTest::addColumn<QByteArray>("adim");
    QTest::newRow("kopya yazildiktan sonra") << QByteArray("sıkıştırıldı");
    QTest::newRow("yerine konduktan sonra") << QByteArray("yerleştirildi");
}

void SinaVeritabaniModulu::yarimKalanSikistirma()
{
    QFETCH(QByteArray, adim);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    QByteArray once;
    {
        Veritabanı vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabanıParolası);
        once = Parmakizi(vt);
        // Small pages give the compaction a reason to rewrite. On a file already compact it could
        // end without coming to either step.
        QCOMPARE(sqlite3_exec(vt.Bağlantı().Tanıtıcı(), "PRAGMA page_size=4096; VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Throws at the chosen step alone and lets the others pass. The exception leaves the
    // compaction midway, as a failure there would.
    VeritabanıModülü::SıkıştırmaKancasıKur([&](const char *a) {
        if (adim == a)
            throw Hata(3026, QStringLiteral("yapay kesinti"));
    });
    int numara = 0;
    try {
        VeritabanıModülü::VeritabanınıSıkıştır(o.Klasor(), Kimlikler{}.VeritabanıParolası);
    } catch (const Hata &h) {
        numara = h.Numara();
    }
    // Shows two things: the hook was reached, and the error came through to the caller.
    QCOMPARE(numara, 3026);
    // Taken away before the opening, which must not be broken off by the same hook.
    VeritabanıModülü::SıkıştırmaKancasıKur({});
    // The next start opens a whole collection.
    QCOMPARE(AcmaHatasi(o, {}), 0);
    QCOMPARE(Parmakizi(*VeritabanıModülü::AçıkVeritabanı()), once);
}

// A second SQLite connection plays another program in the middle of a write. The compaction must
// give up with 3045 and not replace the file beneath it.
void SinaVeritabaniModulu::baskaSurecTutarkenSikistirma()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    sqlite3 *baska = nullptr;
    QCOMPARE(sqlite3_open(mde.toUtf8().constData(), &baska), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, and the open insert holds it until the
    // rollback. The row is not committed, so the collection keeps its content.
    QCOMPARE(sqlite3_exec(baska, "BEGIN IMMEDIATE; INSERT INTO Dogrulayici VALUES ('x');", nullptr, nullptr, nullptr), SQLITE_OK);
    const ino_t dugum = Dugum(mde);
    int numara = 0;
    try {
        VeritabanıModülü::VeritabanınıSıkıştır(o.Klasor(), Kimlikler{}.VeritabanıParolası);
    } catch (const Hata &h) {
        numara = h.Numara();
    }
    // Released before the comparisons, because a failing QCOMPARE returns from the function and
    // would leave the connection open.
    sqlite3_exec(baska, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(baska);
    QCOMPARE(numara, 3045);
    QCOMPARE(Dugum(mde), dugum);   // the file was left alone
}

void SinaVeritabaniModulu::bozukHesapDosyasi()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    QFile f(o.Yol(QStringLiteral("Makale.zey")));
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Only the first 100 bytes of the account file remain. The opening has to answer with 3049,
    // the number a damaged collection gives, and not with that of a wrong password.
    f.resize(100);
    f.close();
    QCOMPARE(AcmaHatasi(o, {}), 3049);
}

QTEST_GUILESS_MAIN(SinaVeritabaniModulu)
