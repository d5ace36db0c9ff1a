/*
 * Creates the application object first, then runs Baslangic with the program's folder: a value
 * from it becomes the exit code, and without one the event loop runs.
 */
#include "startup/DervanaUygulamasi.h"
#include "startup/GirisModulu.h"

int main(int argc, char **argv)
{
    DervanaUygulamasi uygulama(argc, argv);
    if (const auto son = Baslangic(QCoreApplication::applicationDirPath()))
        return *son;
    return uygulama.exec();
}
