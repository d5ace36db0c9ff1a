#include "startup/TekKopya.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstddef>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray Istek = QByteArrayLiteral("one-getir\n");
const QByteArray Yanit = QByteArrayLiteral("tamam\n");
constexpr int BeklemeMs = 1000;

// The name in the abstract namespace: a zero byte, then the name, no end mark.
socklen_t Adres(const QString &ad, sockaddr_un &adres)
{
    const QByteArray a = QFile::encodeName(ad);
    adres = {};
    adres.sun_family = AF_UNIX;
    const size_t n = std::min(size_t(a.size()), sizeof adres.sun_path - 1);
    std::memcpy(adres.sun_path + 1, a.constData(), n);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + n);
}

// Waits for the socket to be ready for `olay`; false when the time is up.
bool Bekle(int soket, short olay, int ms)
{
    pollfd p{soket, olay, 0};
    int n;
    do
        n = ::poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    return n > 0;
}

// One asker, served for a short while.
class Baglanti : public QObject {
public:
    Baglanti(int soket, std::function<void()> oneGetir, QObject *ust)
        : QObject(ust), soket_(soket), oneGetir_(std::move(oneGetir)), okunacak_(soket, QSocketNotifier::Read, this)
    {
        connect(&okunacak_, &QSocketNotifier::activated, this, [this] { Oku(); });
        QTimer::singleShot(TekKopya::BaglantiSuresiMs, this, [this] { Kapat(); });
    }
    ~Baglanti() override { ::close(soket_); }

private:
    void Oku()
    {
        char parca[64];
        const ssize_t n = ::recv(soket_, parca, sizeof parca, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0) {
            Kapat();
            return;
        }
        gelen_.append(parca, qsizetype(n));
        if (!gelen_.contains('\n')) {
            if (gelen_.size() > 64)
                Kapat();
            return;
        }
        if (gelen_.left(gelen_.indexOf('\n') + 1) == Istek) {
            if (oneGetir_)
                oneGetir_();
            (void)::send(soket_, Yanit.constData(), size_t(Yanit.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        Kapat();
    }
    void Kapat()
    {
        okunacak_.setEnabled(false);
        deleteLater();
    }

    int soket_;
    std::function<void()> oneGetir_;
    QSocketNotifier okunacak_;
    QByteArray gelen_;
};

bool AyniKullanici(qintptr tanitici)
{
    ucred kimlik{};
    socklen_t uzunluk = sizeof kimlik;
    if (getsockopt(int(tanitici), SOL_SOCKET, SO_PEERCRED, &kimlik, &uzunluk) != 0)
        return false;
    return kimlik.uid == getuid();
}

// In the abstract namespace: no file in a folder that a start's
// environment chooses, and gone with the process that listens.
QString SoketYolu(const QString &klasor)
{
    const QByteArray anahtar = QFile::encodeName(KoleksiyonKilidi::KanonikKlasor(klasor)) + '\0' + QByteArray::number(getuid());
    const QString ozet = QString::fromLatin1(QCryptographicHash::hash(anahtar, QCryptographicHash::Sha256).toHex().left(24));
    return QStringLiteral("dervana-%1-%2").arg(getuid()).arg(ozet);
}

} // namespace

TekKopya::TekKopya(const QString &klasor, QObject *ust) : QObject(ust), ad_(SoketYolu(klasor)), kilit_(klasor)
{
}

TekKopya::~TekKopya()
{
    // The connections go first: they count themselves out as they go.
    delete gelen_;
    qDeleteAll(findChildren<QObject *>(Qt::FindDirectChildrenOnly));
    if (dinleyen_ >= 0)
        ::close(dinleyen_);
}

bool TekKopya::Kilitle()
{
    return kilit_.Kilitle();
}

bool TekKopya::BirKezSor()
{
    // Never blocking: a copy that does not take its callers (stopped, or
    // its queue full) is asked again, until the time is up.
    const int soket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (soket < 0)
        return false;
    const auto kapat = qScopeGuard([soket] { ::close(soket); });
    sockaddr_un adres;
    const socklen_t uzunluk = Adres(ad_, adres);
    if (::connect(soket, reinterpret_cast<sockaddr *>(&adres), uzunluk) != 0 || !AyniKullanici(soket))
        return false;
    if (!Bekle(soket, POLLOUT, BeklemeMs)
        || ::send(soket, Istek.constData(), size_t(Istek.size()), MSG_NOSIGNAL) != ssize_t(Istek.size()))
        return false;
    QByteArray gelen;
    while (!gelen.endsWith('\n') && gelen.size() < 64 && Bekle(soket, POLLIN, BeklemeMs)) {
        char parca[64];
        const ssize_t n = ::recv(soket, parca, sizeof parca, 0);
        if (n <= 0)
            break;
        gelen.append(parca, qsizetype(n));
    }
    return gelen == Yanit;
}

bool TekKopya::CalisaniOneGetir(int sureMs)
{
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        if (BirKezSor())
            return true;
        if (sure.elapsed() >= sureMs)
            return false;
        // The other copy may still be starting: it listens once its window is up.
        QThread::msleep(200);
    }
}

bool TekKopya::Dinle(std::function<void()> oneGetir)
{
    oneGetir_ = std::move(oneGetir);
    dinleyen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (dinleyen_ < 0)
        return false;
    sockaddr_un adres;
    const socklen_t uzunluk = Adres(ad_, adres);
    if (::bind(dinleyen_, reinterpret_cast<sockaddr *>(&adres), uzunluk) != 0 || ::listen(dinleyen_, EnCokBaglanti) != 0) {
        ::close(dinleyen_);
        dinleyen_ = -1;
        return false;
    }
    gelen_ = new QSocketNotifier(dinleyen_, QSocketNotifier::Read, this);
    connect(gelen_, &QSocketNotifier::activated, this, &TekKopya::BaglantiGeldi);
    return true;
}

void TekKopya::BaglantiGeldi()
{
    for (;;) {
        const int soket = ::accept4(dinleyen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (soket < 0)
            return;
        // Only the same user, only a few at once, each for a short while:
        // idle or hostile connections cannot use up the file handles.
        if (acikBaglanti_ >= EnCokBaglanti || !AyniKullanici(soket)) {
            ::close(soket);
            continue;
        }
        ++acikBaglanti_;
        auto *b = new Baglanti(soket, oneGetir_, this);
        connect(b, &QObject::destroyed, this, [this] { --acikBaglanti_; });
    }
}
