#include "month_table.h"

#include <QHeaderView>

#include "japanese_holidays.h"

namespace {

const QColor SpringTideColor(255, 228, 225);
const QColor TodayColor(255, 246, 190);
const QColor SaturdayColor(0, 70, 200);
const QColor HolidayColor(200, 0, 0);

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString TMonthTable::MoonText(const std::string& time) {
    return time.empty() ? QStringLiteral("—") : Utf8(time);
}

TMonthTable::TMonthTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("TideMonthTable"));
    setColumnCount(ColumnCount);
    setHorizontalHeaderLabels(
        {QStringLiteral("日付"), QStringLiteral("曜"), QStringLiteral("潮名"),
         QStringLiteral("月齢"), QStringLiteral("満潮 (時刻 cm)"), QStringLiteral("干潮 (時刻 cm)"),
         QStringLiteral("潮位差"), QStringLiteral("日の出"), QStringLiteral("日の入"),
         QStringLiteral("月の出"), QStringLiteral("月の入"), QStringLiteral("南中")});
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
}

QString TMonthTable::WatersText(const std::vector<const TTideRow*>& waters) {
    QStringList parts;
    for (const TTideRow* row : waters) {
        parts << Utf8(row->Reading.TimeText()) + QLatin1Char(' ') +
                     QString::number(Centimetres(row->Height));
    }
    return parts.join(QStringLiteral("  "));
}

void TMonthTable::Show(const tides::Station& station, QDate date, QDate today) {
    const QDate first(date.year(), date.month(), 1);
    if (station.id != StationId || first != First) {
        StationId = station.id;
        Country = station.country;
        First = first;
        const TTidesClock clock(QTimeZone(
            QByteArray(station.timeZone.data(), static_cast<qsizetype>(station.timeZone.size()))));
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
    Days.clear();
    Rows.clear();
    setRowCount(0);
}

QDate TMonthTable::RowDate(int row) const {
    return First.addDays(row);
}

void TMonthTable::Fill() {
    setUpdatesEnabled(false);
    setRowCount(static_cast<int>(Days.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const TTideDayRow& day = Days[static_cast<std::size_t>(r)];
        const QString holiday = HarbourHoliday(Country, day.Date);
        const QString texts[ColumnCount] = {
            QStringLiteral("%1/%2").arg(day.Date.month()).arg(day.Date.day()),
            QString::fromUtf8(WeekdayText(day.Date)),
            Utf8(day.Tide),
            Utf8(day.Age),
            WatersText(DayWaters(day.Highs, true)),
            WatersText(DayWaters(day.Lows, false)),
            Utf8(day.Range),
            Utf8(day.Sunrise),
            Utf8(day.Sunset),
            MoonText(day.Moonrise),
            MoonText(day.Moonset),
            MoonText(day.MoonTransit),
        };
        const bool red = day.Date.dayOfWeek() == Qt::Sunday || !holiday.isEmpty();
        const bool blue = !red && day.Date.dayOfWeek() == Qt::Saturday;
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c != HighColumn && c != LowColumn) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            if ((c == DateColumn || c == WeekdayColumn) && (red || blue)) {
                item->setForeground(red ? HolidayColor : SaturdayColor);
                item->setToolTip(holiday);
            }
            if (c == TideColumn && day.Tide == "大潮") {
                QFont bold = font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(SpringTideColor);
            }
            setItem(r, c, item);
        }
    }
    setUpdatesEnabled(true);
}

// Today's row on a yellow ground, the selected date's row selected.
void TMonthTable::Mark(QDate date, QDate today) {
    for (int r = 0; r < rowCount(); ++r) {
        const bool isToday = RowDate(r) == today;
        for (int c = 0; c < ColumnCount; ++c) {
            QTableWidgetItem* cell = item(r, c);
            if (c != TideColumn ||
                Utf8(Days[static_cast<std::size_t>(r)].Tide) != QStringLiteral("大潮")) {
                cell->setBackground(isToday ? QBrush(TodayColor) : QBrush());
            }
            if (c == DateColumn) {
                QFont f = cell->font();
                f.setBold(isToday);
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
