/*
 * Two separate sets of rules live here. Ordering and case mapping go through ICU: both comparisons
 * and the sort key use one collator per thread, so a store sorting by key agrees with a comparison
 * made in code. Searching instead folds one UTF-16 unit to one, so an index found in folded text
 * is valid in the original.
 */
#include "text/TürkçeMetin.h"

#include "base/Hata.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <memory>

namespace {

struct SıralayıcıKapatıcı {
    void operator()(UCollator *c) const { ucol_close(c); }
};

UCollator *Sıralayıcı()
{
    // One per thread: ICU collators are not to be shared while in use. It
    // goes with its thread.
    thread_local std::unique_ptr<UCollator, SıralayıcıKapatıcı> sıralayıcı = [] {
        // U_FAILURE is true for errors only, not for ICU's warnings. If the throw happens, the
        // thread_local stays uninitialised and the next call on this thread tries again.
        UErrorCode durum = U_ZERO_ERROR;
        UCollator *c = ucol_open("tr", &durum);
        if (U_FAILURE(durum))
            throw Hata(HataNumarası::İçHata, QStringLiteral("Türkçe sıralama kuralları yüklenemedi."));
        // Secondary strength: letters and accents count, case does not.
        ucol_setStrength(c, UCOL_SECONDARY);
        return std::unique_ptr<UCollator, SıralayıcıKapatıcı>(c);
    }();
    return sıralayıcı.get();
}

// Mapping can lengthen a text, so the buffer starts with 8 spare units. An overflow makes ICU
// report the full length needed, and the second try then fits. On another error the text comes
// back unchanged.
QString HarfleriDönüştür(const QString &metin, bool büyüt)
{
    UErrorCode durum = U_ZERO_ERROR;
    const auto *kaynak = reinterpret_cast<const UChar *>(metin.utf16());
    QString sonuç(metin.size() + 8, Qt::Uninitialized);
    for (int deneme = 0; deneme < 2; ++deneme) {
        // Reset on each try: ICU functions do nothing when handed a status that already holds an
        // error.
        durum = U_ZERO_ERROR;
        auto *hedef = reinterpret_cast<UChar *>(sonuç.data());
        const int32_t uzunluk = büyüt
            ? u_strToUpper(hedef, int32_t(sonuç.size()), kaynak, int32_t(metin.size()), "tr", &durum)
            : u_strToLower(hedef, int32_t(sonuç.size()), kaynak, int32_t(metin.size()), "tr", &durum);
        if (durum == U_BUFFER_OVERFLOW_ERROR) {
            sonuç.resize(uzunluk);
            continue;
        }
        if (U_FAILURE(durum))
            return metin;
        sonuç.resize(uzunluk);
        return sonuç;
    }
    return metin;
}

} // namespace

int TürkçeMetin::Karşılaştır(QStringView a, QStringView b)
{
    const UCollationResult r = ucol_strcoll(Sıralayıcı(), reinterpret_cast<const UChar *>(a.utf16()),
                                            int32_t(a.size()), reinterpret_cast<const UChar *>(b.utf16()),
                                            int32_t(b.size()));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

int TürkçeMetin::KarşılaştırUtf8(const char *a, int aUzunluk, const char *b, int bUzunluk)
{
    UErrorCode durum = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(Sıralayıcı(), a, aUzunluk, b, bUzunluk, &durum);
    if (U_FAILURE(durum))
        return 0;
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

QByteArray TürkçeMetin::SıralamaAnahtarı(QStringView metin)
{
    const auto *k = reinterpret_cast<const UChar *>(metin.utf16());
    QByteArray anahtar(int(metin.size()) * 2 + 16, Qt::Uninitialized);
    int32_t boy = ucol_getSortKey(Sıralayıcı(), k, int32_t(metin.size()), reinterpret_cast<uint8_t *>(anahtar.data()), int32_t(anahtar.size()));
    // ICU returns the size the key needs, closing zero included, even when the buffer is too
    // small. Three letters start with 3 * 2 + 16 = 22 bytes; a longer key is made again at its
    // exact size.
    if (boy > anahtar.size()) {
        anahtar.resize(boy);
        boy = ucol_getSortKey(Sıralayıcı(), k, int32_t(metin.size()), reinterpret_cast<uint8_t *>(anahtar.data()), int32_t(anahtar.size()));
    }
    anahtar.resize(boy > 0 ? boy - 1 : 0);   // without the closing zero
    return anahtar;
}

QString TürkçeMetin::Büyüt(const QString &metin)
{
    return HarfleriDönüştür(metin, true);
}

QString TürkçeMetin::Küçült(const QString &metin)
{
    return HarfleriDönüştür(metin, false);
}

QString TürkçeMetin::Katla(QStringView metin)
{
    QString sonuç(metin.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < metin.size(); ++i)
        sonuç[i] = Katla(metin[i]);
    return sonuç;
}

// Folds the sought text once and the searched text only as far as it is compared. "IŞIK" folds to
// "ışık" and is found at 6 in "Karda ışık". An empty sought text gives -1.
qsizetype TürkçeMetin::KatlayarakBul(QStringView metin, QStringView aranan, qsizetype başlangıç)
{
    const qsizetype n = metin.size(), m = aranan.size();
    if (başlangıç < 0 || m == 0 || n - başlangıç < m)
        return -1;
    const QString a = Katla(aranan);
    const QChar ilk = a[0];
    for (qsizetype i = başlangıç; i + m <= n; ++i) {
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

// An empty prefix matches every text, unlike in KatlayarakBul.
bool TürkçeMetin::KatlayarakBaşlar(QStringView metin, QStringView baş)
{
    if (baş.size() > metin.size())
        return false;
    for (qsizetype i = 0; i < baş.size(); ++i)
        if (Katla(metin[i]) != Katla(baş[i]))
            return false;
    return true;
}
