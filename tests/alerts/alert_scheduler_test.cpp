// The scheduler on a fake clock: "30 minutes before high water" is given
// once at its minute, once after a sleep across it, never again after a
// restart, not at all after a long sleep; with no alert set no timer runs.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "alert_scheduler.h"

namespace {

// 2027-01-02 12:00 in Kagoshima (03:00 UTC).
constexpr std::int64_t HighWater = 1798858800;
constexpr std::int64_t Minute = 60;
constexpr std::int64_t Due = HighWater - 30 * Minute;

struct TGiven {
    std::int64_t At;
    QString Title, Body;
};

class TRecordingNotifier : public TAlertNotifier {
public:
    TRecordingNotifier(std::vector<TGiven>& given, const std::int64_t& now)
        : Given(given), Now(now) {}
    void Notify(const QString& title, const QString& body) override {
        Given.push_back({Now, title, body});
    }

private:
    std::vector<TGiven>& Given;
    const std::int64_t& Now;
};

class AlertScheduler : public testing::Test {
protected:
    std::unique_ptr<TAlertScheduler> Make() {
        auto scheduler = std::make_unique<TAlertScheduler>(
            Path,
            [this](std::int64_t from, std::int64_t to) {
                Asked.push_back({from, to});
                std::vector<TAlertEvent> events;
                for (const TAlertEvent& event : Events) {
                    if (event.Time >= from && event.Time <= to) {
                        events.push_back(event);
                    }
                }
                return events;
            },
            std::make_unique<TRecordingNotifier>(Given, Now));
        scheduler->SetClock([this] { return Now; });
        return scheduler;
    }

    // Runs the scheduler as its timer would, at each instant it is set to,
    // until `until`.
    void Follow(TAlertScheduler& scheduler, std::int64_t until) {
        while (scheduler.WakeAt() && *scheduler.WakeAt() <= until) {
            ASSERT_GT(*scheduler.WakeAt(), Now);
            Now = *scheduler.WakeAt();
            scheduler.Run();
        }
    }

    static TAlertEvent Event(TAlertKind kind, std::int64_t time) {
        TAlertEvent event;
        event.Kind = kind;
        event.Time = event.End = time;
        event.Metres = 2.746;
        event.Station = QStringLiteral("jma/KG");
        event.Harbour = QStringLiteral("鹿児島");
        event.Zone = QTimeZone("Asia/Tokyo");
        event.Shown = true;
        return event;
    }

    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("Tidora.ini"));
    std::int64_t Now = HighWater - 3 * 3600;
    std::vector<TAlertEvent> Events{
        Event(TAlertKind::LowWater, HighWater - 6 * 3600 - 7 * Minute),
        Event(TAlertKind::HighWater, HighWater),
        Event(TAlertKind::LowWater, HighWater + 6 * 3600 + 12 * Minute),
        Event(TAlertKind::HighWater, HighWater + 12 * 3600 + 25 * Minute)};
    std::vector<TGiven> Given;
    std::vector<std::pair<std::int64_t, std::int64_t>> Asked;
};

TEST_F(AlertScheduler, NoneSetNoTimerNothingGivenFileUntouched) {
    const auto scheduler = Make();
    EXPECT_FALSE(scheduler->Waiting());
    for (const std::int64_t now : {Due - Minute, Due, Due + Minute, HighWater}) {
        Now = now;
        scheduler->Run();
        EXPECT_FALSE(scheduler->Waiting());
        EXPECT_FALSE(scheduler->WakeAt());
    }
    EXPECT_TRUE(Given.empty());
    EXPECT_TRUE(Asked.empty());
    EXPECT_FALSE(QFile::exists(Path));
}

TEST_F(AlertScheduler, ThirtyMinutesBeforeHighWaterGivenOnceAtThatMinute) {
    const auto scheduler = Make();
    scheduler->Add(TAlertKind::HighWater, 30, TAlertScope::Shown);
    EXPECT_TRUE(scheduler->Waiting());
    // The timer waits at most five minutes at a time, the clock may have
    // stopped meanwhile.
    EXPECT_EQ(scheduler->WakeAt(), Now + TAlertScheduler::MaxWait);
    Follow(*scheduler, HighWater + 3 * 3600);
    ASSERT_EQ(Given.size(), 1U);
    EXPECT_EQ(Given[0].At, Due);
    EXPECT_EQ(Given[0].Title, QStringLiteral("満潮の30分前"));
    EXPECT_EQ(Given[0].Body, QStringLiteral("満潮 12:00 275cm\n鹿児島"));
    // Looks between the wakes, as a change of harbour makes, give nothing
    // more.
    for (std::int64_t now = Due; now <= HighWater + 3600; now += Minute) {
        Now = now;
        scheduler->Run();
    }
    EXPECT_EQ(Given.size(), 1U);
    EXPECT_TRUE(scheduler->Waiting());
}

TEST_F(AlertScheduler, AfterASleepAcrossItGivenOnceWithItsTimes) {
    const struct {
        const char* Name;
        std::int64_t Wake;
        bool Given;
    } cases[] = {
        {"woken 20 minutes after", Due + 20 * Minute, true},
        {"woken after the water", HighWater + 15 * Minute, true},
        {"woken an hour after", Due + 3600, true},
        {"woken the next morning", Due + 9 * 3600, false},
    };
    for (const auto& c : cases) {
        QFile::remove(Path);
        Given.clear();
        Now = Due - 10 * Minute;
        const auto scheduler = Make();
        scheduler->Add(TAlertKind::HighWater, 30, TAlertScope::Shown);
        // The machine sleeps with the timer set; it fires late on waking.
        ASSERT_LT(*scheduler->WakeAt(), Due);
        Now = c.Wake;
        scheduler->Run();
        scheduler->Run();
        ASSERT_EQ(Given.size(), c.Given ? 1U : 0U) << c.Name;
        if (c.Given) {
            EXPECT_EQ(Given[0].Title, QStringLiteral("満潮の30分前 (11:30 の通知)")) << c.Name;
            EXPECT_EQ(Given[0].Body, QStringLiteral("満潮 12:00 275cm\n鹿児島")) << c.Name;
        }
        // Set again for the next water.
        EXPECT_TRUE(scheduler->Waiting()) << c.Name;
    }
}

// Each reminder gives the height in the unit chosen at its time, not at the
// time the alert was set.
TEST_F(AlertScheduler, HeightInTheUnitChosenWhenGiven) {
    THeightUnit unit = THeightUnit::Cm;
    const auto scheduler = Make();
    scheduler->SetHeightUnit([&unit] { return unit; });
    scheduler->Add(TAlertKind::HighWater, 30, TAlertScope::Shown);
    unit = THeightUnit::Ft;
    Follow(*scheduler, HighWater + 3600);
    ASSERT_EQ(Given.size(), 1U);
    EXPECT_EQ(Given[0].Body, QStringLiteral("満潮 12:00 9.0ft\n鹿児島"));
    unit = THeightUnit::M;
    Follow(*scheduler, HighWater + 13 * 3600);
    ASSERT_EQ(Given.size(), 2U);
    EXPECT_EQ(Given[1].Body, QStringLiteral("満潮 00:25 2.75m\n鹿児島"));
}

// A clock set back across a reminder given (the timer then wakes before
// the instant it was set to) does not give it again.
TEST_F(AlertScheduler, ClockSetBackDoesNotGiveItAgain) {
    const auto scheduler = Make();
    scheduler->Add(TAlertKind::HighWater, 30, TAlertScope::Shown);
    Follow(*scheduler, Due);
    ASSERT_EQ(Given.size(), 1U);
    Now = Due - 20 * Minute;
    scheduler->Run();
    EXPECT_EQ(scheduler->WakeAt(), Now + TAlertScheduler::MaxWait);
    Follow(*scheduler, HighWater + 3600);
    EXPECT_EQ(Given.size(), 1U);
}

TEST_F(AlertScheduler, RecordKeptAcrossARestart) {
    {
        const auto scheduler = Make();
        scheduler->Add(TAlertKind::HighWater, 30, TAlertScope::Shown);
        Now = Due;
        scheduler->Run();
        ASSERT_EQ(Given.size(), 1U);
    }
    Now = Due + 5 * Minute;
    const std::size_t asked = Asked.size();
    const auto restarted = Make();
    ASSERT_EQ(restarted->Alerts().size(), 1U);
    // The first look waits for the event loop.
    EXPECT_TRUE(restarted->Waiting());
    EXPECT_EQ(Asked.size(), asked);
    restarted->Run();
    EXPECT_EQ(Given.size(), 1U);
    // The next high water's reminder is still given.
    Follow(*restarted, HighWater + 13 * 3600);
    ASSERT_EQ(Given.size(), 2U);
    EXPECT_EQ(Given[1].At, HighWater + 12 * 3600 - 5 * Minute);
}

TEST_F(AlertScheduler, SetAndClearedTheTimerFollows) {
    const auto scheduler = Make();
    QSignalSpy waiting(scheduler.get(), &TAlertScheduler::WaitingChanged);
    scheduler->Add(TAlertKind::LowWater, 60, TAlertScope::Shown);
    scheduler->Add(TAlertKind::HighWater, 15, TAlertScope::Favourites);
    scheduler->Add(TAlertKind::LowWater, 60, TAlertScope::Shown);
    EXPECT_EQ(scheduler->Alerts().size(), 2U);
    scheduler->Remove(scheduler->Alerts()[0]);
    ASSERT_EQ(scheduler->Alerts().size(), 1U);
    EXPECT_EQ(scheduler->Alerts()[0].Kind, TAlertKind::HighWater);
    EXPECT_TRUE(scheduler->Waiting());
    scheduler->Clear();
    EXPECT_FALSE(scheduler->Waiting());
    EXPECT_FALSE(scheduler->WakeAt());
    ASSERT_EQ(waiting.size(), 2);
    EXPECT_TRUE(waiting[0][0].toBool());
    EXPECT_FALSE(waiting[1][0].toBool());
    EXPECT_TRUE(Make()->Alerts().empty());
    EXPECT_FALSE(Make()->Waiting());
}

// The events are asked for from an hour back, the oldest that can still
// fire, to a day and the longest lead ahead.
TEST_F(AlertScheduler, EventsAskedForTheSpanThatCanFire) {
    const auto scheduler = Make();
    scheduler->Add(TAlertKind::HighWater, 120, TAlertScope::Shown);
    ASSERT_EQ(Asked.size(), 1U);
    EXPECT_EQ(Asked[0].first, Now - AlertStaleAfter);
    EXPECT_EQ(Asked[0].second, Now + TAlertScheduler::LookAhead + 120 * Minute);
}

} // namespace
