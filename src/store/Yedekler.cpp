#include "store/Yedekler.h"
#include "base/DizgeTablosu.h"

#include "base/Hata.h"
#include "base/DosyaIslemleri.h"
#include "store/KoleksiyonKilidi.h"
#include "store/KoleksiyonKopyasi.h"
#include "store/SqliteBaglantisi.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <set>

namespace {

const QRegularExpression &AdKalibi()
{
    static const QRegularExpression k(QStringLiteral("^Makale-(\\d{4})-(\\d{2})-(\\d{2})(?:-(\\d{1,4}))?\\.mde\\.zst$"));
    return k;
}

QString YedekKlasoru(const QString &klasor)
{
    return QDir(klasor).filePath(Yedekler::KlasorAdi);
}

// Temporary files that a crash left in the folder, whatever day they were for.
void ArtiklariTemizle(const QString &yedekKlasoru)
{
    QDir k(yedekKlasoru);
    for (const QString &ad : k.entryList({QStringLiteral(".Makale-*.mde.zst.??????")}, QDir::Files | QDir::Hidden))
        DosyaIslemleri::DosyaSil(k.filePath(ad));
}

} // namespace

QString Yedekler::YedekYolu(const QString &klasor, QDate tarih, int sira)
{
    const QString gun = tarih.toString(QStringLiteral("yyyy-MM-dd"));
    return QDir(YedekKlasoru(klasor))
        .filePath(QStringLiteral("Makale-%1%2.mde.zst").arg(gun, sira > 1 ? QStringLiteral("-%1").arg(sira) : QString()));
}

std::vector<Yedekler::Yedek> Yedekler::Liste(const QString &klasor)
{
    std::vector<Yedek> yedekler;
    const QDir k(YedekKlasoru(klasor));
    for (const QFileInfo &b : k.entryInfoList({QStringLiteral("Makale-*.mde.zst")}, QDir::Files)) {
        const auto e = AdKalibi().match(b.fileName());
        if (!e.hasMatch())
            continue;
        const QDate t(e.captured(1).toInt(), e.captured(2).toInt(), e.captured(3).toInt());
        if (!t.isValid())
            continue;
        const int sira = e.captured(4).isEmpty() ? 1 : e.captured(4).toInt();
        yedekler.push_back({t, sira, b.filePath(), b.size(), KoleksiyonKopyasi::MakaleSayisi(b.filePath())});
    }
    std::sort(yedekler.begin(), yedekler.end(),
              [](const Yedek &a, const Yedek &b) { return a.tarih != b.tarih ? a.tarih > b.tarih : a.sira > b.sira; });
    return yedekler;
}

std::vector<QDate> Yedekler::Tutulacaklar(std::vector<QDate> tarihler)
{
    std::sort(tarihler.begin(), tarihler.end(), std::greater<>());
    tarihler.erase(std::unique(tarihler.begin(), tarihler.end()), tarihler.end());
    std::vector<QDate> tut;
    std::set<std::pair<int, int>> haftalar;
    for (size_t i = 0; i < tarihler.size(); ++i) {
        int yil = 0;
        const int hafta = tarihler[i].weekNumber(&yil);
        const bool yeniHafta = haftalar.insert({yil, hafta}).second && haftalar.size() <= 4;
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
QString Yedekle(const QString &klasor, const std::atomic<bool> &iptal,
                const std::function<QString(const std::vector<Yedekler::Yedek> &)> &ad)
{
    const QDir k(klasor);
    const QString kaynak = k.filePath(VeritabaniModulu::VeritabaniDosyasi);
    const QString kopya = k.filePath(VeritabaniModulu::SikistirilmisDosya);
    ArtiklariTemizle(DosyaIslemleri::SahibineOzelKlasor(YedekKlasoru(klasor)));

    // The packed copy is the program's own, backup or not.
    if (!KoleksiyonKopyasi::Guncel(kaynak, kopya) && !KoleksiyonKopyasi::Yaz(kaynak, kopya, iptal))
        return {};
    const auto yedekler = Yedekler::Liste(klasor);
    if (!yedekler.empty() && KoleksiyonKopyasi::Guncel(kaynak, yedekler.front().yol))
        return {};
    const QString hedef = ad(yedekler);
    if (hedef.isEmpty() || iptal.load())
        return {};
    // The packed copy is never changed in place (a new one takes its name),
    // so the backup can be a second name of it.
    DosyaIslemleri::IkinciAdVer(kopya, hedef);

    const auto simdi = Yedekler::Liste(klasor);
    std::vector<QDate> tarihler;
    for (const auto &y : simdi)
        tarihler.push_back(y.tarih);
    const auto tut = Yedekler::Tutulacaklar(tarihler);
    for (const auto &y : simdi)
        if (std::find(tut.begin(), tut.end(), y.tarih) == tut.end())
            DosyaIslemleri::DosyaSil(y.yol);
    return hedef;
}

} // namespace

QString Yedekler::YedekAl(const QString &klasor, QDate bugun, const std::atomic<bool> &iptal)
{
    // The day's first backup stays: a wrong delete and a restart the same
    // day must not replace the state from before it.
    return Yedekle(klasor, iptal, [&](const std::vector<Yedek> &yedekler) {
        const bool gunuVar = std::any_of(yedekler.begin(), yedekler.end(), [&](const Yedek &y) { return y.tarih == bugun; });
        return gunuVar ? QString() : YedekYolu(klasor, bugun);
    });
}

QString Yedekler::YedegiBul(const QString &klasor, const QString &ad)
{
    if (QFileInfo(ad).isFile())
        return ad;
    const QDir k(YedekKlasoru(klasor));
    for (const QString &aday : {ad, QStringLiteral("Makale-%1.mde.zst").arg(ad)})
        if (!aday.contains(QLatin1Char('/')) && QFileInfo(k.filePath(aday)).isFile())
            return k.filePath(aday);
    throw Hata(HataNumarasi::DosyaBulunamadi, Dizge(Dz::AdliBirYedekBulunamadi).arg(ad));
}

qint64 Yedekler::GeriYukle(const QString &klasor, const QString &yedek, const Kimlikler &kimlikler, QDate bugun,
                           QString *bozukSaklanan, bool kilitBizde)
{
    const QDir k(klasor);
    const QString vt = k.filePath(VeritabaniModulu::VeritabaniDosyasi);
    // Held to the end, so the program cannot start on the collection meanwhile.
    KoleksiyonKilidi kilit(klasor);
    if (!kilitBizde && !kilit.Kilitle())
        throw Hata(HataNumarasi::DosyaKullanimda,
                   Dizge(Dz::DervanaBuKoleksiyonlaCalisiyor));
    // What restores cut short left, now that no one else works here.
    DosyaIslemleri::ArtiklariTemizle(vt);
    // The backup is read whole and checked before anything changes.
    DosyaIslemleri::GeciciDosya yeni(vt);
    qint64 sayi = 0;
    try {
        KoleksiyonKopyasi::Ac(yedek, yeni.fd(), yeni.Yol());
        Veritabani acilan(yeni.Yol(), kimlikler.VeritabaniParolasi);   // makes the search index again
        sayi = acilan.MakaleSayisi();
    } catch (const Hata &h) {
        // The user gave the backup: the file it was read into is ours alone.
        throw Hata(h.Numara(), QString(h.Aciklama()).replace(yeni.Yol(), yedek));
    }
    if (QFileInfo::exists(vt)) {
        try {
            // A journal that a crash left for the collection must be played
            // back into it now: left beside the new file it would be played
            // into that.
            SqliteBaglantisi(vt).Calistir("SELECT count(*) FROM sqlite_schema");
            // The collection as it is goes first to the day's name, or
            // beside the day's backup under the next free number.
            const std::atomic<bool> sursun{false};
            Yedekle(klasor, sursun, [&](const std::vector<Yedek> &yedekler) {
                int sira = 0;
                for (const Yedek &y : yedekler)
                    if (y.tarih == bugun)
                        sira = std::max(sira, y.sira);
                return YedekYolu(klasor, bugun, sira + 1);
            });
        } catch (const Hata &h) {
            if (h.Numara() != HataNumarasi::BozukVeritabani)
                throw;
            // A collection too damaged to be read is what a restore is
            // for; it is kept as it is, with its journal, beside the backups.
            const QString ad = QStringLiteral("Makale-bozuk-%1.mde").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
            const QString saklanan = QDir(DosyaIslemleri::SahibineOzelKlasor(YedekKlasoru(klasor))).filePath(ad);
            DosyaIslemleri::IkinciAdVer(vt, saklanan);
            const QString gunluk = vt + QStringLiteral("-journal");
            if (QFileInfo::exists(gunluk)) {
                DosyaIslemleri::IkinciAdVer(gunluk, saklanan + QStringLiteral("-journal"));
                DosyaIslemleri::DosyaSil(gunluk);
            }
            if (bozukSaklanan)
                *bozukSaklanan = saklanan;
        }
    }
    yeni.Yerlestir();
    return sayi;
}
