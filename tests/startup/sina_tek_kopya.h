#pragma once
// Test class only; the cases live in sina_tek_kopya.cpp.
#include <QObject>

class SinaTekKopya : public QObject {
    Q_OBJECT
private slots:
    void ikinciKopyaIlkiniOneGetirir();
    void baskaOrtamdanDaBulunur();
    void calisanYoksa();
    void bostaBaglantilar();
};
