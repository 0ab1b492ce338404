// tidora-tides run as a child process: the error convention, the output
// forms, the station's own clock and the station lists.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

#include "run_tool.h"

namespace {

// Runs the tool with TZ set to `zone`, a zone far from the stations'.
TRun RunTides(const QStringList& arguments,
              const QString& zone = QStringLiteral("America/New_York")) {
    return RunProgram(QStringLiteral(TIDORA_TIDES_PATH), arguments, zone);
}

QList<QByteArray> Lines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    EXPECT_EQ(lines.takeLast(), "");
    return lines;
}

const QString kagoshima = QStringLiteral("ticon/kagoshima-ma42-jpn-jodc_jma");

TEST(TidesTool, BadArgumentsGiveOneLineNamingTheValueAndNothingOnStdout) {
    struct Case {
        QStringList arguments;
        QString offending;
    };
    const Case cases[] = {
        {{"--station", "Atlantis Harbour"}, "'Atlantis Harbour'"},
        {{"--station", "noaa/941429"}, "'noaa/941429'"},
        {{"--station", kagoshima, "--from", "2020-01-01", "--to", "2030-01-01"}, "10 years"},
        {{"--station", kagoshima, "--date", "2026-02-30"}, "'2026-02-30'"},
        {{"--station", kagoshima, "--utc-offset", "+25:00"}, "'+25:00'"},
        {{"--station", kagoshima, "--format", "xml"}, "'xml'"},
        {{"--near", "91,0"}, "'91,0'"},
        {{"--near", "35.6"}, "'35.6'"},
        {{"--date", "2026-01-01"}, "--station"},
        {{"--station", kagoshima, "--near", "35,139"}, "--near"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const TRun run = RunTides(c.arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        const QList<QByteArray> lines = Lines(run.Err);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].startsWith("tidora-tides: ")) << lines[0].toStdString();
        EXPECT_TRUE(QString::fromUtf8(lines[0]).contains(c.offending)) << lines[0].toStdString();
    }
    // Ten years exactly is allowed.
    EXPECT_EQ(RunTides({"--station", kagoshima, "--from", "2020-01-01", "--to", "2029-12-31",
                        "--format", "csv"})
                  .Status,
              0);
}

TEST(TidesTool, AmbiguousNameListsTheCandidatesWithTheirIds) {
    const TRun run = RunTides({"--station", "kushimoto"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty());
    const QList<QByteArray> lines = Lines(run.Err);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains("ambiguous --station 'kushimoto'"));
    EXPECT_TRUE(lines[1].contains("ticon/kushimoto-353-jpn-uhslc_fd"));
    EXPECT_TRUE(lines[2].contains("ticon/kushimoto-ma26-jpn-jodc_jma"));
}

TEST(TidesTool, CsvHasTheHeaderAndRowsInTheStationsClock) {
    const TRun run =
        RunTides({"--station", "Kagoshima", "--date", "2026-01-01", "--format", "csv"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QList<QByteArray> lines = Lines(run.Out);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "time,kind,height_m");
    static const QRegularExpression row(
        QStringLiteral("^2026-01-01T([0-9]{2}):[0-9]{2}\\+09:00,(high|low),-?[0-9]+\\.[0-9]{3}$"));
    QByteArray kinds;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto m = row.match(QString::fromUtf8(lines[i]));
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        kinds += m.captured(2) == QStringLiteral("high") ? 'H' : 'L';
    }
    EXPECT_EQ(kinds, "HLHL");

    // The byte-order mark for spreadsheets, before the header.
    const TRun bom =
        RunTides({"--station", kagoshima, "--date", "2026-01-01", "--format", "csv", "--bom"});
    ASSERT_EQ(bom.Status, 0);
    EXPECT_TRUE(bom.Out.startsWith("\xEF\xBB\xBFtime,kind,height_m\n"));

    // A fixed clock moves the rows, and the date still selects local times.
    const TRun utc = RunTides({"--station", kagoshima, "--date", "2026-01-01", "--utc-offset",
                               "+00:00", "--format", "csv"});
    ASSERT_EQ(utc.Status, 0);
    for (const QByteArray& line : Lines(utc.Out).mid(1)) {
        EXPECT_TRUE(line.startsWith("2026-01-01T")) << line.toStdString();
        EXPECT_TRUE(line.contains("+00:00,")) << line.toStdString();
    }
}

TEST(TidesTool, HourlyHeightsFollowSummerTime) {
    // 2026-03-08: clocks in California go from 02:00 to 03:00.
    const TRun run = RunTides({"--station", "noaa/9414290", "--from", "2026-03-07", "--to",
                               "2026-03-08", "--hourly", "--format", "csv"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QList<QByteArray> lines = Lines(run.Out);
    EXPECT_EQ(lines[0], "time,height_m");
    EXPECT_EQ(lines.size(), 1 + 24 + 23);
    EXPECT_EQ(lines[1].left(22), "2026-03-07T00:00-08:00");
    EXPECT_TRUE(lines.contains("2026-03-08T03:00-07:00,1.678"));
}

TEST(TidesTool, JsonCarriesTheStationAndItsRows) {
    const TRun run = RunTides({"--station", kagoshima, "--date", "2026-01-02", "--format", "json"});
    ASSERT_EQ(run.Status, 0);
    const QJsonObject root = QJsonDocument::fromJson(run.Out).object();
    const QJsonObject station = root.value(QStringLiteral("station")).toObject();
    EXPECT_EQ(station.value(QStringLiteral("id")).toString(), kagoshima);
    EXPECT_EQ(station.value(QStringLiteral("datum")).toString(), QStringLiteral("NLLW"));
    EXPECT_EQ(station.value(QStringLiteral("zone")).toString(), QStringLiteral("Asia/Tokyo"));
    EXPECT_TRUE(station.value(QStringLiteral("attribution")).toString().contains("TICON-4"));
    const QJsonArray rows = root.value(QStringLiteral("rows")).toArray();
    ASSERT_GE(rows.size(), 3);
    for (const QJsonValue& r : rows) {
        const QJsonObject o = r.toObject();
        EXPECT_TRUE(o.value(QStringLiteral("time")).toString().startsWith("2026-01-02T"));
        EXPECT_TRUE(o.value(QStringLiteral("height_m")).isDouble());
    }
}

TEST(TidesTool, TextTableShowsMoonAgeTideNameAndCentimetres) {
    const TRun run =
        RunTides({"--station", kagoshima, "--from", "2026-01-02", "--to", "2026-01-03"});
    ASSERT_EQ(run.Status, 0);
    const QString text = QString::fromUtf8(run.Out);
    EXPECT_TRUE(text.contains(QStringLiteral("cm above NLLW")));
    EXPECT_TRUE(text.contains(QStringLiteral("Asia/Tokyo")));
    EXPECT_TRUE(text.contains(QStringLiteral("not for navigation")));
    // 2026-01-03 is a Saturday, the day of the full moon's spring tide.
    static const QRegularExpression day(
        QStringLiteral("^2026-01-03  土  14\\.1  大潮  [0-9]{2}:[0-9]{2} +[0-9]+  "),
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(day.match(text).hasMatch()) << text.toStdString();
}

TEST(TidesTool, ListsFindStationsByTextAndByDistance) {
    const TRun list = RunTides({"--list", "kagoshima", "--format", "csv"});
    ASSERT_EQ(list.Status, 0);
    const QList<QByteArray> lines = Lines(list.Out);
    EXPECT_EQ(lines[0], "id,name,region,country,latitude,longitude,datum");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QByteArray& l) {
        return l.startsWith("ticon/kagoshima-ma42-jpn-jodc_jma,Kagoshima,") && l.endsWith(",NLLW");
    }));

    const TRun all = RunTides({"--list"});
    ASSERT_EQ(all.Status, 0);
    EXPECT_GT(Lines(all.Out).size(), 5000);

    const TRun near = RunTides({"--near", "31.59,130.56", "--format", "csv"});
    ASSERT_EQ(near.Status, 0);
    const QList<QByteArray> nearLines = Lines(near.Out);
    ASSERT_EQ(nearLines.size(), 11);
    EXPECT_TRUE(nearLines[0].endsWith(",distance_km"));
    EXPECT_TRUE(nearLines[1].contains(",Kagoshima,"));
}

} // namespace
