#include "alert_text.h"

#include <QCoreApplication>

#include "shown_time.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Alerts", text);
}

} // namespace

QString AlertKindName(TAlertKind kind) {
    switch (kind) {
    case TAlertKind::HighWater:
        return Tr("満潮");
    case TAlertKind::LowWater:
        return Tr("干潮");
    case TAlertKind::MorningMazume:
        return Tr("朝まずめ");
    case TAlertKind::EveningMazume:
        return Tr("夕まずめ");
    }
    return {};
}

QString AlertTitle(const TAlertFiring& firing) {
    const QString title =
        Tr("%1の%2分前").arg(AlertKindName(firing.Alert.Kind)).arg(firing.Alert.LeadMinutes);
    if (!firing.Late) {
        return title;
    }
    return Tr("%1 (%2 の通知)").arg(title, ShownClock(firing.Due, firing.Event.Zone));
}

QString AlertBody(const TAlertFiring& firing) {
    const TAlertEvent& event = firing.Event;
    const QString kind = AlertKindName(event.Kind);
    const QString line =
        event.Kind == TAlertKind::HighWater || event.Kind == TAlertKind::LowWater
            ? Tr("%1 %2 %3cm").arg(kind, ShownClock(event.Time, event.Zone)).arg(event.HeightCm)
            : Tr("%1 %2〜%3 潮位 %4cm")
                  .arg(kind, ShownClock(event.Time, event.Zone), ShownClock(event.End, event.Zone))
                  .arg(event.HeightCm);
    return line + QLatin1Char('\n') + event.Harbour;
}

QString AlertLabel(const TAlert& alert) {
    return Tr("%1の%2分前 (%3)")
        .arg(AlertKindName(alert.Kind))
        .arg(alert.LeadMinutes)
        .arg(alert.Scope == TAlertScope::Shown ? Tr("表示中の港") : Tr("お気に入りの各港"));
}
