#pragma once
#include <QString>
#include <string_view>

// One row of the article table.
struct Makale {
    QString YazarAdi;
    QString MakaleBasligi;
    QString MakaleMetni;
    QString YayimYeri;
    QString YayimTarihi;   // may be empty

    bool operator==(const Makale &) const = default;
};

// One row as stored, in UTF-8, valid only while it is handed over: what an
// export writes without turning every body into UTF-16 and back.
struct MakaleBaytlari {
    std::string_view YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi;

    Makale Metinler() const
    {
        auto m = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
        return {m(YazarAdi), m(MakaleBasligi), m(MakaleMetni), m(YayimYeri), m(YayimTarihi)};
    }
    // The four fields a citation names, the body left empty.
    Makale Kunye() const
    {
        auto m = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
        return {m(YazarAdi), m(MakaleBasligi), QString(), m(YayimYeri), m(YayimTarihi)};
    }
};

// The most characters that the title, place and date fields take.
namespace MakaleSinirlari {
inline constexpr int Baslik = 255;
inline constexpr int Yer = 50;
inline constexpr int Tarih = 20;
inline constexpr qint64 Metin = qint64(256) << 20;   // characters of a body
}
