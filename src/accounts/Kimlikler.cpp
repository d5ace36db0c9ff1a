#include "accounts/Kimlikler.h"

#include "base/Dosyaİşlemleri.h"
#include "base/Hata.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

Kimlikler Kimlikler::Yükle(const QString &klasör)
{
    Kimlikler k;
    const QString yol = QDir(klasör).filePath(DosyaAdı());
    if (!QFileInfo::exists(yol))
        return k;
    // Plain "key=value" lines, each value exactly as written (spaces too,
    // as Kaydet writes them); a line written by hand as "key = value" has
    // its value's spaces trimmed. An INI reader would cut a password at
    // "," or ";" and read quotes and escapes.
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return k;
    const std::pair<const char *, QString *> anahtarlar[] = {
        {"SahipParolasi", &k.SahipParolası}, {"VeritabaniParolasi", &k.VeritabanıParolası},
        {"KullaniciKimligi", &k.KullanıcıKimliği}, {"KullaniciParolasi", &k.KullanıcıParolası}};
    for (QByteArray satır : dosya.readAll().split('\n')) {
        if (satır.endsWith('\r'))
            satır.chop(1);
        const qsizetype eşit = satır.indexOf('=');
        if (eşit <= 0 || satır.startsWith('[') || satır.startsWith('#'))
            continue;
        const QByteArray anahtar = satır.left(eşit).trimmed();
        for (const auto &[ad, değer] : anahtarlar)
            if (anahtar == ad)
                *değer = satır[eşit - 1] == ' ' || satır[eşit - 1] == '\t' ? QString::fromUtf8(satır.mid(eşit + 1)).trimmed()
                                                                         : QString::fromUtf8(satır.mid(eşit + 1));
    }
    return k;
}

void Kimlikler::Kaydet(const QString &klasör) const
{
    // One "key=value" line each, the value as it is (Yükle reads it so).
    const QString metin = QStringLiteral("[Kimlik]\nSahipParolasi=%1\nVeritabaniParolasi=%2\n"
                                         "KullaniciKimligi=%3\nKullaniciParolasi=%4\n")
                              .arg(SahipParolası, VeritabanıParolası, KullanıcıKimliği, KullanıcıParolası);
    Dosyaİşlemleri::YeniDosyaYaz(QDir(klasör).filePath(DosyaAdı()), metin.toUtf8());
}
