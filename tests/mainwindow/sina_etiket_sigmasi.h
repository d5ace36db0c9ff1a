#pragma once
// Test class only; the cases live in sina_etiket_sigmasi.cpp.
#include <QObject>

class SinaEtiketSigmasi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pencereler_data();
    void pencereler();
    void anaPencereBoyutlari_data();
    void anaPencereBoyutlari();
    void cleanupTestCase();
};
