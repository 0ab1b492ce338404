// The date → record rule that the widget's panel and the commands share: a
// calendar date becomes the Ephemeris record of 12:00 of that date on the
// user's clock. QtCore only, so that the commands need no windowing library.
#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>

#include "ephemeris.h"
#include "outcome.h"

// Degrees east of Greenwich that make the date's clock the user's own: the
// local time zone's offset from UTC at 12:00 of the date, in seconds / 240,
// so summer time counts where it applies (135 for Japan). The lunar day and
// the tide name are thus those of the user's calendar date.
float LocalNoonLongitude(QDate date);
// The same for the clock of a given time zone, such as a harbour's.
float LocalNoonLongitude(QDate date, const QTimeZone& zone);

// The record for a date: 12:00:00 at the given longitude.
TCivilTime NoonRecord(QDate date, float longitude);

// Whether the local time zone can serve as the clock; when it cannot, the
// message names the TZ value. It cannot when TZ names no
// zone the system knows (neither a zone file nor a valid rule such as
// "JST-9" or "EST5EDT,M3.2.0,M11.1.0"; the C library would count in UTC
// without a word), or when its rule puts the clock more than 18:00 from UTC.
// An unset or empty TZ is the system's own zone and always serves.
TOutcome<> LocalZoneUsable();

// For the widget's start: when the local zone cannot serve, counts the dates
// in UTC from then on and fails with the message; otherwise changes nothing.
TOutcome<> UseUtcForProblemZone();
