// The file layer of profile files: a whole file read for a lookup, and the
// whole file replaced at once (QSaveFile) for a write of one or more keys.
//
// A file is only used when it is safe to read and to replace:
// - a symbolic link is followed only when the user running the program or
//   root owns it, as the kernel's protected-symlinks rule does in shared
//   folders;
// - only a regular file is read, opened without blocking (a FIFO or a device
//   in its place never hangs the program), and at most ProfileFileMaxSize
//   bytes of it;
// - a UTF-16 file is refused rather than edited as bytes;
// - a file with more than one name (hard links) is refused, as replacing it
//   would split it from its other names.
// A refused file is never read and never written. A write also refuses a file
// that has no write permission bit (read-only even for root), that the user
// may not write, or whose owner the user cannot keep (someone else's file,
// unless the user is root). The replacement keeps the file's permission bits,
// its owner and group, and its extended attributes where the system allows.
#pragma once

#include "profile.h"
#include "system_files.h"

#include <optional>
#include <span>
#include <string>

#include <QString>

// The largest profile file that is read: 1 MiB.
inline constexpr std::size_t ProfileFileMaxSize = 1024 * 1024;

// Why a profile file is not used (TooLarge: more than ProfileFileMaxSize
// bytes).
using TProfileRefusal = TFileRefusal;

struct TProfileFile {
    std::string Text;                       // empty when missing or refused
    std::optional<TProfileRefusal> Refusal; // set when the file is not used
};

// Reads the profile file at `path`. A missing file is empty text.
TProfileFile ReadProfileFile(const QString& path);

// Sets every entry in the file at `path`, in their order, in one replacement
// of the file: the bytes are those that setting the entries one at a time
// would give. A missing file is created. The write holds a lock on its
// temporary file while it writes it. Temporary files that an earlier,
// interrupted write left beside the file are removed after a successful one:
// those whose lock no running writer holds, unless their modification time is
// within a minute of the new file's (an older, lockless version may be writing
// them).
// A text that would grow past ProfileFileMaxSize is not written.
// On failure the file is unchanged and EIniFileException ("<path> に書き込めません")
// is thrown. Throws std::invalid_argument, before touching the file, when an
// entry cannot be written (IsWritableProfileEntry).
void UpdateProfileFile(const QString& path, std::span<const TProfileEntry> entries);
