#include "record_file.h"

#include <QCoreApplication>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "command_options.h"

TRecordFile::~TRecordFile() {
    if (Descriptor > 2) {
        ::_close(Descriptor);
    }
}

QString TRecordFile::Open(const QString& path) {
    if (path == QStringLiteral("-")) {
        Descriptor = 0;
        ::_setmode(Descriptor, _O_BINARY);
    } else {
        // The wide name reaches any file, whatever the ANSI code page; a
        // named pipe opens without waiting, as Windows' pipes do.
        const auto* name = reinterpret_cast<const wchar_t*>(path.utf16());
        Descriptor = ::_wopen(name, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
        if (Descriptor < 0) {
            const int error = errno;
            // Windows refuses to open a folder as a file ("Permission
            // denied"); it is named as a folder, as elsewhere.
            struct _stat64 folder {};
            if (::_wstat64(name, &folder) == 0 && (folder.st_mode & _S_IFMT) == _S_IFDIR) {
                return QStringLiteral("%1: a folder, not a file").arg(path);
            }
            return QCoreApplication::translate("TidoraTides", "cannot read %1: %2")
                .arg(Quoted(path), QString::fromLocal8Bit(std::strerror(error)));
        }
    }
    struct _stat64 status {};
    if (::_fstat64(Descriptor, &status) != 0) {
        return QCoreApplication::translate("TidoraTides", "cannot read %1: %2")
            .arg(Quoted(path), QString::fromLocal8Bit(std::strerror(errno)));
    }
    if ((status.st_mode & _S_IFMT) == _S_IFDIR) {
        return QStringLiteral("%1: a folder, not a file").arg(path);
    }
    const bool regular = (status.st_mode & _S_IFMT) == _S_IFREG;
    Pipe = (status.st_mode & _S_IFMT) == _S_IFIFO;
    if (!regular && !Pipe) {
        return QStringLiteral("%1: not a regular file or a pipe").arg(path);
    }
    Size = regular ? static_cast<std::int64_t>(status.st_size) : 0;
    return {};
}

std::int64_t TRecordFile::Read(char* buffer, std::size_t size) const {
    return ::_read(Descriptor, buffer, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
}

bool StandardErrorIsTerminal() {
    return ::_isatty(2) != 0;
}
