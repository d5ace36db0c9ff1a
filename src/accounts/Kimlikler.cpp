#include "accounts/Kimlikler.h"

#include "base/DosyaIslemleri.h"
#include "base/Hata.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

Kimlikler Kimlikler::Yukle(const QString &klasor)
{
    Kimlikler k;
    const QString yol = QDir(klasor).filePath(DosyaAdi());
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
        {"SahipParolasi", &k.SahipParolasi}, {"VeritabaniParolasi", &k.VeritabaniParolasi},
        {"KullaniciKimligi", &k.KullaniciKimligi}, {"KullaniciParolasi", &k.KullaniciParolasi}};
    for (QByteArray satir : dosya.readAll().split('\n')) {
        if (satir.endsWith('\r'))
            satir.chop(1);
        const qsizetype esit = satir.indexOf('=');
        if (esit <= 0 || satir.startsWith('[') || satir.startsWith('#'))
            continue;
        const QByteArray anahtar = satir.left(esit).trimmed();
        for (const auto &[ad, deger] : anahtarlar)
            if (anahtar == ad)
                *deger = satir[esit - 1] == ' ' || satir[esit - 1] == '\t' ? QString::fromUtf8(satir.mid(esit + 1)).trimmed()
                                                                         : QString::fromUtf8(satir.mid(esit + 1));
    }
    return k;
}

void Kimlikler::Kaydet(const QString &klasor) const
{
    // One "key=value" line each, the value as it is (Yükle reads it so).
    const QString metin = QStringLiteral("[Kimlik]\nSahipParolasi=%1\nVeritabaniParolasi=%2\n"
                                         "KullaniciKimligi=%3\nKullaniciParolasi=%4\n")
                              .arg(SahipParolasi, VeritabaniParolasi, KullaniciKimligi, KullaniciParolasi);
    DosyaIslemleri::YeniDosyaYaz(QDir(klasor).filePath(DosyaAdi()), metin.toUtf8());
}
