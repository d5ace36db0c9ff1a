/*
 * Qt Test runs these private slots in declaration order, and a slot ending in _data supplies the
 * rows its namesake runs through.
 */
#pragma once
// Test class only; the cases live in sina_csl_atif.cpp.
#include <QObject>

class SinaCslAtif : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bicimler_data();
    void bicimler();
    void zararliAlanlar();
    void kaydinKalani_data();
    void kaydinKalani();
    void buyukHarfliBasliklar_data();
    void buyukHarfliBasliklar();
    void bozukBicimVePandocYok();
    void kaynakca();
    void digerBicimler();
    void kaynakcaPenceresi();
};
