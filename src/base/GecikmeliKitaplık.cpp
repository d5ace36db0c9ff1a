#include "base/GecikmeliKitaplık.h"

#include "base/Hata.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace {

void *Yükle(const QString &yol)
{
    return dlopen(QFile::encodeName(yol).constData(), RTLD_NOW | RTLD_LOCAL);
}

[[noreturn]] void Yüklenemedi(const QString &ad)
{
    const char *neden = dlerror();
    throw Hata(HataNumarası::KitaplıkYüklenemedi, QStringLiteral("'%1' kitaplığı yüklenemedi: %2")
                                                      .arg(ad, neden ? QString::fromLocal8Bit(neden) : QString()));
}

} // namespace

GecikmeliKitaplık GecikmeliKitaplık::Sistem(const char *soname)
{
    const QString ad = QString::fromLatin1(soname);
    void *t = Yükle(ad);
    if (!t)
        Yüklenemedi(ad);
    return {t, ad};
}

GecikmeliKitaplık GecikmeliKitaplık::Modül(const char *dosya)
{
    const QString ad = QString::fromLatin1(dosya);
    // The program's own folder holds it in the build tree; the package, and
    // an install under any prefix, keep it in a folder of ours beside the
    // programs' (../lib/.../dervana/moduller); a program copied elsewhere from the
    // build tree finds the build tree's.
    const QDir program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absoluteDir();
    for (const QString &klasör : {program.absolutePath(), program.filePath(QStringLiteral(DERVANA_MODUL_GORELI)),
                                  QStringLiteral(DERVANA_MODUL_DERLEME)}) {
        const QString yol = QDir(klasör).filePath(ad);
        if (!QFileInfo::exists(yol))
            continue;
        if (void *t = Yükle(yol))
            return {t, ad};
        Yüklenemedi(ad);
    }
    throw Hata(HataNumarası::KitaplıkYüklenemedi, QStringLiteral("'%1' kitaplığı bulunamadı.").arg(ad));
}

void *GecikmeliKitaplık::İşlev(const char *ad) const
{
    if (void *i = dlsym(tanıtıcı_, ad))
        return i;
    throw Hata(HataNumarası::KitaplıkİşleviYok, QStringLiteral("'%1' kitaplığında '%2' işlevi yok.").arg(ad_, QString::fromLatin1(ad)));
}
