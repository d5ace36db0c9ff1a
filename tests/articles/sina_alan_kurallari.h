/*
 * Declares the Qt Test class for the field rules of the add window. Slots ending in _data supply
 * rows to the test of the same name, and cleanup runs after each row.
 */
#pragma once
// Test class only; the cases live in sina_alan_kurallari.cpp.
#include <QObject>

class SinaAlanKurallari : public QObject {
    Q_OBJECT
private slots:
    void geriAlma();
    void cleanup();
    void ilkHarfleriBuyut_data();
    void ilkHarfleriBuyut();
    void tarih_data();
    void tarih();
    void tusKurallari_data();
    void tusKurallari();
    void enterSonrakiAlana();
    void ayrilmaKurallari_data();
    void ayrilmaKurallari();
    void kayitDenetimleri_data();
    void kayitDenetimleri();
    void tarihDenetimi_data();
    void tarihDenetimi();
    void sinirlar();
};
