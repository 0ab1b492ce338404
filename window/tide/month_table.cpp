#include "month_table.h"
#include "harbour_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

#include "harbour_stations.h"
#include "harbour_texts.h"
#include "japanese_holidays.h"

namespace {

// The columns' texts are made no smaller than this, of their size, to fit the
// table's width; a narrower table scrolls.
constexpr double SmallestScale = 0.7;

QFont ScaledFont(QFont font, double scale) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    }
    return font;
}

const QColor SpringTideColor(255, 228, 225);
const QColor TodayColor(255, 246, 190);
const QColor SaturdayColor(0, 70, 200);
const QColor HolidayColor(200, 0, 0);

} // namespace

// The cells drawn and measured in their own fonts scaled by one factor, so
// that the columns can be narrowed as a whole.
class TScaledCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    double Scale = 1;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font = ScaledFont(option->font, Scale);
        option->fontMetrics = QFontMetrics(option->font);
    }
};

QString TMonthTable::MoonText(const std::string& time) {
    return time.empty() ? QStringLiteral("—") : Utf8(time);
}

QString TMonthTable::MazumeText(const std::string& from, const std::string& to) {
    return from.empty() ? QStringLiteral("—") : Utf8(from) + QStringLiteral("–") + Utf8(to);
}

TMonthTable::TMonthTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("TideMonthTable"));
    setColumnCount(ColumnCount);
    setHorizontalHeaderLabels(MonthHeader());
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The window's date keys keep working while the table is shown.
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    Cells = new TScaledCells(this);
    setItemDelegate(Cells);
}

QStringList MonthHeader() {
    const QString unit = HeightUnitName(ShownHeightUnit());
    return {QCoreApplication::translate("MonthTable", "日付"),
            QCoreApplication::translate("MonthTable", "曜"),
            QCoreApplication::translate("MonthTable", "潮名"),
            QCoreApplication::translate("MonthTable", "月齢"),
            QCoreApplication::translate("MonthTable", "満潮 (時刻 %1)").arg(unit),
            QCoreApplication::translate("MonthTable", "干潮 (時刻 %1)").arg(unit),
            QCoreApplication::translate("MonthTable", "潮位差"),
            QCoreApplication::translate("MonthTable", "日の出"),
            QCoreApplication::translate("MonthTable", "日の入"),
            QCoreApplication::translate("MonthTable", "月の出"),
            QCoreApplication::translate("MonthTable", "月の入"),
            QCoreApplication::translate("MonthTable", "南中"),
            QCoreApplication::translate("MonthTable", "朝まずめ"),
            QCoreApplication::translate("MonthTable", "夕まずめ")};
}

std::vector<TMonthRow> MonthRows(const std::vector<TTideDayRow>& days, const std::string& country) {
    std::vector<TMonthRow> rows;
    rows.reserve(days.size());
    for (const TTideDayRow& day : days) {
        const QString holiday = HarbourHoliday(country, day.Date);
        const QString texts[TMonthTable::ColumnCount] = {
            QStringLiteral("%1/%2").arg(day.Date.month()).arg(day.Date.day()),
            ShownWeekday(day.Date),
            ShownTideName(day.Tide),
            Utf8(day.Age),
            TMonthTable::WatersText(DayWaters(day.Highs, true)),
            TMonthTable::WatersText(DayWaters(day.Lows, false)),
            Utf8(DayRange(day, ShownHeightUnit())),
            Utf8(day.Sunrise),
            Utf8(day.Sunset),
            TMonthTable::MoonText(day.Moonrise),
            TMonthTable::MoonText(day.Moonset),
            TMonthTable::MoonText(day.MoonTransit),
            TMonthTable::MazumeText(day.MorningMazumeFrom, day.MorningMazumeTo),
            TMonthTable::MazumeText(day.EveningMazumeFrom, day.EveningMazumeTo),
        };
        const bool red = day.Date.dayOfWeek() == Qt::Sunday || !holiday.isEmpty();
        const bool blue = !red && day.Date.dayOfWeek() == Qt::Saturday;
        const bool spring = day.Tide == "大潮";
        TMonthRow& row = rows.emplace_back();
        for (int c = 0; c < TMonthTable::ColumnCount; ++c) {
            TMonthCell& cell = row[static_cast<std::size_t>(c)];
            cell.Text = texts[c];
            cell.Centred = c != TMonthTable::HighColumn && c != TMonthTable::LowColumn;
            if ((c == TMonthTable::DateColumn || c == TMonthTable::WeekdayColumn) &&
                (red || blue)) {
                cell.Foreground = red ? HolidayColor : SaturdayColor;
                cell.Tip = holiday;
            }
            if (c == TMonthTable::TideColumn && spring) {
                cell.Background = SpringTideColor;
                cell.Bold = true;
            }
        }
    }
    return rows;
}

void MarkToday(std::vector<TMonthRow>& rows, const std::vector<TTideDayRow>& days, QDate today) {
    for (std::size_t r = 0; r < rows.size() && r < days.size(); ++r) {
        if (days[r].Date != today) {
            continue;
        }
        for (TMonthCell& cell : rows[r]) {
            if (!cell.Background.isValid()) {
                cell.Background = TodayColor;
            }
        }
        rows[r][TMonthTable::DateColumn].Bold = true;
    }
}

QString TMonthTable::WatersText(const std::vector<const TTideRow*>& waters) {
    QStringList parts;
    for (const TTideRow* row : waters) {
        parts << Utf8(row->Reading.TimeText()) + QLatin1Char(' ') +
                     HeightNumber(row->Height, ShownHeightUnit());
    }
    return parts.join(QStringLiteral("  "));
}

void TMonthTable::Show(const tides::Station& station, QDate date, QDate today) {
    const QDate first(date.year(), date.month(), 1);
    if (station.id != StationId || first != First) {
        StationId = station.id;
        Country = station.country;
        First = first;
        // A zone this system does not know: the rows on UTC, as the graph's.
        const TTidesClock clock(StationZone(station).value_or(QTimeZone::utc()));
        const QDate last = first.addMonths(1).addDays(-1);
        Rows = ExtremeRows(station, clock, first, last);
        Days = TideDayRows(station, clock, first, last, Rows, true);
        Fill();
    }
    Mark(date, today);
}

void TMonthTable::Clear() {
    StationId.clear();
    Country.clear();
    First = QDate();
    Today = QDate();
    Sheet.clear();
    Days.clear();
    Rows.clear();
    setRowCount(0);
}

QDate TMonthTable::RowDate(int row) const {
    return First.addDays(row);
}

void TMonthTable::Fill() {
    setUpdatesEnabled(false);
    Sheet = MonthRows(Days, Country);
    setHorizontalHeaderLabels(MonthHeader());
    const std::vector<TMonthRow>& rows = Sheet;
    setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            const TMonthCell& cell = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(cell.Text);
            if (cell.Centred) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            if (cell.Foreground.isValid()) {
                item->setForeground(cell.Foreground);
                item->setToolTip(cell.Tip);
            }
            if (cell.Bold) {
                QFont bold = font();
                bold.setBold(true);
                item->setFont(bold);
            }
            if (cell.Background.isValid()) {
                item->setBackground(cell.Background);
            }
            setItem(r, c, item);
        }
    }
    FitColumns();
    setUpdatesEnabled(true);
}

void TMonthTable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowTexts();
    }
    QTableWidget::changeEvent(event);
}

void TMonthTable::ShowTexts() {
    setHorizontalHeaderLabels(MonthHeader());
    Sheet = MonthRows(Days, Country);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            const TMonthCell& cell =
                Sheet[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            QTableWidgetItem* shown = item(r, c);
            shown->setText(cell.Text);
            if (cell.Foreground.isValid()) {
                shown->setToolTip(cell.Tip);
            }
        }
    }
    FitColumns();
}

void TMonthTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    FitColumns();
}

// The columns as wide as their texts; where they would not all fit in the
// table, the texts and the header are made smaller until they do.
void TMonthTable::FitColumns() {
    QHeaderView* header = horizontalHeader();
    const int room = viewport()->width();
    double scale = 1;
    for (;;) {
        Cells->Scale = scale;
        header->setFont(ScaledFont(font(), scale));
        header->resizeSections(QHeaderView::ResizeToContents);
        const int needed = header->length();
        if (rowCount() == 0 || needed <= room || scale <= SmallestScale) {
            break;
        }
        // The cells' margins do not shrink with the text: a little less
        // than the proportion, and again if still too wide.
        scale = std::max(SmallestScale, scale * room / needed - 0.02);
    }
    viewport()->update();
}

// Today's row on a yellow ground, the selected date's row selected.
void TMonthTable::Mark(QDate date, QDate today) {
    Today = today;
    std::vector<TMonthRow> rows = Sheet;
    MarkToday(rows, Days, today);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            const TMonthCell& marked =
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            QTableWidgetItem* cell = item(r, c);
            cell->setBackground(marked.Background.isValid() ? QBrush(marked.Background) : QBrush());
            if (c == DateColumn) {
                QFont f = cell->font();
                f.setBold(marked.Bold);
                cell->setFont(f);
            }
        }
    }
    const int selected = static_cast<int>(First.daysTo(date));
    if (selected >= 0 && selected < rowCount()) {
        selectRow(selected);
        scrollToItem(item(selected, 0));
    }
}

void TMonthTable::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // The right button's menu comes with a context-menu event of its own.
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

QItemSelectionModel::SelectionFlags TMonthTable::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    if (event != nullptr &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
         event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick)) {
        return QItemSelectionModel::NoUpdate;
    }
    return QTableWidget::selectionCommand(index, event);
}
