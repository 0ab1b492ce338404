// What the widget's alerts ask of the desktop: a notification service of its
// own, and the word that the machine has woken from sleep. Under Unix both
// come through D-Bus where Qt has QtDBus (unix_desktop_bus.cpp): the
// freedesktop notification service on the session bus, logind's
// PrepareForSleep on the system bus; without QtDBus neither is heard
// (unix_desktop.cpp). Under Windows (win32_desktop.cpp) the wake is
// WM_POWERBROADCAST, and there is no service apart from the tray icon's
// message, which Windows shows as its own notification.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

// Shows a message with a title and a text for some milliseconds, without
// waiting for the service's answer.
using TNotificationService =
    std::function<void(const QString& title, const QString& body, int milliseconds)>;

// The desktop's notification service when one is running or can be started;
// empty when the desktop has none, and the tray icon's message stands in.
TNotificationService DesktopNotificationService();

class TSystemResume : public QObject {
    Q_OBJECT

public:
    // Listens for the life of the object. Under Unix this reaches for the
    // system bus, so it is made only when a wake matters.
    explicit TSystemResume(QObject* parent = nullptr);
    ~TSystemResume() override;
    TSystemResume(const TSystemResume&) = delete;
    TSystemResume& operator=(const TSystemResume&) = delete;

signals:
    // The machine has woken: logind's PrepareForSleep(false), or
    // WM_POWERBROADCAST with PBT_APMRESUMEAUTOMATIC, which reaches each of
    // the program's top-level windows and is reported for each.
    void Resumed();

private:
    // The platform's listener: a receiver of the bus signal, or the native
    // event filter.
    class TWatch;
    std::unique_ptr<TWatch> Watch;
};
