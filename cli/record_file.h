// A record of heights opened for reading: a regular file or a pipe (a FIFO,
// or standard input as "-"), nothing else. A FIFO is opened without waiting
// for a writer, so that one nobody writes to ends the read at once instead
// of hanging in open(). The file calls differ on Windows
// (record_file_win32.cpp) from POSIX (record_file_posix.cpp).
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class TRecordFile {
public:
    TRecordFile() = default;
    TRecordFile(const TRecordFile&) = delete;
    TRecordFile& operator=(const TRecordFile&) = delete;
    ~TRecordFile();

    // The message of why it cannot be read, or an empty one.
    QString Open(const QString& path);

    // Bytes read into `buffer`: 0 at the end, -1 on an error (errno set).
    std::int64_t Read(char* buffer, std::size_t size) const;

    bool Pipe = false;
    std::int64_t Size = 0; // a regular file's, for the progress line
private:
    int Descriptor = -1;
};

// Whether standard error is a terminal (a console window on Windows).
bool StandardErrorIsTerminal();
