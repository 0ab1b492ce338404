// Runs the alerts' tests inside a core application: the scheduler's timer
// needs one, though no test lets it fire.
#include <QCoreApplication>

#include "test_main.h"

int main(int argc, char* argv[]) {
    return RunAllTestsIn<QCoreApplication>(argc, argv);
}
