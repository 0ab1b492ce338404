#include "settings.h"

#include "ini_file.h"

#include <QCoreApplication>

namespace {

const QString Section = QStringLiteral("Options");

} // namespace

QString SettingsFilePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Tidora.ini");
}

TSettings ReadSettings(const QString& iniPath) {
    const TIniFile ini(iniPath);
    const TSettings defaults;
    TSettings settings;
    settings.Top = ini.ReadInteger(Section, QStringLiteral("Top"), defaults.Top);
    settings.Left = ini.ReadInteger(Section, QStringLiteral("Left"), defaults.Left);
    settings.OnStayTop = ini.ReadBool(Section, QStringLiteral("OnStayTop"), defaults.OnStayTop);
    settings.OnStayBottom =
        ini.ReadBool(Section, QStringLiteral("OnStayBottom"), defaults.OnStayBottom);
    return settings;
}

void WriteSettings(const QString& iniPath, const TSettings& settings) {
    TIniFile ini(iniPath);
    ini.WriteInteger(Section, QStringLiteral("Top"), settings.Top);
    ini.WriteInteger(Section, QStringLiteral("Left"), settings.Left);
    ini.WriteBool(Section, QStringLiteral("OnStayTop"), settings.OnStayTop);
    ini.WriteBool(Section, QStringLiteral("OnStayBottom"), settings.OnStayBottom);
}

bool IsPlaceVisible(const QPoint& topLeft, const QSize& size,
                    const QList<QRect>& screenGeometries) {
    const std::int64_t left = topLeft.x();
    const std::int64_t top = topLeft.y();
    const std::int64_t right = left + size.width();  // exclusive
    const std::int64_t bottom = top + size.height(); // exclusive
    for (const QRect& screen : screenGeometries) {
        const std::int64_t screenRight = std::int64_t{screen.x()} + screen.width();
        const std::int64_t screenBottom = std::int64_t{screen.y()} + screen.height();
        if (left < screenRight && screen.x() < right && top < screenBottom && screen.y() < bottom) {
            return true;
        }
    }
    return false;
}

QPoint StartPosition(const TSettings& settings, const QSize& windowSize,
                     const QList<QRect>& screenGeometries) {
    const QPoint saved(settings.Left, settings.Top);
    if (IsPlaceVisible(saved, windowSize, screenGeometries)) {
        return saved;
    }
    const TSettings defaults;
    return QPoint(defaults.Left, defaults.Top);
}
