// Opening the collection: accounts, passwords, compaction and closing.
#include "sina_veritabani_modulu.h"

#include "SinaYardimcilari.h"

#include "store/KoleksiyonKopyasi.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/CalismaAlani.h"

#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <unistd.h>
#include <QTemporaryDir>
#include "base/DosyaIslemleri.h"
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

bool OkurVar(const SinaOrtami &o)
{
    CalismaAlani sahip(o.Yol(QStringLiteral("Makale.zey")), QStringLiteral("Sahip"), Kimlikler{}.SahipParolasi);
    return sahip.KullaniciVarMi(QStringLiteral("Kullanici"));
}

int AcmaHatasi(const SinaOrtami &o, const Kimlikler &k)
{
    try {
        VeritabaniModulu::VeritabaniniAc(o.Klasor(), k);
    } catch (const Hata &h) {
        return h.Numara();
    }
    return 0;
}

// A fingerprint of every article, to show that nothing changed.
QByteArray Parmakizi(Veritabani &vt)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &b : vt.Basliklar()) {
        const auto m = vt.BasligaGore(b);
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

void SinaVeritabaniModulu::cleanup()
{
    VeritabaniModulu::SikistirmaKancasiKur({});
    VeritabaniModulu::AnsizinBirak();
}

void SinaVeritabaniModulu::okurHesabiYasamDongusu()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    QVERIFY(!OkurVar(o));
    VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
    QVERIFY(OkurVar(o));
    QVERIFY(VeritabaniModulu::AcikDepo());
    QCOMPARE(VeritabaniModulu::AcikCalismaAlani()->Kullanici(), QStringLiteral("Kullanici"));
    QVERIFY(VeritabaniModulu::AcikDepo()->MakaleSayisi() >= 20);

    // An abrupt end leaves the account; the next start reuses it.
    cleanup();
    QVERIFY(OkurVar(o));
    QCOMPARE(AcmaHatasi(o, {}), 0);
    QVERIFY(OkurVar(o));

    VeritabaniModulu::VeritabaniniKapat();
    QVERIFY(!OkurVar(o));
    QVERIFY(!VeritabaniModulu::AcikDepo());
    VeritabaniModulu::VeritabaniniKapat();   // twice is harmless
}

void SinaVeritabaniModulu::yanlisKimlikler_data()
{
    QTest::addColumn<int>("hangisi");
    QTest::addColumn<int>("numara");
    QTest::addColumn<int>("onden");
    // The checks a start begins ahead, with the same credentials or with
    // the right ones, never let a wrong one pass, nor refuse a right one.
    const char *ondenler[] = {"", ", önden", ", doğrularla önden"};
    for (int ondenSayisi = 0; ondenSayisi < 3; ++ondenSayisi) {
        QTest::addRow("sahip%s", ondenler[ondenSayisi]) << 0 << 3029 << ondenSayisi;
        QTest::addRow("veritabani%s", ondenler[ondenSayisi]) << 1 << 3031 << ondenSayisi;
        QTest::addRow("okur, hesap yeniyken%s", ondenler[ondenSayisi]) << 2 << 3029 << ondenSayisi;
        QTest::addRow("okur kimligi denetlenmez%s", ondenler[ondenSayisi]) << 3 << 0 << ondenSayisi;
    }
}

void SinaVeritabaniModulu::yanlisKimlikler()
{
    QFETCH(int, hangisi);
    QFETCH(int, numara);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});   // the reader account now exists
    cleanup();
    Kimlikler k;
    QString *alanlar[] = {&k.SahipParolasi, &k.VeritabaniParolasi, &k.KullaniciParolasi, &k.KullaniciKimligi};
    *alanlar[hangisi] += QStringLiteral("x");
    QFETCH(int, onden);
    if (onden)
        VeritabaniModulu::OzetleriOndenBaslat(o.Klasor(), onden == 1 ? k : Kimlikler{});
    QCOMPARE(AcmaHatasi(o, k), numara);
}

void SinaVeritabaniModulu::sikistirmaDosyayiYeniler()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    QByteArray once;
    const std::vector<Makale> yapay = KoleksiyonKurulumu::YapayMakaleler(500, 7);
    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        once = Parmakizi(vt);
        vt.TopluEkle(yapay);
    }
    VeritabaniModulu::VeritabaniniSikistir(o.Klasor(), Kimlikler{}.VeritabaniParolasi);
    const ino_t dugumOnce = Dugum(mde);
    // The user's own choice of mode and group survives the rewrite.
    QVERIFY(QFile::setPermissions(mde, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(mde).constData(), uid_t(-1), 65534), 0);
    // The opening leaves the file alone; a run that deletes (and empties
    // the trash) leaves room, which the closing takes back.
    VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
    QCOMPARE(Dugum(mde), dugumOnce);
    for (const Makale &m : yapay)
        QVERIFY(VeritabaniModulu::AcikDepo()->BasligaGoreSil(m.MakaleBasligi, m.YazarAdi));
    const qint64 boyutOnce = QFileInfo(mde).size();
    VeritabaniModulu::VeritabaniniKapat(0);
    QVERIFY(Dugum(mde) != dugumOnce);
    QVERIFY(QFileInfo(mde).size() < boyutOnce);
    QCOMPARE(QFile::permissions(mde) & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteGroup), QFile::ReadGroup);
    if (::geteuid() == 0)
        QCOMPARE(QFileInfo(mde).groupId(), 65534u);
    QCOMPARE(QDir(o.Klasor()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".Makale")), QStringList());
    Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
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
    // Deleted but kept in the trash: their bytes are not free.
    QTest::newRow("yüzde 30, çöpte") << 300 << QStringLiteral("cop") << false;
    QTest::newRow("yüzde 30, metinleri kısalarak") << 300 << QStringLiteral("kisalt") << true;
    // A file that does not count them (an earlier version's): measured.
    QTest::newRow("yüzde 30, sayaçsız dosyada") << 300 << QStringLiteral("sayacsiz") << true;
    QTest::newRow("yüzde 30, sayacın ilk biçimiyle") << 300 << QStringLiteral("ilk bicim") << true;
    // A count not yet known (a file upgraded from one that had none):
    // measured at the closing, and kept for the next.
    QTest::newRow("hiç, sayacı bilinmezken") << 0 << QStringLiteral("bilinmez") << false;
}

void SinaVeritabaniModulu::yenidenYazmaEsigi()
{
    QFETCH(int, silinen);
    QFETCH(QString, nasil);
    QFETCH(bool, yenilenir);
    SinaOrtami o;
    o.KoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        vt.TopluEkle(KoleksiyonKurulumu::YapayMakaleler(1000, 11));
    }
    VeritabaniModulu::VeritabaniniSikistir(o.Klasor(), Kimlikler{}.VeritabaniParolasi);
    if (nasil == QLatin1String("sayacsiz") || nasil == QLatin1String("ilk bicim")) {
        SqliteBaglantisi b(mde);
        b.DamgaKoy(true);
        SqliteIslemKapsami islem(b);
        b.Calistir("DROP TABLE Bakim");
        if (nasil == QLatin1String("ilk bicim"))
            b.Calistir("CREATE TABLE Bakim (SilinenBayt INTEGER NOT NULL); INSERT INTO Bakim VALUES (0)");
        islem.Onayla();
    }
    if (nasil == QLatin1String("bilinmez")) {
        SqliteBaglantisi b(mde);
        b.DamgaKoy(true);
        b.Calistir("UPDATE Bakim SET SilinenBayt = -1");
    }
    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        vt.Baglanti().Calistir("PRAGMA synchronous=OFF");
        const QStringList b = vt.Basliklar();
        for (int i = 0; i < silinen; ++i) {
            const QString &baslik = b[qsizetype(i) * b.size() / silinen];
            if (nasil == QLatin1String("kisalt")) {
                Makale m = *vt.BasligaGore(baslik);
                m.MakaleMetni = m.MakaleMetni.left(8);
                vt.BasligaGoreGuncelle(baslik, m);
            } else {
                vt.BasligaGoreSil(baslik);
            }
        }
        if (nasil != QLatin1String("cop"))
            vt.CopuBosalt(0);
    }
    const ino_t dugum = Dugum(mde);
    VeritabaniModulu::VeritabaniniSikistir(o.Klasor(), Kimlikler{}.VeritabaniParolasi);
    QCOMPARE(Dugum(mde) != dugum, yenilenir);
    // The replaced file is let go of here; a helper frees its blocks.
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        QVERIFY2(!fd.symLinkTarget().contains(QStringLiteral("Makale.mde (deleted)")), qPrintable(fd.symLinkTarget()));
    // Whatever the closing wrote, the next opening trusts the index.
    QVERIFY(SqliteBaglantisi(mde).DamgasiTutuyor());
    const qint64 sayi = 1000;
    Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
    QCOMPARE(vt.MakaleSayisi(), qint64(sayi) - (nasil == QLatin1String("kisalt") ? 0 : silinen));
    QCOMPARE(qsizetype(vt.Coptekiler().size()), nasil == QLatin1String("cop") ? silinen : 0);
    // After a rewrite the count starts again; a file that had none has one.
    auto k = vt.Baglanti().Hazirla("SELECT SilinenBayt FROM Bakim");
    QCOMPARE(k.Adim(), yenilenir || nasil != QLatin1String("sayacsiz"));
    if (yenilenir)
        QCOMPARE(k.Tamsayi(0), qint64(0));
    if (nasil == QLatin1String("bilinmez"))
        QVERIFY(k.Tamsayi(0) > 0);
}

// The copy takes its name by a rename: a link put in its place is
// replaced, never followed.
void SinaVeritabaniModulu::kopyaBaglantiyiIzlemez()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    QTemporaryDir dis;
    const QString kurban = dis.filePath(QStringLiteral("kurban"));
    {
        QFile f(kurban);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("dokunulmaz");
    }
    const QString kopya = o.Yol(QStringLiteral("Makale.md_"));
    QVERIFY(QFile::link(kurban, kopya));
    const std::atomic<bool> iptal{false};
    QVERIFY(KoleksiyonKopyasi::Yaz(o.Yol(QStringLiteral("Makale.mde")), kopya, iptal));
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
    artik.write("eski bir denemeden kalan çöp");
    artik.close();
    VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
    const QByteArray once = Parmakizi(*VeritabaniModulu::AcikVeritabani());
    VeritabaniModulu::KopyayiBaslat();
    VeritabaniModulu::KopyayiBekle();
    VeritabaniModulu::VeritabaniniKapat();
    QVERIFY(KoleksiyonKopyasi::Guncel(o.Yol(QStringLiteral("Makale.mde")), o.Yol(QStringLiteral("Makale.md_"))));
    QCOMPARE(QFile::permissions(o.Yol(QStringLiteral("Makale.md_"))) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    QVERIFY(QFileInfo(o.Yol(QStringLiteral("Makale.md_"))).size() < QFileInfo(o.Yol(QStringLiteral("Makale.mde"))).size());
    QTemporaryDir acik;
    const QString yol = acik.filePath(QStringLiteral("Makale.mde"));
    KoleksiyonKopyasi::Ac(o.Yol(QStringLiteral("Makale.md_")), yol);
    {
        SqliteBaglantisi b(yol);
        QVERIFY(!b.TabloVarMi("MakaleDizini"));
    }
    Veritabani kopya(yol, Kimlikler{}.VeritabaniParolasi);
    QCOMPARE(Parmakizi(kopya), once);
    QVERIFY(!kopya.MetniIcerenBasliklar(QStringLiteral("kitap")).isEmpty());
}

static qint64 SayfaBoyutu(const QString &dosya)
{
    Veritabani vt(dosya, Kimlikler{}.VeritabaniParolasi);
    auto k = vt.Baglanti().Hazirla("PRAGMA page_size");
    k.Adim();
    return k.Tamsayi(0);
}

void SinaVeritabaniModulu::sikisikDosyaYerindeKalir()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    const QString md_ = o.Yol(QStringLiteral("Makale.md_"));
    QByteArray once;
    {
        // A file from before the large pages: small pages, nothing free.
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        once = Parmakizi(vt);
        QCOMPARE(sqlite3_exec(vt.Baglanti().Tanitici(), "PRAGMA page_size=4096; VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    QCOMPARE(SayfaBoyutu(mde), 4096);
    VeritabaniModulu::VeritabaniniSikistir(o.Klasor(), Kimlikler{}.VeritabaniParolasi);
    QCOMPARE(SayfaBoyutu(mde), Veritabani::SayfaBoyutu);

    // Compact now: the next compaction leaves the file itself alone, and
    // its copy is made again only when missing or out of date.
    const ino_t dugum = Dugum(mde);
    auto calistir = [&] {
        VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
        VeritabaniModulu::KopyayiBaslat();
        VeritabaniModulu::KopyayiBekle();
        VeritabaniModulu::VeritabaniniKapat();
    };
    calistir();
    QCOMPARE(Dugum(mde), dugum);
    QVERIFY(KoleksiyonKopyasi::Guncel(mde, md_));
    const ino_t kopyaDugumu = Dugum(md_);
    calistir();
    QCOMPARE(Dugum(md_), kopyaDugumu);

    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        vt.Ekle(Makale{QStringLiteral("Yeni Yazar"), QStringLiteral("YENİ"), QStringLiteral("kısa"), QStringLiteral("Yer"), {}});
        once = Parmakizi(vt);
    }
    QVERIFY(!KoleksiyonKopyasi::Guncel(mde, md_));
    calistir();
    QVERIFY(KoleksiyonKopyasi::Guncel(mde, md_));
    QVERIFY(Dugum(md_) != kopyaDugumu);
    QTemporaryDir acik;
    KoleksiyonKopyasi::Ac(md_, acik.filePath(QStringLiteral("Makale.mde")));
    Veritabani vt(acik.filePath(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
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
    QVERIFY(KoleksiyonKopyasi::Yaz(mde, md_, iptal));
    const ino_t dugum = Dugum(md_);
    {
        Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
        vt.Ekle(Makale{QStringLiteral("Yeni Yazar"), QStringLiteral("YENİ"), QStringLiteral("kısa"), QStringLiteral("Yer"), {}});
    }
    iptal = true;
    QVERIFY(!KoleksiyonKopyasi::Yaz(mde, md_, iptal));
    QCOMPARE(Dugum(md_), dugum);
    QVERIFY(!KoleksiyonKopyasi::Guncel(mde, md_));
    QCOMPARE(QDir(o.Klasor()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".Makale")), QStringList());
    // A copy cut short is refused when unpacked, and leaves no file.
    QFile f(md_);
    QVERIFY(f.open(QIODevice::ReadWrite));
    f.resize(f.size() / 2);
    f.close();
    QTemporaryDir acik;
    const QString yol = acik.filePath(QStringLiteral("Makale.mde"));
    int numara = 0;
    try {
        KoleksiyonKopyasi::Ac(md_, yol);
    } catch (const Hata &h) {
        numara = h.Numara();
    }
    QCOMPARE(numara, int(HataNumarasi::BozukVeritabani));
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
        Veritabani vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabaniParolasi);
        once = Parmakizi(vt);
        QCOMPARE(sqlite3_exec(vt.Baglanti().Tanitici(), "PRAGMA page_size=4096; VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    VeritabaniModulu::SikistirmaKancasiKur([&](const char *a) {
        if (adim == a)
            throw Hata(3026, QStringLiteral("yapay kesinti"));
    });
    int numara = 0;
    try {
        VeritabaniModulu::VeritabaniniSikistir(o.Klasor(), Kimlikler{}.VeritabaniParolasi);
    } catch (const Hata &h) {
        numara = h.Numara();
    }
    QCOMPARE(numara, 3026);
    VeritabaniModulu::SikistirmaKancasiKur({});
    // The next start opens a whole collection.
    QCOMPARE(AcmaHatasi(o, {}), 0);
    QCOMPARE(Parmakizi(*VeritabaniModulu::AcikVeritabani()), once);
}

void SinaVeritabaniModulu::baskaSurecTutarkenSikistirma()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString mde = o.Yol(QStringLiteral("Makale.mde"));
    sqlite3 *baska = nullptr;
    QCOMPARE(sqlite3_open(mde.toUtf8().constData(), &baska), SQLITE_OK);
    QCOMPARE(sqlite3_exec(baska, "BEGIN IMMEDIATE; INSERT INTO Dogrulayici VALUES ('x');", nullptr, nullptr, nullptr), SQLITE_OK);
    const ino_t dugum = Dugum(mde);
    int numara = 0;
    try {
        VeritabaniModulu::VeritabaniniSikistir(o.Klasor(), Kimlikler{}.VeritabaniParolasi);
    } catch (const Hata &h) {
        numara = h.Numara();
    }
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
