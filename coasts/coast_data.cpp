/*
 * Decodes a compact binary form of land outlines into levels of rings in degrees. parseCoasts
 * walks the bytes once with a Reader, checks the header and has readLevel read each level: its
 * grid, then its rings as steps from point to point. Values out of range, missing bytes and bytes
 * left over throw, so a caller gets a complete result or none. builtInCoasts parses the embedded
 * bytes once and shares the result, and builtInCoastsRead tells whether that has happened without
 * starting it.
 */
#include "coast_data.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace coasts {

extern const unsigned char coastsData[];
extern const std::size_t coastsDataSize;

namespace {

[[noreturn]] void malformed(const char* what) {
    throw std::runtime_error(std::string("malformed coast data: ") + what);
}

// A cursor over bytes it does not own, which must outlive it. Every read goes through take, so the
// bounds check stands in one place.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::span<const std::uint8_t> take(std::size_t count, const char* what) {
        // at_ never exceeds the size, so this subtraction cannot wrap, whereas at_ + count could.
        if (bytes_.size() - at_ < count) {
            malformed(what);
        }
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }
    std::uint8_t u8(const char* what) { return take(1, what)[0]; }
    std::uint32_t u32(const char* what) {
        const auto b = take(4, what);
        return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
               std::uint32_t{b[3]} << 24;
    }
    double f64(const char* what) {
        const auto b = take(8, what);
        std::uint64_t bits = 0;
        // The lowest byte comes first in the file, so reading from byte 7 down leaves byte 0
        // lowest, whatever the machine's byte order.
        for (int k = 7; k >= 0; --k) {
            bits = bits << 8 | b[static_cast<std::size_t>(k)];
        }
        return std::bit_cast<double>(bits);
    }
    // An unsigned LEB128 number of at most 32 bits.
    std::uint32_t varint(const char* what) {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t byte = u8(what);
            // The fifth byte has room for four bits, 28 + 4 = 32; a larger value would overflow or
            // announce a sixth byte. A shorter case: 0xAC 0x02 gives 44 + 2 * 128 = 300.
            if (shift == 28 && byte > 0x0f) {
                malformed(what);
            }
            value |= std::uint32_t{byte & 0x7fu} << shift;
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        malformed(what);
    }
    std::int64_t zigzag(const char* what) {
        const std::uint32_t v = varint(what);
        // Odd codes are negative: 0, 1, 2, 3 stand for 0, -1, 1, -2.
        return (v & 1) != 0 ? -static_cast<std::int64_t>(v >> 1) - 1 : std::int64_t{v >> 1};
    }
    bool done() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The grid of a level spans at most 2^20 steps each way (world-atlas uses
// 100,000); a point beyond it is a fault in the file.
constexpr std::int64_t gridLimit = 1 << 20;

Level readLevel(Reader& file) {
    Level level;
    const std::uint32_t denominator = file.u32("level scale");
    if (denominator == 0 || denominator > 1000) {
        malformed("level scale");
    }
    level.scaleDenominator = static_cast<int>(denominator);
    const double stepX = file.f64("grid");
    const double stepY = file.f64("grid");
    const double originX = file.f64("grid");
    const double originY = file.f64("grid");
    // Written as a negated "all hold" so that a NaN, for which every comparison is false, is
    // refused too.
    if (!(stepX > 0 && stepY > 0 && stepX <= 10 && stepY <= 10 && originX >= -180 &&
          originX <= 180 && originY >= -90 && originY <= 90)) {
        malformed("grid");
    }
    const std::uint32_t ringCount = file.u32("ring count");
    const std::uint32_t length = file.u32("ring bytes");
    // A reader of its own keeps the rings from running into the next level.
    Reader rings(file.take(length, "ring bytes"));
    // Every ring takes at least seven bytes, which bounds what to reserve.
    if (ringCount > length / 7) {
        malformed("ring count");
    }
    level.rings.reserve(ringCount);
    for (std::uint32_t r = 0; r < ringCount; ++r) {
        const std::uint32_t count = rings.varint("ring");
        if (count < 3 || count > length / 2) {
            malformed("ring size");
        }
        Ring ring;
        ring.reserve(count);
        // Each ring starts again from the grid's origin, so its first step is a position.
        std::int64_t x = 0;
        std::int64_t y = 0;
        for (std::uint32_t k = 0; k < count; ++k) {
            x += rings.zigzag("ring point");
            y += rings.zigzag("ring point");
            if (x < 0 || y < 0 || x > gridLimit || y > gridLimit) {
                malformed("point off the grid");
            }
            const GeoPoint point{originX + stepX * static_cast<double>(x),
                                 originY + stepY * static_cast<double>(y)};
            if (point.longitude > 180.000001 || point.latitude > 90.000001) {
                malformed("point off the globe");
            }
            ring.push_back(point);
        }
        level.rings.push_back(std::move(ring));
    }
    if (!rings.done()) {
        malformed("bytes after the last ring");
    }
    return level;
}

} // namespace

CoastData parseCoasts(std::span<const std::uint8_t> bytes) {
    Reader file(bytes);
    const auto magic = file.take(4, "header");
    if (std::memcmp(magic.data(), "TMAP", 4) != 0) {
        malformed("not a coast file");
    }
    if (file.u32("header") != 1) {
        malformed("unknown version");
    }
    CoastData data;
    const auto version = file.take(file.u8("version"), "version");
    data.naturalEarthVersion.assign(version.begin(), version.end());
    const std::uint8_t levelCount = file.u8("level count");
    if (levelCount == 0) {
        malformed("no levels");
    }
    for (std::uint8_t k = 0; k < levelCount; ++k) {
        data.levels.push_back(readLevel(file));
        // Strictly falling denominators keep the coarsest level first and rule out duplicates.
        if (k > 0 && data.levels[k].scaleDenominator >= data.levels[k - 1].scaleDenominator) {
            malformed("levels out of order");
        }
    }
    if (!file.done()) {
        malformed("bytes after the last level");
    }
    return data;
}

namespace {
std::atomic<bool> read{false};
}

const CoastData& builtInCoasts() {
    // The language runs this once even with several threads calling. If parsing throws, the flag
    // stays false and the next call tries again.
    static const CoastData data = [] {
        CoastData parsed = parseCoasts(std::span(coastsData, coastsDataSize));
        read = true;
        return parsed;
    }();
    return data;
}

bool builtInCoastsRead() {
    return read;
}

} // namespace coasts
