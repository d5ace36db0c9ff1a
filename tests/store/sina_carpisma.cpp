// SIGKILL at random moments while a child process compacts the collection
// at start-up, or saves and deletes articles: the next start must open a
// whole collection holding every finished save, byte for byte.
#include "sina_carpisma.h"

#include "CarpismaOrnekleri.h"
#include "SinaYardimcilari.h"

#include "startup/OrtakDeğişkenlerModülü.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"

#include <QElapsedTimer>
#include <QFile>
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

struct Durum {
    std::multiset<QByteArray> taban;             // digests of the other articles
    std::map<QString, QByteArray> cocuk;         // the child's articles by title
};

// What the next start finds: it must succeed, the file must pass SQLite's
// check, and the search index must be sound.
Durum AcVeOku(const SinaOrtami &o, QString &hata)
{
    Durum d;
    try {
        VeritabanıModülü::VeritabanınıAç(o.Klasor(), Kimlikler{});
        SqliteBağlantısı &b = OrtakDeğişkenlerModülü::Veritabanı_->Bağlantı();
        {
            auto k = b.Hazırla("PRAGMA quick_check");
            if (!k.Adım() || k.Metin(0) != QLatin1String("ok"))
                hata = QStringLiteral("quick_check: ") + k.Metin(0);
        }
        b.Çalıştır("INSERT INTO MakaleDizini(MakaleDizini) VALUES('integrity-check')");
        auto k = b.Hazırla("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler");
        while (k.Adım()) {
            const Makale m{k.Metin(0), k.Metin(1), k.Metin(2), k.Metin(3), k.Metin(4)};
            if (m.MakaleBasligi.startsWith(CarpismaOrnekleri::Onek))
                d.cocuk[m.MakaleBasligi] = CarpismaOrnekleri::Ozet(m);
            else
                d.taban.insert(CarpismaOrnekleri::Ozet(m));
        }
        VeritabanıModülü::VeritabanınıKapat();
    } catch (const Hata &h) {
        hata = QStringLiteral("%1 %2").arg(h.Numara()).arg(h.Açıklama());
        VeritabanıModülü::VeritabanınıKapat();
    }
    return d;
}

// Starts the child, kills it after `gecikme` microseconds; true when it
// was still running then.
bool CalistirVeOldur(const QStringList &arg, qint64 gecikme, QByteArray &cikti)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(CARPISMA_COCUGU), arg);
    if (!p.waitForStarted())
        return false;
    QThread::usleep(quint64(gecikme));
    const bool calisiyordu = p.state() == QProcess::Running && ::kill(pid_t(p.processId()), SIGKILL) == 0;
    p.waitForFinished(-1);
    cikti = p.readAllStandardOutput();
    if (!calisiyordu && p.exitCode() != 0)
        qWarning() << "child failed:" << p.readAllStandardError();
    return calisiyordu && p.exitStatus() == QProcess::CrashExit;
}

// Free pages, so that the next compaction rewrites the file.
void BosSayfaBirak(const SinaOrtami &o)
{
    Veritabanı vt(o.Yol(VeritabanıModülü::VeritabanıDosyası), Kimlikler{}.VeritabanıParolası);
    Makale m = CarpismaOrnekleri::Uret(QStringLiteral("geçici"), 7 * 12345);
    vt.Ekle(m);
    vt.BaşlığaGöreSil(m.MakaleBasligi);
}

} // namespace

SinaCarpisma::SinaCarpisma() = default;
SinaCarpisma::~SinaCarpisma() = default;

void SinaCarpisma::initTestCase()
{
    ortam_ = std::make_unique<SinaOrtami>();
    ortam_->KoleksiyonKur();
    Veritabanı vt(ortam_->Yol(VeritabanıModülü::VeritabanıDosyası), Kimlikler{}.VeritabanıParolası);
    vt.TopluEkle(KoleksiyonKurulumu::YapayMakaleler(TabanMakaleSayisi, 2026));
}

void SinaCarpisma::sikistirmaSirasindaOldurme()
{
    SinaOrtami &o = *ortam_;
    QString hata;
    const Durum once = AcVeOku(o, hata);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    QCOMPARE(int(once.taban.size()), TabanMakaleSayisi);

    // How long a start that rewrites the file takes, to spread the kills
    // over it: the shortest of a few, so that a busy moment does not
    // stretch the span past what most starts take.
    qint64 sure = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        BosSayfaBirak(o);
        QElapsedTimer t;
        t.start();
        QProcess olcum;
        olcum.start(QStringLiteral(CARPISMA_COCUGU), {QStringLiteral("ac"), o.Klasor()});
        QVERIFY(olcum.waitForFinished(-1) && olcum.exitCode() == 0);
        sure = std::min(sure, t.nsecsElapsed() / 1000);
    }

    QRandomGenerator rastgele(7);
    int olduruldu = 0;
    for (int deneme = 0; olduruldu < OldurmeSayisi && deneme < 4 * OldurmeSayisi; ++deneme) {
        // Most rounds rewrite the file; some only copy it.
        if (deneme % 4 != 3)
            BosSayfaBirak(o);
        QByteArray cikti;
        if (!CalistirVeOldur({QStringLiteral("ac"), o.Klasor()}, rastgele.bounded(sure), cikti))
            continue;
        ++olduruldu;
        QVERIFY2(QFile::exists(o.Yol(VeritabanıModülü::VeritabanıDosyası)), "Makale.mde is missing");
        const Durum sonra = AcVeOku(o, hata);
        QVERIFY2(hata.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(olduruldu).arg(hata)));
        QVERIFY2(sonra.taban == once.taban && sonra.cocuk == once.cocuk,
                 qPrintable(QStringLiteral("after kill %1 the articles differ").arg(olduruldu)));
    }
    QCOMPARE(olduruldu, OldurmeSayisi);
    qInfo("%d kills during compaction survived", olduruldu);
}

void SinaCarpisma::yazarkenOldurme()
{
    SinaOrtami &o = *ortam_;
    QString hata;
    Durum beklenen = AcVeOku(o, hata);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));

    QRandomGenerator rastgele(11);
    int olduruldu = 0, kayit = 0;
    for (int deneme = 0; olduruldu < OldurmeSayisi && deneme < 4 * OldurmeSayisi; ++deneme) {
        QByteArray cikti;
        const bool oldu = CalistirVeOldur({QStringLiteral("yaz"), o.Klasor(), QString::number(deneme)},
                                          20000 + rastgele.bounded(250000), cikti);
        // Every finished step must be there; the one under way either is
        // wholly there or not at all.
        QString yarim;
        QByteArray yarimOzet;
        for (const QByteArray &satir : cikti.split('\n')) {
            if (satir.startsWith("B ")) {
                const qsizetype bosluk = satir.indexOf(' ', 2);
                yarimOzet = satir.mid(2, bosluk - 2);
                yarim = QString::fromUtf8(satir.mid(bosluk + 1));
            } else if (satir == "T" && !yarim.isEmpty()) {
                if (yarimOzet == "-")
                    beklenen.cocuk.erase(yarim);
                else
                    beklenen.cocuk[yarim] = yarimOzet;
                ++kayit;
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
            const auto var = sonra.cocuk.find(yarim);
            const auto eski = beklenen.cocuk.find(yarim);
            const bool eskisi = (var == sonra.cocuk.end()) == (eski == beklenen.cocuk.end())
                && (var == sonra.cocuk.end() || var->second == eski->second);
            const bool yenisi = yarimOzet == "-" ? var == sonra.cocuk.end()
                                                 : var != sonra.cocuk.end() && var->second == yarimOzet;
            QVERIFY2(eskisi || yenisi, qPrintable(QStringLiteral("after kill %1 '%2' is half-stored").arg(olduruldu).arg(yarim)));
            if (yenisi)
                yarimOzet == "-" ? void(beklenen.cocuk.erase(yarim)) : void(beklenen.cocuk[yarim] = yarimOzet);
        }
        QVERIFY2(sonra.cocuk == beklenen.cocuk, qPrintable(QStringLiteral("after kill %1 a finished save is missing").arg(olduruldu)));
    }
    QCOMPARE(olduruldu, OldurmeSayisi);
    QVERIFY(kayit > OldurmeSayisi);
    qInfo("%d kills during saves and deletes survived, %d finished steps checked", olduruldu, kayit);
}

QTEST_GUILESS_MAIN(SinaCarpisma)
