/*
 * Runs a throwaway PostgreSQL 15 server for tests in a temporary folder of its own. Baslat creates
 * the cluster and picks a port, and Sunucuyu starts the server and waits until it answers; a
 * restart reuses both folder and port. Psql works as the superuser over the socket in that folder,
 * which needs no password, while the connection strings from Baglanti use TCP with one. The
 * destructor stops the server and then removes the folder.
 */
#include "OzelPostgres.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {

const QString Bin = QStringLiteral("/usr/lib/postgresql/15/bin/");
constexpr uid_t Kimse = 65534;   // nobody, and nogroup

} // namespace

QStringList OzelPostgres::Kullaniciyla(const QString &program, const QStringList &arg) const
{
    // PostgreSQL refuses root; the server also goes when its parent does.
    QStringList a{QStringLiteral("--pdeathsig"), QStringLiteral("KILL")};
    if (::geteuid() == 0)
        a << QStringLiteral("--reuid=%1").arg(Kimse) << QStringLiteral("--regid=%1").arg(Kimse) << QStringLiteral("--clear-groups");
    // The "--" ends setpriv's own options, so that those of the program, such as -D, are left to
    // it.
    return a << QStringLiteral("--") << program << arg;
}

bool OzelPostgres::Baslat(QString *neden)
{
    if (!QFile::exists(Bin + QStringLiteral("initdb"))) {
        *neden = QStringLiteral("PostgreSQL 15 kurulu değil (postgresql-15)");
        return false;
    }
    // The process number and the object's address keep parallel test runs, and several servers in
    // one run, apart.
    kok_ = QDir::tempPath() + QStringLiteral("/dervana-pg-") + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
        + QString::number(quintptr(this), 16);
    // Process numbers come round again, and initdb refuses a data folder with something in it.
    QDir(kok_).removeRecursively();
    QDir().mkpath(kok_ + QStringLiteral("/veri"));
    // Run as root, the folders belong to root, but the server runs as nobody and has to write its
    // data and its socket there.
    if (::geteuid() == 0) {
        if (::chown(QFile::encodeName(kok_).constData(), Kimse, Kimse) != 0
            || ::chown(QFile::encodeName(kok_ + QStringLiteral("/veri")).constData(), Kimse, Kimse) != 0) {
            *neden = QStringLiteral("geçici klasör verilemedi");
            return false;
        }
    }
    QFile::setPermissions(kok_ + QStringLiteral("/veri"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The C locale: what the store finds must not rest on the server's.
    QProcess initdb;
    initdb.start(QStringLiteral("setpriv"), Kullaniciyla(Bin + QStringLiteral("initdb"),
        {QStringLiteral("-D"), kok_ + QStringLiteral("/veri"), QStringLiteral("-U"), QStringLiteral("postgres"),
         QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-locale"), QStringLiteral("--no-sync"),
         QStringLiteral("--auth-local=trust"), QStringLiteral("--auth-host=scram-sha-256")}));
    if (!initdb.waitForFinished(120000) || initdb.exitCode() != 0) {
        *neden = QStringLiteral("initdb olmadı: ") + QString::fromUtf8(initdb.readAllStandardError());
        return false;
    }
    {
        // Port 0 lets the system choose a free one. The block closes the listener again, so that
        // the server can bind the same number.
        QTcpServer bos;
        bos.listen(QHostAddress::LocalHost, 0);
        port_ = bos.serverPort();
    }
    if (!Sunucuyu()) {
        QFile gunluk(kok_ + QStringLiteral("/sunucu.log"));
        gunluk.open(QIODevice::ReadOnly);
        *neden = QStringLiteral("PostgreSQL başlamadı: ") + QString::fromUtf8(gunluk.readAll());
        return false;
    }
    return true;
}

bool OzelPostgres::Sunucuyu()
{
    // Appending keeps the output from before a restart in the same log.
    sunucu_.setStandardErrorFile(kok_ + QStringLiteral("/sunucu.log"), QIODevice::Append);
    sunucu_.setStandardOutputFile(kok_ + QStringLiteral("/sunucu.log"), QIODevice::Append);
    // The settings trade durability for speed, since this data need not outlive a crash.
    sunucu_.start(QStringLiteral("setpriv"), Kullaniciyla(Bin + QStringLiteral("postgres"),
        {QStringLiteral("-D"), kok_ + QStringLiteral("/veri"), QStringLiteral("-k"), kok_, QStringLiteral("-p"), QString::number(port_),
         QStringLiteral("-c"), QStringLiteral("listen_addresses=127.0.0.1"), QStringLiteral("-c"), QStringLiteral("fsync=off"),
         QStringLiteral("-c"), QStringLiteral("synchronous_commit=off"), QStringLiteral("-c"), QStringLiteral("full_page_writes=off"),
         QStringLiteral("-c"), QStringLiteral("max_connections=80"), QStringLiteral("-c"), QStringLiteral("log_min_messages=fatal"),
         QStringLiteral("-c"), QStringLiteral("shared_buffers=128MB")}));
    // This only tells that setpriv was launched; whether the server accepts connections is found
    // out by the polling below.
    if (!sunucu_.waitForStarted())
        return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        QProcess hazir;
        hazir.start(Bin + QStringLiteral("pg_isready"), {QStringLiteral("-q"), QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-h"), kok_, QStringLiteral("-p"), QString::number(port_)});
        if (hazir.waitForFinished(10000) && hazir.exitCode() == 0)
            return true;
        // A server that has already exited will not answer, so the wait ends here instead of
        // running out its 60 seconds.
        if (sunucu_.state() != QProcess::Running)
            return false;
        QThread::msleep(50);
    }
    return false;
}

// SIGINT asks PostgreSQL for a fast shutdown, which drops open sessions instead of waiting for
// them to leave. After 30 seconds the process is killed outright. A server that is not running
// makes this a no-op, so a repeated call does nothing.
void OzelPostgres::Durdur()
{
    if (sunucu_.state() != QProcess::Running)
        return;
    // setpriv has become the server itself: the signal reaches it.
    ::kill(pid_t(sunucu_.processId()), SIGINT);
    if (!sunucu_.waitForFinished(30000)) {
        sunucu_.kill();
        sunucu_.waitForFinished(10000);
    }
}

// Data folder and port stay the same, so connection strings handed out earlier still fit.
bool OzelPostgres::YenidenBaslat()
{
    Durdur();
    return Sunucuyu();
}

OzelPostgres::~OzelPostgres()
{
    Durdur();
    // The empty check matters: an empty QDir path means the working directory, which would then be
    // deleted. Setting DERVANA_PG_KALSIN to any non-empty value keeps the folder and its log.
    if (!kok_.isEmpty() && qEnvironmentVariableIsEmpty("DERVANA_PG_KALSIN"))
        QDir(kok_).removeRecursively();
}

QString OzelPostgres::Baglanti(const QString &veritabani, const QString &kullanici, const QString &parola) const
{
    // The port goes in first, then the three texts in a single pass, so a "%" and digit inside a
    // password is not taken for a placeholder.
    return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3 password=%4 sslmode=disable")
        .arg(port_).arg(veritabani, kullanici, parola);
}

// Gives bare values without headers, so "SELECT 1+1" returns "2". A failed statement does not
// throw: its message comes back after "HATA: ", which the caller has to look for.
QString OzelPostgres::Psql(const QString &sql, const QString &veritabani) const
{
    QProcess p;
    p.start(Bin + QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"), QStringLiteral("-v"),
                                           QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), kok_, QStringLiteral("-p"),
                                           QString::number(port_), QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"),
                                           veritabani, QStringLiteral("-c"), sql});
    p.waitForFinished(60000);
    if (p.exitCode() != 0)
        return QStringLiteral("HATA: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The name goes into the statements unquoted, so it must be a plain lower-case identifier:
// PostgreSQL folds it there but not in the connection string.
QString OzelPostgres::VeritabaniKur(const QString &ad, const QString &parola, const QString &secenekler)
{
    Psql(QStringLiteral("CREATE ROLE %1 LOGIN CREATEROLE PASSWORD '%2'").arg(ad, parola));
    // A call of its own, because CREATE DATABASE cannot run inside a transaction and psql sends
    // the statements of one -c together.
    Psql(QStringLiteral("CREATE DATABASE %1 OWNER %1 %2").arg(ad, secenekler));
    // The owner makes the tables in the public schema of its database.
    Psql(QStringLiteral("ALTER SCHEMA public OWNER TO %1").arg(ad), ad);
    return Baglanti(ad, ad, parola);
}
