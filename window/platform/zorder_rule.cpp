/*
 * Decides by bit tests alone, keeping no state between messages.
 */
#include "zorder_rule.h"

TZOrderAnswer HeldZOrder(bool holdBottom, unsigned flags) {
    const bool reorders = (flags & SwpNoZOrder) == 0;
    const bool activates = (flags & SwpNoActivate) == 0;
    const bool shows = (flags & SwpShowWindow) != 0;
    if (!holdBottom || !(reorders || activates || shows)) {
        return {false, flags};
    }
    // A show with flags 0x0044 leaves as 0x0050.
    return {true, (flags & ~SwpNoZOrder) | SwpNoActivate};
}
