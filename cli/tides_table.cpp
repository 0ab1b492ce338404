// The forms of tidora-tides with one line per date: the text table (high and
// low waters, or the heights on the hour), and --days as text, CSV and JSON.
#include <algorithm>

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

int WatersWidth(const std::vector<TDay>& days, std::vector<const TTideRow*> TDay::*waters,
                THeightUnit unit) {
    int width = 0;
    for (const TDay& day : days) {
        width = std::max(width, DisplayWidth(Waters(day.*waters, unit)));
    }
    return width;
}

std::string TableTitle(const TTidesRequest& r, const TTidesClock& clock) {
    // A constants file's texts are the user's: shown with their control
    // characters made visible.
    const tides::Station& s = *r.Station;
    std::string out = TerminalText(s.name) + " (" + TerminalText(s.id) + ")";
    for (const std::string_view part : {s.region, s.country}) {
        if (!part.empty()) {
            out += ", " + TerminalText(part);
        }
    }
    out += "\n潮高: " + HeightUnitName(OutputUnit(r)).toStdString() + " above " +
           TerminalText(s.datumName);
    if (s.datumName != "MSL") {
        out += " (" + Metres(s.datumBelowMsl, 2) + " m below mean sea level)";
    }
    return out + "  時刻: " + clock.Name().toStdString() + "\n\n";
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
           ", \"moon_transit\": " + text(day.MoonTransit) + '}';
}

} // namespace

std::string TideTable(const TTidesRequest& r, const TTidesClock& clock,
                      const std::vector<TTideRow>& rows) {
    const std::vector<TDay> days = Days(r, clock, rows);
    const THeightUnit unit = OutputUnit(r);
    std::string out = TableTitle(r, clock);
    std::string heading;
    AppendPadded(heading, "日付", 10, false);
    heading += "  曜  月齢  潮名  ";

    // Hourly: one column per hour, as wide as its widest height.
    int hourWidth = DisplayWidth("23時");
    for (const TDay& day : days) {
        for (const std::string& cell : HourCells(day, unit)) {
            hourWidth = std::max(hourWidth, DisplayWidth(cell));
        }
    }
    const int highWidth = std::max(DisplayWidth("満潮"), WatersWidth(days, &TDay::Highs, unit));
    const int lowWidth = std::max(DisplayWidth("干潮"), WatersWidth(days, &TDay::Lows, unit));
    if (r.Hourly) {
        for (int h = 0; h < 24; ++h) {
            AppendPadded(heading, std::to_string(h) + "時", hourWidth, true);
            heading += ' ';
        }
    } else {
        AppendPadded(heading, "満潮", highWidth, false);
        heading += "  ";
        AppendPadded(heading, "干潮", lowWidth, false);
        if (r.Days) {
            heading += "  潮差  日の出  日の入  月の出  月の入  南中";
        }
    }
    AppendLine(out, heading);

    for (const TDay& day : days) {
        std::string line =
            day.Date.toString(Qt::ISODate).toStdString() + "  " + WeekdayText(day.Date) + "  ";
        AppendPadded(line, day.Age, 4, true);
        line += "  " + day.Tide + "  ";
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
                AppendPadded(line, DayRange(day, unit), DisplayWidth("潮差"), true);
                line += "  ";
                AppendPadded(line, day.Sunrise, DisplayWidth("日の出"), false);
                line += "  ";
                AppendPadded(line, day.Sunset, DisplayWidth("日の入"), false);
                line += "  ";
                AppendPadded(line, day.Moonrise, DisplayWidth("月の出"), false);
                line += "  ";
                AppendPadded(line, day.Moonset, DisplayWidth("月の入"), false);
                line += "  " + day.MoonTransit;
            }
        }
        AppendLine(out, line);
    }
    out += '\n';
    out += TerminalText(r.Station->attribution);
    out += "\nPredicted astronomical tide; not for navigation.\n";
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
    out += ",range_" + name + ",sunrise,sunset,moonrise,moonset,moon_transit\n";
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
