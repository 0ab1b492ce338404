#include "widget_alerts.h"

#include <utility>

#include "alert_events.h"
#include "desktop_notifier.h"
#include "harbour_texts.h"

std::unique_ptr<TAlertScheduler> WidgetAlerts(const QString& iniPath, TAlertSettings settings,
                                              std::function<QString()> shown,
                                              std::function<QStringList()> favourites) {
    auto scheduler = std::make_unique<TAlertScheduler>(
        iniPath, std::move(settings),
        [shown = std::move(shown), favourites = std::move(favourites)](std::int64_t from,
                                                                       std::int64_t to) {
            return HarbourEvents(shown(), favourites(), from, to);
        },
        DesktopNotifier());
    // Heights in the unit the tide window shows them in at the time.
    scheduler->SetHeightUnit(ShownHeightUnit);
    RunAfterResume(*scheduler);
    return scheduler;
}
