// The setup tool: new collections, the sample, generated articles, and refusals.
#include "sina_kurulum_araci.h"

#include "output/CslAtıf.h"

#include "OzelPostgres.h"
#include "SinaYardimcilari.h"
#include "accounts/Kimlikler.h"

#include "dervana-kur/KurulumAracı.h"
#include "store/KoleksiyonKilidi.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabanı.h"
#include "text/TürkçeMetin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <unistd.h>

namespace {


QByteArray Ozet(const QString &yol)
{
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

void SinaKurulumAraci::yeniKoleksiyonVeUzerineYazmama()
{
    SinaOrtami o;
    QCOMPARE(KurulumAracıyla({o.Klasor()}), 0);
    Veritabanı vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabanıParolası);
    QCOMPARE(vt.MakaleSayısı(), 0);
    QVERIFY(vt.Yazarlar().isEmpty());
    const QByteArray once = Ozet(o.Yol(QStringLiteral("Makale.zey")));
    QString hata;
    QCOMPARE(KurulumAracıyla({o.Klasor()}, nullptr, &hata), 1);
    QVERIFY(hata.contains(QStringLiteral("zaten var")));
    QCOMPARE(Ozet(o.Yol(QStringLiteral("Makale.zey"))), once);

    // Half a collection is not completed either.
    SinaOrtami yarim;
    QFile f(yarim.Yol(QStringLiteral("Makale.zey")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(KurulumAracıyla({yarim.Klasor(), QStringLiteral("--ornek")}), 1);
    QVERIFY(!QFile::exists(yarim.Yol(QStringLiteral("Makale.mde"))));
    QCOMPARE(QFileInfo(f.fileName()).size(), 0);
}

void SinaKurulumAraci::ornekKoleksiyon()
{
    SinaOrtami o;
    QCOMPARE(KurulumAracıyla({QStringLiteral("--ornek"), o.Klasor()}), 0);
    Veritabanı vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabanıParolası);
    QVERIFY(vt.MakaleSayısı() >= 20);
    const QStringList yazarlar = vt.Yazarlar();
    QVERIFY(yazarlar.size() >= 8);
    const QString hepsi = yazarlar.join(QLatin1Char(' '));
    // Each letter, as a capital or (for Ğ, which starts no name) as a small one.
    const QString buyukler = QStringLiteral("ÇĞIİÖŞÜ"), kucukler = QStringLiteral("çğıiöşü");
    for (int i = 0; i < buyukler.size(); ++i)
        QVERIFY2(hepsi.contains(buyukler[i]) || hepsi.contains(kucukler[i]), qPrintable(QString(buyukler[i])));
    QVERIFY(hepsi.contains(QStringLiteral("Ç")) && hepsi.contains(QStringLiteral("Işıl")) && hepsi.contains(QStringLiteral("İlknur")));
    // Two authors differ only in case and so form one entry.
    const QStringList sirasiz = [&] {
        QStringList l;
        for (const Makale &m : KoleksiyonKurulumu::ÖrnekMakaleler())
            if (!l.contains(m.YazarAdi))
                l.append(m.YazarAdi);
        return l;
    }();
    QCOMPARE(sirasiz.size(), yazarlar.size() + 1);
    int bosTarih = 0, uzun = 0;
    for (const Makale &m : KoleksiyonKurulumu::ÖrnekMakaleler()) {
        QVERIFY(!m.MakaleBasligi.isEmpty() && !m.YayimYeri.isEmpty() && !m.MakaleMetni.isEmpty());
        bosTarih += m.YayimTarihi.isEmpty();
        uzun += m.MakaleMetni.count(QStringLiteral("\n\n")) >= 2;
    }
    QVERIFY(bosTarih > 0);
    QVERIFY(uzun > 0);
    // Adding to the collection that is there now.
    QCOMPARE(KurulumAracıyla({QStringLiteral("--yapay"), QStringLiteral("5"), o.Klasor()}), 0);
}

void SinaKurulumAraci::yapayMakalelerHepAyni()
{
    SinaOrtami a, b;
    QCOMPARE(KurulumAracıyla({QStringLiteral("--yapay"), QStringLiteral("3000"), a.Klasor()}), 0);
    QCOMPARE(KurulumAracıyla({QStringLiteral("--yapay"), QStringLiteral("3000"), b.Klasor()}), 0);
    Veritabanı va(a.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabanıParolası);
    Veritabanı vb(b.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabanıParolası);
    QCOMPARE(va.MakaleSayısı(), 3000);
    QCOMPARE(va.Başlıklar(), vb.Başlıklar());
    const QStringList yazarlar = va.Yazarlar();
    QCOMPARE(yazarlar.size(), 1500);
    // The first author has a tenth of the articles; nobody has more.
    int enCok = 0;
    for (const QString &y : yazarlar)
        enCok = std::max(enCok, int(va.YazarınBaşlıkları(y).size()));
    QCOMPARE(enCok, 300);
    const auto ornek = KoleksiyonKurulumu::YapayMakaleler(3000, 1, 100);
    QCOMPARE(*va.BaşlığaGöre(ornek[5].MakaleBasligi), ornek[5]);
    qint64 toplam = 0;
    for (const auto &m : ornek)
        toplam += m.MakaleMetni.size();
    QVERIFY(toplam / qint64(ornek.size()) > 1500);
}

void SinaKurulumAraci::rastgeleParolalar()
{
    SinaOrtami o;
    QCOMPARE(KurulumAracıyla({QStringLiteral("--rastgele-parolalar"), QStringLiteral("--ornek"), o.Klasor()}), 0);
    const QString dosya = o.Yol(Kimlikler::DosyaAdı());
    QCOMPARE(QFile::permissions(dosya) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFile::Permissions());
    const Kimlikler k = Kimlikler::Yükle(o.Klasor());
    QVERIFY(k.VeritabanıParolası != Kimlikler{}.VeritabanıParolası);
    QVERIFY(k.SahipParolası != k.VeritabanıParolası);
    Veritabanı vt(o.Yol(QStringLiteral("Makale.mde")), k.VeritabanıParolası);
    QVERIFY(vt.MakaleSayısı() >= 20);
    int numara = 0;
    try {
        Veritabanı varsayilan(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabanıParolası);
    } catch (const Hata &h) {
        numara = h.Numara();
    }
    QCOMPARE(numara, 3031);
}

// The credentials file is read line by line, each value as written:
// separators, quotes and spaces that an INI reader would take are kept.
void SinaKurulumAraci::kimlikDosyasiHarfiHarfine_data()
{
    QTest::addColumn<QString>("parola");
    QTest::newRow("virgul") << QStringLiteral("ab,cd");
    QTest::newRow("noktali virgul") << QStringLiteral("ab;cd");
    QTest::newRow("tirnak ve esit") << QStringLiteral("\"a=b\"");
    QTest::newRow("bosluklar ve ters egik") << QStringLiteral(" a\\b ");
    QTest::newRow("turkce") << QStringLiteral("şifreĞİ");
}

void SinaKurulumAraci::kimlikDosyasiHarfiHarfine()
{
    QFETCH(QString, parola);
    SinaOrtami o;
    Kimlikler k;
    k.VeritabanıParolası = parola;
    k.SahipParolası = parola + QStringLiteral("#sahip");
    k.Kaydet(o.Klasor());
    const Kimlikler okunan = Kimlikler::Yükle(o.Klasor());
    QCOMPARE(okunan.VeritabanıParolası, parola);
    QCOMPARE(okunan.SahipParolası, parola + QStringLiteral("#sahip"));
    QCOMPARE(okunan.KullanıcıParolası, Kimlikler{}.KullanıcıParolası);
}

// Without a folder the tool works on the place the program uses when no
// collection lies beside it: the user's data folder, owner-only.
void SinaKurulumAraci::varsayilanKlasor()
{
    SinaOrtami o;
    QTemporaryDir veri;
    const QByteArray eski = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(veri.path()));
    QCOMPARE(KurulumAracıyla({QStringLiteral("--ornek")}), 0);
    qputenv("XDG_DATA_HOME", eski);
    const QString klasor = veri.filePath(QStringLiteral("Dervana"));
    QVERIFY(QFile::exists(klasor + QStringLiteral("/Makale.mde")));
    QVERIFY(QFile::exists(klasor + QStringLiteral("/Makale.zey")));
    QCOMPARE(QFile::permissions(klasor) & 0x0077, QFile::Permissions());
    Veritabanı vt(klasor + QStringLiteral("/Makale.mde"), Kimlikler{}.VeritabanıParolası);
    QVERIFY(vt.MakaleSayısı() >= 20);
}

// A folder given on the command line is made as the default one is, and
// a place the start would refuse gets nothing written into it.
void SinaKurulumAraci::verilenKlasor_data()
{
    QTest::addColumn<QStringList>("secenekler");
    QTest::newRow("bos") << QStringList{};
    QTest::newRow("ornek") << QStringList{QStringLiteral("--ornek")};
    QTest::newRow("rastgele parolalar") << QStringList{QStringLiteral("--rastgele-parolalar")};
}

void SinaKurulumAraci::verilenKlasor()
{
    QFETCH(QStringList, secenekler);
    QTemporaryDir kok;
    const QString yeni = kok.filePath(QStringLiteral("ev/.local/share/Dervana"));
    QCOMPARE(KurulumAracıyla(secenekler + QStringList{yeni}), 0);
    QVERIFY(QFile::exists(yeni + QStringLiteral("/Makale.mde")));
    for (const QString &k : {kok.filePath(QStringLiteral("ev")), kok.filePath(QStringLiteral("ev/.local")), yeni})
        QCOMPARE(QFile::permissions(k) & 0x0077, QFile::Permissions());
    {
        Veritabanı vt(yeni + QStringLiteral("/Makale.mde"), Kimlikler::Yükle(yeni).VeritabanıParolası);
        QCOMPARE(vt.MakaleSayısı() > 0, secenekler.contains(QStringLiteral("--ornek")));
    }

    // Others may write it: refused before a file is made, its mode kept.
    const QString ortak = kok.filePath(QStringLiteral("ortak"));
    QVERIFY(QDir().mkdir(ortak));
    QVERIFY(QFile::setPermissions(ortak, QFileDevice::Permissions(0x7777)));
    QString hata;
    QCOMPARE(KurulumAracıyla(secenekler + QStringList{ortak}, nullptr, &hata), 1);
    QVERIFY2(hata.contains(QStringLiteral("başka kullanıcılar da yazabiliyor")), qPrintable(hata));
    QVERIFY(QDir(ortak).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QCOMPARE(QFile::permissions(ortak), QFileDevice::Permissions(0x7777));
}

void SinaKurulumAraci::komutSatiri_data()
{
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
    QCOMPARE(KurulumAracıyla(arg, &c, &h), kod);
    const QString hepsi = c + h;
    QVERIFY2(hepsi.contains(metin), qPrintable(hepsi));
}

// Every command on a collection runs the start's checks and holds its
// lock, and clears what a rewrite cut short left behind.
void SinaKurulumAraci::koleksiyonDenetimleri_data()
{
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
    std::optional<KoleksiyonKilidi> çalışan;
    const QString kalıntı = o.Yol(QStringLiteral(".Makale.mde.a1b2c3"));
    if (durum == u"kilit") {
        çalışan.emplace(o.Klasor());
        QVERIFY(çalışan->Kilitle());
    } else if (durum == u"sahip") {
        if (::geteuid() != 0)
            QSKIP("only root can give a file away");
        for (const char *ad : {"Makale.mde", "Makale.zey"})
            QCOMPARE(::chown(QFile::encodeName(o.Yol(QString::fromLatin1(ad))).constData(), 65534, 65534), 0);
    } else if (durum == u"ikinci") {
        QCOMPARE(::link(QFile::encodeName(o.Yol(QStringLiteral("Makale.mde"))).constData(),
                        QFile::encodeName(o.Yol(QStringLiteral("ikinci"))).constData()),
                 0);
    } else {
        QFile f(kalıntı);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    QString c, h;
    QCOMPARE(KurulumAracıyla({QStringLiteral("--disa-aktar"), o.Yol(QStringLiteral("m.csv")), o.Klasor()}, &c, &h), kod);
    const QString hepsi = c + h;
    QVERIFY2(hepsi.contains(metin), qPrintable(hepsi));
    QVERIFY(!QFile::exists(kalıntı));
}

// The search of all articles from the command line: what the window's
// list shows, in its order, one "author<TAB>title" a line; 0 when found,
// 3 when none, 1 on a word too short.
void SinaKurulumAraci::arama_data()
{
    QTest::addColumn<QStringList>("secenekler");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("cikti");
    const QString kitap = QStringLiteral("Ali Veli\tKitap Üzerine\n");
    const QString kitabı = QStringLiteral("Ayşe Kaya\tBir Okuma\n");
    QTest::newRow("duz") << QStringList{QStringLiteral("--ara"), QStringLiteral("kitap")} << 0 << kitap;
    QTest::newRow("ekleriyle") << QStringList{QStringLiteral("--ara"), QStringLiteral("kitap"), QStringLiteral("--ekleriyle")} << 0
                               << kitabı + kitap;
    QTest::newRow("harfsiz") << QStringList{QStringLiteral("--ara"), QStringLiteral("cagri"), QStringLiteral("--turkce-harfsiz")} << 0
                             << QStringLiteral("Can Su\tÇağrı\n");
    QTest::newRow("harfsiz degil") << QStringList{QStringLiteral("--ara"), QStringLiteral("cagri")} << 3 << QString();
    QTest::newRow("ikisi") << QStringList{QStringLiteral("--ara"), QStringLiteral("kitaplarin"), QStringLiteral("--ekleriyle"),
                                          QStringLiteral("--turkce-harfsiz")} << 0 << kitabı + kitap;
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
        Veritabanı vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabanıParolası);
        vt.TopluEkle({Makale{QStringLiteral("Ali Veli"), QStringLiteral("Kitap Üzerine"), QStringLiteral("Bu kitap güzel."), QStringLiteral("Yer"), {}},
                      Makale{QStringLiteral("Ayşe Kaya"), QStringLiteral("Bir Okuma"), QStringLiteral("Kitabını okudu."), QStringLiteral("Yer"), {}},
                      Makale{QStringLiteral("Can Su"), QStringLiteral("Çağrı"), QStringLiteral("Bir çağrı geldi."), QStringLiteral("Yer"), {}}});
    }
    QString gelen;
    QCOMPARE(KurulumAracıyla(secenekler + QStringList{o.Klasor()}, &gelen), kod);
    QCOMPARE(gelen, cikti);
}

// A bibliography from the command line: one author's or all, in a style
// by name or by path; a style that is not there, and its options alone.
void SinaKurulumAraci::kaynakca()
{
    if (CslAtıf::Pandoc().isEmpty() || CslAtıf::BiçimYolu(QStringLiteral("apa")).isEmpty())
        QSKIP("pandoc and the CSL styles are not installed");
    SinaOrtami o;
    o.KoleksiyonKur();
    {
        Veritabanı vt(o.Yol(QStringLiteral("Makale.mde")), Kimlikler{}.VeritabanıParolası);
        vt.TopluEkle({Makale{QStringLiteral("Ali Veli"), QStringLiteral("Kitap Üzerine"), QStringLiteral("gövde"), QStringLiteral("Dergi"), QStringLiteral("2001")},
                      Makale{QStringLiteral("Ayşe Kaya"), QStringLiteral("Bir Okuma"), QStringLiteral("gövde"), QStringLiteral("Kitaplık"), QStringLiteral("Mart 1999")}});
    }
    QTemporaryDir k;
    const auto oku = [](const QString &yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString hepsi = k.filePath(QStringLiteral("hepsi.txt")), biri = k.filePath(QStringLiteral("biri.txt"));
    QCOMPARE(KurulumAracıyla({QStringLiteral("--kaynakca"), hepsi, QStringLiteral("--bicim"), QStringLiteral("apa"), o.Klasor()}), 0);
    const QString metin = oku(hepsi);
    QVERIFY2(metin.indexOf(QStringLiteral("Kaya, A. (1999)")) >= 0 && metin.indexOf(QStringLiteral("Kaya, A.")) < metin.indexOf(QStringLiteral("Veli, A. (2001)")),
             qPrintable(metin));
    QCOMPARE(KurulumAracıyla({QStringLiteral("--kaynakca"), biri, QStringLiteral("--bicim"), CslAtıf::BiçimYolu(QStringLiteral("isnad-dipnotlu")),
                              QStringLiteral("--yazar"), QStringLiteral("Ali Veli"), o.Klasor()}), 0);
    QVERIFY(oku(biri).contains(QStringLiteral("Veli, Ali. “Kitap Üzerine”.")) && !oku(biri).contains(QStringLiteral("Kaya")));
    QCOMPARE(KurulumAracıyla({QStringLiteral("--kaynakca"), biri, QStringLiteral("--bicim"), QStringLiteral("boyle-bir-bicim-yok"), o.Klasor()}), 1);
    QCOMPARE(KurulumAracıyla({QStringLiteral("--kaynakca"), biri, QStringLiteral("--yazar"), QStringLiteral("Kimse"), o.Klasor()}), 3);
    QCOMPARE(KurulumAracıyla({QStringLiteral("--bicim"), QStringLiteral("apa"), o.Klasor()}), 2);
}

// A collection moved to a server and fetched back, whole and in order;
// the folder then names the server without the password, which libpq
// takes from its own file; a database with tables is refused.
void SinaKurulumAraci::sunucuyaTasiVeGeriAl()
{
    OzelPostgres pg;
    QString neden;
    QVERIFY2(pg.Baslat(&neden), qPrintable(neden));
    const QString bağlantı = pg.VeritabaniKur(QStringLiteral("tasi"));
    QTemporaryDir k;
    const QString parolaDosyası = k.filePath(QStringLiteral("pgpass"));
    {
        QFile f(parolaDosyası);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("127.0.0.1:%1:tasi:tasi:gizli-parola\n").arg(pg.Port()).toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    qputenv("PGPASSFILE", QFile::encodeName(parolaDosyası));
    const QString yerel = k.filePath(QStringLiteral("yerel")), alınan = k.filePath(QStringLiteral("alinan"));
    QDir().mkpath(yerel);
    QCOMPARE(KurulumAracıyla({QStringLiteral("--ornek"), yerel}), 0);
    auto hepsi = [](const QString &klasör) {
        QStringList s;
        Veritabanı vt(klasör + QStringLiteral("/Makale.mde"), Kimlikler{}.VeritabanıParolası);
        vt.HepsiniGez([&](const MakaleBaytları &m) {
            const Makale t = m.Metinler();
            s << QStringList{t.YazarAdi, t.MakaleBasligi, t.MakaleMetni, t.YayimYeri, t.YayimTarihi}.join(QLatin1Char('/'));
        });
        return s;
    };
    QString önce, sonra;
    QCOMPARE(KurulumAracıyla({QStringLiteral("--ara"), QStringLiteral("kitap"), QStringLiteral("--ekleriyle"), yerel}, &önce), 0);

    QString çıktı;
    QCOMPARE(KurulumAracıyla({QStringLiteral("--sunucuya-tasi"), bağlantı, yerel}, &çıktı), 0);
    QVERIFY2(çıktı.contains(QStringLiteral("23 makale sunucuya taşındı")), qPrintable(çıktı));
    QFile sunucu(yerel + QStringLiteral("/Makale.sunucu"));
    QVERIFY(sunucu.open(QIODevice::ReadOnly));
    const QString adres = QString::fromUtf8(sunucu.readAll());
    QVERIFY2(adres.contains(QStringLiteral("dbname='tasi'")) && !adres.contains(QStringLiteral("gizli-parola")), qPrintable(adres));
    QCOMPARE(sunucu.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
    // The folder's commands now work on the server, with the same answers.
    QCOMPARE(KurulumAracıyla({QStringLiteral("--ara"), QStringLiteral("kitap"), QStringLiteral("--ekleriyle"), yerel}, &sonra), 0);
    QCOMPARE(sonra, önce);
    QCOMPARE(pg.Psql(QStringLiteral("SELECT count(*) FROM dervana_makaleler"), QStringLiteral("tasi")), QStringLiteral("23"));

    QCOMPARE(KurulumAracıyla({QStringLiteral("--sunucudan-al"), bağlantı, alınan}, &çıktı), 0);
    QCOMPARE(hepsi(alınan), hepsi(yerel));
    // Not into a database that holds tables, nor over a collection.
    QTemporaryDir başka;
    QCOMPARE(KurulumAracıyla({QStringLiteral("--ornek"), başka.path()}), 0);
    QString hata;
    QCOMPARE(KurulumAracıyla({QStringLiteral("--sunucuya-tasi"), bağlantı, başka.path()}, nullptr, &hata), 1);
    QVERIFY2(hata.contains(QStringLiteral("dervana_makaleler")), qPrintable(hata));
    QCOMPARE(KurulumAracıyla({QStringLiteral("--sunucudan-al"), bağlantı, alınan}, nullptr, &hata), 1);
    QCOMPARE(pg.Psql(QStringLiteral("SELECT count(*) FROM dervana_makaleler"), QStringLiteral("tasi")), QStringLiteral("23"));
    qunsetenv("PGPASSFILE");
}

QTEST_GUILESS_MAIN(SinaKurulumAraci)
