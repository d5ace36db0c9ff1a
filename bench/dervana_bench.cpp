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
//   dervana-bench --uyum N                  N records of each kind other programs export:
//                                           how many come in and agree with pandoc's reading
//   dervana-bench [--tekrar R] --sunucu BAĞLANTI KLASÖR
//                                           the collection on a PostgreSQL server (moved there
//                                           first when the database is empty) beside the file
#include "articles/SilFormu.h"
#include "accounts/Kimlikler.h"
#include "controls/ListeKutusu.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "search/AramaModulu.h"
#include "startup/DervanaUygulamasi.h"
#include "config/AyarDeposu.h"
#include "citations/CslAtif.h"
#include "search/TurkceSozcukler.h"
#include "serverstore/SunucuDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/Yedekler.h"
#include "text/BelgeOkuyucu.h"
#include "text/MetinDosyasi.h"
#include "text/RtfOkuyucu.h"
#include "text/RtfYazici.h"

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

int KayitUyumu(int adet);   // kayit_uyumu.cpp
int CopVeYinelenenler(const QString &klasor, int tekrar);   // cop_ve_yinelenenler.cpp

namespace {

double Ortanca(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Sure(int tekrar, const std::function<void()> &is)
{
    std::vector<double> olcumler;
    for (int i = 0; i < tekrar; ++i) {
        QElapsedTimer t;
        t.start();
        is();
        olcumler.push_back(t.nsecsElapsed() / 1e6);
    }
    return Ortanca(olcumler);
}

// One run of a command, its output thrown away: how long it took and its
// own peak memory (the kernel's account of that child alone).
struct Kosu {
    double ms = 0;
    long kb = 0;
};
Kosu KomutKos(const QString &program, const QStringList &arg)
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
    Kosu k;
    if (posix_spawnp(&pid, argv[0], &eylemler, nullptr, argv.data(), environ) == 0) {
        int durum = 0;
        rusage kullanim{};
        wait4(pid, &durum, 0, &kullanim);
        k = {t.nsecsElapsed() / 1e6, kullanim.ru_maxrss};
    }
    posix_spawn_file_actions_destroy(&eylemler);
    return k;
}

double KomutSuresi(int tekrar, const QString &program, const QStringList &arg)
{
    std::vector<double> sureler;
    for (int i = 0; i < tekrar; ++i)
        sureler.push_back(KomutKos(program, arg).ms);
    return Ortanca(sureler);
}

// The process's own high-water mark; unlike ru_maxrss it does not carry
// over from the parent across exec.
long EnYuksekBellekKB()
{
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satir : durum.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

long BellekKB(const QByteArray &alan = "VmRSS:")
{
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satir : durum.readAll().split('\n'))
        if (satir.startsWith(alan))
            return satir.mid(alan.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// A start in a new process, timed until it says its window shows; the
// process then goes on to its copy and its close, untimed.
double GorunmeSuresi(const QString &klasor)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gorunene-kadar"), klasor});
    double sure = -1;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
        if (p.canReadLine() || p.waitForReadyRead(50)) {
            if (p.readLine().startsWith("hazir") && sure < 0)
                sure = t.nsecsElapsed() / 1e6;
        }
    }
    p.waitForFinished(-1);
    return sure;
}

void KlasoruKopyala(const QString &kaynak, const QString &hedef)
{
    QDir(hedef).removeRecursively();
    QDir().mkpath(hedef);
    for (const QString &ad : {VeritabaniModulu::VeritabaniDosyasi, VeritabaniModulu::HesapDosyasi, VeritabaniModulu::SikistirilmisDosya})
        QFile::copy(kaynak + ad, hedef + ad);
    // The copy is as new as the collection, as the program left it.
    QFile(hedef + VeritabaniModulu::SikistirilmisDosya).setFileTime(
        QFileInfo(kaynak + VeritabaniModulu::VeritabaniDosyasi).lastModified(), QFileDevice::FileModificationTime);
}

// Deletes every n-th article (by title order), the way the delete window does.
void HerBiriniSil(const QString &klasor, int n)
{
    Veritabani vt(klasor + VeritabaniModulu::VeritabaniDosyasi, Kimlikler{}.VeritabaniParolasi);
    vt.Baglanti().Calistir("PRAGMA synchronous=OFF");
    const std::vector<YazarVeBaslik> b = vt.BasliklarVeYazarlar();
    for (size_t i = 0; i < b.size(); i += size_t(n))
        vt.BasligaGoreSil(b[i].baslik, b[i].yazar);
}

struct Satir {
    QString islem;
    double biz;
    QString es;
    double esSure;
};

// One paragraph of `boy` characters where `bulunacak` words are "kitap".
QString TekParagraf(qsizetype boy, int bulunacak)
{
    const QString dolgu = QStringLiteral("Uzun bir paragrafın sözcükleri arasında yol alıyoruz ");
    QString metin;
    metin.reserve(boy + 16);
    const qsizetype aralik = bulunacak > 0 ? boy / bulunacak : boy;
    int konan = 0;
    while (metin.size() < boy) {
        if (konan < bulunacak && metin.size() >= konan * aralik) {
            metin += QStringLiteral("kitap ");
            ++konan;
        } else {
            metin += dolgu.left(qMin<qsizetype>(dolgu.size(), aralik));
        }
    }
    return metin;
}

// The view as Bul leaves it: the text shown, every hit painted, the
// caret at the last, everything laid out and painted once.
double BulSuresi(const QString &metin, const QString &sozcuk, int tekrar)
{
    ZenginMetinKutusu gorunum;
    gorunum.UzunParagraflariBolAyarla(true);   // as the main window's view
    gorunum.resize(900, 700);
    gorunum.show();
    gorunum.TextAyarla(metin);
    QCoreApplication::processEvents();
    return Sure(tekrar, [&] {
        const AramaModulu::Yerler yerler = AramaModulu::SozcukYerleri(gorunum.Text(), sozcuk);
        gorunum.Boya(yerler, 255, true);
        gorunum.SelStartAyarla(yerler.empty() ? 0 : int(yerler.back().first));
        gorunum.repaint();
    });
}

// A body put into the view until it is painted.
double GostermeSuresi(const QString &metin, int tekrar)
{
    ZenginMetinKutusu gorunum;
    gorunum.UzunParagraflariBolAyarla(true);
    gorunum.resize(900, 700);
    gorunum.show();
    QCoreApplication::processEvents();
    return Sure(tekrar, [&] {
        gorunum.TextAyarla(QString());
        gorunum.TextAyarla(metin);
        gorunum.repaint();
    });
}

// A 100-page article: about 3,000 characters a page, paragraphs of a few
// lines, Turkish letters throughout.
QString YuzSayfa()
{
    const QString cumle = QStringLiteral("Kıyıdaki küçük kitapçının vitrininde yıllardır yer değiştirmeyen üç kitap durur. ");
    QString metin;
    for (int p = 0; p < 600; ++p) {
        for (int c = 0; c < 6; ++c)
            metin += cumle;
        metin += QLatin1Char('\n');
    }
    return metin;
}

QString XmlKacir(QString s)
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
int Belgeler(const QString &klasor, int tekrar)
{
    QDir().mkpath(klasor);
    const QDir k(klasor);
    const QString metin = YuzSayfa();
    if (!QFile::exists(k.filePath(QStringLiteral("belge.odt")))) {
        DosyaYaz(k.filePath(QStringLiteral("belge.txt")), metin.toUtf8());
        RtfBelge rtf;
        rtf.parcalar.push_back({metin, RtfBicim{}});
        DosyaYaz(k.filePath(QStringLiteral("belge.rtf")), RtfYazici::Yaz(rtf));
        QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
        QString fodt = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>");
        for (const QString &p : metin.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            html += QStringLiteral("<p>") + XmlKacir(p) + QStringLiteral("</p>\n");
            fodt += QStringLiteral("<text:p>") + XmlKacir(p) + QStringLiteral("</text:p>");
        }
        DosyaYaz(k.filePath(QStringLiteral("belge.html")), (html + QStringLiteral("</body></html>\n")).toUtf8());
        DosyaYaz(k.filePath(QStringLiteral("belge.fodt")), (fodt + QStringLiteral("</office:text></office:body></office:document>")).toUtf8());
        for (const char *tur : {"pdf", "docx", "doc", "odt"}) {
            QProcess p;
            p.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + k.filePath(QStringLiteral("profil")),
                                               QStringLiteral("--convert-to"), QString::fromLatin1(tur), QStringLiteral("--outdir"), klasor,
                                               k.filePath(QStringLiteral("belge.fodt"))});
            p.waitForFinished(-1);
        }
    }
    auto oku = [&](const char *ad) { QFile f(k.filePath(QString::fromLatin1(ad))); f.open(QIODevice::ReadOnly); return f.readAll(); };
    const QByteArray txt = oku("belge.txt"), rtf = oku("belge.rtf"), pdf = oku("belge.pdf"), html = oku("belge.html");
    auto libreoffice = [&](const char *ad) {
        return KomutSuresi(tekrar, QStringLiteral("soffice"),
                           {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + k.filePath(QStringLiteral("profil")),
                            QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                            k.filePath(QStringLiteral("cikti")), k.filePath(QString::fromLatin1(ad))});
    };
    std::vector<Satir> satirlar;
    satirlar.push_back({QStringLiteral("metin (.txt), 100 sayfa"), Sure(tekrar, [&] { MetinDosyasi::Coz(txt); }), QStringLiteral("LibreOffice"), libreoffice("belge.txt")});
    satirlar.push_back({QStringLiteral("zengin metin (.rtf), 100 sayfa"), Sure(tekrar, [&] { RtfOkuyucu::Oku(rtf); }), QStringLiteral("LibreOffice"), libreoffice("belge.rtf")});
    satirlar.push_back({QStringLiteral("PDF, 100 sayfa"), Sure(tekrar, [&] { BelgeOkuyucu::PdfMetni(pdf); }), QStringLiteral("pdftotext"),
                        KomutSuresi(tekrar, QStringLiteral("pdftotext"), {k.filePath(QStringLiteral("belge.pdf")), k.filePath(QStringLiteral("cikti.txt"))})});
    satirlar.push_back({QStringLiteral("web sayfası (.html), 100 sayfa"), Sure(tekrar, [&] { BelgeOkuyucu::HtmlMetni(html); }), QStringLiteral("LibreOffice"), libreoffice("belge.html")});
    for (const char *tur : {"docx", "doc", "odt"}) {
        const QString ad = QStringLiteral("belge.") + QString::fromLatin1(tur);
        satirlar.push_back({QStringLiteral("%1, 100 sayfa (LibreOffice ile)").arg(QString::fromLatin1(tur)),
                            Sure(tekrar, [&] { BelgeOkuyucu::OfisMetni(k.filePath(ad)); }), QStringLiteral("LibreOffice"), libreoffice(ad.toLatin1().constData())});
    }
    QTextStream cikti(stdout);
    cikti << QStringLiteral("| belge türü | Dervana (ms) | eş | eş (ms) | oran |\n|---|---:|---|---:|---:|\n");
    for (const Satir &s : satirlar)
        cikti << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n").arg(s.islem).arg(s.biz, 0, 'f', 1).arg(s.es).arg(s.esSure, 0, 'f', 1).arg(s.biz / s.esSure, 0, 'f', 2);
    return 0;
}

// The starts and the closing's rewrite, beside cp of the file. Returns that cp.
// The closing's rewrite after a tenth was deleted, against cp and sync
// of the file.
void KapanisSatirlari(const QString &klasor, int tekrar, const QTemporaryDir &gecici, std::vector<Satir> &tablo, double cpSync)
{
    const QString degisen = gecici.filePath(QStringLiteral("degisen")) + QLatin1Char('/');
    std::vector<double> tumu, yazma;
    for (int i = 0; i < std::min(tekrar, 3); ++i) {
        KlasoruKopyala(klasor, degisen);
        HerBiriniSil(degisen, 10);
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sikistir"), degisen});
        p.waitForFinished(-1);
        const QList<QByteArray> s = p.readAllStandardOutput().trimmed().split(' ');
        tumu.push_back(s.value(0).toDouble());
        yazma.push_back(s.value(1).toDouble());
    }
    tablo.push_back({QStringLiteral("kapanışta yeniden yazma (VACUUM INTO, diske yazma, ad), yüzde 10 silinmişken (%1 kez)").arg(yazma.size()),
                     Ortanca(yazma), QStringLiteral("cp + sync"), cpSync});
    tablo.push_back({QStringLiteral("kapanışın bütün adımı: boş yerin ölçümü ve yeniden yazma (%1 kez)").arg(tumu.size()),
                     Ortanca(tumu), QStringLiteral("cp + sync"), cpSync});
    QDir(degisen).removeRecursively();
}

// The rewrite's peer: cp of the file, then sync of the copy, as the
// rewrite waits for the disk.
double CpVeSync(const QString &dosya, int tekrar, const QTemporaryDir &gecici)
{
    const double sure = KomutSuresi(tekrar, QStringLiteral("sh"),
                                    {QStringLiteral("-c"), QStringLiteral("cp \"$0\" \"$1\" && sync \"$1\""), dosya, gecici.filePath(QStringLiteral("kopya"))});
    QFile::remove(gecici.filePath(QStringLiteral("kopya")));
    return sure;
}

double BaslangicSatirlari(const QString &klasor, int tekrar, const QTemporaryDir &gecici, std::vector<Satir> &tablo)
{
    const QString dosya = klasor + VeritabaniModulu::VeritabaniDosyasi;
    // The program's own copy beside the collection, as a start leaves it.
    GorunmeSuresi(klasor);
    const double cp = KomutSuresi(tekrar, QStringLiteral("cp"), {dosya, gecici.filePath(QStringLiteral("kopya"))});
    QFile::remove(gecici.filePath(QStringLiteral("kopya")));
    const double cpSync = CpVeSync(dosya, tekrar, gecici);

    // Starts, each in a new process, timed until the window shows: the
    // collection unchanged since the last run, and after each kind of change.
    const QString degisen = gecici.filePath(QStringLiteral("degisen")) + QLatin1Char('/');
    std::vector<double> degismemis;
    for (int i = 0; i < tekrar; ++i)
        degismemis.push_back(GorunmeSuresi(klasor));
    const double yalin = Ortanca(degismemis);
    tablo.push_back({QStringLiteral("başlangıç, pencere görünene kadar (yeni süreçte)"), yalin, QStringLiteral("cp"), cp});
    const std::pair<QString, int> degisiklikler[] = {
        {QStringLiteral("bir makale eklenmişken"), 0}, {QStringLiteral("yüzde 1 silinmişken"), 100}, {QStringLiteral("yüzde 10 silinmişken"), 10}};
    for (const auto &[ad, her] : degisiklikler) {
        std::vector<double> sureler;
        for (int i = 0; i < std::min(tekrar, 3); ++i) {
            KlasoruKopyala(klasor, degisen);
            if (her == 0) {
                Veritabani vt(degisen + VeritabaniModulu::VeritabaniDosyasi, Kimlikler{}.VeritabaniParolasi);
                vt.Ekle(Makale{QStringLiteral("Ölçüm Yazarı"), QStringLiteral("ÖLÇÜM"), QStringLiteral("Kısa bir gövde."), QStringLiteral("Ankara"), {}});
            } else {
                HerBiriniSil(degisen, her);
            }
            sureler.push_back(GorunmeSuresi(degisen));
        }
        tablo.push_back({QStringLiteral("başlangıç, %1, pencere görünene kadar (%2 kez)").arg(ad).arg(sureler.size()),
                         Ortanca(sureler), QStringLiteral("değişmemiş başlangıç"), yalin});
    }
    KapanisSatirlari(klasor, tekrar, gecici, tablo, cpSync);
    QDir(degisen).removeRecursively();
    return cp;
}

void TabloYaz(QTextStream &cikti, const std::vector<Satir> &tablo)
{
    cikti << QStringLiteral("| işlem | Dervana (ms) | eş | eş (ms) | oran |\n|---|---:|---|---:|---:|\n");
    for (const Satir &s : tablo) {
        cikti << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                     .arg(s.islem)
                     .arg(s.biz, 0, 'f', 1)
                     .arg(s.es.isEmpty() ? QStringLiteral("-") : s.es)
                     .arg(s.es.isEmpty() ? QStringLiteral("-") : QString::number(s.esSure, 'f', 1))
                     .arg(s.es.isEmpty() || s.esSure <= 0 ? QStringLiteral("-") : QString::number(s.biz / s.esSure, 'f', 2));
    }
}

// Citations in CSL styles: one article in each of the seven styles (the
// window renders on a choice), and a bibliography of 10,000 articles
// beside pandoc alone on the same items.
int Atiflar(int tekrar)
{
    QTextStream cikti(stdout);
    std::vector<Satir> tablo;
    if (CslAtif::Pandoc().isEmpty() || CslAtif::OnerilenBicimler().empty()) {
        std::fprintf(stderr, "pandoc ya da CSL biçimleri kurulu değil\n");
        return 1;
    }
    const Makale bir{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Osmanlı'da Matbaa ve Kitap"), {}, QStringLiteral("Tarih Dergisi"),
                     QStringLiteral("01.02.2003")};
    for (const CslAtif::Bicim &b : CslAtif::OnerilenBicimler())
        tablo.push_back({QStringLiteral("atıf penceresi: %1 (%2 kez ortanca)").arg(b.ad).arg(tekrar),
                         Sure(tekrar, [&] { CslAtif::Olustur(bir, b.dosya); }), {}, 0});
    std::vector<Makale> makaleler;
    const QStringList adlar = QStringLiteral("Ayşe Mehmet Çağrı Zeynep Oğuz Şule İsmet Ülkü").split(QLatin1Char(' '));
    const QStringList soyadlar = QStringLiteral("Yılmaz Öztürk Işık Güneş Atay Gürbüz Özel Tamer Kaya Demir").split(QLatin1Char(' '));
    for (int i = 0; i < 10000; ++i)
        makaleler.push_back({adlar[i % adlar.size()] + QLatin1Char(' ') + soyadlar[(i / 7) % soyadlar.size()],
                             QStringLiteral("Makale %1 Üzerine").arg(i), {}, QStringLiteral("Dergi %1").arg(i % 97),
                             QString::number(1950 + i % 70)});
    QTemporaryDir klasor;
    const QString stil = CslAtif::BicimYolu(QStringLiteral("isnad-dipnotlu"));
    const QString hedef = klasor.filePath(QStringLiteral("kaynakca.html"));
    const double biz = Sure(3, [&] {
        QFile::remove(hedef);
        CslAtif::KaynakcaYaz(makaleler, stil, hedef);
    });
    // pandoc alone: the same items and document, from files.
    QJsonArray ogeler;
    for (size_t i = 0; i < makaleler.size(); ++i)
        ogeler.append(CslAtif::Oge(makaleler[i], QStringLiteral("m%1").arg(i + 1)));
    QFile json(klasor.filePath(QStringLiteral("ogeler.json"))), md(klasor.filePath(QStringLiteral("belge.md")));
    if (!json.open(QIODevice::WriteOnly) || !md.open(QIODevice::WriteOnly))
        return 1;
    json.write(QJsonDocument(ogeler).toJson(QJsonDocument::Compact));
    md.write(QStringLiteral("---\nnocite: '@*'\ntitle: Kaynakça\n---\n").toUtf8());
    json.close();
    md.close();
    const double es = KomutSuresi(3, CslAtif::Pandoc(),
                                  {QStringLiteral("--from=markdown"), QStringLiteral("--wrap=none"), QStringLiteral("--citeproc"),
                                   QStringLiteral("--bibliography=") + json.fileName(), QStringLiteral("--csl=") + stil,
                                   QStringLiteral("--to=html"), QStringLiteral("--standalone"),
                                   QStringLiteral("--output=") + klasor.filePath(QStringLiteral("es.html")), md.fileName()});
    tablo.push_back({QStringLiteral("kaynakça, 10.000 makale, ISNAD 2 (.html)"), biz, QStringLiteral("pandoc tek başına"), es});
    TabloYaz(cikti, tablo);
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
int AktarimVeYedek(int adet)
{
    const int tekrar = adet <= 10000 ? 3 : 1;
    const QString kur = QCoreApplication::applicationDirPath() + QStringLiteral("/dervana-kur");
    QTemporaryDir gecici(QDir::currentPath() + QStringLiteral("/aktarim-XXXXXX"));
    int sira = 0;
    auto yeniKlasor = [&] {
        const QString k = gecici.filePath(QString::number(++sira)) + QLatin1Char('/');
        QDir().mkpath(k);
        return k;
    };
    auto calistir = [&](const QStringList &arg) { KomutKos(kur, arg); };
    std::vector<Satir> tablo;
    const QString kaynak = yeniKlasor();
    calistir({QStringLiteral("--yapay"), QString::number(adet), kaynak});
    const QString mde = kaynak + VeritabaniModulu::VeritabaniDosyasi;
    const double cp = KomutSuresi(tekrar, QStringLiteral("cp"), {mde, gecici.filePath(QStringLiteral("kopya"))});
    const QString dokum = gecici.filePath(QStringLiteral("sqlite3.csv"));
    const double sqliteDokumu = KomutSuresi(tekrar, QStringLiteral("sqlite3"),
                                             {QStringLiteral("-csv"), QStringLiteral("-header"), mde, QStringLiteral(".output ") + dokum,
                                              QStringLiteral("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Makaleler")});
    const QString es = gecici.filePath(QStringLiteral("es.db"));
    const QString csv = gecici.filePath(QStringLiteral("hepsi.csv"));
    // The collection as a user made it: an empty one, then the import.
    auto bosKoleksiyon = [&] {
        const QString hedef = yeniKlasor();
        calistir({hedef});
        return hedef;
    };
    const long bosBellek = KomutKos(kur, {yeniKlasor()}).kb;
    for (const char *uzanti : {"csv", "bib", "ris", "json"}) {
        const QString dosya = gecici.filePath(QStringLiteral("hepsi.") + QLatin1String(uzanti));
        const double disa = KomutSuresi(tekrar, kur, {QStringLiteral("--disa-aktar"), dosya, kaynak});
        tablo.push_back({QStringLiteral("dışa aktarma, .%1 (%2 MB)").arg(QLatin1String(uzanti)).arg(DosyaMB(dosya), 0, 'f', 1), disa,
                         QStringLiteral("sqlite3 -csv"), sqliteDokumu});
    }
    std::vector<double> esSureleri;
    for (int i = 0; i < tekrar; ++i) {
        QFile::remove(es);
        esSureleri.push_back(
            KomutKos(QStringLiteral("sqlite3"),
                     // The table from the header: every column the export writes.
                     {es, QStringLiteral(".import --csv ") + csv + QStringLiteral(" m"),
                      QStringLiteral("CREATE VIRTUAL TABLE d USING fts5(MakaleMetni, content='m', tokenize='trigram');"
                                     " INSERT INTO d(d) VALUES('rebuild')")})
                .ms);
    }
    const double esIce = Ortanca(esSureleri);
    std::vector<Satir> bellekSatirlari;
    for (const char *uzanti : {"csv", "bib", "ris", "json"}) {
        const QString dosya = gecici.filePath(QStringLiteral("hepsi.") + QLatin1String(uzanti));
        std::vector<double> sureler, bellekler;
        for (int i = 0; i < tekrar; ++i) {
            QElapsedTimer t;
            t.start();
            const QString hedef = bosKoleksiyon();
            const Kosu k = KomutKos(kur, {QStringLiteral("--ice-aktar"), dosya, hedef});
            sureler.push_back(t.nsecsElapsed() / 1e6);
            bellekler.push_back(double(k.kb));
        }
        tablo.push_back({QStringLiteral("içe aktarma, .%1, boş koleksiyona").arg(QLatin1String(uzanti)), Ortanca(sureler),
                         QStringLiteral("sqlite3 .import + FTS5 trigram"), esIce});
        bellekSatirlari.push_back({QStringLiteral("içe aktarmanın en yüksek belleği, .%1 (MB)").arg(QLatin1String(uzanti)),
                                   Ortanca(bellekler) / 1024.0, QStringLiteral("boş koleksiyon açan dervana-kur (MB)"),
                                   double(bosBellek) / 1024.0});
    }
    tablo.insert(tablo.end(), bellekSatirlari.begin(), bellekSatirlari.end());
    // A backup when the packed copy is not there yet, and when it is.
    const std::atomic<bool> sursun{false};
    std::vector<double> ilk, sonraki;
    QString yedek;
    for (int i = 0; i < tekrar; ++i) {
        QFile::remove(kaynak + VeritabaniModulu::SikistirilmisDosya);
        QDir(kaynak + Yedekler::KlasorAdi).removeRecursively();
        QElapsedTimer t;
        t.start();
        yedek = Yedekler::YedekAl(kaynak, QDate(2026, 1, 1), sursun);
        ilk.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        Yedekler::YedekAl(kaynak, QDate(2026, 1, 2), sursun);
        sonraki.push_back(t.nsecsElapsed() / 1e6);
    }
    tablo.push_back({QStringLiteral("yedek alma, kopya yokken (kopyayı yazar)"), Ortanca(ilk), QStringLiteral("cp"), cp});
    tablo.push_back({QStringLiteral("yedek alma, değişmemiş koleksiyon (yalnız denetim)"), Ortanca(sonraki), QStringLiteral("cp"), cp});
    tablo.push_back({QStringLiteral("yedek boyutu (MB)"), DosyaMB(yedek), QStringLiteral("Makale.mde (MB)"), DosyaMB(mde)});
    const double geriYukleme = KomutSuresi(tekrar, kur, {QStringLiteral("--geri-yukle"), yedek, kaynak});
    tablo.push_back({QStringLiteral("geri yükleme (açma, arama dizini, önceki hâlin yedeği, ad)"), geriYukleme, QStringLiteral("cp"), cp});
    QTextStream cikti(stdout);
    TabloYaz(cikti, tablo);
    return 0;
}

// A rare word: the longest word of the last article.
QString SeyrekSozcuk(Veritabani &vt)
{
    QString seyrek;
    auto k = vt.Baglanti().Hazirla("SELECT MakaleMetni FROM Makaleler ORDER BY Kimlik DESC LIMIT 1");
    if (k.Adim())
        for (const QString &s : k.Metin(0).split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts))
            if (s.size() > seyrek.size())
                seyrek = s;
    return seyrek;
}

// The server's rows: each search beside the file's own and the FTS5 query,
// the lists the window reads first, and a save.
int SunucuSatirlari(int tekrar, const QString &baglanti, const QString &klasor)
{
    std::vector<Satir> tablo;
    Veritabani vt(klasor + VeritabaniModulu::VeritabaniDosyasi, Kimlikler{}.VeritabaniParolasi);
    std::unique_ptr<SunucuDeposu> sunucu;
    try {
        sunucu = std::make_unique<SunucuDeposu>(baglanti);
    } catch (const Hata &h) {
        if (h.Numara() != HataNumarasi::TabloYok)
            throw;
        const double tasima = Sure(1, [&] {
            SunucuDeposu(baglanti, SunucuDeposu::Acilis::Bos).KoleksiyonuKur([&](const auto &ekle) {
                vt.HepsiniGez([&](const MakaleBaytlari &m) { ekle(m.Metinler()); });
            });
        });
        tablo.push_back({QStringLiteral("sunucuya taşıma (bir kez)"), tasima, {}, 0});
        sunucu = std::make_unique<SunucuDeposu>(baglanti);
    }
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    const QString esVeritabani = klasor + QStringLiteral("es-fts5.db");
    const QString seyrek = SeyrekSozcuk(vt);
    for (const auto &[ad, sozcuk] : {std::pair{QStringLiteral("seçici sözcük"), seyrek}, std::pair{QStringLiteral("yaygın sözcük"), QStringLiteral("eleştiri")},
                                     std::pair{QStringLiteral("joker k?tap*lar"), QStringLiteral("k?tap*lar")}}) {
        int bulunan = 0, yerelde = 0;
        const double biz = Sure(tekrar, [&] { bulunan = int(sunucu->MetniIcerenMakaleler(sozcuk).size()); });
        const double yerel = Sure(tekrar, [&] { yerelde = int(vt.MetniIcerenMakaleler(sozcuk).size()); });
        const QString adi = QStringLiteral("sunucuda tümünde ara: %1 (%2 bulundu)").arg(ad).arg(bulunan);
        if (bulunan != yerelde)
            std::fprintf(stderr, "%s: sunucu %d, dosya %d\n", qPrintable(ad), bulunan, yerelde);
        tablo.push_back({adi, biz, QStringLiteral("dosyadaki arama"), yerel});
        if (!sqlite.isEmpty() && QFile::exists(esVeritabani)) {
            QString like = sozcuk;
            like.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
            const QString sorgu = sozcuk.contains(QLatin1Char('?')) ? QStringLiteral("SELECT rowid FROM t WHERE metin LIKE '%%1%'").arg(like)
                                                                    : QStringLiteral("SELECT rowid FROM t WHERE t MATCH '\"%1\"'").arg(sozcuk);
            const double es = KomutSuresi(tekrar, sqlite, {esVeritabani, sorgu});
            tablo.push_back({adi, biz, QStringLiteral("sqlite3 FTS5 trigram"), es});
            // What the window asks for: the numbers in title order, a
            // title read when it is shown.
            std::optional<std::vector<qint64>> kimlikler;
            const double numaralar = Sure(tekrar, [&] { kimlikler = sunucu->MetniIcerenKimlikler(sozcuk, {}); });
            if (kimlikler) {
                const QString pencere = QStringLiteral("sunucuda tümünde bul, pencerenin istediği numaralar: %1 (%2 bulundu)").arg(ad).arg(kimlikler->size());
                tablo.push_back({pencere, numaralar, QStringLiteral("sqlite3 FTS5 trigram"), es});
                tablo.push_back({pencere, numaralar, QStringLiteral("dosyada numaralar"), Sure(tekrar, [&] { vt.MetniIcerenKimlikler(sozcuk, {}); })});
            }
        }
    }
    QStringList yazarlar;
    const double yazarListesi = Sure(tekrar, [&] {
        yazarlar.clear();
        sunucu->YazarlariGez([&](std::string_view y) { yazarlar << QString::fromUtf8(y.data(), qsizetype(y.size())); });
    });
    tablo.push_back({QStringLiteral("sunucuda yazar listesi (%1 yazar)").arg(yazarlar.size()), yazarListesi, QStringLiteral("dosyada"),
                     Sure(tekrar, [&] { vt.Yazarlar(); })});
    QString enCok;
    {
        auto k = vt.Baglanti().Hazirla("SELECT YazarAdi FROM Makaleler GROUP BY YazarAdi ORDER BY count(*) DESC LIMIT 1");
        if (k.Adim())
            enCok = k.Metin(0);
    }
    QStringList basliklar;
    const double baslikListesi = Sure(tekrar, [&] { basliklar = sunucu->YazarinBasliklari(enCok); });
    tablo.push_back({QStringLiteral("sunucuda bir yazarın başlıkları (%1 başlık)").arg(basliklar.size()), baslikListesi, QStringLiteral("dosyada"),
                     Sure(tekrar, [&] { vt.YazarinBasliklari(enCok); })});
    const auto acilan = sunucu->SurumuyleOku(basliklar.value(0), enCok);
    std::optional<MakaleDeposu::Surumlu> son = acilan;
    const double kayit = Sure(tekrar, [&] {
        Makale yeni = son->makale;
        yeni.MakaleMetni += QLatin1Char(' ');
        sunucu->SurumuyleGuncelle(*son, yeni, false);
        son->surum += 1;
        son->makale = yeni;
    });
    tablo.push_back({QStringLiteral("sunucuda bir makaleyi kaydetme (sürümüyle)"), kayit, {}, 0});
    if (acilan)
        sunucu->SurumuyleGuncelle(*son, acilan->makale, false);
    QTextStream cikti(stdout);
    TabloYaz(cikti, tablo);
    return 0;
}

// The author list at the window: choosing the author with the most
// articles, and a key in "Yazar Bul".
void YazarSatirlari(AnaForm *form, int tekrar, std::vector<Satir> &tablo)
{
    // The author with the most articles (the generator gives one 1,000).
    QString enCok;
    {
        auto k = VeritabaniModulu::AcikVeritabani()->Baglanti().Hazirla(
            "SELECT YazarAdi FROM Makaleler GROUP BY YazarAdi ORDER BY count(*) DESC LIMIT 1");
        if (k.Adim())
            enCok = k.Metin(0);
    }
    const int sira = form->Denetimleri().YazarListesi->Bul(enCok);
    std::vector<double> secimler;
    for (int i = 0; i < tekrar; ++i) {
        form->Denetimleri().YazarListesi->setCurrentRow(sira == 0 ? 1 : 0);
        secimler.push_back(Sure(1, [&] { form->Denetimleri().YazarListesi->setCurrentRow(sira); }));
    }
    tablo.push_back({QStringLiteral("yazar seçimi, ilk makaleye kadar (%1 makale)").arg(form->Denetimleri().MakaleListesi->count()),
                     Ortanca(secimler), {}, 0});
    const double tus = Sure(tekrar, [&] {
        form->Denetimleri().YazarBulKutusu->setText(QStringLiteral("Z"));
        form->Denetimleri().YazarBulKutusu->setText(QStringLiteral("ZE"));
    }) / 2;
    tablo.push_back({QStringLiteral("yazar bulma tuşu (%1 yazar)").arg(form->Denetimleri().YazarListesi->count()), tus, {}, 0});
}

// The delete window: its opening, and what it adds to the process.
void SilPenceresiSatirlari(AnaForm *form, int tekrar, std::vector<Satir> &tablo)
{
    std::vector<double> sureler;
    long ek = 0;
    for (int i = 0; i < tekrar; ++i) {
        const long once = BellekKB();
        QElapsedTimer t;
        t.start();
        auto sil = form->SilPenceresi();
        sil->show();
        QCoreApplication::processEvents();
        sureler.push_back(t.nsecsElapsed() / 1e6);
        // What it holds once the whole list is in, read beside it or not.
        if (const int n = sil->Denetimleri().MakaleListesi->count())
            sil->Denetimleri().MakaleListesi->Metin(n - 1);
        ek = std::max(ek, BellekKB() - once);
    }
    tablo.push_back({QStringLiteral("silme penceresi, açılış"), Ortanca(sureler), {}, 0});
    tablo.push_back({QStringLiteral("silme penceresi, eklediği bellek (MB)"), ek / 1024.0, {}, 0});
}

// The collection opened for a main window, with settings of its own.
void PencereIcinAc(const QTemporaryDir &ayarlar, const QString &klasor)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
    qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
    VeritabaniModulu::VeritabaniniAc(QDir(klasor).absolutePath() + QLatin1Char('/'), {});
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    DervanaUygulamasi uygulama(argc, argv);
    QStringList arg = uygulama.arguments().mid(1);
    if (arg.value(0) == QLatin1String("--bos-pencere")) {
        QMainWindow bos;
        bos.show();
        QCoreApplication::processEvents();
        std::printf("%ld\n", EnYuksekBellekKB());
        return 0;
    }
    if (arg.value(0) == QLatin1String("--pencere") || arg.value(0) == QLatin1String("--gorunene-kadar")) {
        // The program's own peak: the collection opened and the main window
        // showing its first article, nothing else in the process. Or a start
        // that says when its window shows, then goes on as the program does.
        const bool baslangic = arg.value(0) == QLatin1String("--gorunene-kadar");
        QTemporaryDir ayarlar;
        PencereIcinAc(ayarlar, arg.value(1));
        {
            AnaForm form(VeritabaniModulu::AcikDepo());
            // A start reads the authors beside the first drawing, as the
            // program's does; the peak memory is the window's with its list.
            form.Goster(baslangic);
            QCoreApplication::processEvents();
            if (baslangic) {
                std::printf("hazir\n");
                std::fflush(stdout);
                VeritabaniModulu::KopyayiBaslat();
                VeritabaniModulu::KopyayiBekle();
            }
        }
        VeritabaniModulu::VeritabaniniKapat();
        if (!baslangic)
            std::printf("%ld\n", EnYuksekBellekKB());
        return 0;
    }
    if (arg.value(0) == QLatin1String("--sonuclar")) {
        // "Tüm Makalelerde Bul" at the window (offscreen): from the button
        // to the filled list, and what the process holds before and after.
        QTemporaryDir ayarlar;
        PencereIcinAc(ayarlar, arg.value(2));
        {
            AnaForm form(VeritabaniModulu::AcikDepo());
            form.Goster();
            QCoreApplication::processEvents();
            const long once = BellekKB();
            std::vector<double> sureler;
            for (int i = 0; i < 5; ++i) {
                form.TemizleButonu_Click();
                form.Denetimleri().BulKutusu->setText(arg.value(1));
                QCoreApplication::processEvents();
                QElapsedTimer t;
                t.start();
                form.TumundeBulButonu_Click();
                QCoreApplication::processEvents();
                sureler.push_back(t.nsecsElapsed() / 1e6);
            }
            // The first also reads the sample that plans the index's queries.
            const double ilk = sureler.front();
            std::printf("%d bulundu, %.1f ms (5 kezin ortancası, ilki %.1f), bellek %.1f MB önce, %.1f MB sonra (%.1f MB yığın)\n",
                        form.Denetimleri().MakaleListesi->count(), Ortanca(sureler), ilk, once / 1024.0, BellekKB() / 1024.0, BellekKB("RssAnon:") / 1024.0);
        }
        VeritabaniModulu::VeritabaniniKapat();
        return 0;
    }
    if (arg.value(0) == QLatin1String("--sil-penceresi") || arg.value(0) == QLatin1String("--pencere-satirlari")) {
        // The delete window's rows alone (and the author list's), for
        // collections too large for the whole table.
        QTemporaryDir ayarlar;
        PencereIcinAc(ayarlar, arg.value(1));
        std::vector<Satir> tablo;
        {
            auto form = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
            form->Goster();
            QCoreApplication::processEvents();
            if (arg.value(0) == QLatin1String("--pencere-satirlari"))
                YazarSatirlari(form.get(), 5, tablo);
            SilPenceresiSatirlari(form.get(), 5, tablo);
        }
        VeritabaniModulu::VeritabaniniKapat();
        QTextStream cikti(stdout);
        TabloYaz(cikti, tablo);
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
        qint64 bas = -1, son = -1;
        VeritabaniModulu::SikistirmaKancasiKur([&](const char *adim) {
            if (std::strcmp(adim, "başlıyor") == 0)
                bas = t.nsecsElapsed();
            if (std::strcmp(adim, "yerleştirildi") == 0)
                son = t.nsecsElapsed();
        });
        VeritabaniModulu::KapanistaSikistir(QDir(arg.value(1)).absolutePath() + QLatin1Char('/'));
        // Then what came before the rewrite and after it.
        const double tumu = t.nsecsElapsed() / 1e6;
        std::printf("%.1f %.1f %.1f %.1f\n", tumu, bas >= 0 && son >= 0 ? (son - bas) / 1e6 : -1.0, bas / 1e6, son >= 0 ? tumu - son / 1e6 : -1.0);
        return 0;
    }
    if (arg.value(0) == QLatin1String("--dizin")) {
        // The index built behind the window, on a collection without one:
        // the opening, then the whole build.
        QElapsedTimer t;
        t.start();
        Veritabani vt(QDir(arg.value(1)).filePath(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi,
                      Veritabani::DizinKurulusu::Arkada);
        const double acilis = t.nsecsElapsed() / 1e6;
        vt.DiziniKurmayaBasla();
        vt.DiziniBekle();
        std::printf("açılış %.1f ms, dizin %.1f ms\n", acilis, t.nsecsElapsed() / 1e6 - acilis);
        return 0;
    }
    if (arg.value(0) == QLatin1String("--ac")) {
        VeritabaniModulu::VeritabaniniAc(QDir(arg.value(1)).absolutePath() + QLatin1Char('/'), {});
        VeritabaniModulu::VeritabaniniKapat();
        return 0;
    }
    if (arg.value(0) == QLatin1String("--ara")) {
        // One search, repeated, for a profiler; the Turkish modes after the folder.
        VeritabaniModulu::VeritabaniniAc(QDir(arg.value(2)).absolutePath() + QLatin1Char('/'), {});
        const TurkceSozcukler::Kip kip{arg.contains(QLatin1String("--turkce-harfsiz")), arg.contains(QLatin1String("--ekleriyle"))};
        const qsizetype kezYeri = arg.indexOf(QLatin1String("--kez"));
        const int kez = kezYeri > 0 ? std::max(1, arg.value(kezYeri + 1).toInt()) : 9;
        std::vector<double> sureler;
        qsizetype n = 0;
        for (int i = 0; i < kez; ++i) {
            QElapsedTimer t;
            t.start();
            n = qsizetype(VeritabaniModulu::AcikDepo()->MetniIcerenMakaleler(arg.value(1), kip).size());
            sureler.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%lld bulundu, ortanca %.1f ms (%d kez)\n", (long long)n, Ortanca(sureler), kez);
        VeritabaniModulu::VeritabaniniKapat();
        return 0;
    }
    if (arg.value(0) == QLatin1String("--atif"))
        return Atiflar(arg.value(1) == QLatin1String("--tekrar") ? arg.value(2).toInt() : 10);
    if (arg.value(0) == QLatin1String("--aktarim"))
        return AktarimVeYedek(arg.value(1).toInt());
    if (arg.value(0) == QLatin1String("--uyum"))
        return KayitUyumu(arg.value(1).toInt());
    if (arg.value(0) == QLatin1String("--cop"))
        return CopVeYinelenenler(QDir(arg.value(1)).absolutePath() + QLatin1Char('/'), arg.value(2) == QLatin1String("--tekrar") ? arg.value(3).toInt() : 5);
    if (arg.value(0) == QLatin1String("--belgeler"))
        return Belgeler(QDir(arg.value(1)).absolutePath(), arg.value(2) == QLatin1String("--tekrar") ? arg.value(3).toInt() : 5);
    if (arg.value(0) == QLatin1String("--gorunum")) {
        const int kez = arg.value(1) == QLatin1String("--tekrar") ? arg.value(2).toInt() : 5;
        QTextStream cikti(stdout);
        cikti << QStringLiteral("| görünüm işlemi | Dervana (ms) |\n|---|---:|\n");
        cikti << QStringLiteral("| Bul, tek paragrafta 2.000 bulunan (68 KB) | %1 |\n").arg(BulSuresi(TekParagraf(68000, 2000), QStringLiteral("kitap"), kez), 0, 'f', 1);
        cikti << QStringLiteral("| Bul, tek paragrafta 20.000 bulunan (680 KB) | %1 |\n").arg(BulSuresi(TekParagraf(680000, 20000), QStringLiteral("kitap"), kez), 0, 'f', 1);
        cikti << QStringLiteral("| satır sonu olmayan 400.000 karakterlik metni gösterme | %1 |\n").arg(GostermeSuresi(TekParagraf(400000, 0), kez), 0, 'f', 1);
        cikti << QStringLiteral("| satır sonu olmayan 2 MB metni gösterme | %1 |\n").arg(GostermeSuresi(TekParagraf(2000000, 0), kez), 0, 'f', 1);
        cikti << QStringLiteral("| satır sonu olmayan 50 MB metni gösterme | %1 |\n").arg(GostermeSuresi(TekParagraf(50000000, 0), kez), 0, 'f', 1);
        return 0;
    }
    int tekrar = 5;
    if (arg.value(0) == QLatin1String("--tekrar")) {
        tekrar = arg.value(1).toInt();
        arg = arg.mid(2);
    }
    if (arg.value(0) == QLatin1String("--sunucu"))
        return SunucuSatirlari(tekrar, arg.value(1), QDir(arg.value(2)).absolutePath() + QLatin1Char('/'));
    const bool yalnizBaslangiclar = arg.value(0) == QLatin1String("--baslangiclar");
    const bool yalnizAramalar = arg.value(0) == QLatin1String("--aramalar");
    // Everything but the starts and the closing, which copy the collection
    // a dozen times: for a collection whose starts were measured apart.
    const bool baslangicsiz = arg.value(0) == QLatin1String("--baslangicsiz");
    const bool yalnizKapanis = arg.value(0) == QLatin1String("--kapanis");
    if (yalnizBaslangiclar || yalnizAramalar || baslangicsiz || yalnizKapanis)
        arg = arg.mid(1);
    const QString klasor = QDir(arg.value(0)).absolutePath() + QLatin1Char('/');
    if (!QFile::exists(klasor + VeritabaniModulu::VeritabaniDosyasi)) {
        std::fprintf(stderr, "kullanım: dervana-bench [--tekrar R] [--baslangiclar | --aramalar | --baslangicsiz | --kapanis] KLASÖR\n");
        return 2;
    }
    QTemporaryDir gecici;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, gecici.path());
    qputenv("XDG_CONFIG_HOME", gecici.path().toUtf8());
    const QString dosya = klasor + VeritabaniModulu::VeritabaniDosyasi;
    std::vector<Satir> tablo;

    if (yalnizKapanis) {
        KapanisSatirlari(klasor, tekrar, gecici, tablo, CpVeSync(dosya, tekrar, gecici));
        QTextStream cikti(stdout);
        TabloYaz(cikti, tablo);
        return 0;
    }
    double cp = 0;
    if (!yalnizAramalar && !baslangicsiz) {
        cp = BaslangicSatirlari(klasor, tekrar, gecici, tablo);
    } else if (baslangicsiz) {
        cp = KomutSuresi(tekrar, QStringLiteral("cp"), {dosya, gecici.filePath(QStringLiteral("kopya"))});
        QFile::remove(gecici.filePath(QStringLiteral("kopya")));
    }
    if (yalnizBaslangiclar) {
        QTextStream cikti(stdout);
        TabloYaz(cikti, tablo);
        return 0;
    }

    VeritabaniModulu::VeritabaniniAc(klasor, {});
    Veritabani &vt = *VeritabaniModulu::AcikVeritabani();
    const QStringList yazarlar = vt.Yazarlar();
    tablo.push_back({QStringLiteral("yazar listesi"), Sure(tekrar, [&] { vt.Yazarlar(); }), {}, 0});
    const QStringList basliklar = vt.YazarinBasliklari(yazarlar.value(0));
    tablo.push_back({QStringLiteral("başlığa göre makale"), Sure(tekrar, [&] { vt.BasligaGore(basliklar.value(0)); }), {}, 0});

    // Every article as a file, for ripgrep.
    const QString disa = gecici.filePath(QStringLiteral("metinler"));
    QDir().mkpath(disa);
    {
        auto k = vt.Baglanti().Hazirla("SELECT Kimlik, MakaleMetni FROM Makaleler");
        while (k.Adim()) {
            QFile f(disa + QStringLiteral("/%1.txt").arg(k.Metin(0)));
            if (f.open(QIODevice::WriteOnly))
                f.write(k.Metin(1).toUtf8());
        }
    }
    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    // SQLite's own trigram index over the same bodies.
    const QString esVeritabani = klasor + QStringLiteral("es-fts5.db");
    // A peer's index over the same bodies, made once beside the collection
    // (under another name until whole).
    const auto esKur = [&](const QString &hedef, const QString &sql) {
        if (sqlite.isEmpty() || QFile::exists(hedef))
            return;
        QProcess p;
        p.start(sqlite, {hedef + QStringLiteral(".yapiliyor"), QStringLiteral("ATTACH '%1' AS m; ").arg(dosya) + sql});
        p.waitForFinished(-1);
        if (p.exitCode() == 0)
            QFile::rename(hedef + QStringLiteral(".yapiliyor"), hedef);
    };
    esKur(esVeritabani, QStringLiteral("CREATE VIRTUAL TABLE t USING fts5(baslik UNINDEXED, metin, tokenize='trigram');"
                                       " INSERT INTO t(rowid, baslik, metin) SELECT Kimlik, MakaleBasligi, MakaleMetni FROM m.Makaleler;"));
    const std::pair<QString, QString> aramalar[] = {
        {QStringLiteral("seçici sözcük"), QStringLiteral("şiirsel")},   // replaced below by a rare word of the data
        {QStringLiteral("yaygın sözcük"), QStringLiteral("eleştiri")},
        {QStringLiteral("joker k?tap*lar"), QStringLiteral("k?tap*lar")}};
    const QString seyrek = SeyrekSozcuk(vt);
    {
        // The first search of a connection prepares what the later ones
        // reuse; timed on a new one each round, the file's pages warm.
        std::vector<double> ilkler;
        for (int i = 0; i < tekrar; ++i) {
            Veritabani yeni(dosya, Kimlikler{}.VeritabaniParolasi);
            ilkler.push_back(Sure(1, [&] { yeni.MetniIcerenMakaleler(seyrek); }));
        }
        vt.MetniIcerenMakaleler(seyrek);   // its own first
        const double sonraki = Sure(tekrar, [&] { vt.MetniIcerenMakaleler(seyrek); });
        tablo.push_back({QStringLiteral("tümünde ara: seçici sözcük, bağlantının ilk araması"), Ortanca(ilkler),
                         QStringLiteral("aynı arama, sonraki"), sonraki});
    }
    for (auto [ad, sozcuk] : aramalar) {
        if (ad.startsWith(QStringLiteral("seçici")))
            sozcuk = seyrek;
        const bool joker = sozcuk.contains(QLatin1Char('?'));
        int bulunan = 0;
        // What the window asks for: titles with their authors, in title order.
        const double biz = Sure(tekrar, [&] { bulunan = int(vt.MetniIcerenMakaleler(sozcuk).size()); });
        const QString adi = QStringLiteral("tümünde ara: %1 (%2 bulundu)").arg(ad).arg(bulunan);
        double esFts = 0;
        if (!rg.isEmpty()) {
            const QStringList rgArg = joker ? QStringList{QStringLiteral("-i"), QStringLiteral("-l"), QStringLiteral("k.tap.*lar"), disa}
                                            : QStringList{QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-l"), sozcuk, disa};
            tablo.push_back({adi, biz, QStringLiteral("rg"), KomutSuresi(tekrar, rg, rgArg)});
        }
        if (!sqlite.isEmpty() && QFile::exists(esVeritabani)) {
            QString like = sozcuk;
            like.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
            const QString sorgu = joker ? QStringLiteral("SELECT rowid FROM t WHERE metin LIKE '%%1%'").arg(like)
                                        : QStringLiteral("SELECT rowid FROM t WHERE t MATCH '\"%1\"'").arg(sozcuk);
            esFts = KomutSuresi(tekrar, sqlite, {esVeritabani, sorgu});
            tablo.push_back({adi, biz, QStringLiteral("sqlite3 FTS5 trigram"), esFts});
        }
        if (!sqlite.isEmpty()) {
            QString like = sozcuk;
            like.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
            const QString sorgu = QStringLiteral("SELECT MakaleBasligi FROM Makaleler WHERE MakaleMetni LIKE '%%1%' "
                                                 "ORDER BY MakaleBasligi COLLATE BINARY").arg(like);
            tablo.push_back({adi, biz, QStringLiteral("sqlite3 LIKE"), KomutSuresi(tekrar, sqlite, {dosya, sorgu})});
        }
        // The Turkish modes, against the same FTS5 query and today's plain search.
        for (const auto &[kipAdi, kip] : {std::pair{"harfsiz", TurkceSozcukler::Kip{true, false}},
                                          std::pair{"ekleriyle", TurkceSozcukler::Kip{false, true}},
                                          std::pair{"harfsiz + ekleriyle", TurkceSozcukler::Kip{true, true}}}) {
            int kipli = 0;
            const double sure = Sure(tekrar, [&] { kipli = int(vt.MetniIcerenMakaleler(sozcuk, kip).size()); });
            const QString kipSatiri = QStringLiteral("tümünde ara, %1: %2 (%3 bulundu)").arg(QLatin1String(kipAdi), ad).arg(kipli);
            if (esFts > 0)
                tablo.push_back({kipSatiri, sure, QStringLiteral("sqlite3 FTS5 trigram"), esFts});
            tablo.push_back({kipSatiri, sure, QStringLiteral("düz arama"), biz});
        }
    }
    // Inflected words as a person types them, with suffixes: against FTS5
    // over words asked for the stem's spellings, and against our plain
    // search of the stem, which finds as many.
    const QString esSozcukVeritabani = klasor + QStringLiteral("es-fts5-sozcuk.db");
    esKur(esSozcukVeritabani, QStringLiteral("CREATE VIRTUAL TABLE t USING fts5(metin, tokenize='unicode61', detail=none);"
                                             " INSERT INTO t(rowid, metin) SELECT Kimlik, MakaleMetni FROM m.Makaleler;"));
    struct Cekimli {
        const char *sozcuk, *kok, *fts;
        TurkceSozcukler::Kip kip;
    };
    for (const Cekimli &c : {Cekimli{"kitabı", "kitap", "\"kitap\" OR \"kitab\"", {false, true}},
                             Cekimli{"ağacı", "ağaç", "\"ağaç\" OR \"ağac\"", {false, true}},
                             Cekimli{"kitabi", "kitap", "\"kitap\" OR \"kitab\"", {true, true}},
                             Cekimli{"isiklar", "ışık", "\"ışık\" OR \"ışığ\" OR \"isik\"", {true, true}}}) {
        int kipli = 0;
        const QString sozcuk = QString::fromUtf8(c.sozcuk);
        const double sure = Sure(tekrar, [&] { kipli = int(vt.MetniIcerenMakaleler(sozcuk, c.kip).size()); });
        const QString satir = QStringLiteral("tümünde ara, %1ekleriyle: çekimli %2 (%3 bulundu)")
                                  .arg(c.kip.harfsiz ? QStringLiteral("harfsiz + ") : QString(), sozcuk).arg(kipli);
        if (!sqlite.isEmpty() && QFile::exists(esSozcukVeritabani))
            tablo.push_back({satir, sure, QStringLiteral("sqlite3 FTS5 sözcük: %1").arg(QString::fromUtf8(c.fts)),
                             KomutSuresi(tekrar, sqlite, {esSozcukVeritabani, QStringLiteral("SELECT rowid FROM t WHERE t MATCH '%1'").arg(QString::fromUtf8(c.fts))})});
        int duz = 0;
        const double duzSure = Sure(tekrar, [&] { duz = int(vt.MetniIcerenMakaleler(QString::fromUtf8(c.kok), TurkceSozcukler::Kip{c.kip.harfsiz, false}).size()); });
        tablo.push_back({satir, sure, QStringLiteral("düz arama: %1 (%2 bulundu)").arg(QString::fromUtf8(c.kok)).arg(duz), duzSure});
    }
    VeritabaniModulu::VeritabaniniKapat();
    if (yalnizAramalar) {
        QTextStream cikti(stdout);
        TabloYaz(cikti, tablo);
        return 0;
    }

    // The main window on the offscreen platform.
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    AyarDeposu::Yaz(AyarAnahtari::SonYazar, QStringLiteral("0"));
    VeritabaniModulu::VeritabaniniAc(klasor, {});
    std::unique_ptr<AnaForm> form;
    const double yukleme = Sure(1, [&] {
        form = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
        form->Goster();
    });
    const double bosPencere = KomutSuresi(tekrar, QCoreApplication::applicationFilePath(), {QStringLiteral("--bos-pencere")});
    tablo.push_back({QStringLiteral("ana pencere, ilk makaleye kadar"), yukleme, QStringLiteral("boş Qt penceresi"), bosPencere});
    // A whole start in a new process: open, window, first article, and exit.
    const double baslangic =
        KomutSuresi(tekrar, QCoreApplication::applicationFilePath(), {QStringLiteral("--pencere"), klasor});
    tablo.push_back({QStringLiteral("başlangıç, yeni süreçte (açılış + pencere + çıkış)"), baslangic,
                     QStringLiteral("cp + boş pencere"), cp + bosPencere});
    YazarSatirlari(form.get(), tekrar, tablo);
    {
        SilPenceresiSatirlari(form.get(), tekrar, tablo);
    }
    form.reset();
    VeritabaniModulu::VeritabaniniKapat();

    QProcess bos;
    bos.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bos-pencere")});
    bos.waitForFinished(-1);
    const long bosBellek = bos.readAllStandardOutput().trimmed().toLong();

    {
        // Every file beside the collection, against the text it holds.
        qint64 metin = 0;
        {
            Veritabani vt(dosya, Kimlikler{}.VeritabaniParolasi);
            auto k = vt.Baglanti().Hazirla(
                "SELECT sum(length(CAST(YazarAdi AS BLOB)) + length(CAST(MakaleBasligi AS BLOB)) + length(CAST(MakaleMetni AS BLOB))"
                " + length(CAST(YayimYeri AS BLOB)) + ifnull(length(CAST(YayimTarihi AS BLOB)), 0)) FROM Makaleler");
            k.Adim();
            metin = k.Tamsayi(0);
        }
        qint64 dosyalar = 0;
        for (const QString &ad : {VeritabaniModulu::VeritabaniDosyasi, VeritabaniModulu::HesapDosyasi, VeritabaniModulu::SikistirilmisDosya})
            dosyalar += QFileInfo(klasor + ad).size();
        tablo.push_back({QStringLiteral("disk (MB): Makale.mde + .zey + .md_ (.md_ %1 MB)").arg(QFileInfo(klasor + VeritabaniModulu::SikistirilmisDosya).size() / 1048576.0, 0, 'f', 1),
                         dosyalar / 1048576.0, QStringLiteral("metin (MB)"), metin / 1048576.0});
    }
    QTextStream cikti(stdout);
    TabloYaz(cikti, tablo);
    QProcess pencere;
    pencere.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--pencere"), klasor});
    pencere.waitForFinished(-1);
    const long pencereBellek = pencere.readAllStandardOutput().trimmed().toLong();
    cikti << QStringLiteral("| en yüksek bellek, ana pencere (MB) | %1 | boş Qt penceresi | %2 | %3 |\n")
                 .arg(pencereBellek / 1024.0, 0, 'f', 1)
                 .arg(bosBellek / 1024.0, 0, 'f', 1)
                 .arg(bosBellek > 0 ? QString::number(double(pencereBellek) / bosBellek, 'f', 2) : QStringLiteral("-"));
    return 0;
}
