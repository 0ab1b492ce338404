// A command run as a child process with a chosen TZ and locale (C.UTF-8
// unless given, so that no run depends on the machine's).
#pragma once

#include <QProcess>

struct TRun {
    int Status = -1; // exit code; -1 when the tool crashed or did not finish
    QByteArray Out;
    QByteArray Err;
};

inline TRun RunProgram(const QString& program, const QStringList& arguments, const QString& zone,
                       const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), zone);
    environment.insert(QStringLiteral("LC_ALL"), locale);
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
