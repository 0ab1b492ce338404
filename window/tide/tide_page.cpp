#include "tide_page.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <numeric>
#include <vector>

#include "harbour_stations.h"
#include "harbour_texts.h"
#include "month_table.h"
#include "tide_chart.h"
#include "tide_days.h"
#include "tide_panel.h"

namespace {

constexpr double Gap = 6;     // points between the page's blocks
constexpr double CellPad = 3; // points left and right of a table cell's text
// The month table grows to fill the page's width, up to this factor.
constexpr double MaxTableScale = 1.5;

// The page's fonts are sized in pixels of its point-based coordinates, so
// that the layout measures every text as the device draws it, at any
// resolution; unhinted, so that the measures scale exactly.
QFont PageFont(const QString& family, int points, bool bold = false) {
    QFont font(family);
    font.setPixelSize(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct TParagraph {
    QString Text;
    QFont Font;
    QColor Color = Qt::black;
};

double ParagraphHeight(const TParagraph& p, double width) {
    return QFontMetricsF(p.Font)
        .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, p.Text)
        .height();
}

// Draws the paragraphs one under another from `top`, wrapped to the area's
// width; returns where the last one ends.
double PaintParagraphs(QPainter& painter, const QRectF& area, double top,
                       const std::vector<TParagraph>& paragraphs) {
    for (const TParagraph& p : paragraphs) {
        if (p.Text.isEmpty()) {
            continue;
        }
        const double height = ParagraphHeight(p, area.width());
        painter.setFont(p.Font);
        painter.setPen(p.Color);
        painter.drawText(QRectF(area.left(), top, area.width(), height),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, p.Text);
        top += height;
    }
    return top;
}

double ParagraphsHeight(const std::vector<TParagraph>& paragraphs, double width) {
    return std::accumulate(paragraphs.begin(), paragraphs.end(), 0.0,
                           [width](double sum, const TParagraph& p) {
                               return p.Text.isEmpty() ? sum : sum + ParagraphHeight(p, width);
                           });
}

QString DateText(QDate date) {
    return QCoreApplication::translate("TidePage", "%1年%2月%3日(%4)")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(ShownWeekday(date));
}

// The clock the times are in, named also when it is the user's own: a page
// may be read anywhere.
QString ClockLine(const THarbourDay& day) {
    const QString local = ZoneText(day.Date, day.Zone);
    if (!local.isEmpty()) {
        return local;
    }
    const QDateTime noon(day.Date, QTime(12, 0), day.Zone);
    return QCoreApplication::translate("TidePage", "時刻: %1 (%2)")
        .arg(QString::fromUtf8(day.Zone.id()), day.Zone.displayName(noon, QTimeZone::OffsetName));
}

// What the page says of its dates: the heading of the day, the first and
// last of a span of days, or the month.
QString DatesLine(const TTidePage& page) {
    const QDate date = page.Day->Date;
    if (page.Month != nullptr) {
        return QCoreApplication::translate("TidePage", "%1年%2月")
            .arg(date.year())
            .arg(date.month());
    }
    const auto days = static_cast<qint64>(page.Graph->Midnights.size()) + 1;
    if (days > 1) {
        return QCoreApplication::translate("TidePage", "%1 〜 %2 (%3日間)")
            .arg(DateText(date), DateText(date.addDays(days - 1)))
            .arg(days);
    }
    return HeadingText(date, page.Day->Zone, SystemDecimalSeparator());
}

// The month's table with its header row, its cells' colours and bold texts,
// scaled as a whole to the area's width, or shrunk to its height.
void PaintTable(QPainter& painter, const QRectF& area, const QStringList& header,
                const std::vector<TMonthRow>& rows, const QString& family) {
    const QFont plain = PageFont(family, 9);
    const QFont bold = PageFont(family, 9, true);
    const QFontMetricsF plainMetrics(plain);
    const QFontMetricsF boldMetrics(bold);
    const std::size_t columns = header.size();
    std::vector<double> widths(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        double width = boldMetrics.horizontalAdvance(header[c]);
        for (const TMonthRow& row : rows) {
            const QFontMetricsF& metrics = row[c].Bold ? boldMetrics : plainMetrics;
            width = std::max(width, metrics.horizontalAdvance(row[c].Text));
        }
        widths[c] = width + 2 * CellPad;
    }
    const double rowHeight = boldMetrics.height() + 4;
    const double width = std::accumulate(widths.begin(), widths.end(), 0.0);
    const double height = rowHeight * static_cast<double>(rows.size() + 1);
    const double scale = std::min({MaxTableScale, area.width() / width, area.height() / height});

    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    const QPen grid(QColor(150, 150, 150), 0.5);
    for (int r = -1; r < static_cast<int>(rows.size()); ++r) {
        double x = 0;
        const double y = (r + 1) * rowHeight;
        for (std::size_t c = 0; c < columns; ++c) {
            const QRectF rect(x, y, widths[c], rowHeight);
            x = rect.right();
            const TMonthCell* cell = r < 0 ? nullptr : &rows[static_cast<std::size_t>(r)][c];
            if (r < 0) {
                painter.fillRect(rect, QColor(225, 225, 225));
            } else if (cell->Background.isValid()) {
                painter.fillRect(rect, QBrush(cell->Background));
            }
            painter.setPen(grid);
            painter.drawRect(rect);
            painter.setFont(r < 0 || cell->Bold ? bold : plain);
            painter.setPen(cell != nullptr && cell->Foreground.isValid() ? cell->Foreground
                                                                         : QColor(Qt::black));
            const int align = cell == nullptr || cell->Centred
                                  ? int(Qt::AlignCenter)
                                  : int(Qt::AlignLeft | Qt::AlignVCenter);
            painter.drawText(rect.adjusted(CellPad, 0, -CellPad, 0), align,
                             r < 0 ? header[static_cast<qsizetype>(c)] : cell->Text);
        }
    }
    painter.restore();
}

} // namespace

QPageLayout::Orientation TidePageOrientation(const TTidePage& page) {
    return page.Month != nullptr ? QPageLayout::Portrait : QPageLayout::Landscape;
}

void PaintTidePage(QPainter& painter, const QRectF& area, const TTidePage& page) {
    const tides::Station& station = *page.Station;
    const QString place = PlaceText(station);
    const std::vector<TParagraph> head = {
        {ShownName(station, CurrentLanguage()) +
             (place.isEmpty() ? QString() : QStringLiteral(" (") + place + QLatin1Char(')')),
         PageFont(page.Family, 16, true)},
        {DatesLine(page), PageFont(page.Family, 12)},
        {ClockLine(*page.Day), PageFont(page.Family, 9)},
    };
    // Under the graph of one day, its waters, sun, moon and まずめ as the window
    // shows them; on a span of days the graph's labels are the only ones, as
    // a single day's lines would pass for all of them.
    std::vector<TParagraph> under;
    if (page.Month == nullptr && page.Graph == page.Day) {
        under = {{HighWaterLine(*page.Day), PageFont(page.Family, 10)},
                 {LowWaterLine(*page.Day), PageFont(page.Family, 10)},
                 {SunLine(*page.Day), PageFont(page.Family, 10)},
                 {MoonLine(station, *page.Day), PageFont(page.Family, 10)},
                 {MazumeLine(station, *page.Day), PageFont(page.Family, 10)}};
    }
    const QColor grey(90, 90, 90);
    const std::vector<TParagraph> foot = {
        {FootText(station), PageFont(page.Family, 8), grey},
        {QString::fromUtf8(station.attribution), PageFont(page.Family, 7), grey},
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double top = PaintParagraphs(painter, area, area.top(), head) + Gap;
    const double footTop = area.bottom() - ParagraphsHeight(foot, area.width());
    PaintParagraphs(painter, area, footTop, foot);
    const double underTop = footTop - Gap - ParagraphsHeight(under, area.width());
    PaintParagraphs(painter, area, underTop, under);
    const QRectF body(area.left(), top, area.width(), underTop - Gap - top);
    if (page.Month != nullptr) {
        std::vector<TMonthRow> rows = MonthRows(*page.Month, std::string(station.country));
        MarkToday(rows, *page.Month, page.Today);
        PaintTable(painter, body, MonthHeader(), rows, page.Family);
    } else {
        // The present moment is left out: the page outlasts it.
        painter.setFont(PageFont(page.Family, 9));
        PaintTideChart(painter, body, *page.Graph, DatumLabel(station), std::nullopt);
    }
    painter.restore();
}
