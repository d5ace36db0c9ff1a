/*
 * Declares a Qt Test class whose private slots the framework calls in declared order, running init
 * and cleanup around each test and feeding yazdir the rows from yazdir_data.
 */
#pragma once
// Test class only; the cases live in sina_yazdirma.cpp.
#include <QObject>
#include "OzelCups.h"

class SinaYazdirma : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void koleksiyon();
    void seciciOnSecimVeBaglanti();
    void yazdir_data();
    void yazdir();
    void iptalYazdirmaz();
    void baskaYaziciSecilince();
    void reddedilenIs();
    void yaziciYok();

private:
    QString Kok(const QString &ad) const;
    QString Lpadmin(const QStringList &arg);
    OzelCups cups;
};
