// What the widget asks of the window system and the operating system, each
// answered the way the platform does it: X11 and POSIX in the unix_*.cpp
// files, Win32 in the win32_*.cpp files; CMake builds one set.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// Chooses the window system before the application object is made. Under
// Unix, where the session is Wayland with XWayland beside it and the user has
// not chosen a platform plugin, the X11 plugin: Wayland does not let a client
// place its own window or keep it above or below others. Windows has one.
void ChooseWindowSystem();

// Puts the top-level `window` in front of all others, behind all others, or
// (both false) among them. Under X11 these are the window manager's above and
// below states; under Win32 the topmost band and the bottom of the z-order,
// held there while other windows come and go.
void SetWindowLayer(QWidget& window, bool onTop, bool onBottom);

// Moves `window` to the bottom of the z-order now.
void LowerWindow(QWidget& window);

// Hands a drag with the left button, under way, to the window system's own
// move. True when the window system moved the window to the button's
// release; false when the caller moves it with the mouse. `placeNow` is where
// the window belongs at the hand-over: the place at the press plus the
// pointer's travel since, so that the point grabbed stays under the pointer.
bool MoveWithSystem(QWidget& window, QPoint placeNow);

// Shows `window` on the screen that holds most of `frame` (its saved place
// and size in device-independent pixels) before it is first shown, so that it
// takes that screen's scale factor. Call before moving it there.
void PrepareScreenFor(QWidget& window, const QRect& frame);

// The user's decimal separator, one character; "." when the locale has none.
QString UserDecimalSeparator();

// The separator as the widget uses it: the first character of the locale's,
// or "." for an empty one.
QString DecimalSeparatorFrom(const QString& localeSeparator);

// Families that stand in for the Mincho and the proportional Gothic faces
// after the IPA and the other free fonts: the platform's own Japanese faces.
QStringList SystemMinchoFamilies();
QStringList SystemGothicFamilies();

// Loads the Japanese fonts shipped with the program, where the platform ships
// them (a "fonts" folder beside the executable on Windows). True when at least
// one was loaded.
bool LoadBundledFonts();
