#include "profile_file.h"

#include <utility>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// Checks that hold on every system, after the file was found and read.
TFoundFile Examine(const QString& path) {
    TFoundFile found = FindFile(path, ProfileFileMaxSize);
    if (!found.Refusal && found.Text.size() > ProfileFileMaxSize) {
        found.Refusal = TProfileRefusal::TooLarge;
    } else if (!found.Refusal && IsUtf16Text(found.Text)) {
        found.Refusal = TProfileRefusal::Utf16;
    }
    if (found.Refusal) {
        found.Text.clear();
    }
    return found;
}

// A write killed half-way leaves its temporary file: QSaveFile names it
// "<name>.XXXXXX" beside the file, and earlier versions of the program
// ".<name>.<digits>.tmp". Whether such a file is still being written is not
// told by comparing its time with this process's clock: the file system's
// clock (a file server's, say) may be minutes or years apart from it. The
// writer instead holds a lock on its temporary file (HoldWriterLock) from the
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

void RemoveStaleTemporaryFiles(const QString& path) {
    const QString name = QRegularExpression::escape(QFileInfo(path).fileName());
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        name + QStringLiteral("\\.[A-Za-z0-9]{6}|\\.") + name + QStringLiteral("\\.[0-9]+\\.tmp")));
    RemoveStaleFiles(path, pattern, LocklessWriterGraceSeconds);
}

bool Replace(const TFoundFile& found, const std::string& text) {
    QSaveFile file(found.Path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Held until the file is closed: RemoveStaleTemporaryFiles of another
    // copy leaves a temporary file alone while its writer holds the lock.
    HoldWriterLock(file);
    // A short write into QSaveFile's buffer shows only when it is flushed, and
    // commit() does not report a failed flush: flush first.
    const bool ok = (!found.Exists || KeepFileProperties(found, file)) &&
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
    TFoundFile found = Examine(path);
    return TProfileFile{std::move(found.Text), found.Refusal};
}

void UpdateProfileFile(const QString& path, std::span<const TProfileEntry> entries) {
    for (const TProfileEntry& entry : entries) {
        RequireWritableProfileEntry(entry.Section, entry.Key, entry.Value);
    }
    const TFoundFile found = Examine(path);
    if (found.Refusal || (found.Exists && !MayReplaceFile(found))) {
        throw EIniFileException(path.toStdString());
    }
    // A file the next start would refuse is not written either.
    const std::string text = ProfileTextWithValues(found.Text, entries);
    if (text.size() > ProfileFileMaxSize || !Replace(found, text)) {
        throw EIniFileException(path.toStdString());
    }
    RemoveStaleTemporaryFiles(found.Path);
}
