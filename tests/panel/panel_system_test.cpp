// The panel's reading of the system time zone and locale. Each suite expects
// the environment that CTest gives its own run (see CMakeLists.txt).
#include "local_noon.h"
#include "tide_panel.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemTokyo, LongitudeIsJapanStandardTime) {
    EXPECT_EQ(LocalNoonLongitude(QDate(2000, 1, 6)), 135.0f);
    EXPECT_EQ(LocalNoonLongitude(QDate(2000, 7, 6)), 135.0f);
}

TEST(SystemBerlin, LongitudeFollowsSummerTime) {
    EXPECT_EQ(LocalNoonLongitude(QDate(2024, 1, 15)), 15.0f);
    EXPECT_EQ(LocalNoonLongitude(QDate(2024, 7, 15)), 30.0f);
}

TEST(SystemGermanLocale, SeparatorIsComma) {
    EXPECT_EQ(SystemDecimalSeparator(), QStringLiteral(","));
}

TEST(SystemCLocale, SeparatorIsPoint) {
    EXPECT_EQ(SystemDecimalSeparator(), QStringLiteral("."));
}

} // namespace
