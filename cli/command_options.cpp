// The options the Tidora commands share, and their error messages.
#include "command_options.h"

#include "local_noon.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int kMaxOffsetMinutes = 18 * 60;
constexpr double kMaxLongitude = kMaxOffsetMinutes / 4.0; // 15 degrees per hour

// The options that select dates by one ISO date each.
struct TDateSelector {
    const char* Option;
    TDateForm Form;
    const char* Expected;
};

constexpr TDateSelector kDateSelectors[] = {
    {"date", TDateForm::Day,
     QT_TRANSLATE_NOOP("CommandOptions", "a date YYYY-MM-DD from 0001-01-01 to 9999-12-31")},
    {"month", TDateForm::Month,
     QT_TRANSLATE_NOOP("CommandOptions", "a month YYYY-MM from 0001-01 to 9999-12")},
    {"year", TDateForm::Year, QT_TRANSLATE_NOOP("CommandOptions", "a year YYYY from 0001 to 9999")},
};

// The last day of the date, month or year that begins at `first`.
QDate LastDate(QDate first, TDateForm form) {
    switch (form) {
    case TDateForm::Day:
        return first;
    case TDateForm::Month:
        return first.addMonths(1).addDays(-1);
    case TDateForm::Year:
        return first.addYears(1).addDays(-1);
    }
    return first;
}

QString OptionName(const QCommandLineOption& option) {
    return option.names().constFirst();
}

// Degrees east as a plain decimal number, within the offsets a clock can have
// (±18:00).
std::optional<float> ParseLongitude(const QString& text) {
    static const QRegularExpression pattern =
        WholeTextPattern("[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double degrees = text.toDouble(&ok);
    if (!ok || !std::isfinite(degrees) || std::fabs(degrees) > kMaxLongitude) {
        return std::nullopt;
    }
    return static_cast<float>(degrees);
}

// ±HH:MM (or ±H:MM) up to ±18:00, as a longitude: offset seconds / 240.
std::optional<float> ParseUtcOffset(const QString& text) {
    static const QRegularExpression pattern = WholeTextPattern("([+-])([0-9]{1,2}):([0-9]{2})");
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

std::optional<TOutputFormat> ParseFormat(const QString& text) {
    static const std::pair<QLatin1StringView, TOutputFormat> formats[] = {
        {QLatin1StringView("text"), TOutputFormat::Text},
        {QLatin1StringView("csv"), TOutputFormat::Csv},
        {QLatin1StringView("json"), TOutputFormat::Json},
    };
    // Named in any letter case: CSV, Json.
    for (const auto& [name, format] : formats) {
        if (text.compare(name, Qt::CaseInsensitive) == 0) {
            return format;
        }
    }
    return std::nullopt;
}

} // namespace

TOptionReader::TOptionReader(QString program, const QString& description,
                             std::initializer_list<std::span<const TOptionSpec>> options)
    : Program(std::move(program)) {
    Parser.setApplicationDescription(description);
    for (const std::span<const TOptionSpec> table : options) {
        for (const TOptionSpec& option : table) {
            const QString name = QString::fromLatin1(option.Name);
            const QString help = QCoreApplication::translate("CommandHelp", option.Help);
            Declared.push_back(
                option.ValueName == nullptr
                    ? QCommandLineOption(name, help)
                    : QCommandLineOption(name, help, QString::fromLatin1(option.ValueName)));
        }
    }
}

std::optional<TCommandEnd> TOptionReader::Read(const QStringList& arguments) {
    // Qt's help options, as addHelpOption() makes them, but with their texts
    // from the program's catalogues: Qt's Japanese catalogue has none for
    // them, which would leave two English lines in a Japanese help.
    QStringList helpNames = {QStringLiteral("h"), QStringLiteral("help")};
#ifdef Q_OS_WIN
    helpNames.prepend(QStringLiteral("?"));
#endif
    const QCommandLineOption helpOption(
        helpNames,
        QCoreApplication::translate("CommandOptions", "Displays help on commandline options."));
    const QCommandLineOption helpAllOption(
        QStringLiteral("help-all"),
        QCoreApplication::translate("CommandOptions",
                                    "Displays help including Qt specific options."));
    Parser.addOption(helpOption);
    Parser.addOption(helpAllOption);
    const QCommandLineOption versionOption = Parser.addVersionOption();
    Parser.addOptions(QList<QCommandLineOption>(Declared.begin(), Declared.end()));

    if (!Parser.parse(arguments)) {
        return Fail(Parser.errorText());
    }
    if (!Parser.positionalArguments().isEmpty()) {
        return Fail(QCoreApplication::translate("CommandOptions", "unexpected argument %1")
                        .arg(Quoted(Parser.positionalArguments().constFirst())));
    }
    if (Parser.isSet(helpOption) || Parser.isSet(helpAllOption)) {
        return TCommandEnd{TCommandAction::Help, Parser.helpText()};
    }
    if (Parser.isSet(versionOption)) {
        return TCommandEnd{TCommandAction::Help, Program + QStringLiteral(" " TIDORA_VERSION "\n")};
    }
    // Every option may be given once; a second value conflicts with the first.
    for (const QCommandLineOption& option : Declared) {
        const QStringList values = Parser.values(option);
        if (values.size() > 1) {
            return Fail(
                QCoreApplication::translate("CommandOptions", "--%1 %2 conflicts with --%1 %3")
                    .arg(OptionName(option), Quoted(values.at(1)), Quoted(values.at(0))));
        }
    }
    return std::nullopt;
}

const QCommandLineOption* TOptionReader::Find(std::string_view name) const {
    const QString wanted = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    for (const QCommandLineOption& option : Declared) {
        if (OptionName(option) == wanted) {
            return &option;
        }
    }
    return nullptr;
}

bool TOptionReader::IsSet(std::string_view name) const {
    const QCommandLineOption* option = Find(name);
    return option != nullptr && Parser.isSet(*option);
}

QString TOptionReader::Value(std::string_view name) const {
    const QCommandLineOption* option = Find(name);
    return option != nullptr ? Parser.value(*option) : QString();
}

TCommandEnd TOptionReader::Fail(const QString& message) const {
    QString line = Program + QStringLiteral(": ") + message;
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control) {
            c = u'?';
        }
    }
    return TCommandEnd{TCommandAction::Fail, line};
}

QRegularExpression WholeTextPattern(const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1StringView(pattern)));
}

std::optional<QDate> ParseIsoDate(const QString& text, TDateForm form) {
    static const QRegularExpression patterns[] = {
        WholeTextPattern("([0-9]{4})-([0-9]{2})-([0-9]{2})"),
        WholeTextPattern("([0-9]{4})-([0-9]{2})"),
        WholeTextPattern("([0-9]{4})"),
    };
    const QRegularExpressionMatch match = patterns[static_cast<int>(form)].match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Month and day default to 1 where the form has none.
    const auto field = [&](int index) {
        return index <= match.lastCapturedIndex() ? match.captured(index).toInt() : 1;
    };
    const QDate date(field(1), field(2), field(3));
    if (!date.isValid() || date < kFirstCommandDate || date > kLastCommandDate) {
        return std::nullopt;
    }
    return date;
}

QString Quoted(const QString& value) {
    return u'\'' + value + u'\'';
}

QString InvalidValue(const QString& option, const QString& value, const QString& expected) {
    return QCoreApplication::translate("CommandOptions", "invalid --%1 %2 (expected %3)")
        .arg(option, Quoted(value), expected);
}

TOutcome<TDateRange> ReadDates(const TOptionReader& reader, QDate today) {
    // At most one way of selecting dates; --from and --to count as one.
    std::vector<const char*> given;
    for (const TDateSelector& selector : kDateSelectors) {
        if (reader.IsSet(selector.Option)) {
            given.push_back(selector.Option);
        }
    }
    const bool from = reader.IsSet("from");
    const bool to = reader.IsSet("to");
    if (from || to) {
        given.push_back(from ? "from" : "to");
    }
    if (given.size() > 1) {
        return TOutcome<TDateRange>::Fail(
            QCoreApplication::translate("CommandOptions", "--%1 %2 conflicts with --%3 %4")
                .arg(QLatin1StringView(given[1]), Quoted(reader.Value(given[1])),
                     QLatin1StringView(given[0]), Quoted(reader.Value(given[0]))));
    }

    for (const TDateSelector& selector : kDateSelectors) {
        if (!reader.IsSet(selector.Option)) {
            continue;
        }
        const QString value = reader.Value(selector.Option);
        const std::optional<QDate> first = ParseIsoDate(value, selector.Form);
        if (!first) {
            return TOutcome<TDateRange>::Fail(
                InvalidValue(QLatin1StringView(selector.Option), value,
                             QCoreApplication::translate("CommandOptions", selector.Expected)));
        }
        return TDateRange{*first, LastDate(*first, selector.Form)};
    }

    if (from || to) {
        const QString fromValue = reader.Value("from");
        const QString toValue = reader.Value("to");
        if (!to) {
            return TOutcome<TDateRange>::Fail(
                QCoreApplication::translate("CommandOptions", "--from %1 needs --to")
                    .arg(Quoted(fromValue)));
        }
        if (!from) {
            return TOutcome<TDateRange>::Fail(
                QCoreApplication::translate("CommandOptions", "--to %1 needs --from")
                    .arg(Quoted(toValue)));
        }
        const QString dayExpected =
            QCoreApplication::translate("CommandOptions", kDateSelectors[0].Expected);
        const std::optional<QDate> first = ParseIsoDate(fromValue, TDateForm::Day);
        if (!first) {
            return TOutcome<TDateRange>::Fail(
                InvalidValue(QStringLiteral("from"), fromValue, dayExpected));
        }
        const std::optional<QDate> last = ParseIsoDate(toValue, TDateForm::Day);
        if (!last) {
            return TOutcome<TDateRange>::Fail(
                InvalidValue(QStringLiteral("to"), toValue, dayExpected));
        }
        if (*last < *first) {
            return TOutcome<TDateRange>::Fail(
                QCoreApplication::translate("CommandOptions", "--to %1 is before --from %2")
                    .arg(Quoted(toValue), Quoted(fromValue)));
        }
        return TDateRange{*first, *last};
    }

    const QDate first(today.year(), today.month(), 1);
    return TDateRange{first, LastDate(first, TDateForm::Month)};
}

TOutcome<std::optional<float>> ReadClock(const TOptionReader& reader) {
    using TClockOutcome = TOutcome<std::optional<float>>;
    const bool longitude = reader.IsSet("longitude");
    const bool offset = reader.IsSet("utc-offset");
    if (longitude && offset) {
        return TClockOutcome::Fail(
            QCoreApplication::translate("CommandOptions",
                                        "--utc-offset %1 conflicts with --longitude %2")
                .arg(Quoted(reader.Value("utc-offset")), Quoted(reader.Value("longitude"))));
    }
    if (longitude) {
        const QString value = reader.Value("longitude");
        const std::optional<float> degrees = ParseLongitude(value);
        if (!degrees) {
            return TClockOutcome::Fail(
                InvalidValue(QStringLiteral("longitude"), value,
                             QCoreApplication::translate(
                                 "CommandOptions", "a finite number of degrees from -270 to 270")));
        }
        return std::optional<float>(degrees);
    }
    if (offset) {
        const QString value = reader.Value("utc-offset");
        const std::optional<float> degrees = ParseUtcOffset(value);
        if (!degrees) {
            return TClockOutcome::Fail(InvalidValue(
                QStringLiteral("utc-offset"), value,
                QCoreApplication::translate(
                    "CommandOptions", "+HH:MM or -HH:MM from -18:00 to +18:00, the hours in one "
                                      "or two digits")));
        }
        return std::optional<float>(degrees);
    }
    if (const TOutcome<> local = LocalZoneUsable(); !local) {
        return TClockOutcome::Fail(local.Error());
    }
    return std::optional<float>();
}

TOutcome<TOutputForm> ReadOutput(const TOptionReader& reader, bool calendar) {
    TOutputForm output;
    output.ByteOrderMark = reader.IsSet("bom");
    if (reader.IsSet("format")) {
        const QString value = reader.Value("format");
        if (calendar && value.compare(QLatin1StringView("ics"), Qt::CaseInsensitive) == 0) {
            if (output.ByteOrderMark) {
                return TOutcome<TOutputForm>::Fail(QCoreApplication::translate(
                    "CommandOptions", "--bom conflicts with --format ics"));
            }
            output.Calendar = true;
            return output;
        }
        const std::optional<TOutputFormat> format = ParseFormat(value);
        if (!format) {
            return TOutcome<TOutputForm>::Fail(
                QCoreApplication::translate("CommandOptions", "unknown --format %1 (expected %2)")
                    .arg(Quoted(value), calendar ? QCoreApplication::translate(
                                                       "CommandOptions", "text, csv, json or ics")
                                                 : QCoreApplication::translate(
                                                       "CommandOptions", "text, csv or json")));
        }
        output.Format = *format;
    }
    return output;
}
