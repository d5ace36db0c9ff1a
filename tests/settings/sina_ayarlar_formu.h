/*
 * Declares the form's cases as private slots, which Qt Test runs one by one, with init() before
 * and cleanup() after each.
 */
#pragma once
// Test class only; the cases live in sina_ayarlar_formu.cpp.
#include <QObject>

class SinaAyarlarFormu : public QObject {
    Q_OBJECT
private slots:
    void aileAdlari();
    void init();
    void cleanup();
    void acilis();
    void listelerTamamiAcar_data();
    void listelerTamamiAcar();
    void ilkAyarlarVeIptal();
    void tamamUygularVeSaklar();
    void tabloDisiSira();
    void yaziTipiOnekle();
    void menudenAcilir();
};
