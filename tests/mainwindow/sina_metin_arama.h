/*
 * Qt Test runs the private slots in declaration order, and a slot ending in _data supplies the
 * rows for its namesake. The tests share the two pointers below.
 */
#pragma once
// Test class only; the cases live in sina_metin_arama.cpp.
#include <QObject>

class AnaForm;
class SinaOrtami;

class SinaMetinArama : public QObject {
    Q_OBJECT
private slots:
    // Called before each test function or data row; cleanup follows it, also after a failure.
    void init();
    void cleanup();
    void bulKutusuDurumlari();
    void bul_data();
    void bul();
    void bulUyarilari_data();
    void bulUyarilari();
    void enterBulur();
    void tumundeBul();
    void tumundeBulunamadi();
    void cokSonucTembelOkunur();
    void kipliYerler_data();
    void kipliYerler();
    void turkceKipler();
    void isabettenIsabete();
    void isabetSayilari();
    void tumundeKisaSozcuk();
    void temizle_data();
    void temizle();
    void sinirlarVeKesme_data();
    void sinirlarVeKesme();
    void aramadaDuzeltme();

private:
    SinaOrtami *o = nullptr;
    AnaForm *form = nullptr;
};
