/*
 * Declares the Qt Test case for the window's layout; its tests open their window through Ac, and
 * cleanup deletes it.
 */
#pragma once
// Test class only; the cases live in sina_yerlesim.cpp.
#include <QObject>

class AnaForm;
class SinaOrtami;

class SinaYerlesim : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void boyutKurali_data();
    void boyutKurali();
    void enKucukBoyut();
    void ekrandaTutar_data();
    void ekrandaTutar();
    void durumGeriYuklenir_data();
    void durumGeriYuklenir();
    void simgeleyipGeriAlinca();

private:
    // Omitted positions are null and stay unwritten.
    void Ac(const QString &tamEkran, const QString &sol = {}, const QString &ust = {});
    SinaOrtami *o = nullptr;
    AnaForm *form = nullptr;
};
