#pragma once
#include <QString>

// The four credentials of a collection. Defaults are the program's; a
// file beside the database may replace them.
struct Kimlikler {
    QString SahipParolası = QStringLiteral("Felsitanok");
    QString VeritabanıParolası = QStringLiteral("Sundolu");
    QString KullanıcıKimliği = QStringLiteral("4Zelve8");
    QString KullanıcıParolası = QStringLiteral("Kindesu");

    static QString DosyaAdı() { return QStringLiteral("Makale.kimlik"); }
    // Reads the file in the folder when there is one; defaults otherwise.
    static Kimlikler Yükle(const QString &klasör);
    // Writes a new file, owner-only. Refuses to replace an existing one.
    void Kaydet(const QString &klasör) const;
};
