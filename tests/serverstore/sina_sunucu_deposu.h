/*
 * Declares a Qt Test class whose private slots run in the order declared, initTestCase first,
 * sharing one OzelPostgres member.
 */
#pragma once
#include "OzelPostgres.h"

#include <QObject>

class SinaSunucuDeposu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void yerelleAyni();
    void aramaFarksiz();
    void surumCakismasi();
    void esZamanliKayit();
    void bildirimler();
    void roller();
    void copKutusu();
    void kaydinKalaniVeOncekiSurum();
    /* Qt Test calls this before kotuGirdiler, which then runs once for each row set up here. */
    void kotuGirdiler_data();
    void kotuGirdiler();
    void parolaSorulur();
    void tlsIstenir();
    void baglantiKopmasi();
    void kopuklukPencereleri();
    void yanitsizSunucu();
    void esZamanliAktarimlar();
    void okurPenceresi();
    void silPenceresi();

private:
    OzelPostgres pg_;
};
