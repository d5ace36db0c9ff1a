#include "exchange/AktarımBiçimleri.h"
#include "exchange/BiçimOrtakları.h"

#include "base/Hata.h"
#include "text/KodSayfası.h"
#include "text/TarihTanıma.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

using namespace AktarımBiçimleri::Ortak;

namespace {

const QRegularExpression &RisEtiketi()
{
    static const QRegularExpression k(QStringLiteral("^([A-Z][A-Z0-9])  -(?: (.*))?$"));
    return k;
}

// A body line that would read as a tag gets one more space before it;
// the reader takes that space off again.
const QRegularExpression &EtiketeBenzer()
{
    static const QRegularExpression k(QStringLiteral("^ *[A-Z][A-Z0-9]  -( |$)"));
    return k;
}

QString RisAdı(const QString &ad)
{
    const AdlarVeSoyadı p = YazarAdınıBöl(ad);
    return p.adlar.isEmpty() ? p.soyadı : p.soyadı + QStringLiteral(", ") + p.adlar;
}

} // namespace

QByteArray AktarımBiçimleri::RisKaydı(const Makale &m)
{
    auto satırlar = [](const QString &etiket, const QString &değer) {
        const QStringList parçalar = değer.split(QLatin1Char('\n'));
        QString o = etiket + QStringLiteral("  - ") + parçalar.first() + QLatin1Char('\n');
        for (qsizetype i = 1; i < parçalar.size(); ++i)
            o += (EtiketeBenzer().match(parçalar[i]).hasMatch() ? QStringLiteral(" ") : QString()) + parçalar[i] + QLatin1Char('\n');
        return o;
    };
    QString s = QStringLiteral("TY  - JOUR\n") + satırlar(QStringLiteral("AU"), RisAdı(m.YazarAdi))
                + satırlar(QStringLiteral("TI"), m.MakaleBasligi) + satırlar(QStringLiteral("JO"), m.YayimYeri);
    if (const auto t = TarihTanıma::Çözümle(m.YayimTarihi)) {
        s += QStringLiteral("PY  - %1\n").arg(t->yıl, 4, 10, QLatin1Char('0'));
        s += QStringLiteral("DA  - %1/%2/%3/\n")
                 .arg(t->yıl, 4, 10, QLatin1Char('0'))
                 .arg(t->ay ? QStringLiteral("%1").arg(t->ay, 2, 10, QLatin1Char('0')) : QString())
                 .arg(t->gün ? QStringLiteral("%1").arg(t->gün, 2, 10, QLatin1Char('0')) : QString());
    } else if (!m.YayimTarihi.isEmpty()) {
        s += satırlar(QStringLiteral("DA"), m.YayimTarihi);
    }
    s += satırlar(QStringLiteral("AB"), m.MakaleMetni) + QStringLiteral("ER  - \n\n");
    return Utf8(s);
}

void AktarımBiçimleri::RisOku(std::string_view veri, const QString &dosya, const Alıcı &al)
{
    const std::string_view v = BOMsuz(veri);
    const Çözücü çöz{GeçerliUtf8(v)};
    const qint64 başı = qint64(veri.size() - v.size());
    qint64 sıra = 0, satırNo = 0;
    bool kayıtta = false;
    QMap<QString, QStringList> etiketler;
    QString *süren = nullptr;   // the value that continuation lines add to
    static const QRegularExpression kaçırılmış(QStringLiteral("^ +[A-Z][A-Z0-9]  -( |$)"));

    auto bitir = [&](qint64 konum) {
        Kayıt k;
        k.sıra = ++sıra;
        k.konum = başı + konum;
        k.toplam = qint64(veri.size());
        auto ilk = [&](std::initializer_list<const char *> adlar) {
            for (const char *a : adlar)
                if (const auto d = etiketler.value(QString::fromLatin1(a)); !d.isEmpty())
                    return d.first();
            return QString();
        };
        QStringList yazarlar;
        for (const char *a : {"AU", "A1"})
            for (const QString &y : etiketler.value(QString::fromLatin1(a))) {
                const qsizetype virgül = y.indexOf(QLatin1Char(','));
                yazarlar << (virgül < 0 ? y : QString(y.mid(virgül + 1).trimmed() + QLatin1Char(' ') + y.left(virgül).trimmed()).trimmed());
            }
        k.makale.YazarAdi = yazarlar.join(QStringLiteral(", "));
        k.makale.MakaleBasligi = ilk({"TI", "T1"});
        k.makale.YayimYeri = ilk({"JO", "JF", "T2", "JA", "J2"});
        const QString da = ilk({"DA"}), py = ilk({"PY", "Y1"});
        static const QRegularExpression risTarihi(QStringLiteral("^(\\d{4})/(\\d{0,2})/(\\d{0,2})/?(.*)$"));
        const QString ham = !da.isEmpty() ? da : py;
        if (const auto m = risTarihi.match(ham); m.hasMatch() && m.captured(4).isEmpty()) {
            const TarihTanıma::Tarih t{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
            k.makale.YayimTarihi = t.Türkçe();
        } else {
            k.makale.YayimTarihi = ham;
        }
        k.makale.MakaleMetni = ilk({"AB", "N2"});
        al(k);
        etiketler.clear();
        süren = nullptr;
        kayıtta = false;
    };

    size_t i = 0;
    while (i < v.size()) {
        size_t son = v.find('\n', i);
        if (son == std::string_view::npos)
            son = v.size();
        std::string_view ham = v.substr(i, son - i);
        i = son + 1;
        ++satırNo;
        if (!ham.empty() && ham.back() == '\r')
            ham.remove_suffix(1);
        const QString satır = çöz(ham);
        const auto m = RisEtiketi().match(satır);
        if (m.hasMatch()) {
            const QString etiket = m.captured(1);
            if (etiket == u"TY") {
                if (kayıtta)
                    throw BiçimHatası(dosya, QStringLiteral("%1. satırda bir kayıt ER ile bitmeden yenisi başlıyor.").arg(satırNo));
                kayıtta = true;
                continue;
            }
            if (!kayıtta)
                throw BiçimHatası(dosya, QStringLiteral("%1. satırda TY ile başlamayan bir kayıt var.").arg(satırNo));
            if (etiket == u"ER") {
                bitir(qint64(std::min(i, v.size())));
                continue;
            }
            auto &liste = etiketler[etiket];
            liste << m.captured(2);
            süren = &liste.last();
            continue;
        }
        if (!kayıtta) {
            if (satır.trimmed().isEmpty())
                continue;
            throw BiçimHatası(dosya, QStringLiteral("%1. satır bir RIS etiketi değil.").arg(satırNo));
        }
        if (süren)
            *süren += QLatin1Char('\n') + (kaçırılmış.match(satır).hasMatch() ? satır.mid(1) : satır);
    }
    if (kayıtta)
        throw BiçimHatası(dosya, QStringLiteral("son kayıt ER ile bitmiyor."));
    if (sıra == 0)
        throw BiçimHatası(dosya, QStringLiteral("içinde hiç RIS kaydı (TY  - ... ER  - ) yok."));
}
