// The layering choice's transitions, as values: every state the window can
// be in, each item, and whether the bottom rule is assigned.
#include <gtest/gtest.h>

#include "Layering.h"

namespace {

const TLayering Normal{false, false, fsNormal, false};
const TLayering InFront{true, false, fsStayOnTop, false};
const TLayering Behind{false, true, fsNormal, true};
const TLayering Both{true, true, fsStayOnTop, true};
// Both after "常に手前に表示": only the front mark and FormStyle change.
const TLayering BothFrontOff{false, true, fsNormal, true};

struct TCase {
    const char* Name;
    TLayering From;
    TLayeringItem Item;
    TLayering To;
    bool SetsStayBottom;
};

const TCase Cases[] = {
    {"normal, front", Normal, TLayeringItem::Front, InFront, false},
    {"normal, back", Normal, TLayeringItem::Back, Behind, true},
    {"in front, front", InFront, TLayeringItem::Front, Normal, false},
    {"in front, back", InFront, TLayeringItem::Back, Behind, true},
    {"behind, front", Behind, TLayeringItem::Front, InFront, true},
    {"behind, back", Behind, TLayeringItem::Back, Normal, true},
    {"both, front", Both, TLayeringItem::Front, BothFrontOff, false},
    {"both, back", Both, TLayeringItem::Back, Behind, true},
    // Both with the front mark taken off behaves as behind.
    {"both without front, front", BothFrontOff, TLayeringItem::Front, InFront, true},
    {"both without front, back", BothFrontOff, TLayeringItem::Back, Normal, true},
};

TEST(LayeringChoice, EveryStateAndItem) {
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const TLayeringStep step = ChooseLayering(c.From, c.Item);
        EXPECT_EQ(step.After, c.To);
        EXPECT_EQ(step.SetsStayBottom, c.SetsStayBottom);
    }
}

// The window is made always-in-front only while the bottom rule is off, and
// the rule never holds where the window ends up with neither mark.
TEST(LayeringChoice, NeverInFrontUnderTheBottomRule) {
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const TLayering after = ChooseLayering(c.From, c.Item).After;
        if (after.FormStyle == fsStayOnTop && c.From.FormStyle != fsStayOnTop) {
            EXPECT_FALSE(after.StayBottom);
        }
        EXPECT_EQ(after.StayBottom, after.BackMark);
    }
}

} // namespace
