// The widget's command line: --help and --version are answered without a
// window; every other argument is ignored.
#pragma once

#include <optional>

// When the arguments ask for the help or the version, prints it on stdout
// (the help in the system's language: Japanese when its UI languages put
// Japanese first, otherwise English) and returns the exit status (0, or 1
// when stdout cannot be written); otherwise nothing, and the widget starts. Needs no display: call before the
// application object is made.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
