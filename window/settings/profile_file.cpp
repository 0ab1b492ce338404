#include "profile_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimeZone>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace {

// A file as found before a read or a write.
struct TFound {
    QString Path; // the file itself, its links followed
    bool Exists = false;
    TProfileFile File;
#ifdef Q_OS_UNIX
    struct stat Stat {};
#endif
};

#ifdef Q_OS_UNIX

// Whether the local file name `name` stands for the bytes it came from.
bool IsRepresentable(const QByteArray& name) {
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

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

private:
    int Fd;
};

// The links the kernel itself follows before it gives up.
constexpr int MaxLinks = 40;

// Follows the symbolic links of `path`, each only when the user or root
// owns it. Returns the file they lead to, or the reason to stop.
std::optional<TProfileRefusal> FollowLinks(QByteArray& path) {
    for (int followed = 0;; ++followed) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return std::nullopt;
        }
        if (st.st_uid != ::geteuid() && st.st_uid != 0) {
            return TProfileRefusal::ForeignLink;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target);
        if (followed == MaxLinks || n <= 0 || static_cast<std::size_t>(n) == sizeof target) {
            return TProfileRefusal::Unreadable;
        }
        QByteArray next(target, n);
        if (!next.startsWith('/')) {
            next.prepend(path.left(path.lastIndexOf('/') + 1));
        }
        path = next;
    }
}

// Reads the regular file at `path` without following a link (one swapped in
// after FollowLinks fails to open) and without blocking on anything else.
void ReadRegularFile(const QByteArray& path, TFound& found) {
    const TFileDescriptor fd(
        ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.Get() < 0) {
        found.Exists = errno != ENOENT;
        if (found.Exists) {
            found.File.Refusal = TProfileRefusal::Unreadable;
        }
        return;
    }
    found.Exists = true;
    struct stat& st = found.Stat;
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        found.File.Refusal = TProfileRefusal::NotRegular;
        return;
    }
    if (st.st_nlink > 1) {
        found.File.Refusal = TProfileRefusal::HardLinks;
        return;
    }
    // The file may grow while it is read: one byte past the limit tells.
    std::string& text = found.File.Text;
    text.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), ProfileFileMaxSize) +
                1);
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t n = ::read(fd.Get(), text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            text.clear();
            found.File.Refusal = TProfileRefusal::Unreadable;
            return;
        }
        if (n == 0) {
            break;
        }
        size += static_cast<std::size_t>(n);
        if (size == text.size() && size <= ProfileFileMaxSize) {
            text.resize(std::min(2 * size, ProfileFileMaxSize + 1));
        }
    }
    text.resize(size);
}

TFound Find(const QString& path) {
    TFound found;
    QByteArray local = QFile::encodeName(path);
    found.File.Refusal = FollowLinks(local);
    found.Path = QFile::decodeName(local);
    if (found.File.Refusal) {
        found.Exists = true;
        return found;
    }
    if (!IsRepresentable(local)) {
        found.Exists = true;
        found.File.Refusal = TProfileRefusal::Unreadable;
        return found;
    }
    ReadRegularFile(local, found);
    return found;
}

// The rules a file must pass before it is replaced, beyond being read: a
// file without any write permission bit is read-only for root as well; the
// user must be allowed to write it; its owner must stay, which only root can
// arrange for another user's file.
bool MayReplace(const TFound& found) {
    const struct stat& st = found.Stat;
    return (st.st_mode & 0222) != 0 &&
           ::faccessat(AT_FDCWD, QFile::encodeName(found.Path).constData(), W_OK, AT_EACCESS) ==
               0 &&
           (st.st_uid == ::geteuid() || ::geteuid() == 0);
}

// Extended attributes (and with them access control lists) of the old file
// onto the new one, where the file systems allow.
void CopyExtendedAttributes([[maybe_unused]] const QByteArray& from, [[maybe_unused]] int to) {
#ifdef Q_OS_LINUX
    const ssize_t listSize = ::llistxattr(from.constData(), nullptr, 0);
    if (listSize <= 0) {
        return;
    }
    std::string names(static_cast<std::size_t>(listSize), '\0');
    const ssize_t n = ::llistxattr(from.constData(), names.data(), names.size());
    names.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char* name = names.c_str() + at;
        const ssize_t valueSize = ::lgetxattr(from.constData(), name, nullptr, 0);
        if (valueSize < 0) {
            continue;
        }
        std::string value(static_cast<std::size_t>(valueSize), '\0');
        const ssize_t got = ::lgetxattr(from.constData(), name, value.data(), value.size());
        if (got >= 0) {
            ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0);
        }
    }
#endif
}

// The new file takes the old one's owner, group, permission bits and
// extended attributes. The owner goes first, as changing it clears set-id
// bits; a group the user may not give is left as it falls.
bool KeepFileProperties(const TFound& found, int fd) {
    const struct stat& st = found.Stat;
    [[maybe_unused]] const int owned =
        ::fchown(fd, st.st_uid == ::geteuid() ? static_cast<uid_t>(-1) : st.st_uid, st.st_gid);
    if (::fchmod(fd, st.st_mode & 07777) != 0) {
        return false;
    }
    CopyExtendedAttributes(QFile::encodeName(found.Path), fd);
    return true;
}

// The rename that put the new file in place is itself only durable once the
// folder's entry is on disk; without this a power cut can bring back the old
// file.
void SyncFolderOf(const QString& path) {
    const TFileDescriptor folder(
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) {
        ::fsync(folder.Get());
    }
}

#else

TFound Find(const QString& path) {
    TFound found;
    const QFileInfo info(path);
    found.Path = info.isSymLink() ? info.symLinkTarget() : path;
    found.Exists = info.exists() || info.isSymLink();
    if (!found.Exists) {
        return found;
    }
    QFile file(found.Path);
    if (!info.isFile()) {
        found.File.Refusal = TProfileRefusal::NotRegular;
    } else if (info.size() > static_cast<qint64>(ProfileFileMaxSize)) {
        found.File.Refusal = TProfileRefusal::TooLarge;
    } else if (!file.open(QIODevice::ReadOnly)) {
        found.File.Refusal = TProfileRefusal::Unreadable;
    } else {
        found.File.Text = file.read(ProfileFileMaxSize + 1).toStdString();
    }
    return found;
}

bool MayReplace(const TFound& found) {
    return QFileInfo(found.Path).isWritable();
}

bool KeepFileProperties(const TFound&, int) {
    return true;
}

bool IsOwnedByUser(const QFileInfo&) {
    return true;
}

void SyncFolderOf(const QString&) {}

#endif

// Checks that hold on every system, after the file was found and read.
TFound Examine(const QString& path) {
    TFound found = Find(path);
    TProfileFile& file = found.File;
    if (!file.Refusal && file.Text.size() > ProfileFileMaxSize) {
        file.Refusal = TProfileRefusal::TooLarge;
    } else if (!file.Refusal && IsUtf16Text(file.Text)) {
        file.Refusal = TProfileRefusal::Utf16;
    }
    if (file.Refusal) {
        file.Text.clear();
    }
    return found;
}

// A write killed half-way leaves its temporary file: QSaveFile names it
// "<name>.XXXXXX" beside the file, and earlier versions of the program
// ".<name>.<digits>.tmp". Whether such a file is still being written is not
// told by comparing its time with this process's clock: the file system's
// clock (a file server's, say) may be minutes or years apart from it. The
// writer instead holds an exclusive lock on its temporary file from the
// moment it is opened until it is renamed into place or removed (Replace);
// the kernel drops the lock when the writer dies, and a network file system
// keeps it for a writer on another machine that is still running. So a
// temporary file whose lock can be taken belongs to no running writer.
// Earlier versions took no such lock: a file whose modification time lies
// within a minute of that of the file this write has just made, both set by
// the same file system's clock, may be one of theirs being written now, and
// is left for a later write; this also covers the instant between a new
// writer's open and its lock. Only the user's own files are removed.
constexpr qint64 LocklessWriterGraceSeconds = 60;

#ifdef Q_OS_UNIX

// Takes the lock a writer holds on its temporary file, without waiting.
// A file system without locks (ENOLCK, EOPNOTSUPP) tells nothing: false.
bool TakeWriterLock(int fd) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Whether the temporary file at `path` is no running writer's, judged with
// the file system's time `written` of the file this write has just made;
// removes it if so. The name must still lead to the file that was locked.
void RemoveIfStale(const QString& path, const struct timespec& written) {
    const QByteArray local = QFile::encodeName(path);
    struct stat named {};
    // Another user's file is not even opened: its writer's lock stays free.
    if (::lstat(local.constData(), &named) != 0 || named.st_uid != ::geteuid()) {
        return;
    }
    int fd = ::open(local.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(local.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }
    const TFileDescriptor file(fd);
    struct stat locked {};
    if (file.Get() < 0 || !TakeWriterLock(file.Get()) || ::fstat(file.Get(), &locked) != 0 ||
        !S_ISREG(locked.st_mode) || locked.st_uid != ::geteuid() ||
        ::lstat(local.constData(), &named) != 0 || named.st_dev != locked.st_dev ||
        named.st_ino != locked.st_ino) {
        return;
    }
    const qint64 apart = static_cast<qint64>(written.tv_sec) - locked.st_mtim.tv_sec;
    if (apart > -LocklessWriterGraceSeconds && apart < LocklessWriterGraceSeconds) {
        return;
    }
    ::unlink(local.constData());
}

void RemoveStaleTemporaryFiles(const QString& path) {
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) {
        return;
    }
    const QFileInfo info(path);
    const QString name = QRegularExpression::escape(info.fileName());
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        name + QStringLiteral("\\.[A-Za-z0-9]{6}|\\.") + name + QStringLiteral("\\.[0-9]+\\.tmp")));
    const QStringList entries = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        if (pattern.match(entry).hasMatch()) {
            RemoveIfStale(info.dir().filePath(entry), target.st_mtim);
        }
    }
}

#else

bool TakeWriterLock(int) {
    return true;
}

void RemoveStaleTemporaryFiles(const QString& path) {
    const QFileInfo target(path);
    const QDateTime written = target.lastModified().toUTC();
    const QString name = QRegularExpression::escape(target.fileName());
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        name + QStringLiteral("\\.[A-Za-z0-9]{6}|\\.") + name + QStringLiteral("\\.[0-9]+\\.tmp")));
    const QFileInfoList entries =
        target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (pattern.match(entry.fileName()).hasMatch() && IsOwnedByUser(entry) &&
            qAbs(entry.lastModified().toUTC().secsTo(written)) >= LocklessWriterGraceSeconds) {
            QFile::remove(entry.filePath());
        }
    }
}

#endif

bool Replace(const TFound& found, const std::string& text) {
    QSaveFile file(found.Path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Held until the file is closed: RemoveStaleTemporaryFiles of another
    // copy leaves a temporary file alone while its writer holds the lock.
    TakeWriterLock(file.handle());
    // A short write into QSaveFile's buffer shows only when it is flushed, and
    // commit() does not report a failed flush: flush first.
    const bool ok = (!found.Exists || KeepFileProperties(found, file.handle())) &&
                    file.write(text.data(), static_cast<qint64>(text.size())) ==
                        static_cast<qint64>(text.size()) &&
                    file.flush();
    if (!ok) {
        file.cancelWriting();
    }
    if (!file.commit()) {
        return false;
    }
    SyncFolderOf(found.Path);
    return true;
}

} // namespace

TProfileFile ReadProfileFile(const QString& path) {
    return Examine(path).File;
}

void UpdateProfileFile(const QString& path, std::span<const TProfileEntry> entries) {
    for (const TProfileEntry& entry : entries) {
        RequireWritableProfileEntry(entry.Section, entry.Key, entry.Value);
    }
    const TFound found = Examine(path);
    if (found.File.Refusal || (found.Exists && !MayReplace(found))) {
        throw EIniFileException(path.toStdString());
    }
    // A file the next start would refuse is not written either.
    const std::string text = ProfileTextWithValues(found.File.Text, entries);
    if (text.size() > ProfileFileMaxSize || !Replace(found, text)) {
        throw EIniFileException(path.toStdString());
    }
    RemoveStaleTemporaryFiles(found.Path);
}
