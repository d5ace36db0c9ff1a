/*
 * Qt Test runs initTestCase before the other slots, and each slot ending in _data supplies the
 * rows for its namesake; the folder and the flag are shared by them all.
 */
#pragma once
// Test class only; the cases live in sina_belgeler.cpp.
#include <QObject>
#include <QTemporaryDir>

class SinaBelgeler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void html_data();
    void html();
    void derinTablolar();
    void pdf();
    void ofisBelgeleri_data();
    void ofisBelgeleri();
    void bitmeyenDonusum();
    void agaCikmaz_data();
    void agaCikmaz();
    void libreOfficeYok();
    void pencereden();
    void ayriSurec_data();
    void ayriSurec();
    void baskaProgram_data();
    void baskaProgram();
    void cagiranOlunce();
    void iptalDugmesi();
    void kodSayfasiSorulur();

private:
    // Deleted with its contents when the test object goes.
    QTemporaryDir kok;
    bool libreOffice = false;
};
