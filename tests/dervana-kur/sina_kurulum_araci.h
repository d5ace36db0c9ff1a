/*
 * Declares test cases as private slots, which Qt Test finds through the meta-object and runs in
 * the order declared here.
 */
#pragma once
// Test class only; the cases live in sina_kurulum_araci.cpp.
#include <QObject>

class SinaKurulumAraci : public QObject {
    Q_OBJECT
private slots:
    void yeniKoleksiyonVeUzerineYazmama();
    void ornekKoleksiyon();
    void yapayMakalelerHepAyni();
    void rastgeleParolalar();
    // Qt Test pairs a _data slot with its namesake by spelling alone, so rename both together; it
    // fills the rows the test then runs once for each.
    void kimlikDosyasiHarfiHarfine_data();
    void kimlikDosyasiHarfiHarfine();
    void varsayilanKlasor();
    void verilenKlasor_data();
    void verilenKlasor();
    void komutSatiri_data();
    void komutSatiri();
    void koleksiyonDenetimleri_data();
    void koleksiyonDenetimleri();
    void arama_data();
    void arama();
    void copKomutlari();
    void yinelenenKomutlari();
    void kaynakca();
    void kaynakcaSinirlari();
    void sunucuyaTasiVeGeriAl();
};
