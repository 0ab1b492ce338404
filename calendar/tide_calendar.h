// A harbour's tide calendar: its high and low waters over a range of dates,
// and optionally the sun's and the moon's rise and set and the start and
// end of 朝まずめ and 夕まずめ, as iCalendar events that a calendar program
// imports. What tidora-tides --format ics prints and the tide window saves.
#pragma once

#include <QDate>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "icalendar.h"
#include "tide_days.h"

// What an event is; each has its own summary and its own part of the UID.
enum class TTideEventKind {
    HighWater,
    LowWater,
    Sunrise,
    Sunset,
    Moonrise,
    Moonset,
    MorningMazumeStart,
    MorningMazumeEnd,
    EveningMazumeStart,
    EveningMazumeEnd,
};

// The same event gets the same UID in every export: from the station's id,
// the kind and the predicted instant rounded to the nearest minute of UTC,
// whatever the clock, the range or the program run.
std::string TideEventUid(std::string_view stationId, TTideEventKind kind, std::int64_t time);

// The events of the dates first to last, in time order. `rows` are the
// high and low waters (ExtremeRows); with `days` the calendar holds the
// waters the days' rows of tidora-tides --days hold (at most kDayWaters of
// each kind a date) and the sun's and the moon's rise and set and the まずめ
// of each date, whose reading falls on it; without, every water. An event
// starts at the minute its reading shows, so that a calendar shows the time
// the tables show.
std::vector<TIcsEvent> TideCalendarEvents(const tides::Station& station, const TTidesClock& clock,
                                          QDate first, QDate last,
                                          const std::vector<TTideRow>& rows, bool days);

// The same as a whole iCalendar file.
std::string TideCalendar(const tides::Station& station, const TTidesClock& clock, QDate first,
                         QDate last, const std::vector<TTideRow>& rows, bool days);
