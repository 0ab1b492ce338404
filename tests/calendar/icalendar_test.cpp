// The iCalendar writer's pieces: TEXT escaping, folding at 75 octets
// without cutting a UTF-8 sequence, UTC date-times and the calendar's frame.
#include <gtest/gtest.h>

#include <string>

#include "icalendar.h"

namespace {

// Backslash, comma and semicolon get a backslash before them, and a break of whatever form becomes
// a backslash and an n. Control characters turn into a question mark, except the tab, which stays;
// UTF-8 octets pass unchanged. In the row of the three specials, 3 characters become 6.
TEST(IcsText, EscapesWhatTextMayNotHoldAsIs) {
    const struct {
        const char* Text;
        const char* Escaped;
    } cases[] = {
        {"Kagoshima", "Kagoshima"},
        {"満潮 246cm", "満潮 246cm"},
        {"a\\b", "a\\\\b"},
        {"Seattle, WA", "Seattle\\, WA"},
        {"a;b", "a\\;b"},
        {"line\nbreak", "line\\nbreak"},
        {"line\r\nbreak", "line\\nbreak"}, // one break, not two
        {"line\rbreak", "line\\nbreak"},
        {"\\,;", "\\\\\\,\\;"},
        {"tab\there", "tab\there"},
        {"esc\x1b[31m", "esc?[31m"},
        {"del\x7f", "del?"},
        {":\"", ":\""}, // colon and quote are plain in a value
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IcsText(c.Text), c.Escaped) << c.Text;
    }
}

// Every physical line of a folded one: at most 75 octets without its CRLF,
// each after the first begun with one space.
void ExpectFoldedWell(const std::string& folded, const std::string& line) {
    std::string joined;
    std::size_t at = 0;
    bool first = true;
    while (at < folded.size()) {
        const std::size_t end = folded.find("\r\n", at);
        // A missing CRLF has to end the walk here: with end at npos, end + 2 would wrap round to 1
        // and the loop would start over near the front of the text.
        ASSERT_NE(end, std::string::npos) << "every line ends with CRLF";
        std::string physical = folded.substr(at, end - at);
        // Measured before the leading space is taken off, as that space counts towards the 75
        // octets.
        EXPECT_LE(physical.size(), 75u) << physical;
        if (!first) {
            ASSERT_FALSE(physical.empty());
            EXPECT_EQ(physical[0], ' ');
            physical.erase(0, 1);
            ASSERT_FALSE(physical.empty()) << "a continuation carries something";
            // In UTF-8 the octets inside a character have 10 as their top two bits, so a masked
            // value of 0x80 would mean that the cut fell within one.
            EXPECT_NE(static_cast<unsigned char>(physical[0]) & 0xC0, 0x80)
                << "a line begins on a character, not inside one";
        }
        joined += physical;
        first = false;
        at = end + 2;
    }
    EXPECT_EQ(joined, line) << "unfolding gives the line back";
}

TEST(IcsLine, FoldsAt75OctetsWithoutCuttingACharacter) {
    const std::string kanji = "満";               // 3 octets
    const std::string emoji = "\xF0\x9F\x8C\x8A"; // 4 octets
    // The first line holds 75 octets, a later one 74 beside its space: 149 octets fit in two
    // lines, 150 need three. The kanji row has 122 octets, 74 in the first line and 48 in the
    // second. The last but one holds 60 characters of four octets, which are laid out as 18, 18,
    // 18 and 6.
    const struct {
        const char* Name;
        std::string Line;
        std::size_t Lines;
    } cases[] = {
        {"short", "SUMMARY:満潮 246cm", 1},
        {"75 octets", std::string(75, 'a'), 1},
        {"76 octets", std::string(76, 'a'), 2},
        {"75 then 74", std::string(75 + 74, 'a'), 2},
        {"75 then 75", std::string(75 + 75, 'a'), 3},
        {"kanji across the 75th octet",
         "S:" +
             [&] {
                 std::string s;
                 for (int i = 0; i < 40; ++i) {
                     s += kanji;
                 }
                 return s;
             }(),
         2},
        {"four-octet characters",
         "X:" +
             [&] {
                 std::string s;
                 for (int i = 0; i < 60; ++i) {
                     s += emoji;
                 }
                 return s;
             }(),
         4},
        {"empty", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string folded = IcsLine(c.Line);
        ExpectFoldedWell(folded, c.Line);
        // The number of lines is checked apart from their form, since a folder that cuts earlier
        // than it needs to would still pass ExpectFoldedWell.
        std::size_t lines = 0;
        for (std::size_t at = folded.find("\r\n"); at != std::string::npos;
             at = folded.find("\r\n", at + 2)) {
            ++lines;
        }
        EXPECT_EQ(lines, c.Lines);
    }
    // A kanji whose octets would straddle the cut goes whole to the next
    // line: 2 + 24 kanji fill 74 octets, the 25th does not fit.
    std::string line = "S:";
    for (int i = 0; i < 30; ++i) {
        line += kanji;
    }
    EXPECT_EQ(IcsLine(line).substr(0, 76), line.substr(0, 74) + "\r\n");
}

// The times before 1970 need division that rounds down: -1 is the last second of the day before,
// not a second of day 0. The other rows take in the leap day of 2000 and the first and last years
// of four digits.
TEST(IcsUtcTime, WritesTheProlepticGregorianDateAndTimeInUtc) {
    const struct {
        std::int64_t Seconds;
        const char* Text;
    } cases[] = {
        {0, "19700101T000000Z"},
        {-1, "19691231T235959Z"},
        {1767303900, "20260101T214500Z"},
        {951782400, "20000229T000000Z"},
        {-2208988800, "19000101T000000Z"},
        {-62135596800, "00010101T000000Z"},
        {253402300799, "99991231T235959Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IcsUtcTime(c.Seconds), c.Text) << c.Seconds;
    }
}

// Latitude comes first, then longitude. A value such as -0.0000001 rounds to zero and must lose
// its minus sign as well, while -33.8599999 rounds to -33.860000 and keeps it.
TEST(IcsGeo, SixPlacesAndNoNegativeZero) {
    EXPECT_EQ(IcsGeo(31.6, 130.566667), "31.600000;130.566667");
    EXPECT_EQ(IcsGeo(37.8063, -122.4659), "37.806300;-122.465900");
    EXPECT_EQ(IcsGeo(-0.0000001, 0.0000004), "0.000000;0.000000");
    EXPECT_EQ(IcsGeo(-33.8599999, 151.2), "-33.860000;151.200000");
}

TEST(IcsCalendar, FramesZeroLengthTransparentEvents) {
    // DTSTAMP repeats DTSTART instead of giving the time of writing, so the same events give the
    // same text. The comma in the location is escaped but the semicolon in GEO is not, as there it
    // parts two numbers. The second event's empty location and absent position leave out their
    // lines altogether.
    const std::string text =
        IcsCalendar("-//Test//Test//EN",
                    {{"u1@test", 1767303900, "満潮 246cm", "Port, Town", "31.600000;130.566667"},
                     {"u2@test", 1767325800, "干潮 109cm", "", std::nullopt}});
    EXPECT_EQ(text, "BEGIN:VCALENDAR\r\n"
                    "VERSION:2.0\r\n"
                    "PRODID:-//Test//Test//EN\r\n"
                    "CALSCALE:GREGORIAN\r\n"
                    "BEGIN:VEVENT\r\n"
                    "UID:u1@test\r\n"
                    "DTSTAMP:20260101T214500Z\r\n"
                    "DTSTART:20260101T214500Z\r\n"
                    "DURATION:PT0S\r\n"
                    "SUMMARY:満潮 246cm\r\n"
                    "LOCATION:Port\\, Town\r\n"
                    "GEO:31.600000;130.566667\r\n"
                    "TRANSP:TRANSPARENT\r\n"
                    "END:VEVENT\r\n"
                    "BEGIN:VEVENT\r\n"
                    "UID:u2@test\r\n"
                    "DTSTAMP:20260102T035000Z\r\n"
                    "DTSTART:20260102T035000Z\r\n"
                    "DURATION:PT0S\r\n"
                    "SUMMARY:干潮 109cm\r\n"
                    "TRANSP:TRANSPARENT\r\n"
                    "END:VEVENT\r\n"
                    "END:VCALENDAR\r\n");
    // No events still gives a whole calendar, with its head and its end.
    EXPECT_EQ(IcsCalendar("-//Test//Test//EN", {}),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n"
              "CALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n");
}

} // namespace
