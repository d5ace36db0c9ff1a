#pragma once
// Test class only; the cases live in sina_yedekler.cpp.
#include <QObject>

class SinaYedekler : public QObject {
    Q_OBJECT
private slots:
    void degisenGunlerinYedegi();
    void altmisGunlukTutma();
    void geriYukleme();
    void kayipVeBozukKoleksiyon_data();
    void kayipVeBozukKoleksiyon();
    void geriYuklemeReddi_data();
    void geriYuklemeReddi();
    void komutSatiri();
};
