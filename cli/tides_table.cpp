// The forms of tidora-tides with one line per date: the text table (high and
// low waters, or the heights on the hour), and --days as text, CSV and JSON.
#include <QCoreApplication>

#include <algorithm>
#include <iterator>

#include "harbour_stations.h"
#include "text_cells.h"
#include "tides_output.h"

namespace {

using TDay = TTideDayRow;

std::vector<TDay> Days(const TTidesRequest& r, const TTidesClock& clock,
                       const std::vector<TTideRow>& rows) {
    return TideDayRows(*r.Station, clock, r.First, r.Last, rows, r.Days);
}

// "HH:MM  123": a water as the text table shows it.
std::string WaterText(const TTideRow& row, THeightUnit unit) {
    std::string text = row.Reading.TimeText() + ' ';
    AppendPadded(text, HeightNumber(row.Height, unit).toStdString(), 4, true);
    return text;
}

std::string Waters(const std::vector<const TTideRow*>& rows, THeightUnit unit) {
    std::string text;
    for (const TTideRow* row : rows) {
        text += (text.empty() ? "" : "  ") + WaterText(*row, unit);
    }
    return text;
}

// "04:58-06:21": a まずめ as the text table shows it, blank on a day without.
std::string MazumeText(const std::string& from, const std::string& to) {
    return from.empty() ? std::string() : from + '-' + to;
}

int WatersWidth(const std::vector<TDay>& days, std::vector<const TTideRow*> TDay::*waters,
                THeightUnit unit) {
    int width = 0;
    for (const TDay& day : days) {
        width = std::max(width, DisplayWidth(Waters(day.*waters, unit)));
    }
    return width;
}

// A text of the tide table (marked with QT_TRANSLATE_NOOP in the context
// "TideTable"), translated, as UTF-8.
std::string TableText(const char* text) {
    return QCoreApplication::translate("TideTable", text).toStdString();
}

std::string TableTitle(const TTidesRequest& r, const TTidesClock& clock) {
    // A constants file's texts are the user's: shown with their control
    // characters made visible.
    const tides::Station& s = *r.Station;
    std::string out = TerminalText(ShownName(s, CurrentLanguage()).toStdString()) + " (" +
                      TerminalText(s.id) + ")";
    for (const std::string_view part : {s.region, s.country}) {
        if (!part.empty()) {
            out += ", " + TerminalText(part);
        }
    }
    const QString datum =
        r.OwnStation ? QString::fromStdString(TerminalText(s.datumName)) : ShownDatumName(s);
    const QString unit = HeightUnitName(OutputUnit(r));
    const QString heights =
        s.datumName != "MSL"
            ? QCoreApplication::translate("TideTable",
                                          "潮高: %3 above %1 (%2 m below mean sea level)")
                  .arg(datum, QString::fromStdString(Metres(s.datumBelowMsl, 2)), unit)
            : QCoreApplication::translate("TideTable", "潮高: %2 above %1").arg(datum, unit);
    const QString times = QCoreApplication::translate("TideTable", "時刻: %1").arg(clock.Name());
    return out + '\n' + heights.toStdString() + "  " + times.toStdString() + "\n\n";
}

// Appends a line without the blanks at its end.
void AppendLine(std::string& out, std::string line) {
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    out += line + '\n';
}

// The heights of one date by the hour of its clock; an hour the clocks skip
// is blank, and an hour they repeat shows its first height.
std::vector<std::string> HourCells(const TDay& day, THeightUnit unit) {
    std::vector<std::string> cells(24);
    for (auto it = day.Hours.rbegin(); it != day.Hours.rend(); ++it) {
        cells[static_cast<std::size_t>((*it)->Reading.Minute / 60)] =
            HeightNumber((*it)->Height, unit).toStdString();
    }
    return cells;
}

std::string DayCsvRow(const TDay& day, THeightUnit unit) {
    std::string out;
    for (const std::string& field : DayFields(day, unit)) {
        out += (out.empty() ? "" : ",") + field;
    }
    return out + '\n';
}

std::string DayJsonRow(const TDay& day, THeightUnit unit) {
    const std::string name = HeightUnitName(unit).toStdString();
    const auto text = [](const std::string& t) { return t.empty() ? "null" : JsonString(t); };
    const auto number = [](const std::string& t) { return t.empty() ? "null" : t; };
    std::string out = "{\"date\": " + JsonString(day.Date.toString(Qt::ISODate).toStdString()) +
                      ", \"weekday\": " + JsonString(WeekdayText(day.Date)) +
                      ", \"moon_age\": " + day.Age + ", \"tide\": " + JsonString(day.Tide);
    for (const bool high : {true, false}) {
        const std::vector<const TTideRow*> waters = DayWaters(high ? day.Highs : day.Lows, high);
        for (std::size_t i = 0; i < MostDayWaters; ++i) {
            const TTideRow* row = i < waters.size() ? waters[i] : nullptr;
            const std::string key =
                std::string(high ? ", \"high" : ", \"low") + std::to_string(i + 1);
            out += key + "_time\": " + (row ? JsonString(row->Reading.TimeText()) : "null");
            out += key + '_' + name +
                   "\": " + (row ? HeightNumber(row->Height, unit).toStdString() : "null");
        }
    }
    return out + ", \"range_" + name + "\": " + number(DayRange(day, unit)) +
           ", \"sunrise\": " + text(day.Sunrise) + ", \"sunset\": " + text(day.Sunset) +
           ", \"moonrise\": " + text(day.Moonrise) + ", \"moonset\": " + text(day.Moonset) +
           ", \"moon_transit\": " + text(day.MoonTransit) +
           ", \"morning_mazume_start\": " + text(day.MorningMazumeFrom) +
           ", \"morning_mazume_end\": " + text(day.MorningMazumeTo) +
           ", \"evening_mazume_start\": " + text(day.EveningMazumeFrom) +
           ", \"evening_mazume_end\": " + text(day.EveningMazumeTo) + '}';
}

} // namespace

std::string TideTable(const TTidesRequest& r, const TTidesClock& clock,
                      const std::vector<TTideRow>& rows) {
    const std::vector<TDay> days = Days(r, clock, rows);
    const THeightUnit unit = OutputUnit(r);
    std::string out = TableTitle(r, clock);
    // The columns of every form: as wide as their heading and their widest
    // cell, which differ by language ("曜" or "day", "大潮" or "大潮 (spring tide)").
    const std::string weekdayHeading = TableText(QT_TRANSLATE_NOOP("TideTable", "曜"));
    const std::string ageHeading = TableText(QT_TRANSLATE_NOOP("TideTable", "月齢"));
    const std::string tideHeading = TableText(QT_TRANSLATE_NOOP("TideTable", "潮名"));
    int weekdayWidth = DisplayWidth(weekdayHeading);
    // 2024-01-01 to 07: Monday to Sunday.
    for (int day = 1; day <= 7; ++day) {
        weekdayWidth =
            std::max(weekdayWidth, DisplayWidth(ShownWeekday(QDate(2024, 1, day)).toStdString()));
    }
    const int ageWidth = std::max(DisplayWidth(ageHeading), 4);
    int tideWidth = DisplayWidth(tideHeading);
    for (const QString& name : ShownTideNames()) {
        tideWidth = std::max(tideWidth, DisplayWidth(name.toStdString()));
    }
    std::string heading;
    AppendPadded(heading, TableText(QT_TRANSLATE_NOOP("TideTable", "日付")), 10, false);
    heading += "  ";
    AppendPadded(heading, weekdayHeading, weekdayWidth, false);
    heading += "  ";
    AppendPadded(heading, ageHeading, ageWidth, true);
    heading += "  ";
    AppendPadded(heading, tideHeading, tideWidth, false);
    heading += "  ";

    // Hourly: one column per hour, as wide as its widest height.
    const auto hourHeading = [](int hour) {
        return QCoreApplication::translate("TideTable", "%1時").arg(hour).toStdString();
    };
    int hourWidth = DisplayWidth(hourHeading(23));
    for (const TDay& day : days) {
        for (const std::string& cell : HourCells(day, unit)) {
            hourWidth = std::max(hourWidth, DisplayWidth(cell));
        }
    }
    const std::string highHeading = TableText(QT_TRANSLATE_NOOP("TideTable", "満潮"));
    const std::string lowHeading = TableText(QT_TRANSLATE_NOOP("TideTable", "干潮"));
    const int highWidth =
        std::max(DisplayWidth(highHeading), WatersWidth(days, &TDay::Highs, unit));
    const int lowWidth = std::max(DisplayWidth(lowHeading), WatersWidth(days, &TDay::Lows, unit));
    // --days: the range, right-aligned, and the times of the sun and the
    // moon ("HH:MM"), left-aligned; each column as wide as its heading and
    // its cells, the last one unpadded.
    const std::string dayHeadings[] = {TableText(QT_TRANSLATE_NOOP("TideTable", "潮差")),
                                       TableText(QT_TRANSLATE_NOOP("TideTable", "日の出")),
                                       TableText(QT_TRANSLATE_NOOP("TideTable", "日の入")),
                                       TableText(QT_TRANSLATE_NOOP("TideTable", "月の出")),
                                       TableText(QT_TRANSLATE_NOOP("TideTable", "月の入")),
                                       TableText(QT_TRANSLATE_NOOP("TideTable", "南中")),
                                       TableText(QT_TRANSLATE_NOOP("TideTable", "朝まずめ")),
                                       TableText(QT_TRANSLATE_NOOP("TideTable", "夕まずめ"))};
    constexpr std::size_t dayColumns = std::size(dayHeadings);
    int dayWidths[dayColumns];
    for (std::size_t c = 0; c < dayColumns; ++c) {
        const int width = DisplayWidth(dayHeadings[c]);
        // The range grows with its cells, the times are HH:MM, the まずめ
        // HH:MM-HH:MM; the last column is not padded.
        const int cells = c + 2 == dayColumns ? 11 : 5;
        dayWidths[c] = c == 0 ? width : c + 1 == dayColumns ? 0 : std::max(width, cells);
    }
    for (const TDay& day : days) {
        dayWidths[0] = std::max(dayWidths[0], DisplayWidth(DayRange(day, unit)));
    }
    if (r.Hourly) {
        for (int h = 0; h < 24; ++h) {
            AppendPadded(heading, hourHeading(h), hourWidth, true);
            heading += ' ';
        }
    } else {
        AppendPadded(heading, highHeading, highWidth, false);
        heading += "  ";
        AppendPadded(heading, lowHeading, lowWidth, false);
        if (r.Days) {
            for (std::size_t c = 0; c < dayColumns; ++c) {
                heading += "  ";
                AppendPadded(heading, dayHeadings[c], dayWidths[c], c == 0);
            }
        }
    }
    AppendLine(out, heading);

    for (const TDay& day : days) {
        std::string line = day.Date.toString(Qt::ISODate).toStdString() + "  ";
        AppendPadded(line, ShownWeekday(day.Date).toStdString(), weekdayWidth, false);
        line += "  ";
        AppendPadded(line, day.Age, ageWidth, true);
        line += "  ";
        AppendPadded(line, ShownTideName(day.Tide).toStdString(), tideWidth, false);
        line += "  ";
        if (r.Hourly) {
            for (const std::string& cell : HourCells(day, unit)) {
                AppendPadded(line, cell, hourWidth, true);
                line += ' ';
            }
        } else {
            AppendPadded(line, Waters(day.Highs, unit), highWidth, false);
            line += "  ";
            AppendPadded(line, Waters(day.Lows, unit), lowWidth, false);
            if (r.Days) {
                line += "  ";
                AppendPadded(line, DayRange(day, unit), dayWidths[0], true);
                const std::string morning = MazumeText(day.MorningMazumeFrom, day.MorningMazumeTo);
                const std::string evening = MazumeText(day.EveningMazumeFrom, day.EveningMazumeTo);
                const std::string* times[] = {&day.Sunrise, &day.Sunset,      &day.Moonrise,
                                              &day.Moonset, &day.MoonTransit, &morning,
                                              &evening};
                for (std::size_t c = 0; c < std::size(times); ++c) {
                    line += "  ";
                    AppendPadded(line, *times[c], dayWidths[c + 1], false);
                }
            }
        }
        AppendLine(out, line);
    }
    out += '\n';
    out += r.OwnStation ? TerminalText(r.Station->attribution)
                        : ShownAttribution(*r.Station).toStdString();
    out += '\n' +
           TableText(
               QT_TRANSLATE_NOOP("TideTable", "Predicted astronomical tide; not for navigation.")) +
           '\n';
    return out;
}

std::string DaysCsv(const TTidesRequest& r, const TTidesClock& clock,
                    const std::vector<TTideRow>& rows) {
    const std::string name = HeightUnitName(OutputUnit(r)).toStdString();
    std::string out = "date,weekday,moon_age,tide";
    for (const char* kind : {"high", "low"}) {
        for (std::size_t i = 1; i <= MostDayWaters; ++i) {
            const std::string water = kind + std::to_string(i);
            out += ',' + water + "_time," + water + '_' + name;
        }
    }
    out += ",range_" + name +
           ",sunrise,sunset,moonrise,moonset,moon_transit,morning_mazume_start,"
           "morning_mazume_end,evening_mazume_start,evening_mazume_end\n";
    for (const TDay& day : Days(r, clock, rows)) {
        out += DayCsvRow(day, OutputUnit(r));
    }
    return out;
}

std::string DaysJson(const TTidesRequest& r, const TTidesClock& clock,
                     const std::vector<TTideRow>& rows) {
    // "rows", as in every other form (earlier versions wrote "days").
    std::string out = "{\n  \"station\": " + StationJson(r, clock) + ",\n  \"rows\": [";
    const std::vector<TDay> days = Days(r, clock, rows);
    for (std::size_t i = 0; i < days.size(); ++i) {
        out += (i ? ",\n    " : "\n    ") + DayJsonRow(days[i], OutputUnit(r));
    }
    return out + (days.empty() ? "]\n}\n" : "\n  ]\n}\n");
}
