// The reader of the compact coast file: a small file written here read
// back exactly, faults in it refused, and the built-in coasts as generated.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "coast_data.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the compact form as tools/map/generate.mjs does.
struct Writer {
    Bytes bytes;
    void u8(unsigned v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    // The low byte goes out first, by shifts, so the result doesn't depend on the byte order of
    // the machine running the test: 1 becomes 01 00 00 00.
    void u32(std::uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            u8(v >> (8 * k) & 0xff);
        }
    }
    // A double is stored as its 64-bit pattern, low byte first, so it loses nothing on the way to
    // the file.
    void f64(double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int k = 0; k < 8; ++k) {
            u8(bits >> (8 * k) & 0xff);
        }
    }
    // Seven bits go in each byte, the lowest group first, and the top bit says that another byte
    // follows. 300 becomes ac 02: 300 & 0x7f is 0x2c, marked with 0x80, then 300 >> 7 is 2. Zero
    // still takes one byte.
    void varint(std::uint32_t v) {
        while (v >= 0x80) {
            u8((v & 0x7f) | 0x80);
            v >>= 7;
        }
        u8(v);
    }
    // Folds the sign into the lowest bit so that small steps either way stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3. A negative step written as a plain unsigned number would take five bytes.
    void zigzag(std::int32_t v) {
        varint(v >= 0 ? 2 * static_cast<std::uint32_t>(v) : 2 * static_cast<std::uint32_t>(-v) - 1);
    }
};

struct GridRing {
    std::vector<std::pair<std::int32_t, std::int32_t>> points;
};

// A grid index i stands for origin + step * i degrees, on each axis separately.
struct FixtureLevel {
    std::uint32_t denominator;
    double stepX, stepY, originX, originY;
    std::vector<GridRing> rings;
};

// Each ring is its point count followed by the steps from point to point. The fixture's square
// gives 04 14 14 14 00 00 14 13 00: four points, then the steps (10,10), (10,0), (0,10) and
// (-10,0).
Bytes RingBytes(const std::vector<GridRing>& rings) {
    Writer w;
    for (const GridRing& ring : rings) {
        w.varint(static_cast<std::uint32_t>(ring.points.size()));
        // The running position starts at zero again for each ring, so a ring's first step is its
        // absolute grid position.
        std::int32_t x = 0;
        std::int32_t y = 0;
        for (const auto& [px, py] : ring.points) {
            w.zigzag(px - x);
            w.zigzag(py - y);
            x = px;
            y = py;
        }
    }
    return w.bytes;
}

// The version and the list of levels are each preceded by a count of one byte, so neither may
// exceed 255. RefusesMalformedFiles patches bytes by offset and must follow any change to this
// layout.
Bytes File(const std::vector<FixtureLevel>& levels, const std::string& version = "4.1.0") {
    Writer w;
    for (const char c : std::string("TMAP")) {
        w.u8(static_cast<unsigned char>(c));
    }
    w.u32(1);
    w.u8(static_cast<unsigned>(version.size()));
    for (const char c : version) {
        w.u8(static_cast<unsigned char>(c));
    }
    w.u8(static_cast<unsigned>(levels.size()));
    for (const FixtureLevel& level : levels) {
        w.u32(level.denominator);
        for (const double v : {level.stepX, level.stepY, level.originX, level.originY}) {
            w.f64(v);
        }
        // The rings are encoded apart first because their total length in bytes is written ahead
        // of them.
        const Bytes rings = RingBytes(level.rings);
        w.u32(static_cast<std::uint32_t>(level.rings.size()));
        w.u32(static_cast<std::uint32_t>(rings.size()));
        w.bytes.insert(w.bytes.end(), rings.begin(), rings.end());
    }
    return w.bytes;
}

// Two levels on grids of a degree and a hundredth: a square island with a
// lake, and the same island finer, with steps both ways and one of 9,900
// grid units (a varint of three bytes).
const std::vector<FixtureLevel> Fixture = {
    {50,
     1,
     1,
     -180,
     -90,
     {{{{10, 10}, {20, 10}, {20, 20}, {10, 20}}}, {{{14, 14}, {15, 16}, {16, 14}}}}},
    {10,
     0.01,
     0.01,
     -180,
     -90,
     {{{{100, 100}, {10000, 100}, {10000, 200}, {99, 200}, {100, 150}}}}},
};

TEST(CoastData, ReadsBackWhatWasWritten) {
    // A version other than the default shows that the text comes from the file's bytes.
    const coasts::CoastData data = coasts::parseCoasts(File(Fixture, "9.8.7"));
    EXPECT_EQ(data.naturalEarthVersion, "9.8.7");
    ASSERT_EQ(data.levels.size(), Fixture.size());
    for (std::size_t l = 0; l < Fixture.size(); ++l) {
        const FixtureLevel& written = Fixture[l];
        const coasts::Level& level = data.levels[l];
        EXPECT_EQ(level.scaleDenominator, static_cast<int>(written.denominator));
        // The sizes are asserted, not just expected, because the loops below index both sides by
        // them.
        ASSERT_EQ(level.rings.size(), written.rings.size());
        for (std::size_t r = 0; r < written.rings.size(); ++r) {
            ASSERT_EQ(level.rings[r].size(), written.rings[r].points.size());
            for (std::size_t k = 0; k < level.rings[r].size(); ++k) {
                const auto [x, y] = written.rings[r].points[k];
                EXPECT_DOUBLE_EQ(level.rings[r][k].longitude, written.originX + written.stepX * x)
                    << l << ' ' << r << ' ' << k;
                EXPECT_DOUBLE_EQ(level.rings[r][k].latitude, written.originY + written.stepY * y)
                    << l << ' ' << r << ' ' << k;
            }
        }
    }
}

TEST(CoastData, RefusesMalformedFiles) {
    const Bytes good = File(Fixture);
    // Where the first level's fields begin: magic, version, "4.1.0", count.
    const std::size_t levelAt = 4 + 4 + 1 + 5 + 1;
    // Skips the denominator (4) and four doubles (32), which puts the ring count at 51; the 8
    // after it covers the ring count and the byte length, so the first ring starts at 59.
    const std::size_t ringCountAt = levelAt + 4 + 32;
    const std::size_t firstRingAt = ringCountAt + 8;
    const auto withLevels = [](std::vector<FixtureLevel> levels) { return File(levels); };
    struct Case {
        const char* name;
        std::function<Bytes()> make;
    };
    // Each case spoils one thing in a file that is otherwise good. The header cut keeps ten bytes,
    // which ends after the first of the version's five characters.
    const Case cases[] = {
        {"empty", [] { return Bytes{}; }},
        {"other magic",
         [&] {
             Bytes b = good;
             b[0] = 'X';
             return b;
         }},
        {"other version",
         [&] {
             Bytes b = good;
             b[4] = 2;
             return b;
         }},
        {"no levels", [&] { return withLevels({}); }},
        {"cut in the header", [&] { return Bytes(good.begin(), good.begin() + 10); }},
        {"cut in a ring", [&] { return Bytes(good.begin(), good.end() - 1); }},
        {"a byte after the end",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }},
        {"scale zero",
         [&] {
             Bytes b = good;
             // The denominator is 50, which fits in its low byte, so clearing that byte makes the
             // whole field zero.
             b[levelAt] = 0;
             return b;
         }},
        {"levels out of order",
         [&] {
             return withLevels({Fixture[1], Fixture[0]});
         }},
        {"grid step zero",
         [&] {
             auto levels = Fixture;
             levels[0].stepX = 0;
             return withLevels(levels);
         }},
        {"grid origin off the globe",
         [&] {
             auto levels = Fixture;
             levels[0].originY = -91;
             return withLevels(levels);
         }},
        {"a ring of two points",
         [&] {
             auto levels = Fixture;
             levels[0].rings[0].points.resize(2);
             return withLevels(levels);
         }},
        {"a point below the grid",
         [&] {
             auto levels = Fixture;
             // The step from 10 to -1 is encoded as properly as any other; only the position
             // summed from the steps is negative.
             levels[0].rings[0].points[1] = {-1, 10};
             return withLevels(levels);
         }},
        {"a point off the globe",
         [&] {
             auto levels = Fixture;
             // With a step of one degree from -180, index 361 is longitude 181; 360 would be the
             // last on the globe.
             levels[0].rings[0].points[1] = {361, 10};
             return withLevels(levels);
         }},
        {"more rings than the bytes hold",
         [&] {
             Bytes b = good;
             // The byte length still says 16, and 200 rings can't fit in that, since each needs at
             // least a byte for its count.
             b[ringCountAt] = 200;
             return b;
         }},
        {"fewer rings than the bytes hold",
         [&] {
             Bytes b = good;
             // One ring uses 9 of the level's 16 bytes, so the lake's 7 are left over.
             b[ringCountAt] = 1;
             return b;
         }},
        {"a varint of more than 32 bits",
         [&] {
             Bytes b = good;
             // Every one of these five bytes says that another follows, so the first ring's point
             // count already has 35 bits and isn't finished.
             for (std::size_t k = 0; k < 5; ++k) {
                 b[firstRingAt + k] = 0xff;
             }
             return b;
         }},
    };
    for (const Case& c : cases) {
        // Another kind of exception, such as std::bad_alloc from a huge count, would fail the case
        // too.
        EXPECT_THROW(coasts::parseCoasts(c.make()), std::runtime_error) << c.name;
    }
}

TEST(CoastData, BuiltInHoldsNaturalEarthAtTwoScales) {
    // The built-in coasts are read on first use. This line holds only while nothing earlier in the
    // same process has called builtInCoasts().
    EXPECT_FALSE(coasts::builtInCoastsRead());
    const coasts::CoastData& data = coasts::builtInCoasts();
    EXPECT_TRUE(coasts::builtInCoastsRead());
    EXPECT_EQ(data.naturalEarthVersion, "4.1.0");
    ASSERT_EQ(data.levels.size(), 2u);
    EXPECT_EQ(data.levels[0].scaleDenominator, 50);
    EXPECT_EQ(data.levels[1].scaleDenominator, 10);
    // The finer level has more of everything; every point is on the globe.
    std::size_t points[2] = {0, 0};
    for (std::size_t l = 0; l < 2; ++l) {
        for (const coasts::Ring& ring : data.levels[l].rings) {
            points[l] += ring.size();
            for (const coasts::GeoPoint& p : ring) {
                // The small margin allows for rounding in the stored steps and origins. An
                // assertion stops at the first bad point instead of reporting thousands.
                ASSERT_LE(std::abs(p.longitude), 180.000001);
                ASSERT_LE(std::abs(p.latitude), 90.000001);
            }
        }
    }
    EXPECT_GT(data.levels[0].rings.size(), 1000u);
    EXPECT_GT(data.levels[1].rings.size(), data.levels[0].rings.size());
    EXPECT_GT(points[1], 4 * points[0]);
}

} // namespace
