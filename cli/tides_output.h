// Pieces the output forms of tidora-tides share: the predicted rows, and
// numbers and texts written for CSV and JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tide_days.h"
#include "tides_clock.h"
#include "tidora_tides.h"

// The predictor of a request: its station's, or that of its constants file.
tides::Predictor PredictorOf(const TTidesRequest& request);

// The clock of a request: the station's zone or the fixed offset.
TTidesClock ClockOf(const TTidesRequest& request);

// The whole output of a request at a tidal current station.
std::string WriteCurrents(const TTidesRequest& request);

// High and low waters whose reading falls on the request's dates, or the
// heights on every whole hour of them.
std::vector<TTideRow> ExtremeRows(const TTidesRequest& request, const TTidesClock& clock);
std::vector<TTideRow> HourlyRows(const TTidesRequest& request, const TTidesClock& clock);

// The unit of the request's heights in its output form, and its distances'.
THeightUnit OutputUnit(const TTidesRequest& request);

// Metres to `decimals` decimals, without a negative zero, independent of the
// C locale.
std::string Metres(double metres, int decimals = 3);
// A CSV field, quoted where it needs to be.
std::string CsvField(std::string_view text);
// A JSON string literal.
std::string JsonString(std::string_view text);

// The "station" object of the JSON forms: id, name, datum, zone, attribution.
std::string StationJson(const TTidesRequest& request, const TTidesClock& clock);

// The text table of a request (high and low waters, hourly heights or days)
// and the CSV and JSON of --days.
std::string TideTable(const TTidesRequest& request, const TTidesClock& clock,
                      const std::vector<TTideRow>& rows);
std::string DaysCsv(const TTidesRequest& request, const TTidesClock& clock,
                    const std::vector<TTideRow>& rows);
std::string DaysJson(const TTidesRequest& request, const TTidesClock& clock,
                     const std::vector<TTideRow>& rows);
