// The command line mapped to the dates, clock offset and format of a table.
#include <gtest/gtest.h>

#include <ostream>

#include "tidora_table.h"

namespace {

struct TRequestCase {
    QStringList Arguments;
    QDate First;
    QDate Last;
    std::optional<float> Longitude;
    TOutputFormat Format;
};

void PrintTo(const TRequestCase& c, std::ostream* out) {
    *out << (c.Arguments.isEmpty() ? std::string("no options")
                                   : c.Arguments.join(u' ').toStdString());
}

class TableCommandTest : public testing::TestWithParam<TRequestCase> {};

TEST_P(TableCommandTest, MapsArgumentsToRequest) {
    const TRequestCase& c = GetParam();
    const TTableCommand command = ParseTableCommand(
        QStringList{QStringLiteral("tidora-table")} + c.Arguments, QDate(2026, 12, 15));
    ASSERT_EQ(command.Action, TTableCommand::TAction::Run) << command.Text.toStdString();
    EXPECT_EQ(command.Request.First, c.First);
    EXPECT_EQ(command.Request.Last, c.Last);
    EXPECT_EQ(command.Request.Longitude, c.Longitude);
    EXPECT_EQ(command.Request.Format, c.Format);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, TableCommandTest,
    testing::Values(
        // default: the current month, the local zone's offset, text
        TRequestCase{
            {}, QDate(2026, 12, 1), QDate(2026, 12, 31), std::nullopt, TOutputFormat::Text},
        TRequestCase{{"--month", "2000-02"},
                     QDate(2000, 2, 1),
                     QDate(2000, 2, 29),
                     std::nullopt,
                     TOutputFormat::Text},
        TRequestCase{{"--month", "1900-02"},
                     QDate(1900, 2, 1),
                     QDate(1900, 2, 28),
                     std::nullopt,
                     TOutputFormat::Text},
        TRequestCase{{"--month", "9999-12"},
                     QDate(9999, 12, 1),
                     QDate(9999, 12, 31),
                     std::nullopt,
                     TOutputFormat::Text},
        TRequestCase{{"--year", "0001", "--format", "csv"},
                     QDate(1, 1, 1),
                     QDate(1, 12, 31),
                     std::nullopt,
                     TOutputFormat::Csv},
        TRequestCase{{"--date", "2024-02-29", "--format=json"},
                     QDate(2024, 2, 29),
                     QDate(2024, 2, 29),
                     std::nullopt,
                     TOutputFormat::Json},
        TRequestCase{{"--to", "2100-12-31", "--from", "1900-01-01"},
                     QDate(1900, 1, 1),
                     QDate(2100, 12, 31),
                     std::nullopt,
                     TOutputFormat::Text},
        // clock offsets as longitudes: 15 degrees per hour, east positive
        TRequestCase{{"--utc-offset", "+09:00"},
                     QDate(2026, 12, 1),
                     QDate(2026, 12, 31),
                     135.0f,
                     TOutputFormat::Text},
        TRequestCase{{"--utc-offset", "-03:30"},
                     QDate(2026, 12, 1),
                     QDate(2026, 12, 31),
                     -52.5f,
                     TOutputFormat::Text},
        TRequestCase{{"--utc-offset", "+05:45"},
                     QDate(2026, 12, 1),
                     QDate(2026, 12, 31),
                     86.25f,
                     TOutputFormat::Text},
        TRequestCase{{"--utc-offset", "-18:00"},
                     QDate(2026, 12, 1),
                     QDate(2026, 12, 31),
                     -270.0f,
                     TOutputFormat::Text},
        TRequestCase{{"--longitude", "-90"},
                     QDate(2026, 12, 1),
                     QDate(2026, 12, 31),
                     -90.0f,
                     TOutputFormat::Text},
        TRequestCase{{"--longitude=139.7458"},
                     QDate(2026, 12, 1),
                     QDate(2026, 12, 31),
                     139.7458f,
                     TOutputFormat::Text}));

TEST(TableCommand, HelpWinsOverOtherOptions) {
    const TTableCommand command =
        ParseTableCommand({QStringLiteral("tidora-table"), QStringLiteral("--year"),
                           QStringLiteral("2000"), QStringLiteral("--help")},
                          QDate(2026, 12, 15));
    EXPECT_EQ(command.Action, TTableCommand::TAction::Help);
    EXPECT_TRUE(command.Text.contains(QStringLiteral("--utc-offset")));
}

} // namespace
