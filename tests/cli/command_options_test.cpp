// The shared option layer on its own: the ISO date helper, and a command that
// declares only some of the shared options.
#include <gtest/gtest.h>

#include "command_options.h"
#include "language.h"

namespace {

TEST(ParseIsoDate, EachFormTakesExactlyItsOwnShape) {
    const struct {
        const char* Text;
        TDateForm Form;
        QDate Expected; // invalid: refused
    } cases[] = {
        {"2024-02-29", TDateForm::Day, QDate(2024, 2, 29)},
        {"0001-01-01", TDateForm::Day, QDate(1, 1, 1)},
        {"9999-12-31", TDateForm::Day, QDate(9999, 12, 31)},
        {"2023-02-29", TDateForm::Day, QDate()},
        {"2024-02-29\n", TDateForm::Day, QDate()},
        {"0000-12-31", TDateForm::Day, QDate()},
        {"2024-02", TDateForm::Day, QDate()},
        {"2024-02", TDateForm::Month, QDate(2024, 2, 1)},
        {"2024-00", TDateForm::Month, QDate()},
        {"2024-02-01", TDateForm::Month, QDate()},
        {"2024", TDateForm::Year, QDate(2024, 1, 1)},
        {"0000", TDateForm::Year, QDate()},
        {"24", TDateForm::Year, QDate()},
        {"2024\n", TDateForm::Year, QDate()},
        {"+2024", TDateForm::Year, QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> date = ParseIsoDate(QString::fromLatin1(c.Text), c.Form);
        EXPECT_EQ(date.value_or(QDate()), c.Expected) << c.Text;
    }
}

// The messages checked here in English, the language they are written in;
// the tests' process speaks Japanese otherwise.
class TInEnglish {
public:
    TInEnglish() { UseLanguage(TLanguage::English); }
    ~TInEnglish() { UseLanguage(TLanguage::Japanese); }
    TInEnglish(const TInEnglish&) = delete;
    TInEnglish& operator=(const TInEnglish&) = delete;
};

// A command with the dates and --utc-offset but no --longitude and no
// output options, as a command may declare them.
struct TSmallCommand {
    TOptionReader Reader{QStringLiteral("small"), QString(), {kDateOptions, kUtcOffsetOption}};
    std::optional<TCommandEnd> End;

    explicit TSmallCommand(const QStringList& arguments)
        : End(Reader.Read(QStringList{QStringLiteral("small")} + arguments)) {}
};

TEST(OptionReader, UndeclaredSharedOptionsAreUnknown) {
    // The parser's own message, in Qt's catalogue of the language when it
    // is installed: English words in English, the option named in both.
    for (const TLanguage language : {TLanguage::English, TLanguage::Japanese}) {
        UseLanguage(language);
        for (const char* option : {"longitude", "format"}) {
            const TSmallCommand command({QStringLiteral("--%1=x").arg(QLatin1StringView(option))});
            ASSERT_TRUE(command.End) << option;
            EXPECT_EQ(command.End->Action, TCommandAction::Fail);
            const QString& line = command.End->Text;
            EXPECT_TRUE(line.startsWith(language == TLanguage::English
                                            ? QStringLiteral("small: Unknown option")
                                            : QStringLiteral("small: ")))
                << line.toStdString();
            EXPECT_TRUE(line.contains(u'\'' + QLatin1StringView(option) + u'\''))
                << line.toStdString();
        }
    }
    UseLanguage(TLanguage::Japanese);
}

TEST(OptionReader, StepsReadTheDeclaredOptions) {
    const TSmallCommand command({QStringLiteral("--month"), QStringLiteral("2000-02"),
                                 QStringLiteral("--utc-offset=-03:30")});
    ASSERT_FALSE(command.End);
    const TOutcome<TDateRange> dates = ReadDates(command.Reader, QDate(2026, 12, 15));
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->First, QDate(2000, 2, 1));
    EXPECT_EQ(dates->Last, QDate(2000, 2, 29));
    const TOutcome<std::optional<float>> clock = ReadClock(command.Reader);
    ASSERT_TRUE(clock);
    EXPECT_EQ(*clock, -52.5f);
    const TOutcome<TOutputForm> output = ReadOutput(command.Reader);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->Format, TOutputFormat::Text);
}

// A command with the clock and the output options, as both commands declare
// them.
struct TOutputCommand {
    TOptionReader Reader{QStringLiteral("small"),
                         QString(),
                         {kUtcOffsetOption, kFormatOption, kByteOrderMarkOption}};
    std::optional<TCommandEnd> End;

    explicit TOutputCommand(const QStringList& arguments)
        : End(Reader.Read(QStringList{QStringLiteral("small")} + arguments)) {}
};

TEST(OptionReader, FormatNamesTakeAnyLetterCase) {
    const struct {
        const char* Value;
        std::optional<TOutputFormat> Format; // empty: refused
    } cases[] = {
        {"csv", TOutputFormat::Csv},   {"CSV", TOutputFormat::Csv},
        {"Json", TOutputFormat::Json}, {"JSON", TOutputFormat::Json},
        {"TeXt", TOutputFormat::Text}, {"xml", std::nullopt},
        {"csv ", std::nullopt},        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const TOutputCommand command({QStringLiteral("--format"), QString::fromLatin1(c.Value)});
        ASSERT_FALSE(command.End) << c.Value;
        const TOutcome<TOutputForm> output = ReadOutput(command.Reader);
        ASSERT_EQ(bool(output), c.Format.has_value()) << c.Value;
        if (c.Format) {
            EXPECT_EQ(output->Format, *c.Format) << c.Value;
        }
    }
}

// --format ics only where the command writes a calendar, and never with a
// byte-order mark; a refusal names the formats the command has.
TEST(OptionReader, CalendarFormatOnlyWhereOffered) {
    const struct {
        QStringList Arguments;
        bool Calendar; // ReadOutput's `calendar`
        bool Accepted;
        const char* Message; // when refused, a part of it
    } cases[] = {
        {{"--format", "ics"}, true, true, ""},
        {{"--format", "iCS"}, true, true, ""},
        {{"--format", "ics"}, false, false, "expected text, csv or json)"},
        {{"--format", "ics", "--bom"}, true, false, "--bom conflicts with --format ics"},
        {{"--format", "xml"}, true, false, "expected text, csv, json or ics)"},
        {{"--format", "csv", "--bom"}, true, true, ""},
    };
    const TInEnglish english;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString() + (c.Calendar ? " (calendar)" : ""));
        const TOutputCommand command(c.Arguments);
        ASSERT_FALSE(command.End);
        const TOutcome<TOutputForm> output = ReadOutput(command.Reader, c.Calendar);
        ASSERT_EQ(bool(output), c.Accepted) << output.Error().toStdString();
        if (output) {
            EXPECT_EQ(output->Calendar, c.Arguments[1].compare(u"ics", Qt::CaseInsensitive) == 0);
        } else {
            EXPECT_TRUE(output.Error().contains(QLatin1StringView(c.Message)))
                << output.Error().toStdString();
        }
    }
}

TEST(OptionReader, UtcOffsetHoursTakeOneDigitOrTwo) {
    const struct {
        const char* Value;
        std::optional<float> Longitude; // empty: refused
    } cases[] = {
        {"+9:00", 135.0f},         {"+09:00", 135.0f},       {"-3:30", -52.5f},
        {"-03:30", -52.5f},        {"+0:00", 0.0f},          {"+18:00", 270.0f},
        {"-18:00", -270.0f},       {"+9:0", std::nullopt},   {"9:00", std::nullopt},
        {"+009:00", std::nullopt}, {"+18:01", std::nullopt}, {"+9:60", std::nullopt},
    };
    for (const auto& c : cases) {
        const TOutputCommand command({QStringLiteral("--utc-offset=") + QLatin1String(c.Value)});
        ASSERT_FALSE(command.End) << c.Value;
        const TOutcome<std::optional<float>> clock = ReadClock(command.Reader);
        ASSERT_EQ(bool(clock), c.Longitude.has_value()) << c.Value;
        if (c.Longitude) {
            EXPECT_EQ(**clock, *c.Longitude) << c.Value;
        }
    }
}

TEST(OptionReader, ErrorLineNamesTheProgramOnOneLine) {
    const TInEnglish english;
    const TSmallCommand command({QStringLiteral("--year"), QStringLiteral("20\n00")});
    ASSERT_FALSE(command.End);
    const TOutcome<TDateRange> dates = ReadDates(command.Reader, QDate(2026, 12, 15));
    ASSERT_FALSE(dates);
    EXPECT_EQ(
        command.Reader.Fail(dates.Error()).Text,
        QStringLiteral("small: invalid --year '20?00' (expected a year YYYY from 0001 to 9999)"));
}

} // namespace
