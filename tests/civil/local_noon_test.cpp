// The date → record rule's longitude: the local zone's offset at 12:00 of
// the date, for zones with and without summer time. Each case sets TZ for
// its own check; the C library reads it again at every conversion.
#include <gtest/gtest.h>

#include <ctime>

#include "local_noon.h"
#include "scoped_zone.h"

namespace {

TEST(LocalNoonLongitude, OffsetAtNoonOfTheDate) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the user's zone from its settings, not from TZ";
#endif
    const struct {
        const char* Zone;
        QDate Date;
        float Longitude;
    } cases[] = {
        {"Asia/Tokyo", QDate(2000, 1, 15), 135.0f},
        {"Asia/Tokyo", QDate(2000, 7, 15), 135.0f},
        {"UTC", QDate(2000, 7, 15), 0.0f},
        {"Europe/Berlin", QDate(2024, 1, 15), 15.0f},
        {"Europe/Berlin", QDate(2024, 7, 15), 30.0f},
        // Summer time starts at 02:00 on 31 March 2024 and ends at 03:00 on
        // 27 October: noon of either day already counts in the new offset.
        {"Europe/Berlin", QDate(2024, 3, 31), 30.0f},
        {"Europe/Berlin", QDate(2024, 10, 27), 15.0f},
        {"America/New_York", QDate(2024, 1, 15), -75.0f},
        {"America/New_York", QDate(2024, 7, 15), -60.0f},
        {"Asia/Kolkata", QDate(2024, 7, 15), 82.5f},
        // Half an hour of summer time.
        {"Australia/Lord_Howe", QDate(2024, 1, 15), 165.0f},
        {"Australia/Lord_Howe", QDate(2024, 7, 15), 157.5f},
        // A rule in TZ rather than the name of a zone file.
        {"EST5EDT,M3.2.0,M11.1.0", QDate(2000, 7, 15), -60.0f},
    };
    for (const auto& c : cases) {
        const TScopedZone zone(c.Zone);
        EXPECT_EQ(LocalNoonLongitude(c.Date), c.Longitude)
            << c.Zone << " " << qPrintable(c.Date.toString(Qt::ISODate));
    }
}

TEST(LocalZoneUsable, OnlyZonesTheSystemKnowsWithinEighteenHours) {
    const struct {
        const char* Zone;
        const char* Problem; // the start of the message; null: none
    } cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"UTC", nullptr},
        {"Asia/Tokyo", nullptr},
        {":Asia/Tokyo", nullptr},
        {"/usr/share/zoneinfo/Asia/Tokyo", nullptr},
        {"Pacific/Kiritimati", nullptr}, // +14:00, the furthest east
        {"JST-9", nullptr},
        {"EST5EDT,M3.2.0,M11.1.0", nullptr},
        {"<+0530>-5:30", nullptr},
        {"XXX-18", nullptr},
        {"XXX+18:00:00", nullptr},
        // the C library would count these in UTC without a word
        {"Asia/Tokio", "unknown time zone TZ='Asia/Tokio'"},
        {"garbage", "unknown time zone TZ='garbage'"},
        {"/etc/passwd", "unknown time zone TZ='/etc/passwd'"},
        {"Asia", "unknown time zone TZ='Asia'"},      // a folder of zones
        {":JST-9", "unknown time zone TZ=':JST-9'"},  // ':' asks for a file
        {"JST-9\n", "unknown time zone TZ='JST-9?'"}, // shown on one line
        {"EST5EDT,M3.2.0", "unknown time zone TZ='EST5EDT,M3.2.0'"},
        // and these beyond the offsets a clock can have
        {"XXX-25", "time zone TZ='XXX-25' is more than 18:00 from UTC"},
        {"XXX-18:01", "time zone TZ='XXX-18:01' is more than 18:00 from UTC"},
        {"XXX18:00:01", "time zone TZ='XXX18:00:01' is more than 18:00 from UTC"},
        // summer time one hour further east than standard time
        {"XXX-18YYY", "time zone TZ='XXX-18YYY' is more than 18:00 from UTC"},
    };
    for (const auto& c : cases) {
        const TScopedZone zone(c.Zone);
        const TOutcome<> local = LocalZoneUsable();
        const char* shown = c.Zone != nullptr ? c.Zone : "(unset)";
        if (c.Problem == nullptr) {
            EXPECT_TRUE(local) << shown << ": " << qPrintable(local.Error());
        } else {
            EXPECT_FALSE(local) << shown;
            EXPECT_EQ(local.Error(), QString::fromLatin1(c.Problem)) << shown;
        }
    }
}

TEST(UseUtcForProblemZone, CountsInUtcOnlyWhenTheZoneFails) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the user's zone from its settings, not from TZ";
#endif
    const QDate summer(2024, 7, 15);
    {
        const TScopedZone zone("Europe/Berlin");
        EXPECT_TRUE(UseUtcForProblemZone());
        EXPECT_EQ(LocalNoonLongitude(summer), 30.0f);
    }
    {
        // The C library would give +24:00 here.
        const TScopedZone zone("XXX-25");
        EXPECT_FALSE(UseUtcForProblemZone());
        EXPECT_EQ(LocalNoonLongitude(summer), 0.0f);
        EXPECT_TRUE(LocalZoneUsable());
    }
}

} // namespace
