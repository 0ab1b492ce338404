// The desktop's services where Qt has no QtDBus: no notification service,
// and no word of a wake; the alerts' timer, which waits at most five
// minutes, finds the reminders that came due while the machine slept.
#include "desktop_services.h"

TNotificationService DesktopNotificationService() {
    return {};
}

class TSystemResume::TWatch {};

TSystemResume::TSystemResume(QObject* parent) : QObject(parent) {}

TSystemResume::~TSystemResume() = default;
