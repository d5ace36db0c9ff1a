/*
 * Qt Test runs the private slots declared here one after another, in the order they stand. A slot
 * whose name ends in _data is not a test itself: it fills the table of rows, and its partner
 * without the suffix then runs once for each row.
 */
#pragma once
// Test class only; the cases live in sina_aktarim.cpp.
#include <QObject>

class SinaAktarim : public QObject {
    Q_OBJECT
private slots:
    // The pairing is by name alone, so a rename must change both slots; otherwise the partner runs
    // without its rows and QFETCH finds no data.
    void gidisDonus_data();
    void gidisDonus();
    void satirSonuKayitUydurmaz();
    void csvCalcIleAcilir();
    void bibPandocVeBiberIleOkunur();
    void kaydinKalaniGidisDonus();
    void cslJsonGidisDonus();
    void yazilanYalnizSahibin();
    void alanSiniri();
    void baskaProgramlarinDosyalari_data();
    void baskaProgramlarinDosyalari();
    void csvBasliklari_data();
    void csvBasliklari();
    void risRis2xmlIleOkunur();
    void alanKurallari_data();
    void alanKurallari();
    void yinelenenler_data();
    void yinelenenler();
    void dosyaHatalari_data();
    void dosyaHatalari();
    void tekIslem();
    void baskaYerlerdenGelenler_data();
    void baskaYerlerdenGelenler();
    void kaynakcaDosyalari_data();
    void kaynakcaDosyalari();
    void utf8Denetimi_data();
    void utf8Denetimi();
    void jetDosyalari_data();
    void jetDosyalari();
    void jetTarihleri_data();
    void jetTarihleri();
    void jetHatalari_data();
    void jetHatalari();
    void komutSatiri();
};
