#include "text/BelgeOkuyucu.h"

#include "base/AyriSurec.h"
#include "base/DizgeTablosu.h"
#include "base/DosyaIslemleri.h"
#include "base/GecikmeliKitaplik.h"
#include "base/Hata.h"
#include "text/KodSayfasi.h"
#include "text/MetinDosyasi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>


#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <memory>

namespace {

Hata Okunamadi(const QString &ne)
{
    return Hata(MetinDosyasi::GecersizDosyaBicimi, QStringLiteral("%1 okunamadı.").arg(ne));
}

// A paragraph's lines end where the page's did; the text ends without an
// empty line.
QString Toparla(QString metin)
{
    metin = MetinDosyasi::SatirSonlariniBirlestir(std::move(metin));
    metin.replace(QChar(0x0C), QLatin1Char('\n'));
    while (metin.endsWith(QLatin1Char('\n')))
        metin.chop(1);
    return metin;
}

} // namespace

BelgeOkuyucu::Tur BelgeOkuyucu::TuruBul(const QString &yol)
{
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    if (uzanti == QLatin1String("pdf"))
        return Tur::Pdf;
    if (uzanti == QLatin1String("html") || uzanti == QLatin1String("htm"))
        return Tur::Html;
    if (uzanti == QLatin1String("docx") || uzanti == QLatin1String("doc") || uzanti == QLatin1String("odt"))
        return Tur::Ofis;
    return Tur::MetinYaDaRtf;
}

namespace {

QString IcerideAyriOku(const QString &ad, const std::function<QString()> &oku)
{
    AyriSurec::Sinirlar s;
    s.sureMs = BelgeOkuyucu::BelgeSuresi;
    return QString::fromUtf8(AyriSurec::Sonucu(ad.isEmpty() ? QStringLiteral("belge") : ad, [&] { return oku().toUtf8(); }, s));
}

QString IceridePdf(const QByteArray &veri, const QString &ad)
{
    if (!veri.startsWith("%PDF"))
        throw Okunamadi(QStringLiteral("PDF belgesi"));
    using PdfMetni = int (*)(const char *, int, void (*)(void *, const char *, size_t), void *);
    static const GecikmeliKitaplik modul = GecikmeliKitaplik::Modul("dervana-pdf.so");
    static const auto oku = modul.Islev<PdfMetni>("dervana_pdf_metni");
    QString metin;
    const int sonuc = oku(veri.constData(), int(veri.size()), [](void *baglam, const char *utf8, size_t n) {
        QString &metin = *static_cast<QString *>(baglam);
        QString sayfaMetni = QString::fromUtf8(utf8, qsizetype(n));
        if (!metin.isEmpty() && !sayfaMetni.isEmpty() && !metin.endsWith(QLatin1Char('\n')))
            metin += QLatin1Char('\n');
        metin += sayfaMetni;
    }, &metin);
    if (sonuc == 1)
        throw Okunamadi(QStringLiteral("PDF belgesi"));
    // A locked document is not damaged: it needs its password.
    if (sonuc == 2)
        throw Hata(HataNumarasi::BicimYanlis, QStringLiteral("'%1' parolayla korunan bir PDF belgesi; program parolalı belgelerin metnini "
                                                             "okuyamaz. Belgenin parolasız bir kopyasını yükleyin.").arg(ad));
    return Toparla(std::move(metin));
}

// Marks a list's first number in the prefix Qt keeps for it.
const QChar BaslangicImi(0xE000);

// An ordered list's number in its kind, as a browser writes it.
QString ListeNumarasi(QTextListFormat::Style tur, qint64 n)
{
    const bool buyuk = tur == QTextListFormat::ListUpperAlpha || tur == QTextListFormat::ListUpperRoman;
    if ((tur == QTextListFormat::ListLowerAlpha || tur == QTextListFormat::ListUpperAlpha) && n > 0) {
        QString s;
        for (; n > 0; n = (n - 1) / 26)
            s.prepend(QChar(char16_t((buyuk ? u'A' : u'a') + (n - 1) % 26)));
        return s;
    }
    if ((tur == QTextListFormat::ListLowerRoman || tur == QTextListFormat::ListUpperRoman) && n > 0 && n < 4000) {
        static const std::pair<int, const char *> r[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"},
                                                         {50, "l"}, {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}};
        QString s;
        for (const auto &[d, h] : r)
            for (; n >= d; n -= d)
                s += QLatin1String(h);
        return buyuk ? s.toUpper() : s;
    }
    return QString::number(n);
}

// Qt's reader keeps a list's kind of number but not its first number:
// that goes with the list as a marked prefix, read back below.
void BaslangiclariIsaretle(QString &metin)
{
    static const QRegularExpression siraliListe(QStringLiteral("<ol\\b([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression baslangic(QStringLiteral("\\bstart\\s*=\\s*[\"']?\\s*(-?\\d{1,9})"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bicim(QStringLiteral("\\bstyle\\s*=\\s*([\"'])"), QRegularExpression::CaseInsensitiveOption);
    if (metin.contains(QLatin1String("start"), Qt::CaseInsensitive)) {
        QString yeni;
        qsizetype bas = 0;
        for (auto esler = siraliListe.globalMatch(metin); esler.hasNext();) {
            const auto m = esler.next();
            const auto b = baslangic.match(m.captured(1));
            if (!b.hasMatch())
                continue;
            QString nitelikler = m.captured(1);
            const QString onek = QStringLiteral("-qt-list-number-prefix:%1") + BaslangicImi + b.captured(1) + BaslangicImi
                                 + QStringLiteral("%1;");
            if (const auto st = bicim.match(nitelikler); st.hasMatch()) {
                const QString tirnak = st.captured(1) == u"\"" ? QStringLiteral("'") : QStringLiteral("\"");
                nitelikler.insert(st.capturedEnd(), onek.arg(tirnak));
            } else {
                nitelikler += QStringLiteral(" style=\"") + onek.arg(QStringLiteral("'")) + QLatin1Char('"');
            }
            yeni += QStringView(metin).mid(bas, m.capturedStart() - bas) + QStringLiteral("<ol") + nitelikler + QLatin1Char('>');
            bas = m.capturedEnd();
        }
        yeni += QStringView(metin).mid(bas);
        metin = std::move(yeni);
    }
}

QString IcerideHtml(const QByteArray &veri)
{
    // The page's own word on its encoding; Turkish pages often say 1254 or 8859-9.
    static const QRegularExpression karakterKumesi(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    // Wherever the head declares it: up to the head's end or the body's start.
    qsizetype basSonu = veri.size();
    for (const char *son : {"</head", "</HEAD", "<body", "<BODY"})
        if (const qsizetype i = veri.indexOf(son); i >= 0)
            basSonu = std::min(basSonu, i);
    const QString bas = QString::fromLatin1(veri.left(basSonu));
    const QString kume = karakterKumesi.match(bas).captured(1).toLower();
    QString metin;
    if (kume == QLatin1String("windows-1254") || kume == QLatin1String("cp1254") || kume == QLatin1String("iso-8859-9")
        || kume == QLatin1String("latin5") || kume == QLatin1String("x-cp1254")) {
        metin = KodSayfasi::Coz(veri, KodSayfasi::Turkce);
    } else {
        QStringDecoder cozucu = QStringDecoder::decoderForHtml(veri);
        if (!cozucu.isValid())
            cozucu = QStringDecoder(QStringConverter::Utf8);
        metin = cozucu(veri);
        if (cozucu.hasError())
            metin = MetinDosyasi::Coz(veri);
    }
    // Qt's reader shows what a browser shows: no script, no style, no title.
    static const QRegularExpression betik(QStringLiteral("<script\\b[^>]*>.*?</script\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    metin.remove(betik);
    // A picture reads as its alt text, or as nothing.
    static const QRegularExpression resim(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression alt(QStringLiteral("\\balt\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (metin.contains(QLatin1String("<img"), Qt::CaseInsensitive)) {
        QString yeni;
        qsizetype bas2 = 0;
        for (auto esler = resim.globalMatch(metin); esler.hasNext();) {
            const auto m = esler.next();
            yeni += QStringView(metin).mid(bas2, m.capturedStart() - bas2);
            const auto a = alt.match(m.captured(0));
            if (a.hasMatch())
                yeni += a.captured(1) + a.captured(2) + a.captured(3);
            bas2 = m.capturedEnd();
        }
        yeni += QStringView(metin).mid(bas2);
        metin = std::move(yeni);
    }
    // Qt lays out a table inside a table at a cost that grows with the
    // square of the depth (20,000 deep took a minute): past a depth no page
    // needs, the deeper tables lose their own tags and keep their text.
    static const QRegularExpression tabloEtiketi(QStringLiteral("<(/?)(table|tbody|thead|tfoot|tr|td|th)\\b[^>]*>"),
                                                 QRegularExpression::CaseInsensitiveOption);
    constexpr int EnDerin = 16;
    if (metin.count(QStringLiteral("<table"), Qt::CaseInsensitive) > EnDerin) {
        QString sig;
        sig.reserve(metin.size());
        qsizetype bas = 0;
        int derinlik = 0;
        for (auto esler = tabloEtiketi.globalMatch(metin); esler.hasNext();) {
            const auto m = esler.next();
            const bool kapanis = !m.captured(1).isEmpty();
            const bool tablo = m.captured(2).compare(QLatin1String("table"), Qt::CaseInsensitive) == 0;
            if (tablo && kapanis)
                derinlik = std::max(0, derinlik - 1);
            // A table's own tags by the depth it opens at, a row's or cell's
            // by the depth of the table it is in.
            const bool derinde = tablo ? derinlik >= EnDerin : derinlik > EnDerin;
            if (tablo && !kapanis)
                ++derinlik;
            sig += QStringView(metin).mid(bas, m.capturedStart() - bas);
            sig += derinde ? QStringView(u" ") : QStringView(metin).mid(m.capturedStart(), m.capturedLength());
            bas = m.capturedEnd();
        }
        sig += QStringView(metin).mid(bas);
        metin = std::move(sig);
    }
    BaslangiclariIsaretle(metin);
    QTextDocument belge;
    belge.setHtml(metin);
    // Block by block, as the plain text is, but a numbered item keeps its
    // number ("1."), as LibreOffice writes it.
    QString duz;
    for (QTextBlock blok = belge.begin(); blok.isValid(); blok = blok.next()) {
        if (blok != belge.begin())
            duz += QLatin1Char('\n');
        if (QTextList *liste = blok.textList()) {
            const QTextListFormat::Style tur = liste->format().style();
            const QString onek = liste->format().numberPrefix();
            if (onek.startsWith(BaslangicImi)) {
                const int ilk = onek.mid(1, onek.indexOf(BaslangicImi, 1) - 1).toInt();
                duz += ListeNumarasi(tur, qint64(ilk) + liste->itemNumber(blok)) + (liste->format().hasProperty(QTextFormat::ListNumberSuffix) ? liste->format().numberSuffix() : QStringLiteral("."))
                       + QLatin1Char(' ');
            } else if (tur != QTextListFormat::ListDisc && tur != QTextListFormat::ListCircle && tur != QTextListFormat::ListSquare) {
                if (const QString isaret = liste->itemText(blok); !isaret.isEmpty())
                    duz += isaret + QLatin1Char(' ');
            }
        }
        duz += blok.text();
    }
    duz.replace(QChar::Nbsp, QLatin1Char(' '));
    duz.replace(QChar::LineSeparator, QLatin1Char('\n'));
    duz.remove(QChar::ObjectReplacementCharacter);
    duz.remove(QChar(0));
    return Toparla(std::move(duz));
}

} // namespace

QString BelgeOkuyucu::PdfMetni(const QByteArray &veri, const QString &ad)
{
    return IcerideAyriOku(ad, [&] { return IceridePdf(veri, ad.isEmpty() ? QStringLiteral("belge") : ad); });
}

QString BelgeOkuyucu::HtmlMetni(const QByteArray &veri, const QString &ad)
{
    return IcerideAyriOku(ad, [&] { return IcerideHtml(veri); });
}

namespace {

// What a killed conversion left: the folder of a process no longer
// running, and LibreOffice's pipes of ours that no one listens on.
void KalanlariSil(const QString &kok)
{
    static const QRegularExpression ad(QStringLiteral("^(\\d+)-"));
    for (const QFileInfo &f : QDir(kok).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto e = ad.match(f.fileName());
        if (e.hasMatch() ? (::kill(pid_t(e.captured(1).toInt()), 0) != 0 && errno == ESRCH) : f.fileName() == u"user")
            QDir(f.filePath()).removeRecursively();   // "user": the one profile of earlier versions
    }
    const QString onEk = QStringLiteral("OSL_PIPE_%1_SingleOfficeIPC_").arg(::getuid());
    for (const QFileInfo &f : QDir(QStringLiteral("/tmp")).entryInfoList({onEk + QLatin1Char('*')}, QDir::System)) {
        if (f.ownerId() != ::getuid())
            continue;
        const QByteArray yol = QFile::encodeName(f.filePath());
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        if (size_t(yol.size()) >= sizeof a.sun_path)
            continue;
        std::memcpy(a.sun_path, yol.constData(), size_t(yol.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0)
            continue;
        if (::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 && errno == ECONNREFUSED)
            ::unlink(yol.constData());
        ::close(s);
    }
}

// LibreOffice's own settings against reaching out from a document: every
// HTTP, HTTPS and FTP fetch through a proxy that is no one (the discard
// port, refused at once), links to untrusted places blocked and linked
// contents never updated. Where the kernel gives us no network namespace,
// these alone keep it off the net.
QByteArray AgsizAyarlar()
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
                   " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
    const auto ayar = [&](const char *yol, const char *ad, const char *deger) {
        x += QByteArray("<item oor:path=\"") + yol + "\"><prop oor:name=\"" + ad + "\" oor:op=\"fuse\"><value>" + deger
             + "</value></prop></item>\n";
    };
    ayar("/org.openoffice.Inet/Settings", "ooInetProxyType", "1");
    for (const char *tur : {"HTTP", "HTTPS", "FTP"}) {
        ayar("/org.openoffice.Inet/Settings", QByteArray(QByteArray("ooInet") + tur + "ProxyName").constData(), "127.0.0.1");
        ayar("/org.openoffice.Inet/Settings", QByteArray(QByteArray("ooInet") + tur + "ProxyPort").constData(), "9");
    }
    ayar("/org.openoffice.Inet/Settings", "ooInetNoProxy", "");
    ayar("/org.openoffice.Office.Common/Security/Scripting", "BlockUntrustedRefererLinks", "true");
    ayar("/org.openoffice.Office.Writer/Content/Update", "Link", "0");
    ayar("/org.openoffice.Office.Calc/Content/Update", "Link", "1");
    return x + "</oor:items>\n";
}

} // namespace

// A body's bound in characters, as the bytes of UTF-8 that may hold it.
constexpr qint64 MetinSiniriBayt = qint64(256) << 22;

QString BelgeOkuyucu::OfisMetni(const QString &yol, int sure)
{
    DosyaIslemleri::SiradanOlmali(yol);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        throw Hata(LibreOfficeYok, Dizge(Dz::BuTurBirBelgeyi));
    // A profile of this conversion alone, in a folder only we can enter,
    // under a name no one can know before: LibreOffice names its pipe after
    // its profile, so that no other user can wait on it; and a running
    // LibreOffice of the user is not reached, nor its settings changed.
    const QString kok = DosyaIslemleri::CalismaKlasoru(QStringLiteral("dervana-libreoffice"));
    KalanlariSil(kok);
    QTemporaryDir is(QDir(kok).filePath(QStringLiteral("%1-XXXXXX").arg(::getpid())));
    const QString profil = is.filePath(QStringLiteral("profil")), gecici = is.filePath(QStringLiteral("tmp"));
    QDir cikti(is.filePath(QStringLiteral("cikti")));
    if (!is.isValid() || !QDir().mkpath(profil + QStringLiteral("/user")) || !QDir().mkpath(gecici) || !QDir().mkpath(cikti.path()))
        throw Hata(DonusturulemediNo, Dizge(Dz::BelgeLibreOfficeIleMetne).arg(yol));
    DosyaIslemleri::YeniDosyaYaz(profil + QStringLiteral("/user/registrymodifications.xcu"), AgsizAyarlar());
    AyriSurec::Program program;
    program.ciktilarBirlikte = true;
    program.ortam.insert(QStringLiteral("TMPDIR"), gecici);
    QStringList komut = AyriSurec::AgsizOnek();
    komut << soffice << QStringLiteral("--headless") << QStringLiteral("--norestore")
          << QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profil).toString() << QStringLiteral("--convert-to")
          << QStringLiteral("txt:Text (encoded):UTF8") << QStringLiteral("--outdir") << cikti.path() << yol;
    program.yol = komut.takeFirst();
    program.arg = komut;
    program.bellek = AyriSurec::DisProgramBellegi();
    // The text it writes is held to a body's bound (at most four bytes a
    // character): a document that unpacks to more is stopped as it writes.
    program.dosyaBoyu = MetinSiniriBayt;
    const auto sonuc = AyriSurec::ProgramCalistir(program, std::max(sure, 1));
    QFile metin(cikti.filePath(QFileInfo(yol).completeBaseName() + QStringLiteral(".txt")));
    // The writer died at the bound (LibreOffice's launcher tells no signal).
    if (sonuc.dosyaSiniriAsildi || (!sonuc.olagan && metin.size() >= MetinSiniriBayt - (qint64(1) << 20)))
        throw Hata(DonusturulemediNo, Dizge(Dz::BelgeMetniSiniriAsti).arg(yol).arg(MetinSiniriBayt >> 20));
    if (sonuc.bellekAsildi)
        throw Hata(DonusturulemediNo, Dizge(Dz::OkunamadiOkumaMBBellek).arg(yol).arg(program.bellek >> 20));
    if (sonuc.durum == AyriSurec::ProgramSonucu::Durduruldu)
        throw Hata(HataNumarasi::KullaniciKesti, QStringLiteral("'%1' okunması durduruldu.").arg(yol));
    if (!sonuc.olagan)
        throw Hata(DonusturulemediNo, Dizge(Dz::BelgeLibreOfficeIleMetne).arg(yol));
    if (!metin.open(QIODevice::ReadOnly))
        throw Hata(DonusturulemediNo, Dizge(Dz::BelgeLibreOfficeIleMetne).arg(yol));
    return Toparla(MetinDosyasi::Coz(metin.readAll()));
}
