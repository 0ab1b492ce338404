// Which reminders fire at a moment: from the due minute until an hour past
// it, once, only for the kind and the harbours the alert looks at, and not
// for a due time before the alert was set.
#include <gtest/gtest.h>

#include "alert_rule.h"

namespace {

// 2027-01-02 12:00:00 UTC; the high water 20 s later is shown as 12:00.
constexpr std::int64_t Noon = 1798891200;
constexpr std::int64_t Minute = 60;

// Time and End get the same value, so the event is a moment and not a span. By default its harbour
// is on show and is no favourite, which is what HighIn30 looks for.
TAlertEvent Water(TAlertKind kind, std::int64_t time, const char* station = "x/1",
                  bool shown = true, bool favourite = false) {
    TAlertEvent event;
    event.Kind = kind;
    event.Time = event.End = time;
    event.Metres = 2.746;
    event.Station = QString::fromLatin1(station);
    event.Shown = shown;
    event.Favourite = favourite;
    return event;
}

// The last field, Since, is 0: the alert counts as set in 1970, so no due time around Noon can lie
// before it.
const TAlert HighIn30{TAlertKind::HighWater, 30, TAlertScope::Shown, 0};

// The water is at 12:00:20, yet the reminder is due at 11:30:00 and not at 11:30:20, as the lead
// is counted back from the minute shown. The rows stand on both sides of each limit: 90 s after
// the due time is punctual and 91 s is late, 3600 s still fires and 3601 s is stale. NextWake is
// empty from the due time on, since no other event lies ahead.
TEST(AlertRule, ThirtyMinutesBeforeHighWaterFiresFromItsMinuteUntilStale) {
    const std::vector<TAlertEvent> events{Water(TAlertKind::HighWater, Noon + 20)};
    const struct {
        const char* Name;
        std::int64_t Now;
        bool Fires;
        bool Late;
        std::optional<std::int64_t> Next;
    } cases[] = {
        {"long before", Noon - 5 * 3600, false, false, Noon - 30 * Minute},
        {"a second before", Noon - 30 * Minute - 1, false, false, Noon - 30 * Minute},
        {"at its minute", Noon - 30 * Minute, true, false, std::nullopt},
        {"a minute and a half on", Noon - 30 * Minute + 90, true, false, std::nullopt},
        {"just late", Noon - 30 * Minute + 91, true, true, std::nullopt},
        {"after the water", Noon + 10 * Minute, true, true, std::nullopt},
        {"an hour on", Noon + 30 * Minute, true, true, std::nullopt},
        {"stale", Noon + 30 * Minute + 1, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const TAlertRun run = RunAlerts({HighIn30}, events, {}, c.Now);
        ASSERT_EQ(run.Firings.size(), c.Fires ? 1U : 0U) << c.Name;
        EXPECT_EQ(run.NextWake, c.Next) << c.Name;
        if (c.Fires) {
            EXPECT_EQ(run.Firings[0].Due, Noon - 30 * Minute) << c.Name;
            EXPECT_EQ(run.Firings[0].Late, c.Late) << c.Name;
            // The key is made of kind, lead, station and the water's minute: 1798891220 is cut to
            // 1798891200.
            EXPECT_EQ(run.NewlyFired, QStringList{QStringLiteral("high 30 x/1 1798891200")})
                << c.Name;
        }
    }
}

TEST(AlertRule, FiredOnceNeverAgain) {
    const std::vector<TAlertEvent> events{Water(TAlertKind::HighWater, Noon)};
    const TAlertRun first = RunAlerts({HighIn30}, events, {}, Noon - 30 * Minute);
    ASSERT_EQ(first.Firings.size(), 1U);
    // The caller carries the memory of what was given: the first run's NewlyFired becomes the
    // fired set of the later runs. The three moments lie within the hour in which the reminder
    // could still fire, so the key alone holds it back.
    const QSet<QString> fired(first.NewlyFired.begin(), first.NewlyFired.end());
    for (const std::int64_t now : {Noon - 30 * Minute, Noon - 29 * Minute, Noon + 20 * Minute}) {
        const TAlertRun again = RunAlerts({HighIn30}, events, fired, now);
        EXPECT_TRUE(again.Firings.empty()) << now;
        EXPECT_FALSE(again.NextWake) << now;
    }
}

TEST(AlertRule, NothingSetNothingFiresAndNoWake) {
    const std::vector<TAlertEvent> events{Water(TAlertKind::HighWater, Noon),
                                          Water(TAlertKind::LowWater, Noon + 6 * 3600)};
    for (const std::int64_t now : {Noon - 3600, Noon - 30 * Minute, Noon}) {
        const TAlertRun run = RunAlerts({}, events, {}, now);
        EXPECT_TRUE(run.Firings.empty());
        EXPECT_FALSE(run.NextWake);
    }
}

// An alert set after its reminder's time does not remind of that event; the
// next one it does.
TEST(AlertRule, DueBeforeTheAlertWasSetDoesNotFire) {
    TAlert late = HighIn30;
    // Now is ten minutes after the first reminder's due time, well inside the hour, so Since is
    // what holds it back: 11:30 lies before 11:40. The wake is for the second water's reminder, at
    // 23:30.
    late.Since = Noon - 20 * Minute;
    const std::vector<TAlertEvent> events{Water(TAlertKind::HighWater, Noon),
                                          Water(TAlertKind::HighWater, Noon + 12 * 3600)};
    const TAlertRun run = RunAlerts({late}, events, {}, Noon - 20 * Minute);
    EXPECT_TRUE(run.Firings.empty());
    EXPECT_EQ(run.NextWake, Noon + 12 * 3600 - 30 * Minute);
}

TEST(AlertRule, KindAndScopeChooseTheEvents) {
    const std::vector<TAlertEvent> events{
        Water(TAlertKind::HighWater, Noon, "x/shown", true, false),
        Water(TAlertKind::LowWater, Noon, "x/shown", true, false),
        Water(TAlertKind::MorningMazume, Noon, "x/shown", true, false),
        Water(TAlertKind::HighWater, Noon, "x/fav1", false, true),
        Water(TAlertKind::HighWater, Noon, "x/fav2", false, true),
        Water(TAlertKind::EveningMazume, Noon, "x/fav2", false, true),
    };
    // Each alert has a lead of 15 minutes and is run at 11:45, so whatever its kind and scope let
    // through is due at that moment. Low water among the favourites and evening at the shown
    // harbour have no event and expect an empty list.
    const struct {
        const char* Name;
        TAlert Alert;
        QStringList Stations;
    } cases[] = {
        {"high, shown", {TAlertKind::HighWater, 15, TAlertScope::Shown, 0}, {"x/shown"}},
        {"high, favourites",
         {TAlertKind::HighWater, 15, TAlertScope::Favourites, 0},
         {"x/fav1", "x/fav2"}},
        {"low, shown", {TAlertKind::LowWater, 15, TAlertScope::Shown, 0}, {"x/shown"}},
        {"low, favourites", {TAlertKind::LowWater, 15, TAlertScope::Favourites, 0}, {}},
        {"morning, shown", {TAlertKind::MorningMazume, 15, TAlertScope::Shown, 0}, {"x/shown"}},
        {"evening, shown", {TAlertKind::EveningMazume, 15, TAlertScope::Shown, 0}, {}},
        {"evening, favourites",
         {TAlertKind::EveningMazume, 15, TAlertScope::Favourites, 0},
         {"x/fav2"}},
    };
    for (const auto& c : cases) {
        QStringList stations;
        // The loop reads a member of the returned run directly, which keeps that temporary alive
        // until the loop ends. Firings with the same due time are expected in the order of the
        // events, fav1 before fav2.
        for (const TAlertFiring& firing :
             RunAlerts({c.Alert}, events, {}, Noon - 15 * Minute).Firings) {
            stations << firing.Event.Station;
        }
        EXPECT_EQ(stations, c.Stations) << c.Name;
    }
}

// The harbour on show that is also a favourite is reminded of once by an
// alert of each scope with the same kind and lead.
TEST(AlertRule, ShownFavouriteRemindedOnce) {
    const std::vector<TAlertEvent> events{Water(TAlertKind::HighWater, Noon, "x/1", true, true)};
    const TAlert both[] = {HighIn30, {TAlertKind::HighWater, 30, TAlertScope::Favourites, 0}};
    // Both alerts match the event, but the key holds no scope: kind, lead, station and minute are
    // equal, so the two lead to one key and one firing.
    const TAlertRun run = RunAlerts({both[0], both[1]}, events, {}, Noon - 30 * Minute);
    EXPECT_EQ(run.Firings.size(), 1U);
    EXPECT_EQ(run.NewlyFired.size(), 1);
}

// After a wake that two reminders came due in, both fire, the earlier first;
// the one still ahead sets the wake.
TEST(AlertRule, SeveralDueAfterAWakeInTimeOrder) {
    // The list is not in order of due time: the high water stands first but is due at 11:30, the
    // low one of 11:20 at 11:05. At 11:40 they are 10 and 35 minutes old.
    const std::vector<TAlertEvent> events{Water(TAlertKind::HighWater, Noon),
                                          Water(TAlertKind::LowWater, Noon - 40 * Minute),
                                          Water(TAlertKind::HighWater, Noon + 12 * 3600)};
    const std::vector<TAlert> alerts{HighIn30, {TAlertKind::LowWater, 15, TAlertScope::Shown, 0}};
    const TAlertRun run = RunAlerts(alerts, events, {}, Noon - 20 * Minute);
    ASSERT_EQ(run.Firings.size(), 2U);
    EXPECT_EQ(run.Firings[0].Event.Kind, TAlertKind::LowWater);
    EXPECT_EQ(run.Firings[0].Due, Noon - 55 * Minute);
    EXPECT_EQ(run.Firings[1].Due, Noon - 30 * Minute);
    EXPECT_EQ(run.NextWake, Noon + 12 * 3600 - 30 * Minute);
}

TEST(AlertRule, PrunedFiredKeepsOnlyWhatMayStillComeDue) {
    const QString due = QStringLiteral("high 30 x/1 %1").arg(Noon);
    // The good key stands twice and comes back once. The low water's reminder was due at 09:45 and
    // went stale after 10:45. The last three cannot be read: an unknown kind, no time, and a lead
    // that is no number.
    const QStringList fired{due,
                            due,
                            QStringLiteral("low 15 x/1 %1").arg(Noon - 2 * 3600),
                            QStringLiteral("tide 30 x/1 %1").arg(Noon),
                            QStringLiteral("high 30 x/1"),
                            QStringLiteral("high thirty x/1 %1").arg(Noon)};
    EXPECT_EQ(PrunedFired(fired, Noon), QStringList{due});
    // Due at 11:30, the reminder may fire up to and including 12:30:00, so its key has to be kept
    // that long; dropped sooner, it would let the reminder fire again.
    EXPECT_EQ(PrunedFired(fired, Noon + 30 * Minute), QStringList{due});
    EXPECT_TRUE(PrunedFired(fired, Noon + 30 * Minute + 1).isEmpty());
}

} // namespace
