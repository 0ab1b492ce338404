// The tide window's texts about a harbour and its day: the heading, the
// lines of waters, sun and moon, the clock the times are in, the datum and
// the data's source.
#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>

#include <cstdint>

#include "harbour_day.h"
#include "height_units.h"
#include "tides.h"

// The unit the tide window, its pages and texts and the main window's hover
// hint show heights and distances in: the user's choice ([Tide] Units) or
// the locale's; cm until set.
THeightUnit ShownHeightUnit();
void SetShownHeightUnit(THeightUnit unit);

// The heading: date with weekday, the moon's age and the tide name, e.g.
// "2026年12月15日(火)  月齢  4.5  中潮". The age and the tide name are those of
// 12:00 of the date on the harbour's clock, by the same rule as the widget's
// results column (LocalNoonLongitude). When the harbour's clock at that noon
// is not the user's, the date is marked as the harbour's: "…(火) 現地  月齢 …".
// The weekday and the tide name are in the language in use (ShownWeekday,
// ShownTideName: "大潮 (spring tide)" in English).
QString HeadingText(QDate date, const QTimeZone& zone, const QString& decimalSeparator);

// Whether the harbour's clock differs from the user's (the local zone's) at
// 12:00 of the date.
bool ClockDiffers(QDate date, const QTimeZone& zone);

// The clock the times are in: "時刻: 現地 America/Los_Angeles (UTC-08:00)",
// with the offset at 12:00 of the date; empty when the clock is the user's.
QString ZoneText(QDate date, const QTimeZone& zone);

// Where the station is: locality, region and country code, those that are
// given and differ from its name, e.g. "Kagoshima, JP".
QString PlaceText(const tides::Station& station);

// The zero line's name under the curve: "基準面 (NLLW)", or "平均水面 (MSL)".
QString DatumLabel(const tides::Station& station);
// What the datum is, for the hover hint on its name.
QString DatumExplanation(const tides::Station& station);

// The foot in one line: the data's source and licence and a caution, e.g.
// "データ: Neaps tide database (CC BY 4.0) ・ 予測値: 航海には使えません".
QString FootText(const tides::Station& station);
// The full notice behind the foot: harbour, place, the data's attribution
// as the source asks for it, and the caution.
QString FootNotice(const tides::Station& station);

// The lines under the curve: "満潮 06:51 275cm 19:02 248cm" and
// "干潮 00:40 62cm 12:58 35cm"; a kind that does not occur reads "満潮 なし".
QString HighWaterLine(const THarbourDay& day);
QString LowWaterLine(const THarbourDay& day);

// "日の出 06:47  日の入 16:31", or the polar day or night said in words.
QString SunLine(const THarbourDay& day);

// "月の出 10:12  月の入 23:05  南中 16:40": the moon's times at the station
// on the day's date and clock, as tidora-tides --days gives them; an event
// the date does not have reads "なし" ("月の入 なし"). A date with neither a
// rise nor a set, near the poles, says whether the moon is up or down all
// day: "月は終日出ている (南中 05:40)", "月は終日沈んでいる (南中 12:21)".
// Computed for the date alone.
QString MoonLine(const tides::Station& station, const THarbourDay& day);

// "朝まずめ 04:58–06:21  夕まずめ 16:12–17:20": the start and end of the
// day's まずめ at the station on the day's date and clock, the times
// tidora-tides --days gives; "まずめ なし" on a day without either (polar day
// or night), and a kind the date does not have reads "朝まずめ なし".
QString MazumeLine(const tides::Station& station, const THarbourDay& day);

// The main window's hover hint for a date: the harbour's name and the two
// water lines.
QString WaterHint(const THarbourDay& day, const tides::Station& station);
