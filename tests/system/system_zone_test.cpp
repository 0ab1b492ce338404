// The local zone pinned for the commands: an unset TZ names the system's
// zone file, one the user set (even empty, which the C library reads as UTC)
// is left as it is.
#include <gtest/gtest.h>

#include <optional>

#include <QByteArray>

#include "system_zone.h"

namespace {

// Sets TZ, or unsets it, for the life of the object.
class TScopedTz {
public:
    explicit TScopedTz(const std::optional<QByteArray>& value) {
        if (qEnvironmentVariableIsSet("TZ")) {
            Saved = qgetenv("TZ");
        }
        Set(value);
    }
    ~TScopedTz() { Set(Saved); }
    TScopedTz(const TScopedTz&) = delete;
    TScopedTz& operator=(const TScopedTz&) = delete;

private:
    static void Set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv("TZ", *value);
        } else {
            qunsetenv("TZ");
        }
    }

    std::optional<QByteArray> Saved;
};

TEST(SystemZone, AnUnsetZoneIsPinnedToTheZoneFileAndASetOneKept) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no zone file; its zone is the user's setting, which Qt reads";
#endif
    struct TCase {
        const char* What;
        std::optional<QByteArray> Before;
        QByteArray After;
    };
    const TCase cases[] = {
        {"unset", std::nullopt, ":/etc/localtime"},
        {"a zone name", QByteArray("Asia/Tokyo"), "Asia/Tokyo"},
        {"a rule", QByteArray("EST5EDT,M3.2.0,M11.1.0"), "EST5EDT,M3.2.0,M11.1.0"},
        {"set but empty", QByteArray(""), ""},
    };
    for (const TCase& c : cases) {
        const TScopedTz zone(c.Before);
        PinLocalTimeZone();
        EXPECT_TRUE(qEnvironmentVariableIsSet("TZ")) << c.What;
        EXPECT_EQ(qgetenv("TZ"), c.After) << c.What;
    }
}

} // namespace
