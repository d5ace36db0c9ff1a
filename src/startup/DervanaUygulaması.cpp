#include "startup/DervanaUygulaması.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "startup/GirişModülü.h"

DervanaUygulaması::DervanaUygulaması(int &argc, char **argv) : QApplication(argc, argv)
{
    // The desktop finds the program's entry and icon by this name.
    setDesktopFileName(QStringLiteral("dervana"));
    // The toolkit's own texts (file dialog, context menus) in Turkish.
    auto *çeviri = new QTranslator(this);
    if (çeviri->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(çeviri);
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
