// Both commands in English and in Japanese, as the widget's settings file or
// else the system's UI languages choose: the text tables, --help, warnings
// and error lines speak the language, while CSV, JSON and calendars are the
// same bytes in both.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "run_tool.h"
#include "text_cells.h"

namespace {

const QString kTable = QStringLiteral(TIDORA_TABLE_PATH);
const QString kTides = QStringLiteral(TIDORA_TIDES_PATH);

TRun RunIn(const QString& program, const QStringList& arguments, TToolLanguage language) {
    return RunProgram(program, arguments, QStringLiteral("UTC"), language);
}

// Kana, kanji and full-width forms: what an English reader cannot read.
const QRegularExpression kJapanese(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}"
                                                  "\\x{F900}-\\x{FAFF}\\x{FF00}-\\x{FFEF}]+"));

// The Japanese an English text may hold: the tide names, each with its
// gloss.
QString WithoutGlossedTideNames(QString text) {
    static const QRegularExpression glossed(
        QStringLiteral("(大潮|中潮|小潮|長潮|若潮) \\((spring|middle|neap|long|young) tide\\)"));
    return text.remove(glossed);
}

struct TTextCase {
    const char* Name;
    const QString* Program;
    QStringList Arguments;
    int Status;
};

// Text outputs of every kind: tables, help, a warning, error lines (the
// candidates of an ambiguous station are harbours' names, checked with the
// names' own work).
const TTextCase kTextCases[] = {
    {"day table", &kTable, {"--month", "2026-01", "--utc-offset", "+09:00"}, 0},
    {"tide table", &kTides, {"--station", "jma/KG", "--month", "2026-01"}, 0},
    {"hourly table", &kTides, {"--station", "jma/KG", "--date", "2026-01-03", "--hourly"}, 0},
    {"days table", &kTides, {"--station", "jma/KG", "--month", "2026-01", "--days"}, 0},
    {"fixed clock",
     &kTides,
     {"--station", "jma/KG", "--date", "2026-01-03", "--utc-offset", "+00:00"},
     0},
    {"foreign harbour", &kTides, {"--station", "noaa/9414290", "--date", "2026-01-03"}, 0},
    {"current table", &kTides, {"--station", "noaa/ACT1616", "--date", "2026-06-01"}, 0},
    {"current days", &kTides, {"--station", "noaa/ACT1616", "--date", "2026-06-01", "--days"}, 0},
    {"current hours",
     &kTides,
     {"--station", "noaa/ACT1616", "--date", "2026-06-01", "--hourly"},
     0},
    {"station list", &kTides, {"--list", "narrows"}, 0},
    {"near list", &kTides, {"--near", "41.7,-70.0"}, 0},
    {"warning", &kTides, {"--station", "jma/KG", "--date", "1650-01-01"}, 0},
    {"table help", &kTable, {"--help"}, 0},
    {"tides help", &kTides, {"--help"}, 0},
    {"table error", &kTable, {"--date", "2026-13-01"}, 2},
    {"table jobs error", &kTable, {"--jobs", "0"}, 2},
    {"tides error", &kTides, {"--station", "jma/KG", "--hourly", "--days"}, 2},
    {"unknown station", &kTides, {"--station", "nowhere-at-all"}, 2},
    {"unknown option", &kTides, {"--tide"}, 2},
};

TEST(CommandLanguage, EnglishTextsHoldNoJapaneseButTheGlossedTideNames) {
    for (const TTextCase& c : kTextCases) {
        const TRun run = RunIn(*c.Program, c.Arguments, TToolLanguage::English);
        EXPECT_EQ(run.Status, c.Status) << c.Name;
        const QString text =
            WithoutGlossedTideNames(QString::fromUtf8(run.Out) + QString::fromUtf8(run.Err));
        const QRegularExpressionMatch japanese = kJapanese.match(text);
        EXPECT_FALSE(japanese.hasMatch())
            << c.Name << ": " << japanese.captured().toStdString() << " in\n"
            << text.toStdString();
    }
}

TEST(CommandLanguage, TextTablesSpeakTheChosenLanguage) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    struct TCase {
        const char* Name;
        const QString* Program;
        QStringList Arguments;
        TToolLanguage Language;
        qsizetype Line; // the heading's
        const char* Heading;
        const char* FirstRow; // the first date's row begins so
    };
    const TCase cases[] = {
        {"day table, ja",
         &kTable,
         {"--date", "2026-01-03", "--utc-offset", "+09:00"},
         TToolLanguage::Japanese,
         0,
         "日付        月齢       旧暦  潮名   月相",
         "2026-01-03  14.1         15  大潮    "},
        {"day table, en",
         &kTable,
         {"--date", "2026-01-03", "--utc-offset", "+09:00"},
         TToolLanguage::English,
         0,
         "date         age  lunar day  tide                phase",
         "2026-01-03  14.1         15  大潮 (spring tide)  "},
        {"tide table, ja",
         &kTides,
         {"--station", "jma/KG", "--date", "2026-01-03"},
         TToolLanguage::Japanese,
         3,
         "日付        曜  月齢  潮名  満潮",
         "2026-01-03  土  14.1  大潮  "},
        {"tide table, en",
         &kTides,
         {"--station", "jma/KG", "--date", "2026-01-03"},
         TToolLanguage::English,
         3,
         "date        day   age  tide                high",
         "2026-01-03  Sat  14.1  大潮 (spring tide)  "},
        {"days, en",
         &kTides,
         {"--station", "jma/KG", "--date", "2026-01-03", "--days"},
         TToolLanguage::English,
         3,
         "date        day   age  tide                high",
         "2026-01-03  Sat  14.1  大潮 (spring tide)  "},
        {"hourly, en",
         &kTides,
         {"--station", "jma/KG", "--date", "2026-01-03", "--hourly"},
         TToolLanguage::English,
         3,
         "date        day   age  tide                 0h  1h",
         "2026-01-03  Sat  14.1  大潮 (spring tide)  "},
        // A current's events, days and hours: the wide headings and event
        // names pad their columns by the cells they fill.
        {"currents, ja",
         &kTides,
         {"--station", "noaa/KOD0939", "--date", "2026-01-01"},
         TToolLanguage::Japanese,
         3,
         "日付        時刻   現象        ノット    m/s  流向",
         "2026-01-01  01:58  最強下げ潮   -3.73  -1.92   103"},
        {"currents, en",
         &kTides,
         {"--station", "noaa/KOD0939", "--date", "2026-01-01"},
         TToolLanguage::English,
         3,
         "date        time   event  knots    m/s  direction",
         "2026-01-01  01:58  ebb    -3.73  -1.92        103"},
        {"current days, ja",
         &kTides,
         {"--station", "noaa/KOD0939", "--date", "2026-01-01", "--days"},
         TToolLanguage::Japanese,
         3,
         "日付        転流                     最強上げ潮                最強下げ潮",
         "2026-01-01  05:01 10:23 17:06 23:38  07:25 +3.36  20:26 +5.42  01:58 -3.73  13:13 -4.73"},
        {"current days, en",
         &kTides,
         {"--station", "noaa/KOD0939", "--date", "2026-01-01", "--days"},
         TToolLanguage::English,
         3,
         "date        slack                    flood                     ebb",
         "2026-01-01  05:01 10:23 17:06 23:38  07:25 +3.36  20:26 +5.42  01:58 -3.73  13:13 -4.73"},
        {"current hours, ja",
         &kTides,
         {"--station", "noaa/KOD0939", "--date", "2026-01-01", "--hourly"},
         TToolLanguage::Japanese,
         3,
         "日付        時刻   ノット    m/s  流向",
         "2026-01-01  00:00   -2.62  -1.35   103"},
        {"current hours, en",
         &kTides,
         {"--station", "noaa/KOD0939", "--date", "2026-01-01", "--hourly"},
         TToolLanguage::English,
         3,
         "date        time   knots    m/s  direction",
         "2026-01-01  00:00  -2.62  -1.35        103"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunIn(*c.Program, c.Arguments, c.Language);
        ASSERT_EQ(run.Status, 0) << c.Name << ": " << run.Err.toStdString();
        const QList<QByteArray> lines = run.Out.split('\n');
        ASSERT_GT(lines.size(), c.Line + 1) << c.Name;
        EXPECT_TRUE(lines[c.Line].startsWith(c.Heading))
            << c.Name << ": " << lines[c.Line].toStdString();
        EXPECT_TRUE(lines[c.Line + 1].startsWith(c.FirstRow))
            << c.Name << ": " << lines[c.Line + 1].toStdString();
    }
}

TEST(CommandLanguage, CurrentTablesNameTheirUnitsAndEventsInTheChosenLanguage) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    const char* const kodiakJa = "流速: ノットと m/s、上げ潮は + で流向 283°、下げ潮は − で流向 "
                                 "103°  時刻: America/Anchorage";
    const char* const kodiakEn = "Currents: knots and m/s, flood + towards 283°, ebb − towards "
                                 "103°  Times: America/Anchorage";
    struct TCase {
        const char* Name;
        QStringList Arguments;
        TToolLanguage Language;
        const char* Units; // the line under the station's
        const char* Row;   // a line of the table, or null
    };
    const TCase cases[] = {
        {"weakest flood, ja",
         {"--station", "noaa/ACT0101", "--date", "2026-03-11"},
         TToolLanguage::Japanese,
         "流速: ノットと m/s、上げ潮は + で流向 319°、下げ潮は − で流向 142°  時刻: "
         "America/New_York",
         "2026-03-11  15:46  最弱上げ潮    2.04   1.05   319"},
        {"weakest flood, en",
         {"--station", "noaa/ACT0101", "--date", "2026-03-11"},
         TToolLanguage::English,
         "Currents: knots and m/s, flood + towards 319°, ebb − towards 142°  Times: "
         "America/New_York",
         "2026-03-11  15:46  min_flood   2.04   1.05        319"},
        {"a month, ja",
         {"--station", "noaa/KOD0939", "--month", "2026-01"},
         TToolLanguage::Japanese,
         kodiakJa,
         "2026-01-01  05:01  転流"},
        {"a month, en",
         {"--station", "noaa/KOD0939", "--month", "2026-01"},
         TToolLanguage::English,
         kodiakEn,
         "2026-01-01  05:01  slack"},
        {"days, ja",
         {"--station", "noaa/KOD0939", "--month", "2026-01", "--days"},
         TToolLanguage::Japanese,
         kodiakJa,
         nullptr},
        {"days, en",
         {"--station", "noaa/KOD0939", "--month", "2026-01", "--days"},
         TToolLanguage::English,
         kodiakEn,
         nullptr},
        {"hours, ja",
         {"--station", "noaa/KOD0939", "--date", "2026-01-01", "--hourly"},
         TToolLanguage::Japanese,
         kodiakJa,
         nullptr},
    };
    // Two Latin letters in a row: a word of English (m/s is a unit).
    const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
    for (const TCase& c : cases) {
        const TRun run = RunIn(kTides, c.Arguments, c.Language);
        ASSERT_EQ(run.Status, 0) << c.Name << ": " << run.Err.toStdString();
        const QList<QByteArray> lines = run.Out.split('\n');
        ASSERT_GT(lines.size(), 4) << c.Name;
        EXPECT_EQ(lines[1], c.Units) << c.Name;
        if (c.Row) {
            EXPECT_TRUE(lines.contains(c.Row)) << c.Name << ": no line " << c.Row << " in\n"
                                               << run.Out.toStdString();
        }
        if (c.Language != TToolLanguage::Japanese) {
            continue;
        }
        // The headings and every row, up to the blank line before the
        // source's name: dates, times, numbers and Japanese only.
        for (qsizetype i = 3; i < lines.size() && !lines[i].isEmpty(); ++i) {
            const QRegularExpressionMatch word = latin.match(QString::fromUtf8(lines[i]));
            EXPECT_FALSE(word.hasMatch()) << c.Name << ": " << word.captured().toStdString()
                                          << " in " << lines[i].toStdString();
        }
    }
}

// A line's cells, told apart by the two or more blanks between them, with
// the terminal cells where each begins and ends.
struct TCell {
    QByteArray Text;
    int Start = 0;
    int End = 0;
};

std::vector<TCell> CellsOf(const QByteArray& line) {
    std::vector<TCell> cells;
    qsizetype at = 0;
    while (at < line.size()) {
        qsizetype end = line.indexOf("  ", at);
        end = end < 0 ? line.size() : end;
        const auto width = [&line](qsizetype n) {
            return DisplayWidth(std::string_view(line.constData(), static_cast<std::size_t>(n)));
        };
        cells.push_back({line.mid(at, end - at), width(at), width(end)});
        at = end;
        while (at < line.size() && line[at] == ' ') {
            ++at;
        }
    }
    return cells;
}

TEST(CommandLanguage, StationListsSpeakTheChosenLanguage) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    // The text list's headings, a current's label and the datum column in
    // the reader's language (CSV keeps the data's names, see below); each
    // cell under its heading, numbers right-aligned, however wide the
    // characters.
    const QList<QByteArray> ja = {"ID", "地点", "緯度", "経度", "基準面"};
    const QList<QByteArray> en = {"id", "station", "latitude", "longitude", "datum"};
    const QByteArray currentJa = "Stage Harbor, West Chatham, Massachusetts (潮流)";
    const QByteArray currentEn = "Stage Harbor, West Chatham, Massachusetts (tidal current)";
    struct TCase {
        const char* Name;
        QStringList Arguments;
        TToolLanguage Language;
        QList<QByteArray> Headings;
        QList<QByteArray> Row; // the first station's cells
    };
    const TCase cases[] = {
        {"JMA datum, ja",
         {"--list", "jma/KG"},
         TToolLanguage::Japanese,
         ja,
         {"jma/KG", "鹿児島 Kagoshima (JP)", "31.6000", "130.5667", "潮位表基準面"}},
        {"JMA datum, en",
         {"--list", "jma/KG"},
         TToolLanguage::English,
         en,
         {"jma/KG", "Kagoshima 鹿児島 (JP)", "31.6000", "130.5667", "JMA tide-table datum"}},
        {"current, ja",
         {"--list", "noaa/ACT1636"},
         TToolLanguage::Japanese,
         ja,
         {"noaa/ACT1636", currentJa, "41.6567", "-69.9750", "潮流"}},
        {"current, en",
         {"--list", "noaa/ACT1636"},
         TToolLanguage::English,
         en,
         {"noaa/ACT1636", currentEn, "41.6567", "-69.9750", "current"}},
        {"near, ja",
         {"--near", "41.6567,-69.975"},
         TToolLanguage::Japanese,
         ja + QList<QByteArray>{"距離(km)"},
         {"noaa/ACT1636", currentJa, "41.6567", "-69.9750", "潮流", "0.0"}},
        {"near, en",
         {"--near", "41.6567,-69.975"},
         TToolLanguage::English,
         en + QList<QByteArray>{"distance_km"},
         {"noaa/ACT1636", currentEn, "41.6567", "-69.9750", "current", "0.0"}},
        {"near in miles, ja",
         {"--near", "41.6567,-69.975", "--units", "ft"},
         TToolLanguage::Japanese,
         ja + QList<QByteArray>{"距離(mi)"},
         {"noaa/ACT1636", currentJa, "41.6567", "-69.9750", "潮流", "0.0"}},
    };
    const bool right[] = {false, false, true, true, false, true};
    for (const TCase& c : cases) {
        const TRun run = RunIn(kTides, c.Arguments, c.Language);
        ASSERT_EQ(run.Status, 0) << c.Name << ": " << run.Err.toStdString();
        const QList<QByteArray> lines = run.Out.split('\n');
        ASSERT_GE(lines.size(), 2) << c.Name;
        const std::vector<TCell> headings = CellsOf(lines[0]);
        const std::vector<TCell> row = CellsOf(lines[1]);
        ASSERT_EQ(headings.size(), static_cast<std::size_t>(c.Headings.size()))
            << c.Name << ": " << lines[0].toStdString();
        ASSERT_EQ(row.size(), static_cast<std::size_t>(c.Row.size()))
            << c.Name << ": " << lines[1].toStdString();
        for (std::size_t k = 0; k < headings.size(); ++k) {
            const auto i = static_cast<qsizetype>(k);
            EXPECT_EQ(headings[k].Text, c.Headings[i]) << c.Name;
            EXPECT_EQ(row[k].Text, c.Row[i]) << c.Name;
            EXPECT_EQ(right[k] ? row[k].End : row[k].Start,
                      right[k] ? headings[k].End : headings[k].Start)
                << c.Name << ", " << c.Headings[i].toStdString() << ":\n"
                << lines[0].toStdString() << "\n"
                << lines[1].toStdString();
        }
    }
}

// Where a text begins on its line, in terminal cells.
int StartColumn(const QByteArray& line, const QByteArray& needle) {
    const qsizetype at = line.indexOf(needle);
    EXPECT_GE(at, 0) << needle.toStdString() << " in " << line.toStdString();
    return DisplayWidth(std::string_view(line.constData(), static_cast<std::size_t>(at)));
}

// The characters of a line that fill the terminal cells from `column` on,
// `width` cells.
QByteArray AtColumn(const QByteArray& line, int column, int width) {
    const QString text = QString::fromUtf8(line);
    QByteArray out;
    int at = 0;
    for (qsizetype i = 0; i < text.size() && at < column + width; ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        if (at >= column) {
            out += character;
        }
        at += DisplayWidth(std::string_view(character.constData(), character.size()));
        i += length - 1;
    }
    return out;
}

TEST(CommandLanguage, EnglishColumnsLineUpUnderTheirHeadings) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language and measurement system from the user's Windows "
                    "settings (Wine's en-US), not from the environment the test sets";
#endif
    // The longer English words and glossed tide names widen their columns;
    // each cell stays under its heading. The CSV gives what the cells hold.
    const QStringList month = {"--station", "jma/KG", "--month", "2026-01", "--days"};
    const TRun days = RunIn(kTides, month, TToolLanguage::English);
    const TRun csv = RunIn(kTides, month + QStringList{"--format", "csv"}, TToolLanguage::English);
    ASSERT_EQ(days.Status, 0);
    const QList<QByteArray> lines = days.Out.split('\n');
    const QList<QByteArray> rows = csv.Out.split('\n');
    const QByteArray& heading = lines[3];
    const struct {
        const char* Heading;
        int CsvField;
        int Width;
        bool Right; // right-aligned: the cell ends where the heading does
    } columns[] = {
        {"age", 2, 4, true},       {"high", 4, 5, false},     {"range", 20, 5, true},
        {"sunrise", 21, 5, false}, {"sunset", 22, 5, false},  {"moonrise", 23, 5, false},
        {"moonset", 24, 5, false}, {"transit", 25, 5, false},
    };
    for (qsizetype i = 1; i <= 31; ++i) {
        const QByteArray& line = lines[i + 3];
        const QList<QByteArray> fields = rows[i].split(',');
        for (const auto& c : columns) {
            const int start = StartColumn(heading, c.Heading);
            const int headingWidth = static_cast<int>(qstrlen(c.Heading));
            const int column = c.Right ? start + headingWidth - c.Width : start;
            EXPECT_EQ(AtColumn(line, column, c.Width).trimmed(), fields[c.CsvField])
                << c.Heading << " in\n"
                << heading.toStdString() << "\n"
                << line.toStdString();
        }
    }

    const TRun table =
        RunIn(kTable, {"--month", "2026-01", "--utc-offset", "+09:00"}, TToolLanguage::English);
    const TRun tableCsv =
        RunIn(kTable, {"--month", "2026-01", "--utc-offset", "+09:00", "--format", "csv"},
              TToolLanguage::English);
    const QList<QByteArray> tableLines = table.Out.split('\n');
    const QList<QByteArray> tableRows = tableCsv.Out.split('\n');
    const int phaseEnd = StartColumn(tableLines[0], "phase") + 5;
    for (qsizetype i = 1; i <= 31; ++i) {
        EXPECT_EQ(AtColumn(tableLines[i], phaseEnd - 5, 5).trimmed(),
                  tableRows[i].split(',').constLast())
            << tableLines[i].toStdString();
    }
}

TEST(CommandLanguage, DataFormsAreTheSameInEveryLanguage) {
    const struct {
        const QString* Program;
        QStringList Arguments;
    } cases[] = {
        {&kTable, {"--month", "2026-01", "--utc-offset", "+09:00", "--format", "csv"}},
        {&kTable, {"--month", "2026-01", "--utc-offset", "+09:00", "--format", "json"}},
        {&kTides, {"--station", "jma/KG", "--month", "2026-01", "--format", "csv"}},
        {&kTides, {"--station", "jma/KG", "--month", "2026-01", "--format", "json"}},
        {&kTides, {"--station", "jma/KG", "--month", "2026-01", "--days", "--format", "csv"}},
        {&kTides, {"--station", "jma/KG", "--month", "2026-01", "--days", "--format", "json"}},
        {&kTides, {"--station", "jma/KG", "--date", "2026-01-03", "--hourly", "--format", "csv"}},
        {&kTides, {"--station", "jma/KG", "--month", "2026-01", "--days", "--format", "ics"}},
        {&kTides, {"--list", "kagoshima", "--format", "csv"}},
        {&kTides, {"--near", "31.6,130.6", "--format", "json"}},
        {&kTides, {"--station", "noaa/ACT0101", "--date", "2026-03-11", "--format", "csv"}},
        {&kTides, {"--station", "noaa/ACT0101", "--date", "2026-03-11", "--format", "json"}},
        {&kTides, {"--station", "noaa/KOD0939", "--month", "2026-01", "--days", "--format", "csv"}},
        {&kTides,
         {"--station", "noaa/KOD0939", "--month", "2026-01", "--days", "--format", "json"}},
        {&kTides,
         {"--station", "noaa/KOD0939", "--date", "2026-01-01", "--hourly", "--format", "csv"}},
        {&kTides, {"--list", "narrows", "--format", "csv"}},
        {&kTides, {"--list", "narrows", "--format", "json"}},
        {&kTides, {"--near", "41.6567,-69.975", "--format", "csv"}},
    };
    for (const auto& c : cases) {
        const TRun japanese = RunIn(*c.Program, c.Arguments, TToolLanguage::Japanese);
        const TRun english = RunIn(*c.Program, c.Arguments, TToolLanguage::English);
        const std::string command = c.Arguments.join(u' ').toStdString();
        EXPECT_EQ(japanese.Status, 0) << command;
        EXPECT_FALSE(japanese.Out.isEmpty()) << command;
        EXPECT_EQ(english.Status, japanese.Status) << command;
        EXPECT_EQ(english.Out, japanese.Out) << command;
    }
}

// Three words of Latin letters in a row: an English sentence or the most of
// one. Option names (--format csv), units and identifiers (height_ft) do not
// count.
const QRegularExpression kEnglishWords(QStringLiteral("[A-Za-z]{2,}(?:[ ,]+[A-Za-z]{2,}){2,}"));

TEST(CommandLanguage, HelpAndErrorLinesAreJapaneseInJapaneseAndUnchangedInEnglish) {
#ifdef _WIN32
    GTEST_SKIP() << "the child takes its language from the user's Windows settings (Wine's "
                    "en-US), not from the environment the test sets";
#endif
    struct TCase {
        const char* Name;
        const QString* Program;
        QStringList Arguments;
        int Status;
        const char* Japanese; // in the Japanese text
        const char* English;  // in the English text, and not in the Japanese
    };
    const TCase cases[] = {
        {"table help", &kTable, {"--help"}, 0, "各日付の月齢", "Prints the moon's age"},
        {"tides help", &kTides, {"--help"}, 0, "調和定数から予測して", "predicted from the"},
        {"help options", &kTides, {"--help"}, 0, "ヘルプを表示する", "Displays help on"},
        {"unknown option", &kTides, {"--tide"}, 2, "未知のオプション", "Unknown option"},
        {"bad date",
         &kTable,
         {"--date", "2026-13-01"},
         2,
         "--date '2026-13-01' は正しくありません",
         "invalid --date '2026-13-01' (expected a date"},
        {"bad month",
         &kTides,
         {"--station", "jma/KG", "--month", "2026-00"},
         2,
         "までの年月 YYYY-MM を指定してください",
         "(expected a month YYYY-MM"},
        {"unknown station, near names",
         &kTides,
         {"--station", "Kagoshma"},
         2,
         "--station 'Kagoshma' は未知の地点です",
         "did you mean:"},
        {"unknown station, none near",
         &kTides,
         {"--station", "Atlantis Harbour"},
         2,
         "--list で探せます",
         "no station has that id or name; try --list"},
        {"list finds nothing",
         &kTides,
         {"--list", "zzqx"},
         1,
         "--list 'zzqx' に合う地点はありません",
         "no station matches --list 'zzqx'"},
        {"bad units",
         &kTides,
         {"--station", "jma/KG", "--units", "yard"},
         2,
         "(cm、m または ft を指定してください)",
         "invalid --units 'yard' (expected cm, m or ft)"},
        {"warning",
         &kTides,
         {"--station", "jma/KG", "--date", "1650-01-01", "--format", "csv"},
         0,
         "警告: 1700–2300 年以外",
         "warning: predictions outside 1700–2300"},
    };
    for (const TCase& c : cases) {
        const TRun japanese = RunIn(*c.Program, c.Arguments, TToolLanguage::Japanese);
        const TRun english = RunIn(*c.Program, c.Arguments, TToolLanguage::English);
        EXPECT_EQ(japanese.Status, c.Status) << c.Name;
        EXPECT_EQ(english.Status, c.Status) << c.Name;
        // The help on stdout; the error or warning line, the first of
        // stderr, without the candidates' names after it.
        const auto shown = [&c](const TRun& run) {
            return c.Status == 0 && run.Err.isEmpty()
                       ? QString::fromUtf8(run.Out)
                       : QString::fromUtf8(run.Err.left(run.Err.indexOf('\n')));
        };
        const QString ja = shown(japanese);
        const QString en = shown(english);
        EXPECT_TRUE(ja.contains(QString::fromUtf8(c.Japanese))) << c.Name << ":\n"
                                                                << ja.toStdString();
        EXPECT_FALSE(ja.contains(QString::fromUtf8(c.English))) << c.Name << ":\n"
                                                                << ja.toStdString();
        const QRegularExpressionMatch words = kEnglishWords.match(ja);
        EXPECT_FALSE(words.hasMatch())
            << c.Name << ": " << words.captured().toStdString() << " in\n"
            << ja.toStdString();
        EXPECT_TRUE(en.contains(QString::fromUtf8(c.English))) << c.Name << ":\n"
                                                               << en.toStdString();
    }
}

// The language of a command's help: the help options' own line tells.
enum class THelpLanguage { Japanese, English, Neither };

THelpLanguage HelpLanguage(const QByteArray& help) {
    const bool japanese = help.contains("コマンドラインオプションのヘルプを表示する。");
    const bool english = help.contains("Displays help on commandline options.");
    return japanese == english ? THelpLanguage::Neither
                               : (japanese ? THelpLanguage::Japanese : THelpLanguage::English);
}

// A folder with copies of both commands in it, as they are installed beside
// the widget, whose settings file "Tidora.ini" they then read there.
class TInstalledCommands {
public:
    TInstalledCommands() {
        for (const QString* program : {&kTable, &kTides}) {
            const QString copy = Dir.filePath(QFileInfo(*program).fileName());
            EXPECT_TRUE(QFile::copy(*program, copy)) << copy.toStdString();
            Programs.push_back(copy);
        }
    }
    QString SettingsPath() const { return Dir.filePath(QStringLiteral("Tidora.ini")); }
    void WriteSettings(const QByteArray& bytes) const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The names and bytes of the folder's files (a folder's, empty).
    std::map<QString, QByteArray> Contents() const {
        std::map<QString, QByteArray> contents;
        for (const QFileInfo& entry :
             QDir(Dir.path())
                 .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile file(entry.filePath());
            contents[entry.fileName()] =
                entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return contents;
    }

    QTemporaryDir Dir;
    std::vector<QString> Programs;
};

TEST(CommandLanguage, TheWidgetsChoiceInItsSettingsFileOverridesTheSystems) {
    struct TCase {
        const char* Name;
        QByteArray Settings;
        TToolLanguage System;
        THelpLanguage Expected;
    };
    const TCase cases[] = {
        {"en under Japanese", "[Language]\r\nLanguage=en\r\n", TToolLanguage::Japanese,
         THelpLanguage::English},
        {"ja under English", "[Language]\r\nLanguage=ja\r\n", TToolLanguage::English,
         THelpLanguage::Japanese},
        {"ja among the widget's other keys",
         "[Options]\r\nTop=150\r\nLeft=300\r\n[Language]\r\nLanguage=ja\r\n[Tide]\r\n"
         "Station=jma/KG\r\n",
         TToolLanguage::English, THelpLanguage::Japanese},
        {"auto under English", "[Language]\r\nLanguage=auto\r\n", TToolLanguage::English,
         THelpLanguage::English},
#ifndef _WIN32
        // Wine's own language is English, whatever the environment says.
        {"auto under Japanese", "[Language]\r\nLanguage=auto\r\n", TToolLanguage::Japanese,
         THelpLanguage::Japanese},
#endif
    };
    for (const TCase& c : cases) {
        const TInstalledCommands installed;
        installed.WriteSettings(c.Settings);
        for (const QString& program : installed.Programs) {
            SCOPED_TRACE(std::string(c.Name) + ", " + QFileInfo(program).fileName().toStdString());
            const TRun run = RunIn(program, {"--help"}, c.System);
            EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
            EXPECT_EQ(HelpLanguage(run.Out), c.Expected) << run.Out.toStdString();
        }
    }
}

// A settings file the widget would not read either holds no choice: the
// system's language is used, nothing is said about the file, and nothing in
// the folder is written. Each file here names Japanese, which the English
// system's help would not be in if the file were read.
TEST(CommandLanguage, AnUnusableSettingsFileMeansTheSystemsLanguageSilently) {
    const QByteArray japanese = "[Language]\r\nLanguage=ja\r\n";
    QByteArray utf16 = "\xFF\xFE";
    for (const char c : japanese) {
        utf16 += c;
        utf16 += '\0';
    }
    struct TCase {
        const char* Name;
        std::function<void(const TInstalledCommands&)> Make;
    };
    const TCase cases[] = {
        {"missing", [](const TInstalledCommands&) {}},
        {"another value",
         [](const TInstalledCommands& at) {
             at.WriteSettings("[Language]\r\nLanguage=nihongo\r\n");
         }},
        {"in another section",
         [](const TInstalledCommands& at) { at.WriteSettings("[Tide]\r\nLanguage=ja\r\n"); }},
        {"UTF-16", [&utf16](const TInstalledCommands& at) { at.WriteSettings(utf16); }},
        {"over 1 MiB",
         [&japanese](const TInstalledCommands& at) {
             at.WriteSettings(japanese + QByteArray(1024 * 1024, '\n'));
         }},
        {"a folder",
         [](const TInstalledCommands& at) { ASSERT_TRUE(QDir().mkdir(at.SettingsPath())); }},
#ifndef _WIN32
        {"a second name of another file",
         [&japanese](const TInstalledCommands& at) {
             const QString other = at.Dir.filePath(QStringLiteral("other.ini"));
             QFile file(other);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(japanese);
             file.close();
             ASSERT_EQ(::link(QFile::encodeName(other).constData(),
                              QFile::encodeName(at.SettingsPath()).constData()),
                       0);
         }},
#endif
    };
    for (const TCase& c : cases) {
        const TInstalledCommands installed;
        c.Make(installed);
        const std::map<QString, QByteArray> before = installed.Contents();
        for (const QString& program : installed.Programs) {
            SCOPED_TRACE(std::string(c.Name) + ", " + QFileInfo(program).fileName().toStdString());
            const TRun run = RunIn(program, {"--help"}, TToolLanguage::English);
            EXPECT_EQ(run.Status, 0);
            EXPECT_EQ(HelpLanguage(run.Out), THelpLanguage::English) << run.Out.toStdString();
            EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
        }
        EXPECT_TRUE(installed.Contents() == before) << c.Name;
    }
}

} // namespace
