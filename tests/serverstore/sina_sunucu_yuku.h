/*
 * Declares a Qt Test class with one slot, run as a test.
 */
#pragma once
#include <QObject>

class SinaSunucuYuku : public QObject {
    Q_OBJECT

private slots:
    void yirmiIstemci();
};
