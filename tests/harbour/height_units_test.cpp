// Heights and distances in the units the user reads them in.
#include <gtest/gtest.h>

#include <cmath>

#include "height_units.h"

namespace {

TEST(HeightUnits, HeightsRoundedAsShown) {
    const struct {
        double Metres;
        THeightUnit Unit;
        const char* Text;
    } cases[] = {
        {2.746, THeightUnit::Cm, "275cm"},    {2.746, THeightUnit::M, "2.75m"},
        {2.746, THeightUnit::Ft, "9.0ft"},    {1.2345, THeightUnit::Ft, "4.1ft"},
        {-0.004, THeightUnit::Cm, "0cm"},     {-0.01, THeightUnit::Ft, "0.0ft"},
        {-0.0456, THeightUnit::Ft, "-0.1ft"}, {0.3048 * 12.25, THeightUnit::Ft, "12.3ft"},
        {-0.125, THeightUnit::M, "-0.13m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeightText(c.Metres, c.Unit).toStdString(), c.Text) << c.Metres;
    }
}

// Feet are metres / 0.3048, to the tenth, over a range of heights.
TEST(HeightUnits, FeetAreMetresOverTheFoot) {
    for (double metres = -1.5; metres < 6; metres += 0.0137) {
        EXPECT_DOUBLE_EQ(RoundedHeight(metres, THeightUnit::Ft) * 10,
                         std::round(metres / 0.3048 * 10) + 0.0)
            << metres;
    }
}

TEST(HeightUnits, DefaultFromTheLocalesMeasurementSystem) {
    const struct {
        const char* Locale;
        THeightUnit Unit;
        const char* Distance;
    } cases[] = {
        {"en_US", THeightUnit::Ft, "mi"}, {"ja_JP", THeightUnit::Cm, "km"},
        {"en_GB", THeightUnit::M, "km"},  {"de_DE", THeightUnit::Cm, "km"},
        {"C", THeightUnit::Cm, "km"},
    };
    for (const auto& c : cases) {
        const THeightUnit unit =
            DefaultHeightUnit(QLocale(QString::fromLatin1(c.Locale)).measurementSystem());
        EXPECT_EQ(unit, c.Unit) << c.Locale;
        EXPECT_EQ(DistanceUnitName(unit).toStdString(), c.Distance) << c.Locale;
    }
}

TEST(HeightUnits, NamesReadInAnyLetterCase) {
    EXPECT_EQ(ParseHeightUnit(u"FT"), THeightUnit::Ft);
    EXPECT_EQ(ParseHeightUnit(u"m"), THeightUnit::M);
    EXPECT_EQ(ParseHeightUnit(u"Cm"), THeightUnit::Cm);
    for (const char16_t* bad : {u"", u"in", u"feet", u"cm "}) {
        EXPECT_FALSE(ParseHeightUnit(bad)) << QString::fromUtf16(bad).toStdString();
    }
}

TEST(HeightUnits, DistancesInKilometresOrMiles) {
    EXPECT_EQ(DistanceText(16.09344, THeightUnit::Ft).toStdString(), "10.0 mi");
    EXPECT_EQ(DistanceText(12.34, THeightUnit::M).toStdString(), "12.3 km");
    EXPECT_EQ(DistanceText(12.36, THeightUnit::Cm).toStdString(), "12.4 km");
}

} // namespace
