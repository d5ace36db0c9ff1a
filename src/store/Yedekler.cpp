#include "store/Yedekler.h"

#include "base/Hata.h"
#include "base/Dosyaİşlemleri.h"
#include "store/KoleksiyonKilidi.h"
#include "store/KoleksiyonKopyası.h"
#include "store/SqliteBağlantısı.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <set>

namespace {

const QRegularExpression &AdKalıbı()
{
    static const QRegularExpression k(QStringLiteral("^Makale-(\\d{4})-(\\d{2})-(\\d{2})(?:-(\\d{1,4}))?\\.mde\\.zst$"));
    return k;
}

QString YedekKlasörü(const QString &klasör)
{
    return QDir(klasör).filePath(Yedekler::KlasörAdı);
}

// Temporary files that a crash left in the folder, whatever day they were for.
void ArtıklarıTemizle(const QString &yedekKlasörü)
{
    QDir k(yedekKlasörü);
    for (const QString &ad : k.entryList({QStringLiteral(".Makale-*.mde.zst.??????")}, QDir::Files | QDir::Hidden))
        Dosyaİşlemleri::DosyaSil(k.filePath(ad));
}

} // namespace

QString Yedekler::YedekYolu(const QString &klasör, QDate tarih, int sıra)
{
    const QString gün = tarih.toString(QStringLiteral("yyyy-MM-dd"));
    return QDir(YedekKlasörü(klasör))
        .filePath(QStringLiteral("Makale-%1%2.mde.zst").arg(gün, sıra > 1 ? QStringLiteral("-%1").arg(sıra) : QString()));
}

std::vector<Yedekler::Yedek> Yedekler::Liste(const QString &klasör)
{
    std::vector<Yedek> yedekler;
    const QDir k(YedekKlasörü(klasör));
    for (const QFileInfo &b : k.entryInfoList({QStringLiteral("Makale-*.mde.zst")}, QDir::Files)) {
        const auto e = AdKalıbı().match(b.fileName());
        if (!e.hasMatch())
            continue;
        const QDate t(e.captured(1).toInt(), e.captured(2).toInt(), e.captured(3).toInt());
        if (!t.isValid())
            continue;
        const int sıra = e.captured(4).isEmpty() ? 1 : e.captured(4).toInt();
        yedekler.push_back({t, sıra, b.filePath(), b.size(), KoleksiyonKopyası::MakaleSayısı(b.filePath())});
    }
    std::sort(yedekler.begin(), yedekler.end(),
              [](const Yedek &a, const Yedek &b) { return a.tarih != b.tarih ? a.tarih > b.tarih : a.sıra > b.sıra; });
    return yedekler;
}

std::vector<QDate> Yedekler::Tutulacaklar(std::vector<QDate> tarihler)
{
    std::sort(tarihler.begin(), tarihler.end(), std::greater<>());
    tarihler.erase(std::unique(tarihler.begin(), tarihler.end()), tarihler.end());
    std::vector<QDate> tut;
    std::set<std::pair<int, int>> haftalar;
    for (size_t i = 0; i < tarihler.size(); ++i) {
        int yıl = 0;
        const int hafta = tarihler[i].weekNumber(&yıl);
        const bool yeniHafta = haftalar.insert({yıl, hafta}).second && haftalar.size() <= 4;
        if (i < 7 || yeniHafta)
            tut.push_back(tarihler[i]);
    }
    return tut;
}

namespace {

// Makes the packed copy current; then backs the collection up under the
// name that `ad` chooses from the backups there are, unless the newest is
// of the collection as it is; then removes what the keeping rule no longer
// keeps.
QString Yedekle(const QString &klasör, const std::atomic<bool> &iptal,
                const std::function<QString(const std::vector<Yedekler::Yedek> &)> &ad)
{
    const QDir k(klasör);
    const QString kaynak = k.filePath(VeritabanıModülü::VeritabanıDosyası);
    const QString kopya = k.filePath(VeritabanıModülü::SıkıştırılmışDosya);
    ArtıklarıTemizle(Dosyaİşlemleri::SahibineÖzelKlasör(YedekKlasörü(klasör)));

    // The packed copy is the program's own, backup or not.
    if (!KoleksiyonKopyası::Güncel(kaynak, kopya) && !KoleksiyonKopyası::Yaz(kaynak, kopya, iptal))
        return {};
    const auto yedekler = Yedekler::Liste(klasör);
    if (!yedekler.empty() && KoleksiyonKopyası::Güncel(kaynak, yedekler.front().yol))
        return {};
    const QString hedef = ad(yedekler);
    if (hedef.isEmpty() || iptal.load())
        return {};
    // The packed copy is never changed in place (a new one takes its name),
    // so the backup can be a second name of it.
    Dosyaİşlemleri::İkinciAdVer(kopya, hedef);

    const auto şimdi = Yedekler::Liste(klasör);
    std::vector<QDate> tarihler;
    for (const auto &y : şimdi)
        tarihler.push_back(y.tarih);
    const auto tut = Yedekler::Tutulacaklar(tarihler);
    for (const auto &y : şimdi)
        if (std::find(tut.begin(), tut.end(), y.tarih) == tut.end())
            Dosyaİşlemleri::DosyaSil(y.yol);
    return hedef;
}

} // namespace

QString Yedekler::YedekAl(const QString &klasör, QDate bugün, const std::atomic<bool> &iptal)
{
    // The day's first backup stays: a wrong delete and a restart the same
    // day must not replace the state from before it.
    return Yedekle(klasör, iptal, [&](const std::vector<Yedek> &yedekler) {
        const bool günüVar = std::any_of(yedekler.begin(), yedekler.end(), [&](const Yedek &y) { return y.tarih == bugün; });
        return günüVar ? QString() : YedekYolu(klasör, bugün);
    });
}

QString Yedekler::YedeğiBul(const QString &klasör, const QString &ad)
{
    if (QFileInfo(ad).isFile())
        return ad;
    const QDir k(YedekKlasörü(klasör));
    for (const QString &aday : {ad, QStringLiteral("Makale-%1.mde.zst").arg(ad)})
        if (!aday.contains(QLatin1Char('/')) && QFileInfo(k.filePath(aday)).isFile())
            return k.filePath(aday);
    throw Hata(HataNumarası::DosyaBulunamadı, QStringLiteral("'%1' adlı bir yedek bulunamadı.").arg(ad));
}

qint64 Yedekler::GeriYükle(const QString &klasör, const QString &yedek, const Kimlikler &kimlikler, QDate bugün,
                           QString *bozukSaklanan, bool kilitBizde)
{
    const QDir k(klasör);
    const QString vt = k.filePath(VeritabanıModülü::VeritabanıDosyası);
    // Held to the end, so the program cannot start on the collection meanwhile.
    KoleksiyonKilidi kilit(klasör);
    if (!kilitBizde && !kilit.Kilitle())
        throw Hata(HataNumarası::DosyaKullanımda,
                   QStringLiteral("Dervana bu koleksiyonla çalışıyor; yedek geri yüklenmedi. Önce programı kapatın."));
    // What restores cut short left, now that no one else works here.
    Dosyaİşlemleri::ArtıklarıTemizle(vt);
    // The backup is read whole and checked before anything changes.
    Dosyaİşlemleri::GeçiciDosya yeni(vt);
    KoleksiyonKopyası::Aç(yedek, yeni.fd(), yeni.Yol());
    qint64 sayı = 0;
    {
        Veritabanı açılan(yeni.Yol(), kimlikler.VeritabanıParolası);   // makes the search index again
        sayı = açılan.MakaleSayısı();
    }
    if (QFileInfo::exists(vt)) {
        try {
            // A journal that a crash left for the collection must be played
            // back into it now: left beside the new file it would be played
            // into that.
            SqliteBağlantısı(vt).Çalıştır("SELECT count(*) FROM sqlite_schema");
            // The collection as it is goes first to the day's name, or
            // beside the day's backup under the next free number.
            const std::atomic<bool> sürsün{false};
            Yedekle(klasör, sürsün, [&](const std::vector<Yedek> &yedekler) {
                int sıra = 0;
                for (const Yedek &y : yedekler)
                    if (y.tarih == bugün)
                        sıra = std::max(sıra, y.sıra);
                return YedekYolu(klasör, bugün, sıra + 1);
            });
        } catch (const Hata &h) {
            if (h.Numara() != HataNumarası::BozukVeritabanı)
                throw;
            // A collection too damaged to be read is what a restore is
            // for; it is kept as it is, with its journal, beside the backups.
            const QString ad = QStringLiteral("Makale-bozuk-%1.mde").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
            const QString saklanan = QDir(Dosyaİşlemleri::SahibineÖzelKlasör(YedekKlasörü(klasör))).filePath(ad);
            Dosyaİşlemleri::İkinciAdVer(vt, saklanan);
            const QString günlük = vt + QStringLiteral("-journal");
            if (QFileInfo::exists(günlük)) {
                Dosyaİşlemleri::İkinciAdVer(günlük, saklanan + QStringLiteral("-journal"));
                Dosyaİşlemleri::DosyaSil(günlük);
            }
            if (bozukSaklanan)
                *bozukSaklanan = saklanan;
        }
    }
    yeni.Yerleştir();
    return sayı;
}
