// The platform layer's pure rules, which its Win32 side applies: the answer
// to WM_WINDOWPOSCHANGING while the window is held behind all others, and
// the separator taken from the locale's.
#include <gtest/gtest.h>

#include <QString>

#include "platform.h"
#include "zorder_rule.h"

namespace {

TEST(PlatformZOrder, OnlyAChangeThatBringsTheWindowForwardIsSentToTheBottom) {
    // SWP_NOMOVE | SWP_NOSIZE, as in a SetWindowPos that only reorders.
    constexpr unsigned Still = 0x0001 | 0x0002;
    struct TCase {
        const char* What;
        bool Hold;
        unsigned Flags;
        bool ToBottom;
        unsigned Applied;
    };
    const TCase cases[] = {
        {"raised by a click", true, Still, true, Still | SwpNoActivate},
        {"raised without activation", true, Still | SwpNoActivate, true, Still | SwpNoActivate},
        {"activated, z-order unnamed", true, Still | SwpNoZOrder, true, Still | SwpNoActivate},
        {"shown", true, SwpNoZOrder | SwpNoActivate | SwpShowWindow, true,
         SwpNoActivate | SwpShowWindow},
        {"moved", true, SwpNoZOrder | SwpNoActivate | 0x0001, false,
         SwpNoZOrder | SwpNoActivate | 0x0001},
        {"no hold: raised", false, Still, false, Still},
        {"no hold: activated", false, Still | SwpNoZOrder, false, Still | SwpNoZOrder},
    };
    for (const TCase& c : cases) {
        const TZOrderAnswer answer = HeldZOrder(c.Hold, c.Flags);
        EXPECT_EQ(answer.ToBottom, c.ToBottom) << c.What;
        EXPECT_EQ(answer.Flags, c.Applied) << c.What;
    }
}

TEST(PlatformSeparator, TheFirstCharacterOfTheLocalesOrAPoint) {
    EXPECT_EQ(DecimalSeparatorFrom(QStringLiteral(",")), QStringLiteral(","));
    EXPECT_EQ(DecimalSeparatorFrom(QStringLiteral(".")), QStringLiteral("."));
    // Windows lets the user type up to three characters.
    EXPECT_EQ(DecimalSeparatorFrom(QStringLiteral("·,.")), QStringLiteral("·"));
    EXPECT_EQ(DecimalSeparatorFrom(QString()), QStringLiteral("."));
}

} // namespace
