#pragma once
// Test class only; the cases live in sina_uctan_uca.cpp.
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

class SinaUctanUca : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tekKopyaVeKapanis();
    void gezinmeVeKonum();
    void makaleEkle();

private:
    QString Calistir(const QString &program, const QStringList &arg, int *kod = nullptr);
    QString PencereBul(const QString &ad, int sureMs = 20000);
    QStringList Durum(const QString &pencere);

    QTemporaryDir kok;
    QProcess pencereYoneticisi;
    QProcessEnvironment ortam;
};
