#include "startup/DervanaUygulamasi.h"

#include "base/DizgeTablosu.h"
#include "ui/TurkceArayuz.h"

#include "startup/GirisModulu.h"

DervanaUygulamasi::DervanaUygulamasi(int &argc, char **argv) : QApplication(argc, argv)
{
    // The desktop finds the program's entry and icon by this name.
    setDesktopFileName(QStringLiteral("dervana"));
    // The toolkit's own texts (file dialog, context menus) in Turkish.
    TurkceArayuzKur();
}

DervanaUygulamasi::~DervanaUygulamasi()
{
    BaslangicNesneleriniBirak();
}

bool DervanaUygulamasi::notify(QObject *alici, QEvent *olay)
{
    try {
        return QApplication::notify(alici, olay);
    } catch (const Hata &h) {
        if (SunucuHatasiysaBildir(h))
            return true;
        BeklenmeyenHataBildir(h);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    } catch (...) {
        BeklenmeyenHataBildir(Hata(HataNumarasi::IcHata, Dizge(Dz::BilinmeyenBirHataOlustu)));
    }
}
