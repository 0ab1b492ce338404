// Runs the window tests inside the application object the program uses.
#include "Application.h"
#include "test_main.h"

int main(int argc, char* argv[]) {
    return RunAllTestsIn<TApplication>(argc, argv);
}
