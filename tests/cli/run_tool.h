// A command run as a child process with a chosen TZ, language and locale,
// and with a home and configuration folder of its own.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <utility>
#include <vector>

struct TRun {
    int Status = -1; // exit code; -1 when the tool crashed or did not finish
    QByteArray Out;
    QByteArray Err;
};

// The language the commands are to speak, as the system's UI languages
// give it: LANGUAGE, with the locale itself pinned to C.UTF-8 unless a test
// gives another, so that nothing else of the machine's locale plays a part.
enum class TToolLanguage { Japanese, English };

// An empty folder for the child's HOME and XDG_CONFIG_HOME, made once for
// the test program: no settings file of the machine's user reaches the
// commands, which read the widget's language choice from it.
inline const QString& ChildHome() {
    static const QTemporaryDir home;
    static const QString path = home.path();
    return path;
}

// The environment of a command run with that TZ, language and locale.
inline QProcessEnvironment ToolEnvironment(const QString& zone, TToolLanguage language,
                                           const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), ChildHome());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ChildHome());
    environment.insert(QStringLiteral("TZ"), zone);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), language == TToolLanguage::Japanese
                                                       ? QStringLiteral("ja_JP")
                                                       : QStringLiteral("en_US"));
    return environment;
}

// Under Wine, which runs the Windows build's tests, a child now and then
// fails to start on a loaded machine, ending abnormally before it writes
// anything; such a run is made again there, twice at most. A program that
// ends so every time still fails its test.
#ifdef _WIN32
inline constexpr int kRunAttempts = 3;
#else
inline constexpr int kRunAttempts = 1;
#endif

inline TRun RunProgram(const QString& program, const QStringList& arguments, const QString& zone,
                       TToolLanguage language, const QString& locale = QStringLiteral("C.UTF-8")) {
    TRun run;
    for (int attempt = 1; attempt <= kRunAttempts; ++attempt) {
        QProcess process;
        process.setProcessEnvironment(ToolEnvironment(zone, language, locale));
        process.start(program, arguments);
        run = TRun{};
        const bool ended =
            process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
        if (ended) {
            run.Status = process.exitCode();
        }
        run.Out = process.readAllStandardOutput();
        run.Err = process.readAllStandardError();
        if (ended || !run.Out.isEmpty() || !run.Err.isEmpty()) {
            break;
        }
    }
    return run;
}
