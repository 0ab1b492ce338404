// Writing iCalendar (RFC 5545) text: content lines folded at 75 octets and
// ended by CRLF, TEXT values escaped, instants as UTC date-times, and a
// calendar of zero-length events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A TEXT value: backslash, semicolon and comma escaped with a backslash, a
// line break (LF, CR or CRLF) as \n, other control characters but the tab,
// which a TEXT value may not hold, as '?'.
std::string IcsText(std::string_view text);

// A content line as it is written: at most 75 octets a line, each further
// line begun with a space, none cut inside a UTF-8 sequence, every line
// ended by CRLF.
std::string IcsLine(std::string_view line);

// An instant (seconds since 1970 UTC) as a UTC date-time: 20260101T204500Z.
std::string IcsUtcTime(std::int64_t seconds);

// A point as GEO holds it: latitude;longitude in degrees to 6 places.
std::string IcsGeo(double latitude, double longitude);

// An event that takes no time: DTSTART with DURATION:PT0S. (DTSTART alone
// means the same in RFC 5545, but calendar programs give such an event an
// hour of their own; a DTEND equal to DTSTART the RFC does not allow.)
// Texts are plain; they are escaped when written.
struct TIcsEvent {
    std::string Uid;
    std::int64_t Start = 0; // seconds since 1970 UTC
    std::string Summary;
    std::string Location;
    std::optional<std::string> Geo; // IcsGeo's text; none without a position
};

// A whole VCALENDAR: VERSION, PRODID and CALSCALE, then one VEVENT per event,
// transparent (it keeps no time busy). Each event's DTSTAMP is its start: an
// export is the same bytes whenever it is made, and an event the same in
// every export that holds it.
std::string IcsCalendar(std::string_view productId, const std::vector<TIcsEvent>& events);
