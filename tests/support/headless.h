// The test and benchmark programs run without a display.
#pragma once

#include <QByteArray>
#include <QtGlobal>

// Qt's offscreen platform, unless QT_QPA_PLATFORM names another one. CTest
// sets it for the runs, but test discovery starts the programs outside
// CTest's environment, and so does a benchmark run from the shell.
inline void UseOffscreenPlatformByDefault() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}
