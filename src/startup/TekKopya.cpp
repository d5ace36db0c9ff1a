#include "startup/TekKopya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray İstek = QByteArrayLiteral("one-getir\n");
const QByteArray Yanıt = QByteArrayLiteral("tamam\n");
constexpr int BeklemeMs = 2000;

bool AynıKullanıcı(qintptr tanıtıcı)
{
    ucred kimlik{};
    socklen_t uzunluk = sizeof kimlik;
    if (getsockopt(int(tanıtıcı), SOL_SOCKET, SO_PEERCRED, &kimlik, &uzunluk) != 0)
        return false;
    return kimlik.uid == getuid();
}

QString SoketYolu(const QString &başlık)
{
    // The runtime folder is the user's own; the temporary folder is shared,
    // so there the user's id goes into the name as well.
    QString klasör = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (klasör.isEmpty())
        klasör = QDir::tempPath();
    const QByteArray anahtar = başlık.toUtf8() + '\0' + QByteArray::number(getuid());
    const QString özet = QString::fromLatin1(QCryptographicHash::hash(anahtar, QCryptographicHash::Sha256).toHex().left(24));
    return QDir(klasör).filePath(QStringLiteral("dervana-%1-%2").arg(getuid()).arg(özet));
}

} // namespace

TekKopya::TekKopya(const QString &başlık, QObject *üst) : QObject(üst), ad_(SoketYolu(başlık)) {}

TekKopya::~TekKopya() = default;

bool TekKopya::ÇalışanıÖneGetir()
{
    QLocalSocket soket;
    soket.connectToServer(ad_);
    if (!soket.waitForConnected(BeklemeMs))
        return false;
    if (!AynıKullanıcı(soket.socketDescriptor()))
        return false;
    soket.write(İstek);
    if (!soket.waitForBytesWritten(BeklemeMs))
        return false;
    QByteArray gelen;
    while (!gelen.endsWith('\n') && soket.waitForReadyRead(BeklemeMs))
        gelen += soket.readAll();
    return gelen == Yanıt;
}

bool TekKopya::Dinle(std::function<void()> öneGetir)
{
    öneGetir_ = std::move(öneGetir);
    sunucu_ = new QLocalServer(this);
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(sunucu_, &QLocalServer::newConnection, this, &TekKopya::BağlantıGeldi);
    if (sunucu_->listen(ad_))
        return true;
    // No copy answered before we got here, so the name is a leftover of a crash.
    QLocalServer::removeServer(ad_);
    return sunucu_->listen(ad_);
}

void TekKopya::BağlantıGeldi()
{
    while (QLocalSocket *soket = sunucu_->nextPendingConnection()) {
        connect(soket, &QLocalSocket::disconnected, soket, &QObject::deleteLater);
        if (!AynıKullanıcı(soket->socketDescriptor())) {
            soket->abort();
            continue;
        }
        connect(soket, &QLocalSocket::readyRead, this, [this, soket] {
            if (!soket->canReadLine())
                return;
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
