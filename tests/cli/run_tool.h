// A command run as a child process with a chosen TZ, language and locale.
#pragma once

#include <QProcess>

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

inline TRun RunProgram(const QString& program, const QStringList& arguments, const QString& zone,
                       TToolLanguage language, const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), zone);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), language == TToolLanguage::Japanese
                                                       ? QStringLiteral("ja_JP")
                                                       : QStringLiteral("en_US"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    TRun run;
    if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit) {
        run.Status = process.exitCode();
    }
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}
