#pragma once
// Test class only; the cases live in sina_rtf_okuyucu.cpp.
#include <QObject>

class SinaRtfOkuyucu : public QObject {
    Q_OBJECT
private slots:
    void duzMetin_data();
    void duzMetin();
    void kahinMetni_data();
    void kahinMetni();
    void kahinKendisi();
    void bicimler();
    void bozukGirdi_data();
    void bozukGirdi();
    void cokDerinIcIce();
    void yaziciGidipGelir();
};
