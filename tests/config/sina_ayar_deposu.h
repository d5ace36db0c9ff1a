#pragma once
// Test class only; the cases live in sina_ayar_deposu.cpp.
#include <QObject>

class SinaAyarDeposu : public QObject {
    Q_OBJECT
private slots:
    void bastakiSayi_data();
    void bastakiSayi();
    void yuvarlama_data();
    void yuvarlama();
    void gidipGelir();
    void yalnizSahibi();
};
