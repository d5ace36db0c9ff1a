#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

// One running copy per user and caption. The first copy listens on a local
// socket that only its user may reach; a later copy asks it to come forward.
class TekKopya : public QObject {
public:
    explicit TekKopya(const QString &başlık, QObject *üst = nullptr);
    ~TekKopya() override;

    // Asks a running copy to show its window; true when one answered.
    bool ÇalışanıÖneGetir();
    // Starts listening; öneGetir runs whenever a later copy asks.
    bool Dinle(std::function<void()> öneGetir);

    QString SoketAdı() const { return ad_; }

private:
    void BağlantıGeldi();

    QString ad_;
    QLocalServer *sunucu_ = nullptr;
    std::function<void()> öneGetir_;
};
