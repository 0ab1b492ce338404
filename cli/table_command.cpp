// Command-line options of tidora-table: which dates, which clock offset,
// which output format, and how many worker threads.
#include "tidora_table.h"

#include <QCoreApplication>

namespace {

constexpr int kMaxJobs = 256;

constexpr TOptionSpec kTableOptions[] = {
    {"jobs", "N",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "Worker threads (default: one per processor); the output is the same for any number.")},
};

// The help text's description, translated when the help is made.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "CommandHelp", "Prints the moon's age, the lunar day, the tide name and the phase picture\n"
                   "index of every date in a range, as the Tidora widget shows them.\n"
                   "\n"
                   "Dates: one of --date, --month, --year or --from with --to, from 0001-01-01\n"
                   "to 9999-12-31; without any, the current month.\n"
                   "Clock: --longitude or --utc-offset; without either, the local time zone's\n"
                   "UTC offset at 12:00 of each date (offset seconds / 240 degrees), so summer\n"
                   "time is followed.");

std::optional<int> ParseJobs(const QString& text) {
    static const QRegularExpression pattern = WholeTextPattern("[0-9]{1,3}");
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    const int jobs = text.toInt();
    if (jobs < 1 || jobs > kMaxJobs) {
        return std::nullopt;
    }
    return jobs;
}

// The jobs step: --jobs, or 0 for one worker per processor.
TOutcome<int> ReadJobs(const TOptionReader& reader) {
    if (!reader.IsSet("jobs")) {
        return 0;
    }
    const QString value = reader.Value("jobs");
    const std::optional<int> jobs = ParseJobs(value);
    if (!jobs) {
        return TOutcome<int>::Fail(
            InvalidValue(QStringLiteral("jobs"), value,
                         QCoreApplication::translate("TidoraTable", "a whole number from 1 to %1")
                             .arg(kMaxJobs)));
    }
    return *jobs;
}

} // namespace

TTableCommand ParseTableCommand(const QStringList& arguments, QDate today) {
    TOptionReader reader(QStringLiteral("tidora-table"),
                         QCoreApplication::translate("CommandHelp", kDescription),
                         {kDateOptions, kLongitudeOption, kUtcOffsetOption, kFormatOption,
                          kByteOrderMarkOption, kTableOptions});
    if (std::optional<TCommandEnd> end = reader.Read(arguments)) {
        return TTableCommand::Ended(std::move(*end));
    }
    const TOutcome<TDateRange> dates = ReadDates(reader, today);
    if (!dates) {
        return TTableCommand::Ended(reader.Fail(dates.Error()));
    }
    const TOutcome<std::optional<float>> clock = ReadClock(reader);
    if (!clock) {
        return TTableCommand::Ended(reader.Fail(clock.Error()));
    }
    const TOutcome<TOutputForm> output = ReadOutput(reader);
    if (!output) {
        return TTableCommand::Ended(reader.Fail(output.Error()));
    }
    const TOutcome<int> jobs = ReadJobs(reader);
    if (!jobs) {
        return TTableCommand::Ended(reader.Fail(jobs.Error()));
    }

    TTableRequest request;
    request.First = dates->First;
    request.Last = dates->Last;
    request.Longitude = *clock;
    request.Format = output->Format;
    request.ByteOrderMark = output->ByteOrderMark;
    request.Jobs = *jobs;
    return TTableCommand::Run(request);
}
