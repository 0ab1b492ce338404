#include "tide_panel.h"

#include "colors.h"
#include "ephemeris.h"
#include "image_list.h"
#include "local_noon.h"
#include "platform.h"

#include <QFont>
#include <QPainter>

namespace {

// Letter heights at 96 pixels per inch: 12 and 24 points.
constexpr int SmallPixels = 16;
constexpr int LargePixels = 32;

QString PadTo(QString text, qsizetype width) {
    if (text.size() < width) {
        text.prepend(QLatin1Char(' '));
    }
    return text;
}

// Draws `text` with the top-left corner of its character cell at `at`.
void DrawTextCell(QPainter& painter, QPoint at, const QString& text, const QColor& colour) {
    painter.setPen(colour);
    painter.drawText(QPoint(at.x(), at.y() + painter.fontMetrics().ascent()), text);
}

} // namespace

QString SystemDecimalSeparator() {
    return UserDecimalSeparator();
}

QString AgeLine(double age, const QString& separator) {
    const std::string text = AgeText(age, separator.toStdString());
    return QStringLiteral("月齢 ") + PadTo(QString::fromStdString(text), 4);
}

QString LunarDayLine(std::string_view lunarDayText) {
    const QString day =
        QString::fromUtf8(lunarDayText.data(), static_cast<qsizetype>(lunarDayText.size()));
    return QStringLiteral("旧暦 ") + PadTo(day, 2) + QStringLiteral("日");
}

TPanelContent ComputePanelContent(QDate date, float longitude, const QString& separator) {
    const TTideDay day = ComputeTideDay(NoonRecord(date, longitude));
    return TPanelContent{AgeLine(day.Age, separator), LunarDayLine(day.LunarDayText),
                         QString::fromStdString(day.TideName), day.PhaseFrame};
}

void PaintTidePanel(QPainter& painter, const TPanelContent& content, const QFont& canvasFont,
                    const TImageList& images) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(8, 102, 90, 88), clBlack);
    painter.setBrush(Qt::NoBrush);

    QFont small = canvasFont;
    small.setPixelSize(SmallPixels);
    QFont large = canvasFont;
    large.setPixelSize(LargePixels);

    // Shadows first, one pixel (two for the tide name) right and down of the
    // bright copies drawn over them.
    painter.setFont(small);
    DrawTextCell(painter, QPoint(14, 111), content.AgeLine, clOlive);
    DrawTextCell(painter, QPoint(15, 133), content.LunarDayLine, clGray);
    painter.setFont(large);
    DrawTextCell(painter, QPoint(20, 156), content.TideName, clTeal);
    painter.setFont(small);
    DrawTextCell(painter, QPoint(13, 110), content.AgeLine, clYellow);
    DrawTextCell(painter, QPoint(14, 132), content.LunarDayLine, clWhite);
    painter.setFont(large);
    DrawTextCell(painter, QPoint(18, 154), content.TideName, clAqua);
    painter.restore();

    images.Draw(painter, QPoint(8, 8), content.PhaseFrame);
}

void PaintTidePanel(QPainter& painter, QDate date, float longitude, const QString& separator,
                    const QFont& canvasFont, const TImageList& images) {
    PaintTidePanel(painter, ComputePanelContent(date, longitude, separator), canvasFont, images);
}
