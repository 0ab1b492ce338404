/*
 * Does nothing, so that main() can make the same call on every platform.
 */
#include "console.h"

void PrepareConsoleOutput() {}
