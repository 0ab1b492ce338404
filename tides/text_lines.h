// The text files the tide tools read (constants files, records of heights)
// are read a line at a time; these are the rules they share.
#pragma once

#include <string_view>

namespace tides {

// The line without the blanks and tabs around it, nor the carriage return
// of a CR LF line end.
inline std::string_view trimmedLine(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace tides
