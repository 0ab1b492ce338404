// The events the alerts look at, from the tide window's own computations:
// the high and low waters of the harbour days and the まずめ the graph marks.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "alert_rule.h"

// The events in [from, to] (seconds since 1970 UTC) at the harbour on show
// and at each favourite, each harbour once, by harbour and then by time.
// Ids the station data does not hold are left out.
std::vector<TAlertEvent> HarbourEvents(const QString& shownId, const QStringList& favourites,
                                       std::int64_t from, std::int64_t to);
