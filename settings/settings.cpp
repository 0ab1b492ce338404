/*
 * Decides where the settings file lives, moves the window's settings between that file and
 * TSettings, and works out where the window opens. A file beside the executable is preferred over
 * one in the user's folder, and both the writing and the reading path use the same test for it.
 * Reading falls back to the defaults of TSettings key by key, and writing sends all keys in one
 * batch. StartPosition then checks the saved place against the present screens, because these may
 * have changed since it was stored.
 */
#include "settings.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "system_files.h"

namespace {

const QString Section = QStringLiteral("Options");
const QString FileName = QStringLiteral("Tidora.ini");

QString RefusalReason(TProfileRefusal refusal) {
    switch (refusal) {
    case TProfileRefusal::ForeignLink:
        return QCoreApplication::translate("Settings", "ほかのユーザーのシンボリックリンクです");
    case TProfileRefusal::NotRegular:
        return QCoreApplication::translate("Settings", "通常のファイルではありません");
    case TProfileRefusal::TooLarge:
        return QCoreApplication::translate("Settings", "1 MiB を超えています");
    case TProfileRefusal::Utf16:
        return QCoreApplication::translate("Settings", "UTF-16 で書かれています");
    case TProfileRefusal::HardLinks:
        return QCoreApplication::translate("Settings", "ほかの名前 (ハードリンク) があります");
    case TProfileRefusal::Unreadable:
        // Unreadable shares the general text after the switch, which also ensures that a string is
        // returned for a value outside the cases.
        break;
    }
    return QCoreApplication::translate("Settings", "読み取れません");
}

// The file beside the executable, when the settings are kept there. They
// are never kept in the system's program folders, not even by an
// administrator, who may write them: removing the package would leave them
// behind.
std::optional<QString> FileBesideExecutable(const QByteArray& executable) {
    const std::optional<QString> beside = ExecutableFolder(executable);
    if (beside && !IsSystemProgramFolder(*beside)) {
        // The folder and the name are simply joined, so the folder text has to end in a separator.
        const QFileInfo file(*beside + FileName);
        // exists() follows a link and is false when its target is missing, so isSymLink() is
        // needed to choose such a link too. An existing file is chosen even when its folder is not
        // writable.
        if (file.exists() || file.isSymLink() || IsFolderWritable(*beside)) {
            return file.filePath();
        }
    }
    return std::nullopt;
}

} // namespace

QString SettingsFilePathFor(const QByteArray& executable, const QString& configFolder) {
    if (std::optional<QString> beside = FileBesideExecutable(executable)) {
        return *std::move(beside);
    }
    // The folder is made only when this path is really chosen; the variant for reading below makes
    // none.
    QDir().mkpath(configFolder);
    return QDir(configFolder).filePath(FileName);
}

QString SettingsFilePath() {
    return SettingsFilePathFor(RunningExecutablePath(), UserSettingsFolder());
}

QString SettingsFilePathToReadFor(const QByteArray& executable, const QString& configFolder) {
    return FileBesideExecutable(executable).value_or(QDir(configFolder).filePath(FileName));
}

QString SettingsFilePathToRead() {
    return SettingsFilePathToReadFor(RunningExecutablePath(), UserSettingsFolder());
}

TOutcome<> SettingsUsable(const QString& iniPath) {
    return SettingsUsable(iniPath, ReadProfileFile(iniPath));
}

// Takes a file already read, so that the check and ReadSettings can work on the same contents
// instead of reading the disk twice.
TOutcome<> SettingsUsable(const QString& iniPath, const TProfileFile& file) {
    if (!file.Refusal) {
        return {};
    }
    return TOutcome<>::Fail(
        QCoreApplication::translate(
            "Settings", "%1 を使えません (%2)。既定の設定で始め、このファイルには書き込みません")
            .arg(iniPath, RefusalReason(*file.Refusal)));
}

TSettings ReadSettings(const QString& iniPath) {
    return ReadSettings(ReadProfileFile(iniPath));
}

TSettings ReadSettings(const TProfileFile& file) {
    const std::string section = Section.toStdString();
    // All keys come from the one text in `file`, so the settings cannot mix two states of the
    // file. A refused file has empty text and so gives the defaults.
    const auto integer = [&file, &section](const char* key, std::int32_t defaultValue) {
        return ParseProfileInteger(ProfileTextValue(file.Text, section, key, ProfileValueMaxLength))
            .value_or(defaultValue);
    };
    const TSettings defaults;
    TSettings settings;
    settings.Top = integer("Top", defaults.Top);
    settings.Left = integer("Left", defaults.Left);
    settings.OnStayTop = integer("OnStayTop", defaults.OnStayTop ? 1 : 0) != 0;
    settings.OnStayBottom = integer("OnStayBottom", defaults.OnStayBottom ? 1 : 0) != 0;
    return settings;
}

TIniBatch SettingsBatch(const TSettings& settings) {
    TIniBatch batch;
    batch.WriteInteger(Section, QStringLiteral("Top"), settings.Top);
    batch.WriteInteger(Section, QStringLiteral("Left"), settings.Left);
    batch.WriteBool(Section, QStringLiteral("OnStayTop"), settings.OnStayTop);
    batch.WriteBool(Section, QStringLiteral("OnStayBottom"), settings.OnStayBottom);
    return batch;
}

void WriteSettings(const QString& iniPath, const TSettings& settings) {
    TIniFile(iniPath).UpdateFile(SettingsBatch(settings));
}

bool IsPlaceVisible(const QPoint& topLeft, const QSize& size,
                    const QList<QRect>& screenGeometries) {
    // The saved place may be any 32-bit number; adding the width to a value near the top of that
    // range would overflow an int.
    const std::int64_t left = topLeft.x();
    const std::int64_t top = topLeft.y();
    const std::int64_t right = left + size.width();  // exclusive
    const std::int64_t bottom = top + size.height(); // exclusive
    for (const QRect& screen : screenGeometries) {
        const std::int64_t screenRight = std::int64_t{screen.x()} + screen.width();
        const std::int64_t screenBottom = std::int64_t{screen.y()} + screen.height();
        // Edges that merely touch do not count: a window 200 wide at -200 has its right edge at 0
        // and does not show on a screen starting at 0.
        if (left < screenRight && screen.x() < right && top < screenBottom && screen.y() < bottom) {
            return true;
        }
    }
    return false;
}

std::optional<QRect> ScreenUnder(const QRect& frame, const QList<QRect>& screenGeometries) {
    std::optional<QRect> under;
    std::int64_t most = 0;
    for (const QRect& screen : screenGeometries) {
        const QRect common = frame.intersected(screen);
        const std::int64_t area = std::int64_t{common.width()} * common.height();
        // The strict comparison keeps the earlier screen in the list when two share the same area
        // with the frame.
        if (!common.isEmpty() && area > most) {
            most = area;
            under = screen;
        }
    }
    return under;
}

QRect FitOnScreen(QRect frame, const QRect& screen) {
    // Shrinking comes first: with a frame larger than the screen, the upper bound given to
    // std::clamp would lie below the lower one, which it does not allow.
    frame.setSize(frame.size().boundedTo(screen.size()));
    // On a screen from 0 with width 1920, a frame 200 wide at 1800 moves to 1720, the last place
    // where it fits whole.
    frame.moveLeft(std::clamp(frame.x(), screen.x(), screen.x() + screen.width() - frame.width()));
    frame.moveTop(std::clamp(frame.y(), screen.y(), screen.y() + screen.height() - frame.height()));
    return frame;
}

QPoint StartPosition(const TSettings& settings, const QSize& windowSize,
                     const QList<QRect>& screenGeometries) {
    const QPoint saved(settings.Left, settings.Top);
    const TSettings defaults;
    // Only a place that shows on a screen is used as a rectangle: the
    // others could overflow at their far edges.
    const QRect frame(IsPlaceVisible(saved, windowSize, screenGeometries)
                          ? saved
                          : QPoint(defaults.Left, defaults.Top),
                      windowSize);
    std::optional<QRect> screen = ScreenUnder(frame, screenGeometries);
    // The default place may lie on no screen either; the first screen then takes the window. With
    // no screens at all the default place is returned unchanged.
    if (!screen && !screenGeometries.isEmpty()) {
        screen = screenGeometries.front();
    }
    // Only the corner is returned, so any shrinking in FitOnScreen affects the position but not
    // the window's size.
    return screen ? FitOnScreen(frame, *screen).topLeft() : frame.topLeft();
}
