// Times the program's own operations on a collection made by
// `dervana-kur --yapay N`, beside real peers on the same data:
//   dervana-bench [--tekrar R] KLASÖR       prints the table
//   dervana-bench --bos-pencere             an empty Qt window (a peer)
//   dervana-bench --ac KLASÖR               one opening and closing, as a run does
//   dervana-bench --dizin KLASÖR            the search index built behind the window
//   dervana-bench --gorunene-kadar KLASÖR   a start: prints "hazir" once the window shows,
//                                           then makes the copy and closes as the program does
//   dervana-bench --sikistir KLASÖR         the closing's step; prints its ms, and the rewrite's alone
//   dervana-bench --sil-her N KLASÖR        deletes every N-th article, as the delete window does
//   dervana-bench --sil-penceresi KLASÖR    the delete window's opening and memory alone
//   dervana-bench --pencere-satirlari KLASÖR  the same, after the author list's rows
//   dervana-bench [--tekrar R] --baslangiclar KLASÖR  the table's rows of starts and the rewrite only
//   dervana-bench --pencere KLASÖR          a whole start; prints the peak
//   dervana-bench --ara SÖZCÜK KLASÖR       one search, repeated, for a profiler
//   dervana-bench --sonuclar SÖZCÜK KLASÖR  the search in all articles at the window, and its memory
//   dervana-bench --gorunum [--tekrar R]    the article view: Bul's painting, long lines
//   dervana-bench --belgeler KLASÖR [--tekrar R]  loading a 100-page body of each kind
//   dervana-bench --aktarim N               import and export of N articles beside the
//                                           sqlite3 shell, and a backup and its restore
//   dervana-bench [--tekrar R] --sunucu BAĞLANTI KLASÖR
//                                           the collection on a PostgreSQL server (moved there
//                                           first when the database is empty) beside the file
#include "articles/SilFormu.h"
#include "accounts/Kimlikler.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "controls/ListeKutusu.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "mainwindow/AramaModülü.h"
#include "startup/DervanaUygulaması.h"
#include "store/AyarDeposu.h"
#include "output/CslAtıf.h"
#include "search/TürkçeSözcükler.h"
#include "store/SunucuDeposu.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"
#include "store/Yedekler.h"
#include "text/BelgeOkuyucu.h"
#include "text/MetinDosyası.h"
#include "text/RtfOkuyucu.h"
#include "text/RtfYazıcı.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Ortanca(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Süre(int tekrar, const std::function<void()> &iş)
{
    std::vector<double> ölçümler;
    for (int i = 0; i < tekrar; ++i) {
        QElapsedTimer t;
        t.start();
        iş();
        ölçümler.push_back(t.nsecsElapsed() / 1e6);
    }
    return Ortanca(ölçümler);
}

// One run of a command, its output thrown away: how long it took and its
// own peak memory (the kernel's account of that child alone).
struct Koşu {
    double ms = 0;
    long kb = 0;
};
Koşu KomutKoş(const QString &program, const QStringList &arg)
{
    std::vector<QByteArray> baytlar{QFile::encodeName(program)};
    for (const QString &a : arg)
        baytlar.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : baytlar)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    posix_spawn_file_actions_addopen(&eylemler, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer t;
    t.start();
    pid_t pid = -1;
    Koşu k;
    if (posix_spawnp(&pid, argv[0], &eylemler, nullptr, argv.data(), environ) == 0) {
        int durum = 0;
        rusage kullanım{};
        wait4(pid, &durum, 0, &kullanım);
        k = {t.nsecsElapsed() / 1e6, kullanım.ru_maxrss};
    }
    posix_spawn_file_actions_destroy(&eylemler);
    return k;
}

double KomutSüresi(int tekrar, const QString &program, const QStringList &arg)
{
    std::vector<double> süreler;
    for (int i = 0; i < tekrar; ++i)
        süreler.push_back(KomutKoş(program, arg).ms);
    return Ortanca(süreler);
}

// The process's own high-water mark; unlike ru_maxrss it does not carry
// over from the parent across exec.
long EnYüksekBellekKB()
{
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satır : durum.readAll().split('\n'))
        if (satır.startsWith("VmHWM:"))
            return satır.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

long BellekKB(const QByteArray &alan = "VmRSS:")
{
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satır : durum.readAll().split('\n'))
        if (satır.startsWith(alan))
            return satır.mid(alan.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// A start in a new process, timed until it says its window shows; the
// process then goes on to its copy and its close, untimed.
double GörünmeSüresi(const QString &klasör)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gorunene-kadar"), klasör});
    double süre = -1;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
        if (p.canReadLine() || p.waitForReadyRead(50)) {
            if (p.readLine().startsWith("hazir") && süre < 0)
                süre = t.nsecsElapsed() / 1e6;
        }
    }
    p.waitForFinished(-1);
    return süre;
}

void KlasörüKopyala(const QString &kaynak, const QString &hedef)
{
    QDir(hedef).removeRecursively();
    QDir().mkpath(hedef);
    for (const QString &ad : {VeritabanıModülü::VeritabanıDosyası, VeritabanıModülü::HesapDosyası, VeritabanıModülü::SıkıştırılmışDosya})
        QFile::copy(kaynak + ad, hedef + ad);
    // The copy is as new as the collection, as the program left it.
    QFile(hedef + VeritabanıModülü::SıkıştırılmışDosya).setFileTime(
        QFileInfo(kaynak + VeritabanıModülü::VeritabanıDosyası).lastModified(), QFileDevice::FileModificationTime);
}

// Deletes every n-th article (by title order), the way the delete window does.
void HerBiriniSil(const QString &klasör, int n)
{
    Veritabanı vt(klasör + VeritabanıModülü::VeritabanıDosyası, Kimlikler{}.VeritabanıParolası);
    vt.Bağlantı().Çalıştır("PRAGMA synchronous=OFF");
    const std::vector<YazarVeBaşlık> b = vt.BaşlıklarVeYazarlar();
    for (size_t i = 0; i < b.size(); i += size_t(n))
        vt.BaşlığaGöreSil(b[i].başlık, b[i].yazar);
}

struct Satır {
    QString işlem;
    double biz;
    QString eş;
    double eşSüre;
};

// One paragraph of `boy` characters where `bulunacak` words are "kitap".
QString TekParagraf(qsizetype boy, int bulunacak)
{
    const QString dolgu = QStringLiteral("Uzun bir paragrafın sözcükleri arasında yol alıyoruz ");
    QString metin;
    metin.reserve(boy + 16);
    const qsizetype aralık = bulunacak > 0 ? boy / bulunacak : boy;
    int konan = 0;
    while (metin.size() < boy) {
        if (konan < bulunacak && metin.size() >= konan * aralık) {
            metin += QStringLiteral("kitap ");
            ++konan;
        } else {
            metin += dolgu.left(qMin<qsizetype>(dolgu.size(), aralık));
        }
    }
    return metin;
}

// The view as Bul leaves it: the text shown, every hit painted, the
// caret at the last, everything laid out and painted once.
double BulSüresi(const QString &metin, const QString &sözcük, int tekrar)
{
    ZenginMetinKutusu görünüm;
    görünüm.UzunParagraflarıBölAyarla(true);   // as the main window's view
    görünüm.resize(900, 700);
    görünüm.show();
    görünüm.TextAyarla(metin);
    QCoreApplication::processEvents();
    return Süre(tekrar, [&] {
        const AramaModülü::Yerler yerler = AramaModülü::SözcükYerleri(görünüm.Text(), sözcük);
        görünüm.Boya(yerler, 255, true);
        görünüm.SelStartAyarla(yerler.empty() ? 0 : int(yerler.back().first));
        görünüm.repaint();
    });
}

// A body put into the view until it is painted.
double GöstermeSüresi(const QString &metin, int tekrar)
{
    ZenginMetinKutusu görünüm;
    görünüm.UzunParagraflarıBölAyarla(true);
    görünüm.resize(900, 700);
    görünüm.show();
    QCoreApplication::processEvents();
    return Süre(tekrar, [&] {
        görünüm.TextAyarla(QString());
        görünüm.TextAyarla(metin);
        görünüm.repaint();
    });
}

// A 100-page article: about 3,000 characters a page, paragraphs of a few
// lines, Turkish letters throughout.
QString YüzSayfa()
{
    const QString cümle = QStringLiteral("Kıyıdaki küçük kitapçının vitrininde yıllardır yer değiştirmeyen üç kitap durur. ");
    QString metin;
    for (int p = 0; p < 600; ++p) {
        for (int c = 0; c < 6; ++c)
            metin += cümle;
        metin += QLatin1Char('\n');
    }
    return metin;
}

QString XmlKaçır(QString s)
{
    return s.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('<'), QStringLiteral("&lt;"));
}

void DosyaYaz(const QString &yol, const QByteArray &veri)
{
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly))
        f.write(veri);
}

// Loading each kind of file against what reads it outside the program.
int Belgeler(const QString &klasör, int tekrar)
{
    QDir().mkpath(klasör);
    const QDir k(klasör);
    const QString metin = YüzSayfa();
    if (!QFile::exists(k.filePath(QStringLiteral("belge.odt")))) {
        DosyaYaz(k.filePath(QStringLiteral("belge.txt")), metin.toUtf8());
        RtfBelge rtf;
        rtf.parçalar.push_back({metin, RtfBiçim{}});
        DosyaYaz(k.filePath(QStringLiteral("belge.rtf")), RtfYazıcı::Yaz(rtf));
        QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
        QString fodt = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>");
        for (const QString &p : metin.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            html += QStringLiteral("<p>") + XmlKaçır(p) + QStringLiteral("</p>\n");
            fodt += QStringLiteral("<text:p>") + XmlKaçır(p) + QStringLiteral("</text:p>");
        }
        DosyaYaz(k.filePath(QStringLiteral("belge.html")), (html + QStringLiteral("</body></html>\n")).toUtf8());
        DosyaYaz(k.filePath(QStringLiteral("belge.fodt")), (fodt + QStringLiteral("</office:text></office:body></office:document>")).toUtf8());
        for (const char *tür : {"pdf", "docx", "doc", "odt"}) {
            QProcess p;
            p.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + k.filePath(QStringLiteral("profil")),
                                               QStringLiteral("--convert-to"), QString::fromLatin1(tür), QStringLiteral("--outdir"), klasör,
                                               k.filePath(QStringLiteral("belge.fodt"))});
            p.waitForFinished(-1);
        }
    }
    auto oku = [&](const char *ad) { QFile f(k.filePath(QString::fromLatin1(ad))); f.open(QIODevice::ReadOnly); return f.readAll(); };
    const QByteArray txt = oku("belge.txt"), rtf = oku("belge.rtf"), pdf = oku("belge.pdf"), html = oku("belge.html");
    auto libreoffice = [&](const char *ad) {
        return KomutSüresi(tekrar, QStringLiteral("soffice"),
                           {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + k.filePath(QStringLiteral("profil")),
                            QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                            k.filePath(QStringLiteral("cikti")), k.filePath(QString::fromLatin1(ad))});
    };
    std::vector<Satır> satırlar;
    satırlar.push_back({QStringLiteral("metin (.txt), 100 sayfa"), Süre(tekrar, [&] { MetinDosyası::Çöz(txt); }), QStringLiteral("LibreOffice"), libreoffice("belge.txt")});
    satırlar.push_back({QStringLiteral("zengin metin (.rtf), 100 sayfa"), Süre(tekrar, [&] { RtfOkuyucu::Oku(rtf); }), QStringLiteral("LibreOffice"), libreoffice("belge.rtf")});
    satırlar.push_back({QStringLiteral("PDF, 100 sayfa"), Süre(tekrar, [&] { BelgeOkuyucu::PdfMetni(pdf); }), QStringLiteral("pdftotext"),
                        KomutSüresi(tekrar, QStringLiteral("pdftotext"), {k.filePath(QStringLiteral("belge.pdf")), k.filePath(QStringLiteral("cikti.txt"))})});
    satırlar.push_back({QStringLiteral("web sayfası (.html), 100 sayfa"), Süre(tekrar, [&] { BelgeOkuyucu::HtmlMetni(html); }), QStringLiteral("LibreOffice"), libreoffice("belge.html")});
    for (const char *tür : {"docx", "doc", "odt"}) {
        const QString ad = QStringLiteral("belge.") + QString::fromLatin1(tür);
        satırlar.push_back({QStringLiteral("%1, 100 sayfa (LibreOffice ile)").arg(QString::fromLatin1(tür)),
                            Süre(tekrar, [&] { BelgeOkuyucu::OfisMetni(k.filePath(ad)); }), QStringLiteral("LibreOffice"), libreoffice(ad.toLatin1().constData())});
    }
    QTextStream çıktı(stdout);
    çıktı << QStringLiteral("| belge türü | Dervana (ms) | eş | eş (ms) | oran |\n|---|---:|---|---:|---:|\n");
    for (const Satır &s : satırlar)
        çıktı << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n").arg(s.işlem).arg(s.biz, 0, 'f', 1).arg(s.eş).arg(s.eşSüre, 0, 'f', 1).arg(s.biz / s.eşSüre, 0, 'f', 2);
    return 0;
}

// The starts and the closing's rewrite, beside cp of the file. Returns that cp.
// The closing's rewrite after a tenth was deleted, against cp and sync
// of the file.
void KapanışSatırları(const QString &klasör, int tekrar, const QTemporaryDir &geçici, std::vector<Satır> &tablo, double cpSync)
{
    const QString değişen = geçici.filePath(QStringLiteral("degisen")) + QLatin1Char('/');
    std::vector<double> tümü, yazma;
    for (int i = 0; i < std::min(tekrar, 3); ++i) {
        KlasörüKopyala(klasör, değişen);
        HerBiriniSil(değişen, 10);
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sikistir"), değişen});
        p.waitForFinished(-1);
        const QList<QByteArray> s = p.readAllStandardOutput().trimmed().split(' ');
        tümü.push_back(s.value(0).toDouble());
        yazma.push_back(s.value(1).toDouble());
    }
    tablo.push_back({QStringLiteral("kapanışta yeniden yazma (VACUUM INTO, diske yazma, ad), yüzde 10 silinmişken (%1 kez)").arg(yazma.size()),
                     Ortanca(yazma), QStringLiteral("cp + sync"), cpSync});
    tablo.push_back({QStringLiteral("kapanışın bütün adımı: boş yerin ölçümü ve yeniden yazma (%1 kez)").arg(tümü.size()),
                     Ortanca(tümü), QStringLiteral("cp + sync"), cpSync});
    QDir(değişen).removeRecursively();
}

// The rewrite's peer: cp of the file, then sync of the copy, as the
// rewrite waits for the disk.
double CpVeSync(const QString &dosya, int tekrar, const QTemporaryDir &geçici)
{
    const double süre = KomutSüresi(tekrar, QStringLiteral("sh"),
                                    {QStringLiteral("-c"), QStringLiteral("cp \"$0\" \"$1\" && sync \"$1\""), dosya, geçici.filePath(QStringLiteral("kopya"))});
    QFile::remove(geçici.filePath(QStringLiteral("kopya")));
    return süre;
}

double BaşlangıçSatırları(const QString &klasör, int tekrar, const QTemporaryDir &geçici, std::vector<Satır> &tablo)
{
    const QString dosya = klasör + VeritabanıModülü::VeritabanıDosyası;
    // The program's own copy beside the collection, as a start leaves it.
    GörünmeSüresi(klasör);
    const double cp = KomutSüresi(tekrar, QStringLiteral("cp"), {dosya, geçici.filePath(QStringLiteral("kopya"))});
    QFile::remove(geçici.filePath(QStringLiteral("kopya")));
    const double cpSync = CpVeSync(dosya, tekrar, geçici);

    // Starts, each in a new process, timed until the window shows: the
    // collection unchanged since the last run, and after each kind of change.
    const QString değişen = geçici.filePath(QStringLiteral("degisen")) + QLatin1Char('/');
    std::vector<double> değişmemiş;
    for (int i = 0; i < tekrar; ++i)
        değişmemiş.push_back(GörünmeSüresi(klasör));
    const double yalın = Ortanca(değişmemiş);
    tablo.push_back({QStringLiteral("başlangıç, pencere görünene kadar (yeni süreçte)"), yalın, QStringLiteral("cp"), cp});
    const std::pair<QString, int> değişiklikler[] = {
        {QStringLiteral("bir makale eklenmişken"), 0}, {QStringLiteral("yüzde 1 silinmişken"), 100}, {QStringLiteral("yüzde 10 silinmişken"), 10}};
    for (const auto &[ad, her] : değişiklikler) {
        std::vector<double> süreler;
        for (int i = 0; i < std::min(tekrar, 3); ++i) {
            KlasörüKopyala(klasör, değişen);
            if (her == 0) {
                Veritabanı vt(değişen + VeritabanıModülü::VeritabanıDosyası, Kimlikler{}.VeritabanıParolası);
                vt.Ekle(Makale{QStringLiteral("Ölçüm Yazarı"), QStringLiteral("ÖLÇÜM"), QStringLiteral("Kısa bir gövde."), QStringLiteral("Ankara"), {}});
            } else {
                HerBiriniSil(değişen, her);
            }
            süreler.push_back(GörünmeSüresi(değişen));
        }
        tablo.push_back({QStringLiteral("başlangıç, %1, pencere görünene kadar (%2 kez)").arg(ad).arg(süreler.size()),
                         Ortanca(süreler), QStringLiteral("değişmemiş başlangıç"), yalın});
    }
    KapanışSatırları(klasör, tekrar, geçici, tablo, cpSync);
    QDir(değişen).removeRecursively();
    return cp;
}

void TabloYaz(QTextStream &çıktı, const std::vector<Satır> &tablo)
{
    çıktı << QStringLiteral("| işlem | Dervana (ms) | eş | eş (ms) | oran |\n|---|---:|---|---:|---:|\n");
    for (const Satır &s : tablo) {
        çıktı << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                     .arg(s.işlem)
                     .arg(s.biz, 0, 'f', 1)
                     .arg(s.eş.isEmpty() ? QStringLiteral("-") : s.eş)
                     .arg(s.eş.isEmpty() ? QStringLiteral("-") : QString::number(s.eşSüre, 'f', 1))
                     .arg(s.eş.isEmpty() || s.eşSüre <= 0 ? QStringLiteral("-") : QString::number(s.biz / s.eşSüre, 'f', 2));
    }
}

// Citations in CSL styles: one article in each of the seven styles (the
// window renders on a choice), and a bibliography of 10,000 articles
// beside pandoc alone on the same items.
int Atıflar(int tekrar)
{
    QTextStream çıktı(stdout);
    std::vector<Satır> tablo;
    if (CslAtıf::Pandoc().isEmpty() || CslAtıf::ÖnerilenBiçimler().empty()) {
        std::fprintf(stderr, "pandoc ya da CSL biçimleri kurulu değil\n");
        return 1;
    }
    const Makale bir{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Osmanlı'da Matbaa ve Kitap"), {}, QStringLiteral("Tarih Dergisi"),
                     QStringLiteral("01.02.2003")};
    for (const CslAtıf::Biçim &b : CslAtıf::ÖnerilenBiçimler())
        tablo.push_back({QStringLiteral("atıf penceresi: %1 (%2 kez ortanca)").arg(b.ad).arg(tekrar),
                         Süre(tekrar, [&] { CslAtıf::Oluştur(bir, b.dosya); }), {}, 0});
    std::vector<Makale> makaleler;
    const QStringList adlar = QStringLiteral("Ayşe Mehmet Çağrı Zeynep Oğuz Şule İsmet Ülkü").split(QLatin1Char(' '));
    const QStringList soyadlar = QStringLiteral("Yılmaz Öztürk Işık Güneş Atay Gürbüz Özel Tamer Kaya Demir").split(QLatin1Char(' '));
    for (int i = 0; i < 10000; ++i)
        makaleler.push_back({adlar[i % adlar.size()] + QLatin1Char(' ') + soyadlar[(i / 7) % soyadlar.size()],
                             QStringLiteral("Makale %1 Üzerine").arg(i), {}, QStringLiteral("Dergi %1").arg(i % 97),
                             QString::number(1950 + i % 70)});
    QTemporaryDir klasör;
    const QString stil = CslAtıf::BiçimYolu(QStringLiteral("isnad-dipnotlu"));
    const QString hedef = klasör.filePath(QStringLiteral("kaynakca.html"));
    const double biz = Süre(3, [&] {
        QFile::remove(hedef);
        CslAtıf::KaynakçaYaz(makaleler, stil, hedef);
    });
    // pandoc alone: the same items and document, from files.
    QJsonArray öğeler;
    for (size_t i = 0; i < makaleler.size(); ++i)
        öğeler.append(CslAtıf::Öğe(makaleler[i], QStringLiteral("m%1").arg(i + 1)));
    QFile json(klasör.filePath(QStringLiteral("ogeler.json"))), md(klasör.filePath(QStringLiteral("belge.md")));
    if (!json.open(QIODevice::WriteOnly) || !md.open(QIODevice::WriteOnly))
        return 1;
    json.write(QJsonDocument(öğeler).toJson(QJsonDocument::Compact));
    md.write(QStringLiteral("---\nnocite: '@*'\ntitle: Kaynakça\n---\n").toUtf8());
    json.close();
    md.close();
    const double eş = KomutSüresi(3, CslAtıf::Pandoc(),
                                  {QStringLiteral("--from=markdown"), QStringLiteral("--wrap=none"), QStringLiteral("--citeproc"),
                                   QStringLiteral("--bibliography=") + json.fileName(), QStringLiteral("--csl=") + stil,
                                   QStringLiteral("--to=html"), QStringLiteral("--standalone"),
                                   QStringLiteral("--output=") + klasör.filePath(QStringLiteral("es.html")), md.fileName()});
    tablo.push_back({QStringLiteral("kaynakça, 10.000 makale, ISNAD 2 (.html)"), biz, QStringLiteral("pandoc tek başına"), eş});
    TabloYaz(çıktı, tablo);
    return 0;
}

double DosyaMB(const QString &yol)
{
    return double(QFileInfo(yol).size()) / (1024.0 * 1024.0);
}

// Whole commands of the setup tool, each into a new folder, as a user runs
// them, beside the sqlite3 shell on the same rows: its CSV dump for an
// export, and for an import its .import of the CSV into a new database
// with an FTS5 trigram index of the bodies.
int AktarımVeYedek(int adet)
{
    const int tekrar = adet <= 10000 ? 3 : 1;
    const QString kur = QCoreApplication::applicationDirPath() + QStringLiteral("/dervana-kur");
    QTemporaryDir geçici(QDir::currentPath() + QStringLiteral("/aktarim-XXXXXX"));
    int sıra = 0;
    auto yeniKlasör = [&] {
        const QString k = geçici.filePath(QString::number(++sıra)) + QLatin1Char('/');
        QDir().mkpath(k);
        return k;
    };
    auto çalıştır = [&](const QStringList &arg) { KomutKoş(kur, arg); };
    std::vector<Satır> tablo;
    const QString kaynak = yeniKlasör();
    çalıştır({QStringLiteral("--yapay"), QString::number(adet), kaynak});
    const QString mde = kaynak + VeritabanıModülü::VeritabanıDosyası;
    const double cp = KomutSüresi(tekrar, QStringLiteral("cp"), {mde, geçici.filePath(QStringLiteral("kopya"))});
    const QString döküm = geçici.filePath(QStringLiteral("sqlite3.csv"));
    const double sqliteDökümü = KomutSüresi(tekrar, QStringLiteral("sqlite3"),
                                             {QStringLiteral("-csv"), QStringLiteral("-header"), mde, QStringLiteral(".output ") + döküm,
                                              QStringLiteral("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler")});
    const QString eş = geçici.filePath(QStringLiteral("es.db"));
    const QString csv = geçici.filePath(QStringLiteral("hepsi.csv"));
    // The collection as a user made it: an empty one, then the import.
    auto boşKoleksiyon = [&] {
        const QString hedef = yeniKlasör();
        çalıştır({hedef});
        return hedef;
    };
    const long boşBellek = KomutKoş(kur, {yeniKlasör()}).kb;
    for (const char *uzantı : {"csv", "bib", "ris"}) {
        const QString dosya = geçici.filePath(QStringLiteral("hepsi.") + QLatin1String(uzantı));
        const double dışa = KomutSüresi(tekrar, kur, {QStringLiteral("--disa-aktar"), dosya, kaynak});
        tablo.push_back({QStringLiteral("dışa aktarma, .%1 (%2 MB)").arg(QLatin1String(uzantı)).arg(DosyaMB(dosya), 0, 'f', 1), dışa,
                         QStringLiteral("sqlite3 -csv"), sqliteDökümü});
    }
    std::vector<double> eşSüreleri;
    for (int i = 0; i < tekrar; ++i) {
        QFile::remove(eş);
        eşSüreleri.push_back(
            KomutKoş(QStringLiteral("sqlite3"),
                     {eş, QStringLiteral("CREATE TABLE m(YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi)"),
                      QStringLiteral(".import --csv --skip 1 ") + csv + QStringLiteral(" m"),
                      QStringLiteral("CREATE VIRTUAL TABLE d USING fts5(MakaleMetni, content='m', tokenize='trigram');"
                                     " INSERT INTO d(d) VALUES('rebuild')")})
                .ms);
    }
    const double eşİçe = Ortanca(eşSüreleri);
    std::vector<Satır> bellekSatırları;
    for (const char *uzantı : {"csv", "bib", "ris"}) {
        const QString dosya = geçici.filePath(QStringLiteral("hepsi.") + QLatin1String(uzantı));
        std::vector<double> süreler, bellekler;
        for (int i = 0; i < tekrar; ++i) {
            QElapsedTimer t;
            t.start();
            const QString hedef = boşKoleksiyon();
            const Koşu k = KomutKoş(kur, {QStringLiteral("--ice-aktar"), dosya, hedef});
            süreler.push_back(t.nsecsElapsed() / 1e6);
            bellekler.push_back(double(k.kb));
        }
        tablo.push_back({QStringLiteral("içe aktarma, .%1, boş koleksiyona").arg(QLatin1String(uzantı)), Ortanca(süreler),
                         QStringLiteral("sqlite3 .import + FTS5 trigram"), eşİçe});
        bellekSatırları.push_back({QStringLiteral("içe aktarmanın en yüksek belleği, .%1 (MB)").arg(QLatin1String(uzantı)),
                                   Ortanca(bellekler) / 1024.0, QStringLiteral("boş koleksiyon açan dervana-kur (MB)"),
                                   double(boşBellek) / 1024.0});
    }
    tablo.insert(tablo.end(), bellekSatırları.begin(), bellekSatırları.end());
    // A backup when the packed copy is not there yet, and when it is.
    const std::atomic<bool> sürsün{false};
    std::vector<double> ilk, sonraki;
    QString yedek;
    for (int i = 0; i < tekrar; ++i) {
        QFile::remove(kaynak + VeritabanıModülü::SıkıştırılmışDosya);
        QDir(kaynak + Yedekler::KlasörAdı).removeRecursively();
        QElapsedTimer t;
        t.start();
        yedek = Yedekler::YedekAl(kaynak, QDate(2026, 1, 1), sürsün);
        ilk.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        Yedekler::YedekAl(kaynak, QDate(2026, 1, 2), sürsün);
        sonraki.push_back(t.nsecsElapsed() / 1e6);
    }
    tablo.push_back({QStringLiteral("yedek alma, kopya yokken (kopyayı yazar)"), Ortanca(ilk), QStringLiteral("cp"), cp});
    tablo.push_back({QStringLiteral("yedek alma, değişmemiş koleksiyon (yalnız denetim)"), Ortanca(sonraki), QStringLiteral("cp"), cp});
    tablo.push_back({QStringLiteral("yedek boyutu (MB)"), DosyaMB(yedek), QStringLiteral("Makale.mde (MB)"), DosyaMB(mde)});
    const double geriYükleme = KomutSüresi(tekrar, kur, {QStringLiteral("--geri-yukle"), yedek, kaynak});
    tablo.push_back({QStringLiteral("geri yükleme (açma, arama dizini, önceki hâlin yedeği, ad)"), geriYükleme, QStringLiteral("cp"), cp});
    QTextStream çıktı(stdout);
    TabloYaz(çıktı, tablo);
    return 0;
}

// A rare word: the longest word of the last article.
QString SeyrekSözcük(Veritabanı &vt)
{
    QString seyrek;
    auto k = vt.Bağlantı().Hazırla("SELECT MakaleMetni FROM Makaleler ORDER BY Kimlik DESC LIMIT 1");
    if (k.Adım())
        for (const QString &s : k.Metin(0).split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts))
            if (s.size() > seyrek.size())
                seyrek = s;
    return seyrek;
}

// The server's rows: each search beside the file's own and the FTS5 query,
// the lists the window reads first, and a save.
int SunucuSatırları(int tekrar, const QString &bağlantı, const QString &klasör)
{
    std::vector<Satır> tablo;
    Veritabanı vt(klasör + VeritabanıModülü::VeritabanıDosyası, Kimlikler{}.VeritabanıParolası);
    std::unique_ptr<SunucuDeposu> sunucu;
    try {
        sunucu = std::make_unique<SunucuDeposu>(bağlantı);
    } catch (const Hata &h) {
        if (h.Numara() != HataNumarası::TabloYok)
            throw;
        const double taşıma = Süre(1, [&] {
            SunucuDeposu(bağlantı, SunucuDeposu::Açılış::Boş).KoleksiyonuKur([&](const auto &ekle) {
                vt.HepsiniGez([&](const MakaleBaytları &m) { ekle(m.Metinler()); });
            });
        });
        tablo.push_back({QStringLiteral("sunucuya taşıma (bir kez)"), taşıma, {}, 0});
        sunucu = std::make_unique<SunucuDeposu>(bağlantı);
    }
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    const QString eşVeritabanı = klasör + QStringLiteral("es-fts5.db");
    const QString seyrek = SeyrekSözcük(vt);
    for (const auto &[ad, sözcük] : {std::pair{QStringLiteral("seçici sözcük"), seyrek}, std::pair{QStringLiteral("yaygın sözcük"), QStringLiteral("eleştiri")},
                                     std::pair{QStringLiteral("joker k?tap*lar"), QStringLiteral("k?tap*lar")}}) {
        int bulunan = 0, yerelde = 0;
        const double biz = Süre(tekrar, [&] { bulunan = int(sunucu->MetniİçerenMakaleler(sözcük).size()); });
        const double yerel = Süre(tekrar, [&] { yerelde = int(vt.MetniİçerenMakaleler(sözcük).size()); });
        const QString adı = QStringLiteral("sunucuda tümünde ara: %1 (%2 bulundu)").arg(ad).arg(bulunan);
        if (bulunan != yerelde)
            std::fprintf(stderr, "%s: sunucu %d, dosya %d\n", qPrintable(ad), bulunan, yerelde);
        tablo.push_back({adı, biz, QStringLiteral("dosyadaki arama"), yerel});
        if (!sqlite.isEmpty() && QFile::exists(eşVeritabanı)) {
            QString like = sözcük;
            like.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
            const QString sorgu = sözcük.contains(QLatin1Char('?')) ? QStringLiteral("SELECT rowid FROM t WHERE metin LIKE '%%1%'").arg(like)
                                                                    : QStringLiteral("SELECT rowid FROM t WHERE t MATCH '\"%1\"'").arg(sözcük);
            const double eş = KomutSüresi(tekrar, sqlite, {eşVeritabanı, sorgu});
            tablo.push_back({adı, biz, QStringLiteral("sqlite3 FTS5 trigram"), eş});
            // What the window asks for: the numbers in title order, a
            // title read when it is shown.
            std::optional<std::vector<qint64>> kimlikler;
            const double numaralar = Süre(tekrar, [&] { kimlikler = sunucu->MetniİçerenKimlikler(sözcük, {}); });
            if (kimlikler) {
                const QString pencere = QStringLiteral("sunucuda tümünde bul, pencerenin istediği numaralar: %1 (%2 bulundu)").arg(ad).arg(kimlikler->size());
                tablo.push_back({pencere, numaralar, QStringLiteral("sqlite3 FTS5 trigram"), eş});
                tablo.push_back({pencere, numaralar, QStringLiteral("dosyada numaralar"), Süre(tekrar, [&] { vt.MetniİçerenKimlikler(sözcük, {}); })});
            }
        }
    }
    QStringList yazarlar;
    const double yazarListesi = Süre(tekrar, [&] {
        yazarlar.clear();
        sunucu->YazarlarıGez([&](std::string_view y) { yazarlar << QString::fromUtf8(y.data(), qsizetype(y.size())); });
    });
    tablo.push_back({QStringLiteral("sunucuda yazar listesi (%1 yazar)").arg(yazarlar.size()), yazarListesi, QStringLiteral("dosyada"),
                     Süre(tekrar, [&] { vt.Yazarlar(); })});
    QString enÇok;
    {
        auto k = vt.Bağlantı().Hazırla("SELECT YazarAdi FROM Makaleler GROUP BY YazarAdi ORDER BY count(*) DESC LIMIT 1");
        if (k.Adım())
            enÇok = k.Metin(0);
    }
    QStringList başlıklar;
    const double başlıkListesi = Süre(tekrar, [&] { başlıklar = sunucu->YazarınBaşlıkları(enÇok); });
    tablo.push_back({QStringLiteral("sunucuda bir yazarın başlıkları (%1 başlık)").arg(başlıklar.size()), başlıkListesi, QStringLiteral("dosyada"),
                     Süre(tekrar, [&] { vt.YazarınBaşlıkları(enÇok); })});
    const auto açılan = sunucu->SürümüyleOku(başlıklar.value(0), enÇok);
    std::optional<MakaleDeposu::Sürümlü> son = açılan;
    const double kayıt = Süre(tekrar, [&] {
        Makale yeni = son->makale;
        yeni.MakaleMetni += QLatin1Char(' ');
        sunucu->SürümüyleGüncelle(*son, yeni, false);
        son->sürüm += 1;
        son->makale = yeni;
    });
    tablo.push_back({QStringLiteral("sunucuda bir makaleyi kaydetme (sürümüyle)"), kayıt, {}, 0});
    if (açılan)
        sunucu->SürümüyleGüncelle(*son, açılan->makale, false);
    QTextStream çıktı(stdout);
    TabloYaz(çıktı, tablo);
    return 0;
}

// The author list at the window: choosing the author with the most
// articles, and a key in "Yazar Bul".
void YazarSatırları(AnaForm *form, int tekrar, std::vector<Satır> &tablo)
{
    // The author with the most articles (the generator gives one 1,000).
    QString enÇok;
    {
        auto k = VeritabanıModülü::AçıkVeritabanı()->Bağlantı().Hazırla(
            "SELECT YazarAdi FROM Makaleler GROUP BY YazarAdi ORDER BY count(*) DESC LIMIT 1");
        if (k.Adım())
            enÇok = k.Metin(0);
    }
    const int sıra = form->YazarListesi->Bul(enÇok);
    std::vector<double> seçimler;
    for (int i = 0; i < tekrar; ++i) {
        form->YazarListesi->setCurrentRow(sıra == 0 ? 1 : 0);
        seçimler.push_back(Süre(1, [&] { form->YazarListesi->setCurrentRow(sıra); }));
    }
    tablo.push_back({QStringLiteral("yazar seçimi, ilk makaleye kadar (%1 makale)").arg(form->MakaleListesi->count()),
                     Ortanca(seçimler), {}, 0});
    const double tuş = Süre(tekrar, [&] {
        form->YazarBulKutusu->setText(QStringLiteral("Z"));
        form->YazarBulKutusu->setText(QStringLiteral("ZE"));
    }) / 2;
    tablo.push_back({QStringLiteral("yazar bulma tuşu (%1 yazar)").arg(form->YazarListesi->count()), tuş, {}, 0});
}

// The delete window: its opening, and what it adds to the process.
void SilPenceresiSatırları(AnaForm *form, int tekrar, std::vector<Satır> &tablo)
{
    std::vector<double> süreler;
    long ek = 0;
    for (int i = 0; i < tekrar; ++i) {
        const long önce = BellekKB();
        QElapsedTimer t;
        t.start();
        auto sil = std::make_unique<SilFormu>(form);
        sil->show();
        QCoreApplication::processEvents();
        süreler.push_back(t.nsecsElapsed() / 1e6);
        // What it holds once the whole list is in, read beside it or not.
        if (const int n = sil->MakaleListesi->count())
            sil->MakaleListesi->Metin(n - 1);
        ek = std::max(ek, BellekKB() - önce);
    }
    tablo.push_back({QStringLiteral("silme penceresi, açılış"), Ortanca(süreler), {}, 0});
    tablo.push_back({QStringLiteral("silme penceresi, eklediği bellek (MB)"), ek / 1024.0, {}, 0});
}

// The collection opened for a main window, with settings of its own.
void PencereİçinAç(const QTemporaryDir &ayarlar, const QString &klasör)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
    qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
    VeritabanıModülü::VeritabanınıAç(QDir(klasör).absolutePath() + QLatin1Char('/'), {});
    AyarDeposu::Yaz(AyarAnahtarı::TamEkran, QStringLiteral("0"));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    DervanaUygulaması uygulama(argc, argv);
    QStringList arg = uygulama.arguments().mid(1);
    if (arg.value(0) == QLatin1String("--bos-pencere")) {
        QMainWindow boş;
        boş.show();
        QCoreApplication::processEvents();
        std::printf("%ld\n", EnYüksekBellekKB());
        return 0;
    }
    if (arg.value(0) == QLatin1String("--pencere") || arg.value(0) == QLatin1String("--gorunene-kadar")) {
        // The program's own peak: the collection opened and the main window
        // showing its first article, nothing else in the process. Or a start
        // that says when its window shows, then goes on as the program does.
        const bool başlangıç = arg.value(0) == QLatin1String("--gorunene-kadar");
        QTemporaryDir ayarlar;
        PencereİçinAç(ayarlar, arg.value(1));
        {
            AnaForm form;
            // A start reads the authors beside the first drawing, as the
            // program's does; the peak memory is the window's with its list.
            form.Göster(başlangıç);
            QCoreApplication::processEvents();
            if (başlangıç) {
                std::printf("hazir\n");
                std::fflush(stdout);
                VeritabanıModülü::KopyayıBaşlat();
                VeritabanıModülü::KopyayıBekle();
            }
        }
        VeritabanıModülü::VeritabanınıKapat();
        if (!başlangıç)
            std::printf("%ld\n", EnYüksekBellekKB());
        return 0;
    }
    if (arg.value(0) == QLatin1String("--sonuclar")) {
        // "Tüm Makalelerde Bul" at the window (offscreen): from the button
        // to the filled list, and what the process holds before and after.
        QTemporaryDir ayarlar;
        PencereİçinAç(ayarlar, arg.value(2));
        {
            AnaForm form;
            form.Göster();
            QCoreApplication::processEvents();
            const long önce = BellekKB();
            std::vector<double> süreler;
            for (int i = 0; i < 5; ++i) {
                form.TemizleButonu_Click();
                form.BulKutusu->setText(arg.value(1));
                QCoreApplication::processEvents();
                QElapsedTimer t;
                t.start();
                form.TümündeBulButonu_Click();
                QCoreApplication::processEvents();
                süreler.push_back(t.nsecsElapsed() / 1e6);
            }
            // The first also reads the sample that plans the index's queries.
            const double ilk = süreler.front();
            std::printf("%d bulundu, %.1f ms (5 kezin ortancası, ilki %.1f), bellek %.1f MB önce, %.1f MB sonra (%.1f MB yığın)\n",
                        form.MakaleListesi->count(), Ortanca(süreler), ilk, önce / 1024.0, BellekKB() / 1024.0, BellekKB("RssAnon:") / 1024.0);
        }
        VeritabanıModülü::VeritabanınıKapat();
        return 0;
    }
    if (arg.value(0) == QLatin1String("--sil-penceresi") || arg.value(0) == QLatin1String("--pencere-satirlari")) {
        // The delete window's rows alone (and the author list's), for
        // collections too large for the whole table.
        QTemporaryDir ayarlar;
        PencereİçinAç(ayarlar, arg.value(1));
        std::vector<Satır> tablo;
        {
            auto form = std::make_unique<AnaForm>();
            form->Göster();
            QCoreApplication::processEvents();
            if (arg.value(0) == QLatin1String("--pencere-satirlari"))
                YazarSatırları(form.get(), 5, tablo);
            SilPenceresiSatırları(form.get(), 5, tablo);
        }
        VeritabanıModülü::VeritabanınıKapat();
        QTextStream çıktı(stdout);
        TabloYaz(çıktı, tablo);
        return 0;
    }
    if (arg.value(0) == QLatin1String("--sil-her")) {
        HerBiriniSil(QDir(arg.value(2)).absolutePath() + QLatin1Char('/'), arg.value(1).toInt());
        return 0;
    }
    if (arg.value(0) == QLatin1String("--sikistir")) {
        // The whole step, and the rewrite alone (after the measure of free room).
        QElapsedTimer t;
        t.start();
        qint64 baş = -1, son = -1;
        VeritabanıModülü::SıkıştırmaKancasıKur([&](const char *adım) {
            if (std::strcmp(adım, "başlıyor") == 0)
                baş = t.nsecsElapsed();
            if (std::strcmp(adım, "yerleştirildi") == 0)
                son = t.nsecsElapsed();
        });
        VeritabanıModülü::KapanıştaSıkıştır(QDir(arg.value(1)).absolutePath() + QLatin1Char('/'));
        // Then what came before the rewrite and after it.
        const double tümü = t.nsecsElapsed() / 1e6;
        std::printf("%.1f %.1f %.1f %.1f\n", tümü, baş >= 0 && son >= 0 ? (son - baş) / 1e6 : -1.0, baş / 1e6, son >= 0 ? tümü - son / 1e6 : -1.0);
        return 0;
    }
    if (arg.value(0) == QLatin1String("--dizin")) {
        // The index built behind the window, on a collection without one:
        // the opening, then the whole build.
        QElapsedTimer t;
        t.start();
        Veritabanı vt(QDir(arg.value(1)).filePath(VeritabanıModülü::VeritabanıDosyası), Kimlikler{}.VeritabanıParolası,
                      Veritabanı::DizinKuruluşu::Arkada);
        const double açılış = t.nsecsElapsed() / 1e6;
        vt.DiziniKurmayaBaşla();
        vt.DiziniBekle();
        std::printf("açılış %.1f ms, dizin %.1f ms\n", açılış, t.nsecsElapsed() / 1e6 - açılış);
        return 0;
    }
    if (arg.value(0) == QLatin1String("--ac")) {
        VeritabanıModülü::VeritabanınıAç(QDir(arg.value(1)).absolutePath() + QLatin1Char('/'), {});
        VeritabanıModülü::VeritabanınıKapat();
        return 0;
    }
    if (arg.value(0) == QLatin1String("--ara")) {
        // One search, repeated, for a profiler; the Turkish modes after the folder.
        VeritabanıModülü::VeritabanınıAç(QDir(arg.value(2)).absolutePath() + QLatin1Char('/'), {});
        const TürkçeSözcükler::Kip kip{arg.contains(QLatin1String("--turkce-harfsiz")), arg.contains(QLatin1String("--ekleriyle"))};
        const qsizetype kezYeri = arg.indexOf(QLatin1String("--kez"));
        const int kez = kezYeri > 0 ? std::max(1, arg.value(kezYeri + 1).toInt()) : 9;
        std::vector<double> süreler;
        qsizetype n = 0;
        for (int i = 0; i < kez; ++i) {
            QElapsedTimer t;
            t.start();
            n = qsizetype(OrtakDeğişkenlerModülü::Veritabanı_->MetniİçerenMakaleler(arg.value(1), kip).size());
            süreler.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%lld bulundu, ortanca %.1f ms (%d kez)\n", (long long)n, Ortanca(süreler), kez);
        VeritabanıModülü::VeritabanınıKapat();
        return 0;
    }
    if (arg.value(0) == QLatin1String("--atif"))
        return Atıflar(arg.value(1) == QLatin1String("--tekrar") ? arg.value(2).toInt() : 10);
    if (arg.value(0) == QLatin1String("--aktarim"))
        return AktarımVeYedek(arg.value(1).toInt());
    if (arg.value(0) == QLatin1String("--belgeler"))
        return Belgeler(QDir(arg.value(1)).absolutePath(), arg.value(2) == QLatin1String("--tekrar") ? arg.value(3).toInt() : 5);
    if (arg.value(0) == QLatin1String("--gorunum")) {
        const int kez = arg.value(1) == QLatin1String("--tekrar") ? arg.value(2).toInt() : 5;
        QTextStream çıktı(stdout);
        çıktı << QStringLiteral("| görünüm işlemi | Dervana (ms) |\n|---|---:|\n");
        çıktı << QStringLiteral("| Bul, tek paragrafta 2.000 bulunan (68 KB) | %1 |\n").arg(BulSüresi(TekParagraf(68000, 2000), QStringLiteral("kitap"), kez), 0, 'f', 1);
        çıktı << QStringLiteral("| Bul, tek paragrafta 20.000 bulunan (680 KB) | %1 |\n").arg(BulSüresi(TekParagraf(680000, 20000), QStringLiteral("kitap"), kez), 0, 'f', 1);
        çıktı << QStringLiteral("| satır sonu olmayan 400.000 karakterlik metni gösterme | %1 |\n").arg(GöstermeSüresi(TekParagraf(400000, 0), kez), 0, 'f', 1);
        çıktı << QStringLiteral("| satır sonu olmayan 2 MB metni gösterme | %1 |\n").arg(GöstermeSüresi(TekParagraf(2000000, 0), kez), 0, 'f', 1);
        çıktı << QStringLiteral("| satır sonu olmayan 50 MB metni gösterme | %1 |\n").arg(GöstermeSüresi(TekParagraf(50000000, 0), kez), 0, 'f', 1);
        return 0;
    }
    int tekrar = 5;
    if (arg.value(0) == QLatin1String("--tekrar")) {
        tekrar = arg.value(1).toInt();
        arg = arg.mid(2);
    }
    if (arg.value(0) == QLatin1String("--sunucu"))
        return SunucuSatırları(tekrar, arg.value(1), QDir(arg.value(2)).absolutePath() + QLatin1Char('/'));
    const bool yalnızBaşlangıçlar = arg.value(0) == QLatin1String("--baslangiclar");
    const bool yalnızAramalar = arg.value(0) == QLatin1String("--aramalar");
    // Everything but the starts and the closing, which copy the collection
    // a dozen times: for a collection whose starts were measured apart.
    const bool başlangıçsız = arg.value(0) == QLatin1String("--baslangicsiz");
    const bool yalnızKapanış = arg.value(0) == QLatin1String("--kapanis");
    if (yalnızBaşlangıçlar || yalnızAramalar || başlangıçsız || yalnızKapanış)
        arg = arg.mid(1);
    const QString klasör = QDir(arg.value(0)).absolutePath() + QLatin1Char('/');
    if (!QFile::exists(klasör + VeritabanıModülü::VeritabanıDosyası)) {
        std::fprintf(stderr, "kullanım: dervana-bench [--tekrar R] [--baslangiclar | --aramalar | --baslangicsiz | --kapanis] KLASÖR\n");
        return 2;
    }
    QTemporaryDir geçici;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, geçici.path());
    qputenv("XDG_CONFIG_HOME", geçici.path().toUtf8());
    const QString dosya = klasör + VeritabanıModülü::VeritabanıDosyası;
    std::vector<Satır> tablo;

    if (yalnızKapanış) {
        KapanışSatırları(klasör, tekrar, geçici, tablo, CpVeSync(dosya, tekrar, geçici));
        QTextStream çıktı(stdout);
        TabloYaz(çıktı, tablo);
        return 0;
    }
    double cp = 0;
    if (!yalnızAramalar && !başlangıçsız) {
        cp = BaşlangıçSatırları(klasör, tekrar, geçici, tablo);
    } else if (başlangıçsız) {
        cp = KomutSüresi(tekrar, QStringLiteral("cp"), {dosya, geçici.filePath(QStringLiteral("kopya"))});
        QFile::remove(geçici.filePath(QStringLiteral("kopya")));
    }
    if (yalnızBaşlangıçlar) {
        QTextStream çıktı(stdout);
        TabloYaz(çıktı, tablo);
        return 0;
    }

    VeritabanıModülü::VeritabanınıAç(klasör, {});
    Veritabanı &vt = *VeritabanıModülü::AçıkVeritabanı();
    const QStringList yazarlar = vt.Yazarlar();
    tablo.push_back({QStringLiteral("yazar listesi"), Süre(tekrar, [&] { vt.Yazarlar(); }), {}, 0});
    const QStringList başlıklar = vt.YazarınBaşlıkları(yazarlar.value(0));
    tablo.push_back({QStringLiteral("başlığa göre makale"), Süre(tekrar, [&] { vt.BaşlığaGöre(başlıklar.value(0)); }), {}, 0});

    // Every article as a file, for ripgrep.
    const QString dışa = geçici.filePath(QStringLiteral("metinler"));
    QDir().mkpath(dışa);
    {
        auto k = vt.Bağlantı().Hazırla("SELECT Kimlik, MakaleMetni FROM Makaleler");
        while (k.Adım()) {
            QFile f(dışa + QStringLiteral("/%1.txt").arg(k.Metin(0)));
            if (f.open(QIODevice::WriteOnly))
                f.write(k.Metin(1).toUtf8());
        }
    }
    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    // SQLite's own trigram index over the same bodies, made once beside the collection.
    const QString eşVeritabanı = klasör + QStringLiteral("es-fts5.db");
    if (!sqlite.isEmpty() && !QFile::exists(eşVeritabanı)) {
        QProcess p;
        p.start(sqlite, {eşVeritabanı + QStringLiteral(".yapiliyor"),
                         QStringLiteral("ATTACH '%1' AS m; CREATE VIRTUAL TABLE t USING fts5(baslik UNINDEXED, metin, tokenize='trigram');"
                                        " INSERT INTO t(rowid, baslik, metin) SELECT Kimlik, MakaleBasligi, MakaleMetni FROM m.Makaleler;").arg(dosya)});
        p.waitForFinished(-1);
        if (p.exitCode() == 0)
            QFile::rename(eşVeritabanı + QStringLiteral(".yapiliyor"), eşVeritabanı);
    }
    const std::pair<QString, QString> aramalar[] = {
        {QStringLiteral("seçici sözcük"), QStringLiteral("şiirsel")},   // replaced below by a rare word of the data
        {QStringLiteral("yaygın sözcük"), QStringLiteral("eleştiri")},
        {QStringLiteral("joker k?tap*lar"), QStringLiteral("k?tap*lar")}};
    const QString seyrek = SeyrekSözcük(vt);
    for (auto [ad, sözcük] : aramalar) {
        if (ad.startsWith(QStringLiteral("seçici")))
            sözcük = seyrek;
        const bool joker = sözcük.contains(QLatin1Char('?'));
        int bulunan = 0;
        // What the window asks for: titles with their authors, in title order.
        const double biz = Süre(tekrar, [&] { bulunan = int(vt.MetniİçerenMakaleler(sözcük).size()); });
        const QString adı = QStringLiteral("tümünde ara: %1 (%2 bulundu)").arg(ad).arg(bulunan);
        double eşFts = 0;
        if (!rg.isEmpty()) {
            const QStringList rgArg = joker ? QStringList{QStringLiteral("-i"), QStringLiteral("-l"), QStringLiteral("k.tap.*lar"), dışa}
                                            : QStringList{QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-l"), sözcük, dışa};
            tablo.push_back({adı, biz, QStringLiteral("rg"), KomutSüresi(tekrar, rg, rgArg)});
        }
        if (!sqlite.isEmpty() && QFile::exists(eşVeritabanı)) {
            QString like = sözcük;
            like.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
            const QString sorgu = joker ? QStringLiteral("SELECT rowid FROM t WHERE metin LIKE '%%1%'").arg(like)
                                        : QStringLiteral("SELECT rowid FROM t WHERE t MATCH '\"%1\"'").arg(sözcük);
            eşFts = KomutSüresi(tekrar, sqlite, {eşVeritabanı, sorgu});
            tablo.push_back({adı, biz, QStringLiteral("sqlite3 FTS5 trigram"), eşFts});
        }
        if (!sqlite.isEmpty()) {
            QString like = sözcük;
            like.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
            const QString sorgu = QStringLiteral("SELECT MakaleBasligi FROM Makaleler WHERE MakaleMetni LIKE '%%1%' "
                                                 "ORDER BY MakaleBasligi COLLATE BINARY").arg(like);
            tablo.push_back({adı, biz, QStringLiteral("sqlite3 LIKE"), KomutSüresi(tekrar, sqlite, {dosya, sorgu})});
        }
        // The Turkish modes, against the same FTS5 query and today's plain search.
        for (const auto &[kipAdı, kip] : {std::pair{"harfsiz", TürkçeSözcükler::Kip{true, false}},
                                          std::pair{"ekleriyle", TürkçeSözcükler::Kip{false, true}},
                                          std::pair{"harfsiz + ekleriyle", TürkçeSözcükler::Kip{true, true}}}) {
            int kipli = 0;
            const double süre = Süre(tekrar, [&] { kipli = int(vt.MetniİçerenMakaleler(sözcük, kip).size()); });
            const QString kipSatırı = QStringLiteral("tümünde ara, %1: %2 (%3 bulundu)").arg(QLatin1String(kipAdı), ad).arg(kipli);
            if (eşFts > 0)
                tablo.push_back({kipSatırı, süre, QStringLiteral("sqlite3 FTS5 trigram"), eşFts});
            tablo.push_back({kipSatırı, süre, QStringLiteral("düz arama"), biz});
        }
    }
    VeritabanıModülü::VeritabanınıKapat();
    if (yalnızAramalar) {
        QTextStream çıktı(stdout);
        TabloYaz(çıktı, tablo);
        return 0;
    }

    // The main window on the offscreen platform.
    AyarDeposu::Yaz(AyarAnahtarı::TamEkran, QStringLiteral("0"));
    AyarDeposu::Yaz(AyarAnahtarı::SonYazar, QStringLiteral("0"));
    VeritabanıModülü::VeritabanınıAç(klasör, {});
    std::unique_ptr<AnaForm> form;
    const double yükleme = Süre(1, [&] {
        form = std::make_unique<AnaForm>();
        form->Göster();
    });
    const double boşPencere = KomutSüresi(tekrar, QCoreApplication::applicationFilePath(), {QStringLiteral("--bos-pencere")});
    tablo.push_back({QStringLiteral("ana pencere, ilk makaleye kadar"), yükleme, QStringLiteral("boş Qt penceresi"), boşPencere});
    // A whole start in a new process: open, window, first article, and exit.
    const double başlangıç =
        KomutSüresi(tekrar, QCoreApplication::applicationFilePath(), {QStringLiteral("--pencere"), klasör});
    tablo.push_back({QStringLiteral("başlangıç, yeni süreçte (açılış + pencere + çıkış)"), başlangıç,
                     QStringLiteral("cp + boş pencere"), cp + boşPencere});
    YazarSatırları(form.get(), tekrar, tablo);
    {
        SilPenceresiSatırları(form.get(), tekrar, tablo);
    }
    form.reset();
    VeritabanıModülü::VeritabanınıKapat();

    QProcess boş;
    boş.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bos-pencere")});
    boş.waitForFinished(-1);
    const long boşBellek = boş.readAllStandardOutput().trimmed().toLong();

    {
        // Every file beside the collection, against the text it holds.
        qint64 metin = 0;
        {
            Veritabanı vt(dosya, Kimlikler{}.VeritabanıParolası);
            auto k = vt.Bağlantı().Hazırla(
                "SELECT sum(length(CAST(YazarAdi AS BLOB)) + length(CAST(MakaleBasligi AS BLOB)) + length(CAST(MakaleMetni AS BLOB))"
                " + length(CAST(YayimYeri AS BLOB)) + ifnull(length(CAST(YayimTarihi AS BLOB)), 0)) FROM Makaleler");
            k.Adım();
            metin = k.Tamsayı(0);
        }
        qint64 dosyalar = 0;
        for (const QString &ad : {VeritabanıModülü::VeritabanıDosyası, VeritabanıModülü::HesapDosyası, VeritabanıModülü::SıkıştırılmışDosya})
            dosyalar += QFileInfo(klasör + ad).size();
        tablo.push_back({QStringLiteral("disk (MB): Makale.mde + .zey + .md_ (.md_ %1 MB)").arg(QFileInfo(klasör + VeritabanıModülü::SıkıştırılmışDosya).size() / 1048576.0, 0, 'f', 1),
                         dosyalar / 1048576.0, QStringLiteral("metin (MB)"), metin / 1048576.0});
    }
    QTextStream çıktı(stdout);
    TabloYaz(çıktı, tablo);
    QProcess pencere;
    pencere.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--pencere"), klasör});
    pencere.waitForFinished(-1);
    const long pencereBellek = pencere.readAllStandardOutput().trimmed().toLong();
    çıktı << QStringLiteral("| en yüksek bellek, ana pencere (MB) | %1 | boş Qt penceresi | %2 | %3 |\n")
                 .arg(pencereBellek / 1024.0, 0, 'f', 1)
                 .arg(boşBellek / 1024.0, 0, 'f', 1)
                 .arg(boşBellek > 0 ? QString::number(double(pencereBellek) / boşBellek, 'f', 2) : QStringLiteral("-"));
    return 0;
}
