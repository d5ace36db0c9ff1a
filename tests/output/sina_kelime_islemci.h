#pragma once
// Test class only; the cases live in sina_kelime_islemci.cpp.
#include <QObject>

class SinaKelimeIslemci : public QObject {
    Q_OBJECT
private slots:
    void pencereliLibreOffice_data();
    void pencereliLibreOffice();
    void init();
    void cleanup();
    void referansMetni_data();
    void referansMetni();
    void referansFormu();
    void referansBicimleri();
    void gonderim_data();
    void gonderim();
    void referansGonderimi();
    void gercekLibreOffice();
};
