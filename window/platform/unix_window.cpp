// The window under X11 (and Wayland through XWayland): layering as the
// window manager's above and below states, Qt's own moves.
#include "platform.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void ChooseWindowSystem() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

// The flags are set on the native window and recorded on the widget without
// QWidget::setWindowFlags, which would hide the window and make a new native
// one.
void SetWindowLayer(QWidget& window, bool onTop, bool onBottom) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    flags.setFlag(Qt::WindowStaysOnBottomHint, onBottom);
    if (flags == window.windowFlags()) {
        return;
    }
    if (QWindow* native = window.windowHandle()) {
        native->setFlags(flags);
    }
    window.overrideWindowFlags(flags);
}

void LowerWindow(QWidget& window) {
    window.lower();
}

// The window follows the mouse itself under X11: a hand-over to the window
// manager's move would start from the pointer's position at the hand-over
// while the window still stands one step behind, and keep that lag to the
// end. Only where a client cannot place its window (Wayland) is the move
// handed over.
bool MoveWithSystem(QWidget& window, QPoint) {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")) &&
           window.windowHandle()->startSystemMove();
}

// X11 gives all screens one scale factor: the saved place needs nothing more.
void PrepareScreenFor(QWidget&, const QRect&) {}
