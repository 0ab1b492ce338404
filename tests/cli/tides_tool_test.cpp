// tidora-tides run as a child process: the error convention, the output
// forms, the station's own clock and the station lists.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

#include "run_tool.h"
#include "text_cells.h"

namespace {

// Runs the tool with TZ set to `zone`, a zone far from the stations', in
// Japanese, whose headings the text tables here are checked for.
TRun RunTides(const QStringList& arguments,
              const QString& zone = QStringLiteral("America/New_York")) {
    return RunProgram(QStringLiteral(TIDORA_TIDES_PATH), arguments, zone, TToolLanguage::Japanese);
}

// The same in English, for error and warning lines checked in the language
// they are written in.
TRun RunTidesInEnglish(const QStringList& arguments) {
    return RunProgram(QStringLiteral(TIDORA_TIDES_PATH), arguments,
                      QStringLiteral("America/New_York"), TToolLanguage::English);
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
        // No station without harmonic constants is offered.
        {{"--station", "chs-vancouver", "--date", "2026-03-15"}, "'chs-vancouver'"},
        // A line break in a value does not break the error line.
        {{"--station", "Atlan\ntis"}, "'Atlan?tis'"},
        {{"--station", kagoshima, "--from", "2020-02-29", "--to", "2030-03-01"}, "10 years"},
        {{"--station", kagoshima, "--hourly", "--days"}, "--days"},
        // What only a prediction takes conflicts with a list.
        {{"--list", "Kagoshima", "--hourly"}, "--hourly"},
        {{"--list", "--date", "2026-01-01"}, "--date '2026-01-01'"},
        {{"--near", "31.59,130.56", "--utc-offset", "+09:00"}, "--utc-offset '+09:00'"},
        {{"--near", "31.59,130.56", "--days"}, "--days"},
        // A calendar holds high and low waters, and no byte-order mark.
        {{"--station", kagoshima, "--hourly", "--format", "ics"}, "--hourly"},
        {{"--station", kagoshima, "--format", "ICS", "--bom"}, "--bom"},
        {{"--list", "Kagoshima", "--format", "ics"}, "--list 'Kagoshima'"},
        {{"--near", "31.59,130.56", "--format", "ics"}, "--near '31.59,130.56'"},
        {{"--station", kagoshima, "--format", "ical"}, "expected text, csv, json or ics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const TRun run = RunTidesInEnglish(c.arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        const QList<QByteArray> lines = Lines(run.Err);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].startsWith("tidora-tides: ")) << lines[0].toStdString();
        EXPECT_TRUE(QString::fromUtf8(lines[0]).contains(c.offending)) << lines[0].toStdString();
    }
    // Ten years exactly is allowed, from 29 February too.
    for (const auto& [from, to] :
         {std::pair{"2020-01-01", "2029-12-31"}, std::pair{"2020-02-29", "2030-02-28"},
          std::pair{"2022-03-01", "2032-02-29"}}) {
        EXPECT_EQ(RunTides({"--station", kagoshima, "--from", from, "--to", to, "--format", "csv"})
                      .Status,
                  0)
            << from;
    }
}

TEST(TidesTool, FormatInAnyLetterCaseAndOneDigitHours) {
    const QStringList date = {"--station", "jma/KG", "--date", "2026-01-01"};
    for (const char* format : {"CSV", "Json", "TEXT"}) {
        const TRun given =
            RunTides(date + QStringList{"--utc-offset", "+9:00", "--format", format});
        ASSERT_EQ(given.Status, 0) << format << given.Err.toStdString();
        EXPECT_EQ(given.Out, RunTides(date + QStringList{"--utc-offset", "+09:00", "--format",
                                                         QString::fromLatin1(format).toLower()})
                                 .Out)
            << format;
    }
    const TRun west = RunTides(date + QStringList{"--utc-offset", "-3:30", "--format", "csv"});
    ASSERT_EQ(west.Status, 0) << west.Err.toStdString();
    EXPECT_TRUE(west.Out.contains("-03:30,")) << west.Out.toStdString();
}

TEST(TidesTool, PredictionsFarFromTheConstantsYearsAreWarnedOfOnce) {
    const struct {
        QStringList Dates;
        bool Warned;
    } cases[] = {
        {{"--date", "0001-01-01"}, true},
        {{"--date", "1699-12-31"}, true},
        {{"--from", "1699-12-31", "--to", "1700-01-01"}, true},
        {{"--date", "1700-01-01"}, false},
        {{"--date", "2300-12-31"}, false},
        {{"--from", "2300-12-31", "--to", "2301-01-01"}, true},
        {{"--date", "9999-12-31"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dates.join(u' ').toStdString());
        for (const char* format : {"text", "csv", "json"}) {
            const TRun run = RunTidesInEnglish(
                QStringList{"--station", "jma/TK", "--hourly", "--format", format} + c.Dates);
            EXPECT_EQ(run.Status, 0);
            EXPECT_FALSE(run.Out.isEmpty());
            EXPECT_FALSE(run.Out.contains("warning"));
            if (c.Warned) {
                EXPECT_EQ(run.Err, "tidora-tides: warning: predictions outside 1700–2300 are the "
                                   "tide of today's harmonic constants, not that of then\n");
            } else {
                EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
            }
        }
    }
    // Lists predict nothing.
    EXPECT_TRUE(RunTides({"--list", "東京"}).Err.isEmpty());
}

TEST(TidesTool, WriteFailureIsReported) {
    // The predictions and the help text alike.
    for (const QStringList& arguments :
         {QStringList{"--station", kagoshima, "--date", "2026-01-01"}, QStringList{"--help"}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(
            ToolEnvironment(QStringLiteral("UTC"), TToolLanguage::English));
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(TIDORA_TIDES_PATH), arguments);
        ASSERT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardError().startsWith("tidora-tides: cannot write"));
    }
}

TEST(TidesTool, AmbiguousNameListsTheCandidatesWithTheirIds) {
    // Four harbours called Baldwin: one in New York, three in Louisiana.
    const TRun run = RunTidesInEnglish({"--station", "baldwin"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty());
    const QList<QByteArray> lines = Lines(run.Err);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].contains("ambiguous --station 'baldwin'"));
    EXPECT_TRUE(lines[1].contains("noaa/8516501"));
    EXPECT_TRUE(lines[2].contains("ticon/crms0513-crms0513-usa-crms"));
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
    EXPECT_TRUE(lines.contains("2026-03-08T03:00-07:00,1.674"));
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
    // Each row's keys come in the CSV's order.
    static const QRegularExpression row(QStringLiteral(
        "\\{\"time\": \"[^\"]+\", \"kind\": \"(high|low)\", \"height_m\": -?[0-9.]+\\}"));
    EXPECT_EQ(QString::fromUtf8(run.Out).count(row), rows.size()) << run.Out.toStdString();
    // And the station's too.
    EXPECT_LT(run.Out.indexOf("\"station\""), run.Out.indexOf("\"rows\""));
    const QByteArray text = run.Out;
    const qsizetype at[] = {text.indexOf("\"id\""), text.indexOf("\"name\""),
                            text.indexOf("\"datum\""), text.indexOf("\"zone\""),
                            text.indexOf("\"attribution\"")};
    EXPECT_TRUE(std::is_sorted(std::begin(at), std::end(at)));
}

TEST(TidesTool, TextTableShowsMoonAgeTideNameAndCentimetres) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    const TRun run =
        RunTides({"--station", kagoshima, "--from", "2026-01-02", "--to", "2026-01-03"});
    ASSERT_EQ(run.Status, 0);
    const QString text = QString::fromUtf8(run.Out);
    EXPECT_TRUE(text.contains(QStringLiteral("cm above NLLW")));
    EXPECT_TRUE(text.contains(QStringLiteral("Asia/Tokyo")));
    EXPECT_TRUE(text.contains(QStringLiteral("航海には使わないでください")));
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
        return l.startsWith("jma/KG,Kagoshima,Kagoshima,JP,") && l.endsWith(",潮位表基準面");
    }));

    const TRun all = RunTides({"--list"});
    ASSERT_EQ(all.Status, 0);
    EXPECT_GT(Lines(all.Out).size(), 5000);

    // Letter case and diacritics are folded beyond ASCII.
    const auto listed = [](const char* text, const char* line) {
        return QString::fromUtf8(RunTides({"--list", text}).Out)
            .contains(QRegularExpression(QString::fromUtf8(line)));
    };
    for (const char* text : {"ø", "Ø", "TROMSØ", "tromso"}) {
        EXPECT_TRUE(listed(text, "\\nkartverket/TOS +Tromsø \\(")) << text;
    }
    EXPECT_TRUE(listed("å", "\\nkartverket/AES +Ålesund \\("));

    const TRun near = RunTides({"--near", "31.59,130.56", "--format", "csv"});
    ASSERT_EQ(near.Status, 0);
    const QList<QByteArray> nearLines = Lines(near.Out);
    ASSERT_EQ(nearLines.size(), 11);
    EXPECT_TRUE(nearLines[0].endsWith(",distance_km"));
    EXPECT_TRUE(nearLines[1].contains(",Kagoshima,"));
}

// A Japanese harbour is named in Japanese in the text output of a Japanese
// system and in romaji in an English one; the others keep their one name,
// and CSV keeps the romanised name in either.
TEST(TidesTool, NamesHarboursInTheSystemsLanguage) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    const auto inLanguage = [](bool japanese, const QStringList& arguments) {
        return RunProgram(QStringLiteral(TIDORA_TIDES_PATH), arguments,
                          QStringLiteral("America/New_York"),
                          japanese ? TToolLanguage::Japanese : TToolLanguage::English);
    };
    const struct {
        QStringList Arguments;
        const char* Japanese;
        const char* English;
    } cases[] = {
        {{"--station", "jma/KG", "--date", "2026-03-01"},
         "\\A鹿児島 \\(jma/KG\\), Kagoshima, JP\n",
         "\\AKagoshima \\(jma/KG\\), Kagoshima, JP\n"},
        {{"--station", "noaa/9414290", "--date", "2026-03-01"},
         "\\ASan Francisco \\(Golden Gate\\) \\(noaa/9414290\\), CA, US\n",
         "\\ASan Francisco \\(Golden Gate\\) \\(noaa/9414290\\), CA, US\n"},
        {{"--list", "naze"},
         "\njma/QJ +名瀬 Naze \\(Kagoshima, JP\\) ",
         "\njma/QJ +Naze 名瀬 \\(Kagoshima, JP\\) "},
        {{"--list", "tromsø"},
         "\nkartverket/TOS +Tromsø \\(Troms, NO\\) ",
         "\nkartverket/TOS +Tromsø \\(Troms, NO\\) "},
        {{"--list", "naze", "--format", "csv"},
         "\njma/QJ,Naze,Kagoshima,JP,",
         "\njma/QJ,Naze,Kagoshima,JP,"},
        // The candidates of an ambiguous name, on stderr.
        {{"--station", "esashi", "--date", "2026-03-01"},
         "\n  jma/ES  江差 Esashi \\(Hokkaido, JP\\)\n",
         "\n  jma/ES  Esashi 江差 \\(Hokkaido, JP\\)\n"},
    };
    for (const auto& c : cases) {
        for (const bool japanese : {true, false}) {
            const TRun run = inLanguage(japanese, c.Arguments);
            const QString shown = QString::fromUtf8(run.Status == 0 ? run.Out : run.Err);
            EXPECT_TRUE(shown.contains(
                QRegularExpression(QString::fromUtf8(japanese ? c.Japanese : c.English))))
                << (japanese ? "ja " : "en ") << c.Arguments.join(u' ').toStdString() << ":\n"
                << shown.toStdString();
        }
    }
}

// The search ranks an exact name first, reads kana and positions as they are
// typed, and no two entries of a text list look alike.
TEST(TidesTool, SearchesAsPeopleType) {
    const QList<QByteArray> tokyo = Lines(RunTides({"--list", "tokyo", "--format", "csv"}).Out);
    ASSERT_GE(tokyo.size(), 3);
    EXPECT_TRUE(tokyo[1].startsWith("jma/TK,Tokyo,")) << tokyo[1].data();

    for (const char* query : {"とうきょう", "トウキョウ", "toukyou"}) {
        const TRun run = RunTides({"--station", query, "--date", "2026-01-13", "--format", "json"});
        ASSERT_EQ(run.Status, 0) << query << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains("\"id\": \"jma/TK\"")) << query;
    }

    for (const char* point : {"31.59,130.56", "３１．５９，１３０．５６", "31.59，130.56",
                              "31°35′N 130°34′E", "31°35'N, 130°34'E", "31 35 N 130 34 E"}) {
        const QList<QByteArray> near = Lines(RunTides({"--near", point, "--format", "csv"}).Out);
        ASSERT_EQ(near.size(), 11) << point;
        EXPECT_TRUE(near[1].startsWith("jma/KG,")) << point;
    }

    // Japanese names as they are written and read.
    for (const char* query : {"鹿児島", "かごしま", "カゴシマ", "kagoshima"}) {
        const TRun run = RunTides({"--station", query, "--date", "2026-01-13", "--format", "json"});
        ASSERT_EQ(run.Status, 0) << query << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains("\"id\": \"jma/KG\"")) << query;
    }
    const QList<QByteArray> tokyoKanji = Lines(RunTides({"--list", "東京", "--format", "csv"}).Out);
    ASSERT_GE(tokyoKanji.size(), 2);
    EXPECT_TRUE(tokyoKanji[1].startsWith("jma/TK,")) << tokyoKanji[1].data();

    // Three Baldwin gauges of one source in Louisiana, one in New York: the
    // text list tells them apart by more than the id column.
    const QList<QByteArray> baldwin = Lines(RunTidesInEnglish({"--list", "baldwin"}).Out);
    ASSERT_GE(baldwin.size(), 5);
    // The ids are ASCII: the station column begins at the same byte of
    // every line, and its cell ends at the blanks before the latitude.
    const qsizetype station = baldwin[0].indexOf("station");
    QStringList shown;
    for (qsizetype i = 1; i < baldwin.size(); ++i) {
        shown << QString::fromUtf8(
            baldwin[i].mid(station, baldwin[i].indexOf("  ", station) - station));
    }
    EXPECT_EQ(shown.removeDuplicates(), 0) << shown.join(QLatin1Char('\n')).toStdString();
}

// Typos and spellings without ø find the harbour in a list; a prefecture in
// kanji or kana lists what its romaji lists.
TEST(TidesTool, ListsForgiveTyposAndReadPrefecturesInKanji) {
    const struct {
        const char* text;
        const char* first; // the id the list begins with
    } cases[] = {
        {"san fransisco", "noaa/9414290"},
        {"Kagoshma", "jma/KG"},
        {"sietle", "noaa/9447130"},
        {"tromsoe", "kartverket/TOS"},
        {"bodoe", "kartverket/BOO"},
        {"tromso", "kartverket/TOS"},
        {"北海道", "jma/AS"},
        {"鹿児島県", "jma/ZJ"},
    };
    for (const auto& c : cases) {
        const TRun run = RunTides({"--list", c.text, "--format", "csv"});
        ASSERT_EQ(run.Status, 0) << c.text << run.Err.toStdString();
        const QList<QByteArray> lines = Lines(run.Out);
        ASSERT_GE(lines.size(), 2) << c.text;
        EXPECT_TRUE(lines[1].startsWith(QByteArray(c.first) + ','))
            << c.text << " " << lines[1].data();
    }
    const struct {
        const char* text;
        const char* romaji;
    } same[] = {{"北海道", "hokkaido"},
                {"ほっかいどう", "hokkaido"},
                {"鹿児島", "kagoshima"},
                {"かごしま", "kagoshima"}};
    for (const auto& c : same) {
        const TRun kanji = RunTides({"--list", c.text});
        EXPECT_EQ(kanji.Status, 0);
        EXPECT_EQ(kanji.Out, RunTides({"--list", c.romaji}).Out) << c.text;
    }
    EXPECT_GT(Lines(RunTides({"--list", "北海道"}).Out).size(), 20);
    EXPECT_GT(Lines(RunTides({"--list", "鹿児島"}).Out).size(), 5);
}

// A name that names no station offers the names nearest to it; one that
// is near none says so in one line; a list that finds nothing says so on
// stderr, in every format, with status 1 and nothing on stdout.
TEST(TidesTool, NothingFoundSaysSoAndOffersTheNearestNames) {
    const struct {
        const char* name;
        std::vector<const char*> candidates; // ids, in order
    } stations[] = {
        {"Kagoshma", {"jma/KG"}},
        {"san fransisco", {"noaa/9414290", "noaa/9414305", "noaa/9414391"}},
        {"sietle", {"noaa/9447130"}},
        {"Atlantis Harbour", {}},
    };
    for (const auto& c : stations) {
        SCOPED_TRACE(c.name);
        const TRun run = RunTidesInEnglish({"--station", c.name, "--date", "2026-01-13"});
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        const QList<QByteArray> lines = Lines(run.Err);
        ASSERT_EQ(lines.size(), qsizetype(c.candidates.size() + 1));
        const QString first = QString::fromUtf8(lines[0]);
        EXPECT_TRUE(first.startsWith(
            QStringLiteral("tidora-tides: unknown --station '%1'").arg(QString::fromUtf8(c.name))))
            << lines[0].toStdString();
        EXPECT_EQ(first.endsWith(QStringLiteral("did you mean:")), !c.candidates.empty())
            << lines[0].toStdString();
        for (std::size_t i = 0; i < c.candidates.size(); ++i) {
            EXPECT_TRUE(
                lines[qsizetype(i) + 1].startsWith(QByteArray("  ") + c.candidates[i] + "  "))
                << lines[qsizetype(i) + 1].toStdString();
        }
    }

    for (const char* format : {"text", "csv", "json"}) {
        const TRun run = RunTidesInEnglish({"--list", "zzqx", "--format", format});
        EXPECT_EQ(run.Status, 1) << format;
        EXPECT_TRUE(run.Out.isEmpty()) << format;
        EXPECT_EQ(run.Err, "tidora-tides: no station matches --list 'zzqx'\n") << format;
    }
    // Every station for no text, as before.
    const TRun all = RunTides({"--list", " "});
    EXPECT_EQ(all.Status, 0);
    EXPECT_GT(Lines(all.Out).size(), 5000);
}

// The display column at which `needle` ends in `line`.
int EndColumn(const QByteArray& line, const QByteArray& needle, qsizetype from = 0) {
    const qsizetype at = line.indexOf(needle, from);
    EXPECT_GE(at, 0) << needle.toStdString() << " in " << line.toStdString();
    return DisplayWidth(
        std::string_view(line.constData(), static_cast<std::size_t>(at + needle.size())));
}

TEST(TidesTool, TextColumnsLineUpByDisplayWidth) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    // Names with letters beyond ASCII: every right-aligned latitude ends in
    // the column where its heading ends.
    const QList<QByteArray> list = Lines(RunTides({"--list", "ø"}).Out);
    const QList<QByteArray> csv = Lines(RunTides({"--list", "ø", "--format", "csv"}).Out);
    ASSERT_EQ(list.size(), csv.size());
    ASSERT_GE(list.size(), 3);
    const int latitude = EndColumn(list[0], "緯度");
    for (qsizetype i = 1; i < list.size(); ++i) {
        EXPECT_EQ(EndColumn(list[i], csv[i].split(',')[4]), latitude) << list[i].toStdString();
    }

    // The hourly table's heading over its cells: each hour's heading (a
    // double-width 時 after the number) ends where that hour's height does.
    const QList<QByteArray> hourly =
        Lines(RunTides({"--station", kagoshima, "--date", "2026-01-01", "--hourly"}).Out);
    const QByteArray& heading = hourly[3];
    const QByteArray& day = hourly[4];
    ASSERT_TRUE(day.startsWith("2026-01-01")) << day.toStdString();
    static const QRegularExpression height(QStringLiteral("-?[0-9]+"));
    const QByteArray cells = day.mid(day.indexOf("中潮") + 6);
    const qsizetype cellsAt = day.size() - cells.size();
    int h = 0;
    for (const QRegularExpressionMatch& m : height.globalMatch(QString::fromLatin1(cells))) {
        ASSERT_LT(h, 24);
        EXPECT_EQ(EndColumn(day, m.captured().toLatin1(), cellsAt + m.capturedStart()),
                  EndColumn(heading, QByteArray::number(h) + "時"))
            << h;
        ++h;
    }
    EXPECT_EQ(h, 24);
}

TEST(TidesTool, DaysGiveOneRowPerDateForSpreadsheets) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    const QStringList days = {"--station", kagoshima,    "--from", "2026-01-01",
                              "--to",      "2026-01-03", "--days"};
    const TRun csv = RunTides(days + QStringList{"--format", "csv"});
    ASSERT_EQ(csv.Status, 0) << csv.Err.toStdString();
    const QList<QByteArray> lines = Lines(csv.Out);
    EXPECT_EQ(lines[0],
              "date,weekday,moon_age,tide,high1_time,high1_cm,high2_time,high2_cm,"
              "high3_time,high3_cm,high4_time,high4_cm,low1_time,low1_cm,low2_time,"
              "low2_cm,low3_time,low3_cm,low4_time,low4_cm,range_cm,sunrise,sunset,moonrise,"
              "moonset,moon_transit,morning_mazume_start,morning_mazume_end,"
              "evening_mazume_start,evening_mazume_end");
    // The waters as the high and low water rows give them, in whole cm.
    const QList<QByteArray> waters =
        Lines(RunTides({"--station", kagoshima, "--date", "2026-01-01", "--format", "csv"}).Out);
    ASSERT_EQ(waters.size(), 5);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "2026-01-01,木,12.1,中潮,05:45,235,17:04,235,,,,,11:34,116,23:57,-10,,,,,"
                        "245,07:17,17:25,14:55,04:47,22:26,06:50,08:17,16:25,17:52");
    EXPECT_TRUE(waters[1].startsWith("2026-01-01T05:45+09:00,high,2.348"))
        << waters[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("2026-01-02,金,13.1,大潮,06:37,251,17:58,247,,,,,12:29,109,,,"))
        << lines[2].toStdString();

    // A day with more than four waters of a kind (small stands in a
    // Norwegian fjord): its four highest high and four lowest low waters, in
    // time order, as the high and low water rows give them.
    const QStringList bruravik = {"--station",  "kartverket/BRJ", "--date",
                                  "2026-02-22", "--format",       "csv"};
    const QList<QByteArray> day =
        Lines(RunTides(bruravik + QStringList{"--days"}).Out)[1].split(',');
    ASSERT_EQ(day.size(), 30);
    for (const bool high : {true, false}) {
        SCOPED_TRACE(high ? "high" : "low");
        std::vector<std::pair<double, QByteArray>> kind; // metres, HH:MM
        for (const QByteArray& line : Lines(RunTides(bruravik).Out).mid(1)) {
            const QList<QByteArray> f = line.split(',');
            if ((f[1] == "high") == high) {
                kind.push_back({f[2].toDouble(), f[0].mid(11, 5)});
            }
        }
        std::stable_sort(kind.begin(), kind.end(), [high](const auto& a, const auto& b) {
            return high ? a.first > b.first : a.first < b.first;
        });
        kind.resize(std::min<std::size_t>(kind.size(), 4));
        std::sort(kind.begin(), kind.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        const int first = high ? 4 : 12;
        for (std::size_t i = 0; i < 4; ++i) {
            const QByteArray time = day[first + 2 * int(i)];
            if (i >= kind.size()) {
                EXPECT_TRUE(time.isEmpty());
                continue;
            }
            EXPECT_EQ(time, kind[i].second) << i;
            EXPECT_NEAR(day[first + 2 * int(i) + 1].toInt(), kind[i].first * 100, 1) << i;
        }
    }

    // JSON: the same row, the CSV's columns as keys in order, null where the
    // CSV is empty.
    const TRun json = RunTides(days + QStringList{"--format", "json"});
    ASSERT_EQ(json.Status, 0);
    const QJsonArray rows =
        QJsonDocument::fromJson(json.Out).object().value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), 3);
    const QJsonObject first = rows[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("weekday")).toString(), QStringLiteral("木"));
    EXPECT_EQ(first.value(QStringLiteral("moon_age")).toDouble(), 12.1);
    EXPECT_EQ(first.value(QStringLiteral("low2_cm")).toInt(), -10);
    EXPECT_TRUE(first.value(QStringLiteral("high3_time")).isNull());
    EXPECT_EQ(first.value(QStringLiteral("sunset")).toString(), QStringLiteral("17:25"));
    EXPECT_EQ(first.value(QStringLiteral("moonrise")).toString(), QStringLiteral("14:55"));
    EXPECT_EQ(first.value(QStringLiteral("moon_transit")).toString(), QStringLiteral("22:26"));
    EXPECT_EQ(first.value(QStringLiteral("morning_mazume_start")).toString(),
              QStringLiteral("06:50"));
    EXPECT_EQ(first.value(QStringLiteral("evening_mazume_end")).toString(),
              QStringLiteral("17:52"));

    // A day on which the moon does not rise (it rose at 23:45 the day
    // before and rises at 00:49 the day after): an empty cell, null in JSON.
    const QList<QByteArray> noRise = Lines(
        RunTides({"--station", "jma/TK", "--date", "2026-12-02", "--days", "--format", "csv"}).Out);
    ASSERT_EQ(noRise.size(), 2);
    EXPECT_TRUE(noRise[1].endsWith(",,12:22,06:09,06:05,07:33,15:28,16:56"))
        << noRise[1].toStdString();
    const QByteArray firstRow = json.Out.mid(json.Out.indexOf("{\"date\""));
    qsizetype last = -1;
    for (const QByteArray& key : lines[0].split(',')) {
        const qsizetype at = firstRow.indexOf("\"" + key + "\":");
        EXPECT_GT(at, last) << key.toStdString();
        last = at;
    }

    // Text: the table with the range, the sun, the moon and まずめ at the end.
    const TRun text = RunTides(days);
    ASSERT_EQ(text.Status, 0);
    const QList<QByteArray> table = Lines(text.Out);
    EXPECT_TRUE(
        table[3].endsWith("潮差  日の出  日の入  月の出  月の入  南中   朝まずめ     夕まずめ"))
        << table[3].toStdString();
    EXPECT_TRUE(
        table[4].endsWith("  245  07:17   17:25   14:55   04:47   22:26  06:50-08:17  16:25-17:52"))
        << table[4].toStdString();
    EXPECT_EQ(EndColumn(table[5], "142"), EndColumn(table[3], "潮差"));
    // Polar day: no まずめ, empty cells and null.
    const QStringList tromso = {"--station", "kartverket/TOS", "--date", "2026-06-21", "--days"};
    EXPECT_TRUE(
        Lines(RunTides(tromso + QStringList{"--format", "csv"}).Out)[1].endsWith(",18:33,,,,"));
    const QJsonObject polar =
        QJsonDocument::fromJson(RunTides(tromso + QStringList{"--format", "json"}).Out)
            .object()
            .value(QStringLiteral("rows"))
            .toArray()[0]
            .toObject();
    EXPECT_TRUE(polar.value(QStringLiteral("morning_mazume_start")).isNull());
    EXPECT_TRUE(polar.value(QStringLiteral("evening_mazume_end")).isNull());
}

} // namespace

#include <QFile>
#include <QTemporaryDir>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A year of a station's hourly heights, analysed, predicts that station's
// high and low waters in another year; the file's faults are named by line.
TEST(TidesTool, AnalysedRecordPredictsItsHarbour) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TRun hourly = RunTides({"--station", "noaa/9414290", "--year", "2026", "--hourly",
                                  "--utc-offset", "+00:00", "--format", "csv"});
    ASSERT_EQ(hourly.Status, 0);
    const QString record = dir.filePath(QStringLiteral("record.csv"));
    WriteFile(record, hourly.Out);
    const TRun analysed = RunTides({"--analyse", record});
    ASSERT_EQ(analysed.Status, 0) << analysed.Err.toStdString();
    EXPECT_TRUE(analysed.Out.contains("\nM2 0.57")) << analysed.Out.toStdString();
    const QString constants = dir.filePath(QStringLiteral("sf.txt"));
    WriteFile(constants, analysed.Out + "harbour My harbour\nzone America/Los_Angeles\n");

    const QStringList week = {"--from", "2028-06-01", "--to", "2028-06-07", "--format", "csv"};
    const QList<QByteArray> mine =
        Lines(RunTides(QStringList{"--constants", constants} + week).Out);
    const QList<QByteArray> theirs =
        Lines(RunTides(QStringList{"--station", "noaa/9414290"} + week).Out);
    ASSERT_EQ(mine.size(), theirs.size());
    for (qsizetype i = 1; i < mine.size(); ++i) {
        const QList<QByteArray> a = mine[i].split(','), b = theirs[i].split(',');
        const auto at = [](const QByteArray& t) {
            return QDateTime::fromString(QString::fromLatin1(t), Qt::ISODate);
        };
        EXPECT_LE(std::abs(at(a[0]).secsTo(at(b[0]))), 60)
            << mine[i].data() << " " << theirs[i].data();
        EXPECT_EQ(a[1], b[1]);
        EXPECT_NEAR(a[2].toDouble(), b[2].toDouble(), 0.005);
    }
    const TRun text = RunTides({"--constants", constants, "--date", "2028-06-01"});
    EXPECT_TRUE(text.Out.startsWith("My harbour (file:")) << text.Out.toStdString();
    EXPECT_TRUE(text.Out.contains("時刻: America/Los_Angeles"));

    const struct {
        const char* option;
        QByteArray bytes;
        const char* fault;
    } bad[] = {
        {"--analyse", "time,height_m\n2026-01-01T00:00Z,1\nyesterday,2\n", ":3: expected a time"},
        {"--analyse", "when,level\n", ":1: expected the header"},
        {"--analyse", "time,height_m\n2026-01-01T00:00Z,1\n2026-01-01T01:00Z,1.1\n",
         ": the record is too short"},
        // Heights no water level has, and a line too long to be a row.
        {"--analyse", "time,height_m\n2026-01-01T00:00Z,1\n2026-01-01T01:00Z,1e60\n",
         ":3: expected a height"},
        {"--analyse", "time,height_m\n2026-01-01T00:00Z,inf\n", ":2: expected a height"},
        {"--analyse", "time,height_m\n2026-01-01T00:00Z,1\n2026-01-01T01:00Z,nan\n",
         ":3: expected a height"},
        {"--analyse", "time,height_m\n" + QByteArray(1 << 20, '0') + "\n", ":2: line too long"},
        {"--constants", "mean 1\nM2 0.5 10\nQQ7 1 1\n", ":3: unknown constituent 'QQ7'"},
        {"--constants", "M2 0.5 10\n", ":1: no 'mean' line"},
    };
    for (const auto& b : bad) {
        const QString file = dir.filePath(QStringLiteral("bad"));
        WriteFile(file, b.bytes);
        const TRun run = RunTides({b.option, file});
        EXPECT_EQ(run.Status, 2) << b.fault;
        EXPECT_TRUE(run.Out.isEmpty());
        const QList<QByteArray> err = Lines(run.Err);
        ASSERT_EQ(err.size(), 1) << run.Err.toStdString();
        EXPECT_TRUE(err[0].contains(QByteArray(b.fault))) << err[0].toStdString();
    }
    const TRun missing = RunTidesInEnglish({"--analyse", dir.filePath(QStringLiteral("none.csv"))});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_TRUE(missing.Err.contains("cannot read"));
}

// A run in English that is given up after `seconds`, Status -1 then;
// `input` is its standard input.
TRun RunTidesFor(const QStringList& arguments, int seconds, const QByteArray& input = {}) {
    QProcess process;
    process.setProcessEnvironment(ToolEnvironment(QStringLiteral("UTC"), TToolLanguage::English));
    process.start(QStringLiteral(TIDORA_TIDES_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    TRun run;
    if (process.waitForFinished(seconds * 1000) && process.exitStatus() == QProcess::NormalExit) {
        run.Status = process.exitCode();
    } else {
        process.kill();
        process.waitForFinished(-1);
    }
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

// A record is read from a regular file or a pipe only: a device is refused at
// once, a FIFO nobody writes to ends the read instead of waiting for a
// writer, and standard input is read as "-".
TEST(TidesTool, AnalyseReadsFilesAndPipesOnly) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct TRefused {
        QString path;
        const char* fault;
    };
    std::vector<TRefused> refused = {{dir.path(), ": a folder, not a file"}};
#ifdef _WIN32
    refused.push_back({QStringLiteral("NUL"), "NUL: not a regular file or a pipe"});
#else
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    refused.push_back({QStringLiteral("/dev/zero"), "/dev/zero: not a regular file or a pipe"});
    refused.push_back({fifo, ": nothing to read (no program writes to the pipe)"});
#endif
    for (const auto& r : refused) {
        const TRun run = RunTidesFor({"--analyse", r.path}, 20);
        EXPECT_EQ(run.Status, 2) << r.fault;
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.contains(r.fault)) << run.Err.toStdString();
    }

    const TRun hourly = RunTides({"--station", "jma/TK", "--from", "2026-03-01", "--to",
                                  "2026-03-30", "--hourly", "--format", "csv"});
    ASSERT_EQ(hourly.Status, 0);
    const TRun piped = RunTidesFor({"--analyse", "-"}, 60, hourly.Out);
    EXPECT_EQ(piped.Status, 0) << piped.Err.toStdString();
    EXPECT_TRUE(piped.Out.contains("# analysed from 720 heights")) << piped.Out.toStdString();
    // Not a terminal: no progress, and a record without gaps warns of nothing.
    EXPECT_TRUE(piped.Err.isEmpty()) << piped.Err.toStdString();
}

// A year of Osaka's hourly heights, analysed, and the file given JMA's rule
// for the smallest pairs lists the waters the station lists; without it the
// tiny pairs its tables leave out come back. Given the Japanese moonrise,
// the file's days show the station's moon.
TEST(TidesTool, ConstantsWithTheStationsFactsListWhatTheStationDoes) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TRun hourly =
        RunTides({"--station", "jma/OS", "--year", "2025", "--hourly", "--format", "csv"});
    ASSERT_EQ(hourly.Status, 0);
    const QString record = dir.filePath(QStringLiteral("osaka.csv"));
    WriteFile(record, hourly.Out);
    const TRun analysed = RunTides({"--analyse", record});
    ASSERT_EQ(analysed.Status, 0) << analysed.Err.toStdString();
    const QByteArray place = "zone Asia/Tokyo\nlatitude 34.65\nlongitude 135.4333\n";
    const auto fileWith = [&](const char* name, const QByteArray& lines) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        WriteFile(path, analysed.Out + place + lines);
        return path;
    };
    const QString ruled = fileWith("ruled.txt", "smallest-pair 0.0065\nmoonrise centre\n");
    const QString plain = fileWith("plain.txt", "");

    const QStringList year = {"--year", "2025", "--format", "csv"};
    const QList<QByteArray> station =
        Lines(RunTides(QStringList{"--station", "jma/OS"} + year).Out);
    const QList<QByteArray> mine = Lines(RunTides(QStringList{"--constants", ruled} + year).Out);
    ASSERT_EQ(mine.size(), station.size());
    for (qsizetype i = 1; i < mine.size(); ++i) {
        const QList<QByteArray> a = mine[i].split(','), b = station[i].split(',');
        const auto at = [](const QByteArray& t) {
            return QDateTime::fromString(QString::fromLatin1(t), Qt::ISODate);
        };
        EXPECT_LE(std::abs(at(a[0]).secsTo(at(b[0]))), 60)
            << mine[i].data() << " " << station[i].data();
        EXPECT_EQ(a[1], b[1]) << station[i].data();
        EXPECT_NEAR(a[2].toDouble(), b[2].toDouble(), 0.005) << station[i].data();
    }
    EXPECT_GT(Lines(RunTides(QStringList{"--constants", plain} + year).Out).size(),
              station.size() + 20);

    // The moon's columns of each day: rise, set and transit.
    const auto moonOf = [](const TRun& run) {
        QList<QByteArray> moon;
        for (const QByteArray& line : Lines(run.Out).mid(1)) {
            moon.push_back(line.split(',').mid(23).join(','));
        }
        return moon;
    };
    const QStringList month = {"--month", "2025-03", "--days", "--format", "csv"};
    const QList<QByteArray> stationMoon =
        moonOf(RunTides(QStringList{"--station", "jma/OS"} + month));
    ASSERT_EQ(stationMoon.size(), 31);
    EXPECT_EQ(moonOf(RunTides(QStringList{"--constants", ruled} + month)), stationMoon);
    const QList<QByteArray> limb = moonOf(RunTides(QStringList{"--constants", plain} + month));
    ASSERT_EQ(limb.size(), 31);
    qsizetype differing = 0;
    for (qsizetype d = 0; d < limb.size(); ++d) {
        differing += limb[d] != stationMoon[d] ? 1 : 0;
    }
    EXPECT_GT(differing, 20);
}

// Tokyo's hourly heights for the first weeks of January and July: the span
// of half a year would admit constituents that two weeks cannot tell apart.
// Those are left out or inferred with a warning, and the constants found
// predict the station's high and low waters in those weeks.
TEST(TidesTool, AnalyseAcrossALongGapKeepsToWhatTheSamplesShow) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList weeks[] = {{"--from", "2026-01-01", "--to", "2026-01-07"},
                                 {"--from", "2026-07-01", "--to", "2026-07-07"}};
    QByteArray record = "time,height_m\n";
    for (const QStringList& week : weeks) {
        const TRun hourly =
            RunTides(QStringList{"--station", "jma/TK", "--hourly", "--format", "csv"} + week);
        ASSERT_EQ(hourly.Status, 0);
        record += hourly.Out.mid(hourly.Out.indexOf('\n') + 1);
    }
    const QString path = dir.filePath(QStringLiteral("gap.csv"));
    WriteFile(path, record);
    const TRun analysed = RunTidesInEnglish({"--analyse", path});
    ASSERT_EQ(analysed.Status, 0) << analysed.Err.toStdString();
    EXPECT_TRUE(analysed.Err.contains("warning: " + QFile::encodeName(path) + ": ") &&
                analysed.Err.contains("K2 and P1 are inferred") &&
                analysed.Err.contains("SSA, MM, MSF"))
        << analysed.Err.toStdString();
    EXPECT_FALSE(analysed.Out.contains("\nSSA ")) << analysed.Out.toStdString();
    const QString constants = dir.filePath(QStringLiteral("tokyo.txt"));
    WriteFile(constants, analysed.Out + "zone Asia/Tokyo\n");

    for (const QStringList& week : weeks) {
        const QStringList csv = week + QStringList{"--format", "csv"};
        const QList<QByteArray> mine =
            Lines(RunTides(QStringList{"--constants", constants} + csv).Out);
        const QList<QByteArray> theirs =
            Lines(RunTides(QStringList{"--station", "jma/TK"} + csv).Out);
        ASSERT_EQ(mine.size(), theirs.size());
        for (qsizetype i = 1; i < mine.size(); ++i) {
            const QList<QByteArray> a = mine[i].split(','), b = theirs[i].split(',');
            EXPECT_EQ(a[1], b[1]);
            EXPECT_NEAR(a[2].toDouble(), b[2].toDouble(), 0.11) << theirs[i].toStdString();
        }
    }
}

} // namespace

namespace {

// The faults of a constants file that once crashed the tool, hung it, or
// predicted from nonsense: each is one line naming the file and its line,
// exit status 2. A record whose analysis no constants file can hold is
// refused too, and nothing of it is written.
TEST(TidesTool, ConstantsBeyondAnyTideAreRefusedByLine) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray huge = "time,height_m\n";
    for (int hour = 0; hour < 48; ++hour) {
        huge += QStringLiteral("2026-01-%1T%2:00Z,1e60\n")
                    .arg(1 + hour / 24, 2, 10, QLatin1Char('0'))
                    .arg(hour % 24, 2, 10, QLatin1Char('0'))
                    .toLatin1();
    }
    const struct {
        const char* option;
        QByteArray bytes;
        const char* fault;
    } bad[] = {
        {"--constants", "mean 1\nMS99999999999 0.1 0\n",
         "bad:2: constituent name 'MS99999999999' holds a number above 99"},
        {"--constants", "mean 1\nKKKKKKKKKKKKKKKKKKKKKKKK2 0.1 0\n",
         "bad:2: constituent name 'KKKKKKKKKKKKKKKK…' is longer than 16 characters"},
        {"--constants", "mean 1\nm2 0.5 100\nM2 0.4 10\n",
         "bad:3: constituent 'M2' given twice, first on line 2 as 'm2'"},
        {"--constants", "mean 1\nM2_KV 0.5 100\nM2 0.4 10\n",
         "bad:3: constituent 'M2' given twice"},
        {"--constants", "mean 1\nM2 1e300 0\n", "bad:2: amplitude 1e300 of M2 is out of range"},
        {"--constants", "mean 1e308\nM2 1 0\n", "bad:1: mean 1e308 is out of range"},
        {"--constants", "mean 1\nM2 1 1e300\n", "bad:2: phase 1e300 of M2 is out of range"},
        {"--constants", "", "bad:1: the file is empty"},
        {"--analyse", huge, "bad:2: expected a height in metres"},
    };
    for (const auto& b : bad) {
        const QString file = dir.filePath(QStringLiteral("bad"));
        WriteFile(file, b.bytes);
        QStringList arguments = {b.option, file};
        if (QByteArray(b.option) == "--constants") {
            arguments << "--date"
                      << "2026-01-01";
        }
        const TRun run = RunTides(arguments);
        EXPECT_EQ(run.Status, 2) << b.fault;
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        const QList<QByteArray> err = Lines(run.Err);
        ASSERT_EQ(err.size(), 1) << run.Err.toStdString();
        EXPECT_TRUE(err[0].contains(QByteArray(b.fault))) << err[0].toStdString();
    }

    // A byte order mark, as an editor may put before the first line.
    const QString marked = dir.filePath(QStringLiteral("marked.txt"));
    WriteFile(marked, "\xEF\xBB\xBF"
                      "convention yearly\nmean 1\nM2 1 0\n");
    const TRun run = RunTides({"--constants", marked, "--date", "2026-01-01"});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith("marked (file:")) << run.Out.toStdString();
}

// The hourly heights of a clock whose offset has seconds are a record to
// analyse like any other: the offset's seconds are read with it.
TEST(TidesTool, RecordOnLocalMeanTimeIsAnalysedAtItsInstants) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' zone data, which Qt reads there, has no local mean time";
#endif
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TRun hourly =
        RunTides({"--station", "jma/TK", "--month", "1880-01", "--hourly", "--format", "csv"});
    ASSERT_EQ(hourly.Status, 0);
    ASSERT_TRUE(hourly.Out.contains("\n1880-01-01T00:00+09:18:59,"));
    const QString record = dir.filePath(QStringLiteral("tokyo.csv"));
    WriteFile(record, hourly.Out);
    const TRun analysed = RunTides({"--analyse", record});
    ASSERT_EQ(analysed.Status, 0) << analysed.Err.toStdString();
    EXPECT_TRUE(analysed.Out.contains("1879-12-31T14:41:01Z to 1880-01-31T13:41:01Z"))
        << analysed.Out.toStdString();
}

// A constants file is the user's own: its harbour's name may hold control
// characters, which the text table shows rather than sends to the terminal,
// and JSON escapes.
TEST(TidesTool, ControlCharactersOfAConstantsFileAreShownNotSent) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString constants = dir.filePath(QStringLiteral("evil.txt"));
    WriteFile(constants, "mean 1\nM2 0.5 10\nharbour Evil\x1b]0;x\x07\xc2\x9b"
                         "2J\n"
                         "datum D\x1b[31m\nzone Asia/Tokyo\n");
    const QStringList date = {"--constants", constants, "--date", "2026-01-01"};
    for (const QStringList& form :
         {QStringList{}, QStringList{"--days"}, QStringList{"--hourly"}}) {
        const TRun text = RunTides(date + form);
        ASSERT_EQ(text.Status, 0) << text.Err.toStdString();
        EXPECT_TRUE(text.Out.startsWith("Evil\\x1b]0;x\\x07\\u009b2J (file:"))
            << text.Out.toStdString();
        EXPECT_TRUE(text.Out.contains("cm above D\\x1b[31m")) << text.Out.toStdString();
        for (const char c : text.Out) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 || c == '\n') << int(byte);
        }
        EXPECT_FALSE(text.Out.contains("\xc2\x9b"));
    }
    const TRun json = RunTides(date + QStringList{"--format", "json"});
    ASSERT_EQ(json.Status, 0);
    EXPECT_TRUE(json.Out.contains("\"name\": \"Evil\\u001b]0;x\\u0007\xc2\x9b"
                                  "2J\""))
        << json.Out.toStdString();
    QJsonParseError error{};
    const QJsonObject station = QJsonDocument::fromJson(json.Out, &error)
                                    .object()
                                    .value(QStringLiteral("station"))
                                    .toObject();
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(station.value(QStringLiteral("name")).toString(),
              QStringLiteral("Evil\x1b]0;x\x07\u009b2J"));
}

} // namespace

namespace {

// A tidal current station: its slacks and strongest flood and ebb in the
// station's clock, its speeds on the hour, its bearings; the forms that
// apply to tide stations only are refused.
TEST(TidesTool, CurrentStationGivesSlacksFloodsAndEbbs) {
    const TRun csv = RunTides(
        {"--station", "noaa/ACT1616", "--date", "2026-06-01", "--format", "csv"}, "Asia/Tokyo");
    ASSERT_EQ(csv.Status, 0) << csv.Err.toStdString();
    const QList<QByteArray> lines = Lines(csv.Out);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "time,event,speed_kn,direction_deg");
    // 05:31:57 UTC, the maximum ebb, is 01:32 in New York's summer time.
    EXPECT_EQ(lines[1], "2026-06-01T01:32-04:00,ebb,-1.678,217");
    EXPECT_EQ(lines[2], "2026-06-01T04:37-04:00,slack,0.000,");
    EXPECT_EQ(lines[3], "2026-06-01T08:13-04:00,flood,2.091,37");

    const TRun hourly = RunTides(
        {"--station", "noaa/act1616", "--date", "2026-06-01", "--hourly", "--format", "json"});
    ASSERT_EQ(hourly.Status, 0) << hourly.Err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(hourly.Out).object();
    const QJsonObject station = root.value(QStringLiteral("station")).toObject();
    EXPECT_EQ(station.value(QStringLiteral("id")).toString(), QStringLiteral("noaa/ACT1616"));
    EXPECT_EQ(station.value(QStringLiteral("kind")).toString(), QStringLiteral("current"));
    const QJsonArray rows = root.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), 24);
    for (const QJsonValue& r : rows) {
        const QJsonObject o = r.toObject();
        const double knots = o.value(QStringLiteral("speed_kn")).toDouble();
        EXPECT_EQ(o.value(QStringLiteral("direction_deg")).toInt(), knots > 0 ? 37 : 217);
        EXPECT_LT(std::abs(knots), 3);
    }

    // The text table in English, and in Japanese where the environment can
    // choose it (Wine's programs speak English whatever it says).
    const struct {
        bool English;
        const char* Directions;
        const char* Flood;
        const char* Warning;
    } languages[] = {
        {true, "flood + towards 37°, ebb − towards 217°", "flood", "not for navigation"},
#ifndef _WIN32
        {false, "上げ潮は + で流向 37°、下げ潮は − で流向 217°", "最強上げ潮",
         "航海には使わないでください"},
#endif
    };
    for (const auto& language : languages) {
        const QStringList arguments = {"--station", "Pollock Rip Channel (Butler Hole)", "--date",
                                       "2026-06-01"};
        const TRun text = language.English ? RunTidesInEnglish(arguments) : RunTides(arguments);
        ASSERT_EQ(text.Status, 0) << text.Err.toStdString();
        const QString table = QString::fromUtf8(text.Out);
        EXPECT_TRUE(table.contains(QString::fromUtf8(language.Directions))) << table.toStdString();
        // Knots and metres a second side by side.
        EXPECT_TRUE(table.contains(QRegularExpression(QStringLiteral("\\n2026-06-01  08:13  ") +
                                                      QString::fromUtf8(language.Flood) +
                                                      QStringLiteral(" +2\\.09 +1\\.08 +37\\n"))))
            << table.toStdString();
        EXPECT_TRUE(table.contains(QString::fromUtf8(language.Warning))) << table.toStdString();
    }

    // A calendar holds high and low waters only.
    const TRun ics =
        RunTidesInEnglish({"--station", "noaa/ACT1616", "--date", "2026-06-01", "--format", "ics"});
    EXPECT_EQ(ics.Status, 2);
    EXPECT_TRUE(ics.Out.isEmpty());
    EXPECT_TRUE(ics.Err.contains("tidal current station")) << ics.Err.toStdString();
}

// --days: a row per date with its slacks and its strongest floods and ebbs,
// as many columns as the range's fullest date needs (four slacks at least).
TEST(TidesTool, CurrentDaysGiveOneRowPerDate) {
    const TRun csv = RunTides({"--station", "noaa/ACT1616", "--from", "2026-06-01", "--to",
                               "2026-06-02", "--days", "--format", "csv"});
    ASSERT_EQ(csv.Status, 0) << csv.Err.toStdString();
    const QList<QByteArray> lines = Lines(csv.Out);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "date,slack1_time,slack2_time,slack3_time,slack4_time,flood1_time,"
                        "flood1_kn,flood2_time,flood2_kn,ebb1_time,ebb1_kn,ebb2_time,ebb2_kn");
    EXPECT_EQ(lines[1],
              "2026-06-01,04:37,11:20,17:07,23:20,08:13,2.09,20:27,1.69,01:32,-1.68,14:04,-1.54");
    EXPECT_EQ(lines[2],
              "2026-06-02,05:13,12:00,17:45,,08:48,2.07,21:01,1.64,02:07,-1.68,14:40,-1.55");

    const TRun json = RunTides(
        {"--station", "noaa/ACT1616", "--date", "2026-06-01", "--days", "--format", "json"});
    ASSERT_EQ(json.Status, 0);
    const QJsonArray days =
        QJsonDocument::fromJson(json.Out).object().value(QStringLiteral("days")).toArray();
    ASSERT_EQ(days.size(), 1);
    const QJsonObject day = days[0].toObject();
    EXPECT_EQ(day.value(QStringLiteral("slack")).toArray().size(), 4);
    EXPECT_EQ(day.value(QStringLiteral("flood"))
                  .toArray()[0]
                  .toObject()
                  .value(QStringLiteral("speed_kn")),
              2.091);

    const TRun text = RunTides({"--station", "noaa/ACT1616", "--date", "2026-06-01", "--days"});
    ASSERT_EQ(text.Status, 0);
    EXPECT_TRUE(text.Out.contains("2026-06-01  04:37 11:20 17:07 23:20  08:13 +2.09  20:27 +1.69  "
                                  "01:32 -1.68  14:04 -1.54\n"))
        << text.Out.toStdString();
}

// A subordinate current station's own offsets: Lower Hell Gate's slack
// before ebb comes 92 minutes before its reference station's.
TEST(TidesTool, SubordinateCurrentStationIsPredictedWithItsOffsets) {
    const TRun run = RunTides({"--station", "noaa/ACT0591", "--date", "2026-06-01", "--utc-offset",
                               "+00:00", "--format", "csv"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QList<QByteArray> lines = Lines(run.Out);
    EXPECT_TRUE(lines.contains("2026-06-01T05:11+00:00,slack,0.000,")) << run.Out.toStdString();
    EXPECT_TRUE(lines.contains("2026-06-01T09:00+00:00,ebb,-3.547,155")) << run.Out.toStdString();
}

TEST(TidesTool, ListsMarkCurrentStations) {
    const TRun list = RunTides({"--list", "pollock rip", "--format", "csv"});
    ASSERT_EQ(list.Status, 0);
    const QList<QByteArray> lines = Lines(list.Out);
    EXPECT_TRUE(lines.contains(
        "noaa/ACT1616,Pollock Rip Channel (Butler Hole),Massachusetts,US,41.5500,-69.9833,current"))
        << list.Out.toStdString();

    // In English, as Wine's programs speak it whatever the environment says.
    const TRun near = RunTidesInEnglish({"--near", "41.55,-69.98"});
    ASSERT_EQ(near.Status, 0);
    const QList<QByteArray> nearLines = Lines(near.Out);
    ASSERT_EQ(nearLines.size(), 11);
    EXPECT_TRUE(nearLines[1].startsWith("noaa/ACT1616  Pollock Rip Channel (Butler Hole)"));
    EXPECT_TRUE(nearLines[1].contains("(tidal current)"));
    // Tide stations and current stations together, by distance.
    EXPECT_TRUE(std::any_of(nearLines.begin(), nearLines.end(),
                            [](const QByteArray& l) { return l.startsWith("noaa/8447505 "); }));
}

} // namespace

namespace {

const QString sanFrancisco = QStringLiteral("noaa/9414290");

// The US station's waters in feet are its metres / 0.3048 to the tenth, and
// the column says so.
TEST(TidesTool, FeetAreTheMetresOverTheFootInEveryForm) {
    const QStringList day{"--station", sanFrancisco, "--date", "2026-06-15", "--format", "csv"};
    const TRun metres = RunTides(day);
    const TRun feet = RunTides(day + QStringList{"--units", "ft"});
    ASSERT_EQ(metres.Status, 0) << metres.Err.toStdString();
    ASSERT_EQ(feet.Status, 0) << feet.Err.toStdString();
    const QList<QByteArray> m = Lines(metres.Out);
    const QList<QByteArray> f = Lines(feet.Out);
    EXPECT_EQ(m.front(), "time,kind,height_m");
    EXPECT_EQ(f.front(), "time,kind,height_ft");
    ASSERT_EQ(m.size(), f.size());
    ASSERT_GT(m.size(), 3);
    for (qsizetype i = 1; i < m.size(); ++i) {
        const double shown = m[i].split(',').last().toDouble() / 0.3048;
        EXPECT_EQ(f[i].split(',').last(),
                  QByteArray::number(std::round(shown * 10) / 10 + 0.0, 'f', 1))
            << m[i].toStdString();
    }

    const TRun days = RunTides({"--station", sanFrancisco, "--date", "2026-06-15", "--days",
                                "--format", "json", "--units", "ft"});
    ASSERT_EQ(days.Status, 0) << days.Err.toStdString();
    const QJsonObject row =
        QJsonDocument::fromJson(days.Out).object()["rows"].toArray().first().toObject();
    for (const char* key : {"high1_ft", "low1_ft", "range_ft"}) {
        EXPECT_TRUE(row[key].isDouble()) << key;
    }
    EXPECT_FALSE(row.contains("high1_cm"));
    // The range is that of the waters as shown.
    double highest = -1e9, lowest = 1e9;
    for (int i = 1; i <= 4; ++i) {
        const QJsonValue high = row[QStringLiteral("high%1_ft").arg(i)];
        const QJsonValue low = row[QStringLiteral("low%1_ft").arg(i)];
        highest = high.isDouble() ? std::max(highest, high.toDouble()) : highest;
        lowest = low.isDouble() ? std::min(lowest, low.toDouble()) : lowest;
    }
    EXPECT_NEAR(row["range_ft"].toDouble(), highest - lowest, 1e-9);
    const TRun daysCsv =
        RunTides({"--station", sanFrancisco, "--date", "2026-06-15", "--days", "--format", "csv"});
    EXPECT_TRUE(daysCsv.Out.startsWith("date,weekday,moon_age,tide,high1_time,high1_cm,"));
}

// The text table follows the locale's measurement system unless --units is
// given; CSV keeps metres.
TEST(TidesTool, TextTableUnitFromTheLocale) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    const struct {
        const char* Locale;
        QStringList Extra;
        const char* Heading;
    } cases[] = {
        {"en_US.UTF-8", {}, "潮高: ft above"},
        {"ja_JP.UTF-8", {}, "潮高: cm above"},
        {"en_GB.UTF-8", {}, "潮高: m above"},
        {"en_US.UTF-8", {"--units", "cm"}, "潮高: cm above"},
    };
    for (const auto& c : cases) {
        const TRun run = RunProgram(
            QStringLiteral(TIDORA_TIDES_PATH),
            QStringList{"--station", sanFrancisco, "--date", "2026-06-15"} + c.Extra,
            QStringLiteral("UTC"), TToolLanguage::Japanese, QString::fromLatin1(c.Locale));
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains(c.Heading)) << c.Locale << '\n' << run.Out.toStdString();
    }
    const TRun csv =
        RunProgram(QStringLiteral(TIDORA_TIDES_PATH),
                   {"--station", sanFrancisco, "--date", "2026-06-15", "--format", "csv"},
                   QStringLiteral("UTC"), TToolLanguage::English, QStringLiteral("en_US.UTF-8"));
    EXPECT_TRUE(csv.Out.startsWith("time,kind,height_m\n"));
    const TRun near = RunProgram(QStringLiteral(TIDORA_TIDES_PATH),
                                 {"--near", "37.8,-122.5", "--format", "csv", "--units", "ft"},
                                 QStringLiteral("UTC"), TToolLanguage::English);
    EXPECT_TRUE(
        near.Out.startsWith("id,name,region,country,latitude,longitude,datum,distance_mi\n"));
    const TRun bad = RunTides({"--station", sanFrancisco, "--units", "in"});
    EXPECT_EQ(bad.Status, 2);
    EXPECT_TRUE(bad.Out.isEmpty());
    EXPECT_TRUE(bad.Err.contains("--units 'in'")) << bad.Err.toStdString();
}

} // namespace
