#pragma once
#include <QString>
#include <exception>

// The one error type of the program: a number and a description, as the
// fatal report shows them.
class Hata : public std::exception {
public:
    Hata(int numara, QString açıklama) : numara_(numara), açıklama_(std::move(açıklama)) {}

    int Numara() const noexcept { return numara_; }
    const QString &Açıklama() const noexcept { return açıklama_; }
    const char *what() const noexcept override { return "Hata"; }

private:
    int numara_;
    QString açıklama_;
};

// Error numbers that the program itself raises or tests for.
namespace HataNumarası {
inline constexpr int GeçersizÇağrı = 5;
inline constexpr int BellekYetersiz = 7;
inline constexpr int KullanıcıKesti = 18;
inline constexpr int KitaplıkYüklenemedi = 48;
inline constexpr int İçHata = 51;
inline constexpr int DosyaZatenVar = 58;
inline constexpr int GeçersizÖzellikDeğeri = 380;
inline constexpr int KitaplıkİşleviYok = 453;
inline constexpr int DosyaBulunamadı = 3024;
inline constexpr int DiskteYerYok = 3026;
inline constexpr int GeçersizHesap = 3029;
inline constexpr int GeçersizParola = 3031;
inline constexpr int DosyaKullanımda = 3045;
inline constexpr int BozukVeritabanı = 3049;
inline constexpr int TabloYok = 3078;
inline constexpr int AlanYok = 3265;
inline constexpr int BiçimYanlış = 3274;
inline constexpr int SunucuİşlemYapmadı = 3146;
inline constexpr int SunucuyaBağlanılamadı = 3151;
}

// The errors of files and of the collection, each with its classic engine
// number and Turkish text.
namespace Hatalar {
Hata DosyaBulunamadı(const QString &dosya);
Hata DosyaZatenVar(const QString &dosya);
Hata DiskteYerYok();
Hata DosyaKullanımda(const QString &dosya);
Hata BozukVeritabanı(const QString &dosya);
Hata GeçersizHesap();
Hata GeçersizParola();
// What a system error number means, in Turkish: "izin verilmedi" and so on.
QString SistemHatasıAçıklaması(int hataNo);
// The Turkish text, then the original one kept for a support request.
QString ÖzgünüyleBirlikte(const QString &türkçe, const QString &özgün);
}
