/*
 * Converts bytes of a code page to UTF-16 and back with ICU converters. Ac finds a converter by
 * page number and AdlaAc by ICU's name; Coz and AdlaCoz hand theirs to Donustur, while Kodla
 * encodes on its own. A converter keeps state and serves later calls on its thread, so each
 * conversion resets it before use.
 */
#include "text/KodSayfasi.h"

#include <unicode/ucnv.h>
#include <map>
#include <string>
#include <memory>

namespace {

struct Kapatici {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Donusturucu = std::unique_ptr<UConverter, Kapatici>;

// For 1254 this tries "windows-1254" and then "cp1254".
UConverter *Ac(int sayfa)
{
    // One converter per page and thread, kept: opening them is not cheap.
    thread_local std::map<int, Donusturucu> acik;
    auto it = acik.find(sayfa);
    if (it != acik.end())
        return it->second.get();
    UErrorCode durum = U_ZERO_ERROR;
    const QByteArray ad = "windows-" + QByteArray::number(sayfa);
    UConverter *c = ucnv_open(ad.constData(), &durum);
    if (U_FAILURE(durum)) {
        durum = U_ZERO_ERROR;
        const QByteArray cp = "cp" + QByteArray::number(sayfa);
        c = ucnv_open(cp.constData(), &durum);
    }
    if (U_FAILURE(durum))
        c = nullptr;
    // A page that could not be opened is kept as null, so later calls get null at once and do not
    // ask ICU again.
    acik.emplace(sayfa, Donusturucu(c));
    return c;
}

UConverter *AdlaAc(const char *ad)
{
    thread_local std::map<std::string, Donusturucu> acik;
    auto it = acik.find(ad);
    if (it != acik.end())
        return it->second.get();
    UErrorCode durum = U_ZERO_ERROR;
    UConverter *c = ucnv_open(ad, &durum);
    if (U_FAILURE(durum))
        c = nullptr;
    acik.emplace(ad, Donusturucu(c));
    return c;
}

QString Donustur(UConverter *c, const QByteArray &veri)
{
    ucnv_reset(c);
    // Room for two UTF-16 units a byte; the resize below cuts it to the length ICU reports.
    QString sonuc(veri.size() * 2 + 2, Qt::Uninitialized);
    UErrorCode durum = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(c, reinterpret_cast<UChar *>(sonuc.data()), int32_t(sonuc.size()),
                                    veri.constData(), int32_t(veri.size()), &durum);
    // A conversion that fails still yields text: each byte becomes the Latin-1 character of the
    // same value.
    if (U_FAILURE(durum))
        return QString::fromLatin1(veri);
    sonuc.resize(n);
    return sonuc;
}

} // namespace

QString KodSayfasi::AdlaCoz(const QByteArray &veri, const char *ad)
{
    UConverter *c = AdlaAc(ad);
    if (!c || veri.isEmpty())
        return QString::fromLatin1(veri);
    return Donustur(c, veri);
}

QString KodSayfasi::Coz(const QByteArray &veri, int sayfa)
{
    UConverter *c = Ac(sayfa);
    if (!c)
        c = Ac(Turkce);
    if (!c || veri.isEmpty())
        return QString::fromLatin1(veri);
    return Donustur(c, veri);
}

bool KodSayfasi::Kodla(const QString &metin, int sayfa, QByteArray &cikti)
{
    // No fallback to 1254 here, unlike Coz: bytes in another page than the one asked for would be
    // misread later.
    UConverter *c = Ac(sayfa);
    if (!c)
        return false;
    ucnv_reset(c);
    UErrorCode durum = U_ZERO_ERROR;
    // Stop at a character the page cannot hold, rather than writing '?'.
    ucnv_setFromUCallBack(c, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &durum);
    cikti.resize(metin.size() * 4 + 4);
    durum = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(c, cikti.data(), int32_t(cikti.size()),
                                      reinterpret_cast<const UChar *>(metin.utf16()), int32_t(metin.size()), &durum);
    if (U_FAILURE(durum))
        return false;
    cikti.resize(n);
    return true;
}

int KodSayfasi::KarakterKumesindenSayfa(int k)
{
    // 162 gives 1254, for example. A result of 0 lets the caller keep a page of its own, as the
    // RTF reader does with the document's.
    switch (k) {
    case 0: return 1252;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}
