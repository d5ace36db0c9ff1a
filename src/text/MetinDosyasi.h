#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Plain text files as they come from either platform: UTF-8 (with or
// without a BOM, and with a few stray bytes of the Turkish code page
// read as that code page), UTF-16 and UTF-32 with or without a BOM, and
// otherwise the Turkish code page that its letters point to (Windows,
// DOS, Mac, ISO-8859-9 or -3). Every CR LF and lone CR becomes one line break.
namespace MetinDosyasi {
inline constexpr int GecersizDosyaBicimi = 321;
// Thrown by a code-page asker whose user cancelled: nothing is read.
inline constexpr int Vazgecildi = 322;
// Throws when the bytes are clearly not text (NUL bytes outside UTF-16).
QString Coz(const QByteArray &veri);
// Both throw when the file cannot be read.
QByteArray Baytlar(const QString &yol);
QString Oku(const QString &yol);
QString SatirSonlariniBirlestir(QString metin);

// The code pages weighed for text of one byte a letter, by their names.
struct SayfaAdayi {
    const char *ad;        // ICU's name
    const char *gorunen;   // what a person reads in a list
};
const std::vector<SayfaAdayi> &TurkceKodSayfalari();
// Where the letters do not decide between code pages, this is asked (with
// the bytes, for a preview) for the index of one in TürkçeKodSayfaları(),
// or nothing to take the likeliest; the answer is kept for the rest of the
// run and not asked again. Without one, the likeliest is taken. An asker
// may throw Hata(Vazgeçildi) to stop the read instead.
using KodSayfasiSorucusu = std::function<std::optional<int>(const QByteArray &veri)>;
void SorucuKur(KodSayfasiSorucusu sorucu);
void OturumSeciminiUnut();   // for tests
}
