#include "exchange/AktarımBiçimleri.h"
#include "exchange/BiçimOrtakları.h"

#include "base/Hata.h"
#include "text/KodSayfası.h"
#include "text/TarihTanıma.h"
#include "text/YazarAdları.h"

#include <QDate>
#include <QRegularExpression>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

using namespace AktarımBiçimleri::Ortak;

namespace {

const QRegularExpression &RisEtiketi()
{
    static const QRegularExpression k(QStringLiteral("^([A-Z][A-Z0-9])  -(?: (.*))?$"));
    return k;
}

// Whether a line, after its leading spaces, would read as a tag.
bool EtiketeBenzer(std::string_view s)
{
    s.remove_prefix(std::min(s.size(), s.find_first_not_of(' ')));
    const auto büyük = [](char c) { return c >= 'A' && c <= 'Z'; };
    return s.size() >= 5 && büyük(s[0]) && (büyük(s[1]) || (s[1] >= '0' && s[1] <= '9')) && s.substr(2, 3) == "  -"
           && (s.size() == 5 || s[5] == ' ');
}

// A value a line each; a line that would read as a tag gets one more space
// before it, which the reader takes off again. A lone CR breaks a line for
// readers of RIS too, so it is one more line of the value (it reads back
// as a line feed).
void Satırlar(std::string_view etiket, std::string_view değer, QByteArray &o)
{
    const auto sonu = [&] { return değer.find_first_of("\r\n"); };
    Ekle(o, etiket);
    o += "  - ";
    size_t son = sonu();
    Ekle(o, değer.substr(0, son));
    o += '\n';
    while (son != std::string_view::npos) {
        değer.remove_prefix(son + (değer.substr(son, 2) == "\r\n" ? 2 : 1));
        son = sonu();
        const std::string_view satır = değer.substr(0, son);
        if (EtiketeBenzer(satır))
            o += ' ';
        Ekle(o, satır);
        o += '\n';
    }
}

void Satırlar(std::string_view etiket, const QString &değer, QByteArray &o)
{
    const QByteArray b = değer.toUtf8();
    Satırlar(etiket, std::string_view(b.constData(), size_t(b.size())), o);
}

QString RisAdı(const YazarAdları::Kişi &k)
{
    return k.adlar.isEmpty() ? k.soyadı : k.soyadı + QStringLiteral(", ") + k.adlar;
}

} // namespace

void AktarımBiçimleri::RisKaydı(const MakaleBaytları &m, QByteArray &o)
{
    o += "TY  - JOUR\n";
    for (const YazarAdları::Kişi &k : YazarAdları::Çözümle(QString::fromUtf8(m.YazarAdi.data(), qsizetype(m.YazarAdi.size()))))
        Satırlar("AU", RisAdı(k), o);
    Satırlar("TI", m.MakaleBasligi, o);
    Satırlar("JO", m.YayimYeri, o);
    if (const auto t = TarihTanıma::Çözümle(QString::fromUtf8(m.YayimTarihi.data(), qsizetype(m.YayimTarihi.size())))) {
        const QString yıl = QStringLiteral("%1").arg(t->yıl, 4, 10, QLatin1Char('0'));
        const auto iki = [](int n) { return n ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString(); };
        o += QStringLiteral("PY  - %1\nDA  - %1/%2/%3/\n").arg(yıl, iki(t->ay), iki(t->gün)).toUtf8();
    } else if (!m.YayimTarihi.empty()) {
        Satırlar("DA", m.YayimTarihi, o);
    }
    Satırlar("AB", m.MakaleMetni, o);
    o += "ER  - \n\n";
}

namespace {

// What a record is when not an article, in the report's words.
QString RisTürü(const QString &ty)
{
    static const QHash<QString, QString> adlar = {
        {QStringLiteral("BOOK"), QStringLiteral("kitap")},      {QStringLiteral("EBOOK"), QStringLiteral("kitap")},
        {QStringLiteral("EDBOOK"), QStringLiteral("kitap")},    {QStringLiteral("CHAP"), QStringLiteral("kitap bölümü")},
        {QStringLiteral("ECHAP"), QStringLiteral("kitap bölümü")}, {QStringLiteral("CONF"), QStringLiteral("bildiri kitabı")},
        {QStringLiteral("CPAPER"), QStringLiteral("bildiri")},  {QStringLiteral("THES"), QStringLiteral("tez")},
        {QStringLiteral("RPRT"), QStringLiteral("rapor")},      {QStringLiteral("ELEC"), QStringLiteral("web sayfası")},
        {QStringLiteral("WEB"), QStringLiteral("web sayfası")}, {QStringLiteral("BLOG"), QStringLiteral("web sayfası")},
        {QStringLiteral("PAT"), QStringLiteral("patent")},
    };
    const QString t = ty.trimmed().toUpper();
    if (t == u"JOUR" || t == u"JFULL" || t == u"EJOUR" || t == u"MGZN" || t == u"NEWS" || t == u"ABST" || t == u"INPR")
        return QString();
    return adlar.value(t, QStringLiteral("başka tür"));
}

// A RIS date, "2003/02/01/", "2003/02//", "2003", and how many of year,
// month and day it gives; 0 when it is not one.
std::pair<TarihTanıma::Tarih, int> RisTarihi(const QString &ham)
{
    static const QRegularExpression risTarihi(QStringLiteral("^(\\d{4})(?:/(\\d{0,2})(?:/(\\d{0,2})(?:/(.*))?)?)?$"));
    const auto m = risTarihi.match(ham.trimmed());
    if (!m.hasMatch() || !m.captured(4).trimmed().isEmpty())
        return {{}, 0};
    const TarihTanıma::Tarih t{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    if (t.ay > 12 || (t.gün && !t.ay))
        return {{}, 0};
    return {t, t.gün ? 3 : t.ay ? 2 : 1};
}

} // namespace

void AktarımBiçimleri::RisOku(const Baytlar &baytlar, const QString &dosya, const Alıcı &al)
{
    const std::string_view veri = baytlar.veri;
    const std::string_view v = BOMsuz(veri);
    const Çözücü çöz{baytlar.utf8};
    const qint64 başı = qint64(veri.size() - v.size());
    qint64 sıra = 0, satırNo = 0, kayıtSatırı = 0;
    bool kayıtta = false;
    QString tür;
    QMap<QString, QStringList> etiketler;
    QString *süren = nullptr;   // the value that continuation lines add to
    static const QRegularExpression kaçırılmış(QStringLiteral("^ +[A-Z][A-Z0-9]  -( |$)"));

    auto bitir = [&](qint64 konum) {
        Kayıt k;
        k.sıra = ++sıra;
        k.ad = QStringLiteral("%1. kayıt (%2. satır)").arg(k.sıra).arg(kayıtSatırı);
        k.tür = RisTürü(tür);
        k.konum = başı + konum;
        k.toplam = qint64(veri.size());
        auto ilk = [&](std::initializer_list<const char *> adlar) {
            for (const char *a : adlar)
                if (const auto d = etiketler.value(QString::fromLatin1(a)); !d.isEmpty() && !d.first().trimmed().isEmpty())
                    return d.first();
            return QString();
        };
        // One person a line, "Soyad, Ad"; a name without a comma is no
        // person's (an institution), as RIS writes those.
        std::vector<YazarAdları::Kişi> yazarlar;
        for (const char *a : {"AU", "A1"})
            for (const QString &y : etiketler.value(QString::fromLatin1(a))) {
                const qsizetype virgül = y.indexOf(QLatin1Char(','));
                if (virgül >= 0)
                    yazarlar.push_back({y.mid(virgül + 1).simplified(), y.left(virgül).simplified()});
                else if (const QString ad = y.simplified(); !ad.isEmpty())
                    yazarlar.push_back({QString(), ad, ad.contains(u' ')});
            }
        if (yazarlar.empty())   // editors, when no author is named
            for (const char *a : {"A2", "ED", "A3"})
                for (const QString &y : etiketler.value(QString::fromLatin1(a)))
                    if (const qsizetype virgül = y.indexOf(QLatin1Char(',')); virgül >= 0)
                        yazarlar.push_back({y.mid(virgül + 1).simplified(), y.left(virgül).simplified()});
        k.makale.YazarAdi = YazarAdları::Yaz(yazarlar);
        k.makale.MakaleBasligi = ilk({"TI", "T1", "CT"}).simplified();
        k.makale.YayimYeri = ilk({"JO", "JF", "T2", "JA", "J2", "BT", "PB"}).simplified();
        // The most exact of the dates given: a day over a month over a year.
        int enİyi = 0;
        for (const char *a : {"DA", "Y1", "PY"}) {
            const auto [t, kesinlik] = RisTarihi(ilk({a}).trimmed());
            if (kesinlik > enİyi) {
                enİyi = kesinlik;
                k.makale.YayimTarihi = t.Türkçe();
            }
        }
        if (!enİyi)
            k.makale.YayimTarihi = ilk({"DA", "PY", "Y1"}).simplified();
        k.makale.MakaleMetni = ilk({"AB", "N2", "N1"});
        al(k);
        etiketler.clear();
        süren = nullptr;
        kayıtta = false;
    };

    // Lines end in LF, CRLF or a lone CR, as old Mac programs write them.
    size_t i = 0;
    while (i < v.size()) {
        size_t son = v.find_first_of("\r\n", i);
        if (son == std::string_view::npos)
            son = v.size();
        const std::string_view ham = v.substr(i, son - i);
        i = son + (son + 1 < v.size() && v[son] == '\r' && v[son + 1] == '\n' ? 2 : 1);
        ++satırNo;
        const QString satır = çöz(ham);
        const auto m = RisEtiketi().match(satır);
        if (m.hasMatch()) {
            const QString etiket = m.captured(1);
            if (etiket == u"TY") {
                // A record that a new one cuts short is taken as it stands.
                if (kayıtta)
                    bitir(qint64(i));
                kayıtta = true;
                tür = m.captured(2);
                kayıtSatırı = satırNo;
                continue;
            }
            if (!kayıtta)
                continue;   // what a program writes before its first record
            if (etiket == u"ER") {
                bitir(qint64(std::min(i, v.size())));
                continue;
            }
            auto &liste = etiketler[etiket];
            liste << m.captured(2);
            süren = &liste.last();
            continue;
        }
        if (kayıtta && süren)
            *süren += QLatin1Char('\n') + (kaçırılmış.match(satır).hasMatch() ? satır.mid(1) : satır);
    }
    if (kayıtta)
        bitir(qint64(v.size()));
    if (sıra == 0)
        throw BiçimHatası(dosya, QStringLiteral("içinde hiç RIS kaydı (TY  - ... ER  - ) yok."));
}
