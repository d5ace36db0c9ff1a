/*
 * Runs the command-line tool that sets up an article collection; nothing on disk is looked at
 * until all the arguments have passed. The state of the folder then picks the path: with neither
 * collection file there, credentials are loaded or drawn at random and an empty collection is
 * created; with both there, articles can only be added to it. Sample and generated articles go in
 * last, through one open Veritabanı that gets its password from those same credentials. The exit
 * code is 0 for success or help, 1 for a refusal or a Hata, and 2 for bad arguments.
 */
#include "store/KurulumAracı.h"

#include "store/KoleksiyonKurulumu.h"
#include "store/ParolaÖzeti.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Yardım = QStringLiteral(
    "Kullanım: dervana-kur [SEÇENEKLER] [KLASÖR]\n"
    "\n"
    "KLASÖR içinde boş bir Dervana makale koleksiyonu (Makale.mde ve Makale.zey) oluşturur.\n"
    "KLASÖR verilmezse programın da kullandığı kullanıcı klasörü kullanılır\n"
    "($XDG_DATA_HOME/Dervana, çoğunlukla ~/.local/share/Dervana).\n"
    "Var olan hiçbir dosyanın üzerine yazmaz. Koleksiyon zaten varsa ve --ornek ya da\n"
    "--yapay verilmişse makaleler var olan koleksiyona eklenir.\n"
    "\n"
    "Seçenekler:\n"
    "  --ornek                 örnek makaleleri ekler\n"
    "  --yapay N               N yapay makale ekler (her seferinde aynı makaleler)\n"
    "  --tohum S               yapay makalelerin tohumu (varsayılan 1)\n"
    "  --rastgele-parolalar    yeni koleksiyona rastgele parolalar verir ve bunları\n"
    "                          yalnızca sahibinin okuyabileceği Makale.kimlik dosyasına yazar\n"
    "  --help                  bu yardımı gösterir\n");

} // namespace

int KurulumAracınıÇalıştır(const QStringList &argümanlar, QTextStream &çıktı, QTextStream &hata)
{
    bool örnek = false, rastgele = false;
    qint64 yapay = 0;
    quint64 tohum = 1;
    QString klasör;
    // Arguments are taken in order, so the first wrong one, or --help, ends the run whatever
    // follows it.
    for (int i = 0; i < argümanlar.size(); ++i) {
        const QString &a = argümanlar[i];
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            çıktı << Yardım;
            return 0;
        } else if (a == QStringLiteral("--ornek")) {
            örnek = true;
        } else if (a == QStringLiteral("--rastgele-parolalar")) {
            rastgele = true;
        } else if (a == QStringLiteral("--yapay") || a == QStringLiteral("--tohum")) {
            bool tamam = false;
            const qint64 n = (i + 1 < argümanlar.size()) ? argümanlar[i + 1].toLongLong(&tamam) : 0;
            // A missing value leaves tamam false, so --yapay as the last argument is refused just
            // like --yapay -5 or --yapay 10000001. The upper limit also lets yapay fit the int it
            // is cast to below.
            if (!tamam || n < 0 || (a == QStringLiteral("--yapay") && n > 10'000'000)) {
                hata << QStringLiteral("dervana-kur: %1 için geçerli bir sayı verilmeli.\n").arg(a);
                return 2;
            }
            if (a == QStringLiteral("--yapay"))
                yapay = n;
            else
                tohum = quint64(n);
            // Steps over the number just read; otherwise the next round would take it for the
            // folder.
            ++i;
        } else if (a.startsWith(QLatin1Char('-'))) {
            // Reached by whatever else begins with a dash, so a folder named -x has to be given as
            // ./-x.
            hata << QStringLiteral("dervana-kur: bilinmeyen seçenek: %1\n'dervana-kur --help' yardımı gösterir.\n").arg(a);
            return 2;
        } else if (klasör.isEmpty()) {
            klasör = a;
        } else {
            hata << QStringLiteral("dervana-kur: yalnızca bir klasör verilebilir.\n");
            return 2;
        }
    }
    if (klasör.isEmpty())
        klasör = VeritabanıModülü::KullanıcınınKlasörünüHazırla();

    try {
        const QDir k(klasör);
        const bool vtVar = QFileInfo::exists(k.filePath(VeritabanıModülü::VeritabanıDosyası));
        const bool hesapVar = QFileInfo::exists(k.filePath(VeritabanıModülü::HesapDosyası));
        Kimlikler kimlikler;
        if (vtVar || hesapVar) {
            // One file without the other is refused whatever the options, and a whole pair is
            // refused unless there is something to add. With both files there, --ornek goes on to
            // the loading below, while no option at all or --yapay 0 ends here.
            if (!(vtVar && hesapVar) || (!örnek && yapay == 0)) {
                hata << QStringLiteral("dervana-kur: '%1' içinde koleksiyon dosyaları zaten var; "
                                       "hiçbir dosyanın üzerine yazılmadı.\n").arg(klasör);
                return 1;
            }
            if (rastgele) {
                hata << QStringLiteral("dervana-kur: --rastgele-parolalar yalnızca yeni bir koleksiyon için geçerlidir.\n");
                return 1;
            }
            kimlikler = Kimlikler::Yükle(klasör);
        } else {
            if (rastgele) {
                if (QFileInfo::exists(k.filePath(Kimlikler::DosyaAdı()))) {
                    hata << QStringLiteral("dervana-kur: '%1' zaten var; üzerine yazılmadı.\n")
                                .arg(k.filePath(Kimlikler::DosyaAdı()));
                    return 1;
                }
                kimlikler.SahipParolası = ParolaÖzeti::Rastgele();
                kimlikler.VeritabanıParolası = ParolaÖzeti::Rastgele();
                kimlikler.KullanıcıKimliği = ParolaÖzeti::Rastgele(12);
                kimlikler.KullanıcıParolası = ParolaÖzeti::Rastgele();
                // Has to come before the creation below: the other way round, a stop between the
                // two would leave a collection whose random passwords are written nowhere.
                kimlikler.Kaydet(klasör);
            } else {
                kimlikler = Kimlikler::Yükle(klasör);
            }
            KoleksiyonKurulumu::BoşKoleksiyonOluştur(klasör, kimlikler);
            çıktı << QStringLiteral("'%1' içinde boş bir koleksiyon oluşturuldu.\n").arg(klasör);
        }
        if (örnek || yapay > 0) {
            Veritabanı vt(k.filePath(VeritabanıModülü::VeritabanıDosyası), kimlikler.VeritabanıParolası);
            if (örnek) {
                const auto makaleler = KoleksiyonKurulumu::ÖrnekMakaleler();
                vt.TopluEkle(makaleler);
                çıktı << QStringLiteral("%1 örnek makale eklendi.\n").arg(makaleler.size());
            }
            if (yapay > 0) {
                KoleksiyonKurulumu::YapayMakaleleriEkle(vt, int(yapay), tohum);
                çıktı << QStringLiteral("%1 yapay makale eklendi.\n").arg(yapay);
            }
        }
    } catch (const Hata &h) {
        // Nothing here undoes the steps that succeeded before the error, so a collection created
        // above stays when adding articles to it fails.
        hata << QStringLiteral("dervana-kur: hata %1: %2\n").arg(h.Numara()).arg(h.Açıklama());
        return 1;
    }
    return 0;
}
