#include "base/AyriSurec.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <signal.h>
#include <unistd.h>

AyriSurec::ProgramSonucu AyriSurec::ProgramCalistir(const Program &program, int sureMs, const std::function<bool()> &iptal)
{
    ProgramSonucu sonuc;
    QProcess p;
    if (program.ciktilarBirlikte)
        p.setProcessChannelMode(QProcess::MergedChannels);
    p.setProcessEnvironment(program.ortam);
    // A launcher (LibreOffice's) starts the real program as its child:
    // ending the launcher alone would leave that running.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(program.yol, program.arg);
    if (!p.waitForStarted()) {
        sonuc.durum = ProgramSonucu::Baslamadi;
        sonuc.neden = p.errorString();
        return sonuc;
    }
    const qint64 grup = p.processId();
    if (!program.girdi.isEmpty())
        p.write(program.girdi);
    p.closeWriteChannel();
    QElapsedTimer gecen;
    gecen.start();
    for (;;) {
        if (iptal && iptal()) {
            sonuc.durum = ProgramSonucu::Durduruldu;
            break;
        }
        const qint64 kalan = sureMs > 0 ? sureMs - gecen.elapsed() : 100;
        if (kalan <= 0) {
            sonuc.durum = ProgramSonucu::SureDoldu;
            break;
        }
        if (p.waitForFinished(int(std::min<qint64>(kalan, 100))))
            break;
    }
    if (grup > 0)
        ::kill(pid_t(-grup), SIGKILL);   // whatever of it is left, done or not
    p.waitForFinished();
    sonuc.kod = p.exitCode();
    sonuc.olagan = sonuc.durum == ProgramSonucu::Bitti && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    sonuc.cikti = p.readAllStandardOutput();
    sonuc.hata = p.readAllStandardError();
    return sonuc;
}
