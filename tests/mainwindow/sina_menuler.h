#pragma once
// Test class only; the cases live in sina_menuler.cpp.
#include <QObject>

class SinaMenuler : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuAgaci();
    void metinAcilirMenusu();
    void listeAcilirMenusu();
    void tumunuSecVeKopyala();
    void kisayollarGorunumde();
    void degistirSecimsiz();
    void degistirKaydedince();
    void silSeciliyle();
    void iceVeDisaAktarma();
};
