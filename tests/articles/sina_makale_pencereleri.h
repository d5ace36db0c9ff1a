/*
 * Declares a Qt Test class whose private slots are found through the meta-object and run in
 * declaration order.
 */
#pragma once
// Test class only; the cases live in sina_makale_pencereleri.cpp.
#include <QObject>

class SinaMakalePencereleri : public QObject {
    Q_OBJECT
private slots:
    void silSonrasiSayilar();
    // Qt Test runs this before each test and data row, silSonrasiSayilar included, and cleanup
    // after.
    void init();
    void cleanup();
    void ekleDurumlari();
    void ekleKapatmaReddi();
    void ekleKaydeder();
    // Matched to ekleDosyadan by the _data suffix, so renaming one alone breaks the pairing.
    void ekleDosyadan_data();
    void ekleDosyadan();
    void yapistir();
    void degistirKaydeder();
    void kunyeVeKurum();
    void degistirVazgec();
    void metinsizMakale();
    void copKutusuPenceresi();
    void geriAlVeYinele();
    void yinelenenlerPenceresi();
    void ayniBaslik();
    void silDenetimleri();
    void silBulKutusu();
    void silUzunListe();
    void silTekMakale();
};
