#pragma once
// A private PostgreSQL server for tests: made with initdb in a temporary
// folder, on 127.0.0.1 at a free port with its socket in that folder, run
// by an unprivileged user when the tests run as root, and stopped at the
// end (it also dies with the test process).
#include <QProcess>
#include <QString>
#include <QStringList>

class OzelPostgres {
public:
    OzelPostgres() = default;
    ~OzelPostgres();
    OzelPostgres(const OzelPostgres &) = delete;
    OzelPostgres &operator=(const OzelPostgres &) = delete;

    // Makes the cluster and starts it; false (with the reason) when it
    // cannot be had here. Roles that log in over TCP need a password.
    bool Baslat(QString *neden);
    // Stops it (a fast shutdown), and starts it again on the same folder and port.
    void Durdur();
    bool YenidenBaslat();
    bool Calisiyor() const { return sunucu_.state() == QProcess::Running; }
    qint64 Pid() const { return sunucu_.processId(); }   // the postmaster's

    int Port() const { return port_; }
    // A connection over TCP to the database as the user with the password.
    QString Baglanti(const QString &veritabani, const QString &kullanici, const QString &parola) const;
    // Runs SQL as the superuser over the socket; the output of psql -At,
    // or a line beginning "HATA:" when it failed.
    QString Psql(const QString &sql, const QString &veritabani = QStringLiteral("postgres")) const;
    // A fresh database owned by a fresh role with a password (both named
    // `ad`); `secenekler` go to CREATE DATABASE (a locale, say).
    QString VeritabaniKur(const QString &ad, const QString &parola = QStringLiteral("gizli-parola"), const QString &secenekler = {});

private:
    bool Sunucuyu();
    QStringList Kullaniciyla(const QString &program, const QStringList &arg) const;

    QProcess sunucu_;
    QString kok_;
    int port_ = 0;
};
