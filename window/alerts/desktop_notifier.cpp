#include "desktop_notifier.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QPointer>

#include <windows.h>
#endif
#if TIDORA_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>
#endif

namespace {

// How long a message stays up, in milliseconds.
constexpr int MessageTime = 15000;

#if TIDORA_HAVE_DBUS
const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");

// org.freedesktop.Notifications.Notify, without waiting for the answer.
class TDBusNotifier : public TAlertNotifier {
public:
    void Notify(const QString& title, const QString& body) override {
        QDBusMessage call = QDBusMessage::createMethodCall(
            NotificationsService, QStringLiteral("/org/freedesktop/Notifications"),
            NotificationsService, QStringLiteral("Notify"));
        call << QApplication::applicationDisplayName() << 0u << QStringLiteral("tidora") << title
             << body << QStringList() << QVariantMap() << MessageTime;
        QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
    }
};

bool HasNotificationService() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr) {
        return false;
    }
    if (bus.interface()->isServiceRegistered(NotificationsService)) {
        return true;
    }
    const QStringList activatable = bus.interface()->activatableServiceNames();
    return activatable.contains(NotificationsService);
}
#endif

#ifdef Q_OS_WIN
// WM_POWERBROADCAST with PBT_APMRESUMEAUTOMATIC, which Windows sends to the
// top-level windows as the machine wakes.
class TResumeFilter : public QAbstractNativeEventFilter {
public:
    explicit TResumeFilter(TAlertScheduler& scheduler) : Scheduler(&scheduler) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (type == "windows_generic_MSG" && msg->message == WM_POWERBROADCAST &&
            msg->wParam == PBT_APMRESUMEAUTOMATIC && Scheduler) {
            Scheduler->Resumed(false);
        }
        return false;
    }

private:
    QPointer<TAlertScheduler> Scheduler;
};
#endif

// Chooses the notifier when the first reminder is given, so that a
// widget whose alerts never fire asks the session bus nothing.
class TChosenNotifier : public TAlertNotifier {
public:
    void Notify(const QString& title, const QString& body) override {
        if (!Chosen) {
#if TIDORA_HAVE_DBUS
            if (HasNotificationService()) {
                Chosen = std::make_unique<TDBusNotifier>();
            }
#endif
            if (!Chosen) {
                Chosen = std::make_unique<TTrayNotifier>();
            }
        }
        Chosen->Notify(title, body);
    }

private:
    std::unique_ptr<TAlertNotifier> Chosen;
};

} // namespace

TTrayNotifier::TTrayNotifier() : Icon(std::make_unique<QSystemTrayIcon>()) {
    Icon->setIcon(QApplication::windowIcon());
    Icon->setToolTip(QApplication::applicationDisplayName());
}

TTrayNotifier::~TTrayNotifier() = default;

void TTrayNotifier::Notify(const QString& title, const QString& body) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qWarning("%s: %s", qPrintable(title), qPrintable(body));
        return;
    }
    Icon->show();
    Icon->showMessage(title, body, QSystemTrayIcon::Information, MessageTime);
    QTimer::singleShot(MessageTime, Icon.get(), &QSystemTrayIcon::hide);
}

std::unique_ptr<TAlertNotifier> DesktopNotifier() {
    return std::make_unique<TChosenNotifier>();
}

void RunAfterResume([[maybe_unused]] TAlertScheduler& scheduler) {
#ifdef Q_OS_WIN
    auto* filter = new TResumeFilter(scheduler);
    QCoreApplication::instance()->installNativeEventFilter(filter);
    QObject::connect(&scheduler, &QObject::destroyed, [filter] {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeNativeEventFilter(filter);
        }
        delete filter;
    });
#endif
#if TIDORA_HAVE_DBUS
    // Heard from the first time an alert waits on, so that a widget without
    // alerts does not reach for the system bus. PrepareForSleep(false)
    // comes as the machine wakes.
    auto* listen = new QObject(&scheduler);
    QObject::connect(
        &scheduler, &TAlertScheduler::WaitingChanged, listen, [&scheduler, listen](bool waiting) {
            if (!waiting) {
                return;
            }
            QDBusConnection::systemBus().connect(
                QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                &scheduler, SLOT(Resumed(bool)));
            listen->deleteLater();
        });
#endif
}
