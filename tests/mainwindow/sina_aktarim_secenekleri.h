#pragma once
// Test class only; the cases live in sina_aktarim_secenekleri.cpp.
#include <QObject>

class SinaAktarimSecenekleri : public QObject {
    Q_OBJECT
private slots:
    void jetTablosuVeSutunlari();
    void kurallarOnizlemede();
    void kalanlarSayilir();
};
