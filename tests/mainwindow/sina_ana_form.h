/*
 * Declares the Qt Test slots for the main window; init and cleanup make and delete the fixture and
 * the window around each test row, through two raw pointers.
 */
#pragma once
// Test class only; the cases live in sina_ana_form.cpp.
#include <QObject>

class SinaOrtami;
class AnaForm;

class SinaAnaForm : public QObject {
    Q_OBJECT
private slots:
    void oturumSonu_data();
    void oturumSonu();
    void init();
    void cleanup();
    void hayirHicbirSeyiDegistirmez();
    void evetKapatirVeKaydeder_data();
    void evetKapatirVeKaydeder();
    void gorevYoneticisiSormaz();
    void escCikisButonunaBasar();
    void dizinArkadaKurulur();
    void yazarlarCizilinceOkunur();

private:
    SinaOrtami *o = nullptr;
    AnaForm *form = nullptr;
};
