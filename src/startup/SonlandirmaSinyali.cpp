/*
 * Turns SIGTERM into a call on the event loop's thread: the handler writes one byte to a pipe, and
 * a socket notifier reads it and runs the stored work. A repeated Kur replaces only the work.
 */
#include "startup/SonlandirmaSinyali.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int boru_[2] = {-1, -1};
std::function<void()> is_;

// Only a write is safe in a signal handler; the notifier does the rest.
void Yakala(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t yazilan = ::write(boru_[1], &c, 1);
}
} // namespace

void SonlandirmaSinyali::Kur(std::function<void()> is)
{
    is_ = std::move(is);
    if (boru_[0] >= 0)
        return;
    // Non-blocking, so the handler never waits on a full pipe and the draining read loop ends.
    if (::pipe2(boru_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *bildirici = new QSocketNotifier(boru_[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(bildirici, &QSocketNotifier::activated, bildirici, [] {
        char c[16];
        while (::read(boru_[0], c, sizeof c) > 0) {
        }
        if (is_)
            is_();
    });
    struct sigaction eylem {};
    eylem.sa_handler = Yakala;
    sigemptyset(&eylem.sa_mask);
    eylem.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &eylem, nullptr);
}
