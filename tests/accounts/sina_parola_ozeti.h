/*
 * Declares the Qt Test class whose one slot checks password digests.
 */
#pragma once
#include <QObject>

class SinaParolaOzeti : public QObject {
    Q_OBJECT
private slots:
    void ondenBaslananlar();
};
