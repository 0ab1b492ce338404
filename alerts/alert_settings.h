// The alerts set and the record of the reminders given, kept in section
// "Alerts" of the settings file:
//
//   [Alerts]
//   Set=high 30 shown 1767300000,morning 60 favourites 1767300000
//   Fired=high 30 noaa/9450158 1767303600
//
// Set lists each alert as kind, lead in minutes, scope and the instant it
// was set (seconds since 1970 UTC); Fired the keys of the reminders given
// that may still come due (FiredKey). The section is written only when an
// alert is set, cleared or fires, so that the file of a user who never set
// one holds exactly what it held before; a version of the widget that knows
// nothing of it leaves its lines as they are.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "alert_rule.h"
#include "ini_file.h"

struct TAlertSettings {
    std::vector<TAlert> Alerts; // each kind, lead and scope once
    QStringList Fired;

    bool operator==(const TAlertSettings&) const = default;
};

// The leads the menu offers, in minutes; the file may hold any from 1 to
// a day.
inline constexpr int AlertLeadChoices[] = {15, 30, 60, 120};
inline constexpr int AlertLeadMax = 24 * 60;

// Set and Fired, each value read whole; entries that cannot be read, leads
// outside 1 to AlertLeadMax and repeats of a kind, lead and scope are left
// out.
TAlertSettings ReadAlertSettings(const QString& iniPath);
// The same from the file as already read.
TAlertSettings ReadAlertSettings(const TProfileFile& file);

// Adds both keys to the batch of one replacement of the settings file.
void AddAlertSettings(TIniBatch& batch, const TAlertSettings& settings);

// The alerts with this one added, unless one of the same kind, lead and
// scope is set already.
std::vector<TAlert> WithAlert(std::vector<TAlert> alerts, const TAlert& alert);
