// The desktop's services through D-Bus: the freedesktop notification service
// on the session bus and logind's sleep signal on the system bus.
#include "desktop_services.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");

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

// org.freedesktop.Notifications.Notify, without waiting for the answer.
void Notify(const QString& title, const QString& body, int milliseconds) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        NotificationsService, QStringLiteral("/org/freedesktop/Notifications"),
        NotificationsService, QStringLiteral("Notify"));
    call << QApplication::applicationDisplayName() << 0u << QStringLiteral("tidora") << title
         << body << QStringList() << QVariantMap() << milliseconds;
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

// The receiver of logind's PrepareForSleep, which says true as the machine
// goes to sleep and false as it wakes.
class TSleepListener : public QObject {
    Q_OBJECT

public:
    explicit TSleepListener(TSystemResume& resume) : Resume(resume) {
        QDBusConnection::systemBus().connect(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
            this, SLOT(PrepareForSleep(bool)));
    }

public slots:
    void PrepareForSleep(bool sleeping) {
        if (!sleeping) {
            emit Resume.Resumed();
        }
    }

private:
    TSystemResume& Resume;
};

} // namespace

TNotificationService DesktopNotificationService() {
    if (!HasNotificationService()) {
        return {};
    }
    return Notify;
}

class TSystemResume::TWatch {
public:
    explicit TWatch(TSystemResume& resume) : Listener(resume) {}

private:
    TSleepListener Listener;
};

TSystemResume::TSystemResume(QObject* parent)
    : QObject(parent), Watch(std::make_unique<TWatch>(*this)) {}

TSystemResume::~TSystemResume() = default;

#include "unix_desktop_bus.moc"
