#include "alert_scheduler.h"

#include <QDateTime>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <utility>

#include "alert_text.h"

TAlertScheduler::TAlertScheduler(const QString& iniPath, EventSource source,
                                 std::unique_ptr<TAlertNotifier> notifier, QObject* parent)
    : TAlertScheduler(iniPath, ReadAlertSettings(iniPath), std::move(source), std::move(notifier),
                      parent) {}

TAlertScheduler::TAlertScheduler(const QString& iniPath, TAlertSettings settings,
                                 EventSource source, std::unique_ptr<TAlertNotifier> notifier,
                                 QObject* parent)
    : QObject(parent), IniPath(iniPath), Source(std::move(source)), Notifier(std::move(notifier)),
      Clock([] { return QDateTime::currentSecsSinceEpoch(); }),
      Unit([] { return THeightUnit::Cm; }), Settings(std::move(settings)), Timer(new QTimer(this)) {
    Timer->setSingleShot(true);
    Timer->setTimerType(Qt::VeryCoarseTimer);
    connect(Timer, &QTimer::timeout, this, &TAlertScheduler::Run);
    // The first look waits for the event loop, so that the widget is built
    // before the station data is read.
    if (!Settings.Alerts.empty()) {
        Timer->start(0);
    }
}

TAlertScheduler::~TAlertScheduler() = default;

void TAlertScheduler::SetClock(std::function<std::int64_t()> clock) {
    Clock = std::move(clock);
}

void TAlertScheduler::SetHeightUnit(std::function<THeightUnit()> unit) {
    Unit = std::move(unit);
}

void TAlertScheduler::Add(TAlertKind kind, int leadMinutes, TAlertScope scope) {
    Settings.Alerts = WithAlert(std::move(Settings.Alerts), {kind, leadMinutes, scope, Clock()});
    Write();
    Run();
}

void TAlertScheduler::Remove(const TAlert& alert) {
    std::erase(Settings.Alerts, alert);
    Write();
    Run();
}

void TAlertScheduler::Clear() {
    Settings.Alerts.clear();
    Write();
    Run();
}

void TAlertScheduler::Run() {
    if (Settings.Alerts.empty()) {
        Arm(std::nullopt);
        return;
    }
    const std::int64_t now = Clock();
    int longest = 0;
    for (const TAlert& alert : Settings.Alerts) {
        longest = std::max(longest, alert.LeadMinutes);
    }
    const std::vector<TAlertEvent> events =
        Source(now - AlertStaleAfter, now + LookAhead + std::int64_t(longest) * 60);
    const QSet<QString> fired(Settings.Fired.begin(), Settings.Fired.end());
    const TAlertRun run = RunAlerts(Settings.Alerts, events, fired, now);
    if (!run.Firings.empty()) {
        // Recorded before they are shown: a reminder is never given twice,
        // even should the program end while it is on the screen.
        Settings.Fired = PrunedFired(Settings.Fired + run.NewlyFired, now);
        Write();
        for (const TAlertFiring& firing : run.Firings) {
            Notifier->Notify(AlertTitle(firing), AlertBody(firing, Unit()));
        }
    }
    Arm(std::min(run.NextWake.value_or(now + MaxWait), now + MaxWait));
}

void TAlertScheduler::Resumed(bool sleeping) {
    if (!sleeping) {
        Run();
    }
}

bool TAlertScheduler::Waiting() const {
    return Timer->isActive();
}

void TAlertScheduler::Arm(std::optional<std::int64_t> due) {
    const bool was = Wake.has_value();
    Wake = due;
    if (due) {
        Timer->start(std::chrono::seconds(std::clamp<std::int64_t>(*due - Clock(), 0, MaxWait)));
    } else {
        Timer->stop();
    }
    if (was != Wake.has_value()) {
        emit WaitingChanged(Wake.has_value());
    }
}

void TAlertScheduler::Write() {
    TIniBatch batch;
    AddAlertSettings(batch, Settings);
    try {
        TIniFile(IniPath).UpdateFile(batch);
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
    }
}
