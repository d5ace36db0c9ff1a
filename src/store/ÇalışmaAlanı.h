#pragma once
#include "store/SqliteBağlantısı.h"
#include "store/Veritabanı.h"

#include <memory>

// A session of one account of the account file (Makale.zey). Opening it
// checks the account's password; the owner may add and remove accounts.
class ÇalışmaAlanı {
public:
    ÇalışmaAlanı(const QString &hesapDosyası, const QString &kullanıcı, const QString &parola);
    ~ÇalışmaAlanı();

    // A new account file holding only the owner account "Sahip".
    static void HesapDosyasıOluştur(const QString &dosya, const QString &sahipParolası);
    // An account's stored digest, once the file's shape has passed; empty
    // when there is no such account.
    static QString ParolaÖzetiniOku(SqliteBağlantısı &hesaplar, const QString &kullanıcı);

    bool KullanıcıVarMı(const QString &ad);   // exact, case-sensitive
    void KullanıcıEkle(const QString &ad, const QString &kimlik, const QString &parola);
    void KullanıcıSil(const QString &ad);

    // The database lives as long as this workspace, or until Kapat().
    Veritabanı &VeritabanıAç(const QString &dosya, const QString &parola,
                            Veritabanı::DizinKuruluşu kuruluş = Veritabanı::DizinKuruluşu::Hemen);
    Veritabanı *AçıkVeritabanı() const { return veritabanı_.get(); }
    void Kapat();

    const QString &Kullanıcı() const { return kullanıcı_; }

private:
    SqliteBağlantısı &Hesaplar();
    std::unique_ptr<SqliteBağlantısı> hesaplar_;
    std::unique_ptr<Veritabanı> veritabanı_;
    QString kullanıcı_;
};
