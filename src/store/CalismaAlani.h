#pragma once
#include "store/SqliteBaglantisi.h"
#include "store/Veritabani.h"

#include <memory>

// A session of one account of the account file (Makale.zey). Opening it
// checks the account's password; the owner may add and remove accounts.
class CalismaAlani {
public:
    CalismaAlani(const QString &hesapDosyasi, const QString &kullanici, const QString &parola);
    ~CalismaAlani();

    // A new account file holding only the owner account "Sahip".
    static void HesapDosyasiOlustur(const QString &dosya, const QString &sahipParolasi);
    // An account's stored digest, once the file's shape has passed; empty
    // when there is no such account.
    static QString ParolaOzetiniOku(SqliteBaglantisi &hesaplar, const QString &kullanici);

    bool KullaniciVarMi(const QString &ad);   // exact, case-sensitive
    void KullaniciEkle(const QString &ad, const QString &kimlik, const QString &parola);
    void KullaniciSil(const QString &ad);

    // The database lives as long as this workspace, or until Kapat().
    Veritabani &VeritabaniAc(const QString &dosya, const QString &parola,
                            Veritabani::DizinKurulusu kurulus = Veritabani::DizinKurulusu::Hemen);
    Veritabani *AcikVeritabani() const { return veritabani_.get(); }
    void Kapat();

    const QString &Kullanici() const { return kullanici_; }

private:
    SqliteBaglantisi &Hesaplar();
    std::unique_ptr<SqliteBaglantisi> hesaplar_;
    std::unique_ptr<Veritabani> veritabani_;
    QString kullanici_;
};
