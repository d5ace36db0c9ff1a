/*
 * Carries out the dervana-kur command line, from reading the arguments to the exit code.
 * KurulumAracınıÇalıştır parses and checks the options itself, settles the folder, and then either
 * runs one command or makes a collection and fills it with sample or generated articles. Commands
 * go through KoleksiyonlaÇalış, which opens the server or the local file and passes it to
 * DepoylaÇalış as a MakaleDeposu; --sunucudan-al goes to SunucudanAl instead. For a local
 * collection the folder check and the lock come before the file is opened, and a restore leaves
 * the locking to Yedekler::GeriYükle. Failures travel as Hata exceptions and are turned into
 * messages and codes in KurulumAracınıÇalıştır.
 */
#include "dervana-kur/KurulumAracı.h"

#include "accounts/ParolaÖzeti.h"
#include "exchange/Aktarım.h"
#include "output/CslAtıf.h"
#include "base/DizgeTablosu.h"
#include "base/Dosyaİşlemleri.h"
#include "store/KoleksiyonDenetimi.h"
#include "store/KoleksiyonKilidi.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/SunucuDeposu.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"
#include "store/Yedekler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <optional>
#include <unistd.h>

namespace {

// Passed to SunucuDeposu, which gets the password through it. Without a terminal on standard input
// nothing is asked and the result is empty, so a run from a script does not wait for typing.
QString ParolaSor(const QString &sunucu)
{
    // Typed unseen at the terminal, kept only in memory.
    if (!::isatty(0))
        return {};
    // Kept in a variable because getpass receives a bare pointer into these bytes.
    const QByteArray istem = Dizge(605).arg(sunucu).toUtf8() + ' ';
    char *p = ::getpass(istem.constData());
    // The buffer belongs to getpass and is reused by its next call, hence the copy into a QString.
    // Null, when getpass could not read, becomes an empty string.
    return p ? QString::fromLocal8Bit(p) : QString();
}

// Adjacent literals join into one string, so the line ends have to be written out. Nothing ties
// this text to the parsing loop in KurulumAracınıÇalıştır: an option added or changed there must
// be changed here by hand, defaults and exit codes included.
const QString Yardım = QStringLiteral(
    "Kullanım: dervana-kur [SEÇENEKLER] [KLASÖR]\n"
    "\n"
    "KLASÖR içinde boş bir Dervana makale koleksiyonu (Makale.mde ve Makale.zey) oluşturur.\n"
    "KLASÖR verilmezse programın da kullandığı kullanıcı klasörü kullanılır\n"
    "($XDG_DATA_HOME/Dervana, çoğunlukla ~/.local/share/Dervana). KLASÖR yoksa eksik üst\n"
    "klasörleriyle birlikte yalnızca sahibinin erişebileceği biçimde oluşturulur.\n"
    "Var olan hiçbir dosyanın üzerine yazmaz. Koleksiyon zaten varsa ve --ornek ya da\n"
    "--yapay verilmişse makaleler var olan koleksiyona eklenir.\n"
    "\n"
    "Seçenekler:\n"
    "  --ornek                 örnek makaleleri ekler\n"
    "  --yapay N               N yapay makale ekler (her seferinde aynı makaleler)\n"
    "  --tohum S               yapay makalelerin tohumu (varsayılan 1)\n"
    "  --rastgele-parolalar    yeni koleksiyona rastgele parolalar verir ve bunları\n"
    "                          yalnızca sahibinin okuyabileceği Makale.kimlik dosyasına yazar\n"
    "\n"
    "Var olan bir koleksiyonla:\n"
    "  --ice-aktar DOSYA       makaleleri bir Jet veritabanından (.mdb, .mde) ya da bir .csv,\n"
    "                          .bib veya .ris dosyasından ekler; hepsi tek işlemde eklenir\n"
    "  --tablo AD              Jet veritabanında okunacak tablo (varsayılan Makaleler)\n"
    "  --alanlar yazar=A,baslik=B,metin=C,yer=D,tarih=E\n"
    "                          alanların okunacağı sütunlar (Jet ve CSV)\n"
    "  --kod-sayfasi N         Jet 3 dosyalarındaki metnin kod sayfası (varsayılan 1254)\n"
    "  --zorla                 sınırı aşan başlık, yer ve tarihleri keserek, tek sözcüklü\n"
    "                          yazar adlarını da alır\n"
    "  --yalniz-metinli        metni (özeti) olmayan kayıtları almaz\n"
    "  --yalniz-makaleler      kitap, bildiri gibi makale olmayan kayıtları almaz\n"
    "  --disa-aktar DOSYA      bütün makaleleri .csv, .bib ya da .ris dosyasına yazar\n"
    "  --ara SÖZCÜK            \"Tüm Makalelerde Bul\" gibi arar; bulunanları sırasıyla, her satırda\n"
    "                          \"yazar<SEKME>başlık\" olarak yazar; bulunursa 0, bulunamazsa 3 ile biter\n"
    "  --turkce-harfsiz        --ara ile: Türkçe harfleri ayırmaz (ç=c, ğ=g, ı=i, ö=o, ş=s, ü=u, â=a...)\n"
    "  --ekleriyle             --ara ile: düz bir sözcüğün ekli biçimlerini de bulur (kitap: kitabı, kitaplar)\n"
    "  --kaynakca DOSYA        makalelerin kaynakçasını .odt, .docx, .html ya da .txt dosyasına\n"
    "                          yazar (pandoc ve CSL biçimleriyle)\n"
    "  --bicim STİL            --kaynakca ile: biçim dosyasının adı (isnad-dipnotlu, apa...) ya da bir\n"
    "                          .csl dosyasının yolu (varsayılan isnad-dipnotlu)\n"
    "  --yazar AD              --kaynakca ile: yalnızca bu yazarın makaleleri\n"
    "  --yedekler              Yedekler klasöründeki yedekleri listeler\n"
    "  --sunucuya-tasi BAĞLANTI\n"
    "                          koleksiyonu boş bir PostgreSQL veritabanına taşır (tek işlemde);\n"
    "                          BAĞLANTI bir libpq bağlantı dizgesi ya da service=AD; klasöre\n"
    "                          parolasız Makale.sunucu yazılır, program bundan sonra sunucuyu açar\n"
    "  --sunucudan-al BAĞLANTI sunucudaki koleksiyonu KLASÖR içinde yeni bir yerel koleksiyona kopyalar\n"
    "  --geri-yukle YEDEK      koleksiyonu bir yedekten (dosya, ad, YYYY-AA-GG ya da\n"
    "                          YYYY-AA-GG-2) geri yükler; önce koleksiyonun o anki hâlini yedekler\n"
    "  --help                  bu yardımı gösterir\n"
    "\n"
    "Çıkış kodu: 0 başarı, 1 hata, 2 yanlış kullanım, 3 içe aktarmada kurallara uymayan\n"
    "kayıtlar alınmadı.\n");

// Work on an existing collection: the command and its argument.
struct Komut {
    // ad holds the option as typed, dashes included, and is compared in that form throughout. It
    // is empty when no command was given, and değer is empty for --yedekler.
    QString ad, değer;
};

struct KaynakçaSeçenekleri {
    // Applies unless --bicim replaces it; yazar left empty means no filter by author.
    QString biçim = QStringLiteral("isnad-dipnotlu");
    QString yazar;
};

// Gives one decimal in KB below 1048576 bytes and in MB from there on: 2560 bytes are 2560 / 1024,
// shown as 2,5 KB, and 1048576 bytes are 1,0 MB.
QString Boyut(qint64 bayt)
{
    // A fixed locale keeps the decimal comma whatever the user's own settings are.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    if (bayt < 1024 * 1024)
        return tr.toString(double(bayt) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    return tr.toString(double(bayt) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

// A server's collection copied into a new local one in the folder; the
// files made are taken away again when it fails.
int SunucudanAl(const QString &bağlantı, const QString &klasör, QTextStream &çıktı, QTextStream &hata)
{
    const QDir k(klasör);
    // One of these files is enough to refuse. Past this loop the database and account files in the
    // folder are the work of this run, which is why the catch below may delete them.
    for (const QString &ad : {VeritabanıModülü::VeritabanıDosyası, VeritabanıModülü::HesapDosyası, VeritabanıModülü::SunucuDosyası})
        if (QFileInfo::exists(k.filePath(ad))) {
            hata << QStringLiteral("dervana-kur: '%1' zaten var; hiçbir dosyanın üzerine yazılmadı.\n").arg(k.filePath(ad));
            return 1;
        }
    // The server is opened and counted before the local collection is made, so a failure there has
    // nothing to clean up.
    SunucuDeposu sunucu(bağlantı, SunucuDeposu::Açılış::Koleksiyon, ParolaSor);
    const qint64 toplam = sunucu.MakaleSayısı();
    // The same kimlikler make the new file and open it below, so the password fits.
    const Kimlikler kimlikler = Kimlikler::Yükle(klasör);
    KoleksiyonKurulumu::BoşKoleksiyonOluştur(klasör, kimlikler);
    try {
        Veritabanı vt(k.filePath(VeritabanıModülü::VeritabanıDosyası), kimlikler.VeritabanıParolası);
        std::vector<Makale> parti;
        qint64 sayı = 0;
        // Called when a batch is full and once at the end. For 5000 articles the batches are 2000,
        // 2000 and 1000, shown as %40, %80 and %100. The first % in the format is plain text and
        // %1 is the place that arg fills.
        auto yaz = [&] {
            vt.TopluEkle(parti);
            sayı += qint64(parti.size());
            parti.clear();
            if (::isatty(2))
                hata << QStringLiteral("\r%%1").arg(toplam ? sayı * 100 / toplam : 100) << Qt::flush;
        };
        // Articles pass through a batch of at most 2000, so the vector does not grow with the size
        // of the server's collection.
        sunucu.HepsiniGez([&](const MakaleBaytları &m) {
            parti.push_back(m.Metinler());
            if (parti.size() == 2000)
                yaz();
        });
        // Without this call the articles after the last full batch would be lost: with 5000, the
        // last 1000.
        yaz();
        if (::isatty(2))
            hata << '\r';
        // The number is filled in first and the folder last, so a % sign with a digit in the
        // folder's name is not taken for a place to fill.
        çıktı << QStringLiteral("%1 makale sunucudan '%2' içindeki yeni koleksiyona alındı.\n").arg(sayı).arg(klasör);
    } catch (...) {
        // vt went out of scope when the exception left the try, so the database object is gone
        // before its file is removed. The exception then goes on to KurulumAracınıÇalıştır.
        QFile::remove(k.filePath(VeritabanıModülü::VeritabanıDosyası));
        QFile::remove(k.filePath(VeritabanıModülü::HesapDosyası));
        throw;
    }
    return 0;
}

// The commands that work on any store of articles, the file or a server.
int DepoylaÇalış(const Komut &komut, MakaleDeposu &vt, const QDir &k, const Aktarım::Seçenekler &seçenekler,
                 TürkçeSözcükler::Kip aramaKipi, const KaynakçaSeçenekleri &kaynakça, QTextStream &çıktı, QTextStream &hata)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // Progress goes to a terminal only, on one line.
    const bool uçbirim = ::isatty(2);
    // No percentage equals -1, so the first report is printed whatever it is.
    int sonYüzde = -1;
    // Writes when the whole number changes, not at each article: out of 2000, the counts 20 to 39
    // both give 1 and print once. The guard on toplam keeps an empty collection from dividing by
    // zero.
    const Aktarım::İlerleme ilerleme = [&](qint64 yapılan, qint64 toplam) {
        const int yüzde = toplam > 0 ? int(yapılan * 100 / toplam) : 0;
        if (uçbirim && yüzde != sonYüzde) {
            sonYüzde = yüzde;
            hata << QStringLiteral("\r%%1").arg(yüzde) << Qt::flush;
        }
        return true;
    };
    if (komut.ad == u"--sunucuya-tasi") {
        if (QFileInfo::exists(k.filePath(VeritabanıModülü::SunucuDosyası))) {
            hata << QStringLiteral("dervana-kur: '%1' zaten var: bu koleksiyon bir sunucuya bağlı.\n").arg(k.filePath(VeritabanıModülü::SunucuDosyası));
            return 1;
        }
        const qint64 toplam = vt.MakaleSayısı();
        SunucuDeposu sunucu(komut.değer, SunucuDeposu::Açılış::Boş, ParolaSor);
        // KoleksiyonuKur pulls the articles through the first function and reports through the
        // second. The sign of yapılan tells the stage: 500 is five hundred articles copied, -2 is
        // the second index being built.
        sunucu.KoleksiyonuKur(
            [&](const auto &ekle) { vt.HepsiniGez([&](const MakaleBaytları &m) { ekle(m.Metinler()); }); },
            [&](qint64 yapılan) {
                if (yapılan >= 0)
                    ilerleme(yapılan, toplam);
                else if (uçbirim)
                    hata << QStringLiteral("\rDizinler kuruluyor (%1/%2)...").arg(-yapılan).arg(SunucuDeposu::DizinSayısı()) << Qt::flush;
            });
        // From here on the copy has succeeded. The server file is written last because its
        // presence is what makes KoleksiyonlaÇalış use the server; written earlier, a failed move
        // would leave the folder pointing at an unfinished one.
        if (uçbirim)
            hata << '\r';
        // The folder now names the server; a password in the connection
        // stays with its owner and never reaches the disk.
        Dosyaİşlemleri::YeniDosyaYaz(k.filePath(VeritabanıModülü::SunucuDosyası),
                                         (SunucuDeposu::ParolasızBağlantı(komut.değer) + QLatin1Char('\n')).toUtf8());
        // Both values go into one arg call, which fills the places in a single pass, so a path
        // that contains %2 stays as it is.
        çıktı << QStringLiteral("%1 makale sunucuya taşındı. '%2' programı bundan sonra sunucudaki koleksiyona bağlar;"
                                " Makale.mde olduğu gibi duruyor.\n")
                     .arg(tr.toString(toplam), k.filePath(VeritabanıModülü::SunucuDosyası));
        return 0;
    }
    if (komut.ad == u"--ara") {
        // The window's rule on the word, and its order of results.
        if (komut.değer.size() < 2) {
            hata << QStringLiteral("dervana-kur: %1\n").arg(Dizge(206));
            return 1;
        }
        const auto bulunanlar = vt.MetniİçerenMakaleler(komut.değer, aramaKipi);
        for (const auto &b : bulunanlar)
            çıktı << b.yazar << '\t' << b.başlık << '\n';
        // An empty result prints nothing and gives 3, so a script need not read the output to
        // know.
        return bulunanlar.empty() ? 3 : 0;
    }
    if (komut.ad == u"--kaynakca") {
        // An empty path means the style was not found. This is settled before the articles are
        // gathered.
        const QString stil = CslAtıf::BiçimYolu(kaynakça.biçim);
        if (stil.isEmpty()) {
            hata << QStringLiteral("dervana-kur: '%1' biçimi bulunamadı (%2 içinde ya da bir .csl dosyası olarak).\n")
                        .arg(kaynakça.biçim, CslAtıf::StilKlasörü());
            return 1;
        }
        std::vector<Makale> makaleler;
        // The filter compares the whole author name, case included. Articles that pass are moved
        // into the vector, as m is not needed again.
        vt.HepsiniGez([&](const MakaleBaytları &b) {
            Makale m = b.Künye();   // the body is not cited
            if (kaynakça.yazar.isEmpty() || m.YazarAdi == kaynakça.yazar)
                makaleler.push_back(std::move(m));
        });
        // With nothing to cite the output file is not asked for, and the code is 3 and not 1.
        if (makaleler.empty()) {
            hata << QStringLiteral("dervana-kur: kaynakçaya girecek makale yok.\n");
            return 3;
        }
        CslAtıf::KaynakçaYaz(makaleler, stil, komut.değer);
        çıktı << QStringLiteral("Kaynakça '%1' dosyasına yazıldı: %2 makale.\n").arg(komut.değer, tr.toString(qulonglong(makaleler.size())));
        return 0;
    }
    if (komut.ad == u"--disa-aktar") {
        const qint64 sayı = Aktarım::DışaAktar(vt, komut.değer, ilerleme);
        if (uçbirim)
            hata << '\r';
        çıktı << Aktarım::DışaAktarmaÖzeti(sayı, komut.değer) << '\n';
        return 0;
    }
    // No test for --ice-aktar stands here: the other commands have returned above or were handled
    // before this function was called. A command added without a branch of its own would run as an
    // import.
    const Aktarım::Sonuç sonuç = Aktarım::İçeAktar(vt, komut.değer, seçenekler, ilerleme);
    if (uçbirim)
        hata << '\r';
    çıktı << Aktarım::Özet(sonuç) << '\n';
    // An empty path from RaporuYaz means there is no report to point to.
    if (const QString rapor = Aktarım::RaporuYaz(sonuç); !rapor.isEmpty())
        çıktı << QStringLiteral("Bütün liste: %1\n").arg(rapor);
    return sonuç.alınmayan ? 3 : 0;
}


// Sorts the commands by what they need: a server named by the folder, the backups, or the local
// file. --sunucuya-tasi is not in the server list, so it goes on to the local file, and
// DepoylaÇalış refuses it if the server file is there.
int KoleksiyonlaÇalış(const Komut &komut, const QString &klasör, const Aktarım::Seçenekler &seçenekler,
                      TürkçeSözcükler::Kip aramaKipi, const KaynakçaSeçenekleri &kaynakça, QTextStream &çıktı,
                      QTextStream &hata)
{
    const QDir k(klasör);
    const QString vtDosyası = k.filePath(VeritabanıModülü::VeritabanıDosyası);
    // A folder that names a server: searched, cited, exported and imported there.
    if (QFileInfo::exists(k.filePath(VeritabanıModülü::SunucuDosyası))
        && (komut.ad == u"--ara" || komut.ad == u"--kaynakca" || komut.ad == u"--disa-aktar" || komut.ad == u"--ice-aktar")) {
        // The folder is checked before the connection in its server file is used. This branch
        // neither locks the folder nor looks for a local collection file.
        if (const QString sorun = KoleksiyonDenetimi::Sorun(klasör); !sorun.isEmpty()) {
            hata << QStringLiteral("dervana-kur: %1\n").arg(sorun);
            return 1;
        }
        SunucuDeposu sunucu(VeritabanıModülü::SunucuBağlantısı(klasör), SunucuDeposu::Açılış::Koleksiyon, ParolaSor);
        return DepoylaÇalış(komut, sunucu, k, seçenekler, aramaKipi, kaynakça, çıktı, hata);
    }
    // Backups are listed and restored also when the collection file is gone.
    const bool yedekle = komut.ad == u"--yedekler" || komut.ad == u"--geri-yukle";
    // The exception for backups needs the backup folder itself: with neither it nor the collection
    // file, --yedekler also ends here with 1.
    if (!QFileInfo::exists(vtDosyası) && !(yedekle && QFileInfo::exists(k.filePath(Yedekler::KlasörAdı)))) {
        hata << QStringLiteral("dervana-kur: '%1' içinde bir koleksiyon yok.\n").arg(klasör);
        return 1;
    }
    // The checks of the program's start (owner, links, second names, who
    // may write), and its lock for every command; a restore takes the lock
    // itself.
    if (const QString sorun = KoleksiyonDenetimi::Sorun(klasör); !sorun.isEmpty()) {
        hata << QStringLiteral("dervana-kur: %1\n").arg(sorun);
        return 1;
    }
    // Left empty for a restore, which would otherwise meet a lock held by this same run. For the
    // others it lives until the function returns and outlasts vt, which is declared later and so
    // destroyed first.
    std::optional<KoleksiyonKilidi> kilit;
    if (komut.ad != u"--geri-yukle") {
        kilit.emplace(klasör);
        if (!kilit->Kilitle()) {
            hata << QStringLiteral("dervana-kur: Dervana bu koleksiyonla çalışıyor; önce programı kapatın.\n");
            return 1;
        }
        // What a rewrite or a copy cut short by a crash left behind.
        Dosyaİşlemleri::ArtıklarıTemizle(vtDosyası);
        Dosyaİşlemleri::ArtıklarıTemizle(k.filePath(VeritabanıModülü::SıkıştırılmışDosya));
    }
    const Kimlikler kimlikler = Kimlikler::Yükle(klasör);
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    if (komut.ad == u"--yedekler") {
        const auto yedekler = Yedekler::Liste(klasör);
        if (yedekler.empty()) {
            çıktı << QStringLiteral("'%1' için yedek yok.\n").arg(klasör);
            return 0;
        }
        çıktı << QStringLiteral("Tarih       Makale        Boyut  Dosya\n");
        for (const auto &y : yedekler) {
            // A count that could not be had is shown as a question mark. Padding to 10 puts five
            // spaces before 1.234; longer text is not cut.
            QString sayı = y.makaleSayısı ? tr.toString(qulonglong(*y.makaleSayısı)) : QStringLiteral("?");
            çıktı << y.tarih.toString(QStringLiteral("yyyy-MM-dd")) << QStringLiteral("  ") << sayı.rightJustified(10)
                  << QStringLiteral("  ") << Boyut(y.boy).rightJustified(10) << QStringLiteral("  ") << y.yol << '\n';
        }
        return 0;
    }
    if (komut.ad == u"--geri-yukle") {
        // The user may give a file, a name or a date, and YedeğiBul settles which backup is meant
        // before the restore begins.
        const QString yedek = Yedekler::YedeğiBul(klasör, komut.değer);
        QString bozuk;
        // bozuk is an output: it is filled when the collection was too damaged to read, and then
        // names the copy that was kept.
        const qint64 sayı = Yedekler::GeriYükle(klasör, yedek, kimlikler, QDate::currentDate(), &bozuk);
        if (!bozuk.isEmpty())
            çıktı << QStringLiteral("Koleksiyon okunamayacak kadar bozuktu; olduğu gibi '%1' adıyla saklandı.\n").arg(bozuk);
        çıktı << QStringLiteral("Koleksiyon '%1' yedeğinden geri yüklendi: %2 makale.\n").arg(yedek, tr.toString(sayı));
        return 0;
    }
    // The commands that need the collection itself arrive here with the folder checked and the
    // lock held.
    Veritabanı vt(vtDosyası, kimlikler.VeritabanıParolası);
    return DepoylaÇalış(komut, vt, k, seçenekler, aramaKipi, kaynakça, çıktı, hata);
}

} // namespace

// Works in a fixed order: read the options, check their combination, settle the folder, then act.
// Wrong use returns 2 in the first two steps, before a collection is opened or made. Hata is
// caught around the later steps; exceptions of other types reach the caller.
int KurulumAracınıÇalıştır(const QStringList &argümanlar, QTextStream &çıktı, QTextStream &hata)
{
    Dosyaİşlemleri::EvKlasörünüKur();
    bool örnek = false, rastgele = false;
    // 0 means that no generated articles are wanted, so --yapay 0 is the same as leaving it out.
    qint64 yapay = 0;
    quint64 tohum = 1;
    QString klasör;
    Komut komut;
    Aktarım::Seçenekler seçenekler;
    TürkçeSözcükler::Kip aramaKipi;
    KaynakçaSeçenekleri kaynakça;
    // The values alone cannot show that an option was typed, as it may repeat the default. The
    // checks after the loop need these flags to refuse it without its command.
    bool aktarımSeçeneği = false, kaynakçaSeçeneği = false;
    // Returns the argument after i and steps onto it, so the loop goes on behind the value. A
    // missing or empty value is reported and gives nullopt, which the callers turn into 2. The
    // value may begin with a dash.
    auto değer = [&](int &i) -> std::optional<QString> {
        if (i + 1 >= argümanlar.size() || argümanlar[i + 1].isEmpty()) {
            hata << QStringLiteral("dervana-kur: %1 bir değer ister.\n").arg(argümanlar[i]);
            return std::nullopt;
        }
        return argümanlar[++i];
    };
    for (int i = 0; i < argümanlar.size(); ++i) {
        // A reference to the element, not to the position: a keeps its text when değer moves i.
        const QString &a = argümanlar[i];
        // Returns at once, so options already read have no effect and later ones are not looked
        // at.
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            çıktı << Yardım;
            return 0;
        } else if (a == u"--turkce-harfsiz" || a == u"--ekleriyle") {
            (a == u"--turkce-harfsiz" ? aramaKipi.harfsiz : aramaKipi.ekleriyle) = true;
        } else if (a == u"--bicim" || a == u"--yazar") {
            const auto d = değer(i);
            if (!d)
                return 2;
            (a == u"--bicim" ? kaynakça.biçim : kaynakça.yazar) = *d;
            kaynakçaSeçeneği = true;
        } else if (a == u"--ice-aktar" || a == u"--disa-aktar" || a == u"--geri-yukle" || a == u"--yedekler" || a == u"--ara"
                   || a == u"--kaynakca" || a == u"--sunucuya-tasi" || a == u"--sunucudan-al") {
            // A second command is refused even if it is the same as the first, since komut holds
            // just one.
            if (!komut.ad.isEmpty()) {
                hata << QStringLiteral("dervana-kur: %1 ile %2 birlikte verilemez.\n").arg(komut.ad, a);
                return 2;
            }
            komut.ad = a;
            if (a != u"--yedekler") {
                const auto d = değer(i);
                if (!d)
                    return 2;
                komut.değer = *d;
            }
        } else if (a == u"--tablo" || a == u"--alanlar" || a == u"--kod-sayfasi") {
            const auto d = değer(i);
            if (!d)
                return 2;
            aktarımSeçeneği = true;
            if (a == u"--tablo") {
                seçenekler.tablo = *d;
            } else if (a == u"--alanlar") {
                // A column list that cannot be parsed is wrong use, so its Hata is turned into 2
                // here; the loop has no other handler around it.
                try {
                    seçenekler.alanlar = Aktarım::AlanlarıÇözümle(*d);
                } catch (const Hata &h) {
                    hata << QStringLiteral("dervana-kur: %1\n").arg(h.Açıklama());
                    return 2;
                }
            } else {
                bool tamam = false;
                seçenekler.kodSayfası = d->toInt(&tamam);
                // tamam is false for text such as 1254x, and 0 and negative numbers are refused as
                // well.
                if (!tamam || seçenekler.kodSayfası <= 0) {
                    hata << QStringLiteral("dervana-kur: --kod-sayfasi için bir kod sayfası numarası verilmeli (örneğin 1254).\n");
                    return 2;
                }
            }
        } else if (a == u"--zorla" || a == u"--yalniz-metinli" || a == u"--yalniz-makaleler") {
            (a == u"--zorla" ? seçenekler.zorla : a == u"--yalniz-metinli" ? seçenekler.yalnızMetinli : seçenekler.yalnızMakaleler) = true;
            aktarımSeçeneği = true;
        } else if (a == QStringLiteral("--ornek")) {
            örnek = true;
        } else if (a == QStringLiteral("--rastgele-parolalar")) {
            rastgele = true;
        } else if (a == QStringLiteral("--yapay") || a == QStringLiteral("--tohum")) {
            bool tamam = false;
            // Reads ahead without moving i, and a missing argument leaves tamam false. Ten million
            // is the most --yapay takes, which fits the int it is later cast to; negatives are
            // refused because tohum is unsigned.
            const qint64 n = (i + 1 < argümanlar.size()) ? argümanlar[i + 1].toLongLong(&tamam) : 0;
            if (!tamam || n < 0 || (a == QStringLiteral("--yapay") && n > 10'000'000)) {
                hata << QStringLiteral("dervana-kur: %1 için geçerli bir sayı verilmeli.\n").arg(a);
                return 2;
            }
            if (a == QStringLiteral("--yapay"))
                yapay = n;
            else
                tohum = quint64(n);
            // Steps over the number just read, which would otherwise be taken for the folder.
            ++i;
        } else if (a.startsWith(QLatin1Char('-'))) {
            hata << QStringLiteral("dervana-kur: bilinmeyen seçenek: %1\n'dervana-kur --help' yardımı gösterir.\n").arg(a);
            return 2;
        } else if (klasör.isEmpty()) {
            // An argument without a dash that no option has claimed is the folder, and there can
            // be one.
            klasör = a;
        } else {
            hata << QStringLiteral("dervana-kur: yalnızca bir klasör verilebilir.\n");
            return 2;
        }
    }
    // Checked after the loop because an option may come before its command: --ekleriyle --ara
    // kitap is as good as the other order.
    if (!aramaKipi.Düz() && komut.ad != u"--ara") {
        hata << QStringLiteral("dervana-kur: --turkce-harfsiz ve --ekleriyle yalnızca --ara ile kullanılır.\n");
        return 2;
    }
    if (kaynakçaSeçeneği && komut.ad != u"--kaynakca") {
        hata << QStringLiteral("dervana-kur: --bicim ve --yazar yalnızca --kaynakca ile kullanılır.\n");
        return 2;
    }
    if (aktarımSeçeneği && komut.ad != u"--ice-aktar") {
        hata << QStringLiteral("dervana-kur: --tablo, --alanlar, --kod-sayfasi, --zorla, --yalniz-metinli ve --yalniz-makaleler"
                               " yalnızca --ice-aktar ile kullanılır.\n");
        return 2;
    }
    // These three options make or fill a collection, while a command works on its own, so the two
    // kinds do not mix.
    if (!komut.ad.isEmpty() && (örnek || yapay > 0 || rastgele)) {
        hata << QStringLiteral("dervana-kur: %1 koleksiyon oluşturan seçeneklerle birlikte verilemez.\n").arg(komut.ad);
        return 2;
    }
    // The default folder is prepared after the checks on the options, so a wrong command line does
    // not create it.
    if (klasör.isEmpty()) {
        try {
            klasör = VeritabanıModülü::KullanıcınınKlasörünüHazırla();
        } catch (const Hata &h) {
            hata << QStringLiteral("dervana-kur: %1\n").arg(h.Açıklama());
            return 1;
        }
    }
    if (komut.ad == u"--sunucudan-al" && klasör.isEmpty()) {
        hata << QStringLiteral("dervana-kur: --sunucudan-al yeni koleksiyonun klasörünü ister.\n");
        return 2;
    }
    if (!komut.ad.isEmpty()) {
        try {
            if (komut.ad == u"--sunucudan-al") {
                if (!QFileInfo::exists(klasör))
                    Dosyaİşlemleri::SahibineÖzelKlasör(klasör);
                // Tested whether the folder was there or has just been made, and before
                // SunucudanAl writes into it.
                if (const QString sorun = KoleksiyonDenetimi::Sorun(klasör); !sorun.isEmpty()) {
                    hata << QStringLiteral("dervana-kur: %1\n").arg(sorun);
                    return 1;
                }
                return SunucudanAl(komut.değer, klasör, çıktı, hata);
            }
            return KoleksiyonlaÇalış(komut, klasör, seçenekler, aramaKipi, kaynakça, çıktı, hata);
        } catch (const Hata &h) {
            // A progress line on a terminal is ended first.
            hata << (::isatty(2) ? QStringLiteral("\n") : QString()) << QStringLiteral("dervana-kur: %1\n").arg(h.Açıklama());
            return 1;
        }
    }

    try {
        // A folder not there yet is made as the default one is: the user's
        // alone, with any missing parents. One that is there is taken as it
        // is, and nothing is written into a place the start would refuse.
        if (!QFileInfo::exists(klasör))
            Dosyaİşlemleri::SahibineÖzelKlasör(klasör);
        if (const QString sorun = KoleksiyonDenetimi::Sorun(klasör); !sorun.isEmpty()) {
            hata << QStringLiteral("dervana-kur: %1\n").arg(sorun);
            return 1;
        }
        // Held to the end of the try. The look at the files below happens under it, so another run
        // cannot create them between the look and the making.
        KoleksiyonKilidi kilit(klasör);
        if (!kilit.Kilitle()) {
            hata << QStringLiteral("dervana-kur: Dervana bu koleksiyonla çalışıyor; önce programı kapatın.\n");
            return 1;
        }
        const QDir k(klasör);
        const bool vtVar = QFileInfo::exists(k.filePath(VeritabanıModülü::VeritabanıDosyası));
        const bool hesapVar = QFileInfo::exists(k.filePath(VeritabanıModülü::HesapDosyası));
        Kimlikler kimlikler;
        if (vtVar || hesapVar) {
            // A collection is both files together. One alone is refused, and so are both when
            // there is nothing to add; both with --ornek or with --yapay above 0 go on.
            if (!(vtVar && hesapVar) || (!örnek && yapay == 0)) {
                hata << QStringLiteral("dervana-kur: '%1' içinde koleksiyon dosyaları zaten var; "
                                       "hiçbir dosyanın üzerine yazılmadı.\n").arg(klasör);
                return 1;
            }
            // The existing file opens with the password it was made with, so new ones have no use
            // here.
            if (rastgele) {
                hata << QStringLiteral("dervana-kur: --rastgele-parolalar yalnızca yeni bir koleksiyon için geçerlidir.\n");
                return 1;
            }
            kimlikler = Kimlikler::Yükle(klasör);
        } else {
            if (rastgele) {
                // An existing file is kept, as the passwords in it would be lost by writing over
                // it.
                if (QFileInfo::exists(k.filePath(Kimlikler::DosyaAdı()))) {
                    hata << QStringLiteral("dervana-kur: '%1' zaten var; üzerine yazılmadı.\n")
                                .arg(k.filePath(Kimlikler::DosyaAdı()));
                    return 1;
                }
                kimlikler.SahipParolası = ParolaÖzeti::Rastgele();
                kimlikler.VeritabanıParolası = ParolaÖzeti::Rastgele();
                kimlikler.KullanıcıKimliği = ParolaÖzeti::Rastgele(12);
                kimlikler.KullanıcıParolası = ParolaÖzeti::Rastgele();
                // Written before the collection is made, so that a failure to save cannot leave a
                // database whose random password was held in memory alone.
                kimlikler.Kaydet(klasör);
            } else {
                kimlikler = Kimlikler::Yükle(klasör);
            }
            KoleksiyonKurulumu::BoşKoleksiyonOluştur(klasör, kimlikler);
            çıktı << QStringLiteral("'%1' içinde boş bir koleksiyon oluşturuldu.\n").arg(klasör);
        }
        if (örnek || yapay > 0) {
            // kimlikler was either loaded for the existing files or used to make the new ones, so
            // its password fits in both cases.
            Veritabanı vt(k.filePath(VeritabanıModülü::VeritabanıDosyası), kimlikler.VeritabanıParolası);
            if (örnek) {
                const auto makaleler = KoleksiyonKurulumu::ÖrnekMakaleler();
                vt.TopluEkle(makaleler);
                çıktı << QStringLiteral("%1 örnek makale eklendi.\n").arg(makaleler.size());
            }
            if (yapay > 0) {
                // The cast keeps the value, as the loop let through at most 10000000. Sample
                // articles, if asked for too, are already in.
                KoleksiyonKurulumu::YapayMakaleleriEkle(vt, int(yapay), tohum);
                çıktı << QStringLiteral("%1 yapay makale eklendi.\n").arg(yapay);
            }
        }
    } catch (const Hata &h) {
        // The message here also carries the number of the Hata, unlike the handlers above.
        hata << QStringLiteral("dervana-kur: hata %1: %2\n").arg(h.Numara()).arg(h.Açıklama());
        return 1;
    }
    return 0;
}
