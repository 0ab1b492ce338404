// The running widget's alerts: a scheduler over the harbour on show and the
// favourites, giving its reminders on the desktop and looking again when
// the machine wakes.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "alert_scheduler.h"

// `settings` are the alerts of the file at `iniPath` as read at start.
// `shown` and `favourites` are asked at each look: the harbours as they are
// then.
std::unique_ptr<TAlertScheduler> WidgetAlerts(const QString& iniPath, TAlertSettings settings,
                                              std::function<QString()> shown,
                                              std::function<QStringList()> favourites);
