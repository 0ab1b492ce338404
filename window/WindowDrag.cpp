/*
 * Works out where a dragged window belongs from the pointer positions handed in, holding the drag
 * as a small state machine; it leaves moving the window to the caller.
 */
#include "WindowDrag.h"

#include <QApplication>

#include "platform.h"

void TWindowDrag::Press(QPoint pointer, QPoint place) {
    State = TState::Pressed;
    PressPointer = pointer;
    PressPlace = place;
}

std::optional<QPoint> TWindowDrag::Moved(QWidget& window, QPoint pointer) {
    if (State == TState::None) {
        return std::nullopt;
    }
    const QPoint moved = pointer - PressPointer;
    if (State == TState::Pressed) {
        if (moved.manhattanLength() < QApplication::startDragDistance()) {
            return std::nullopt;
        }
        State = TState::Following;
        // Following is set first, so if the system declines the move, later moves and the release
        // still yield places here.
        if (MoveWithSystem(window, PressPlace + moved)) {
            State = TState::None;
            return std::nullopt;
        }
    }
    return PressPlace + moved;
}

std::optional<QPoint> TWindowDrag::Released(QPoint pointer) {
    const bool following = State == TState::Following;
    State = TState::None;
    if (!following) {
        return std::nullopt;
    }
    return PressPlace + pointer - PressPointer;
}
