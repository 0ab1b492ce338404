// The end of the session as Qt events: SIGTERM and SIGHUP, which a session
// manager or a closing terminal sends, and the session manager's request to
// save state at logout.
#pragma once

#include <QObject>

class QSocketNotifier;

class TSessionEnd : public QObject {
    Q_OBJECT

public:
    // Catches SIGTERM and SIGHUP for the life of the object; one object at a
    // time. The handler only writes a byte to a socket pair, and the event
    // loop reads it and emits Ended.
    explicit TSessionEnd(QObject* parent = nullptr);
    ~TSessionEnd() override;
    TSessionEnd(const TSessionEnd&) = delete;
    TSessionEnd& operator=(const TSessionEnd&) = delete;

signals:
    // A caught signal or the session manager's commit request.
    void Ended();

private:
    void ReadSignal();

    QSocketNotifier* Notifier = nullptr;
};
