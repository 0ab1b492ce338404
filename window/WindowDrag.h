// Moving a window by a left press on its own surface.
//
// Nothing moves within the drag distance, so clicks and double clicks stay
// clicks. Beyond it the window follows the mouse itself, to the release:
// every position is the window's place at the press plus the pointer's
// travel since, so the point grabbed stays under the pointer whatever the
// size of the steps. Where the platform layer hands the drag to the window
// system's own move (Win32, Wayland), the move goes on there to the release.
#pragma once

#include <optional>

#include <QPoint>

class QWidget;

class TWindowDrag {
public:
    // A left press at `pointer` (screen pixels) with the window at `place`.
    void Press(QPoint pointer, QPoint place);
    // The pointer moved with the left button held: the window's new place,
    // nullopt while it is to stay (no press, within the drag distance, or
    // the window system has taken the move over).
    std::optional<QPoint> Moved(QWidget& window, QPoint pointer);
    // The left button released: the window's last place, nullopt when it
    // did not follow the mouse. Ends the drag.
    std::optional<QPoint> Released(QPoint pointer);

private:
    enum class TState { None, Pressed, Following };
    TState State = TState::None;
    QPoint PressPointer;
    QPoint PressPlace;
};
