// SIGKILL at random moments while a child process compacts the collection
// at start-up, or saves and deletes articles: the next start must open a
// whole collection holding every finished save, byte for byte.
#include "sina_carpisma.h"

#include "CarpismaOrnekleri.h"
#include "SinaYardimcilari.h"

#include "store/KoleksiyonKopyasi.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/Yedekler.h"

#include <QCryptographicHash>
#include <QDate>
#include <QRegularExpression>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <limits>
#include <QThread>
#include <csignal>
#include <map>
#include <set>

namespace {

constexpr int TabanMakaleSayisi = 2000;
constexpr int OldurmeSayisi = 100;
constexpr int KopyaOldurmeSayisi = 60;

struct Durum {
    std::multiset<QByteArray> taban;             // digests of the other articles
    std::map<QString, QByteArray> cocuk;         // the child's articles by title
    std::map<QString, std::multiset<QByteArray>> copte;   // the child's in the trash
};

// Every article's digest: the child's apart, by title.
void MakaleleriTopla(SqliteBaglantisi &b, Durum &d)
{
    auto k = b.Hazirla("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler");
    while (k.Adim()) {
        const Makale m{k.Metin(0), k.Metin(1), k.Metin(2), k.Metin(3), k.Metin(4)};
        if (m.MakaleBasligi.startsWith(CarpismaOrnekleri::Onek))
            d.cocuk[m.MakaleBasligi] = CarpismaOrnekleri::Ozet(m);
        else
            d.taban.insert(CarpismaOrnekleri::Ozet(m));
    }
    if (!b.TabloVarMi("Cop"))
        return;
    auto c = b.Hazirla("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Cop");
    while (c.Adim()) {
        const Makale m{c.Metin(0), c.Metin(1), c.Metin(2), c.Metin(3), c.Metin(4)};
        if (m.MakaleBasligi.startsWith(CarpismaOrnekleri::Onek))
            d.copte[m.MakaleBasligi].insert(CarpismaOrnekleri::Ozet(m));
    }
}

// What the next start finds: it must succeed, the file must pass SQLite's
// check, and the search index must be sound.
Durum AcVeOku(const SinaOrtami &o, QString &hata)
{
    Durum d;
    try {
        VeritabaniModulu::VeritabaniniAc(o.Klasor(), Kimlikler{});
        SqliteBaglantisi &b = VeritabaniModulu::AcikVeritabani()->Baglanti();
        {
            auto k = b.Hazirla("PRAGMA quick_check");
            if (!k.Adim() || k.Metin(0) != QLatin1String("ok"))
                hata = QStringLiteral("quick_check: ") + k.Metin(0);
        }
        b.Calistir("INSERT INTO MakaleDizini(MakaleDizini) VALUES('integrity-check')");
        MakaleleriTopla(b, d);
        VeritabaniModulu::VeritabaniniKapat();
    } catch (const Hata &h) {
        hata = QStringLiteral("%1 %2").arg(h.Numara()).arg(h.Aciklama());
        VeritabaniModulu::VeritabaniniKapat();
    }
    return d;
}

// Runs the child to its end; its time in microseconds, or -1 when it failed.
qint64 SonunaKadarCalistir(const QStringList &arg)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral(CARPISMA_COCUGU), arg);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1000;
}

// Starts the child, kills it after `gecikme` microseconds; true when it
// was still running then.
// With `yazinca`, the delay runs from the child's first report, so that
// the kill lands among its writes however long its opening takes.
bool CalistirVeOldur(const QStringList &arg, qint64 gecikme, QByteArray &cikti, bool yazinca = false)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(CARPISMA_COCUGU), arg);
    if (!p.waitForStarted())
        return false;
    if (yazinca)
        p.waitForReadyRead(60000);
    QThread::usleep(quint64(gecikme));
    const bool calisiyordu = p.state() == QProcess::Running && ::kill(pid_t(p.processId()), SIGKILL) == 0;
    p.waitForFinished(-1);
    cikti = p.readAllStandardOutput();
    if (!calisiyordu && p.exitCode() != 0)
        qWarning() << "child failed:" << p.readAllStandardError();
    return calisiyordu && p.exitStatus() == QProcess::CrashExit;
}

// Free pages, more than a tenth of the file, so that the compaction at
// the next close rewrites it; the articles stay as they are.
void BosSayfaBirak(const SinaOrtami &o)
{
    Veritabani vt(o.Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
    const qint64 boy = QFileInfo(o.Yol(VeritabaniModulu::VeritabaniDosyasi)).size();
    auto k = vt.Baglanti().Hazirla("INSERT INTO Dogrulayici (ParolaOzeti) VALUES (?1)");
    k.Bagla(1, QString(boy / 5, QLatin1Char('x')));
    k.Adim();
    vt.Baglanti().Calistir("DELETE FROM Dogrulayici WHERE rowid = last_insert_rowid()");
}

// The articles of the packed copy beside the collection, or an error.
QByteArray DosyaOzeti(const QString &yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

Durum KopyayiOku(const QString &kopya, QString &hata)
{
    QTemporaryDir acik;
    const QString yol = acik.filePath(QStringLiteral("Makale.mde"));
    Durum d;
    try {
        KoleksiyonKopyasi::Ac(kopya, yol);
        SqliteBaglantisi b(yol, SqliteBaglantisi::Kip::SaltOkunur);
        Veritabani::ParolayiDenetle(b, Kimlikler{}.VeritabaniParolasi);
        MakaleleriTopla(b, d);
    } catch (const Hata &h) {
        hata = QStringLiteral("%1 %2").arg(h.Numara()).arg(h.Aciklama());
    }
    return d;
}

} // namespace

SinaCarpisma::SinaCarpisma() = default;
SinaCarpisma::~SinaCarpisma() = default;

void SinaCarpisma::initTestCase()
{
    ortam_ = std::make_unique<SinaOrtami>();
    ortam_->KoleksiyonKur();
    Veritabani vt(ortam_->Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
    vt.TopluEkle(KoleksiyonKurulumu::YapayMakaleler(TabanMakaleSayisi, 2026));
}

void SinaCarpisma::sikistirmaSirasindaOldurme()
{
    SinaOrtami &o = *ortam_;
    QString hata;
    const Durum once = AcVeOku(o, hata);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    QCOMPARE(int(once.taban.size()), TabanMakaleSayisi);

    // How long a start and close that rewrites the file takes, to spread the kills
    // over it: the shortest of a few, so that a busy moment does not
    // stretch the span past what most starts take.
    qint64 sure = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        BosSayfaBirak(o);
        const qint64 bu = SonunaKadarCalistir({QStringLiteral("ac"), o.Klasor()});
        QVERIFY(bu >= 0);
        sure = std::min(sure, bu);
    }

    QRandomGenerator rastgele(7);
    int olduruldu = 0;
    for (int deneme = 0; olduruldu < OldurmeSayisi && deneme < 4 * OldurmeSayisi; ++deneme) {
        // Most rounds rewrite the file; some only open and close it.
        if (deneme % 4 != 3)
            BosSayfaBirak(o);
        QByteArray cikti;
        if (!CalistirVeOldur({QStringLiteral("ac"), o.Klasor()}, rastgele.bounded(sure), cikti))
            continue;
        ++olduruldu;
        QVERIFY2(QFile::exists(o.Yol(VeritabaniModulu::VeritabaniDosyasi)), "Makale.mde is missing");
        const Durum sonra = AcVeOku(o, hata);
        QVERIFY2(hata.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(olduruldu).arg(hata)));
        QVERIFY2(sonra.taban == once.taban && sonra.cocuk == once.cocuk,
                 qPrintable(QStringLiteral("after kill %1 the articles differ").arg(olduruldu)));
    }
    QCOMPARE(olduruldu, OldurmeSayisi);
    qInfo("%d kills during compaction survived", olduruldu);
}

// Kills while the copy beside the collection is written after the window
// shows: the collection stays whole, and Makale.md_ is, at every moment,
// the older whole copy or the new one, never half of one.
void SinaCarpisma::kopyalarkenOldurme()
{
    SinaOrtami &o = *ortam_;
    QString hata;
    const Durum once = AcVeOku(o, hata);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    const QString mde = o.Yol(VeritabaniModulu::VeritabaniDosyasi);
    const QString md_ = o.Yol(VeritabaniModulu::SikistirilmisDosya);
    // A new time on the file makes the copy out of date, so each start writes it again.
    auto eskit = [&] { QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(mde).constData(), nullptr, 0) == 0); };
    qint64 sure = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        eskit();
        const qint64 bu = SonunaKadarCalistir({QStringLiteral("kopya"), o.Klasor()});
        QVERIFY(bu >= 0);
        sure = std::min(sure, bu);
        QVERIFY(KoleksiyonKopyasi::Guncel(mde, md_));
    }
    // An older backup beside the day's, which no kill may touch.
    const QString yedekler = o.Yol(Yedekler::KlasorAdi);
    const QString eskiYedek = Yedekler::YedekYolu(o.Klasor(), QDate(2020, 1, 6));
    QFile::remove(eskiYedek);
    QVERIFY(QFile::copy(md_, eskiYedek));
    const QByteArray eskiOzet = DosyaOzeti(eskiYedek);
    const QString gununYedegi = Yedekler::YedekYolu(o.Klasor(), QDate::currentDate());
    QRandomGenerator rastgele(13);
    int olduruldu = 0, kopyaVar = 0, yedekVar = 0;
    for (int deneme = 0; olduruldu < KopyaOldurmeSayisi && deneme < 4 * KopyaOldurmeSayisi; ++deneme) {
        eskit();
        QFile::remove(gununYedegi);   // so that the start writes the day's backup again
        QByteArray cikti;
        if (!CalistirVeOldur({QStringLiteral("kopya"), o.Klasor()}, rastgele.bounded(sure), cikti))
            continue;
        ++olduruldu;
        // Only the collection's own names (with the journal SQLite rolls
        // back), and the temporary ones of a copy cut short.
        for (QString ad : QDir(o.Klasor()).entryList(QDir::Files | QDir::Hidden)) {
            if (ad.endsWith(QStringLiteral("-journal")))
                ad.chop(8);
            QVERIFY2(ad == VeritabaniModulu::VeritabaniDosyasi || ad == VeritabaniModulu::HesapDosyasi
                         || ad == VeritabaniModulu::SikistirilmisDosya || ad.startsWith(QStringLiteral(".Makale.md_.")),
                     qPrintable(ad));
        }
        for (const QString &ad : QDir(yedekler).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(QRegularExpression(QStringLiteral("^(Makale-\\d{4}-\\d{2}-\\d{2}\\.mde\\.zst"
                                                       "|\\.Makale-\\d{4}-\\d{2}-\\d{2}\\.mde\\.zst\\.[A-Za-z0-9]{6})$"))
                         .match(ad)
                         .hasMatch(),
                     qPrintable(ad));
        QCOMPARE(DosyaOzeti(eskiYedek), eskiOzet);
        if (QFile::exists(gununYedegi)) {
            ++yedekVar;
            const Durum yedek = KopyayiOku(gununYedegi, hata);
            QVERIFY2(hata.isEmpty() && yedek.taban == once.taban && yedek.cocuk == once.cocuk,
                     qPrintable(QStringLiteral("after kill %1 the day's backup: %2").arg(olduruldu).arg(hata)));
        }
        if (QFile::exists(md_)) {
            ++kopyaVar;
            const Durum kopya = KopyayiOku(md_, hata);
            QVERIFY2(hata.isEmpty(), qPrintable(QStringLiteral("after kill %1 the copy: %2").arg(olduruldu).arg(hata)));
            QVERIFY2(kopya.taban == once.taban && kopya.cocuk == once.cocuk,
                     qPrintable(QStringLiteral("after kill %1 the copy's articles differ").arg(olduruldu)));
        }
        const Durum sonra = AcVeOku(o, hata);
        QVERIFY2(hata.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(olduruldu).arg(hata)));
        QVERIFY2(sonra.taban == once.taban && sonra.cocuk == once.cocuk,
                 qPrintable(QStringLiteral("after kill %1 the articles differ").arg(olduruldu)));
    }
    QCOMPARE(olduruldu, KopyaOldurmeSayisi);
    QCOMPARE(kopyaVar, KopyaOldurmeSayisi);
    // A start that runs to its end leaves the day's backup, whole.
    eskit();
    QFile::remove(gununYedegi);
    QVERIFY(SonunaKadarCalistir({QStringLiteral("kopya"), o.Klasor()}) >= 0);
    const Durum yedek = KopyayiOku(gununYedegi, hata);
    QVERIFY2(hata.isEmpty() && yedek.taban == once.taban && yedek.cocuk == once.cocuk, qPrintable(hata));
    QCOMPARE(DosyaOzeti(eskiYedek), eskiOzet);
    qInfo("%d kills while the copy and the backup were written survived (%d with the day's backup there)", olduruldu, yedekVar);
}

void SinaCarpisma::yazarkenOldurme()
{
    SinaOrtami &o = *ortam_;
    QString hata;
    Durum beklenen = AcVeOku(o, hata);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));

    QRandomGenerator rastgele(11);
    int olduruldu = 0, kayit = 0, geriAlinan = 0, bosaltilan = 0;
    for (int deneme = 0; olduruldu < OldurmeSayisi && deneme < 4 * OldurmeSayisi; ++deneme) {
        QByteArray cikti;
        const bool oldu = CalistirVeOldur({QStringLiteral("yaz"), o.Klasor(), QString::number(deneme)},
                                          rastgele.bounded(250000), cikti, true);
        // Every finished step must be there; the one under way either is
        // wholly there or not at all. A delete moves the article to the
        // trash, a restore ("R") back out of it, an emptying ("E") clears it.
        QString yarim;
        QByteArray yarimOzet;
        char yarimTur = 0;
        const auto bitir = [](Durum &d, char tur, const QString &baslik, const QByteArray &ozet) {
            if (tur == 'E') {
                d.copte.clear();
            } else if (tur == 'R') {
                auto &c = d.copte[baslik];
                c.erase(c.find(ozet));
                if (c.empty())
                    d.copte.erase(baslik);
                d.cocuk[baslik] = ozet;
            } else if (ozet == "-") {
                d.copte[baslik].insert(d.cocuk[baslik]);
                d.cocuk.erase(baslik);
            } else {
                d.cocuk[baslik] = ozet;
            }
        };
        for (const QByteArray &satir : cikti.split('\n')) {
            if (satir.startsWith("B ") || satir.startsWith("R ")) {
                const qsizetype bosluk = satir.indexOf(' ', 2);
                yarimTur = satir[0];
                yarimOzet = satir.mid(2, bosluk - 2);
                yarim = QString::fromUtf8(satir.mid(bosluk + 1));
            } else if (satir == "E") {
                yarimTur = 'E';
                yarim = QStringLiteral("E");
            } else if (satir == "T" && !yarim.isEmpty()) {
                bitir(beklenen, yarimTur, yarim, yarimOzet);
                ++kayit;
                geriAlinan += yarimTur == 'R';
                bosaltilan += yarimTur == 'E';
                yarim.clear();
            }
        }
        if (!oldu)
            continue;
        ++olduruldu;
        const Durum sonra = AcVeOku(o, hata);
        QVERIFY2(hata.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(olduruldu).arg(hata)));
        QVERIFY2(sonra.taban == beklenen.taban, qPrintable(QStringLiteral("after kill %1 other articles changed").arg(olduruldu)));
        if (!yarim.isEmpty()) {
            // The step under way left the collection and its trash wholly
            // as before or wholly as after.
            Durum sonrasi = beklenen;
            bitir(sonrasi, yarimTur, yarim, yarimOzet);
            const bool eskisi = sonra.cocuk == beklenen.cocuk && sonra.copte == beklenen.copte;
            const bool yenisi = sonra.cocuk == sonrasi.cocuk && sonra.copte == sonrasi.copte;
            QVERIFY2(eskisi || yenisi, qPrintable(QStringLiteral("after kill %1 '%2' is half-stored").arg(olduruldu).arg(yarim)));
            if (yenisi)
                beklenen = std::move(sonrasi);
        }
        QVERIFY2(sonra.cocuk == beklenen.cocuk, qPrintable(QStringLiteral("after kill %1 a finished save is missing").arg(olduruldu)));
        QVERIFY2(sonra.copte == beklenen.copte, qPrintable(QStringLiteral("after kill %1 the trash lost or kept one").arg(olduruldu)));
    }
    QCOMPARE(olduruldu, OldurmeSayisi);
    QVERIFY(kayit > OldurmeSayisi && geriAlinan > 0 && bosaltilan > 0);
    qInfo("%d kills during saves, deletes, restores and emptyings of the trash survived, %d finished steps checked (%d restores, %d emptyings)",
          olduruldu, kayit, geriAlinan, bosaltilan);
}

QTEST_GUILESS_MAIN(SinaCarpisma)
