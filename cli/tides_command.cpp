// Command-line options of tidora-tides: which station (or which list of
// stations), which dates, which clock, which output.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "analysis.h"
#include "constants_file.h"
#include "coordinates.h"
#include "harbour_stations.h"
#include "heights_record.h"
#include "record_file.h"
#include "station_search.h"
#include "tides_clock.h"
#include "tidora_tides.h"

namespace {

constexpr std::size_t kMaxCandidates = 10;
// The most names offered for a --station that names none.
constexpr std::size_t kMaxNearest = 5;

constexpr TOptionSpec kTidesOptions[] = {
    {"station", "QUERY",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "The station: its id, or a name (romanised, local or its reading, in kana or romaji) "
         "that only one station has.")},
    {"hourly", nullptr,
     QT_TRANSLATE_NOOP("CommandHelp", "Heights on the hour instead of high and low waters.")},
    {"days", nullptr,
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "One row per date: up to four high and four low waters (HH:MM, whole cm unless --units), "
         "the day's "
         "range, the sunrise and sunset and the moonrise, moonset and the moon's transit; for "
         "spreadsheets with --format csv. A calendar (ics) then holds the days' waters and the "
         "sunrise, sunset, moonrise and moonset and the start and end of 朝まずめ and 夕まずめ.")},
    {"list", "TEXT",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "List the stations whose name, local name, reading, locality, region or id holds TEXT, "
         "best matches first, then those a few typos from it (every station without TEXT).")},
    {"near", "LAT,LON",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "List the 10 stations nearest to a point (35.3,139.6 or 35°18'N 139°36'E), with their "
         "distances.")},
    {"units", "UNIT",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "Heights in cm, m or ft, and distances in km (with cm or m) or mi (with ft), in every "
         "form; the CSV and JSON columns name the unit (height_ft, high1_ft, distance_mi).")},
    {"analyse", "FILE",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "Harmonic analysis of a record of heights (CSV with the header time,height_m, as "
         "--hourly --format csv writes it; any spacing, gaps allowed; a file or a pipe, - for "
         "standard input): prints the constants.")},
    {"constants", "FILE",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "Predict from a constants file that --analyse wrote, instead of a --station.")},
};

// The help text's description, translated when the help is made.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "CommandHelp", "Prints the high and low waters (or the heights on the hour) at a tide station\n"
                   "for every date in a range, predicted from the station's harmonic constants.\n"
                   "Not for navigation.\n"
                   "\n"
                   "Dates: one of --date, --month, --year or --from with --to, at most 10 years\n"
                   "(the range ends before the tenth anniversary of its first date); without any,\n"
                   "the current month. Dates before 1700 or after 2300 are predicted with a\n"
                   "warning on stderr: the constants describe the harbour as it was measured.\n"
                   "Clock: the station's own time zone, summer time followed; --utc-offset sets a\n"
                   "fixed one. Times are rounded to the nearest minute of that clock.\n"
                   "Heights: above the station's chart datum, or above mean sea level where the\n"
                   "data has none; in the text table in the unit of the locale's measurement\n"
                   "system (ft and mi for the US, m for the UK, else cm and km), in CSV and JSON\n"
                   "in metres (cm with --days) and km; --units sets the unit of every form.\n"
                   "Currents: at a tidal current station (lists mark them) the slack waters and\n"
                   "the strongest flood and ebb, or with --hourly the speeds, in knots, flood\n"
                   "positive and ebb negative, with the bearing the stream runs towards; --days\n"
                   "gives a row per date of its slacks and its strongest floods and ebbs.\n"
                   "Calendar: with --format ics an iCalendar file for calendar programs, one\n"
                   "event per high and low water at the minute the tables show, in UTC; the same\n"
                   "event has the same UID in every export, so importing again updates it.");

// `--list` takes an optional value: a bare `--list` (last, or before another
// option) lists every station. The parser wants a value, so it gets an
// empty one.
QStringList WithListValue(const QStringList& arguments) {
    QStringList out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (i > 0 && a == QStringLiteral("--list")) {
            const bool valueFollows =
                i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-'));
            if (!valueFollows) {
                out.append(QStringLiteral("--list="));
                continue;
            }
        }
        out.append(a);
    }
    return out;
}

QString Describe(const tides::Station& s) {
    return QStringLiteral("  %1  %2").arg(Utf8(s.id), StationLabel(s, CurrentLanguage()));
}

// A station a query names, or the message naming the trouble and, for an
// ambiguous name, the candidates, one to a line.
struct TResolvedStation {
    const tides::Station* Station = nullptr;
    QString Message;
    QString Candidates;
    const tides::CurrentStation* Current = nullptr; // a tidal current station instead
};

// The tidal current station with this id (in any letter case), or the one
// whose name it is when no tide station has that name.
std::vector<const tides::CurrentStation*> CurrentStationsNamed(const QString& query, bool byName) {
    std::vector<const tides::CurrentStation*> found;
    for (const tides::CurrentStation& s : tides::allCurrentStations()) {
        const std::string_view key = byName ? s.name : s.id;
        if (QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))
                .compare(query.trimmed(), Qt::CaseInsensitive) == 0) {
            found.push_back(&s);
        }
    }
    return found;
}

// The station a query names: an id (in any letter case); else the one
// station that the best-ranked matches of the search by name hold (an exact
// name before a name it begins, before other matches). A part of an id
// names no station, nor does a name with typos: where nothing else matches,
// the names nearest to the query are the candidates.
TResolvedStation ResolveStation(const QString& query) {
    if (const tides::Station* exact = tides::findStation(query.toStdString())) {
        return {exact, {}, {}};
    }
    if (const std::vector<const tides::CurrentStation*> current =
            CurrentStationsNamed(query, false);
        current.size() == 1) {
        return {nullptr, {}, {}, current.front()};
    }
    std::vector<tides::StationMatch> found =
        tides::stationSearch().find(query.toStdString(), JapaneseLocale());
    std::vector<const tides::Station*> nearest;
    for (const tides::StationMatch& m : found) {
        if (m.rank == tides::MatchRank::Near && nearest.size() < kMaxNearest) {
            nearest.push_back(m.station);
        }
    }
    std::erase_if(found, [](const tides::StationMatch& m) {
        return (!m.byName && m.rank != tides::MatchRank::Exact) ||
               m.rank == tides::MatchRank::Near || m.rank == tides::MatchRank::NearPlace;
    });
    std::vector<const tides::Station*> matches;
    for (const tides::StationMatch& m : found) {
        if (m.rank == found.front().rank) {
            matches.push_back(m.station);
        }
    }
    if (matches.size() == 1) {
        return {matches.front(), {}, {}};
    }
    if (matches.empty()) {
        const std::vector<const tides::CurrentStation*> current = CurrentStationsNamed(query, true);
        if (current.size() == 1) {
            return {nullptr, {}, {}, current.front()};
        }
        if (current.empty() && nearest.empty()) {
            return {nullptr,
                    QCoreApplication::translate(
                        "TidoraTides",
                        "unknown --station %1 (no station has that id or name; try --list)")
                        .arg(Quoted(query)),
                    {}};
        }
        if (current.empty()) {
            TResolvedStation match{
                nullptr,
                QCoreApplication::translate(
                    "TidoraTides",
                    "unknown --station %1 (no station has that id or name); did you mean:")
                    .arg(Quoted(query)),
                {}};
            for (const tides::Station* station : nearest) {
                match.Candidates += QLatin1Char('\n') + Describe(*station);
            }
            return match;
        }
        TResolvedStation match{
            nullptr,
            QCoreApplication::translate(
                "TidoraTides",
                "ambiguous --station %1: %2 current stations have that name; give one id:")
                .arg(Quoted(query))
                .arg(current.size()),
            {}};
        for (std::size_t i = 0; i < std::min(current.size(), kMaxCandidates); ++i) {
            match.Candidates +=
                QStringLiteral("\n  %1  %2")
                    .arg(QString::fromUtf8(current[i]->id.data(), qsizetype(current[i]->id.size())),
                         QString::fromUtf8(current[i]->name.data(),
                                           qsizetype(current[i]->name.size())));
        }
        if (current.size() > kMaxCandidates) {
            match.Candidates += QStringLiteral("\n  ...");
        }
        return match;
    }
    TResolvedStation match{
        nullptr,
        QCoreApplication::translate("TidoraTides",
                                    "ambiguous --station %1: %2 stations match; give one id:")
            .arg(Quoted(query))
            .arg(matches.size()),
        {}};
    for (std::size_t i = 0; i < std::min(matches.size(), kMaxCandidates); ++i) {
        match.Candidates += QLatin1Char('\n') + Describe(*matches[i]);
    }
    if (matches.size() > kMaxCandidates) {
        match.Candidates += QStringLiteral("\n  ...");
    }
    return match;
}

// A whole file's bytes, or the message of why it cannot be read.
TOutcome<QByteArray> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return TOutcome<QByteArray>::Fail(
            QCoreApplication::translate("TidoraTides", "cannot read %1: %2")
                .arg(Quoted(path), file.errorString()));
    }
    return file.readAll();
}

// "FILE:LINE: what is wrong", the line as an editor counts it.
QString FileFault(const QString& path, const tides::FileError& fault) {
    return QStringLiteral("%1:%2: %3")
        .arg(path)
        .arg(fault.line)
        .arg(QString::fromStdString(fault.message));
}

// How far a long read has come, on stderr when it is a terminal (twice a
// second at most; nothing at all for a file read in a moment, and nothing in
// a pipe or a log).
class TProgress {
public:
    TProgress(const QString& path, std::int64_t size)
        : Path(path), Size(size), Shown(StandardErrorIsTerminal()),
          Next(std::chrono::steady_clock::now() + std::chrono::seconds(1)) {}
    ~TProgress() {
        if (Printed) {
            std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
        }
    }
    void Update(std::int64_t bytes, std::size_t heights) {
        if (!Shown) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now < Next) {
            return;
        }
        Next = now + std::chrono::milliseconds(500);
        Printed = true;
        const QString megabytes = QString::number(static_cast<double>(bytes) / 1e6, 'f', 0);
        const QString count = QString::number(heights);
        const QString line =
            Size > 0 ? QCoreApplication::translate("TidoraTides",
                                                   "%1: %2 of %3 MB read, %4 heights (%5%)")
                           .arg(Path, megabytes,
                                QString::number(static_cast<double>(Size) / 1e6, 'f', 0), count,
                                QString::number(100.0 * static_cast<double>(bytes) /
                                                    static_cast<double>(Size),
                                                'f', 0))
                     : QCoreApplication::translate("TidoraTides", "%1: %2 MB read, %3 heights")
                           .arg(Path, megabytes, count);
        std::fputs(("\r" + line + "\033[K").toUtf8().constData(), stderr);
        std::fflush(stderr);
    }

private:
    QString Path;
    std::int64_t Size;
    bool Shown;
    bool Printed = false;
    std::chrono::steady_clock::time_point Next;
};

// The analysis of a record of heights, read as it streams in: each height
// goes into the analysis as its line is read, so that neither the file nor
// its rows are held in memory.
TOutcome<tides::Analysis> StreamAnalysis(const QString& path) {
    TRecordFile file;
    if (const QString fault = file.Open(path); !fault.isEmpty()) {
        return TOutcome<tides::Analysis>::Fail(fault);
    }
    tides::HeightsReader heights;
    tides::Analyser analyser(tides::NodalConvention::Yearly);
    const auto take = [&](const tides::Sample& s) { analyser.add(s); };
    TProgress progress(path, file.Size);
    std::vector<char> buffer(1 << 16);
    std::int64_t total = 0;
    while (true) {
        const std::int64_t got = file.Read(buffer.data(), buffer.size());
        if (got < 0) {
            return TOutcome<tides::Analysis>::Fail(
                QCoreApplication::translate("TidoraTides", "cannot read %1: %2")
                    .arg(Quoted(path), QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (got == 0) {
            break;
        }
        total += got;
        if (const auto fault = heights.feed(
                std::string_view(buffer.data(), static_cast<std::size_t>(got)), take)) {
            return TOutcome<tides::Analysis>::Fail(FileFault(path, *fault));
        }
        progress.Update(total, analyser.size());
    }
    if (total == 0 && file.Pipe) {
        return TOutcome<tides::Analysis>::Fail(
            QCoreApplication::translate("TidoraTides",
                                        "%1: nothing to read (no program writes to the pipe)")
                .arg(path));
    }
    if (const auto fault = heights.finish(take)) {
        return TOutcome<tides::Analysis>::Fail(FileFault(path, *fault));
    }
    try {
        return analyser.finish();
    } catch (const std::invalid_argument& e) {
        return TOutcome<tides::Analysis>::Fail(
            QStringLiteral("%1: %2").arg(path, QString::fromUtf8(e.what())));
    }
}

// The same, a record too long for the memory there is (8 bytes a height)
// refused with a message rather than ended by the exception.
TOutcome<tides::Analysis> AnalyseFile(const QString& path) {
    try {
        return StreamAnalysis(path);
    } catch (const std::bad_alloc&) {
        return TOutcome<tides::Analysis>::Fail(
            QCoreApplication::translate("TidoraTides",
                                        "%1: too many heights for the memory available")
                .arg(path));
    }
}

// The harbour of a constants file, and its predictor into the request. A
// file that names no zone is read in the user's own; one that gives no
// position has no sunrise or sunset.
TOutcome<std::shared_ptr<const tides::Station>> ReadConstantsFile(const QString& path,
                                                                  TTidesRequest& request) {
    using TStationOutcome = TOutcome<std::shared_ptr<const tides::Station>>;
    const TOutcome<QByteArray> text = ReadWholeFile(path);
    if (!text) {
        return TStationOutcome::Fail(text.Error());
    }
    const auto read = tides::readConstants(std::string_view(text->constData(), text->size()));
    if (const auto* fault = std::get_if<tides::FileError>(&read)) {
        return TStationOutcome::Fail(FileFault(path, *fault));
    }
    const tides::Constants& c = std::get<tides::Constants>(read);
    // The station's texts are views: they look into strings kept with it.
    struct THarbour {
        std::string Id, Name, Zone, Datum, Attribution;
        tides::Station Station;
    };
    auto harbour = std::make_shared<THarbour>();
    harbour->Id = "file:" + path.toStdString();
    harbour->Name =
        c.harbour.empty() ? QFileInfo(path).completeBaseName().toStdString() : c.harbour;
    harbour->Zone = c.zone.empty() ? QTimeZone::systemTimeZoneId().toStdString() : c.zone;
    harbour->Datum = c.datum.empty() ? "the record's datum" : c.datum;
    harbour->Attribution = "Harmonic constants from " + path.toStdString() + ".";
    tides::Station& station = harbour->Station;
    station.id = harbour->Id;
    station.name = harbour->Name;
    station.timeZone = harbour->Zone;
    station.datumName = harbour->Datum;
    station.attribution = harbour->Attribution;
    station.datumBelowMsl = c.meanLevel;
    station.latitude = c.latitude.value_or(std::numeric_limits<double>::quiet_NaN());
    station.longitude = c.longitude.value_or(std::numeric_limits<double>::quiet_NaN());
    station.convention = c.convention;
    station.smallestPair = c.smallestPair;
    station.moonrise = c.moonrise;
    request.OwnPredictor =
        std::make_shared<tides::Predictor>(c.harmonics, c.meanLevel, c.convention, c.smallestPair);
    return std::shared_ptr<const tides::Station>(harbour, &harbour->Station);
}

// The first option given that only a prediction takes, for the error of a
// list that is given one.
const char* PredictionOptionGiven(const TOptionReader& reader) {
    for (const std::span<const TOptionSpec> table :
         {std::span<const TOptionSpec>(kDateOptions),
          std::span<const TOptionSpec>(kUtcOffsetOption)}) {
        for (const TOptionSpec& option : table) {
            if (reader.IsSet(option.Name)) {
                return option.Name;
            }
        }
    }
    for (const char* name : {"hourly", "days"}) {
        if (reader.IsSet(name)) {
            return name;
        }
    }
    return nullptr;
}

// "--name 'value'", or "--name" for a flag or an empty value.
QString OptionText(const TOptionReader& reader, const char* name) {
    const QString value = reader.Value(name);
    return QStringLiteral("--") + QLatin1StringView(name) +
           (value.isEmpty() ? QString() : QLatin1Char(' ') + Quoted(value));
}

} // namespace

TTidesCommand ParseTidesCommand(const QStringList& arguments, QDate today) {
    TOptionReader reader(QStringLiteral("tidora-tides"),
                         QCoreApplication::translate("CommandHelp", kDescription),
                         {kDateOptions, kUtcOffsetOption, kCalendarFormatOption,
                          kByteOrderMarkOption, kTidesOptions});
    if (std::optional<TCommandEnd> end = reader.Read(WithListValue(arguments))) {
        return TTidesCommand::Ended(std::move(*end));
    }
    const char* modes[] = {"station", "list", "near", "analyse", "constants"};
    std::vector<const char*> given;
    for (const char* m : modes) {
        if (reader.IsSet(m)) {
            given.push_back(m);
        }
    }
    if (given.empty()) {
        return TTidesCommand::Ended(reader.Fail(QCoreApplication::translate(
            "TidoraTides", "no --station given (or --constants, --list, --near or "
                           "--analyse)")));
    }
    if (given.size() > 1) {
        return TTidesCommand::Ended(
            reader.Fail(QCoreApplication::translate("TidoraTides", "%1 conflicts with %2")
                            .arg(OptionText(reader, given[1]), OptionText(reader, given[0]))));
    }
    const bool predicts =
        given[0] == std::string_view("station") || given[0] == std::string_view("constants");
    if (!predicts) {
        if (const char* option = PredictionOptionGiven(reader)) {
            return TTidesCommand::Ended(reader.Fail(
                QCoreApplication::translate(
                    "TidoraTides",
                    "%1 conflicts with %2 (it applies to --station and --constants only)")
                    .arg(OptionText(reader, option), OptionText(reader, given[0]))));
        }
    }
    if (reader.IsSet("hourly") && reader.IsSet("days")) {
        return TTidesCommand::Ended(reader.Fail(
            QCoreApplication::translate("TidoraTides", "--days conflicts with --hourly")));
    }
    const TOutcome<TOutputForm> output = ReadOutput(reader, true);
    if (!output) {
        return TTidesCommand::Ended(reader.Fail(output.Error()));
    }
    if (output->Calendar && !predicts) {
        return TTidesCommand::Ended(reader.Fail(
            QCoreApplication::translate(
                "TidoraTides", "--format ics conflicts with %1 (a calendar holds predictions only)")
                .arg(OptionText(reader, given[0]))));
    }
    if (output->Calendar && reader.IsSet("hourly")) {
        return TTidesCommand::Ended(reader.Fail(QCoreApplication::translate(
            "TidoraTides",
            "--hourly conflicts with --format ics (a calendar holds the high and low "
            "waters, not the heights on the hour)")));
    }
    TTidesRequest request;
    request.Format = output->Format;
    if (reader.IsSet("units")) {
        request.Units = ParseHeightUnit(reader.Value("units"));
        if (!request.Units) {
            return TTidesCommand::Ended(reader.Fail(
                InvalidValue(QStringLiteral("units"), reader.Value("units"),
                             QCoreApplication::translate("TidoraTides", "cm, m or ft"))));
        }
    }
    request.TextUnit = DefaultHeightUnit(QLocale::system().measurementSystem());
    request.ByteOrderMark = output->ByteOrderMark;
    request.Calendar = output->Calendar;

    if (reader.IsSet("list")) {
        request.Mode = TTidesMode::List;
        request.ListText = reader.Value("list");
        request.JapaneseFirst = JapaneseLocale();
        return TTidesCommand::Run(request);
    }
    if (reader.IsSet("analyse")) {
        const TOutcome<tides::Analysis> analysis = AnalyseFile(reader.Value("analyse"));
        if (!analysis) {
            return TTidesCommand::Ended(reader.Fail(analysis.Error()));
        }
        request.Mode = TTidesMode::Analyse;
        request.AnalysisText = tides::writeConstants(*analysis);
        for (const std::string& warning : analysis->warnings) {
            request.Warnings.append(reader.Value("analyse") + QStringLiteral(": ") +
                                    QString::fromStdString(warning));
        }
        return TTidesCommand::Run(request);
    }
    if (reader.IsSet("near")) {
        const QString value = reader.Value("near");
        const std::optional<tides::Position> point = tides::parseCoordinates(value.toStdString());
        if (!point) {
            return TTidesCommand::Ended(reader.Fail(InvalidValue(
                QStringLiteral("near"), value,
                QCoreApplication::translate(
                    "TidoraTides",
                    "LAT,LON in degrees, latitude -90 to 90, longitude -180 to 180"))));
        }
        request.Mode = TTidesMode::Near;
        request.Latitude = point->latitude;
        request.Longitude = point->longitude;
        return TTidesCommand::Run(request);
    }

    const TOutcome<TDateRange> dates = ReadDates(reader, today);
    if (!dates) {
        return TTidesCommand::Ended(reader.Fail(dates.Error()));
    }
    if (dates->Last > LastTideDate(dates->First)) {
        return TTidesCommand::Ended(reader.Fail(
            QCoreApplication::translate(
                "TidoraTides",
                "the range %1 to %2 is longer than %3 years; ask for at most %3 at once")
                .arg(dates->First.toString(Qt::ISODate), dates->Last.toString(Qt::ISODate))
                .arg(kMaxTideYears)));
    }
    const TOutcome<std::optional<float>> clock = ReadClock(reader);
    if (!clock) {
        return TTidesCommand::Ended(reader.Fail(clock.Error()));
    }
    if (reader.IsSet("constants")) {
        const TOutcome<std::shared_ptr<const tides::Station>> own =
            ReadConstantsFile(reader.Value("constants"), request);
        if (!own) {
            return TTidesCommand::Ended(reader.Fail(own.Error()));
        }
        request.OwnStation = *own;
    }
    const TResolvedStation match = request.OwnStation
                                       ? TResolvedStation{request.OwnStation.get(), {}, {}}
                                       : ResolveStation(reader.Value("station"));
    if (!match.Station && !match.Current) {
        // The error line, then the candidates one to a line, as they are.
        TCommandEnd end = reader.Fail(match.Message);
        end.Text += match.Candidates;
        return TTidesCommand::Ended(std::move(end));
    }
    if (match.Current && request.Calendar) {
        return TTidesCommand::Ended(
            reader.Fail(QCoreApplication::translate(
                            "TidoraTides",
                            "--format ics conflicts with --station %1, a tidal current station (a "
                            "calendar holds high and low waters only)")
                            .arg(Quoted(QString::fromUtf8(match.Current->id)))));
    }
    if (match.Station && !request.OwnStation && !tides::hasConstants(*match.Station)) {
        return TTidesCommand::Ended(reader.Fail(
            QCoreApplication::translate(
                "TidoraTides",
                "--station %1 has no harmonic constants; nothing can be predicted there")
                .arg(Quoted(QString::fromUtf8(match.Station->id)))));
    }
    // A zone this system does not know is refused here, where the tide
    // window reads such a station on UTC: the command's times are not to
    // look right while on the wrong clock.
    const std::string_view zone = match.Current ? match.Current->timeZone : match.Station->timeZone;
    if (!*clock &&
        !QTimeZone(QByteArray(zone.data(), static_cast<qsizetype>(zone.size()))).isValid()) {
        return TTidesCommand::Ended(reader.Fail(
            QCoreApplication::translate("TidoraTides",
                                        "the time zone %1 of the station is unknown here; give "
                                        "--utc-offset")
                .arg(Quoted(QString::fromUtf8(zone)))));
    }
    request.Station = match.Station;
    request.Current = match.Current;
    request.First = dates->First;
    request.Last = dates->Last;
    if (*clock) {
        request.OffsetSeconds = static_cast<int>(std::lround(**clock * 240.0f));
    }
    request.Hourly = reader.IsSet("hourly");
    request.Days = reader.IsSet("days");
    if (request.First.year() < kFirstWarnlessYear || request.Last.year() > kLastWarnlessYear) {
        request.Warnings.append(QCoreApplication::translate(
                                    "TidoraTides",
                                    "predictions outside %1–%2 are the tide of today's harmonic "
                                    "constants, not that of then")
                                    .arg(kFirstWarnlessYear)
                                    .arg(kLastWarnlessYear));
    }
    return TTidesCommand::Run(request);
}

QDate LastTideDate(QDate first) {
    const QDate anniversary = first.month() == 2 && first.day() == 29
                                  ? QDate(first.year() + kMaxTideYears, 3, 1)
                                  : first.addYears(kMaxTideYears);
    return anniversary.addDays(-1);
}
