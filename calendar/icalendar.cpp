#include "icalendar.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::size_t kMaxLineOctets = 75;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string Degrees(double degrees) {
    // Six places tell points 11 cm apart; a zero that rounds from below is
    // written without its sign.
    const double rounded = std::round(degrees * 1e6) / 1e6;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                      std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string IcsText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
                out += '?';
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string IcsLine(std::string_view line) {
    std::string out;
    out.reserve(line.size() + line.size() / 60 * 3 + 2);
    // The first line holds 75 octets, each further one a space and 74.
    std::size_t room = kMaxLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && IsContinuationByte(line[cut])) {
            --cut;
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kMaxLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string IcsUtcTime(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds instant{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss<std::chrono::seconds> time(instant - day);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02u%02uT%02d%02d%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return buffer;
}

std::string IcsGeo(double latitude, double longitude) {
    return Degrees(latitude) + ';' + Degrees(longitude);
}

std::string IcsCalendar(std::string_view productId, const std::vector<TIcsEvent>& events) {
    std::string out = IcsLine("BEGIN:VCALENDAR");
    out += IcsLine("VERSION:2.0");
    out += IcsLine("PRODID:" + std::string(productId));
    out += IcsLine("CALSCALE:GREGORIAN");
    for (const TIcsEvent& event : events) {
        const std::string start = IcsUtcTime(event.Start);
        out += IcsLine("BEGIN:VEVENT");
        out += IcsLine("UID:" + IcsText(event.Uid));
        out += IcsLine("DTSTAMP:" + start);
        out += IcsLine("DTSTART:" + start);
        out += IcsLine("DURATION:PT0S");
        out += IcsLine("SUMMARY:" + IcsText(event.Summary));
        if (!event.Location.empty()) {
            out += IcsLine("LOCATION:" + IcsText(event.Location));
        }
        if (event.Geo) {
            out += IcsLine("GEO:" + *event.Geo);
        }
        out += IcsLine("TRANSP:TRANSPARENT");
        out += IcsLine("END:VEVENT");
    }
    out += IcsLine("END:VCALENDAR");
    return out;
}
