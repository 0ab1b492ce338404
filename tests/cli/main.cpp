// QProcess and the time zone code want an application object.
#include <QCoreApplication>

#include "test_main.h"

int main(int argc, char* argv[]) {
    return RunAllTestsIn<QCoreApplication>(argc, argv);
}
