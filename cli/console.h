// The commands' standard output and error as the platform's console needs
// them; the output itself is UTF-8 everywhere.
#pragma once

// Call first in main(). On Windows: output bytes pass unchanged (no "\r\n"
// for "\n", so a redirected file holds what Linux writes), and a console
// window shows them as UTF-8, its code page restored at exit. Elsewhere
// nothing needs doing.
void PrepareConsoleOutput();
