// Runs the window tests inside the application object the program uses.
#include <QtGlobal>

#include "Application.h"
#include "test_main.h"

int main(int argc, char* argv[]) {
    // Heights are shown in the units of the locale's measurement system
    // until the user chooses: metric for every test, whatever the machine's
    // (tests that want another unit set it).
    qputenv("LC_MEASUREMENT", "C.UTF-8");
    return RunAllTestsIn<TApplication>(argc, argv);
}
