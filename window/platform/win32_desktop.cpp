// The desktop's services under Windows: the wake from WM_POWERBROADCAST, and
// no notification service apart from the tray icon's message.
#include "desktop_services.h"

#include <windows.h>

#include "win32_message_watch.h"

TNotificationService DesktopNotificationService() {
    return {};
}

// Watches the messages of every window of the program for
// WM_POWERBROADCAST with PBT_APMRESUMEAUTOMATIC, which Windows sends to the
// top-level windows as the machine wakes, however the wake came about.
class TSystemResume::TWatch : public TMessageWatch {
public:
    explicit TWatch(TSystemResume& resume) : Resume(resume) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (eventType == "windows_generic_MSG" && msg->message == WM_POWERBROADCAST &&
            msg->wParam == PBT_APMRESUMEAUTOMATIC) {
            emit Resume.Resumed();
        }
        return false;
    }

private:
    TSystemResume& Resume;
};

TSystemResume::TSystemResume(QObject* parent)
    : QObject(parent), Watch(std::make_unique<TWatch>(*this)) {}

TSystemResume::~TSystemResume() = default;
