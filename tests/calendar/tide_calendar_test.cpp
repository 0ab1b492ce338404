// tidora-tides --format ics read back by a small iCalendar reader: its lines
// and frame as RFC 5545 wants them, its events one to one with the waters,
// sun and moon of --format csv and --days --format csv, まずめ an hour from
// the sunrise and the sunset, and UIDs that stay the same across exports.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "scoped_zone.h"
#include "tide_calendar.h"
#include "tidora_tides.h"

namespace {

using TProperties = std::map<std::string, std::string>;

// Properties are kept by name, so a name can be held once in the head and once in each event;
// ReadCalendar reports a second one before it would overwrite the first.
struct TCalendar {
    TProperties Head; // the VCALENDAR's own properties
    std::vector<TProperties> Events;
};

// Undoes the escaping in one pass from left to right, each backslash taking the next character
// with it. That keeps an escaped backslash followed by an n as those two characters; replacing one
// escape after another over the whole text could read it as a line break. A backslash at the very
// end stays as it is.
std::string Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 'n' || text[i] == 'N' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

// Reads an iCalendar text as a calendar program would: checks its physical
// lines (CRLF, at most 75 octets), unfolds them and gathers the properties
// of the calendar and of each VEVENT; TEXT values unescaped.
TCalendar ReadCalendar(const std::string& text) {
    TCalendar calendar;
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "a line without CRLF at octet " << at;
        // The function returns a value, so googletest's ASSERT macros, which return nothing,
        // cannot be used in it; the loop is left by hand where going on makes no sense.
        if (end == std::string::npos) {
            break;
        }
        const std::string line = text.substr(at, end - at);
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare LF in " << line;
        // A line begun with a space continues the one before it. Just that one space is dropped,
        // as a further one belongs to the value.
        if (!line.empty() && line[0] == ' ') {
            EXPECT_FALSE(lines.empty());
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
        at = end + 2;
    }
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    // Points at the map that the next property goes into: the head, or the event last begun.
    // Adding an event may move the vector's elements, so the pointer is taken afresh after each
    // emplace_back and goes back to the head at each END.
    TProperties* into = &calendar.Head;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The first colon ends the name; later ones are part of the value.
        const std::size_t colon = line.find(':');
        EXPECT_NE(colon, std::string::npos) << line;
        const std::string name = line.substr(0, colon);
        const std::string value = line.substr(colon + 1);
        EXPECT_EQ(name.find(';'), std::string::npos) << "no parameters are written: " << line;
        if (name == "BEGIN") {
            EXPECT_EQ(value, "VEVENT");
            EXPECT_EQ(into, &calendar.Head) << "a VEVENT inside another";
            calendar.Events.emplace_back();
            into = &calendar.Events.back();
        } else if (name == "END") {
            EXPECT_EQ(value, "VEVENT");
            EXPECT_NE(into, &calendar.Head);
            into = &calendar.Head;
        } else {
            EXPECT_EQ(into->count(name), 0u) << name << " twice";
            // SUMMARY, LOCATION and UID are unescaped so that they compare with plain text. GEO,
            // the date-times and the rest are kept as written.
            const bool isText = name == "SUMMARY" || name == "LOCATION" || name == "UID";
            (*into)[name] = isText ? Unescaped(value) : value;
        }
    }
    EXPECT_EQ(into, &calendar.Head) << "a VEVENT left open";
    return calendar;
}

// A UTC date-time, 20260101T214500Z, as seconds since 1970.
std::int64_t UtcSeconds(const std::string& text) {
    // The fixed places are checked before the digits are cut out by position: 16 characters, a T
    // at index 8 and a Z at the end.
    EXPECT_EQ(text.size(), 16u) << text;
    EXPECT_EQ(text.substr(8, 1) + text.substr(15), "TZ") << text;
    const QDate date(std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)),
                     std::stoi(text.substr(6, 2)));
    // 2440588 is the Julian day of 1970-01-01, so the difference counts days since then. For
    // 20260101T214500Z that is 20454 days, or 1767225600 s, and 21:45 adds 78300 s to give
    // 1767303900.
    return (date.toJulianDay() - 2440588) * 86400 + std::stoi(text.substr(9, 2)) * 3600 +
           std::stoi(text.substr(11, 2)) * 60 + std::stoi(text.substr(13, 2));
}

// "2026-01-01T05:45+09:00" or "…+09:18:59", as seconds since 1970.
std::int64_t IsoSeconds(const std::string& text) {
    const QDate date = QDate::fromString(QString::fromStdString(text.substr(0, 10)), Qt::ISODate);
    const std::int64_t local = (date.toJulianDay() - 2440588) * 86400 +
                               std::stoi(text.substr(11, 2)) * 3600 +
                               std::stoi(text.substr(14, 2)) * 60;
    // The clock time has no seconds, so the offset begins at index 16. Its sign is read apart from
    // the hours, because an offset such as -00:30 would lose it in the number. At 6 characters it
    // has hours and minutes; a longer one, as in local mean time, has seconds too.
    const std::string offset = text.substr(16);
    const int sign = offset[0] == '-' ? -1 : 1;
    int seconds = std::stoi(offset.substr(1, 2)) * 3600 + std::stoi(offset.substr(4, 2)) * 60;
    if (offset.size() > 6) {
        seconds += std::stoi(offset.substr(7, 2));
    }
    // Clocks east of Greenwich are ahead of UTC, so a positive offset is taken away:
    // 2026-01-01T05:45+09:00 is 20:45 UTC on the day before, 1767213900.
    return local - sign * seconds;
}

// Empty parts are kept, so n separators give n + 1 parts. A text that ends with the separator
// gives an empty last part, which the callers that split a table into rows have to allow for.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(separator, at)) != std::string::npos; at = next + 1) {
        parts.push_back(text.substr(at, next - at));
    }
    parts.push_back(text.substr(at));
    return parts;
}

// tidora-tides' output for the arguments (after the program's name).
std::string Tides(const QStringList& arguments) {
    // A fixed date is handed to the parser instead of the current one, so the result does not hang
    // on the day of the run. Arguments that do not lead to a run fail the check and give an empty
    // text.
    const TTidesCommand command = ParseTidesCommand(
        QStringList{QStringLiteral("tidora-tides")} + arguments, QDate(2026, 1, 1));
    EXPECT_EQ(command.Action, TCommandAction::Run) << command.Text.toStdString();
    return command.Action == TCommandAction::Run ? WriteTides(command.Request) : std::string();
}

// Every event has what a calendar program needs, a duration of nothing and
// DTSTAMP fixed from the data; UIDs are unique in the file.
void ExpectWellFormed(const TCalendar& calendar, const std::string& location, bool placed) {
    // A property that is missing makes at() throw, which googletest reports as a failure of the
    // test, so the presence of each one needs no check of its own.
    EXPECT_EQ(calendar.Head.at("VERSION"), "2.0");
    EXPECT_FALSE(calendar.Head.at("PRODID").empty());
    EXPECT_EQ(calendar.Head.at("CALSCALE"), "GREGORIAN");
    std::set<std::string> uids;
    for (const TProperties& event : calendar.Events) {
        EXPECT_TRUE(uids.insert(event.at("UID")).second) << event.at("UID") << " twice";
        EXPECT_EQ(event.count("DTEND"), 0u);
        EXPECT_EQ(event.at("DURATION"), "PT0S");
        EXPECT_EQ(event.at("DTSTAMP"), event.at("DTSTART"));
        EXPECT_EQ(event.at("TRANSP"), "TRANSPARENT");
        EXPECT_EQ(event.at("LOCATION"), location);
        // GEO is wanted in each event of a harbour with a position and in none of a harbour
        // without one.
        EXPECT_EQ(event.count("GEO"), placed ? 1u : 0u);
        EXPECT_FALSE(event.at("SUMMARY").empty());
    }
}

// A water or a sun or moon event as the tables show it: its date and time on
// the clock, what it is, and for a water its height in cm.
using TShown = std::tuple<std::string, std::string, std::string, std::string>;

// The kinds --days has a column for, by the summary's first word.
const std::map<std::string, std::string> kDayColumns = {
    {"満潮", "high"},     {"干潮", "low"},        {"日の出", "sunrise"},
    {"日の入", "sunset"}, {"月の出", "moonrise"}, {"月の入", "moonset"},
};

// Clock says for Qt what Arguments already imply: the station's own zone, or the offset given,
// -03:00 being -3 * 3600 seconds. The two have to be changed together, or the dates and times will
// not match.
struct TDaysCase {
    const char* Name;
    QStringList Arguments; // station, dates and clock
    QTimeZone Clock;       // the clock the tables read
    const char* Location;
};

// Both exports are turned into the same kind of tuple, date, column, time and height, and compared
// as sorted lists. The まずめ times have no tuple; they are gathered apart and checked against the
// sunrise and the sunset of their date.
TEST(TideCalendar, DaysEventsAreTheDaysRowsOneToOne) {
    // None of the cases reads this zone's clock, so a time taken on the machine's clock by mistake
    // would show up as a difference.
    const TScopedZone zone("America/New_York");
    const TDaysCase cases[] = {
        {"a month at Kagoshima",
         {"--station", "jma/KG", "--month", "2026-01"},
         QTimeZone("Asia/Tokyo"),
         "Kagoshima"},
        {"summer time begins",
         {"--station", "noaa/9414290", "--month", "2026-03"},
         QTimeZone("America/Los_Angeles"),
         "San Francisco (Golden Gate)"},
        {"summer time ends, an hour twice",
         {"--station", "noaa/9414290", "--from", "2026-10-30", "--to", "2026-11-03"},
         QTimeZone("America/Los_Angeles"),
         "San Francisco (Golden Gate)"},
        {"a fixed clock far from the harbour's",
         {"--station", "jma/KG", "--from", "2026-06-01", "--to", "2026-06-10", "--utc-offset",
          "-03:00"},
         QTimeZone(-3 * 3600),
         "Kagoshima"},
        {"polar night: no sun, no まずめ",
         {"--station", "kartverket/TOS", "--from", "2026-12-10", "--to", "2026-12-16"},
         QTimeZone("Europe/Oslo"),
         "Tromsø"},
    };
    for (const TDaysCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCalendar calendar =
            ReadCalendar(Tides(c.Arguments + QStringList{"--days", "--format", "ics"}));
        ExpectWellFormed(calendar, c.Location, true);

        std::vector<TShown> fromCalendar;
        std::map<std::string, std::int64_t> mazume; // "date kind" to its instant
        std::map<std::string, std::int64_t> sun;
        for (const TProperties& event : calendar.Events) {
            const std::int64_t start = UtcSeconds(event.at("DTSTART"));
            const QDateTime shown = QDateTime::fromSecsSinceEpoch(start, c.Clock);
            EXPECT_EQ(shown.time().second(), 0) << "at the minute the tables show";
            const std::string date = shown.date().toString(Qt::ISODate).toStdString();
            const std::string time = shown.time().toString(QStringLiteral("HH:mm")).toStdString();
            const std::vector<std::string> words = Split(event.at("SUMMARY"), ' ');
            // The summary's first word decides: "満潮 246cm" becomes the column high with the height
            // 246, "日の出" has one word and gets an empty height. What is not in the table, here the
            // まずめ, goes into the other map under its whole summary.
            if (const auto column = kDayColumns.find(words[0]); column != kDayColumns.end()) {
                const std::string cm =
                    words.size() > 1 ? words[1].substr(0, words[1].size() - 2) : "";
                if (words.size() > 1) {
                    EXPECT_EQ(words[1].substr(words[1].size() - 2), "cm");
                }
                fromCalendar.emplace_back(date, column->second, time, cm);
                // Waters are put in here too, and a day's second high water replaces its first.
                // That does not matter, as the loop below looks at the sunrise and sunset keys
                // alone.
                sun[date + ' ' + column->second] = start;
            } else {
                mazume[date + ' ' + event.at("SUMMARY")] = start;
            }
        }

        std::vector<TShown> fromDays;
        const std::vector<std::string> rows =
            Split(Tides(c.Arguments + QStringList{"--days", "--format", "csv"}), '\n');
        const std::vector<std::string> header = Split(rows[0], ',');
        std::size_t dates = 0;
        // The rows end at the empty part that the text's last line break leaves behind.
        for (std::size_t r = 1; r < rows.size() && !rows[r].empty(); ++r, ++dates) {
            const std::vector<std::string> fields = Split(rows[r], ',');
            // The first four columns hold no event to compare; of them just the first, the date,
            // is used. An empty field later on means that the day has no such event.
            for (std::size_t f = 4; f < fields.size(); ++f) {
                const std::string& column = header[f];
                if (fields[f].empty()) {
                    continue;
                }
                // A water takes two columns, its time and then its height. The name is cut at its
                // first digit, which leaves high or low as in kDayColumns, so the day's several
                // waters fall under one name. Heights are compared as text and so must be rounded
                // alike in both exports.
                if (column.ends_with("_time")) {
                    fromDays.emplace_back(fields[0],
                                          column.substr(0, column.find_first_of("0123456789")),
                                          fields[f], fields[f + 1]);
                } else if (column == "sunrise" || column == "sunset" || column == "moonrise" ||
                           column == "moonset") {
                    fromDays.emplace_back(fields[0], column, fields[f], "");
                }
            }
        }
        // Without this, two empty exports would count as equal.
        ASSERT_GT(dates, 0u);
        // The calendar and the table list a day's events in different orders, so both are sorted.
        // Repeats are kept, which makes the match one to one.
        std::sort(fromCalendar.begin(), fromCalendar.end());
        std::sort(fromDays.begin(), fromDays.end());
        EXPECT_EQ(fromCalendar, fromDays);

        // まずめ: an hour after the sunrise and from an hour before the
        // sunset, its four times in order, on each date with a sun.
        std::size_t withSun = 0;
        // The key starts with the date in 10 characters, and the value is an instant in seconds.
        // The hour is therefore a true 3600 s even on a day when the clock changes. For the outer
        // ends of the まずめ only their side of the sunrise or sunset is checked, not the distance.
        for (const auto& [key, at] : sun) {
            const std::string date = key.substr(0, 10);
            if (key.ends_with("sunrise")) {
                ++withSun;
                ASSERT_EQ(mazume.count(date + " 朝まずめ開始"), 1u) << date;
                ASSERT_EQ(mazume.count(date + " 朝まずめ終了"), 1u) << date;
                EXPECT_EQ(mazume.at(date + " 朝まずめ終了") - at, 3600) << date;
                EXPECT_LT(mazume.at(date + " 朝まずめ開始"), at) << date;
            } else if (key.ends_with("sunset")) {
                ASSERT_EQ(mazume.count(date + " 夕まずめ開始"), 1u) << date;
                ASSERT_EQ(mazume.count(date + " 夕まずめ終了"), 1u) << date;
                EXPECT_EQ(at - mazume.at(date + " 夕まずめ開始"), 3600) << date;
                EXPECT_GT(mazume.at(date + " 夕まずめ終了"), at) << date;
            }
        }
        // Four times for each date with a sunrise and none besides. In the polar night withSun
        // stays 0, so a single まずめ would fail here.
        EXPECT_EQ(mazume.size(), withSun * 4);
    }
}

// Here the events are matched by position, so the two exports must also list the waters in the
// same order.
TEST(TideCalendar, WatersAreTheCsvWatersOneToOne) {
    const TScopedZone zone("America/New_York");
    const struct {
        const char* Name;
        QStringList Arguments;
    } cases[] = {
        {"a year at Kagoshima", {"--station", "jma/KG", "--year", "2026"}},
        // Tokyo's local mean time (+09:18:59) gave way to JST at 1888's start.
        {"local mean time", {"--station", "jma/TK", "--from", "1887-12-30", "--to", "1888-01-01"}},
        {"a fixed clock",
         {"--station", "noaa/9414290", "--month", "2026-03", "--utc-offset", "+05:30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCalendar calendar =
            ReadCalendar(Tides(c.Arguments + QStringList{"--format", "ics"}));
        const std::vector<std::string> rows =
            Split(Tides(c.Arguments + QStringList{"--format", "csv"}), '\n');
        ASSERT_EQ(rows[0], "time,kind,height_m");
        // The two rows taken off are the header and the empty part after the last line break.
        ASSERT_EQ(calendar.Events.size(), rows.size() - 2) << "a header, then a row per water";
        for (std::size_t i = 0; i < calendar.Events.size(); ++i) {
            const TProperties& event = calendar.Events[i];
            const std::vector<std::string> row = Split(rows[i + 1], ',');
            SCOPED_TRACE(rows[i + 1]);
            // Instants are compared, not clock times, so the row's offset has to be right to the
            // second; this is what the case with +09:18:59 tries.
            EXPECT_EQ(UtcSeconds(event.at("DTSTART")), IsoSeconds(row[0]));
            const std::vector<std::string> words = Split(event.at("SUMMARY"), ' ');
            ASSERT_EQ(words.size(), 2u);
            EXPECT_EQ(words[0], row[1] == "high" ? "満潮" : "干潮");
            // Reading the number stops at the unit, so "275cm" gives 275. Rounding to whole
            // centimetres may move a height by 0.5, as 2.746 m is 0.4 from 275; the remaining 0.05
            // leaves room for the rounding of the table's own figure.
            EXPECT_NEAR(std::stod(words[1]), std::stod(row[2]) * 100, 0.55);
        }
    }
}

// A harbour of the user's own constants file: its name, with the characters
// TEXT escapes, comes back as it was; without a position there is no GEO
// and no sun or moon, only the waters.
TEST(TideCalendar, ConstantsFileHarbourWithoutAPosition) {
    const TScopedZone zone("America/New_York");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cove.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("harbour Cove; Bay, \"Inner\" \\ North\n"
               "zone Asia/Tokyo\n"
               "convention yearly\n"
               "mean 1.5\n"
               "M2 1.0 120\n"
               "S2 0.4 150\n"
               "K1 0.3 200\n");
    // Closed before the export runs, so that the text has left the buffer when the file is read by
    // its path.
    file.close();
    const QStringList arguments = {"--constants", path, "--month", "2026-05", "--format", "ics"};
    // Asked for with --days too, since that is where sun, moon and まずめ would appear; the loop over
    // the summaries accepts nothing but high and low waters.
    for (const bool days : {false, true}) {
        SCOPED_TRACE(days ? "--days" : "waters");
        const TCalendar calendar =
            ReadCalendar(Tides(arguments + (days ? QStringList{"--days"} : QStringList{})));
        // A month has close to four waters a day, so more than 100 are due; the check also keeps
        // the loop below from passing on an empty calendar.
        ASSERT_GT(calendar.Events.size(), 100u);
        ExpectWellFormed(calendar, "Cove; Bay, \"Inner\" \\ North", false);
        for (const TProperties& event : calendar.Events) {
            const std::string kind = Split(event.at("SUMMARY"), ' ')[0];
            EXPECT_TRUE(kind == "満潮" || kind == "干潮") << event.at("SUMMARY");
        }
    }
}

// The same water has the same UID in a month's export and a year's, on the
// station's clock and on a fixed one, and in the window's save; two
// harbours' waters at one minute do not share one.
TEST(TideCalendar, UidsAreTheSameInEveryExport) {
    const TScopedZone zone("America/New_York");
    // Start and summary together name a water without its UID, so the exports can be matched by
    // them and the UIDs compared.
    const auto uids = [](const QStringList& arguments) {
        std::map<std::string, std::string> byStart; // DTSTART + summary to UID
        for (const TProperties& event : ReadCalendar(Tides(arguments)).Events) {
            byStart[event.at("DTSTART") + event.at("SUMMARY")] = event.at("UID");
        }
        return byStart;
    };
    const QStringList station = {"--station", "jma/KG", "--format", "ics"};
    const auto month = uids(station + QStringList{"--month", "2026-02"});
    const auto year = uids(station + QStringList{"--year", "2026"});
    // +09:00 is the station's own offset, so the month covers the same span and the whole map has
    // to be equal. The year holds more waters and --days adds other events, so for these the loop
    // looks up each of the month's waters instead.
    const auto fixed = uids(station + QStringList{"--month", "2026-02", "--utc-offset", "+09:00"});
    const auto days = uids(station + QStringList{"--month", "2026-02", "--days"});
    ASSERT_GT(month.size(), 100u);
    EXPECT_EQ(fixed, month);
    for (const auto& [start, uid] : month) {
        ASSERT_EQ(year.count(start), 1u) << start;
        EXPECT_EQ(year.at(start), uid);
        ASSERT_EQ(days.count(start), 1u) << start;
        EXPECT_EQ(days.at(start), uid);
    }
    // Two runs give the same text to the last octet, so nothing in it may depend on the moment of
    // writing.
    EXPECT_EQ(Tides(station + QStringList{"--month", "2026-02"}),
              Tides(station + QStringList{"--month", "2026-02"}));
}

// A half minute goes to the later minute: 21:45:29 stays 2145 and 21:45:30 becomes 2146. The same
// holds before 1970, where -30 is 23:59:30 and becomes midnight while -31 stays at 2359, so the
// rounding must not turn towards zero for negative times.
TEST(TideCalendar, UidRoundsToTheNearestUtcMinute) {
    const struct {
        std::int64_t Time;
        TTideEventKind Kind;
        const char* Uid;
    } cases[] = {
        {1767303929, TTideEventKind::HighWater, "20260101T2145Z-high-"},
        {1767303930, TTideEventKind::HighWater, "20260101T2146Z-high-"},
        {1767303900, TTideEventKind::LowWater, "20260101T2145Z-low-"},
        {-30, TTideEventKind::Sunrise, "19700101T0000Z-sunrise-"},
        {-31, TTideEventKind::Sunset, "19691231T2359Z-sunset-"},
        {1767303900, TTideEventKind::MorningMazumeEnd, "20260101T2145Z-morning-mazume-end-"},
    };
    for (const auto& c : cases) {
        const std::string uid = TideEventUid("jma/KG", c.Kind, c.Time);
        EXPECT_TRUE(uid.starts_with(c.Uid)) << uid;
        EXPECT_TRUE(uid.ends_with("@tidora")) << uid;
        // Neither the slash nor the capitals of jma/KG are among these characters, so the station
        // cannot stand in the UID as it is written.
        EXPECT_EQ(uid.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzTZ-@"),
                  std::string::npos)
            << uid;
    }
    // Kind and time are equal here, so the station alone has to make the difference.
    EXPECT_NE(TideEventUid("jma/KG", TTideEventKind::HighWater, 0),
              TideEventUid("jma/TK", TTideEventKind::HighWater, 0));
}

} // namespace
