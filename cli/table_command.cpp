// Command-line options of tidora-table: which dates, which clock offset,
// which output format.
#include <QCommandLineParser>
#include <QRegularExpression>

#include <cmath>

#include "tidora_table.h"

namespace {

constexpr int kMaxOffsetMinutes = 18 * 60;
constexpr double kMaxLongitude = kMaxOffsetMinutes / 4.0; // 15 degrees per hour
constexpr int kMaxJobs = 256;

const QString kDescription =
    QStringLiteral("Prints the moon's age, the lunar day, the tide name and the phase picture\n"
                   "index of every date in a range, as the Tidora widget shows them.\n"
                   "\n"
                   "Dates: one of --date, --month, --year or --from with --to, from 0001-01-01\n"
                   "to 9999-12-31; without any, the current month.\n"
                   "Clock: --longitude or --utc-offset; without either, the local time zone's\n"
                   "UTC offset at 12:00 of each date (offset seconds / 240 degrees), so summer\n"
                   "time is followed.");

QString Quoted(const QString& value) {
    return u'\'' + value + u'\'';
}

// The message as one line: control characters (from the user's values) are
// shown as '?'.
QString OneLine(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) {
            c = u'?';
        }
    }
    return QStringLiteral("tidora-table: ") + text;
}

bool InTableRange(QDate date) {
    return date.isValid() && date >= kFirstTableDate && date <= kLastTableDate;
}

// YYYY-MM-DD, a real date in the table's range.
std::optional<QDate> ParseDate(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (!InTableRange(date)) {
        return std::nullopt;
    }
    return date;
}

// YYYY-MM: the first day of that month.
std::optional<QDate> ParseMonth(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), 1);
    if (!InTableRange(date)) {
        return std::nullopt;
    }
    return date;
}

// YYYY: the first day of that year.
std::optional<QDate> ParseYear(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{4}$"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    const QDate date(text.toInt(), 1, 1);
    if (!InTableRange(date)) {
        return std::nullopt;
    }
    return date;
}

// Degrees east, finite and within the offsets a clock can have (±18:00).
std::optional<float> ParseLongitude(const QString& text) {
    bool ok = false;
    const double degrees = text.toDouble(&ok);
    if (!ok || !std::isfinite(degrees) || std::fabs(degrees) > kMaxLongitude) {
        return std::nullopt;
    }
    return static_cast<float>(degrees);
}

// ±HH:MM up to ±18:00, as a longitude: offset seconds / 240.
std::optional<float> ParseUtcOffset(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([+-])([0-9]{2}):([0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).toInt();
    const int total = hours * 60 + minutes;
    if (minutes > 59 || total > kMaxOffsetMinutes) {
        return std::nullopt;
    }
    const int seconds = (match.captured(1) == u"-" ? -total : total) * 60;
    return static_cast<float>(seconds / 240.0);
}

std::optional<TTableFormat> ParseFormat(const QString& text) {
    if (text == u"text") {
        return TTableFormat::Text;
    }
    if (text == u"csv") {
        return TTableFormat::Csv;
    }
    if (text == u"json") {
        return TTableFormat::Json;
    }
    return std::nullopt;
}

std::optional<int> ParseJobs(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,3}$"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    const int jobs = text.toInt();
    if (jobs < 1 || jobs > kMaxJobs) {
        return std::nullopt;
    }
    return jobs;
}

TTableCommand Fail(const QString& message) {
    TTableCommand command;
    command.Action = TTableCommand::TAction::Fail;
    command.Text = OneLine(message);
    return command;
}

QString Invalid(const QString& option, const QString& value, const QString& expected) {
    return QStringLiteral("invalid --%1 %2 (expected %3)").arg(option, Quoted(value), expected);
}

} // namespace

TTableCommand ParseTableCommand(const QStringList& arguments, QDate today) {
    const QCommandLineOption dateOption(QStringLiteral("date"),
                                        QStringLiteral("Only the date <YYYY-MM-DD>."),
                                        QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption monthOption(QStringLiteral("month"),
                                         QStringLiteral("Every date of the month <YYYY-MM>."),
                                         QStringLiteral("YYYY-MM"));
    const QCommandLineOption yearOption(QStringLiteral("year"),
                                        QStringLiteral("Every date of the year <YYYY>."),
                                        QStringLiteral("YYYY"));
    const QCommandLineOption fromOption(QStringLiteral("from"),
                                        QStringLiteral("First date of a range (with --to)."),
                                        QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption toOption(QStringLiteral("to"),
                                      QStringLiteral("Last date of a range, inclusive."),
                                      QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption longitudeOption(
        QStringLiteral("longitude"),
        QStringLiteral("The clock's offset as a longitude in degrees, east positive "
                       "(135 for UTC+09:00), from -270 to 270."),
        QStringLiteral("DEG"));
    const QCommandLineOption offsetOption(
        QStringLiteral("utc-offset"),
        QStringLiteral("The clock's offset from UTC, from -18:00 to +18:00."),
        QStringLiteral("+HH:MM"));
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          QStringLiteral("Output: text (default), csv or json."),
                                          QStringLiteral("FORMAT"));
    const QCommandLineOption jobsOption(
        QStringLiteral("jobs"),
        QStringLiteral("Worker threads (default: one per processor); the output is "
                       "the same for any number."),
        QStringLiteral("N"));

    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    const QCommandLineOption helpOption = parser.addHelpOption();
    parser.addOptions({dateOption, monthOption, yearOption, fromOption, toOption, longitudeOption,
                       offsetOption, formatOption, jobsOption});

    if (!parser.parse(arguments)) {
        return Fail(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Fail(QStringLiteral("unexpected argument %1")
                        .arg(Quoted(parser.positionalArguments().constFirst())));
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        TTableCommand command;
        command.Action = TTableCommand::TAction::Help;
        command.Text = parser.helpText();
        return command;
    }

    // Every option may be given once; a second value conflicts with the first.
    for (const QCommandLineOption* option :
         {&dateOption, &monthOption, &yearOption, &fromOption, &toOption, &longitudeOption,
          &offsetOption, &formatOption, &jobsOption}) {
        const QStringList values = parser.values(*option);
        if (values.size() > 1) {
            return Fail(
                QStringLiteral("--%1 %2 conflicts with --%1 %3")
                    .arg(option->names().constFirst(), Quoted(values.at(1)), Quoted(values.at(0))));
        }
    }

    // At most one way of selecting dates; --from and --to count as one.
    struct TSelection {
        const QCommandLineOption& Option;
        QString Value;
    };
    std::vector<TSelection> selections;
    for (const QCommandLineOption* option : {&dateOption, &monthOption, &yearOption}) {
        if (parser.isSet(*option)) {
            selections.push_back({*option, parser.value(*option)});
        }
    }
    if (parser.isSet(fromOption) || parser.isSet(toOption)) {
        const QCommandLineOption& shown = parser.isSet(fromOption) ? fromOption : toOption;
        selections.push_back({shown, parser.value(shown)});
    }
    if (selections.size() > 1) {
        return Fail(QStringLiteral("--%1 %2 conflicts with --%3 %4")
                        .arg(selections[1].Option.names().constFirst(), Quoted(selections[1].Value),
                             selections[0].Option.names().constFirst(),
                             Quoted(selections[0].Value)));
    }

    TTableRequest request;
    if (parser.isSet(dateOption)) {
        const QString value = parser.value(dateOption);
        const std::optional<QDate> date = ParseDate(value);
        if (!date) {
            return Fail(Invalid(QStringLiteral("date"), value,
                                QStringLiteral("a date YYYY-MM-DD from 0001-01-01 to 9999-12-31")));
        }
        request.First = *date;
        request.Last = *date;
    } else if (parser.isSet(monthOption)) {
        const QString value = parser.value(monthOption);
        const std::optional<QDate> month = ParseMonth(value);
        if (!month) {
            return Fail(Invalid(QStringLiteral("month"), value,
                                QStringLiteral("a month YYYY-MM from 0001-01 to 9999-12")));
        }
        request.First = *month;
        request.Last = month->addMonths(1).addDays(-1);
    } else if (parser.isSet(yearOption)) {
        const QString value = parser.value(yearOption);
        const std::optional<QDate> year = ParseYear(value);
        if (!year) {
            return Fail(Invalid(QStringLiteral("year"), value,
                                QStringLiteral("a year YYYY from 0001 to 9999")));
        }
        request.First = *year;
        request.Last = QDate(year->year(), 12, 31);
    } else if (parser.isSet(fromOption) || parser.isSet(toOption)) {
        const QString fromValue = parser.value(fromOption);
        const QString toValue = parser.value(toOption);
        if (!parser.isSet(toOption)) {
            return Fail(QStringLiteral("--from %1 needs --to").arg(Quoted(fromValue)));
        }
        if (!parser.isSet(fromOption)) {
            return Fail(QStringLiteral("--to %1 needs --from").arg(Quoted(toValue)));
        }
        const QString expected = QStringLiteral("a date YYYY-MM-DD from 0001-01-01 to 9999-12-31");
        const std::optional<QDate> from = ParseDate(fromValue);
        if (!from) {
            return Fail(Invalid(QStringLiteral("from"), fromValue, expected));
        }
        const std::optional<QDate> to = ParseDate(toValue);
        if (!to) {
            return Fail(Invalid(QStringLiteral("to"), toValue, expected));
        }
        if (*to < *from) {
            return Fail(QStringLiteral("--to %1 is before --from %2")
                            .arg(Quoted(toValue), Quoted(fromValue)));
        }
        request.First = *from;
        request.Last = *to;
    } else {
        request.First = QDate(today.year(), today.month(), 1);
        request.Last = request.First.addMonths(1).addDays(-1);
    }

    if (parser.isSet(longitudeOption) && parser.isSet(offsetOption)) {
        return Fail(
            QStringLiteral("--utc-offset %1 conflicts with --longitude %2")
                .arg(Quoted(parser.value(offsetOption)), Quoted(parser.value(longitudeOption))));
    }
    if (parser.isSet(longitudeOption)) {
        const QString value = parser.value(longitudeOption);
        request.Longitude = ParseLongitude(value);
        if (!request.Longitude) {
            return Fail(Invalid(QStringLiteral("longitude"), value,
                                QStringLiteral("a finite number of degrees from -270 to 270")));
        }
    } else if (parser.isSet(offsetOption)) {
        const QString value = parser.value(offsetOption);
        request.Longitude = ParseUtcOffset(value);
        if (!request.Longitude) {
            return Fail(Invalid(QStringLiteral("utc-offset"), value,
                                QStringLiteral("+HH:MM or -HH:MM from -18:00 to +18:00")));
        }
    }

    if (parser.isSet(formatOption)) {
        const QString value = parser.value(formatOption);
        const std::optional<TTableFormat> format = ParseFormat(value);
        if (!format) {
            return Fail(QStringLiteral("unknown --format %1 (expected text, csv or json)")
                            .arg(Quoted(value)));
        }
        request.Format = *format;
    }

    if (parser.isSet(jobsOption)) {
        const QString value = parser.value(jobsOption);
        const std::optional<int> jobs = ParseJobs(value);
        if (!jobs) {
            return Fail(Invalid(QStringLiteral("jobs"), value,
                                QStringLiteral("a whole number from 1 to %1").arg(kMaxJobs)));
        }
        request.Jobs = *jobs;
    }

    TTableCommand command;
    command.Action = TTableCommand::TAction::Run;
    command.Request = request;
    return command;
}
