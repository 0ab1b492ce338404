// What the commands ask of the operating system about the local time zone
// before they count local dates. POSIX in unix_zone.cpp, Win32 in
// win32_zone.cpp; both need only QtCore.
#pragma once

// Without TZ the C library looks for changes of /etc/localtime at every
// local-time conversion, two file status calls each. Naming that same file
// in TZ gives the same offsets and has it read once. Windows keeps its zone
// in the registry and has no such file; there nothing is changed. Call
// before any thread starts; a TZ that is already set is left alone.
void PinLocalTimeZone();
