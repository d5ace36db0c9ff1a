#include "store/KoleksiyonDenetimi.h"

#include "base/DizgeTablosu.h"
#include "store/VeritabaniModulu.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

QString KoleksiyonDenetimi::Sorun(const QString &klasor)
{
    const QDir k(klasor);
    const QByteArray klasorYolu = QFile::encodeName(k.absolutePath());
    struct stat bilgi {};
    if (::stat(klasorYolu.constData(), &bilgi) != 0)
        return {};   // the missing-file messages tell this
    // Another user who may write the folder may swap its files.
    if (bilgi.st_mode & (S_IWGRP | S_IWOTH))
        return Dizge(Dz::KoleksiyonunKlasoruneBaskaKullanicilar).arg(k.absolutePath());
    for (const QString &ad : {VeritabaniModulu::VeritabaniDosyasi, VeritabaniModulu::HesapDosyasi,
                              VeritabaniModulu::SikistirilmisDosya, QStringLiteral("Makale.kimlik"), VeritabaniModulu::SunucuDosyasi}) {
        const QString yol = k.filePath(ad);
        if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0)
            continue;
        if (!S_ISREG(bilgi.st_mode))
            return Dizge(Dz::KoleksiyonunBirDosyasiSiradan).arg(yol);
        if (bilgi.st_uid != ::geteuid())
            return Dizge(Dz::KoleksiyonunBirDosyasiBaska).arg(yol);
        // A connection may carry its password: for its owner's eyes only.
        if (ad == VeritabaniModulu::SunucuDosyasi && (bilgi.st_mode & (S_IRWXG | S_IRWXO)))
            return Dizge(Dz::DosyasiniBaskalariDaOkuyabiliyor).arg(yol);
        // Two collections on one file would each lock their own name and
        // part at the first rewrite. (The packed copy's second name is the
        // day's backup, ours.)
        if (bilgi.st_nlink > 1 && (ad == VeritabaniModulu::VeritabaniDosyasi || ad == VeritabaniModulu::HesapDosyasi))
            return Dizge(Dz::KoleksiyonunBirDosyasininBaska).arg(yol);
    }
    // A place that cannot be written would lose the first article saved.
    for (const QString &yol : {k.absolutePath(), k.filePath(VeritabaniModulu::VeritabaniDosyasi),
                               k.filePath(VeritabaniModulu::HesapDosyasi)})
        if (::access(QFile::encodeName(yol).constData(), W_OK) != 0 && errno != ENOENT)
            return Dizge(Dz::KoleksiyonaYazilamiyorSaltOkunur).arg(yol);
    return {};
}
