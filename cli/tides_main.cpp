// tidora-tides: high and low waters or hourly heights at a tide station, as a
// tide table, CSV or JSON; and lists of stations.
// Exit status: 0 done, 1 the output could not be written or a --list found
// nothing, 2 bad arguments.
#include <QCoreApplication>
#include <QString>

#include <cstdio>

#include "console.h"
#include "language_settings.h"
#include "tidora_tides.h"

namespace {

// A line on stderr: "tidora-tides: <message>".
void Report(const QString& message) {
    WriteText(stderr, (QStringLiteral("tidora-tides: ") + message + u'\n').toUtf8().toStdString());
}

} // namespace

int main(int argc, char* argv[]) {
    PrepareConsoleOutput();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tidora-tides"));
    // The widget's choice, else Japanese when the system's UI languages put
    // it first, English otherwise.
    UseSavedLanguage();

    const TTidesCommand command =
        ParseTidesCommand(QCoreApplication::arguments(), QDate::currentDate());
    switch (command.Action) {
    case TTidesCommand::TAction::Fail:
        WriteText(stderr, (command.Text + u'\n').toUtf8().toStdString());
        return 2;
    case TTidesCommand::TAction::Help:
        if (!WriteText(stdout, command.Text.toUtf8().toStdString()) || std::fflush(stdout) != 0) {
            Report(QCoreApplication::translate("TidoraTides", "cannot write the help"));
            return 1;
        }
        return 0;
    case TTidesCommand::TAction::Run:
        break;
    }

    for (const QString& warning : command.Request.Warnings) {
        Report(QCoreApplication::translate("TidoraTides", "warning: %1").arg(warning));
    }
    if (const QString nothing = NothingToWrite(command.Request); !nothing.isEmpty()) {
        WriteText(stderr,
                  (QStringLiteral("tidora-tides: ") + nothing + u'\n').toUtf8().toStdString());
        return 1;
    }
    const std::string text = WriteTides(command.Request);
    if (!WriteText(stdout, text) || std::fflush(stdout) != 0) {
        Report(QCoreApplication::translate("TidoraTides", "cannot write the output"));
        return 1;
    }
    return 0;
}
