// The 36 embedded phase pictures, at the base size and at twice it: size,
// colour depth, black surround, how much of the disc is lit and on which
// side, and the pictures that repeat.
#include "image_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr double Pi = 3.14159265358979323846;

// A pixel counts as sunlit when it is clearly brighter than the night side.
bool Lit(QRgb c) {
    return qGreen(c) > 64;
}

double DistanceFromCentre(const QImage& image, int x, int y) {
    const double radius = image.width() / 2.0;
    return std::hypot(x + 0.5 - radius, y + 0.5 - radius);
}

// Pixels wholly inside the disc.
bool InsideDisc(const QImage& image, int x, int y) {
    return DistanceFromCentre(image, x, y) <= image.width() / 2.0 - 0.75;
}

// How much of the disc is lit, and on which side the shadow lies: the
// centre of the darkening against the full moon, relative to the disc's
// centre (negative: on the left).
struct TLitPart {
    double Fraction;
    double ShadowX;
};

TLitPart LitPart(const QImage& image, const QImage& full) {
    const double radius = image.width() / 2.0;
    int disc = 0;
    int lit = 0;
    double darkening = 0.0;
    double momentX = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double loss = std::max(0, qGreen(full.pixel(x, y)) - qGreen(image.pixel(x, y)));
            darkening += loss;
            momentX += loss * (x + 0.5 - radius);
            if (InsideDisc(image, x, y)) {
                ++disc;
                lit += Lit(image.pixel(x, y)) ? 1 : 0;
            }
        }
    }
    return {static_cast<double>(lit) / disc, darkening == 0.0 ? 0.0 : momentX / darkening};
}

// The parameter is the device pixel ratio the pictures are taken for: 1
// gives the base pictures, 2 those of twice the pixels.
class PhasePictures : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { images_ = new TImageList; }
    static void TearDownTestSuite() {
        delete images_;
        images_ = nullptr;
    }
    static const QImage& Picture(int k) { return images_->Image(k, GetParam()); }
    static TImageList* images_;
};

TImageList* PhasePictures::images_ = nullptr;

INSTANTIATE_TEST_SUITE_P(Ratio, PhasePictures, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Ratio" + std::to_string(info.param);
                         });

TEST_P(PhasePictures, ThirtySixDiscsOnBlackInFiveBitColour) {
    ASSERT_EQ(images_->Count(), 36);
    const int size = TImageList::PictureSize * GetParam();
    const double radius = size / 2.0;
    const int half = size / 2;
    const auto fiveBit = [](int v) { return v == (((v >> 3) << 3) | (v >> 5)); };
    for (int k = 0; k < images_->Count(); ++k) {
        const QImage& image = Picture(k);
        ASSERT_EQ(image.size(), QSize(size, size)) << k;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb c = image.pixel(x, y);
                ASSERT_TRUE(fiveBit(qRed(c)) && fiveBit(qGreen(c)) && fiveBit(qBlue(c)))
                    << k << " at " << x << "," << y;
                // Nearest point of the pixel to the centre lies outside the disc.
                const double nearX = std::clamp(radius, double(x), x + 1.0) - radius;
                const double nearY = std::clamp(radius, double(y), y + 1.0) - radius;
                if (std::hypot(nearX, nearY) >= radius) {
                    ASSERT_EQ(c & 0xffffffu, 0u) << k << " at " << x << "," << y;
                }
            }
        }
        // The disc reaches all four edges.
        for (const QPoint edge : {QPoint(half - 1, 0), QPoint(half, size - 1), QPoint(0, half),
                                  QPoint(size - 1, half - 1)}) {
            EXPECT_NE(image.pixel(edge) & 0xffffffu, 0u)
                << k << " at " << edge.x() << "," << edge.y();
        }
    }
}

TEST_P(PhasePictures, LitFractionAndSideFollowThePhase) {
    const QImage& full = Picture(0);
    for (int k = 1; k < images_->Count(); ++k) {
        const TLitPart lit = LitPart(Picture(k), full);
        const double expected = (1.0 + std::cos(10.0 * k * Pi / 180.0)) / 2.0;
        EXPECT_NEAR(lit.Fraction, expected, 0.035) << k;
        if (k <= 16) {
            EXPECT_LT(lit.ShadowX, 0.0) << k << ": the waxing moon is lit on the right";
        } else if (k >= 20) {
            EXPECT_GT(lit.ShadowX, 0.0) << k << ": the waning moon is lit on the left";
        }
    }
    EXPECT_EQ(LitPart(full, full).Fraction, 1.0);
    EXPECT_EQ(LitPart(Picture(18), full).Fraction, 0.0);
}

TEST_P(PhasePictures, RepeatedPictures) {
    EXPECT_EQ(Picture(17), Picture(18));
    EXPECT_EQ(Picture(19), Picture(18));
    EXPECT_EQ(Picture(14), Picture(15));
    for (int k = 0; k < images_->Count(); ++k) {
        if (k != 14 && k != 15 && (k < 17 || k > 19)) {
            EXPECT_NE(Picture(k), Picture(k == 0 ? 1 : k - 1)) << k;
        }
    }
}

TEST_P(PhasePictures, SunlitAndNightColours) {
    const auto average = [](const QImage& image, bool lit) {
        double r = 0.0, g = 0.0, b = 0.0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (InsideDisc(image, x, y) && Lit(c) == lit) {
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++n;
                }
            }
        }
        return std::array<double, 3>{r / n, g / n, b / n};
    };
    const auto day = average(Picture(0), true);
    EXPECT_NEAR(day[0], 209.0, 8.0);
    EXPECT_NEAR(day[1], 211.0, 8.0);
    EXPECT_NEAR(day[2], 182.0, 8.0);
    const auto night = average(Picture(18), false);
    for (const double channel : night) {
        EXPECT_NEAR(channel, 16.0, 4.0);
    }
}

TEST_P(PhasePictures, MarkingsStayInPlace) {
    // The maria of the full moon show, faintly, in the same places on the
    // unlit disc: brightness on the two correlates strongly.
    const QImage& full = Picture(0);
    const QImage& dark = Picture(18);
    const double radius = full.width() / 2.0;
    double sf = 0.0, sd = 0.0, sff = 0.0, sdd = 0.0, sfd = 0.0;
    int n = 0;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            if (DistanceFromCentre(full, x, y) > radius - 4.0 * GetParam()) {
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

TEST(PhasePicturesAtTwiceThePixels, ShowTheBasePictures) {
    // Each 2 x 2 block of the larger picture, averaged, comes close to the
    // base picture's pixel: the same disc, phase and markings, only finer.
    // (The mean difference is at most 1.3 levels of green; against the
    // neighbouring phase it is 3.7 or more.)
    const TImageList images;
    for (int k = 0; k < images.Count(); ++k) {
        const QImage& base = images.Image(k, 1);
        const QImage& twice = images.Image(k, 2);
        double difference = 0.0;
        for (int y = 0; y < base.height(); ++y) {
            for (int x = 0; x < base.width(); ++x) {
                double block = 0.0;
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                    block += qGreen(twice.pixel(2 * x + d.x(), 2 * y + d.y())) / 4.0;
                }
                difference += std::fabs(block - qGreen(base.pixel(x, y)));
            }
        }
        EXPECT_LT(difference / (base.width() * base.height()), 2.0) << k;
    }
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
