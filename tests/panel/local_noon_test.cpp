// The date → record rule's longitude: the local zone's offset at 12:00 of
// the date, for zones with and without summer time. Each case sets TZ for
// its own check; the C library reads it again at every conversion.
#include <gtest/gtest.h>

#include <ctime>

#include "local_noon.h"

namespace {

// Sets TZ for the life of the object and puts the old value back after.
class TScopedZone {
public:
    explicit TScopedZone(const char* zone)
        : Saved(qgetenv("TZ")), WasSet(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TScopedZone() {
        if (WasSet) {
            qputenv("TZ", Saved);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }
    TScopedZone(const TScopedZone&) = delete;
    TScopedZone& operator=(const TScopedZone&) = delete;

private:
    QByteArray Saved;
    bool WasSet;
};

TEST(LocalNoonLongitude, OffsetAtNoonOfTheDate) {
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

} // namespace
