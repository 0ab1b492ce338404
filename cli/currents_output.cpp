// What tidora-tides prints at a tidal current station: the slack waters and
// the strongest and weakest flood and ebb, or the speeds on the hour, as a
// text table, CSV or JSON. Speeds are knots, flood positive and ebb negative;
// the direction is the bearing the stream runs towards.
#include <array>
#include <cmath>

#include "currents.h"
#include "text_cells.h"
#include "tides_output.h"

namespace {

struct TCurrentRow {
    std::int64_t Time = 0;
    TClockReading Reading;
    std::optional<tides::CurrentEventKind> Kind; // empty: a speed on the hour
    double Knots = 0;
};

tides::Instant ToInstant(std::int64_t seconds) {
    return tides::Instant{std::chrono::seconds{seconds}};
}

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

// The events whose reading falls on the request's dates.
std::vector<TCurrentRow> EventRows(const TTidesRequest& r, const TTidesClock& clock) {
    // Two days' margin holds every offset a clock can have.
    const std::int64_t from = UtcMidnight(r.First) - 2 * 86400;
    const std::int64_t to = UtcMidnight(r.Last) + 3 * 86400;
    std::vector<TCurrentRow> rows;
    for (const tides::CurrentEvent& e :
         tides::CurrentPredictor(*r.Current).events(ToInstant(from), ToInstant(to))) {
        const std::int64_t time = e.time.time_since_epoch().count();
        const TClockReading reading = clock.Reading(time);
        if (reading.Date >= r.First && reading.Date <= r.Last) {
            rows.push_back({time, reading, e.kind, e.knots});
        }
    }
    return rows;
}

std::vector<TCurrentRow> HourRows(const TTidesRequest& r, const TTidesClock& clock) {
    std::vector<TCurrentRow> rows;
    std::vector<tides::Instant> times;
    for (QDate d = r.First; d <= r.Last; d = d.addDays(1)) {
        for (const std::int64_t t : clock.Hours(d)) {
            rows.push_back({t, clock.Reading(t), std::nullopt, 0.0});
            times.push_back(ToInstant(t));
        }
    }
    const std::vector<double> knots = tides::CurrentPredictor(*r.Current).knotsAt(times);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Knots = knots[i];
    }
    return rows;
}

// The bearing the stream runs towards at this speed, in whole degrees;
// empty at slack (under 0.0005 knot) and where the data has none.
std::string Direction(const tides::CurrentStation& s, double knots) {
    if (std::fabs(knots) < 0.0005) {
        return {};
    }
    const double bearing = knots > 0 ? s.floodDirection : s.ebbDirection;
    return std::isnan(bearing) ? std::string() : std::to_string(std::lround(bearing) % 360);
}

std::string Csv(const TTidesRequest& r, const std::vector<TCurrentRow>& rows) {
    std::string out =
        r.Hourly ? "time,speed_kn,direction_deg\n" : "time,event,speed_kn,direction_deg\n";
    for (const TCurrentRow& row : rows) {
        row.Reading.AppendIsoText(out);
        if (row.Kind) {
            out += ',';
            out += EventName(*row.Kind);
        }
        out += ',' + Metres(row.Knots) + ',' + Direction(*r.Current, row.Knots) + '\n';
    }
    return out;
}

std::string Json(const TTidesRequest& r, const TTidesClock& clock,
                 const std::vector<TCurrentRow>& rows) {
    const tides::CurrentStation& s = *r.Current;
    std::string out = "{\n  \"station\": {\"id\": " + JsonString(s.id) +
                      ", \"name\": " + JsonString(s.name) + ", \"kind\": \"current\"" +
                      ", \"zone\": " + JsonString(clock.Name().toStdString()) +
                      ", \"attribution\": " + JsonString(s.attribution) + "},\n  \"rows\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TCurrentRow& row = rows[i];
        out += i ? ",\n    {" : "\n    {";
        out += "\"time\": " + JsonString(row.Reading.IsoText());
        if (row.Kind) {
            out += std::string(", \"event\": \"") + EventName(*row.Kind) + '"';
        }
        const std::string direction = Direction(s, row.Knots);
        out += ", \"speed_kn\": " + Metres(row.Knots) +
               ", \"direction_deg\": " + (direction.empty() ? "null" : direction) + '}';
    }
    return out + (rows.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string Bearing(double degrees) {
    return std::isnan(degrees) ? std::string("?")
                               : std::to_string(std::lround(degrees) % 360) + "°";
}

// A line per event or hour: date, time, event, knots, m/s, direction.
std::string Table(const TTidesRequest& r, const TTidesClock& clock,
                  const std::vector<TCurrentRow>& rows) {
    const tides::CurrentStation& s = *r.Current;
    std::string out = TerminalText(s.name) + " (" + TerminalText(s.id) + ")";
    for (const std::string_view part : {s.region, s.country}) {
        if (!part.empty()) {
            out += ", " + TerminalText(part);
        }
    }
    out += "\n流速 (tidal current): knots and m/s, flood + towards " + Bearing(s.floodDirection) +
           ", ebb − towards " + Bearing(s.ebbDirection) + "  時刻: " + clock.Name().toStdString() +
           "\n\n";
    std::vector<std::array<std::string, 6>> lines;
    lines.push_back({"date", "time", r.Hourly ? "" : "event", "knots", "m/s", "direction"});
    for (const TCurrentRow& row : rows) {
        const bool slack = row.Kind == tides::CurrentEventKind::Slack;
        lines.push_back(
            {row.Reading.Date.toString(Qt::ISODate).toStdString(), row.Reading.TimeText(),
             row.Kind ? EventName(*row.Kind) : "", slack ? "" : Metres(row.Knots, 2),
             slack ? "" : Metres(tides::metresPerSecond(row.Knots), 2), Direction(s, row.Knots)});
    }
    std::array<int, 6> widths{};
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < 6; ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(line[c]));
        }
    }
    for (const auto& line : lines) {
        std::string text;
        for (std::size_t c = 0; c < 6; ++c) {
            if (c == 2 && r.Hourly) {
                continue;
            }
            if (!text.empty()) {
                text += "  ";
            }
            AppendPadded(text, line[c], widths[c], c >= 3);
        }
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out += text + '\n';
    }
    out += '\n' + TerminalText(s.attribution);
    out += "\nPredicted astronomical tidal current; not for navigation.\n";
    return out;
}

} // namespace

std::string WriteCurrents(const TTidesRequest& r) {
    const TTidesClock clock = ClockOf(r);
    const std::vector<TCurrentRow> rows = r.Hourly ? HourRows(r, clock) : EventRows(r, clock);
    switch (r.Format) {
    case TOutputFormat::Csv:
        return Csv(r, rows);
    case TOutputFormat::Json:
        return Json(r, clock, rows);
    case TOutputFormat::Text:
        break;
    }
    return Table(r, clock, rows);
}
