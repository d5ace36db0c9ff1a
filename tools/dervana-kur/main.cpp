/*
 * Connects the process's arguments, standard streams and exit status to KurulumAracınıÇalıştır.
 */
#include "dervana-kur/KurulumAracı.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    QTextStream çıktı(stdout), hata(stderr);
    // mid(1) drops the program name, leaving an empty list when no arguments follow.
    return KurulumAracınıÇalıştır(QCoreApplication::arguments().mid(1), çıktı, hata);
}
