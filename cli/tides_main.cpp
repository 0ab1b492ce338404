// tidora-tides: high and low waters or hourly heights at a tide station, as a
// tide table, CSV or JSON; and lists of stations.
// Exit status: 0 done, 1 the output could not be written or a --list found
// nothing, 2 bad arguments.
#include <QCoreApplication>

#include <cstdio>

#include "console.h"
#include "tidora_tides.h"

int main(int argc, char* argv[]) {
    PrepareConsoleOutput();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tidora-tides"));

    const TTidesCommand command =
        ParseTidesCommand(QCoreApplication::arguments(), QDate::currentDate());
    switch (command.Action) {
    case TTidesCommand::TAction::Fail:
        WriteText(stderr, (command.Text + u'\n').toUtf8().toStdString());
        return 2;
    case TTidesCommand::TAction::Help:
        if (!WriteText(stdout, command.Text.toUtf8().toStdString()) || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "%s: cannot write the help\n", "tidora-tides");
            return 1;
        }
        return 0;
    case TTidesCommand::TAction::Run:
        break;
    }

    for (const QString& warning : command.Request.Warnings) {
        WriteText(
            stderr,
            (QStringLiteral("tidora-tides: warning: ") + warning + u'\n').toUtf8().toStdString());
    }
    if (const QString nothing = NothingToWrite(command.Request); !nothing.isEmpty()) {
        WriteText(stderr,
                  (QStringLiteral("tidora-tides: ") + nothing + u'\n').toUtf8().toStdString());
        return 1;
    }
    const std::string text = WriteTides(command.Request);
    if (!WriteText(stdout, text) || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tidora-tides: cannot write the output\n");
        return 1;
    }
    return 0;
}
