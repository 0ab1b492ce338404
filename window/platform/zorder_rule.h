// The answer the Win32 layer gives to WM_WINDOWPOSCHANGING while a window is
// held behind all others, as a pure function of the hold and the message's
// flags, so that it can be checked on any system.
#pragma once

// The SWP_* flag values of the Windows API that the rule reads.
inline constexpr unsigned SwpNoZOrder = 0x0004;
inline constexpr unsigned SwpNoActivate = 0x0010;
inline constexpr unsigned SwpShowWindow = 0x0040;

struct TZOrderAnswer {
    // The window goes to the bottom of the z-order (hwndInsertAfter =
    // HWND_BOTTOM).
    bool ToBottom;
    // The message's flags as the system is to apply them.
    unsigned Flags;
};

// A change that brings the window forward (a new place in the z-order, an
// activation or the window being shown) puts it at the bottom instead while
// the hold lasts. SWP_NOZORDER is cleared, so that an activation or a show
// that names no place in the z-order still takes the bottom one, and
// SWP_NOACTIVATE is set: after the message the system puts a window that the
// change activates at the top (Wine does so whatever the answer). Activation
// by a click or by the keyboard is the system's own and stays. A move or a
// resize that leaves the z-order alone is left alone, as is every change
// without the hold.
TZOrderAnswer HeldZOrder(bool holdBottom, unsigned flags);
