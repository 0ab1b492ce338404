// The window under Win32: layering by SetWindowPos and by the answer to
// WM_WINDOWPOSCHANGING, the drag by the system's own move, and the screen a
// saved place is restored on.
#include "platform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <windows.h>

#include "zorder_rule.h"

namespace {

HWND HandleOf(QWidget& window) {
    return reinterpret_cast<HWND>(window.winId());
}

// Keeps the windows held behind all others there: every WM_WINDOWPOSCHANGING
// that would bring one forward (another window's activation passes it over,
// a click on it raises it) is answered with the bottom of the z-order, before
// the system moves it. Installed once, at the first change of layer.
class TBottomHold : public QAbstractNativeEventFilter {
public:
    static TBottomHold& Instance() {
        static TBottomHold* hold = [] {
            auto* made = new TBottomHold;
            QCoreApplication::instance()->installNativeEventFilter(made);
            return made;
        }();
        return *hold;
    }

    void Set(QWidget& window, bool hold) {
        Held.removeAll(nullptr);
        Held.removeAll(&window);
        if (hold) {
            Held.append(&window);
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_WINDOWPOSCHANGING || !IsHeld(msg->hwnd)) {
            return false;
        }
        auto* place = reinterpret_cast<WINDOWPOS*>(msg->lParam);
        const TZOrderAnswer answer = HeldZOrder(true, place->flags);
        if (answer.ToBottom) {
            place->hwndInsertAfter = HWND_BOTTOM;
            place->flags = answer.Flags;
        }
        // Qt and the default window procedure go on with the changed place.
        return false;
    }

private:
    bool IsHeld(HWND hwnd) const {
        for (const QPointer<QWidget>& window : Held) {
            if (window && window->testAttribute(Qt::WA_WState_Created) &&
                reinterpret_cast<HWND>(window->winId()) == hwnd) {
                return true;
            }
        }
        return false;
    }

    QList<QPointer<QWidget>> Held;
};

} // namespace

void ChooseWindowSystem() {}

// The flags are recorded on the widget, so that a native window made later
// starts with them; a native window that exists already is put in its place
// with SetWindowPos, which keeps it shown, where QWidget::setWindowFlags would
// hide it and make a new one.
void SetWindowLayer(QWidget& window, bool onTop, bool onBottom) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    flags.setFlag(Qt::WindowStaysOnBottomHint, onBottom);
    window.overrideWindowFlags(flags);
    TBottomHold::Instance().Set(window, onBottom);
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const HWND after = onTop ? HWND_TOPMOST : (onBottom ? HWND_BOTTOM : HWND_NOTOPMOST);
    SetWindowPos(HandleOf(window), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A window not made yet has no place in the z-order: the hold that
// SetWindowLayer recorded applies once it is shown.
void LowerWindow(QWidget& window) {
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    SetWindowPos(HandleOf(window), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The system's move loop runs inside SendMessage until the button is
// released. It moves the window by the pointer's travel from the hand-over,
// so the window is first put where the travel so far takes it.
bool MoveWithSystem(QWidget& window, QPoint placeNow) {
    window.move(placeNow);
    const HWND hwnd = HandleOf(window);
    ReleaseCapture();
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    return true;
}

// Qt places a native window by its screen's scale factor, and a window made
// before it is shown belongs to the primary screen: a place saved on a screen
// of another scale would be converted by the wrong one. The window is given
// the screen that holds most of its saved frame first.
void PrepareScreenFor(QWidget& window, const QRect& frame) {
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 area = qint64{common.width()} * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (best != nullptr && best != window.screen()) {
        window.setScreen(best);
    }
}
