#include "base/GecikmeliKitaplik.h"
#include "base/DizgeTablosu.h"

#include "base/Hata.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace {

void *Yukle(const QString &yol)
{
    return dlopen(QFile::encodeName(yol).constData(), RTLD_NOW | RTLD_LOCAL);
}

[[noreturn]] void Yuklenemedi(const QString &ad)
{
    const char *neden = dlerror();
    throw Hata(HataNumarasi::KitaplikYuklenemedi, Dizge(Dz::KitapligiYuklenemedi)
                                                      .arg(ad, neden ? QString::fromLocal8Bit(neden) : QString()));
}

} // namespace

GecikmeliKitaplik GecikmeliKitaplik::Sistem(const char *soname)
{
    const QString ad = QString::fromLatin1(soname);
    void *t = Yukle(ad);
    if (!t)
        Yuklenemedi(ad);
    return {t, ad};
}

GecikmeliKitaplik GecikmeliKitaplik::Modul(const char *dosya)
{
    const QString ad = QString::fromLatin1(dosya);
    // The program's own folder holds it in the build tree; the package, and
    // an install under any prefix, keep it in a folder of ours beside the
    // programs' (../lib/.../dervana/moduller); a program copied elsewhere from the
    // build tree finds the build tree's.
    const QDir program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absoluteDir();
    for (const QString &klasor : {program.absolutePath(), program.filePath(QStringLiteral(DERVANA_MODUL_GORELI)),
                                  QStringLiteral(DERVANA_MODUL_DERLEME)}) {
        const QString yol = QDir(klasor).filePath(ad);
        if (!QFileInfo::exists(yol))
            continue;
        if (void *t = Yukle(yol))
            return {t, ad};
        Yuklenemedi(ad);
    }
    throw Hata(HataNumarasi::KitaplikYuklenemedi, Dizge(Dz::KitapligiBulunamadi).arg(ad));
}

void *GecikmeliKitaplik::Islev(const char *ad) const
{
    if (void *i = dlsym(tanitici_, ad))
        return i;
    throw Hata(HataNumarasi::KitaplikIsleviYok, Dizge(Dz::KitapligindaIsleviYok).arg(ad_, QString::fromLatin1(ad)));
}
