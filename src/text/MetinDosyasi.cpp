#include "text/MetinDosyasi.h"
#include "base/DosyaIslemleri.h"

#include <optional>

#include "base/Hata.h"
#include "text/KodSayfasi.h"

#include <QFile>
#include <QStringDecoder>

#include <limits>

namespace {

Hata MetinDegil()
{
    return Hata(MetinDosyasi::GecersizDosyaBicimi, QStringLiteral("Geçersiz dosya biçimi: dosya bir metin dosyası değil."));
}

} // namespace

QString MetinDosyasi::SatirSonlariniBirlestir(QString metin)
{
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    metin.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return metin;
}

namespace {

QString Utf16Coz(const QByteArray &veri, QStringConverter::Encoding kodlama)
{
    QStringDecoder cozucu(kodlama, QStringConverter::Flag::Default);
    QString metin = cozucu(veri);
    if (cozucu.hasError() || metin.contains(QChar(0)))
        throw MetinDegil();
    return metin;
}

// UTF-16 without its mark: NUL bytes at nearly every other place (the
// high bytes of Latin and Turkish letters), on one side only.
std::optional<QStringConverter::Encoding> IsaretsizUtf16(const QByteArray &veri)
{
    const qsizetype n = std::min<qsizetype>(veri.size() & ~qsizetype(1), 8192);
    if (n < 4)
        return std::nullopt;
    qsizetype ciftteSifir = 0, tekteSifir = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        ciftteSifir += veri[i] == '\0';
        tekteSifir += veri[i + 1] == '\0';
    }
    const qsizetype birimler = n / 2;
    if (tekteSifir * 10 >= birimler * 4 && ciftteSifir * 20 <= birimler)
        return QStringConverter::Utf16LE;
    if (ciftteSifir * 10 >= birimler * 4 && tekteSifir * 20 <= birimler)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The length of the UTF-8 sequence at i, or 0 when the bytes there are
// not one.
int Utf8Uzunlugu(const QByteArray &v, qsizetype i)
{
    const auto b = [&](qsizetype k) { return static_cast<unsigned char>(v[k]); };
    const unsigned char c = b(i);
    int uzunluk = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
    if (uzunluk == 0 || i + uzunluk > v.size())
        return 0;
    for (int k = 1; k < uzunluk; ++k)
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
    if ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) >= 0xA0) || (c == 0xF0 && b(i + 1) < 0x90)
        || (c == 0xF4 && b(i + 1) >= 0x90))
        return 0;   // overlong forms and surrogates
    return uzunluk;
}

// UTF-8 with a few bytes of the Turkish code page among it (a file edited
// with two tools): each stray byte is read as that code page. A file with
// more stray bytes than UTF-8 letters is the code page through and through.
std::optional<QString> KarisikUtf8(const QByteArray &v)
{
    qsizetype cokBaytli = 0, yabanci = 0;
    for (qsizetype i = 0; i < v.size();) {
        const int u = Utf8Uzunlugu(v, i);
        if (u == 0) {
            ++yabanci;
            ++i;
        } else {
            cokBaytli += u > 1;
            i += u;
        }
    }
    if (cokBaytli == 0 || yabanci > cokBaytli)
        return std::nullopt;
    QString metin;
    metin.reserve(v.size());
    for (qsizetype i = 0; i < v.size();) {
        const int u = Utf8Uzunlugu(v, i);
        if (u == 0) {
            metin += KodSayfasi::Coz(v.mid(i, 1), KodSayfasi::Turkce);
            ++i;
        } else {
            metin += QString::fromUtf8(v.constData() + i, u);
            i += u;
        }
    }
    return metin;
}

// UTF-32 without its mark: three NULs in nearly every unit of four, on
// the high side (Latin and Turkish letters all fit in two bytes).
std::optional<QStringConverter::Encoding> IsaretsizUtf32(const QByteArray &v)
{
    const qsizetype n = std::min<qsizetype>(v.size() & ~qsizetype(3), 8192);
    if (n < 8 || v.size() % 4 != 0)
        return std::nullopt;
    qsizetype le = 0, be = 0;
    for (qsizetype i = 0; i < n; i += 4) {
        le += v[i + 2] == '\0' && v[i + 3] == '\0' && (v[i] != '\0' || v[i + 1] != '\0');
        be += v[i] == '\0' && v[i + 1] == '\0' && (v[i + 2] != '\0' || v[i + 3] != '\0');
    }
    if (le * 10 >= (n / 4) * 9)
        return QStringConverter::Utf32LE;
    if (be * 10 >= (n / 4) * 9)
        return QStringConverter::Utf32BE;
    return std::nullopt;
}

MetinDosyasi::KodSayfasiSorucusu sorucu_;
std::optional<int> oturumSecimi_;

// The Turkish code pages of one byte a letter, each read and weighed: its
// Turkish letters count for it; control characters, unassigned bytes, box
// drawing and stray symbols, which no Turkish text is made of, against it.
// The Windows page wins ties (ISO-8859-9 differs only where it has controls).
// Close scores are no evidence: the user is asked, once a run.
QString SekizBitCoz(const QByteArray &v)
{
    static const QString turkce = QStringLiteral("çğıöşüÇĞİÖŞÜâîûÂÎÛ");
    const auto &adaylar = MetinDosyasi::TurkceKodSayfalari();
    std::vector<std::pair<qint64, QString>> sonuclar;
    for (const auto &aday : adaylar) {
        QString metin = KodSayfasi::AdlaCoz(v, aday.ad);
        qint64 puan = 0;
        for (const QChar c : metin) {
            const char16_t u = c.unicode();
            if (u < 0x80)
                continue;
            if (turkce.contains(c))
                puan += 3;
            else if (u == 0xFFFD || c.category() == QChar::Other_Control)
                puan -= 5;
            else if (u >= 0x2500 && u <= 0x259F)
                puan -= 3;
            else if (c.isSymbol())
                puan -= 1;
        }
        sonuclar.emplace_back(puan, std::move(metin));
    }
    size_t en = 0, ikinci = sonuclar.size();
    for (size_t i = 1; i < sonuclar.size(); ++i)
        if (sonuclar[i].first > sonuclar[en].first)
            en = i;
    for (size_t i = 0; i < sonuclar.size(); ++i)
        if (i != en && sonuclar[i].second != sonuclar[en].second && (ikinci == sonuclar.size() || sonuclar[i].first > sonuclar[ikinci].first))
            ikinci = i;
    const bool kararsiz = ikinci < sonuclar.size() && sonuclar[en].first - sonuclar[ikinci].first < std::max<qint64>(3, sonuclar[en].first / 5);
    if (kararsiz) {
        if (!oturumSecimi_ && sorucu_)
            oturumSecimi_ = sorucu_(v);
        if (oturumSecimi_ && *oturumSecimi_ >= 0 && size_t(*oturumSecimi_) < sonuclar.size())
            return sonuclar[size_t(*oturumSecimi_)].second;
    }
    return sonuclar[en].second;
}

} // namespace

QString MetinDosyasi::Coz(const QByteArray &veri)
{
    // UTF-32's marks begin as UTF-16's do: they are looked for first.
    if (veri.startsWith(QByteArray("\xFF\xFE\0\0", 4)) || veri.startsWith(QByteArray("\0\0\xFE\xFF", 4))) {
        QStringDecoder cozucu(veri.startsWith("\xFF") ? QStringConverter::Utf32LE : QStringConverter::Utf32BE);
        QString metin = cozucu(veri.mid(4));
        if (cozucu.hasError() || metin.contains(QChar(0)))
            throw MetinDegil();
        return SatirSonlariniBirlestir(std::move(metin));
    }
    if (const auto kodlama = IsaretsizUtf32(veri)) {
        QStringDecoder cozucu(*kodlama);
        QString metin = cozucu(veri);
        if (!cozucu.hasError() && !metin.contains(QChar(0)))
            return SatirSonlariniBirlestir(std::move(metin));
    }
    if (veri.startsWith("\xFF\xFE") || veri.startsWith("\xFE\xFF"))
        return SatirSonlariniBirlestir(Utf16Coz(veri.mid(2), veri.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                                                          : QStringConverter::Utf16BE));
    QByteArray dolgusuz = veri;
    if (veri.contains('\0')) {
        if (const auto kodlama = IsaretsizUtf16(veri))
            return SatirSonlariniBirlestir(Utf16Coz(veri, *kodlama));
        // NULs that only pad the end (some tools write them) are dropped.
        while (dolgusuz.endsWith('\0'))
            dolgusuz.chop(1);
        if (dolgusuz.contains('\0'))
            throw MetinDegil();
    }
    const QByteArray govde = dolgusuz.startsWith("\xEF\xBB\xBF") ? dolgusuz.mid(3) : dolgusuz;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString metin = utf8(govde);
    if (utf8.hasError()) {
        if (std::optional<QString> karisik = KarisikUtf8(govde))
            metin = std::move(*karisik);
        else
            metin = SekizBitCoz(govde);
    }
    return SatirSonlariniBirlestir(std::move(metin));
}

QByteArray MetinDosyasi::Baytlar(const QString &yol)
{
    DosyaIslemleri::SiradanOlmali(yol);
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw Hata(dosya.exists() ? 75 : HataNumarasi::DosyaBulunamadi,
                   QStringLiteral("'%1' dosyası açılamadı: %2").arg(yol, dosya.errorString()));
    return dosya.readAll();
}

QString MetinDosyasi::Oku(const QString &yol)
{
    return Coz(Baytlar(yol));
}

const std::vector<MetinDosyasi::SayfaAdayi> &MetinDosyasi::TurkceKodSayfalari()
{
    static const std::vector<SayfaAdayi> sayfalar = {{"windows-1254", "Türkçe (Windows-1254, ISO-8859-9)"},
                                                     {"ibm-857", "Türkçe (DOS, 857)"},
                                                     {"x-mac-turkish", "Türkçe (Mac)"},
                                                     {"ISO-8859-3", "Güney Avrupa (ISO-8859-3)"}};
    return sayfalar;
}

void MetinDosyasi::SorucuKur(KodSayfasiSorucusu sorucu)
{
    sorucu_ = std::move(sorucu);
}

void MetinDosyasi::OturumSeciminiUnut()
{
    oturumSecimi_.reset();
}
