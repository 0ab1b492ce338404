// tidora-tides run as a child process: the clocks its times are in, fixed
// offsets up to ±18:00 and the days on which a zone's clocks change.
#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

#include "run_tool.h"
#include "station_data.h"
#include "tide_days.h"
#include "tides_clock.h"

namespace {

TRun RunTides(const QStringList& arguments) {
    return RunProgram(QStringLiteral(TIDORA_TIDES_PATH), arguments,
                      QStringLiteral("America/New_York"), TToolLanguage::Japanese);
}

// The lines of a CSV output after its header, checked to end in a newline.
QList<QByteArray> CsvRows(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    EXPECT_EQ(lines.takeLast(), "");
    if (!lines.isEmpty()) {
        lines.removeFirst();
    }
    return lines;
}

// The instants of a CSV's rows, from their time field with its offset.
std::set<qint64> Instants(const QList<QByteArray>& rows) {
    std::set<qint64> instants;
    for (const QByteArray& row : rows) {
        const QDateTime t =
            QDateTime::fromString(QString::fromLatin1(row.left(row.indexOf(','))), Qt::ISODate);
        EXPECT_TRUE(t.isValid()) << row.toStdString();
        instants.insert(t.toSecsSinceEpoch());
    }
    return instants;
}

const QString kagoshima = QStringLiteral("ticon/kagoshima-ma42-jpn-jodc_jma");

TEST(TidesClock, FixedOffsetsUpToEighteenHoursPredictTheSameWaters) {
    // Qt's fixed-offset zones end at ±14:00; the command's clock does not.
    const TRun utc = RunTides({"--station", kagoshima, "--from", "2026-01-01", "--to", "2026-01-03",
                               "--utc-offset", "+00:00", "--format", "csv"});
    ASSERT_EQ(utc.Status, 0);
    const std::set<qint64> utcInstants = Instants(CsvRows(utc.Out));
    for (const char* offset : {"+14:01", "+18:00", "-18:00", "-14:30", "+05:45"}) {
        SCOPED_TRACE(offset);
        const TRun run = RunTides({"--station", kagoshima, "--date", "2026-01-02", "--utc-offset",
                                   offset, "--format", "csv"});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const QList<QByteArray> rows = CsvRows(run.Out);
        ASSERT_GE(rows.size(), 3);
        for (const QByteArray& row : rows) {
            EXPECT_TRUE(row.startsWith("2026-01-02T")) << row.toStdString();
            EXPECT_TRUE(row.contains(QByteArray(offset) + ",")) << row.toStdString();
        }
        // The same high and low waters as in UTC, at the same instants.
        for (const qint64 t : Instants(rows)) {
            EXPECT_TRUE(utcInstants.count(t))
                << QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(Qt::ISODate).toStdString();
        }
        // Every form gives the date's rows.
        const TRun hourly = RunTides({"--station", kagoshima, "--date", "2026-01-02",
                                      "--utc-offset", offset, "--hourly", "--format", "csv"});
        EXPECT_EQ(CsvRows(hourly.Out).size(), 24);
        const TRun text =
            RunTides({"--station", kagoshima, "--date", "2026-01-02", "--utc-offset", offset});
        EXPECT_TRUE(QString::fromUtf8(text.Out).contains(
            QRegularExpression(QStringLiteral("\\n2026-01-02 .* [0-9]{2}:[0-9]{2} "))))
            << text.Out.toStdString();
        const TRun json = RunTides({"--station", kagoshima, "--date", "2026-01-02", "--utc-offset",
                                    offset, "--format", "json"});
        EXPECT_TRUE(json.Out.contains("\"time\": \"2026-01-02T")) << json.Out.toStdString();
    }
}

// "00..01+10:30 03..23+11:00" → 00:00+10:30, 01:00+10:30, 03:00+11:00, ...
QStringList ExpandHours(const QString& runs) {
    static const QRegularExpression run(
        QStringLiteral("^([0-9]{2})(?:\\.\\.([0-9]{2}))?([+-][0-9]{2}:[0-9]{2}(?::[0-9]{2})?)$"));
    QStringList hours;
    for (const QString& token : runs.split(u' ')) {
        const QRegularExpressionMatch m = run.match(token);
        EXPECT_TRUE(m.hasMatch()) << token.toStdString();
        const int first = m.captured(1).toInt();
        const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
        for (int h = first; h <= last; ++h) {
            hours << QStringLiteral("%1:00%2").arg(h, 2, 10, QLatin1Char('0')).arg(m.captured(3));
        }
    }
    return hours;
}

TEST(TidesClock, HourlyHeightsFallOnEveryWholeHourOfTheDateOnce) {
    // Days on which the clocks change, most of them at local midnight, and
    // Lord Howe's half-hour change. The expected hours, with the offset in
    // force at each, were checked against Python's zoneinfo on the same
    // zone data: every instant of the date whose local time is on the hour.
    const struct {
        const char* Station;
        const char* Date;
        const char* Hours;
        // Qt's Windows backend reads Windows' own zone data, which lacks
        // local mean time, many rules of the past and the latest changes.
        bool InWindowsZoneData = true;
    } cases[] = {
        {"noaa/TEC4645", "2026-10-31", "00..23-04:00"}, // America/Havana
        {"noaa/TEC4645", "2026-11-01", "00-04:00 00..23-05:00"},
        {"noaa/TEC4645", "2026-03-08", "01..23-04:00"},
        {"ticon/angra_heroismo-215b-prt-uhslc_rq", "2026-10-25", "00+00:00 00..23-01:00"},
        {"ticon/ittoqqortoormiit-809-dnk-uhslc_fd", "2026-03-28", "00..22-02:00", false},
        {"ticon/ittoqqortoormiit-809-dnk-uhslc_fd", "2026-10-24", "00..23-01:00 23-02:00", false},
        {"ticon/argentia-835-can-meds", "2010-11-07", "00-02:30 00..23-03:30"},     // St John's
        {"ticon/nain-1430-can-meds", "2010-03-14", "00-04:00 02..23-03:00", false}, // Goose Bay
        {"ticon/anewa_bay-048a-png-uhslc_rq", "2014-12-28", "00..01+10:00 03..23+11:00"},
        {"ticon/casey-130-aus-uhslc_fd", "2010-03-05", "00..01+11:00 00..23+08:00", false},
        {"ticon/davis-173-aus-uhslc_fd", "2010-03-11", "00+05:00 03..23+07:00", false},
        {"ticon/lord_howe-399-aus-uhslc_fd", "2026-04-05", "00..01+11:00 02..23+10:30"},
        {"ticon/lord_howe-399-aus-uhslc_fd", "2026-04-06", "00..23+10:30"},
        {"ticon/lord_howe-399-aus-uhslc_fd", "2026-10-04", "00..01+10:30 03..23+11:00"},
        // Local mean time, whose offset has seconds, and its end: Tokyo's
        // 00:00 LMT came again as 00:00 JST, Los Angeles' 12:00 as 12:00 PST.
        {"jma/TK", "1887-12-31", "00..23+09:18:59", false},
        {"jma/TK", "1888-01-01", "00+09:18:59 00..23+09:00", false},
        {"jma/TK", "0001-01-01", "00..23+09:18:59", false},
        {"noaa/9410660", "1883-11-18", "00..12-07:52:58 12..23-08:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Station) + " " + c.Date);
#ifdef _WIN32
        if (!c.InWindowsZoneData) {
            continue;
        }
#endif
        const TRun run =
            RunTides({"--station", c.Station, "--date", c.Date, "--hourly", "--format", "csv"});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        QStringList times;
        for (const QByteArray& row : CsvRows(run.Out)) {
            EXPECT_TRUE(row.startsWith(c.Date)) << row.toStdString();
            times << QString::fromLatin1(row.mid(11, row.indexOf(',') - 11));
        }
        EXPECT_EQ(times.join(u' ').toStdString(),
                  ExpandHours(QString::fromLatin1(c.Hours)).join(u' ').toStdString());
    }
}

TEST(TidesClock, EveryFormOfADateOfLocalMeanTimeHoldsItsHours) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' zone data, which Qt reads there, has no local mean time";
#endif
    // The hours were once read as the minute before, on the day before: the
    // text table crashed, and CSV and JSON lost the last hour.
    const TRun text = RunTides({"--station", "jma/TK", "--date", "1887-12-31", "--hourly"});
    ASSERT_EQ(text.Status, 0) << text.Err.toStdString();
    const QList<QByteArray> lines = text.Out.split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[4].simplified().split(' ').size(), 4 + 24) << lines[4].toStdString();
    const TRun json =
        RunTides({"--station", "jma/TK", "--month", "1887-12", "--hourly", "--format", "json"});
    ASSERT_EQ(json.Status, 0) << json.Err.toStdString();
    EXPECT_EQ(json.Out.count("\"time\""), 31 * 24);
    EXPECT_TRUE(json.Out.contains("{\"time\": \"1887-12-01T00:00+09:18:59\""));
    EXPECT_TRUE(json.Out.contains("{\"time\": \"1887-12-31T23:00+09:18:59\""));
    EXPECT_FALSE(json.Out.contains(":59+")) << json.Out.left(300).toStdString();
    for (const char* mode : {"--days", "--hourly"}) {
        const TRun days = RunTides({"--station", "jma/TK", "--from", "1887-12-30", "--to",
                                    "1888-01-02", mode, "--format", "csv"});
        EXPECT_EQ(days.Status, 0) << mode << days.Err.toStdString();
    }
}

} // namespace
