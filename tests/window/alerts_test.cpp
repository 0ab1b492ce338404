// The alerts in the widget: the events come from the tide window's own days
// (the same minutes as its lines and まずめ bars), the dialog sets and clears
// them, and the tide window's menu opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

#include "TideWindow.h"
#include "alert_events.h"
#include "alert_scheduler.h"
#include "alert_text.h"
#include "alerts_dialog.h"
#include "harbour_day.h"
#include "test_form.h"
#include "tide_chart.h"

namespace {

// The tide window's day at Kagoshima and the events of the same day.
TEST(AlertEvents, TheTideWindowsWatersAndMazume) {
    // The pointer is dereferenced just below, so a station that is not found must end the test
    // here.
    const tides::Station* station = tides::findStation("jma/KG");
    ASSERT_NE(station, nullptr);
    const tides::Predictor predictor(*station);
    // One date in winter and one in summer, so that the sun's times, and the mazume taken from
    // them, differ between the rounds.
    for (const QDate date : {QDate(2027, 1, 2), QDate(2027, 7, 20)}) {
        const THarbourDay day = ComputeHarbourDay(*station, predictor, date);
        // The range ends a second before day.End, so that an event exactly on the next day's first
        // second cannot slip in. The list of favourites is empty, which is why Favourite must be
        // false below.
        const std::vector<TAlertEvent> events =
            HarbourEvents(QStringLiteral("jma/KG"), {}, day.Start, day.End - 1);
        // The expected list is put together from the tide window's own data, the water marks first
        // and the two mazume after them.
        std::vector<std::pair<TAlertKind, std::int64_t>> expected;
        for (const TWaterMark& mark : day.Marks) {
            expected.emplace_back(mark.High ? TAlertKind::HighWater : TAlertKind::LowWater,
                                  mark.Time);
        }
        // Index 0 is the morning span and index 1 the evening one; the size is asserted before
        // either is used.
        const std::vector<TMazume> mazume = MazumeSpans(day.Sun);
        ASSERT_EQ(mazume.size(), 2U);
        // A mazume event is timed at the start of its span, not at its middle or end.
        expected.emplace_back(TAlertKind::MorningMazume, mazume[0].From);
        expected.emplace_back(TAlertKind::EveningMazume, mazume[1].From);
        // The mazume were appended behind all the waters, so the list has to be put in order of
        // time before it can match the events.
        std::sort(expected.begin(), expected.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        // Filled in the order HarbourEvents returned and not sorted, so the comparison below
        // checks the order as well as the kinds and times.
        std::vector<std::pair<TAlertKind, std::int64_t>> got;
        for (const TAlertEvent& event : events) {
            got.emplace_back(event.Kind, event.Time);
            EXPECT_EQ(event.Station, QStringLiteral("jma/KG"));
            EXPECT_EQ(event.Zone, day.Zone);
            EXPECT_TRUE(event.Shown);
            EXPECT_FALSE(event.Favourite);
            if (event.Kind == TAlertKind::MorningMazume) {
                EXPECT_EQ(event.End, mazume[0].To);
            }
        }
        EXPECT_EQ(got, expected) << date.toString(Qt::ISODate).toStdString();
        // A water's reminder reads its time and height as the window's line
        // does, in each unit.
        for (const TWaterMark& mark : day.Marks) {
            // Looked up by time alone, which needs the exact second of the mark; the assertion
            // after it guards the dereference.
            const auto event = std::find_if(events.begin(), events.end(),
                                            [&mark](const auto& e) { return e.Time == mark.Time; });
            ASSERT_NE(event, events.end());
            // The alert is left at its defaults because the line checked here depends on the event
            // and the unit only.
            const TAlertFiring firing{{}, *event, event->Time, false};
            for (const THeightUnit unit : {THeightUnit::Cm, THeightUnit::M, THeightUnit::Ft}) {
                // The line break is part of the expected start, so the height must end there: 1.2
                // would not pass for 1.25. What follows on later lines is left open.
                EXPECT_TRUE(
                    AlertBody(firing, unit)
                        .startsWith(
                            QStringLiteral("%1 %2 %3\n")
                                .arg(mark.High ? QStringLiteral("満潮") : QStringLiteral("干潮"),
                                     ClockText(day, mark.Time), MarkHeightText(mark, unit))))
                    << AlertBody(firing, unit).toStdString();
            }
        }
    }
}

// Kagoshima is both the shown harbour and a favourite, yet its events must come once, with both
// flags set. The key no/such has no station and must drop out without disturbing the others.
TEST(AlertEvents, EachHarbourOnceUnknownOnesLeftOut) {
    // This is noon in Japan, so the 86400 seconds cross local midnight and take in parts of two
    // local days.
    const std::int64_t from = 1798858800; // 2027-01-02 03:00 UTC
    const std::vector<TAlertEvent> events = HarbourEvents(
        QStringLiteral("jma/KG"),
        {QStringLiteral("no/such"), QStringLiteral("jma/KG"), QStringLiteral("jma/MJ")}, from,
        from + 86400);
    // Collects each station at its first appearance, which gives the order of the harbours: the
    // shown one, then the remaining favourites.
    QStringList order;
    for (const TAlertEvent& event : events) {
        if (!order.contains(event.Station)) {
            order << event.Station;
        }
        EXPECT_EQ(event.Shown, event.Station == QStringLiteral("jma/KG"));
        EXPECT_TRUE(event.Favourite);
        EXPECT_GE(event.Time, from);
        // An event on the upper bound itself is accepted; the range is closed at both ends.
        EXPECT_LE(event.Time, from + 86400);
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("jma/KG"), QStringLiteral("jma/MJ")}));
    // No shown harbour and no favourites leave nothing to compute, and the result is an empty
    // list.
    EXPECT_TRUE(HarbourEvents(QString(), {}, from, from + 86400).empty());
}

// Lets a scheduler be built without putting a message on the desktop during the test.
class TSilentNotifier : public TAlertNotifier {
public:
    void Notify(const QString&, const QString&) override {}
};

TEST(AlertsDialog, SetsAndClears) {
    // Declared before the scheduler so that it is destroyed after it, and the settings file's
    // directory lasts as long as its user.
    QTemporaryDir dir;
    // The event source returns nothing, so no alert can fall due while the dialog is being tested.
    TAlertScheduler scheduler(
        dir.filePath(QStringLiteral("Tidora.ini")),
        [](std::int64_t, std::int64_t) { return std::vector<TAlertEvent>(); },
        std::make_unique<TSilentNotifier>());
    // The fixed time has to be in place before the first click, as it is the last member of every
    // alert expected below.
    scheduler.SetClock([] { return std::int64_t(1798858800); });
    TAlertsDialog dialog(scheduler);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("AlertsList"));
    auto* kind = dialog.findChild<QComboBox*>(QStringLiteral("AlertKind"));
    auto* lead = dialog.findChild<QComboBox*>(QStringLiteral("AlertLead"));
    auto* scope = dialog.findChild<QComboBox*>(QStringLiteral("AlertScope"));
    auto* add = dialog.findChild<QPushButton*>(QStringLiteral("AlertAdd"));
    auto* remove = dialog.findChild<QPushButton*>(QStringLiteral("AlertRemove"));
    auto* removeAll = dialog.findChild<QPushButton*>(QStringLiteral("AlertRemoveAll"));
    ASSERT_TRUE(list && kind && lead && scope && add && remove && removeAll);
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(removeAll->isEnabled());
    EXPECT_EQ(lead->currentText(), QStringLiteral("30分前"));

    // Added with the boxes untouched, which gives the defaults: high water, 30 minutes, the shown
    // harbour.
    add->click();
    // Index 2 is the morning mazume, index 3 of the leads is 120 minutes and index 1 of the scopes
    // is the favourites.
    kind->setCurrentIndex(2);
    lead->setCurrentIndex(3);
    scope->setCurrentIndex(1);
    add->click();
    const std::vector<TAlert> set{
        {TAlertKind::HighWater, 30, TAlertScope::Shown, 1798858800},
        {TAlertKind::MorningMazume, 120, TAlertScope::Favourites, 1798858800}};
    EXPECT_EQ(scheduler.Alerts(), set);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("満潮の30分前 (表示中の港)"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("朝まずめの120分前 (お気に入りの各港)"));
    // Waiting follows from alerts being set, even though the source has no event for them.
    EXPECT_TRUE(scheduler.Waiting());

    // The remove button acts on the current row, so one is chosen first; taking out row 0 must
    // leave the second alert.
    list->setCurrentRow(0);
    remove->click();
    EXPECT_EQ(scheduler.Alerts(), std::vector<TAlert>{set[1]});
    removeAll->click();
    EXPECT_TRUE(scheduler.Alerts().empty());
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(scheduler.Waiting());
}

// The tide window's menu opens the dialog; what it sets is in the settings
// file at once. A widget closed without alerts writes no section for them.
TEST(AlertsMenu, OpensTheDialogAndKeepsTheAlerts) {
    {
        // This window lives in a block of its own and is gone before the next one is made.
        TTestForm form;
        Made<QAction>(form, "PMgrf")->trigger();
        form.close();
        EXPECT_FALSE(ReadAll(form.SettingsPath()).contains("[Alerts]"));
    }
    TTestForm form;
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow* tide = form.TideWindow1();
    ASSERT_NE(tide, nullptr);
    QAction* open = nullptr;
    for (QAction* action : tide->actions()) {
        if (action->objectName() == QStringLiteral("TideAlertsAction")) {
            open = action;
        }
    }
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("通知…"));
    // The trigger returns with the dialog still open, so the test can go on to use its buttons.
    open->trigger();
    auto* dialog = tide->findChild<TAlertsDialog*>(QStringLiteral("AlertsDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("AlertAdd"))->click();
    // Read while both windows are still open, so the write came from the click and not from
    // closing. The text after the last space is left open.
    EXPECT_TRUE(ReadAll(form.SettingsPath()).contains("[Alerts]\nSet=high 30 shown "));
    dialog->findChild<QPushButton*>(QStringLiteral("AlertRemoveAll"))->click();
    // Once alerts have been set, clearing them keeps the section with empty values, unlike the
    // window above that never had one.
    EXPECT_TRUE(ReadAll(form.SettingsPath()).contains("[Alerts]\nSet=\nFired=\n"));
    dialog->close();
    form.close();
}

} // namespace
