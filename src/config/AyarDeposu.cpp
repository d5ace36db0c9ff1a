#include "config/AyarDeposu.h"
#include "base/DosyaIslemleri.h"
#include "base/Hata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A fresh object each time: Qt shares one cached file between them, and
// the path then follows any change of the configuration folder.
QSettings Depo()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, AyarDeposu::Kurulus, AyarDeposu::Uygulama);
}

QString Tam(const QString &anahtar)
{
    return AyarDeposu::Bolum + QLatin1Char('/') + anahtar;
}

template <typename T> T Yuvarla(double sayi)
{
    if (std::isnan(sayi))
        return 0;
    const double r = std::nearbyint(sayi);   // default rounding: halves to even
    if (r <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (r >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(r);
}

} // namespace

QString AyarDeposu::DosyaYolu()
{
    return Depo().fileName();
}

QString AyarDeposu::GuvenilmeyenYer()
{
    const QString dosya = DosyaYolu();
    const QString klasor = QFileInfo(dosya).absolutePath();
    struct stat bilgi {};
    if (::lstat(QFile::encodeName(klasor).constData(), &bilgi) == 0) {
        if (!S_ISDIR(bilgi.st_mode) || bilgi.st_uid != ::geteuid())
            return klasor;
        // The user's own folder, left open by an umask: narrowed before the
        // file in it is looked at, which no one else can then replace.
        try {
            DosyaIslemleri::SahibineOzelKlasor(klasor);
        } catch (const Hata &) {
            return klasor;
        }
    }
    if (::lstat(QFile::encodeName(dosya).constData(), &bilgi) == 0
        && (!S_ISREG(bilgi.st_mode) || bilgi.st_uid != ::geteuid() || (bilgi.st_mode & (S_IWGRP | S_IWOTH))))
        return dosya;
    return {};
}

QString AyarDeposu::Oku(const QString &anahtar, const QString &varsayilan)
{
    if (!GuvenilmeyenYer().isEmpty())
        return varsayilan;
    const QVariant v = Depo().value(Tam(anahtar));
    return v.isValid() ? v.toString() : varsayilan;
}

// The file is the user's alone, in a folder that is the user's alone.
static void Koru(const QString &dosya)
{
    DosyaIslemleri::SahibineOzelKlasor(QFileInfo(dosya).absolutePath());
    const QFile::Permissions sahibinin = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    if (QFileInfo::exists(dosya) && (QFile::permissions(dosya) & ~sahibinin))
        QFile::setPermissions(dosya, QFile::ReadOwner | QFile::WriteOwner);
}

void AyarDeposu::Yaz(const QString &anahtar, const QString &deger)
{
    if (!GuvenilmeyenYer().isEmpty())
        return;
    try {
        {
            QSettings depo = Depo();
            Koru(depo.fileName());
            depo.setValue(Tam(anahtar), deger);
        }
        // A new file takes the umask's mode; once narrowed, later saves keep it.
        Koru(DosyaYolu());
    } catch (const Hata &) {
        // A folder that cannot be made the user's own: nothing is saved, as
        // the start has said.
    }
}

void AyarDeposu::DiskeYaz()
{
    Depo().sync();
}

double AyarDeposu::BastakiSayi(const QString &metin)
{
    qsizetype i = 0;
    const qsizetype n = metin.size();
    while (i < n && (metin[i] == QLatin1Char(' ') || metin[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype bas = i;
    if (i < n && (metin[i] == QLatin1Char('-') || metin[i] == QLatin1Char('+')))
        ++i;
    bool rakamVar = false;
    while (i < n && metin[i].isDigit() && metin[i].unicode() < 128) {
        ++i;
        rakamVar = true;
    }
    if (i < n && metin[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && metin[i].isDigit() && metin[i].unicode() < 128) {
            ++i;
            rakamVar = true;
        }
    }
    if (!rakamVar)
        return 0;
    bool tamam = false;
    const double d = metin.mid(bas, i - bas).toDouble(&tamam);
    return tamam ? d : 0;
}

qint16 AyarDeposu::KisaTamsayiya(double sayi)
{
    return Yuvarla<qint16>(sayi);
}

qint32 AyarDeposu::Tamsayiya(double sayi)
{
    return Yuvarla<qint32>(sayi);
}

double AyarDeposu::SayiOku(const QString &anahtar, const QString &varsayilan)
{
    return BastakiSayi(Oku(anahtar, varsayilan));
}

QString AyarDeposu::DiyalogBaslangici(const QString &anahtar, const QString &ad)
{
    const QString son = Oku(anahtar, QString());
    QDir klasor = QDir::home();
    if (!son.isEmpty() && QFileInfo(son).absoluteDir().exists())
        klasor = QFileInfo(son).absoluteDir();
    return ad.isEmpty() ? klasor.path() : klasor.filePath(ad);
}
