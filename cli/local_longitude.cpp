// The clock's offset as a longitude when none is given: the local time
// zone's UTC offset at noon of each date.
#include <QDateTime>

#include "tidora_table.h"

float LocalClockLongitude(QDate date) {
    return static_cast<float>(QDateTime(date, QTime(12, 0)).offsetFromUtc() / 240.0);
}

void PinLocalTimeZone() {
    if (!qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", ":/etc/localtime");
    }
}
