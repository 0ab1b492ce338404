/*
 * Switches both standard streams to binary and a console to UTF-8 at start, then writes text by
 * one of two routes. A stream with a console window behind it gets UTF-16 through WriteConsoleW,
 * while a file or pipe gets the bytes through fwrite. The code page found at start is kept in a
 * global for the exit handler.
 */
#include "console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

UINT OriginalCodePage = 0;

void RestoreCodePage() {
    SetConsoleOutputCP(OriginalCodePage);
}

// The console window behind a standard stream, or nothing when the stream
// goes to a file or a pipe.
HANDLE ConsoleOf(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0;
    // GetConsoleMode fails for a handle that is no console, which is the whole test.
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0 ? handle : nullptr;
}

} // namespace

void PrepareConsoleOutput() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (ConsoleOf(STD_OUTPUT_HANDLE) != nullptr || ConsoleOf(STD_ERROR_HANDLE) != nullptr) {
        OriginalCodePage = GetConsoleOutputCP();
        if (OriginalCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
            std::atexit(RestoreCodePage);
        }
    }
}

bool WriteText(std::FILE* stream, std::string_view text) {
    const HANDLE console = ConsoleOf(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    // MultiByteToWideChar fails on a zero length, so empty text takes this path too.
    if (console == nullptr || text.empty()) {
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    // What the C library holds for the stream goes first.
    std::fflush(stream);
    // 40000 units go out as 16384, 16384 and 7232; a call that writes nothing must end the loop,
    // since `at` would never advance.
    for (std::size_t at = 0; at < wide.size();) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, 16384));
        if (!WriteConsoleW(console, wide.data() + at, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        at += written;
    }
    return true;
}
