// The alerts in the running widget: reads them and the record of reminders
// given from the settings file, gives each reminder once through a notifier,
// and keeps one timer set to the next instant to look again, only while an
// alert is set.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "alert_rule.h"
#include "alert_settings.h"
#include "height_units.h"

class QTimer;

// Gives a reminder to the user: a desktop notification.
class TAlertNotifier {
public:
    virtual ~TAlertNotifier() = default;
    virtual void Notify(const QString& title, const QString& body) = 0;
};

class TAlertScheduler : public QObject {
    Q_OBJECT

public:
    // The events at the harbours the alerts look at whose time lies in
    // [from, to] (seconds since 1970 UTC).
    using EventSource = std::function<std::vector<TAlertEvent>(std::int64_t from, std::int64_t to)>;

    // The longest the timer waits: it runs on a clock that stops while the
    // machine sleeps, so that after a wake the reminders that came due
    // meanwhile are looked at within this many seconds even when no resume
    // signal arrives.
    static constexpr std::int64_t MaxWait = 300;
    // How far ahead of a look the events are asked for, beyond the lead.
    static constexpr std::int64_t LookAhead = 24 * 3600;

    TAlertScheduler(const QString& iniPath, EventSource source,
                    std::unique_ptr<TAlertNotifier> notifier, QObject* parent = nullptr);
    // The same with the alerts of the file at `iniPath` as already read.
    TAlertScheduler(const QString& iniPath, TAlertSettings settings, EventSource source,
                    std::unique_ptr<TAlertNotifier> notifier, QObject* parent = nullptr);
    ~TAlertScheduler() override;

    // The present moment in seconds since 1970 UTC: the system clock unless
    // replaced (for tests).
    void SetClock(std::function<std::int64_t()> clock);
    // The unit the reminders give heights in, asked at each reminder: cm
    // unless set.
    void SetHeightUnit(std::function<THeightUnit()> unit);

    const std::vector<TAlert>& Alerts() const { return Settings.Alerts; }
    // Sets an alert from now on (unless the same is set) and writes the
    // settings file.
    void Add(TAlertKind kind, int leadMinutes, TAlertScope scope);
    // Clears one alert, or all, and writes the settings file.
    void Remove(const TAlert& alert);
    void Clear();

    // Gives the reminders due now, records them and sets the timer anew:
    // what the timer does when it fires, and what a change of the harbours
    // looked at, or the machine's wake, calls for.
    void Run();

    // Whether the timer runs, and the instant it is set to.
    bool Waiting() const;
    std::optional<std::int64_t> WakeAt() const { return Wake; }

public slots:
    // The system's word that it goes to sleep (true) or has woken (false):
    // on waking the alerts are looked at again.
    void Resumed(bool sleeping);

signals:
    // The timer started or stopped: an alert was set, or the last cleared.
    void WaitingChanged(bool waiting);

private:
    void Write();
    void Arm(std::optional<std::int64_t> due);

    QString IniPath;
    EventSource Source;
    std::unique_ptr<TAlertNotifier> Notifier;
    std::function<std::int64_t()> Clock;
    std::function<THeightUnit()> Unit;
    TAlertSettings Settings;
    QTimer* Timer = nullptr;
    std::optional<std::int64_t> Wake;
};
