// QProcess and the time zone code want an application object. The texts the
// commands make in the tests' own process are Japanese, whatever the
// machine's language; a test that wants English installs it itself.
#include <QCoreApplication>

#include "language.h"
#include "test_main.h"

int main(int argc, char* argv[]) {
    return RunAllTestsIn<QCoreApplication>(argc, argv, [] { UseLanguage(TLanguage::Japanese); });
}
