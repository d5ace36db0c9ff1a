/*
 * Qt Test finds these private slots through the meta-object and runs the tests in declaration
 * order.
 */
#pragma once
// Test class only; the cases live in sina_veritabani_modulu.cpp.
#include <QObject>

class SinaVeritabaniModulu : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test or data row, even a failed one.
    void cleanup();
    void okurHesabiYasamDongusu();
    void yanlisKimlikler_data();
    void yanlisKimlikler();
    void sikistirmaDosyayiYeniler();
    void yenidenYazmaEsigi_data();
    void yenidenYazmaEsigi();
    void kopyaBaglantiyiIzlemez();
    void artikSikistirmaDosyasiYenilenir();
    void sikisikDosyaYerindeKalir();
    void kopyaYarimKalmaz();
    // Builds the table first; yarimKalanSikistirma then runs once per row.
    void yarimKalanSikistirma_data();
    void yarimKalanSikistirma();
    void baskaSurecTutarkenSikistirma();
    void bozukHesapDosyasi();
};
