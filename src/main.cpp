/*
 * Creates the application, runs the startup step, and enters the event loop only if that step
 * returns no exit code.
 */
#include "startup/DervanaUygulaması.h"
#include "startup/GirişModülü.h"

int main(int argc, char **argv)
{
    DervanaUygulaması uygulama(argc, argv);
    if (const auto son = Başlangıç(QCoreApplication::applicationDirPath()))
        return *son;
    return uygulama.exec();
}
