#include "folder_rule.h"
#include "system_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace {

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
// owns it, as the kernel's protected-symlinks rule does in shared folders.
// Returns the file they lead to, or the reason to stop.
std::optional<TFileRefusal> FollowLinks(QByteArray& path) {
    for (int followed = 0;; ++followed) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return std::nullopt;
        }
        if (st.st_uid != ::geteuid() && st.st_uid != 0) {
            return TFileRefusal::ForeignLink;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target);
        if (followed == MaxLinks || n <= 0 || static_cast<std::size_t>(n) == sizeof target) {
            return TFileRefusal::Unreadable;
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
void ReadRegularFile(const QByteArray& path, std::size_t maxSize, TFoundFile& found) {
    const TFileDescriptor fd(
        ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.Get() < 0) {
        found.Exists = errno != ENOENT;
        if (found.Exists) {
            found.Refusal = TFileRefusal::Unreadable;
        }
        return;
    }
    found.Exists = true;
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        found.Refusal = TFileRefusal::NotRegular;
        return;
    }
    found.Owner = st.st_uid;
    found.Group = st.st_gid;
    found.Mode = st.st_mode;
    if (st.st_nlink > 1) {
        found.Refusal = TFileRefusal::HardLinks;
        return;
    }
    // The file may grow while it is read: one byte past the limit tells.
    std::string& text = found.Text;
    text.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxSize) + 1);
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t n = ::read(fd.Get(), text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            text.clear();
            found.Refusal = TFileRefusal::Unreadable;
            return;
        }
        if (n == 0) {
            break;
        }
        size += static_cast<std::size_t>(n);
        if (size == text.size() && size <= maxSize) {
            text.resize(std::min(2 * size, maxSize + 1));
        }
    }
    text.resize(size);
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

// Takes the lock a writer holds on its temporary file, without waiting.
// A file system without locks (ENOLCK, EOPNOTSUPP) tells nothing: false.
bool TakeWriterLock(int fd) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Whether the file at `path` is no running writer's, judged with the file
// system's time `written` of the file just made; removes it if so. The name
// must still lead to the file that was locked.
void RemoveIfStale(const QString& path, const struct timespec& written, qint64 graceSeconds) {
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
    if (apart > -graceSeconds && apart < graceSeconds) {
        return;
    }
    ::unlink(local.constData());
}

} // namespace

QByteArray RunningExecutablePath() {
#ifdef Q_OS_LINUX
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof path) {
        return QByteArray(path, n);
    }
#endif
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

std::optional<QString> ExecutableFolder(const QByteArray& executable) {
    const QByteArray folder = executable.left(executable.lastIndexOf('/') + 1);
    const QString name = QFile::decodeName(folder);
    if (folder.isEmpty() || QFile::encodeName(name) != folder) {
        return std::nullopt;
    }
    return name;
}

bool IsSystemProgramFolder(const QString& folder) {
    return IsInsideAnyFolder(folder,
                             {QStringLiteral("/usr"), QStringLiteral("/bin"),
                              QStringLiteral("/sbin"), QStringLiteral("/opt")},
                             Qt::CaseSensitive);
}

bool IsFolderWritable(const QString& folder) {
    return QFileInfo(folder).isWritable();
}

QString UserSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tidora");
}

TFoundFile FindFile(const QString& path, std::size_t maxSize) {
    TFoundFile found;
    QByteArray local = QFile::encodeName(path);
    found.Refusal = FollowLinks(local);
    found.Path = QFile::decodeName(local);
    if (found.Refusal) {
        found.Exists = true;
        return found;
    }
    if (!IsRepresentable(local)) {
        found.Exists = true;
        found.Refusal = TFileRefusal::Unreadable;
        return found;
    }
    ReadRegularFile(local, maxSize, found);
    return found;
}

// A file without any write permission bit is read-only for root as well;
// the user must be allowed to write it; its owner must stay, which only root
// can arrange for another user's file.
bool MayReplaceFile(const TFoundFile& found) {
    return (found.Mode & 0222) != 0 &&
           ::faccessat(AT_FDCWD, QFile::encodeName(found.Path).constData(), W_OK, AT_EACCESS) ==
               0 &&
           (found.Owner == ::geteuid() || ::geteuid() == 0);
}

// The owner goes first, as changing it clears set-id bits; a group the user
// may not give is left as it falls.
bool KeepFileProperties(const TFoundFile& found, QFileDevice& file) {
    const int fd = file.handle();
    [[maybe_unused]] const int owned = ::fchown(
        fd, found.Owner == ::geteuid() ? static_cast<uid_t>(-1) : found.Owner, found.Group);
    if (::fchmod(fd, found.Mode & 07777) != 0) {
        return false;
    }
    CopyExtendedAttributes(QFile::encodeName(found.Path), fd);
    return true;
}

// An exclusive flock, which the kernel drops when the writer dies and a
// network file system keeps for a writer on another machine still running.
void HoldWriterLock(QFileDevice& file) {
    TakeWriterLock(file.handle());
}

// The rename is only durable once the folder's entry is on disk; without
// this a power cut can bring back the old file.
void SyncFolderOf(const QString& path) {
    const TFileDescriptor folder(
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) {
        ::fsync(folder.Get());
    }
}

void RemoveStaleFiles(const QString& path, const QRegularExpression& names, qint64 graceSeconds) {
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) {
        return;
    }
    const QFileInfo info(path);
    const QStringList entries = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        if (names.match(entry).hasMatch()) {
            RemoveIfStale(info.dir().filePath(entry), target.st_mtim, graceSeconds);
        }
    }
}

QString WriteWholeFile(QFileDevice& file, const QByteArray& bytes) {
    const int fd = file.handle();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO));
        }
        done += n;
    }
    // A file system that allocates late (or a network one) may refuse the
    // bytes only here.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return {};
}
