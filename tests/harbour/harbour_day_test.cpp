// A harbour's day: its hours and waters on the clock tidora-tides reads,
// several days joined from the first one, and the predictor kept per station.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "harbour_day.h"
#include "station_data.h"
#include "tide_days.h"
#include "tides_clock.h"

namespace {

TEST(HarbourDay, HoursAndWatersReadAsTheCommandReadsThem) {
    // Tokyo on local mean time (+09:18:59), Los Angeles on the day it went
    // over to standard time at local noon, and an ordinary day.
    const struct {
        const char* Station;
        QDate Date;
    } cases[] = {
        {"jma/TK", QDate(1887, 12, 31)},
        {"noaa/9410660", QDate(1883, 11, 18)},
        {"jma/KG", QDate(2026, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Station);
        const tides::Station* station = tides::findStation(c.Station);
        ASSERT_NE(station, nullptr);
        const tides::Predictor predictor(*station);
        const THarbourDay day = ComputeHarbourDay(*station, predictor, c.Date);
        const TTidesClock clock(day.Zone);
        // Every hour tick stands where the clock shows the hour, and its
        // reading on hover is that hour.
        std::vector<std::int64_t> wanted = clock.Hours(c.Date);
        wanted.push_back(day.End);
        ASSERT_EQ(day.Hours.size(), wanted.size());
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            EXPECT_EQ(day.Hours[i].Time, wanted[i]) << i;
            const int hour = day.Hours[i].Hour;
            EXPECT_EQ(ClockText(day, day.Hours[i].Time),
                      QStringLiteral("%1:00").arg(hour % 24, 2, 10, QLatin1Char('0')));
        }
        EXPECT_EQ(day.Hours.front().Hour, 0);
        EXPECT_EQ(day.Hours.back().Hour, 24);
        // The waters: those of tidora-tides, at its times.
        const std::vector<TTideRow> rows = ExtremeRows(*station, clock, c.Date, c.Date);
        ASSERT_EQ(day.Marks.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(ClockText(day, day.Marks[i].Time).toStdString(), rows[i].Reading.TimeText());
        }
    }
}

TEST(HarbourDay, SpanOfDaysJoinsTheDaysAfterTheFirst) {
    // An ordinary week, and New York's week over the start of summer time.
    const struct {
        const char* Station;
        QDate Date;
        int Count;
    } cases[] = {
        {"jma/KG", QDate(2026, 1, 1), 3},
        {"jma/KG", QDate(2026, 1, 1), 7},
        {"noaa/8518750", QDate(2026, 3, 6), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Station) + " " + std::to_string(c.Count));
        const tides::Station* station = tides::findStation(c.Station);
        ASSERT_NE(station, nullptr);
        const tides::Predictor predictor(*station);
        const THarbourDay first = ComputeHarbourDay(*station, predictor, c.Date);
        const THarbourDay span = ComputeHarbourDays(*station, predictor, first, c.Count);
        const THarbourDay last =
            ComputeHarbourDay(*station, predictor, c.Date.addDays(c.Count - 1));
        EXPECT_EQ(span.Date, c.Date);
        EXPECT_EQ(span.Start, first.Start);
        EXPECT_EQ(span.End, last.End);
        ASSERT_EQ(span.Midnights.size(), std::size_t(c.Count - 1));
        EXPECT_EQ(span.Midnights.back(), last.Start);
        EXPECT_EQ(span.Suns.size(), std::size_t(c.Count));
        // One sample per step over the whole span, the joins counted once.
        EXPECT_EQ(span.Samples.front(), first.Samples.front());
        EXPECT_EQ(span.Samples.back(), last.Samples.back());
        std::size_t marks = 0;
        for (int i = 0; i < c.Count; ++i) {
            marks += ComputeHarbourWaters(*station, predictor, c.Date.addDays(i)).Marks.size();
        }
        EXPECT_EQ(span.Marks.size(), marks);
        EXPECT_EQ(span.Hours.front().Hour, 0);
        EXPECT_EQ(span.Hours.back().Hour, 24);
    }
}

TEST(HarbourDay, MazumeOfEveryDayOfASpanInTimeOrder) {
    // Kagoshima's three days hold two each; Tromsø in the midnight sun none.
    const struct {
        double Latitude, Longitude;
        QDate Date;
        std::size_t Spans;
    } cases[] = {
        {31.6, 130.6, QDate(2026, 3, 20), 6},
        {69.65, 18.96, QDate(2026, 6, 21), 0},
    };
    for (const auto& c : cases) {
        const tides::Station& station =
            *tides::nearestStations(c.Latitude, c.Longitude, 1).front().station;
        SCOPED_TRACE(station.id);
        const tides::Predictor predictor(station);
        const THarbourDay span = ComputeHarbourDays(
            station, predictor, ComputeHarbourDay(station, predictor, c.Date), 3);
        const std::vector<TMazume> all = DayMazume(span);
        ASSERT_EQ(all.size(), c.Spans);
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].Morning, i % 2 == 0);
            EXPECT_LT(all[i].From, all[i].To);
            EXPECT_GT(all[i].From, span.Start);
            EXPECT_LT(all[i].To, span.End);
            if (i > 0) {
                EXPECT_LT(all[i - 1].To, all[i].From);
            }
        }
    }
}

// The まずめ a date shows: the date's own sun's in the station's zone; on a
// clock far from it, that of the sun's day whose span starts on the date;
// none in a light night or polar day, and none without a position.
TEST(HarbourDay, MazumeOfADateStartsOnIt) {
    const tides::Station& kagoshima = *tides::findStation("jma/KG");
    const tides::Station& anchorage = *tides::findStation("noaa/9455920");
    const QDate winter(2026, 1, 10), summer(2026, 6, 21);
    const auto sunOf = [](const tides::Station& s, QDate d) {
        return MazumeTimes(sky::sunDay(d.year(), d.month(), d.day(), s.latitude, s.longitude));
    };
    tides::Station nowhere = kagoshima;
    nowhere.latitude = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* Name;
        const tides::Station& Station;
        TTidesClock Clock;
        QDate Date;
        std::optional<TMazumeTimes> Wanted;
    } cases[] = {
        {"own zone", kagoshima, TTidesClock(9 * 3600), winter, sunOf(kagoshima, winter)},
        // On UTC-12 Kagoshima's morning of the 11th is read on the 10th.
        {"far clock", kagoshima, TTidesClock(-12 * 3600), winter,
         sunOf(kagoshima, winter.addDays(1))},
        {"light night", anchorage, TTidesClock(-8 * 3600), summer, std::nullopt},
        {"no position", nowhere, TTidesClock(9 * 3600), winter, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDayMazume found = DayMazumeTimes(c.Station, c.Clock, c.Date);
        ASSERT_EQ(found.Morning.has_value(), c.Wanted.has_value());
        ASSERT_EQ(found.Evening.has_value(), c.Wanted.has_value());
        if (!c.Wanted) {
            continue;
        }
        EXPECT_EQ(found.Morning->From, c.Wanted->MorningFrom);
        EXPECT_EQ(found.Morning->To, c.Wanted->MorningTo);
        EXPECT_EQ(found.Evening->From, c.Wanted->EveningFrom);
        EXPECT_EQ(c.Clock.Reading(found.Morning->From).Date, c.Date);
        EXPECT_EQ(c.Clock.Reading(found.Evening->From).Date, c.Date);
        // The row's texts are the same instants on the same clock.
        const std::vector<TTideDayRow> rows =
            TideDayRows(c.Station, c.Clock, c.Date, c.Date, {}, true);
        EXPECT_EQ(rows[0].MorningMazumeFrom, c.Clock.Reading(found.Morning->From).TimeText());
        EXPECT_EQ(rows[0].EveningMazumeTo, c.Clock.Reading(found.Evening->To).TimeText());
        EXPECT_TRUE(TideDayRows(c.Station, c.Clock, c.Date, c.Date, {}, false)[0]
                        .MorningMazumeFrom.empty());
    }
}

TEST(HarbourDay, PredictorIsMadeOncePerStation) {
    const tides::Station& kagoshima = *tides::findStation("jma/KG");
    const tides::Station& tokyo = *tides::findStation("jma/TK");
    const auto first = HarbourPredictor(kagoshima);
    EXPECT_EQ(HarbourPredictor(kagoshima), first);
    EXPECT_NE(HarbourPredictor(tokyo), first);
    // The kept predictor predicts as a new one does.
    const QDate date(2026, 5, 1);
    const THarbourDay kept = ComputeHarbourWaters(kagoshima, *first, date);
    const THarbourDay fresh = ComputeHarbourWaters(kagoshima, tides::Predictor(kagoshima), date);
    ASSERT_EQ(kept.Marks.size(), fresh.Marks.size());
    for (std::size_t i = 0; i < kept.Marks.size(); ++i) {
        EXPECT_EQ(kept.Marks[i].Time, fresh.Marks[i].Time);
        EXPECT_EQ(kept.Marks[i].HeightCm, fresh.Marks[i].HeightCm);
    }
}

TEST(HarbourDay, UnknownZoneIsReadOnUtc) {
    tides::Station station = *tides::findStation("jma/KG");
    station.timeZone = "Mars/Olympus_Mons";
    const THarbourDay day =
        ComputeHarbourWaters(station, tides::Predictor(station), QDate(2026, 1, 1));
    EXPECT_EQ(day.Zone, QTimeZone::utc());
    EXPECT_EQ(day.Start, UtcMidnight(QDate(2026, 1, 1)));
    EXPECT_EQ(day.End - day.Start, 86400);
}

} // namespace
