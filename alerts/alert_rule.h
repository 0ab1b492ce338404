// Reminders before the tide's events: which fire at a given moment and when
// to look again. Pure rule, no clock and no timer of its own: the caller
// gives the present moment, the events ahead and the record of what has
// already fired.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

enum class TAlertKind { HighWater, LowWater, MorningMazume, EveningMazume };

// Where an alert looks: the harbour on show in the tide window, or each of
// the favourite harbours.
enum class TAlertScope { Shown, Favourites };

struct TAlert {
    TAlertKind Kind = TAlertKind::HighWater;
    int LeadMinutes = 30;
    TAlertScope Scope = TAlertScope::Shown;
    // When the alert was set (seconds since 1970 UTC): a reminder whose
    // time came before it does not fire, so that setting "2 hours before"
    // an hour before a high water does not remind of it at once.
    std::int64_t Since = 0;

    bool operator==(const TAlert&) const = default;
};

// An event ahead at one harbour.
struct TAlertEvent {
    TAlertKind Kind = TAlertKind::HighWater;
    std::int64_t Time = 0; // seconds since 1970 UTC: the water, or the まずめ's start
    std::int64_t End = 0;  // the まずめ's end; Time for a water
    double Metres = 0;     // the water's height, or the tide's at the まずめ's start
    QString Station;       // station id
    QString Harbour;       // its name as the tide window lists it
    QTimeZone Zone;        // the harbour's clock, which the times are shown on
    bool Shown = false;    // at the harbour on show
    bool Favourite = false;
};

// A reminder that is to be given now. Late when its time passed more than a
// minute and a half ago, as after the machine slept across it.
struct TAlertFiring {
    TAlert Alert;
    TAlertEvent Event;
    std::int64_t Due = 0;
    bool Late = false;
};

struct TAlertRun {
    std::vector<TAlertFiring> Firings; // by due time
    QStringList NewlyFired;            // their keys, for the record
    // The next instant a reminder comes due, unset when none of the events
    // given has one ahead.
    std::optional<std::int64_t> NextWake;
};

// A reminder more than an hour past its time is stale: it is not given at
// all, as after a night's sleep.
inline constexpr std::int64_t AlertStaleAfter = 3600;
// Past its time by more than this, a reminder given is marked late.
inline constexpr std::int64_t AlertLateAfter = 90;

// The reminder's time: its lead before the event's minute as shown.
std::int64_t AlertDue(const TAlert& alert, const TAlertEvent& event);

// What the record keeps of a reminder given, the same for both scopes so
// that a harbour on show which is also a favourite is reminded of once:
// "high 30 noaa/9450158 1767303600".
QString FiredKey(const TAlert& alert, const TAlertEvent& event);

// The reminders due at `now` that the record does not hold, and when the
// next one of these events comes due. Each fires from its due time until it
// is stale; none fires twice.
TAlertRun RunAlerts(const std::vector<TAlert>& alerts, const std::vector<TAlertEvent>& events,
                    const QSet<QString>& fired, std::int64_t now);

// The record without the keys of reminders that can no longer fire (stale
// at `now`) and without keys it cannot read.
QStringList PrunedFired(const QStringList& fired, std::int64_t now);

// "high", "low", "morning", "evening": the kind's word in the settings file.
QString AlertKindWord(TAlertKind kind);
std::optional<TAlertKind> AlertKindFromWord(const QString& word);
