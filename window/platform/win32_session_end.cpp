#include "SessionEnd.h"

#include <windows.h>

#include "win32_message_watch.h"

// Watches the messages of every window of the program. WM_QUERYENDSESSION is
// answered yes: the widget never holds up the end, nobody would answer a box
// then. WM_ENDSESSION with a yes emits Ended while the message is handled:
// the system ends the process once the program has answered it, so the
// settings are written before the answer. The message reaches each top-level
// window, Qt's hidden ones too; Ended is emitted once.
class TSessionEnd::TWatch : public TMessageWatch {
public:
    explicit TWatch(TSessionEnd& session) : Session(session) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_QUERYENDSESSION) {
            *result = TRUE;
            return true;
        }
        if (msg->message == WM_ENDSESSION && msg->wParam != FALSE && !Ended) {
            Ended = true;
            emit Session.Ended();
        }
        return false;
    }

private:
    TSessionEnd& Session;
    bool Ended = false;
};

TSessionEnd::TSessionEnd(QObject* parent) : QObject(parent) {
    Watch = std::make_unique<TWatch>(*this);
}

TSessionEnd::~TSessionEnd() = default;
