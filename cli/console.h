// The commands' standard output and error as the platform's console needs
// them; the output itself is UTF-8 everywhere.
#pragma once

#include <cstdio>
#include <string_view>

// Call first in main(). On Windows: output bytes pass unchanged (no "\r\n"
// for "\n", so a redirected file holds what Linux writes), and a console
// window shows UTF-8 written byte-wise too, its code page restored at exit.
// Elsewhere nothing needs doing.
void PrepareConsoleOutput();

// Writes `text`, whole characters of UTF-8, to `stream` (stdout or stderr):
// its bytes, or on a Windows console window the characters they encode (the
// console's own code page then plays no part). False when not all of it
// could be written.
bool WriteText(std::FILE* stream, std::string_view text);
