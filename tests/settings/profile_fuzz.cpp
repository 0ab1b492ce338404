// libFuzzer target for the profile text layer.
//
// Input: section, key and value, each ended by a NUL byte, then the file
// text. Fields that are missing take "Options", "Top" and "150". Every lookup
// must stay within the value buffer, a written value must read back, writing
// it again must change nothing, and every parsed integer must survive being
// written in decimal.
//
// Line ends and encodings: the same text with its LF line ends turned into
// CR LF or lone CR must read the same values and take the same edit, with
// the new lines in its own line end; a UTF-8 byte order mark before the text
// changes no lookup and stays in front of the edited text; the text in UTF-16
// with its byte order mark is recognised as such.
#include "profile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckInteger(std::string_view text) {
    if (const auto value = ParseProfileInteger(text)) {
        Require(ParseProfileInteger(std::to_string(*value)) == value);
    }
}

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string result;
    for (const char c : text) {
        if (c == '\n') {
            result.append(lineEnd);
        } else {
            result.push_back(c);
        }
    }
    return result;
}

// The same lookups and edits whatever the line ends, for a text whose line
// ends are all LF.
void CheckLineEnds(std::string_view text, std::string_view section, std::string_view key,
                   std::string_view value, bool writable) {
    if (text.find('\r') != std::string_view::npos || text.find('\n') == std::string_view::npos) {
        return;
    }
    const std::string found = ProfileTextValue(text, section, key);
    const std::string edited = writable ? ProfileTextWithValue(text, section, key, value) : "";
    for (const std::string_view lineEnd : {std::string_view("\r\n"), std::string_view("\r")}) {
        const std::string other = WithLineEnds(text, lineEnd);
        Require(ProfileTextValue(other, section, key) == found);
        if (writable) {
            Require(ProfileTextWithValue(other, section, key, value) ==
                    WithLineEnds(edited, lineEnd));
        }
    }
}

void CheckEncodings(std::string_view text, std::string_view section, std::string_view key,
                    std::string_view value, bool writable) {
    if (!text.starts_with(Utf8Bom)) {
        const std::string marked = std::string(Utf8Bom) + std::string(text);
        Require(!IsUtf16Text(marked));
        Require(ProfileTextValue(marked, section, key) == ProfileTextValue(text, section, key));
        if (writable) {
            Require(ProfileTextWithValue(marked, section, key, value) ==
                    std::string(Utf8Bom) + ProfileTextWithValue(text, section, key, value));
        }
    }
    std::string little = "\xFF\xFE";
    std::string big = "\xFE\xFF";
    for (const char c : text) {
        little.append({c, '\0'});
        big.append({'\0', c});
    }
    Require(IsUtf16Text(little) && IsUtf16Text(big));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view fields[3] = {"Options", "Top", "150"};
    for (std::string_view& field : fields) {
        const std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos) {
            break;
        }
        field = input.substr(0, nul);
        input.remove_prefix(nul + 1);
    }
    const std::string_view section = fields[0];
    const std::string_view key = fields[1];
    const std::string_view value = fields[2];
    const std::string_view text = input;

    const std::string found = ProfileTextValue(text, section, key);
    Require(found.size() <= ProfileValueMaxLength);
    CheckInteger(found);
    CheckInteger(value);

    const bool writable = IsWritableProfileEntry(section, key, value);
    if (writable) {
        const std::string edited = ProfileTextWithValue(text, section, key, value);
        Require(ProfileTextValue(edited, section, key) == value.substr(0, ProfileValueMaxLength));
        Require(ProfileTextWithValue(edited, section, key, value) == edited);
    }
    CheckLineEnds(text, section, key, value, writable);
    CheckEncodings(text, section, key, value, writable);
    return 0;
}
