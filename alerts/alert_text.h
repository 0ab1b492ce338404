// What a reminder says: the event, its time on the harbour's clock (as the
// tide window shows it) and its height, and the harbour.
#pragma once

#include <QString>

#include "alert_rule.h"
#include "height_units.h"

// "満潮", "干潮", "朝まずめ", "夕まずめ".
QString AlertKindName(TAlertKind kind);

// "満潮の30分前"; for a late reminder its own time as well:
// "満潮の30分前 (11:30 の通知)".
QString AlertTitle(const TAlertFiring& firing);

// "満潮 12:00 275cm\n鹿児島 (Kagoshima, JP)", and for まずめ its span and the
// tide at its start: "朝まずめ 05:12〜06:40 潮位 120cm\n…"; the height in
// `unit` as the tide window shows it (HeightText: "2.75m", "9.0ft").
QString AlertBody(const TAlertFiring& firing, THeightUnit unit);

// "満潮の30分前 (表示中の港)" or "… (お気に入りの各港)": an alert in the menu.
QString AlertLabel(const TAlert& alert);
