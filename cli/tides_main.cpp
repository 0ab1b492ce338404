// tidora-tides: high and low waters or hourly heights at a tide station, as a
// tide table, CSV or JSON; and lists of stations.
// Exit status: 0 done, 1 the output could not be written, 2 bad arguments.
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
        std::fprintf(stderr, "%s\n", command.Text.toUtf8().constData());
        return 2;
    case TTidesCommand::TAction::Help:
        if (std::fputs(command.Text.toUtf8().constData(), stdout) < 0 || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "%s: cannot write the help\n", "tidora-tides");
            return 1;
        }
        return 0;
    case TTidesCommand::TAction::Run:
        break;
    }

    for (const QString& warning : command.Request.Warnings) {
        std::fprintf(stderr, "tidora-tides: warning: %s\n", warning.toUtf8().constData());
    }
    const std::string text = WriteTides(command.Request);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tidora-tides: cannot write the output\n");
        return 1;
    }
    return 0;
}
