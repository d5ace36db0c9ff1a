#pragma once
#include <QString>
#include <vector>

// The printers installed for the user, as CUPS lists them, and the
// program's current printer, which starts as the system default and
// changes only for this run.
namespace YaziciKoleksiyonu {
struct Yazici {
    QString DeviceName;   // the queue's name
    QString Port;         // its device address, without user name or password
};
std::vector<Yazici> Yazicilar();

// Empty when there is no printer at all.
QString GecerliYazici();
void GecerliYaziciyiDegistir(const QString &ad);

// Hands a PDF to the queue; returns the job's number, or throws a Hata
// with CUPS' own reason when the queue refuses it.
int IsGonder(const QString &yazici, const QString &pdf, const QString &baslik);
// What became of a job so far: empty while it waits or prints, and when it
// is done; CUPS' reason when it was stopped, cancelled or aborted, or when
// its printer stopped on it.
enum class IsDurumu { Suruyor, Bitti, Olmadi };
IsDurumu IsinDurumu(const QString &yazici, int is, QString *neden);
}
