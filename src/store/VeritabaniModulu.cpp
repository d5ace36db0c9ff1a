#include "store/VeritabaniModulu.h"

#include "accounts/ParolaOzeti.h"

#include "base/DizgeTablosu.h"
#include "base/DosyaIslemleri.h"
#include "store/KoleksiyonKopyasi.h"
#include "store/SqliteBaglantisi.h"
#include "store/Veritabani.h"
#include "store/Yedekler.h"
#include "store/CalismaAlani.h"

#include <QDir>
#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <atomic>
#include <memory>
#include <thread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <fcntl.h>

namespace {

VeritabaniModulu::SikistirmaKancasi kanca_;
Kimlikler kimlikler_;
QString klasor_;
bool diskDolu_ = false;   // opened in the owner's session: the reader account could not be written
std::atomic<quint64> oturum_{0};
std::unique_ptr<MakaleDeposu> sunucu_;   // a collection kept on a server
// The open collection: its reader session and the store it opened.
std::unique_ptr<CalismaAlani> calismaAlani_;
MakaleDeposu *acik_ = nullptr;

void Kanca(const char *adim)
{
    if (kanca_)
        kanca_(adim);
}

qint64 Pragma(SqliteBaglantisi &baglanti, const char *sql)
{
    auto k = baglanti.Hazirla(sql);
    return k.Adim() ? k.Tamsayi(0) : -1;
}

constexpr qint64 EnAzGeriAlinan = qint64(1) << 20;

// A rewrite pays when a tenth of the file or more, and a megabyte at least, is free: whole free
// pages, and the room that deleted rows left inside pages still in use
// (deletes spread over the table free few whole pages). The room in the
// few pages of a small table stays after any rewrite, so it does not
// count. Or when the file still has the small pages of earlier versions.
bool YenidenYazmayaDeger(SqliteBaglantisi &baglanti)
{
    const qint64 sayfa = Pragma(baglanti, "PRAGMA page_size");
    if (sayfa != Veritabani::SayfaBoyutu)
        return true;
    // The store counts the bytes of what it deleted; only a file that does
    // not say (a copy, an earlier version) is measured page by page.
    const bool sayacVar = baglanti.TabloVarMi("Bakim");
    qint64 icte = sayacVar ? Pragma(baglanti, "SELECT SilinenBayt FROM Bakim LIMIT 1") : -1;
    if (icte < 0) {
        icte = Pragma(baglanti, "SELECT ifnull(sum(unused), 0) FROM dbstat WHERE aggregate = TRUE AND pageno > 4");
        // Measured once: from here on the store adds what it deletes, so
        // the next closing need not read every page again. Only into a
        // file we wrote last, and stamped, so its next opening still
        // trusts its index.
        if (sayacVar && icte >= 0 && baglanti.DamgasiTutuyor()) {
            baglanti.DamgaKoy(true);
            SqliteIslemKapsami islem(baglanti);
            auto k = baglanti.Hazirla("UPDATE Bakim SET SilinenBayt = ?1");
            k.Bagla(1, icte);
            k.Adim();
            islem.Onayla();
        }
    }
    const qint64 bos = Pragma(baglanti, "PRAGMA freelist_count") * sayfa + icte;
    return bos * 10 >= Pragma(baglanti, "PRAGMA page_count") * sayfa && bos >= EnAzGeriAlinan;
}

std::atomic<bool> kopyaIptal_{false};
// A copy still under way when the process ends is stopped, not left to
// a thread that outlives its owner.
struct KopyaIpligi {
    std::thread t;
    ~KopyaIpligi()
    {
        kopyaIptal_ = true;
        if (t.joinable())
            t.join();
    }
} kopyaIpligi_;

} // namespace

QString VeritabaniModulu::KullanicininKlasoru()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Dervana"));
}

QString VeritabaniModulu::KoleksiyonKlasoru(const QString &programinKlasoru)
{
    const QDir yani(programinKlasoru);
    if (QFileInfo::exists(yani.filePath(VeritabaniDosyasi)) || QFileInfo::exists(yani.filePath(HesapDosyasi)))
        return yani.absolutePath();
    return KullanicininKlasoru();
}

QString VeritabaniModulu::KullanicininKlasorunuHazirla()
{
    return DosyaIslemleri::SahibineOzelKlasor(KullanicininKlasoru());
}

void VeritabaniModulu::SikistirmaKancasiKur(SikistirmaKancasi kanca)
{
    kanca_ = std::move(kanca);
}

const Kimlikler &VeritabaniModulu::GecerliKimlikler()
{
    return kimlikler_;
}

namespace {

// The rewrite; `parola` is checked unless the opening of this run has.
void Sikistir(const QString &klasor, const QString *parola)
{
    const QString kaynak = QDir(klasor).filePath(VeritabaniModulu::VeritabaniDosyasi);
    DosyaIslemleri::ArtiklariTemizle(kaynak);

    // The old file, once replaced, is freed by a helper: closed after
    // the connection, so the engine's locks are gone by then.
    const DosyaIslemleri::ArkadaBirakilan eskisi(kaynak);
    SqliteBaglantisi baglanti(kaynak);
    if (parola)
        Veritabani::ParolayiDenetle(baglanti, *parola);
    else
        Veritabani::SekliniDenetle(baglanti);
    // Hold the file to ourselves until the new copy has taken its name, so no
    // other program writes to the file that is about to be replaced.
    baglanti.Calistir("PRAGMA locking_mode=EXCLUSIVE");
    baglanti.Calistir("BEGIN EXCLUSIVE");
    baglanti.Calistir("COMMIT");
    if (!YenidenYazmayaDeger(baglanti))
        return;

    // One pass: the compacted file is written beside the old one, flushed,
    // and renamed over it, so the collection is whole at every moment.
    Kanca("başlıyor");
    DosyaIslemleri::GeciciDosya gecici(kaynak);
    // The copy need not reach the disk as it is written: it is flushed
    // once, whole, before it takes the name. Large pages make every later
    // scan cheaper.
    baglanti.Calistir("PRAGMA synchronous=OFF");
    baglanti.Calistir(Veritabani::SayfaBoyutuKomutu);
    {
        // The disk takes the pages while the rewrite makes the next ones,
        // so the flush before the rename has little left to wait for.
        struct Yazdirici {
            std::mutex m;
            std::condition_variable uyan;
            bool bitti = false;
            std::thread t;
            ~Yazdirici()
            {
                {
                    const std::lock_guard<std::mutex> kilit(m);
                    bitti = true;
                }
                uyan.notify_one();
                t.join();
            }
        } yazdirici;
        yazdirici.t = std::thread([&yazdirici, fd = gecici.fd()] {
            std::unique_lock<std::mutex> kilit(yazdirici.m);
            while (!yazdirici.uyan.wait_for(kilit, std::chrono::milliseconds(50), [&] { return yazdirici.bitti; }))
                ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        });
        auto komut = baglanti.Hazirla("VACUUM INTO ?1");
        komut.Bagla(1, gecici.Yol());
        komut.Adim();
    }
    {
        // The copy is ours: stamped, so that its next opening trusts its index.
        SqliteBaglantisi yeni(gecici.Yol());
        yeni.DamgaKoy(true);
        SqliteIslemKapsami islem(yeni);
        // Nothing deleted since this rewrite.
        if (!yeni.TabloVarMi("Bakim"))
            yeni.Calistir(Veritabani::BakimSemasi);
        yeni.Calistir("UPDATE Bakim SET SilinenBayt = 0");
        if (yeni.DegisenSatirSayisi() == 0)
            yeni.Calistir("INSERT INTO Bakim (SilinenBayt, DizinEksik) SELECT 0,"
                          " (SELECT count(*) FROM Makaleler) <> (SELECT count(*) FROM MakaleDizini)");
        islem.Onayla();
    }
    Kanca("sıkıştırıldı");
    gecici.Yerlestir();
    Kanca("yerleştirildi");
}

} // namespace

void VeritabaniModulu::VeritabaniniSikistir(const QString &klasor, const QString &veritabaniParolasi)
{
    Sikistir(klasor, &veritabaniParolasi);
}

void VeritabaniModulu::KapanistaSikistir(const QString &klasor)
{
    Sikistir(klasor, nullptr);
}

void VeritabaniModulu::KopyayiBaslat(std::function<void(const QString &)> olmadi)
{
    if (klasor_.isEmpty() || kopyaIpligi_.t.joinable())
        return;
    kopyaIptal_ = false;
    kopyaIpligi_.t = std::thread([klasor = klasor_, olmadi = std::move(olmadi)] {
        try {
            Yedekler::YedekAl(klasor, QDate::currentDate(), kopyaIptal_);
        } catch (const Hata &h) {
            // The older copies stay; the next start tries again.
            qWarning("%s", qPrintable(h.Aciklama()));
            if (olmadi && !kopyaIptal_)
                olmadi(h.Aciklama());
        }
    });
}

void VeritabaniModulu::KopyayiBekle()
{
    if (kopyaIpligi_.t.joinable())
        kopyaIpligi_.t.join();
}

void VeritabaniModulu::KopyayiDurdur()
{
    kopyaIptal_ = true;
    KopyayiBekle();
}

bool VeritabaniModulu::DiskDoluAcildi()
{
    return diskDolu_;
}

quint64 VeritabaniModulu::Oturum()
{
    return oturum_;
}

void VeritabaniModulu::OzetleriOndenBaslat(const QString &klasor, const Kimlikler &kimlikler)
{
    // The opening's four digests: the owner's check and the reader's new
    // password in one lane, the database's check and the reader's new
    // identifier in the other. Files that cannot be read here are left to
    // the opening, which says what is wrong with them.
    const QDir k(klasor);
    try {
        SqliteBaglantisi b(k.filePath(HesapDosyasi), SqliteBaglantisi::Kip::SaltOkunur);
        b.OnbellegiKucult();
        ParolaOzeti::OndenDogrula(CalismaAlani::ParolaOzetiniOku(b, SahipHesabi), kimlikler.SahipParolasi, 0);
    } catch (const Hata &) {
    }
    ParolaOzeti::OndenOlustur(kimlikler.KullaniciParolasi, 0);
    try {
        SqliteBaglantisi b(k.filePath(VeritabaniDosyasi), SqliteBaglantisi::Kip::SaltOkunur);
        b.OnbellegiKucult();
        ParolaOzeti::OndenDogrula(Veritabani::ParolaOzetiniOku(b), kimlikler.VeritabaniParolasi, 1);
    } catch (const Hata &) {
    }
    ParolaOzeti::OndenOlustur(kimlikler.KullaniciKimligi, 1);
}

void VeritabaniModulu::VeritabaniniAc(const QString &klasor, const Kimlikler &kimlikler, Veritabani::DizinKurulusu kurulus)
{
    kimlikler_ = kimlikler;
    klasor_ = klasor;
    const QDir k(klasor);
    const QString hesapDosyasi = k.filePath(HesapDosyasi);
    // What a rewrite or a copy cut short by a crash left behind.
    DosyaIslemleri::ArtiklariTemizle(k.filePath(VeritabaniDosyasi));
    DosyaIslemleri::ArtiklariTemizle(k.filePath(SikistirilmisDosya));

    // A password refused that came from the credentials file names it: the
    // file is where to look.
    std::unique_ptr<CalismaAlani> okur;
    Veritabani *vt = nullptr;
    try {

        bool okurVar = true;
        diskDolu_ = false;
        {
            CalismaAlani sahip(hesapDosyasi, SahipHesabi, kimlikler.SahipParolasi);
            // A reader account left by an abrupt end is reused as it is. On
            // a full disk it cannot be written: the collection is opened in
            // the owner's session instead, and the start says that nothing
            // can be saved until there is room.
            if (!sahip.KullaniciVarMi(OkurHesabi)) {
                try {
                    sahip.KullaniciEkle(OkurHesabi, kimlikler.KullaniciKimligi, kimlikler.KullaniciParolasi);
                } catch (const Hata &h) {
                    if (h.Numara() != HataNumarasi::DiskteYerYok)
                        throw;
                    okurVar = false;
                    diskDolu_ = true;
                }
            }
            sahip.Kapat();
        }
        okur = okurVar ? std::make_unique<CalismaAlani>(hesapDosyasi, OkurHesabi, kimlikler.KullaniciParolasi)
                       : std::make_unique<CalismaAlani>(hesapDosyasi, SahipHesabi, kimlikler.SahipParolasi);
        vt = &okur->VeritabaniAc(k.filePath(VeritabaniDosyasi), kimlikler.VeritabaniParolasi, kurulus);
    } catch (const Hata &h) {
        const QString kimlikDosyasi = k.filePath(Kimlikler::DosyaAdi());
        if ((h.Numara() == HataNumarasi::GecersizHesap || h.Numara() == HataNumarasi::GecersizParola) && QFileInfo::exists(kimlikDosyasi))
            throw Hata(h.Numara(), h.Aciklama() + Dizge(Dz::ParolalarDosyasindanOkundu).arg(kimlikDosyasi));
        throw;
    }
    calismaAlani_ = std::move(okur);
    acik_ = vt;
}

QString VeritabaniModulu::SunucuBaglantisi(const QString &klasor)
{
    QFile f(QDir(klasor).filePath(SunucuDosyasi));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &satir : f.read(64 * 1024).split('\n')) {
        const QString s = QString::fromUtf8(satir).trimmed();
        if (!s.isEmpty() && !s.startsWith(QLatin1Char('#')))
            return s;
    }
    return {};
}

void VeritabaniModulu::SunucudakiniKur(std::unique_ptr<MakaleDeposu> depo)
{
    sunucu_ = std::move(depo);
    klasor_.clear();
    acik_ = sunucu_.get();
}

MakaleDeposu *VeritabaniModulu::AcikDepo()
{
    return acik_;
}

QString VeritabaniModulu::AcikKlasor()
{
    return acik_ && !sunucu_ ? klasor_ : QString();
}

CalismaAlani *VeritabaniModulu::AcikCalismaAlani()
{
    return calismaAlani_.get();
}

void VeritabaniModulu::AnsizinBirak()
{
    calismaAlani_.reset();
    sunucu_.reset();
    acik_ = nullptr;
}

Veritabani *VeritabaniModulu::AcikVeritabani()
{
    return calismaAlani_ ? calismaAlani_->AcikVeritabani() : nullptr;
}

void VeritabaniModulu::VeritabaniniKapat(int copGunu)
{
    KopyayiDurdur();
    ++oturum_;
    if (sunucu_) {
        // The server keeps the collection: nothing of it is on this disk.
        // A writer's closing empties the trash of what is old enough.
        try {
            sunucu_->CopuBosalt(copGunu);
        } catch (const Hata &h) {
            qWarning("%s", qPrintable(h.Aciklama()));
        }
        acik_ = nullptr;
        sunucu_.reset();
        return;
    }
    // Only a run that changed something, or a file of small pages, may
    // have left room worth a rewrite.
    bool degisti = false;
    if (Veritabani *vt = AcikVeritabani()) {
        try {
            vt->CopuBosalt(copGunu);
        } catch (const Hata &h) {
            qWarning("%s", qPrintable(h.Aciklama()));   // the trash keeps them until the next closing
        }
        try {
            auto k = vt->Baglanti().Hazirla("PRAGMA page_size");
            degisti = sqlite3_total_changes64(vt->Baglanti().Tanitici()) > 0 || (k.Adim() && k.Tamsayi(0) != Veritabani::SayfaBoyutu);
        } catch (...) {
        }
    }
    try {
        if (calismaAlani_)
            calismaAlani_->Kapat();
    } catch (...) {
    }
    calismaAlani_.reset();
    acik_ = nullptr;
    try {
        CalismaAlani sahip(QDir(klasor_).filePath(HesapDosyasi), SahipHesabi, kimlikler_.SahipParolasi);
        try {
            sahip.KullaniciSil(OkurHesabi);
        } catch (...) {
        }
        sahip.Kapat();
    } catch (...) {
    }
    // Free pages are given back once the window is gone, so that no start
    // waits for a rewrite.
    if (degisti) {
        try {
            KapanistaSikistir(klasor_);
        } catch (...) {
        }
    }
}
