// The widget's settings: the window's place and its layering marks, kept in
// "Tidora.ini", section "Options".
#pragma once

#include "ini_file.h"
#include "outcome.h"

#include <cstdint>
#include <optional>

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Values as read from the file, or the defaults for keys that are missing or
// hold no integer.
struct TSettings {
    std::int32_t Top = 150;    // window's top edge, screen pixels
    std::int32_t Left = 300;   // window's left edge, screen pixels
    bool OnStayTop = false;    // "always in front" mark
    bool OnStayBottom = false; // "always behind" mark

    bool operator==(const TSettings&) const = default;
};

// Where the settings of the executable at `executable` (its path as the
// system names it: local file name bytes, UTF-8 on Windows) live:
// "Tidora.ini" beside it when that file exists there or the folder may be
// written. Otherwise, when the executable lies in the system's program
// folders (/usr, /bin, /sbin, /opt; Program Files and the Windows folder on
// Windows), and when the folder's name has no exact QString form (bytes that
// are not UTF-8), "Tidora.ini" in `configFolder`, which is created if it is
// missing.
QString SettingsFilePathFor(const QByteArray& executable, const QString& configFolder);

// SettingsFilePathFor the running executable, from its real location, and
// the user's settings folder (~/.config/tidora; %APPDATA%\Tidora on Windows).
// Needs the application object.
QString SettingsFilePath();

// Where a program that only reads the settings finds them: the file
// SettingsFilePathFor names, without creating `configFolder`.
QString SettingsFilePathToReadFor(const QByteArray& executable, const QString& configFolder);
// SettingsFilePathToReadFor the running executable and the user's settings
// folder. The commands, installed beside the widget, thus find the widget's
// own file. Needs the application object.
QString SettingsFilePathToRead();

// Whether the file at `iniPath` can be used: it is usable or missing. When
// it is refused (TIniFile::Refusal), the message of the error box names the
// file and the reason, and says that the defaults are used and the file
// will not be written, in the language of the installed translators.
TOutcome<> SettingsUsable(const QString& iniPath);
// The same for the file at `iniPath` as already read.
TOutcome<> SettingsUsable(const QString& iniPath, const TProfileFile& file);

// Reads Top, Left, OnStayTop and OnStayBottom, in this order. Never fails: a
// missing, unreadable or refused file gives the defaults.
TSettings ReadSettings(const QString& iniPath);
// The same from the file as already read.
TSettings ReadSettings(const TProfileFile& file);

// Top, Left, OnStayTop and OnStayBottom in section "Options", in this order.
// Other sections written with them go into the same batch.
TIniBatch SettingsBatch(const TSettings& settings);

// Writes SettingsBatch(settings) in one replacement of the file. Throws
// EIniFileException ("<iniPath> に書き込めません") when it cannot be written;
// then the file is unchanged.
void WriteSettings(const QString& iniPath, const TSettings& settings);

// Whether any part of a window of `size` with its top-left corner at
// `topLeft` lies on one of the screens. Any 32-bit corner is allowed: the
// window's far edges are computed without overflow.
bool IsPlaceVisible(const QPoint& topLeft, const QSize& size, const QList<QRect>& screenGeometries);

// The screen that the rectangle `frame` overlaps most (the first of equals);
// nullopt when it overlaps none.
std::optional<QRect> ScreenUnder(const QRect& frame, const QList<QRect>& screenGeometries);

// `frame` made no larger than `screen` and moved as little as possible so
// that it lies wholly on it.
QRect FitOnScreen(QRect frame, const QRect& screen);

// Where the window opens: its saved place, moved wholly onto the screen it
// overlaps most; the default place (left 300, top 150), fitted onto its
// screen, when a window of `windowSize` at the saved place would be on no
// screen at all. A window saved at another scale factor thus comes back on
// the screen too.
QPoint StartPosition(const TSettings& settings, const QSize& windowSize,
                     const QList<QRect>& screenGeometries);
