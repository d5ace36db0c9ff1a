/*
 * Declares a Qt Test suite whose private slots the test runner finds through the meta-object and
 * calls in declaration order.
 */
#pragma once
// Test class only; the cases live in sina_veritabani.cpp.
#include <QObject>

class SinaVeritabani : public QObject {
    Q_OBJECT
private slots:
    void turkceSiraVeTeklik();
    // Not a test itself: Qt Test calls it first for the rows, then runs the slot named without
    // _data once per row.
    void esitlikHarfBuyuklugunuSaymaz_data();
    void esitlikHarfBuyuklugunuSaymaz();
    void degerlerOlduguGibiKalir_data();
    void degerlerOlduguGibiKalir();
    void basligaGoreYazma();
    void dosyalarYalnizSahibin();
    void bozukDosyalar_data();
    void bozukDosyalar();
    void yanlisParola();
    void kaydinKalaniVeOncekiSurum();
    void yazarlarKisiKisi();
    void copKutusu();
    void yinelenenGruplari_data();
    void yinelenenGruplari();
    void yinelenenleriBirlestir();
};
