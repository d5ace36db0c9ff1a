#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Work on untrusted files run in a child process of ours, so that a loop,
// a runaway allocation or a crash inside a library ends with our message
// and leaves the program and what the user typed as they were.
namespace AyriSurec {
struct Sinirlar {
    int sureMs = 60000;   // from the start, or from the last piece sent
    qint64 bellek = qint64(1) << 30;   // beyond what the process already maps
};
// Passes one piece of the result from the child to the parent.
using Gonderici = std::function<void(const QByteArray &)>;
// Runs `iş` in a forked child; each piece it sends reaches `al` in this
// process as it comes. A Hata thrown in the child is thrown here as it was;
// a child that crashes, runs out of memory or of time is ended and
// reported as a Hata naming `ne` (the file). `iptal`, asked often while
// the child works, stops it (KullanıcıKesti) when it answers true.
void Calistir(const QString &ne, const std::function<void(const Gonderici &)> &is,
              const std::function<void(const QByteArray &)> &al, const Sinirlar &sinirlar = {},
              const std::function<bool()> &iptal = {});
// The same for work with one result.
QByteArray Sonucu(const QString &ne, const std::function<QByteArray()> &is, const Sinirlar &sinirlar = {},
                  const std::function<bool()> &iptal = {});
// Asked between the steps of every child's work in this thread, unless a
// caller gives its own: a progress window's cancel button.
void IptalKur(std::function<bool()> iptal);
// What that answers now (false when none is set): for work in other
// processes that waits in steps of its own.
bool IptalIstendi();

// Another program, run to its end for what it writes: under a small
// supervisor of ours that leads a process group of its own and ends the
// whole group once the program is done, out of time, stopped, or when
// this process dies (by any signal), so that nothing it started stays
// behind.
struct Program {
    Program() = default;
    Program(QString yol_, QStringList arg_, QByteArray girdi_ = {}) : yol(std::move(yol_)), arg(std::move(arg_)), girdi(std::move(girdi_)) {}
    QString yol;
    QStringList arg;
    QByteArray girdi;   // its standard input, closed after
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    bool ciktilarBirlikte = false;   // its errors in its output
    // The address space of each of its processes, the ones it starts too;
    // 0: none of ours.
    qint64 bellek = 0;
    qint64 dosyaBoyu = 0;   // the largest file any of them may write; 0: none of ours
};
struct ProgramSonucu {
    enum Durum { Bitti, Baslamadi, SureDoldu, Durduruldu } durum = Bitti;
    bool olagan = false;   // ended by itself with code 0
    int kod = 0;
    QByteArray cikti, hata;
    QString neden;   // why it did not start
    bool bellekAsildi = false;   // it died of a failed allocation under `bellek`
    bool dosyaSiniriAsildi = false;   // it died writing past `dosyaBoyu`
};
// `sureMs` 0: no time limit. `iptal` is asked before every wait, the
// first too, so that a stop given while the program starts is not lost to
// a quick finish.
ProgramSonucu ProgramCalistir(const Program &program, int sureMs, const std::function<bool()> &iptal = IptalIstendi);
// What runs a program without a network of its own (a user and a network
// namespace, by unshare), where the kernel allows that to an ordinary
// user; asked once. Empty where it does not, or when DERVANA_AGSIZ_YOK is
// set (the tests of the other way).
QStringList AgsizOnek();
// The address space given to LibreOffice and pandoc, in bytes:
// DERVANA_DIS_BELLEK_MB when set (tests scale it down), else 2 GB.
qint64 DisProgramBellegi();
}
