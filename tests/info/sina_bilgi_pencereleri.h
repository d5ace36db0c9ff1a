/*
 * Qt Test calls init() before and cleanup() after each test slot, and around each row of a
 * data-driven one, so no case sees what another left behind.
 */
#pragma once
// Test class only; the cases live in sina_bilgi_pencereleri.cpp.
#include <QObject>

class SinaBilgiPencereleri : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void surumMetni_data();
    void surumMetni();
    void kaliciOzellikler_data();
    void kaliciOzellikler();
    void varsayilanlarYazilmaz();
    void boyutKurali();
    void fareKenardaSessiz();
    void tiklamaAdresiAcar();
    void hataBildirme();
    void uzerindeKurali();
    void hakkinda();
    void escKapatir();
    void resimlerKeskin();
};
