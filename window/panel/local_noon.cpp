#include "local_noon.h"

#include <QDateTime>

float LocalNoonLongitude(QDate date) {
    // Local time rather than QTimeZone::systemTimeZone(): Qt 6.4's system zone
    // hangs on a TZ rule with summer time (TZ="EST5EDT,M3.2.0,M11.1.0").
    const QDateTime noon(date, QTime(12, 0), Qt::LocalTime);
    return static_cast<float>(noon.offsetFromUtc() / 240.0);
}

TCivilTime NoonRecord(QDate date, float longitude) {
    return TCivilTime{date.year(), date.month(), date.day(), 12, 0, 0, 0.0f, longitude};
}

void PinLocalTimeZone() {
    if (!qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", ":/etc/localtime");
    }
}
