// The tide window's texts about a harbour: the heading's moon against the
// widget's, whose clock the times are in, the datum and the data's notice.
#include <gtest/gtest.h>

#include <tuple>

#include "harbour_day.h"
#include "harbour_texts.h"
#include "local_noon.h"
#include "scoped_language.h"
#include "scoped_zone.h"
#include "tide_panel.h"
#include "tides_clock.h"

namespace {

const tides::Station& StationNear(double latitude, double longitude) {
    return *tides::nearestStations(latitude, longitude, 1).front().station;
}

QTimeZone ZoneOf(const tides::Station& station) {
    return StationZone(station).value();
}

TEST(TideTexts, HeadingHasDateWeekdayMoonAgeAndTideName) {
    // On Universal Time the moon's figures are those of the results column's
    // known dates: full moon on 21 January 2000, new moon on 6 January.
    const TScopedZone utc("UTC");
    const QTimeZone london(QByteArrayLiteral("Europe/London"));
    EXPECT_EQ(HeadingText(QDate(2000, 1, 21), london, QStringLiteral(".")),
              QStringLiteral("2000年1月21日(金)  月齢 14.7  大潮"));
    EXPECT_EQ(HeadingText(QDate(2000, 1, 6), london, QStringLiteral(",")),
              QStringLiteral("2000年1月6日(木)  月齢 29,6  大潮"));
}

// The heading's age and tide name are the widget's own function at 12:00 of
// the harbour's date: the same as the widget's column when the user's clock
// is the harbour's, and marked as the harbour's date when it is not.
TEST(TideTexts, HeadingMoonIsTheWidgetsOnTheHarboursDate) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the user's zone from its settings, not from TZ";
#endif
    const tides::Station& tromso = StationNear(69.65, 18.96);
    const tides::Station& sanFrancisco = StationNear(37.806, -122.465);
    const struct {
        const char* UserZone;
        const tides::Station& Station;
        QDate Date;
        bool Marked;
    } cases[] = {
        {"Asia/Tokyo", tromso, QDate(2027, 6, 21), true},
        {"Europe/Oslo", tromso, QDate(2027, 6, 21), false},
        {"Asia/Tokyo", sanFrancisco, QDate(2027, 12, 15), true},
        {"America/Los_Angeles", sanFrancisco, QDate(2027, 12, 15), false},
        {"America/Los_Angeles", sanFrancisco, QDate(2027, 3, 14), false},
    };
    for (const auto& c : cases) {
        const TScopedZone user(c.UserZone);
        const QTimeZone zone = ZoneOf(c.Station);
        const QString heading = HeadingText(c.Date, zone, QStringLiteral("."));
        const TPanelContent harbour =
            ComputePanelContent(c.Date, LocalNoonLongitude(c.Date, zone), QStringLiteral("."));
        const TPanelContent widget =
            ComputePanelContent(c.Date, LocalNoonLongitude(c.Date), QStringLiteral("."));
        const std::string name = std::string(c.Station.name) + " for a user on " + c.UserZone;
        EXPECT_TRUE(heading.endsWith(harbour.AgeLine + QStringLiteral("  ") + harbour.TideName))
            << name << ": " << heading.toStdString();
        EXPECT_EQ(heading.contains(QStringLiteral(") 現地  ")), c.Marked) << name;
        if (!c.Marked) {
            EXPECT_EQ(harbour.AgeLine, widget.AgeLine) << name;
            EXPECT_EQ(harbour.TideName, widget.TideName) << name;
        }
    }
}

TEST(TideTexts, ZoneShownWhenTheClockIsNotTheUsers) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the user's zone from its settings, not from TZ";
#endif
    const QTimeZone losAngeles(QByteArrayLiteral("America/Los_Angeles"));
    const TScopedZone tokyo("Asia/Tokyo");
    EXPECT_EQ(ZoneText(QDate(2027, 1, 10), losAngeles),
              QStringLiteral("時刻: 現地 America/Los_Angeles (UTC-08:00)"));
    EXPECT_EQ(ZoneText(QDate(2027, 7, 10), losAngeles),
              QStringLiteral("時刻: 現地 America/Los_Angeles (UTC-07:00)"));
    EXPECT_EQ(ZoneText(QDate(2027, 7, 10), QTimeZone(QByteArrayLiteral("Asia/Kolkata"))),
              QStringLiteral("時刻: 現地 Asia/Kolkata (UTC+05:30)"));
    EXPECT_EQ(ZoneText(QDate(2027, 7, 10), QTimeZone(QByteArrayLiteral("Asia/Tokyo"))), QString());
    const TScopedZone california("America/Los_Angeles");
    EXPECT_EQ(ZoneText(QDate(2027, 7, 10), losAngeles), QString());
}

TEST(TideTexts, FootIsOneShortLineWithTheFullNoticeBehindIt) {
    // The notice names the harbour as the Japanese texts do.
    const std::tuple<const tides::Station*, const char*, const char*> stations[] = {
        {&StationNear(31.6, 130.6), "データ: 気象庁 潮位表 2026 (CC BY 4.0 互換)", "鹿児島"},
        {tides::findStation("ticon/kagoshima-ma42-jpn-jodc_jma"), "データ: Neaps tide database (",
         "Kagoshima"},
        {&StationNear(37.806, -122.465), "データ: Neaps tide database (",
         "San Francisco (Golden Gate)"},
        {&StationNear(69.65, 18.96), "データ: Neaps tide database (", "Tromsø"},
    };
    for (const auto& [station, source, shown] : stations) {
        const QString foot = FootText(*station);
        const std::string name = std::string(station->name) + ": " + foot.toStdString();
        EXPECT_FALSE(foot.contains(QLatin1Char('\n'))) << name;
        EXPECT_LE(foot.size(), 70) << name;
        EXPECT_TRUE(foot.startsWith(QString::fromUtf8(source))) << name;
        EXPECT_TRUE(foot.contains(QStringLiteral("航海には使えません"))) << name;
        const QString notice = FootNotice(*station);
        EXPECT_TRUE(notice.startsWith(QString::fromUtf8(shown))) << name;
        EXPECT_TRUE(notice.contains(QString::fromUtf8(station->attribution))) << name;
        EXPECT_TRUE(notice.contains(QStringLiteral("航海には使わないでください"))) << name;
    }
    tides::Station ticon = StationNear(31.6, 130.6);
    ticon.licence = "cc-by-4.0";
    EXPECT_TRUE(FootText(ticon).contains(QStringLiteral("(CC BY 4.0)")));
    ticon.licence = "public domain";
    EXPECT_TRUE(FootText(ticon).contains(QStringLiteral("(パブリックドメイン)")));
}

// The notice and the widget's hover hint name a Japanese harbour in
// Japanese under Japanese, in romaji under English; a harbour abroad by its
// one name in both.
TEST(TideTexts, HarbourNamedInTheLanguageSpoken) {
    const struct {
        const tides::Station* Station;
        TLanguage Language;
        const char* Name;
    } cases[] = {
        {tides::findStation("jma/KG"), TLanguage::Japanese, "鹿児島"},
        {tides::findStation("jma/KG"), TLanguage::English, "Kagoshima"},
        {tides::findStation("jma/MK"), TLanguage::Japanese, "枕崎"},
        {tides::findStation("jma/MK"), TLanguage::English, "Makurazaki"},
        {&StationNear(69.65, 18.96), TLanguage::Japanese, "Tromsø"},
        {&StationNear(69.65, 18.96), TLanguage::English, "Tromsø"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.Station, nullptr) << c.Name;
        const TScopedLanguage spoken(c.Language);
        const QString name = QString::fromUtf8(c.Name);
        const QString notice = FootNotice(*c.Station);
        EXPECT_EQ(notice.left(notice.indexOf(QStringLiteral(" ("))), name) << notice.toStdString();
        const THarbourDay day =
            ComputeHarbourDay(*c.Station, tides::Predictor(*c.Station), QDate(2026, 3, 20));
        const QString hint = WaterHint(day, *c.Station);
        EXPECT_EQ(hint.left(hint.indexOf(QLatin1Char('\n'))), name) << hint.toStdString();
    }
}

TEST(TideTexts, DatumExplained) {
    tides::Station station = StationNear(31.6, 130.6);
    const struct {
        const char* Datum;
        const char* Says;
    } cases[] = {
        {"NLLW", "略最低低潮面"}, {"LAT", "最低天文潮位"}, {"MLLW", "平均低低潮面"},
        {"MSL", "平均水面"},      {"TLT", "TLT: "},
    };
    for (const auto& c : cases) {
        station.datumName = c.Datum;
        EXPECT_TRUE(DatumExplanation(station).contains(QString::fromUtf8(c.Says))) << c.Datum;
    }
}

} // namespace
