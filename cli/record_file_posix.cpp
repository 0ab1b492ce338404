/*
 * Opens a path or takes over standard input, accepts it only when fstat shows a regular file or a
 * pipe, and then reads it in blocking mode. Open must succeed before Read is called. When Open
 * refuses something already opened, the destructor closes it.
 */
#include "record_file.h"

#include <QCoreApplication>

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "command_options.h"

TRecordFile::~TRecordFile() {
    // Standard input, output and error are not this object's to close.
    if (Descriptor > 2) {
        ::close(Descriptor);
    }
}

QString TRecordFile::Open(const QString& path) {
    if (path == QStringLiteral("-")) {
        Descriptor = 0;
    } else {
        // A signal can interrupt the call, which is then simply repeated.
        do {
            Descriptor = ::open(QFile::encodeName(path).constData(),
                                O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        } while (Descriptor < 0 && errno == EINTR);
        if (Descriptor < 0) {
            return QCoreApplication::translate("TidoraTides", "cannot read %1: %2")
                .arg(Quoted(path), QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    struct stat status {};
    if (::fstat(Descriptor, &status) != 0) {
        return QCoreApplication::translate("TidoraTides", "cannot read %1: %2")
            .arg(Quoted(path), QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISDIR(status.st_mode)) {
        return QStringLiteral("%1: a folder, not a file").arg(path);
    }
    // Checked on the open descriptor, so the answer concerns the very file that will be read.
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) {
        return QStringLiteral("%1: not a regular file or a pipe").arg(path);
    }
    Pipe = S_ISFIFO(status.st_mode);
    Size = S_ISREG(status.st_mode) ? static_cast<std::int64_t>(status.st_size) : 0;
    // Read from now on waiting for data: a FIFO's writer may be slow.
    const int flags = ::fcntl(Descriptor, F_GETFL);
    // Standard input is left alone: its flags may be shared with other processes.
    if (flags >= 0 && (flags & O_NONBLOCK) != 0 && path != QStringLiteral("-")) {
        ::fcntl(Descriptor, F_SETFL, flags & ~O_NONBLOCK);
    }
    return {};
}

std::int64_t TRecordFile::Read(char* buffer, std::size_t size) const {
    ssize_t got = 0;
    do {
        got = ::read(Descriptor, buffer, size);
    } while (got < 0 && errno == EINTR);
    // Fewer bytes than asked for is normal, above all from a pipe.
    return got;
}

bool StandardErrorIsTerminal() {
    return isatty(2) == 1;
}
