#pragma once
#include "store/KoleksiyonKilidi.h"

#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

// One running copy per collection. The copy that works on a collection
// holds its lock for its whole life; a later start on the same collection asks it, over a local
// socket that only the same user may reach, to come forward. The socket is
// the system's own (a Unix socket in the abstract namespace, as Qt's local
// sockets make it): Qt's network library, with what it pulls in, would
// cost every start some 2 MB for one line of text.
class TekKopya : public QObject {
    Q_OBJECT
public:
    TekKopya(const QString &klasor, QObject *ust = nullptr);
    ~TekKopya() override;

    // Takes the collection's lock; false while another process holds it.
    bool Kilitle();
    // Asks the copy that holds the collection to show its window, trying
    // again until it answers or the time is up; true when it answered.
    bool CalisaniOneGetir(int sureMs = 0);
    // Starts listening; öneGetir runs whenever a later copy asks.
    bool Dinle(std::function<void()> oneGetir);

    QString SoketAdi() const { return ad_; }
    int AcikBaglanti() const { return acikBaglanti_; }
    // At most this many askers are served at once, each for at most this long.
    static constexpr int EnCokBaglanti = 8;
    static constexpr int BaglantiSuresiMs = 2000;

private:
    void BaglantiGeldi();
    bool BirKezSor();

    QString ad_;
    KoleksiyonKilidi kilit_;
    int acikBaglanti_ = 0;
    int dinleyen_ = -1;
    QSocketNotifier *gelen_ = nullptr;
    std::function<void()> oneGetir_;
};
