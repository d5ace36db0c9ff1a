#include "text/BelgeOkuyucu.h"

#include "base/AyrıSüreç.h"
#include "base/DizgeTablosu.h"
#include "base/Dosyaİşlemleri.h"
#include "base/GecikmeliKitaplık.h"
#include "base/Hata.h"
#include "text/KodSayfası.h"
#include "text/MetinDosyası.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

Hata Okunamadı(const QString &ne)
{
    return Hata(MetinDosyası::GeçersizDosyaBiçimi, QStringLiteral("%1 okunamadı.").arg(ne));
}

// A paragraph's lines end where the page's did; the text ends without an
// empty line.
QString Toparla(QString metin)
{
    metin = MetinDosyası::SatırSonlarınıBirleştir(std::move(metin));
    metin.replace(QChar(0x0C), QLatin1Char('\n'));
    while (metin.endsWith(QLatin1Char('\n')))
        metin.chop(1);
    return metin;
}

} // namespace

BelgeOkuyucu::Tür BelgeOkuyucu::TürüBul(const QString &yol)
{
    const QString uzantı = QFileInfo(yol).suffix().toLower();
    if (uzantı == QLatin1String("pdf"))
        return Tür::Pdf;
    if (uzantı == QLatin1String("html") || uzantı == QLatin1String("htm"))
        return Tür::Html;
    if (uzantı == QLatin1String("docx") || uzantı == QLatin1String("doc") || uzantı == QLatin1String("odt"))
        return Tür::Ofis;
    return Tür::MetinYaDaRtf;
}

namespace {

QString İçerideAyrıOku(const QString &ad, const std::function<QString()> &oku)
{
    AyrıSüreç::Sınırlar s;
    s.süreMs = BelgeOkuyucu::BelgeSüresi;
    return QString::fromUtf8(AyrıSüreç::Sonucu(ad.isEmpty() ? QStringLiteral("belge") : ad, [&] { return oku().toUtf8(); }, s));
}

QString İçeridePdf(const QByteArray &veri, const QString &ad)
{
    if (!veri.startsWith("%PDF"))
        throw Okunamadı(QStringLiteral("PDF belgesi"));
    using PdfMetni = int (*)(const char *, int, void (*)(void *, const char *, size_t), void *);
    static const GecikmeliKitaplık modül = GecikmeliKitaplık::Modül("dervana-pdf.so");
    static const auto oku = modül.İşlev<PdfMetni>("dervana_pdf_metni");
    QString metin;
    const int sonuç = oku(veri.constData(), int(veri.size()), [](void *bağlam, const char *utf8, size_t n) {
        QString &metin = *static_cast<QString *>(bağlam);
        QString sayfaMetni = QString::fromUtf8(utf8, qsizetype(n));
        if (!metin.isEmpty() && !sayfaMetni.isEmpty() && !metin.endsWith(QLatin1Char('\n')))
            metin += QLatin1Char('\n');
        metin += sayfaMetni;
    }, &metin);
    if (sonuç == 1)
        throw Okunamadı(QStringLiteral("PDF belgesi"));
    // A locked document is not damaged: it needs its password.
    if (sonuç == 2)
        throw Hata(HataNumarası::BiçimYanlış, QStringLiteral("'%1' parolayla korunan bir PDF belgesi; program parolalı belgelerin metnini "
                                                             "okuyamaz. Belgenin parolasız bir kopyasını yükleyin.").arg(ad));
    return Toparla(std::move(metin));
}

// Marks a list's first number in the prefix Qt keeps for it.
const QChar Başlangıçİmi(0xE000);

// An ordered list's number in its kind, as a browser writes it.
QString ListeNumarası(QTextListFormat::Style tür, qint64 n)
{
    const bool büyük = tür == QTextListFormat::ListUpperAlpha || tür == QTextListFormat::ListUpperRoman;
    if ((tür == QTextListFormat::ListLowerAlpha || tür == QTextListFormat::ListUpperAlpha) && n > 0) {
        QString s;
        for (; n > 0; n = (n - 1) / 26)
            s.prepend(QChar(char16_t((büyük ? u'A' : u'a') + (n - 1) % 26)));
        return s;
    }
    if ((tür == QTextListFormat::ListLowerRoman || tür == QTextListFormat::ListUpperRoman) && n > 0 && n < 4000) {
        static const std::pair<int, const char *> r[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"},
                                                         {50, "l"}, {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}};
        QString s;
        for (const auto &[d, h] : r)
            for (; n >= d; n -= d)
                s += QLatin1String(h);
        return büyük ? s.toUpper() : s;
    }
    return QString::number(n);
}

QString İçerideHtml(const QByteArray &veri)
{
    // The page's own word on its encoding; Turkish pages often say 1254 or 8859-9.
    static const QRegularExpression karakterKümesi(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    // Wherever the head declares it: up to the head's end or the body's start.
    qsizetype başSonu = veri.size();
    for (const char *son : {"</head", "</HEAD", "<body", "<BODY"})
        if (const qsizetype i = veri.indexOf(son); i >= 0)
            başSonu = std::min(başSonu, i);
    const QString baş = QString::fromLatin1(veri.left(başSonu));
    const QString küme = karakterKümesi.match(baş).captured(1).toLower();
    QString metin;
    if (küme == QLatin1String("windows-1254") || küme == QLatin1String("cp1254") || küme == QLatin1String("iso-8859-9")
        || küme == QLatin1String("latin5") || küme == QLatin1String("x-cp1254")) {
        metin = KodSayfası::Çöz(veri, KodSayfası::Türkçe);
    } else {
        QStringDecoder çözücü = QStringDecoder::decoderForHtml(veri);
        if (!çözücü.isValid())
            çözücü = QStringDecoder(QStringConverter::Utf8);
        metin = çözücü(veri);
        if (çözücü.hasError())
            metin = MetinDosyası::Çöz(veri);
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
        qsizetype baş2 = 0;
        for (auto eşler = resim.globalMatch(metin); eşler.hasNext();) {
            const auto m = eşler.next();
            yeni += QStringView(metin).mid(baş2, m.capturedStart() - baş2);
            const auto a = alt.match(m.captured(0));
            if (a.hasMatch())
                yeni += a.captured(1) + a.captured(2) + a.captured(3);
            baş2 = m.capturedEnd();
        }
        yeni += QStringView(metin).mid(baş2);
        metin = std::move(yeni);
    }
    // Qt lays out a table inside a table at a cost that grows with the
    // square of the depth (20,000 deep took a minute): past a depth no page
    // needs, the deeper tables lose their own tags and keep their text.
    static const QRegularExpression tabloEtiketi(QStringLiteral("<(/?)(table|tbody|thead|tfoot|tr|td|th)\\b[^>]*>"),
                                                 QRegularExpression::CaseInsensitiveOption);
    constexpr int EnDerin = 16;
    if (metin.count(QStringLiteral("<table"), Qt::CaseInsensitive) > EnDerin) {
        QString sığ;
        sığ.reserve(metin.size());
        qsizetype baş = 0;
        int derinlik = 0;
        for (auto eşler = tabloEtiketi.globalMatch(metin); eşler.hasNext();) {
            const auto m = eşler.next();
            const bool kapanış = !m.captured(1).isEmpty();
            const bool tablo = m.captured(2).compare(QLatin1String("table"), Qt::CaseInsensitive) == 0;
            if (tablo && kapanış)
                derinlik = std::max(0, derinlik - 1);
            // A table's own tags by the depth it opens at, a row's or cell's
            // by the depth of the table it is in.
            const bool derinde = tablo ? derinlik >= EnDerin : derinlik > EnDerin;
            if (tablo && !kapanış)
                ++derinlik;
            sığ += QStringView(metin).mid(baş, m.capturedStart() - baş);
            sığ += derinde ? QStringView(u" ") : QStringView(metin).mid(m.capturedStart(), m.capturedLength());
            baş = m.capturedEnd();
        }
        sığ += QStringView(metin).mid(baş);
        metin = std::move(sığ);
    }
    // Qt's reader keeps a list's kind of number but not its first number:
    // that goes with the list as a marked prefix, read back below.
    static const QRegularExpression sıralıListe(QStringLiteral("<ol\\b([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression başlangıç(QStringLiteral("\\bstart\\s*=\\s*[\"']?\\s*(-?\\d{1,9})"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression biçim(QStringLiteral("\\bstyle\\s*=\\s*([\"'])"), QRegularExpression::CaseInsensitiveOption);
    if (metin.contains(QLatin1String("start"), Qt::CaseInsensitive)) {
        QString yeni;
        qsizetype baş3 = 0;
        for (auto eşler = sıralıListe.globalMatch(metin); eşler.hasNext();) {
            const auto m = eşler.next();
            const auto b = başlangıç.match(m.captured(1));
            if (!b.hasMatch())
                continue;
            QString nitelikler = m.captured(1);
            const QString önek = QStringLiteral("-qt-list-number-prefix:%1") + Başlangıçİmi + b.captured(1) + Başlangıçİmi
                                 + QStringLiteral("%1;");
            if (const auto st = biçim.match(nitelikler); st.hasMatch()) {
                const QString tırnak = st.captured(1) == u"\"" ? QStringLiteral("'") : QStringLiteral("\"");
                nitelikler.insert(st.capturedEnd(), önek.arg(tırnak));
            } else {
                nitelikler += QStringLiteral(" style=\"") + önek.arg(QStringLiteral("'")) + QLatin1Char('"');
            }
            yeni += QStringView(metin).mid(baş3, m.capturedStart() - baş3) + QStringLiteral("<ol") + nitelikler + QLatin1Char('>');
            baş3 = m.capturedEnd();
        }
        yeni += QStringView(metin).mid(baş3);
        metin = std::move(yeni);
    }
    QTextDocument belge;
    belge.setHtml(metin);
    // Block by block, as the plain text is, but a numbered item keeps its
    // number ("1."), as LibreOffice writes it.
    QString düz;
    for (QTextBlock blok = belge.begin(); blok.isValid(); blok = blok.next()) {
        if (blok != belge.begin())
            düz += QLatin1Char('\n');
        if (QTextList *liste = blok.textList()) {
            const QTextListFormat::Style tür = liste->format().style();
            const QString önek = liste->format().numberPrefix();
            if (önek.startsWith(Başlangıçİmi)) {
                const int ilk = önek.mid(1, önek.indexOf(Başlangıçİmi, 1) - 1).toInt();
                düz += ListeNumarası(tür, qint64(ilk) + liste->itemNumber(blok)) + (liste->format().hasProperty(QTextFormat::ListNumberSuffix) ? liste->format().numberSuffix() : QStringLiteral("."))
                       + QLatin1Char(' ');
            } else if (tür != QTextListFormat::ListDisc && tür != QTextListFormat::ListCircle && tür != QTextListFormat::ListSquare) {
                if (const QString işaret = liste->itemText(blok); !işaret.isEmpty())
                    düz += işaret + QLatin1Char(' ');
            }
        }
        düz += blok.text();
    }
    düz.replace(QChar::Nbsp, QLatin1Char(' '));
    düz.replace(QChar::LineSeparator, QLatin1Char('\n'));
    düz.remove(QChar::ObjectReplacementCharacter);
    düz.remove(QChar(0));
    return Toparla(std::move(düz));
}

} // namespace

QString BelgeOkuyucu::PdfMetni(const QByteArray &veri, const QString &ad)
{
    return İçerideAyrıOku(ad, [&] { return İçeridePdf(veri, ad.isEmpty() ? QStringLiteral("belge") : ad); });
}

QString BelgeOkuyucu::HtmlMetni(const QByteArray &veri, const QString &ad)
{
    return İçerideAyrıOku(ad, [&] { return İçerideHtml(veri); });
}

namespace {

// Loading a body fetches nothing: LibreOffice runs without a network of its
// own (a user and a network namespace) where the kernel allows that to an
// ordinary user; asked once.
QStringList AğsızÖnek()
{
    static const QStringList önek = [] {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        const QString doğru = QStandardPaths::findExecutable(QStringLiteral("true"));
        if (unshare.isEmpty() || doğru.isEmpty())
            return QStringList();
        const QStringList seçenekler{QStringLiteral("--map-current-user"), QStringLiteral("--net"), QStringLiteral("--")};
        QProcess dene;
        dene.start(unshare, seçenekler + QStringList{doğru});
        if (!dene.waitForFinished(5000) || dene.exitStatus() != QProcess::NormalExit || dene.exitCode() != 0)
            return QStringList();
        return QStringList{unshare} + seçenekler;
    }();
    return önek;
}

} // namespace

QString BelgeOkuyucu::OfisMetni(const QString &yol, int süre)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        throw Hata(LibreOfficeYok, Dizge(429));
    // Its own profile, so that a running LibreOffice of the user is not
    // reached and nothing of the user's settings changes.
    const QString profil = Dosyaİşlemleri::ÇalışmaKlasörü(QStringLiteral("dervana-libreoffice"));
    QTemporaryDir çıktı;
    if (!çıktı.isValid())
        throw Hata(DönüştürülemediNo, Dizge(431).arg(yol));
    const QString geçici = çıktı.filePath(QStringLiteral("tmp"));
    QDir().mkpath(geçici);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("TMPDIR"), geçici);
    p.setProcessEnvironment(ortam);
    // The launcher starts the real soffice.bin as a child: ending the
    // launcher alone would leave it running.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    QStringList komut = AğsızÖnek();
    komut << soffice << QStringLiteral("--headless") << QStringLiteral("--norestore")
          << QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profil).toString() << QStringLiteral("--convert-to")
          << QStringLiteral("txt:Text (encoded):UTF8") << QStringLiteral("--outdir") << çıktı.path() << yol;
    p.start(komut.takeFirst(), komut);   // unshare execs soffice: the group stays the launcher's
    const qint64 grup = p.processId();
    bool bitti = false, durduruldu = false;
    for (QElapsedTimer geçen; !bitti && !(durduruldu = AyrıSüreç::İptalİstendi());) {
        if (!geçen.isValid())
            geçen.start();
        const qint64 kalan = süre - geçen.elapsed();
        if (kalan <= 0)
            break;
        bitti = p.waitForFinished(int(std::min<qint64>(kalan, 100)));
    }
    if (grup > 0)
        ::kill(pid_t(-grup), SIGKILL);   // whatever of it is left, done or not
    if (durduruldu) {
        p.waitForFinished();
        throw Hata(HataNumarası::KullanıcıKesti, QStringLiteral("'%1' okunması durduruldu.").arg(yol));
    }
    if (!bitti || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.waitForFinished();
        throw Hata(DönüştürülemediNo, Dizge(431).arg(yol));
    }
    QFile metin(QDir(çıktı.path()).filePath(QFileInfo(yol).completeBaseName() + QStringLiteral(".txt")));
    if (!metin.open(QIODevice::ReadOnly))
        throw Hata(DönüştürülemediNo, Dizge(431).arg(yol));
    return Toparla(MetinDosyası::Çöz(metin.readAll()));
}
