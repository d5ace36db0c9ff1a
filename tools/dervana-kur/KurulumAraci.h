#pragma once
#include <QStringList>
#include <QTextStream>

// The setup tool's command line, kept in the library so tests can run it.
int KurulumAraciniCalistir(const QStringList &argumanlar, QTextStream &cikti, QTextStream &hata);
