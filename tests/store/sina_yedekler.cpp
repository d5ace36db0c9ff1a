// Dated backups: one for each day the collection changed, the keeping
// rule, and a restore that gives the collection back whole.
#include "sina_yedekler.h"

#include "SinaYardimcilari.h"

#include "dervana-kur/KurulumAraci.h"
#include "startup/TekKopya.h"
#include "store/KoleksiyonKopyasi.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/Yedekler.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

const std::atomic<bool> sursun{false};

std::unique_ptr<Veritabani> Ac(const SinaOrtami &o)
{
    return std::make_unique<Veritabani>(o.Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
}

void BirMakaleEkle(const SinaOrtami &o, int n)
{
    Ac(o)->Ekle({QStringLiteral("GÜN YAZARI"), QStringLiteral("GÜN %1").arg(n), QStringLiteral("metin %1").arg(n), QStringLiteral("Yer"),
                  QString()});
}

QStringList Tarihler(const SinaOrtami &o)
{
    QStringList l;
    for (const auto &y : Yedekler::Liste(o.Klasor()))
        l << y.tarih.toString(Qt::ISODate);
    return l;
}

mode_t Kip(const QString &yol)
{
    struct stat s {};
    ::stat(QFile::encodeName(yol).constData(), &s);
    return s.st_mode & 0777;
}

std::vector<Makale> Hepsi(Veritabani &vt)
{
    std::vector<Makale> l;
    vt.HepsiniGez([&](const MakaleBaytlari &m) { l.push_back(m.Metinler()); });
    return l;
}


} // namespace

void SinaYedekler::degisenGunlerinYedegi()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const qint64 sayi = Ac(o)->MakaleSayisi();
    const QDate gun(2026, 3, 10);
    const QString ilk = Yedekler::YedekAl(o.Klasor(), gun, sursun);
    QCOMPARE(ilk, Yedekler::YedekYolu(o.Klasor(), gun));
    QVERIFY(ilk.endsWith(QStringLiteral("/Yedekler/Makale-2026-03-10.mde.zst")));
    QCOMPARE(Kip(ilk), mode_t(0600));
    QCOMPARE(Kip(o.Yol(Yedekler::KlasorAdi)), mode_t(0700));
    QCOMPARE(Yedekler::Liste(o.Klasor()).front().makaleSayisi, std::optional<quint64>(quint64(sayi)));
    // Unchanged, on that day or a later one: nothing new.
    QCOMPARE(Yedekler::YedekAl(o.Klasor(), gun, sursun), QString());
    QCOMPARE(Yedekler::YedekAl(o.Klasor(), gun.addDays(1), sursun), QString());
    // A change the same day leaves the day's backup as it was (a wrong
    // delete and a restart must not replace it); the next day's is new.
    BirMakaleEkle(o, 1);
    QCOMPARE(Yedekler::YedekAl(o.Klasor(), gun, sursun), QString());
    QCOMPARE(Yedekler::Liste(o.Klasor()).front().makaleSayisi, std::optional<quint64>(quint64(sayi)));
    BirMakaleEkle(o, 2);
    QVERIFY(!Yedekler::YedekAl(o.Klasor(), gun.addDays(2), sursun).isEmpty());
    QCOMPARE(Yedekler::Liste(o.Klasor()).front().makaleSayisi, std::optional<quint64>(quint64(sayi + 2)));
    QCOMPARE(Tarihler(o), (QStringList{QStringLiteral("2026-03-12"), QStringLiteral("2026-03-10")}));
    // Each is a collection that opens, without leftovers beside it.
    for (const auto &y : Yedekler::Liste(o.Klasor())) {
        const QString acilan = o.Yol(QStringLiteral("açılan-") + y.tarih.toString(Qt::ISODate));
        KoleksiyonKopyasi::Ac(y.yol, acilan);
        Veritabani vt(acilan, Kimlikler{}.VeritabaniParolasi);
        QCOMPARE(quint64(vt.MakaleSayisi()), *y.makaleSayisi);
    }
    QCOMPARE(QDir(o.Yol(Yedekler::KlasorAdi)).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // Stopped, it leaves the older backups.
    BirMakaleEkle(o, 3);
    const std::atomic<bool> dur{true};
    QCOMPARE(Yedekler::YedekAl(o.Klasor(), gun.addDays(3), dur), QString());
    QCOMPARE(Tarihler(o).size(), 2);
}

// Two months of daily changes: the newest 7 days and the newest of each of
// the 4 latest weeks stay.
void SinaYedekler::altmisGunlukTutma()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    const QDate ilk(2026, 1, 1);   // a Thursday
    for (int i = 0; i < 60; ++i) {
        BirMakaleEkle(o, i);
        QVERIFY(!Yedekler::YedekAl(o.Klasor(), ilk.addDays(i), sursun).isEmpty());
        QVERIFY(Tarihler(o).size() <= 11);
        QCOMPARE(Tarihler(o).first(), ilk.addDays(i).toString(Qt::ISODate));
    }
    // Days without a change add nothing.
    QCOMPARE(Yedekler::YedekAl(o.Klasor(), ilk.addDays(60), sursun), QString());
    const QStringList beklenen = QStringLiteral("2026-03-01 2026-02-28 2026-02-27 2026-02-26 2026-02-25 "
                                                "2026-02-24 2026-02-23 2026-02-22 2026-02-15 2026-02-08")
                                     .split(QLatin1Char(' '));
    QCOMPARE(Tarihler(o), beklenen);
    // The oldest kept one holds the articles of its day.
    QCOMPARE(Yedekler::Liste(o.Klasor()).back().makaleSayisi, std::optional<quint64>(39));
    // Over a gap the weeks reach back further.
    QCOMPARE(Yedekler::Tutulacaklar({QDate(2026, 1, 5), QDate(2026, 1, 12), QDate(2026, 1, 13), QDate(2025, 12, 1),
                                     QDate(2025, 11, 3), QDate(2025, 12, 2)}),
             (std::vector<QDate>{QDate(2026, 1, 13), QDate(2026, 1, 12), QDate(2026, 1, 5), QDate(2025, 12, 2), QDate(2025, 12, 1),
                                 QDate(2025, 11, 3)}));
    std::vector<QDate> seyrek;
    for (int i = 0; i < 12; ++i)
        seyrek.push_back(QDate(2026, 1, 1).addDays(14 * i));
    QCOMPARE(Yedekler::Tutulacaklar(seyrek).size(), size_t(7));
}

void SinaYedekler::geriYukleme()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const QString mde = o.Yol(VeritabaniModulu::VeritabaniDosyasi);
    const auto once = Hepsi(*Ac(o));
    const QStringList bulunan = Ac(o)->MetniIcerenBasliklar(QStringLiteral("kitap"));
    QVERIFY(!bulunan.isEmpty());
    const QString yedek = Yedekler::YedekAl(o.Klasor(), QDate(2026, 5, 1), sursun);
    // A wrong delete afterwards.
    {
        auto vt = Ac(o);
        for (const Makale &m : once)
            if (m.MakaleBasligi != once.front().MakaleBasligi)
                vt->BasligaGoreSil(m.MakaleBasligi, m.YazarAdi);
        QCOMPARE(vt->MakaleSayisi(), 1);
    }
    QVERIFY(::chmod(QFile::encodeName(mde).constData(), 0640) == 0);
    QCOMPARE(Yedekler::GeriYukle(o.Klasor(), yedek, Kimlikler{}, QDate(2026, 5, 3)), qint64(once.size()));
    auto vt = Ac(o);
    QCOMPARE(Hepsi(*vt), once);
    QCOMPARE(vt->MetniIcerenBasliklar(QStringLiteral("kitap")), bulunan);
    QCOMPARE(Kip(mde), mode_t(0640));
    // The collection as it was before the restore is a backup of its own.
    const auto yedekler = Yedekler::Liste(o.Klasor());
    QCOMPARE(yedekler.size(), size_t(2));
    QCOMPARE(yedekler.front().tarih, QDate(2026, 5, 3));
    QCOMPARE(yedekler.front().makaleSayisi, std::optional<quint64>(1));
    // A second restore that day keeps the day's backup and puts the state
    // before it beside it.
    vt.reset();
    Ac(o)->BasligaGoreSil(once.back().MakaleBasligi, once.back().YazarAdi);
    QCOMPARE(Yedekler::GeriYukle(o.Klasor(), Yedekler::YedegiBul(o.Klasor(), QStringLiteral("2026-05-01")),
                                 Kimlikler{}, QDate(2026, 5, 3)),
             qint64(once.size()));
    const auto uc = Yedekler::Liste(o.Klasor());
    QCOMPARE(uc.size(), size_t(3));
    QVERIFY(uc[0].yol.endsWith(QStringLiteral("/Makale-2026-05-03-2.mde.zst")));
    QCOMPARE(uc[0].makaleSayisi, std::optional<quint64>(once.size() - 1));
    QCOMPARE(uc[1].makaleSayisi, std::optional<quint64>(1));
    QCOMPARE(Yedekler::YedegiBul(o.Klasor(), QStringLiteral("2026-05-03-2")), uc[0].yol);
    // The program then opens it as usual.
    VeritabaniModulu::VeritabaniniAc(o.Klasor(), Kimlikler{});
    VeritabaniModulu::VeritabaniniKapat();
}

void SinaYedekler::kayipVeBozukKoleksiyon_data()
{
    QTest::addColumn<QByteArray>("icerik");   // empty: the file is gone
    QTest::newRow("silinmis") << QByteArray();
    QTest::newRow("bozuk") << QByteArray(70000, '\x3c');
}

// What a restore is most for: a collection file lost or damaged. A damaged
// one is kept byte for byte beside the backups.
void SinaYedekler::kayipVeBozukKoleksiyon()
{
    QFETCH(QByteArray, icerik);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    const auto once = Hepsi(*Ac(o));
    Yedekler::YedekAl(o.Klasor(), QDate(2026, 6, 1), sursun);
    const QString mde = o.Yol(VeritabaniModulu::VeritabaniDosyasi);
    QVERIFY(QFile::remove(mde));
    if (!icerik.isEmpty()) {
        QFile f(mde);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    QString cikti, hata;
    QCOMPARE(KurulumAraciyla({QStringLiteral("--yedekler"), o.Klasor()}, &cikti, &hata), 0);
    QVERIFY2(cikti.contains(QStringLiteral("2026-06-01")), qPrintable(cikti + hata));
    QCOMPARE(KurulumAraciyla({QStringLiteral("--geri-yukle"), QStringLiteral("2026-06-01"), o.Klasor()}, &cikti, &hata), 0);
    QCOMPARE(Hepsi(*Ac(o)), once);
    const QStringList saklanan = QDir(o.Yol(Yedekler::KlasorAdi)).entryList({QStringLiteral("Makale-bozuk-*.mde")}, QDir::Files);
    QCOMPARE(saklanan.size(), icerik.isEmpty() ? 0 : 1);
    if (!icerik.isEmpty()) {
        QVERIFY2(cikti.contains(QStringLiteral("olduğu gibi")), qPrintable(cikti));
        QFile f(o.Yol(Yedekler::KlasorAdi + QLatin1Char('/') + saklanan.first()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), icerik);
    }
    // The kept file is no backup: the list and the keeping rule pass it by.
    QCOMPARE(Yedekler::Liste(o.Klasor()).size(), size_t(1));
}

void SinaYedekler::geriYuklemeReddi_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("ne");
    QTest::newRow("program calisiyor") << "kilit" << "Dervana bu koleksiyonla çalışıyor";
    QTest::newRow("bozuk yedek") << "bozuk" << "bozuk";
    QTest::newRow("yarim yedek") << "yarim" << "bozuk";
    QTest::newRow("baska parola") << "parola" << "parola";
    // A gigabyte of zeros in some kilobytes, with its size given or not.
    QTest::newRow("zstd bombasi") << "bomba" << "yedeği ya da kopyası değil";
    QTest::newRow("boyu verilen zstd bombasi") << "boyu verilen bomba" << "yedeği ya da kopyası değil";
}

// A zstd frame of RLE blocks that unpacks to `boy` zero bytes, after the
// skippable frame that begins `yedek`.
static QByteArray Bomba(const QByteArray &yedek, quint64 boy, bool boyuVerilir)
{
    QByteArray b = yedek.left(20);
    b += QByteArray("\x28\xB5\x2F\xFD", 4);
    if (boyuVerilir) {
        b += char(0xC0);   // single segment, 8-byte content size
        for (int i = 0; i < 8; ++i)
            b += char((boy >> (8 * i)) & 0xFF);
    } else {
        b += char(0x00);
        b += char(0x38);   // a window of 128 KiB
    }
    constexpr quint64 Blok = 128 * 1024;
    for (quint64 kalan = boy; kalan > 0;) {
        const quint64 n = std::min(kalan, Blok);
        kalan -= n;
        const quint32 bas = quint32(n << 3) | (1u << 1) | (kalan == 0 ? 1u : 0u);
        b += char(bas & 0xFF);
        b += char((bas >> 8) & 0xFF);
        b += char((bas >> 16) & 0xFF);
        b += char(0);
    }
    return b;
}

// A restore that cannot be done leaves the collection and the backups.
void SinaYedekler::geriYuklemeReddi()
{
    QFETCH(QString, durum);
    QFETCH(QString, ne);
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    QString yedek = Yedekler::YedekAl(o.Klasor(), QDate(2026, 5, 1), sursun);
    BirMakaleEkle(o, 1);
    const auto once = Hepsi(*Ac(o));
    std::unique_ptr<TekKopya> calisan;
    Kimlikler kimlikler;
    if (durum == u"kilit") {
        calisan = std::make_unique<TekKopya>(o.Klasor());
        QVERIFY(calisan->Kilitle());
    } else if (durum == u"parola") {
        kimlikler.VeritabaniParolasi = QStringLiteral("başka");
    } else {
        QFile kaynak(yedek);
        QVERIFY(kaynak.open(QIODevice::ReadOnly));
        QByteArray veri = kaynak.readAll();
        if (durum.endsWith(u"bomba"))
            veri = Bomba(veri, quint64(1) << 30, durum.startsWith(u"boyu"));
        else if (durum == u"bozuk")
            veri.replace(veri.size() / 2, 64, QByteArray(64, '\x5a'));
        else
            veri.truncate(veri.size() / 2);
        yedek = o.Yol(QStringLiteral("değişmiş.mde.zst"));
        QFile f(yedek);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(veri);
    }
    try {
        Yedekler::GeriYukle(o.Klasor(), yedek, kimlikler, QDate(2026, 5, 2));
        QFAIL("geri yükleme reddedilmeliydi");
    } catch (const Hata &h) {
        QVERIFY2(h.Aciklama().contains(ne, Qt::CaseInsensitive), qPrintable(h.Aciklama()));
        // A file named is the backup given, never the hidden one it was read into.
        QVERIFY2(!h.Aciklama().contains(QStringLiteral("/.Makale")), qPrintable(h.Aciklama()));
        if (durum == u"bozuk")
            QVERIFY2(h.Aciklama().contains(yedek), qPrintable(h.Aciklama()));
    }
    calisan.reset();
    QCOMPARE(Hepsi(*Ac(o)), once);
    QCOMPARE(Yedekler::Liste(o.Klasor()).size(), size_t(1));
    QCOMPARE(QDir(o.Klasor()).entryList({QStringLiteral(".Makale*")}, QDir::Files | QDir::Hidden), QStringList{});
}

void SinaYedekler::komutSatiri()
{
    SinaOrtami o;
    o.OrnekKoleksiyonKur();
    QString cikti, hata;
    QCOMPARE(KurulumAraciyla({QStringLiteral("--yedekler"), o.Klasor()}, &cikti), 0);
    QVERIFY(cikti.contains(QStringLiteral("yedek yok")));
    Yedekler::YedekAl(o.Klasor(), QDate(2026, 4, 1), sursun);
    const qint64 sayi = Ac(o)->MakaleSayisi();
    BirMakaleEkle(o, 1);
    Yedekler::YedekAl(o.Klasor(), QDate(2026, 4, 2), sursun);
    QCOMPARE(KurulumAraciyla({QStringLiteral("--yedekler"), o.Klasor()}, &cikti), 0);
    const QStringList satirlar = cikti.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(satirlar.size(), 3);
    QVERIFY2(satirlar[1].startsWith(QStringLiteral("2026-04-02")) && satirlar[1].contains(QStringLiteral(" %1 ").arg(sayi + 1))
                 && satirlar[1].contains(QStringLiteral(" KB")),
             qPrintable(satirlar[1]));
    QVERIFY(satirlar[2].startsWith(QStringLiteral("2026-04-01")) && satirlar[2].contains(QStringLiteral(" %1 ").arg(sayi)));
    // Named by its day.
    QCOMPARE(KurulumAraciyla({QStringLiteral("--geri-yukle"), QStringLiteral("2026-04-01"), o.Klasor()}, &cikti, &hata), 0);
    QVERIFY2(cikti.contains(QStringLiteral("%1 makale").arg(sayi)), qPrintable(cikti + hata));
    QCOMPARE(Ac(o)->MakaleSayisi(), sayi);
    QCOMPARE(KurulumAraciyla({QStringLiteral("--geri-yukle"), QStringLiteral("1999-01-01"), o.Klasor()}, &cikti, &hata), 1);
    QVERIFY(hata.contains(QStringLiteral("'1999-01-01' adlı bir yedek bulunamadı")));
}

QTEST_MAIN(SinaYedekler)
