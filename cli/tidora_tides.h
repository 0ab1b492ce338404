// The tidora-tides command: high and low waters, or hourly heights, at a
// tide station for a date range, and the lists of stations to choose from.
// The command's main() only wires these to the process; tests call them
// directly.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

#include "command_options.h"
#include "currents.h"
#include "height_units.h"
#include "tides.h"

enum class TTidesMode {
    Predict, // --station or --constants
    List,    // --list [TEXT]
    Near,    // --near LAT,LON
    Analyse, // --analyse FILE
};

struct TTidesRequest {
    TTidesMode Mode = TTidesMode::Predict;
    const tides::Station* Station = nullptr; // Predict
    // Predict at a tidal current station instead: its speeds, slacks and
    // strongest flood and ebb.
    const tides::CurrentStation* Current = nullptr;
    // Predict from --constants: the file's harbour and its predictor, which
    // Station points into; empty for a station of the table.
    std::shared_ptr<const tides::Station> OwnStation;
    std::shared_ptr<const tides::Predictor> OwnPredictor;
    std::string AnalysisText;   // Analyse: the constants file to print
    QString ListText;           // List: empty for every station
    bool JapaneseFirst = false; // List: the user's language is Japanese
    double Latitude = 0;        // Near
    double Longitude = 0;
    QDate First; // first date, inclusive
    QDate Last;  // last date, inclusive
    // A fixed clock offset from UTC in seconds; empty: the station's own time
    // zone, summer time followed.
    std::optional<int> OffsetSeconds;
    TOutputFormat Format = TOutputFormat::Text;
    bool Calendar = false;      // --format ics: an iCalendar file instead of Format
    bool ByteOrderMark = false; // the output begins with kUtf8ByteOrderMark
    bool Hourly = false;        // heights on the hour instead of high and low waters
    bool Days = false;          // one row per date: waters in cm, the day's range and the sun
    // --units: the unit of every height (and miles with feet) in every form;
    // unset, the text table's follows the locale's measurement system
    // (TextUnit) and CSV and JSON keep metres (cm with --days) and km.
    std::optional<THeightUnit> Units;
    THeightUnit TextUnit = THeightUnit::Cm;
    // What to warn of on stderr before the output, a line each, without the
    // program's name, "warning: " or newline: the years far from the
    // constants' (Predict), what the record could not support (Analyse).
    QStringList Warnings;
};

using TTidesCommand = TCommand<TTidesRequest>;

// The longest range of dates predicted at once, in years.
inline constexpr int kMaxTideYears = 10;

// The years whose predictions are given without a warning. Harmonic
// constants describe a harbour as it was measured (2026 for JMA's, recent
// decades for the others); centuries away its mean level, its shape and its
// tide were not the same, and the further the worse.
inline constexpr int kFirstWarnlessYear = 1700;
inline constexpr int kLastWarnlessYear = 2300;

// The last date of a range that begins at `first` and spans at most
// kMaxTideYears: the day before the tenth anniversary of `first` (that of
// 29 February being 1 March).
QDate LastTideDate(QDate first);

// Parses the command line (program name first, as in argv). `today` selects
// the default month. Resolves --station against the station table.
TTidesCommand ParseTidesCommand(const QStringList& arguments, QDate today);

// The whole output for a request to run.
std::string WriteTides(const TTidesRequest& request);

// Why a request to run has nothing to write, as the line on stderr without
// the program's name: a --list text that finds no station. Empty where it has.
QString NothingToWrite(const TTidesRequest& request);
