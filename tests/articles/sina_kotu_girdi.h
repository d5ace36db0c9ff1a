/*
 * Declares a Qt Test class whose private slots run as cases, _data slots feeding rows to
 * namesakes.
 */
#pragma once
#include <QObject>

class SinaKotuGirdi : public QObject {
    Q_OBJECT
private slots:
    void buyukDosya();
    void init();
    void cleanup();
    void buyukMetin_data();
    void buyukMetin();
    void dosyalar_data();
    void dosyalar();
    void uzunAlanlar();
    void tuhafMetinler_data();
    void tuhafMetinler();
};
