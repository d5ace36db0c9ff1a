/*
 * Reads and writes the four credentials of a collection as an INI file in the collection's folder;
 * loading falls back on the values a fresh Kimlikler holds, and saving hands the finished text to
 * a file writer in one piece.
 */
#include "store/Kimlikler.h"

#include "startup/Hata.h"
#include "store/Dosyaİşlemleri.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString Bölüm = QStringLiteral("Kimlik/");
}

Kimlikler Kimlikler::Yükle(const QString &klasör)
{
    Kimlikler k;
    const QString yol = QDir(klasör).filePath(DosyaAdı());
    if (!QFileInfo::exists(yol))
        return k;
    QSettings dosya(yol, QSettings::IniFormat);
    // The value already in k is the fallback, so a key missing from the file leaves that field at
    // its default, just as a missing file leaves all four.
    k.SahipParolası = dosya.value(Bölüm + QStringLiteral("SahipParolasi"), k.SahipParolası).toString();
    k.VeritabanıParolası = dosya.value(Bölüm + QStringLiteral("VeritabaniParolasi"), k.VeritabanıParolası).toString();
    k.KullanıcıKimliği = dosya.value(Bölüm + QStringLiteral("KullaniciKimligi"), k.KullanıcıKimliği).toString();
    k.KullanıcıParolası = dosya.value(Bölüm + QStringLiteral("KullaniciParolasi"), k.KullanıcıParolası).toString();
    return k;
}

void Kimlikler::Kaydet(const QString &klasör) const
{
    // Values are written as plain INI strings; callers pass letters and digits.
    const QString metin = QStringLiteral("[Kimlik]\nSahipParolasi=%1\nVeritabaniParolasi=%2\n"
                                         "KullaniciKimligi=%3\nKullaniciParolasi=%4\n")
                              .arg(SahipParolası, VeritabanıParolası, KullanıcıKimliği, KullanıcıParolası);
    Dosyaİşlemleri::YeniDosyaYaz(QDir(klasör).filePath(DosyaAdı()), metin.toUtf8());
}
