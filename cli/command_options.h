// The options the Tidora commands share: which dates (--date, --month, --year,
// --from with --to; the current month without any), which clock offset
// (--utc-offset, and --longitude where a command declares it), which output
// form (--format, --bom), and one error convention for all of them: a bad
// command line gives exit status 2, nothing on stdout and one line on stderr,
// "<program>: <message>", naming the offending value.
#pragma once

#include <QCommandLineParser>
#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "outcome.h"

// One option as a command declares it. A null `ValueName` makes a flag;
// `Help` is the source of its translation in the context "CommandHelp".
struct TOptionSpec {
    const char* Name;
    const char* ValueName;
    const char* Help;
};

// The shared options, each a table, so that a command declares its options
// as a list of tables. The help text lists them in this order.
inline constexpr TOptionSpec kDateOptions[] = {
    {"date", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CommandHelp", "Only the date <YYYY-MM-DD>.")},
    {"month", "YYYY-MM", QT_TRANSLATE_NOOP("CommandHelp", "Every date of the month <YYYY-MM>.")},
    {"year", "YYYY", QT_TRANSLATE_NOOP("CommandHelp", "Every date of the year <YYYY>.")},
    {"from", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CommandHelp", "First date of a range (with --to).")},
    {"to", "YYYY-MM-DD", QT_TRANSLATE_NOOP("CommandHelp", "Last date of a range, inclusive.")},
};
inline constexpr TOptionSpec kLongitudeOption[] = {
    {"longitude", "DEG",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "The clock's offset as a longitude in degrees, east positive (135 for UTC+09:00), "
         "from -270 to 270.")},
};
inline constexpr TOptionSpec kUtcOffsetOption[] = {
    {"utc-offset", "+HH:MM",
     QT_TRANSLATE_NOOP("CommandHelp",
                       "The clock's offset from UTC, from -18:00 to +18:00 (+09:00 or +9:00).")},
};
inline constexpr TOptionSpec kFormatOption[] = {
    {"format", "FORMAT",
     QT_TRANSLATE_NOOP("CommandHelp", "Output: text (default), csv or json, in any letter case.")},
};
// The same for a command that also writes a calendar (ReadOutput's
// `calendar`).
inline constexpr TOptionSpec kCalendarFormatOption[] = {
    {"format", "FORMAT",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "Output: text (default), csv, json or ics (iCalendar, for calendar programs), in any "
         "letter case.")},
};
inline constexpr TOptionSpec kByteOrderMarkOption[] = {
    {"bom", nullptr,
     QT_TRANSLATE_NOOP("CommandHelp",
                       "Begin the output with the UTF-8 byte-order mark, for spreadsheets.")},
};

// What a command line asks for: a run, the help or version text, or nothing
// but the error line.
enum class TCommandAction { Run, Help, Fail };

// How a command line ends before any work: the help text or the error line.
struct TCommandEnd {
    TCommandAction Action;
    QString Text;
};

template <typename TRequest> struct TCommand {
    using TAction = TCommandAction;
    TAction Action = TAction::Fail;
    TRequest Request;
    QString Text; // Help: the usage or version text; Fail: the error line, without newline

    static TCommand Ended(TCommandEnd end) {
        TCommand command;
        command.Action = end.Action;
        command.Text = std::move(end.Text);
        return command;
    }
    static TCommand Run(TRequest request) {
        TCommand command;
        command.Action = TAction::Run;
        command.Request = std::move(request);
        return command;
    }
};

// A command's parser over the options it declares. Read() does what is the
// same for every command: help, version, unknown options, missing values,
// stray arguments and options given twice.
class TOptionReader {
public:
    TOptionReader(QString program, const QString& description,
                  std::initializer_list<std::span<const TOptionSpec>> options);

    // The arguments, program name first as in argv. Returns how the command
    // ends when it ends here (help or version, or an error line); nothing
    // when the steps may go on.
    std::optional<TCommandEnd> Read(const QStringList& arguments);

    // Whether the option is declared and given, and its value.
    bool IsSet(std::string_view name) const;
    QString Value(std::string_view name) const;

    // The end with the error line for a message: "<program>: <message>", with
    // control characters (from the user's values) shown as '?'.
    TCommandEnd Fail(const QString& message) const;

private:
    const QCommandLineOption* Find(std::string_view name) const;

    QString Program;
    QCommandLineParser Parser;
    std::vector<QCommandLineOption> Declared;
};

// The first and last date the commands accept.
inline const QDate kFirstCommandDate{1, 1, 1};
inline const QDate kLastCommandDate{9999, 12, 31};

// A pattern that matches only the whole text. ('$' would also match before a
// final line break, so a value ending in one would pass.)
QRegularExpression WholeTextPattern(const char* pattern);

// How much of an ISO 8601 date a text gives.
enum class TDateForm {
    Day,   // YYYY-MM-DD
    Month, // YYYY-MM
    Year,  // YYYY
};

// The first day of the date, month or year that `text` names exactly in the
// given form, within kFirstCommandDate to kLastCommandDate.
std::optional<QDate> ParseIsoDate(const QString& text, TDateForm form);

// Quotes a user's value for a message: 'value'.
QString Quoted(const QString& value);

// "invalid --<option> '<value>' (expected <expected>)"
QString InvalidValue(const QString& option, const QString& value, const QString& expected);

struct TDateRange {
    QDate First; // inclusive
    QDate Last;  // inclusive, never before First
};

// The dates step: one of --date, --month, --year or --from with --to; without
// any, the month of `today`.
TOutcome<TDateRange> ReadDates(const TOptionReader& reader, QDate today);

// The clock step: --longitude (where declared) or --utc-offset as a longitude
// in degrees east, offset seconds / 240. Without either, empty: the local
// time zone's offset at 12:00 of each date, once LocalZoneUsable() has
// found the zone fit to serve.
TOutcome<std::optional<float>> ReadClock(const TOptionReader& reader);

enum class TOutputFormat { Text, Csv, Json };

struct TOutputForm {
    TOutputFormat Format = TOutputFormat::Text;
    bool ByteOrderMark = false; // the output begins with kUtf8ByteOrderMark
    bool Calendar = false;      // --format ics: an iCalendar file (Format stays Text)
};

// The output step: --format text, csv or json in any letter case (text
// without it), and --bom. With `calendar`, --format ics too, which takes no
// --bom (a calendar program would read the mark as text).
TOutcome<TOutputForm> ReadOutput(const TOptionReader& reader, bool calendar = false);

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
