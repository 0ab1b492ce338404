#include "desktop_notifier.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>
#include <utility>

#include "desktop_services.h"

namespace {

// How long a message stays up, in milliseconds.
constexpr int MessageTime = 15000;

// A reminder through the desktop's own notification service.
class TServiceNotifier : public TAlertNotifier {
public:
    explicit TServiceNotifier(TNotificationService service) : Service(std::move(service)) {}
    void Notify(const QString& title, const QString& body) override {
        Service(title, body, MessageTime);
    }

private:
    TNotificationService Service;
};

// Chooses the notifier when the first reminder is given, so that a
// widget whose alerts never fire asks the session bus nothing.
class TChosenNotifier : public TAlertNotifier {
public:
    void Notify(const QString& title, const QString& body) override {
        if (!Chosen) {
            if (TNotificationService service = DesktopNotificationService()) {
                Chosen = std::make_unique<TServiceNotifier>(std::move(service));
            } else {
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

void RunAfterResume(TAlertScheduler& scheduler) {
    // Listened for from the first time an alert waits on, so that a widget
    // without alerts does not reach for the system bus.
    auto first = std::make_shared<QMetaObject::Connection>();
    *first = QObject::connect(&scheduler, &TAlertScheduler::WaitingChanged, &scheduler,
                              [&scheduler, first](bool waiting) {
                                  if (!waiting) {
                                      return;
                                  }
                                  QObject::disconnect(*first);
                                  auto* resume = new TSystemResume(&scheduler);
                                  QObject::connect(resume, &TSystemResume::Resumed, &scheduler,
                                                   [&scheduler] { scheduler.Resumed(false); });
                              });
}
