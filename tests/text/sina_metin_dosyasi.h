#pragma once
// Test class only; the cases live in sina_metin_dosyasi.cpp.
#include <QObject>

class SinaMetinDosyasi : public QObject {
    Q_OBJECT
private slots:
    void kodlamalar_data();
    void kodlamalar();
    void metinOlmayanDosya_data();
    void metinOlmayanDosya();
    void kodSayfalari();
    void kararsizKodSayfasi();
};
