#pragma once
#include <QString>
#include <exception>

// The one error type of the program: a number and a description, as the
// fatal report shows them.
class Hata : public std::exception {
public:
    Hata(int numara, QString aciklama) : numara_(numara), aciklama_(std::move(aciklama)) {}

    int Numara() const noexcept { return numara_; }
    const QString &Aciklama() const noexcept { return aciklama_; }
    const char *what() const noexcept override { return "Hata"; }

private:
    int numara_;
    QString aciklama_;
};

// Error numbers that the program itself raises or tests for.
namespace HataNumarasi {
inline constexpr int GecersizCagri = 5;
inline constexpr int BellekYetersiz = 7;
inline constexpr int KullaniciKesti = 18;
inline constexpr int KitaplikYuklenemedi = 48;
inline constexpr int IcHata = 51;
inline constexpr int DosyaZatenVar = 58;
inline constexpr int GecersizOzellikDegeri = 380;
inline constexpr int KitaplikIsleviYok = 453;
inline constexpr int DosyaBulunamadi = 3024;
inline constexpr int DiskteYerYok = 3026;
inline constexpr int GecersizHesap = 3029;
inline constexpr int GecersizParola = 3031;
inline constexpr int DosyaKullanimda = 3045;
inline constexpr int BozukVeritabani = 3049;
inline constexpr int TabloYok = 3078;
inline constexpr int AlanYok = 3265;
inline constexpr int BicimYanlis = 3274;
inline constexpr int SunucuIslemYapmadi = 3146;
inline constexpr int SunucuyaBaglanilamadi = 3151;
}

// The errors of files and of the collection, each with its classic engine
// number and Turkish text.
namespace Hatalar {
Hata DosyaBulunamadi(const QString &dosya);
Hata DosyaZatenVar(const QString &dosya);
Hata DiskteYerYok();
Hata DosyaKullanimda(const QString &dosya);
Hata BozukVeritabani(const QString &dosya);
Hata GecersizHesap();
Hata GecersizParola();
// What a system error number means, in Turkish: "izin verilmedi" and so on.
QString SistemHatasiAciklamasi(int hataNo);
// The Turkish text, then the original one kept for a support request.
QString OzgunuyleBirlikte(const QString &turkce, const QString &ozgun);
}
