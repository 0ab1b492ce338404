// A command run as a child process with a chosen TZ, and any other
// variables of its environment set as given.
#pragma once

#include <QProcess>

#include <utility>
#include <vector>

struct TRun {
    int Status = -1; // exit code; -1 when the tool crashed or did not finish
    QByteArray Out;
    QByteArray Err;
};

inline TRun RunProgram(const QString& program, const QStringList& arguments, const QString& zone,
                       const std::vector<std::pair<QString, QString>>& variables = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), zone);
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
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
