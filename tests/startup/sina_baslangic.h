/*
 * Declares the start-up cases as private slots; Qt Test calls a slot ending in _data first, to
 * fill its namesake's rows.
 */
#pragma once
// Test class only; the cases live in sina_baslangic.cpp.
#include <QObject>

class SinaBaslangic : public QObject {
    Q_OBJECT
private slots:
    void kullanicininKlasoru_data();
    void kullanicininKlasoru();
    void ayarlarYazilamaz();
    void eksikDosyalar_data();
    void eksikDosyalar();
    void eksikVeritabaniYedektenDoner();
    void olumculAcmaHatalari_data();
    void olumculAcmaHatalari();
    void basariliBaslangic();
};
