#include "alert_text.h"

#include <QCoreApplication>

#include "shown_time.h"

QString AlertKindName(TAlertKind kind) {
    switch (kind) {
    case TAlertKind::HighWater:
        return QCoreApplication::translate("Alerts", "満潮");
    case TAlertKind::LowWater:
        return QCoreApplication::translate("Alerts", "干潮");
    case TAlertKind::MorningMazume:
        return QCoreApplication::translate("Alerts", "朝まずめ");
    case TAlertKind::EveningMazume:
        return QCoreApplication::translate("Alerts", "夕まずめ");
    }
    return {};
}

QString AlertTitle(const TAlertFiring& firing) {
    const QString title = QCoreApplication::translate("Alerts", "%1の%2分前")
                              .arg(AlertKindName(firing.Alert.Kind))
                              .arg(firing.Alert.LeadMinutes);
    if (!firing.Late) {
        return title;
    }
    return QCoreApplication::translate("Alerts", "%1 (%2 の通知)")
        .arg(title, ShownClock(firing.Due, firing.Event.Zone));
}

QString AlertBody(const TAlertFiring& firing, THeightUnit unit) {
    const TAlertEvent& event = firing.Event;
    const QString kind = AlertKindName(event.Kind);
    const QString height = HeightText(event.Metres, unit);
    const QString line = event.Kind == TAlertKind::HighWater || event.Kind == TAlertKind::LowWater
                             ? QCoreApplication::translate("Alerts", "%1 %2 %3")
                                   .arg(kind, ShownClock(event.Time, event.Zone), height)
                             : QCoreApplication::translate("Alerts", "%1 %2〜%3 潮位 %4")
                                   .arg(kind, ShownClock(event.Time, event.Zone),
                                        ShownClock(event.End, event.Zone), height);
    return line + QLatin1Char('\n') + event.Harbour;
}

QString AlertLabel(const TAlert& alert) {
    return QCoreApplication::translate("Alerts", "%1の%2分前 (%3)")
        .arg(AlertKindName(alert.Kind))
        .arg(alert.LeadMinutes)
        .arg(alert.Scope == TAlertScope::Shown
                 ? QCoreApplication::translate("Alerts", "表示中の港")
                 : QCoreApplication::translate("Alerts", "お気に入りの各港"));
}
