// Both commands in English and in Japanese, as the system's UI languages
// choose: the text tables, --help, warnings and error lines speak the
// language, while CSV, JSON and calendars are the same bytes in both.
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string_view>

#include "run_tool.h"
#include "text_cells.h"

namespace {

const QString kTable = QStringLiteral(TIDORA_TABLE_PATH);
const QString kTides = QStringLiteral(TIDORA_TIDES_PATH);

TRun Run(const QString& program, const QStringList& arguments, TToolLanguage language) {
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
        const TRun run = Run(*c.Program, c.Arguments, TToolLanguage::English);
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
         "date          age  lunar day  tide  phase",
         "2026-01-03  14.1         15  大潮    "},
        {"day table, en",
         &kTable,
         {"--date", "2026-01-03", "--utc-offset", "+09:00"},
         TToolLanguage::English,
         0,
         "date          age  lunar day  tide                phase",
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
         "date        day   age  tide                  0h",
         "2026-01-03  Sat  14.1  大潮 (spring tide)  "},
    };
    for (const TCase& c : cases) {
        const TRun run = Run(*c.Program, c.Arguments, c.Language);
        ASSERT_EQ(run.Status, 0) << c.Name << ": " << run.Err.toStdString();
        const QList<QByteArray> lines = run.Out.split('\n');
        ASSERT_GT(lines.size(), c.Line + 1) << c.Name;
        EXPECT_TRUE(lines[c.Line].startsWith(c.Heading))
            << c.Name << ": " << lines[c.Line].toStdString();
        EXPECT_TRUE(lines[c.Line + 1].startsWith(c.FirstRow))
            << c.Name << ": " << lines[c.Line + 1].toStdString();
    }
}

// Where a text ends on its line, in terminal cells.
int EndColumn(const QByteArray& line, const QByteArray& needle) {
    const qsizetype at = line.indexOf(needle);
    EXPECT_GE(at, 0) << needle.toStdString() << " in " << line.toStdString();
    return DisplayWidth(
        std::string_view(line.constData(), static_cast<std::size_t>(at + needle.size())));
}

// Where a text begins on its line, in terminal cells.
int StartColumn(const QByteArray& line, const QByteArray& needle) {
    const qsizetype at = line.indexOf(needle);
    EXPECT_GE(at, 0) << needle.toStdString() << " in " << line.toStdString();
    return DisplayWidth(std::string_view(line.constData(), static_cast<std::size_t>(at)));
}

TEST(CommandLanguage, EnglishColumnsLineUpUnderTheirHeadings) {
    // The longer English words and glossed tide names widen their columns;
    // the cells after them move with their headings.
    const TRun days = Run(kTides, {"--station", "jma/KG", "--month", "2026-01", "--days"},
                          TToolLanguage::English);
    ASSERT_EQ(days.Status, 0);
    const QList<QByteArray> lines = days.Out.split('\n');
    const QByteArray& heading = lines[3];
    for (qsizetype i = 4; i < 4 + 31; ++i) {
        const QList<QByteArray> cells = lines[i].simplified().split(' ');
        // date, weekday, age, the tide's two words, then HH:MM of the first
        // high water.
        EXPECT_EQ(StartColumn(lines[i], cells[5]), StartColumn(heading, "high"))
            << lines[i].toStdString();
        EXPECT_EQ(EndColumn(lines[i], cells[2]), EndColumn(heading, "age"))
            << lines[i].toStdString();
    }
    const QByteArray& first = lines[4];
    const QByteArray sunrise =
        first.mid(first.indexOf(':', StartColumn(heading, "sunrise")) - 2, 5);
    EXPECT_EQ(StartColumn(first, sunrise), StartColumn(heading, "sunrise")) << first.toStdString();

    const TRun table =
        Run(kTable, {"--month", "2026-01", "--utc-offset", "+09:00"}, TToolLanguage::English);
    const QList<QByteArray> rows = table.Out.split('\n');
    for (qsizetype i = 1; i < 1 + 31; ++i) {
        const QByteArray phase = rows[i].simplified().split(' ').constLast();
        EXPECT_EQ(EndColumn(rows[i], " " + phase), EndColumn(rows[0], "phase"))
            << rows[i].toStdString();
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
    };
    for (const auto& c : cases) {
        const TRun japanese = Run(*c.Program, c.Arguments, TToolLanguage::Japanese);
        const TRun english = Run(*c.Program, c.Arguments, TToolLanguage::English);
        const std::string command = c.Arguments.join(u' ').toStdString();
        EXPECT_EQ(japanese.Status, 0) << command;
        EXPECT_FALSE(japanese.Out.isEmpty()) << command;
        EXPECT_EQ(english.Status, japanese.Status) << command;
        EXPECT_EQ(english.Out, japanese.Out) << command;
    }
}

} // namespace
