/*
 * Tests wildcard matching, store searches, and the search index through edits, damage and
 * background building.
 */
#pragma once
// Test class only; the cases live in sina_jet_benzeri.cpp.
#include <QObject>

class SinaJetBenzeri : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: a _data slot supplies the rows its namesake fetches.
    void eslesme_data();
    void eslesme();
    void katlama_data();
    void katlama();
    void tumundeAra_data();
    void tumundeAra();
    void dizinliAramaFarksiz();
    void kipliAramaFarksiz();
    void parcaSinirindaSozcuk();
    void dizinBakimi();
    void bozukDizinYenidenKurulur();
    void arkadaKurulanDizin_data();
    void arkadaKurulanDizin();
};
