// The desktop notifier on a session bus of the test's own (run under
// dbus-run-session): with a notification service there, a reminder is
// given through it, the title and the text as they are.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QTest>

#include "desktop_notifier.h"

namespace {

// org.freedesktop.Notifications, keeping what it is asked to show.
class TNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList Shown;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout) {
        Q_UNUSED(appName);
        Q_UNUSED(replacesId);
        Q_UNUSED(icon);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        Shown << summary + QLatin1Char('|') + body;
        return uint(Shown.size());
    }
};

TEST(DesktopNotifier, GivesTheReminderThroughTheNotificationService) {
    if (!QDBusConnection::sessionBus().isConnected()) {
        GTEST_SKIP() << "no session bus";
    }
    QDBusConnection service =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("service"));
    TNotificationService notifications;
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                       &notifications, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

    const std::unique_ptr<TAlertNotifier> notifier = DesktopNotifier();
    notifier->Notify(QStringLiteral("満潮の30分前"), QStringLiteral("満潮 12:00 275cm\n鹿児島"));
    notifier->Notify(QStringLiteral("干潮の15分前"), QStringLiteral("干潮 18:12 30cm\n鹿児島"));
    QTRY_COMPARE(notifications.Shown.size(), 2);
    EXPECT_EQ(notifications.Shown[0], QStringLiteral("満潮の30分前|満潮 12:00 275cm\n鹿児島"));
    EXPECT_EQ(notifications.Shown[1], QStringLiteral("干潮の15分前|干潮 18:12 30cm\n鹿児島"));
    service.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

} // namespace

#include "notifier_test.moc"
