/*
 * Runs a cupsd of the test's own in a temporary folder named after the process id. Baslat writes
 * the configuration, a PPD and a pass-through filter there, starts the daemon, waits until it
 * answers and then adds the queues. Every path hangs off kok_, which Baslat sets, so the other
 * members that build paths are of use only after it. A printed job ends up as a PDF in the cikti
 * folder, where BasilanMetin waits for it.
 */
#include "OzelCups.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace {

// %1 becomes the path of the filter, so no other %1 may appear in this text. Sizes are in points:
// A4 is 595 by 842, and a margin of 18 on each side leaves 577 and 824 as the far edges of the
// printable area.
const char *const Ppd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "DERVANA.PPD"
*Manufacturer: "Dervana"
*Product: "(Dervana Sina)"
*ModelName: "Dervana Sina PDF"
*ShortNickName: "Dervana Sina PDF"
*NickName: "Dervana Sina PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 %1"
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)PPD";

bool Yaz(const QString &yol, const QByteArray &icerik)
{
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

} // namespace

// Gives standard output followed by standard error, so a tool's complaint shows up in the text a
// test compares. Waits at most 30 seconds.
QString OzelCups::Calistir(const QString &program, const QStringList &arg)
{
    QProcess p;
    p.start(program, arg);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// Looks up to 300 times, 100 ms apart, so about 30 seconds. A PDF ends with %%EOF, perhaps with a
// line break after it, hence the trim; without this check a half-written file could be read. When
// time runs out the file is handed to pdftotext as it stands.
QString OzelCups::BasilanMetin(const QString &dosya)
{
    for (int i = 0; i < 300; ++i) {
        QFile f(dosya);
        if (f.open(QIODevice::ReadOnly) && f.size() > 0 && f.readAll().trimmed().endsWith("%%EOF"))
            break;
        QThread::msleep(100);
    }
    return Calistir(QStringLiteral("pdftotext"), {dosya, QStringLiteral("-")});
}

QString OzelCups::Cikti(const QString &kuyruk) const
{
    return Kok(QStringLiteral("cikti/%1.pdf").arg(kuyruk));
}

QString OzelCups::Lpadmin(const QStringList &arg) const
{
    return Calistir(QStringLiteral("lpadmin"), arg);
}

bool OzelCups::Baslat(const QStringList &kuyruklar, QString *neden)
{
    // Only /usr/sbin is searched, the same folder the daemon is started from below.
    if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")}).isEmpty()) {
        *neden = QStringLiteral("cupsd yok");
        return false;
    }
    // The filters run as CUPS's own user, who must reach the output folder.
    kok_ = QDir::tempPath() + QStringLiteral("/dervana-cups-") + QString::number(QCoreApplication::applicationPid());
    for (const char *k : {"", "/cache", "/state", "/spool", "/log", "/cikti", "/ppd", "/spool/tmp", "/filtre"})
        QDir().mkpath(kok_ + QString::fromLatin1(k));
    // Qt keeps these flags as hex digits for owner, user, group and others: 0x7755 is mode 0755
    // and 0x7777 is 0777.
    QFile::setPermissions(kok_, QFileDevice::Permissions(0x7755));
    QFile::setPermissions(Kok(QStringLiteral("cikti")), QFileDevice::Permissions(0x7777));
    Yaz(Kok(QStringLiteral("cupsd.conf")), QStringLiteral(
        "Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
        "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
        "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n</Limit>\n</Policy>\n").arg(Soket()).toUtf8());
    // One arg call fills every %1 with the folder. FileDevice must be on, as CUPS otherwise
    // refuses queues that print to a file.
    Yaz(Kok(QStringLiteral("cups-files.conf")), QStringLiteral(
        "FileDevice Yes\nServerRoot %1\nCacheDir %1/cache\nStateDir %1/state\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
        "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
        "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSandboxing Relaxed\n").arg(kok_).toUtf8());
    // The PDF goes to the queue's file as it is: a filter of "-" would run
    // nothing at all and leave the file unwritten.
    Yaz(Kok(QStringLiteral("filtre/gecir")), "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n");
    QFile::setPermissions(Kok(QStringLiteral("filtre/gecir")), QFileDevice::Permissions(0x7555));
    Yaz(Kok(QStringLiteral("ppd/pdf.ppd")), QString::fromLatin1(Ppd).arg(Kok(QStringLiteral("filtre/gecir"))).toUtf8());
    // With -f cupsd stays in the foreground and remains our child, which lets the destructor stop
    // it.
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), Kok(QStringLiteral("cupsd.conf")),
                                                     QStringLiteral("-s"), Kok(QStringLiteral("cups-files.conf"))});
    if (!cupsd_.waitForStarted()) {
        *neden = QStringLiteral("cupsd başlamadı");
        return false;
    }
    // Must come before the first lpstat: child processes inherit the variable, and without it
    // lpstat and lpadmin would ask the system's scheduler.
    qputenv("CUPS_SERVER", Soket().toUtf8());
    QElapsedTimer t;
    t.start();
    // A started process may not be listening yet, so lpstat is asked until it reports a running
    // scheduler or 20 seconds have passed.
    while (!Calistir(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QStringLiteral("is running"))) {
        if (t.elapsed() > 20000) {
            *neden = QStringLiteral("cupsd yanıt vermedi");
            return false;
        }
        QThread::msleep(100);
    }
    // -E after -p enables the queue and lets it accept jobs; placed before -p it would ask for
    // encryption instead.
    for (const QString &ad : kuyruklar)
        Lpadmin({QStringLiteral("-p"), ad, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("file://") + Cikti(ad),
                 QStringLiteral("-P"), Kok(QStringLiteral("ppd/pdf.ppd"))});
    if (!kuyruklar.isEmpty())
        Lpadmin({QStringLiteral("-d"), kuyruklar.first()});
    return true;
}

OzelCups::~OzelCups()
{
    if (cupsd_.state() == QProcess::Running) {
        cupsd_.terminate();
        cupsd_.waitForFinished(10000);
    }
    // kok_ is empty when Baslat never got as far as making the folder, and QDir of an empty path
    // means the current directory. Setting DERVANA_CUPS_KALSIN keeps the folder for a look at its
    // logs.
    if (!kok_.isEmpty() && qEnvironmentVariableIsEmpty("DERVANA_CUPS_KALSIN"))
        QDir(kok_).removeRecursively();
}
