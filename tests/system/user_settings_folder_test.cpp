// The user's folder for the widget's settings, which the commands read too.
#include <gtest/gtest.h>

#include <optional>

#include <QByteArray>
#include <QCoreApplication>

#include "system_files.h"

namespace {

TEST(UserSettingsFolder, TheWidgetsWhateverTheRunningProgramIsCalled) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows gives the roaming application data's folder, which the Win32 "
                    "layer's own tests check";
#endif
    const std::optional<QByteArray> saved = qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                                                ? std::optional(qgetenv("XDG_CONFIG_HOME"))
                                                : std::nullopt;
    qputenv("XDG_CONFIG_HOME", "/nonexistent/config");
    for (const char* program : {"tidora", "tidora-table", "tidora-tides"}) {
        QCoreApplication::setApplicationName(QString::fromLatin1(program));
        EXPECT_EQ(UserSettingsFolder().toStdString(), "/nonexistent/config/tidora") << program;
    }
    if (saved) {
        qputenv("XDG_CONFIG_HOME", *saved);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

} // namespace
