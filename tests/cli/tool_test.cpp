// tidora-table run as a child process: arguments, errors, the three output
// forms, the default clock longitude and the worker threads.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include "run_tool.h"

#include <cstdio>
#include <ostream>

namespace {

// Runs the tool with TZ set to `zone`, in Japanese, whose tide names the
// text tables show as they are.
TRun RunTool(const QStringList& arguments, const QString& zone = QStringLiteral("UTC")) {
    return RunProgram(QStringLiteral(TIDORA_TABLE_PATH), arguments, zone, TToolLanguage::Japanese);
}

// The table of a successful run; fails the test otherwise.
QByteArray Table(const QStringList& arguments, const QString& zone = QStringLiteral("UTC")) {
    const TRun run = RunTool(arguments, zone);
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    return run.Out;
}

// CSV lines without the header, split into fields.
std::vector<QList<QByteArray>> CsvRows(const QByteArray& csv) {
    QList<QByteArray> lines = csv.split('\n');
    EXPECT_EQ(lines.takeFirst(), "date,moon_age,age_text,lunar_day,tide,phase_frame");
    EXPECT_EQ(lines.takeLast(), ""); // the last line ends with a newline
    std::vector<QList<QByteArray>> rows;
    for (const QByteArray& line : lines) {
        rows.push_back(line.split(','));
        EXPECT_EQ(rows.back().size(), 6) << line.toStdString();
    }
    return rows;
}

struct TBadCase {
    QStringList Arguments;
    QString Offending; // must appear in the error line
};

void PrintTo(const TBadCase& c, std::ostream* out) {
    *out << c.Arguments.join(u' ').toStdString();
}

class BadArgumentsTest : public testing::TestWithParam<TBadCase> {};

// A refused run: exit status 2, nothing on stdout, one line on stderr that
// names the offending value.
void ExpectRefused(const TRun& run, const QString& offending) {
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.endsWith('\n'));
    EXPECT_TRUE(QString::fromUtf8(run.Err).contains(offending)) << run.Err.toStdString();
}

TEST_P(BadArgumentsTest, ExitTwoWithOneLineNamingTheValue) {
    const TBadCase& c = GetParam();
    ExpectRefused(RunTool(c.Arguments), c.Offending);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadArgumentsTest,
    testing::Values(
        TBadCase{{"--date", "2023-02-30"}, "2023-02-30"},
        TBadCase{{"--date", "2000-1-5"}, "2000-1-5"},
        TBadCase{{"--date", "0000-12-31"}, "0000-12-31"},
        TBadCase{{"--date", "2000-01-01T12:00"}, "2000-01-01T12:00"},
        TBadCase{{"--month", "2000-13"}, "2000-13"}, TBadCase{{"--year", "10000"}, "10000"},
        TBadCase{{"--from", "2000-01-02", "--to", "2000-01-01"}, "2000-01-01"},
        TBadCase{{"--from", "2000-01-01"}, "2000-01-01"},
        TBadCase{{"--to", "1999-02-29", "--from", "1999-01-01"}, "1999-02-29"},
        TBadCase{{"--longitude", "nan"}, "nan"}, TBadCase{{"--longitude", "-inf"}, "-inf"},
        TBadCase{{"--longitude", "1e39"}, "1e39"}, TBadCase{{"--longitude", "east"}, "east"},
        TBadCase{{"--utc-offset", "+18:01"}, "+18:01"},
        TBadCase{{"--utc-offset", "-19:00"}, "-19:00"},
        TBadCase{{"--utc-offset", "+09:60"}, "+09:60"}, TBadCase{{"--utc-offset", "9"}, "'9'"},
        TBadCase{{"--format", "xml"}, "xml"}, TBadCase{{"--colour"}, "colour"},
        TBadCase{{"stray"}, "stray"},
        TBadCase{{"--date", "2000-01-01", "--month", "2000-01"}, "2000-01"},
        TBadCase{{"--year", "2000", "--from", "2000-01-01", "--to", "2000-01-02"}, "2000-01-01"},
        TBadCase{{"--date", "2000-01-01", "--date", "2000-01-02"}, "2000-01-02"},
        TBadCase{{"--longitude", "135", "--utc-offset", "+09:00"}, "+09:00"},
        TBadCase{{"--jobs", "0"}, "'0'"}, TBadCase{{"--date"}, "--date"},
        // a line break inside a value must not break the message
        TBadCase{{"--date", "2000-01-01\n2"}, "2000-01-01?2"},
        // a value is the whole argument: no final line break, no blanks
        TBadCase{{"--date", "2024-01-01\n"}, "'2024-01-01?'"},
        TBadCase{{"--month", "2024-01\n"}, "'2024-01?'"}, TBadCase{{"--year", "2024\n"}, "'2024?'"},
        TBadCase{{"--from", "2024-01-01\n", "--to", "2024-01-02"}, "'2024-01-01?'"},
        TBadCase{{"--from", "2024-01-01", "--to", "2024-01-02\n"}, "'2024-01-02?'"},
        TBadCase{{"--utc-offset", "+09:00\n"}, "'+09:00?'"}, TBadCase{{"--jobs", "2\n"}, "'2?'"},
        TBadCase{{"--longitude", "135\n"}, "'135?'"}, TBadCase{{"--longitude", " 135 "}, "' 135 '"},
        TBadCase{{"--longitude", "135 "}, "'135 '"}));

TEST(Tool, DefaultClockNeedsAZoneTheSystemKnows) {
    const QStringList month = {"--month", "2000-01"};
    for (const char* zone : {"Asia/Tokio", "garbage", "/etc/passwd", "XXX-25"}) {
        SCOPED_TRACE(zone);
        ExpectRefused(RunTool(month, QString::fromLatin1(zone)),
                      QStringLiteral("TZ='%1'").arg(QString::fromLatin1(zone)));
        // A clock given on the command line does not read the zone.
        for (const char* clock : {"--longitude=135", "--utc-offset=+09:00"}) {
            EXPECT_EQ(RunTool(month + QStringList{clock}, QString::fromLatin1(zone)).Status, 0)
                << clock;
        }
    }
}

TEST(Tool, HelpExitsZero) {
    for (const char* help : {"--help", "-h", "--help-all"}) {
        const TRun run = RunTool({QString::fromLatin1(help), QStringLiteral("--year=2000")});
        EXPECT_EQ(run.Status, 0) << help;
        EXPECT_TRUE(run.Out.contains("--utc-offset")) << help;
        EXPECT_TRUE(run.Err.isEmpty()) << help;
    }
}

TEST(Tool, WriteFailureIsReported) {
    // The table and the help text alike.
    for (const char* option : {"--year=2000", "--help"}) {
        SCOPED_TRACE(option);
        QProcess process;
        process.setProcessEnvironment(
            ToolEnvironment(QStringLiteral("UTC"), TToolLanguage::English));
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(TIDORA_TABLE_PATH), {QString::fromLatin1(option)});
        ASSERT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardError().startsWith("tidora-table: cannot write"));
    }
}

TEST(Tool, CsvRowsOfTheNewMoonOfJanuary2000) {
    const auto rows = CsvRows(Table(
        {"--from", "2000-01-05", "--to", "2000-01-07", "--longitude", "0", "--format", "csv"}));
    ASSERT_EQ(rows.size(), 3u);
    // At noon the new moon is still ahead; by the end of the day lunar day 1 has begun.
    const QList<QByteArray>& row = rows[1];
    EXPECT_EQ(row[0], "2000-01-06");
    EXPECT_TRUE(row[1].startsWith("29.5601")) << row[1].toStdString();
    EXPECT_EQ(row[1].size(), 9); // six decimals
    EXPECT_EQ(row[2], "29.6");
    EXPECT_EQ(row[3], "1");
    EXPECT_EQ(row[4], "大潮");
    EXPECT_EQ(row[5], "18");

    // Nine hours east the date ends before that day's new moon.
    const auto east = CsvRows(Table(
        {"--from", "2000-01-05", "--to", "2000-01-07", "--longitude", "135", "--format", "csv"}));
    ASSERT_EQ(east.size(), 3u);
    EXPECT_EQ(east[0][3], "29");
    EXPECT_EQ(east[1][3], "30");
    EXPECT_EQ(east[2][3], "1");
}

TEST(Tool, JsonHoldsTheCsvValues) {
    const QStringList range = {"--month", "2000-01", "--utc-offset", "+09:00"};
    const auto rows = CsvRows(Table(range + QStringList{"--format", "csv"}));
    QJsonParseError error;
    const QJsonDocument json =
        QJsonDocument::fromJson(Table(range + QStringList{"--format", "json"}), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(json.isArray());
    const QJsonArray array = json.array();
    ASSERT_EQ(static_cast<std::size_t>(array.size()), rows.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject object = array.at(i).toObject();
        const QList<QByteArray>& row = rows[static_cast<std::size_t>(i)];
        ASSERT_TRUE(object.value("moon_age").isDouble());
        ASSERT_TRUE(object.value("lunar_day").isDouble());
        ASSERT_TRUE(object.value("phase_frame").isDouble());
        char age[32];
        std::snprintf(age, sizeof age, "%.6f", object.value("moon_age").toDouble());
        EXPECT_EQ(object.value("date").toString().toUtf8(), row[0]);
        EXPECT_EQ(QByteArray(age), row[1]);
        EXPECT_EQ(object.value("age_text").toString().toUtf8(), row[2]);
        EXPECT_EQ(QByteArray::number(object.value("lunar_day").toInt()), row[3]);
        EXPECT_EQ(object.value("tide").toString().toUtf8(), row[4]);
        EXPECT_EQ(QByteArray::number(object.value("phase_frame").toInt()), row[5]);
    }
}

TEST(Tool, JsonRowHasTheCsvColumnsInOrder) {
    EXPECT_EQ(Table({"--date", "2000-01-06", "--longitude", "0", "--format", "json"}),
              QByteArray("[\n{\"date\":\"2000-01-06\",\"moon_age\":29.560126,\"age_text\":\"29.6\","
                         "\"lunar_day\":1,\"tide\":\"大潮\",\"phase_frame\":18}\n]\n"));
}

TEST(Tool, FormatInAnyLetterCaseAndOneDigitHours) {
    EXPECT_EQ(Table({"--month", "2000-01", "--utc-offset", "+9:00", "--format", "CSV"}),
              Table({"--month", "2000-01", "--utc-offset", "+09:00", "--format", "csv"}));
    EXPECT_EQ(Table({"--month", "2000-01", "--utc-offset", "-3:30", "--format", "Json"}),
              Table({"--month", "2000-01", "--utc-offset", "-03:30", "--format", "json"}));
}

TEST(Tool, ByteOrderMarkGoesBeforeTheOutputOnly) {
    const QStringList range = {"--month", "2000-01", "--longitude", "0"};
    for (const char* format : {"text", "csv", "json"}) {
        const QStringList arguments = range + QStringList{"--format", format};
        EXPECT_EQ(Table(arguments + QStringList{"--bom"}), "\xEF\xBB\xBF" + Table(arguments))
            << format;
    }
}

TEST(Tool, DefaultLongitudeFollowsLocalZone) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the user's zone from its settings, not from TZ";
#endif
    const QStringList csv = {"--format", "csv"};
    const QStringList january = QStringList{"--month", "2000-01"} + csv;
    EXPECT_EQ(Table(january, QStringLiteral("Asia/Tokyo")),
              Table(january + QStringList{"--longitude", "135"}));
    // A zone given as a rule rather than a zone file name: summer time in July.
    const QStringList july = QStringList{"--month", "2000-07"} + csv;
    EXPECT_EQ(Table(july, QStringLiteral("EST5EDT,M3.2.0,M11.1.0")),
              Table(july + QStringList{"--longitude", "-60"}));

    // Berlin began summer time on 2000-03-26: 15 degrees before, 30 from then on.
    const auto local =
        CsvRows(Table(QStringList{"--from", "2000-03-24", "--to", "2000-03-28"} + csv,
                      QStringLiteral("Europe/Berlin")));
    const auto winter = CsvRows(Table(
        QStringList{"--from", "2000-03-24", "--to", "2000-03-25", "--longitude", "15"} + csv));
    const auto summer = CsvRows(Table(
        QStringList{"--from", "2000-03-26", "--to", "2000-03-28", "--longitude", "30"} + csv));
    std::vector<QList<QByteArray>> expected = winter;
    expected.insert(expected.end(), summer.begin(), summer.end());
    EXPECT_EQ(local, expected);
}

TEST(Tool, WorkerThreadsGiveTheSameOutput) {
    // Five years: several blocks of dates per worker; Berlin's summer time
    // changes the longitude twice a year.
    const QStringList range = {"--from", "1995-01-01", "--to", "1999-12-31"};
    const QString zone = QStringLiteral("Europe/Berlin");
    for (const char* format : {"csv", "json"}) {
        const QStringList arguments = range + QStringList{"--format", format};
        const QByteArray single = Table(arguments + QStringList{"--jobs", "1"}, zone);
        EXPECT_EQ(single.count('\n'), format == std::string_view("csv") ? 1827 : 1828);
        EXPECT_EQ(Table(arguments + QStringList{"--jobs", "2"}, zone), single) << format;
        EXPECT_EQ(Table(arguments + QStringList{"--jobs", "3"}, zone), single) << format;
    }
}

TEST(Tool, FirstAndLastDates) {
    const QStringList csv = {"--format", "csv"};
    for (const QString& zone : {QStringLiteral("UTC"), QStringLiteral("Asia/Tokyo")}) {
        const auto first =
            CsvRows(Table(QStringList{"--from", "0001-01-01", "--to", "0001-01-02"} + csv, zone));
        const auto last =
            CsvRows(Table(QStringList{"--from", "9999-12-30", "--to", "9999-12-31"} + csv, zone));
        ASSERT_EQ(first.size(), 2u);
        ASSERT_EQ(last.size(), 2u);
        EXPECT_EQ(first[0][0], "0001-01-01");
        EXPECT_EQ(last[1][0], "9999-12-31");
        for (const auto& row : {first[0], first[1], last[0], last[1]}) {
            const int lunarDay = row[3].toInt();
            const int frame = row[5].toInt();
            EXPECT_TRUE(lunarDay >= 1 && lunarDay <= 30) << row.join(',').toStdString();
            EXPECT_TRUE(frame >= 0 && frame <= 35) << row.join(',').toStdString();
        }
    }
}

// Terminal cells: one per ASCII character, two per CJK character.
int DisplayWidth(const QString& line) {
    int width = 0;
    for (const QChar c : line) {
        width += c.unicode() < 0x80 ? 1 : 2;
    }
    return width;
}

TEST(Tool, TextColumnsLineUp) {
    const QStringList lines =
        QString::fromUtf8(Table({"--month", "2000-01", "--longitude", "0"})).split(u'\n');
    ASSERT_EQ(lines.size(), 33); // header, 31 dates, empty after the last newline
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        EXPECT_EQ(DisplayWidth(lines[i]), DisplayWidth(lines[0])) << lines[i].toStdString();
    }
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("2000-01-06  29.6          1  大潮")))
        << lines[6].toStdString();
}

} // namespace
