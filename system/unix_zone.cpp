#include "system_zone.h"

#include <QByteArray>
#include <QtGlobal>

void PinLocalTimeZone() {
    if (!qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", ":/etc/localtime");
    }
}
