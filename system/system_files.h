// What the settings file and the tide window's exports ask of the operating
// system about files: where the running program lies, which folders hold
// the system's installed programs, where the user's settings go, and how a
// file is read and replaced without surprises. POSIX in unix_files.cpp,
// Win32 in win32_files.cpp; both need only QtCore.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <QByteArray>
#include <QFileDevice>
#include <QRegularExpression>
#include <QString>

// Why a file is not used.
enum class TFileRefusal {
    ForeignLink, // a symbolic link owned by another user
    NotRegular,  // a directory, FIFO, device or socket
    TooLarge,    // more than the size the reader allows
    Utf16,       // UTF-16 text
    HardLinks,   // a file with more than one name
    Unreadable,  // no permission to read it, or a loop of links
};

// A file as found before it is read or replaced.
struct TFoundFile {
    QString Path; // the file itself, its links followed
    bool Exists = false;
    std::string Text; // its bytes, up to one past the size allowed
    std::optional<TFileRefusal> Refusal;
    // The owner, group and permission bits, on systems that have them.
    std::uint32_t Owner = 0;
    std::uint32_t Group = 0;
    std::uint32_t Mode = 0;
};

// The running executable's path as the system knows it, without a round
// trip through QString where the system names files by bytes (POSIX); UTF-8
// on Windows. Needs the application object.
QByteArray RunningExecutablePath();

// The folder of the executable at `executable` (as RunningExecutablePath
// gives it), ending in '/'; nullopt when the path names no folder or the
// folder's name has no exact QString form.
std::optional<QString> ExecutableFolder(const QByteArray& executable);

// Whether `folder` (ending in '/') lies in the system's program folders,
// whose files belong to the package manager or to an administrator's
// installation: /usr, /bin, /sbin and /opt on POSIX systems; Program Files
// (both of them) and the Windows folder on Windows, as the system names
// them.
bool IsSystemProgramFolder(const QString& folder);

// Whether the user may create files in `folder`.
bool IsFolderWritable(const QString& folder);

// The user's own folder for the widget's settings: "tidora" in the
// configuration folder on POSIX systems (~/.config/tidora, or under
// XDG_CONFIG_HOME), the roaming application data's "Tidora" folder on
// Windows (%APPDATA%\Tidora). The same for every program of the project,
// whatever name the running one gives itself, so that the commands find the
// widget's folder. Needs the application object.
QString UserSettingsFolder();

// Finds the file at `path`: follows its links (on POSIX only those the user
// or root owns), and reads it when it is a regular file with one name,
// without blocking on anything else and without reading more than
// `maxSize` + 1 bytes. A missing file does not exist and is not refused.
TFoundFile FindFile(const QString& path, std::size_t maxSize);

// Whether the found file may be replaced: the user may write it and, on
// POSIX, it has a write permission bit and its owner can be kept.
bool MayReplaceFile(const TFoundFile& found);

// Gives the open replacement `file` the found file's owner, group,
// permission bits and extended attributes, where the system has them.
bool KeepFileProperties(const TFoundFile& found, QFileDevice& file);

// Marks the open temporary `file` as a running writer's until it is closed,
// so that RemoveStaleFiles of another copy of the program leaves it alone.
void HoldWriterLock(QFileDevice& file);

// Makes the rename that put the file at `path` in place durable, where the
// system needs its folder flushed for that.
void SyncFolderOf(const QString& path);

// Removes the user's files beside `path` whose names match `names` (an
// anchored pattern) and that no running writer holds, leaving those whose
// modification time lies within `graceSeconds` of that of the file at
// `path`: a writer that takes no lock may be writing them now.
void RemoveStaleFiles(const QString& path, const QRegularExpression& names, qint64 graceSeconds);

// Writes all of `bytes` into the open `file` and makes them durable; returns
// empty, or the system's reason for the first failure ("No space left on
// device", "File too large").
QString WriteWholeFile(QFileDevice& file, const QByteArray& bytes);
