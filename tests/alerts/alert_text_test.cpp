// What a reminder says in either language: the event's height in the unit
// asked for, rounded as the tide window shows it, and the harbour's name.
#include <gtest/gtest.h>

#include "alert_text.h"
#include "language.h"

namespace {

// A high water of 2.746 m at 12:00 and a morning まずめ from 05:12 to 06:40
// with the tide at 1.204 m, in Kagoshima.
TAlertFiring Firing(TAlertKind kind) {
    TAlertFiring firing;
    firing.Alert = {kind, 30, TAlertScope::Shown, 0};
    TAlertEvent& event = firing.Event;
    event.Kind = kind;
    const bool water = kind == TAlertKind::HighWater || kind == TAlertKind::LowWater;
    event.Time = water ? 1798858800 : 1798834320; // 12:00, 05:12 JST on 2027-01-02
    event.End = water ? event.Time : event.Time + 88 * 60;
    event.Metres = water ? 2.746 : 1.204;
    event.Harbour = QStringLiteral("鹿児島");
    event.Zone = QTimeZone("Asia/Tokyo");
    firing.Due = event.Time - 30 * 60;
    return firing;
}

class AlertText : public testing::Test {
protected:
    void TearDown() override { UseLanguage(TLanguage::Japanese); }
};

TEST_F(AlertText, BodyGivesTheHeightInTheUnitAndLanguage) {
    const struct {
        TLanguage Language;
        TAlertKind Kind;
        THeightUnit Unit;
        const char* Body;
    } cases[] = {
        {TLanguage::Japanese, TAlertKind::HighWater, THeightUnit::Cm, "満潮 12:00 275cm\n鹿児島"},
        {TLanguage::Japanese, TAlertKind::HighWater, THeightUnit::M, "満潮 12:00 2.75m\n鹿児島"},
        {TLanguage::Japanese, TAlertKind::HighWater, THeightUnit::Ft, "満潮 12:00 9.0ft\n鹿児島"},
        {TLanguage::Japanese, TAlertKind::MorningMazume, THeightUnit::Ft,
         "朝まずめ 05:12〜06:40 潮位 4.0ft\n鹿児島"},
        {TLanguage::English, TAlertKind::HighWater, THeightUnit::Cm,
         "High water 12:00 275cm\n鹿児島"},
        {TLanguage::English, TAlertKind::HighWater, THeightUnit::Ft,
         "High water 12:00 9.0ft\n鹿児島"},
        {TLanguage::English, TAlertKind::MorningMazume, THeightUnit::M,
         "Morning mazume 05:12–06:40 height 1.20m\n鹿児島"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(UseLanguage(c.Language));
        EXPECT_EQ(AlertBody(Firing(c.Kind), c.Unit), QString::fromUtf8(c.Body));
    }
}

} // namespace
