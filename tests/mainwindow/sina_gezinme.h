/*
 * Declares a Qt Test class whose private slots run one by one as cases, a slot ending in _data
 * supplying the rows for the slot it is named after, and cleanup() running after each case or row.
 */
#pragma once
// Test class only; the cases live in sina_gezinme.cpp.
#include <QObject>

class AnaForm;
class SinaOrtami;

class SinaGezinme : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void yukleme();
    void bosKoleksiyonIpucu();
    void sonYazar_data();
    void sonYazar();
    void yazarBul_data();
    void yazarBul();
    void silinceSecimKalir();
    void makaleBul_data();
    void makaleBul();
    void enterSekmeOlur_data();
    void enterSekmeOlur();
    void odakRengi();
    void gorunumAyarlari_data();
    void gorunumAyarlari();
    void yeniYazarSonrasi();
    void uzunListeBirden();

private:
    void Ac(const QString &sonYazar = QStringLiteral("0"));
    SinaOrtami *o = nullptr;
    AnaForm *form = nullptr;
};
