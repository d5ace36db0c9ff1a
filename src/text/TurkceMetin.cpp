/*
 * Compares, folds, searches and case-maps text under Turkish rules. The two comparisons and the
 * sort key share one ICU collator per thread, so the three agree on order, and full case mapping
 * goes through ICU as well. Searching uses the header's one-to-one folding instead, which keeps an
 * index found in folded text valid in the original. The language test works on raw UTF-8 bytes and
 * uses none of these.
 */
#include "text/TurkceMetin.h"
#include <string>
#include <cctype>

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
        // A throw leaves the thread's variable uninitialised, so the next call on that thread
        // tries to open the collator again.
        if (U_FAILURE(durum))
            throw Hata(HataNumarasi::IcHata, QStringLiteral("Türkçe sıralama kuralları yüklenemedi."));
        // Secondary strength: letters and accents count, case does not.
        ucol_setStrength(c, UCOL_SECONDARY);
        return std::unique_ptr<UCollator, SiralayiciKapatici>(c);
    }();
    return siralayici.get();
}

// Case mapping can change the length, so the buffer starts with 8 spare units and ICU's answer
// sets the final size. Ten "ß" uppercase to 20 units: the first try has room for 18, overflows and
// reports 20, and the second try fits. Any other failure gives the text back unchanged.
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
        // An exactly filled buffer, as on a second try, only brings a "not terminated" warning,
        // which U_FAILURE does not count; the length is set by resize, not by a closing zero.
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
    // Lengths are passed explicitly because a view need not end in a zero.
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
    // ICU returns the size it needs even when the buffer is too small, so one more call with that
    // size is enough. Five letters start with 26 bytes.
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

// Folds the sought text once and the searched text character by character, so no folded copy of
// the whole is made. "TA" in "Kitap" becomes "ta", passes over "k" and "i", and is found at 2. An
// empty sought text, a negative start or too little text left gives -1.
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

// An empty prefix matches every text, unlike an empty search in KatlayarakBul.
bool TurkceMetin::KatlayarakBaslar(QStringView metin, QStringView bas)
{
    if (bas.size() > metin.size())
        return false;
    for (qsizetype i = 0; i < bas.size(); ++i)
        if (Katla(metin[i]) != Katla(bas[i]))
            return false;
    return true;
}

bool TurkceMetin::TurkceMi(std::string_view utf8)
{
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto a = static_cast<unsigned char>(utf8[i]), b = static_cast<unsigned char>(utf8[i + 1]);
        // UTF-8 pairs for Ğ, ğ, İ, ı and then Ş, ş. The letters ç, ö and ü do not decide, since
        // other languages write them too.
        if ((a == 0xC4 && (b == 0x9E || b == 0x9F || b == 0xB0 || b == 0xB1)) || (a == 0xC5 && (b == 0x9E || b == 0x9F)))
            return true;
    }
    static constexpr std::string_view sozcukler[] = {"ve", "bir", "ile", "bu", "icin", "veya", "ya", "olarak", "uzerine"};
    size_t i = 0;
    while (i < utf8.size()) {
        while (i < utf8.size() && !std::isalpha(static_cast<unsigned char>(utf8[i])))
            ++i;
        size_t j = i;
        // High bytes keep a word going: "véya" stays one word instead of leaving a "ya" that would
        // match the list.
        while (j < utf8.size() && (std::isalpha(static_cast<unsigned char>(utf8[j])) || static_cast<unsigned char>(utf8[j]) >= 0x80))
            ++j;
        std::string sozcuk(utf8.substr(i, j - i));
        // Plain ASCII lowering is wanted here: "BIR" must become "bir", where Turkish folding
        // would give "bır".
        for (char &c : sozcuk)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        for (std::string_view s : sozcukler)
            if (sozcuk == s)
                return true;
        i = j;
    }
    return false;
}
