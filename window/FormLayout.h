// Where the window's controls sit, and their colours.
#pragma once

#include <span>
#include <string_view>

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// Where one control sits, in pixels at 96 dpi relative to its parent's client
// area. Controls sized to their text keep only their position.
struct TPlace {
    std::string_view Name;
    QRect Box;
    bool SizedToText;
};

// Places the controls below `owner`, found by their object names, as
// `places` says.
void PlaceControls(const QWidget& owner, std::span<const TPlace> places);

// The widget's background and text in every colour role they take, its
// background filled.
void SetColors(QWidget* widget, const QColor& back, const QColor& text);

// A label with this object name, text and alignment on the background.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                  Qt::Alignment alignment, const QColor& back);
