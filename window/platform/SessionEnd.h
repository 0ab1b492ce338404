// The end of the session as Qt events. Under Unix: SIGTERM and SIGHUP, which
// a session manager or a closing terminal sends, and the session manager's
// request to save state at logout. Under Windows: WM_ENDSESSION, the end of
// the user's session or a shutdown.
#pragma once

#include <memory>

#include <QObject>

class TSessionEnd : public QObject {
    Q_OBJECT

public:
    // Watches for the end of the session for the life of the object; one
    // object at a time. Under Unix a signal handler only writes a byte to a
    // socket pair, and the event loop reads it and emits Ended. Under Windows
    // Ended is emitted while the message is handled, before the system ends
    // the process.
    explicit TSessionEnd(QObject* parent = nullptr);
    ~TSessionEnd() override;
    TSessionEnd(const TSessionEnd&) = delete;
    TSessionEnd& operator=(const TSessionEnd&) = delete;

signals:
    // The session ends: a caught signal, the session manager's commit
    // request, or WM_ENDSESSION.
    void Ended();

private:
    // The platform's watch: the socket pair and its notifier, or the native
    // event filter.
    class TWatch;
    std::unique_ptr<TWatch> Watch;
};
