#include "tide_page.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QTableWidget>

#include <algorithm>
#include <numeric>
#include <vector>

#include "harbour_texts.h"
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
    return QStringLiteral("%1年%2月%3日(%4)")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(QString::fromUtf8(WeekdayText(date)));
}

// The clock the times are in, named also when it is the user's own: a page
// may be read anywhere.
QString ClockLine(const THarbourDay& day) {
    const QString local = ZoneText(day.Date, day.Zone);
    if (!local.isEmpty()) {
        return local;
    }
    const QDateTime noon(day.Date, QTime(12, 0), day.Zone);
    return QStringLiteral("時刻: %1 (%2)")
        .arg(QString::fromUtf8(day.Zone.id()), day.Zone.displayName(noon, QTimeZone::OffsetName));
}

// What the page says of its dates: the heading of the day, the first and
// last of a span of days, or the month.
QString DatesLine(const TTidePage& page) {
    const QDate date = page.Day->Date;
    if (page.Month != nullptr) {
        return QStringLiteral("%1年%2月").arg(date.year()).arg(date.month());
    }
    const auto days = static_cast<qint64>(page.Graph->Midnights.size()) + 1;
    if (days > 1) {
        return QStringLiteral("%1 〜 %2 (%3日間)")
            .arg(DateText(date), DateText(date.addDays(days - 1)))
            .arg(days);
    }
    return HeadingText(date, page.Day->Zone, SystemDecimalSeparator());
}

QString HeaderText(const QTableWidget& table, int column) {
    return table.model()->headerData(column, Qt::Horizontal).toString();
}

// The month table with its header row, its cells' colours and bold texts,
// scaled as a whole to the area's width, or shrunk to its height.
void PaintTable(QPainter& painter, const QRectF& area, const QTableWidget& table,
                const QString& family) {
    const QFont plain = PageFont(family, 9);
    const QFont bold = PageFont(family, 9, true);
    const QFontMetricsF plainMetrics(plain);
    const QFontMetricsF boldMetrics(bold);
    const int columns = table.columnCount();
    const int rows = table.rowCount();
    std::vector<double> widths(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        double width = boldMetrics.horizontalAdvance(HeaderText(table, c));
        for (int r = 0; r < rows; ++r) {
            if (const QTableWidgetItem* cell = table.item(r, c)) {
                const QFontMetricsF& metrics = cell->font().bold() ? boldMetrics : plainMetrics;
                width = std::max(width, metrics.horizontalAdvance(cell->text()));
            }
        }
        widths[static_cast<std::size_t>(c)] = width + 2 * CellPad;
    }
    const double rowHeight = boldMetrics.height() + 4;
    const double width = std::accumulate(widths.begin(), widths.end(), 0.0);
    const double height = rowHeight * (rows + 1);
    const double scale = std::min({MaxTableScale, area.width() / width, area.height() / height});

    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    const QPen grid(QColor(150, 150, 150), 0.5);
    for (int r = -1; r < rows; ++r) {
        double x = 0;
        const double y = (r + 1) * rowHeight;
        for (int c = 0; c < columns; ++c) {
            const QRectF rect(x, y, widths[static_cast<std::size_t>(c)], rowHeight);
            x = rect.right();
            const QTableWidgetItem* cell = r < 0 ? nullptr : table.item(r, c);
            if (r < 0) {
                painter.fillRect(rect, QColor(225, 225, 225));
            } else if (cell != nullptr && cell->background().style() != Qt::NoBrush) {
                painter.fillRect(rect, cell->background());
            }
            painter.setPen(grid);
            painter.drawRect(rect);
            if (r >= 0 && cell == nullptr) {
                continue;
            }
            const bool strong = r < 0 || cell->font().bold();
            painter.setFont(strong ? bold : plain);
            painter.setPen(cell != nullptr && cell->foreground().style() != Qt::NoBrush
                               ? cell->foreground().color()
                               : QColor(Qt::black));
            const int align = cell == nullptr ? int(Qt::AlignCenter) : cell->textAlignment();
            painter.drawText(rect.adjusted(CellPad, 0, -CellPad, 0),
                             align != 0 ? align : int(Qt::AlignLeft | Qt::AlignVCenter),
                             r < 0 ? HeaderText(table, c) : cell->text());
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
        {QString::fromUtf8(station.name) +
             (place.isEmpty() ? QString() : QStringLiteral(" (") + place + QLatin1Char(')')),
         PageFont(page.Family, 16, true)},
        {DatesLine(page), PageFont(page.Family, 12)},
        {ClockLine(*page.Day), PageFont(page.Family, 9)},
    };
    // Under the graph of one day, its waters, sun and moon as the window
    // shows them; on a span of days the graph's labels are the only ones, as
    // a single day's lines would pass for all of them.
    std::vector<TParagraph> under;
    if (page.Month == nullptr && page.Graph == page.Day) {
        under = {{HighWaterLine(*page.Day), PageFont(page.Family, 10)},
                 {LowWaterLine(*page.Day), PageFont(page.Family, 10)},
                 {SunLine(*page.Day), PageFont(page.Family, 10)},
                 {MoonLine(station, *page.Day), PageFont(page.Family, 10)}};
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
        PaintTable(painter, body, *page.Month, page.Family);
    } else {
        // The present moment is left out: the page outlasts it.
        painter.setFont(PageFont(page.Family, 9));
        PaintTideChart(painter, body, *page.Graph, DatumLabel(station), std::nullopt);
    }
    painter.restore();
}
