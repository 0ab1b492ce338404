// Entry point of the test programs.
#pragma once

#include <gtest/gtest.h>

#include "headless.h"

// Runs every registered test inside one application object of type App
// (QCoreApplication, QGuiApplication or the widget's own), made on the
// offscreen platform by default; `prepare` runs once the object exists.
template <typename App, typename Prepare>
int RunAllTestsIn(int argc, char** argv, Prepare prepare) {
    UseOffscreenPlatformByDefault();
    App application(argc, argv);
    prepare();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

template <typename App> int RunAllTestsIn(int argc, char** argv) {
    return RunAllTestsIn<App>(argc, argv, [] {});
}
