#pragma once
#include <QString>
#include <optional>

// Whether a free-text publication date reads as a date: numeric dates
// (01.02.2003, 1/2/2003, 2003-02-01), a Turkish month name, full or short,
// with a year, or a day, a month name and a year. Case is ignored under
// Turkish rules, and impossible days are not dates.
namespace TarihTanima {
bool TarihMi(const QString &metin);

struct Tarih {
    int yil = 0, ay = 0, gun = 0;   // 0: not given
    QString Iso() const;            // 2003, 2003-02, 2003-02-01
    QString Turkce() const;         // 2003, Şubat 2003, 1 Şubat 2003
    bool operator==(const Tarih &) const = default;
};
// The date that such a text names, also a year alone.
std::optional<Tarih> Cozumle(const QString &metin);
}
