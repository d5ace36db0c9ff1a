#pragma once
#include <QString>
#include <vector>

// The printers installed for the user, as CUPS lists them, and the
// program's current printer, which starts as the system default and
// changes only for this run.
namespace YazıcıKoleksiyonu {
struct Yazıcı {
    QString DeviceName;   // the queue's name
    QString Port;         // its device address, without user name or password
};
std::vector<Yazıcı> Yazıcılar();

// Empty when there is no printer at all.
QString GeçerliYazıcı();
void GeçerliYazıcıyıDeğiştir(const QString &ad);
}
