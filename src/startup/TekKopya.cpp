#include "startup/TekKopya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray İstek = QByteArrayLiteral("one-getir\n");
const QByteArray Yanıt = QByteArrayLiteral("tamam\n");
constexpr int BeklemeMs = 1000;

bool AynıKullanıcı(qintptr tanıtıcı)
{
    ucred kimlik{};
    socklen_t uzunluk = sizeof kimlik;
    if (getsockopt(int(tanıtıcı), SOL_SOCKET, SO_PEERCRED, &kimlik, &uzunluk) != 0)
        return false;
    return kimlik.uid == getuid();
}

// In the abstract namespace: no file in a folder that a start's
// environment chooses, and gone with the process that listens.
QString SoketYolu(const QString &klasör)
{
    const QByteArray anahtar = QFile::encodeName(KoleksiyonKilidi::KanonikKlasör(klasör)) + '\0' + QByteArray::number(getuid());
    const QString özet = QString::fromLatin1(QCryptographicHash::hash(anahtar, QCryptographicHash::Sha256).toHex().left(24));
    return QStringLiteral("dervana-%1-%2").arg(getuid()).arg(özet);
}

} // namespace

TekKopya::TekKopya(const QString &klasör, QObject *üst) : QObject(üst), ad_(SoketYolu(klasör)), kilit_(klasör)
{
}

TekKopya::~TekKopya() = default;

bool TekKopya::Kilitle()
{
    return kilit_.Kilitle();
}

bool TekKopya::BirKezSor()
{
    QLocalSocket soket;
    soket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    soket.connectToServer(ad_);
    if (!soket.waitForConnected(BeklemeMs))
        return false;
    if (!AynıKullanıcı(soket.socketDescriptor()))
        return false;
    soket.write(İstek);
    if (!soket.waitForBytesWritten(BeklemeMs))
        return false;
    QByteArray gelen;
    while (!gelen.endsWith('\n') && gelen.size() < 64 && soket.waitForReadyRead(BeklemeMs))
        gelen += soket.readAll();
    return gelen == Yanıt;
}

bool TekKopya::ÇalışanıÖneGetir(int süreMs)
{
    QElapsedTimer süre;
    süre.start();
    for (;;) {
        if (BirKezSor())
            return true;
        if (süre.elapsed() >= süreMs)
            return false;
        // The other copy may still be starting: it listens once its window is up.
        QThread::msleep(200);
    }
}

bool TekKopya::Dinle(std::function<void()> öneGetir)
{
    öneGetir_ = std::move(öneGetir);
    sunucu_ = new QLocalServer(this);
    sunucu_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    sunucu_->setMaxPendingConnections(EnÇokBağlantı);
    connect(sunucu_, &QLocalServer::newConnection, this, &TekKopya::BağlantıGeldi);
    return sunucu_->listen(ad_);
}

void TekKopya::BağlantıGeldi()
{
    while (QLocalSocket *soket = sunucu_->nextPendingConnection()) {
        // Only the same user, only a few at once, each for a short while:
        // idle or hostile connections cannot use up the file handles.
        if (açıkBağlantı_ >= EnÇokBağlantı || !AynıKullanıcı(soket->socketDescriptor())) {
            soket->abort();
            soket->deleteLater();
            continue;
        }
        ++açıkBağlantı_;
        connect(soket, &QObject::destroyed, this, [this] { --açıkBağlantı_; });
        connect(soket, &QLocalSocket::disconnected, soket, &QObject::deleteLater);
        QTimer::singleShot(BağlantıSüresiMs, soket, [soket] { soket->abort(); soket->deleteLater(); });
        connect(soket, &QLocalSocket::readyRead, this, [this, soket] {
            if (!soket->canReadLine()) {
                if (soket->bytesAvailable() > 64)
                    soket->abort();
                return;
            }
            if (soket->readLine(64) == İstek) {
                if (öneGetir_)
                    öneGetir_();
                soket->write(Yanıt);
                soket->flush();
            }
            soket->disconnectFromServer();
        });
    }
}
