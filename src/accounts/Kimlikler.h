#pragma once
#include <QString>

// The four credentials of a collection. Defaults are the program's; a
// file beside the database may replace them.
struct Kimlikler {
    QString SahipParolasi = QStringLiteral("Felsitanok");
    QString VeritabaniParolasi = QStringLiteral("Sundolu");
    QString KullaniciKimligi = QStringLiteral("4Zelve8");
    QString KullaniciParolasi = QStringLiteral("Kindesu");

    static QString DosyaAdi() { return QStringLiteral("Makale.kimlik"); }
    // Reads the file in the folder when there is one; defaults otherwise.
    static Kimlikler Yukle(const QString &klasor);
    // Writes a new file, owner-only. Refuses to replace an existing one.
    void Kaydet(const QString &klasor) const;
};
