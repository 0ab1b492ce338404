// The file layer of profile files: reading a whole file for a lookup and
// replacing it atomically for a write. The POSIX and the Windows calls differ
// enough that each system has its own half below; both keep the same rules:
// a write never replaces a file the user may not write, and a failed write
// leaves the old file as it was and no temporary file behind.
#include "profile.h"

#include <random>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <algorithm>
#include <climits>
#include <windows.h>
// <windows.h> maps the name of the system's own profile function onto its
// ANSI or wide form, which would rename the function defined here.
#undef WriteProfileString
#else
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

class TFileHandle {
public:
    explicit TFileHandle(HANDLE handle) : Handle(handle) {}
    ~TFileHandle() {
        if (IsOpen()) {
            ::CloseHandle(Handle);
        }
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    HANDLE Get() const { return Handle; }
    bool IsOpen() const { return Handle != INVALID_HANDLE_VALUE; }
    bool Close() {
        const HANDLE handle = Handle;
        Handle = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

private:
    HANDLE Handle;
};

// Other programs may go on reading, writing and renaming the file while it
// is open here, as they may with a POSIX file.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The attributes a replaced file keeps.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The UTF-8 path `path` as a wide-character path; false when it is empty or
// not valid UTF-8.
bool WidePath(const std::string& path, std::wstring& wide) {
    if (path.empty() || path.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    const int size = static_cast<int>(path.size());
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0) {
        return false;
    }
    wide.assign(static_cast<std::size_t>(length), L'\0');
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(),
                                 length) == length;
}

// Opens an existing file. A directory does not open this way.
HANDLE OpenExisting(const std::wstring& path, DWORD access) {
    return ::CreateFileW(path.c_str(), access, ShareAll, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Reads the whole of the open file `file`; false on any error, and for
// anything but a file on a disk (a device such as "NUL" or "COM1", a pipe).
bool ReadDiskFile(HANDLE file, std::string& text) {
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        return false;
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
            return false;
        }
        if (n == 0) {
            return true;
        }
        text.append(buffer, n);
    }
}

// Reads the whole of the file at `path`; false on any error.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::wstring widePath;
    if (!WidePath(path, widePath)) {
        return false;
    }
    TFileHandle file(OpenExisting(widePath, GENERIC_READ));
    return file.IsOpen() && ReadDiskFile(file.Get(), text);
}

bool WriteAll(HANDLE file, std::string_view data) {
    while (!data.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30));
        DWORD n = 0;
        if (!::WriteFile(file, data.data(), chunk, &n, nullptr) || n == 0) {
            return false;
        }
        data.remove_prefix(n);
    }
    return true;
}

// The path of the open file `file` with every link on the way resolved.
bool FinalPath(HANDLE file, std::wstring& path) {
    constexpr DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD size = ::GetFinalPathNameByHandleW(file, nullptr, 0, flags);
    if (size == 0) {
        return false;
    }
    std::wstring resolved(size, L'\0');
    const DWORD length = ::GetFinalPathNameByHandleW(file, resolved.data(), size, flags);
    if (length == 0 || length >= size) {
        return false;
    }
    resolved.resize(length);
    path = std::move(resolved);
    return true;
}

// A new temporary file beside `target`, open for writing, with the file
// attributes `attributes`. Returns INVALID_HANDLE_VALUE with `tempPath`
// empty when none can be created.
HANDLE CreateTemporaryFile(const std::wstring& target, DWORD attributes, std::wstring& tempPath) {
    const std::size_t separator = target.find_last_of(L"\\/:");
    const std::wstring prefix =
        separator == std::wstring::npos
            ? L"." + target
            : target.substr(0, separator + 1) + L"." + target.substr(separator + 1);
    std::random_device seed;
    std::mt19937_64 generator(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring candidate =
            prefix + L"." + std::to_wstring(generator() % 1000000000) + L".tmp";
        const HANDLE file =
            ::CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            tempPath = candidate;
            return file;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    tempPath.clear();
    return INVALID_HANDLE_VALUE;
}

// Writes `text` to a temporary file beside `target` and moves it over
// `target`. The move is made through to the disk before it returns.
bool ReplaceFile(const std::wstring& target, DWORD attributes, std::string_view text) {
    std::wstring tempPath;
    TFileHandle temp(CreateTemporaryFile(target, attributes, tempPath));
    if (!temp.IsOpen()) {
        return false;
    }
    bool ok = WriteAll(temp.Get(), text) && ::FlushFileBuffers(temp.Get()) != 0;
    ok = temp.Close() && ok;
    ok = ok && ::MoveFileExW(tempPath.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        ::DeleteFileW(tempPath.c_str());
        return false;
    }
    return true;
}

// Sets the key in the file at `path`; false when the file cannot be written.
bool UpdateProfileFile(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view value) {
    std::wstring target;
    if (!WidePath(path, target)) {
        return false;
    }
    std::string text;
    DWORD kept = 0;
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
            return false;
        }
    } else {
        if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
            return false;
        }
        // Opening for writing as well checks the user's access rights, and
        // through a symbolic link the read-only attribute of its target.
        TFileHandle file(OpenExisting(target, GENERIC_READ | GENERIC_WRITE));
        BY_HANDLE_FILE_INFORMATION info;
        if (!file.IsOpen() || !ReadDiskFile(file.Get(), text) ||
            !::GetFileInformationByHandle(file.Get(), &info)) {
            return false;
        }
        kept = info.dwFileAttributes & KeptAttributes;
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && !FinalPath(file.Get(), target)) {
            return false;
        }
    }
    return ReplaceFile(target, kept, ProfileTextWithValue(text, section, key, value));
}

#else

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : Fd(fd) {}
    ~TFileDescriptor() {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return Fd; }
    bool Close() {
        const int fd = Fd;
        Fd = -1;
        return ::close(fd) == 0;
    }

private:
    int Fd;
};

// Reads the whole of the file at `path`; false on any error.
bool ReadWholeFile(const std::string& path, std::string& text) {
    TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        return false;
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a write really replaces: the target of a symbolic link.
std::string ResolvedPath(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string resolved(real);
            std::free(real);
            return resolved;
        }
    }
    return path;
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A temporary file beside `target`, created exclusively with `mode` (before
// the umask). Returns the descriptor, or -1 with `tempPath` empty.
int CreateTemporaryFile(const std::string& target, mode_t mode, std::string& tempPath) {
    const std::size_t slash = target.rfind('/');
    const std::string prefix = slash == std::string::npos
                                   ? "." + target
                                   : target.substr(0, slash + 1) + "." + target.substr(slash + 1);
    std::random_device seed;
    std::mt19937_64 generator(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            prefix + "." + std::to_string(generator() % 1000000000) + ".tmp";
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            tempPath = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    tempPath.clear();
    return -1;
}

void SyncDirectory(const std::string& directory) {
    TFileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) {
        ::fsync(dir.Get());
    }
}

// Writes `text` to a temporary file beside `target` and renames it over
// `target`. `existing` describes the file being replaced, if there is one.
bool ReplaceFile(const std::string& target, const struct stat* existing, std::string_view text) {
    std::string tempPath;
    TFileDescriptor temp(
        CreateTemporaryFile(target, existing ? existing->st_mode & 07777 : 0666, tempPath));
    if (temp.Get() < 0) {
        return false;
    }
    bool ok = true;
    if (existing) {
        // Root keeps the file with its owner. This is best effort: a file
        // system without owners refuses, and the file is still written. The
        // owner goes first because changing it clears set-id bits.
        if (::geteuid() == 0 &&
            (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid())) {
            [[maybe_unused]] const int owned =
                ::fchown(temp.Get(), existing->st_uid, existing->st_gid);
        }
        ok = ::fchmod(temp.Get(), existing->st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(temp.Get(), text) && ::fsync(temp.Get()) == 0;
    ok = temp.Close() && ok;
    ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    SyncDirectory(DirectoryOf(target));
    return true;
}

// Sets the key in the file at `path`; false when the file cannot be written.
bool UpdateProfileFile(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view value) {
    const std::string target = ResolvedPath(path);
    struct stat st;
    std::string text;
    const struct stat* existing = nullptr;
    if (::stat(target.c_str(), &st) == 0) {
        const bool writable = S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 &&
                              ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
        if (!writable || !ReadWholeFile(target, text)) {
            return false;
        }
        existing = &st;
    } else if (errno != ENOENT) {
        return false;
    }
    return ReplaceFile(target, existing, ProfileTextWithValue(text, section, key, value));
}

#endif

} // namespace

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
        return {};
    }
    return ProfileTextValue(text, section, key);
}

void WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    RequireWritableProfileEntry(section, key, value);
    if (!UpdateProfileFile(path, section, key, value)) {
        throw EIniFileException(path);
    }
}
