/*
 * Declares the Qt Test object whose private slots QTest::qExec runs in the order written here,
 * each _data slot supplying rows to the slot it is named after.
 */
#pragma once
// Test class only; the cases live in sina_giris_modulu.cpp.
#include <QObject>

class SinaGirisModulu : public QObject {
    Q_OBJECT
private slots:
    void surumMetni_data();
    void surumMetni();
    void baslik();
    void klasorYolu_data();
    void klasorYolu();
    void dosyaVarMi();
    void ortalamaKonumu_data();
    void ortalamaKonumu();
    void yalnizSonrakiKutuOrtalanir();
    void olumculRapor();
    void olumculRaporBosAciklama();
    void olayDongusundenKacanHata();
    void turkceArayuz();
    void evKlasoru();
};
