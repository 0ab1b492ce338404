/*
 * Turns termination signals and the session manager's commit request into Ended. A handler may
 * call only async-signal-safe functions, so it passes the signal number as one byte through a
 * socket pair, and a notifier on the other end emits from the event loop. The handler reaches the
 * sockets through a global, so a second live watch would overwrite them.
 */
#include "SessionEnd.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <memory>
#include <stdexcept>

#include <QGuiApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The two ends of the socket pair: the handler writes to [0], the event loop
// reads [1].
std::array<int, 2> SignalSockets{-1, -1};

constexpr std::array<int, 2> EndSignals{SIGTERM, SIGHUP};

extern "C" void OnSignal(int number) {
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &byte, 1);
    errno = saved;
}

} // namespace

class TSessionEnd::TWatch {
public:
    explicit TWatch(TSessionEnd& session) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalSockets.data()) != 0) {
            throw std::runtime_error("cannot create the socket pair for signals");
        }
        ::fcntl(SignalSockets[0], F_SETFL, O_NONBLOCK);
        Notifier = std::make_unique<QSocketNotifier>(SignalSockets[1], QSocketNotifier::Read);
        QObject::connect(Notifier.get(), &QSocketNotifier::activated, &session, [&session] {
            char byte = 0;
            // One byte is taken per activation: SIGTERM followed by SIGHUP leaves two bytes and
            // emits Ended twice.
            if (::read(SignalSockets[1], &byte, 1) == 1) {
                emit session.Ended();
            }
        });
        // Handlers are installed last, once the sockets they write to exist.
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int number : EndSignals) {
            ::sigaction(number, &action, nullptr);
        }
    }

    ~TWatch() {
        // Default actions return first, so that no later signal writes to a closed descriptor.
        for (const int number : EndSignals) {
            ::signal(number, SIG_DFL);
        }
        Notifier.reset();
        ::close(SignalSockets[0]);
        ::close(SignalSockets[1]);
        SignalSockets = {-1, -1};
    }

    TWatch(const TWatch&) = delete;
    TWatch& operator=(const TWatch&) = delete;

private:
    std::unique_ptr<QSocketNotifier> Notifier;
};

TSessionEnd::TSessionEnd(QObject* parent) : QObject(parent) {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, &TSessionEnd::Ended);
    }
    Watch = std::make_unique<TWatch>(*this);
}

TSessionEnd::~TSessionEnd() = default;
