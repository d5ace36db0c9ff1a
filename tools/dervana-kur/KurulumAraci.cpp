/*
 * Runs the command line of dervana-kur: it makes a collection of articles in a folder, adds sample
 * or generated articles to one, or carries out a single command on an existing one.
 * KurulumAraciniCalistir reads the arguments into a Secimler, checks that the options fit
 * together, settles the folder and goes on to SunucudanAl, KoleksiyonlaCalis or KoleksiyonOlustur.
 * KoleksiyonlaCalis chooses between the local file and a server and hands it to DepoylaCalis as a
 * MakaleDeposu, so the same code serves both. Results go to cikti, errors and progress to hata.
 * The returned int is the exit code: 0 done, 1 error, 2 wrong use, 3 nothing found or records not
 * taken.
 */
#include "dervana-kur/KurulumAraci.h"

#include "accounts/ParolaOzeti.h"
#include "exchange/Aktarim.h"
#include "citations/CslAtif.h"
#include "base/DizgeTablosu.h"
#include "base/DosyaIslemleri.h"
#include "store/KoleksiyonDenetimi.h"
#include "store/KoleksiyonKilidi.h"
#include "store/KoleksiyonKurulumu.h"
#include "serverstore/SunucuDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/Yedekler.h"
#include "store/Yinelenenler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <optional>
#include <unistd.h>

namespace {

// Handed to SunucuDeposu as the function that asks for a password; yeniden chooses between the two
// prompts. An empty string comes back when standard input is no terminal, so a script does not
// hang on a prompt, and also when getpass fails.
QString ParolaSor(const QString &sunucu, bool yeniden)
{
    // Typed unseen at the terminal, kept only in memory.
    if (!::isatty(0))
        return {};
    // The bytes need a name of their own: getpass is given a pointer into them, valid as long as
    // istem lives.
    const QByteArray istem = Dizge(yeniden ? Dz::SunucuParolayiKabulEtmedi : Dz::SunucusuParolaIstiyor).arg(sunucu).toUtf8() + ' ';
    char *p = ::getpass(istem.constData());
    // getpass returns its own static buffer or null; fromLocal8Bit copies the text out before a
    // later call can overwrite it.
    return p ? QString::fromLocal8Bit(p) : QString();
}

const QString Yardim = Dizge(Dz::KullanimDervanaKurSECENEKLER);

// Work on an existing collection: the command and its argument.
struct Komut {
    // An empty ad means no command was given, which leads to KoleksiyonOlustur. deger stays empty
    // for --yedekler, --cop and --yinelenenler, which take no value.
    QString ad, deger;
    QString kural;   // --yinelenenler: the rule that merges, when asked to
};

struct KaynakcaSecenekleri {
    // The style when --bicim is absent; an empty yazar lets the articles of every author through.
    QString bicim = QStringLiteral("isnad-dipnotlu");
    QString yazar;
};

// Size for the backup list with one decimal, in MB from 1048576 bytes on. 1536 bytes give 1536 /
// 1024, shown as 1,5 KB; 5242880 bytes give 5,0 MB.
QString Boyut(qint64 bayt)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    if (bayt < 1024 * 1024)
        return tr.toString(double(bayt) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    return tr.toString(double(bayt) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

// A server's collection copied into a new local one in the folder; the
// files made are taken away again when it fails.
int SunucudanAl(const QString &baglanti, const QString &klasor, QTextStream &cikti, QTextStream &hata)
{
    const QDir k(klasor);
    // Refuses when even one of the three files is there. This is what allows the catch below to
    // delete two of them: they were not there when the run began.
    for (const QString &ad : {VeritabaniModulu::VeritabaniDosyasi, VeritabaniModulu::HesapDosyasi, VeritabaniModulu::SunucuDosyasi})
        if (QFileInfo::exists(k.filePath(ad))) {
            hata << Dizge(Dz::DervanaKurZatenVar).arg(k.filePath(ad));
            return 1;
        }
    // Opened before the local files are made, so a connection that fails with an exception leaves
    // no new collection behind.
    SunucuDeposu sunucu(baglanti, SunucuDeposu::Acilis::Koleksiyon, ParolaSor);
    const qint64 toplam = sunucu.MakaleSayisi();
    const Kimlikler kimlikler = Kimlikler::Yukle(klasor);
    KoleksiyonKurulumu::BosKoleksiyonOlustur(klasor, kimlikler);
    try {
        // vt lives inside the try, so it is destroyed before the catch removes its file.
        Veritabani vt(k.filePath(VeritabaniModulu::VeritabaniDosyasi), kimlikler.VeritabaniParolasi);
        std::vector<Makale> parti;
        qint64 sayi = 0;
        // Writes the gathered batch and empties it for the next. With 4500 articles it runs with
        // 2000, 2000 and 500 and shows %44, %88 and %100. A total of 0 is shown as 100, which
        // avoids dividing by zero.
        auto yaz = [&] {
            vt.TopluEkle(parti);
            sayi += qint64(parti.size());
            parti.clear();
            if (::isatty(2))
                hata << QStringLiteral("\r%%1").arg(toplam ? sayi * 100 / toplam : 100) << Qt::flush;
        };
        sunucu.HepsiniGez([&](const MakaleBaytlari &m) {
            parti.push_back(m.Metinler());
            if (parti.size() == 2000)
                yaz();
        });
        // Writes the rest that did not fill a batch. After an exact multiple of 2000, or with no
        // articles, TopluEkle gets an empty vector here.
        yaz();
        if (::isatty(2))
            hata << '\r';
        cikti << Dizge(Dz::MakaleSunucudanIcindekiYeni).arg(sayi).arg(klasor);
    } catch (...) {
        // Reached for exceptions of any type. SunucuDosyasi is not removed because this function
        // does not write it. The rethrow lets KurulumAraciniCalistir print a Hata and return 1.
        QFile::remove(k.filePath(VeritabaniModulu::VeritabaniDosyasi));
        QFile::remove(k.filePath(VeritabaniModulu::HesapDosyasi));
        throw;
    }
    return 0;
}

// The commands that work on any store of articles, the file or a server.
int DepoylaCalis(const Komut &komut, MakaleDeposu &vt, const QDir &k, const Aktarim::Secenekler &secenekler,
                 TurkceSozcukler::Kip aramaKipi, const KaynakcaSecenekleri &kaynakca, QTextStream &cikti, QTextStream &hata)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // Progress goes to a terminal only, on one line.
    const bool ucbirim = ::isatty(2);
    // Starts at a value that no percentage has, so that 0 is printed too.
    int sonYuzde = -1;
    // Shared by the move, the export and the import. The line is rewritten when the whole
    // percentage changes: with 10000 articles the counts 100 to 199 print %1 once. A total of 0 is
    // taken as 0 percent.
    const Aktarim::Ilerleme ilerleme = [&](qint64 yapilan, qint64 toplam) {
        const int yuzde = toplam > 0 ? int(yapilan * 100 / toplam) : 0;
        if (ucbirim && yuzde != sonYuzde) {
            sonYuzde = yuzde;
            hata << QStringLiteral("\r%%1").arg(yuzde) << Qt::flush;
        }
        return true;
    };
    if (komut.ad == u"--sunucuya-tasi") {
        // KoleksiyonlaCalis does not send this command to the server a folder names, so such a
        // folder is met and refused here.
        if (QFileInfo::exists(k.filePath(VeritabaniModulu::SunucuDosyasi))) {
            hata << Dizge(Dz::DervanaKurZatenVarBu).arg(k.filePath(VeritabaniModulu::SunucuDosyasi));
            return 1;
        }
        const qint64 toplam = vt.MakaleSayisi();
        SunucuDeposu sunucu(komut.deger, SunucuDeposu::Acilis::Bos, ParolaSor);
        // The first function feeds the articles of vt to ekle one by one, the second receives the
        // progress. Zero and above counts articles; below zero it is the number of the index being
        // built, so -3 is shown as 3 out of DizinSayisi().
        sunucu.KoleksiyonuKur(
            [&](const auto &ekle) { vt.HepsiniGez([&](const MakaleBaytlari &m) { ekle(m.Metinler()); }); },
            [&](qint64 yapilan) {
                if (yapilan >= 0)
                    ilerleme(yapilan, toplam);
                else if (ucbirim)
                    hata << QStringLiteral("\rDizinler kuruluyor (%1/%2)...").arg(-yapilan).arg(SunucuDeposu::DizinSayisi()) << Qt::flush;
            });
        // Reached when KoleksiyonuKur has returned. The file that points the folder at the server
        // is written after that, so a move that throws leaves the folder on its local collection.
        if (ucbirim)
            hata << '\r';
        // The folder now names the server; a password in the connection
        // stays with its owner and never reaches the disk.
        DosyaIslemleri::YeniDosyaYaz(k.filePath(VeritabaniModulu::SunucuDosyasi),
                                         (SunucuDeposu::ParolasizBaglanti(komut.deger) + QLatin1Char('\n')).toUtf8());
        cikti << Dizge(Dz::MakaleSunucuyaTasindiProgrami)
                     .arg(tr.toString(toplam), k.filePath(VeritabaniModulu::SunucuDosyasi));
        return 0;
    }
    if (komut.ad == u"--ara") {
        // The window's rule on the word, and its order of results.
        if (komut.deger.size() < 2) {
            hata << QStringLiteral("dervana-kur: %1\n").arg(Dizge(Dz::AranacakSozcukEnAz));
            return 1;
        }
        const auto bulunanlar = vt.MetniIcerenMakaleler(komut.deger, aramaKipi);
        for (const auto &b : bulunanlar)
            cikti << b.yazar << '\t' << b.baslik << '\n';
        // No match is not an error: nothing is printed, and a script can tell 3 from 1.
        return bulunanlar.empty() ? 3 : 0;
    }
    if (komut.ad == u"--yinelenenler") {
        // Each group under its reason, a line an article; with a rule, the
        // certain groups merged (the kept one marked), the alike only listed.
        const auto kural = Yinelenenler::KuralAdi(komut.kural);
        // birlesen counts merged groups, cope the articles merged into a kept one. A group of four
        // that merges whole adds 1 and 3.
        qint64 birlesen = 0, cope = 0;
        // The groups are gathered before the first merge, so the loop walks a fixed list while
        // Birlestir changes the store.
        const auto gruplar = Yinelenenler::Bul(vt);
        for (const auto &g : gruplar) {
            const Dz neden = g.neden == Yinelenenler::Grup::Neden::Doi      ? Dz::YinelenenDoi
                             : g.neden == Yinelenenler::Grup::Neden::Baslik ? Dz::YinelenenBaslik
                                                                            : Dz::YinelenenBenzer;
            // A DOI group is headed by the DOI of its first member, the other two kinds by their
            // number of members. uyeler[0] needs a group that is not empty.
            cikti << Dizge(neden).arg(g.neden == Yinelenenler::Grup::Neden::Doi ? Yinelenenler::Anahtarlar(g.uyeler[0].kunye).doi
                                                                                : QString::number(g.uyeler.size()));
            const bool birlestir = kural && g.neden != Yinelenenler::Grup::Neden::Benzer;
            // Without a merge the index is one past the last member, so it equals no i below and
            // no line gets the star.
            const size_t tutulan = birlestir ? Yinelenenler::Tutulacak(g, *kural) : g.uyeler.size();
            for (size_t i = 0; i < g.uyeler.size(); ++i) {
                const Makale &m = g.uyeler[i].kunye;
                cikti << (i == tutulan ? QStringLiteral("* ") : QStringLiteral("  ")) << g.uyeler[i].kimlik << '\t' << m.YazarAdi << '\t'
                      << m.MakaleBasligi << '\t' << m.YayimTarihi << '\n';
            }
            if (!birlestir)
                continue;
            // The two vectors are filled together. An article that cannot be read again by its id
            // is left out of both, so kimlikler names just those whose data goes into Birlesik.
            std::vector<Makale> digerleri;
            std::vector<qint64> kimlikler;
            for (size_t i = 0; i < g.uyeler.size(); ++i)
                if (i != tutulan)
                    if (const auto m = vt.KimligeGore(g.uyeler[i].kimlik)) {
                        digerleri.push_back(*m);
                        kimlikler.push_back(g.uyeler[i].kimlik);
                    }
            // The kept article is read again as well. If that fails, or Birlestir returns false,
            // the group stays out of the totals and the loop goes on.
            const auto kendisi = vt.KimligeGore(g.uyeler[tutulan].kimlik);
            if (kendisi && vt.Birlestir(g.uyeler[tutulan].kimlik, Yinelenenler::Birlesik(*kendisi, digerleri), kimlikler)) {
                ++birlesen;
                cope += qint64(kimlikler.size());
            }
        }
        if (gruplar.empty())
            cikti << Dizge(Dz::YinelenenYok);
        if (kural)
            cikti << Dizge(Dz::GruplarBirlestirildi).arg(tr.toString(birlesen), tr.toString(cope));
        return 0;
    }
    if (komut.ad == u"--cop") {
        // The latest first: when, by whom (on a server), author and title.
        for (const auto &c : vt.Coptekiler()) {
            cikti << QDateTime::fromSecsSinceEpoch(c.silinme).toString(QStringLiteral("yyyy-MM-dd HH:mm")) << '\t';
            // The column is left out, not left blank, when silen is empty: a line then has three
            // fields instead of four.
            if (!c.silen.isEmpty())
                cikti << c.silen << '\t';
            cikti << c.yazar << '\t' << c.baslik << '\n';
        }
        return 0;
    }
    // The title must match exactly. When CoptenGeriAl returns a negative number for one entry, the
    // search goes on to the next of the same title.
    if (komut.ad == u"--cop-geri-al") {
        // The one deleted last of that title.
        for (const auto &c : vt.Coptekiler())
            if (c.baslik == komut.deger && vt.CoptenGeriAl(c.sira) >= 0) {
                cikti << Dizge(Dz::CoptenGeriAlindi).arg(c.baslik, c.yazar);
                return 0;
            }
        hata << Dizge(Dz::CoptekiBulunamadi).arg(komut.deger);
        return 3;
    }
    if (komut.ad == u"--kaynakca") {
        // The style is resolved before the articles are read, so a wrong name ends the command
        // early.
        const QString stil = CslAtif::BicimYolu(kaynakca.bicim);
        if (stil.isEmpty()) {
            hata << Dizge(Dz::DervanaKurBicimiBulunamadi)
                        .arg(kaynakca.bicim, CslAtif::StilKlasoru());
            return 1;
        }
        std::vector<Makale> makaleler;
        vt.HepsiniGez([&](const MakaleBaytlari &b) {
            Makale m = b.Kunye();   // the body is not cited
            if (kaynakca.yazar.isEmpty() || m.YazarAdi == kaynakca.yazar)
                makaleler.push_back(std::move(m));
        });
        // An empty selection ends here with 3, before KaynakcaYaz is given the output path.
        if (makaleler.empty()) {
            hata << Dizge(Dz::DervanaKurKaynakcayaGirecek);
            return 3;
        }
        CslAtif::KaynakcaYaz(makaleler, stil, komut.deger);
        cikti << Dizge(Dz::KaynakcaDosyasinaYazildiSatiri).arg(komut.deger, tr.toString(qulonglong(makaleler.size())));
        return 0;
    }
    if (komut.ad == u"--disa-aktar") {
        const qint64 sayi = Aktarim::DisaAktar(vt, komut.deger, ilerleme);
        if (ucbirim)
            hata << '\r';
        cikti << Aktarim::DisaAktarmaOzeti(sayi, komut.deger) << '\n';
        return 0;
    }
    // The import is what is left over: the backup commands and --sunucudan-al are handled before
    // DepoylaCalis is called, so --ice-aktar is the one name that gets this far. A new command
    // needs its branch above this line.
    const Aktarim::Sonuc sonuc = Aktarim::IceAktar(vt, komut.deger, secenekler, ilerleme);
    if (ucbirim)
        hata << '\r';
    cikti << Aktarim::Ozet(sonuc) << '\n';
    if (const QString rapor = Aktarim::RaporuYaz(sonuc); !rapor.isEmpty())
        cikti << Dizge(Dz::ButunListeSatiri).arg(rapor);
    // Records turned away give 3 however many others were taken in.
    return sonuc.alinmayan ? 3 : 0;
}


// Chooses where a command works: on the server the folder names, on the backups, or on the local
// file. The server comes first because that path needs no local collection file and takes no lock.
int KoleksiyonlaCalis(const Komut &komut, const QString &klasor, const Aktarim::Secenekler &secenekler,
                      TurkceSozcukler::Kip aramaKipi, const KaynakcaSecenekleri &kaynakca, QTextStream &cikti,
                      QTextStream &hata)
{
    const QDir k(klasor);
    const QString vtDosyasi = k.filePath(VeritabaniModulu::VeritabaniDosyasi);
    // A folder that names a server: searched, cited, exported and imported there.
    if (QFileInfo::exists(k.filePath(VeritabaniModulu::SunucuDosyasi))
        && (komut.ad == u"--ara" || komut.ad == u"--kaynakca" || komut.ad == u"--disa-aktar" || komut.ad == u"--ice-aktar"
            || komut.ad == u"--cop" || komut.ad == u"--cop-geri-al")) {
        if (const QString sorun = KoleksiyonDenetimi::Sorun(klasor); !sorun.isEmpty()) {
            hata << QStringLiteral("dervana-kur: %1\n").arg(sorun);
            return 1;
        }
        SunucuDeposu sunucu(VeritabaniModulu::SunucuBaglantisi(klasor), SunucuDeposu::Acilis::Koleksiyon, ParolaSor);
        return DepoylaCalis(komut, sunucu, k, secenekler, aramaKipi, kaynakca, cikti, hata);
    }
    // Backups are listed and restored also when the collection file is gone.
    const bool yedekle = komut.ad == u"--yedekler" || komut.ad == u"--geri-yukle";
    // In a folder that holds the backups but no collection file, --geri-yukle goes on while --ara
    // stops here with 1.
    if (!QFileInfo::exists(vtDosyasi) && !(yedekle && QFileInfo::exists(k.filePath(Yedekler::KlasorAdi)))) {
        hata << Dizge(Dz::DervanaKurIcindeBir).arg(klasor);
        return 1;
    }
    // The checks of the program's start (owner, links, second names, who
    // may write), and its lock for every command; a restore takes the lock
    // itself.
    if (const QString sorun = KoleksiyonDenetimi::Sorun(klasor); !sorun.isEmpty()) {
        hata << QStringLiteral("dervana-kur: %1\n").arg(sorun);
        return 1;
    }
    // Optional, so that a restore can leave it empty. It is declared before vt, which is therefore
    // destroyed first: the lock covers the whole work on the file, and the cleaning of leftovers
    // too, which might otherwise belong to a running program.
    std::optional<KoleksiyonKilidi> kilit;
    if (komut.ad != u"--geri-yukle") {
        kilit.emplace(klasor);
        if (!kilit->Kilitle()) {
            hata << Dizge(Dz::DervanaKurDervanaBu);
            return 1;
        }
        // What a rewrite or a copy cut short by a crash left behind.
        DosyaIslemleri::ArtiklariTemizle(vtDosyasi);
        DosyaIslemleri::ArtiklariTemizle(k.filePath(VeritabaniModulu::SikistirilmisDosya));
    }
    const Kimlikler kimlikler = Kimlikler::Yukle(klasor);
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    if (komut.ad == u"--yedekler") {
        const auto yedekler = Yedekler::Liste(klasor);
        if (yedekler.empty()) {
            cikti << Dizge(Dz::IcinYedekYok).arg(klasor);
            return 0;
        }
        cikti << QStringLiteral("Tarih       Makale        Boyut  Dosya\n");
        for (const auto &y : yedekler) {
            // A backup whose number of articles is not known shows a question mark. rightJustified
            // pads to 10 characters and does not cut longer text.
            QString sayi = y.makaleSayisi ? tr.toString(qulonglong(*y.makaleSayisi)) : QStringLiteral("?");
            cikti << y.tarih.toString(QStringLiteral("yyyy-MM-dd")) << QStringLiteral("  ") << sayi.rightJustified(10)
                  << QStringLiteral("  ") << Boyut(y.boy).rightJustified(10) << QStringLiteral("  ") << y.yol << '\n';
        }
        return 0;
    }
    if (komut.ad == u"--geri-yukle") {
        // YedegiBul turns what the user typed into one backup. After GeriYukle a non-empty bozuk
        // holds the name to be told for the unreadable collection.
        const QString yedek = Yedekler::YedegiBul(klasor, komut.deger);
        QString bozuk;
        const qint64 sayi = Yedekler::GeriYukle(klasor, yedek, kimlikler, QDate::currentDate(), &bozuk);
        if (!bozuk.isEmpty())
            cikti << Dizge(Dz::KoleksiyonOkunamayacakKadarBozuktu).arg(bozuk);
        cikti << Dizge(Dz::KoleksiyonYedegindenGeriYuklendi).arg(yedek, tr.toString(sayi));
        return 0;
    }
    Veritabani vt(vtDosyasi, kimlikler.VeritabaniParolasi);
    return DepoylaCalis(komut, vt, k, secenekler, aramaKipi, kaynakca, cikti, hata);
}

// Where a new collection goes: a folder not there yet is made as the
// default one is (the user's alone, with any missing parents); one that is
// there is taken as it is. False, told, for a place the start would refuse:
// nothing is written there.
bool YeniKoleksiyonunYeri(const QString &klasor, QTextStream &hata)
{
    // Used by both paths that make a collection. The check comes after the making, so a folder
    // made here is tested too.
    if (!QFileInfo::exists(klasor))
        DosyaIslemleri::SahibineOzelKlasor(klasor);
    if (const QString sorun = KoleksiyonDenetimi::Sorun(klasor); !sorun.isEmpty()) {
        hata << QStringLiteral("dervana-kur: %1\n").arg(sorun);
        return false;
    }
    return true;
}

// What the command line asked for.
struct Secimler {
    bool ornek = false, rastgele = false;
    // 0 stands for no generated articles, and --yapay 0 gives the same.
    qint64 yapay = 0;
    quint64 tohum = 1;
    QString klasor;
    Komut komut;
    Aktarim::Secenekler secenekler;
    TurkceSozcukler::Kip aramaKipi;
    KaynakcaSecenekleri kaynakca;
    // These remember that an option was typed, which its value cannot show: --bicim isnad-dipnotlu
    // leaves bicim equal to its default.
    bool aktarimSecenegi = false, kaynakcaSecenegi = false, birlestirSecenegi = false;
};

// The options one by one; an exit code when they end the run (the help, a
// wrong use).
std::optional<int> SecimleriOku(const QStringList &argumanlar, Secimler &s, QTextStream &cikti, QTextStream &hata)
{
    // Takes the argument after i and moves i onto it, so the loop does not read it again as an
    // option. A missing or empty one is told and gives nullopt. A leading dash is accepted: --ara
    // --cop searches for --cop.
    auto deger = [&](int &i) -> std::optional<QString> {
        if (i + 1 >= argumanlar.size() || argumanlar[i + 1].isEmpty()) {
            hata << Dizge(Dz::DervanaKurBirDeger).arg(argumanlar[i]);
            return std::nullopt;
        }
        return argumanlar[++i];
    };
    for (int i = 0; i < argumanlar.size(); ++i) {
        // Bound to the list element, so a still names the option after deger has moved i.
        const QString &a = argumanlar[i];
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            cikti << Yardim;
            return 0;
        } else if (a == u"--turkce-harfsiz" || a == u"--ekleriyle") {
            (a == u"--turkce-harfsiz" ? s.aramaKipi.harfsiz : s.aramaKipi.ekleriyle) = true;
        } else if (a == u"--birlestir") {
            const auto d = deger(i);
            if (!d)
                return 2;
            // Tried here so that a misspelt rule is wrong use and ends with 2 before a collection
            // is opened. The text is kept, and DepoylaCalis turns it into the rule again.
            if (!Yinelenenler::KuralAdi(*d)) {
                hata << Dizge(Dz::BirlestirKuraliYanlis).arg(*d);
                return 2;
            }
            s.komut.kural = *d;
            s.birlestirSecenegi = true;
        } else if (a == u"--bicim" || a == u"--yazar") {
            const auto d = deger(i);
            if (!d)
                return 2;
            (a == u"--bicim" ? s.kaynakca.bicim : s.kaynakca.yazar) = *d;
            s.kaynakcaSecenegi = true;
        } else if (a == u"--ice-aktar" || a == u"--disa-aktar" || a == u"--geri-yukle" || a == u"--yedekler" || a == u"--ara"
                   || a == u"--kaynakca" || a == u"--sunucuya-tasi" || a == u"--sunucudan-al" || a == u"--cop" || a == u"--cop-geri-al"
                   || a == u"--yinelenenler") {
            // One command in a run; the same one given twice is refused too.
            if (!s.komut.ad.isEmpty()) {
                hata << QStringLiteral("dervana-kur: %1 ile %2 birlikte verilemez.\n").arg(s.komut.ad, a);
                return 2;
            }
            s.komut.ad = a;
            if (a != u"--yedekler" && a != u"--cop" && a != u"--yinelenenler") {
                const auto d = deger(i);
                if (!d)
                    return 2;
                s.komut.deger = *d;
            }
        } else if (a == u"--tablo" || a == u"--alanlar" || a == u"--kod-sayfasi") {
            const auto d = deger(i);
            if (!d)
                return 2;
            s.aktarimSecenegi = true;
            if (a == u"--tablo") {
                s.secenekler.tablo = *d;
            } else if (a == u"--alanlar") {
                // The caller reads the options outside its try blocks, so a Hata from a malformed
                // list has to be caught here.
                try {
                    s.secenekler.alanlar = Aktarim::AlanlariCozumle(*d);
                } catch (const Hata &h) {
                    hata << QStringLiteral("dervana-kur: %1\n").arg(h.Aciklama());
                    return 2;
                }
            } else {
                bool tamam = false;
                s.secenekler.kodSayfasi = d->toInt(&tamam);
                // toInt wants the whole text to be a number: 1254 passes, while 1254a, 0 and -5
                // are refused.
                if (!tamam || s.secenekler.kodSayfasi <= 0) {
                    hata << Dizge(Dz::DervanaKurKodSayfasi);
                    return 2;
                }
            }
        } else if (a == u"--zorla" || a == u"--yalniz-metinli" || a == u"--yalniz-makaleler" || a == u"--yinelenenleri-al") {
            (a == u"--zorla"              ? s.secenekler.zorla
             : a == u"--yalniz-metinli"   ? s.secenekler.yalnizMetinli
             : a == u"--yalniz-makaleler" ? s.secenekler.yalnizMakaleler
                                          : s.secenekler.yinelenenleriAl) = true;
            s.aktarimSecenegi = true;
        } else if (a == QStringLiteral("--ornek")) {
            s.ornek = true;
        } else if (a == QStringLiteral("--rastgele-parolalar")) {
            s.rastgele = true;
        } else if (a == QStringLiteral("--yapay") || a == QStringLiteral("--tohum")) {
            bool tamam = false;
            // Looks at the next argument without moving i; with none there, tamam stays false. The
            // upper limit on --yapay keeps the later cast to int in range, and refusing negatives
            // keeps the cast to quint64 from wrapping.
            const qint64 n = (i + 1 < argumanlar.size()) ? argumanlar[i + 1].toLongLong(&tamam) : 0;
            if (!tamam || n < 0 || (a == QStringLiteral("--yapay") && n > 10'000'000)) {
                hata << Dizge(Dz::DervanaKurIcinGecerli).arg(a);
                return 2;
            }
            if (a == QStringLiteral("--yapay"))
                s.yapay = n;
            else
                s.tohum = quint64(n);
            ++i;
        } else if (a.startsWith(QLatin1Char('-'))) {
            hata << Dizge(Dz::DervanaKurBilinmeyenSecenek).arg(a);
            return 2;
        } else if (s.klasor.isEmpty()) {
            s.klasor = a;
        } else {
            hata << Dizge(Dz::DervanaKurYalnizcaBir);
            return 2;
        }
    }
    return std::nullopt;
}

// Options that belong to another command, or to none given: 2, told.
std::optional<int> BirlikteDenetle(const Secimler &s, QTextStream &hata)
{
    // These checks wait until the whole line is read, so an option may stand before or after its
    // command: --yazar X --kaynakca Y passes.
    if (!s.aramaKipi.Duz() && s.komut.ad != u"--ara") {
        hata << Dizge(Dz::DervanaKurTurkceHarfsiz);
        return 2;
    }
    if (s.kaynakcaSecenegi && s.komut.ad != u"--kaynakca") {
        hata << Dizge(Dz::DervanaKurBicimVe);
        return 2;
    }
    if (s.birlestirSecenegi && s.komut.ad != u"--yinelenenler") {
        hata << Dizge(Dz::BirlestirYalnizYinelenenlerle);
        return 2;
    }
    if (s.aktarimSecenegi && s.komut.ad != u"--ice-aktar") {
        hata << Dizge(Dz::DervanaKurTabloAlanlar);
        return 2;
    }
    if (!s.komut.ad.isEmpty() && (s.ornek || s.yapay > 0 || s.rastgele)) {
        hata << Dizge(Dz::DervanaKurKoleksiyonOlusturan).arg(s.komut.ad);
        return 2;
    }
    return std::nullopt;
}

// A new collection, or the sample or generated articles added to one.
int KoleksiyonOlustur(const Secimler &s, QTextStream &cikti, QTextStream &hata)
{
    try {
        if (!YeniKoleksiyonunYeri(s.klasor, hata))
            return 1;
        // Taken before the files are looked at and held to the end of the try, so two runs cannot
        // both find the folder empty and make a collection.
        KoleksiyonKilidi kilit(s.klasor);
        if (!kilit.Kilitle()) {
            hata << Dizge(Dz::DervanaKurDervanaBu);
            return 1;
        }
        const QDir k(s.klasor);
        const bool vtVar = QFileInfo::exists(k.filePath(VeritabaniModulu::VeritabaniDosyasi));
        const bool hesapVar = QFileInfo::exists(k.filePath(VeritabaniModulu::HesapDosyasi));
        Kimlikler kimlikler;
        // One file without the other is refused, and so is a full collection with nothing to add.
        // With both files there, --yapay 50 goes on and adds to them.
        if (vtVar || hesapVar) {
            if (!(vtVar && hesapVar) || (!s.ornek && s.yapay == 0)) {
                hata << Dizge(Dz::DervanaKurIcindeKoleksiyon).arg(s.klasor);
                return 1;
            }
            if (s.rastgele) {
                hata << Dizge(Dz::DervanaKurRastgeleParolalar);
                return 1;
            }
            kimlikler = Kimlikler::Yukle(s.klasor);
        } else {
            if (s.rastgele) {
                // Writing over this file would lose the passwords it holds.
                if (QFileInfo::exists(k.filePath(Kimlikler::DosyaAdi()))) {
                    hata << Dizge(Dz::DervanaKurZatenVarUzerine)
                                .arg(k.filePath(Kimlikler::DosyaAdi()));
                    return 1;
                }
                kimlikler.SahipParolasi = ParolaOzeti::Rastgele();
                kimlikler.VeritabaniParolasi = ParolaOzeti::Rastgele();
                kimlikler.KullaniciKimligi = ParolaOzeti::Rastgele(12);
                kimlikler.KullaniciParolasi = ParolaOzeti::Rastgele();
                // Saved before the collection is made: if saving throws, no database exists whose
                // password was lost.
                kimlikler.Kaydet(s.klasor);
            } else {
                kimlikler = Kimlikler::Yukle(s.klasor);
            }
            KoleksiyonKurulumu::BosKoleksiyonOlustur(s.klasor, kimlikler);
            cikti << Dizge(Dz::IcindeBosBirKoleksiyon).arg(s.klasor);
        }
        if (s.ornek || s.yapay > 0) {
            // Whichever branch ran, kimlikler now holds the password that belongs to this file.
            Veritabani vt(k.filePath(VeritabaniModulu::VeritabaniDosyasi), kimlikler.VeritabaniParolasi);
            if (s.ornek) {
                const auto makaleler = KoleksiyonKurulumu::OrnekMakaleler();
                vt.TopluEkle(makaleler);
                cikti << Dizge(Dz::OrnekMakaleEklendi).arg(makaleler.size());
            }
            if (s.yapay > 0) {
                KoleksiyonKurulumu::YapayMakaleleriEkle(vt, int(s.yapay), s.tohum);
                cikti << QStringLiteral("%1 yapay makale eklendi.\n").arg(s.yapay);
            }
        }
    } catch (const Hata &h) {
        hata << QStringLiteral("dervana-kur: hata %1: %2\n").arg(h.Numara()).arg(h.Aciklama());
        return 1;
    }
    return 0;
}

} // namespace

int KurulumAraciniCalistir(const QStringList &argumanlar, QTextStream &cikti, QTextStream &hata)
{
    DosyaIslemleri::EvKlasorunuKur();
    Secimler s;
    if (const auto kod = SecimleriOku(argumanlar, s, cikti, hata))
        return *kod;
    if (const auto kod = BirlikteDenetle(s, hata))
        return *kod;
    // Settled after the checks, so --help or a wrong command line ends without preparing the
    // user's folder.
    if (s.klasor.isEmpty()) {
        try {
            s.klasor = VeritabaniModulu::KullanicininKlasorunuHazirla();
        } catch (const Hata &h) {
            hata << QStringLiteral("dervana-kur: %1\n").arg(h.Aciklama());
            return 1;
        }
    }
    if (s.komut.ad == u"--sunucudan-al" && s.klasor.isEmpty()) {
        hata << Dizge(Dz::DervanaKurSunucudanAl);
        return 2;
    }
    if (!s.komut.ad.isEmpty()) {
        // The functions called here report many failures by throwing Hata, which becomes a message
        // and code 1. Exceptions of other types pass on to the caller.
        try {
            if (s.komut.ad == u"--sunucudan-al") {
                if (!YeniKoleksiyonunYeri(s.klasor, hata))
                    return 1;
                return SunucudanAl(s.komut.deger, s.klasor, cikti, hata);
            }
            return KoleksiyonlaCalis(s.komut, s.klasor, s.secenekler, s.aramaKipi, s.kaynakca, cikti, hata);
        } catch (const Hata &h) {
            // A progress line on a terminal is ended first.
            hata << (::isatty(2) ? QStringLiteral("\n") : QString()) << QStringLiteral("dervana-kur: %1\n").arg(h.Aciklama());
            return 1;
        }
    }

    // Stands outside the try above because KoleksiyonOlustur catches Hata itself and prints its
    // number as well.
    return KoleksiyonOlustur(s, cikti, hata);
}
