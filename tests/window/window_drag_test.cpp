// Moving the window by its surface, as places computed from the pointer:
// the drag distance, following in steps of any size, and the release.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "WindowDrag.h"

namespace {

enum class TStep { Press, Move, Release };

struct TEvent {
    TStep Step;
    QPoint Pointer;
    // An empty place on a move or a release means the drag must answer with none; on a press it is
    // never compared.
    std::optional<QPoint> Place; // expected answer; the press has none
};

struct TCase {
    const char* Name;
    std::vector<TEvent> Events;
};

// The window sits at (300, 150) at every press.
const QPoint At{300, 150};

TEST(WindowDrag, PlacesFromThePressAndThePointer) {
#ifdef _WIN32
    // The skip returns from the test at once, so the table below is still compiled on Windows but
    // not run.
    GTEST_SKIP() << "the drag is the system's own move on Windows, which the offscreen platform "
                    "has not; the Win32 layer's tests check it";
#endif
    // One pixel short of the distance that starts a drag, taken from Qt because the platform or
    // the application may change it.
    const int near = QApplication::startDragDistance() - 1;
    // An expected place is At plus the pointer's way from the press, not from the last step:
    // pressed at (100, 100) and moved to (140, 70), the way is (40, -30) and the place (340, 120).
    const TCase cases[] = {
        {"no press",
         {{TStep::Move, {140, 70}, std::nullopt}, {TStep::Release, {140, 70}, std::nullopt}}},
        {"within the drag distance",
         {{TStep::Press, {100, 100}, std::nullopt},
          {TStep::Move, {100 + near, 100}, std::nullopt},
          {TStep::Release, {100 + near, 100}, std::nullopt}}},
        {"one long step, then small ones",
         {{TStep::Press, {100, 100}, std::nullopt},
          {TStep::Move, {140, 70}, QPoint(340, 120)},
          {TStep::Move, {141, 70}, QPoint(341, 120)},
          {TStep::Move, {141, 71}, QPoint(341, 121)},
          {TStep::Release, {150, 80}, QPoint(350, 130)}}},
        {"back within the distance once following",
         {{TStep::Press, {100, 100}, std::nullopt},
          {TStep::Move, {140, 100}, QPoint(340, 150)},
          {TStep::Move, {100, 100}, QPoint(300, 150)},
          {TStep::Release, {101, 100}, QPoint(301, 150)}}},
        {"the release ends the drag",
         {{TStep::Press, {100, 100}, std::nullopt},
          {TStep::Move, {140, 100}, QPoint(340, 150)},
          {TStep::Release, {140, 100}, QPoint(340, 150)},
          {TStep::Move, {160, 100}, std::nullopt},
          {TStep::Release, {160, 100}, std::nullopt}}},
    };
    // Never shown nor moved to At; the test hands over the starting place through Press alone.
    QWidget window;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new drag for each case, so that no press or following carries over from the case
        // before.
        TWindowDrag drag;
        for (const TEvent& e : c.Events) {
            switch (e.Step) {
            case TStep::Press:
                drag.Press(e.Pointer, At);
                break;
            case TStep::Move:
                EXPECT_EQ(drag.Moved(window, e.Pointer), e.Place);
                break;
            case TStep::Release:
                // The release answers for its own pointer: after a move to (141, 71), one at (150,
                // 80) gives (350, 130).
                EXPECT_EQ(drag.Released(e.Pointer), e.Place);
                break;
            }
        }
    }
}

} // namespace
