#pragma once
// Test class only; the cases live in sina_uctan_uca.cpp.
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QProcess>
#include <QTemporaryDir>

#include "OzelCups.h"
#include "OzelPostgres.h"

class SinaUctanUca : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tekKopyaVeKapanis();
    void gezinmeVeKonum();
    void makaleEkle();
    void erisimTusuylaKaydet();
    void metinMenusu();
    void metinsizMakaleAtifi();
    void ikiYazarliMakale();
    void kurumVeKunyeIleAtif();
    void menulerVeKisayollar();
    void ekleDuzeltSil();
    void silPenceresindeBulma();
    void aramaPaneli();
    void dosyadanYukleVeGeriAl();
    void iceVeDisaAktar();
    void yinelenenlerIstenince();
    void jetSutunEslemesi();
    void sonlandirmaSinyali();
    void karsilamaBoyanir();
    void ikiKopya();
    void eksikVeritabaniYedektenGelir();
    void kodSayfasiSorulur();
    void turkceKipler();
    void dizinsizAcilis();
    void turkceKiplerTiklayarak();
    void atifBicimiVeKaynakca();
    void sunucuKoleksiyonu();

private:
    QString Calistir(const QString &program, const QStringList &arg, int *kod = nullptr);
    QString PencereBul(const QString &ad, int sureMs = 20000);
    QStringList Durum(const QString &pencere);
    void Tus(const QStringList &tuslar);
    void Yaz(const QString &metin);
    QString Pano();
    void PanoyaKoy(const QString &metin);
    QString Etkin();
    QString GorunenMetin(const QString &beklenen);
    QString AcilirMenu(int sureMs = 5000);
    // Clicks at a fraction of the window's width and height.
    void Tikla(const QString &pencere, double x, double y, int dugme);
    void AcilipKapanir(const QString &baslik, const QString &ana);
    QString Baslat(QProcess &p);
    QString IlkYazariSec();
    int KirmiziNoktalar(const QString &pencere);
    QImage Goruntu(const QString &pencere);
    // Where a check box stands: what changes on screen when its key ticks
    // it, as a fraction of the window; the key ticks it again after.
    QPointF KutununYeri(const QString &pencere, const QString &tus);
    // The article menu's import as a person reaches it: the file typed in
    // the file dialog; returns the options window, empty when it did not open.
    QString IceAktarmaSecenekleri(const QString &dosya);
    QString GiristeEklePenceresi();
    QString EklePenceresindeDosyaYukle(const QStringList &alanlar, const QString &dosya);
    void EtkinOlsun(const QString &pencere);
    bool KapanisiOnayla();
    QString KaydedipGovdesi(QProcess &p, const QString &ana, const QString &arananBaslik);
    // Takes what the options window asks and waits for the closing message.
    void IceAktarVeKapat(const QStringList &tuslar, const QString &ana);

    QTemporaryDir kok;
    QProcess pencereYoneticisi;
    QProcessEnvironment ortam;
    OzelCups cups;
    bool cupsVar = false;
};
