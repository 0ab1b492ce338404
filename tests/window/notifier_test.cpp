// The desktop's services on a session bus of the test's own (run under
// dbus-run-session): with a notification service there, a reminder is
// given through it, the title and the text as they are; without one there is
// none to give it. The same bus stands in for the system bus, on which a
// logind of the test's says the machine goes to sleep and wakes: the wake
// alone is reported, and makes the alerts look again once one waits.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <memory>
#include <vector>

#include "alert_scheduler.h"
#include "desktop_notifier.h"
#include "desktop_services.h"

namespace {

// org.freedesktop.Notifications, keeping what it is asked to show.
class TFakeNotificationService : public QObject {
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
    TFakeNotificationService notifications;
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                       &notifications, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

    const std::unique_ptr<TAlertNotifier> notifier = DesktopNotifier();
    notifier->Notify(QStringLiteral("満潮の30分前"), QStringLiteral("満潮 12:00 275cm\n鹿児島"));
    notifier->Notify(QStringLiteral("干潮の15分前"), QStringLiteral("干潮 18:12 30cm\n鹿児島"));
    EXPECT_TRUE(QTest::qWaitFor([&notifications] { return notifications.Shown.size() >= 2; }));
    ASSERT_EQ(notifications.Shown.size(), 2);
    EXPECT_EQ(notifications.Shown[0], QStringLiteral("満潮の30分前|満潮 12:00 275cm\n鹿児島"));
    EXPECT_EQ(notifications.Shown[1], QStringLiteral("干潮の15分前|干潮 18:12 30cm\n鹿児島"));
    service.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

TEST(DesktopNotifier, NoServiceWithoutOneOnTheBus) {
    if (!QDBusConnection::sessionBus().isConnected()) {
        GTEST_SKIP() << "no session bus";
    }
    const QString name = QStringLiteral("org.freedesktop.Notifications");
    if (QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(
            name)) {
        GTEST_SKIP() << "the bus can start a notification service of the machine's";
    }
    EXPECT_FALSE(DesktopNotificationService());
}

// A logind on the test's bus, where the system bus is that bus too (the
// test's command sets DBUS_SYSTEM_BUS_ADDRESS so).
class SleepSignal : public testing::Test {
protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected() ||
            qgetenv("DBUS_SYSTEM_BUS_ADDRESS") != qgetenv("DBUS_SESSION_BUS_ADDRESS")) {
            GTEST_SKIP() << "no session bus that serves as the system bus";
        }
        Logind =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("logind"));
        ASSERT_TRUE(Logind.registerService(LogindService));
    }

    void TearDown() override {
        Logind.unregisterService(LogindService);
        QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    }

    // The listener's match rule is sent without waiting; a call on the same
    // connection returns after the bus has taken it.
    void AfterTheBusListens() const {
        QDBusConnection::systemBus().interface()->isServiceRegistered(LogindService);
    }

    void Say(bool sleeping) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        ASSERT_TRUE(Logind.send(signal));
    }

    const QString LogindService = QStringLiteral("org.freedesktop.login1");
    QDBusConnection Logind{QString()};
};

TEST_F(SleepSignal, OnlyTheWakeIsReported) {
    TSystemResume resume;
    QSignalSpy resumed(&resume, &TSystemResume::Resumed);
    AfterTheBusListens();
    // Signals of one sender arrive in order: once the wake has come, the
    // sleep before it has been heard.
    Say(true);
    Say(false);
    EXPECT_TRUE(QTest::qWaitFor([&resumed] { return resumed.count() >= 1; }));
    EXPECT_EQ(resumed.count(), 1);
    Say(true);
    Say(true);
    Say(false);
    EXPECT_TRUE(QTest::qWaitFor([&resumed] { return resumed.count() >= 2; }));
    EXPECT_EQ(resumed.count(), 2);
}

TEST_F(SleepSignal, TheWakeMakesTheWaitingAlertsLookAgain) {
    class TSilentNotifier : public TAlertNotifier {
    public:
        void Notify(const QString&, const QString&) override {}
    };
    QTemporaryDir dir;
    int looks = 0;
    TAlertScheduler scheduler(
        dir.filePath(QStringLiteral("Tidora.ini")),
        [&looks](std::int64_t, std::int64_t) {
            ++looks;
            return std::vector<TAlertEvent>();
        },
        std::make_unique<TSilentNotifier>());
    RunAfterResume(scheduler);
    scheduler.Add(TAlertKind::HighWater, 30, TAlertScope::Shown);
    ASSERT_TRUE(scheduler.Waiting());
    AfterTheBusListens();
    const int before = looks;
    Say(false);
    EXPECT_TRUE(QTest::qWaitFor([&looks, before] { return looks > before; }));
    EXPECT_EQ(looks, before + 1);
}

} // namespace

#include "notifier_test.moc"
