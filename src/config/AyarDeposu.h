#pragma once
#include <QString>

// The per-user settings: section "Ayarlar" of the program's INI file.
// Every reader and writer names its key from here.
namespace AyarAnahtari {
inline const QString TamEkran = QStringLiteral("Tam Ekran");
inline const QString Sol = QStringLiteral("Sol");
inline const QString Ust = QStringLiteral("Ust");
inline const QString YaziTipi = QStringLiteral("Yazi Tipi");
inline const QString YaziBoyutu = QStringLiteral("Yazi Boyutu");
inline const QString ZeminRengi = QStringLiteral("Zemin Rengi");
inline const QString SonYazar = QStringLiteral("Son Yazar");
inline const QString SonAcilan = QStringLiteral("Son Acilan");
// The word processor's command; empty: soffice on the PATH.
inline const QString KelimeIslemci = QStringLiteral("Kelime Islemci");
// The maker's addresses; reserved example addresses until the project has its own.
inline const QString WebAdresi = QStringLiteral("Web Adresi");
inline const QString EPostaAdresi = QStringLiteral("E-Posta Adresi");
// The search's two modes, "1" when on; off at the first start.
inline const QString TurkceHarfsiz = QStringLiteral("Turkce Harfsiz");
inline const QString Ekleriyle = QStringLiteral("Ekleriyle");
// The citation style's file; empty: the program's own form.
inline const QString AtifBicimi = QStringLiteral("Atif Bicimi");
// The file chosen last in each kind of file dialog; the next one starts in its folder.
inline const QString SonIceAktarilan = QStringLiteral("Son Ice Aktarilan");
inline const QString SonDisaAktarilan = QStringLiteral("Son Disa Aktarilan");
inline const QString SonKaynakca = QStringLiteral("Son Kaynakca");
// Days a deleted article stays in the trash before the closing empties it.
inline const QString CopGunu = QStringLiteral("Cop Gunu");
}

namespace AyarDeposu {
inline const QString VarsayilanWebAdresi = QStringLiteral("https://www.zeyyazilim.example");
inline const QString VarsayilanEPostaAdresi = QStringLiteral("destek@zeyyazilim.example");
inline const QString Kurulus = QStringLiteral("Zey Yazilim");
inline const QString Uygulama = QStringLiteral("Dervana");
inline const QString Bolum = QStringLiteral("Ayarlar");
inline constexpr int VarsayilanCopGunu = 30;

// The settings hold a command the program runs: they are read and written
// only when the file and its folder are the user's and no one else may
// write them (as OpenSSH treats its configuration); otherwise every key
// reads as its default and nothing is saved.
QString Oku(const QString &anahtar, const QString &varsayilan);
void Yaz(const QString &anahtar, const QString &deger);
void DiskeYaz();
QString DosyaYolu();
// The file or folder that keeps the settings from being used; empty when
// none does.
QString GuvenilmeyenYer();

// Numbers are read from the leading decimal number of the text: leading
// spaces skipped, "." as the decimal point, 0 when there is none.
double BastakiSayi(const QString &metin);
// Nearest integer, halves to even; out-of-range values are clamped.
qint16 KisaTamsayiya(double sayi);
qint32 Tamsayiya(double sayi);
double SayiOku(const QString &anahtar, const QString &varsayilan);
// Where a file dialog of a kind starts: the folder of the file its key
// holds (the home folder before the first, or when the folder is gone),
// with `ad` as the name to offer when given.
QString DiyalogBaslangici(const QString &anahtar, const QString &ad = {});
}
