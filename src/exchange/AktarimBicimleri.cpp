#include "exchange/AktarimBicimleri.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

QString &AktarimBicimleri::Alan(Makale &m, const QString &ad)
{
    if (ad == u"yazar")
        return m.YazarAdi;
    if (ad == u"baslik")
        return m.MakaleBasligi;
    if (ad == u"metin")
        return m.MakaleMetni;
    if (ad == u"yer")
        return m.YayimYeri;
    return m.YayimTarihi;
}

namespace {

// The well-formed sequences of the Unicode standard (no overlong forms, no
// surrogates, nothing above U+10FFFF) as a table of states.
enum : unsigned char { Tamam, Bozuk, Bir, Iki, E0Sonra, EDSonra, F0Sonra, Uc, F4Sonra, DurumSayisi };

// The next state for each state and byte, the states numbered in steps of
// 256 so that a step is one look-up of state + byte.
constexpr auto Utf8Gecisi = [] {
    std::array<std::array<unsigned char, 12>, DurumSayisi> g{};
    for (auto &satir : g)
        satir.fill(Bozuk);
    // Byte classes: ASCII, continuations 80-8F, 90-9F, A0-BF, never used,
    // leads C2-DF, E0, E1-EC/EE-EF, ED, F0, F1-F3, F4.
    g[Tamam] = {Tamam, Bozuk, Bozuk, Bozuk, Bozuk, Bir, E0Sonra, Iki, EDSonra, F0Sonra, Uc, F4Sonra};
    g[Bir][1] = g[Bir][2] = g[Bir][3] = Tamam;
    g[Iki][1] = g[Iki][2] = g[Iki][3] = Bir;
    g[E0Sonra][3] = Bir;
    g[EDSonra][1] = g[EDSonra][2] = Bir;
    g[F0Sonra][2] = g[F0Sonra][3] = Iki;
    g[Uc][1] = g[Uc][2] = g[Uc][3] = Iki;
    g[F4Sonra][1] = Iki;
    std::array<std::uint16_t, DurumSayisi * 256> t{};
    for (int d = 0; d < DurumSayisi; ++d)
        for (int b = 0; b < 256; ++b) {
            const int sinif = b < 0x80 ? 0 : b < 0x90 ? 1 : b < 0xA0 ? 2 : b < 0xC0 ? 3 : b < 0xC2 ? 4 : b < 0xE0 ? 5
                              : b == 0xE0 ? 6 : b == 0xED ? 8 : b < 0xF0 ? 7 : b == 0xF0 ? 9 : b < 0xF4 ? 10 : b == 0xF4 ? 11 : 4;
            t[size_t(d * 256 + b)] = std::uint16_t(g[size_t(d)][size_t(sinif)] * 256);
        }
    return t;
}();

} // namespace

size_t AktarimBicimleri::KarakterBasi(std::string_view v, size_t yer)
{
    // Four continuations in a row are broken anyway.
    for (int j = 0; j < 3 && yer < v.size() && (static_cast<unsigned char>(v[yer]) & 0xC0) == 0x80; ++j)
        ++yer;
    return yer;
}

bool AktarimBicimleri::GecerliUtf8(std::string_view v)
{
    const auto *p = reinterpret_cast<const unsigned char *>(v.data());
    const size_t n = v.size();
    // Each step waits for the one before: four parts, cut where a character
    // begins, are walked side by side.
    constexpr int Parca = 4;
    std::array<size_t, Parca + 1> sinir{};
    sinir[Parca] = n;
    for (int k = 1; k < Parca; ++k) {
        sinir[size_t(k)] = std::max(KarakterBasi(v, n * size_t(k) / Parca), sinir[size_t(k - 1)]);
    }
    size_t ortak = n;
    for (int k = 0; k < Parca; ++k)
        ortak = std::min(ortak, sinir[size_t(k + 1)] - sinir[size_t(k)]);
    std::array<unsigned, Parca> durum{};
    for (size_t j = 0; j < ortak; ++j)
        for (int k = 0; k < Parca; ++k)
            durum[size_t(k)] = Utf8Gecisi[durum[size_t(k)] + p[sinir[size_t(k)] + j]];
    unsigned hepsi = 0;
    for (int k = 0; k < Parca; ++k) {
        for (size_t j = sinir[size_t(k)] + ortak; j < sinir[size_t(k + 1)]; ++j)
            durum[size_t(k)] = Utf8Gecisi[durum[size_t(k)] + p[j]];
        hepsi |= durum[size_t(k)];
    }
    return hepsi == Tamam;
}

AktarimBicimleri::Utf8Sayimi AktarimBicimleri::Utf8Say(std::string_view v, qint64 ilkSatir, size_t ornek)
{
    Utf8Sayimi s;
    s.satir = ilkSatir;
    const auto bozuk = [&] {
        ++s.bozuk;
        if (s.bozukSatirlar.size() < ornek && (s.bozukSatirlar.empty() || s.bozukSatirlar.back() != s.satir))
            s.bozukSatirlar.push_back(s.satir);
    };
    unsigned durum = Tamam;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto c = static_cast<unsigned char>(v[i]);
        if (durum != Tamam) {
            const unsigned yeni = Utf8Gecisi[durum + c];
            if (yeni == Bozuk * 256) {
                bozuk();   // the sequence begun before; this byte starts afresh
                durum = Tamam;
            } else {
                s.cokBaytli += yeni == Tamam;
                durum = yeni;
                continue;
            }
        }
        s.satir += c == '\n';
        const unsigned yeni = Utf8Gecisi[c];
        if (yeni == Bozuk * 256)
            bozuk();
        else
            durum = yeni;
    }
    if (durum != Tamam)
        bozuk();
    return s;
}
