#pragma once
// A private CUPS scheduler for tests: its queues write each job's PDF to a
// file, and its socket is given to the program through CUPS_SERVER.
#include <QProcess>
#include <QString>
#include <QStringList>

class OzelCups {
public:
    OzelCups() = default;
    ~OzelCups();
    OzelCups(const OzelCups &) = delete;
    OzelCups &operator=(const OzelCups &) = delete;

    // Starts the scheduler with a file queue for each name, the first the
    // default; false (with the reason) when it cannot be had here.
    bool Baslat(const QStringList &kuyruklar, QString *neden);
    QString Soket() const { return Kok(QStringLiteral("cups.sock")); }
    // The file the queue prints to.
    QString Cikti(const QString &kuyruk) const;
    QString Kok(const QString &ad) const { return kok_ + QLatin1Char('/') + ad; }
    QString Lpadmin(const QStringList &arg) const;
    // Waits for the queue's file to hold a whole PDF, then gives its text.
    static QString BasilanMetin(const QString &dosya);
    static QString Calistir(const QString &program, const QStringList &arg);

private:
    QProcess cupsd_;
    QString kok_;
};
