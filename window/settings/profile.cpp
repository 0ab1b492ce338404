// The text layer and the number parser of profile files. Nothing here touches
// the disk or the operating system; profile_file.cpp holds the file access.
#include "profile.h"

#include <vector>

namespace {

// --- Text layer -------------------------------------------------------------

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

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
    return s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front();
}

enum class LineKind { Other, Section, Key };

struct TLine {
    std::size_t End; // offset just past the line's line end
    bool HasLineEnd; // false only for a last line without LF
    LineKind Kind;
    std::string_view Name;  // section or key name, trimmed
    std::string_view Value; // key value, trimmed, quotes not yet removed
};

TLine ClassifyLine(std::string_view content) {
    TLine line{0, false, LineKind::Other, {}, {}};
    const std::string_view t = TrimBlanks(content);
    if (t.empty() || t.front() == ';' || t.front() == '#') {
        return line;
    }
    if (t.front() == '[') {
        const std::size_t close = t.find(']');
        if (close != std::string_view::npos) {
            line.Kind = LineKind::Section;
            line.Name = TrimBlanks(t.substr(1, close - 1));
        }
        return line;
    }
    const std::size_t eq = t.find('=');
    if (eq != std::string_view::npos) {
        line.Kind = LineKind::Key;
        line.Name = TrimBlanks(t.substr(0, eq));
        line.Value = TrimBlanks(t.substr(eq + 1));
    }
    return line;
}

std::vector<TLine> SplitLines(std::string_view text) {
    std::vector<TLine> lines;
    std::size_t begin = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t lf = text.find('\n', lineStart);
        const bool hasLineEnd = lf != std::string_view::npos;
        std::size_t contentEnd = hasLineEnd ? lf : text.size();
        if (hasLineEnd && contentEnd > begin && text[contentEnd - 1] == '\r') {
            --contentEnd;
        }
        TLine line = ClassifyLine(text.substr(begin, contentEnd - begin));
        line.End = hasLineEnd ? lf + 1 : text.size();
        line.HasLineEnd = hasLineEnd;
        lines.push_back(line);
        lineStart = line.End;
        begin = lineStart;
    }
    return lines;
}

// Where a key stands in the first occurrence of its section.
struct TKeyPlace {
    std::optional<std::size_t> Section; // index of the section's header line
    std::optional<std::size_t> Key;     // index of the key's first line
    std::size_t InsertAfter = 0;        // last key line of the section, or its header
};

TKeyPlace FindKey(const std::vector<TLine>& lines, std::string_view section, std::string_view key) {
    TKeyPlace place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TLine& line = lines[i];
        if (line.Kind == LineKind::Section) {
            if (place.Section) {
                break;
            }
            if (SameName(line.Name, section)) {
                place.Section = i;
                place.InsertAfter = i;
            }
        } else if (line.Kind == LineKind::Key && place.Section) {
            place.InsertAfter = i;
            if (!place.Key && SameName(line.Name, key)) {
                place.Key = i;
            }
        }
    }
    return place;
}

std::string_view LineEndOf(std::string_view text) {
    const std::size_t lf = text.find('\n');
    if (lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r') {
        return "\r\n";
    }
    return "\n";
}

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
    return !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) && !HasLineBreak(name);
}

} // namespace

EIniFileException::EIniFileException(const std::string& path)
    : std::runtime_error(path + " に書き込めません") {}

std::string ProfileTextValue(std::string_view text, std::string_view section,
                             std::string_view key) {
    const std::vector<TLine> lines = SplitLines(text);
    const TKeyPlace place = FindKey(lines, section, key);
    if (!place.Key) {
        return {};
    }
    std::string_view value = lines[*place.Key].Value;
    if (IsQuotedPair(value)) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, ProfileValueMaxLength));
}

bool IsWritableProfileEntry(std::string_view section, std::string_view key,
                            std::string_view value) {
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
    const std::vector<TLine> lines = SplitLines(text);
    const TKeyPlace place = FindKey(lines, section, key);

    std::string result;
    result.reserve(text.size() + keyLine.size() + section.size() + 8);
    if (place.Key) {
        const std::size_t i = *place.Key;
        const std::size_t begin = i == 0 ? 0 : lines[i - 1].End;
        const TLine& line = lines[i];
        // The old line's own line end is kept, so a last line stays without one.
        std::size_t contentEnd = line.End;
        if (line.HasLineEnd) {
            contentEnd =
                (line.End >= begin + 2 && text[line.End - 2] == '\r') ? line.End - 2 : line.End - 1;
        }
        result.append(text.substr(0, begin));
        result.append(keyLine);
        result.append(text.substr(contentEnd));
        return result;
    }
    if (place.Section) {
        const TLine& after = lines[place.InsertAfter];
        result.append(text.substr(0, after.End));
        if (!after.HasLineEnd) {
            result.append(lineEnd);
        }
        result.append(keyLine);
        result.append(lineEnd);
        result.append(text.substr(after.End));
        return result;
    }
    result.append(text);
    if (!text.empty() && !text.ends_with('\n')) {
        result.append(lineEnd);
    }
    result.append("[").append(section).append("]").append(lineEnd);
    result.append(keyLine).append(lineEnd);
    return result;
}

std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
    std::size_t i = 0;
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
            if (value > 0xFFFFFFFFu) {
                return std::nullopt;
            }
        }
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
