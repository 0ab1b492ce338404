// The 36 embedded phase pictures: size, colour depth, black surround, how
// much of the disc is lit and on which side, and the pictures that repeat.
#include "image_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Size = TImageList::PictureSize;
constexpr double Radius = Size / 2.0;

// A pixel counts as sunlit when it is clearly brighter than the night side.
bool Lit(QRgb c) {
    return qGreen(c) > 64;
}

double DistanceFromCentre(int x, int y) {
    return std::hypot(x + 0.5 - Radius, y + 0.5 - Radius);
}

// Pixels wholly inside the disc.
bool InsideDisc(int x, int y) {
    return DistanceFromCentre(x, y) <= Radius - 0.75;
}

// How much of the disc is lit, and on which side the shadow lies: the
// centre of the darkening against the full moon, relative to the disc's
// centre (negative: on the left).
struct TLitPart {
    double Fraction;
    double ShadowX;
};

TLitPart LitPart(const QImage& image, const QImage& full) {
    int disc = 0;
    int lit = 0;
    double darkening = 0.0;
    double momentX = 0.0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const double loss = std::max(0, qGreen(full.pixel(x, y)) - qGreen(image.pixel(x, y)));
            darkening += loss;
            momentX += loss * (x + 0.5 - Radius);
            if (InsideDisc(x, y)) {
                ++disc;
                lit += Lit(image.pixel(x, y)) ? 1 : 0;
            }
        }
    }
    return {static_cast<double>(lit) / disc, darkening == 0.0 ? 0.0 : momentX / darkening};
}

class PhasePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { images_ = new TImageList; }
    static void TearDownTestSuite() {
        delete images_;
        images_ = nullptr;
    }
    static TImageList* images_;
};

TImageList* PhasePictures::images_ = nullptr;

TEST_F(PhasePictures, ThirtySixDiscsOnBlackInFiveBitColour) {
    ASSERT_EQ(images_->Count(), 36);
    const auto fiveBit = [](int v) { return v == (((v >> 3) << 3) | (v >> 5)); };
    for (int k = 0; k < images_->Count(); ++k) {
        const QImage& image = images_->Image(k);
        ASSERT_EQ(image.size(), QSize(Size, Size)) << k;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const QRgb c = image.pixel(x, y);
                ASSERT_TRUE(fiveBit(qRed(c)) && fiveBit(qGreen(c)) && fiveBit(qBlue(c)))
                    << k << " at " << x << "," << y;
                // Nearest point of the pixel to the centre lies outside the disc.
                const double nearX = std::clamp(Radius, double(x), x + 1.0) - Radius;
                const double nearY = std::clamp(Radius, double(y), y + 1.0) - Radius;
                if (std::hypot(nearX, nearY) >= Radius) {
                    ASSERT_EQ(c & 0xffffffu, 0u) << k << " at " << x << "," << y;
                }
            }
        }
        // The disc reaches all four edges.
        for (const QPoint edge : {QPoint(44, 0), QPoint(45, 89), QPoint(0, 45), QPoint(89, 44)}) {
            EXPECT_NE(image.pixel(edge) & 0xffffffu, 0u)
                << k << " at " << edge.x() << "," << edge.y();
        }
    }
}

TEST_F(PhasePictures, LitFractionAndSideFollowThePhase) {
    const QImage& full = images_->Image(0);
    for (int k = 1; k < images_->Count(); ++k) {
        const TLitPart lit = LitPart(images_->Image(k), full);
        const double expected = (1.0 + std::cos(10.0 * k * Pi / 180.0)) / 2.0;
        EXPECT_NEAR(lit.Fraction, expected, 0.035) << k;
        if (k <= 16) {
            EXPECT_LT(lit.ShadowX, 0.0) << k << ": the waxing moon is lit on the right";
        } else if (k >= 20) {
            EXPECT_GT(lit.ShadowX, 0.0) << k << ": the waning moon is lit on the left";
        }
    }
    EXPECT_EQ(LitPart(full, full).Fraction, 1.0);
    EXPECT_EQ(LitPart(images_->Image(18), full).Fraction, 0.0);
}

TEST_F(PhasePictures, RepeatedPictures) {
    EXPECT_EQ(images_->Image(17), images_->Image(18));
    EXPECT_EQ(images_->Image(19), images_->Image(18));
    EXPECT_EQ(images_->Image(14), images_->Image(15));
    for (int k = 0; k < images_->Count(); ++k) {
        if (k != 14 && k != 15 && (k < 17 || k > 19)) {
            EXPECT_NE(images_->Image(k), images_->Image(k == 0 ? 1 : k - 1)) << k;
        }
    }
}

TEST_F(PhasePictures, SunlitAndNightColours) {
    const auto average = [](const QImage& image, bool lit) {
        double r = 0.0, g = 0.0, b = 0.0;
        int n = 0;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const QRgb c = image.pixel(x, y);
                if (InsideDisc(x, y) && Lit(c) == lit) {
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++n;
                }
            }
        }
        return std::array<double, 3>{r / n, g / n, b / n};
    };
    const auto day = average(images_->Image(0), true);
    EXPECT_NEAR(day[0], 209.0, 8.0);
    EXPECT_NEAR(day[1], 211.0, 8.0);
    EXPECT_NEAR(day[2], 182.0, 8.0);
    const auto night = average(images_->Image(18), false);
    for (const double channel : night) {
        EXPECT_NEAR(channel, 16.0, 4.0);
    }
}

TEST_F(PhasePictures, MarkingsStayInPlace) {
    // The maria of the full moon show, faintly, in the same places on the
    // unlit disc: brightness on the two correlates strongly.
    const QImage& full = images_->Image(0);
    const QImage& dark = images_->Image(18);
    double sf = 0.0, sd = 0.0, sff = 0.0, sdd = 0.0, sfd = 0.0;
    int n = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (DistanceFromCentre(x, y) > Radius - 4.0) {
                continue;
            }
            const double f = qGreen(full.pixel(x, y));
            const double d = qGreen(dark.pixel(x, y));
            sf += f;
            sd += d;
            sff += f * f;
            sdd += d * d;
            sfd += f * d;
            ++n;
        }
    }
    const double cov = sfd / n - (sf / n) * (sd / n);
    const double correlation =
        cov / std::sqrt((sff / n - (sf / n) * (sf / n)) * (sdd / n - (sd / n) * (sd / n)));
    EXPECT_GT(correlation, 0.5);
}

TEST(ArtworkResources, IconIsLinkedIn) {
    InitArtworkResources();
    const QImage small(QStringLiteral(":/icon/tidora-32.png"));
    const QImage large(QStringLiteral(":/icon/tidora-256.png"));
    EXPECT_EQ(small.size(), QSize(32, 32));
    EXPECT_LE(small.colorCount(), 256);
    EXPECT_GT(small.colorCount(), 0);
    EXPECT_EQ(large.size(), QSize(256, 256));
}

} // namespace
