// The results column on the left of the main window: the phase picture, the
// moon's age, the lunar day and the tide name for one date.
#pragma once

#include <QDate>
#include <QString>

#include <string_view>

class QFont;
class QPainter;
class TImageList;

// The first character of the user's decimal separator as the platform layer
// reads it, or "." when the locale gives none. Read at start and again on
// QEvent::LocaleChange.
QString SystemDecimalSeparator();

// "月齢 " + the age with one decimal, padded with one blank to 4 characters.
QString AgeLine(double age, const QString& separator);
// "旧暦 " + the lunar day text, padded with one blank to 2 characters, + "日".
QString LunarDayLine(std::string_view lunarDayText);

// Everything the panel shows for a date.
struct TPanelContent {
    QString AgeLine;      // age at 12:00 of the date
    QString LunarDayLine; // lunar day counted at the end of the date
    QString TideName;     // tide name of that lunar day
    int PhaseFrame;       // phase picture for 12:00 of the date
};

TPanelContent ComputePanelContent(QDate date, float longitude, const QString& separator);

// Paints the whole panel in window client coordinates: clears the text area
// (x 8-97, y 102-189) to black, draws the three lines as dark shadows and
// then bright, and draws the phase picture opaque at (8, 8). `canvasFont` is
// the window's font; only its colour and pixel size are changed. The
// painter's state is left as it was found.
void PaintTidePanel(QPainter& painter, const TPanelContent& content, const QFont& canvasFont,
                    const TImageList& images);
void PaintTidePanel(QPainter& painter, QDate date, float longitude, const QString& separator,
                    const QFont& canvasFont, const TImageList& images);
