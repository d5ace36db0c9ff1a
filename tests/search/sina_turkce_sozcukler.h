#pragma once
// Test class only; the cases live in sina_turkce_sozcukler.cpp.
#include <QObject>

class SinaTurkceSozcukler : public QObject {
    Q_OBJECT
private slots:
    void ayniSozcuk_data();
    void ayniSozcuk();
    void sozcukler();
    void kipliDesen_data();
    void kipliDesen();
};
