#pragma once
#include <QProcess>
// Shared helpers of the tests: throw-away folders and settings, recorded
// message boxes, and a process ending that can be caught.
#include "accounts/Kimlikler.h"
#include "base/Hata.h"
#include "ui/MesajKutusu.h"
#include "controls/ListeKutusu.h"
#include "store/Makale.h"

#include <QApplication>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// The same numbers on every run, so a failure can be run again.
struct Rastgele {
    quint64 durum;
    int operator()(int n)
    {
        durum = durum * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((durum >> 33) % quint64(n));
    }
};

// Each character of the text, a pair of UTF-16 units kept whole.
QStringList Karakterler(const QString &metin);

// Thrown instead of ending the process.
struct SurecBitti {
    int kod;
};

class SinaOrtami {
public:
    // Settings and the runtime folder go into a fresh temporary folder.
    SinaOrtami();
    ~SinaOrtami();

    QString Klasor() const { return klasor_.path() + QLatin1Char('/'); }
    QString Yol(const QString &ad) const { return klasor_.filePath(ad); }

    // Each message box is recorded and answered with the next queued
    // answer (OK or Yes when none is queued).
    void Yanitla(std::vector<int> yanitlar) { yanitlar_ = std::move(yanitlar); }
    const std::vector<MesajKutusu::Kayit> &Mesajlar() const { return mesajlar_; }
    void MesajlariTemizle() { mesajlar_.clear(); }

    // A collection with the given credentials (defaults when none).
    void KoleksiyonKur(const Kimlikler &kimlikler = {});
    void OrnekKoleksiyonKur();
    // A small collection with Turkish case traps, opened as start-up opens it.
    void KucukKoleksiyonuAc(const std::vector<Makale> &ekler = {});

private:
    QTemporaryDir klasor_;
    QTemporaryDir ayarlar_;
    std::vector<int> yanitlar_;
    std::vector<MesajKutusu::Kayit> mesajlar_;
};

// Runs the setup tool in this process; what it printed, when asked for.
int KurulumAraciyla(const QStringList &arg, QString *cikti = nullptr, QString *hata = nullptr);

// The articles of KucukKoleksiyonuAc, in the order stored.
std::vector<Makale> KucukKoleksiyon();

// The text of a list's selected entry; empty when none is selected.
QString Secili(const QListWidget *liste);
QString Secili(const ListeKutusu *liste);
// Every entry's text, in list order.
QStringList Girdiler(const QListWidget *liste);
QStringList Girdiler(const ListeKutusu *liste);

// Runs `is` on the modal window of type T once it is up.
template <typename T, typename Is> void ModaldaYap(Is is)
{
    QTimer::singleShot(0, [is] {
        auto *w = dynamic_cast<T *>(QApplication::activeModalWidget());
        QVERIFY(w);
        is(w);
    });
}

// A document's text as LibreOffice reads it (headless, with a profile in
// `klasor`); empty when it could not.
QString LibreOfficeMetni(const QString &belge, const QString &klasor);

// The error number of a recorded fatal report, or -1 when it is not one.
int OlumculRaporNumarasi(const MesajKutusu::Kayit &kayit);

// Another process holding a collection file: the sqlite3 shell inside a
// transaction begun with the given statement, until destroyed.
class SqliteTutucu {
public:
    SqliteTutucu(const QString &dosya, const char *islem);
    ~SqliteTutucu();
    bool Tutuyor() const { return tutuyor_; }

private:
    QProcess p_;
    bool tutuyor_ = false;
};
