// libFuzzer target for the profile text layer.
//
// Input: section, key and value, each ended by a NUL byte, then the file
// text. Fields that are missing take "Options", "Top" and "150". Every lookup
// must stay within the value buffer, a written value must read back, writing
// it again must change nothing, and every parsed integer must survive being
// written in decimal.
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

    if (IsWritableProfileEntry(section, key, value)) {
        const std::string edited = ProfileTextWithValue(text, section, key, value);
        Require(ProfileTextValue(edited, section, key) == value.substr(0, ProfileValueMaxLength));
        Require(ProfileTextWithValue(edited, section, key, value) == edited);
    }
    return 0;
}
