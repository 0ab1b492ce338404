#include "system_zone.h"

// The C library reads a TZ naming a file as UTC, and the system's zone needs
// no pinning: it is read from the registry.
void PinLocalTimeZone() {}
