// Damaged, locked, read-only and full: each start ends in a clear message
// or the fatal report, never in a crash, and never costs an article.
#include "sina_bozuk_dosyalar.h"

#include "SinaYardimcilari.h"

#include "articles/EkleFormu.h"
#include "base/DizgeTablosu.h"
#include "base/DosyaIslemleri.h"
#include "base/Hata.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "startup/DervanaUygulamasi.h"
#include "startup/GirisModulu.h"
#include "config/AyarDeposu.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/CalismaAlani.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QScreen>
#include <QStorageInfo>
#include <QTest>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Mde = QStringLiteral("Makale.mde");
const QString Zey = QStringLiteral("Makale.zey");

// What the user saw: "pencere" when the main window came up, otherwise the
// one message shown. A second message or none at all fails the test.
QString Baslat(SinaOrtami &o)
{
    // Drops messages from earlier steps, so that the count below belongs to this start.
    o.MesajlariTemizle();
    int kod = -1;
    try {
        const auto son = Baslangic(o.Klasor());
        // An empty result means the start went on to the main window, written here as -1;
        // otherwise it holds the exit code. SurecBitti carries the same code when the program
        // would have ended deeper inside.
        kod = son ? *son : -1;
    } catch (const SurecBitti &b) {
        kod = b.kod;
    }
    // A start cut short by the exception can leave its splash open, and it would still be there at
    // the next start in this process.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("KarşılamaFormu"))
            w->close();
    // Window and collection are released here, so callers may compare or reopen the files at once.
    // The messages are looked at afterwards, so one shown while closing counts as well.
    if (kod == -1) {
        BaslangicNesneleriniBirak();
        VeritabaniModulu::VeritabaniniKapat();
        return o.Mesajlar().empty() ? QStringLiteral("pencere") : QStringLiteral("pencere ve ileti");
    }
    // No message gives "0 ileti" and two give "2 ileti"; Acikla refuses both, because neither
    // begins with "ileti ".
    if (o.Mesajlar().size() != 1)
        return QStringLiteral("%1 ileti").arg(o.Mesajlar().size());
    const auto &m = o.Mesajlar()[0];
    const int no = OlumculRaporNumarasi(m);
    // A report number is accepted only together with box style 16; otherwise the text must match
    // one of the known messages below.
    if (no > 0 && m.bicim == 16)
        return QStringLiteral("ölümcül hata %1").arg(no);
    // A message with a %1 is compared up to that point, since what follows is filled in at run
    // time: for "A %1 B" the shown text must begin with "A ". Messages without one must match
    // whole. The first match wins.
    for (int ileti : {40, 45, 46, 47, 48, 49, 53}) {
        const QString metin = Dizge(Dz(ileti));
        if (m.metin == metin || (metin.contains(QStringLiteral("%1")) && m.metin.startsWith(metin.section(QStringLiteral("%1"), 0, 0))))
            return QStringLiteral("ileti %1").arg(ileti);
    }
    return QStringLiteral("beklenmeyen ileti: ") + m.metin;
}

// Accepts the window alone, a numbered fatal report or a numbered known message. "pencere ve
// ileti", "2 ileti" and "beklenmeyen ileti: ..." are refused, so a new kind of outcome fails the
// test that meets it.
bool Acikla(const QString &gorulen)
{
    return gorulen == QLatin1String("pencere") || gorulen.startsWith(QStringLiteral("ölümcül hata "))
        || gorulen.startsWith(QLatin1String("ileti "));
}

// A file that cannot be opened gives "(yok)" and an empty one gives no bytes, so the comparisons
// can tell a lost file from an emptied one.
QByteArray Baytlar(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(yok)");
}

// Hashes six fields of each article in the order of Kimlik, so two equal results mean the same
// articles whatever the layout of the file. It opens the database with the default password and
// does not suit a collection made with other credentials.
QByteArray Parmakizi(const SinaOrtami &o)
{
    Veritabani vt(o.Yol(Mde), Kimlikler{}.VeritabaniParolasi);
    QCryptographicHash h(QCryptographicHash::Sha256);
    auto k = vt.Baglanti().Hazirla("SELECT Kimlik, YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler ORDER BY Kimlik");
    // The mark after each field keeps the borders in the hash: without it "ab" and "c" would give
    // the same bytes as "a" and "bc".
    while (k.Adim())
        for (int i = 0; i < 6; ++i)
            h.addData((k.Metin(i) + QChar(0x1f)).toUtf8());
    return h.result();
}

// A tmpfs over the program folder, so that the folder can be made
// read-only or full even for root. Needs the right to mount.
class Baglama {
public:
    // Mounts over the folder and hides what is already in it, so the collection has to be made
    // afterwards. A failed mount is not thrown; callers ask Bagli() and skip the test.
    Baglama(const QString &klasor, qint64 boyut) : klasor_(QFile::encodeName(klasor))
    {
        // For 64 << 20 this is "size=67108864,mode=0700". The mode matters: a tmpfs is open to
        // everyone by default, and the start refuses a folder that others can write to.
        const QByteArray secenek = "size=" + QByteArray::number(boyut) + ",mode=0700";
        bagli_ = ::mount("dervana-sina", klasor_.constData(), "tmpfs", 0, secenek.constData()) == 0;
    }
    // MNT_DETACH takes the mount out of the tree even while a file in it is open. After a failed
    // mount nothing may be unmounted here, hence the flag.
    ~Baglama()
    {
        if (bagli_)
            ::umount2(klasor_.constData(), MNT_DETACH);
    }
    bool Bagli() const { return bagli_; }
    // Changes the flags of the existing mount and keeps its files. The kernel refuses the
    // read-only state while a file there is open for writing, so the result must be checked.
    bool SaltOkunur(bool evet)
    {
        return ::mount(nullptr, klasor_.constData(), nullptr, MS_REMOUNT | (evet ? MS_RDONLY : 0), nullptr) == 0;
    }

private:
    QByteArray klasor_;
    bool bagli_ = false;
};

// Fills the folder's file system until `birak` bytes are left.
void Doldur(const QString &klasor, qint64 birak)
{
    // Opened for appending, so a second call in the same test goes on filling the same file.
    // Deleting "dolgu" gives the room back.
    QFile dolgu(QDir(klasor).filePath(QStringLiteral("dolgu")));
    QVERIFY(dolgu.open(QIODevice::Append));
    const QByteArray parca(4096, 'd');
    // Another block is written only while more than birak + 4096 bytes are free, so it does not
    // eat into birak; with birak 0 the loop stops at 4096 bytes or fewer. Without the flush the
    // data would wait in QFile's buffer and the free space would not fall.
    while (QStorageInfo(klasor).bytesAvailable() > birak + 4096 && dolgu.write(parca) == parca.size())
        dolgu.flush();
}

} // namespace

// Also runs when a failed check has left a test early, so that test's collection does not stay
// open for the next one.
void SinaBozukDosyalar::cleanup()
{
    VeritabaniModulu::VeritabaniniKapat();
}

// Crosses two files with seven states into 14 rows, named like "Makale.mde bos".
void SinaBozukDosyalar::bozukDosya_data()
{
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QString>("durum");
    for (const QString &dosya : {Mde, Zey})
        for (const char *durum : {"bos", "kesik", "rastgele", "baska-sekil", "salt-okunur", "salt-okunur-klasor", "tutuluyor"})
            QTest::addRow("%s %s", qPrintable(dosya), durum) << dosya << QString::fromLatin1(durum);
}

// Makes a collection, spoils one file or its surroundings, and starts the program. A damaged file
// must keep its bytes; one that was merely blocked must open again with the same articles once the
// block is lifted.
void SinaBozukDosyalar::bozukDosya()
{
    QFETCH(QString, dosya);
    QFETCH(QString, durum);
    SinaOrtami o;
    // Declared after o, so it is destroyed first and the folder is unmounted before the
    // environment goes.
    std::unique_ptr<Baglama> baglama;
    if (durum == QLatin1String("salt-okunur-klasor")) {
        baglama = std::make_unique<Baglama>(o.Klasor(), 64 << 20);
        if (!baglama->Bagli())
            QSKIP("a tmpfs cannot be mounted here");
    }
    o.OrnekKoleksiyonKur();
    // Taken while the collection is whole, as the measure for the checks at the end.
    const QByteArray once = Parmakizi(o);
    const QString yol = o.Yol(dosya);
    bool saglam = true;   // the file still holds the collection
    std::unique_ptr<SqliteTutucu> tutucu;
    if (durum == QLatin1String("bos") || durum == QLatin1String("kesik") || durum == QLatin1String("rastgele")) {
        saglam = false;
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Half the length plus 100 bytes cuts inside a page and not between two: a file of 8192
        // bytes is left with 4196.
        if (durum == QLatin1String("bos"))
            f.resize(0);
        else if (durum == QLatin1String("kesik"))
            f.resize(f.size() / 2 + 100);
        else {
            // The fixed seed gives the same bytes in each run. The file is overwritten from its
            // start and keeps its length, so the size alone does not betray the damage.
            QByteArray cop(int(f.size()), Qt::Uninitialized);
            QRandomGenerator(5).fillRange(reinterpret_cast<quint32 *>(cop.data()), cop.size() / 4);
            f.write(cop);
        }
    } else if (durum == QLatin1String("baska-sekil")) {
        // Puts a healthy SQLite file with a foreign table in its place, so the engine can open it
        // and the program has to notice the wrong content. The file is removed first, so the check
        // below fails if the sqlite3 tool did not make one.
        saglam = false;
        QFile::remove(yol);
        QProcess::execute(QStringLiteral("sqlite3"), {yol, QStringLiteral("CREATE TABLE notlar(a, b); INSERT INTO notlar VALUES (1, 'x');")});
        QVERIFY(QFile::exists(yol));
    } else if (durum == QLatin1String("salt-okunur")) {
        QVERIFY(QFile::setPermissions(yol, QFile::ReadOwner));
    } else if (durum == QLatin1String("salt-okunur-klasor")) {
        QVERIFY(baglama->SaltOkunur(true));
    } else if (durum == QLatin1String("tutuluyor")) {
        // Holds an exclusive lock on the file through the whole start, until tutucu.reset() below.
        tutucu = std::make_unique<SqliteTutucu>(yol, "BEGIN EXCLUSIVE;");
        QVERIFY(tutucu->Tutuyor());
    }
    // Read after the damage and before the start, so the comparison is with the damaged state and
    // not with the original.
    const QByteArray baytlar = Baytlar(yol);

    const QString gorulen = Baslat(o);
    qInfo("%s %s: %s", qPrintable(dosya), qPrintable(durum), qPrintable(gorulen));
    // Several outcomes are allowed, since they depend on the state and on who runs the test: root,
    // for one, is not held back by file permissions. The line above logs the one that came.
    QVERIFY2(Acikla(gorulen), qPrintable(gorulen));
    // A damaged file is left as it was found, for the user to rescue.
    if (!saglam)
        QCOMPARE(Baytlar(yol), baytlar);

    // Once the cause is gone, the collection is whole and opens.
    tutucu.reset();
    // The mount must be writable again before the permissions below can be changed.
    if (baglama)
        QVERIFY(baglama->SaltOkunur(false));
    QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
    // The first comparison shows that the failed start cost nothing, the second that a successful
    // start changes no article either.
    if (saglam) {
        QCOMPARE(Parmakizi(o), once);
        QCOMPARE(Baslat(o), QStringLiteral("pencere"));
        QCOMPARE(Parmakizi(o), once);
    }
}

// A file carrying objects the program did not make is refused before any
// statement could run them, and left as it was found.
void SinaBozukDosyalar::yabanciSema_data()
{
    // The third column is the name of the planted or altered object, which the report must show in
    // quotes.
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("ad");
    QTest::newRow("silen tetikleyici") << Mde
        << QStringLiteral("CREATE TRIGGER sil AFTER INSERT ON Makaleler BEGIN DELETE FROM Makaleler; END;") << QStringLiteral("sil");
    QTest::newRow("gorunum") << Mde << QStringLiteral("CREATE VIEW herkes AS SELECT * FROM Makaleler;") << QStringLiteral("herkes");
    QTest::newRow("yabanci tablo") << Mde << QStringLiteral("CREATE TABLE yabanci(a);") << QStringLiteral("yabanci");
    // The index keeps its name but gets another definition, so a check of names alone would let it
    // pass.
    QTest::newRow("baska dizin tanimi") << Mde
        << QStringLiteral("DROP TABLE MakaleDizini; CREATE VIRTUAL TABLE MakaleDizini USING fts5(Metin);") << QStringLiteral("MakaleDizini");
    // The same names, other definitions: a title that replaces its equal,
    // a check that would run a function of the engine's.
    const QString yeniden = QStringLiteral("PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = replace(sql, %1) WHERE name = '%2';");
    // In the template %1 takes the old and the new text and %2 the object's name. The definition
    // is edited in sqlite_master itself, so the table keeps its name and rows. replace() changes
    // nothing if the old text is not found, and this row would then open normally and fail.
    QTest::newRow("baslik yerine gecer") << Mde
        << yeniden.arg(QStringLiteral("'MakaleBasligi TEXT NOT NULL', 'MakaleBasligi TEXT NOT NULL UNIQUE ON CONFLICT REPLACE'"),
                       QStringLiteral("Makaleler"))
        << QStringLiteral("Makaleler");
    // The check is placed inside an SQL string, so its quotes are doubled: ''x'' is stored as 'x'.
    QTest::newRow("denetimde islev") << Mde
        << yeniden.arg(QStringLiteral("'block BLOB)', 'block BLOB CHECK (load_extension(''x'')))'"), QStringLiteral("MakaleDizini_data"))
        << QStringLiteral("MakaleDizini_data");
    QTest::newRow("hesaplar yeniden tanimli") << Zey
        << yeniden.arg(QStringLiteral("'ParolaOzeti TEXT NOT NULL', 'ParolaOzeti TEXT NOT NULL CHECK (load_extension(''x''))'"),
                       QStringLiteral("Hesaplar"))
        << QStringLiteral("Hesaplar");
    // This trigger has no effect on the data; its presence alone must be enough for the refusal.
    QTest::newRow("hesaplarda tetikleyici") << Zey
        << QStringLiteral("CREATE TRIGGER t AFTER DELETE ON Hesaplar BEGIN SELECT 1; END;") << QStringLiteral("t");
}

// Plants the row's SQL with the sqlite3 tool, then expects report 3049 with the object's name and
// a file that is unchanged to the byte.
void SinaBozukDosyalar::yabanciSema()
{
    QFETCH(QString, dosya);
    QFETCH(QString, sql);
    QFETCH(QString, ad);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    // execute() gives -2 when the tool cannot be started, so a missing sqlite3 fails here and not
    // later with a misleading result.
    QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"), {o.Yol(dosya), sql}), 0);
    const QByteArray baytlar = Baytlar(o.Yol(dosya));
    QCOMPARE(Baslat(o), QStringLiteral("ölümcül hata 3049"));
    // Searched with its quotes, because a name as short as "t" would be found in almost any
    // sentence.
    QVERIFY2(o.Mesajlar()[0].metin.contains(QLatin1Char('\'') + ad + QLatin1Char('\'')), qPrintable(o.Mesajlar()[0].metin));
    QCOMPARE(Baytlar(o.Yol(dosya)), baytlar);
}

// A place others may change is refused with a message that names it; no
// file is touched.
void SinaBozukDosyalar::sahiplikVeIzinler_data()
{
    // The first word of durum picks the branch in the test and the second is the file's extension.
    // A value that begins with 0 is the mode for the folder.
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("klasore herkes yazabilir") << QStringLiteral("0777") << QStringLiteral("ileti 46");
    QTest::newRow("klasore grup yazabilir") << QStringLiteral("0770") << QStringLiteral("ileti 46");
    QTest::newRow("baskasinin veritabani") << QStringLiteral("sahip mde") << QStringLiteral("ileti 47");
    QTest::newRow("baskasinin hesap dosyasi") << QStringLiteral("sahip zey") << QStringLiteral("ileti 47");
    QTest::newRow("kopya bir baglanti") << QStringLiteral("baglanti md_") << QStringLiteral("ileti 48");
    QTest::newRow("veritabani bir baglanti") << QStringLiteral("baglanti mde") << QStringLiteral("ileti 48");
    QTest::newRow("veritabaninin ikinci adi") << QStringLiteral("ikinci mde") << QStringLiteral("ileti 53");
    QTest::newRow("hesap dosyasinin ikinci adi") << QStringLiteral("ikinci zey") << QStringLiteral("ileti 53");
}

// Brings the folder or one file into the row's state, then expects exactly the given message, the
// place named in it, an untouched outside file and no open collection.
void SinaBozukDosyalar::sahiplikVeIzinler()
{
    QFETCH(QString, durum);
    QFETCH(QString, beklenen);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    // A folder outside the collection, for the targets of the links and for the second names.
    QTemporaryDir dis;
    const QString hedef = dis.filePath(QStringLiteral("disaridaki"));
    {
        QFile f(hedef);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("dokunulmamalı");
    }
    // "sahip mde" gives "mde". A mode such as "0777" has no second word, and yol is then not used.
    const QString uzanti = durum.section(QLatin1Char(' '), 1);
    const QString yol = o.Yol(QStringLiteral("Makale.") + uzanti);
    if (durum.startsWith(QLatin1Char('0'))) {
        // Qt keeps owner, user, group and others in one hex digit each, so 0x7777 is mode 0777 and
        // 0x7770 is mode 0770.
        QVERIFY(QFile::setPermissions(o.Klasor(), QFileDevice::Permissions(durum == QLatin1String("0777") ? 0x7777 : 0x7770)));
    } else if (durum.startsWith(QLatin1String("ikinci"))) {
        // A hard link: the same file now has two names, one of them outside. It can be made only
        // within one file system, so both folders must lie on the same one.
        QCOMPARE(::link(QFile::encodeName(yol).constData(), QFile::encodeName(dis.filePath(QStringLiteral("ikinci"))).constData()), 0);
    } else if (durum.startsWith(QLatin1String("sahip"))) {
        if (::geteuid() != 0)
            QSKIP("only root can give a file away");
        QCOMPARE(::chown(QFile::encodeName(yol).constData(), 65534, 65534), 0);
    } else {
        // The link points outside, at the collection's own file or another.
        if (QFile::exists(yol))
            QVERIFY(QFile::remove(hedef) && QFile::rename(yol, hedef));
        // The name is free by now, because a file found there was moved to hedef; a link cannot be
        // made over an existing file.
        QVERIFY(QFile::link(hedef, yol));
    }
    // Read after the preparation, since hedef may have become the collection's own file by then.
    const QByteArray oncesi = Baytlar(hedef);
    const QString gorulen = Baslat(o);
    QCOMPARE(gorulen, beklenen);
    // The mode rows must name the folder, the others the file itself.
    QVERIFY2(o.Mesajlar()[0].metin.contains(durum.startsWith(QLatin1Char('0')) ? QDir(o.Klasor()).absolutePath() : yol),
             qPrintable(o.Mesajlar()[0].metin));
    QCOMPARE(Baytlar(hedef), oncesi);
    QVERIFY(!VeritabaniModulu::AcikDepo());
}

// As an ordinary user, a collection that cannot be written is found at
// start and told, not at the first save. The test runs itself again as
// user 65534 for this (root may write anything).
void SinaBozukDosyalar::saltOkunurSiradanKullanici_data()
{
    QTest::addColumn<QString>("durum");
    QTest::newRow("salt okunur veritabani") << QStringLiteral("mde");
    QTest::newRow("salt okunur klasor") << QStringLiteral("klasor");
}

// Plays two parts. The parent, as root, makes a collection, gives it to user 65534 and runs this
// binary again for the same data row. The child finds the folder's path in the environment, runs
// the start there and makes the real checks.
void SinaBozukDosyalar::saltOkunurSiradanKullanici()
{
    QFETCH(QString, durum);
    // Set by the parent for the child's process alone, so it also tells which part this run plays.
    const QByteArray cocuk = qgetenv("SINA_SIRADAN_KLASOR");
    if (!cocuk.isEmpty()) {
        // The run as the ordinary user, in the folder the parent made.
        SinaOrtami o;
        const QString klasor = QString::fromLocal8Bit(cocuk) + QLatin1Char('/');
        o.MesajlariTemizle();
        int kod = -1;
        try {
            const auto son = Baslangic(klasor);
            kod = son ? *son : -1;
        } catch (const SurecBitti &b) {
            kod = b.kod;
        }
        QVERIFY(kod > 0);
        QCOMPARE(o.Mesajlar().size(), size_t(1));
        // Compared up to %1, as the rest of the text is filled in at run time.
        QVERIFY2(o.Mesajlar()[0].metin.startsWith(Dizge(Dz::KoleksiyonaYazilamiyorSaltOkunur).section(QStringLiteral("%1"), 0, 0)), qPrintable(o.Mesajlar()[0].metin));
        return;
    }
    if (::geteuid() != 0)
        QSKIP("needs root to run as another user");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv yok");
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString klasor = QDir(o.Klasor()).absolutePath();
    // The empty name stands for the folder itself. Folder and files must belong to the user of the
    // second run, or the start would have another reason to refuse them.
    for (const QString &ad : {QString(), QStringLiteral("/Makale.mde"), QStringLiteral("/Makale.zey")})
        QCOMPARE(::chown(QFile::encodeName(klasor + ad).constData(), 65534, 65534), 0);
    // The temporary folders above it must let that user through.
    QFile::setPermissions(QFileInfo(klasor).absolutePath(), QFileInfo(QFileInfo(klasor).absolutePath()).permissions() | QFile::ExeOther);
    // The first case blocks writing to the database itself. In the second the files can still be
    // opened, but no new file can be made beside them.
    if (durum == QLatin1String("mde"))
        QVERIFY(QFile::setPermissions(klasor + QStringLiteral("/Makale.mde"), QFile::ReadOwner));
    else
        QVERIFY(QFile::setPermissions(klasor, QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray once = Baytlar(klasor + QStringLiteral("/Makale.mde"));
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("SINA_SIRADAN_KLASOR"), klasor);
    // The inherited home may be closed to user 65534. Settings that cannot be written are told in
    // a message of their own, and the child accepts exactly one.
    ortam.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    p.setProcessEnvironment(ortam);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // setpriv drops user, group and extra groups before it starts the binary. Qt Test takes
    // "function:row" as an argument, here for example "saltOkunurSiradanKullanici:salt okunur
    // klasor", so the child runs this one row.
    p.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                                        QCoreApplication::applicationFilePath(),
                                        QStringLiteral("saltOkunurSiradanKullanici:") + QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(p.waitForFinished(120000));
    const QByteArray cikti = p.readAll();
    // A skipped test also exits with 0, so the PASS line is needed to show that the child really
    // ran its checks.
    QVERIFY2(p.exitCode() == 0 && cikti.contains("PASS   : SinaBozukDosyalar::saltOkunurSiradanKullanici"), cikti.constData());
    QCOMPARE(Baytlar(klasor + QStringLiteral("/Makale.mde")), once);
    QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void SinaBozukDosyalar::doluDisk_data()
{
    QTest::addColumn<QString>("an");
    QTest::newRow("sikistirma, kopya") << QStringLiteral("kopya");
    QTest::newRow("sikistirma, yeniden yazma") << QStringLiteral("yeniden");
    QTest::newRow("kayit") << QStringLiteral("kayit");
    QTest::newRow("baslangicta hic yer yok") << QStringLiteral("baslangic");
}

// Works on a tmpfs of 16 MiB that is filled to a chosen point. Three rows check what a start does
// without room and share the checks at the end; "kayit" tests a save from the open window and
// returns on its own.
void SinaBozukDosyalar::doluDisk()
{
    QFETCH(QString, an);
    SinaOrtami o;
    // Mounted before the collection is made, which would otherwise be hidden under it, and
    // unmounted before o is destroyed.
    Baglama baglama(o.Klasor(), 16 << 20);
    if (!baglama.Bagli())
        QSKIP("a tmpfs cannot be mounted here");
    o.KoleksiyonKur();
    {
        Veritabani vt(o.Yol(Mde), Kimlikler{}.VeritabaniParolasi);
        vt.TopluEkle(KoleksiyonKurulumu::YapayMakaleler(600, 3));
        if (an == QLatin1String("yeniden")) {
            // Free pages, so that compaction rewrites the file.
            for (const QString &b : vt.Basliklar().mid(0, 200))
                vt.BasligaGoreSil(b);
        }
    }
    // Contents and size are taken after the setup and its deletions, so they describe the file
    // just as the start finds it.
    const QByteArray once = Parmakizi(o);
    const qint64 boyut = QFileInfo(o.Yol(Mde)).size();

    if (an == QLatin1String("baslangic")) {
        // The start opens the collection and says what cannot be done.
        Doldur(o.Klasor(), 0);
        // A full disk does not stop the collection from opening: the window comes up, and the
        // message is shown as well.
        QCOMPARE(Baslat(o), QStringLiteral("pencere ve ileti"));
        QVERIFY2(o.Mesajlar()[0].metin.startsWith(Dizge(Dz::KoleksiyonunDiskindeHicYer).section(QStringLiteral("%1"), 0, 0)), qPrintable(o.Mesajlar()[0].metin));
    } else if (an != QLatin1String("kayit")) {
        // No start waits for the copy or the rewrite: the window opens, and
        // the copy after it and the rewrite at the end give up whole.
        Doldur(o.Klasor(), boyut / 2);
        // With room for half the file, neither a copy nor a rewritten file fits. The checks below
        // want no partial copy left behind and a database of the same size.
        QCOMPARE(Baslat(o), QStringLiteral("pencere"));
        QVERIFY(!QFile::exists(o.Yol(QStringLiteral("Makale.md_"))));
        QCOMPARE(QFileInfo(o.Yol(Mde)).size(), boyut);
    } else {
        // Room for the start's copy, then almost none for the save.
        Doldur(o.Klasor(), 2 * boyut + (1 << 20));
        // Opened directly and not through Baslat, which would close the collection again before
        // the save could be tried.
        VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
        // Leaves about 64 KiB, far less than the 200000 characters of the article below.
        Doldur(o.Klasor(), 64 << 10);
        auto ana = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
        ana->Goster();
        auto fPenceresi = ana->EklePenceresi();
        EkleFormu &f = *fPenceresi;
        f.show();
        // The button is pressed once before the fields are filled and once after; the second press
        // is the one that saves.
        f.EkleKaydetButonu_Click();
        f.AlanDenetimleri().YazarAdiListesi->setEditText(QStringLiteral("DOLU DİSK"));
        f.AlanDenetimleri().MakaleBasligiKutusu->setText(QStringLiteral("SIĞMAYAN"));
        f.AlanDenetimleri().YayimYeriKutusu->setText(QStringLiteral("Ankara"));
        f.AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QString(200000, QLatin1Char('x')));
        // Cleared just before the save, so the single message counted below comes from it.
        o.MesajlariTemizle();
        f.EkleKaydetButonu_Click();
        // Told, and the article stays in its window, which stays open.
        QCOMPARE(o.Mesajlar().size(), size_t(1));
        QVERIFY2(o.Mesajlar()[0].metin.startsWith(Dizge(Dz::MakaleKaydedilemediYazdiklarinizPencerede).section(QStringLiteral("%1"), 0, 0)), qPrintable(o.Mesajlar()[0].metin));

        // The message must give the real cause, the lack of room, and not just say that the save
        // failed.
        QVERIFY(o.Mesajlar()[0].metin.contains(QStringLiteral("yeterli yer yok"), Qt::CaseInsensitive));
        QVERIFY(f.isVisible());
        QCOMPARE(f.AlanDenetimleri().MakaleBasligiKutusu->text(), QStringLiteral("SIĞMAYAN"));
        QCOMPARE(f.AlanDenetimleri().MakaleMetniKutusu->Text(), QString(200000, QLatin1Char('x')));
        // The failed save must leave no part of the article behind, even while the collection is
        // still open.
        QCOMPARE(Parmakizi(o), once);
        // With room again, the same window saves it.
        QFile::remove(o.Yol(QStringLiteral("dolgu")));
        o.MesajlariTemizle();
        f.EkleKaydetButonu_Click();
        QVERIFY(o.Mesajlar().empty());
        QVERIFY(VeritabaniModulu::AcikDepo()->BasligaGore(QStringLiteral("SIĞMAYAN")));
        f.setParent(nullptr);   // the window is on the stack, not the main window's to delete
        ana.reset();
        VeritabaniModulu::VeritabaniniKapat();
        // The article is now stored, so the comparison with once below would no longer hold.
        return;
    }
    // Nothing half-stored, nothing lost; with room again the start succeeds.
    QFile::remove(o.Yol(QStringLiteral("dolgu")));
    QCOMPARE(Parmakizi(o), once);
    QCOMPARE(Baslat(o), QStringLiteral("pencere"));
    QCOMPARE(Parmakizi(o), once);
    // Looks for leftovers whose names begin with ".Makale"; the Hidden filter is needed because
    // such names are not listed otherwise.
    QCOMPARE(QDir(o.Klasor()).entryList({QStringLiteral(".Makale*")}, QDir::Files | QDir::Hidden), QStringList());
}

void SinaBozukDosyalar::kimlikler_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("kimlik dosyasi yok") << QStringLiteral("yok") << QStringLiteral("ölümcül hata 3029");
    QTest::newRow("kimlik dosyasi cop") << QStringLiteral("cop") << QStringLiteral("ölümcül hata 3029");
    QTest::newRow("sahip hesabi silinmis") << QStringLiteral("sahipsiz") << QStringLiteral("ölümcül hata 3029");
    // A planted hash whose settings would hang the start or take 16 GB.
    QTest::newRow("ozet 16 GiB bellek istiyor") << QStringLiteral("m=16777216,t=2,p=1") << QStringLiteral("ölümcül hata 3029");
    // t is the number of passes. Memory stays at 7168 KiB, or 7 MiB, so in this row the time alone
    // is out of bounds.
    QTest::newRow("ozet 2^32-1 tur istiyor") << QStringLiteral("m=7168,t=4294967295,p=1") << QStringLiteral("ölümcül hata 3029");
    // Spaces and a tab around the values must not become part of the passwords.
    QTest::newRow("anahtar = deger") << QStringLiteral("bosluklu") << QStringLiteral("pencere");
    QTest::newRow("dosyada yanlis parola") << QStringLiteral("yanlis") << QStringLiteral("ölümcül hata 3029");
}

void SinaBozukDosyalar::kimlikler()
{
    QFETCH(QString, durum);
    QFETCH(QString, beklenen);
    SinaOrtami o;
    // A collection with credentials of its own, as the setup tool makes it.
    Kimlikler k;
    // These differ from the defaults, so the collection opens only if the credentials file is
    // found and read correctly.
    k.SahipParolasi = QStringLiteral("ozel-sahip");
    k.VeritabaniParolasi = QStringLiteral("ozel-vt");
    o.KoleksiyonKur(k);
    k.Kaydet(o.Klasor());
    const QString dosya = o.Yol(Kimlikler::DosyaAdi());
    if (durum == QLatin1String("yok")) {
        QFile::remove(dosya);
    } else if (durum == QLatin1String("cop")) {
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // sizeof less one keeps the zero byte in the middle and drops the closing one; a length
        // found by searching for a zero would stop too early.
        static const char cop[] = "\xff\xfe[Kimlik\n\x00\x01=\n";
        f.write(QByteArray(cop, sizeof cop - 1) + QByteArray(3000, '\xc3'));
    } else if (durum == QLatin1String("bosluklu") || durum == QLatin1String("yanlis")) {
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The row "yanlis" replaces the owner's password and leaves the database password right,
        // so the failure can come from the owner's account alone.
        f.write(QStringLiteral("[Kimlik]\nSahipParolasi = %1 \nVeritabaniParolasi =\tozel-vt\nKullaniciKimligi = %2\nKullaniciParolasi = %3\n")
                    .arg(durum == QLatin1String("yanlis") ? QStringLiteral("baska") : k.SahipParolasi, k.KullaniciKimligi, k.KullaniciParolasi)
                    .toUtf8());
    } else if (durum.startsWith(QLatin1String("m="))) {
        // The row's text goes unchanged into the hash stored for the owner's account, so the start
        // meets these settings when it checks the password.
        const QString ozet = QStringLiteral("$argon2id$v=19$%1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaA").arg(durum);
        QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"), {o.Yol(Zey), QStringLiteral("UPDATE Hesaplar SET ParolaOzeti='%1' WHERE Ad='Sahip'").arg(ozet)}), 0);
    } else {
        // Signs in as the owner and deletes that very account, then closes the file so the start
        // finds it free.
        CalismaAlani sahip(o.Yol(Zey), QStringLiteral("Sahip"), k.SahipParolasi);
        sahip.KullaniciSil(QStringLiteral("Sahip"));
        sahip.Kapat();
    }
    QElapsedTimer sure;
    sure.start();
    const QString gorulen = Baslat(o);
    // A minute is ample for an ordinary check, but far too short for 2^32-1 passes.
    QVERIFY2(sure.elapsed() < 60000, "the check ran as the hash asked");
    qInfo("%s: %s", qPrintable(durum), qPrintable(gorulen));
    QCOMPARE(gorulen, beklenen);
    // This row ends in the window with no message, and the checks below read the first message.
    if (durum == QLatin1String("bosluklu"))
        return;
    // Both passwords set above begin with "ozel", so one search covers the two.
    QVERIFY(!o.Mesajlar()[0].metin.contains(QStringLiteral("ozel")));   // no password shown
    // With a wrong password the user must learn which file it was read from.
    if (durum == QLatin1String("yanlis"))
        QVERIFY2(o.Mesajlar()[0].metin.contains(dosya), qPrintable(o.Mesajlar()[0].metin));
}

// Deletes the reader's account while the collection is open. Saving, closing and the next start
// must still work, so none of them may depend on that account.
void SinaBozukDosyalar::okurHesabiSilinir()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
    {
        // Behind the program's back, while it runs.
        CalismaAlani sahip(o.Yol(Zey), QStringLiteral("Sahip"), Kimlikler{}.SahipParolasi);
        sahip.KullaniciSil(QStringLiteral("Kullanici"));
        sahip.Kapat();
    }
    // The open collection goes on working, and closing does not fail.
    Veritabani &vt = *VeritabaniModulu::AcikVeritabani();
    vt.Ekle(Makale{QStringLiteral("Yeni"), QStringLiteral("HESAPSIZ"), QStringLiteral("metin"), QStringLiteral("Yer"), {}});
    QVERIFY(vt.BasligaGore(QStringLiteral("HESAPSIZ")));
    VeritabaniModulu::VeritabaniniKapat();
    QCOMPARE(Baslat(o), QStringLiteral("pencere"));
    // Opened afresh from the disk, to show that the article was stored and not just held by the
    // earlier connection.
    Veritabani sonra(o.Yol(Mde), Kimlikler{}.VeritabaniParolasi);
    QVERIFY(sonra.BasligaGore(QStringLiteral("HESAPSIZ")));
}

void SinaBozukDosyalar::bozukAyarlar_data()
{
    QTest::addColumn<QByteArray>("icerik");
    QByteArray cop(4096, Qt::Uninitialized);
    // 4096 bytes are 1024 words of 32 bits, so the whole array is filled; the fixed seed repeats
    // the same content in each run.
    QRandomGenerator(9).fillRange(reinterpret_cast<quint32 *>(cop.data()), cop.size() / 4);
    QTest::newRow("rastgele baytlar") << cop;
    // 99999999999999999999 does not fit in 64 bits, 1e308 fits a double but no integer type, and
    // 1e400 is too large even for a double.
    QTest::newRow("dev sayilar") << QByteArray(
        "[Ayarlar]\nTam Ekran=99999999999999999999\nSol=1e308\nUst=-1e308\nYazi Boyutu=1e9\n"
        "Zemin Rengi=-99999999999\nSon Yazar=1e30\nYazi Tipi=1e400\n");
    QTest::newRow("gecersiz UTF-8") << QByteArray(
        "[Ayarlar]\nYazi Tipi=\xff\xfe\xc3\x28\nSon Acilan=\xed\xa0\x80.txt\nSon Yazar=\xc0\xaf\nSol=\xf8\x88\x80\x80\x80\n");
    // NaN makes each comparison false, so a range check that asks only whether a value is too
    // small or too large lets it through.
    QTest::newRow("NaN ve sonsuz") << QByteArray("[Ayarlar]\nSol=nan\nUst=inf\nYazi Boyutu=-inf\nZemin Rengi=NaN\n");
}

// Starts with a spoiled settings file and expects a usable window and no message. Baslangic is
// called directly, because Baslat would take the window down before it can be looked at.
void SinaBozukDosyalar::bozukAyarlar()
{
    QFETCH(QByteArray, icerik);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString yol = AyarDeposu::DosyaYolu();
    // QFile does not make missing folders, so the settings folder has to exist before the file is
    // opened.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    // Closed so that the content is on disk before the start reads it.
    f.close();
    try {
        QVERIFY(!Baslangic(o.Klasor()));
    } catch (const SurecBitti &b) {
        QFAIL(qPrintable(QStringLiteral("the program ended with %1").arg(b.kod)));
    }
    QVERIFY(o.Mesajlar().empty());
    QWidget *ana = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && dynamic_cast<AnaForm *>(w))
            ana = w;
    QVERIFY(ana);
    // The window is usable: on the screen, and with a readable text size.
    const QRect ekran = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    // A stored position such as 1e308 must not put the window out of reach; at least a part of it
    // has to lie on the screens.
    QVERIFY(ekran.intersects(ana->frameGeometry()));
    const auto *form = static_cast<AnaForm *>(ana);
    // Both bounds are false for NaN, so a size that is not a number fails here too.
    QVERIFY(form->Denetimleri().MakaleMetniKutusu->font().pointSizeF() > 0 && form->Denetimleri().MakaleMetniKutusu->font().pointSizeF() < 1000);
    // Takes the window down; cleanup() closes the collection afterwards.
    BaslangicNesneleriniBirak();
}

// The settings hold a command the program runs: planted ones are not read,
// and the start says so with the path; the user's own folder left open by
// an umask is narrowed, and what is in it read.
void SinaBozukDosyalar::guvenilmeyenAyarlar_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<bool>("okunur");
    QTest::newRow("baskasinin klasoru") << QStringLiteral("klasor sahibi") << false;
    QTest::newRow("baskasinin dosyasi") << QStringLiteral("dosya sahibi") << false;
    QTest::newRow("herkesin yazdigi dosya") << QStringLiteral("dosya 0666") << false;
    QTest::newRow("dosya yerine baglanti") << QStringLiteral("baglanti") << false;
    QTest::newRow("umask ile acik kalan kendi klasoru") << QStringLiteral("klasor 0777") << true;
}

// Writes a settings file with a recognisable command and changes its owner, its mode or its kind.
// Whether the command can be read back then shows if the file was used.
void SinaBozukDosyalar::guvenilmeyenAyarlar()
{
    QFETCH(QString, durum);
    QFETCH(bool, okunur);
    if (durum.endsWith(u"sahibi") && ::geteuid() != 0)
        QSKIP("only root can give a file away");
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString yol = AyarDeposu::DosyaYolu();
    const QString yolunKlasoru = QFileInfo(yol).absolutePath();
    QDir().mkpath(yolunKlasoru);
    const QString ayarIcerigi = QStringLiteral("[Ayarlar]\nKelime Islemci=/tmp/baskasinin-komutu\n");
    // For the link row the content goes into another file, and yol stays free for the link made
    // below.
    QFile f(durum == u"baglanti" ? o.Yol(QStringLiteral("baska.ini")) : yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ayarIcerigi.toUtf8());
    f.close();
    // The folder or the file, whichever the row spoils; the message must name this path.
    const QString sorunlu = durum.startsWith(u"klasor") ? yolunKlasoru : yol;
    if (durum == u"klasor sahibi" || durum == u"dosya sahibi")
        QCOMPARE(::chown(QFile::encodeName(sorunlu).constData(), 65534, 65534), 0);
    else if (durum == u"dosya 0666")
        QCOMPARE(::chmod(QFile::encodeName(yol).constData(), 0666), 0);
    else if (durum == u"klasor 0777")
        QCOMPARE(::chmod(QFile::encodeName(yolunKlasoru).constData(), 0777), 0);
    else
        QVERIFY(QFile::link(f.fileName(), yol));
    try {
        QVERIFY(!Baslangic(o.Klasor()));
    } catch (const SurecBitti &b) {
        QFAIL(qPrintable(QStringLiteral("the program ended with %1").arg(b.kod)));
    }
    // The value must be present exactly in the rows marked okunur.
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::KelimeIslemci, QString()).isEmpty(), !okunur);
    if (okunur) {
        QVERIFY(o.Mesajlar().empty());
        // The folder began as 0777; writing by group and others and reading by others must be gone
        // after the start.
        QCOMPARE(QFileInfo(yolunKlasoru).permissions() & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther), QFile::Permissions());
    } else {
        QCOMPARE(o.Mesajlar().size(), size_t(1));
        QVERIFY2(o.Mesajlar()[0].metin.contains(sorunlu), qPrintable(o.Mesajlar()[0].metin));
    }
    BaslangicNesneleriniBirak();
}

// A backup that cannot be made (its folder is a file) is told in the
// window once, and the window works on.
void SinaBozukDosyalar::yedekAlinamaz()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    {
        // A plain file takes the folder's name. Unlike a permission, this stops root as well, so
        // the test needs no special user.
        QFile f(o.Yol(QStringLiteral("Yedekler")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    try {
        QVERIFY(!Baslangic(o.Klasor()));
    } catch (const SurecBitti &b) {
        QFAIL(qPrintable(QStringLiteral("the program ended with %1").arg(b.kod)));
    }
    // The backup is made after the window shows. The test waits for it and then runs the event
    // loop by hand, so that the window can tell the result.
    VeritabaniModulu::KopyayiBekle();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(o.Mesajlar().size(), size_t(1));
    QVERIFY2(o.Mesajlar()[0].metin.startsWith(Dizge(Dz::BugununYedegiAlinamadiEski).section(QStringLiteral("%1"), 0, 0)), qPrintable(o.Mesajlar()[0].metin));
    QVERIFY(o.Mesajlar()[0].metin.contains(o.Yol(QStringLiteral("Yedekler"))));
    BaslangicNesneleriniBirak();
}

// Under umask 000 the folders made on the way to a folder of the program's
// are the user's alone, and a folder that is another user's or a link is
// not taken.
void SinaBozukDosyalar::klasorlerSahibine()
{
    QTemporaryDir kok;
    // With no umask the system masks nothing, so mode 0700 must come from the function itself.
    const mode_t eski = ::umask(0);
    const QString derin = kok.filePath(QStringLiteral("a/b/c"));
    DosyaIslemleri::SahibineOzelKlasor(derin);
    ::umask(eski);
    // The folders made on the way are checked too, and not just the last one.
    for (const QString &k : {kok.filePath(QStringLiteral("a")), kok.filePath(QStringLiteral("a/b")), derin}) {
        struct stat bilgi {};
        QCOMPARE(::stat(QFile::encodeName(k).constData(), &bilgi), 0);
        // The mask drops the file type that st_mode also holds.
        QCOMPARE(bilgi.st_mode & 0777, mode_t(0700));
    }
    QVERIFY(QFile::link(derin, kok.filePath(QStringLiteral("baglanti"))));
    // The target is the user's own folder with mode 0700, so the refusal is due to the link alone.
    QVERIFY_THROWS_EXCEPTION(Hata, DosyaIslemleri::SahibineOzelKlasor(kok.filePath(QStringLiteral("baglanti"))));
    // Without a runtime folder of the user's own, the work folder is one of
    // this run's, not a fixed name in the shared folder.
    const QByteArray calisma = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(kok.path()));
    QCOMPARE(::chmod(QFile::encodeName(kok.path()).constData(), 0777), 0);   // open to others: not taken
    const QString is = DosyaIslemleri::CalismaKlasoru(QStringLiteral("dervana-sina"));
    // Put back right after the call, before a failing check could leave the test with the changed
    // variable.
    qputenv("XDG_RUNTIME_DIR", calisma);
    // The work folder must lie outside the open folder and must not carry the plain name, which
    // others could know beforehand.
    QVERIFY2(!is.startsWith(kok.path()) && QFileInfo(is).fileName() != u"dervana-sina", qPrintable(is));
    struct stat bilgi {};
    QCOMPARE(::stat(QFile::encodeName(is).constData(), &bilgi), 0);
    QCOMPARE(bilgi.st_uid, ::geteuid());
    QCOMPARE(bilgi.st_mode & 0777, mode_t(0700));
}

int main(int argc, char **argv)
{
    // Uses the program's own application class, where QTEST_MAIN would make a plain QApplication.
    // The arguments must reach qExec, because saltOkunurSiradanKullanici names its one test row
    // that way.
    DervanaUygulamasi uygulama(argc, argv);
    SinaBozukDosyalar sina;
    return QTest::qExec(&sina, argc, argv);
}
