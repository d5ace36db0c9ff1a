#pragma once
#include <QString>

// Whether a free-text publication date reads as a date: numeric dates
// (01.02.2003, 1/2/2003, 2003-02-01), a Turkish month name, full or short,
// with a year, or a day, a month name and a year. Case is ignored under
// Turkish rules, and impossible days are not dates.
namespace TarihTanıma {
bool TarihMi(const QString &metin);
}
