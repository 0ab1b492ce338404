// Test entry point: a GUI application for fonts and painting, with the
// window's font names mapped to the installed faces as the window does it.
#include <QGuiApplication>

#include "test_main.h"
#include "window_fonts.h"

int main(int argc, char** argv) {
    return RunAllTestsIn<QGuiApplication>(argc, argv, [] { RegisterFontSubstitutes(); });
}
