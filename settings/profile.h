// Profile files: the INI text layer. It works on the bytes of a file and
// never touches the disk (profile_file.h holds the file access).
//
// Rules of the text:
// - Lines end in LF, CR LF or a lone CR; the line end is not part of the
//   line.
// - A UTF-8 byte order mark at the start of the file is ignored for reading
//   and kept as it is on writing.
// - Blanks are spaces and tabs.
// - A line whose first non-blank character is ';' or '#' is a comment. It
//   never matches a section or a key and is always kept.
// - A line whose first non-blank character is '[' and which holds a ']' is a
//   section header; the name is the text between them with blanks trimmed,
//   and anything after the ']' is ignored. A '[' line without ']' is an
//   ordinary line.
// - Any other line holding '=' is a key line: the key is the text before the
//   first '=', the value the text after it, each with blanks trimmed. Key
//   lines before the first section header belong to no section.
// - Section and key names compare without regard to ASCII letter case; other
//   bytes compare exactly.
// - When a section name occurs more than once, only its first occurrence is
//   looked at and written to; within it the first line of a key wins.
// - A value enclosed in one pair of matching double or single quotes is read
//   without them (blanks inside the quotes stay). The widget's own keys
//   ([Options]) are then cut to ProfileValueMaxLength bytes, the room a
//   2048-character buffer leaves; other readers may ask for longer values
//   (the tide window's keys are read whole, up to the file's own limit), so
//   that what they write reads back.
//
// Rules of writing a key:
// - The key's first line in its section is replaced by "key=value" in the
//   writer's spelling of the key; a missing key is added after the last key
//   line of the section, or straight after its header when it has none; a
//   missing section is added at the end of the file with its header; a
//   missing file is created.
// - Every other line stays byte for byte as it was. A last line without a
//   line end gets one when a line is added after it.
// - New line ends follow the file's first line end (CR LF, LF or CR); a file
//   without any line end gets LF.
// - A value with blanks at either end, or enclosed in a pair of matching
//   quotes, is written inside double quotes, so that it reads back unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// The longest value a lookup returns unless asked for more, in bytes.
inline constexpr std::size_t ProfileValueMaxLength = 2047;

// Raised when a profile file cannot be written. The message is
// "<path> に書き込めません" (UTF-8) with the path as given to the writer.
class EIniFileException : public std::runtime_error {
public:
    explicit EIniFileException(const std::string& path);
};

// --- Text layer -------------------------------------------------------------

// The value of `key` in `section` of the file text `text`, cut to
// `maxLength` bytes; empty when the section or the key is missing.
std::string ProfileTextValue(std::string_view text, std::string_view section, std::string_view key,
                             std::size_t maxLength = ProfileValueMaxLength);

// Whether the names and the value can be written so that they read back:
// names are non-empty, without blanks at either end and without line breaks;
// a section name holds no ']'; a key name holds no '=' and does not begin
// with ';', '#' or '['; a value holds no line break.
bool IsWritableProfileEntry(std::string_view section, std::string_view key, std::string_view value);

// Throws std::invalid_argument when IsWritableProfileEntry is false.
void RequireWritableProfileEntry(std::string_view section, std::string_view key,
                                 std::string_view value);

// `text` with `key` in `section` set to `value`. Throws std::invalid_argument
// when IsWritableProfileEntry is false.
std::string ProfileTextWithValue(std::string_view text, std::string_view section,
                                 std::string_view key, std::string_view value);

// One key to set: section, key and value.
struct TProfileEntry {
    std::string Section;
    std::string Key;
    std::string Value;
};

// `text` with every entry set, in their order: the same bytes as setting
// them one by one with ProfileTextWithValue. Throws std::invalid_argument,
// before anything is set, when one of them is not writable.
std::string ProfileTextWithValues(std::string_view text, std::span<const TProfileEntry> entries);

// Whether the text starts with a UTF-16 byte order mark (either byte order).
// Such a file is no INI text this layer can read or edit.
bool IsUtf16Text(std::string_view text);

// --- Numbers ----------------------------------------------------------------

// A profile value read as a 32-bit signed integer. Accepted are: leading
// spaces, an optional '+' or '-' and decimal digits whose value lies in the
// 32-bit signed range; or leading spaces, one of "$", "x", "X", "0x", "0X"
// and hexadecimal digits (either case) whose value fits in 32 bits, a set
// top bit giving the negative number with the same bits. No sign before a
// hexadecimal number and nothing after the digits. Anything else is nullopt.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);
