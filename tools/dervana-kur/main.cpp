#include "dervana-kur/KurulumAraci.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    QTextStream cikti(stdout), hata(stderr);
    return KurulumAraciniCalistir(QCoreApplication::arguments().mid(1), cikti, hata);
}
