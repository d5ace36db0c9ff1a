/*
 * Maps a field's import name to the article's own member, and tests bytes strictly for UTF-8, the
 * answer that BaytlarıTanı stores to choose between UTF-8 and the Turkish code page.
 */
#include "exchange/AktarımBiçimleri.h"

QString &AktarımBiçimleri::Alan(Makale &m, const QString &ad)
{
    if (ad == u"yazar")
        return m.YazarAdi;
    if (ad == u"baslik")
        return m.MakaleBasligi;
    if (ad == u"metin")
        return m.MakaleMetni;
    if (ad == u"yer")
        return m.YayimYeri;
    // Any name but the four above lands here, so a misspelt one would write over the date.
    return m.YayimTarihi;
}

bool AktarımBiçimleri::GeçerliUtf8(std::string_view v)
{
    const auto *p = reinterpret_cast<const unsigned char *>(v.data());
    const size_t n = v.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int ek = 0;
        unsigned enAz = 0;
        unsigned kod = 0;
        if ((c & 0xE0) == 0xC0) {
            ek = 1; enAz = 0x80; kod = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            ek = 2; enAz = 0x800; kod = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            ek = 3; enAz = 0x10000; kod = c & 0x07;
        } else {
            return false;
        }
        // The last byte needed is at i + ek; a character cut off by the end fails.
        if (i + size_t(ek) >= n)
            return false;
        for (int j = 1; j <= ek; ++j) {
            if ((p[i + size_t(j)] & 0xC0) != 0x80)
                return false;
            // C5 9F: 5 << 6 | 1F gives 15F.
            kod = kod << 6 | (p[i + size_t(j)] & 0x3F);
        }
        // enAz refuses overlong forms: C0 80 decodes to 0, below 80.
        if (kod < enAz || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        i += size_t(ek) + 1;
    }
    return true;
}
