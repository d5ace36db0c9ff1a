#include "startup/DervanaUygulaması.h"

#include "base/DizgeTablosu.h"

#include "startup/GirişModülü.h"

DervanaUygulaması::DervanaUygulaması(int &argc, char **argv) : QApplication(argc, argv)
{
    // The desktop finds the program's entry and icon by this name.
    setDesktopFileName(QStringLiteral("dervana"));
    // The toolkit's own texts (file dialog, context menus) in Turkish.
    TürkçeArayüzKur();
}

DervanaUygulaması::~DervanaUygulaması()
{
    BaşlangıçNesneleriniBırak();
}

bool DervanaUygulaması::notify(QObject *alıcı, QEvent *olay)
{
    try {
        return QApplication::notify(alıcı, olay);
    } catch (const Hata &h) {
        BeklenmeyenHataBildir(h);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    } catch (...) {
        BeklenmeyenHataBildir(Hata(HataNumarası::İçHata, QStringLiteral("Bilinmeyen bir hata oluştu.")));
    }
}
