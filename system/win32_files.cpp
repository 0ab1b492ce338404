#include "folder_rule.h"
#include "system_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace {

// A folder the shell knows, with '/' separators; empty when it has none.
QString KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path))) {
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    }
    CoTaskMemFree(path);
    return folder;
}

} // namespace

QByteArray RunningExecutablePath() {
    return QCoreApplication::applicationFilePath().toUtf8();
}

std::optional<QString> ExecutableFolder(const QByteArray& executable) {
    const QString path = QString::fromUtf8(executable);
    const QString name = QDir::fromNativeSeparators(path);
    const QString folder = name.left(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (folder.isEmpty() || path.toUtf8() != executable) {
        return std::nullopt;
    }
    return folder;
}

// The 64-bit program's own Program Files, the 32-bit programs' one beside
// it, and the Windows folder, wherever this system has put them.
bool IsSystemProgramFolder(const QString& folder) {
    return IsInsideAnyFolder(folder,
                             {KnownFolder(FOLDERID_ProgramFiles),
                              KnownFolder(FOLDERID_ProgramFilesX86), KnownFolder(FOLDERID_Windows)},
                             Qt::CaseInsensitive);
}

// Windows leaves a folder's read-only attribute to the shell and decides by
// the folder's access list, which QFileInfo does not read: the folder is
// asked for a file of its own, which goes when its handle is closed.
bool IsFolderWritable(const QString& folder) {
    const QString probe = QDir::toNativeSeparators(
        QDir(folder).filePath(QStringLiteral("~Tidora-%1.tmp").arg(GetCurrentProcessId())));
    const HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t*>(probe.utf16()), GENERIC_WRITE, 0, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_EXISTS;
    }
    CloseHandle(file);
    return true;
}

QString UserSettingsFolder() {
    const QString roaming = KnownFolder(FOLDERID_RoamingAppData);
    if (roaming.isEmpty()) {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/tidora");
    }
    return roaming + QStringLiteral("/Tidora");
}

TFoundFile FindFile(const QString& path, std::size_t maxSize) {
    TFoundFile found;
    const QFileInfo info(path);
    found.Path = info.isSymLink() ? info.symLinkTarget() : path;
    found.Exists = info.exists() || info.isSymLink();
    if (!found.Exists) {
        return found;
    }
    QFile file(found.Path);
    if (!info.isFile()) {
        found.Refusal = TFileRefusal::NotRegular;
    } else if (info.size() > static_cast<qint64>(maxSize)) {
        found.Refusal = TFileRefusal::TooLarge;
    } else if (!file.open(QIODevice::ReadOnly)) {
        found.Refusal = TFileRefusal::Unreadable;
    } else {
        found.Text = file.read(static_cast<qint64>(maxSize) + 1).toStdString();
    }
    return found;
}

// The access list alone decides: a file in the user's folders keeps the
// list it inherits from there, and there is no owner to keep by hand.
bool MayReplaceFile(const TFoundFile& found) {
    return QFileInfo(found.Path).isWritable();
}

bool KeepFileProperties(const TFoundFile&, QFileDevice&) {
    return true;
}

// QSaveFile opens its temporary file with no share mode: while the writer
// holds it, no other process can open it or delete it, which serves as the
// lock.
void HoldWriterLock(QFileDevice&) {}

// Windows has no call that flushes a folder's entries; NTFS logs the rename
// that put the file in place in its journal.
void SyncFolderOf(const QString&) {}

// Deleting a file a writer holds open fails with a sharing violation, so a
// running writer's file stays whoever owns it; the user's access list keeps
// other users' files from this user anyway.
void RemoveStaleFiles(const QString& path, const QRegularExpression& names, qint64 graceSeconds) {
    const QFileInfo target(path);
    const QDateTime written = target.lastModified().toUTC();
    const QFileInfoList entries =
        target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (names.match(entry.fileName()).hasMatch() &&
            qAbs(entry.lastModified().toUTC().secsTo(written)) >= graceSeconds) {
            QFile::remove(entry.filePath());
        }
    }
}

QString WriteWholeFile(QFileDevice& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return file.errorString();
    }
    return {};
}
