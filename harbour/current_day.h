// One day at a tidal current station, on the station's clock: the signed
// speed sampled from local 00:00 to the next 00:00 (flood positive, ebb
// negative, in knots), and the day's slack waters and strongest flood and
// ebb. The tide window's current graph and its lines come from here, read
// on the same clock and to the same minute as tidora-tides.
#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <vector>

#include "currents.h"
#include "tides_clock.h"

struct TCurrentMark {
    std::int64_t Time = 0; // seconds since 1970-01-01 UTC
    tides::CurrentEventKind Kind = tides::CurrentEventKind::Slack;
    double Knots = 0;         // signed; 0 at slack
    bool FloodBegins = false; // at slack: the flood follows (else the ebb)
};

struct TCurrentDay {
    static constexpr int SampleStep = 300;

    QDate Date;
    QTimeZone Zone;
    std::int64_t Start = 0; // local 00:00 of Date
    std::int64_t End = 0;   // local 00:00 of the next day
    // Knots at Start + i * SampleStep, the last one at End.
    std::vector<double> Samples;
    // The slacks and the strongest floods and ebbs whose time, to the
    // nearest minute on the clock, falls on the date, by time.
    std::vector<TCurrentMark> Marks;
    // The largest speed of the day either way, at least 0.5 knot: the graph
    // runs from -Peak to +Peak.
    double Peak = 0.5;
};

// The station's clock: its zone, or UTC where this system does not know it.
QTimeZone CurrentStationZone(const tides::CurrentStation& station);

TCurrentDay ComputeCurrentDay(const tides::CurrentStation& station, QDate date);

// "HH:MM" of an instant on the day's clock, to the nearest minute.
QString CurrentClockText(const TCurrentDay& day, std::int64_t time);
// A speed as the window shows it: "1.23kn", "-0.80kn".
QString KnotsText(double knots);

// The day's lines under the graph, e.g. "転流 03:12 09:40 15:51 22:03",
// "最強上げ潮 06:20 1.82kn 18:44 1.64kn", "最強下げ潮 12:31 -2.10kn"; a kind the
// day lacks reads "転流 なし".
QString SlackLine(const TCurrentDay& day);
QString FloodLine(const TCurrentDay& day);
QString EbbLine(const TCurrentDay& day);
// The bearings the flood and the ebb run towards: "上げ潮 045°  下げ潮 225°";
// a bearing the data lacks reads "—".
QString BearingLine(const tides::CurrentStation& station);

// A current station as the chooser lists it, marked as one: "Pollock Rip
// Channel (Butler Hole) (West Chatham, Massachusetts, US) (潮流)".
QString CurrentStationLabel(const tides::CurrentStation& station);

// The current stations whose name, place or id holds every word of `text`
// (case-insensitive), by name; at most `limit` of them.
std::vector<const tides::CurrentStation*> FindCurrentStations(const QString& text,
                                                              std::size_t limit);
