// The date → record rule that the widget's panel and the commands share: a
// calendar date becomes the Ephemeris record of 12:00 of that date on the
// user's clock. QtCore only, so that the commands need no windowing library.
#pragma once

#include <QDate>

#include "ephemeris.h"

// Degrees east of Greenwich that make the date's clock the user's own: the
// local time zone's offset from UTC at 12:00 of the date, in seconds / 240,
// so summer time counts where it applies (135 for Japan). The lunar day and
// the tide name are thus those of the user's calendar date.
float LocalNoonLongitude(QDate date);

// The record for a date: 12:00:00 at the given longitude.
TCivilTime NoonRecord(QDate date, float longitude);

// Without TZ the C library looks for changes of /etc/localtime at every
// local-time conversion, two file status calls each. Naming that same file
// in TZ gives the same offsets and has it read once. Call before any thread
// starts; a TZ that is already set is left alone.
void PinLocalTimeZone();
