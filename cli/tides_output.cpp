// What tidora-tides prints: lists of stations, and the high and low waters
// or hourly heights of a station as CSV or JSON; the text table and the
// --days forms are in tides_table.cpp.
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "harbour_stations.h"
#include "station_search.h"
#include "text_cells.h"
#include "tide_calendar.h"
#include "tides_output.h"

namespace {

constexpr std::size_t kNearCount = 10;

// --- Station lists ------------------------------------------------------------

// The stations as rows: in CSV and JSON each field of the data in a column
// of its own; in the text table the station as lists show it, which tells
// alike entries apart.
// A station of a list: its fields, and its label and datum in the text
// table (the datum named in the reader's language).
struct TListedStation {
    std::array<std::string, 8> Cells;
    std::string Label;
    std::string Datum;
    double DistanceKm = 0;
};

std::string Distance(double km, THeightUnit unit) {
    return Metres(InMiles(unit) ? km / 1.609344 : km, 1);
}

TListedStation Listed(const tides::NearStation& row, THeightUnit unit) {
    const tides::Station& s = *row.station;
    return {{std::string(s.id), std::string(s.name), std::string(s.region), std::string(s.country),
             Metres(s.latitude, 4), Metres(s.longitude, 4), std::string(s.datumName),
             Distance(row.distanceKm, unit)},
            StationLabel(s, CurrentLanguage()).toStdString(),
            ShownDatumName(s).toStdString(),
            row.distanceKm};
}

// A text of the station lists' text table (marked with QT_TRANSLATE_NOOP in
// the context "StationList"), translated, as UTF-8.
std::string ListText(const char* text) {
    return QCoreApplication::translate("StationList", text).toStdString();
}

// A tidal current station has no datum: its column says "current", and its
// label in the text table says so too.
TListedStation Listed(const tides::NearCurrentStation& row, THeightUnit unit) {
    const tides::CurrentStation& s = *row.station;
    std::string label(s.name);
    for (const std::string_view part : {s.locality, s.region}) {
        if (!part.empty()) {
            label += ", " + std::string(part);
        }
    }
    return {{std::string(s.id), std::string(s.name), std::string(s.region), std::string(s.country),
             Metres(s.latitude, 4), Metres(s.longitude, 4), "current",
             Distance(row.distanceKm, unit)},
            QCoreApplication::translate("StationList", "%1 (tidal current)")
                .arg(QString::fromStdString(label))
                .toStdString(),
            ListText(QT_TRANSLATE_NOOP("StationList", "current")),
            row.distanceKm};
}

std::string WriteStations(std::vector<TListedStation> rows, TOutputFormat format, bool distances,
                          THeightUnit unit) {
    const std::string distance = "distance_" + DistanceUnitName(unit).toStdString();
    const char* const headings[] = {"id",       "name",      "region", "country",
                                    "latitude", "longitude", "datum",  distance.c_str()};
    const std::size_t columns = distances ? 8 : 7;
    std::vector<std::array<std::string, 8>> cells;
    for (const TListedStation& row : rows) {
        cells.push_back(row.Cells);
    }
    const auto number = [](std::size_t c) { return c >= 4 && c != 6; };
    std::string out;
    switch (format) {
    case TOutputFormat::Csv:
        for (std::size_t c = 0; c < columns; ++c) {
            out += c ? "," : "";
            out += headings[c];
        }
        out += '\n';
        for (const auto& line : cells) {
            for (std::size_t c = 0; c < columns; ++c) {
                out += c ? "," : "";
                out += CsvField(line[c]);
            }
            out += '\n';
        }
        return out;
    case TOutputFormat::Json:
        // The CSV's columns as keys, in its order.
        out = "[";
        for (std::size_t r = 0; r < cells.size(); ++r) {
            out += r ? ",\n  {" : "\n  {";
            for (std::size_t c = 0; c < columns; ++c) {
                out += std::string(c ? ", " : "") + '"' + headings[c] +
                       "\": " + (number(c) ? cells[r][c] : JsonString(cells[r][c]));
            }
            out += '}';
        }
        return out + (cells.empty() ? "]\n" : "\n]\n");
    case TOutputFormat::Text:
        break;
    }
    // The text table: id, station, latitude, longitude, datum, distance.
    const std::size_t shown[] = {0, 1, 4, 5, 6, 7};
    const std::size_t count = distances ? 6 : 5;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        cells[r][1] = rows[r].Label;
        cells[r][6] = rows[r].Datum;
    }
    const std::array<std::string, 8> shownHeadings = {
        ListText(QT_TRANSLATE_NOOP("StationList", "id")),
        ListText(QT_TRANSLATE_NOOP("StationList", "station")),
        std::string(),
        std::string(),
        ListText(QT_TRANSLATE_NOOP("StationList", "latitude")),
        ListText(QT_TRANSLATE_NOOP("StationList", "longitude")),
        ListText(QT_TRANSLATE_NOOP("StationList", "datum")),
        QCoreApplication::translate("StationList", "distance_%1")
            .arg(DistanceUnitName(unit))
            .toStdString()};
    const auto heading = [&](std::size_t c) { return shownHeadings[c]; };
    std::array<int, 8> widths{};
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t c = shown[k];
        widths[c] = DisplayWidth(heading(c));
        for (const auto& line : cells) {
            widths[c] = std::max(widths[c], DisplayWidth(line[c]));
        }
    }
    auto appendLine = [&](auto&& cell) {
        std::string line;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t c = shown[k];
            if (k) {
                line += "  ";
            }
            AppendPadded(line, cell(c), k + 1 == count && !number(c) ? 0 : widths[c], number(c));
        }
        out += line + '\n';
    };
    appendLine(heading);
    for (const auto& line : cells) {
        appendLine([&](std::size_t c) { return line[c]; });
    }
    return out;
}

// Whether `text` holds `part`, letters compared without their case.
bool HoldsFolded(std::string_view text, const QString& part) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .contains(part, Qt::CaseInsensitive);
}

// The listed stations the search finds for the text, best first; every
// listed station for an empty text. Only stations that can be predicted are
// offered. The tidal current stations whose name, locality, region or id
// holds the text follow, by id.
std::vector<TListedStation> ListedStations(const QString& text, bool japaneseFirst) {
    std::vector<TListedStation> rows;
    for (const tides::StationMatch& m :
         tides::stationSearch().find(text.toStdString(), japaneseFirst)) {
        if (tides::hasConstants(*m.station)) {
            rows.push_back(Listed(tides::NearStation{m.station, 0}, THeightUnit::Cm));
        }
    }
    const QString part = text.trimmed();
    for (const tides::CurrentStation& s : tides::allCurrentStations()) {
        if (part.isEmpty() || HoldsFolded(s.name, part) || HoldsFolded(s.locality, part) ||
            HoldsFolded(s.region, part) || HoldsFolded(s.id, part)) {
            rows.push_back(Listed(tides::NearCurrentStation{&s, 0}, THeightUnit::Cm));
        }
    }
    return rows;
}

// The stations nearest to a point, tide and current stations together.
std::vector<TListedStation> NearStations(double latitude, double longitude, THeightUnit unit) {
    std::vector<tides::NearStation> near =
        tides::nearestListed({latitude, longitude}, tides::allStations().size());
    std::erase_if(near,
                  [](const tides::NearStation& n) { return !tides::hasConstants(*n.station); });
    near.resize(std::min(near.size(), kNearCount));
    std::vector<TListedStation> rows;
    for (const tides::NearStation& n : near) {
        rows.push_back(Listed(n, unit));
    }
    for (const tides::NearCurrentStation& n :
         tides::nearestCurrentStations(latitude, longitude, kNearCount)) {
        rows.push_back(Listed(n, unit));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TListedStation& a, const TListedStation& b) {
                         return a.DistanceKm < b.DistanceKm;
                     });
    rows.resize(std::min(rows.size(), kNearCount));
    return rows;
}

// --- Rows as CSV and JSON -----------------------------------------------------

// A height of the CSV and JSON rows: metres to the millimetre as ever, other
// units as they are shown.
std::string RowHeight(double metres, THeightUnit unit) {
    return unit == THeightUnit::M ? Metres(metres) : HeightNumber(metres, unit).toStdString();
}

std::string Csv(const TTidesRequest& r, const std::vector<TTideRow>& rows) {
    const THeightUnit unit = OutputUnit(r);
    std::string out = std::string(r.Hourly ? "time" : "time,kind") + ",height_" +
                      HeightUnitName(unit).toStdString() + '\n';
    out.reserve(out.size() + rows.size() * 40);
    for (const TTideRow& row : rows) {
        row.Reading.AppendIsoText(out);
        if (row.High) {
            out += *row.High ? ",high" : ",low";
        }
        out += ',';
        out += RowHeight(row.Height, unit);
        out += '\n';
    }
    return out;
}

// The rows with the CSV's columns as keys, in its order.
std::string JsonRows(const TTidesRequest& r, const TTidesClock& clock,
                     const std::vector<TTideRow>& rows) {
    const THeightUnit unit = OutputUnit(r);
    const std::string key = ", \"height_" + HeightUnitName(unit).toStdString() + "\": ";
    std::string out = "{\n  \"station\": " + StationJson(r, clock) + ",\n  \"rows\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TTideRow& row = rows[i];
        out += i ? ",\n    {" : "\n    {";
        out += "\"time\": " + JsonString(row.Reading.IsoText());
        if (row.High) {
            out += std::string(", \"kind\": ") + (*row.High ? "\"high\"" : "\"low\"");
        }
        out += key + RowHeight(row.Height, unit) + '}';
    }
    return out + (rows.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string WriteBody(const TTidesRequest& request) {
    switch (request.Mode) {
    case TTidesMode::List:
        return WriteStations(ListedStations(request.ListText, request.JapaneseFirst),
                             request.Format, false, THeightUnit::Cm);
    case TTidesMode::Near:
        return WriteStations(NearStations(request.Latitude, request.Longitude, OutputUnit(request)),
                             request.Format, true, OutputUnit(request));
    case TTidesMode::Analyse:
        return request.AnalysisText;
    case TTidesMode::Predict:
        break;
    }
    if (request.Current) {
        return WriteCurrents(request);
    }
    const TTidesClock clock = ClockOf(request);
    const std::vector<TTideRow> rows =
        request.Hourly ? HourlyRows(request, clock) : ExtremeRows(request, clock);
    if (request.Calendar) {
        return TideCalendar(*request.Station, clock, request.First, request.Last, rows,
                            request.Days);
    }
    switch (request.Format) {
    case TOutputFormat::Csv:
        return request.Days ? DaysCsv(request, clock, rows) : Csv(request, rows);
    case TOutputFormat::Json:
        return request.Days ? DaysJson(request, clock, rows) : JsonRows(request, clock, rows);
    case TOutputFormat::Text:
        break;
    }
    return TideTable(request, clock, rows);
}

} // namespace

tides::Predictor PredictorOf(const TTidesRequest& r) {
    return r.OwnPredictor ? *r.OwnPredictor : tides::Predictor(*r.Station);
}

TTidesClock ClockOf(const TTidesRequest& r) {
    // The command has refused a station whose zone is unknown here unless
    // an offset was given.
    if (r.OffsetSeconds) {
        return TTidesClock(*r.OffsetSeconds);
    }
    if (r.Current) {
        return TTidesClock(QTimeZone(QByteArray(
            r.Current->timeZone.data(), static_cast<qsizetype>(r.Current->timeZone.size()))));
    }
    return TTidesClock(*StationZone(*r.Station));
}

std::vector<TTideRow> ExtremeRows(const TTidesRequest& r, const TTidesClock& clock) {
    return ExtremeRows(PredictorOf(r), clock, r.First, r.Last);
}

std::vector<TTideRow> HourlyRows(const TTidesRequest& r, const TTidesClock& clock) {
    std::vector<TTideRow> rows;
    std::vector<tides::Instant> times;
    const auto hours = static_cast<std::size_t>(r.First.daysTo(r.Last) + 1) * 25;
    rows.reserve(hours);
    times.reserve(hours);
    for (QDate d = r.First; d <= r.Last; d = d.addDays(1)) {
        for (const std::int64_t t : clock.Hours(d)) {
            rows.push_back({t, clock.Reading(t), std::nullopt, 0.0});
            times.push_back(ToInstant(t));
        }
    }
    // All at once: each day's astronomy, and a subordinate station's
    // reference tides, worked out once.
    const std::vector<double> heights = PredictorOf(r).heightsAt(times);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Height = heights[i];
    }
    return rows;
}

// Rounded to `decimals` places as an integer count of the last place, then
// written digit by digit: the same text as printing the rounded value fixed,
// at a small part of the cost (a year of hourly rows prints 8,760 of them).
THeightUnit OutputUnit(const TTidesRequest& request) {
    if (request.Format == TOutputFormat::Text) {
        return request.Units.value_or(request.TextUnit);
    }
    return request.Units.value_or(request.Days ? THeightUnit::Cm : THeightUnit::M);
}

std::string Metres(double metres, int decimals) {
    static constexpr double scales[] = {1, 10, 100, 1000, 10000, 100000};
    const double scale =
        decimals >= 0 && decimals < 6 ? scales[decimals] : std::pow(10.0, decimals);
    const double units = std::round(metres * scale);
    if (decimals < 0 || decimals >= 6 || !(std::fabs(units) < 1e15)) {
        const double rounded = units == 0 ? 0.0 : units / scale;
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded,
                                          std::chars_format::fixed, std::max(decimals, 0));
        return std::string(buffer, result.ptr);
    }
    auto count = static_cast<long long>(std::fabs(units));
    char digits[24];
    char* end = digits + sizeof digits;
    char* at = end;
    // The places after the point, then the whole number (at least "0").
    for (int place = 0; place < decimals; ++place, count /= 10) {
        *--at = static_cast<char>('0' + count % 10);
    }
    if (decimals > 0) {
        *--at = '.';
    }
    do {
        *--at = static_cast<char>('0' + count % 10);
        count /= 10;
    } while (count > 0);
    if (units < 0) {
        *--at = '-';
    }
    return std::string(at, end);
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string StationJson(const TTidesRequest& r, const TTidesClock& clock) {
    const tides::Station& s = *r.Station;
    return "{\"id\": " + JsonString(s.id) + ", \"name\": " + JsonString(s.name) +
           ", \"datum\": " + JsonString(s.datumName) +
           ", \"zone\": " + JsonString(clock.Name().toStdString()) +
           ", \"attribution\": " + JsonString(s.attribution) + '}';
}

QString NothingToWrite(const TTidesRequest& request) {
    if (request.Mode == TTidesMode::List && !request.ListText.trimmed().isEmpty() &&
        ListedStations(request.ListText, request.JapaneseFirst).empty()) {
        return QCoreApplication::translate("TidoraTides", "no station matches --list %1")
            .arg(Quoted(request.ListText));
    }
    return {};
}

std::string WriteTides(const TTidesRequest& request) {
    std::string body = WriteBody(request);
    return request.ByteOrderMark ? std::string(kUtf8ByteOrderMark) + body : body;
}
