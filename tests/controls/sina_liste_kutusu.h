/*
 * Qt Test runs these private slots in declaration order, with uzunListedeGezinme repeated for each
 * row of its _data slot.
 */
#pragma once
#include <QObject>

class SinaListeKutusu : public QObject {
    Q_OBJECT
private slots:
    void doldurmaVeSecim();
    void bosVeyaHataliKaynakEskisiniKorur();
    void ortakBaslangiclar();
    void uzunListedeGezinme_data();
    void uzunListedeGezinme();
    void tiklamaVeTekerlek();
    void ekranOkuyucuyaListe();
};
