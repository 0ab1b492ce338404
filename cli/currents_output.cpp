// What tidora-tides prints at a tidal current station: the slack waters and
// the strongest and weakest flood and ebb, or the speeds on the hour, as a
// text table, CSV or JSON. Speeds are knots, flood positive and ebb negative;
// the direction is the bearing the stream runs towards.
#include <QCoreApplication>

#include <array>
#include <cmath>

#include "currents.h"
#include "text_cells.h"
#include "tides_output.h"

namespace {

// The data behind one printed line, filled by EventRows or HourRows. EventRows sets Kind in each
// row and HourRows in none, and the writers below rely on that when they read Kind without testing
// it.
struct TCurrentRow {
    std::int64_t Time = 0;
    TClockReading Reading;
    std::optional<tides::CurrentEventKind> Kind; // empty: a speed on the hour
    double Knots = 0;
};

tides::Instant ToInstant(std::int64_t seconds) {
    return tides::Instant{std::chrono::seconds{seconds}};
}

// A text of the currents' text table (marked with QT_TRANSLATE_NOOP in the
// context "CurrentTable"), translated, as UTF-8.
std::string TableText(const char* text) {
    return QCoreApplication::translate("CurrentTable", text).toStdString();
}

// Fixed names for CSV and JSON. They stay untranslated so that a program reading the output finds
// the same words in every language; ShownEventName is the translated counterpart.
const char* EventName(tides::CurrentEventKind kind) {
    switch (kind) {
    case tides::CurrentEventKind::Slack:
        return "slack";
    case tides::CurrentEventKind::MaxFlood:
        return "flood";
    case tides::CurrentEventKind::MaxEbb:
        return "ebb";
    case tides::CurrentEventKind::MinFlood:
        return "min_flood";
    case tides::CurrentEventKind::MinEbb:
        return "min_ebb";
    }
    return "";
}

// An event as the text table names it, in the reader's language.
std::string ShownEventName(tides::CurrentEventKind kind) {
    // The literals are marked here, one by one, because TableText hands translate() a variable,
    // from which Qt's extraction tool could not collect the texts.
    switch (kind) {
    case tides::CurrentEventKind::Slack:
        return TableText(QT_TRANSLATE_NOOP("CurrentTable", "slack"));
    case tides::CurrentEventKind::MaxFlood:
        return TableText(QT_TRANSLATE_NOOP("CurrentTable", "flood"));
    case tides::CurrentEventKind::MaxEbb:
        return TableText(QT_TRANSLATE_NOOP("CurrentTable", "ebb"));
    case tides::CurrentEventKind::MinFlood:
        return TableText(QT_TRANSLATE_NOOP("CurrentTable", "min_flood"));
    case tides::CurrentEventKind::MinEbb:
        return TableText(QT_TRANSLATE_NOOP("CurrentTable", "min_ebb"));
    }
    return {};
}

// The events whose reading falls on the request's dates.
std::vector<TCurrentRow> EventRows(const TTidesRequest& r, const TTidesClock& clock) {
    // Two days' margin holds every offset a clock can have.
    const std::int64_t from = UtcMidnight(r.First) - 2 * 86400;
    // The third day reaches the end of the last date itself, the other two are the margin. For 10
    // May alone the search runs from 8 May 00:00 to 13 May 00:00 UTC.
    const std::int64_t to = UtcMidnight(r.Last) + 3 * 86400;
    std::vector<TCurrentRow> rows;
    for (const tides::CurrentEvent& e :
         tides::CurrentPredictor(*r.Current).events(ToInstant(from), ToInstant(to))) {
        const std::int64_t time = e.time.time_since_epoch().count();
        const TClockReading reading = clock.Reading(time);
        // The margin brings in events of neighbouring dates, so each one is judged by its date on
        // the reader's clock, not by its UTC date. Days() depends on this filter for its indexing.
        if (reading.Date >= r.First && reading.Date <= r.Last) {
            rows.push_back({time, reading, e.kind, e.knots});
        }
    }
    return rows;
}

std::vector<TCurrentRow> HourRows(const TTidesRequest& r, const TTidesClock& clock) {
    std::vector<TCurrentRow> rows;
    // Grows in step with `rows`, one instant per row, so that index i means the same hour in both.
    std::vector<tides::Instant> times;
    for (QDate d = r.First; d <= r.Last; d = d.addDays(1)) {
        for (const std::int64_t t : clock.Hours(d)) {
            // The speed is a placeholder until the prediction below fills it in.
            rows.push_back({t, clock.Reading(t), std::nullopt, 0.0});
            times.push_back(ToInstant(t));
        }
    }
    // One call predicts the whole range, rather than one call per hour; the results are matched to
    // the rows by position.
    const std::vector<double> knots = tides::CurrentPredictor(*r.Current).knotsAt(times);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Knots = knots[i];
    }
    return rows;
}

// The bearing the stream runs towards at this speed, in whole degrees;
// empty at slack (under 0.0005 knot) and where the data has none.
std::string Direction(const tides::CurrentStation& s, double knots) {
    // The sign picks the bearing further down, and this close to zero it says nothing useful: both
    // 0.0004 and -0.0004 give an empty text.
    if (std::fabs(knots) < 0.0005) {
        return {};
    }
    const double bearing = knots > 0 ? s.floodDirection : s.ebbDirection;
    // NaN has to be caught before lround, whose result for it is unspecified. The remainder keeps
    // a rounded bearing below 360: 359.7 rounds to 360 and is written as 0.
    return std::isnan(bearing) ? std::string() : std::to_string(std::lround(bearing) % 360);
}

// One line per row. The header follows r.Hourly while the event field follows the row's Kind, so
// the rows must come from the matching function or the columns would shift.
std::string Csv(const TTidesRequest& r, const std::vector<TCurrentRow>& rows) {
    std::string out =
        r.Hourly ? "time,speed_kn,direction_deg\n" : "time,event,speed_kn,direction_deg\n";
    for (const TCurrentRow& row : rows) {
        row.Reading.AppendIsoText(out);
        if (row.Kind) {
            out += ',';
            out += EventName(*row.Kind);
        }
        // Metres serves as a number formatter here; the value stays in knots. An empty direction
        // still has its comma, so each line has as many fields as the header.
        out += ',' + Metres(row.Knots) + ',' + Direction(*r.Current, row.Knots) + '\n';
    }
    return out;
}

// The "station" object of the JSON forms: id, name, kind, zone, attribution.
std::string StationObject(const TTidesRequest& r, const TTidesClock& clock) {
    const tides::CurrentStation& s = *r.Current;
    // JsonString supplies the quotes around its text, so none are added here; only the constant
    // "current" carries its own.
    return "{\"id\": " + JsonString(s.id) + ", \"name\": " + JsonString(s.name) +
           ", \"kind\": \"current\", \"zone\": " + JsonString(clock.Name().toStdString()) +
           ", \"attribution\": " + JsonString(s.attribution) + '}';
}

// One object per row, in the order of `rows`. The "event" key is left out for hourly rows instead
// of being written as null.
std::string Json(const TTidesRequest& r, const TTidesClock& clock,
                 const std::vector<TCurrentRow>& rows) {
    const tides::CurrentStation& s = *r.Current;
    std::string out = "{\n  \"station\": " + StationObject(r, clock) + ",\n  \"rows\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TCurrentRow& row = rows[i];
        // The comma goes before each object but the first, so none is left trailing after the
        // last, which JSON would not accept.
        out += i ? ",\n    {" : "\n    {";
        out += "\"time\": " + JsonString(row.Reading.IsoText());
        if (row.Kind) {
            out += std::string(", \"event\": \"") + EventName(*row.Kind) + '"';
        }
        const std::string direction = Direction(s, row.Knots);
        // Speed and direction are JSON numbers, hence no quotes; a direction that Direction()
        // leaves empty becomes null, as a bare gap would break the syntax.
        out += ", \"speed_kn\": " + Metres(row.Knots) +
               ", \"direction_deg\": " + (direction.empty() ? "null" : direction) + '}';
    }
    // Without rows the bracket closes on the same line, giving "rows": [].
    return out + (rows.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

// A bearing for the table's heading, where an unknown one shows as "?" instead of the empty text
// Direction() gives. Rounding wraps the same way, so 359.7 becomes 0°.
std::string Bearing(double degrees) {
    return std::isnan(degrees) ? std::string("?")
                               : std::to_string(std::lround(degrees) % 360) + "°";
}

// --- One row per date ----------------------------------------------------------

// A date's slacks and its strongest floods and ebbs, in time order.
struct TCurrentDay {
    QDate Date;
    // These point into the row vector given to Days() and own nothing. That vector must outlive
    // them and must not grow meanwhile, since a reallocation would leave them dangling.
    std::vector<const TCurrentRow*> Slacks, Floods, Ebbs;
};

// Groups event rows by date. Each row needs a Kind and a date within the request's range, because
// neither is checked here; EventRows guarantees both.
std::vector<TCurrentDay> Days(const TTidesRequest& r, const std::vector<TCurrentRow>& rows) {
    std::vector<TCurrentDay> days;
    for (QDate d = r.First; d <= r.Last; d = d.addDays(1)) {
        // Each date gets its entry before any row is looked at, so a date without events still has
        // a line in the output.
        days.push_back({d, {}, {}, {}});
    }
    for (const TCurrentRow& row : rows) {
        // The entries are consecutive dates, so the distance from the first date is the index:
        // with a range from 1 May, a reading on 3 May goes to entry 2.
        TCurrentDay& day = days[static_cast<std::size_t>(r.First.daysTo(row.Reading.Date))];
        switch (*row.Kind) {
        case tides::CurrentEventKind::Slack:
            day.Slacks.push_back(&row);
            break;
        case tides::CurrentEventKind::MaxFlood:
            day.Floods.push_back(&row);
            break;
        case tides::CurrentEventKind::MaxEbb:
            day.Ebbs.push_back(&row);
            break;
        // The weakest flood and ebb have no place in the per-date forms; they appear only when
        // events are listed one by one.
        case tides::CurrentEventKind::MinFlood:
        case tides::CurrentEventKind::MinEbb:
            break;
        }
    }
    return days;
}

// How many columns of each the rows need: at least four slacks and two
// floods and ebbs, more where a date of the range has more.
struct TDayColumns {
    // The starting values are the minimum, so a short or quiet range still gets the usual columns.
    std::size_t Slacks = 4, Floods = 2, Ebbs = 2;
};

// Takes the largest count of each sort over all dates. Dates with 3, 4 and 5 slacks give five
// slack columns, while dates with a single flood each still give two flood columns.
TDayColumns ColumnsOf(const std::vector<TCurrentDay>& days) {
    TDayColumns c;
    for (const TCurrentDay& d : days) {
        c.Slacks = std::max(c.Slacks, d.Slacks.size());
        c.Floods = std::max(c.Floods, d.Floods.size());
        c.Ebbs = std::max(c.Ebbs, d.Ebbs.size());
    }
    return c;
}

// date, slack1..N (HH:MM), flood1_time, flood1_kn, ..., ebb1_time, ebb1_kn, ...
std::string DaysCsv(const std::vector<TCurrentDay>& days) {
    // The counts are settled before the header is written, and header and lines both use them, so
    // each line has the same number of fields.
    const TDayColumns c = ColumnsOf(days);
    std::string out = "date";
    for (std::size_t i = 1; i <= c.Slacks; ++i) {
        out += ",slack" + std::to_string(i) + "_time";
    }
    // Floods come before ebbs, each with a time and a speed column per number. The loop over the
    // lines below must keep this order, or values would land under the wrong heading.
    for (const auto& [name, count] : {std::pair{"flood", c.Floods}, std::pair{"ebb", c.Ebbs}}) {
        for (std::size_t i = 1; i <= count; ++i) {
            out += std::string(",") + name + std::to_string(i) + "_time," + name +
                   std::to_string(i) + "_kn";
        }
    }
    out += '\n';
    for (const TCurrentDay& d : days) {
        out += d.Date.toString(Qt::ISODate).toStdString();
        for (std::size_t i = 0; i < c.Slacks; ++i) {
            // A missing slack leaves only its comma: with four columns and three slacks, the
            // fourth field is blank.
            out += ',' + (i < d.Slacks.size() ? d.Slacks[i]->Reading.TimeText() : std::string());
        }
        for (const auto& [rows, count] :
             {std::pair{&d.Floods, c.Floods}, std::pair{&d.Ebbs, c.Ebbs}}) {
            for (std::size_t i = 0; i < count; ++i) {
                // A missing flood or ebb leaves two commas, one for its time and one for its
                // speed.
                out += i < rows->size() ? ',' + (*rows)[i]->Reading.TimeText() + ',' +
                                              Metres((*rows)[i]->Knots, 2)
                                        : std::string(",,");
            }
        }
        out += '\n';
    }
    return out;
}

// One object per date. Unlike the CSV form, the lists are not padded to a common length: each
// holds what the date has, and a date without slacks gets an empty list.
std::string DaysJson(const TTidesRequest& r, const TTidesClock& clock,
                     const std::vector<TCurrentDay>& days) {
    std::string out = "{\n  \"station\": " + StationObject(r, clock) + ",\n  \"days\": [";
    for (std::size_t k = 0; k < days.size(); ++k) {
        const TCurrentDay& d = days[k];
        out += k ? ",\n    {" : "\n    {";
        out += "\"date\": " + JsonString(d.Date.toString(Qt::ISODate).toStdString()) +
               ", \"slack\": [";
        for (std::size_t i = 0; i < d.Slacks.size(); ++i) {
            out += (i ? ", " : "") + JsonString(d.Slacks[i]->Reading.TimeText());
        }
        out += ']';
        // The names are the JSON keys, and the lists are taken by address to avoid copying them.
        for (const auto& [name, rows] :
             {std::pair{"flood", &d.Floods}, std::pair{"ebb", &d.Ebbs}}) {
            out += std::string(", \"") + name + "\": [";
            for (std::size_t i = 0; i < rows->size(); ++i) {
                out += std::string(i ? ", " : "") +
                       "{\"time\": " + JsonString((*rows)[i]->Reading.TimeText()) +
                       ", \"speed_kn\": " + Metres((*rows)[i]->Knots) + '}';
            }
            out += ']';
        }
        out += '}';
    }
    return out + (days.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

// The lines of cells lined up by display width, the columns in `right`
// right-aligned, without blanks at the ends of lines.
std::string Aligned(const std::vector<std::vector<std::string>>& lines,
                    const std::vector<bool>& right) {
    // Sized by `right`, so no line may have more cells than `right` has entries; a shorter line is
    // fine.
    std::vector<int> widths(right.size());
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            // The first pass finds the widest cell of each column, headings included. Bytes would
            // not do as a measure, as translated text can take several bytes per character.
            widths[c] = std::max(widths[c], DisplayWidth(line[c]));
        }
    }
    std::string out;
    for (const auto& line : lines) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (c) {
                text += "  ";
            }
            AppendPadded(text, line[c], widths[c], right[c]);
        }
        // Padding of the last cell, or of empty cells at the end such as a slack's speed and
        // direction, would otherwise leave blanks there.
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out += text + '\n';
    }
    return out;
}

// "HH:MM +2.09": a strongest flood or ebb of a day's line.
std::string Strongest(const std::vector<const TCurrentRow*>& rows) {
    std::string text;
    for (const TCurrentRow* row : rows) {
        // Two blanks separate entries, as in "03:12 +2.09  15:40 +1.87"; the first has none before
        // it, and a date without any gives an empty cell.
        text += text.empty() ? "" : "  ";
        text += row->Reading.TimeText();
        // A flood gets its plus sign here, while an ebb's value is already negative.
        text += row->Knots > 0 ? " +" : " ";
        text += Metres(row->Knots, 2);
    }
    return text;
}

// The station and its units, then a line per event or hour (date, time,
// event, knots, m/s, direction) or with --days per date (its slacks, floods
// and ebbs).
std::string Table(const TTidesRequest& r, const TTidesClock& clock,
                  const std::vector<TCurrentRow>& rows) {
    const tides::CurrentStation& s = *r.Current;
    std::string out = TerminalText(s.name) + " (" + TerminalText(s.id) + ")";
    // Region and country are optional; an empty one is skipped together with its comma.
    for (const std::string_view part : {s.region, s.country}) {
        if (!part.empty()) {
            out += ", " + TerminalText(part);
        }
    }
    const QString units =
        QCoreApplication::translate("CurrentTable",
                                    "Currents: knots and m/s, flood + towards %1, ebb − towards %2")
            .arg(QString::fromStdString(Bearing(s.floodDirection)),
                 QString::fromStdString(Bearing(s.ebbDirection)));
    // This text is looked up in the context "TideTable", unlike the others here, so it must stay
    // identical to the source text there.
    const QString times = QCoreApplication::translate("TideTable", "時刻: %1").arg(clock.Name());
    out += '\n' + units.toStdString() + "  " + times.toStdString() + "\n\n";
    std::vector<std::vector<std::string>> lines;
    // The per-date form, which needs event rows because Days() reads each row's Kind.
    if (r.Days) {
        lines.push_back({TableText(QT_TRANSLATE_NOOP("CurrentTable", "date")),
                         TableText(QT_TRANSLATE_NOOP("CurrentTable", "slack")),
                         TableText(QT_TRANSLATE_NOOP("CurrentTable", "flood")),
                         TableText(QT_TRANSLATE_NOOP("CurrentTable", "ebb"))});
        for (const TCurrentDay& d : Days(r, rows)) {
            std::string slacks;
            for (const TCurrentRow* row : d.Slacks) {
                slacks += slacks.empty() ? "" : " ";
                slacks += row->Reading.TimeText();
            }
            lines.push_back({d.Date.toString(Qt::ISODate).toStdString(), slacks,
                             Strongest(d.Floods), Strongest(d.Ebbs)});
        }
        // One flag per cell of the lines above; a new column needs a new flag as well.
        out += Aligned(lines, {false, false, false, false});
    } else {
        lines.push_back({TableText(QT_TRANSLATE_NOOP("CurrentTable", "date")),
                         TableText(QT_TRANSLATE_NOOP("CurrentTable", "time"))});
        if (!r.Hourly) {
            lines.back().push_back(TableText(QT_TRANSLATE_NOOP("CurrentTable", "event")));
        }
        // Added after the optional event heading; the lines below build their cells in the same
        // order.
        lines.back().insert(lines.back().end(),
                            {TableText(QT_TRANSLATE_NOOP("CurrentTable", "knots")), "m/s",
                             TableText(QT_TRANSLATE_NOOP("CurrentTable", "direction"))});
        for (const TCurrentRow& row : rows) {
            // An empty Kind compares unequal to Slack, so an hourly row shows its speed even when
            // that is zero.
            const bool slack = row.Kind == tides::CurrentEventKind::Slack;
            std::vector<std::string> line = {row.Reading.Date.toString(Qt::ISODate).toStdString(),
                                             row.Reading.TimeText()};
            if (!r.Hourly) {
                // Reading Kind is sound here because rows of a request that is not hourly come
                // from EventRows.
                line.push_back(ShownEventName(*row.Kind));
            }
            // At slack both speeds are left blank, so the event's name stands instead of a figure
            // near zero.
            line.insert(line.end(), {slack ? "" : Metres(row.Knots, 2),
                                     slack ? "" : Metres(tides::metresPerSecond(row.Knots), 2),
                                     Direction(s, row.Knots)});
            lines.push_back(line);
        }
        // Five columns for hours, six with the event's name, which is left-aligned like date and
        // time while the numbers are right-aligned.
        out += r.Hourly ? Aligned(lines, {false, false, true, true, true})
                        : Aligned(lines, {false, false, false, true, true, true});
    }
    out += '\n' + TerminalText(s.attribution);
    out += '\n' +
           QCoreApplication::translate("CurrentTable",
                                       "Predicted astronomical tidal current; not for navigation.")
               .toStdString() +
           '\n';
    return out;
}

} // namespace

std::string WriteCurrents(const TTidesRequest& r) {
    const TTidesClock clock = ClockOf(r);
    // The rows are made once, whatever the format. A request with Days set must not be Hourly,
    // since the per-date forms need each row's Kind.
    const std::vector<TCurrentRow> rows = r.Hourly ? HourRows(r, clock) : EventRows(r, clock);
    switch (r.Format) {
    case TOutputFormat::Csv:
        // Days() returns pointers into `rows`, which stays alive and unchanged until the text is
        // finished.
        return r.Days ? DaysCsv(Days(r, rows)) : Csv(r, rows);
    case TOutputFormat::Json:
        return r.Days ? DaysJson(r, clock, Days(r, rows)) : Json(r, clock, rows);
    // Text leaves the switch for the table below, which handles Days itself.
    case TOutputFormat::Text:
        break;
    }
    return Table(r, clock, rows);
}
