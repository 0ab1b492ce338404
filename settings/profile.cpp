// The text layer and the number parser of profile files. Nothing here touches
// the disk or the operating system; profile_file.cpp holds the file access.
#include "profile.h"

namespace {

// --- Text layer -------------------------------------------------------------

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text, not a copy. The empty checks keep front() and
// back() valid when the text is nothing but blanks.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Only A to Z change, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
// through untouched.
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

bool IsQuotedPair(std::string_view s) {
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing one.
    return s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front();
}

enum class LineKind { Other, Section, Key };

// One line as offsets into the whole text, so that an edit can copy everything around it
// unchanged. Name and Value are views into that same text, which must outlive the line.
struct TLine {
    std::size_t Begin = 0;      // offset of the line's first byte
    std::size_t ContentEnd = 0; // offset of its line end, or of the text's end
    std::size_t End = 0;        // offset just past its line end
    LineKind Kind = LineKind::Other;
    std::string_view Name;  // section or key name, trimmed
    std::string_view Value; // key value, trimmed, quotes not yet removed

    bool HasLineEnd() const { return End > ContentEnd; }
};

// Fills in Kind, Name and Value, and relies on `line` being freshly reset: each early return
// leaves it as Other. The '[' test comes before the '=' test, so "[a=b" without a ']' is not taken
// for a key.
void Classify(std::string_view content, TLine& line) {
    const std::string_view t = TrimBlanks(content);
    if (t.empty() || t.front() == ';' || t.front() == '#') {
        return;
    }
    if (t.front() == '[') {
        const std::size_t close = t.find(']');
        if (close != std::string_view::npos) {
            line.Kind = LineKind::Section;
            // For "[ Options ] x" the ']' is at 10, so the nine characters from 1 on are taken and
            // trimmed to "Options".
            line.Name = TrimBlanks(t.substr(1, close - 1));
        }
        return;
    }
    const std::size_t eq = t.find('=');
    if (eq != std::string_view::npos) {
        line.Kind = LineKind::Key;
        // Splitting at the first '=' lets a value hold more of them: "a = b=c" gives the name "a"
        // and the value "b=c".
        line.Name = TrimBlanks(t.substr(0, eq));
        line.Value = TrimBlanks(t.substr(eq + 1));
    }
}

// The lines of a text one at a time, so that a lookup or an edit holds no
// more than the text itself whatever the number of its lines.
class TLineReader {
public:
    // Starting past the byte order mark lets a header on the first line be recognised. Offsets
    // still count from the start of the text, so an edit that copies the text before a line keeps
    // the mark.
    explicit TLineReader(std::string_view text)
        : Text(text), Pos(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0) {}

    bool Next(TLine& line) {
        if (Pos >= Text.size()) {
            return false;
        }
        line = TLine{};
        line.Begin = Pos;
        const std::size_t eol = Text.find_first_of("\r\n", Pos);
        if (eol == std::string_view::npos) {
            // Equal offsets are what makes HasLineEnd false for a last line without a line end.
            line.ContentEnd = line.End = Text.size();
        } else {
            line.ContentEnd = eol;
            // CR LF must count as one line end, or an empty line would appear between the two
            // bytes. In "a\r\nb" the line's End is 3, in "a\rb" it is 2.
            const bool crLf = Text[eol] == '\r' && eol + 1 < Text.size() && Text[eol + 1] == '\n';
            line.End = eol + (crLf ? 2 : 1);
        }
        Classify(Text.substr(line.Begin, line.ContentEnd - line.Begin), line);
        Pos = line.End;
        return true;
    }

private:
    std::string_view Text;
    std::size_t Pos;
};

// Where a key stands in the first occurrence of its section.
struct TKeyPlace {
    std::optional<TLine> Section; // the section's header line
    std::optional<TLine> Key;     // the key's first line
    TLine InsertAfter;            // last key line of the section, or its header
};

// Scans the text once and gathers what a lookup or an edit needs. Without a Section in the result,
// Key is unset and InsertAfter has no meaning.
TKeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    TKeyPlace place;
    TLineReader reader(text);
    TLine line;
    while (reader.Next(line)) {
        if (line.Kind == LineKind::Section) {
            if (place.Section) {
                // Any later header ends the section, even one with the same name; this is what
                // limits lookups and edits to the first occurrence.
                break;
            }
            if (SameName(line.Name, section)) {
                place.Section = line;
                place.InsertAfter = line;
            }
        } else if (line.Kind == LineKind::Key && place.Section) {
            // Comments and empty lines do not move this place, so a new key goes above the empty
            // lines that separate the section from the next one.
            place.InsertAfter = line;
            if (!place.Key && SameName(line.Name, key)) {
                place.Key = line;
            }
        }
    }
    return place;
}

// The file's first line end; LF for a file without one.
std::string_view LineEndOf(std::string_view text) {
    const std::size_t eol = text.find_first_of("\r\n");
    if (eol == std::string_view::npos || text[eol] == '\n') {
        return "\n";
    }
    return eol + 1 < text.size() && text[eol + 1] == '\n' ? "\r\n" : "\r";
}

// The value 'a' with its single quotes is written as "'a'": the reader removes just the outer
// pair, so the inner one survives. A single quote character is no pair and stays bare.
std::string EncodedValue(std::string_view value) {
    const bool needsQuotes =
        !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuotedPair(value));
    if (needsQuotes) {
        return '"' + std::string(value) + '"';
    }
    return std::string(value);
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool IsPlainName(std::string_view name) {
    // The reader trims names, so one with a blank at either end could never be matched again after
    // writing.
    return !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) && !HasLineBreak(name);
}

} // namespace

EIniFileException::EIniFileException(const std::string& path)
    : std::runtime_error(path + " に書き込めません") {}

std::string ProfileTextValue(std::string_view text, std::string_view section, std::string_view key,
                             std::size_t maxLength) {
    const TKeyPlace place = FindKey(text, section, key);
    if (!place.Key) {
        return {};
    }
    std::string_view value = place.Key->Value;
    // Quotes are removed before the cut, so with a limit of 3 the stored value "abcd" in quotes
    // gives abc, with no quote counted against the limit.
    if (IsQuotedPair(value)) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, maxLength));
}

bool IsUtf16Text(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

bool IsWritableProfileEntry(std::string_view section, std::string_view key,
                            std::string_view value) {
    // IsPlainName(key) has to come before the key.front() tests, as it rules out an empty key.
    return IsPlainName(section) && section.find(']') == std::string_view::npos &&
           IsPlainName(key) && key.find('=') == std::string_view::npos && key.front() != ';' &&
           key.front() != '#' && key.front() != '[' && !HasLineBreak(value);
}

void RequireWritableProfileEntry(std::string_view section, std::string_view key,
                                 std::string_view value) {
    if (!IsWritableProfileEntry(section, key, value)) {
        throw std::invalid_argument("profile entry cannot be written: [" + std::string(section) +
                                    "] " + std::string(key));
    }
}

std::string ProfileTextWithValue(std::string_view text, std::string_view section,
                                 std::string_view key, std::string_view value) {
    RequireWritableProfileEntry(section, key, value);
    const std::string_view lineEnd = LineEndOf(text);
    const std::string keyLine = std::string(key) + "=" + EncodedValue(value);
    const TKeyPlace place = FindKey(text, section, key);

    std::string result;
    // The 8 extra bytes cover the most that the last branch adds: two brackets and three line ends
    // of up to two bytes each.
    result.reserve(text.size() + keyLine.size() + section.size() + 8);
    if (place.Key) {
        // The old line's own line end is kept, so a last line stays without one.
        result.append(text.substr(0, place.Key->Begin));
        result.append(keyLine);
        result.append(text.substr(place.Key->ContentEnd));
        return result;
    }
    if (place.Section) {
        const TLine& after = place.InsertAfter;
        // Adding y=2 to "[A]\nx=1" first completes the old last line and then gives
        // "[A]\nx=1\ny=2\n".
        result.append(text.substr(0, after.End));
        if (!after.HasLineEnd()) {
            result.append(lineEnd);
        }
        result.append(keyLine);
        result.append(lineEnd);
        result.append(text.substr(after.End));
        return result;
    }
    result.append(text);
    // A text that is empty or only a byte order mark gets no line end first, so the header does
    // not end up below an empty line.
    const bool hasContent =
        text.size() > (text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    if (hasContent && !text.ends_with('\n') && !text.ends_with('\r')) {
        result.append(lineEnd);
    }
    result.append("[").append(section).append("]").append(lineEnd);
    result.append(keyLine).append(lineEnd);
    return result;
}

std::string ProfileTextWithValues(std::string_view text, std::span<const TProfileEntry> entries) {
    for (const TProfileEntry& entry : entries) {
        RequireWritableProfileEntry(entry.Section, entry.Key, entry.Value);
    }
    std::string result(text);
    for (const TProfileEntry& entry : entries) {
        // Each entry is applied to the result of the one before, so a later entry finds sections
        // and keys added earlier, and of two entries for the same key the last one stays.
        result = ProfileTextWithValue(result, entry.Section, entry.Key, entry.Value);
    }
    return result;
}

std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
    std::size_t i = 0;
    // Only spaces are skipped: a tab kept inside a quoted value makes the text no integer.
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    const std::string_view rest = text.substr(i);
    std::size_t hexStart = 0;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        hexStart = 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hexStart = 2;
    }
    if (hexStart > 0) {
        const std::string_view digits = rest.substr(hexStart);
        if (digits.empty()) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (const char c : digits) {
            int digit;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return std::nullopt;
            }
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // Testing after each digit keeps the value within 32 bits before the next
            // multiplication, so the 64-bit sum cannot overflow however many digits follow.
            if (value > 0xFFFFFFFFu) {
                return std::nullopt;
            }
        }
        // Going through the unsigned type keeps the bits: "$FFFFFFFE" is 4294967294 and becomes
        // -2.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    std::string_view digits = rest;
    if (digits.starts_with('+') || digits.starts_with('-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    // The negative side reaches one further, 2147483648 against 2147483647, so "-2147483648" is
    // accepted. The widening comes before the minus because negating INT32_MIN does not fit in 32
    // bits.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}
