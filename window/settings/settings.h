// The widget's settings: the window's place and its layering marks, kept in
// "Tidora.ini" beside the executable, section "Options".
#pragma once

#include <cstdint>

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

// "Tidora.ini" in the directory of the running executable. Needs the
// application object.
QString SettingsFilePath();

// Reads Top, Left, OnStayTop and OnStayBottom, in this order. Never fails: a
// missing or unreadable file gives the defaults.
TSettings ReadSettings(const QString& iniPath);

// Writes Top, Left, OnStayTop and OnStayBottom, in this order, each by an
// atomic replacement of the file. The first write that fails throws
// EIniFileException ("<iniPath> に書き込めません") and the rest are not
// written.
void WriteSettings(const QString& iniPath, const TSettings& settings);

// Whether any part of a window of `size` with its top-left corner at
// `topLeft` lies on one of the screens. Any 32-bit corner is allowed: the
// window's far edges are computed without overflow.
bool IsPlaceVisible(const QPoint& topLeft, const QSize& size, const QList<QRect>& screenGeometries);

// Where the window opens: its saved place, or the default place (left 300,
// top 150) when a window of `windowSize` there would be on no screen at all.
QPoint StartPosition(const TSettings& settings, const QSize& windowSize,
                     const QList<QRect>& screenGeometries);
