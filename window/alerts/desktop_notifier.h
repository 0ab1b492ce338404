// Reminders shown on the desktop: through the desktop's own notification
// service where it has one, else as a message of an icon in the system tray.
#pragma once

#include <QObject>

#include <memory>

#include "alert_scheduler.h"

class QSystemTrayIcon;

// The tray icon's message. The icon shows only while a message is up.
class TTrayNotifier : public TAlertNotifier {
public:
    TTrayNotifier();
    ~TTrayNotifier() override;
    void Notify(const QString& title, const QString& body) override;

private:
    std::unique_ptr<QSystemTrayIcon> Icon;
};

// The notifier for this desktop, chosen when a reminder is first given.
std::unique_ptr<TAlertNotifier> DesktopNotifier();

// Looks at the alerts again as soon as the system says it has woken from
// sleep, where that word is heard, from the first time an alert waits on.
void RunAfterResume(TAlertScheduler& scheduler);
