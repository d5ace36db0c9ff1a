#pragma once
#include <QString>

// Turkish title case: spaces off both ends, every word capitalised with
// I/ı and İ/i taken the Turkish way, small letters elsewhere.
QString IlkHarfleriBuyut(const QString &metin);
