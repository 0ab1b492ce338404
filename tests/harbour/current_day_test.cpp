// A current station's day and how it is found and named, apart from the
// window.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

#include "current_day.h"
#include "harbour_stations.h"

namespace {

struct TSearchCase {
    const char* Text;
    const char* Found; // an id among the results; null: nothing found
};

class CurrentSearch : public testing::TestWithParam<TSearchCase> {};

TEST_P(CurrentSearch, FindsByEveryWordInAnyCase) {
    const TSearchCase& c = GetParam();
    const auto found = FindCurrentStations(QString::fromUtf8(c.Text), 50);
    if (c.Found == nullptr) {
        EXPECT_TRUE(found.empty()) << found.size();
        return;
    }
    EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                            [&c](const tides::CurrentStation* s) { return s->id == c.Found; }));
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                               [](const auto* a, const auto* b) { return a->name < b->name; }));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CurrentSearch,
    testing::Values(TSearchCase{"Pollock Rip", "noaa/ACT1616"},
                    TSearchCase{"BUTLER hole", "noaa/ACT1616"},
                    TSearchCase{"hole   butler", "noaa/ACT1616"}, // words in any order
                    TSearchCase{"act1616", "noaa/ACT1616"},       // by id
                    TSearchCase{"Anchorage", "noaa/COI0206"},     // by locality
                    TSearchCase{"Butler Kagoshima", nullptr},     // every word must match
                    TSearchCase{"   ", nullptr}, TSearchCase{"", nullptr}));

TEST(CurrentSearch, StopsAtTheLimit) {
    EXPECT_EQ(FindCurrentStations(QStringLiteral("a"), 7).size(), 7u);
}

TEST(CurrentTexts, SpeedsAndBearings) {
    const struct {
        double Knots;
        const char* Text;
    } speeds[] = {{2.091, "2.09kn"}, {-1.678, "-1.68kn"}, {-0.004, "0.00kn"}, {0.006, "0.01kn"}};
    for (const auto& s : speeds) {
        EXPECT_EQ(KnotsText(s.Knots), QString::fromUtf8(s.Text)) << s.Knots;
    }
    tides::CurrentStation station;
    station.floodDirection = 37.4;
    station.ebbDirection = 359.6;
    EXPECT_EQ(BearingLine(station), QStringLiteral("上げ潮 037°  下げ潮 000°"));
    station.ebbDirection = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(BearingLine(station), QStringLiteral("上げ潮 037°  下げ潮 —"));
}

TEST(CurrentStations, LabelledAndKeptAmongFavourites) {
    const tides::CurrentStation& pollock = *tides::findCurrentStation("noaa/ACT1616");
    EXPECT_EQ(CurrentStationLabel(pollock).toStdString(),
              "Pollock Rip Channel (Butler Hole) (West Chatham, Massachusetts, US) (潮流)");
    // A tide station among them is labelled in the language asked for.
    const tides::Station& tide = *tides::nearestStations(31.6, 130.6, 1).front().station;
    const QString tideId = Utf8(tide.id);
    for (const TLanguage language : {TLanguage::Japanese, TLanguage::English}) {
        const auto entries =
            FavouriteEntries({QStringLiteral("noaa/ACT1616"), QStringLiteral("gone/1"), tideId,
                              QStringLiteral("noaa/ACT1616")},
                             language);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].Id, QStringLiteral("noaa/ACT1616"));
        EXPECT_EQ(entries[0].Label, CurrentStationLabel(pollock));
        EXPECT_EQ(entries[1].Id, tideId);
        EXPECT_EQ(entries[1].Label, StationLabel(tide, language));
    }
}

// The day runs from local midnight to midnight, 23 hours when summer time
// begins, and holds only the events of its date: a slack, a flood peak and
// an ebb peak, never a weakest stream.
TEST(CurrentDay, SpansTheLocalDateAndKeepsItsEvents) {
    const struct {
        QDate Date;
        int Hours;
    } days[] = {{QDate(2026, 6, 1), 24}, {QDate(2026, 3, 8), 23}, {QDate(2026, 11, 1), 25}};
    const tides::CurrentStation& pollock = *tides::findCurrentStation("noaa/ACT1616");
    for (const auto& d : days) {
        const TCurrentDay day = ComputeCurrentDay(pollock, d.Date);
        EXPECT_EQ(day.End - day.Start, d.Hours * 3600) << d.Date.toString().toStdString();
        EXPECT_EQ(day.Samples.size(),
                  static_cast<std::size_t>(d.Hours * 3600 / TCurrentDay::SampleStep + 1));
        double peak = 0;
        for (const double k : day.Samples) {
            peak = std::max(peak, std::fabs(k));
        }
        EXPECT_GE(day.Peak, peak);
        ASSERT_FALSE(day.Marks.empty());
        for (const TCurrentMark& mark : day.Marks) {
            const QDateTime local = QDateTime::fromSecsSinceEpoch(mark.Time + 30, day.Zone);
            EXPECT_EQ(local.date(), d.Date);
            EXPECT_TRUE(mark.Kind == tides::CurrentEventKind::Slack ||
                        mark.Kind == tides::CurrentEventKind::MaxFlood ||
                        mark.Kind == tides::CurrentEventKind::MaxEbb);
            EXPECT_EQ(mark.Knots > 0, mark.Kind == tides::CurrentEventKind::MaxFlood);
        }
    }
}

} // namespace
