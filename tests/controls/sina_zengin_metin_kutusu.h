/*
 * Declares the Qt Test class that puts a rich text box through its cases. Qt Test runs the private
 * slots in the order they stand here; one ending in _data fills the table for its namesake. A new
 * case must be declared here.
 */
#pragma once
// Test class only; the cases live in sina_zengin_metin_kutusu.cpp.
#include <QObject>

class SinaZenginMetinKutusu : public QObject {
    Q_OBJECT
private slots:
    void uzunParagraf_data();
    void uzunParagraf();
    void konumlar_data();
    void konumlar();
    void metinOldugu_data();
    void metinOldugu();
    void secimBicimi();
    void kutununYaziTipi();
    void rtfGidipGelir();
    void rtfLibreOfficeOkur();
    void dosyaYukle_data();
    void dosyaYukle();
    void dosyaYuklenemez_data();
    void dosyaYuklenemez();
    void buyukMetin();
    void tusKurallari_data();
    void tusKurallari();
    void enterSekmeOlur_data();
    void enterSekmeOlur();
    void yapistirmayaKuralYok();
    void olaylar();
    void saltOkunurVeKapali();
    void renkler();
    void yazdir_data();
    void yazdir();
};
