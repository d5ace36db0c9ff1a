#include "text/TurkceMetin.h"

#include "base/Hata.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <memory>

namespace {

struct SiralayiciKapatici {
    void operator()(UCollator *c) const { ucol_close(c); }
};

UCollator *Siralayici()
{
    // One per thread: ICU collators are not to be shared while in use. It
    // goes with its thread.
    thread_local std::unique_ptr<UCollator, SiralayiciKapatici> siralayici = [] {
        UErrorCode durum = U_ZERO_ERROR;
        UCollator *c = ucol_open("tr", &durum);
        if (U_FAILURE(durum))
            throw Hata(HataNumarasi::IcHata, QStringLiteral("Türkçe sıralama kuralları yüklenemedi."));
        // Secondary strength: letters and accents count, case does not.
        ucol_setStrength(c, UCOL_SECONDARY);
        return std::unique_ptr<UCollator, SiralayiciKapatici>(c);
    }();
    return siralayici.get();
}

QString HarfleriDonustur(const QString &metin, bool buyut)
{
    UErrorCode durum = U_ZERO_ERROR;
    const auto *kaynak = reinterpret_cast<const UChar *>(metin.utf16());
    QString sonuc(metin.size() + 8, Qt::Uninitialized);
    for (int deneme = 0; deneme < 2; ++deneme) {
        durum = U_ZERO_ERROR;
        auto *hedef = reinterpret_cast<UChar *>(sonuc.data());
        const int32_t uzunluk = buyut
            ? u_strToUpper(hedef, int32_t(sonuc.size()), kaynak, int32_t(metin.size()), "tr", &durum)
            : u_strToLower(hedef, int32_t(sonuc.size()), kaynak, int32_t(metin.size()), "tr", &durum);
        if (durum == U_BUFFER_OVERFLOW_ERROR) {
            sonuc.resize(uzunluk);
            continue;
        }
        if (U_FAILURE(durum))
            return metin;
        sonuc.resize(uzunluk);
        return sonuc;
    }
    return metin;
}

} // namespace

int TurkceMetin::Karsilastir(QStringView a, QStringView b)
{
    const UCollationResult r = ucol_strcoll(Siralayici(), reinterpret_cast<const UChar *>(a.utf16()),
                                            int32_t(a.size()), reinterpret_cast<const UChar *>(b.utf16()),
                                            int32_t(b.size()));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

int TurkceMetin::KarsilastirUtf8(const char *a, int aUzunluk, const char *b, int bUzunluk)
{
    UErrorCode durum = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(Siralayici(), a, aUzunluk, b, bUzunluk, &durum);
    if (U_FAILURE(durum))
        return 0;
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

QByteArray TurkceMetin::SiralamaAnahtari(QStringView metin)
{
    const auto *k = reinterpret_cast<const UChar *>(metin.utf16());
    QByteArray anahtar(int(metin.size()) * 2 + 16, Qt::Uninitialized);
    int32_t boy = ucol_getSortKey(Siralayici(), k, int32_t(metin.size()), reinterpret_cast<uint8_t *>(anahtar.data()), int32_t(anahtar.size()));
    if (boy > anahtar.size()) {
        anahtar.resize(boy);
        boy = ucol_getSortKey(Siralayici(), k, int32_t(metin.size()), reinterpret_cast<uint8_t *>(anahtar.data()), int32_t(anahtar.size()));
    }
    anahtar.resize(boy > 0 ? boy - 1 : 0);   // without the closing zero
    return anahtar;
}

QString TurkceMetin::Buyut(const QString &metin)
{
    return HarfleriDonustur(metin, true);
}

QString TurkceMetin::Kucult(const QString &metin)
{
    return HarfleriDonustur(metin, false);
}

QString TurkceMetin::Katla(QStringView metin)
{
    QString sonuc(metin.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < metin.size(); ++i)
        sonuc[i] = Katla(metin[i]);
    return sonuc;
}

qsizetype TurkceMetin::KatlayarakBul(QStringView metin, QStringView aranan, qsizetype baslangic)
{
    const qsizetype n = metin.size(), m = aranan.size();
    if (baslangic < 0 || m == 0 || n - baslangic < m)
        return -1;
    const QString a = Katla(aranan);
    const QChar ilk = a[0];
    for (qsizetype i = baslangic; i + m <= n; ++i) {
        if (Katla(metin[i]) != ilk)
            continue;
        qsizetype j = 1;
        while (j < m && Katla(metin[i + j]) == a[j])
            ++j;
        if (j == m)
            return i;
    }
    return -1;
}

bool TurkceMetin::KatlayarakBaslar(QStringView metin, QStringView bas)
{
    if (bas.size() > metin.size())
        return false;
    for (qsizetype i = 0; i < bas.size(); ++i)
        if (Katla(metin[i]) != Katla(bas[i]))
            return false;
    return true;
}
