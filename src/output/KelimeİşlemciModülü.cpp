#include "output/KelimeİşlemciModülü.h"

#include "base/DizgeTablosu.h"
#include "base/Dosyaİşlemleri.h"
#include "base/MesajKutusu.h"
#include "store/AyarDeposu.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QCoreApplication>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

QString XmlKaçır(QStringView s)
{
    QString r;
    for (const QChar c : s) {
        switch (c.unicode()) {
        case u'&': r += QStringLiteral("&amp;"); break;
        case u'<': r += QStringLiteral("&lt;"); break;
        case u'>': r += QStringLiteral("&gt;"); break;
        case u'"': r += QStringLiteral("&quot;"); break;
        default:
            // Characters XML cannot hold are left out.
            if (c.unicode() >= 0x20 || c == u'\t')
                r += c;
        }
    }
    return r;
}

// Runs of spaces and tabs as OpenDocument writes them, so none is lost.
QString Paragraf(QStringView satır)
{
    QString r;
    qsizetype i = 0;
    while (i < satır.size()) {
        if (satır[i] == u'\t') {
            r += QStringLiteral("<text:tab/>");
            ++i;
        } else if (satır[i] == u' ') {
            qsizetype j = i;
            while (j < satır.size() && satır[j] == u' ')
                ++j;
            const qsizetype n = j - i;
            // Spaces at either end of a paragraph, and runs, would collapse.
            if (i == 0 || j == satır.size())
                r += QStringLiteral("<text:s text:c=\"%1\"/>").arg(n);
            else if (n > 1)
                r += QStringLiteral(" <text:s text:c=\"%1\"/>").arg(n - 1);
            else
                r += QLatin1Char(' ');
            i = j;
        } else {
            qsizetype j = i;
            while (j < satır.size() && satır[j] != u' ' && satır[j] != u'\t')
                ++j;
            r += XmlKaçır(satır.mid(i, j - i));
            i = j;
        }
    }
    return r;
}

void HataBildir(int numara, const QString &açıklama)
{
    MesajKutusunuOrtala();
    const QString satırSonu = QStringLiteral("\n");
    MesajKutusu::Göster(Dizge(235).replace(QStringLiteral("Word"), KelimeİşlemciModülü::Adı) + satırSonu + satırSonu
                            + Dizge(15) + QLatin1Char(' ') + QString::number(numara) + satırSonu + satırSonu
                            + Dizge(20) + QLatin1Char(' ') + açıklama,
                        MesajBiçimi::Dur);
}

} // namespace

bool KelimeİşlemciModülü::KuruluMu()
{
    if (!KelimeİşlemciModülü::Komut().isEmpty())
        return true;
    MesajKutusunuOrtala();
    // A word processor of the settings' choosing is named as it was set.
    const QString ayar = AyarDeposu::Oku(AyarAnahtarı::KelimeIslemci, QString()).trimmed();
    MesajKutusu::Göster(ayar.isEmpty() ? Dizge(230).replace(QStringLiteral("Microsoft Word"), KelimeİşlemciModülü::Adı)
                                       : Dizge(231).arg(ayar),
                        MesajBiçimi::Bilgi);
    return false;
}

namespace {

// Old documents of earlier sends are no longer read by anybody.
void EskileriSil(const QDir &klasör)
{
    const QDateTime sınır = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo &f : klasör.entryInfoList(QDir::Files))
        if (f.lastModified() < sınır)
            QFile::remove(f.absoluteFilePath());
}

// Starts the program with the arguments as a list (no shell), and tells a
// non-zero exit when it comes; the program goes on meanwhile.
void Başlat(const QString &program, const QStringList &argümanlar)
{
    std::vector<QByteArray> baytlar;
    baytlar.push_back(QFile::encodeName(program));
    for (const QString &a : argümanlar)
        baytlar.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : baytlar)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    // A LibreOffice with its Turkish pack speaks Turkish, as we do, whatever
    // the desktop's locale: LANGUAGE comes first in its choice of the
    // interface's language (a language set in its own options still wins).
    std::vector<QByteArray> ortam;
    const QDir klasör = QFileInfo(QFileInfo(program).canonicalFilePath()).absoluteDir();
    const bool türkçe = klasör.exists(QStringLiteral("soffice.bin")) && klasör.exists(QStringLiteral("resource/tr"));
    for (char **e = environ; *e; ++e)
        if (!türkçe || std::strncmp(*e, "LANGUAGE=", 9) != 0)
            ortam.emplace_back(*e);
    if (türkçe)
        ortam.emplace_back("LANGUAGE=tr");
    std::vector<char *> envp;
    for (QByteArray &b : ortam)
        envp.push_back(b.data());
    envp.push_back(nullptr);
    pid_t süreç = 0;
    const int hata = posix_spawnp(&süreç, argv[0], nullptr, nullptr, argv.data(), envp.data());
    if (hata != 0) {
        HataBildir(hata, QString::fromLocal8Bit(std::strerror(hata)));
        return;
    }
    // Only a failure to start is told: an end that comes later is the
    // user's closing (or crash) of the word processor, not ours to report.
    auto *bekçi = new QTimer(QCoreApplication::instance());   // gone with the program at the latest
    bekçi->setInterval(100);
    QElapsedTimer süre;
    süre.start();
    QObject::connect(bekçi, &QTimer::timeout, bekçi, [bekçi, süreç, program, süre] {
        int durum = 0;
        const pid_t r = waitpid(süreç, &durum, WNOHANG);
        if (r == 0)
            return;
        bekçi->stop();
        bekçi->deleteLater();
        if (r < 0 || süre.elapsed() > KelimeİşlemciModülü::BaşlamaSüresiMs)
            return;
        if (WIFEXITED(durum) && WEXITSTATUS(durum) != 0)
            HataBildir(WEXITSTATUS(durum), QStringLiteral("%1 %2 çıkış koduyla sonlandı.").arg(program).arg(WEXITSTATUS(durum)));
        else if (WIFSIGNALED(durum))
            HataBildir(WTERMSIG(durum), QStringLiteral("%1 %2 numaralı sinyalle sonlandı.").arg(program).arg(WTERMSIG(durum)));
    });
    bekçi->start();
}

void BelgeyleAç(const QByteArray &içerik, const QString &uzantı)
{
    if (!KelimeİşlemciModülü::KuruluMu())
        return;
    const QDir klasör(KelimeİşlemciModülü::BelgeKlasörü());
    EskileriSil(klasör);
    QTemporaryFile dosya(klasör.filePath(QStringLiteral("belge-XXXXXX.") + uzantı));
    dosya.setAutoRemove(false);
    if (!dosya.open() || dosya.write(içerik) != içerik.size() || !dosya.flush()) {
        HataBildir(75, dosya.errorString());
        return;
    }
    dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // -n: a new untitled document made from the file, which stays untouched.
    Başlat(KelimeİşlemciModülü::Komut(), {QStringLiteral("--writer"), QStringLiteral("-n"), dosya.fileName()});
}

} // namespace

QString KelimeİşlemciModülü::Komut()
{
    const QString ayar = AyarDeposu::Oku(AyarAnahtarı::KelimeIslemci, QString()).trimmed();
    const QString komut = ayar.isEmpty() ? QStringLiteral("soffice") : ayar;
    const QString yol = QStandardPaths::findExecutable(komut);
    return yol.isEmpty() || PencereAçabilir(yol) ? yol : QString();
}

bool KelimeİşlemciModülü::PencereAçabilir(const QString &program)
{
    // A LibreOffice keeps its window backends beside its program as
    // libvclplug_*; the headless build has none, and would run unseen for
    // ever. Any other program is taken at its word.
    const QDir klasör = QFileInfo(QFileInfo(program).canonicalFilePath()).absoluteDir();
    if (!klasör.exists(QStringLiteral("libmergedlo.so")) && !klasör.exists(QStringLiteral("soffice.bin")))
        return true;
    return !klasör.entryList({QStringLiteral("libvclplug_*")}, QDir::Files).isEmpty();
}

QString KelimeİşlemciModülü::BelgeKlasörü()
{
    return Dosyaİşlemleri::ÇalışmaKlasörü(QStringLiteral("dervana-belgeler"));
}

QByteArray KelimeİşlemciModülü::DüzMetinBelgesi(const QString &metin)
{
    QString x = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
        " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\""
        " office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>\n");
    for (const QStringView satır : QStringView(metin).split(u'\n'))
        x += QStringLiteral("<text:p>") + Paragraf(satır) + QStringLiteral("</text:p>\n");
    x += QStringLiteral("</office:text></office:body></office:document>\n");
    return x.toUtf8();
}

void KelimeİşlemciModülü::MetniGönder(const QString &metin)
{
    BelgeyleAç(DüzMetinBelgesi(metin), QStringLiteral("fodt"));
}

void KelimeİşlemciModülü::ZenginMetniGönder(const QByteArray &rtf)
{
    BelgeyleAç(rtf, QStringLiteral("rtf"));
}

void KelimeİşlemciModülü::DosyayıAç(const QString &yol)
{
    if (!KuruluMu())
        return;
    // An absolute path: never read as an option.
    Başlat(Komut(), {QStringLiteral("--writer"), QFileInfo(yol).absoluteFilePath()});
}
