#include "output/KelimeIslemciModulu.h"

#include "base/DizgeTablosu.h"
#include "base/DosyaIslemleri.h"
#include "ui/MesajKutusu.h"
#include "config/AyarDeposu.h"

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

QString XmlKacir(QStringView s)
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
QString Paragraf(QStringView satir)
{
    QString r;
    qsizetype i = 0;
    while (i < satir.size()) {
        if (satir[i] == u'\t') {
            r += QStringLiteral("<text:tab/>");
            ++i;
        } else if (satir[i] == u' ') {
            qsizetype j = i;
            while (j < satir.size() && satir[j] == u' ')
                ++j;
            const qsizetype n = j - i;
            // Spaces at either end of a paragraph, and runs, would collapse.
            if (i == 0 || j == satir.size())
                r += QStringLiteral("<text:s text:c=\"%1\"/>").arg(n);
            else if (n > 1)
                r += QStringLiteral(" <text:s text:c=\"%1\"/>").arg(n - 1);
            else
                r += QLatin1Char(' ');
            i = j;
        } else {
            qsizetype j = i;
            while (j < satir.size() && satir[j] != u' ' && satir[j] != u'\t')
                ++j;
            r += XmlKacir(satir.mid(i, j - i));
            i = j;
        }
    }
    return r;
}

void HataBildir(int numara, const QString &aciklama)
{
    MesajKutusunuOrtala();
    const QString satirSonu = QStringLiteral("\n");
    MesajKutusu::Goster(Dizge(Dz::AsagidakiHataNedeniyleWord).replace(QStringLiteral("Word"), KelimeIslemciModulu::Adi) + satirSonu + satirSonu
                            + Dizge(Dz::HataKodu) + QLatin1Char(' ') + QString::number(numara) + satirSonu + satirSonu
                            + Dizge(Dz::HataMesaji) + QLatin1Char(' ') + aciklama,
                        MesajBicimi::Dur);
}

} // namespace

bool KelimeIslemciModulu::KuruluMu()
{
    if (!KelimeIslemciModulu::Komut().isEmpty())
        return true;
    MesajKutusunuOrtala();
    // A word processor of the settings' choosing is named as it was set.
    const QString ayar = AyarDeposu::Oku(AyarAnahtari::KelimeIslemci, QString()).trimmed();
    MesajKutusu::Goster(ayar.isEmpty() ? Dizge(Dz::BilgisayarinizdaMicrosoftWordKurulu).replace(QStringLiteral("Microsoft Word"), KelimeIslemciModulu::Adi)
                                       : Dizge(Dz::AyarlardaKelimeIslemciOlarak).arg(ayar),
                        MesajBicimi::Bilgi);
    return false;
}

namespace {

// Old documents of earlier sends are no longer read by anybody.
void EskileriSil(const QDir &klasor)
{
    const QDateTime sinir = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo &f : klasor.entryInfoList(QDir::Files))
        if (f.lastModified() < sinir)
            QFile::remove(f.absoluteFilePath());
}

// Starts the program with the arguments as a list (no shell), and tells a
// non-zero exit when it comes; the program goes on meanwhile.
void Baslat(const QString &program, const QStringList &argumanlar)
{
    std::vector<QByteArray> baytlar;
    baytlar.push_back(QFile::encodeName(program));
    for (const QString &a : argumanlar)
        baytlar.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : baytlar)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    // A LibreOffice with its Turkish pack speaks Turkish, as we do, whatever
    // the desktop's locale: LANGUAGE comes first in its choice of the
    // interface's language (a language set in its own options still wins).
    std::vector<QByteArray> ortam;
    const QDir klasor = QFileInfo(QFileInfo(program).canonicalFilePath()).absoluteDir();
    const bool turkce = klasor.exists(QStringLiteral("soffice.bin")) && klasor.exists(QStringLiteral("resource/tr"));
    for (char **e = environ; *e; ++e)
        if (!turkce || std::strncmp(*e, "LANGUAGE=", 9) != 0)
            ortam.emplace_back(*e);
    if (turkce)
        ortam.emplace_back("LANGUAGE=tr");
    std::vector<char *> envp;
    for (QByteArray &b : ortam)
        envp.push_back(b.data());
    envp.push_back(nullptr);
    pid_t surec = 0;
    const int hata = posix_spawnp(&surec, argv[0], nullptr, nullptr, argv.data(), envp.data());
    if (hata != 0) {
        HataBildir(hata, QString::fromLocal8Bit(std::strerror(hata)));
        return;
    }
    // Only a failure to start is told: an end that comes later is the
    // user's closing (or crash) of the word processor, not ours to report.
    auto *bekci = new QTimer(QCoreApplication::instance());   // gone with the program at the latest
    bekci->setInterval(100);
    QElapsedTimer sure;
    sure.start();
    QObject::connect(bekci, &QTimer::timeout, bekci, [bekci, surec, program, sure] {
        int durum = 0;
        const pid_t r = waitpid(surec, &durum, WNOHANG);
        if (r == 0)
            return;
        bekci->stop();
        bekci->deleteLater();
        if (r < 0 || sure.elapsed() > KelimeIslemciModulu::BaslamaSuresiMs)
            return;
        if (WIFEXITED(durum) && WEXITSTATUS(durum) != 0)
            HataBildir(WEXITSTATUS(durum), Dizge(Dz::CikisKoduylaSonlandi).arg(program).arg(WEXITSTATUS(durum)));
        else if (WIFSIGNALED(durum))
            HataBildir(WTERMSIG(durum), Dizge(Dz::NumaraliSinyalleSonlandi).arg(program).arg(WTERMSIG(durum)));
    });
    bekci->start();
}

void BelgeyleAc(const QByteArray &icerik, const QString &uzanti)
{
    if (!KelimeIslemciModulu::KuruluMu())
        return;
    const QDir klasor(KelimeIslemciModulu::BelgeKlasoru());
    EskileriSil(klasor);
    QTemporaryFile dosya(klasor.filePath(QStringLiteral("belge-XXXXXX.") + uzanti));
    dosya.setAutoRemove(false);
    if (!dosya.open() || dosya.write(icerik) != icerik.size() || !dosya.flush()) {
        HataBildir(75, dosya.errorString());
        return;
    }
    dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // -n: a new untitled document made from the file, which stays untouched.
    Baslat(KelimeIslemciModulu::Komut(), {QStringLiteral("--writer"), QStringLiteral("-n"), dosya.fileName()});
}

} // namespace

QString KelimeIslemciModulu::Komut()
{
    const QString ayar = AyarDeposu::Oku(AyarAnahtari::KelimeIslemci, QString()).trimmed();
    const QString komut = ayar.isEmpty() ? QStringLiteral("soffice") : ayar;
    const QString yol = QStandardPaths::findExecutable(komut);
    return yol.isEmpty() || PencereAcabilir(yol) ? yol : QString();
}

bool KelimeIslemciModulu::PencereAcabilir(const QString &program)
{
    // A LibreOffice keeps its window backends beside its program as
    // libvclplug_*; the headless build has none, and would run unseen for
    // ever. Any other program is taken at its word.
    const QDir klasor = QFileInfo(QFileInfo(program).canonicalFilePath()).absoluteDir();
    if (!klasor.exists(QStringLiteral("libmergedlo.so")) && !klasor.exists(QStringLiteral("soffice.bin")))
        return true;
    return !klasor.entryList({QStringLiteral("libvclplug_*")}, QDir::Files).isEmpty();
}

QString KelimeIslemciModulu::BelgeKlasoru()
{
    return DosyaIslemleri::CalismaKlasoru(QStringLiteral("dervana-belgeler"));
}

QByteArray KelimeIslemciModulu::DuzMetinBelgesi(const QString &metin)
{
    QString x = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
        " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\""
        " office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>\n");
    for (const QStringView satir : QStringView(metin).split(u'\n'))
        x += QStringLiteral("<text:p>") + Paragraf(satir) + QStringLiteral("</text:p>\n");
    x += QStringLiteral("</office:text></office:body></office:document>\n");
    return x.toUtf8();
}

void KelimeIslemciModulu::MetniGonder(const QString &metin)
{
    BelgeyleAc(DuzMetinBelgesi(metin), QStringLiteral("fodt"));
}

void KelimeIslemciModulu::ZenginMetniGonder(const QByteArray &rtf)
{
    BelgeyleAc(rtf, QStringLiteral("rtf"));
}

void KelimeIslemciModulu::DosyayiAc(const QString &yol)
{
    if (!KuruluMu())
        return;
    // An absolute path: never read as an option.
    Baslat(Komut(), {QStringLiteral("--writer"), QFileInfo(yol).absoluteFilePath()});
}
