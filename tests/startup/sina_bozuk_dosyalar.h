/*
 * Declares a Qt Test class: the private slots run as tests in declaration order, a slot ending in
 * _data fills the table its namesake reads, and cleanup() runs after each row, passed or failed.
 */
#pragma once
#include <QObject>

class SinaBozukDosyalar : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void bozukDosya_data();
    void bozukDosya();
    void yabanciSema_data();
    void yabanciSema();
    void sahiplikVeIzinler_data();
    void sahiplikVeIzinler();
    void saltOkunurSiradanKullanici_data();
    void saltOkunurSiradanKullanici();
    void doluDisk_data();
    void doluDisk();
    void kimlikler_data();
    void kimlikler();
    void okurHesabiSilinir();
    void bozukAyarlar_data();
    void bozukAyarlar();
    void guvenilmeyenAyarlar_data();
    void guvenilmeyenAyarlar();
    void klasorlerSahibine();
    void yedekAlinamaz();
};
